/*
 * Loads, checks and stores the values shown in the settings window. load reads the stored values,
 * with a fallback for most of them, and takes the two mail hosts from MailRequest. validate tests
 * the values in a fixed order and stops at the first failure, and save writes them back, so
 * callers run validate before save. The fetch timeout is held in whole seconds here and stored in
 * milliseconds.
 */
#include "shell/programsettings.h"

#include "platform/settings.h"
#include "preview/mailrequest.h"
#include "text/cp1254.h"

#include <QRegularExpression>
#include <QUrl>

namespace vesk {

namespace {

const QString Group = QStringLiteral("VeskWEB");

QString text(const QString &group, const QString &name, const QString &fallback = {})
{
    return Settings::value(group, name, fallback).toString();
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty() &&
           !address.contains(QLatin1Char(' '));
}

// Whether the text survives the trip to code page 1254 and back.
bool fitsCodePage(const QString &text)
{
    return FromCp1254(ToCp1254(text)) == text;
}

} // namespace

ProgramSettings ProgramSettings::load()
{
    ProgramSettings s;
    s.senderAddress = text(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail")).trimmed();
    s.senderName = text(Group, QStringLiteral("SenderName")).trimmed();
    // Rounds milliseconds up to whole seconds: 60000 gives 60 and 1500 gives 2.
    s.fetchTimeoutSeconds = (Settings::fetchTimeoutMs() + 999) / 1000;
    s.mailHost = QString::fromLatin1(MailRequest::host());
    s.mailHostAlt = QString::fromLatin1(MailRequest::alternativeHost());
    s.directoryServer =
        text(Group, QStringLiteral("DirectoryServer"), QStringLiteral("http://www.veskweb.com.tr"));
    s.serviceUser = text(Group, QStringLiteral("ServiceUser"), QStringLiteral("vesk"));
    s.servicePassword = text(Group, QStringLiteral("ServicePassword"), QStringLiteral("tornavidam"));
    return s;
}

QString ProgramSettings::validate() const
{
    static const QRegularExpression mail(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    const QString address = senderAddress.trimmed();
    // An empty address passes; only a filled-in one must look like a mail address.
    if (!address.isEmpty() && !mail.match(address).hasMatch())
        return QStringLiteral("\"%1\" bir e-posta adresi değil. Örnek: ad.soyad@kurum.gov.tr").arg(address);
    // Everything sent to the mail script is code page 1254.
    if (!fitsCodePage(address) || !fitsCodePage(senderName))
        return QStringLiteral("E-posta adresinde ya da adınızda Türkçe kod sayfasında olmayan bir harf var.");
    if (fetchTimeoutSeconds < MinTimeoutSeconds || fetchTimeoutSeconds > MaxTimeoutSeconds)
        return QStringLiteral("Rapor bekleme süresi %1 ile %2 saniye arasında olmalıdır.")
            .arg(MinTimeoutSeconds)
            .arg(MaxTimeoutSeconds);
    // Refers to the members without copying them; each is checked in turn, and the first failing
    // one is named in the message.
    const struct
    {
        const QString &value;
        const char *name;
    } addresses[] = {{mailHost, "Posta sunucusu"},
                     {mailHostAlt, "Yedek posta sunucusu"},
                     {directoryServer, "Kurum listesi sunucusu"}};
    for (const auto &a : addresses) {
        if (!isWebAddress(a.value.trimmed()))
            return QStringLiteral("%1 adresi http:// ya da https:// ile başlayan bir web adresi olmalıdır.")
                .arg(QString::fromUtf8(a.name));
    }
    if (serviceUser.trimmed().isEmpty())
        return QStringLiteral("Servis kullanıcısının adı boş olamaz.");
    // Unlike the user name, the password is not trimmed before this test, so blanks alone count as
    // a password.
    if (servicePassword.isEmpty())
        return QStringLiteral("Servis kullanıcısının şifresi boş olamaz.");
    return QString();
}

void ProgramSettings::save() const
{
    Settings::setValue(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail"),
                       senderAddress.trimmed());
    QString name = senderName;
    // Carriage returns are dropped and line feeds become blanks, so the stored name stays on one
    // line.
    name.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Settings::setValue(Group, QStringLiteral("SenderName"), name.trimmed());
    // Stored in milliseconds: 60 seconds writes 60000.
    Settings::setValue(Group, QStringLiteral("FetchTimeoutMs"), fetchTimeoutSeconds * 1000);
    Settings::setValue(Group, QStringLiteral("MailHost"), mailHost.trimmed());
    Settings::setValue(Group, QStringLiteral("MailHostAlt"), mailHostAlt.trimmed());
    Settings::setValue(Group, QStringLiteral("DirectoryServer"), directoryServer.trimmed());
    Settings::setValue(Group, QStringLiteral("ServiceUser"), serviceUser.trimmed());
    // Stored as typed, without trimming, matching the untrimmed emptiness check in validate.
    Settings::setValue(Group, QStringLiteral("ServicePassword"), servicePassword);
}

} // namespace vesk

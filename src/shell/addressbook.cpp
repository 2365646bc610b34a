/*
 * Keeps the list of visited addresses and the default address in the settings group, with the
 * first line of Dizin.ini as the fallback when the settings cannot be used, and builds the URL the
 * browser opens for an address. recordGo and remove change the list and rewrite both settings
 * through save. Outside start mode BENIM, recordGo also writes the address to Dizin.ini as CP1254
 * text ending in CRLF.
 */
#include "shell/addressbook.h"

#include "platform/settings.h"
#include "text/cp1254.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace vesk {

namespace {

const QString Group = QStringLiteral("VeskWEB");
// Appended to every address outside start mode BENIM.
constexpr QLatin1StringView QueryMarker("?&VESKWEBGBT=VESKWEBGBT1");

// Empty when the file cannot be opened; trailing CR and LF are removed before the line is decoded.
QString FirstLineOfDizinIni()
{
    QFile file(AddressBook::DizinIniPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return FromCp1254(line);
}

} // namespace

AddressBook::AddressBook(QByteArray startMode)
    : m_startMode(std::move(startMode))
{}

QString AddressBook::DizinIniPath()
{
    return ProgramFolder() + QStringLiteral("Dizin.ini");
}

QString AddressBook::DirectoryServer()
{
    QString server =
        Settings::value(Group, QStringLiteral("DirectoryServer"), QStringLiteral("http://www.veskweb.com.tr"))
            .toString()
            .trimmed();
    while (server.endsWith(u'/'))
        server.chop(1);
    return server;
}

QString AddressBook::DirectoryDomain()
{
    // Tolerant parsing; text that is not a URL yields an empty host.
    QString host = QUrl(DirectoryServer(), QUrl::TolerantMode).host();
    if (host.startsWith(u"www.", Qt::CaseInsensitive))
        host.remove(0, 4);
    return host;
}

QString AddressBook::restore()
{
    // Entries are cleared first, so restoring twice gives no duplicates; blank lines of the stored
    // book are skipped.
    m_entries.clear();
    if (Settings::usable()) {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        const QString book = Settings::value(Group, QStringLiteral("Adres")).toString();
        for (const QString &line : book.split(lineBreak)) {
            if (!line.trimmed().isEmpty())
                m_entries << line;
        }
        const QString current = Settings::value(Group, QStringLiteral("Varsayilan")).toString().trimmed();
        return current.isEmpty() ? QStringLiteral("http://") : current;
    }
    if (QFile::exists(DizinIniPath()))
        return FirstLineOfDizinIni().trimmed();
    return QStringLiteral("http://");
}

QString AddressBook::Complete(const QString &text)
{
    QString address = text.trimmed();
    // A secure address is complete as it stands: "http://https://..." would lead nowhere.
    if (!address.contains(u"http://") && !address.contains(u"https://"))
        address = (QStringLiteral("http://") + address).trimmed();
    return address.trimmed();
}

QUrl AddressBook::navigationUrl(const QString &address) const
{
    if (m_startMode == "BENIM") {
        // The service account used to be built in; it now comes from the settings, with the
        // same defaults, and is encoded so that no character of it can change the query.
        const QString user =
            Settings::value(Group, QStringLiteral("ServiceUser"), QStringLiteral("vesk")).toString();
        const QString password =
            Settings::value(Group, QStringLiteral("ServicePassword"), QStringLiteral("tornavidam"))
                .toString();
        return QUrl(address + QStringLiteral("/login.php?&VESKWEBGBT=VESKWEBGBT1&KuLLaNiCi=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral("&SiFRe=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(password)),
                    QUrl::TolerantMode);
    }
    // Plain concatenation: the marker is appended directly after the address text.
    return QUrl(address + QueryMarker, QUrl::TolerantMode);
}

QByteArray AddressBook::PostBody()
{
    return QByteArrayLiteral("version=current&name=myname\r\n");
}

void AddressBook::recordGo(const QString &address)
{
    const QString trimmed = address.trimmed();
    // Duplicates are checked by exact trimmed text, so differing case gives a new entry.
    if (!m_entries.contains(trimmed))
        m_entries << trimmed;
    save(trimmed);

    if (m_startMode == "BENIM")
        return;
    // The file is left alone when its first line already holds this address.
    if (QFile::exists(DizinIniPath()) && FirstLineOfDizinIni() == trimmed)
        return;
    // QSaveFile replaces the file only when commit succeeds, so a failed write keeps the old
    // contents.
    QSaveFile file(DizinIniPath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ToCp1254(trimmed) + "\r\n");
        file.commit();
    }
}

void AddressBook::remove(const QString &address, const QString &current)
{
    // Removes every exact copy of `address`, without trimming it.
    m_entries.removeAll(address);
    save(current.trimmed());
}

void AddressBook::save(const QString &current)
{
    // Entries are joined with CRLF; restore accepts any kind of line break when reading them back.
    Settings::setValue(Group, QStringLiteral("Adres"), m_entries.join(QStringLiteral("\r\n")).trimmed());
    Settings::setValue(Group, QStringLiteral("Varsayilan"), current.trimmed());
}

} // namespace vesk

#include "update/versioncheck.h"

#include "platform/userinterface.h"
#include "text/fields.h"

namespace vesk::update {

QByteArray CheckRequestAddress(const QByteArray &server, const CheckFacts &facts, int repeatFlag)
{
    QByteArray base = server;
    while (base.endsWith('/'))
        base.chop(1);
    const auto enc = [](const QByteArray &value) { return value.toPercentEncoding(); };
    return base + "/program/versiyonpro.php?V=" + enc(facts.versionDigits) + '&' + enc(facts.timeOfDay) +
           "&pcserino=" + enc(TrimBytes(facts.diskIdentifier)) + "&tekrar=" + QByteArray::number(repeatFlag) +
           "&kul=" + enc(facts.kulId) + "&adres=" + enc(TrimBytes(facts.address));
}

QByteArray TimeOfDayText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss")).toLatin1();
}

QString BackupName(const QDateTime &when)
{
    return QStringLiteral("VeskWEB.") + when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

VersionCheck::VersionCheck(UpdateTimer &verCont, UpdateTimer &mVersiyon, QByteArray server, Hooks hooks)
    : m_verCont(verCont)
    , m_mVersiyon(mVersiyon)
    , m_server(std::move(server))
    , m_hooks(std::move(hooks))
{}

void VersionCheck::start()
{
    m_verCont.setInterval(FirstIntervalMs);
    m_verCont.start();
}

void VersionCheck::TVerContTimer()
{
    if (m_hooks.busy && m_hooks.busy())
        return;
    // Ten minutes after every attempt, answered or not: a server that is down is not asked (and
    // the disk read) every second for as long as it stays down.
    m_verCont.setInterval(IntervalMs);
    m_hooks.sendCheck(CheckRequestAddress(m_server, m_hooks.facts(), m_repeat));
}

void VersionCheck::GETVersiyonDoneString(const QByteArray &answer)
{
    m_verCont.setInterval(IntervalMs);
    if (FieldAt(answer, "|", 1) != "DOWNLOAD") {
        m_repeat = 1;
        return;
    }
    m_downloadAddress = FieldAt(answer, "|", 2);
    m_mVersiyon.start();
}

void VersionCheck::TMVersiyonTimer()
{
    m_mVersiyon.stop();
    m_verCont.stop();
    if (m_hooks.canInstall && !m_hooks.canInstall()) {
        // A system package is updated by the system's package manager: say so once, keep checking.
        if (!m_noticeShown) {
            m_noticeShown = true;
            ui().message({SystemPackageNotice(), QuestionCaption(), int(UserInterface::Button::Ok),
                          UserInterface::Icon::Information});
        }
        m_repeat = 1;
        m_verCont.start();
        return;
    }
    using Button = UserInterface::Button;
    const auto ask = [](const QString &text) {
        return ui().message(
            {text, QuestionCaption(), int(Button::Yes) | int(Button::No), UserInterface::Icon::Question});
    };
    if (m_repeat == 1 && ask(UpdateQuestion()) != Button::Yes) {
        // The reminder comes with the next check, ten minutes later; No stops checks for the run.
        if (ask(ReminderQuestion()) == Button::Yes)
            m_verCont.start();
        return;
    }
    m_repeat = 1;
    if (m_downloadAddress.trimmed().isEmpty()) {
        // "DOWNLOAD" without an address: nothing to fetch; try again at the next check.
        downloadFailed();
        return;
    }
    m_hooks.startDownload(m_downloadAddress);
}

void VersionCheck::downloadFailed()
{
    m_verCont.setInterval(IntervalMs);
    m_verCont.start();
}

QString VersionCheck::UpdateQuestion()
{
    return QStringLiteral("Yeni versiyonu şimdi güncellemek ister misiniz?");
}

QString VersionCheck::ReminderQuestion()
{
    return QStringLiteral("10 dakika sonra tekrar hatırlatmamı ister misiniz?");
}

QString VersionCheck::QuestionCaption()
{
    return QStringLiteral("Güncelleme");
}

QString VersionCheck::SystemPackageNotice()
{
    return QStringLiteral("Programın yeni bir versiyonu yayınlandı. Sistem paketiyle kurulan program "
                          "kendini güncelleyemez; güncelleme için sistem yöneticinize başvurunuz.");
}

} // namespace vesk::update

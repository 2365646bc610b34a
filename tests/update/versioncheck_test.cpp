/*
 * Drives VersionCheck by hand. HandTimer replaces both timers, so the tests call the tick methods
 * directly and then read whether each timer is active and its interval. The Hooks supply the facts
 * sent with each check and the busy flag, record every check address and every started download,
 * and say whether installing is possible. Conversation.round plays one exchange: the check tick,
 * the server's answer, and the decision tick if one was armed. A table of cases covers when a
 * DOWNLOAD answer is applied at once, asked about, reminded or ignored; further tests cover the
 * request address encoding, rescheduling after failures and the system-package notice.
 */
#include "platform/scripteduserinterface.h"
#include "text/cp1254.h"
#include "update/versioncheck.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vesk::update;
using Button = vesk::UserInterface::Button;

namespace {

// Only stores state; nothing ticks by itself, so time passes only when a test calls a tick method.
class HandTimer : public UpdateTimer
{
public:
    void start() override { active = true; }
    void stop() override { active = false; }
    void setInterval(int ms) override { intervalMs = ms; }
    int interval() const override { return intervalMs; }
    bool isActive() const override { return active; }
    bool active = false;
    int intervalMs = 0;
};

struct Conversation
{
    // Named after the timers they replace: verCont schedules the checks, and mVersiyon is the
    // decision timer that round ticks when it is active.
    HandTimer verCont, mVersiyon;
    QList<QByteArray> checks, downloads;
    bool busy = false;
    bool canInstall = true;
    // Hooks in order: facts for the request, busy flag, record check address, record download,
    // whether install is possible.
    VersionCheck check{verCont, mVersiyon, "http://guncelle.test/",
                       VersionCheck::Hooks{
                           [] {
                               // The serial number has surrounding blanks; the request test below
                               // expects "pcserino=5AB3C0DE", so it is trimmed.
                               return CheckFacts{"10070", "14:07:09", "  5AB3C0DE ", "", "http://envo.test"};
                           },
                           [this] { return busy; },
                           [this](const QByteArray &a) { checks << a; },
                           [this](const QByteArray &a) { downloads << a; },
                           [this] { return canInstall; },
                       }};

    // One check of the server: the tick, its answer and, when a decision timer was started, its tick.
    void round(const QByteArray &answer)
    {
        check.TVerContTimer();
        // The answer is handed over as if the request for that tick had completed.
        check.GETVersiyonDoneString(answer);
        if (mVersiyon.active)
            check.TMVersiyonTimer();
    }
};

struct DecisionCase
{
    const char *name;
    QList<QByteArray> answers;
    std::deque<Button> buttons;
    int questions;              // questions asked over the whole conversation
    QList<QByteArray> expected; // downloads started
    bool checking;              // TVerCont still running at the end
};

// A package address under the same server base that the check requests use.
const QByteArray Package = "http://guncelle.test/paket/VeskWEBPro.gz";

} // namespace

TEST(VersionCheck, DownloadDecisions)
{
    const DecisionCase cases[] = {
        // The first DOWNLOAD of the run is applied at once; checks stop while it installs.
        {"first download asks nothing", {"DOWNLOAD|" + Package + "|"}, {}, 0, {Package}, false},
        // Any other answer sets the repeat flag, so the next DOWNLOAD asks first.
        {"later download asks, yes",
         {"YOK", "DOWNLOAD|" + Package + "|"},
         {Button::Yes},
         1,
         {Package},
         false},
        {"declined, reminder accepted",
         {"YOK", "DOWNLOAD|" + Package + "|"},
         {Button::No, Button::Yes},
         2,
         {},
         true},
        {"declined twice stops checks",
         {"YOK", "DOWNLOAD|" + Package + "|"},
         {Button::No, Button::No},
         2,
         {},
         false},
        // Declining and accepting the reminder asks again after the next check.
        {"reminded, then accepted",
         {"", "DOWNLOAD|" + Package + "|", "DOWNLOAD|" + Package + "|"},
         {Button::No, Button::Yes, Button::Yes},
         3,
         {Package},
         false},
        // Field 2 counts only with its "|": no address, so nothing is fetched and checks go on.
        {"download without an address", {"DOWNLOAD|" + Package}, {}, 0, {}, true},
        // Without any "|" field 1 itself is empty: an ordinary answer.
        {"bare DOWNLOAD is no download", {"DOWNLOAD"}, {}, 0, {}, true},
        {"lower case is no download", {"download|" + Package + "|"}, {}, 0, {}, true},
    };
    // Each case gets a fresh interface and conversation, so answers and state never leak between
    // cases.
    for (const DecisionCase &c : cases) {
        SCOPED_TRACE(c.name);
        vesk::ScriptedUserInterface ui;
        ui.buttonAnswers = c.buttons;
        Conversation talk;
        talk.check.start();
        // start arms the first check at FirstIntervalMs; after any round the interval must be
        // IntervalMs.
        EXPECT_EQ(talk.verCont.intervalMs, VersionCheck::FirstIntervalMs);
        for (const QByteArray &answer : c.answers)
            talk.round(answer);
        EXPECT_EQ(ui.messages.size(), c.questions);
        EXPECT_EQ(talk.downloads, c.expected);
        EXPECT_EQ(talk.verCont.active, c.checking);
        EXPECT_EQ(talk.verCont.intervalMs, VersionCheck::IntervalMs);
        // One check address per answer, including cases where checking stopped afterwards.
        EXPECT_EQ(talk.checks.size(), c.answers.size());
    }
}

TEST(VersionCheck, QuestionsReadAsTheUserSeesThem)
{
    vesk::ScriptedUserInterface ui;
    ui.buttonAnswers = {Button::No, Button::Yes};
    Conversation talk;
    talk.check.start();
    talk.round("YOK");
    talk.round("DOWNLOAD|" + Package + "|");
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Yeni versiyonu şimdi güncellemek ister misiniz?"));
    // The reminder question comes only after the first question was answered No.
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("10 dakika sonra tekrar hatırlatmamı ister misiniz?"));
    for (const auto &m : ui.messages) {
        EXPECT_EQ(m.caption, QStringLiteral("Güncelleme"));
        EXPECT_EQ(m.buttons, int(Button::Yes) | int(Button::No));
    }
}

TEST(VersionCheck, RequestCarriesTheRepeatFlagAndEncodedValues)
{
    Conversation talk;
    talk.check.start();
    talk.round("YOK");
    talk.round("YOK");
    ASSERT_EQ(talk.checks.size(), 2);
    // "10070" goes in V, the time follows as a bare field with its colons as %3A, tekrar is 0 on
    // the first check, kul is empty, and the address is percent-encoded.
    EXPECT_EQ(talk.checks[0],
              "http://guncelle.test/program/versiyonpro.php?V=10070&14%3A07%3A09&pcserino=5AB3C0DE"
              "&tekrar=0&kul=&adres=http%3A%2F%2Fenvo.test");
    // The first answer "YOK" was not a download, so the next request carries the repeat flag 1.
    EXPECT_TRUE(talk.checks[1].contains("&tekrar=1&"));

    // A blank, "&" and Turkish letters in a value cannot break the query: bytes of code page 1254.
    const CheckFacts odd{"10070", "09:00:00", vesk::ToCp1254(u"IDE sürücüsü bulunamadı"),
                         vesk::ToCp1254(u"Ayşe&x=1"), "http://a b/?q=1"};
    EXPECT_EQ(
        CheckRequestAddress("http://s", odd, 1),
        "http://s/program/versiyonpro.php?V=10070&09%3A00%3A00&pcserino=IDE%20s%FCr%FCc%FCs%FC%20bulunamad%FD"
        "&tekrar=1&kul=Ay%FEe%26x%3D1&adres=http%3A%2F%2Fa%20b%2F%3Fq%3D1");
}

TEST(VersionCheck, TenMinutesAfterEveryAttemptAnsweredOrNot)
{
    Conversation talk;
    talk.check.start();
    talk.check.TVerContTimer();
    // A failed check right after the tick still leaves checks running at IntervalMs.
    talk.check.checkFailed();
    EXPECT_EQ(talk.verCont.intervalMs, VersionCheck::IntervalMs);
    EXPECT_TRUE(talk.verCont.active);
}

TEST(VersionCheck, NoNewRequestWhileOneRuns)
{
    Conversation talk;
    talk.check.start();
    talk.busy = true;
    // While the busy hook says true, a tick sends nothing; the next idle tick sends one.
    talk.check.TVerContTimer();
    EXPECT_TRUE(talk.checks.isEmpty());
    talk.busy = false;
    talk.check.TVerContTimer();
    EXPECT_EQ(talk.checks.size(), 1);
}

TEST(VersionCheck, FailedDownloadKeepsChecking)
{
    Conversation talk;
    talk.check.start();
    talk.round("DOWNLOAD|" + Package + "|");
    ASSERT_EQ(talk.downloads.size(), 1);
    EXPECT_FALSE(talk.verCont.active);
    // downloadFailed restarts the checks that stopped when the download began.
    talk.check.downloadFailed();
    EXPECT_TRUE(talk.verCont.active);
    EXPECT_EQ(talk.verCont.intervalMs, VersionCheck::IntervalMs);
}

TEST(VersionCheck, SystemPackageOnlyTellsOnce)
{
    vesk::ScriptedUserInterface ui;
    Conversation talk;
    // With installing impossible, two DOWNLOAD answers show the notice once, start no download and
    // keep checking.
    talk.canInstall = false;
    talk.check.start();
    talk.round("DOWNLOAD|" + Package + "|");
    talk.round("DOWNLOAD|" + Package + "|");
    EXPECT_TRUE(talk.downloads.isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, VersionCheck::SystemPackageNotice());
    EXPECT_TRUE(talk.verCont.active);
}

TEST(VersionCheck, BackupNameIsTimeStamped)
{
    // Date and time digits are run together as yyyyMMddhhmmss after "VeskWEB.".
    EXPECT_EQ(BackupName(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("VeskWEB.20240305140709"));
    EXPECT_EQ(TimeOfDayText(QTime(9, 5, 3)), "09:05:03");
}

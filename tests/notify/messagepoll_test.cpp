/*
 * Tests MessagePoll on its own against the peer server's scripted replies, through hooks that
 * supply the address, record each shown notice title and count failure reports. tick(true) says
 * whether a poll is due and moves the interval on; run() performs the fetch and applies the reply,
 * which can show notices, report a failure or set the interval again. The cases cover
 * percent-encoding of the identifiers, a long run of replies with the interval traced step by
 * step, and the rule that a tick during a running poll starts nothing.
 */
#include "notify/messagepoll.h"
#include "notifyroutes.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "report/sessionids.h"
#include "text/cp1254.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::notify;

// Shared application accessor; SetUp calls it before any Qt object is created.
QApplication &NotifyApp();

// One poll after another against the pretend server, as the timer would run them.
class MessagePollTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NotifyApp();
        Settings::setSettingsFile(m_dir.filePath(QStringLiteral("ayar.ini")));
        peer::registerNotifyRoutes(m_peer, m_script);
        ASSERT_TRUE(m_peer.listen());
        MessagePoll::Hooks hooks;
        // The address box text as typed, with a blank behind it.
        hooks.applicationAddress = [this] { return m_peer.address() + ' '; };
        hooks.show = [this](const Notice &notice) { m_shown << notice.title; };
        hooks.reportFailure = [this] { ++m_failures; };
        // The poll is given m_ids, and a test that changes m_ids afterwards still sees the new
        // values in the request, so the identifiers are read when a poll runs.
        m_poll = std::make_unique<MessagePoll>(hooks, m_ids);
    }
    void TearDown() override { Settings::setSettingsFile({}); }

    QByteArrayList pollTargets() const
    {
        QByteArrayList targets;
        for (const peer::PeerRequest &request : m_peer.requests())
            targets << request.target;
        return targets;
    }

    QTemporaryDir m_dir;
    ScriptedUserInterface m_ui;
    peer::Peer m_peer;
    std::shared_ptr<peer::PollScript> m_script = std::make_shared<peer::PollScript>();
    // User 15 and unit 7; the third field starts true, so the period duty is shown once.
    MessageIdentifiers m_ids{"15", "7", true};
    std::unique_ptr<MessagePoll> m_poll;
    QStringList m_shown;
    int m_failures = 0;
};

TEST_F(MessagePollTest, TheRequestCarriesTheIdentifiersPercentEncoded)
{
    m_ids.kulId = ToCp1254(u"Ş 15&DID=9");
    m_ids.did = "7#";
    m_poll->run();
    // In CP1254 "Ş" is byte 0xDE, so it becomes %DE; the space, "&", "=" and "#" become %20, %26,
    // %3D and %23. Without this encoding, "&DID=9" would inject a second unit.
    EXPECT_EQ(pollTargets(), QByteArrayList{"/mesajal.php?KulID=%DE%2015%26DID%3D9&DID=7%23"});
    ASSERT_EQ(m_peer.requests().size(), 1);
    EXPECT_EQ(m_peer.requests().first().queryValue("KulID"), m_ids.kulId);
    EXPECT_EQ(m_peer.requests().first().queryValue("DID"), "7#");
}

// A run of replies, each after a tick: what is shown, whether the failure is told, and the
// interval number by number.
TEST_F(MessagePollTest, ARunOfRepliesShowsNewsOnceTellsAFailureOnceAndSetsTheInterval)
{
    const QString tif2 = QStringLiteral("2 YENİ TİF'İNİZ VAR");
    const struct
    {
        const char *name;
        QByteArray reply;
        QStringList shown;
        int failuresTold;
        int afterTick;
        int afterReply;
    } steps[] = {
        {"vouchers", "|||T1|2|", {tif2}, 0, 7000, 11000},
        {"the same again", "|||T1|2|", {}, 0, 13000, 17000},
        {"messages",
         "|||T1|2|Bir~İki~|Metin bir~Metin iki~|M1|2|",
         {QStringLiteral("2 YENİ MESAJINIZ VAR")},
         0,
         19000,
         23000},
        {"a count of four characters", "|||T2|1000|||M1|2|", {}, 0, 25000, 3000},
        {"then a sensible one", "|||T2|3|||M1|2|", {QStringLiteral("3 YENİ TİF'İNİZ VAR")}, 0, 5000, 9000},
        {"the period duty",
         ToCp1254(u"|||||||||Dönem|01.01.2026||1|"),
         {QStringLiteral("DÖNEM ÖDEVİ")},
         0,
         11000,
         15000},
        {"the period duty once per start", ToCp1254(u"|||||||||Dönem|01.01.2026||1|"), {}, 0, 17000, 21000},
        {"the server fails", "!500", {}, 1, 23000, 27000},
        {"and keeps failing: quiet", "!kapat", {}, 1, 29000, 33000},
        {"still failing", "!404", {}, 1, 35000, 39000},
        {"a success, with nothing new", "|||T2|3|||M1|2|", {}, 1, 41000, 45000},
        {"failing again is told again", "!503", {}, 2, 47000, 51000},
    };
    // As traced in the table, a tick adds 2000 ms and a reply adds 4000 ms: 7000, then 11000, then
    // 13000. The reply with the four-character count "1000" drops the interval to 3000, and the
    // climb starts again. A failure is reported once until a success, then reported again.
    for (const auto &step : steps) {
        m_script->enqueueLines(step.reply);
        m_shown.clear();
        ASSERT_TRUE(m_poll->tick(true)) << step.name;
        EXPECT_EQ(m_poll->interval(), step.afterTick) << step.name;
        m_poll->run();
        EXPECT_EQ(m_shown, step.shown) << step.name;
        EXPECT_EQ(m_failures, step.failuresTold) << step.name;
        EXPECT_EQ(m_poll->interval(), step.afterReply) << step.name;
    }
    // At least one request is made per step; failing replies can add more.
    EXPECT_GE(m_peer.requests().size(), int(std::size(steps)));
    EXPECT_TRUE(m_ui.messages.isEmpty())
        << "no box for a poll: " << m_ui.messageTexts().join(u'|').toStdString();
}

TEST_F(MessagePollTest, PollsNeverOverlap)
{
    peer::PeerReply slow = peer::PeerReply::text("|||T1|1|", "text/plain");
    slow.delayMs = 400;
    m_script->enqueue(slow);
    bool dueDuringPoll = true;
    bool ran = false;
    // The timer switched on again in the middle of a fetch (by a report request that ran
    // meanwhile) must not start a second poll.
    QTimer::singleShot(100, [&] {
        dueDuringPoll = m_poll->tick(true);
        m_poll->run();
        ran = true;
    });
    m_poll->run();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(dueDuringPoll);
    EXPECT_EQ(m_peer.requests().size(), 1);
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("1 YENİ TİF'İNİZ VAR")});
    EXPECT_TRUE(m_poll->tick(true)) << "due again once the poll is over";
}

/*
 * Tests the polling that finds new notices. PollSchedule sets the wait between polls from whether
 * a user is known and whether a reply left news unshown. PollReplyReader splits each |-separated
 * reply into voucher, message and period-duty fields and raises a notice only for a marker it has
 * not accepted before. MessagePoll combines the schedule with the session's MessageIdentifiers.
 * The reader keeps its last markers between calls and clears the period flag in the identifiers it
 * is given, so one reader must see a run's replies in order.
 */
#include "notify/messagepoll.h"
#include "notify/pollschedule.h"
#include "report/sessionids.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::notify;

namespace {

// Keeps the outcome's order, so each step checks both which notices came and in what order.
QStringList Titles(const PollOutcome &outcome)
{
    QStringList titles;
    for (const Notice &notice : outcome.notices)
        titles << notice.title;
    return titles;
}

} // namespace

// With a user and nothing new, one cycle (tick, reply) adds 6000 ms while below 180000 ms; beyond
// that only the tick's 2000 ms remain.
TEST(PollSchedule, GrowsBySixSecondsACycleUpToThreeMinutesThenByTheTick)
{
    // A fresh schedule waits 5000 ms. The tick adds 2000 ms and a reply without unshown news adds
    // 4000 ms, which gives 7000 and 11000 for cycle 1.
    PollSchedule schedule;
    EXPECT_EQ(schedule.interval(), 5000);
    const struct
    {
        int cycle;
        int afterTick;
        int afterReply;
    } checkpoints[] = {
        {1, 7000, 11000},     {2, 13000, 17000},
        {3, 19000, 23000},    {29, 175000, 179000}, // the last cycle below the limit still takes both steps
        {30, 181000, 181000},                       // past it: the tick's step only
        {31, 183000, 183000},
    };
    // Counts completed cycles. The inner loop fast-forwards to the cycle before each checkpoint,
    // so that cycle's tick and reply are checked one at a time.
    int cycle = 0;
    for (const auto &c : checkpoints) {
        while (cycle < c.cycle - 1) {
            schedule.tick(true);
            schedule.replyHandled(false);
            ++cycle;
        }
        schedule.tick(true);
        EXPECT_EQ(schedule.interval(), c.afterTick) << "cycle " << c.cycle;
        schedule.replyHandled(false);
        EXPECT_EQ(schedule.interval(), c.afterReply) << "cycle " << c.cycle;
        ++cycle;
    }
}

TEST(PollSchedule, NoUserAndUnshownNewsComeBackQuickly)
{
    PollSchedule schedule;
    // Without a user the wait drops to 1000 ms, whatever it was.
    schedule.tick(false);
    EXPECT_EQ(schedule.interval(), 1000);
    schedule.tick(false);
    EXPECT_EQ(schedule.interval(), 1000) << "stays at 1000 ms while there is no user";
    // Forty cycles from 1000 ms pass the 180000 ms limit. After cycle 30 the wait reaches 181000
    // ms, and each later cycle adds only the tick's 2000 ms.
    for (int i = 0; i < 40; ++i) {
        schedule.tick(true);
        schedule.replyHandled(false);
    }
    ASSERT_GT(schedule.interval(), 180000);
    schedule.replyHandled(true);
    EXPECT_EQ(schedule.interval(), 3000) << "1000 ms, then the final step";
    schedule.tick(false);
    EXPECT_EQ(schedule.interval(), 1000) << "a user who logs out";
}

// The Part's cases and a few of our own, reply by reply, on one reader as a run sees them.
TEST(PollReplyReader, ShowsEachNewsOnceAndSuppressesUnbelievableCounts)
{
    // User 15 and second value 7, with the period flag raised, as at program start.
    MessageIdentifiers ids{"15", "7", true};
    PollReplyReader reader;
    const QString tif2 = QStringLiteral("2 YENİ TİF'İNİZ VAR");
    const struct
    {
        const char *name;
        QByteArray reply;
        QStringList titles;
        bool unshown;
    } steps[] = {
        {"new voucher marker, count 2, fields 1 to 3 empty", "|||T1|2|", {tif2}, false},
        {"the same reply again", "|||T1|2|", {}, false},
        {"an empty reply (a failed fetch) changes nothing", "", {}, false},
        {"a message beside the known voucher",
         "|||T1|2|Bir~İki~|Metin bir~Metin iki~|M1|2|",
         {QStringLiteral("2 YENİ MESAJINIZ VAR")},
         false},
        {"a count of four characters is not shown", "|||T2|1000|||M1|2|", {}, true},
        {"a count that is no number is not shown either", "|||T2|iki|", {}, true},
        {"a count without its closing bar does not count", "|||T2|3", {}, true},
        {"the same marker with a sensible count", "|||T2|3|", {QStringLiteral("3 YENİ TİF'İNİZ VAR")}, false},
        {"both kinds at once, and the period duty",
         ToCp1254(u"|a~|b~|T3|1|c~|d~|M2|1|Dönem|01.01.2026||1|"),
         {QStringLiteral("1 YENİ TİF'İNİZ VAR"), QStringLiteral("1 YENİ MESAJINIZ VAR"),
          QStringLiteral("DÖNEM ÖDEVİ")},
         false},
        {"the period duty once per start", "|||T3|1|||M2|1|Dönem|01.01.2026||1|", {}, false},
        {"field 13 other than 1", "|||T3|1|||M2|1|Dönem|01.01.2026||0|", {}, false},
    };
    for (const auto &step : steps) {
        // The same reader is used for every step. A marker is news only when it differs from the
        // last one accepted. A marker whose count was rejected is not kept as accepted, which is
        // why T2 appears once its count reads 3|. A rejected count sets unshownNews instead.
        const PollOutcome outcome = reader.read(step.reply, ids);
        EXPECT_EQ(Titles(outcome), step.titles) << step.name;
        EXPECT_EQ(outcome.unshownNews, step.unshown) << step.name;
    }
    EXPECT_EQ(reader.lastTifMarker(), "T3");
    EXPECT_EQ(reader.lastMessageMarker(), "M2");
    // The period notice lowered the flag in ids. That is why the "once per start" step showed no
    // period duty.
    EXPECT_FALSE(ids.periodNotice);

    // A new unit (the title handling raises the flag): the period duty is shown again.
    ids.periodNotice = true;
    // With the marker fields empty, only the period fields can raise a notice.
    const PollOutcome again = reader.read("|||||||||Dönem|01.01.2026||1|", ids);
    EXPECT_EQ(Titles(again), QStringList{QStringLiteral("DÖNEM ÖDEVİ")});
    EXPECT_FALSE(ids.periodNotice);
}

TEST(PollReplyReader, NoticesCarryTheirListsCountAndPeriodText)
{
    MessageIdentifiers ids{"15", "7", true};
    PollReplyReader reader;
    const PollOutcome outcome = reader.read(
        ToCp1254(u"x|12.12.2026~13.12.2026~|Fiş bir~Fiş iki~|T1|2|||||Önceki Dönem|01.01.2026|y|1|"), ids);
    // The message fields are empty, so only the voucher notice and the period notice come out, in
    // that order.
    ASSERT_EQ(outcome.notices.size(), 2);
    const Notice &tif = outcome.notices[0];
    EXPECT_EQ(tif.kind, NoticeKind::UrunDizin);
    EXPECT_EQ(tif.count, 2);
    EXPECT_EQ(tif.headings, "12.12.2026~13.12.2026~");
    EXPECT_EQ(tif.texts, ToCp1254(u"Fiş bir~Fiş iki~"));
    const Notice &period = outcome.notices[1];
    EXPECT_EQ(period.kind, NoticeKind::Liste8);
    EXPECT_EQ(period.count, 1);
    EXPECT_EQ(period.headings, ToCp1254(u"Önceki Dönem"));
    // The date from field 11 is set into fixed wording. Field 12's "y" does not appear in the
    // text.
    EXPECT_EQ(
        period.text(1),
        QStringLiteral("01.01.2026 tarihinden önceki döneme ait onaylanmamış çıkışlarınız bulunmaktadır.\n\n"
                       "Lütfen Çıkan Taşınır listesinden 01.01.2026 tarihi itibari ile onaylama yapınız. "
                       "Daha sonra liste alarak bu listeyi muhasebeye vermelisiniz."));
}

TEST(MessagePoll, TicksWithoutAUserNeverPollAndStayAtOneSecond)
{
    MessageIdentifiers ids{{}, "7", true};
    // The test later sets ids.kulId and expects the poll to notice, so the poll must read this
    // same MessageIdentifiers object.
    MessagePoll poll({}, ids);
    for (int i = 0; i < 3; ++i) {
        // Without a user no poll starts, even with a connection, and the wait holds at 1000 ms.
        EXPECT_FALSE(poll.tick(true));
        EXPECT_EQ(poll.interval(), 1000);
    }
    ids.kulId = "15";
    EXPECT_FALSE(poll.tick(false)) << "no connection to the application";
    // With a user but no connection, no poll starts; the tick's 2000 ms step takes the wait from
    // 1000 to 3000.
    EXPECT_EQ(poll.interval(), 3000);
    EXPECT_TRUE(poll.tick(true));
    EXPECT_EQ(poll.interval(), 5000);
}

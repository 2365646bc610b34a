/*
 * Tests the notice windows and the board that places them. A Tfrmpopup shows one Notice and pages
 * through its items with arrows. It slides up into its given place on a timer, slides down when
 * closed, emits closed with its position number and openRequested on a text click, and then
 * deletes itself. NoticeBoard hands out stacked positions, holds a thirteenth notice until a
 * window frees its position, and sends a clicked notice's page to its open callback.
 */
#include "notify/untpopup.h"
#include "report/sessionids.h"
#include "text/cp1254.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::notify;

// Creates one QApplication the first time it is called and keeps it for the whole run, since
// widgets need one and only one may exist. Quitting on the last closed window is turned off so
// that closing notice windows cannot end the application.
QApplication &NotifyApp()
{
    // Static because QApplication keeps using argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "notify_window_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        auto *application = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return application;
    }();
    return *app;
}

namespace {

// Windows free themselves with deferred deletion, which happens only when posted DeferredDelete
// events are sent. Tests that check a freed window call this first.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Always two items, whatever count and title say.
Notice MessageNotice(int count)
{
    return {NoticeKind::Mesaj, QStringLiteral("%1 YENİ MESAJINIZ VAR").arg(count), ToCp1254(u"Bir~İki~"),
            "Metin bir~Metin iki~", count};
}

} // namespace

class PopupTest : public ::testing::Test
{
protected:
    void SetUp() override { NotifyApp(); }
    // 1920 - 301 = 1619 and 1040 - 143 = 897, which is the bottom-right position of a 1920×1040
    // work area.
    const QRect m_place{1619, 897, 301, 143};
};

TEST_F(PopupTest, StartsAtTheLastItemAndPagesWithinTheList)
{
    // A window opens on the last item, here 2 of 2, with the arrows and the item counter shown.
    auto *window = new Tfrmpopup(MessageNotice(2), 1, m_place);
    QPointer<Tfrmpopup> guard(window);
    EXPECT_EQ(window->lbUstBaslik()->text(), QStringLiteral("2 YENİ MESAJINIZ VAR"));
    EXPECT_FALSE(window->Solok()->isHidden());
    EXPECT_FALSE(window->Sagok()->isHidden());
    EXPECT_FALSE(window->SL()->isHidden());

    const struct
    {
        const char *action;
        int index;
        QString heading;
    } steps[] = {
        {"start", 2, QStringLiteral("İki")},    {"previous", 1, QStringLiteral("Bir")},
        {"previous", 1, QStringLiteral("Bir")}, {"next", 2, QStringLiteral("İki")},
        {"next", 2, QStringLiteral("İki")},
    };
    // The steps show that paging stops at the ends without wrapping: a second "previous" stays on
    // 1 and a second "next" stays on 2.
    for (const auto &step : steps) {
        if (std::string_view(step.action) == "previous")
            QTest::mouseClick(window->Solok(), Qt::LeftButton);
        else if (std::string_view(step.action) == "next")
            QTest::mouseClick(window->Sagok(), Qt::LeftButton);
        EXPECT_EQ(window->index(), step.index) << step.action;
        EXPECT_EQ(window->SL()->text(), QString::number(step.index)) << step.action;
        EXPECT_EQ(window->lbBaslik()->text(), step.heading) << step.action;
    }
    EXPECT_EQ(window->LbMesaj()->text(), QStringLiteral("Metin iki"));
    delete guard.data();
}

TEST_F(PopupTest, OneItemHasNoArrowsAndEachKindItsColours)
{
    const struct
    {
        Notice notice;
        QColor colour;
    } cases[] = {
        {MessageNotice(1), QColor(128, 0, 0)},
        {{NoticeKind::UrunDizin, QStringLiteral("1 YENİ TİF'İNİZ VAR"), "12.12.2026~", "Fis~", 1},
         QColor(0, 128, 128)},
        {{NoticeKind::Liste8, QStringLiteral("DÖNEM ÖDEVİ"), "Dönem", "Metin", 1}, QColor(255, 128, 0)},
    };
    for (const auto &c : cases) {
        // With a single item the arrows and the counter are hidden; both coloured strips take the
        // kind's colour.
        Tfrmpopup window(c.notice, 1, m_place);
        EXPECT_TRUE(window.Solok()->isHidden());
        EXPECT_TRUE(window.Sagok()->isHidden());
        EXPECT_TRUE(window.SL()->isHidden());
        for (const char *strip : {"RzPanel2", "RzPanel3"}) {
            const auto *panel = window.findChild<QWidget *>(QString::fromLatin1(strip));
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->palette().color(QPalette::Window), c.colour) << strip;
        }
        EXPECT_EQ(window.parentWidget(), nullptr) << "not owned by the main window";
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(window.RzBitBtn1()->text(), QStringLiteral("X"));
        EXPECT_EQ(window.lbBaslik()->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(window.LbMesaj()->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(window.LbMesaj()->wordWrap());
    }
}

TEST_F(PopupTest, SlidesUpIntoItsPlaceAndDownWhenClosed)
{
    auto *window = new Tfrmpopup(MessageNotice(1), 3, m_place);
    QPointer<Tfrmpopup> guard(window);
    QSignalSpy closed(window, &Tfrmpopup::closed);
    window->show();
    EXPECT_TRUE(window->isOpening());
    // The window starts with its top just under its place. Each opening tick grows it upwards
    // while its bottom stays on the place's bottom.
    EXPECT_EQ(window->geometry().top(), m_place.bottom() + 1) << "starts below its place";
    int ticks = 0;
    int lastHeight = window->height();
    // The 200-tick cap keeps a stuck animation from hanging the test.
    while (window->isOpening() && ticks < 200) {
        window->tmAcilisTimer();
        ++ticks;
        if (window->isOpening()) {
            EXPECT_EQ(window->geometry().bottom(), m_place.bottom()) << ticks;
            EXPECT_LE(window->height() - lastHeight, Tfrmpopup::OpeningStep) << ticks;
            lastHeight = window->height();
        }
    }
    EXPECT_EQ(ticks, Tfrmpopup::ClientHeight / 2 + 2) << "two pixels a tick";
    EXPECT_EQ(window->geometry(), m_place);

    window->RzBitBtn1Click();
    EXPECT_TRUE(window->isClosing());
    ticks = 0;
    // The guard is checked as well because a closed window may already be gone.
    while (guard && guard->isVisible() && ticks < 100) {
        const int before = window->height();
        window->tmKapanisTimer();
        ++ticks;
        if (window->isVisible() && before > 1) {
            EXPECT_EQ(window->height(), std::max(1, before - Tfrmpopup::ClosingStep));
            EXPECT_EQ(window->geometry().bottom(), m_place.bottom());
        }
    }
    // (ClientHeight + 7) / 8 rounds up the ticks needed to shrink by 8 px down to 1 px. For 143 px
    // that is 18, and one more tick closes the window.
    EXPECT_EQ(ticks, (Tfrmpopup::ClientHeight + 7) / 8 + 1) << "eight pixels a tick, then it closes";
    FlushDeletes();
    EXPECT_TRUE(guard.isNull()) << "a closed notice frees itself";
    ASSERT_EQ(closed.size(), 1);
    // The closed signal carries the position number given at construction, here 3.
    EXPECT_EQ(closed.first().first().toInt(), 3);
}

TEST_F(PopupTest, AClickOnTheTextAsksForThePageAndClosesAtOnce)
{
    for (const char *label : {"lbBaslik", "LbMesaj"}) {
        auto *window = new Tfrmpopup(MessageNotice(2), 1, m_place);
        QPointer<Tfrmpopup> guard(window);
        QSignalSpy asked(window, &Tfrmpopup::openRequested);
        window->show();
        // A click on either label emits openRequested with the notice's kind and closes the window
        // without sliding down, so after the flush it is gone.
        QTest::mouseClick(window->findChild<QLabel *>(QString::fromLatin1(label)), Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1) << label;
        EXPECT_EQ(asked.first().first().value<NoticeKind>(), NoticeKind::Mesaj);
        FlushDeletes();
        EXPECT_TRUE(guard.isNull()) << label;
    }
}

// Thirteen notices: twelve stand in their positions without overlapping, the thirteenth waits and
// takes the first position that frees.
TEST_F(PopupTest, AThirteenthNoticeWaitsForTheFirstFreePosition)
{
    const QRect workArea(0, 0, 1920, 1800);
    // The callbacks are, in order, the work area, the page opener and the server base. Only the
    // work area is given here.
    NoticeBoard board({[workArea] { return workArea; }, {}, {}});
    for (int i = 1; i <= 13; ++i)
        board.show(MessageNotice(i % 3 + 1));
    QList<Tfrmpopup *> windows = board.windows();
    ASSERT_EQ(windows.size(), 12);
    EXPECT_EQ(board.waitingCount(), 1);
    for (int i = 0; i < windows.size(); ++i) {
        const QRect place = windows[i]->place();
        EXPECT_EQ(windows[i]->slot(), i + 1);
        EXPECT_TRUE(workArea.contains(place)) << i;
        EXPECT_EQ(place.right(), workArea.right()) << i;
        // A 1800-pixel-high area holds all twelve in one column, each ClientHeight above the one
        // before.
        EXPECT_EQ(place.bottom(), workArea.bottom() - i * Tfrmpopup::ClientHeight)
            << "stacked upwards, " << i;
        for (int j = i + 1; j < windows.size(); ++j)
            EXPECT_FALSE(place.intersects(windows[j]->place())) << i << " and " << j;
    }

    const QRect freed = windows[4]->place();
    // Freeing position 5 lets the waiting notice take it. Its new window is added at the end of
    // windows().
    windows[4]->messageClick();
    FlushDeletes();
    windows = board.windows();
    ASSERT_EQ(windows.size(), 12);
    EXPECT_EQ(board.waitingCount(), 0);
    EXPECT_EQ(windows.last()->slot(), 5);
    EXPECT_EQ(windows.last()->place(), freed);
    EXPECT_EQ(windows.last()->lbUstBaslik()->text(), QStringLiteral("2 YENİ MESAJINIZ VAR"));

    windows[0]->messageClick();
    windows[1]->messageClick();
    FlushDeletes();
    EXPECT_EQ(board.windows().size(), 10);
    // Closing positions 1 and 2 leaves ten windows, and the next notice takes the lowest free
    // position, 1.
    EXPECT_FALSE(board.positions().isTaken(1));
    board.show(MessageNotice(1));
    EXPECT_EQ(board.windows().last()->slot(), 1) << "the lowest free position";
}

TEST_F(PopupTest, AClickOnANoticeOpensItsKindsPageForTheCurrentUser)
{
    // The board reads the user from these shared identifiers when a notice is clicked. The second
    // value, 7, becomes DizinID.
    CurrentMessageIdentifiers() = {"15", "7", false};
    QList<NoticeTarget> opened;
    NoticeBoard board({{},
                       [&opened](const NoticeTarget &target) { opened << target; },
                       [] { return QByteArray("http://sunucu"); }});
    board.show({NoticeKind::Liste8, QStringLiteral("DÖNEM ÖDEVİ"), "Dönem", "Metin", 1});
    ASSERT_EQ(board.windows().size(), 1);
    QTest::mouseClick(board.windows().first()->LbMesaj(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().address.startsWith("http://sunucu/liste/liste8.php?DizinID=7&LstT=1&"));
    // The 32 extra bytes are the fresh nonce appended to each address.
    EXPECT_EQ(opened.first().address.size(),
              QByteArray("http://sunucu/liste/liste8.php?DizinID=7&LstT=1&").size() + 32);
    FlushDeletes();
    EXPECT_TRUE(board.windows().isEmpty());
}

/*
 * Drives the report dispatcher against a local peer that serves fixture responses. Hooks replace
 * the preview, the polling switch and the poll handler, so each outcome can be recorded: targets
 * fetched, report titles and page counts, messages shown through the scripted user interface, and
 * each polling state set. SetUp wires the hooks before any run. Most cases check that polling is
 * switched back on exactly once, whatever the outcome. The wait window and the filling of value
 * combos are tested as well.
 */
#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/report.h"
#include "fixtureroutes.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "report/dispatcher.h"
#include "report/envelopestate.h"
#include "report/fetchtext.h"
#include "report/preparation.h"
#include "report/untBekle.h"
#include "report/windowhooks.h"
#include "text/errors.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vesk;
using vesk::report::Dispatcher;

namespace {

// One application for the whole process, created on first use and never deleted, because widgets
// need one before any is built.
QApplication &App()
{
    static int argc = 1;
    static char name[] = "shell_dispatch_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

} // namespace

class DispatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        peer::registerFixtureRoutes(m_peer, QStringLiteral(VESK_FIXTURES));
        ASSERT_TRUE(m_peer.listen());
        // Each switch is appended, and cases compare the whole list, so one extra call fails them.
        m_dispatcher.hooks().setPolling = [this](bool on) { m_polling << on; };
        // The preview runs the real generator into a page store, so a passing case also proves the
        // fetched data lays out; only the latest page count is kept.
        m_dispatcher.hooks().preview = [this](engine::Report &report, QWidget *) {
            engine::PageStore store;
            engine::ReportGenerator generator(report, store);
            generator.run();
            m_previews << report.title;
            m_pages = store.pageCount();
        };
    }

    // Requests go to the peer's own address; reportTargets lists every target the peer received,
    // in order.
    void run(const QByteArray &request) { m_dispatcher.run(m_peer.address(), request); }
    QByteArrayList reportTargets() const
    {
        QByteArrayList targets;
        for (const peer::PeerRequest &r : m_peer.requests())
            targets << r.target;
        return targets;
    }

    peer::Peer m_peer;
    ScriptedUserInterface m_ui;
    Dispatcher m_dispatcher;
    QList<bool> m_polling;
    QStringList m_previews;
    int m_pages = 0;
};

TEST_F(DispatchTest, AVoucherIsFetchedAndPreviewed)
{
    run("tmy5-giris");
    // The request name is fetched under a "p"-prefixed path: "tmy5-giris" becomes "/ptmy5-giris".
    EXPECT_EQ(reportTargets(), QByteArrayList{"/ptmy5-giris"});
    EXPECT_EQ(m_previews, QStringList{QStringLiteral("T.M.Y.5 - Taşınır İşlem Fişi")});
    EXPECT_EQ(m_pages, 1);
    EXPECT_TRUE(m_ui.messages.isEmpty()) << m_ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(m_polling, QList<bool>{true});
    // After the run, the envelope state holds the code of the report that was handled.
    EXPECT_EQ(report::EnvelopeState::current().code(), "TMY5");
}

TEST_F(DispatchTest, NothingToReport)
{
    struct Case
    {
        const char *request;
        QStringList messages;
    } cases[] = {
        {"@empty/bos", {report::NoDataMessage()}},
        {"@text=%20%0D%0A%20/bos", {report::NoDataMessage()}},
        {"satirsiz", {report::NoDataMessage()}},
        // A request the server cannot answer: the fetch says so, then there is no data.
        {"olmayan-rapor", {report::FetchFailedMessage(), report::NoDataMessage()}},
    };
    // Messages and polling are cleared for each case, but previews are not, so a preview in any
    // case fails every case after it.
    for (const Case &c : cases) {
        m_ui.messages.clear();
        m_polling.clear();
        run(c.request);
        EXPECT_EQ(m_ui.messageTexts(), c.messages) << c.request;
        EXPECT_TRUE(m_previews.isEmpty()) << c.request;
        EXPECT_EQ(m_polling, QList<bool>{true}) << c.request;
    }
}

TEST_F(DispatchTest, UnknownCodeOpensNothingAndMissingFormsAreNamed)
{
    // An unknown code produces neither a message nor a preview, yet polling still resumes.
    run("ornek");
    EXPECT_TRUE(m_ui.messages.isEmpty());
    EXPECT_TRUE(m_previews.isEmpty());
    EXPECT_EQ(m_polling, QList<bool>{true});

    // The label window is not part of this version yet: the user is told, nothing is dropped.
    m_polling.clear();
    run("barkod");
    ASSERT_EQ(m_ui.messages.size(), 1);
    // The single message names the form class that has no window.
    EXPECT_TRUE(m_ui.messages.first().text.contains(QStringLiteral("TfrmBarkod")));
    EXPECT_EQ(m_polling, QList<bool>{true});
}

// The label window lives above the report channel: the program installs it, and the dispatcher
// hands it the route and the envelope; a failing window still turns polling back on.
TEST_F(DispatchTest, SpecialCodesOpenTheInstalledWindow)
{
    report::WindowHooks &installed = report::InstalledWindows();
    // The installed hooks are shared by the whole program, so a copy is taken here and put back at
    // the end of the case.
    const report::WindowHooks before = installed;
    QByteArrayList opened;
    installed.labelWindow = [&opened](const report::Route &route, const Envelope &envelope, QWidget *) {
        // Form class and envelope code are joined by a colon, so one entry checks both.
        opened << route.formClass + ":" + envelope.code;
    };
    run("barkod");
    EXPECT_EQ(opened, QByteArrayList{"TfrmBarkod:BARKOD"});
    EXPECT_TRUE(m_ui.messages.isEmpty());
    EXPECT_EQ(m_polling, QList<bool>{true});

    m_polling.clear();
    installed.labelWindow = [](const report::Route &, const Envelope &, QWidget *) {
        // The thrown FileFormatError is caught and its text is shown as the case's single message.
        throw FileFormatError(QStringLiteral("etiket tasarımı okunamadı"));
    };
    run("barkod");
    ASSERT_EQ(m_ui.messages.size(), 1);
    EXPECT_TRUE(m_ui.messages.first().text.contains(QStringLiteral("etiket tasarımı okunamadı")));
    EXPECT_EQ(m_polling, QList<bool>{true});
    installed = before;
}

TEST_F(DispatchTest, AConversionErrorIsShownAndPollingGoesOn)
{
    // A ConversionError raised in preview becomes one message that starts with a fixed prefix and
    // carries the error text.
    m_dispatcher.hooks().preview = [](engine::Report &, QWidget *) {
        throw ConversionError(QStringLiteral("'12,5x' geçerli bir sayı değil"));
    };
    run("tmy5-giris");
    ASSERT_EQ(m_ui.messages.size(), 1);
    EXPECT_TRUE(m_ui.messages.first().text.contains(QStringLiteral("'12,5x'")));
    EXPECT_TRUE(m_ui.messages.first().text.startsWith(QStringLiteral("Rapor hazırlanamadı")));
    EXPECT_EQ(m_polling, QList<bool>{true});
}

TEST_F(DispatchTest, APollDoesNotFetchAReport)
{
    QByteArrayList polls;
    // A poll request is handed to the poll hook only; nothing reaches the peer.
    m_dispatcher.hooks().poll = [&polls](const QByteArray &request) { polls << request; };
    run("mesajal");
    EXPECT_EQ(polls, QByteArrayList{"mesajal"});
    EXPECT_TRUE(m_peer.requests().isEmpty());
    EXPECT_EQ(m_polling, QList<bool>{true});
}

TEST_F(DispatchTest, WaitWindowShowsWhileTheRequestRunsAndClosesAfter)
{
    QList<bool> polling;
    // The window gets the address as a function and its own polling switch, so the fixture's
    // recorded list is not used here.
    report::TfrmBekle window(
        nullptr, [this] { return m_peer.address(); }, [&polling](bool on) { polling << on; });
    bool shownDuringRequest = false;
    window.dispatcher().hooks().preview = [&](engine::Report &, QWidget *) {
        shownDuringRequest = window.isVisible();
    };
    // For a report, Start returns only after the work is done: the window is visible during the
    // preview and hidden on return, with polling off and then on.
    window.Start("tmy5-giris");
    EXPECT_TRUE(shownDuringRequest);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Veriler İndiriliyor."));
    EXPECT_EQ(polling, (QList<bool>{false, true}));

    // A poll returns at once and leaves the window hidden; its timer does the work.
    polling.clear();
    window.Start("mesajal");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(polling, QList<bool>{false});
    // Waits at most about a second, 100 rounds of 10 ms, for the timer to switch polling back on.
    for (int i = 0; i < 100 && polling.size() < 2; ++i)
        QTest::qWait(10);
    EXPECT_EQ(polling, (QList<bool>{false, true}));
}

TEST(FillValueCombo, EntriesKeepTheirValues)
{
    App();
    QComboBox combo;
    QByteArrayList lines;
    // Empty lines are skipped, leaving two. The given caption becomes the first entry with data
    // "0"; each line's first field becomes item data and its second field the item text.
    report::FillValueCombo(lines, combo,
                           "\r\n01|Merkez Ambar|\r\n02|\xDE"
                           "ube|\r\n",
                           QStringLiteral("Merkez"));
    EXPECT_EQ(lines.size(), 2);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Merkez"));
    EXPECT_EQ(combo.itemData(0).toString(), QStringLiteral("0"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Şube"));
    EXPECT_EQ(combo.itemData(2).toString(), QStringLiteral("02"));
    EXPECT_EQ(combo.currentIndex(), 0);

    // A whitespace-only answer leaves only the caption entry, and nothing is selected.
    report::FillValueCombo(lines, combo, "  \r\n", QStringLiteral("Oda Yok"));
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentIndex(), -1) << "no lines: nothing is chosen";
}

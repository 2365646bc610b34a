/*
 * Drives the real main window against a local peer server that serves fixture, demo and scripted
 * notification routes, checking the message poll end to end. The checks cover the request target,
 * the popups shown, the wait window staying hidden, the pause while a report request runs, clicks
 * on each notice kind, and when the period notice repeats. One application, window and peer are
 * shared by the whole suite. SetUp reopens the start page only when needed, stops the timer and
 * clears the script, the request log and the recorded message boxes. tickAndPoll then drives
 * exactly one tick and waits until its poll has finished.
 */
#include "demoroutes.h"
#include "engine/report.h"
#include "fixtureroutes.h"
#include "notify/messagepoll.h"
#include "notify/untpopup.h"
#include "notifyroutes.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "report/sessionids.h"
#include "report/untBekle.h"
#include "shell/addressbook.h"
#include "shell/untANA.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vesk;
using namespace vesk::notify;

namespace {

// Creates one QApplication for the process on the first call. argc and argv are static because
// QApplication keeps references to them. Running as root disables the WebEngine sandbox through
// the environment, and AA_ShareOpenGLContexts is set before the application exists, as Qt
// WebEngine requires.
QApplication &App()
{
    static int argc = 1;
    static char name[] = "notify_browser_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Matches on the path alone, ignoring the query, and keeps the order in which the requests
// arrived.
QList<peer::PeerRequest> RequestsFor(const peer::Peer &peer, const QByteArray &path)
{
    QList<peer::PeerRequest> found;
    for (const peer::PeerRequest &r : peer.requests()) {
        if (r.path == path)
            found << r;
    }
    return found;
}

} // namespace

// The main window's poll against the pretend web application, logged in as user 15 of unit 7.
class BrowserPollTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        App();
        // Settings and the program folder point into a temporary directory, so the suite never
        // reads or writes the user's own settings.
        s_dir = new QTemporaryDir;
        Settings::setSettingsFile(s_dir->filePath(QStringLiteral("ayar.ini")));
        setProgramFolderForTests(s_dir->path());
        // Records any message boxes the code would show; the cases expect none during polling.
        s_ui = new ScriptedUserInterface;
        s_peer = new peer::Peer;
        s_script = std::make_shared<peer::PollScript>();
        peer::registerFixtureRoutes(*s_peer, QStringLiteral(VESK_TEST_DATA "/../../tools/peer/fixtures"));
        peer::registerDemoRoutes(*s_peer, QStringLiteral(VESK_TEST_DATA "/../../tools/peer/demo"));
        peer::registerNotifyRoutes(*s_peer, s_script);
        // The peer must be listening before the window opens, because openStartPage navigates to
        // its address.
        ASSERT_TRUE(s_peer->listen());

        TfrmANA::StartOptions options;
        options.applicationTitle = QStringLiteral("Vesk WEB - www.veskweb.com.tr");
        s_window = new TfrmANA(options);
        s_window->show();
    }
    static void TearDownTestSuite()
    {
        // Teardown runs in reverse order: the window goes before the peer it talks to, and the
        // settings path is cleared before its directory is deleted.
        delete s_window;
        delete s_peer;
        s_script.reset();
        delete s_ui;
        Settings::setSettingsFile({});
        setProgramFolderForTests({});
        delete s_dir;
    }

    void SetUp() override
    {
        openStartPage();
        // The cases tick the timer themselves.
        window().setPolling(false);
        s_script->clear();
        s_peer->clearRequests();
        s_ui->messages.clear();
    }
    void TearDown() override
    {
        // Each case counts only its own popups, so all notices left open are deleted afterwards.
        for (Tfrmpopup *notice : window().notices().windows())
            delete notice;
    }

    static TfrmANA &window() { return *s_window; }
    static QString peerAddress() { return QString::fromLatin1(s_peer->address()); }

    static void openStartPage()
    {
        // Navigation is skipped when the start page for unit 7 is already loaded. A case that
        // moved to unit 8 forces a reload here.
        if (window().windowTitle().startsWith(u"EnvoProWEB - Ana Sayfa") &&
            CurrentMessageIdentifiers().did == "7")
            return;
        window().setAddressText(peerAddress());
        window().go();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return window().windowTitle().startsWith(u"EnvoProWEB - Ana Sayfa"); }, 20000));
        // The identifiers come from the loaded page; the cases rely on user 15 and unit 7.
        ASSERT_EQ(CurrentMessageIdentifiers().kulId, "15");
        ASSERT_EQ(CurrentMessageIdentifiers().did, "7");
    }

    // One tick of the poll timer, and the poll it starts carried out.
    static void tickAndPoll()
    {
        // The wait succeeds only once a new poll request has reached the peer and the poll has
        // finished, so a tick that sends nothing fails after 10 seconds.
        const qsizetype before = RequestsFor(*s_peer, "/mesajal.php").size();
        window().MesajTimeTimer();
        ASSERT_TRUE(QTest::qWaitFor(
            [before] {
                return RequestsFor(*s_peer, "/mesajal.php").size() > before &&
                       !window().messagePoll().isRunning();
            },
            10000));
    }

    static inline QTemporaryDir *s_dir = nullptr;
    static inline ScriptedUserInterface *s_ui = nullptr;
    static inline peer::Peer *s_peer = nullptr;
    static inline std::shared_ptr<peer::PollScript> s_script;
    static inline TfrmANA *s_window = nullptr;
};

TEST_F(BrowserPollTest, ATickPollsThroughTheHiddenWaitWindowAndShowsTheNews)
{
    s_script->enqueueText(peer::PollScript::SampleReply(1, 1, false));
    bool waitShown = false;
    // Checks visibility at each request the peer receives, so even a brief flash of the wait
    // window counts.
    const auto connection = QObject::connect(s_peer, &peer::Peer::requestReceived, [&waitShown] {
        waitShown = waitShown || window().waitWindowForRequests().isVisible();
    });
    tickAndPoll();
    QObject::disconnect(connection);

    const QList<peer::PeerRequest> polls = RequestsFor(*s_peer, "/mesajal.php");
    ASSERT_EQ(polls.size(), 1);
    EXPECT_EQ(polls.first().target, "/mesajal.php?KulID=15&DID=7");
    EXPECT_FALSE(waitShown) << "the wait window stays hidden for a poll";
    EXPECT_FALSE(window().waitWindowForRequests().isVisible());
    EXPECT_TRUE(window().isPolling()) << "the timer runs again after the poll";
    // After a poll the window's timer takes whatever interval the poll computed.
    EXPECT_EQ(window().pollInterval(), window().messagePoll().interval());

    QStringList titles;
    for (const Tfrmpopup *notice : window().notices().windows())
        titles << notice->lbUstBaslik()->text();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("2 YENİ TİF'İNİZ VAR"), QStringLiteral("3 YENİ MESAJINIZ VAR")}));
    EXPECT_TRUE(s_ui->messages.isEmpty());
}

TEST_F(BrowserPollTest, AFailingServerIsToldWithoutABoxAndPollingGoesOn)
{
    // The scripted reply is a server failure. It sets the failing state without raising a message
    // box, and the timer keeps running.
    s_script->enqueueLines("!500");
    tickAndPoll();
    EXPECT_TRUE(window().messagePoll().isFailing());
    EXPECT_TRUE(s_ui->messages.isEmpty()) << s_ui->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(window().isPolling());

    // An answer with every field empty counts as a success and clears the failing state.
    s_script->enqueueText("|||||||||||||");
    tickAndPoll();
    EXPECT_FALSE(window().messagePoll().isFailing());
    EXPECT_TRUE(window().isPolling());
}

TEST_F(BrowserPollTest, NoPollWhileAReportRequestRuns)
{
    report::TfrmBekle &wait = window().waitWindowForRequests();
    bool previewed = false;
    bool pollingDuringReport = true;
    // Runs while the report would be shown. It records whether polling was on, fires a tick
    // anyway, and waits 300 ms so that any stray poll has time to reach the peer.
    wait.dispatcher().hooks().preview = [&](engine::Report &, QWidget *) {
        previewed = true;
        pollingDuringReport = window().isPolling();
        // A tick that comes anyway sends nothing while the report is shown.
        window().MesajTimeTimer();
        QTest::qWait(300);
    };
    // Starts a report request from inside the page, the way a user's print action would.
    window().page()->runJavaScript(QStringLiteral("yazdir('tmy5-giris')"));
    ASSERT_TRUE(QTest::qWaitFor([&previewed] { return previewed; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !window().isPrintBusy(); }, 20000));
    EXPECT_FALSE(pollingDuringReport);
    EXPECT_TRUE(RequestsFor(*s_peer, "/mesajal.php").isEmpty());
    // Polling resumes once the report request is over.
    EXPECT_TRUE(window().isPolling());
    wait.dispatcher().hooks().preview = {};
}

TEST_F(BrowserPollTest, AClickOnEachKindOpensItsPageInTheMainWindow)
{
    const struct
    {
        Notice notice;
        QByteArray path;
        QByteArray method;
        QByteArray queryStart;
        QString page;
    } cases[] = {
        {{NoticeKind::Mesaj, QStringLiteral("1 YENİ MESAJINIZ VAR"), "Bir~", "Metin~", 1},
         "/mesaj.php",
         "GET",
         "KulID=15&DID=7",
         QStringLiteral("EnvoProWEB - Mesajlarım")},
        {{NoticeKind::UrunDizin, QStringLiteral("1 YENİ TİF'İNİZ VAR"), "12.12.2026~", "Fis~", 1},
         "/urundizin.php",
         "POST",
         "FisTip=1&",
         QStringLiteral("EnvoProWEB - Gelen Taşınır İşlem Fişleri")},
        {{NoticeKind::Liste8, QStringLiteral("DÖNEM ÖDEVİ"), "Donem", "Metin", 1},
         "/liste/liste8.php",
         "GET",
         "DizinID=7&LstT=1&",
         QStringLiteral("EnvoProWEB - Çıkan Taşınır Listesi")},
    };
    for (const auto &c : cases) {
        window().notices().show(c.notice);
        ASSERT_EQ(window().notices().windows().size(), 1);
        // A click on the notice's text opens its page and closes the notice at once.
        QTest::mouseClick(window().notices().windows().first()->LbMesaj(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&c] { return !RequestsFor(*s_peer, c.path).isEmpty(); }, 20000))
            << c.path.data();
        const peer::PeerRequest request = RequestsFor(*s_peer, c.path).first();
        EXPECT_EQ(request.method, c.method) << c.path.data();
        EXPECT_TRUE(request.query.startsWith(c.queryStart)) << request.query.data();
        EXPECT_TRUE(window().notices().windows().isEmpty()) << "the notice closed at once";
        EXPECT_TRUE(QTest::qWaitFor([&c] { return window().page()->title() == c.page; }, 20000))
            << "the page shows in the main window: " << c.path.data();
    }
    // The voucher list is a POST with the address book's form body. Its query has four parts:
    // "FisTip=1", a 32-character nonce, the user and the unit.
    const peer::PeerRequest tif = RequestsFor(*s_peer, "/urundizin.php").first();
    EXPECT_EQ(tif.body, AddressBook::PostBody());
    EXPECT_EQ(tif.header("Content-Type"), "application/x-www-form-urlencoded");
    const QByteArrayList tifQuery = tif.query.split('&');
    ASSERT_EQ(tifQuery.size(), 4);
    EXPECT_EQ(tifQuery[1].size(), 32) << "the nonce";
    EXPECT_EQ(tifQuery[2], "KulID=15");
    EXPECT_EQ(tifQuery[3], "DID=7");
    const QByteArray listQuery = RequestsFor(*s_peer, "/liste/liste8.php").first().query;
    // The list page's query is its fixed prefix followed by a 32-character nonce.
    EXPECT_EQ(listQuery.size(), QByteArray("DizinID=7&LstT=1&").size() + 32);
}

TEST_F(BrowserPollTest, ThePeriodDutyShowsOncePerStartAndAgainForANewUnit)
{
    const QByteArray period = peer::PollScript::SampleReply(0, 0, true);
    const auto periodNotices = [] {
        int found = 0;
        for (const Tfrmpopup *notice : window().notices().windows())
            found += notice->notice().kind == NoticeKind::Liste8;
        return found;
    };
    // The flag is set true again, so this case starts as a fresh start would, whatever earlier
    // cases left.
    CurrentMessageIdentifiers().periodNotice = true; // as at the start of a run
    s_script->enqueueText(period);
    tickAndPoll();
    EXPECT_EQ(periodNotices(), 1);
    tickAndPoll();
    EXPECT_EQ(periodNotices(), 1) << "once per start";

    // A new title carrying unit 8 changes the identifiers. The next poll then asks for unit 8 and
    // shows the period notice again.
    window().page()->runJavaScript(QStringLiteral("document.title = 'EnvoProWEB - Ana Sayfa|15|8';"));
    ASSERT_TRUE(QTest::qWaitFor([] { return CurrentMessageIdentifiers().did == "8"; }, 10000));
    tickAndPoll();
    EXPECT_EQ(periodNotices(), 2) << "a new unit";
    EXPECT_EQ(RequestsFor(*s_peer, "/mesajal.php").last().target, "/mesajal.php?KulID=15&DID=8");
}

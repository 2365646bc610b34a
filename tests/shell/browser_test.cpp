#include "demoroutes.h"
#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/report.h"
#include "fixtureroutes.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "report/untBekle.h"
#include "shell/addressbook.h"
#include "shell/addresspanel.h"
#include "shell/programwindows.h"
#include "shell/titlecommand.h"
#include "shell/trayicon.h"
#include "shell/untANA.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vesk;

namespace {

QApplication &App()
{
    static int argc = 1;
    static char name[] = "shell_browser_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        // Chromium will not start its sandbox as root (test machines, containers); only there is
        // it switched off, and only for the test.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        auto *application = new QApplication(argc, argv);
        InstallProgramWindows();
        return application;
    }();
    return *app;
}

// The requests that reached the peer for a path, in order.
QList<peer::PeerRequest> RequestsFor(const peer::Peer &peer, const QByteArray &pathPrefix)
{
    QList<peer::PeerRequest> found;
    for (const peer::PeerRequest &r : peer.requests()) {
        if (r.path.startsWith(pathPrefix))
            found << r;
    }
    return found;
}

} // namespace

// One program window for the whole suite: the browser engine is slow to start, and the cases
// follow one user's session against the pretend web application.
class BrowserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        App();
        s_dir = new QTemporaryDir;
        Settings::setSettingsFile(s_dir->filePath(QStringLiteral("ayar.ini")));
        setProgramFolderForTests(s_dir->path());
        s_ui = new ScriptedUserInterface;
        s_peer = new peer::Peer;
        peer::registerFixtureRoutes(*s_peer, QStringLiteral(VESK_FIXTURES));
        peer::registerDemoRoutes(*s_peer, QStringLiteral(VESK_TEST_DATA "/../../tools/peer/demo"));
        ASSERT_TRUE(s_peer->listen());

        TfrmANA::StartOptions options;
        options.applicationTitle = QStringLiteral("Vesk WEB - www.veskweb.com.tr");
        options.informationText = QStringLiteral("Versiyon: 1.0.0.0");
        s_window = new TfrmANA(options);
        s_window->show();
    }
    static void TearDownTestSuite()
    {
        delete s_window;
        delete s_peer;
        delete s_ui;
        Settings::setSettingsFile({});
        setProgramFolderForTests({});
        delete s_dir;
    }

    static TfrmANA &window() { return *s_window; }
    static peer::Peer &server() { return *s_peer; }
    static QString peerAddress() { return QString::fromLatin1(s_peer->address()); }

    // Runs a script in the main page and lets the title it sets be handled.
    static void runScript(const QString &script) { window().page()->runJavaScript(script); }
    static bool loadAndWait(const std::function<void()> &start)
    {
        bool loaded = false;
        auto connection =
            QObject::connect(window().page(), &QWebEnginePage::loadFinished, [&loaded] { loaded = true; });
        start();
        const bool ok = QTest::qWaitFor([&loaded] { return loaded; }, 20000);
        QObject::disconnect(connection);
        return ok;
    }

    // Each case starts on the start page, also when it runs alone (ctest runs one case a process).
    static void openStartPage()
    {
        if (window().windowTitle().startsWith(u"EnvoProWEB - Ana Sayfa"))
            return;
        window().setAddressText(peerAddress());
        ASSERT_TRUE(loadAndWait([] { window().go(); }));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return window().windowTitle().startsWith(u"EnvoProWEB - Ana Sayfa"); }, 5000));
    }

    static inline QTemporaryDir *s_dir = nullptr;
    static inline ScriptedUserInterface *s_ui = nullptr;
    static inline peer::Peer *s_peer = nullptr;
    static inline TfrmANA *s_window = nullptr;
};

TEST_F(BrowserTest, GoingToTheApplicationPostsTheMarkerAndShowsThePageTitle)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return window().addressPanel()->isVisible(); }, 5000));
    EXPECT_EQ(window().addressText(), QStringLiteral("http://"));

    // Typed without the scheme; the address gets it and the book keeps it.
    window().setAddressText(QStringLiteral("  ") + peerAddress().mid(7));
    ASSERT_TRUE(loadAndWait([] { QTest::keyClick(window().addressPanel()->edAdres(), Qt::Key_Return); }));
    EXPECT_EQ(window().addressText(), peerAddress());
    EXPECT_FALSE(window().addressPanel()->isVisible()) << "a finished page hides the address panel";
    EXPECT_EQ(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("Varsayilan")).toString(),
              peerAddress());

    const QList<peer::PeerRequest> starts = RequestsFor(server(), "/");
    ASSERT_FALSE(starts.isEmpty());
    const peer::PeerRequest &start = starts.first();
    EXPECT_EQ(start.method, "POST");
    EXPECT_EQ(start.target, "/?&VESKWEBGBT=VESKWEBGBT1");
    EXPECT_EQ(start.body, AddressBook::PostBody());
    EXPECT_EQ(start.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(start.header("User-Agent").endsWith(" VESK-WEB-GBT"))
        << start.header("User-Agent").constData();

    // "EnvoProWEB - Ana Sayfa|15|7": the page name, filled, then the institution tag.
    ASSERT_TRUE(
        QTest::qWaitFor([] { return window().windowTitle().startsWith(u"EnvoProWEB - Ana Sayfa"); }, 5000));
    const QString caption = window().windowTitle();
    EXPECT_TRUE(caption.endsWith(QStringLiteral("   ") + peerAddress().mid(7))) << caption.toStdString();
    EXPECT_FALSE(caption.contains(u'|'));
    EXPECT_EQ(CurrentMessageIdentifiers().kulId, "15");
    EXPECT_EQ(CurrentMessageIdentifiers().did, "7");
}

TEST_F(BrowserTest, TheMenuOfSelectedTextAndFieldsIsTurkish)
{
    const QWebEnginePage *page = window().page();
    EXPECT_EQ(page->action(QWebEnginePage::Copy)->text(), QStringLiteral("Kopyala"));
    EXPECT_EQ(page->action(QWebEnginePage::Paste)->text(), QStringLiteral("Yapıştır"));
    EXPECT_EQ(page->action(QWebEnginePage::SelectAll)->text(), QStringLiteral("Tümünü seç"));
}

TEST_F(BrowserTest, APrintTitleFetchesTheVoucherAndASecondRequestMeanwhileIsDropped)
{
    openStartPage();
    report::TfrmBekle &wait = window().waitWindowForRequests();
    int pages = 0;
    bool waitShown = false, pollingDuringRequest = true;
    QStringList titles;
    wait.dispatcher().hooks().preview = [&](engine::Report &report, QWidget *) {
        waitShown = wait.isVisible();
        pollingDuringRequest = window().isPolling();
        titles << report.title;
        engine::PageStore store;
        engine::ReportGenerator generator(report, store);
        generator.run();
        pages = store.pageCount();
        // The page asks again while the preview is open: the busy window drops it.
        runScript(QStringLiteral("yazdir('tmy5-giris')"));
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return window().page()->title() == QStringLiteral("YERELYAZICI : tmy5-giris"); }, 5000));
        QTest::qWait(200);
    };

    server().clearRequests();
    runScript(QStringLiteral("yazdir('tmy5-cikis')"));
    ASSERT_TRUE(QTest::qWaitFor([&titles] { return !titles.isEmpty(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !window().isPrintBusy(); }, 20000));

    EXPECT_TRUE(waitShown);
    EXPECT_FALSE(pollingDuringRequest) << "no poll while a report request runs";
    EXPECT_EQ(titles, QStringList{QStringLiteral("T.M.Y.5 - Taşınır İşlem Fişi")});
    EXPECT_EQ(pages, 3);
    EXPECT_FALSE(wait.isVisible());
    EXPECT_TRUE(window().isPolling());

    QByteArrayList reports;
    for (const peer::PeerRequest &r : RequestsFor(server(), "/p"))
        reports << r.target;
    EXPECT_EQ(reports, QByteArrayList{"/ptmy5-cikis"});
    EXPECT_TRUE(s_ui->messages.isEmpty()) << s_ui->messageTexts().join(u'|').toStdString();
}

TEST_F(BrowserTest, ANewAddressTitleReplacesTheCurrentAddress)
{
    openStartPage();
    const QString old = peerAddress();
    const QString changed = QStringLiteral("http://localhost:") + QString::number(server().port());
    ASSERT_TRUE(window().addressBook().entries().contains(old));

    ASSERT_TRUE(loadAndWait([] { runScript(QStringLiteral("adresDegistir()")); }));
    EXPECT_EQ(window().addressText(), changed);
    EXPECT_FALSE(window().addressBook().entries().contains(old)) << "the old address leaves the book";
    EXPECT_TRUE(window().addressBook().entries().contains(changed));
    EXPECT_EQ(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("Varsayilan")).toString(), changed);
    const QList<peer::PeerRequest> starts = RequestsFor(server(), "/");
    ASSERT_FALSE(starts.isEmpty());
    EXPECT_EQ(starts.last().header("Host"), "localhost:" + QByteArray::number(server().port()));

    // Back to the address the other cases use.
    window().setAddressText(old);
    ASSERT_TRUE(loadAndWait([] { window().go(); }));
}

TEST_F(BrowserTest, ChildWindowsTakeThePagesPlacementAndCloseWithTheMainPage)
{
    openStartPage();
    runScript(QStringLiteral("yeniPencere()"));
    ASSERT_TRUE(QTest::qWaitFor([] { return window().children().open().size() == 1; }, 10000));
    TfrmANA *child = window().children().at(0);
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([child] { return child->isVisible(); }, 10000));
    EXPECT_TRUE(child->isChild());
    EXPECT_EQ(child->ownIndex(), 0);
    EXPECT_EQ(child->placement().left(), 100);
    EXPECT_EQ(child->placement().top(), 50);
    EXPECT_EQ(child->placement().width(), 400);
    EXPECT_EQ(child->placement().height(), 329);
    EXPECT_EQ(child->size(), QSize(400, 300)) << "the page's own size inside: no empty strip at the bottom";
    ASSERT_TRUE(QTest::qWaitFor([child] { return child->windowTitle().startsWith(u"Ek Pencere"); }, 10000));

    // A print request from the child runs in the main window's wait window.
    QStringList titles;
    window().waitWindowForRequests().dispatcher().hooks().preview =
        [&titles](engine::Report &report, QWidget *) { titles << report.title; };
    child->page()->runJavaScript(QStringLiteral("yazdir('tmy5-cikis')"));
    ASSERT_TRUE(QTest::qWaitFor([&titles] { return !titles.isEmpty(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !window().isPrintBusy(); }, 10000));
    EXPECT_EQ(titles, QStringList{QStringLiteral("T.M.Y.5 - Taşınır İşlem Fişi")});

    // The page closes its own window; the next window takes slot 0 again.
    child->page()->runJavaScript(QStringLiteral("window.close()"));
    ASSERT_TRUE(QTest::qWaitFor([] { return window().children().open().isEmpty(); }, 10000));
    EXPECT_FALSE(child->isVisible());
    runScript(QStringLiteral("yeniPencere()"));
    ASSERT_TRUE(QTest::qWaitFor([] { return window().children().open().size() == 1; }, 10000));
    EXPECT_EQ(window().children().open(), QList<int>{0});
    TfrmANA *second = window().children().at(0);
    ASSERT_TRUE(QTest::qWaitFor([second] { return second->isVisible(); }, 10000));

    // A new page in the main window closes every child.
    ASSERT_TRUE(
        loadAndWait([] { window().page()->load(QUrl(peerAddress() + QStringLiteral("/liste.php"))); }));
    EXPECT_TRUE(window().children().open().isEmpty());
    EXPECT_FALSE(second->isVisible());
}

TEST_F(BrowserTest, AClosedWindowOpensNothingAndItsNameIsFree)
{
    openStartPage();
    runScript(QStringLiteral("yeniPencere()"));
    ASSERT_TRUE(QTest::qWaitFor([] { return window().children().open().size() == 1; }, 10000));
    TfrmANA *child = window().children().at(0);
    ASSERT_TRUE(QTest::qWaitFor([child] { return child->isVisible(); }, 10000));

    // Closed by the user while its page still runs a script that opens a window: a closed window
    // opens nothing, and above all its slot is not handed out again under it.
    child->close();
    ASSERT_TRUE(window().children().open().isEmpty());
    child->page()->runJavaScript(
        QStringLiteral("window.open('/pencere.php', 'baska', 'width=300,height=200,left=10,top=10')"));
    QTest::qWait(1500);
    EXPECT_TRUE(window().children().open().isEmpty());
    EXPECT_EQ(window().children().at(0), child);

    // The page opens its window of the same name again: a new window shows, not the hidden one.
    runScript(QStringLiteral("yeniPencere()"));
    ASSERT_TRUE(QTest::qWaitFor([] { return window().children().open().size() == 1; }, 10000));
    TfrmANA *again = window().children().at(0);
    EXPECT_NE(again, child);
    EXPECT_TRUE(QTest::qWaitFor([again] { return again->isVisible(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([again] { return again->windowTitle().startsWith(u"Ek Pencere"); }, 10000));
}

TEST_F(BrowserTest, ClosingHidesUntilExitAndLeavesOnlyFromAKnownPage)
{
    openStartPage();
    ASSERT_TRUE(
        loadAndWait([] { window().page()->load(QUrl(peerAddress() + QStringLiteral("/liste.php"))); }));
    // On the inner page "Rapor Listesi" the caption is the page's.
    ASSERT_TRUE(QTest::qWaitFor([] { return window().windowTitle().startsWith(u"Rapor Listesi"); }, 5000));

    // With a tray, a close without "Çıkış" hides the window there; "Önceki Boyut" brings it back
    // in its normal state, also when it was minimised before it was hidden.
    TrayIcon::setAvailableForTests(true);
    const auto tray = qScopeGuard([] { TrayIcon::setAvailableForTests(std::nullopt); });
    window().showMinimized();
    QTest::qWait(50);
    window().close();
    QTest::qWait(50);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(s_ui->messages.isEmpty());
    window().tray()->menu()->defaultAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return window().isVisible(); }, 5000));
    EXPECT_FALSE(window().isMinimized());
    EXPECT_FALSE(window().windowState() & Qt::WindowMinimized);

    // Without a tray the close asks; "Hayır" minimises and keeps the program.
    TrayIcon::setAvailableForTests(false);
    s_ui->buttonAnswers = {UserInterface::Button::No};
    window().close();
    QTest::qWait(50);
    ASSERT_EQ(s_ui->messages.size(), 1);
    EXPECT_EQ(s_ui->messages[0].text, TfrmANA::QuitQuestionText());
    EXPECT_EQ(s_ui->messages[0].caption, TfrmANA::QuitQuestionCaption());
    EXPECT_EQ(s_ui->messages[0].buttons, int(UserInterface::Button::Yes) | int(UserInterface::Button::No));
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().isMinimized());
    window().showNormal();
    s_ui->messages.clear();

    // "Evet" is the normal exit: a real close from an inner page first takes the user back to the
    // start page.
    s_ui->buttonAnswers = {UserInterface::Button::Yes};
    server().clearRequests();
    ASSERT_TRUE(loadAndWait([] { window().close(); }));
    EXPECT_EQ(s_ui->messages.size(), 1);
    EXPECT_EQ(RequestsFor(server(), "/index.php").size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return window().windowTitle().startsWith(u"EnvoProWEB"); }, 5000));

    // From there it logs out and ends.
    server().clearRequests();
    window().close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !window().isVisible(); }, 10000));
    bool loggedOut = false;
    for (const peer::PeerRequest &r : server().requests())
        loggedOut = loggedOut || r.target == "/?&cikis=1&VESKWEBGBT=VESKWEBGBT1";
    EXPECT_TRUE(loggedOut);
}

TEST_F(BrowserTest, DirectoryModeListsInstitutionsAndClosesForReal)
{
    Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("DirectoryServer"), peerAddress());
    TfrmANA::StartOptions options;
    options.startMode = "BIZ";
    options.applicationTitle = QStringLiteral("Vesk WEB - www.veskweb.com.tr");
    TfrmANA biz(options);
    biz.show();
    ASSERT_TRUE(QTest::qWaitFor([&biz] { return biz.addressPanel()->isVisible(); }, 5000));

    QTreeWidget *list = biz.addressPanel()->ListeRZ();
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(biz.addressPanel()->pnUst()->height(), 502);
    EXPECT_EQ(biz.addressPanel()->pnUst()->y(),
              biz.addressPanel()->height() / 2 - 502 / 2); // centred, halves rounded toward zero

    // Enter on an entry goes to its address; the caption ends in the institution's name.
    list->setCurrentItem(list->topLevelItem(0));
    bool loaded = false;
    QObject::connect(biz.page(), &QWebEnginePage::loadFinished, [&loaded] { loaded = true; });
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&loaded] { return loaded; }, 20000));
    EXPECT_EQ(biz.addressText(), peerAddress());
    ASSERT_TRUE(
        QTest::qWaitFor([&biz] { return biz.windowTitle().startsWith(u"EnvoProWEB - Ana Sayfa"); }, 5000));
    EXPECT_TRUE(biz.windowTitle().endsWith(u"Deneme Harcama Birimi")) << biz.windowTitle().toStdString();

    // In this mode a close is a real one: logout, no tray.
    server().clearRequests();
    biz.close();
    ASSERT_TRUE(QTest::qWaitFor([&biz] { return !biz.isVisible(); }, 10000));
    EXPECT_FALSE(RequestsFor(server(), "/").isEmpty());
    bool loggedOut = false;
    for (const peer::PeerRequest &r : server().requests())
        loggedOut = loggedOut || r.target == "/?&cikis=1&VESKWEBGBT=VESKWEBGBT1";
    EXPECT_TRUE(loggedOut);
}

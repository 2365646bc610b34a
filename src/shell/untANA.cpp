#include "shell/untANA.h"

#include "notify/messagepoll.h"
#include "notify/untpopup.h"
#include "platform/userinterface.h"
#include "report/fetchtext.h"
#include "report/httpclient.h"
#include "report/untBekle.h"
#include "shell/addresspanel.h"
#include "shell/titlecommand.h"
#include "shell/trayicon.h"
#include "shell/untAyarlar.h"
#include "shell/updatewiring.h"
#include "shell/webpage.h"
#include "shell/webview.h"
#include "text/cp1254.h"
#include "text/fields.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHttpRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <cstdio>

namespace vesk {

namespace {

const QString UserAgentToken = QStringLiteral(" VESK-WEB-GBT");

// Only pages the program knows how to leave close for real: the web application logs out first.
bool CaptionAllowsLogout(const QString &caption)
{
    return caption.startsWith(u"Envoyat") || caption.startsWith(u"http://") ||
           caption.startsWith(u"Vesk WEB") || caption.startsWith(u"EnvoProWEB");
}

// With VESKWEB_TRACE_STARTUP set, start-up milestones go to standard error (epoch milliseconds)
// so that start-up can be measured from outside.
void TraceStartup(const char *what)
{
    static const bool on = qEnvironmentVariableIsSet("VESKWEB_TRACE_STARTUP");
    if (on)
        std::fprintf(stderr, "VESKWEB_TRACE %s %lld\n", what, QDateTime::currentMSecsSinceEpoch());
}

} // namespace

TfrmANA::TfrmANA(const StartOptions &options)
    : m_options(options)
    , m_book(options.startMode)
{
    setObjectName(QStringLiteral("frmANA"));
    report::setStartMode(QString::fromLatin1(options.startMode));

    // One profile for the run, kept off the record: cookies live as long as the program and
    // nothing is cached, so every page comes fresh from the server.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpUserAgent(m_profile->httpUserAgent() + UserAgentToken);
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, &TfrmANA::downloadRequested);

    setUpBrowser(m_profile);
    setUpMainWindow();
}

TfrmANA::TfrmANA(TfrmANA *mainWindow, int index)
    : m_main(mainWindow)
    , m_child(true)
    , m_ownIndex(index)
{
    setObjectName(QStringLiteral("frmANA%1").arg(index));
    setAttribute(Qt::WA_QuitOnClose, false);
    setUpBrowser(mainWindow->m_profile);
}

TfrmANA::~TfrmANA()
{
    // Pages must go before the profile they were made with.
    for (int slot = 0; slot < ChildTable<TfrmANA>::SlotCount; ++slot)
        delete m_children.at(slot);
    delete m_frmBekle;
    delete m_web;
    delete m_page;
    if (!m_child)
        delete m_profile;
}

void TfrmANA::setUpBrowser(QWebEngineProfile *profile)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_web = new WebView(this);
    m_web->setObjectName(QStringLiteral("WEB"));
    m_page = new WebPage(profile, nullptr);
    m_web->setPage(m_page);
    layout->addWidget(m_web);

    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);

    m_page->setWindowFactory([this](QWebEnginePage::WebWindowType) -> QWebEnginePage * {
        // A closed window's page may still run a script for a moment; it opens nothing, and its
        // slot, which the new window could be given, is not freed under the page asking.
        if (m_child && !m_main->m_children.open().contains(m_ownIndex))
            return nullptr;
        return mainWindow()->openChildWindow();
    });
    connect(m_page, &QWebEnginePage::titleChanged, this, &TfrmANA::WEBTitleChange);
    connect(m_page, &QWebEnginePage::loadFinished, this, &TfrmANA::loadFinished);
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, &TfrmANA::close);
    if (m_child)
        connect(m_page, &QWebEnginePage::geometryChangeRequested, this, &TfrmANA::geometryRequested);
}

void TfrmANA::setUpMainWindow()
{
    // The tray keeps the program alive while the window is hidden; a real close quits.
    QApplication::setQuitOnLastWindowClosed(false);
    setWindowTitle(m_options.applicationTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(ClientWidth / 2, ClientHeight / 2));
    }

    m_pnAna = new AddressPanel(this);
    m_pnAna->setGeometry(rect());
    m_pnAna->hide();
    QString information = m_options.informationText;
    information.replace(u'\r', u'\n');
    m_pnAna->information()->setText(information);
    m_pnAna->edAdres()->installEventFilter(this);
    m_pnAna->btnGit()->installEventFilter(this);
    connect(m_pnAna->btnAyarlar(), &QPushButton::clicked, this, &TfrmANA::openSettings);
    m_pnAna->ListeRZ()->installEventFilter(this);
    connect(m_pnAna->ListeRZ(), &QTreeWidget::itemDoubleClicked, this,
            [this] { openChosenDirectoryEntry(); });

    auto *showPanel = new QAction(this);
    showPanel->setShortcut(Qt::Key_F11);
    showPanel->setShortcutContext(Qt::WindowShortcut);
    connect(showPanel, &QAction::triggered, this, &TfrmANA::showAddressPanel);
    addAction(showPanel);

    m_hGET = new report::HttpClient(this);
    m_hGET->setObjectName(QStringLiteral("hGET"));
    report::setSharedClient(m_hGET);

    m_tray = new TrayIcon(m_options.applicationTitle, this);
    connect(m_tray, &TrayIcon::restoreRequested, this, &TfrmANA::restoreFromTray);
    connect(m_tray, &TrayIcon::minimiseRequested, this, &TfrmANA::showMinimized);
    connect(m_tray, &TrayIcon::settingsRequested, this, &TfrmANA::openSettings);
    connect(m_tray, &TrayIcon::exitRequested, this, [this] {
        m_exitFlag = true;
        close();
    });
    connect(m_hGET, &report::HttpClient::animationStarted, m_tray, &TrayIcon::startAnimation);
    connect(m_hGET, &report::HttpClient::animationStopped, m_tray, &TrayIcon::stopAnimation);
    connect(m_hGET, &report::HttpClient::transferBegan, this, [this](qint64 expected) {
        if (m_frmBekle)
            m_frmBekle->transferBegan(expected);
    });
    connect(m_hGET, &report::HttpClient::dataReceived, this, [this](qint64 soFar) {
        if (m_frmBekle)
            m_frmBekle->dataReceived(soFar);
    });

    CurrentMessageIdentifiers().periodNotice = true;
    const auto applicationAddress = [this] { return ToCp1254(addressText()); };
    notify::NoticeBoard::Hooks board;
    board.navigate = [this](const notify::NoticeTarget &target) { openNoticeTarget(target); };
    board.applicationAddress = applicationAddress;
    m_notices = new notify::NoticeBoard(board, this);
    notify::MessagePoll::Hooks poll;
    poll.applicationAddress = applicationAddress;
    poll.show = [this](const notify::Notice &notice) { m_notices->show(notice); };
    // The user did not ask for the poll: a balloon says the server is out of reach, not a box.
    poll.reportFailure = [this] {
        m_tray->showBalloon(notify::MessagePoll::FailureTitle(), notify::MessagePoll::FailureText());
    };
    m_poll = std::make_unique<notify::MessagePoll>(poll, CurrentMessageIdentifiers());

    m_mesajTime = new QTimer(this);
    m_mesajTime->setObjectName(QStringLiteral("MesajTime"));
    m_mesajTime->setInterval(m_poll->interval());
    connect(m_mesajTime, &QTimer::timeout, this, &TfrmANA::MesajTimeTimer);
    m_mesajTime->start();
    if (m_options.startMode == "BENIM" || m_options.startMode == "BIZ")
        loadDirectory();

    m_updates = new UpdateWiring(this, static_cast<QBoxLayout *>(layout()));

    m_startTimer = new QTimer(this);
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(1);
    connect(m_startTimer, &QTimer::timeout, this, &TfrmANA::startUp);
    m_startTimer->start();
}

void TfrmANA::startUp()
{
    m_startTimer->stop();
    showAddressPanel();
    m_tray->show();
    const QString current = m_book.restore();
    m_pnAna->edAdres()->clear();
    m_pnAna->edAdres()->addItems(m_book.entries());
    setAddressText(current);
    TraceStartup("address-panel");
}

void TfrmANA::loadDirectory()
{
    const QByteArray reply = report::FetchText(
        ToCp1254(AddressBook::DirectoryServer() + QStringLiteral("/program/dizin.php")), false);
    QStringList entries;
    QByteArray text = reply;
    text.replace("\r\n", "\n");
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty() && line != "\r")
            entries << FromCp1254(line);
    }
    m_pnAna->setDirectory(entries);
}

QWebEnginePage *TfrmANA::page() const
{
    return m_page;
}

QString TfrmANA::addressText() const
{
    return m_pnAna ? m_pnAna->edAdres()->currentText() : QStringLiteral("http://");
}

void TfrmANA::setAddressText(const QString &text)
{
    if (m_pnAna)
        m_pnAna->edAdres()->setEditText(text);
}

void TfrmANA::showAddressPanel()
{
    if (!m_pnAna)
        return;
    m_pnAna->setGeometry(rect());
    m_pnAna->show();
    m_pnAna->raise();
    m_pnAna->edAdres()->setFocus();
}

void TfrmANA::go()
{
    if (m_child) {
        // A child has no address book of its own: the main window goes.
        mainWindow()->go();
        return;
    }
    const QString address = AddressBook::Complete(addressText());
    setAddressText(address);

    navigateWithQuery(m_book.navigationUrl(address));
    // The poll asks the application's server through the shared client from now on.
    m_hGET->openConnection(ToCp1254(address));

    m_book.recordGo(address);
    QComboBox *box = m_pnAna->edAdres();
    if (box->findText(address, Qt::MatchExactly) < 0)
        box->addItem(address);
    setAddressText(address);
}

void TfrmANA::navigate(const QUrl &address)
{
    m_web->load(address);
}

void TfrmANA::navigateWithQuery(const QUrl &joined)
{
    QWebEngineHttpRequest request(joined, QWebEngineHttpRequest::Post);
    request.setHeader(QByteArrayLiteral("Content-Type"),
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setPostData(AddressBook::PostBody());
    m_web->load(request);
}

void TfrmANA::openNoticeTarget(const notify::NoticeTarget &target)
{
    const QUrl url = QUrl::fromEncoded(target.address, QUrl::StrictMode);
    if (!url.isValid())
        return;
    // The page is of no use in a window hidden in the tray.
    if (isHidden() || isMinimized())
        restoreFromTray();
    if (target.withQuery)
        navigateWithQuery(url);
    else
        navigate(url);
}

void TfrmANA::newAddress(const QString &address)
{
    if (m_child) {
        mainWindow()->newAddress(address);
        return;
    }
    const QString current = addressText();
    m_book.remove(current, current);
    if (const int at = m_pnAna->edAdres()->findText(current, Qt::MatchExactly); at >= 0)
        m_pnAna->edAdres()->removeItem(at);
    setAddressText(address);
    go();
}

void TfrmANA::WEBTitleChange(const QString &title)
{
    const QUrl url = m_page->url();
    if (url.isEmpty() || url.scheme() == u"about")
        return; // the blank page before the first address says nothing
    const TitleCommand command = TitleCommand::Parse(title);
    switch (command.kind) {
    case TitleCommand::Kind::PrintRequest: {
        // Left to the event loop so that the page's own title handling returns first.
        QPointer<TfrmANA> main = mainWindow();
        const QByteArray request = command.payloadBytes();
        QTimer::singleShot(0, main, [main, request] {
            if (main)
                main->printRequest(request);
        });
        break;
    }
    case TitleCommand::Kind::NewAddress:
        newAddress(command.payload);
        break;
    case TitleCommand::Kind::InstitutionInfo:
        break;
    case TitleCommand::Kind::Normal: {
        const QString shown = TitleCommand::ApplyNormalTitle(title, CurrentMessageIdentifiers());
        QFont bold = font();
        bold.setBold(true);
        const QFontMetricsF metrics(bold);
        setWindowTitle(TitleCommand::Caption(
            shown, institutionTag(), frameGeometry().width(),
            [&metrics](const QString &text) { return metrics.horizontalAdvance(text); }));
        break;
    }
    }
    Q_EMIT titleHandled();
}

QString TfrmANA::institutionTag() const
{
    const QString entry = m_pnAna ? m_pnAna->selectedDirectoryEntry() : QString();
    return TitleCommand::InstitutionTag(m_child ? m_main->m_options.startMode : m_options.startMode, entry,
                                        addressText(), m_main ? m_main->addressText() : addressText(),
                                        AddressBook::DirectoryDomain());
}

void TfrmANA::printRequest(const QByteArray &request)
{
    if (m_child) {
        mainWindow()->printRequest(request);
        return;
    }
    if (m_busy)
        return; // one request at a time: a second one is dropped, not queued
    m_busy = true;
    waitWindowForRequests().Start(request);
    m_busy = false;
}

report::TfrmBekle &TfrmANA::waitWindowForRequests()
{
    if (m_child)
        return mainWindow()->waitWindowForRequests();
    if (!m_frmBekle) {
        m_frmBekle = new report::TfrmBekle(
            this, [this] { return ToCp1254(addressText()); }, [this](bool on) { setPolling(on); });
        // The poll runs through the wait window, which stays hidden for it.
        m_frmBekle->dispatcher().hooks().poll = [this](const QByteArray &) { m_poll->run(); };
    }
    return *m_frmBekle;
}

void TfrmANA::setPolling(bool on)
{
    if (!m_mesajTime)
        return;
    if (on) {
        m_mesajTime->setInterval(m_poll->interval());
        m_mesajTime->start();
    } else {
        m_mesajTime->stop();
    }
}

bool TfrmANA::isPolling() const
{
    return m_mesajTime && m_mesajTime->isActive();
}

int TfrmANA::pollInterval() const
{
    return m_mesajTime ? m_mesajTime->interval() : 0;
}

void TfrmANA::MesajTimeTimer()
{
    const QByteArray address = TrimBytes(ToCp1254(addressText()));
    const bool due = m_poll->tick(m_hGET->holdsConnection(address));
    m_mesajTime->setInterval(m_poll->interval());
    if (!due)
        return;
    report::TfrmBekle &wait = waitWindowForRequests();
    // A report request is under way: its window is up (or about to be), and the poll waits.
    if (m_busy || wait.isVisible() || QApplication::activeWindow() == &wait)
        return;
    wait.Start(m_poll->request());
}

void TfrmANA::loadFinished()
{
    if (m_child)
        return;
    closeAllChildren();
    if (m_pnAna)
        m_pnAna->hide();
    TraceStartup("page-loaded");
}

void TfrmANA::openChosenDirectoryEntry()
{
    const QString entry = m_pnAna->selectedDirectoryEntry();
    if (entry.isEmpty())
        return;
    const QByteArray address = FieldAt(ToCp1254(entry) + '\t', "\t", 2);
    setAddressText(QStringLiteral("http://") + FromCp1254(address));
    go();
}

QWebEnginePage *TfrmANA::openChildWindow()
{
    const std::optional<int> slot = m_children.nextSlot();
    if (!slot)
        return nullptr; // every slot used since the list was last empty: the page gets no window
    // The engine reports a page's requested position and size but not whether the page asked for a
    // fixed size, so page windows keep the default: resizable, with a sizeable border.
    auto *child = new TfrmANA(this, *slot);
    delete m_children.add(*slot, child);
    // The page's placement requests arrive with the new page; the window shows once they are in.
    QTimer::singleShot(0, child, &TfrmANA::showAsChild);
    return child->m_page;
}

void TfrmANA::showAsChild()
{
    m_shownAsChild = true;
    if (m_placement.resizable()) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    }
    const QRect outer = m_placement.outerGeometry();
    if (outer.isValid()) {
        // The frame goes where the page asked; the inside gets exactly the page's size, whatever
        // frame the desktop draws around it.
        move(outer.topLeft());
        resize(m_placement.clientSize());
        if (!m_placement.resizable())
            setFixedSize(m_placement.clientSize());
    }
    show();
}

void TfrmANA::geometryRequested(const QRect &geometry)
{
    if (!m_shownAsChild) {
        m_placement.setRequested(geometry);
        return;
    }
    // Scripts move and resize their window through one request that carries the window's new
    // outer geometry, so a move by, a move to and a resize all arrive alike and are applied alike.
    if (isMinimized() || isMaximized())
        return;
    move(geometry.topLeft());
    const QSize change = geometry.size() - frameGeometry().size();
    if (m_placement.resizable() && !change.isNull())
        resize(size() + change);
}

void TfrmANA::closeChild()
{
    if (m_main)
        m_main->m_children.remove(m_ownIndex);
    hide();
    // The page stops (the old control sent its page a script that closed it; hiding does the same
    // here); the window is freed when its slot is used again or the program ends. Its name goes
    // too: a page opening a window of the same name again gets a new window, not this hidden one.
    m_page->triggerAction(QWebEnginePage::Stop);
    m_page->runJavaScript(QStringLiteral("window.name = '';"));
    m_page->setUrl(QUrl(QStringLiteral("about:blank")));
}

void TfrmANA::closeAllChildren()
{
    const QList<int> open = m_children.open();
    for (int slot : open) {
        if (TfrmANA *child = m_children.at(slot))
            child->closeChild();
        m_children.remove(slot);
    }
    m_children.resetCounter();
}

QString TfrmANA::TrayBalloonTitle()
{
    return QStringLiteral("Vesk WEB Gezgini");
}

QString TfrmANA::TrayBalloonText()
{
    return QStringLiteral("Vesk WEB Gezgini tekrar açmak için tıklayınız...\r"
                          "Tamamen çıkmak için Sağ Klik ile Çıkış' ı seçin.");
}

QString TfrmANA::QuitQuestionCaption()
{
    return QStringLiteral("Vesk WEB Gezgini");
}

QString TfrmANA::QuitQuestionText()
{
    return QStringLiteral("Programdan çıkmak istiyor musunuz?\r"
                          "Hayır derseniz program simge durumuna küçültülür.");
}

void TfrmANA::openSettings()
{
    // From the tray the window may be hidden: the settings then open on their own.
    TfrmAyarlar::open(isVisible() ? this : nullptr);
}

void TfrmANA::hideToTray()
{
    closeAllChildren();
    hide();
    m_tray->showBalloon(TrayBalloonTitle(), TrayBalloonText());
    m_tray->setCycleInterval(300);
    m_tray->startAnimation();
}

void TfrmANA::restoreFromTray()
{
    // A window hidden while minimised would come back minimised: its state is cleared first.
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowActive);
    showNormal();
    raise();
    activateWindow();
    m_tray->stopAnimation();
    m_tray->setCycleInterval(50);
}

void TfrmANA::closeEvent(QCloseEvent *event)
{
    if (m_child) {
        closeChild();
        event->accept();
        return;
    }
    if (m_closing) {
        event->accept();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    if (!m_exitFlag && m_options.startMode != "BENIM" && m_options.startMode != "BIZ") {
        event->ignore();
        if (TrayIcon::Available()) {
            hideToTray();
            return;
        }
        // Without a tray a hidden window could never come back, and minimising alone would leave
        // no way out: the user says which.
        if (ui().message({QuitQuestionText(), QuitQuestionCaption(),
                          int(UserInterface::Button::Yes) | int(UserInterface::Button::No),
                          UserInterface::Icon::Question},
                         this) != UserInterface::Button::Yes) {
            closeAllChildren();
            showMinimized();
            return;
        }
        m_exitFlag = true;
    }
    reallyClose(event);
}

void TfrmANA::reallyClose(QCloseEvent *event)
{
    event->ignore();
    if (m_loggingOut)
        return;
    closeAllChildren();
    if (!CaptionAllowsLogout(windowTitle())) {
        // Back to the start page; the user closes again from there.
        m_web->load(QUrl(addressText() + QStringLiteral("/index.php"), QUrl::TolerantMode));
        return;
    }
    // The logout is sent and given a few seconds to arrive before the program ends.
    m_loggingOut = true;
    const QString address = addressText().trimmed();
    QWebEngineHttpRequest request(
        QUrl(address + QStringLiteral("?&cikis=1&VESKWEBGBT=VESKWEBGBT1"), QUrl::TolerantMode),
        QWebEngineHttpRequest::Post);
    request.setHeader(QByteArrayLiteral("Content-Type"),
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setPostData(AddressBook::PostBody());
    auto finish = [this] {
        if (m_closing)
            return;
        m_closing = true;
        close();
    };
    connect(m_page, &QWebEnginePage::loadFinished, this, finish);
    QTimer::singleShot(3000, this, finish);
    m_web->load(request);
}

void TfrmANA::downloadRequested(QWebEngineDownloadRequest *download)
{
    UserInterface::FileRequest file;
    file.title = QStringLiteral("Farklı Kaydet");
    file.initialName = download->downloadFileName();
    file.kind = QStringLiteral("Indirilen");
    const std::optional<UserInterface::FileAnswer> answer = ui().saveFile(file, this);
    if (!answer || answer->path.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(answer->path);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    m_tray->startAnimation();
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, m_tray, [this, download] {
        if (download->isFinished())
            m_tray->stopAnimation();
    });
    download->accept();
}

bool TfrmANA::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_pnAna)
        return QWidget::eventFilter(watched, event);

    if (watched == m_pnAna->btnGit() && event->type() == QEvent::MouseButtonPress) {
        const auto modifiers = static_cast<QMouseEvent *>(event)->modifiers();
        // Ctrl and Alt together publish the running build as a release instead of going.
        if (modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier))
            m_updates->publish();
        else
            go();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_pnAna->edAdres()) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                go();
                return true;
            }
            if (key == Qt::Key_Escape) {
                // Ends the program at once: no logout, no tray.
                m_closing = true;
                QCoreApplication::quit();
                return true;
            }
        }
        if (watched == m_pnAna->ListeRZ() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            openChosenDirectoryEntry();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vesk

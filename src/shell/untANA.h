#pragma once

#include "shell/addressbook.h"
#include "shell/childplacement.h"
#include "shell/childtable.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QTimer;
class QWebEngineDownloadRequest;
class QWebEnginePage;
class QWebEngineProfile;

namespace vesk {
namespace report {
class HttpClient;
class TfrmBekle;
} // namespace report
namespace notify {
class MessagePoll;
class NoticeBoard;
struct NoticeTarget;
} // namespace notify

class AddressPanel;
class TrayIcon;
class UpdateWiring;
class WebPage;
class WebView;

// The browser window. The main window hosts the web application with the address panel laid
// over it at start, owns the shared parts of the run (HTTP client, tray icon, message-polling
// timer, wait window) and keeps the child windows that pages open; a child window is the same
// class without the address panel, the settings or the tray.
class TfrmANA : public QWidget
{
    Q_OBJECT
public:
    // What the program start hands to the main window.
    struct StartOptions
    {
        QByteArray startMode;     // the first command-line argument
        QString informationText;  // the information label, lines separated by CR
        QString applicationTitle; // "Vesk WEB - " + the maker's web address
    };

    static constexpr int ClientWidth = 805;
    static constexpr int ClientHeight = 638;

    explicit TfrmANA(const StartOptions &options);
    ~TfrmANA() override;

    bool isChild() const { return m_child; }
    int ownIndex() const { return m_ownIndex; }
    TfrmANA *mainWindow() { return m_main ? m_main : this; }

    QWebEnginePage *page() const;
    WebView *view() const { return m_web; }
    AddressPanel *addressPanel() const { return m_pnAna; }
    TrayIcon *tray() const { return m_tray; }
    UpdateWiring *updates() const { return m_updates; }
    report::TfrmBekle *waitWindow() const { return m_frmBekle; }
    report::HttpClient *httpClient() const { return m_hGET; }
    const AddressBook &addressBook() const { return m_book; }
    const ChildPlacement &placement() const { return m_placement; }
    const ChildTable<TfrmANA> &children() const { return m_children; }

    // The application address: the address box text as it stands.
    QString addressText() const;
    void setAddressText(const QString &text);

    // Goes to the address in the address box: completes it, opens it with the form post and
    // keeps it in the address book.
    void go();
    // Opens an address in this window's browser: plainly, or as going does, as a form post of the
    // joined address and query (navigate-with-query).
    void navigate(const QUrl &address);
    void navigateWithQuery(const QUrl &joined);
    // The title of this window's document changed.
    void WEBTitleChange(const QString &title);
    // Starts the wait window with a request text unless another request is running.
    void printRequest(const QByteArray &request);
    // The wait window, made at the first request and kept for the run.
    report::TfrmBekle &waitWindowForRequests();
    bool isPrintBusy() const { return m_busy; }

    // The message-polling timer `MesajTime`, its tick, the poll and the notices it shows.
    void setPolling(bool on);
    bool isPolling() const;
    int pollInterval() const;
    void MesajTimeTimer();
    notify::MessagePoll &messagePoll() const { return *m_poll; }
    notify::NoticeBoard &notices() const { return *m_notices; }

    void closeAllChildren();
    void setExitFlag(bool on) { m_exitFlag = on; }
    void showAddressPanel();
    // "Ayarlar", from the address panel or the tray menu.
    void openSettings();

    // The balloon shown when the window hides to the tray.
    static QString TrayBalloonTitle();
    static QString TrayBalloonText();
    // The question a close asks where there is no tray to hide in.
    static QString QuitQuestionCaption();
    static QString QuitQuestionText();

Q_SIGNALS:
    void titleHandled();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TfrmANA(TfrmANA *mainWindow, int index);

    void setUpBrowser(QWebEngineProfile *profile);
    void setUpMainWindow();
    void startUp();
    void loadDirectory();
    void loadFinished();
    void newAddress(const QString &address);
    void openChosenDirectoryEntry();
    QWebEnginePage *openChildWindow();
    void showAsChild();
    void geometryRequested(const QRect &geometry);
    void closeChild();
    void hideToTray();
    void restoreFromTray();
    void reallyClose(QCloseEvent *event);
    void downloadRequested(QWebEngineDownloadRequest *download);
    QString institutionTag() const;
    void openNoticeTarget(const notify::NoticeTarget &target);

    TfrmANA *m_main = nullptr;
    bool m_child = false;
    int m_ownIndex = -1;
    StartOptions m_options;

    QWebEngineProfile *m_profile = nullptr;
    WebView *m_web = nullptr;
    WebPage *m_page = nullptr;
    AddressPanel *m_pnAna = nullptr;
    AddressBook m_book;
    TrayIcon *m_tray = nullptr;
    QTimer *m_startTimer = nullptr;
    QTimer *m_mesajTime = nullptr;
    std::unique_ptr<notify::MessagePoll> m_poll;
    notify::NoticeBoard *m_notices = nullptr;
    report::HttpClient *m_hGET = nullptr;
    report::TfrmBekle *m_frmBekle = nullptr;
    UpdateWiring *m_updates = nullptr;

    ChildTable<TfrmANA> m_children;
    ChildPlacement m_placement;
    bool m_shownAsChild = false;

    bool m_busy = false;
    bool m_exitFlag = false;
    bool m_loggingOut = false;
    bool m_closing = false;
};

} // namespace vesk

/*
 * Posts a mail request as a form body and waits for it inside a local event loop, so SendMail
 * returns only when the upload has ended. SendMail builds the address and body once and keeps them
 * in members, and startUpload posts them. uploadFinished runs on the reply's finished signal and
 * picks between a second post, a failure message, a stop message or success, then sets the state
 * to Done, which ends SendMail's loop. stop and closing the window abort the running reply. The
 * destructor detaches from the reply before aborting it, so no handler runs afterwards.
 */
#include "preview/unteMail.h"

#include "platform/settings.h"
#include "platform/userinterface.h"
#include "preview/mailrequest.h"
#include "preview/windowsversion.h"
#include "text/cp1254.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QScreen>

namespace vesk {

namespace {

// Counts posts, not retries: the first post makes the count 1, one resend makes it 2, and after
// that no further post is made.
constexpr int MaxTries = 2;
constexpr int TimeoutMs = 10000;

} // namespace

TeMailF::TeMailF(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("eMailF"));
    setWindowTitle(QStringLiteral("eMailF"));
    setFixedSize(475, 82);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(0, 0, 475, 5);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->hide();
    // Centres on the primary screen's available area when there is one; otherwise the window stays
    // where Qt places it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TeMailF::~TeMailF()
{
    // No messages and no second try from a window that is going away.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

TeMailF::Outcome TeMailF::SendMail(const QByteArray &senderAddress, const QByteArray &senderName,
                                   const QByteArray &recipientAddress, const QByteArray &recipientName,
                                   const QByteArray &subject, const QByteArray &message)
{
    // A call made while a post runs, for instance from an event handled in the wait loop below, is
    // refused rather than started on top of it.
    if (m_state == State::Running)
        return Outcome::Refused;
    // On any version name other than "Vista", including the empty name off Windows, the stored
    // sender is read again from the settings. Otherwise the value from the previous call stays.
    if (WindowsVersionName() != u"Vista")
        m_storedSender = ToCp1254(
            Settings::value(QStringLiteral("Microsoft/Keyboard"), QStringLiteral("EMail")).toString());
    if (m_storedSender.isEmpty() && senderAddress.isEmpty()) {
        ui().message({QStringLiteral("Ayarlar'da kendi e-posta adresinizi yazmamışsınız."),
                      QStringLiteral("E-Posta gönderemezsiniz."), int(UserInterface::Button::Ok),
                      UserInterface::Icon::None});
        return Outcome::Refused;
    }
    const QByteArray sender = senderAddress.isEmpty() ? m_storedSender : senderAddress;
    const QByteArray name =
        senderName.isEmpty()
            ? ToCp1254(Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("SenderName")).toString())
            : senderName;
    const auto fields = MailRequest::fields(sender, name, recipientAddress, recipientName, subject, message);

    m_url = MailRequest::endpoint(recipientAddress);
    m_body = MailRequest::formBody(fields);
    m_tries = 0;
    m_stopped = false;
    m_state = State::Running;
    m_outcome = Outcome::Sent;
    m_progress->setValue(0);
    m_progress->show();
    // Only the progress of a running post is worth a window; none is left standing afterwards.
    show();

    QEventLoop wait;
    startUpload(m_url, m_body);
    // WaitForMoreEvents blocks until something arrives, so the loop sits idle until uploadFinished
    // sets Done.
    while (m_state == State::Running)
        wait.processEvents(QEventLoop::WaitForMoreEvents);
    m_progress->hide();
    hide();
    m_state = State::Idle;
    return m_outcome;
}

void TeMailF::startUpload(const QByteArray &url, const QByteArray &body)
{
    ++m_tries;
    QNetworkRequest request(QUrl::fromEncoded(url));
    request.setRawHeader("Connection", "Keep-Alive");
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("Accept-Language", "tr-tr");
    request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; Clever Internet Suite)");
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(TimeoutMs);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    m_reply = m_network.post(request, body);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // A total of zero or less leaves the bar as it is; 512 of 2048 bytes sent shows 25.
        if (total > 0)
            m_progress->setValue(int(sent * 100 / total));
    });
    connect(m_reply, &QNetworkReply::finished, this, &TeMailF::uploadFinished);
}

void TeMailF::uploadFinished()
{
    QNetworkReply *reply = m_reply;
    // A null QPointer means the reply was already deleted, so there is nothing left to decide.
    if (!reply)
        return;
    // deleteLater keeps the reply readable for the rest of this method.
    reply->deleteLater();
    m_reply = nullptr;
    if (m_stopped) {
        m_outcome = Outcome::Stopped;
        ui().message({QStringLiteral("Process stopped"), QStringLiteral("Message"),
                      int(UserInterface::Button::Ok), UserInterface::Icon::None});
    } else if (reply->error() != QNetworkReply::NoError) {
        // A second try only when no server answered; an error status is the server's word. A
        // connection the server dropped was already sent again by the network layer itself.
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        const bool resentAlready = reply->error() == QNetworkReply::RemoteHostClosedError;
        if (!answered && !resentAlready && m_tries < MaxTries) {
            // The state stays Running, so SendMail keeps waiting, now for the new reply.
            startUpload(m_url, m_body);
            return;
        }
        m_outcome = Outcome::Failed;
        ui().message({MailRequest::failureText(int(reply->error()), answered, reply->errorString()),
                      QStringLiteral("Error"), int(UserInterface::Button::Ok), UserInterface::Icon::None});
    } else {
        m_progress->setValue(100);
    }
    m_state = State::Done;
}

void TeMailF::stop()
{
    if (m_state != State::Running)
        return;
    m_stopped = true;
    if (m_reply)
        m_reply->abort();
}

void TeMailF::closeEvent(QCloseEvent *event)
{
    stop();
    QDialog::closeEvent(event);
}

} // namespace vesk

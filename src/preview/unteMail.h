#pragma once

#include <QByteArray>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QPointer>

class QProgressBar;
class QNetworkReply;

namespace vesk {

// The small window that posts a report as an e-mail to the vendor's mail script and shows the
// upload's progress. One per preview window, created on its first e-mail.
class TeMailF : public QDialog
{
    Q_OBJECT
public:
    explicit TeMailF(QWidget *parent = nullptr);
    ~TeMailF() override;

    enum class Outcome { Sent, Refused, Failed, Stopped };

    // Fills and posts the request, then returns when it has finished, failed or been stopped
    // (the interface stays live meanwhile). Texts are code page 1254 bytes. An empty sender takes
    // the user's address from the settings, an empty sender name the name set there; with no
    // address anywhere nothing is sent. The window shows itself only while the post runs.
    Outcome SendMail(const QByteArray &senderAddress, const QByteArray &senderName,
                     const QByteArray &recipientAddress, const QByteArray &recipientName,
                     const QByteArray &subject, const QByteArray &message);

    // Ends a running post; SendMail then reports "Process stopped".
    void stop();
    bool isSending() const { return m_state == State::Running; }

    // The sender address read at the last SendMail.
    const QByteArray &storedSender() const { return m_storedSender; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class State { Idle, Running, Done };
    void startUpload(const QByteArray &url, const QByteArray &body);
    void uploadFinished();

    QProgressBar *m_progress = nullptr;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_storedSender;
    QByteArray m_url, m_body;
    State m_state = State::Idle;
    Outcome m_outcome = Outcome::Sent;
    int m_tries = 0;
    bool m_stopped = false;
};

} // namespace vesk

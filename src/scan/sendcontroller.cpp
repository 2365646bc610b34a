/*
 * Runs the send button's flow. `send` asks the user, writes the picture to the working file
 * through the SavePicture callback, disables the button and starts a one-second single-shot timer.
 * When the timer fires, the uploader posts the file. Its completed, failed or stopped signal then
 * shows a message and enables the button again. `sending()` covers both the timer wait and the
 * post, so a second click during either is ignored. `m_parent` holds the window the later messages
 * belong to.
 */
#include "scan/sendcontroller.h"

#include "platform/userinterface.h"
#include "text/cp1254.h"

#include <QFile>
#include <QTimer>

namespace vesk::scan {

using Button = UserInterface::Button;

SendController::SendController(QString workingFile, SavePicture save, QObject *parent)
    : QObject(parent)
    , m_workingFile(std::move(workingFile))
    , m_save(std::move(save))
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TmGonder"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &SendController::TmGonderTimer);
    connect(&m_uploader, &PictureUploader::completed, this, &SendController::completed);
    connect(&m_uploader, &PictureUploader::failed, this, &SendController::failed);
    connect(&m_uploader, &PictureUploader::stopped, this, &SendController::stopped);
    // Example: 512 of 2048 bytes sent reports 25. An unknown or zero total is skipped, which also
    // avoids dividing by zero.
    connect(&m_uploader, &PictureUploader::progress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            Q_EMIT uploadProgress(int(sent * 100 / total));
    });
}

SendController::~SendController() = default;

void SendController::setRecord(const QByteArray &target, const QByteArray &pictureId,
                               const QByteArray &recordId)
{
    m_target = target;
    m_pictureId = pictureId;
    m_recordId = recordId;
}

bool SendController::sending() const
{
    return m_timer->isActive() || m_uploader.running();
}

void SendController::setButtonEnabled(bool enabled)
{
    // The signal fires only on an actual change.
    if (m_buttonEnabled == enabled)
        return;
    m_buttonEnabled = enabled;
    Q_EMIT buttonEnabledChanged(enabled);
}

void SendController::send(QWidget *parent)
{
    if (!m_buttonEnabled || sending())
        return;
    // Kept so that the messages shown later, after the post ends, have a parent window.
    m_parent = parent;
    const Button answer = ui().message({QStringLiteral("Resmi sunucuya göndermek istiyor musunuz?"),
                                        QStringLiteral("Sunucuya Kaydet"), int(Button::Yes) | int(Button::No),
                                        UserInterface::Icon::Question},
                                       parent);
    if (answer != Button::Yes)
        return;
    // The bar is shown before saving, so it is already visible while the JPEG is written.
    Q_EMIT uploadBarShown(true);
    Q_EMIT uploadProgress(0);
    QString error;
    if (!m_save(m_workingFile, &error)) {
        // Sending now would post whatever an earlier send left in the working file.
        Q_EMIT uploadBarShown(false);
        ui().message({QStringLiteral("Resim gönderilmek üzere kaydedilemedi:\r%1").arg(error),
                      QStringLiteral("Sunucuya Kaydet"), int(Button::Ok), UserInterface::Icon::Critical},
                     parent);
        return;
    }
    // The button goes off before the timer starts and stays off until one of the three outcome
    // handlers turns it back on.
    setButtonEnabled(false);
    m_timer->start();
}

void SendController::stop()
{
    // Stopping during the timer wait cancels the post before it starts, and no stopped message
    // follows. Only a running upload leads to `stopped`.
    m_timer->stop();
    m_uploader.stop();
}

void SendController::TmGonderTimer()
{
    m_timer->stop();
    // `m_target` and the ids are those from the last `setRecord`; an empty target fails at once as
    // an invalid address.
    m_uploader.start(m_target, m_workingFile, m_pictureId, m_recordId);
}

void SendController::completed(const QByteArray &reply)
{
    Q_EMIT uploadBarShown(false);
    ui().message({FromCp1254(PictureUpload::replyMessage(reply)), QString(), int(Button::Ok),
                  UserInterface::Icon::Information},
                 m_parent);
    // The picture is on the server now; the private copy goes.
    QFile::remove(m_workingFile);
    setButtonEnabled(true);
    Q_EMIT closeRequested();
}

void SendController::failed(const QString &error)
{
    Q_EMIT uploadBarShown(false);
    ui().message({error, QStringLiteral("Error"), int(Button::Ok), UserInterface::Icon::Critical}, m_parent);
    // Re-enabled so that the user can press the button again.
    setButtonEnabled(true);
}

void SendController::stopped()
{
    Q_EMIT uploadBarShown(false);
    ui().message({QStringLiteral("Process stopped"), QStringLiteral("Message"), int(Button::Ok),
                  UserInterface::Icon::Information},
                 m_parent);
    setButtonEnabled(true);
}

} // namespace vesk::scan

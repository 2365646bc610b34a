#pragma once

#include "scan/pictureupload.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace vesk::scan {

// "Sunucuya Kaydet" without the window: the question, the picture saved to the working file, the
// button held off while the one-second send timer and the post run, and the outcome shown.
// A picture that could not be saved is never sent, and the button comes back after a failed or
// stopped post so that the user can try again.
class SendController : public QObject
{
    Q_OBJECT
public:
    // Writes the picture as JPEG to the path; false with the reason when it cannot.
    using SavePicture = std::function<bool(const QString &path, QString *error)>;

    SendController(QString workingFile, SavePicture save, QObject *parent = nullptr);
    ~SendController() override;

    // Where the post goes and the two ids of the record (code page 1254).
    void setRecord(const QByteArray &target, const QByteArray &pictureId, const QByteArray &recordId);

    // The button's click. `parent` is the window the messages belong to.
    void send(QWidget *parent);
    // Stops a post that is running (the window is closing).
    void stop();

    bool buttonEnabled() const { return m_buttonEnabled; }
    bool sending() const;
    const QString &workingFile() const { return m_workingFile; }
    QTimer *sendTimer() const { return m_timer; }
    PictureUploader &uploader() { return m_uploader; }

Q_SIGNALS:
    void buttonEnabledChanged(bool enabled);
    // The upload bar (true) or the progress gauge (false) takes the shared place.
    void uploadBarShown(bool shown);
    void uploadProgress(int percent);
    // The post succeeded and its message was shown: the window closes.
    void closeRequested();

private:
    void setButtonEnabled(bool enabled);
    void TmGonderTimer();
    void completed(const QByteArray &reply);
    void failed(const QString &error);
    void stopped();

    QString m_workingFile;
    SavePicture m_save;
    QByteArray m_target, m_pictureId, m_recordId;
    QWidget *m_parent = nullptr;
    bool m_buttonEnabled = true;
    QTimer *m_timer = nullptr;
    PictureUploader m_uploader;
};

} // namespace vesk::scan

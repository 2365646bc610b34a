#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QNetworkReply>

namespace vesk::scan {

// The picture post of one record: where it goes, how it is signed, what the answer says.
struct PictureUpload
{
    // The part names and the file name the server's script expects.
    static constexpr const char *FilePart = "resim";
    static constexpr const char *FileName = "resim.jpg";
    static constexpr const char *AgentText = "Mozilla/4.0 (compatible; Clever Internet Suite)";

    // The application address, then "/tasinmaz" unless the request text holds "envo" (the
    // movable-property application), then "/rgonder.php".
    static QByteArray target(QByteArrayView applicationAddress, QByteArrayView request);
    // MD5Hex of picture id + the shared request key + record id.
    static QByteArray digest(QByteArrayView pictureId, QByteArrayView recordId);
    // The message of the server's reply: its second "|"-ended field.
    static QByteArray replyMessage(QByteArrayView reply);
};

// One multipart post of the working file through the program's shared network manager: the file
// part "resim", then the fields "tid", "rid" and "md5".
class PictureUploader : public QObject
{
    Q_OBJECT
public:
    explicit PictureUploader(QObject *parent = nullptr);
    ~PictureUploader() override;

    // Starts the post; the outcome comes as one of the three signals. `target` is code page 1254.
    void start(const QByteArray &target, const QString &workingFile, const QByteArray &pictureId,
               const QByteArray &recordId);
    // Stops a running post (stopped() follows).
    void stop();
    bool running() const { return m_reply != nullptr; }

Q_SIGNALS:
    void progress(qint64 sent, qint64 total);
    void completed(const QByteArray &reply);
    void failed(const QString &error);
    void stopped();

private:
    void finish();

    QPointer<QNetworkReply> m_reply;
    bool m_stopping = false;
};

} // namespace vesk::scan

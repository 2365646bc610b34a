#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

namespace vesk::update {

// The publication gesture's work: the executable in the current folder is made into the signed
// release package "VeskWEBPro.ser" (and its ".sig") and, once the user agrees, posted to the update
// server's "/program/versiyonpro.php" as the multipart file part "versiyon" with the signature as
// the part "imza".
class ReleasePublisher : public QObject
{
    Q_OBJECT
public:
    explicit ReleasePublisher(QObject *parent = nullptr);
    ~ReleasePublisher() override;

    // Compresses and signs `executable` into `packagePath`; the error text for the user, or empty.
    static QString prepare(const QString &executable, const QString &secretKeyFile,
                           const QString &packagePath);

    // The whole gesture: prepare, ask, upload. Returns whether an upload was started.
    bool publish(const QByteArray &server, const QString &executable, const QString &secretKeyFile,
                 const QString &packagePath);
    bool busy() const { return !m_reply.isNull(); }

    static QString SendQuestion(); // "Zipleme Tamamlandı, göndereyim mi?"
    static QString AgentText();    // the uploader's agent text
    // The settings entry naming the secret key file ("ReleaseKeyFile", group "VeskWEB").
    static QString ConfiguredKeyFile();

Q_SIGNALS:
    void uploadProgress(qint64 sent, qint64 total);
    // The upload is over; the panel hides. Messages have been shown by then.
    void finished(bool ok);

private:
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
};

} // namespace vesk::update

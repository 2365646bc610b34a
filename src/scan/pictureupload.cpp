/*
 * Works out where a picture post goes, how it is signed and how the server's reply is read.
 * PictureUploader drives one multipart POST through the shared network manager. `start` opens the
 * working file, builds the form parts and posts them. `finish` runs when the reply ends and emits
 * one of stopped, completed or failed. `m_reply` is non-null only while a post runs. `stop` sets
 * `m_stopping` and aborts, which makes `finish` report stopped.
 */
#include "scan/pictureupload.h"

#include "platform/settings.h"
#include "report/fetchtext.h"
#include "report/httpclient.h"
#include "text/fields.h"
#include "text/md5.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vesk::scan {

// With address A, a request lacking "envo" yields "A/tasinmaz/rgonder.php"; a request containing
// it yields "A/rgonder.php".
QByteArray PictureUpload::target(QByteArrayView applicationAddress, QByteArrayView request)
{
    QByteArray address = applicationAddress.toByteArray();
    if (!request.contains(QByteArrayView("envo")))
        address += "/tasinmaz";
    return address + "/rgonder.php";
}

QByteArray PictureUpload::digest(QByteArrayView pictureId, QByteArrayView recordId)
{
    // The concatenation order (picture id, key, record id) is part of the signature; swapping the
    // ids gives a different digest.
    return MD5Hex(pictureId.toByteArray() + Settings::requestDigestKey() + recordId.toByteArray());
}

QByteArray PictureUpload::replyMessage(QByteArrayView reply)
{
    return FieldAt(reply, "|", 2);
}

PictureUploader::PictureUploader(QObject *parent)
    : QObject(parent)
{}

PictureUploader::~PictureUploader()
{
    // Disconnecting first keeps the `finished` signal caused by `abort` from reaching `finish` on
    // an object that is being destroyed. `deleteLater` defers freeing the reply until control
    // returns to the event loop.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

namespace {

QHttpPart FieldPart(const char *name, const QByteArray &value)
{
    QHttpPart part;
    // Builds a plain form-data text field whose name is written in quotes.
    part.setRawHeader("Content-Disposition", QByteArray("form-data; name=\"") + name + '"');
    part.setBody(value);
    return part;
}

} // namespace

void PictureUploader::start(const QByteArray &target, const QString &workingFile, const QByteArray &pictureId,
                            const QByteArray &recordId)
{
    const QUrl url = report::HttpClient::UrlOf(target);
    // An invalid address fails synchronously inside `start`, before any file is opened. Listeners
    // must therefore be connected before calling it.
    if (!url.isValid()) {
        Q_EMIT failed(QStringLiteral("Geçersiz adres: %1").arg(QString::fromLatin1(target)));
        return;
    }
    auto *file = new QFile(workingFile);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString error = file->errorString();
        // The file has no owner yet at this point, so it is deleted here.
        delete file;
        Q_EMIT failed(QStringLiteral("Resim dosyası okunamadı: %1\r%2").arg(workingFile, error));
        return;
    }

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart filePart;
    filePart.setRawHeader("Content-Disposition", QByteArray("form-data; name=\"") + PictureUpload::FilePart +
                                                     "\"; filename=\"" + PictureUpload::FileName + '"');
    filePart.setRawHeader("Content-Type", "application/octet-stream");
    filePart.setBodyDevice(file);
    // The file is parented to the multipart, which is parented to the reply below. Deleting the
    // reply therefore frees the whole chain, and the file stays open while its body is being read.
    file->setParent(multipart);
    multipart->append(filePart);
    multipart->append(FieldPart("tid", recordId));
    multipart->append(FieldPart("rid", pictureId));
    multipart->append(FieldPart("md5", PictureUpload::digest(pictureId, recordId)));

    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", PictureUpload::AgentText);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("Accept-Language", "en-us");
    request.setRawHeader("Connection", "Keep-Alive");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(Settings::fetchTimeoutMs());

    // Reset so that a stop from an earlier post cannot mark this one as stopped.
    m_stopping = false;
    m_reply = report::sharedClient().manager()->post(request, multipart);
    multipart->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &PictureUploader::progress);
    connect(m_reply, &QNetworkReply::finished, this, &PictureUploader::finish);
}

void PictureUploader::stop()
{
    if (m_reply) {
        m_stopping = true;
        m_reply->abort();
    }
}

void PictureUploader::finish()
{
    // `m_reply` is cleared before any signal, so `running()` is already false in the handlers and
    // a new `start` may be called from them.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    // `finish` runs inside the reply's own `finished` signal, so the reply is freed later rather
    // than now.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A stopped post is checked first, because the abort also sets an error that would otherwise
    // be reported as a failure.
    if (m_stopping) {
        Q_EMIT stopped();
    } else if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        Q_EMIT completed(reply->readAll());
    } else if (status != 0) {
        Q_EMIT failed(QStringLiteral("Sunucu resmi kabul etmedi (HTTP %1 %2).")
                          .arg(status)
                          .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    } else {
        Q_EMIT failed(QStringLiteral("Resim gönderilemedi: %1").arg(reply->errorString()));
    }
}

} // namespace vesk::scan

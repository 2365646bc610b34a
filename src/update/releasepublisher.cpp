/*
 * Publishes a release to the update server. prepare writes the signed package from the executable
 * and a secret key file. publish then asks the user, posts the package and its signature as a
 * multipart form, and shows the server's answer. Problems before the upload are shown to the user
 * and make publish return false. The upload's outcome arrives later through finished. The
 * destructor aborts an upload still held in m_reply.
 */
#include "update/releasepublisher.h"

#include "platform/settings.h"
#include "platform/userinterface.h"
#include "text/cp1254.h"
#include "text/errors.h"
#include "update/packagesignature.h"
#include "update/releasepackage.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace vesk::update {

ReleasePublisher::ReleasePublisher(QObject *parent)
    : QObject(parent)
{}

ReleasePublisher::~ReleasePublisher()
{
    if (m_reply)
        m_reply->abort();
}

QString ReleasePublisher::prepare(const QString &executable, const QString &secretKeyFile,
                                  const QString &packagePath)
{
    // A blank key file setting is reported before the executable is even opened.
    if (secretKeyFile.trimmed().isEmpty())
        return QStringLiteral("Yayın için imza anahtarı dosyası ayarlarda tanımlı değil (ReleaseKeyFile).");
    QFile program(executable);
    if (!program.open(QIODevice::ReadOnly))
        return QStringLiteral("Program dosyası okunamadı: ") + executable;
    // Anything thrown as VeskError while reading the key, packing or signing becomes the returned
    // message. An empty string means success.
    try {
        const ReleasePackage release =
            MakeReleasePackage(program.readAll(), ReadSecretKeyFile(secretKeyFile));
        if (!WriteReleasePackage(release, packagePath))
            return QStringLiteral("Paket yazılamadı: ") + packagePath;
    } catch (const VeskError &error) {
        return error.message();
    }
    return {};
}

bool ReleasePublisher::publish(const QByteArray &server, const QString &executable,
                               const QString &secretKeyFile, const QString &packagePath)
{
    using Button = UserInterface::Button;
    if (busy())
        return false;
    const QString problem = prepare(executable, secretKeyFile, packagePath);
    if (!problem.isEmpty()) {
        ui().message({problem, QStringLiteral("Error"), int(Button::Ok), UserInterface::Icon::Critical});
        return false;
    }
    // Any answer but Yes stops here, after the package files have already been written.
    if (ui().message({SendQuestion(), QString(), int(Button::Yes) | int(Button::No),
                      UserInterface::Icon::None}) != Button::Yes)
        return false;

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const auto filePart = [multipart](const QByteArray &name, const QString &path) {
        // Each file is parented to the multipart, so deleting the multipart on failure also frees
        // any file already opened.
        auto *file = new QFile(path, multipart);
        if (!file->open(QIODevice::ReadOnly))
            return false;
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + name + "\"; filename=\"" +
                           ToCp1254(QFileInfo(path).fileName()) + '"');
        part.setBodyDevice(file);
        multipart->append(part);
        return true;
    };
    if (!filePart("versiyon", packagePath) || !filePart("imza", packagePath + QStringLiteral(".sig"))) {
        delete multipart;
        ui().message({QStringLiteral("Paket okunamadı: ") + packagePath, QStringLiteral("Error"),
                      int(Button::Ok), UserInterface::Icon::Critical});
        return false;
    }

    QByteArray base = server;
    // Trailing slashes are dropped so the script path joins with exactly one slash: "host/" and
    // "host//" both give "host/program/versiyonpro.php".
    while (base.endsWith('/'))
        base.chop(1);
    QNetworkRequest request(QUrl::fromEncoded(base + "/program/versiyonpro.php", QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, AgentText());
    request.setRawHeader("Connection", "keep-alive");
    // This is a transfer timeout: the upload is aborted after 30 s with no data moving, not after
    // 30 s in total.
    request.setTransferTimeout(30000);
    m_reply = m_network.post(request, multipart);
    // From here the reply owns the multipart, so both are freed together when the reply is
    // deleted.
    multipart->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &ReleasePublisher::uploadProgress);
    // The handler captures this reply itself, so it works on its own upload whatever m_reply holds
    // when it runs.
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater waits for the event loop, so the reply stays readable for the rest of this
        // handler.
        reply->deleteLater();
        const QByteArray answer = reply->readAll();
        const bool ok = reply->error() == QNetworkReply::NoError;
        if (!ok) {
            // An aborted upload, as from the destructor, ends with OperationCanceledError and is
            // shown as stopped rather than as an error.
            const bool stopped = reply->error() == QNetworkReply::OperationCanceledError;
            ui().message({stopped ? QStringLiteral("Process stopped") : reply->errorString(),
                          stopped ? QStringLiteral("Message") : QStringLiteral("Error"), int(Button::Ok),
                          stopped ? UserInterface::Icon::Information : UserInterface::Icon::Critical});
        } else if (!answer.isEmpty()) {
            // A non-empty body of a successful reply is converted from code page 1254 and shown as
            // information.
            ui().inform(FromCp1254(answer));
        }
        // ok reflects only the network result; the server's text is shown but never interpreted.
        Q_EMIT finished(ok);
    });
    return true;
}

QString ReleasePublisher::SendQuestion()
{
    return QStringLiteral("Zipleme Tamamlandı, göndereyim mi?");
}

QString ReleasePublisher::AgentText()
{
    return QStringLiteral("Mozilla/4.0 (compatible; Clever Internet Suite)");
}

QString ReleasePublisher::ConfiguredKeyFile()
{
    // The path is trimmed, which matches the blank check in prepare.
    return Settings::value(QStringLiteral("VeskWEB"), QStringLiteral("ReleaseKeyFile")).toString().trimmed();
}

} // namespace vesk::update

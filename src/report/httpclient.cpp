#include "report/httpclient.h"

#include "platform/settings.h"
#include "text/errors.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <memory>
#include <string_view>

namespace vesk::report {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Characters that stand in the path, query and fragment of an address as they are: letters,
// digits, the unreserved marks and the separators.
bool keptAsIs(char c)
{
    static constexpr std::string_view marks = "-._~:/?@!$&'()*+,;=";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (c != '\0' && marks.find(c) != std::string_view::npos);
}

void appendEncoded(QByteArray &out, unsigned char byte)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[byte >> 4];
    out += hex[byte & 0x0F];
}

// Set on a reply that the whole-reply limit stopped, to tell it from the inactivity time-out.
constexpr char TotalTimeoutProperty[] = "veskTotalTimeout";

// Qt's English error texts never reach the user: each failure of the transfer in words of its own.
QString CauseOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("sunucu bağlantıyı reddetti");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("sunucu bağlantıyı yanıt tamamlanmadan kapattı");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("sunucu bulunamadı");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        // The transfer time-out cancels the reply.
        return QStringLiteral("sunucu %1 saniye boyunca veri göndermedi")
            .arg(QString::number(Settings::fetchTimeoutMs() / 1000.0, 'f', 1));
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("güvenli bağlantı kurulamadı");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("sunucunun yönlendirmesi izlenemedi");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("ağ bağlantısı yok");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("sunucunun yanıtı bozuk");
    default:
        return QStringLiteral("bağlantı hatası (%1)").arg(int(error));
    }
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
    m_manager->setProxy(QNetworkProxy::NoProxy);
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient::~HttpClient() = default;

QByteArray HttpClient::EncodeAddress(QByteArrayView address)
{
    // The scheme and host are left alone; everything from the first '/', '?' or '#' after them
    // is encoded. Only the first '#' starts the fragment, as in a browser.
    qsizetype start = 0;
    const qsizetype scheme = address.indexOf(QByteArrayView("://"));
    if (scheme >= 0)
        start = scheme + 3;
    while (start < address.size() && address[start] != '/' && address[start] != '?' && address[start] != '#')
        ++start;

    QByteArray out = address.first(start).toByteArray();
    out.reserve(address.size() + 16);
    bool inQuery = false;
    bool inFragment = false;
    for (qsizetype i = start; i < address.size(); ++i) {
        const char c = address[i];
        if (c == '?')
            inQuery = true;
        if (keptAsIs(c)) {
            out += c;
        } else if (c == '%' && !inQuery && i + 2 < address.size() && isHexDigit(address[i + 1]) &&
                   isHexDigit(address[i + 2])) {
            // Only the path may carry escapes of its own; query values are plain text, where
            // "%50 indirim" means a percent sign, not the letter P.
            out += c;
        } else if (c == '#' && !inFragment) {
            inFragment = true;
            out += c;
        } else {
            appendEncoded(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

namespace {

// The part of an address that tells one server from another.
QUrl ServerOf(const QUrl &url)
{
    QUrl server;
    server.setScheme(url.scheme().toLower());
    server.setHost(url.host().toLower());
    server.setPort(url.port(url.scheme().compare(u"https", Qt::CaseInsensitive) == 0 ? 443 : 80));
    return server;
}

} // namespace

QUrl HttpClient::UrlOf(QByteArrayView address, AddressForm form)
{
    QUrl url = QUrl::fromEncoded(
        form == AddressForm::Encoded ? address.toByteArray() : EncodeAddress(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return QUrl();
    return url;
}

QNetworkRequest HttpClient::requestFor(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("User-Agent"),
                         QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*"));
    // Without it Qt asks for gzip and inflates on its own; the server's "ZIP" marking is the only
    // compression the program knows.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    // The manager has no cache, so nothing is stored; asking for AlwaysNetwork would add
    // Cache-Control and Pragma headers.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setMaximumRedirectsAllowed(20);
    request.setTransferTimeout(Settings::fetchTimeoutMs());
    return request;
}

void HttpClient::openConnection(QByteArrayView address)
{
    const QUrl url = UrlOf(address);
    if (!url.isValid()) {
        closeConnection();
        return;
    }
    m_connection = ServerOf(url);
    if (m_connection.scheme() == u"https")
        m_manager->connectToHostEncrypted(m_connection.host(), quint16(m_connection.port()));
    else
        m_manager->connectToHost(m_connection.host(), quint16(m_connection.port()));
}

void HttpClient::closeConnection()
{
    m_connection.clear();
}

bool HttpClient::holdsConnection(QByteArrayView address) const
{
    const QUrl url = UrlOf(address);
    return url.isValid() && !m_connection.isEmpty() && ServerOf(url) == m_connection;
}

QNetworkReply *HttpClient::startGet(QByteArrayView address, AddressForm form)
{
    const QUrl url = UrlOf(address, form);
    if (!url.isValid())
        throw TransportError(
            QStringLiteral("Geçersiz adres: %1").arg(QString::fromLatin1(EncodeAddress(address))));
    QNetworkReply *reply = m_manager->get(requestFor(url));
    // The transfer time-out limits only a silence; a server that trickles a byte now and then is
    // stopped by this limit on the whole reply.
    QTimer::singleShot(Settings::fetchTotalTimeoutMs(), reply, [reply] {
        if (!reply->isFinished()) {
            reply->setProperty(TotalTimeoutProperty, true);
            reply->abort();
        }
    });
    auto began = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, began](qint64 received, qint64 total) {
        if (!*began) {
            *began = true;
            Q_EMIT transferBegan(total > 0 ? total : 0);
        }
        Q_EMIT dataReceived(received);
    });
    return reply;
}

HttpReply HttpClient::TakeReply(QNetworkReply *reply)
{
    HttpReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->property(TotalTimeoutProperty).toBool()) {
        throw TransportError(QStringLiteral("yanıt %1 saniyede tamamlanmadı")
                                 .arg(QString::number(Settings::fetchTotalTimeoutMs() / 1000.0, 'f', 1)));
    }
    // A status the server sent says more than the error Qt makes of it.
    const bool statusFailed = result.status < 200 || result.status > 299;
    if (statusFailed && result.status != 0)
        throw TransportError(QStringLiteral("sunucu HTTP %1 durumuyla yanıt verdi").arg(result.status));
    if (reply->error() != QNetworkReply::NoError)
        throw TransportError(CauseOf(reply->error()));
    if (statusFailed)
        throw TransportError(QStringLiteral("sunucudan HTTP yanıtı gelmedi"));
    if (reply->hasRawHeader(QByteArrayLiteral("Content-Type")))
        result.contentType = reply->rawHeader(QByteArrayLiteral("Content-Type"));
    result.body = reply->readAll();
    return result;
}

HttpReply HttpClient::get(QByteArrayView address, AddressForm form)
{
    // Guarded: the reply goes with the manager when the client is destroyed during the wait
    // (its owner closed in the middle of a transfer), and then neither finishes nor may be touched.
    const QPointer<QNetworkReply> reply = startGet(address, form);
    const auto cleanUp = qScopeGuard([&reply] {
        if (reply)
            reply->deleteLater();
    });
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!reply)
        throw TransportError(QStringLiteral("İstek yarıda kaldı: istemci kapatıldı."));
    HttpReply result = TakeReply(reply);
    m_connection = ServerOf(reply->url());
    return result;
}

} // namespace vesk::report

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace vesk::report {

// What one GET brought back.
struct HttpReply
{
    int status = 0;
    QByteArray contentType = QByteArrayLiteral("text/html"); // the header as sent; "text/html" without one
    QByteArray body;                                         // bytes as received, never decoded
};

// The program's own HTTP client for texts from the web application's and the vendor's servers.
// One network manager with one cookie jar serves the whole run; it is separate from the browser's
// cookie store. Each request carries only User-Agent "Mozilla/3.0 (compatible; Indy Library)",
// Accept "text/html, */*" and Accept-Encoding "identity" (so no server compresses a body behind
// the program's back), besides what HTTP/1.1 itself needs (Host, Connection) and Qt's
// Accept-Language, which Qt always adds. Redirects are followed as a browser would, except from
// https to http; the final status must be 2xx. A transfer that stalls for Settings::fetchTimeoutMs()
// fails, and so does one that has not finished after Settings::fetchTotalTimeoutMs(). Failures
// carry their cause in Turkish ("sunucu bağlantıyı reddetti", "sunucu HTTP 500 durumuyla yanıt
// verdi", ...).
class HttpClient : public QObject
{
    Q_OBJECT
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // How an address handed to the client is written.
    enum class AddressForm {
        PlainText, // code page 1254 text; the client percent-encodes it (EncodeAddress)
        Encoded,   // the caller has percent-encoded its values; sent as it stands
    };

    // Blocking GET. Runs a local event loop, so timers and windows go on while it waits.
    // Throws TransportError on any failure.
    HttpReply get(QByteArrayView address, AddressForm form = AddressForm::PlainText);

    // The same request without waiting (picture downloads). The caller owns the reply and reads it
    // with TakeReply once it has finished.
    QNetworkReply *startGet(QByteArrayView address, AddressForm form = AddressForm::PlainText);

    // The connection to the application's server: opened when the main window goes to the
    // application, and held (each request opens it again if the server dropped it meanwhile)
    // until it is opened to another server or closed. A request answered by a server also leaves
    // the client holding a connection to it. The message poll asks before each poll.
    void openConnection(QByteArrayView address);
    void closeConnection();
    // Whether the held connection is to the server of `address` (same scheme, host and port).
    bool holdsConnection(QByteArrayView address) const;
    // The record of a finished reply; throws TransportError when it failed.
    static HttpReply TakeReply(QNetworkReply *reply);

    // For other transfers of the run (uploads, background downloads) that share the cookie jar.
    QNetworkAccessManager *manager() const { return m_manager; }

    // Percent-encodes what may not stand in an address byte by byte: blanks, control characters,
    // 8-bit letters, every '%' of the query (its values are plain text) and a '%' of the path
    // that starts no %XX. Existing %XX of the path and separators stay.
    static QByteArray EncodeAddress(QByteArrayView address);
    // The address as Qt's URL without any re-encoding to UTF-8; invalid when it is no http(s) URL.
    static QUrl UrlOf(QByteArrayView address, AddressForm form = AddressForm::PlainText);

    // Tray animation around a fetch; FetchText calls these, the main window listens.
    void startAnimation() { Q_EMIT animationStarted(); }
    void stopAnimation() { Q_EMIT animationStopped(); }

Q_SIGNALS:
    // The transfer of a body begins; `expectedBytes` is 0 when the server did not say.
    void transferBegan(qint64 expectedBytes);
    void dataReceived(qint64 bytesSoFar);
    void animationStarted();
    void animationStopped();

private:
    QNetworkRequest requestFor(const QUrl &url) const;

    QNetworkAccessManager *m_manager = nullptr;
    QUrl m_connection; // scheme, host and port of the held connection; empty when none
};

} // namespace vesk::report

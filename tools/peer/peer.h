#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPair>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace vesk::peer {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as it arrived. Every text is the raw bytes from the wire (code page 1254 where it
// is text); nothing is decoded unless a function says so.
struct PeerRequest
{
    QByteArray method;  // "GET"
    QByteArray target;  // the raw request target: "/pTMY5.php?id=%FD"
    QByteArray path;    // the target before the first '?'
    QByteArray query;   // the target after the first '?', still percent-encoded
    QByteArray version; // "HTTP/1.1"
    HeaderList headers; // in order, names as sent
    QByteArray body;

    // The first header of that name (compared case-insensitively); empty when absent.
    QByteArray header(QByteArrayView name) const;
    // The percent-decoded value of a query parameter; empty when absent.
    QByteArray queryValue(QByteArrayView name) const;
};

// What a handler answers. The defaults give "200 OK", Content-Type "text/html" and an empty body.
struct PeerReply
{
    enum class Behaviour {
        Answer,             // send the reply (after delayMs)
        NeverAnswer,        // keep the connection open and say nothing
        CloseWithoutAnswer, // drop the connection
    };
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("text/html"); // sent exactly; empty sends none
    HeaderList headers;                                      // further headers, e.g. Set-Cookie
    QByteArray body;
    int delayMs = 0;
    int trickleMs = 0; // above 0: the body one byte at a time, this many ms apart
    Behaviour behaviour = Behaviour::Answer;

    static PeerReply text(QByteArray body, QByteArray contentType = QByteArrayLiteral("text/html"));
    static PeerReply error(int status, QByteArray body = {});
};

using PeerHandler = std::function<PeerReply(const PeerRequest &)>;

// A loopback HTTP/1.1 server that plays the web application's side for tests and the demo.
// Handlers are registered per method and path prefix; the longest matching prefix wins, and of
// equal prefixes the one registered last (so a test can override a built-in route). Every request
// is recorded before it is handled.
class Peer : public QObject
{
    Q_OBJECT
public:
    explicit Peer(QObject *parent = nullptr);
    ~Peer() override;

    // Binds 127.0.0.1 on `port`, or on a free port when 0.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:PORT", the base of every address a test sends here.
    QByteArray address() const;

    // `method` "*" matches every method. `pathPrefix` is compared with the raw path.
    void route(QByteArrayView method, QByteArrayView pathPrefix, PeerHandler handler);
    // A canned reply for every request whose path starts with `pathPrefix`.
    void reply(QByteArrayView method, QByteArrayView pathPrefix, const PeerReply &reply);

    const QList<PeerRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Appends every request to `path` as one JSON object per line.
    bool setLogFile(const QString &path);

Q_SIGNALS:
    void requestReceived(const vesk::peer::PeerRequest &request);

private:
    struct Route
    {
        QByteArray method;
        QByteArray prefix;
        PeerHandler handler;
    };
    class Connection;

    void accept();
    PeerReply handle(const PeerRequest &request);
    void log(const PeerRequest &request);

    QTcpServer *m_server = nullptr;
    QList<Route> m_routes;
    QList<PeerRequest> m_requests;
    std::unique_ptr<QFile> m_log;
};

} // namespace vesk::peer

/*
 * Runs the loopback HTTP/1.1 test server. Peer accepts sockets and wraps each in a Connection,
 * which parses requests from its buffer and passes them to Peer::handle. handle records, logs and
 * signals each request, then dispatches it to the longest matching route. The Connection writes
 * the reply, and the reply's settings can make it delay, drip the body a byte at a time, stay
 * silent or drop the socket. Requests on one connection are strictly serialized: while a reply is
 * delayed or trickling nothing more is parsed, and readMore resumes the buffered bytes once the
 * reply is out.
 */
#include "peer.h"

#include "text/cp1254.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vesk::peer {

namespace {

// Limits how many bytes may be buffered before a blank line ends the header; past this the server
// answers 431 and closes.
constexpr qsizetype MaxHeaderBytes = 64 * 1024;

// Unknown codes still produce a well-formed status line, using the generic phrase "Status".
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 204:
        return QByteArrayLiteral("No Content");
    case 301:
        return QByteArrayLiteral("Moved Permanently");
    case 302:
        return QByteArrayLiteral("Found");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 403:
        return QByteArrayLiteral("Forbidden");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 411:
        return QByteArrayLiteral("Length Required");
    case 431:
        return QByteArrayLiteral("Request Header Fields Too Large");
    case 500:
        return QByteArrayLiteral("Internal Server Error");
    case 501:
        return QByteArrayLiteral("Not Implemented");
    case 503:
        return QByteArrayLiteral("Service Unavailable");
    default:
        return QByteArrayLiteral("Status");
    }
}

// Decodes raw wire bytes as code page 1254 for the JSON log, which needs Unicode strings.
QString text(const QByteArray &bytes)
{
    return FromCp1254(bytes);
}

} // namespace

QByteArray PeerRequest::header(QByteArrayView name) const
{
    // Scans in arrival order, so when a header is duplicated the first one wins.
    for (const auto &[key, value] : headers) {
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray PeerRequest::queryValue(QByteArrayView name) const
{
    // Key and value are both percent-decoded, and the first matching key wins. A key with no '='
    // ("a&b=1" asked for "a") gives an empty value, the same as an absent key. '+' is not turned
    // into a space.
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = QByteArray::fromPercentEncoding(equals < 0 ? pair : pair.left(equals));
        if (key == name)
            return equals < 0 ? QByteArray() : QByteArray::fromPercentEncoding(pair.mid(equals + 1));
    }
    return {};
}

PeerReply PeerReply::text(QByteArray body, QByteArray contentType)
{
    PeerReply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

PeerReply PeerReply::error(int status, QByteArray body)
{
    PeerReply reply;
    reply.status = status;
    reply.contentType = QByteArrayLiteral("text/plain");
    // An empty body is replaced by the reason phrase, so error(404) sends "Not Found" as its
    // text/plain body.
    reply.body = body.isEmpty() ? reasonOf(status) : std::move(body);
    return reply;
}

// Reads requests from one socket one after another (keep-alive), answers each before reading
// the next. Lives as long as its socket.
class Peer::Connection : public QObject
{
public:
    // Parented to the socket, so the deleteLater on disconnect removes this Connection along with
    // the socket.
    Connection(Peer *peer, QTcpSocket *socket)
        : QObject(socket)
        , m_peer(peer)
        , m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { readMore(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    // Appends whatever arrived, then handles complete requests in a loop. The loop stops while a
    // reply is pending (m_waiting), once the connection is finished (m_done), or when no complete
    // request is buffered. The timer callbacks call this again so that requests pipelined behind a
    // delayed reply get handled.
    void readMore()
    {
        m_buffer += m_socket->readAll();
        while (!m_waiting && !m_done && tryHandleOne()) {
        }
    }

    // Handles the first complete request of the buffer; false when more bytes are needed.
    bool tryHandleOne()
    {
        const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            if (m_buffer.size() > MaxHeaderBytes)
                answerAndClose(PeerReply::error(431));
            return false;
        }
        PeerRequest request;
        // Splits on LF. The CR is trimmed from the request line and chopped from each header line
        // below.
        const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        // The request line must be exactly METHOD TARGET VERSION, so a target containing a space,
        // or a doubled space, gives 400.
        if (requestLine.size() != 3) {
            answerAndClose(PeerReply::error(400));
            return false;
        }
        request.method = requestLine[0];
        request.target = requestLine[1];
        request.version = requestLine[2];
        const qsizetype question = request.target.indexOf('?');
        request.path = question < 0 ? request.target : request.target.left(question);
        request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            // colon > 0 drops lines with no name; malformed header lines are ignored rather than
            // rejected.
            if (colon > 0)
                request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        // Any Transfer-Encoding header, whatever its value, is refused, because the body is read
        // only by Content-Length.
        if (!request.header("Transfer-Encoding").isEmpty()) {
            answerAndClose(
                PeerReply::error(501, QByteArrayLiteral("chunked request bodies are not supported")));
            return false;
        }
        bool ok = true;
        const QByteArray lengthText = request.header("Content-Length");
        // A missing Content-Length means an empty body; a non-numeric or negative value gives 400.
        const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
        if (!ok || length < 0) {
            answerAndClose(PeerReply::error(400));
            return false;
        }
        // Compared as what is left after the header, so a huge announced length cannot overflow.
        if (length > m_buffer.size() - (headerEnd + 4))
            return false;
        // With the header end at 100 and a length of 5, the body is bytes 104 to 108. Then 109
        // bytes are removed, so a pipelined next request starts the buffer.
        request.body = m_buffer.mid(headerEnd + 4, length);
        m_buffer.remove(0, headerEnd + 4 + length);

        // Keep-alive holds only for HTTP/1.1 without "Connection: close". HTTP/1.0 closes after
        // every reply.
        m_keepAlive = request.version == "HTTP/1.1" &&
                      request.header("Connection").compare("close", Qt::CaseInsensitive) != 0;
        // m_peer is a QPointer, so once the Peer is destroyed, requests on a surviving socket get
        // 503.
        PeerReply reply = m_peer ? m_peer->handle(request) : PeerReply::error(503);
        switch (reply.behaviour) {
        case PeerReply::Behaviour::NeverAnswer:
            m_done = true; // says nothing more on this connection
            // m_done stops readMore, so later requests on this socket are buffered but never
            // handled.
            return false;
        case PeerReply::Behaviour::CloseWithoutAnswer:
            m_done = true;
            // abort closes at once and discards unwritten data. The disconnected signal then
            // deletes the socket and this object.
            m_socket->abort();
            return false;
        case PeerReply::Behaviour::Answer:
            break;
        }
        if (reply.delayMs > 0) {
            m_waiting = true;
            // The reply is captured by value because it is a local. m_waiting holds off parsing
            // until the timer sends the reply, and readMore then resumes any buffered requests.
            QTimer::singleShot(reply.delayMs, this, [this, reply] {
                m_waiting = false;
                send(reply);
                readMore();
            });
            return false;
        }
        send(reply);
        // true lets readMore parse the next buffered request; false follows a reply that closed
        // the connection.
        return !m_done;
    }

    void send(const PeerReply &reply)
    {
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return;
        QByteArray out =
            "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
        if (!reply.contentType.isEmpty())
            out += "Content-Type: " + reply.contentType + "\r\n";
        for (const auto &[name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        // Content-Length is always the full body size, even when the body is trickled, so the
        // client knows when the slow body is complete.
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        out += m_keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
        // The headers go out at once and the body follows byte by byte. m_waiting blocks parsing
        // until the last byte, after which trickle calls finishReply and readMore.
        if (reply.trickleMs > 0 && !reply.body.isEmpty()) {
            m_socket->write(out);
            m_waiting = true;
            trickle(reply.body, 0, reply.trickleMs);
            return;
        }
        out += reply.body;
        m_socket->write(out);
        finishReply();
    }

    // A slow server: one byte of the body, then a pause, until the body is out.
    void trickle(const QByteArray &body, qsizetype sent, int everyMs)
    {
        // Each step captures the body and its offset by value, then schedules the next step. With
        // a 3-byte body and trickleMs 50, the bytes go out about 50, 100 and 150 ms after the
        // headers.
        QTimer::singleShot(everyMs, this, [this, body, sent, everyMs] {
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return;
            m_socket->write(body.mid(sent, 1));
            if (sent + 1 < body.size()) {
                trickle(body, sent + 1, everyMs);
                return;
            }
            m_waiting = false;
            finishReply();
            readMore();
        });
    }

    void finishReply()
    {
        // With keep-alive the socket stays open for the next request. Otherwise disconnectFromHost
        // lets the written bytes drain before closing.
        if (!m_keepAlive) {
            m_done = true;
            m_socket->disconnectFromHost();
        }
    }

    void answerAndClose(const PeerReply &reply)
    {
        // Forces "Connection: close" in the error reply and marks the connection done, so the rest
        // of the buffer is never parsed.
        m_keepAlive = false;
        send(reply);
        m_done = true;
    }

    QPointer<Peer> m_peer;
    QTcpSocket *m_socket;
    QByteArray m_buffer;
    bool m_keepAlive = true;
    bool m_waiting = false;
    bool m_done = false;
};

Peer::Peer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &Peer::accept);
}

Peer::~Peer() = default;

bool Peer::listen(quint16 port)
{
    // Binds to loopback only, so the server cannot be reached from other machines.
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 Peer::port() const
{
    return m_server->serverPort();
}

QByteArray Peer::address() const
{
    return "http://127.0.0.1:" + QByteArray::number(port());
}

void Peer::route(QByteArrayView method, QByteArrayView pathPrefix, PeerHandler handler)
{
    // Routes are only ever appended; handle chooses among them, so registering a route never
    // removes an earlier one.
    m_routes.append({method.toByteArray(), pathPrefix.toByteArray(), std::move(handler)});
}

void Peer::reply(QByteArrayView method, QByteArrayView pathPrefix, const PeerReply &reply)
{
    route(method, pathPrefix, [reply](const PeerRequest &) { return reply; });
}

bool Peer::setLogFile(const QString &path)
{
    // If the new file cannot be opened, the previous log stays. On success the unique_ptr replaces
    // it and closes the old file.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    m_log = std::move(file);
    return true;
}

void Peer::accept()
{
    // Drains every pending socket. Each Connection is owned by its socket, so Peer keeps no
    // pointer to it.
    while (QTcpSocket *socket = m_server->nextPendingConnection())
        new Connection(this, socket);
}

PeerReply Peer::handle(const PeerRequest &request)
{
    // Requests are recorded, logged and signalled before routing, so 404s and requests whose
    // handler throws also appear in requests().
    m_requests.append(request);
    log(request);
    Q_EMIT requestReceived(request);

    const Route *best = nullptr;
    // Prefixes are plain byte prefixes, and >= lets a later route of equal length win. For path
    // "/abc", routes "/a" and "/ab" both match and "/ab" is chosen; given two "/ab" routes, the
    // later one is chosen.
    for (const Route &candidate : m_routes) {
        if ((candidate.method == "*" || candidate.method == request.method) &&
            request.path.startsWith(candidate.prefix) &&
            (!best || candidate.prefix.size() >= best->prefix.size()))
            best = &candidate;
    }
    if (!best)
        return PeerReply::error(404);
    // Copied out because a handler that calls route() may append to m_routes and move its
    // elements, which would leave best pointing at freed memory.
    const PeerHandler handler = best->handler; // a handler may register routes
    try {
        return handler(request);
    } catch (const std::exception &error) {
        // A thrown std::exception becomes a 500 whose body is its what() text.
        return PeerReply::error(500, QByteArray(error.what()));
    }
}

void Peer::log(const PeerRequest &request)
{
    if (!m_log)
        return;
    QJsonArray headers;
    for (const auto &[name, value] : request.headers)
        headers.append(QJsonArray{text(name), text(value)});
    const QJsonObject line{{QStringLiteral("method"), text(request.method)},
                           {QStringLiteral("target"), text(request.target)},
                           {QStringLiteral("path"), text(request.path)},
                           {QStringLiteral("query"), text(request.query)},
                           {QStringLiteral("headers"), headers},
                           {QStringLiteral("body"), text(request.body)}};
    // Writes one compact JSON object per line and flushes after each, so the file holds every
    // request logged so far.
    m_log->write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    m_log->flush();
}

} // namespace vesk::peer

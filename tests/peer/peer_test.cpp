/*
 * Tests Peer, an HTTP server run in the test's own thread. It matches routes by method and longest
 * path prefix, with later registrations winning. Fixture routes under /p map a request text to a
 * file by name or through an index, after percent-decoding, and refuse names that reach outside
 * the folder or start with a dot. Path segments starting with @ set status, headers or content
 * type, compress the reply, or withhold it. Peer keeps connections open across requests, records
 * each parsed request and can log them as JSON lines.
 */
#include "fixtureroutes.h"
#include "peer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using vesk::peer::Peer;
using vesk::peer::PeerReply;
using vesk::peer::PeerRequest;

namespace {

// Sends raw bytes and collects what comes back until the peer closes or `waitMs` passes.
// The peer runs in this thread, so waiting must run the event loop.
QByteArray exchange(quint16 port, const QByteArray &request, int waitMs = 500)
{
    QTcpSocket socket;
    QByteArray answer;
    QEventLoop loop;
    // Writes only once connected. A reply ends the loop only if the peer disconnects; otherwise
    // exchange waits out the full waitMs.
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    return answer;
}

QByteArray get(quint16 port, const QByteArray &target)
{
    // Connection: close makes the peer hang up after answering, so exchange returns without
    // waiting out its timer.
    return exchange(port, "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
}

QByteArray bodyOf(const QByteArray &answer)
{
    // The body is whatever follows the first blank line. An answer without one, such as an empty
    // reply, gives an empty body.
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : answer.mid(end + 4);
}

class PeerTest : public ::testing::Test
{
protected:
    // Makes the event-loop application only if none exists yet, since only one may exist per
    // process.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "peer_test";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        vesk::peer::registerFixtureRoutes(m_peer, QStringLiteral(VESK_TEST_DATA "/fixtures"));
        // Every test reaches the server through m_peer.port(), never a fixed port number.
        ASSERT_TRUE(m_peer.listen());
    }

    // Google Test builds a new fixture for each test, so routes and recorded requests never carry
    // over.
    Peer m_peer;
};

} // namespace

TEST_F(PeerTest, RequestTextsFindTheirFixtureByNameOrIndex)
{
    struct Case
    {
        const char *name;
        QByteArray target;
        QByteArray status;
        QByteArray body;
    };
    // The encoded cases show that the target is percent-decoded before the file is looked up and
    // before the outside-the-folder check; the 404 bodies show the decoded text.
    const Case cases[] = {
        {"name from the request text", "/pTMY5.php?id=3", "200", "ok TMY5\n"},
        {"percent-encoded request text", "/pTMY5.php%3Fid%3D3", "200", "ok TMY5\n"},
        {"index entry in code page 1254", "/p%F6zel%20rapor", "200",
         "\xf6zel i\xe7"
         "erik"},
        {"missing fixture", "/pyok", "404", "no fixture for request: yok"},
        // Nothing outside the folder can be reached, by name or through the index.
        {"parent by name", "/p../gizli.txt", "404", "no fixture for request: ../gizli.txt"},
        {"parent encoded", "/p..%2Fgizli.txt", "404", "no fixture for request: ../gizli.txt"},
        {"parent through the index", "/pka%E7ak", "404",
         "no fixture for request: ka\xe7"
         "ak"},
        {"hidden file", "/p.gizli", "404", "no fixture for request: .gizli"},
    };
    for (const Case &c : cases) {
        const QByteArray answer = get(m_peer.port(), c.target);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 " + c.status))
            << c.name << ": " << answer.left(40).constData();
        EXPECT_EQ(bodyOf(answer), c.body) << c.name;
    }
}

TEST_F(PeerTest, ModifiersShapeTheReply)
{
    struct Case
    {
        const char *name;
        QByteArray target;
        QByteArray expectedPart;
    };
    // Modifiers are path segments ended by /. A value after = is percent-decoded, so "ZIP%3B%20x"
    // sets the header to exactly "ZIP; x". An unrecognised modifier answers 400.
    const Case cases[] = {
        {"exact content type", "/p@type=ZIP%3B%20x/@text=a/", "Content-Type: ZIP; x\r\n"},
        {"zlib", "/p@zlib/TMY5.php?id=3", "Content-Type: ZIP\r\n"},
        {"status", "/p@status=503/@text=dolu/", "HTTP/1.1 503 "},
        {"extra header", "/p@header=Set-Cookie%3A%20a%3D1/@empty/", "Set-Cookie: a=1\r\n"},
        {"unknown modifier", "/p@nonsense/x", "HTTP/1.1 400 "},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(get(m_peer.port(), c.target).contains(c.expectedPart)) << c.name;

    // @close drops the connection without an answer. @hang never answers, so its exchange runs out
    // its 300 ms and returns nothing.
    EXPECT_EQ(get(m_peer.port(), "/p@close/x"), QByteArray());
    EXPECT_EQ(exchange(m_peer.port(), "GET /p@hang/x HTTP/1.1\r\nHost: x\r\n\r\n", 300), QByteArray());
}

TEST_F(PeerTest, LongestPrefixWinsAndLaterRoutesOverrideEarlierOnes)
{
    // "/pbarkod.php" beats the fixture route "/p" because its prefix is longer. "*" matches any
    // method, and the second "/x" replaces the first.
    m_peer.reply("GET", "/pbarkod.php", PeerReply::text("barkod"));
    m_peer.reply("*", "/x", PeerReply::text("first"));
    m_peer.reply("*", "/x", PeerReply::text("second"));
    EXPECT_EQ(bodyOf(get(m_peer.port(), "/pbarkod.php?a=1")), QByteArrayLiteral("barkod"));
    EXPECT_EQ(bodyOf(get(m_peer.port(), "/xyz")), QByteArrayLiteral("second"));
    EXPECT_TRUE(get(m_peer.port(), "/nowhere").startsWith("HTTP/1.1 404"));
}

TEST_F(PeerTest, RecordsEveryRequestAndWritesTheLog)
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(QStringLiteral("log.jsonl"));
    ASSERT_TRUE(m_peer.setLogFile(logPath));
    m_peer.route("POST", "/rgonder.php",
                 [](const PeerRequest &request) { return PeerReply::text(request.body); });

    // The query keeps its raw encoding, queryValue decodes %DE to one byte, and header names match
    // regardless of case.
    const QByteArray answer = exchange(m_peer.port(), "POST /rgonder.php?ad=%DE HTTP/1.1\r\nHost: x\r\n"
                                                      "Content-Length: 5\r\nConnection: close\r\n\r\nabcde");
    EXPECT_EQ(bodyOf(answer), QByteArrayLiteral("abcde"));
    ASSERT_EQ(m_peer.requests().size(), 1);
    const PeerRequest &seen = m_peer.requests()[0];
    EXPECT_EQ(seen.method, QByteArrayLiteral("POST"));
    EXPECT_EQ(seen.path, QByteArrayLiteral("/rgonder.php"));
    EXPECT_EQ(seen.query, QByteArrayLiteral("ad=%DE"));
    EXPECT_EQ(seen.queryValue("ad"), QByteArrayLiteral("\xde"));
    EXPECT_EQ(seen.header("content-length"), QByteArrayLiteral("5"));

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2); // one line and the final newline
    const QJsonObject line = QJsonDocument::fromJson(lines[0]).object();
    // The log keeps the target as sent, undecoded.
    EXPECT_EQ(line.value(QStringLiteral("target")).toString(), QStringLiteral("/rgonder.php?ad=%DE"));
    EXPECT_EQ(line.value(QStringLiteral("body")).toString(), QStringLiteral("abcde"));
}

TEST_F(PeerTest, KeepsTheConnectionForSeveralRequests)
{
    m_peer.reply("GET", "/a", PeerReply::text("bir"));
    // Both requests go out in one write. The first leaves the connection open and the second
    // closes it, so two replies arrive on one socket.
    const QByteArray answer =
        exchange(m_peer.port(),
                 "GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET /a HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(answer.count("HTTP/1.1 200 OK"), 2);
    EXPECT_EQ(m_peer.requests().size(), 2);
}

// A body announced larger than anything that can arrive is waited for, never taken from bytes
// that are not there.
TEST_F(PeerTest, AnnouncedBodyLengthNearTheLimitIsWaitedFor)
{
    m_peer.reply("POST", "/a", PeerReply::text("bir"));
    const QByteArray answer = exchange(m_peer.port(),
                                       "POST /a HTTP/1.1\r\nHost: x\r\n"
                                       "Content-Length: 9223372036854775807\r\n\r\nabc",
                                       300);
    // Three bytes can never satisfy the announced length, so the partial request is neither
    // answered nor recorded within the 300 ms.
    EXPECT_EQ(answer, QByteArray());
    EXPECT_TRUE(m_peer.requests().isEmpty());
}

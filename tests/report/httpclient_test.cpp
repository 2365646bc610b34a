/*
 * Tests HttpClient at two levels. The static EncodeAddress and UrlOf turn a raw byte address into
 * what is sent, and a client instance talks to a local Peer that records every request it
 * receives. The cases cover percent encoding, the fixed request headers, the reply's content type,
 * redirects, error statuses thrown as TransportError, cookies, startGet with TakeReply, and a
 * client deleted mid-request. They also cover Encoded addresses sent unchanged and which server
 * the client counts as holding a connection.
 */
#include "bodycompression.h"
#include "netenvironment.h"
#include "peer.h"
#include "report/httpclient.h"
#include "text/errors.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

using namespace vesk::report;
using vesk::peer::Peer;
using vesk::peer::PeerReply;
using vesk::peer::PeerRequest;

TEST(EncodeAddress, EncodesWhatMayNotStandInAnAddressByteByByte)
{
    struct Case
    {
        const char *name;
        QByteArray address;
        QByteArray expected;
    };
    // In the path, a percent sign followed by two hex digits is kept and a lone one becomes %25.
    // In the query every percent sign is escaped, so "%41" becomes "%2541". Blanks, pipes and
    // control bytes become %XX, while / ? & ; = stay as they are. After the first '#', any further
    // '#' is data and becomes %23.
    const Case cases[] = {
        {"plain", "http://h/p/a.php?x=1&y=2", "http://h/p/a.php?x=1&y=2"},
        {"blanks", "http://h/pa b?x=1 2", "http://h/pa%20b?x=1%202"},
        // Turkish letters are sent as their code page 1254 bytes, not as UTF-8.
        {"8-bit letters", "http://h/p?ad=\xde\xfe\xfd\xc7", "http://h/p?ad=%DE%FE%FD%C7"},
        {"escapes of the path kept", "http://h/p%41%2f%DE?x=1", "http://h/p%41%2f%DE?x=1"},
        {"lone percent in the path", "http://h/p100%/%4", "http://h/p100%25/%254"},
        // Query values are plain text: a percent sign is sent as one, whatever follows it.
        {"percent signs of the query", "http://h/p?x=%41%2f%DE&y=100%&z=%4",
         "http://h/p?x=%2541%252f%25DE&y=100%25&z=%254"},
        {"field lists", "http://h/pbarkod.php?l=1|Masa|@2|Dolap|",
         "http://h/pbarkod.php?l=1%7CMasa%7C@2%7CDolap%7C"},
        {"separators kept", "http://h/p?a=b/c?d&e=f;g", "http://h/p?a=b/c?d&e=f;g"},
        {"control characters", "http://h/p?a=\t\x01", "http://h/p?a=%09%01"},
        {"second hash is data", "http://h/p?a=1#b#c", "http://h/p?a=1#b%23c"},
        {"host untouched", "http://127.0.0.1:80", "http://127.0.0.1:80"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HttpClient::EncodeAddress(c.address), c.expected) << c.name;
}

TEST(EncodeAddress, OnlyHttpAddressesMakeAUrl)
{
    // Only http and https make a valid QUrl: an empty string, a file address and an address with
    // no scheme all come back invalid.
    EXPECT_TRUE(HttpClient::UrlOf("http://127.0.0.1:8080/p?a=\xfe").isValid());
    EXPECT_TRUE(HttpClient::UrlOf("https://example.com").isValid());
    EXPECT_FALSE(HttpClient::UrlOf("").isValid());
    EXPECT_FALSE(HttpClient::UrlOf("file:///etc/passwd").isValid());
    EXPECT_FALSE(HttpClient::UrlOf("127.0.0.1/p").isValid());
}

class HttpClientTest : public ::testing::Test
{
protected:
    // SetUp only listens; each test registers its own routes with m_peer.reply before requesting.
    void SetUp() override { ASSERT_TRUE(m_peer.listen()); }

    SettingsScope m_settings;
    Peer m_peer;
    HttpClient m_client;
};

// The server sees exactly the bytes of the address: 8-bit query bytes as %XX of code page 1254.
TEST_F(HttpClientTest, QueryBytesArrivePercentEncodedFromCodePage1254)
{
    // Routes match by prefix, so "/p" answers the request for "/pTMY5.php?...".
    m_peer.reply("GET", "/p", PeerReply::text("tamam"));
    const HttpReply reply = m_client.get(m_peer.address() + "/pTMY5.php?ad=\xde\xfeli Bey&kod=%2F1|2");
    EXPECT_EQ(reply.body, QByteArrayLiteral("tamam"));
    ASSERT_EQ(m_peer.requests().size(), 1);
    const PeerRequest &seen = m_peer.requests()[0];
    // "kod=%2F1|2" is plain query text, so its percent sign becomes %25 and the pipe %7C. The peer
    // decodes the target and gets back exactly the bytes that were passed.
    EXPECT_EQ(seen.target, QByteArrayLiteral("/pTMY5.php?ad=%DE%FEli%20Bey&kod=%252F1%7C2"));
    EXPECT_EQ(seen.queryValue("ad"), QByteArrayLiteral("\xde\xfeli Bey"));
    EXPECT_EQ(seen.queryValue("kod"), QByteArrayLiteral("%2F1|2"));
}

TEST_F(HttpClientTest, RequestsCarryExactlyTheClientHeaders)
{
    m_peer.reply("GET", "/", PeerReply::text("x"));
    m_client.get(m_peer.address() + "/a");
    ASSERT_EQ(m_peer.requests().size(), 1);
    const PeerRequest &seen = m_peer.requests()[0];
    // All three values are set by the client; Accept-Encoding identity asks for bodies without a
    // content coding.
    EXPECT_EQ(seen.header("User-Agent"), QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    EXPECT_EQ(seen.header("Accept"), QByteArrayLiteral("text/html, */*"));
    EXPECT_EQ(seen.header("Accept-Encoding"), QByteArrayLiteral("identity"));
    // Names are lowercased and sorted so the check ignores Qt's order and case. The exact list
    // shows that no other header, such as a cookie or a content length, is sent.
    QByteArrayList names;
    for (const auto &header : seen.headers)
        names.append(header.first.toLower());
    std::sort(names.begin(), names.end());
    // Host and Connection belong to HTTP/1.1; Qt adds Accept-Language to every request.
    EXPECT_EQ(names, (QByteArrayList{"accept", "accept-encoding", "accept-language", "connection", "host",
                                     "user-agent"}));
    // A GET is sent with no body.
    EXPECT_EQ(seen.body, QByteArray());
}

TEST_F(HttpClientTest, ReplyRecordKeepsTheContentTypeAsSentAndDefaultsToHtml)
{
    PeerReply untyped = PeerReply::text("a");
    // With contentType cleared, the reply gives no type of its own, and the record falls back to
    // text/html.
    untyped.contentType.clear();
    m_peer.reply("GET", "/typed", PeerReply::text("a", "text/plain; charset=windows-1254"));
    m_peer.reply("GET", "/untyped", untyped);
    EXPECT_EQ(m_client.get(m_peer.address() + "/typed").contentType,
              QByteArrayLiteral("text/plain; charset=windows-1254"));
    const HttpReply reply = m_client.get(m_peer.address() + "/untyped");
    EXPECT_EQ(reply.contentType, QByteArrayLiteral("text/html"));
    EXPECT_EQ(reply.status, 200);
}

// The client never decodes a body itself, even when a server labels it with a content coding.
TEST_F(HttpClientTest, BodiesArriveAsSentEvenWithAContentEncoding)
{
    // Even with Content-Encoding gzip, the record holds the packed bytes, so any decoding is left
    // to the caller.
    const QByteArray packed = vesk::peer::Deflate("metin", vesk::peer::DeflateWrapper::Gzip);
    PeerReply encoded = PeerReply::text(packed);
    encoded.headers.append({QByteArrayLiteral("Content-Encoding"), QByteArrayLiteral("gzip")});
    m_peer.reply("GET", "/sikistirilmis", encoded);
    EXPECT_EQ(m_client.get(m_peer.address() + "/sikistirilmis").body, packed);
}

TEST_F(HttpClientTest, CookiesSetByTheServerComeBackOnLaterRequests)
{
    PeerReply login = PeerReply::text("giris");
    login.headers.append({QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("oturum=a1b2; Path=/")});
    m_peer.reply("GET", "/giris", login);
    m_peer.reply("GET", "/sonra", PeerReply::text("sonra"));
    m_client.get(m_peer.address() + "/giris");
    m_client.get(m_peer.address() + "/sonra");
    ASSERT_EQ(m_peer.requests().size(), 2);
    // The first request sends no cookie; the second sends only name=value, without the Path
    // attribute.
    EXPECT_EQ(m_peer.requests()[0].header("Cookie"), QByteArray());
    EXPECT_EQ(m_peer.requests()[1].header("Cookie"), QByteArrayLiteral("oturum=a1b2"));
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndErrorStatusesThrow)
{
    // A 302 with a relative Location is followed to the new page. A 403 throws TransportError, and
    // so does an address whose scheme is not http.
    PeerReply moved = PeerReply::error(302);
    moved.headers.append({QByteArrayLiteral("Location"), QByteArrayLiteral("/yeni")});
    m_peer.reply("GET", "/eski", moved);
    m_peer.reply("GET", "/yeni", PeerReply::text("yeni sayfa"));
    m_peer.reply("GET", "/yasak", PeerReply::error(403));
    EXPECT_EQ(m_client.get(m_peer.address() + "/eski").body, QByteArrayLiteral("yeni sayfa"));
    EXPECT_THROW(m_client.get(m_peer.address() + "/yasak"), vesk::TransportError);
    EXPECT_THROW(m_client.get("ftp://127.0.0.1/"), vesk::TransportError);
}

TEST_F(HttpClientTest, StartGetDownloadsWithoutBlocking)
{
    m_peer.reply("GET", "/resim.jpg", PeerReply::text("\xff\xd8\xff", "image/jpeg"));
    // startGet returns at once with an unfinished reply. The test then runs its own loop until the
    // reply finishes or five seconds pass.
    QNetworkReply *reply = m_client.startGet(m_peer.address() + "/resim.jpg");
    EXPECT_FALSE(reply->isFinished());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(reply->isFinished());
    // TakeReply builds the record from the finished reply, and the test still deletes the reply
    // itself afterwards.
    const HttpReply record = HttpClient::TakeReply(reply);
    EXPECT_EQ(record.body, QByteArrayLiteral("\xff\xd8\xff"));
    EXPECT_EQ(record.contentType, QByteArrayLiteral("image/jpeg"));
    delete reply;
}

// The client may go away while a blocking request waits (its owner closes during a transfer):
// the request then fails instead of waiting forever or touching the freed reply.
TEST_F(HttpClientTest, ClientDestroyedWhileARequestWaitsFailsTheRequest)
{
    // The reply is delayed by 2 s, and the client is deleted after 100 ms by the event loop that
    // get runs while waiting. get must then throw, and the deleted client is not touched again.
    m_peer.reply("GET", "/yavas", [] {
        PeerReply slow = PeerReply::text("gec");
        slow.delayMs = 2000;
        return slow;
    }());
    auto *client = new HttpClient;
    QTimer::singleShot(100, [client] { delete client; });
    EXPECT_THROW(client->get(m_peer.address() + "/yavas"), vesk::TransportError);
}

TEST_F(HttpClientTest, AnEncodedAddressIsSentAsItStands)
{
    m_peer.reply("GET", "/mesajal.php", PeerReply::text("tamam"));
    // In Encoded form the address goes out exactly as given: %DE, %20, %26 and %23 stay as escapes
    // instead of having their percent signs escaped as query text.
    const HttpReply reply = m_client.get(m_peer.address() + "/mesajal.php?KulID=%DE%2015%26x&DID=7%23",
                                         HttpClient::AddressForm::Encoded);
    EXPECT_EQ(reply.body, "tamam");
    ASSERT_EQ(m_peer.requests().size(), 1);
    EXPECT_EQ(m_peer.requests().first().target, "/mesajal.php?KulID=%DE%2015%26x&DID=7%23");
}

// The poll asks the application's server only while the client holds a connection to it.
TEST_F(HttpClientTest, HoldsAConnectionToTheServerItWasOpenedToOrThatAnswered)
{
    // The same port on another loopback host counts as a different server.
    const QByteArray other = "http://127.0.0.2:" + QByteArray::number(m_peer.port());
    EXPECT_FALSE(m_client.holdsConnection(m_peer.address()));

    // Opening with a path still marks the server itself, so any address on it matches, whatever
    // its path, while another host or port does not.
    m_client.openConnection(m_peer.address() + "/envo/");
    EXPECT_TRUE(m_client.holdsConnection(m_peer.address()));
    EXPECT_TRUE(m_client.holdsConnection(m_peer.address() + "/mesajal.php?KulID=1"));
    EXPECT_FALSE(m_client.holdsConnection(other));
    EXPECT_FALSE(m_client.holdsConnection("http://127.0.0.1:1"));

    // Opening to another server drops the first one. A successful get then marks the server that
    // answered as held.
    m_client.openConnection(other);
    EXPECT_FALSE(m_client.holdsConnection(m_peer.address()));
    m_peer.reply("GET", "/", PeerReply::text("x"));
    m_client.get(m_peer.address() + "/a");
    EXPECT_TRUE(m_client.holdsConnection(m_peer.address())) << "the server that answered";

    // closeConnection leaves no server held.
    m_client.closeConnection();
    EXPECT_FALSE(m_client.holdsConnection(m_peer.address()));
}

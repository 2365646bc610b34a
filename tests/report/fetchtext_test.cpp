/*
 * Exercises FetchText and FetchTextWithCause against a local Peer serving the fixture routes, with
 * the fixture's HttpClient installed as the shared client. The tests check that replies come back
 * byte for byte and that only the exact type ZIP makes a body inflate. They also check that every
 * failure gives empty text, the failed flag, a cause and one fixed message, and that the animation
 * starts and stops once per fetch. Timeouts and the inflate limit are lowered per test through
 * settings written to the private file that SettingsScope sets up.
 */
#include "bodycompression.h"
#include "fixtureroutes.h"
#include "netenvironment.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "report/fetchtext.h"
#include "report/httpclient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

using namespace vesk::report;
using vesk::peer::DeflateWrapper;
using vesk::peer::Peer;
using vesk::peer::PeerReply;

namespace {

// The single message the scripted interface must record for any failed fetch, whatever the cause.
const QString FailureText = QStringLiteral("Rapor alınamıyor lütfen sistem yöneticinizle irtibat kurunuz...");

QByteArray fixtureBytes(const char *name)
{
    // A fixture that cannot be opened reads as an empty array, so the comparisons against it fail
    // rather than the setup.
    QFile file(QStringLiteral(VESK_TEST_DATA "/fixtures/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A port on which nothing listens.
quint16 closedPort()
{
    // Binding an ephemeral localhost port and then dropping the server leaves a port number with
    // nothing listening, so connecting to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class FetchTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vesk::peer::registerFixtureRoutes(m_peer, QStringLiteral(VESK_TEST_DATA "/fixtures"));
        ASSERT_TRUE(m_peer.listen());
        // Every fetch goes through the shared client, so installing this one lets the animation
        // signals of each fetch be counted below.
        setSharedClient(&m_client);
        QObject::connect(&m_client, &HttpClient::animationStarted, [this] { ++m_started; });
        QObject::connect(&m_client, &HttpClient::animationStopped, [this] { ++m_stopped; });
    }
    void TearDown() override
    {
        // The shared client is unset before m_client is destroyed, and the start mode is reset so
        // that tracing set by one test does not carry into the next.
        setSharedClient(nullptr);
        setStartMode({});
    }

    // trace only shows anything when the start mode is exactly YAZAN, as the trace test checks.
    QByteArray fetch(const QByteArray &request, bool trace = false)
    {
        return FetchText(m_peer.address() + request, trace);
    }

    // Members are built in declaration order, so the private settings file is in place before the
    // peer and client exist, and they are torn down in reverse.
    SettingsScope m_settings;
    vesk::ScriptedUserInterface m_ui;
    Peer m_peer;
    HttpClient m_client;
    int m_started = 0;
    int m_stopped = 0;
};

TEST_F(FetchTextTest, PlainReplyComesBackByteForByteWithProgressAndAnimation)
{
    qint64 expected = -1, received = -1;
    QObject::connect(&m_client, &HttpClient::transferBegan, [&expected](qint64 bytes) { expected = bytes; });
    QObject::connect(&m_client, &HttpClient::dataReceived, [&received](qint64 bytes) { received = bytes; });

    const QByteArray reply = fetch("/prapor1");

    EXPECT_EQ(reply, fixtureBytes("rapor1.txt"));
    // The 8-bit bytes of the fixture must come back as they are, with no charset conversion on the
    // way.
    EXPECT_TRUE(reply.contains("\xde"
                               "i\xfe"
                               "li")); // 8-bit letters untouched
    // transferBegan reports the expected size and dataReceived the bytes received so far, so both
    // ending at the reply size means progress covered the whole body.
    EXPECT_EQ(expected, reply.size());
    EXPECT_EQ(received, reply.size());
    EXPECT_TRUE(m_ui.messages.isEmpty());
    // A successful fetch starts and stops the animation exactly once.
    EXPECT_EQ(m_started, 1);
    EXPECT_EQ(m_stopped, 1);
}

// Only the exact type "ZIP" marks a compressed body; zlib, gzip and raw deflate all inflate.
TEST_F(FetchTextTest, CompressedRepliesInflateOnlyForTheExactTypeZip)
{
    const QByteArray text = fixtureBytes("rapor1.txt");
    struct Case
    {
        const char *request;
        QByteArray expected;
    };
    // The @ segments tell the peer which wrapper to compress with and which content type to send.
    // The first three come back as the plain text, so every wrapper inflates. Lower-case "zip" and
    // "ZIP; x" are not the exact type, so those bodies are returned still compressed and equal to
    // Deflate of the text.
    const Case cases[] = {
        {"/p@zlib/rapor1", text},
        {"/p@gzip/rapor1", text},
        {"/p@deflate/rapor1", text},
        {"/p@zlib/@type=zip/rapor1", vesk::peer::Deflate(text, DeflateWrapper::Zlib)},
        {"/p@gzip/@type=ZIP%3B%20x/rapor1", vesk::peer::Deflate(text, DeflateWrapper::Gzip)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fetch(c.request), c.expected) << c.request;
    EXPECT_TRUE(m_ui.messages.isEmpty());
}

TEST_F(FetchTextTest, EveryFailureShowsTheMessageAndGivesTheEmptyTextWithItsCause)
{
    // Shortened limits keep the failing cases quick: 400 ms of silence, 1500 ms for the whole
    // reply, and 16 bytes of inflated output, which the zlib fixture exceeds. These values
    // reappear in the expected causes as 0.4 seconds, 1.5 seconds and 16 bytes.
    vesk::Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("FetchTimeoutMs"), 400);
    vesk::Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("FetchTotalTimeoutMs"), 1500);
    vesk::Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("InflateLimitBytes"), 16);
    struct Case
    {
        const char *name;
        QByteArray address;
        QString cause;
    };
    const QByteArray base = m_peer.address();
    // Each case must fail with its own cause. For the last case, three blanks trim to nothing, so
    // its cause ends with an empty address after the colon.
    const Case cases[] = {
        {"server down", "http://127.0.0.1:" + QByteArray::number(closedPort()) + "/prapor1",
         QStringLiteral("sunucu bağlantıyı reddetti")},
        {"error status", base + "/p@status=500/rapor1",
         QStringLiteral("sunucu HTTP 500 durumuyla yanıt verdi")},
        {"no such report", base + "/pyok", QStringLiteral("sunucu HTTP 404 durumuyla yanıt verdi")},
        {"server never answers", base + "/p@hang/rapor1",
         QStringLiteral("sunucu 0.4 saniye boyunca veri göndermedi")},
        // One byte every 300 ms never lets the 400 ms silence pass; the limit on the whole reply
        // stops it.
        {"server trickles", base + "/p@trickle=300/rapor1",
         QStringLiteral("yanıt 1.5 saniyede tamamlanmadı")},
        {"connection dropped", base + "/p@close/rapor1",
         QStringLiteral("sunucu bağlantıyı yanıt tamamlanmadan kapattı")},
        {"corrupt compressed body", base + "/p@type=ZIP/@text=bozuk%20veri/",
         QStringLiteral("Sıkıştırılmış veri bozuk, açılamıyor.")},
        {"inflates past the limit", base + "/p@zlib/rapor1",
         QStringLiteral("Açılan veri 16 bayt sınırını aşıyor.")},
        {"no address", "   ", QStringLiteral("Geçersiz adres: ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.messages.clear();
        // The counters are reset for each case, so the 1-and-1 checks below hold per fetch.
        m_started = m_stopped = 0;
        QElapsedTimer clock;
        clock.start();
        const FetchResult result = FetchTextWithCause(c.address, false);
        // Even the hang and trickle cases must end well within five seconds, which shows that the
        // lowered limits are the ones in force.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(result.text, QByteArray());
        EXPECT_TRUE(result.failed);
        EXPECT_EQ(result.cause, c.cause);
        // Exactly one message is shown, and it is the fixed failure text, not the cause.
        EXPECT_EQ(m_ui.messageTexts(), QStringList{FailureText});
        EXPECT_EQ(m_started, 1);
        EXPECT_EQ(m_stopped, 1);
    }
}

TEST_F(FetchTextTest, ATrickleThatEndsInTimeIsNoFailure)
{
    // Only the silence limit is lowered. A byte every 5 ms keeps restarting it, and the
    // whole-reply limit stays at its default, so the slow reply completes.
    vesk::Settings::setValue(QStringLiteral("VeskWEB"), QStringLiteral("FetchTimeoutMs"), 400);
    const FetchResult result =
        FetchTextWithCause(m_peer.address() + "/p@trickle=5/@text=yavas%20gelen/", false);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.text, "yavas gelen");
    EXPECT_TRUE(m_ui.messages.isEmpty());
}

TEST_F(FetchTextTest, EmptyReplyIsNoFailure)
{
    // An empty body, plain or zlib-compressed, gives empty text without failing, and each of the
    // two fetches stops the animation.
    EXPECT_EQ(fetch("/p@empty/"), QByteArray());
    EXPECT_EQ(fetch("/p@zlib/@empty/"), QByteArray());
    EXPECT_TRUE(m_ui.messages.isEmpty());
    EXPECT_EQ(m_stopped, 2);
}

TEST_F(FetchTextTest, TraceShowsAddressLinesAndReplyOnlyInStartModeYazan)
{
    m_peer.reply("GET", "/birim.php", PeerReply::text("Merkez|Depo|"));
    const QByteArray request = "/birim.php?KulID=15&DID=7";
    // The expected trace is one message: the address with each '&' replaced by CR, followed by CR
    // and the reply.
    const QString shown =
        QString::fromLatin1(m_peer.address()) + QStringLiteral("/birim.php?KulID=15\rDID=7\rMerkez|Depo|");
    struct Case
    {
        const char *mode;
        bool trace;
        QStringList expected;
    };
    // Only the exact mode YAZAN with trace on shows the message. Trace off, another mode or the
    // lower-case spelling shows nothing, and the fetched text is the same in every case.
    const Case cases[] = {
        {"YAZAN", true, {shown}},
        {"YAZAN", false, {}},
        {"BENIM", true, {}},
        {"yazan", true, {}},
    };
    for (const Case &c : cases) {
        m_ui.messages.clear();
        setStartMode(QString::fromLatin1(c.mode));
        EXPECT_EQ(fetch(request, c.trace), QByteArrayLiteral("Merkez|Depo|")) << c.mode << c.trace;
        EXPECT_EQ(m_ui.messageTexts(), c.expected) << c.mode << c.trace;
    }
}

TEST_F(FetchTextTest, BlanksAndControlCharactersAroundTheAddressAreIgnored)
{
    // The leading blank and tab and the trailing blank and CR LF are stripped before the request,
    // so the peer sees one request for just /prapor1.
    EXPECT_EQ(FetchText(" \t" + m_peer.address() + "/prapor1 \r\n", false), fixtureBytes("rapor1.txt"));
    ASSERT_EQ(m_peer.requests().size(), 1);
    EXPECT_EQ(m_peer.requests()[0].target, QByteArrayLiteral("/prapor1"));
}

// The interface keeps running while a fetch waits: timers fire in the middle of it.
TEST_F(FetchTextTest, TimersRunWhileTheFetchWaits)
{
    // A 10 ms timer against a reply delayed by 300 ms would tick about thirty times. Three ticks
    // is a low bar that still proves the event loop runs while the fetch waits.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    EXPECT_EQ(fetch("/p@delay=300/rapor1"), fixtureBytes("rapor1.txt"));
    EXPECT_GE(ticks, 3);
}

// Every fetch goes through the one shared client, so a session cookie set by the server on one
// request goes with the next.
TEST_F(FetchTextTest, CookiesSetOnOneFetchGoWithTheNext)
{
    PeerReply login = PeerReply::text("giris");
    // The Path attribute is not sent back, so the second request's Cookie header carries only
    // name=value.
    login.headers.append({QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("PHPSESSID=k42; Path=/")});
    m_peer.reply("GET", "/giris.php", login);
    EXPECT_EQ(fetch("/giris.php"), QByteArrayLiteral("giris"));
    EXPECT_EQ(fetch("/prapor1"), fixtureBytes("rapor1.txt"));
    ASSERT_EQ(m_peer.requests().size(), 2);
    EXPECT_EQ(m_peer.requests()[1].header("Cookie"), QByteArrayLiteral("PHPSESSID=k42"));
}

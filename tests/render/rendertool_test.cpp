/*
 * Runs the separate render tool as a child process on envelope files and checks the files, exit
 * codes and error text it produces. RunTool collects the exit code and standard error.
 * RenderToolTest gives each test a folder for envelopes, stored in code page 1254, and an empty
 * output folder whose listing shows what the tool left behind. The tests cover PDF, PNG and export
 * output, label sheets, stopping the tool mid-run, malformed and refused envelopes, and argument
 * errors. When a peer server tool is configured, further tests fetch envelopes over HTTP and check
 * the exit code and cause of each failed fetch.
 */
#include "text/cp1254.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace vesk;
using namespace Qt::StringLiterals;

namespace {

// An exitCode of -1 means the tool did not finish in time or did not exit normally.
struct Result
{
    int exitCode = -1;
    QString errors;
};

Result RunTool(const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VESK_RENDER_TOOL), arguments);
    // A run longer than two minutes returns the default Result: exit code -1 and no error text.
    if (!process.waitForFinished(120000))
        return {};
    // A crash or kill is reported as -1 rather than whatever exit code it left.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QString Fixture(const char *name)
{
    return QStringLiteral(VESK_FIXTURES "/") + QLatin1StringView(name);
}

class RenderToolTest : public ::testing::Test
{
protected:
    // Writes an envelope (given as text, stored as code page 1254) into the test folder.
    QString envelope(const QString &text)
    {
        // A counter gives each envelope in a test its own file: zarf-1.txt, zarf-2.txt and so on.
        const QString path = m_dir.filePath(u"zarf-%1.txt"_s.arg(++m_count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToCp1254(text));
        return path;
    }
    QString out(const QString &name) const { return m_out.filePath(name); }
    // Hidden files are listed too, so temporaries whose names begin with a dot show up.
    QStringList written() const { return QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden); }

    // Keeping envelopes in a separate folder keeps them out of the listing that written() checks.
    QTemporaryDir m_dir;
    QTemporaryDir m_out;
    int m_count = 0;
};

TEST_F(RenderToolTest, WritesThePdfOfAnEnvelope)
{
    const Result result = RunTool({Fixture("tmy5-cikis.txt"), u"-o"_s, out(u"fis.pdf"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(written(), QStringList{u"fis.pdf"_s});
    QFile pdf(out(u"fis.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes %PDF-.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // Only the text checks need pdftotext; the file checks above have already run when it is
    // missing.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    QProcess text;
    text.start(pdftotext, {out(u"fis.pdf"_s), u"-"_s});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so three form feeds mean three pages.
    EXPECT_EQ(content.count(u'\f'), 3);
    EXPECT_TRUE(content.contains(u"Ankara İl Millî Eğitim Müdürlüğü"_s));
    EXPECT_TRUE(content.contains(u"Naklî Yekûn"_s));
}

// Labels print without their window: the sheet with the design as sent, every item on it, the
// labels at their pitch (width + gap) across.
TEST_F(RenderToolTest, PrintsTheLabelSheetOfABarcodeEnvelope)
{
    const Result result = RunTool({Fixture("barkod-etiket.txt"), u"-o"_s, out(u"etiket.pdf"_s)});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    QProcess text;
    // -bbox lists each word with its position in points, inside one page element per page.
    text.start(pdftotext, {u"-bbox"_s, out(u"etiket.pdf"_s), u"-"_s});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    // Seven items, two labels across a strip of continuous form 148 x 40 mm.
    EXPECT_EQ(content.count(u"<page "_s), 4);
    // 420 × 113 points is the 148 × 40 mm strip at 72 points per inch: 148 × 72 / 25.4 ≈ 419.5 and
    // 40 × 72 / 25.4 ≈ 113.4, as the tool rounds them.
    EXPECT_TRUE(content.contains(u"<page width=\"420.000000\" height=\"113.000000\">"_s));
    // The numbers of the first strip start 73 mm apart (70 mm label, 3 mm gap).
    const QRegularExpression number(u"<word xMin=\"([0-9.]+)\"[^>]*>25[0-9]{24}</word>"_s);
    QList<double> starts;
    // Only the first page is searched; a barcode number is 25 followed by 24 digits.
    for (auto it = number.globalMatch(content.section(u"</page>"_s, 0, 0)); it.hasNext();)
        starts << it.next().captured(1).toDouble() * 25.4 / 72;
    ASSERT_EQ(starts.size(), 2) << content.left(3000).toStdString();
    EXPECT_NEAR(starts[1] - starts[0], 73, 0.2);
}

TEST_F(RenderToolTest, WritesOnePngPerPage)
{
    const Result result =
        RunTool({Fixture("tmy5-cikis.txt"), u"-o"_s, out(u"sayfa-%d.png"_s), u"--dpi"_s, u"20"_s});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    // With %d in the name, each page number goes where the %d stands.
    EXPECT_EQ(written(), (QStringList{u"sayfa-1.png"_s, u"sayfa-2.png"_s, u"sayfa-3.png"_s}));

    // Without "%d" the page number goes before the extension, when there is more than one page.
    QDir(m_out.path()).removeRecursively();
    // The folder is recreated empty so the next listing holds only this run's files.
    QDir().mkpath(m_out.path());
    ASSERT_EQ(RunTool({Fixture("tmy5-cikis.txt"), u"-o"_s, out(u"fis.png"_s), u"--dpi"_s, u"20"_s}).exitCode,
              0);
    // fis.png becomes fis-1.png, fis-2.png and fis-3.png: the page number goes before the
    // extension.
    EXPECT_EQ(written(), (QStringList{u"fis-1.png"_s, u"fis-2.png"_s, u"fis-3.png"_s}));
    ASSERT_EQ(RunTool({Fixture("tmy5-giris.txt"), u"-o"_s, out(u"tek.png"_s), u"--dpi"_s, u"20"_s}).exitCode,
              0);
    // The single-page envelope keeps the name exactly as given.
    EXPECT_TRUE(written().contains(u"tek.png"_s));
}

TEST_F(RenderToolTest, PngTemporariesAreShortAndGoWhenTheRunIsStopped)
{
    // A name of 255 bytes, the longest a file system takes, is written like any other.
    const QString longest = QString(251, u'a') + u".png"_s;
    // 251 letters plus ".png" make 255 characters. The tool must write this name with no error, so
    // any temporary it uses for the file cannot be longer.
    const Result result = RunTool({Fixture("tmy5-giris.txt"), u"-o"_s, out(longest), u"--dpi"_s, u"20"_s});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(written(), QStringList{longest});
    QDir(m_out.path()).removeRecursively();
    QDir().mkpath(m_out.path());

    // Stopped while it writes pages: neither pages nor temporaries are left.
    QString rows;
    // 3000 rows make the run long enough to stop while it is still writing pages.
    for (int row = 1; row <= 3000; ++row)
        rows += u"%1|1|2.00|2.00|Adet|Masa||2550101010001|\r\n"_s.arg(row);
    const QString path =
        envelope(u"<SAYFA>TMY5<SAYFA><TIP>G<TIP><SABIT>a|b|<SABIT><DATA>"_s + rows + u"<DATA>"_s);
    QProcess process;
    process.start(QStringLiteral(VESK_RENDER_TOOL),
                  {path, u"-o"_s, out(u"sayfa-%d.png"_s), u"--dpi"_s, u"30"_s});
    ASSERT_TRUE(process.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms, for up to a minute, until the first file appears or the tool ends.
    while (written().isEmpty() && clock.elapsed() < 60000 && process.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_FALSE(written().isEmpty()) << "no page written before the run ended";
    // The first file to appear is a temporary whose name begins with .vr, not a finished page.
    EXPECT_TRUE(written().first().startsWith(u".vr"_s)) << written().first().toStdString();
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(30000));
    // The tool is expected to end as a crash exit after the stop request, yet to have removed
    // every file it wrote.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
}

TEST_F(RenderToolTest, ExportsByExtension)
{
    QStringList expected;
    // Each extension selects an export format, and each run writes the single file it names.
    for (const QString &name : {u"fis.htm"_s, u"fis.xls"_s, u"fis.doc"_s, u"fis.csv"_s, u"fis.qrp"_s}) {
        SCOPED_TRACE(name.toStdString());
        const Result result = RunTool({Fixture("tmy5-giris.txt"), u"-o"_s, out(name)});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        expected << name;
    }
    // QDir lists by name by default, so the expected names are sorted before comparing.
    expected.sort();
    EXPECT_EQ(written(), expected);
}

TEST_F(RenderToolTest, MalformedRowNamesRowAndFieldAndWritesNothing)
{
    // Row 3's second field is "iki" where the rows before it have a number; the error must name
    // the row, the field and the value.
    const QString path = envelope(u"<SAYFA>TMY5<SAYFA><TIP>G<TIP><SABIT>a|b|<SABIT>"
                                  "<DATA>1|1|2.00|2.00|Adet|Masa||2550101010001|\r\n"
                                  "2|1|2.00|2.00|Adet|Sandalye||2550101010002|\r\n"
                                  "3|iki|2.00|4.00|Adet|Dolap||2550101010003|\r\n<DATA>"_s);
    // Neither a PDF nor PNG pages may be written when a row is malformed.
    for (const QString &name : {u"fis.pdf"_s, u"sayfa-%d.png"_s}) {
        SCOPED_TRACE(name.toStdString());
        const Result result = RunTool({path, u"-o"_s, out(name)});
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.errors.contains(u"Satır 3, alan 2"_s)) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.contains(u"iki"_s)) << result.errors.toStdString();
        EXPECT_TRUE(written().isEmpty()) << written().join(u' ').toStdString();
    }
}

TEST_F(RenderToolTest, RefusesWhatItCannotPrint)
{
    struct Case
    {
        const char *what;
        QString envelope;
        int exitCode;
        QString message;
    };
    // Exit code 3 covers a code with no report and a code that needs a special window. Exit code 1
    // covers an empty reply, only blank rows and a missing data section.
    const Case cases[] = {
        {"unknown code", u"<SAYFA>TMY99<SAYFA><DATA>1|<DATA>"_s, 3, u"Bilinmeyen rapor kodu: «TMY99»."_s},
        {"special window", u"<SAYFA>BARKODOKU<SAYFA><DATA>1|<DATA>"_s, 3, u"TfrmBarkodOku"_s},
        {"empty reply", u""_s, 1, u"Raporlanacak data mevcut değil..."_s},
        {"rows only blanks", u"<SAYFA>TMY5<SAYFA><DATA>\r\n  \r\n<DATA>"_s, 1,
         u"Raporlanacak data mevcut değil..."_s},
        {"no data section", u"<SAYFA>TMY5<SAYFA>"_s, 1, u"Raporlanacak data mevcut değil..."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes its envelope to its own file, so the cases do not overwrite one
        // another.
        const Result result = RunTool({envelope(c.envelope), u"-o"_s, out(u"x.pdf"_s)});
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.errors.contains(c.message)) << result.errors.toStdString();
        EXPECT_TRUE(written().isEmpty());
    }
}

TEST_F(RenderToolTest, ArgumentErrors)
{
    // --help succeeds. Usage errors exit with 2: no arguments, no -o, a non-numeric --dpi, and
    // --address with no --request.
    EXPECT_EQ(RunTool({u"--help"_s}).exitCode, 0);
    EXPECT_EQ(RunTool({}).exitCode, 2);
    EXPECT_EQ(RunTool({Fixture("tmy5-giris.txt")}).exitCode, 2);
    EXPECT_EQ(RunTool({Fixture("tmy5-giris.txt"), u"-o"_s, out(u"x.pdf"_s), u"--dpi"_s, u"abc"_s}).exitCode,
              2);
    EXPECT_EQ(RunTool({u"--address"_s, u"http://127.0.0.1:1"_s, u"-o"_s, out(u"x.pdf"_s)}).exitCode, 2);
    const Result missing = RunTool({m_dir.filePath(u"yok.txt"_s), u"-o"_s, out(u"x.pdf"_s)});
    // A missing envelope exits with 6; below, an output extension the tool does not handle exits
    // with 5 and writes nothing.
    EXPECT_EQ(missing.exitCode, 6);
    EXPECT_TRUE(missing.errors.contains(u"Zarf dosyası açılamadı"_s));
    const Result format = RunTool({Fixture("tmy5-giris.txt"), u"-o"_s, out(u"x.bmp"_s)});
    EXPECT_EQ(format.exitCode, 5);
    EXPECT_TRUE(written().isEmpty());
}

} // namespace

#ifdef VESK_PEER_TOOL
namespace {

// The envelope fetched from the web application's server, as the program does it.
class RenderFromServerTest : public RenderToolTest
{
protected:
    void SetUp() override
    {
        // Port 0 lets the server pick a free port; the last word of its first output line gives
        // the host and port the tests connect to.
        m_peer.start(QStringLiteral(VESK_PEER_TOOL),
                     {u"--port"_s, u"0"_s, u"--fixtures"_s, QStringLiteral(VESK_FIXTURES)});
        ASSERT_TRUE(m_peer.waitForStarted(10000));
        // Reads until a whole line is buffered, failing if no data arrives for 10 s.
        while (!m_peer.canReadLine())
            ASSERT_TRUE(m_peer.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(m_peer.readLine()).trimmed();
        m_address = u"http://"_s + line.section(u' ', -1);
        ASSERT_TRUE(line.startsWith(u"envopro-peer listening on 127.0.0.1:"_s)) << line.toStdString();
    }
    void TearDown() override
    {
        // kill ends the server after each test, and the wait collects the process.
        m_peer.kill();
        m_peer.waitForFinished(5000);
    }

    QProcess m_peer;
    QString m_address;
};

TEST_F(RenderFromServerTest, FetchesPlainAndCompressedEnvelopes)
{
    // The @zlib/ and @gzip/ prefixes ask for compressed replies; the rest of each request names a
    // fixture.
    for (const QString &request : {u"tmy5-giris"_s, u"@zlib/tmy5-cikis"_s, u"@gzip/tmy5-giris"_s}) {
        SCOPED_TRACE(request.toStdString());
        // Slashes and @ become underscores to make a flat file name: @zlib/tmy5-cikis gives
        // _zlib_tmy5-cikis.pdf.
        const QString pdf = out(QString(request).replace(u'/', u'_').replace(u'@', u'_') + u".pdf"_s);
        const Result result = RunTool({u"--address"_s, m_address, u"--request"_s, request, u"-o"_s, pdf});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_TRUE(QFile::exists(pdf));
    }
}

TEST_F(RenderFromServerTest, AFailedFetchExitsWithItsOwnCodeAndItsCause)
{
    // The renderer reads the user's settings; a private settings file gives short time-outs.
    QTemporaryDir config;
    QDir(config.path()).mkpath(u"VeskWEB"_s);
    QFile ini(config.filePath(u"VeskWEB/VeskWEB.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The 2000 ms total limit is the "2.0 saniyede" in the trickle case, and the 16-byte inflate
    // limit is what the zlib case exceeds.
    ini.write("[VeskWEB]\nFetchTimeoutMs=500\nFetchTotalTimeoutMs=2000\nInflateLimitBytes=16\n");
    ini.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME points the tool's user settings at this temporary folder.
    environment.insert(u"XDG_CONFIG_HOME"_s, config.path());

    struct Case
    {
        const char *what;
        QString address;
        QString request;
        QString cause;
    };
    // Nothing listens on port 1 of the local host, so that connection is refused.
    const Case cases[] = {
        {"no such report", m_address, u"yok"_s, u"sunucu HTTP 404 durumuyla yanıt verdi"_s},
        {"status 500", m_address, u"@status=500/tmy5-giris"_s, u"sunucu HTTP 500 durumuyla yanıt verdi"_s},
        {"refused", u"http://127.0.0.1:1"_s, u"tmy5-giris"_s, u"sunucu bağlantıyı reddetti"_s},
        {"trickle", m_address, u"@trickle=200/tmy5-giris"_s, u"yanıt 2.0 saniyede tamamlanmadı"_s},
        {"inflate limit", m_address, u"@zlib/tmy5-giris"_s, u"Açılan veri 16 bayt sınırını aşıyor."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Result result = RunTool(
            {u"--address"_s, c.address, u"--request"_s, c.request, u"-o"_s, out(u"x.pdf"_s)}, environment);
        // Every kind of fetch failure exits with 7, printing the same opening line followed by a
        // "Neden:" line with the cause.
        EXPECT_EQ(result.exitCode, 7);
        EXPECT_TRUE(
            result.errors.contains(u"Rapor alınamıyor lütfen sistem yöneticinizle irtibat kurunuz...\n"
                                   u"Neden: "_s +
                                   c.cause))
            << result.errors.toStdString();
        EXPECT_TRUE(written().isEmpty());
    }
}

} // namespace
#endif

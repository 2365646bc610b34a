/*
 * Tests Inflate and GzipDeflate against data compressed directly with zlib. The local Deflate
 * wraps deflateInit2 so one text can be written as a zlib, gzip or raw deflate stream. Inflate
 * must read every form, stop at the end of a stream, join gzip members written back to back,
 * honour an output limit and throw FileFormatError on damaged or foreign data. GzipDeflate output
 * is checked for its header bytes, its size and a round trip, and it is decoded by the gzip tool
 * when that is installed.
 */
#include "text/compress.h"
#include "text/errors.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace vesk;

namespace {

// A report-like text: compressible, with eight-bit letters.
QByteArray SampleText()
{
    // Two thousand rows with repeated fields make the text compress well, and the bytes above 0x7F
    // check that eight-bit data comes back unchanged.
    QByteArray text = "<SAYFA>TMY5<SAYFA><DATA>\r\n";
    for (int i = 0; i < 2000; ++i)
        text += QByteArray::number(i) + "|Masa \xDE\xFD\xFE|" + QByteArray::number(i * 7) + "|12.50|\r\n";
    return text + "<DATA>";
}

// windowBits 15: zlib wrapper, 15 + 16: gzip, -15: raw deflate.
QByteArray Deflate(const QByteArray &data, int windowBits)
{
    // Zero initialisation leaves zalloc, zfree and opaque null, so zlib uses its default
    // allocator.
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound is the largest output one Z_FINISH call can need, so a single deflate call into
    // this buffer reaches Z_STREAM_END.
    QByteArray out(int(deflateBound(&s, uLong(data.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.truncate(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

} // namespace

TEST(Inflate, EveryWrapperGivesTheSameText)
{
    const QByteArray text = SampleText();
    struct Case
    {
        const char *name;
        int windowBits;
    } cases[] = {{"zlib", 15}, {"gzip", 15 + 16}, {"raw deflate", -15}, {"zlib, small window", 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Inflate(Deflate(text, c.windowBits)), text);
    }
}

TEST(Inflate, EmptyTextCompressedIsEmpty)
{
    EXPECT_EQ(Inflate(Deflate({}, 15)), QByteArray());
    EXPECT_EQ(Inflate(Deflate({}, -15)), QByteArray());
}

TEST(Inflate, BadDataIsAFileFormatError)
{
    const QByteArray text = SampleText();
    const QByteArray zlib = Deflate(text, 15);
    const QByteArray gzip = Deflate(text, 15 + 16);
    QByteArray flippedAdler = zlib;
    // The last byte of a zlib stream belongs to its Adler-32 trailer, so flipping one bit leaves
    // the data readable but the checksum wrong.
    flippedAdler[flippedAdler.size() - 1] = char(flippedAdler.back() ^ 0x01);
    QByteArray flippedCrc = gzip;
    // A gzip stream ends with four CRC-32 bytes and then four length bytes, so size() - 6 falls
    // inside the CRC.
    flippedCrc[flippedCrc.size() - 6] = char(flippedCrc[flippedCrc.size() - 6] ^ 0x01);
    // Ten bytes is the fixed gzip header, so "gzip header only" has no compressed data at all.
    struct Case
    {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"empty body", {}},
        {"truncated zlib", zlib.left(zlib.size() / 2)},
        {"zlib without its checksum", zlib.chopped(4)},
        {"truncated gzip", gzip.left(gzip.size() - 3)},
        {"gzip header only", gzip.left(10)},
        {"truncated raw", Deflate(text, -15).chopped(10)},
        {"zlib checksum wrong", flippedAdler},
        {"gzip CRC wrong", flippedCrc},
        {"plain text is no deflate data", "<SAYFA>TMY5<SAYFA>"},
        {"invalid block type", QByteArray("\x07\x00\x00", 3)},
        {"zlib stream needing a preset dictionary", QByteArray("\x78\xBB\x00\x00\x00\x01\x03\x00", 8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Inflate(c.data), FileFormatError);
    }
}

TEST(Inflate, OutputPastTheLimitFails)
{
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray packed = Deflate(zeros, 15);
    // A limit equal to the output size passes and one byte less fails, so the limit counts the
    // output bytes inclusively.
    EXPECT_EQ(Inflate(packed, zeros.size()).size(), zeros.size());
    EXPECT_THROW(Inflate(packed, zeros.size() - 1), FileFormatError);
    EXPECT_THROW(Inflate(packed, 1000), FileFormatError);
    // The error message must name the limit that was exceeded, here 1000.
    try {
        Inflate(packed, 1000);
    } catch (const FileFormatError &e) {
        EXPECT_TRUE(e.message().contains(u"1000"));
    }
}

TEST(Inflate, ConcatenatedGzipMembersAreOneText)
{
    // Two gzip members joined together must be read as one text, not stopped after the first
    // member.
    const QByteArray joined = Deflate("birinci ", 15 + 16) + Deflate("ikinci", 15 + 16);
    EXPECT_EQ(Inflate(joined), QByteArray("birinci ikinci"));
}

TEST(Inflate, BytesAfterTheEndOfTheStreamAreIgnored)
{
    // Whatever follows a complete stream, here a line break or three letters, is not part of the
    // result.
    EXPECT_EQ(Inflate(Deflate("metin", 15) + "\r\n"), QByteArray("metin"));
    EXPECT_EQ(Inflate(Deflate("metin", 15 + 16) + "xyz"), QByteArray("metin"));
}

TEST(GzipDeflate, RoundTrip)
{
    const QByteArray text = SampleText();
    const QByteArray packed = GzipDeflate(text);
    // Eighteen bytes is the smallest possible gzip stream: a 10-byte header plus an 8-byte
    // trailer.
    ASSERT_GE(packed.size(), 18);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8B);
    EXPECT_EQ(packed[8], '\x02'); // extra flags: maximum compression
    // The repetitive sample must shrink to under a quarter of its size.
    EXPECT_LT(packed.size(), text.size() / 4);
    EXPECT_EQ(Inflate(packed), text);
    EXPECT_EQ(Inflate(GzipDeflate({})), QByteArray());
}

TEST(GzipDeflate, GzipToolReadsIt)
{
    const QString gzip = QStandardPaths::findExecutable(QStringLiteral("gzip"));
    if (gzip.isEmpty())
        GTEST_SKIP() << "gzip not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray text = SampleText();
    QFile file(dir.filePath(QStringLiteral("rapor.gz")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GzipDeflate(text));
    file.close();
    QProcess process;
    // With -dc, gzip decompresses the file to standard output, which must equal the original text
    // with exit code 0.
    process.start(gzip, {QStringLiteral("-dc"), file.fileName()});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput(), text);
}

/*
 * Checks the barcode encoders in four ways: the Coop 2 of 5 width table digit by digit, the
 * narrow/wide patterns of linear symbologies without an outside reader, the refusal of data a
 * symbology cannot write, and the mapping from design size values to symbologies. The last suite
 * prints real label sheets through SheetRun, renders them to PNG and decodes them with an external
 * reader. Widths and NarrowWide turn a Symbol's bar rectangles into a string of 'n' and 'w'
 * letters so that patterns can be compared as text.
 */
#include "barcode/coop2of5.h"
#include "barcode/symbol.h"
#include "engine/render.h"
#include "labeltesting.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::barcode;
using namespace vesk::barcode::testing;
using namespace Qt::StringLiterals;

namespace {

// Bars and spaces of a linear symbol as widths in modules, from the first bar to the last.
std::vector<double> Widths(const Symbol &symbol)
{
    // Bars and gaps alternate, starting and ending with a bar: bars at x 0–1 and 3–4 give widths
    // 1, 2, 1.
    std::vector<double> widths;
    for (std::size_t i = 0; i < symbol.bars.size(); ++i) {
        // The first bar has no gap before it, so no quiet zone enters the list.
        if (i > 0)
            widths.push_back(symbol.bars[i].left() - symbol.bars[i - 1].right());
        widths.push_back(symbol.bars[i].width());
    }
    return widths;
}

// Widths as "n" and "w" letters: anything wider than the narrowest element is wide.
std::string NarrowWide(const std::vector<double> &widths)
{
    const double narrow = *std::min_element(widths.begin(), widths.end());
    std::string letters;
    for (double w : widths)
        letters += w > narrow * 1.5 ? 'w' : 'n';
    return letters;
}

} // namespace

TEST(Coop2of5, EachDigitIsTwoWideOfFiveBetweenStartAndStop)
{
    // The published table: weights 7, 4, 2, 1 and parity, bar first, a narrow space after each
    // digit; start wide-narrow-wide, stop narrow-wide-wide.
    const char *table[10] = {"wwnnn", "nnnww", "nnwnw", "nnwwn", "nwnnw",
                             "nwnwn", "nwwnn", "wnnnw", "wnnwn", "wnwnn"};
    for (int digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        // Pairs each digit with the digit three above it, wrapping at 10 (7 gives "70"), so every
        // digit is tested in both positions.
        const QByteArray text = QByteArray::number(digit) + QByteArray::number((digit + 3) % 10);
        // The second argument is the wide width; the loop below treats 3 as wide and any other
        // width as narrow.
        const std::optional<std::vector<int>> widths = EncodeCoop2of5(text, 3);
        ASSERT_TRUE(widths);
        std::string letters;
        for (int w : *widths)
            letters += w == 3 ? 'w' : 'n';
        // The start's wnw is followed by its narrow space, then the first digit and its space,
        // then the second digit. The final "nnww" is that digit's space followed by the stop, nww.
        EXPECT_EQ(letters, std::string("wnwn") + table[digit] + "n" + table[(digit + 3) % 10] + "nnww");
    }
    // A non-digit character and empty input both give no widths.
    EXPECT_FALSE(EncodeCoop2of5("12A4"));
    EXPECT_FALSE(EncodeCoop2of5(""));
}

TEST(Symbols, LinearTablesWithoutAReaderMatchTheirPublishedPatterns)
{
    // Datalogic and Matrix 2 of 5 carry the 2 of 5 digit table in bars and spaces; Code 11 its own
    // table, each character followed by a narrow space, check characters before the stop.
    struct Case
    {
        Symbology symbology;
        QByteArray data;
        std::string start, digits, stop;
    };
    // The digits are the pattern for "38". Only the prefix (start plus digits) and the suffix
    // (stop) are compared, so check characters in between are not tested.
    const Case cases[] = {
        {Symbology::Datalogic2of5, "38", "nnnn",
         "wwnnnn"
         "wnnwnn",
         "wnn"},
        {Symbology::Matrix2of5, "38", "wnnnnn",
         "wwnnnn"
         "wnnwnn",
         "wnnnn"},
        {Symbology::Code11, "38", "nnwwnn",
         "wwnnnn"
         "wnnwnn",
         "nnwwn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(SymbologyName(c.symbology).toStdString());
        const Symbol symbol = EncodeSymbol(c.symbology, c.data);
        ASSERT_TRUE(symbol.ok()) << symbol.error.toStdString();
        const std::string letters = NarrowWide(Widths(symbol));
        EXPECT_EQ(letters.substr(0, c.start.size() + c.digits.size()), c.start + c.digits) << letters;
        EXPECT_EQ(letters.substr(letters.size() - c.stop.size()), c.stop) << letters;
    }
}

TEST(Symbols, NumbersASymbologyCanNotWriteGiveAShortText)
{
    struct Case
    {
        Symbology symbology;
        QByteArray data;
        bool writes;
    };
    // Each case fixes whether the encoder writes the data; when it does not, the symbol must carry
    // an error text instead of bars.
    const Case cases[] = {
        {Symbology::Interleaved2of5, "1234", true},
        {Symbology::Interleaved2of5, "12345", false}, // odd: a zero in front would change the number
        {Symbology::Interleaved2of5, "12A4", false},
        {Symbology::Coop2of5, "12A4", false},
        {Symbology::Matrix2of5, "12-4", false},
        {Symbology::Code11, "12-4", true},
        {Symbology::Code93, "AB-12", true},
        {Symbology::Code93, "ab12", false},
        {Symbology::Code93FullAscii, "ab12", true},
        {Symbology::Code93FullAscii,
         "\xFE"
         "ab",
         false}, // a Turkish letter
        {Symbology::Codabar, "12345", true},
        {Symbology::Codabar, "A12345B", true},
        {Symbology::Codabar, "12X45", false},
        {Symbology::Gs1_128, "25501020304050000010800001", true},
        {Symbology::Gs1_128, "[01]12345678901231", true},
        {Symbology::Gs1_128, "[01]123", false}, // a GTIN must be 14 digits
        {Symbology::Gs1_128, QByteArray(31, '1'), false},
        {Symbology::Code128, "Masa-12 ab", true},
        {Symbology::Pdf417, "Masa-12 ab", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(SymbologyName(c.symbology).toStdString() + " " + c.data.toStdString());
        const Symbol symbol = EncodeSymbol(c.symbology, c.data);
        EXPECT_EQ(symbol.ok(), c.writes);
        EXPECT_EQ(symbol.error.isEmpty(), c.writes) << symbol.error.toStdString();
        if (!c.writes) {
            EXPECT_TRUE(symbol.bars.empty());
            // Refusals must stay short, at most 60 characters.
            EXPECT_LE(symbol.error.size(), 60);
        }
    }
    // Empty data is the exception: no symbol and no error text either, unlike every case in the
    // table.
    EXPECT_FALSE(EncodeSymbol(Symbology::Code128, "").ok());
    EXPECT_TRUE(EncodeSymbol(Symbology::Code128, "").error.isEmpty());
}

TEST(Symbols, SizeValuesSelectTheElevenSymbologies)
{
    // Zero and twelve fall outside the size values and map to no symbology.
    EXPECT_FALSE(SymbologyForSize(0));
    EXPECT_FALSE(SymbologyForSize(12));
    EXPECT_EQ(SymbologyForSize(8), Symbology::Pdf417);
    EXPECT_EQ(SymbologyForSize(9), Symbology::Code93FullAscii);
    EXPECT_EQ(SymbologyForSize(10), Symbology::Code93);
    EXPECT_EQ(SymbologyForSize(11), Symbology::Codabar);
}

// Every symbology a reader we did not write knows is printed on a label sheet, rendered to PNG
// and read back.
class SymbolsRead : public ::testing::Test
{
protected:
    // Rendering needs a QGuiApplication; it is created once for the whole suite.
    static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(SymbolsRead, LabelSheetsDecodeWithAnOutsideReader)
{
    const QString reader = QStandardPaths::findExecutable(u"ZXingReader"_s);
    // The suite skips itself instead of failing when the reader is not on the PATH.
    if (reader.isEmpty())
        GTEST_SKIP() << "ZXingReader (zxing-cpp-tools) is not installed";
    struct Case
    {
        int size;
        const char *format;
        QString number;
        QString expected;
    };
    // Each case gives a design size value, the reader's format name, the printed number and the
    // text the reader must return. For size 2 the returned text carries "90" before the number.
    const Case cases[] = {
        {1, "Code128", u"25501020304050000010800001"_s, u"25501020304050000010800001"_s},
        {1, "Code128", u"Masa-12 ab"_s, u"Masa-12 ab"_s},
        {2, "Code128", u"2550102030405000001080"_s, u"902550102030405000001080"_s},
        {3, "ITF", u"25501020304050000010800001"_s, u"25501020304050000010800001"_s},
        {9, "Code93", u"Masa-12"_s, u"Masa-12"_s},
        {10, "Code93", u"MASA-12"_s, u"MASA-12"_s},
        {11, "Codabar", u"2550102030"_s, u"2550102030"_s},
        {8, "PDF417", u"25501020304050000010800001"_s, u"25501020304050000010800001"_s},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " " + c.number.toStdString());
        // A label 60 x 30 mm, the barcode from 9 mm to the frame's bottom.
        const Envelope envelope = LabelEnvelope(PlainDesign(c.size, u"0|0|60|2|30|2|1|1|0|0|"_s),
                                                {u"Masa|"_s + c.number + u"|||||"_s});
        SheetRun run(envelope);
        run.run();
        ASSERT_EQ(run.store.pageCount(), 1);
        // Both size-1 cases write to the same file; each is read before the next case overwrites
        // it.
        const QString png = dir.filePath(u"label-%1.png"_s.arg(c.size));
        ASSERT_TRUE(engine::RenderPageImage(run.store, 0, 300).save(png));
        QProcess process;
        process.start(reader, {u"-format"_s, QString::fromLatin1(c.format), png});
        // A reader that is still running after 30 seconds fails the case.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        // Matches the reader's output line with its exact spacing and quotes around the decoded
        // text.
        EXPECT_TRUE(output.contains(u"Text:       \"%1\""_s.arg(c.expected))) << output.toStdString();
    }
}

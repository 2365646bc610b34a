/*
 * Unit tests for the forms framework helpers: code dotting, number and money formatting, amounts
 * in words, label lookup by name, totals shown at print time, row cursors, integer parsing, error
 * places and bold-row detection. Most tests are table-driven: they loop over a Case array and tag
 * each failure with its input. The fixture tests load small JSON layouts and wire the helpers into
 * report hooks (beforePrint, onNeedData, onPrint). They then run a ReportGenerator into a
 * PageStore and check what lands on each page. The fixture's suite setup ensures the application
 * object before any of these layouts is loaded.
 */
#include "engine/generator.h"
#include "engine/layout.h"
#include "forms/framework/boldrule.h"
#include "forms/framework/fieldplace.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/formats.h"
#include "forms/framework/labelset.h"
#include "forms/framework/pagelevel.h"
#include "forms/framework/rowfetch.h"
#include "forms/framework/sentence.h"
#include "formtesting.h"
#include "text/cp1254.h"
#include "text/errors.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace Qt::StringLiterals;

namespace {

// Codes are cut into a group of three characters and then groups of two, and five dots are always
// printed: 2550902030405 becomes 255, 09, 02, 03, 04, 05.
TEST(DottedCode, GroupsAndShortCodes)
{
    struct Case
    {
        const char16_t *code;
        const char16_t *printed;
    };
    const Case cases[] = {
        {u"2550902030405", u"255.09.02.03.04.05"},
        // A short code keeps all five dots; the missing groups are empty.
        {u"25509", u"255.09...."},
        {u"2", u"2....."},
        {u"25509020304", u"255.09.02.03.04."},
        // Characters past the thirteenth are not printed.
        {u"25509020304059", u"255.09.02.03.04.05"},
        {u"", u"....."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DottedCode(QStringView(c.code)), QStringView(c.printed))
            << QString::fromUtf16(c.code).toStdString();
}

// Level codes keep only three groups (3, 2 and 2 characters) with two dots, so the four-character
// 2550 gives 255, a one-character second group and an empty third.
TEST(DottedCode, LevelCodes)
{
    EXPECT_EQ(DottedLevelCode(u"2550101"), u"255.01.01"_s);
    EXPECT_EQ(DottedLevelCode(u"2550"), u"255.0."_s);
    EXPECT_EQ(DottedLevelCode(u""), u".."_s);
}

// RunningValue always prints two decimals, with a dot between thousands and a comma before the
// decimals; -1234567.125 rounds its exact half up in magnitude to ,13. The 0.1 + 0.2 case checks
// that binary error does not reach the printed cents.
TEST(Formats, StoredValuesAndFields)
{
    EXPECT_EQ(RunningValue(1234.5), "1.234,50");
    EXPECT_EQ(RunningValue(0), "0,00");
    EXPECT_EQ(RunningValue(0.1 + 0.2), "0,30");
    EXPECT_EQ(RunningValue(-1234567.125), "-1.234.567,13");
    // PlainCount prints decimals only when there are any, and never groups thousands.
    EXPECT_EQ(PlainCount(12.5), "12,5");
    EXPECT_EQ(PlainCount(3), "3");
    EXPECT_EQ(PlainCount(1234567), "1234567");
    EXPECT_EQ(TwoDecimals(1234.5), "1.234,50");

    EXPECT_EQ(FormatField("1234.5", FieldFormat::Raw), "1234.5");
    EXPECT_EQ(FormatField("1234.5", FieldFormat::Money), "1.234,50");
    // An empty amount prints as an empty cell, not "0,00".
    EXPECT_EQ(FormatField("", FieldFormat::Money), "");
    // YearDate fills day and month with dot placeholders and appends the stored year, even when
    // the year is empty.
    EXPECT_EQ(FormatField("2026", FieldFormat::YearDate), "..../..../2026");
    EXPECT_EQ(FormatField("", FieldFormat::YearDate), "..../..../");
    // Text that is not a number raises ConversionError rather than printing a partial amount.
    EXPECT_THROW(FormatField("12,5x", FieldFormat::Money), ConversionError);
}

TEST(Formats, WordsAndPageNumbers)
{
    // CountInWords and MoneyInWords return cp1254 bytes, hence the FromCp1254 around them; the
    // money words end with a blank.
    EXPECT_EQ(FromCp1254(CountInWords(5)), u"beş"_s);
    EXPECT_EQ(FromCp1254(CountInWords(12.5)), u"oniki virgül elli"_s);
    EXPECT_EQ(FromCp1254(MoneyInWords(12.05)), u"oniki lira, beş kuruş "_s);
    // The prefix carries two blanks after the colon, while PageNumberText puts only one.
    EXPECT_EQ(PageNumberPrefix(), u"Sayfa:  "_s);
    EXPECT_EQ(PageNumberText(u"3"), u"Sayfa: 3"_s);
}

TEST(Formats, CodeCuts)
{
    // Each case pairs a cutting function with its input, so one loop covers all three cutters.
    struct Case
    {
        QString (*cut)(QStringView);
        const char16_t *code;
        const char16_t *printed;
    };
    const Case cases[] = {
        {DottedFirstLevelCode, u"25501", u"255.01"},
        {DottedFirstLevelCode, u"2550102", u"255.01"},
        {DottedFirstLevelCode, u"25", u"25."},
        // The museum schedule skips the sixth character; a 7-character code ends with its last one.
        {DottedMuseumLevelCode, u"25501102", u"255.01.02"},
        {DottedMuseumLevelCode, u"2550102", u"255.01.2"},
        {DottedMuseumLevelCode, u"25501", u"255.01."},
        // Six characters or fewer print as sent (headings and first-level codes), seven or more dotted.
        {LevelCodeByLength, u"255", u"255"},
        {LevelCodeByLength, u"255.01", u"255.01"},
        {LevelCodeByLength, u"2550102", u"255.01.02"},
        {LevelCodeByLength, u"25501023", u"255.01.02"},
        {LevelCodeByLength, u"", u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.cut(QStringView(c.code)), QStringView(c.printed))
            << QString::fromUtf16(c.code).toStdString();
    // A code that already holds a dot counts as a heading; a plain seven-digit code does not.
    EXPECT_TRUE(IsHeadingCode(u"255.01"));
    EXPECT_FALSE(IsHeadingCode(u"2550102"));
}

TEST(Formats, CellTexts)
{
    struct Case
    {
        const char *name;
        QByteArray printed;
        QByteArray expected;
    };
    // The formatters run while the array is initialised, so a throw in any of them ends the test
    // before the loop. SplitRegistryNumber puts a blank after the 13th character and keeps at most
    // 30 characters after it: 53 characters give 13, a blank and 30.
    const Case cases[] = {
        {"registry number of 20 characters", SplitRegistryNumber("15001234567890ABCDEFG"),
         "1500123456789 0ABCDEFG"},
        {"registry number of 13 characters", SplitRegistryNumber("1500123456789"), "1500123456789"},
        {"registry number past 43 characters", SplitRegistryNumber(QByteArray(13, 'a') + QByteArray(40, 'b')),
         QByteArray(13, 'a') + ' ' + QByteArray(30, 'b')},
        {"both join", JoinSlash("Çankaya", "Kızılay"), "Çankaya / Kızılay"},
        {"second empty", JoinSlash("Çankaya", ""), "Çankaya"},
        {"first empty", JoinSlash("", "Kızılay"), "Kızılay"},
        {"both empty", JoinSlash("", ""), ""},
        // Money cells of the museum schedule's exit columns print "0,00" when empty.
        {"money or zero, empty", FormatField("", FieldFormat::MoneyOrZero), "0,00"},
        {"money or zero, value", FormatField("12.5", FieldFormat::MoneyOrZero), "12,50"},
        {"total if positive", RunningValueIfPositive(1234.5), "1.234,50"},
        {"total if positive, zero", RunningValueIfPositive(0), ""},
        {"total if positive, negative", RunningValueIfPositive(-5), ""},
        {"total or zero", RunningValueOrZero(7), "7,00"},
        {"total or zero, negative", RunningValueOrZero(-5), "0,00"},
        {"currency", Currency(1234.5), "1.234,50 TL"},
        {"currency, negative", Currency(-3), "-3,00 TL"},
        {"currency, millions", Currency(1234567.125), "1.234.567,13 TL"},
        {"currency if positive", CurrencyIfPositive(0.01), "0,01 TL"},
        {"currency if positive, zero", CurrencyIfPositive(0), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.printed, c.expected) << c.name;
    // These two page styles differ from PageNumberText: one has a blank and no colon, the other a
    // colon and no blank.
    EXPECT_EQ(PageWordText(u"3"), u"Sayfa 3"_s);
    EXPECT_EQ(PageColonText(u"3"), u"Sayfa:3"_s);
}

TEST(SentenceInWords, PartsInOrderWithContinuation)
{
    double items = 3, quantity = 12.5, amount = 1234.05;
    bool continues = false;
    SentenceInWords sentence;
    QString year = u"2026"_s;
    // Parts are appended in order. text takes a string or a getter, count binds its variable by
    // reference and money takes a getter, so all of them are read only when build runs.
    // continuation adds its words only while its getter returns true.
    sentence.text([&] { return year; })
        .text(u" yılı "_s)
        .count(items)
        .text(u" kalem, "_s)
        .count(quantity)
        .text(u" adet, "_s)
        .money([&] { return amount; })
        .text(u"değerindeki taşınırın"_s)
        .continuation([&] { return continues; });
    struct Case
    {
        double items;
        bool continues;
        QString expected;
    };
    const Case cases[] = {
        {3, false,
         u"2026 yılı üç kalem, oniki virgül elli adet, binikiyüzotuzdört lira, beş kuruş değerindeki taşınırın"_s},
        // Numbers are read when the sentence is built, so it speaks of the page that ends.
        {5, true,
         u"2026 yılı beş kalem, oniki virgül elli adet, binikiyüzotuzdört lira, beş kuruş değerindeki "
         u"taşınırın devamı "
         u"sonraki sayfadadır."_s},
    };
    // The same sentence is rebuilt after the bound variables change, which shows that nothing is
    // cached between builds.
    for (const Case &c : cases) {
        items = c.items;
        continues = c.continues;
        EXPECT_EQ(sentence.build().toStdString(), c.expected.toStdString());
    }

    engine::Label label;
    // printIn puts a placeholder caption and hooks onPrint, which replaces the caption with the
    // built sentence at print time.
    sentence.printIn(label);
    ASSERT_EQ(label.caption, u"0"_s); // a placeholder, so that the label prints
    QString printed = label.caption;
    label.onPrint(printed);
    EXPECT_EQ(printed, sentence.build());
}

TEST(LabelSet, FindsByNameIgnoringLetterCase)
{
    // An inline JSON layout with three labels whose names differ only in their second letter.
    auto report = engine::LoadLayoutData(R"({"report": "QRTest", "bands": [
        {"kind": "detail", "height": 5, "elements": [
          {"type": "label", "name": "L1", "x": 0, "y": 0, "w": 5, "h": 5, "caption": "X"},
          {"type": "label", "name": "La", "x": 0, "y": 0, "w": 5, "h": 5, "caption": "X"},
          {"type": "label", "name": "Li", "x": 0, "y": 0, "w": 5, "h": 5, "caption": "X"}]}]})",
                                         u"test"_s);
    LabelSet boxes(*report, {u"L1"_s, u"La"_s, u"Li"_s});
    struct Case
    {
        const char16_t *name;
        const char16_t *found; // nullptr: no box
    };
    // find compares names ignoring the case of ASCII letters only; a trailing blank, a prefix or
    // an unknown name gives nullptr.
    const Case cases[] = {
        {u"L1", u"L1"},
        {u"l1", u"L1"},
        {u"LA", u"La"},
        {u"la", u"La"},
        // Only A-Z fold: the Turkish dotted capital and dotless small i are other letters.
        {u"LI", u"Li"},
        {u"Lİ", nullptr},
        {u"Lı", nullptr},
        {u"L6", nullptr},
        {u"L", nullptr},
        {u"L1 ", nullptr},
        {u"", nullptr},
    };
    for (const Case &c : cases) {
        const engine::Label *label = boxes.find(QStringView(c.name));
        if (c.found)
            EXPECT_TRUE(label && label->name == QStringView(c.found))
                << QString::fromUtf16(c.name).toStdString();
        else
            EXPECT_EQ(label, nullptr) << QString::fromUtf16(c.name).toStdString();
    }

    // The write-off record clears its boxes and marks the one named by the field's first character.
    boxes.clear();
    // mark returns whether a box of that name exists, and writes the caption only into that box;
    // after clear, the other boxes stay empty.
    EXPECT_TRUE(boxes.mark(u"L"_s + QChar(u'A'), u"X"_s));
    EXPECT_FALSE(boxes.mark(u"L9", u"X"_s));
    EXPECT_EQ(report->label(u"La"_s).caption, u"X"_s);
    EXPECT_EQ(report->label(u"L1"_s).caption, u""_s);
}

TEST(ShowTotal, ComputedFromSeveralAccumulators)
{
    double carried = 100, entered = 50.5, exited = 0;
    engine::Label label;
    // ShowTotal takes a getter, so the total can be any expression over several accumulators, read
    // at print time and passed through the given formatter.
    ShowTotal(
        label, [&] { return carried + entered - exited; }, RunningValueOrZero);
    // Until the label prints, its caption holds the placeholder 0.
    EXPECT_EQ(label.caption, u"0"_s);
    struct Case
    {
        double exited;
        const char16_t *printed;
    };
    // RunningValueOrZero prints 0,00 both for an exact zero (150.5 exited) and for 100 + 50.5 -
    // 200 = -49.5.
    const Case cases[] = {{0, u"150,50"}, {150.5, u"0,00"}, {200, u"0,00"}};
    for (const Case &c : cases) {
        exited = c.exited;
        QString value = label.caption;
        label.onPrint(value);
        EXPECT_EQ(value, QStringView(c.printed)) << c.exited;
    }
}

TEST(TestEnvelopes, FixedFieldsAndTheBreakAfterTheDataTag)
{
    using vesk::forms::testing::MakeEnvelope;
    // MakeEnvelope takes a code, fixed fields by number and rows, and writes each field of a row
    // followed by a bar.
    const Envelope plain =
        MakeEnvelope("X", "", {{40, u"kırk"_s}, {2, u"satır bir\r\nsatır iki"_s}}, {{u"a"_s}, {u"b"_s}});
    // Fixed fields come back as cp1254 bytes, line breaks included.
    EXPECT_EQ(plain.fixedField(40), ToCp1254(u"kırk"_s));
    EXPECT_EQ(plain.fixedField(2), ToCp1254(u"satır bir\r\nsatır iki"_s));
    EXPECT_EQ(plain.rows, (QByteArrayList{"a|", "b|"}));

    // breakAfterDataTag adds an empty first row, and a RowCursor started at row 1 skips it.
    const Envelope broken = MakeEnvelope("X", "", {}, {{u"a"_s}, {u"b"_s}}, {.breakAfterDataTag = true});
    EXPECT_EQ(broken.rows, (QByteArrayList{"", "a|", "b|"}));
    RowCursor rows(broken, 1);
    EXPECT_EQ(rows.current(), "a|");
    // Two advances from row 1 pass the last row, so hasMore turns false; reset returns the counter
    // to the cursor's first row, 1, not 0.
    rows.advance();
    rows.advance();
    EXPECT_FALSE(rows.hasMore());
    rows.reset();
    EXPECT_EQ(rows.counter(), 1);
}

TEST(ParseInteger, PlatformRules)
{
    // ParseInteger accepts leading blanks and a sign. It rejects empty input, trailing blanks,
    // decimals, letters and anything outside the 32-bit int range.
    EXPECT_EQ(ParseInteger("5"), 5);
    EXPECT_EQ(ParseInteger("  12"), 12);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // -2147483647 - 1 writes the int minimum without an out-of-range literal.
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char *bad : {"", " ", "-", "1.0", "12 ", "1a", "2147483648", "99999999999999999999"})
        EXPECT_THROW(ParseInteger(bad), ConversionError) << bad;
}

TEST(FieldPlace, MessagesNameTheRowFromOne)
{
    try {
        // ConvertAt runs the conversion and puts its place before any ConversionError message;
        // rows count from zero in code but from one in the message, so Row(2) reads Satır 3.
        ConvertAt(FieldPlace::Row(2), 4, [] { return ParseInteger("x"); });
        // Reached only when no exception was thrown.
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_TRUE(error.message().startsWith(u"Satır 3, alan 4: "_s)) << error.message().toStdString();
    }
    try {
        ConvertAt(FieldPlace::Fixed(), 9, [] { return ParseInteger("x"); });
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_TRUE(error.message().startsWith(u"Sabit alan 9: "_s)) << error.message().toStdString();
    }
}

TEST(BoldRule, UnnumberedRowsWithAnAmount)
{
    struct Case
    {
        const char *row;
        bool bold;
    };
    const Case cases[] = {
        {"1|2|3.00|6.00|Adet|Masa|", false}, // numbered
        {"|||6.00||TOPLAM|", true},          // the server's total line
        {"||||| Açıklama|", false},          // a remark without an amount
        {"1||||||", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsBoldRow(c.row, 4), c.bold) << c.row;
}

// A single detail label, empty at first, for FieldTable to fill.
const char *DetailLayout = R"({
  "report": "QRTest",
  "bands": [
    {"name": "Detail", "kind": "detail", "height": 5, "elements": [
      {"type": "label", "name": "EdDeger", "x": 10, "y": 0, "w": 50, "h": 5, "caption": ""}]}
  ]
})";

class FrameworkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { vesk::forms::testing::EnsureApplication(); }
};

TEST_F(FrameworkTest, FieldTableNamesTheRowAndFieldOfABadAmount)
{
    auto report = engine::LoadLayoutData(DetailLayout, u"test"_s);
    // FieldTable maps field 2 of a bar-separated row to EdDeger in Money format, and fill writes
    // the formatted text into its caption.
    FieldTable table(*report, {{2, u"EdDeger"_s, FieldFormat::Money}});
    table.fill("|1234.5|", FieldPlace::Row(0));
    EXPECT_EQ(report->label(u"EdDeger"_s).caption, u"1.234,50"_s);
    try {
        // A bad amount in row index 6 is reported as row 7, field 2.
        table.fill("|12a|", FieldPlace::Row(6));
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_TRUE(error.message().startsWith(u"Satır 7, alan 2: "_s)) << error.message().toStdString();
    }
    // A label the layout lacks makes the constructor throw FileFormatError, instead of failing at
    // print time.
    EXPECT_THROW(FieldTable(*report, {{1, u"Yok"_s}}), FileFormatError);
}

// The 250 mm bottom margin leaves room for only a few 10 mm detail rows per page; the page
// elements hold the page number and the total.
const char *TotalsLayout = R"({
  "report": "QRTest",
  "page": {"paper": "A4", "margins": {"top": 10, "left": 10, "right": 10, "bottom": 250}},
  "bands": [
    {"name": "Detail", "kind": "detail", "height": 10, "elements": [
      {"type": "label", "name": "EdDeger", "x": 10, "y": 0, "w": 50, "h": 5, "caption": ""}]}
  ],
  "page-elements": [
    {"type": "pagenumber", "name": "QRSysData1", "x": 10, "y": 280, "w": 30, "h": 5, "prefix": "Sayfa:  "},
    {"type": "label", "name": "EdToplam", "x": 100, "y": 280, "w": 30, "h": 5, "caption": "0"}
  ]
})";

// Page-level totals show what was printed up to the end of each page; the handler style of page
// number prints one blank after "Sayfa:".
TEST_F(FrameworkTest, PageLevelTotalsAndPageNumbers)
{
    // Cut keeps the rows between the two data tags: six amounts, 1000.5 and then 2 to 6.
    Envelope envelope = Envelope::Cut("<DATA>|1000.5|\r\n|2|\r\n|3|\r\n|4|\r\n|5|\r\n|6|\r\n<DATA>");
    auto report = engine::LoadLayoutData(TotalsLayout, u"test"_s);
    RowCursor rows(envelope);
    FieldTable detail(*report, {{2, u"EdDeger"_s}});
    double total = 0;
    // Switches the layout's two-blank prefix to the handler style checked below.
    UsePageNumberHandler(static_cast<engine::PageNumber &>(report->element(u"QRSysData1"_s)));
    ShowTotal(report->label(u"EdToplam"_s), total, RunningValue);
    // The total grows when a row prints, from field 2 of the printing row, so each page shows only
    // the rows printed so far.
    report->label(u"EdDeger"_s).onPrint = [&](QString &) { total += rows.printingAmount(2); };
    RowFetchSteps steps;
    steps.read = [&](const QByteArray &row, const FieldPlace &place) { detail.fill(row, place); };
    // Resetting the cursor and the total here makes each run start from the first row.
    report->beforePrint = [&] {
        rows.reset();
        total = 0;
    };
    // FetchRow fills the detail labels through steps.read and reports whether a row was delivered.
    report->onNeedData = [&](bool &more) { more = FetchRow(*report, rows, steps); };

    engine::PageStore store;
    engine::ReportGenerator generator(*report, store);
    generator.run();
    // Page 1 prints rows 1 to 3 (1000.5 + 2 + 3 = 1005.5), and page 2 adds 4 + 5 + 6 to reach
    // 1020.5, because the total is never reset between pages.
    ASSERT_EQ(store.pageCount(), 2); // 37 mm of rows: three rows of 10 mm a page
    auto has = [&](int page, const QString &text) {
        return store.pageContains(page, text, Qt::CaseSensitive);
    };
    EXPECT_TRUE(has(0, u"Sayfa: 1"_s));
    // The handler style prints a single blank after the colon.
    EXPECT_FALSE(has(0, u"Sayfa:  1"_s));
    EXPECT_TRUE(has(0, u"1.005,50"_s));
    EXPECT_TRUE(has(1, u"1.020,50"_s));
}

} // namespace

#include "engine/generator.h"
#include "engine/layout.h"
#include "forms/framework/boldrule.h"
#include "forms/framework/fieldplace.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/formats.h"
#include "forms/framework/pagelevel.h"
#include "forms/framework/rowfetch.h"
#include "text/cp1254.h"
#include "text/errors.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace Qt::StringLiterals;

namespace {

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

TEST(DottedCode, LevelCodes)
{
    EXPECT_EQ(DottedLevelCode(u"2550101"), u"255.01.01"_s);
    EXPECT_EQ(DottedLevelCode(u"2550"), u"255.0."_s);
    EXPECT_EQ(DottedLevelCode(u""), u".."_s);
}

TEST(Formats, StoredValuesAndFields)
{
    EXPECT_EQ(RunningValue(1234.5), "1.234,50");
    EXPECT_EQ(RunningValue(0), "0,00");
    EXPECT_EQ(RunningValue(0.1 + 0.2), "0,30");
    EXPECT_EQ(RunningValue(-1234567.125), "-1.234.567,13");
    EXPECT_EQ(PlainCount(12.5), "12,5");
    EXPECT_EQ(PlainCount(3), "3");
    EXPECT_EQ(PlainCount(1234567), "1234567");
    EXPECT_EQ(TwoDecimals(1234.5), "1.234,50");

    EXPECT_EQ(FormatField("1234.5", FieldFormat::Raw), "1234.5");
    EXPECT_EQ(FormatField("1234.5", FieldFormat::Money), "1.234,50");
    // An empty amount prints as an empty cell, not "0,00".
    EXPECT_EQ(FormatField("", FieldFormat::Money), "");
    EXPECT_EQ(FormatField("2026", FieldFormat::YearDate), "..../..../2026");
    EXPECT_EQ(FormatField("", FieldFormat::YearDate), "..../..../");
    EXPECT_THROW(FormatField("12,5x", FieldFormat::Money), ConversionError);
}

TEST(Formats, WordsAndPageNumbers)
{
    EXPECT_EQ(FromCp1254(CountInWords(5)), u"beş"_s);
    EXPECT_EQ(FromCp1254(CountInWords(12.5)), u"oniki virgül elli"_s);
    EXPECT_EQ(FromCp1254(MoneyInWords(12.05)), u"oniki lira, beş kuruş "_s);
    EXPECT_EQ(PageNumberPrefix(), u"Sayfa:  "_s);
    EXPECT_EQ(PageNumberText(u"3"), u"Sayfa: 3"_s);
}

TEST(ParseInteger, PlatformRules)
{
    EXPECT_EQ(ParseInteger("5"), 5);
    EXPECT_EQ(ParseInteger("  12"), 12);
    EXPECT_EQ(ParseInteger("-7"), -7);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char *bad : {"", " ", "-", "1.0", "12 ", "1a", "2147483648", "99999999999999999999"})
        EXPECT_THROW(ParseInteger(bad), ConversionError) << bad;
}

TEST(FieldPlace, MessagesNameTheRowFromOne)
{
    try {
        ConvertAt(FieldPlace::Row(2), 4, [] { return ParseInteger("x"); });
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

// A small report whose detail band shows field 2 of each row; rows with field 1 "G" are group
// markers whose field 2 goes to the page header.
const char *GroupLayout = R"({
  "report": "QRTest",
  "page": {"paper": "A4", "margins": {"top": 10, "left": 10, "right": 10, "bottom": 10}},
  "bands": [
    {"name": "Head", "kind": "pageHeader", "height": 10, "elements": [
      {"type": "label", "name": "EdGrup", "x": 10, "y": 0, "w": 50, "h": 5, "caption": ""}]},
    {"name": "Detail", "kind": "detail", "height": 5, "elements": [
      {"type": "label", "name": "EdDeger", "x": 10, "y": 0, "w": 50, "h": 5, "caption": ""}]}
  ]
})";

class FrameworkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "framework_test";
        static char *argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

TEST_F(FrameworkTest, MarkerRowsStartGroupPages)
{
    Envelope envelope = Envelope::Cut("<DATA>G|Birinci|\r\n|a|\r\n|b|\r\nG|Ikinci|\r\n|c|\r\n<DATA>");
    auto report = engine::LoadLayoutData(GroupLayout, u"test"_s);
    RowCursor rows(envelope);
    FieldTable detail(*report, {{2, u"EdDeger"_s}});
    engine::Label &group = report->label(u"EdGrup"_s);
    int groups = 0;
    std::vector<int> progress;
    RowFetchSteps steps;
    steps.read = [&](const QByteArray &row, const FieldPlace &place) { detail.fill(row, place); };
    steps.isMarker = [](const QByteArray &row) { return row.startsWith("G|"); };
    steps.startGroup = [&] { ++groups; };
    report->beforePrint = [&] { rows.reset(); };
    report->onNeedData = [&](bool &more) {
        progress.push_back(rows.progress());
        more = FetchRow(*report, rows, steps);
    };
    report->onStartPage = [&] {
        // The page starts while the counter stands on the marker row.
        if (rows.current().startsWith("G|"))
            SetCaption(group, rows.current().mid(2).chopped(1));
    };

    engine::PageStore store;
    engine::ReportGenerator generator(*report, store);
    generator.run();

    ASSERT_EQ(store.pageCount(), 2);
    EXPECT_EQ(groups, 2);
    auto texts = [&](int page) {
        QStringList out;
        for (const auto &item : store.page(page).texts)
            out << item.text;
        return out;
    };
    EXPECT_EQ(texts(0), (QStringList{u"Birinci"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(texts(1), (QStringList{u"Ikinci"_s, u"c"_s}));
    // (counter * 100) div rows - 1 before the counter advances: the first fetch reports -1.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), -1);
}

TEST_F(FrameworkTest, FieldTableNamesTheRowAndFieldOfABadAmount)
{
    auto report = engine::LoadLayoutData(GroupLayout, u"test"_s);
    FieldTable table(*report, {{2, u"EdDeger"_s, FieldFormat::Money}});
    table.fill("|1234.5|", FieldPlace::Row(0));
    EXPECT_EQ(report->label(u"EdDeger"_s).caption, u"1.234,50"_s);
    try {
        table.fill("|12a|", FieldPlace::Row(6));
        FAIL();
    } catch (const ConversionError &error) {
        EXPECT_TRUE(error.message().startsWith(u"Satır 7, alan 2: "_s)) << error.message().toStdString();
    }
    EXPECT_THROW(FieldTable(*report, {{1, u"Yok"_s}}), FileFormatError);
}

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
    Envelope envelope = Envelope::Cut("<DATA>|1000.5|\r\n|2|\r\n|3|\r\n|4|\r\n|5|\r\n|6|\r\n<DATA>");
    auto report = engine::LoadLayoutData(TotalsLayout, u"test"_s);
    RowCursor rows(envelope);
    FieldTable detail(*report, {{2, u"EdDeger"_s}});
    double total = 0;
    UsePageNumberHandler(static_cast<engine::PageNumber &>(report->element(u"QRSysData1"_s)));
    ShowTotal(report->label(u"EdToplam"_s), total, RunningValue);
    report->label(u"EdDeger"_s).onPrint = [&](QString &) { total += rows.printingAmount(2); };
    RowFetchSteps steps;
    steps.read = [&](const QByteArray &row, const FieldPlace &place) { detail.fill(row, place); };
    report->beforePrint = [&] {
        rows.reset();
        total = 0;
    };
    report->onNeedData = [&](bool &more) { more = FetchRow(*report, rows, steps); };

    engine::PageStore store;
    engine::ReportGenerator generator(*report, store);
    generator.run();
    ASSERT_EQ(store.pageCount(), 2); // 37 mm of rows: three rows of 10 mm a page
    auto has = [&](int page, const QString &text) {
        return store.pageContains(page, text, Qt::CaseSensitive);
    };
    EXPECT_TRUE(has(0, u"Sayfa: 1"_s));
    EXPECT_FALSE(has(0, u"Sayfa:  1"_s));
    EXPECT_TRUE(has(0, u"1.005,50"_s));
    EXPECT_TRUE(has(1, u"1.020,50"_s));
}

} // namespace

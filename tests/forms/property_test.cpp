/*
 * Google Test checks of the property and inventory forms. Each test builds an envelope of fixed
 * fields and rows, prepares it as a report the way the program does, runs the generator into a
 * page store, and then inspects the texts on each page by their content and by their boxes in
 * millimetres. The fixture's generate keeps the envelope, the prepared report and a fresh page
 * store, so each call replaces the pages of the one before. Position checks go through Within,
 * which filters a page's texts by a rectangle. NumberedFields makes rows whose values name their
 * own field, so finding a value in a column shows where that field printed. Many cases start with
 * a row the form never prints, and the property forms put a province marker row before their data
 * rows.
 */
#include "formtesting.h"

#include "forms/framework/formats.h"
#include "forms/property/untAList.h"
#include "forms/property/untDDok.h"
#include "forms/property/untMazList.h"
#include "forms/property/untTMF.h"
#include "forms/property/untTMI.h"
#include "forms/property/untTTesbit.h"
#include "forms/property/untYevmiye.h"
#include "report/preparation.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

namespace {

// A row whose field n reads "v<n>", for as many fields as asked; `set` overrides some.
QStringList NumberedFields(int count, const std::map<int, QString> &set = {})
{
    // Fields are numbered from 1, the way the forms and tests refer to them. For example,
    // NumberedFields(3, {{2, u"x"_s}}) gives v1, x, v3.
    QStringList row;
    for (int n = 1; n <= count; ++n)
        row << (set.count(n) ? set.at(n) : u"v%1"_s.arg(n));
    return row;
}

QStringList Marker(const QString &province)
{
    // A two-field row whose field 1 is "1". Property rows keep field 1 empty, and the tests expect
    // a row like this to open a new province and never print as a data row.
    return {u"1"_s, province};
}

// Every text on a page whose box lies within [from, to] horizontally and between top and bottom.
QStringList Within(const engine::PageStore &store, int page, double from, double to, double top,
                   double bottom)
{
    // The result follows the order of the page's texts in the store. Tests that compare exact
    // lists rely on that order.
    QStringList out;
    for (const engine::TextItem &item : store.page(page).texts) {
        const QRectF &box = item.boxMm;
        // Horizontal edges get 0.01 mm of slack, so a box that touches a column boundary still
        // counts; the vertical bounds are exact. For example, a box from 19.795 to 34.6 passes the
        // 19.8–34.6 column.
        if (box.left() >= from - 0.01 && box.right() <= to + 0.01 && box.top() >= top &&
            box.bottom() <= bottom)
            out << item.text;
    }
    return out;
}

class PropertyFormsTest : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before any test generates pages.
    static void SetUpTestSuite() { EnsureApplication(); }

    // Makes the form of the envelope's code as the program does and generates its pages.
    void generate(const Envelope &envelope)
    {
        // The envelope and prepared report stay in members so later checks can read them; the
        // back-page test reads the title of m_prepared.report.
        m_envelope = envelope;
        m_prepared = report::PrepareReport(m_envelope);
        // Only a Ready outcome carries a report to run. The failure message names the form code.
        ASSERT_EQ(m_prepared.outcome, report::PreparedReport::Outcome::Ready) << m_envelope.code.constData();
        // A new store on each call means a test that generates twice only inspects the latest
        // pages.
        m_store = std::make_unique<engine::PageStore>();
        engine::ReportGenerator generator(*m_prepared.report, *m_store);
        generator.run();
    }
    void generate(const QByteArray &code, const std::vector<QStringList> &rows,
                  std::map<int, QString> fixed = {})
    {
        // The fixed fields go third and the rows fourth to MakeEnvelope; the second argument is
        // left empty here.
        generate(MakeEnvelope(code, {}, fixed, rows));
    }

    const engine::PageStore &store() const { return *m_store; }
    int pages() const { return m_store->pageCount(); }
    QStringList strings(int page) const { return Strings(*m_store, page); }

    Envelope m_envelope;
    report::PreparedReport m_prepared;
    std::unique_ptr<engine::PageStore> m_store;
};

// ---------------------------------------------------------------------------------------------
// Column limits: each value of a row lands inside its column, millimetres from the paper's left
// edge, below the column headings.

struct Column
{
    // Left edge of the column, in millimetres from the paper's left edge.
    double from;
    double to;
    int field; // the value "v<field>" is looked for; 0: `text` instead
    QString text = {};
};

struct ColumnCase
{
    const char *code;
    // Upper search bound: only texts whose top is at or below this many millimetres count, which
    // keeps headings out. The test fixes the lower bound at 200 mm.
    double tableTop;
    // Number of fields in the single data row built with NumberedFields.
    int fieldCount;
    bool markers; // the property forms' rows come after a province's marker
    // The test fills these leading rows with ATLANIR and checks that this text is absent from the
    // page.
    int firstRow; // rows before it never print
    // Overrides passed to NumberedFields, used where a field must hold a number or be blank for
    // the form to treat the row as data.
    std::map<int, QString> set;
    // Several entries may share a range when cells stack in one column, as FORM2's fields 9, 10
    // and 11 do at 87.5–103.5.
    std::vector<Column> columns;
};

// One data row per form. The expected ranges are the layouts' column bounds, so changing a form's
// column widths means updating its entry here. Property forms blank every field before their
// sequence field; for FORM4 that is fields 1 to 3.
const ColumnCase ColumnCases[] = {
    {"DEMIRBAS",
     29.3,
     13,
     false,
     0,
     {},
     {{11.1, 19.6, 0, u"1"_s},
      {19.8, 34.6, 1},
      {35.9, 44.1, 2},
      {45.5, 81.2, 3},
      {82.0, 94.7, 4},
      {96.3, 129.4, 5},
      {129.3, 141.5, 6},
      {144.4, 156.8, 7},
      {158.2, 173.0, 8},
      {174.3, 183.6, 9},
      {185.2, 209.0, 10},
      {210.0, 231.2, 11},
      {232.2, 249.9, 13},
      {251.3, 286.0, 12}}},
    {"YEVMIYE",
     36.7,
     18,
     false,
     0,
     {{1, u"1"_s}, {10, u"10,00"_s}},
     {{11.3, 19.0, 0, u"1"_s},
      {20.3, 34.1, 2},
      {34.9, 43.6, 3},
      {44.9, 65.0, 4},
      {65.6, 74.6, 5},
      {75.1, 89.7, 6},
      {89.9, 100.7, 7},
      {101.3, 111.9, 8},
      {112.4, 129.3, 9},
      {129.6, 142.8, 0, u"10,00"_s},
      {145.5, 157.9, 11},
      {159.0, 173.6, 12},
      {174.6, 183.6, 13},
      {184.4, 193.9, 14},
      {194.7, 213.8, 15},
      {214.5, 233.6, 16},
      {234.4, 253.5, 17},
      {253.7, 286.0, 18}}},
    {"AMORTISMAN",
     42.3,
     20,
     false,
     1,
     {{15, u"15"_s}, {16, u"16"_s}, {17, u"17"_s}, {18, u"18"_s}, {19, u"19"_s}, {20, u"20"_s}},
     {{11.3, 17.6, 1},
      {18.5, 22.2, 2},
      {23.0, 26.7, 3},
      {27.5, 31.2, 4},
      {32.2, 49.7, 5},
      {51.0, 72.4, 6},
      {73.8, 87.0, 7},
      {87.8, 96.8, 8},
      {97.0, 114.7, 9},
      {115.6, 133.9, 10},
      {135.1, 143.0, 11},
      {143.9, 157.1, 12},
      {157.6, 164.2, 13},
      {165.0, 173.5, 14},
      {173.8, 192.1, 0, u"15,00"_s},
      {192.8, 211.1, 0, u"16,00"_s},
      {211.6, 229.9, 0, u"17,00"_s},
      {230.4, 248.7, 0, u"18,00"_s},
      {249.4, 267.7, 0, u"19,00"_s},
      {268.5, 286.8, 0, u"20,00"_s}}},
    {"ICMALX",
     60.0,
     10,
     false,
     1,
     {},
     {{10.6, 32.0, 1},
      {33.3, 128.5, 2},
      {129.9, 143.1, 3},
      {144.5, 169.1, 4},
      {170.4, 183.6, 5},
      {184.9, 207.7, 6},
      {209.0, 222.2, 7},
      {223.6, 248.2, 8},
      {249.5, 262.7, 9},
      {264.1, 286.9, 10}}},
    // The property forms' columns; the cells stacked in a column all lie inside it. The village cell
    // joins its two fields.
    {"FORM2",
     47.8,
     23,
     true,
     1,
     {{1, {}}, {2, {}}},
     {{9.5, 17.5, 3},     {17.5, 45.5, 4},    {17.5, 45.5, 0, u"v5 / v6"_s},
      {45.5, 61.5, 7},    {61.5, 87.5, 8},    {87.5, 103.5, 9},
      {87.5, 103.5, 10},  {87.5, 103.5, 11},  {103.5, 117.5, 12},
      {103.5, 117.5, 13}, {103.5, 117.5, 14}, {117.5, 135.5, 15},
      {135.5, 149.5, 16}, {149.5, 171.5, 17}, {171.5, 187.5, 18},
      {187.5, 207.5, 19}, {207.5, 223.5, 20}, {223.5, 239.5, 21},
      {239.5, 251.5, 22}, {251.5, 287.5, 23}}},
    {"FORM3",
     47.8,
     25,
     true,
     1,
     {{1, {}}, {2, {}}},
     {{9.5, 17.5, 3},     {17.5, 43.5, 4},    {17.5, 43.5, 0, u"v5 / v6"_s},
      {43.5, 58.5, 7},    {58.5, 82.5, 8},    {82.5, 97.5, 9},
      {82.5, 97.5, 10},   {82.5, 97.5, 11},   {97.5, 114.5, 12},
      {114.5, 148.5, 13}, {114.5, 148.5, 14}, {114.5, 148.5, 15},
      {114.5, 148.5, 16}, {148.5, 176.5, 17}, {148.5, 176.5, 18},
      {148.5, 176.5, 19}, {176.5, 196.5, 20}, {196.5, 214.5, 21},
      {214.5, 229.5, 22}, {229.5, 244.5, 23}, {244.5, 255.5, 24},
      {255.5, 287.5, 25}}},
    {"FORM4",
     47.8,
     27,
     true,
     1,
     {{1, {}}, {2, {}}, {3, {}}},
     {{9.5, 17.5, 4},     {17.5, 43.5, 5},    {17.5, 43.5, 0, u"v6 / v7"_s},
      {43.5, 58.5, 8},    {58.5, 82.5, 9},    {82.5, 97.5, 10},
      {82.5, 97.5, 11},   {82.5, 97.5, 12},   {97.5, 110.5, 13},
      {97.5, 110.5, 14},  {97.5, 110.5, 15},  {110.5, 127.5, 16},
      {127.5, 140.5, 17}, {140.5, 166.5, 18}, {140.5, 166.5, 19},
      {140.5, 166.5, 20}, {166.5, 186.5, 21}, {186.5, 201.5, 22},
      {201.5, 219.5, 23}, {219.5, 234.5, 24}, {234.5, 249.5, 25},
      {249.5, 260.5, 26}, {260.5, 287.5, 27}}},
    {"FORM6",
     47.8,
     24,
     true,
     1,
     {{1, {}}},
     {{9.5, 17.5, 2},     {17.5, 44.5, 3},    {17.5, 44.5, 0, u"v4 / v5"_s},
      {44.5, 59.5, 6},    {59.5, 85.5, 7},    {85.5, 101.5, 8},
      {85.5, 101.5, 9},   {85.5, 101.5, 10},  {101.5, 115.5, 11},
      {101.5, 115.5, 12}, {101.5, 115.5, 13}, {115.5, 132.5, 14},
      {132.5, 145.5, 15}, {145.5, 169.5, 16}, {145.5, 169.5, 17},
      {145.5, 169.5, 18}, {169.5, 184.5, 19}, {184.5, 203.5, 20},
      {203.5, 218.5, 21}, {218.5, 233.5, 22}, {233.5, 245.5, 23},
      {245.5, 287.5, 24}}},
    {"TASINMAZLIST",
     33.8,
     31,
     false,
     1,
     {{9, u"v9"_s}, {28, u"v28"_s}},
     {{9.5, 16.5, 30},
      {16.5, 33.5, 31},
      {16.5, 33.5, 1},
      {33.5, 61.5, 2},
      {61.5, 79.5, 3},
      {61.5, 79.5, 17},
      {79.5, 101.5, 4},
      {101.5, 125.5, 5},
      {101.5, 125.5, 6},
      {101.5, 125.5, 7},
      {125.5, 151.5, 22},
      {125.5, 151.5, 23},
      {125.5, 151.5, 24},
      {151.5, 167.5, 29},
      {151.5, 167.5, 8},
      {151.5, 167.5, 21},
      {167.5, 181.5, 18},
      {167.5, 181.5, 19},
      {167.5, 181.5, 20},
      {181.5, 193.5, 25},
      {181.5, 193.5, 26},
      {181.5, 193.5, 27},
      {193.5, 215.5, 0, u"v9 / v28"_s},
      {215.5, 230.5, 10},
      {230.5, 250.5, 11},
      {230.5, 250.5, 12},
      {250.5, 268.5, 13},
      {268.5, 287.5, 14}}},
};

TEST_F(PropertyFormsTest, EveryValueLandsInItsColumn)
{
    // Each form is generated afresh. SCOPED_TRACE tags failures with the code because all forms
    // share this loop.
    for (const ColumnCase &c : ColumnCases) {
        SCOPED_TRACE(c.code);
        // firstRow leading ATLANIR rows: AMORTISMAN gets one, DEMIRBAS none.
        std::vector<QStringList> rows(std::size_t(c.firstRow), QStringList{u"ATLANIR"_s});
        if (c.markers)
            rows.push_back(Marker(u"ANKARA"_s));
        rows.push_back(NumberedFields(c.fieldCount, c.set));
        generate(c.code, rows, {{1, u"2026"_s}});
        // Every check below looks at page 0 only.
        ASSERT_EQ(pages(), 1);
        EXPECT_FALSE(strings(0).contains(u"ATLANIR"_s));
        for (const Column &column : c.columns) {
            // Field 0 selects a literal instead. Examples: the position number "1" in DEMIRBAS's
            // first column; AMORTISMAN's input "15" printed in money form as "15,00"; a property
            // form's joined village cell such as "v5 / v6".
            const QString text = column.field ? u"v%1"_s.arg(column.field) : column.text;
            SCOPED_TRACE(text.toStdString());
            // The lower bound of 200 mm is the same for every form. A value that spills past its
            // column fails here, and the message gives the range.
            EXPECT_TRUE(Within(store(), 0, column.from, column.to, c.tableTop, 200).contains(text))
                << "not within " << column.from << "-" << column.to;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Durable-items listing

TEST_F(PropertyFormsTest, DurableItemsHeadingAndRegistryColumnFollowTheFixedFields)
{
    // Fixed field 2 selects the heading of the registry column. Values 0 to 3 each have a heading,
    // and an empty value gets the same heading as 3.
    const struct
    {
        QString kind;
        QString heading;
    } cases[] = {{u"0"_s, u"Sicil Numarası"_s},
                 {u"1"_s, u"Erişim Numarası"_s},
                 {u"2"_s, u"Barkod Numarası"_s},
                 {u"3"_s, u"Sicil No"_s},
                 {u""_s, u"Sicil No"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // Fixed field 1 prefixes the title, so Ankara Valiliği yields "Ankara Valiliği DEMİRBAŞ
        // DÖKÜMÜ".
        generate("DEMIRBAS", {NumberedFields(13)}, {{1, u"Ankara Valiliği"_s}, {2, c.kind}});
        EXPECT_TRUE(strings(0).contains(c.heading));
        EXPECT_TRUE(strings(0).contains(u"Ankara Valiliği DEMİRBAŞ DÖKÜMÜ"_s));
        EXPECT_TRUE(strings(0).contains(u"Sayfa: 1"_s));
    }
}

TEST_F(PropertyFormsTest, DurableItemsAreNumberedByTheirPlaceInTheList)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(NumberedFields(13, {{1, u"7"_s}}));
    generate("DEMIRBAS", rows);
    // Forty rows overflow one page, giving exactly two.
    ASSERT_EQ(pages(), 2);
    QStringList numbers;
    for (int page = 0; page < pages(); ++page)
        numbers += Within(store(), page, 11.1, 19.6, 29.3, 200);
    QStringList expected;
    for (int i = 1; i <= 40; ++i)
        expected << QString::number(i);
    EXPECT_EQ(numbers, expected);
    // The page label counts pages.
    EXPECT_TRUE(strings(1).contains(u"Sayfa: 2"_s));
}

// ---------------------------------------------------------------------------------------------
// Journal

constexpr double JournalSequenceFrom = 11.3, JournalSequenceTo = 19.0, JournalTop = 36.7;

// Builds an 18-field journal row. Field 1 is the sequence number, 3 the entry voucher number, 4
// the registry number, 10 the amount in printed money form, and 11 the voucher type.
QStringList JournalRow(const QString &number, const QString &amount, const QString &type = u"Fatura"_s,
                       const QString &entryNo = u"2026/1"_s, const QString &registry = u"S1"_s)
{
    return NumberedFields(18, {{1, number}, {3, entryNo}, {4, registry}, {10, amount}, {11, type}});
}

// The footer's entry total (under the total value column) and exit total (beside it).
std::pair<QString, QString> JournalTotals(const engine::PageStore &store, int page)
{
    // Both bands lie between 194 and 199.5 mm down the page. value(0) yields an empty string when
    // nothing prints there, so a missing total fails the comparison instead of throwing.
    const QStringList entry = Within(store, page, 111.6, 142.8, 194, 199.5);
    const QStringList exit = Within(store, page, 146.3, 179.6, 194, 199.5);
    return {entry.value(0), exit.value(0)};
}

TEST_F(PropertyFormsTest, JournalGroupNumberedFromOneOpensAPageAndTotalsCarryOn)
{
    // Rows numbered 1, 2, 3 fill page 1. The fourth row restarts at 1, which opens page 2.
    generate("YEVMIYE",
             {JournalRow(u"1"_s, u"1.000,00"_s), JournalRow(u"2"_s, u"2.000,00"_s),
              JournalRow(u"3"_s, u"500,25"_s, u"Çıkış"_s, {}), JournalRow(u"1"_s, u"10.000,00"_s),
              JournalRow(u"2"_s, u"250,00"_s, u"Çıkış"_s)},
             {{1, u"2026 Yılı"_s}});
    // Page 1 totals: entries are 1.000,00 + 2.000,00 = 3.000,00. The third row has no entry
    // voucher number and is Çıkış, so it adds only to the exits, which read 500,25.
    ASSERT_EQ(pages(), 2);
    EXPECT_EQ(Within(store(), 0, JournalSequenceFrom, JournalSequenceTo, JournalTop, 195),
              (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Within(store(), 1, JournalSequenceFrom, JournalSequenceTo, JournalTop, 195),
              (QStringList{u"1"_s, u"2"_s}));
    // The header from fixed field 1 repeats on the second page.
    EXPECT_TRUE(strings(1).contains(u"2026 Yılı"_s));
    // "Çıkış" counts as an exit; an entry voucher number as an entry; the last row is both.
    EXPECT_EQ(JournalTotals(store(), 0), std::pair(u"3.000,00 TL"_s, u"500,25 TL"_s));
    // Totals carry over. Entries: 3.000,00 + 10.000,00 + 250,00 = 13.250,00, where the last row
    // counts because it has an entry number. Exits: 500,25 + 250,00 = 750,25, where the last row
    // counts because it is Çıkış.
    EXPECT_EQ(JournalTotals(store(), 1), std::pair(u"13.250,00 TL"_s, u"750,25 TL"_s));
}

TEST_F(PropertyFormsTest, JournalFooterCountsTheRowsUpToIt)
{
    // A row that does not fit has been fetched when its page ends; it belongs to the next page's
    // total, not to this one's.
    std::vector<QStringList> rows;
    // Forty-five rows of 100,00 each, so the last page's cumulative entry total must be 4.500,00.
    for (int i = 1; i <= 45; ++i)
        rows.push_back(JournalRow(QString::number(i), u"100,00"_s));
    generate("YEVMIYE", rows);
    ASSERT_EQ(pages(), 2);
    // The first page's row count is read from the page rather than assumed, so the check follows
    // the layout's row height.
    const auto onFirst = Within(store(), 0, JournalSequenceFrom, JournalSequenceTo, JournalTop, 195).size();
    // These bounds only confirm that the rows really split over the two pages.
    ASSERT_GT(onFirst, 20);
    ASSERT_LT(onFirst, 45);
    // If 30 rows print on page 1, its entry total must be 3.000,00: the 31st row, already fetched
    // but overflowing, is not yet counted. The expected text uses the same Currency formatting,
    // decoded with FromCp1254.
    EXPECT_EQ(JournalTotals(store(), 0).first, FromCp1254(Currency(double(onFirst) * 100)));
    EXPECT_EQ(JournalTotals(store(), 1).first, u"4.500,00 TL"_s);
}

TEST_F(PropertyFormsTest, JournalBreaksLongRegistryNumbersAfterThirteenCharacters)
{
    // The first registry number is 20 characters long, the second exactly 13.
    generate("YEVMIYE", {JournalRow(u"1"_s, u"1,00"_s, u"Fatura"_s, u"1"_s, u"ABCDEFGHIJKLMNOPQRST"_s),
                         JournalRow(u"2"_s, u"1,00"_s, u"Fatura"_s, u"1"_s, u"ABCDEFGHIJKLM"_s)});
    const QStringList registry = Within(store(), 0, 44.9, 65.0, JournalTop, 195);
    // Only the longer number is broken: its first 13 characters, a space, then the remaining 7. A
    // number of exactly 13 characters stays whole.
    EXPECT_EQ(registry, (QStringList{u"ABCDEFGHIJKLM NOPQRST"_s, u"ABCDEFGHIJKLM"_s}));
    // The broken number takes two lines and its row grows to hold them.
    const engine::TextItem *first = Find(store(), 0, u"ABCDEFGHIJKLM NOPQRST"_s);
    const engine::TextItem *second = Find(store(), 0, u"ABCDEFGHIJKLM"_s);
    ASSERT_TRUE(first && second);
    // The second row's top must lie more than 5.8 mm below the first's.
    EXPECT_GT(second->boxMm.top() - first->boxMm.top(), 4.8 + 1.0);
}

TEST_F(PropertyFormsTest, JournalWithoutRowsPrintsItsHeadingsAndZeroTotals)
{
    // No rows and only fixed field 1.
    const Envelope envelope = MakeEnvelope("YEVMIYE", {}, {{1, u"2026"_s}}, {});
    // The form is built directly and its report run, without going through PrepareReport.
    TfrmYevmiye form(envelope);
    engine::PageStore pages;
    engine::ReportGenerator(form.report(), pages).run();
    ASSERT_EQ(pages.pageCount(), 1);
    const QStringList texts = Strings(pages, 0);
    EXPECT_TRUE(texts.contains(u"TAŞINIRIN ADI"_s));
    EXPECT_TRUE(texts.contains(u"2026"_s));
    // Both footer totals, entry and exit, print as 0,00 TL, and no other text on the page reads
    // that way.
    EXPECT_EQ(texts.count(u"0,00 TL"_s), 2);
}

// ---------------------------------------------------------------------------------------------
// Depreciation book

QStringList AssetRow(const QString &registry, const std::array<QString, 6> &amounts)
{
    // Field 5 holds the registry number and fields 15 to 20 the six amounts; amounts[0] goes to
    // field 15.
    std::map<int, QString> set{{5, registry}};
    for (int i = 0; i < 6; ++i)
        set[15 + i] = amounts[std::size_t(i)];
    return NumberedFields(20, set);
}

// The six totals of a page's footer, left to right.
QStringList BookTotals(const engine::PageStore &store, int page)
{
    // The span runs from the left of field 15's column to the right of field 20's in the
    // AMORTISMAN column case. Vertically it is the footer band from 196.0 to 201.5 mm.
    return Within(store, page, 173.8, 286.8, 196.0, 201.5);
}

TEST_F(PropertyFormsTest, DepreciationTotalsLeaveOutRowsWithoutRegistryNumber)
{
    // The first ATLANIR row is skipped. The row with an empty registry number prints, but it is
    // left out of the sums.
    generate("AMORTISMAN",
             {{u"ATLANIR"_s},
              AssetRow(u"S-1"_s, {u"1000.50"_s, u"200"_s, u"1037.5"_s, u"207.5"_s, u"300"_s, u"737.5"_s}),
              AssetRow({}, {u"9999"_s, u"9999"_s, u"9999"_s, u"9999"_s, u"9999"_s, u"9999"_s}),
              AssetRow(u"S-2"_s, {u"2000"_s, u"0"_s, u"2075"_s, u"0"_s, u"415"_s, u"1660"_s})},
             {{1, u"2026"_s}});
    ASSERT_EQ(pages(), 1);
    EXPECT_TRUE(strings(0).contains(u"YIL: 2026"_s));
    // The server's sub-total prints in money format but is not added.
    EXPECT_TRUE(strings(0).contains(u"9.999,00"_s));
    // Sums of the two registered rows, column by column: 1000.50 + 2000 = 3.000,50; 1037.5 + 2075
    // = 3.112,50; 300 + 415 = 715,00; 737.5 + 1660 = 2.397,50. Inputs use a dot decimal; totals
    // print with a comma decimal and dot thousands.
    EXPECT_EQ(BookTotals(store(), 0), (QStringList{u"3.000,50"_s, u"200,00"_s, u"3.112,50"_s, u"207,50"_s,
                                                   u"715,00"_s, u"2.397,50"_s}));
    EXPECT_TRUE(strings(0).contains(u"TOPLAM"_s));
}

TEST_F(PropertyFormsTest, DepreciationTotalsAreCumulativeOverThePages)
{
    std::vector<QStringList> rows{{u"ATLANIR"_s}};
    // Sixty registered rows of 10, 1, 10, 1, 1, 9.
    for (int i = 0; i < 60; ++i)
        rows.push_back(AssetRow(u"S-%1"_s.arg(i), {u"10"_s, u"1"_s, u"10"_s, u"1"_s, u"1"_s, u"9"_s}));
    generate("AMORTISMAN", rows);
    ASSERT_GE(pages(), 2);
    int printed = 0;
    for (int page = 0; page < pages(); ++page) {
        SCOPED_TRACE(page);
        // Adds the registry numbers printed on this page, read from field 5's column, to the
        // running count.
        printed += int(Within(store(), page, 32.2, 49.7, 42.3, 196.5).size());
        // The first and sixth totals are cumulative; after 25 rows they read 250,00 and 225,00.
        // Plain "%1,00" suffices because the largest value, 600, needs no thousands separator.
        EXPECT_EQ(BookTotals(store(), page).value(0), u"%1,00"_s.arg(printed * 10));
        EXPECT_EQ(BookTotals(store(), page).value(5), u"%1,00"_s.arg(printed * 9));
    }
    // Every row printed exactly once over all pages.
    EXPECT_EQ(printed, 60);
}

// ---------------------------------------------------------------------------------------------
// Property summary schedule

TEST_F(PropertyFormsTest, SummaryScheduleFillsItsHeaderAndKeepsRowsAboveTheSignatures)
{
    // A skipped first row, then forty rows whose field 1 is K0 to K39 so the pattern below can
    // pick them out.
    std::vector<QStringList> rows{{u"ATLANIR"_s}};
    for (int i = 0; i < 40; ++i)
        rows.push_back(NumberedFields(10, {{1, u"K%1"_s.arg(i)}}));
    // Fixed fields 1 to 9 fill the header and the signature block.
    generate("ICMALX", rows,
             {{1, u"EK 7/B"_s},
              {2, u"(TAPUDA KAYITLI)"_s},
              {3, u"Maliye"_s},
              {4, u"Ankara Defterdarlığı"_s},
              {5, u"31.12.2026"_s},
              {6, u"Ayşe KAYA"_s},
              {7, u"Şef"_s},
              {8, u"Ali ÖZ"_s},
              {9, u"Müdür"_s}});
    // Forty rows need two pages.
    ASSERT_EQ(pages(), 2);
    // Each fixed text, the title and the signature captions must also appear on the last page.
    for (const QString &text : {u"EK 7/B"_s, u"(TAPUDA KAYITLI)"_s, u"Maliye"_s, u"Ankara Defterdarlığı"_s,
                                u"31.12.2026"_s, u"Ayşe KAYA"_s, u"Şef"_s, u"Ali ÖZ"_s, u"Müdür"_s,
                                u"TAŞINMAZ İCMAL CETVELİ"_s, u"Kayıtlara Uygundur"_s, u"Düzenleyen"_s})
        EXPECT_TRUE(strings(1).contains(text)) << text.toStdString();
    // The signature block's position on page 1 serves as the limit for both pages.
    const engine::TextItem *signatures = Find(store(), 0, u"Kayıtlara Uygundur"_s);
    ASSERT_TRUE(signatures);
    for (int page = 0; page < 2; ++page) {
        for (const engine::TextItem &item : store().page(page).texts) {
            // Only texts matching K followed by digits are data rows; each must end above where
            // the signatures begin.
            if (QRegularExpression(u"^K\\d+$"_s).match(item.text).hasMatch()) {
                EXPECT_LT(item.boxMm.bottom(), signatures->boxMm.top()) << item.text.toStdString();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Property forms T.M.F.2, 3, 4, 6

struct PropertyCode
{
    const char *code;
    int fieldCount;
    // Field holding the row's sequence number, printed in the 9.5–17.5 mm column.
    int sequenceField;
    // Field holding the village. The next field holds the quarter, and the one before it the
    // district, which prints in the same column.
    int villageField;
    double villageFrom, villageTo; // the village cell's column
};

// Order matters: tests use PropertyCodes[0] for FORM2, [2] for FORM4 and [3] for FORM6.
const PropertyCode PropertyCodes[] = {
    {"FORM2", 23, 3, 5, 17.5, 45.5},
    {"FORM3", 25, 3, 5, 17.5, 43.5},
    {"FORM4", 27, 4, 6, 17.5, 43.5},
    {"FORM6", 24, 2, 4, 17.5, 44.5},
};

// A property row (field 1 empty: not a province) with its sequence number.
QStringList PropertyRow(const PropertyCode &form, const QString &sequence, std::map<int, QString> set = {})
{
    // Set after the caller's overrides, so field 1 is always blank and the row is never read as a
    // province marker.
    set[1] = QString();
    set[form.sequenceField] = sequence;
    return NumberedFields(form.fieldCount, set);
}

TEST_F(PropertyFormsTest, EachProvinceStartsItsOwnPageWithItsName)
{
    for (const PropertyCode &form : PropertyCodes) {
        SCOPED_TRACE(form.code);
        // The leading empty row is the one that never prints. Each marker then starts a page with
        // its province.
        generate(form.code, {{},
                             Marker(u"ANKARA"_s),
                             PropertyRow(form, u"d1"_s),
                             PropertyRow(form, u"d2"_s),
                             Marker(u"İZMİR"_s),
                             PropertyRow(form, u"d3"_s)});
        ASSERT_EQ(pages(), 2);
        const auto sequences = [&](int page) { return Within(store(), page, 9.5, 17.5, 47.8, 200); };
        EXPECT_EQ(sequences(0), (QStringList{u"d1"_s, u"d2"_s}));
        EXPECT_EQ(sequences(1), (QStringList{u"d3"_s}));
        const engine::TextItem *ili = Find(store(), 0, u"İLİ:"_s);
        ASSERT_TRUE(ili);
        // The province name is the only text within 20–115 mm across and 25–31 mm down.
        EXPECT_EQ(Within(store(), 0, 20, 115, 25, 31), (QStringList{u"ANKARA"_s}));
        EXPECT_EQ(Within(store(), 1, 20, 115, 25, 31), (QStringList{u"İZMİR"_s}));
        // Markers never print as rows.
        EXPECT_FALSE(strings(0).contains(u"1"_s));
    }
}

TEST_F(PropertyFormsTest, VillageCellJoinsVillageAndQuarter)
{
    const struct
    {
        QString village, quarter, printed;
    } cases[] = {{u"Bezirhane"_s, u"Merkez"_s, u"Bezirhane / Merkez"_s},
                 {{}, u"Etlik"_s, u"Etlik"_s},
                 {u"Sille"_s, {}, u"Sille"_s}};
    for (const PropertyCode &form : PropertyCodes) {
        SCOPED_TRACE(form.code);
        // Three rows under one KONYA marker; each sets the village field and the field after it.
        std::vector<QStringList> rows{{}, Marker(u"KONYA"_s)};
        for (const auto &c : cases)
            rows.push_back(PropertyRow(form, u"s"_s,
                                       {{form.villageField, c.village}, {form.villageField + 1, c.quarter}}));
        generate(form.code, rows);
        QStringList printed;
        for (const auto &c : cases)
            printed << c.printed;
        QStringList found = Within(store(), 0, form.villageFrom, form.villageTo, 47.8, 200);
        // NumberedFields leaves the district as v<villageField-1> in the same column. Removing it
        // leaves only the joined cells.
        found.removeAll(u"v%1"_s.arg(form.villageField - 1)); // the district above it
        // Both parts join with " / ". When either is empty the other prints alone, as the cases
        // show.
        EXPECT_EQ(found, printed);
    }
}

TEST_F(PropertyFormsTest, CommonPropertyHeadingsFollowTheCode)
{
    const struct
    {
        QByteArray code;
        QString heading, annex;
    } cases[] = {{"FORM4", u"ORTA MALLARI FORMU"_s, u"EK - 4"_s},
                 {"FORM5", u" GENEL HİZMET ALANLARI FORMU"_s, u"EK - 5"_s},
                 {"FORM9", u" GENEL HİZMET ALANLARI FORMU"_s, u"EK - 5"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.constData());
        // FORM5 and FORM9 have no PropertyCodes entry, so FORM4's row layout is reused for all
        // three codes.
        generate(c.code, {{}, Marker(u"ANKARA"_s), PropertyRow(PropertyCodes[2], u"1"_s)});
        // The FORM5 and FORM9 heading starts with a space, so the check needs it verbatim. Both
        // codes print the same heading and annex.
        EXPECT_TRUE(strings(0).contains(c.heading));
        EXPECT_TRUE(strings(0).contains(c.annex));
    }
}

TEST_F(PropertyFormsTest, AnnexSixNamesTheNextProvinceBesideThePageNumber)
{
    // PropertyCodes[3] is FORM6.
    const PropertyCode &form = PropertyCodes[3];
    // Nine rows fill a page: ANKARA's tenth row goes to page 2, which ends because KONYA begins.
    std::vector<QStringList> rows{{}, Marker(u"ANKARA"_s)};
    for (int i = 1; i <= 10; ++i)
        rows.push_back(PropertyRow(form, QString::number(i)));
    rows.push_back(Marker(u"KONYA"_s));
    rows.push_back(PropertyRow(form, u"11"_s));
    generate(form.code, rows);
    // Nine ANKARA rows on page 1, the tenth alone on page 2, and KONYA's row on page 3.
    ASSERT_EQ(pages(), 3);
    EXPECT_TRUE(strings(0).contains(u"Sayfa:  1"_s));
    // Only a page that ends because the next province begins names that province after a slash.
    // The label has two spaces after the colon.
    EXPECT_TRUE(strings(1).contains(u"Sayfa:  2 / KONYA"_s));
    EXPECT_TRUE(strings(2).contains(u"Sayfa:  3"_s));
    // Page 2 still carries ANKARA, the province its row belongs to.
    EXPECT_EQ(Within(store(), 1, 20, 115, 25, 31), (QStringList{u"ANKARA"_s}));

    // The other annexes print the page number alone.
    generate("FORM2", {{},
                       Marker(u"ANKARA"_s),
                       PropertyRow(PropertyCodes[0], u"1"_s),
                       Marker(u"KONYA"_s),
                       PropertyRow(PropertyCodes[0], u"2"_s)});
    // FORM2's first page also ends because KONYA begins, yet its label is the number alone.
    EXPECT_TRUE(strings(0).contains(u"Sayfa:  1"_s));
}

// ---------------------------------------------------------------------------------------------
// Property list

TEST_F(PropertyFormsTest, PropertyListAcquisitionCellAndUnreadFields)
{
    const struct
    {
        QString how, detail, printed;
    } cases[] = {{u"Satın Alma"_s, u"Tapu"_s, u"Satın Alma / Tapu"_s},
                 {{}, u"Hazineden devir"_s, u"Hazineden devir"_s},
                 {u"Bağış"_s, {}, u"Bağış"_s}};
    // The single empty first row is skipped.
    std::vector<QStringList> rows{{}};
    for (const auto &c : cases)
        rows.push_back(NumberedFields(31, {{9, c.how}, {28, c.detail}}));
    generate("TASINMAZLIST", rows);
    ASSERT_EQ(pages(), 1);
    QStringList printed;
    for (const auto &c : cases)
        printed << c.printed;
    EXPECT_EQ(Within(store(), 0, 193.5, 215.5, 33.8, 200), printed);
    // Fields 15 and 16 have no column, so their values never print.
    EXPECT_FALSE(strings(0).contains(u"v15"_s));
    EXPECT_FALSE(strings(0).contains(u"v16"_s));
}

// ---------------------------------------------------------------------------------------------
// Determination minutes

TEST_F(PropertyFormsTest, MinutesBordersForEveryCombinationOfTheFourFields)
{
    // Fields 33 (east), 32 (west), 34 (north), 35 (south). The east keeps its label; any other part
    // that opens the text prints its value alone.
    const struct
    {
        bool east, west, north, south;
        QString printed;
    } cases[] = {
        {false, false, false, false, {}},
        {true, false, false, false, u"Doğu: D"_s},
        {false, true, false, false, u"B"_s},
        {false, false, true, false, u"K"_s},
        {false, false, false, true, u"G"_s},
        {true, true, false, false, u"Doğu: D Batı: B"_s},
        {true, false, true, false, u"Doğu: D Kuzey: K"_s},
        {true, false, false, true, u"Doğu: D Güney: G"_s},
        {false, true, true, false, u"B Kuzey: K"_s},
        {false, true, false, true, u"B Güney: G"_s},
        {false, false, true, true, u"K Güney: G"_s},
        {true, true, true, false, u"Doğu: D Batı: B Kuzey: K"_s},
        {true, true, false, true, u"Doğu: D Batı: B Güney: G"_s},
        {true, false, true, true, u"Doğu: D Kuzey: K Güney: G"_s},
        {false, true, true, true, u"B Kuzey: K Güney: G"_s},
        {true, true, true, true, u"Doğu: D Batı: B Kuzey: K Güney: G"_s},
    };
    // The first full row is not printed. Each case row then fills its own page, giving sixteen
    // pages.
    std::vector<QStringList> rows{NumberedFields(38)};
    for (const auto &c : cases) {
        rows.push_back(NumberedFields(38, {{33, c.east ? u"D"_s : QString()},
                                           {32, c.west ? u"B"_s : QString()},
                                           {34, c.north ? u"K"_s : QString()},
                                           {35, c.south ? u"G"_s : QString()}}));
    }
    generate("TTESPIT", rows);
    ASSERT_EQ(pages(), int(std::size(cases)));
    for (int page = 0; page < pages(); ++page) {
        SCOPED_TRACE(page);
        const engine::TextItem *caption = Find(store(), page, u"8- Sınırları"_s);
        ASSERT_TRUE(caption);
        QString printed;
        for (const engine::TextItem &item : store().page(page).texts) {
            // The border text is whatever sits in the values' column (left edge at or beyond 86.5
            // mm) on the caption's line. If nothing is there the string stays empty, which is what
            // the case with all four fields empty expects.
            if (item.boxMm.left() >= 86.5 && qAbs(item.boxMm.top() - caption->boxMm.top()) < 0.01)
                printed = item.text;
        }
        // Pages follow the case order, so page i is checked against cases[i]; west and north alone
        // print "B Kuzey: K".
        EXPECT_EQ(printed, cases[page].printed);
    }
}

TEST_F(PropertyFormsTest, MinutesPrintOnePropertyPerPageFromTheSecondRow)
{
    // Field 9 carries the property number printed after TAŞINMAZ NO.
    const auto row = [](const QString &number, std::map<int, QString> set = {}) {
        set[9] = number;
        return NumberedFields(38, set);
    };
    // Row A is the first row and never prints; B and C each fill a page. B blanks field 8 and C
    // blanks field 36.
    generate("TTESPIT", {row(u"A"_s), row(u"B"_s, {{8, {}}}), row(u"C"_s, {{36, {}}})},
             {{1, u"Ankara Defterdarlığı"_s}});
    ASSERT_EQ(pages(), 2);
    EXPECT_TRUE(strings(0).contains(u"TAŞINMAZ NO: B"_s));
    EXPECT_TRUE(strings(1).contains(u"TAŞINMAZ NO: C"_s));
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const QStringList texts = strings(page);
        EXPECT_TRUE(texts.contains(u"Ankara Defterdarlığı"_s));
        EXPECT_TRUE(texts.contains(u"...../...../..........."_s));
        EXPECT_TRUE(texts.contains(u"İLÇE: v5"_s));
        // Composite cells join fields with " / ": fields 10, 11 and 12 make "v10 / v11 / v12", and
        // field 3 appears in two cells, once with 16 and once with 6.
        EXPECT_TRUE(texts.contains(u"v10 / v11 / v12"_s));
        EXPECT_TRUE(texts.contains(u"v13 / v14 / v15"_s));
        EXPECT_TRUE(texts.contains(u"v3 / v16"_s));
        EXPECT_TRUE(texts.contains(u"v3 / v6"_s));
        EXPECT_TRUE(texts.contains(u"v21"_s));
        EXPECT_TRUE(texts.contains(u"v17"_s));
        EXPECT_TRUE(texts.contains(u"TABLO I - VARSA FUZULİ ŞAGİL VEYA ŞAGİLLERİN"_s));
        // Every value prints in the values' column.
        for (const engine::TextItem &item : store().page(page).texts) {
            // Every field value prints between 86.5 and 200 mm across.
            if (item.text.startsWith(u"v"_s)) {
                EXPECT_GE(item.boxMm.left(), 86.5) << item.text.toStdString();
                EXPECT_LE(item.boxMm.right(), 200.0) << item.text.toStdString();
            }
        }
    }
    // The quarter, or the village without one; the locality with the street, or the street alone.
    EXPECT_TRUE(strings(0).contains(u"v7"_s));
    // With field 8 empty (B), field 7 prints; with it present (C), field 8 prints. With field 36
    // present (B), it joins field 38; with it empty (C), field 38 prints alone.
    EXPECT_TRUE(strings(1).contains(u"v8"_s));
    EXPECT_TRUE(strings(0).contains(u"v36 / v38"_s));
    EXPECT_TRUE(strings(1).contains(u"v38"_s));
}

TEST_F(PropertyFormsTest, MinutesBackPagePrintsOnceWithItsCaptions)
{
    // Three rows are given, yet the back page prints once and shows no field values.
    generate("TTESPITARKA", {NumberedFields(3), NumberedFields(3), NumberedFields(3)});
    ASSERT_EQ(pages(), 1);
    const QStringList texts = strings(0);
    for (const QString &text : {u"TABLO VI - TESPİTE İLİŞKİN BİLGİLER"_s,
                                u"TABLO VII - TAŞINMAZA AİT TESPİT VE TAHMİN EDİLEN BEDEL HESAP TUTANAĞI"_s,
                                u"TABLO VIII - İDARENİN YER VERMEK İSTEDİĞİ TAŞINMAZA AİT DİĞER BİLGİLER"_s,
                                u"TESPİTİ YAPANLARIN"_s, u"BİLİRKİŞİLERİN"_s, u"İŞGALCİLERİN"_s})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    EXPECT_FALSE(texts.contains(u"v1"_s));
    int underlined = 0;
    for (const engine::TextItem &item : store().page(0).texts) {
        // Counts each ADI SOYADI, ÜNVANI and İMZASI caption and checks that its font is
        // underlined.
        if (item.text == u"ADI SOYADI" || item.text == u"ÜNVANI" || item.text == u"İMZASI") {
            EXPECT_TRUE(store().font(item.font).underline) << item.text.toStdString();
            ++underlined;
        }
    }
    // Nine such captions in all.
    EXPECT_EQ(underlined, 9);
    // The prepared report's title identifies the back-page report.
    EXPECT_EQ(m_prepared.report->title, u"Taşınmaz Tespit Tutanağı Arka Sayfası"_s);
}

TEST_F(PropertyFormsTest, MinutesBackPageNeedsNoRows)
{
    const Envelope envelope = MakeEnvelope("TTESPITARKA", {}, {}, {});
    // The form is built with no fixed fields and no rows, and the QRTespitArka report is selected
    // by name.
    TfrmTTesbit form(envelope);
    engine::PageStore pages;
    engine::ReportGenerator(form.report(u"QRTespitArka"_s), pages).run();
    // The back page still yields exactly one page.
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_TRUE(Strings(pages, 0).contains(u"İŞGALCİLERİN"_s));
}

} // namespace

/*
 * Builds the T.M.Y.9, T.M.Y.10, T.M.Y.5E and T.M.Y.5A voucher forms from numbered fixed fields and
 * row lists, then checks the laid-out text by its position in millimetres. Generate makes an
 * envelope, constructs the form from the envelope kept in the same FormRun, and runs the report
 * generator once to fill the page store. The FormRun stays on the heap, so the envelope, form and
 * store keep their addresses while the tests read pages. The tests cover column placement,
 * subtotals carried over page breaks, the write-off sentence and boxes, signer placement, fallback
 * fields and the museum form's joined cells.
 */
#include "formtesting.h"

#include "forms/framework/formats.h"
#include "forms/tmy/untTMY05A.h"
#include "forms/tmy/untTMY05E.h"
#include "forms/tmy/untTMY09.h"
#include "forms/tmy/untTMY10.h"
#include "text/cp1254.h"
#include "text/numbers.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

// Declared in the namespace that holds QString, so gtest finds it by argument-dependent lookup and
// prints QString values as quoted text in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A generated form and its pages.
struct FormRun
{
    // The input the form reads; MakeEnvelope fills it before the form is constructed.
    Envelope envelope;
    std::unique_ptr<ReportForm> form;
    // Filled by the generator; every lookup below reads text items and their millimetre boxes from
    // here.
    engine::PageStore store;

    int pages() const { return store.pageCount(); }
    QStringList strings(int page) const { return Strings(store, page); }
    const engine::TextItem *find(int page, const QString &text) const { return Find(store, page, text); }
    // The nearest text right of `caption` on the same line, starting at or after `fromMm`.
    QString beside(int page, const QString &caption, double fromMm) const
    {
        // With no caption there is no line to compare against, so the result is empty.
        const engine::TextItem *label = find(page, caption);
        const engine::TextItem *nearest = nullptr;
        if (!label)
            return {};
        // A candidate must sit within 0.3 mm of the caption's top and start at or after fromMm,
        // and the leftmost candidate wins. For example, with a caption at top 120.0 and amounts at
        // left 180 and 190, both at top 120.2, the one at 180 is returned.
        for (const engine::TextItem &item : store.page(page).texts) {
            if (&item != label && item.boxMm.left() >= fromMm &&
                qAbs(item.boxMm.top() - label->boxMm.top()) < 0.3 &&
                (!nearest || item.boxMm.left() < nearest->boxMm.left()))
                nearest = &item;
        }
        return nearest ? nearest->text : QString();
    }
};

// The tag is set before report() is taken, so it can shape the layout. The T.M.Y.5 tests pass 1 or
// 2 here with variant "G" or "C"; the others keep 0.
template<typename Form>
std::unique_ptr<FormRun> Generate(const QByteArray &code, const QByteArray &variant,
                                  const std::map<int, QString> &fixed, const std::vector<QStringList> &rows,
                                  int tag = 0)
{
    auto run = std::make_unique<FormRun>();
    run->envelope = MakeEnvelope(code, variant, fixed, rows);
    run->form = std::make_unique<Form>(run->envelope);
    run->form->setTag(tag);
    engine::ReportGenerator generator(run->form->report(), run->store);
    generator.run();
    return run;
}

// A receipt or write-off row: sequence, code, name, unit, quantity, unit price, amount.
QStringList ListRow(int number, const QString &quantity, const QString &amount)
{
    // Only the sequence number, quantity and amount vary; the code, name, unit and unit price are
    // the same in every row.
    return {QString::number(number),
            u"2530201020003"_s,
            u"Dizüstü Bilgisayar"_s,
            u"Adet"_s,
            quantity,
            u"18.750,00"_s,
            amount};
}

std::vector<QStringList> ListRows(int count)
{
    std::vector<QStringList> rows;
    // Quantities cycle through i % 3 + 1, so rows 1, 2 and 3 get 2, 3 and 1. Amounts are i * 100
    // followed by ".50", so row 1 gets "100.50" and row 26 gets "2600.50".
    for (int i = 1; i <= count; ++i)
        rows.push_back(ListRow(i, QString::number(i % 3 + 1), u"%1.50"_s.arg(i * 100)));
    return rows;
}

class VoucherTest : public ::testing::Test
{
protected:
    // Runs once for the suite, before any form is built.
    static void SetUpTestSuite() { EnsureApplication(); }
};

// A column of a form's row table: the text a row's field prints and the column's limits.
struct Cell
{
    // The text as printed, which can differ from the input: a quantity "5" prints "5,00", and the
    // police code "2550101010001" prints "255.01.01.01.00.01".
    QString text;
    // fromMm and toMm are the horizontal limits that the printed box must lie within.
    double fromMm;
    double toMm;
    int line = 0; // the text line of a two-line row
};

// One form's check: how to generate it, the vertical band of its row table, and where each field
// of the single row must land.
struct ColumnCase
{
    const char *name;
    std::function<std::unique_ptr<FormRun>()> generate;
    TableArea rows;
    std::vector<Cell> cells;
};

TEST_F(VoucherTest, EveryValueLandsInsideItsColumn)
{
    // Each field carries its own marker, so the place where a marker is printed shows which column
    // received that field. Numeric fields come back formatted, as "5" does in "5,00".
    const QStringList listRow{u"17"_s, u"K2"_s, u"Adı3"_s, u"Br4"_s, u"5"_s, u"F6"_s, u"7"_s};
    const std::vector<Cell> listCells9{{u"17"_s, 19.1, 30.7},     {u"K2"_s, 30.7, 56.1},
                                       {u"Adı3"_s, 56.1, 134.9},  {u"Br4"_s, 134.9, 146.8},
                                       {u"5,00"_s, 146.8, 160.6}, {u"F6"_s, 160.6, 178.6},
                                       {u"7,00"_s, 178.6, 199.5}};
    const std::vector<Cell> listCells10{{u"17"_s, 19.1, 28.6},     {u"K2"_s, 28.6, 74.1},
                                        {u"Adı3"_s, 74.1, 134.9},  {u"Br4"_s, 134.9, 146.8},
                                        {u"5,00"_s, 146.8, 160.6}, {u"F6"_s, 160.6, 178.6},
                                        {u"7,00"_s, 178.6, 199.5}};
    // The museum form takes 20 fields and the police form 8. The expected cells below show that
    // both print fields in an order of their own; C10 and Y11 share a column on two lines, and
    // Y15/Y16 and D17/D18 are each joined with a space.
    const QStringList museumRow{u"17"_s,  u"2"_s,   u"P3"_s,  u"4"_s,   u"B5"_s,  u"A6"_s,  u"S7"_s,
                                u"K8"_s,  u"G9"_s,  u"C10"_s, u"Y11"_s, u"Y12"_s, u"E13"_s, u"S14"_s,
                                u"Y15"_s, u"Y16"_s, u"D17"_s, u"D18"_s, u"C19"_s, u"Y20"_s};
    const QStringList policeRow{u"17"_s, u"2"_s,  u"P3"_s, u"4"_s,
                                u"B5"_s, u"A6"_s, u"S7"_s, u"2550101010001"_s};

    const ColumnCase cases[] = {
        {"T.M.Y.9", [&] { return Generate<TfrmTMY9>("TMY9", "", {}, {listRow}); }, {59.0, 235.6}, listCells9},
        {"T.M.Y.10",
         [&] { return Generate<TfrmTMY10>("TMY10", "", {}, {listRow}); },
         {50.5, 117.0},
         listCells10},
        {"T.M.Y.5E",
         [&] { return Generate<TfrmTMY5E>("TMY5E", "G", {}, {policeRow}, 1); },
         {70.0, 203.0},
         {{u"17"_s, 19.1, 27.3},
          {u"255.01.01.01.00.01"_s, 27.3, 52.9},
          {u"S7"_s, 52.9, 77.3},
          {u"A6"_s, 77.3, 134.9},
          {u"B5"_s, 134.9, 146.8},
          {u"2,00"_s, 146.8, 160.6},
          {u"P3"_s, 160.6, 178.6},
          {u"4,00"_s, 178.6, 199.5}}},
        {"T.M.Y.5A",
         [&] { return Generate<TfrmTMY5A>("TMY5A", "G", {}, {museumRow}, 1); },
         {65.5, 140.0},
         {{u"17"_s, 8.7, 20.4},
          {u"K8"_s, 20.4, 42.9},
          {u"S7"_s, 42.9, 66.7},
          {u"A6"_s, 66.7, 90.5},
          {u"B5"_s, 90.5, 99.5},
          {u"2,00"_s, 99.5, 110.3},
          {u"P3"_s, 110.3, 122.0},
          {u"4,00"_s, 122.0, 137.3},
          {u"G9"_s, 137.3, 153.2},
          {u"C10"_s, 153.2, 168.0},
          {u"Y11"_s, 153.2, 168.0, 1},
          {u"Y12"_s, 168.0, 187.6},
          {u"E13"_s, 187.6, 205.1},
          {u"C19"_s, 205.1, 219.3},
          {u"S14"_s, 219.3, 231.0},
          {u"Y15 Y16"_s, 231.0, 246.3},
          {u"D17 D18"_s, 256.9, 270.9},
          {u"Y20"_s, 270.9, 287.9}}},
    };
    for (const ColumnCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = c.generate();
        ASSERT_EQ(run->pages(), 1);
        // The first cell's item fixes the row top. Each later cell is measured from it, so a
        // line-0 cell must share that top and a line-1 cell must sit about 4.2 mm lower, within
        // 0.5 mm.
        const engine::TextItem *first = nullptr;
        for (const Cell &cell : c.cells) {
            SCOPED_TRACE(cell.text.toStdString());
            const engine::TextItem *item = nullptr;
            for (const engine::TextItem &text : run->store.page(0).texts) {
                // The row's own cell, not a footer that prints the same amount.
                if (text.text == cell.text && text.boxMm.top() > c.rows.topMm &&
                    text.boxMm.bottom() < c.rows.bottomMm && (!item || text.boxMm.top() < item->boxMm.top()))
                    item = &text;
            }
            ASSERT_TRUE(item);
            // Both edges must fall inside the column, so a value that spills over either border
            // fails.
            EXPECT_GE(item->boxMm.left(), cell.fromMm);
            EXPECT_LE(item->boxMm.right(), cell.toMm);
            if (!first)
                first = item;
            // A second-line cell prints under the first line of the row.
            EXPECT_NEAR(item->boxMm.top() - first->boxMm.top(), cell.line * 4.2, 0.5);
        }
    }
}

// The receipt and the write-off record carry their subtotal over every page break; the receipt's
// last page has no footer, the write-off record's reads "Toplam Yekûn" with the total.
TEST_F(VoucherTest, CarriedTotalsAcrossPages)
{
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<FormRun>(const std::vector<QStringList> &)> generate;
        int rows;
        int pages;
        QString lastFooter;
        TableArea area;
    };
    // 45 rows fill two T.M.Y.9 pages, 26 rows fill three T.M.Y.10 pages, and 4 rows fit on one. An
    // empty lastFooter means the last page prints no "Toplam Yekûn".
    const Case cases[] = {
        {"T.M.Y.9",
         [](const auto &rows) { return Generate<TfrmTMY9>("TMY9", "", {}, rows); },
         45,
         2,
         {},
         {59.0, 235.6}},
        {"T.M.Y.10",
         [](const auto &rows) { return Generate<TfrmTMY10>("TMY10", "", {}, rows); },
         26,
         3,
         u"Toplam Yekûn"_s,
         {50.5, 117.0}},
        {"T.M.Y.10 on one page",
         [](const auto &rows) { return Generate<TfrmTMY10>("TMY10", "", {}, rows); },
         4,
         1,
         u"Toplam Yekûn"_s,
         {50.5, 117.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QStringList> rows = ListRows(c.rows);
        const auto run = c.generate(rows);
        ASSERT_EQ(run->pages(), c.pages);
        // This sum is never reset between pages, so each page's subtotal is the running total of
        // all rows up to and including that page.
        double carried = 0;
        for (int page = 0; page < c.pages; ++page) {
            SCOPED_TRACE(page);
            // Sequence numbers are read from the first column, 19.1 to 28.0 mm, inside the table
            // band. Only numbers from 1 to the row count are used; each adds field 6 of that input
            // row, parsed after conversion to CP1254.
            for (const QString &number : Column(run->store, page, 19.1, 28.0, c.area)) {
                bool ok = false;
                const int n = number.toInt(&ok);
                if (ok && n >= 1 && n <= c.rows)
                    carried += ParseAmount(ToCp1254(rows.at(n - 1).at(6)));
            }
            const bool last = page == c.pages - 1;
            // "Naklî Yekûn" prints on every page except the first.
            EXPECT_EQ(run->strings(page).contains(u"Naklî Yekûn"_s), page > 0);
            if (!last) {
                // 178.6 mm is where the amount column starts, so beside reads the printed amount.
                // The next page must carry the same text forward.
                EXPECT_EQ(run->beside(page, u"Ara Yekûn"_s, 178.6), FromCp1254(RunningValue(carried)));
                EXPECT_EQ(run->beside(page + 1, u"Naklî Yekûn"_s, 178.6),
                          run->beside(page, u"Ara Yekûn"_s, 178.6));
                EXPECT_FALSE(run->strings(page).contains(u"Toplam Yekûn"_s));
            } else {
                // The last page has no subtotal; whether it has a total depends on the form.
                EXPECT_FALSE(run->strings(page).contains(u"Ara Yekûn"_s));
                EXPECT_EQ(run->strings(page).contains(u"Toplam Yekûn"_s), !c.lastFooter.isEmpty());
                if (!c.lastFooter.isEmpty()) {
                    EXPECT_EQ(run->beside(page, c.lastFooter, 178.6), FromCp1254(RunningValue(carried)));
                }
            }
        }
    }
}

TEST_F(VoucherTest, WriteOffSentenceContinuesUntilTheLastPage)
{
    const auto run = Generate<TfrmTMY10>("TMY10", "", {}, ListRows(26));
    ASSERT_EQ(run->pages(), 3);
    for (int page = 0; page < 3; ++page) {
        const engine::TextItem *sentence =
            FindStarting(run->store, page, u"Yukarıda kodu, adı ve özellikleri, miktarı ve kayıtlı değeri"_s);
        ASSERT_TRUE(sentence);
        // The two earlier pages end with the continuation notice, and the third ends without it.
        // No page spells out a sum in lira.
        EXPECT_EQ(sentence->text.endsWith(u"taşınırların; devamı sonraki sayfadadır."_s), page < 2);
        EXPECT_EQ(sentence->text.endsWith(u"taşınırların;"_s), page == 2);
        EXPECT_FALSE(sentence->text.contains(u"lira"_s));
    }
    // 26 items; quantities 2, 3, 1 in turn make 53 pieces.
    EXPECT_EQ(
        FindStarting(run->store, 2, u"Yukarıda"_s)->text,
        u"Yukarıda kodu, adı ve özellikleri, miktarı ve kayıtlı değeri belirtilen toplam yirmialtı kalem ve "
        u"elliüç adetten oluşan taşınırların;"_s);
}

TEST_F(VoucherTest, WriteOffReasonAndDisposalBoxes)
{
    struct Case
    {
        QString reason, reasonText, disposal, disposalText;
        QStringList marked;
        bool reasonTextShown, disposalTextShown;
    };
    const Case cases[] = {
        {u"2"_s, u"Sel"_s, u"b"_s, u"Devir"_s, {u"L2"_s, u"Lb"_s}, false, false},
        {u"5 Diğer"_s, u"Sel baskını"_s, u"d"_s, u"Müzeye devir"_s, {u"L5"_s, u"Ld"_s}, true, true},
        // Letter case is ignored for the box, but the free text belongs to "d" only.
        {u"5"_s, u"Yangın"_s, u"D"_s, u"Müzeye devir"_s, {u"L5"_s, u"Ld"_s}, true, false},
        // Codes that name no box mark nothing and print no free text.
        {u"9"_s, u"Sel"_s, u"x"_s, u"Devir"_s, {}, false, false},
        {{}, u"Sel"_s, {}, u"Devir"_s, {}, false, false},
        // A disposal code is not a reason and a reason code is not a disposal.
        {u"a"_s, u"Sel"_s, u"1"_s, u"Devir"_s, {}, false, false},
    };
    const QStringList boxes{u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"L5"_s, u"La"_s, u"Lb"_s, u"Lc"_s, u"Ld"_s};
    for (const Case &c : cases) {
        SCOPED_TRACE((c.reason + u" / "_s + c.disposal).toStdString());
        // Fields 7 and 8 are the reason code and its text; fields 9 and 10 are the disposal code
        // and its text.
        const auto run = Generate<TfrmTMY10>(
            "TMY10", "", {{7, c.reason}, {8, c.reasonText}, {9, c.disposal}, {10, c.disposalText}},
            ListRows(2));
        ASSERT_EQ(run->pages(), 1);
        QStringList marked;
        for (const QString &box : boxes) {
            // A box counts as marked when its label has a caption, and the page must print exactly
            // one "X" for each marked box. As the cases show, a reason such as "5 Diğer" still
            // marks L5, and the free texts print only with reason 5 and disposal "d".
            if (!run->form->report().label(box).caption.isEmpty())
                marked << box;
        }
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(run->strings(0).count(u"X"_s), c.marked.size());
        EXPECT_EQ(run->strings(0).contains(c.reasonText), c.reasonTextShown);
        EXPECT_EQ(run->strings(0).contains(c.disposalText), c.disposalTextShown);
    }
}

TEST_F(VoucherTest, WriteOffRecordKeeperSignsTwiceUnlessAnotherIsNamed)
{
    const std::map<int, QString> keeper{
        {11, u"Ayşe KAYA"_s}, {12, u"Taşınır Kayıt Yetkilisi"_s}, {21, u"2026/7"_s}};
    // Fields 11 and 12 give the record keeper's name and title, and field 21 gives the record
    // number. With no other signer named, the keeper's name and title each print twice, and the
    // date prints as a blank dotted line.
    auto run = Generate<TfrmTMY10>("TMY10", "", keeper, ListRows(2));
    EXPECT_EQ(run->strings(0).count(u"Ayşe KAYA"_s), 2);
    EXPECT_EQ(run->strings(0).count(u"Taşınır Kayıt Yetkilisi"_s), 2);
    EXPECT_TRUE(run->strings(0).contains(u"TUTANAK SIRA NO: 2026/7"_s));
    EXPECT_TRUE(run->strings(0).contains(u"..../..../........."_s));

    std::map<int, QString> other = keeper;
    // Fields 24 and 25 name a second signer, who takes one of the keeper's two places.
    other[24] = u"Veli ÇAKIR"_s;
    other[25] = u"Memur"_s;
    run = Generate<TfrmTMY10>("TMY10", "", other, ListRows(2));
    EXPECT_EQ(run->strings(0).count(u"Ayşe KAYA"_s), 1);
    EXPECT_TRUE(run->strings(0).contains(u"Veli ÇAKIR"_s));
    EXPECT_TRUE(run->strings(0).contains(u"Memur"_s));
}

TEST_F(VoucherTest, PoliceVoucherSendingPlaceAndStoreFallBack)
{
    struct Case
    {
        QString f23, f24, f26, f31, place, store;
    };
    // The place comes from field 24 and falls back to field 23 when 24 is empty. The store comes
    // from field 26 and falls back to field 31.
    const Case cases[] = {
        {u"Yer23"_s, u"Yer24"_s, u"Depo26"_s, u"Oda31"_s, u"Yer24"_s, u"Depo26"_s},
        {u"Yer23"_s, {}, {}, u"Oda31"_s, u"Yer23"_s, u"Oda31"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place.toStdString());
        const auto run =
            Generate<TfrmTMY5E>("TMY5E", "G", {{23, c.f23}, {24, c.f24}, {26, c.f26}, {31, c.f31}},
                                {{u"1"_s, u"1"_s, u"1,00"_s, u"1.00"_s, u"Adet"_s, u"Masa"_s, {}, {}}}, 1);
        // 64.0 mm is taken as the start of the value column for these header captions.
        EXPECT_EQ(run->beside(0, u"GÖNDERİLEN YER"_s, 64.0), c.place);
        EXPECT_EQ(run->beside(0, u"GÖNDERİLEN DEPO /  AMBAR"_s, 64.0), c.store);
        EXPECT_EQ(run->beside(0, u"İDARESİ"_s, 64.0), u"EMNİYET GENEL MÜDÜRLÜĞÜ"_s);
        EXPECT_TRUE(run->strings(0).contains(u"10.82"_s));
        EXPECT_TRUE(run->strings(0).contains(u"T.M.Y. Örnek No: 5E"_s));
    }
}

TEST_F(VoucherTest, PoliceVoucherSignersGoToTheVouchersHalf)
{
    // Fields 18 to 21 hold the signers' titles and names.
    const std::map<int, QString> signers{
        {18, u"Başkomiser"_s}, {19, u"Ahmet YILMAZ"_s}, {20, u"Müdür"_s}, {21, u"Zeynep ÇELİK"_s}};
    const QStringList row{u"1"_s, u"1"_s, u"1,00"_s, u"1.00"_s, u"Adet"_s, u"Masa"_s, {}, {}};
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        const auto run = Generate<TfrmTMY5E>("TMY5E", tag == 1 ? "G" : "C", signers, {row}, tag);
        for (const QString &name : {u"Ahmet YILMAZ"_s, u"Zeynep ÇELİK"_s, u"Başkomiser"_s, u"Müdür"_s}) {
            const engine::TextItem *item = run->find(0, name);
            ASSERT_TRUE(item);
            // The page is split at 109 mm. With tag 1 and variant "G", the signers and the closing
            // sentence print in the left half; with tag 2 and variant "C", they print in the right
            // half.
            EXPECT_EQ(item->boxMm.left() < 109.0, tag == 1);
        }
        const engine::TextItem *sentence = FindStarting(run->store, 0, u"Yukarıda gösterilen "_s);
        ASSERT_TRUE(sentence);
        EXPECT_EQ(sentence->boxMm.left() < 109.0, tag == 1);
    }
}

TEST_F(VoucherTest, MuseumVoucherJoinsLeavesAndPages)
{
    struct Case
    {
        QString f15, f16, cell;
    };
    const Case cases[] = {
        {u"120"_s, u"240"_s, u"120 240"_s},
        {u"120"_s, {}, u"120 "_s},
        {{}, {}, u" "_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        // Twenty empty fields; only the sequence number, amount and the two joined fields 15 and
        // 16 (indexes 14 and 15) are set.
        QStringList row(20);
        row[0] = u"1"_s;
        row[3] = u"10.00"_s;
        row[14] = c.f15;
        row[15] = c.f16;
        const auto run = Generate<TfrmTMY5A>("TMY5A", "G", {}, {row}, 1);
        // The join always puts one space between the two values, even when one or both are empty,
        // so the single cell reads "120 ", or just " ".
        EXPECT_EQ(Column(run->store, 0, 231.0, 246.3, {65.5, 140.0}), QStringList{c.cell});
    }
}

TEST_F(VoucherTest, MuseumVoucherCarriesOverItsShortPages)
{
    std::vector<QStringList> rows;
    // Twelve rows with a long item name do not fit on one museum voucher page, so the output needs
    // two pages.
    for (int i = 1; i <= 12; ++i) {
        QStringList row(20);
        row[0] = QString::number(i);
        row[1] = u"1"_s;
        row[3] = u"%1.00"_s.arg(i * 1000);
        row[5] = u"Hitit Dönemi Gaga Ağızlı Testi"_s;
        rows.push_back(row);
    }
    const auto run = Generate<TfrmTMY5A>("TMY5A", "G", {}, rows, 1);
    ASSERT_EQ(run->pages(), 2);
    // 122.0 mm starts the museum form's amount column, so both calls read the printed amount. Page
    // 1 must carry forward page 0's subtotal, and that subtotal must not be empty.
    EXPECT_EQ(run->beside(1, u"Naklî Yekûn"_s, 122.0), run->beside(0, u"Ara Yekûn"_s, 122.0));
    EXPECT_FALSE(run->beside(0, u"Ara Yekûn"_s, 122.0).isEmpty());
    EXPECT_TRUE(FindStarting(run->store, 0, u"Yukarıda gösterilen "_s)
                    ->text.endsWith(u"devamı sonraki sayfadadır."_s));
    // The sentence on the last page states the total item count in words.
    EXPECT_TRUE(FindStarting(run->store, 1, u"Yukarıda gösterilen oniki kalem"_s));
    EXPECT_TRUE(run->strings(1).contains(u"T.M.Y. Örnek No: 5/A"_s));
}

} // namespace

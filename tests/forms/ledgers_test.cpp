/*
 * Checks the printed pages of the four T.M.Y. stock ledgers against known positions and totals.
 * Ledgers() describes each form once: how to build it, where its row and footer cells lie, and how
 * to write a movement row for it. Each test loops over those descriptions. generate builds an
 * envelope from item and movement rows, makes the form from it and runs the report generator into
 * a page store. footer and sequences then read text back from that store by millimetre ranges.
 * Each item row starts a new sheet, and the movement rows after it are counted into that sheet's
 * footer.
 */
#include "formtesting.h"

#include "forms/tmy/untTMY01.h"
#include "forms/tmy/untTMY02.h"
#include "forms/tmy/untTMY03.h"
#include "forms/tmy/untTMY04.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

// Lets gtest print a QString as quoted text in failure messages; it sits in Qt's namespace so
// argument-dependent lookup finds it beside QString.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The footer with the totals sits on the bottom margin, below the rows.
constexpr TableArea Footer{188.0, 196.0};

// Keeps the envelope, the form built from it and the generated pages together; generate hands it
// out by pointer so the envelope keeps its address after the form has been made from it.
struct FormRun
{
    Envelope envelope;
    std::unique_ptr<ReportForm> form;
    // Filled by the generator; every check in this file reads text positions from here.
    engine::PageStore store;
};

// How one ledger is written: its form, where its rows and footer cells are, and which fields of a
// movement row carry the sequence number, the entry quantity and amount, and what marks an exit.
struct Ledger
{
    const char *name;
    QByteArray code;
    // Builds this ledger's form from an envelope; generate calls it once per run.
    std::function<std::unique_ptr<ReportForm>(const Envelope &)> make;
    int fields;     // fields of a movement row
    TableArea rows; // the row area
    // Left and right edges, in mm, of the sequence-number column, which sequences() reads.
    double sequenceFrom, sequenceTo;
    bool pageWord; // "Sayfa: n" rather than the bare number
    // Footer cells: Kalan, entered, entered amount, exited, exited amount.
    std::array<std::pair<double, double>, 5> footer;
    // A movement row: an entry of `quantity` worth `amount`, or an exit.
    std::function<QStringList(int sequence, bool exit, int quantity, double amount)> movement;
};

// A row of `fields` empty strings; indexes are zero-based while field numbers start at 1, so field
// n is row[n - 1].
QStringList Blank(int fields)
{
    return QStringList(fields);
}

// Dot decimal, always two places: 125.5 becomes "125.50", which the forms print back as "125,50".
QString Amount(double value)
{
    return QString::number(value, 'f', 2);
}

// The piece ledgers: one row per piece, exited when its exit document number is filled.
std::function<QStringList(int, bool, int, double)> Pieces(int fields, int amountField, int exitField)
{
    // The quantity is ignored because each row is one piece. Field 5 takes the sequence number and
    // the 1-based amountField takes the amount. With Pieces(23, 14, 17), an exit of sequence 3
    // puts the amount in row[13] and "2026/3" in row[16].
    return [=](int sequence, bool exit, int, double amount) {
        QStringList row = Blank(fields);
        row[4] = QString::number(sequence);
        row[amountField - 1] = Amount(amount);
        if (exit)
            row[exitField - 1] = u"2026/%1"_s.arg(sequence);
        return row;
    };
}

const std::vector<Ledger> &Ledgers()
{
    // Built once on first use and shared by every test; EveryValueLandsInsideItsColumn pairs its
    // tables with this order by index.
    static const std::vector<Ledger> ledgers{
        {"T.M.Y.1",
         "TMY1",
         [](const Envelope &e) { return std::make_unique<TfrmTMY1>(e); },
         20,
         {53.0, 189.6},
         10.3,
         19.6,
         false,
         {{{11.9, 56.9}, {57.7, 83.1}, {84.7, 121.2}, {197.6, 247.1}, {249.2, 285.8}}},
         [](int sequence, bool exit, int quantity, double amount) {
             QStringList row = Blank(20);
             // T.M.Y.1 keeps entries and exits in separate fields. An entry writes fields 5, 9 and
             // 11, and an exit writes fields 12, 18 and 20, for sequence, quantity and amount.
             row[exit ? 11 : 4] = QString::number(sequence);
             row[exit ? 17 : 8] = QString::number(quantity);
             row[exit ? 19 : 10] = Amount(amount);
             return row;
         }},
        {"T.M.Y.2",
         "TMY2",
         [](const Envelope &e) { return std::make_unique<TfrmTMY2>(e); },
         23,
         {56.0, 189.6},
         10.3,
         19.6,
         false,
         {{{11.9, 42.1}, {82.3, 114.3}, {115.9, 145.5}, {216.2, 250.6}, {250.0, 286.5}}},
         Pieces(23, 14, 17)},
        {"T.M.Y.3",
         "TMY3",
         [](const Envelope &e) { return std::make_unique<TfrmTMY3>(e); },
         25,
         {57.5, 190.6},
         9.0,
         17.2,
         true,
         {{{10.8, 69.8}, {111.9, 161.4}, {180.7, 210.6}, {227.0, 249.0}, {250.6, 287.1}}},
         Pieces(25, 19, 23)},
        {"T.M.Y.4",
         "TMY4",
         [](const Envelope &e) { return std::make_unique<TfrmTMY4>(e); },
         28,
         {59.5, 189.6},
         9.0,
         18.3,
         true,
         {{{10.8, 69.8}, {129.1, 178.6}, {195.8, 225.4}, {214.0, 255.3}, {256.6, 287.1}}},
         Pieces(28, 22, 26)},
    };
    return ledgers;
}

// An item row holds the page number, item name, item code and unit. The code prints dotted, as
// 255.01.01.01.00.01, which the first test looks for.
QStringList Marker(const QString &page, const QString &name)
{
    return {page, name, u"2550101010001"_s, u"Adet"_s};
}

class LedgerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    static std::unique_ptr<FormRun> generate(const Ledger &ledger, const std::vector<QStringList> &rows)
    {
        auto run = std::make_unique<FormRun>();
        // Every ledger gets the same place name in fixed field 2 and a fixed field count of 9; the
        // rows follow as given.
        run->envelope =
            MakeEnvelope(ledger.code, "", {{2, u"Ankara - Çankaya"_s}}, rows, {.fixedFieldCount = 9});
        run->form = ledger.make(run->envelope);
        // The generator lays the form's report out into run->store; the pages can be read only
        // after run() returns.
        engine::ReportGenerator generator(run->form->report(), run->store);
        generator.run();
        return run;
    }

    // The five footer values of a page: Kalan, entered, entered amount, exited, exited amount.
    static QStringList footer(const Ledger &ledger, const FormRun &run, int page)
    {
        QStringList out;
        for (const auto &[from, to] : ledger.footer) {
            // The left edge is widened by 0.01 mm so that a value starting exactly on the cell
            // border is still caught. An empty cell reads as "?", so a mismatch shows which value
            // is missing.
            const QStringList cell = Column(run.store, page, from - 0.01, to, Footer);
            out << (cell.isEmpty() ? u"?"_s : cell.first());
            // Each value stays inside its cell.
            for (const engine::TextItem &item : run.store.page(page).texts) {
                // Only copies below the footer's top edge are held to the cell's right limit, so
                // the same text printed among the rows does not count.
                if (item.text == out.last() && item.boxMm.top() > Footer.topMm) {
                    EXPECT_LE(item.boxMm.right(), to + 0.01) << item.text.toStdString();
                }
            }
        }
        return out;
    }

    // The sequence numbers printed in the row area; their count is the number of movement rows on
    // that page.
    static QStringList sequences(const Ledger &ledger, const FormRun &run, int page)
    {
        return Column(run.store, page, ledger.sequenceFrom, ledger.sequenceTo, ledger.rows);
    }
};

TEST_F(LedgerTest, TwoItemsOfThreeMovementsEachGetTheirOwnSheet)
{
    for (const Ledger &l : Ledgers()) {
        SCOPED_TRACE(l.name);
        // Two items with three movements each. For T.M.Y.1, which adds quantities, page 0 takes 10
        // + 5 in worth 150,00 and 4 out, leaving 11. Page 1 takes 7 in and 7 + 1 out worth 80,00,
        // leaving -1.
        const auto run = generate(l, {Marker(u"12"_s, u"Kurşun Kalem"_s), l.movement(1, false, 10, 100),
                                      l.movement(2, false, 5, 50), l.movement(3, true, 4, 40),
                                      Marker(u"13"_s, u"Silgi"_s), l.movement(1, false, 7, 70),
                                      l.movement(2, true, 7, 70), l.movement(3, true, 1, 10)});
        // Each item row starts its own sheet, so two items give exactly two pages.
        ASSERT_EQ(run->store.pageCount(), 2);
        const QStringList first = Strings(run->store, 0), second = Strings(run->store, 1);
        EXPECT_TRUE(first.contains(u"Kurşun Kalem"_s));
        EXPECT_FALSE(first.contains(u"Silgi"_s));
        EXPECT_TRUE(second.contains(u"Silgi"_s));
        EXPECT_TRUE(first.contains(u"255.01.01.01.00.01"_s));
        // Ledgers with pageWord set print the page as "Sayfa: 12"; the others print the bare
        // number.
        EXPECT_TRUE(first.contains(l.pageWord ? u"Sayfa: 12"_s : u"12"_s));
        EXPECT_TRUE(second.contains(l.pageWord ? u"Sayfa: 13"_s : u"13"_s));
        if (l.code == "TMY1") {
            EXPECT_EQ(footer(l, *run, 0),
                      (QStringList{u"Kalan: 11"_s, u"15"_s, u"150,00"_s, u"4"_s, u"40,00"_s}));
            EXPECT_EQ(footer(l, *run, 1),
                      (QStringList{u"Kalan: -1"_s, u"7"_s, u"70,00"_s, u"8"_s, u"80,00"_s}));
        } else {
            // The piece ledgers count rows, and an exited piece still counts as entered. Page 0
            // has three pieces worth 100 + 50 + 40 = 190,00; one of them went out worth 40,00,
            // leaving 2.
            EXPECT_EQ(footer(l, *run, 0),
                      (QStringList{u"Kalan: 2"_s, u"3"_s, u"190,00"_s, u"1"_s, u"40,00"_s}));
            EXPECT_EQ(footer(l, *run, 1),
                      (QStringList{u"Kalan: 1"_s, u"3"_s, u"150,00"_s, u"2"_s, u"80,00"_s}));
        }
        // The form number is the code after "TMY": "TMY1".mid(3) is "1".
        EXPECT_TRUE(first.contains(u"T.M.Y. Örnek No: "_s + QString::fromLatin1(l.code.mid(3))));
    }
}

TEST_F(LedgerTest, RemainingStockArithmetic)
{
    // Index 0 is T.M.Y.1 and index 1 is T.M.Y.2, in the order Ledgers() builds them.
    const Ledger &consumables = Ledgers()[0];
    const Ledger &durables = Ledgers()[1];
    struct Case
    {
        const Ledger &ledger;
        std::vector<QStringList> movements;
        QStringList footer;
    };
    // Durables: five pieces entered, worth 1000 + 250.25 + 300 + 1200.5 + 10 = 2760.75. Two went
    // out, worth 250.25 + 1200.5 = 1450.75, leaving 3. Amounts print with a dot for thousands and
    // a comma for decimals.
    const Case cases[] = {
        // Ten in, four out: six remain.
        {consumables,
         {consumables.movement(1, false, 10, 125.5), consumables.movement(1, true, 4, 50.2)},
         {u"Kalan: 6"_s, u"10"_s, u"125,50"_s, u"4"_s, u"50,20"_s}},
        // Five pieces, two of them out: the exit amount is what those two were worth.
        {durables,
         {durables.movement(1, false, 1, 1000), durables.movement(2, true, 1, 250.25),
          durables.movement(3, false, 1, 300), durables.movement(4, true, 1, 1200.5),
          durables.movement(5, false, 1, 10)},
         {u"Kalan: 3"_s, u"5"_s, u"2.760,75"_s, u"2"_s, u"1.450,75"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ledger.name);
        std::vector<QStringList> rows{Marker(u"1"_s, u"Toner"_s)};
        rows.insert(rows.end(), c.movements.begin(), c.movements.end());
        const auto run = generate(c.ledger, rows);
        ASSERT_EQ(run->store.pageCount(), 1);
        EXPECT_EQ(footer(c.ledger, *run, 0), c.footer);
    }
}

TEST_F(LedgerTest, WhereItWentJoinsTheRecipientOnlyWhenThereIsOne)
{
    const Ledger &l = Ledgers()[0];
    QStringList alone = l.movement(1, true, 1, 10), joined = l.movement(2, true, 1, 10);
    // Field 16 says where the exit went and field 17 names the recipient; only the second row
    // fills both.
    alone[15] = u"Bilgi İşlem Şubesi"_s;
    joined[15] = u"Destek Hizmetleri"_s;
    joined[16] = u"Ali DEMİR"_s;
    const auto run = generate(l, {Marker(u"1"_s, u"Toner"_s), alone, joined});
    // 184.9 to 235.2 mm is the where-it-went column on T.M.Y.1; the recipient is joined with " / "
    // only when present.
    EXPECT_EQ(Column(run->store, 0, 184.9, 235.2, l.rows),
              (QStringList{u"Bilgi İşlem Şubesi"_s, u"Destek Hizmetleri / Ali DEMİR"_s}));
}

// A movement that does not fit on its item's page is fetched (and counted) while that page is still
// open; it must print on a continuation page of its own item, and the next item starts after it.
TEST_F(LedgerTest, OverflowingLastRowStaysWithItsItem)
{
    for (const Ledger &l : Ledgers()) {
        SCOPED_TRACE(l.name);
        std::vector<QStringList> many{Marker(u"1"_s, u"Dolu"_s)};
        for (int i = 1; i <= 80; ++i)
            many.push_back(l.movement(i, false, 1, 1));
        // A first run with 80 one-unit entries measures how many rows fit on page 0. The real run
        // then uses one row more, so exactly one row overflows.
        const int perPage = int(sequences(l, *generate(l, many), 0).size());
        ASSERT_GT(perPage, 3);

        std::vector<QStringList> rows{Marker(u"21"_s, u"Kurşun Kalem"_s)};
        for (int i = 1; i <= perPage + 1; ++i)
            rows.push_back(l.movement(i, false, 1, 10));
        rows.push_back(Marker(u"22"_s, u"Silgi"_s));
        rows.push_back(l.movement(1, false, 3, 5));
        rows.push_back(l.movement(2, false, 3, 5));
        const auto run = generate(l, rows);
        // There are three pages: item 21's full sheet, its continuation holding only the
        // overflowing row, then item 22.
        ASSERT_EQ(run->store.pageCount(), 3);

        const QStringList continued = Strings(run->store, 1);
        EXPECT_EQ(sequences(l, *run, 1), QStringList{QString::number(perPage + 1)});
        EXPECT_TRUE(continued.contains(u"Kurşun Kalem"_s));
        EXPECT_FALSE(continued.contains(u"Silgi"_s));
        EXPECT_TRUE(continued.contains(l.pageWord ? u"Sayfa: 21"_s : u"21"_s));
        const QString count = QString::number(perPage + 1);
        // If perPage were 20, this would be 21 entries of 10, "210,00". Only the first three
        // footer values are compared.
        const QString amount = u"%1,00"_s.arg((perPage + 1) * 10);
        // Counted when fetched: the page it did not fit on already shows it.
        EXPECT_EQ(footer(l, *run, 0).mid(0, 3), (QStringList{u"Kalan: "_s + count, count, amount}));
        EXPECT_EQ(footer(l, *run, 1).mid(0, 3), (QStringList{u"Kalan: "_s + count, count, amount}));

        EXPECT_TRUE(Strings(run->store, 2).contains(u"Silgi"_s));
        // Item 22 has two entries of quantity 3, worth 5 each. T.M.Y.1 counts quantities (6) and
        // the piece ledgers count rows (2); both total 10,00.
        const QString second = l.code == "TMY1" ? u"6"_s : u"2"_s;
        EXPECT_EQ(footer(l, *run, 2).mid(0, 3), (QStringList{u"Kalan: "_s + second, second, u"10,00"_s}));
    }
}

TEST_F(LedgerTest, RowsBeforeAnyItemPrintUnderABlankItemBlock)
{
    for (const Ledger &l : Ledgers()) {
        SCOPED_TRACE(l.name);
        // The first movement comes before any item row, so it gets a page with no item name or
        // code, and the item starts page 1.
        const auto run = generate(
            l, {l.movement(1, false, 2, 20), Marker(u"5"_s, u"Silgi"_s), l.movement(1, false, 1, 10)});
        ASSERT_EQ(run->store.pageCount(), 2);
        EXPECT_EQ(sequences(l, *run, 0), QStringList{u"1"_s});
        EXPECT_FALSE(Strings(run->store, 0).contains(u"Silgi"_s));
        EXPECT_FALSE(Strings(run->store, 0).contains(u"255.01.01.01.00.01"_s));
        EXPECT_TRUE(Strings(run->store, 1).contains(u"Silgi"_s));
    }
}

// A cell of a ledger's row table: the field, the column's limits and the text line it prints on.
struct Cell
{
    int field;
    double fromMm, toMm;
    // Which text line of the row the value prints on; lines are expected 4.2 mm apart, within 0.5
    // mm.
    int line = 0;
    // Money fields are written as the bare field number and looked for with ",00" appended.
    bool money = false;
};

TEST_F(LedgerTest, EveryValueLandsInsideItsColumn)
{
    // One table per ledger, in the order of Ledgers(). Fields may share a column on different
    // lines, as fields 3 and 14 of T.M.Y.3 do.
    const std::vector<std::vector<Cell>> tables{
        {{5, 10.3, 19.6},
         {6, 19.6, 34.9},
         {7, 34.9, 46.6},
         {8, 46.6, 71.2},
         {9, 71.2, 83.3, 0, true},
         {10, 83.3, 101.1},
         {11, 101.1, 122.0, 0, true},
         {12, 123.6, 132.8},
         {13, 132.8, 148.2},
         {14, 148.2, 160.3},
         {15, 160.3, 184.9},
         {18, 235.2, 247.7, 0, true},
         {19, 247.7, 265.4},
         {20, 265.4, 286.3, 0, true}},
        {{5, 10.3, 19.6},
         {6, 19.6, 32.5},
         {7, 32.5, 42.1},
         {8, 42.1, 66.7},
         {9, 66.7, 77.5},
         {10, 77.5, 91.8},
         {11, 91.8, 104.0},
         {12, 104.0, 114.8},
         {13, 114.8, 132.3},
         {14, 132.3, 146.1, 0, true},
         {15, 147.6, 163.0},
         {16, 163.0, 176.2},
         {17, 176.2, 186.8},
         {18, 186.8, 201.1},
         {19, 201.1, 219.9},
         {20, 219.9, 233.6},
         {21, 233.6, 251.1},
         {22, 251.1, 264.3},
         {23, 264.3, 286.5}},
        {{5, 9.0, 17.2},     {6, 17.2, 31.2},       {7, 31.2, 40.7},
         {8, 40.7, 50.8},    {9, 50.8, 70.1},       {10, 70.1, 90.2},
         {11, 90.2, 104.0},  {12, 104.0, 116.7},    {4, 116.7, 128.1},
         {13, 128.1, 134.4}, {3, 134.4, 149.2},     {14, 134.4, 149.2, 1},
         {15, 149.2, 161.9}, {16, 149.2, 161.9, 1}, {17, 161.9, 169.6},
         {18, 169.6, 177.8}, {2, 192.4, 200.8},     {19, 200.8, 211.1, 0, true},
         {20, 211.1, 225.7}, {21, 227.5, 236.8},    {22, 236.8, 249.5},
         {23, 249.5, 258.8}, {24, 258.8, 270.1},    {25, 270.1, 287.6}},
        {{5, 9.0, 18.3},        {6, 18.3, 32.8},       {7, 18.3, 32.8, 1},
         {8, 32.8, 43.9},       {9, 43.9, 63.5},       {10, 63.5, 73.8},
         {11, 63.5, 73.8, 1},   {12, 73.8, 95.2},      {13, 95.2, 123.3},
         {14, 123.3, 139.4},    {15, 123.3, 139.4, 1}, {16, 139.4, 159.8},
         {17, 159.8, 179.1},    {18, 159.8, 179.1, 1}, {19, 159.8, 179.1, 2},
         {20, 179.1, 196.3},    {21, 179.1, 196.3, 1}, {22, 214.0, 226.0, 0, true},
         {23, 226.0, 237.6},    {24, 239.4, 255.9},    {25, 239.4, 255.9, 1},
         {26, 239.4, 255.9, 2}, {27, 255.9, 267.8},    {28, 267.8, 287.6}},
    };
    for (size_t i = 0; i < tables.size(); ++i) {
        const Ledger &l = Ledgers()[i];
        SCOPED_TRACE(l.name);
        QStringList row = Blank(l.fields);
        for (const Cell &cell : tables[i])
            row[cell.field - 1] = cell.money ? QString::number(cell.field) : u"v%1"_s.arg(cell.field);
        const auto run = generate(l, {Marker(u"1"_s, u"Toner"_s), row});
        ASSERT_EQ(run->store.pageCount(), 1);
        double rowTop = 0;
        for (const Cell &cell : tables[i]) {
            const QString text = cell.money ? u"%1,00"_s.arg(cell.field) : u"v%1"_s.arg(cell.field);
            SCOPED_TRACE(text.toStdString());
            const engine::TextItem *item = nullptr;
            for (const engine::TextItem &t : run->store.page(0).texts) {
                // Texts outside the row area, such as headers and the footer, are ignored; among
                // matches inside it, the last one in the page's text list is kept.
                if (t.text == text && t.boxMm.top() > l.rows.topMm && t.boxMm.bottom() < l.rows.bottomMm)
                    item = &t;
            }
            ASSERT_TRUE(item);
            EXPECT_GE(item->boxMm.left(), cell.fromMm);
            EXPECT_LE(item->boxMm.right(), cell.toMm);
            // The first cell of each table sets the row's top, and the later cells' line offsets
            // are measured from it.
            if (rowTop == 0)
                rowTop = item->boxMm.top();
            EXPECT_NEAR(item->boxMm.top() - rowTop, cell.line * 4.2, 0.5);
        }
    }
}

} // namespace

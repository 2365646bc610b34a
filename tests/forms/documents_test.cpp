/*
 * Generates whole forms from envelopes written the way the server writes them, then checks the
 * printed pages: how many there are, which texts appear and where they land. The fixture's
 * generate runs the program's PrepareReport on a MakeEnvelope result, requires the Ready outcome
 * and renders into a fresh PageStore. pages, store and strings read that store. Each test loops
 * over cases and calls generate again per case, which replaces the envelope, the prepared report
 * and the store.
 */
#include "formtesting.h"

#include "report/preparation.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

namespace {

// A range in millimetres, used both across a column and down the rows area, with from below to.
struct Span
{
    double from;
    double to;
};

class DocumentsTest : public ::testing::Test
{
protected:
    // Fonts and text measuring need a QGuiApplication before any form is generated.
    static void SetUpTestSuite() { EnsureApplication(); }

    // Prepares the envelope the way the program does and generates it.
    void generate(const QByteArray &code, const std::map<int, QString> &fixed,
                  const std::vector<QStringList> &rows)
    {
        // The old prepared report is dropped before the envelope it was prepared from is replaced,
        // so it never outlives that envelope.
        m_prepared.reset();
        m_envelope = std::make_unique<Envelope>(MakeEnvelope(code, {}, fixed, rows));
        m_prepared = std::make_unique<report::PreparedReport>(report::PrepareReport(*m_envelope));
        ASSERT_EQ(m_prepared->outcome, report::PreparedReport::Outcome::Ready);
        // A new store per call keeps one case's pages from mixing with the previous case's.
        m_store = std::make_unique<engine::PageStore>();
        engine::ReportGenerator generator(*m_prepared->report, *m_store);
        generator.run();
    }

    int pages() const { return m_store->pageCount(); }
    const engine::PageStore &store() const { return *m_store; }
    QStringList strings(int page) const { return Strings(*m_store, page); }

    std::unique_ptr<Envelope> m_envelope;
    std::unique_ptr<report::PreparedReport> m_prepared;
    std::unique_ptr<engine::PageStore> m_store;
};

TEST_F(DocumentsTest, VehicleReceiptIsOnePageWhateverTheRows)
{
    // With 1 row and with 80 rows the receipt stays one page and prints none of the rows, so their
    // "yok sayılır" text must never appear.
    for (int rows : {1, 80}) {
        SCOPED_TRACE(rows);
        std::vector<QStringList> data(size_t(rows), QStringList{u"1"_s, u"yok sayılır"_s});
        generate("TMY6", {{5, u"Ayşe KAYA"_s}, {14, u"Binek otomobil"_s}, {19, u"06 ABC 123"_s}}, data);
        ASSERT_EQ(pages(), 1);
        EXPECT_FALSE(strings(0).contains(u"yok sayılır"_s));
        EXPECT_TRUE(strings(0).contains(u"06 ABC 123"_s));
        // Matched exactly, with the two spaces the receipt prints.
        EXPECT_TRUE(strings(0).contains(u"Sayfa:  1"_s));
        // The store official signs twice: on delivery and on the discharge line.
        EXPECT_EQ(strings(0).count(u"Ayşe KAYA"_s), 2);
        EXPECT_EQ(strings(0).count(u"..../..../........"_s), 2);
        // The long sentence is found by its start; only a non-null result is checked.
        EXPECT_TRUE(
            FindStarting(store(), 0, u"Yukarıda sicil numarası, adı, özellikleri, teslim edilme anındaki"_s));
    }
}

// The number of pieces is written out; a field that is no number prints as it stands, without words.
TEST_F(DocumentsTest, FixtureReceiptSentenceWithTheNumberOfPieces)
{
    const QString start =
        u"Yukarıda sıra ve sicil numarası, adı, özellikleri nereye veya kime verildiği yazılı olan"_s;
    const QString end =
        u" adet demirbaş, makine ve cihaz teslim edilmiştir. Kullanıcı kendi kusuru sonucunda doğacak "
        u"zararları tazmin etmeyi kabul eder."_s;
    struct Case
    {
        QString field15;
        QString middle;
    };
    // A number prints in parentheses followed by its words, written together for 12. An empty
    // field leaves " ()". A non-number or a decimal prints in parentheses with no words.
    const Case cases[] = {
        {u"3"_s, u" (3) üç"_s}, {u"12"_s, u" (12) oniki"_s}, {{}, u" ()"_s},
        {u"üç"_s, u" (üç)"_s},  {u"3,5"_s, u" (3,5)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field15.toStdString());
        generate("TMY6A", {{15, c.field15}}, {{u"1"_s, u"S-1"_s, {}, u"Masa"_s, u"Ahşap"_s}});
        ASSERT_EQ(pages(), 1);
        // The whole sentence must be one text item. On failure the page's texts are printed, one
        // per line.
        EXPECT_TRUE(strings(0).contains(start + c.middle + end)) << strings(0).join(u'\n').toStdString();
    }
}

// Rows of a second-level account follow its marker (a first field shorter than 13 characters); the
// level code at the top right is that of the page's last row.
TEST_F(DocumentsTest, CountRecordGivesEachAccountItsPages)
{
    auto item = [](const QString &code, const QString &name) { return QStringList{code, name, u"Adet"_s}; };
    // The marker "2550102" has 7 characters, under 13, so it opens account 255.01.02, printed with
    // dots. The row with an empty first field is shorter than 13 as well and counts as a marker.
    // Önlük therefore lands on page 2, whose level code comes from its item: 2530301000001 gives
    // 253.03.01.
    generate("TMY12", {{13, u"2026"_s}},
             {{u"2550102"_s},
              item(u"2550102000001"_s, u"Masa"_s),
              item(u"2550102000002"_s, u"Sandalye"_s),
              QStringList{QString()},
              item(u"2530301000001"_s, u"Önlük"_s)});
    ASSERT_EQ(pages(), 2);
    EXPECT_TRUE(strings(0).contains(u"255.01.02"_s));
    EXPECT_TRUE(strings(0).contains(u"Sandalye"_s));
    EXPECT_FALSE(strings(0).contains(u"Önlük"_s));
    EXPECT_TRUE(strings(1).contains(u"253.03.01"_s));
    EXPECT_TRUE(strings(1).contains(u"Önlük"_s));
    // This form prints one space after "Sayfa:", unlike the vehicle receipt's two.
    EXPECT_TRUE(strings(1).contains(u"Sayfa: 2"_s));
    for (int page = 0; page < 2; ++page)
        EXPECT_FALSE(strings(page).contains(u"2550102"_s)) << "a marker printed as a row";
}

// Every value of a row lands inside its column, as the forms' column tables give them.
TEST_F(DocumentsTest, ValuesStayInsideTheirColumns)
{
    // columns pairs a field number (from 1, into row) with its horizontal limits. rowsTopBottom
    // keeps the search to the table rows, so a header text with the same value is not picked.
    struct Case
    {
        QByteArray code;
        QStringList row;
        std::vector<std::pair<int, Span>> columns; // field, limits
        Span rowsTopBottom;
    };
    // Long enough to wrap in every name column, which tests the wrapped ink width and the row's
    // growth.
    const QString longName = u"Dizüstü bilgisayar, 15,6 inç ekranlı, 16 GB bellekli, taşıma çantası ile"_s;
    // Where several fields share one span, as TMY11 fields 5 to 8 and TMY12 fields 4 to 11 do,
    // only the outer limits of that block are checked.
    const Case cases[] = {
        {"TMY6A",
         {u"1"_s, u"253.02.01.01.0045"_s, {}, longName, u"Seri no: 5CD1234XYZ, garanti 2 yıl, siyah renk"_s},
         {{1, {19.1, 30.7}}, {2, {30.7, 82.0}}, {4, {82.0, 155.3}}, {5, {155.3, 199.5}}},
         {70.9, 205.7}},
        {"TMY7",
         {u"1"_s, u"150.01.01"_s, longName, u"Adet"_s, u"25"_s, u"20"_s},
         {{1, {26.2, 37.3}},
          {2, {37.3, 59.8}},
          {3, {59.8, 141.8}},
          {4, {141.8, 158.2}},
          {5, {158.2, 178.9}},
          {6, {178.9, 199.5}}},
         {39.9, 227}},
        {"TMY8",
         {u"1"_s, longName, u"3"_s, u"255.01.02.01.0012"_s},
         {{1, {18.3, 28.0}}, {2, {28.0, 134.1}}, {3, {134.1, 147.6}}, {4, {147.6, 199.5}}},
         {53.7, 206}},
        {"TMY11",
         {u"1"_s, u"150.01.01.01"_s, longName, u"Paket"_s, u"1.250"_s, u"1.300"_s, u"10"_s, u"60"_s},
         {{1, {10.3, 23.3}},
          {2, {23.3, 48.7}},
          {3, {48.7, 114.0}},
          {4, {114.0, 124.1}},
          {5, {124.1, 199.5}},
          {6, {124.1, 199.5}},
          {7, {124.1, 199.5}},
          {8, {124.1, 199.5}}},
         {55.8, 241.2}},
        {"TMY12",
         {u"2550102000001"_s, longName, u"Adet"_s, u"120"_s, u"118"_s, u"4"_s, u"4"_s, u"12"_s, u"1"_s,
          u"3"_s, u"İki adet kırık, onarıma gönderildi"_s},
         {{1, {25.9, 49.2}},
          {2, {49.2, 101.6}},
          {3, {101.6, 111.7}},
          {4, {111.7, 286.3}},
          {5, {111.7, 286.3}},
          {6, {111.7, 286.3}},
          {7, {111.7, 286.3}},
          {8, {111.7, 286.3}},
          {9, {111.7, 286.3}},
          {10, {111.7, 286.3}},
          {11, {111.7, 286.3}}},
         {51.0, 154.2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        std::vector<QStringList> rows;
        // The count record needs an account marker before its first item, as in the count record
        // test above.
        if (c.code == "TMY12")
            rows.push_back({u"2550102"_s});
        rows.push_back(c.row);
        generate(c.code, {}, rows);
        ASSERT_EQ(pages(), 1);
        for (const auto &[field, span] : c.columns) {
            SCOPED_TRACE(field);
            const QString value = c.row.at(field - 1);
            const engine::TextItem *item = nullptr;
            // The loop keeps the last matching text inside the rows area, not the first.
            for (const engine::TextItem &t : store().page(0).texts) {
                if (t.text == value && t.boxMm.top() > c.rowsTopBottom.from &&
                    t.boxMm.top() < c.rowsTopBottom.to)
                    item = &t;
            }
            ASSERT_TRUE(item) << value.toStdString();
            // InkedBox gives the measured ink, not the layout box, so an overlong box alone does
            // not fail. For TMY6A field 2 the ink must start at 30.69 mm or later, within the 0.01
            // mm tolerance.
            const QRectF ink = InkedBox(store(), *item);
            EXPECT_GE(ink.left(), span.from - 0.01);
            EXPECT_LE(ink.right(), span.to + 0.01);
            // Long texts wrap inside their cell; the row grows to show them whole.
            EXPECT_LE(item->boxMm.bottom(), c.rowsTopBottom.to);
        }
    }
}

// Each header label shows its fixed field; fields a form does not read print nowhere.
TEST_F(DocumentsTest, HeaderFieldsLandOnThePage)
{
    // read lists the fixed fields that must print; every other field from 1 to 21 must not.
    struct Case
    {
        QByteArray code;
        std::vector<int> read;
        bool museum = false; // fixed field 14 "1" asks for the museum and library schedule
    };
    const QStringList item = {u"2550102000001"_s, u"kalem"_s};
    const QStringList detail = {{}, {}, u"1"_s, u"2550102"_s, u"kalem"_s, u"Adet"_s, u"1"_s, u"1"_s};
    const Case cases[] = {
        {"TMY6", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"TMY6A", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14}},
        {"TMY7", {1, 2, 3, 4, 5, 6, 7}},
        {"TMY8", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"TMY11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"TMY12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"TMY13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"TMY14", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
        {"TMY15", {1, 2, 3, 4, 5, 6, 7}},
        {"TMYANA", {1, 2, 3, 4, 5, 6, 7}},
        {"TMYD2", {1, 2, 3, 6, 7}},
        {"TMY16", {1, 2, 3, 4}},
        {"TMY17", {1, 2, 3, 4, 5, 6}},
        {"TMY14", {1, 4, 5, 8, 10, 11, 12}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + (c.museum ? " museum" : ""));
        std::map<int, QString> fixed;
        // Each field gets its own text "Alan n", so finding that text proves field n printed.
        // MakeEnvelope leaves fields 22 to 31 empty.
        for (int n = 1; n <= 21; ++n)
            fixed[n] = u"Alan %1"_s.arg(n);
        // A "1" in field 14 switches TMY14 to the TMY18 schedule, as the dispatch table routes it.
        if (c.museum)
            fixed[14] = u"1"_s;
        // Most forms take a group row and a detail row; the count record instead needs a marker
        // and an item.
        std::vector<QStringList> rows = {QStringList{u"1"_s, u"Grup"_s}, detail};
        if (c.code == "TMY12")
            rows = {QStringList{u"2550102"_s}, item};
        generate(c.code, fixed, rows);
        // Only page 0 is examined, so at least one page is required.
        ASSERT_GE(pages(), 1);
        for (int n = 1; n <= 21; ++n) {
            // Field 14 holds "1" here instead of "Alan 14", so its check would say nothing.
            if (c.museum && n == 14)
                continue;
            const bool read = std::find(c.read.begin(), c.read.end(), n) != c.read.end();
            // contains compares whole texts, so "Alan 1" never matches "Alan 11".
            EXPECT_EQ(strings(0).contains(u"Alan %1"_s.arg(n)), read) << "field " << n;
        }
    }
}

} // namespace

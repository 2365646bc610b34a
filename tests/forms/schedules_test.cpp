/*
 * Prints the year-end schedules through the program's own preparation path and checks the text
 * that lands on the pages. Schedules gives each schedule's layout in millimetres, and DetailRow
 * and Marker build the server's rows. The fixture's generate prepares an envelope with
 * PrepareReport and runs ReportGenerator into a PageStore; at, totals and names then read text
 * back by position. Expected and Money compute a page's totals from the same Line values, so each
 * page can be compared with the rows it shows. Each generate call replaces the previous envelope,
 * prepared report and pages, so every read refers to the last run.
 */
#include "formtesting.h"

#include "forms/framework/formats.h"
#include "report/preparation.h"
#include "text/numbers.h"

#include <gtest/gtest.h>
#include <optional>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

namespace {

// A horizontal extent in millimetres from the paper's left edge; a text is in the span when its
// box starts at or after from and ends by to.
struct Span
{
    double from;
    double to;
};

// The year-end schedules as the user sees them: where the table body lies, the name column (rows
// are recognised by their names), the five amount columns (carried over, entered, total, exited,
// carried forward) and the top of the total line. Millimetres from the paper's edges, from the
// forms' column tables.
struct ScheduleForm
{
    const char *name;
    QByteArray code;
    QString field14; // the schedule of museums and libraries is asked for with fixed field 14 "1"
    // True when Marker rows head each group; the main-account schedule has none, and its first row
    // is a single cell that never prints.
    bool markers;
    bool countsUnnumbered; // every printed row is added, numbered or not
    // Where the row names print; names() reads this column to learn which rows a page shows.
    Span nameColumn;
    Span amounts[5];
    // Top of the first detail line; the first row's values are read near 50.4 for a body top of
    // 50, and totals 0.7 mm below totalLine.
    double bodyTop;
    double totalLine;
    QString totalCaption;
};

constexpr Span QA[5] = {{120.2, 139.8}, {153.6, 173.2}, {187.0, 206.6}, {220.4, 240.0}, {253.8, 273.4}};

// T.M.Y.18 has no code of its own and is reached as TMY14 with field 14 "1"; only it, T.M.Y.16 and
// T.M.Y.17 add unnumbered rows, and only the main account runs without markers.
const ScheduleForm Schedules[] = {
    {"T.M.Y.13",
     "TMY13",
     {},
     true,
     false,
     {43.4, 93.7},
     {QA[0], QA[1], QA[2], QA[3], QA[4]},
     50,
     129,
     u"TOPLAM"_s},
    {"T.M.Y.14",
     "TMY14",
     {},
     true,
     false,
     {43.4, 93.7},
     {QA[0], QA[1], QA[2], QA[3], QA[4]},
     50,
     152,
     u"TOPLAM"_s},
    {"T.M.Y.15",
     "TMY15",
     {},
     true,
     false,
     {37.8, 93.7},
     {QA[0], QA[1], QA[2], QA[3], QA[4]},
     50,
     152,
     u"TOPLAM"_s},
    {"main account",
     "TMYANA",
     {},
     false,
     false,
     {43.4, 93.7},
     {QA[0], QA[1], QA[2], QA[3], QA[4]},
     50,
     161,
     u"S A Y F A     T  O  P  L  A  M I"_s},
    {"level 3",
     "TMYD3",
     {},
     true,
     false,
     {43.4, 93.7},
     {QA[0], QA[1], QA[2], QA[3], QA[4]},
     50,
     185,
     u"KÜMÜLATİF TOPLAM"_s},
    {"T.M.Y.16",
     "TMY16",
     {},
     true,
     true,
     {35.5, 106.4},
     {{106.4, 142.3}, {142.3, 178.3}, {178.3, 214.3}, {214.3, 250.3}, {250.3, 286.3}},
     47,
     165,
     u"TOPLAM"_s},
    {"T.M.Y.17",
     "TMY17",
     {},
     true,
     true,
     {34.7, 131.5},
     {{131.5, 162.7}, {162.7, 193.4}, {193.4, 224.1}, {224.1, 254.8}, {254.8, 285.5}},
     45,
     168,
     u"T  O  P  L  A  M"_s},
    {"T.M.Y.18",
     "TMY14",
     u"1"_s,
     true,
     true,
     {33.9, 57.7},
     {{87.0, 103.5}, {132.8, 149.2}, {178.6, 195.0}, {224.4, 240.8}, {270.1, 286.3}},
     50,
     152,
     u"KÜMÜLATİF TOPLAM"_s},
};

// A detail row: field 3 the sequence number, 4 code, 5 name, 6 unit, 7/8 carried over, 9/10
// entered, 11/12 total, 13/14 exited, 15/16 carried forward (quantity/amount); 17, 18, 20 the
// quantities at a nominal value. An empty `carried` leaves both carried-over cells empty.
struct Line
{
    // Empty for the server's sub-total rows, which most schedules print without adding.
    QString sequence;
    QString name;
    std::optional<double> carried;
    double entered;
    double exited;
};

QString Num(double v)
{
    return QString::number(v, 'f', 2);
}

// Writes each value into both its quantity and its amount field with two decimals. Carried 1.5,
// entered 10.25 and exited 2 give a total of 11.75 and a carried-forward amount of 9.75. A missing
// carried-over amount counts as 0 in these sums but leaves fields 7, 8 and 17 empty.
QStringList DetailRow(const Line &line)
{
    const double carried = line.carried.value_or(0);
    const QString c = line.carried ? Num(carried) : QString();
    const double total = carried + line.entered;
    return {{},
            {},
            line.sequence,
            u"2550102"_s,
            line.name,
            u"Adet"_s,
            c,
            c,
            Num(line.entered),
            Num(line.entered),
            Num(total),
            Num(total),
            Num(line.exited),
            Num(line.exited),
            Num(total - line.exited),
            Num(total - line.exited),
            c,
            Num(line.entered),
            Num(total),
            Num(line.exited),
            Num(total - line.exited)};
}

// A group heading row: field 1 "1", the group's name in field 2.
QStringList Marker(const QString &name)
{
    return {u"1"_s, name};
}

class SchedulesTest : public ::testing::Test
{
protected:
    // Makes sure the application exists, once for the whole suite, before any report is generated.
    static void SetUpTestSuite() { EnsureApplication(); }

    // Prepares the envelope the way the program does (route, form, captions) and generates it.
    void generate(const ScheduleForm &form, const std::vector<QStringList> &rows)
    {
        // Field 1 is the year the closing sentence starts with, field 2 a place name; field 14 is
        // set only for the museum schedule.
        std::map<int, QString> fixed = {{1, u"2026"_s}, {2, u"Ankara"_s}};
        if (!form.field14.isEmpty())
            fixed[14] = form.field14;
        generate(form.code, fixed, rows);
    }
    void generate(const QByteArray &code, const std::map<int, QString> &fixed,
                  const std::vector<QStringList> &rows)
    {
        // The prepared report is released before the envelope it was prepared from is replaced,
        // and the members' declaration order destroys them the same way.
        m_prepared.reset();
        m_envelope = std::make_unique<Envelope>(MakeEnvelope(code, {}, fixed, rows));
        m_prepared = std::make_unique<report::PreparedReport>(report::PrepareReport(*m_envelope));
        ASSERT_EQ(m_prepared->outcome, report::PreparedReport::Outcome::Ready);
        // Each run starts from an empty PageStore, so page counts and reads never mix runs.
        m_store = std::make_unique<engine::PageStore>();
        engine::ReportGenerator generator(*m_prepared->report, *m_store);
        generator.run();
    }

    int pages() const { return m_store->pageCount(); }
    const engine::PageStore &store() const { return *m_store; }

    // The value in a span on the line whose top is near `y`.
    QString at(int page, Span span, double y) const
    {
        // Returns the first text inside the span, with 0.01 mm slack on the right, whose top is
        // within 1.5 mm of y. When nothing prints there the result is empty, which is how the
        // tests check an empty cell.
        for (const engine::TextItem &item : m_store->page(page).texts) {
            if (item.boxMm.left() >= span.from && item.boxMm.right() <= span.to + 0.01 &&
                qAbs(item.boxMm.top() - y) < 1.5)
                return item.text;
        }
        return {};
    }
    QStringList totals(const ScheduleForm &form, int page) const
    {
        QStringList out;
        for (const Span &span : form.amounts)
            out << at(page, span, form.totalLine + 0.7);
        return out;
    }
    QStringList names(const ScheduleForm &form, int page) const
    {
        // Bounded by the body's top and the total line, so the total caption is not taken for a
        // row.
        return Column(*m_store, page, form.nameColumn.from, form.nameColumn.to,
                      TableArea{form.bodyTop, form.totalLine});
    }

    std::unique_ptr<Envelope> m_envelope;
    std::unique_ptr<report::PreparedReport> m_prepared;
    std::unique_ptr<engine::PageStore> m_store;
};

QString Money(double v)
{
    // RunningValue's code-page 1254 text turned back into a QString, so expectations use the
    // format the page prints.
    return FromCp1254(RunningValue(v));
}

// The totals a page must show for the group's rows printed so far.
QStringList Expected(const std::vector<const Line *> &printed)
{
    // A missing carried-over amount adds 0. For group A's rows 1 and 2 the sums are carried 4.5,
    // entered 30.75, total 35.25, exited 6 and carried forward 29.25, before formatting.
    double c = 0, e = 0, x = 0;
    for (const Line *line : printed) {
        c += line->carried.value_or(0);
        e += line->entered;
        x += line->exited;
    }
    return {Money(c), Money(e), Money(c + e), Money(x), Money(c + e - x)};
}

// Groups of several pages, their totals on every page and the start of each group. The rows with an
// empty carried-over cell are added all the same: their entered and exited amounts are on paper.
TEST_F(SchedulesTest, EveryPageTotalsItsGroupsRowsPrintedSoFar)
{
    for (const ScheduleForm &form : Schedules) {
        SCOPED_TRACE(form.name);
        // How many rows a page holds, then a first group one row longer, so that its last row
        // overflows onto a page of its own just before the next group's marker.
        std::vector<Line> a, b;
        // Every seventh row has no carried-over amount, so page totals include rows whose
        // carried-over cells print empty.
        for (int i = 1; i <= 100; ++i)
            a.push_back({QString::number(i), u"A-%1"_s.arg(i),
                         i % 7 == 0 ? std::nullopt : std::optional(i * 1.5), i * 10.25, i * 2.0});
        auto rowsOf = [&form](const std::vector<Line> &first, const std::vector<Line> &second) {
            std::vector<QStringList> rows;
            if (form.markers)
                rows.push_back(Marker(u"Grup A"_s));
            else
                rows.push_back({u"ilk satır basılmaz"_s});
            for (const Line &l : first)
                rows.push_back(DetailRow(l));
            if (form.markers)
                rows.push_back(Marker(u"Grup B"_s));
            for (const Line &l : second)
                rows.push_back(DetailRow(l));
            return rows;
        };
        // A first run with 100 rows of one group fills page 0; the count of names on it is how
        // many rows a page holds.
        generate(form, rowsOf(a, {}));
        const int perPage = int(names(form, 0).size());
        ASSERT_GT(perPage, 10);
        // Needs more than 2 × perPage + 1 rows to cut from; with perPage 20, group A becomes 41
        // rows: two full pages and one row alone on a third.
        ASSERT_LT(perPage * 2 + 1, int(a.size()));
        a.resize(size_t(perPage) * 2 + 1);
        for (int i = 1; i <= 4; ++i)
            b.push_back({QString::number(i), u"B-%1"_s.arg(i),
                         i == 2 ? std::nullopt : std::optional(i * 100.0), i * 3.0, i * 1.0});
        generate(form, rowsOf(a, b));

        // Without markers all rows are one group.
        const int expectedPages = form.markers ? 4 : 3;
        ASSERT_EQ(pages(), expectedPages);
        std::map<QString, const Line *> byName;
        for (const Line &l : a)
            byName[l.name] = &l;
        for (const Line &l : b)
            byName[l.name] = &l;
        std::vector<const Line *> printed;
        // Names begin A- or B-, so a page's first letter tells its group. With markers, a new
        // letter resets the running sums; without them, the sums run on across the whole report.
        QChar group = u'A';
        for (int page = 0; page < pages(); ++page) {
            SCOPED_TRACE(page);
            const QStringList onPage = names(form, page);
            ASSERT_FALSE(onPage.isEmpty()) << Strings(store(), page).join(u'|').toStdString();
            const QChar pageGroup = onPage.first().at(0);
            if (pageGroup != group && form.markers) {
                printed.clear(); // a fresh group starts from zero
                group = pageGroup;
            }
            for (const QString &name : onPage) {
                ASSERT_TRUE(byName.count(name)) << name.toStdString();
                if (form.markers) {
                    EXPECT_EQ(name.at(0), group) << "a row under another group's heading";
                }
                printed.push_back(byName[name]);
            }
            // Totals are cumulative within the group: page 1 must show the sums of rows 1 to 2 ×
            // perPage.
            EXPECT_EQ(totals(form, page), Expected(printed));
            EXPECT_TRUE(Strings(store(), page).contains(form.totalCaption));
            if (form.markers) {
                const QString account = u"Grup "_s + group;
                // The group's name prints on each of its pages, alone or followed by " Taşınır
                // Hesap Cetveli", depending on the schedule.
                EXPECT_TRUE(Strings(store(), page).contains(account) ||
                            Strings(store(), page).contains(account + u" Taşınır Hesap Cetveli"_s));
            }
        }
        // The first group's last row sits alone on its own page, still under its group.
        if (form.markers) {
            // Page 2 holds only group A's last row, so that row stays under its own group rather
            // than sharing the next group's page.
            EXPECT_EQ(names(form, 2), QStringList{a.back().name});
        } else {
            // The main account's single-cell first row never prints.
            EXPECT_FALSE(Strings(store(), 0).contains(u"ilk satır basılmaz"_s));
        }
    }
}

// The server's sub-total rows carry no sequence number: the schedules with a sequence number print
// them without adding them; the administration and museum schedules add every printed row.
TEST_F(SchedulesTest, RowsWithoutSequenceNumber)
{
    for (const ScheduleForm &form : Schedules) {
        SCOPED_TRACE(form.name);
        // Both rows carry the same amounts, so the totals are 10, 20, 30, 5 and 25 when only the
        // numbered row counts, and twice that when both count.
        const Line numbered{u"1"_s, u"Masa"_s, 10.0, 20.0, 5.0};
        const Line subtotal{{}, u"Ara toplam"_s, 10.0, 20.0, 5.0};
        // The first row is the group marker, or the main account's unprinted single cell, so both
        // detail rows print.
        std::vector<QStringList> rows = {form.markers ? Marker(u"Grup"_s) : QStringList{u"x"_s},
                                         DetailRow(numbered), DetailRow(subtotal)};
        generate(form, rows);
        ASSERT_EQ(pages(), 1);
        EXPECT_TRUE(names(form, 0).contains(u"Ara toplam"_s));
        EXPECT_EQ(totals(form, 0),
                  form.countsUnnumbered ? Expected({&numbered, &subtotal}) : Expected({&numbered}));
    }
}

TEST_F(SchedulesTest, CountScheduleSentenceSpeaksOfItsGroup)
{
    // T.M.Y.13 does not add unnumbered rows, so the sub-total row stays out of both the count of
    // three items and the 375. The second marker starts page 1.
    const ScheduleForm &form = Schedules[0];
    std::vector<QStringList> rows = {Marker(u"255 Demirbaşlar"_s)};
    for (int i = 1; i <= 3; ++i)
        rows.push_back(DetailRow({QString::number(i), u"a"_s, 100.0, 50.0, 25.0}));
    rows.push_back(DetailRow({{}, u"ara toplam"_s, 300.0, 150.0, 75.0}));
    rows.push_back(Marker(u"253 Giyim"_s));
    rows.push_back(DetailRow({u"1"_s, u"b"_s, 10.0, 0.5, 0.0}));
    rows.push_back(DetailRow({u"2"_s, u"b"_s, std::nullopt, 2.0, 0.0}));
    generate(form, rows);
    ASSERT_EQ(pages(), 2);
    const engine::TextItem *first = FindStarting(store(), 0, u"2026 yılı "_s);
    const engine::TextItem *second = FindStarting(store(), 1, u"2026 yılı "_s);
    ASSERT_TRUE(first && second);
    // 3 × (100 + 50 - 25) = 375 lira; 10 + 0.5 + 2 = 12 lira 50 kuruş.
    EXPECT_TRUE(
        first->text.startsWith(u"2026 yılı 255 Demirbaşlar I. düzey hesabını oluşturan toplam üç kalemde "
                               u"üçyüzyetmişbeş lira,  tutarındaki bu cetvel"_s))
        << first->text.toStdString();
    EXPECT_TRUE(second->text.startsWith(u"2026 yılı 253 Giyim I. düzey hesabını oluşturan toplam iki kalemde "
                                        u"oniki lira, elli kuruş  tutarındaki"_s))
        << second->text.toStdString();
    EXPECT_TRUE(first->text.endsWith(u"suretiyle sağlanmıştır. Tarih: ......./....../.........."_s));
    // The sentence stays inside the page below the total line.
    EXPECT_GT(first->boxMm.top(), 134.0);
    EXPECT_LT(first->boxMm.bottom(), 152.0);
}

// The route picks the schedule and sets the level schedule's headings; the pages show them.
TEST_F(SchedulesTest, RouteChoosesTheScheduleAndItsHeadings)
{
    struct Case
    {
        QByteArray code;
        QString field14;
        QStringList shown;
    };
    // Field 14 is passed in every case, empty where it plays no part; only "1" turns TMY14 into
    // the museum schedule, while "0" and empty keep the administration schedule's heading.
    const Case cases[] = {
        {"TMYD2",
         {},
         {u"T A Ş I N I R   I I . D Ü Z E Y   H E S A P   C E T V E L İ"_s, u"TAŞINIR II.DÜZEY"_s,
          u"III.DÜZEY"_s, u"TAŞINIR III.DÜZEY DETAY ADI"_s}},
        {"TMYD3",
         {},
         {u"T A Ş I N I R   I I I . D Ü Z E Y   H E S A P   C E T V E L İ"_s, u"TAŞINIR III.DÜZEY"_s,
          u"IV.DÜZEY"_s, u"TAŞINIR IV.DÜZEY DETAY ADI"_s}},
        {"TMYD4",
         {},
         {u"T A Ş I N I R   I V . D Ü Z E Y   H E S A P   C E T V E L İ"_s, u"TAŞINIR IV.DÜZEY"_s,
          u"V.DÜZEY"_s, u"TAŞINIR V.DÜZEY DETAY ADI"_s}},
        {"TMYD5",
         {},
         {u"T A Ş I N I R   V . D Ü Z E Y   H E S A P   C E T V E L İ"_s, u"TAŞINIR V.DÜZEY"_s, u"VI.DÜZEY"_s,
          u"TAŞINIR VI.DÜZEY DETAY ADI"_s}},
        {"TMY14", u"1"_s, {u"MÜZE / KÜTÜPHANE"_s, u"T.M.Y. Örnek No: 18"_s, u"KÜMÜLATİF TOPLAM"_s}},
        {"TMY14",
         u"0"_s,
         {u"H A R C A M A   B İ R İ M İ  T A Ş I N I R   M A L   Y Ö N E T İ M   H E S A B I   C E T V E L İ"_s,
          u"T.M.Y. Örnek No: 14"_s}},
        {"TMY14", {}, {u"T.M.Y. Örnek No: 14"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + c.field14.toStdString());
        generate(c.code, {{1, u"2026"_s}, {14, c.field14}},
                 {Marker(u"Grup"_s), DetailRow({u"1"_s, u"a"_s, 1.0, 1.0, 1.0})});
        ASSERT_EQ(pages(), 1);
        for (const QString &text : c.shown)
            EXPECT_TRUE(Strings(store(), 0).contains(text)) << text.toStdString();
        EXPECT_TRUE(Strings(store(), 0).contains(u"Sayfa: 1"_s));
    }
}

// A detail row with chosen fields, the rest empty.
QStringList RowWith(const std::map<int, QString> &fields)
{
    // Keys are field numbers 1 to 21, stored at index n - 1; fields not named stay empty.
    QStringList row(21);
    for (const auto &[n, v] : fields)
        row[n - 1] = v;
    return row;
}

// Codes are cut per schedule; the administration and museum schedules print empty cells and empty
// totals by their own rules.
TEST_F(SchedulesTest, CodeCutsAndEmptyCells)
{
    struct Case
    {
        const char *name;
        QByteArray code;
        QString field14;
        std::vector<QStringList> rows;
        Span cell;
        double y; // top of the printed value
        QString expected;
    };
    // Row and total tops lie 0.4 and 0.7 mm below the body top and total line: 50.4 from 50, and
    // 165.7, 168.7 and 152.7 from T.M.Y.16, 17 and 18.
    const double row1 = 50.4, total16 = 165.7, total17 = 168.7, total18 = 152.7;
    // None of these rows has a sequence number. entered16 has entered amounts only. cancelling
    // carries 40 over and exits 40, leaving 0. bare has just a five-character code. museum has an
    // eight-character code and a quantity of 5 in field 7.
    const QStringList entered16 = RowWith({{4, u"2550102"_s}, {5, u"a"_s}, {10, u"100"_s}, {12, u"100"_s}});
    const QStringList cancelling = RowWith({{4, u"2550102"_s}, {5, u"a"_s}, {8, u"40"_s}, {14, u"40"_s}});
    const QStringList bare = RowWith({{4, u"25501"_s}, {5, u"a"_s}});
    const QStringList museum = RowWith({{4, u"25501X02"_s}, {5, u"a"_s}, {7, u"5"_s}});
    // Most schedules dot the code as 3, 2 and 2 characters, so 2550102 gives 255.01.02 and 25501
    // gives 255.01. TMYANA and TMYD2 print the code as sent. T.M.Y.18 drops the sixth character:
    // 25501X02 gives 255.01.02, and 2550102 gives 255.01.2.
    const Case cases[] = {
        {"T.M.Y.13 level code",
         "TMY13",
         {},
         {Marker(u"G"_s), RowWith({{3, u"1"_s}, {4, u"2550102"_s}})},
         {25.9, 43.4},
         row1,
         u"255.01.02"_s},
        {"T.M.Y.15 level code",
         "TMY15",
         {},
         {Marker(u"G"_s), RowWith({{3, u"1"_s}, {4, u"2550102"_s}})},
         {16.9, 37.8},
         row1,
         u"255.01.02"_s},
        {"main account code as sent",
         "TMYANA",
         {},
         {{u"x"_s}, RowWith({{3, u"1"_s}, {4, u"255"_s}})},
         {25.9, 43.4},
         row1,
         u"255"_s},
        {"level code as sent",
         "TMYD2",
         {},
         {Marker(u"G"_s), RowWith({{3, u"1"_s}, {4, u"2550102"_s}})},
         {25.9, 43.4},
         row1,
         u"2550102"_s},
        {"T.M.Y.16 level code", "TMY16", {}, {Marker(u"G"_s), entered16}, {16.9, 35.5}, 47.4, u"255.01.02"_s},
        {"T.M.Y.17 first-level code", "TMY17", {}, {Marker(u"G"_s), bare}, {16.9, 34.7}, 45.4, u"255.01"_s},
        {"T.M.Y.18 skips the sixth character",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {16.9, 33.9},
         row1,
         u"255.01.02"_s},
        {"T.M.Y.18 seven characters",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), RowWith({{4, u"2550102"_s}})},
         {16.9, 33.9},
         row1,
         u"255.01.2"_s},
        // Entered amounts only: nothing carried over or exited prints empty, the carried-forward
        // total is the entered sum.
        {"T.M.Y.16 empty carried-over total",
         "TMY16",
         {},
         {Marker(u"G"_s), entered16},
         {106.4, 142.3},
         total16,
         {}},
        {"T.M.Y.16 total of entered",
         "TMY16",
         {},
         {Marker(u"G"_s), entered16},
         {178.3, 214.3},
         total16,
         u"100,00"_s},
        {"T.M.Y.16 empty exited total",
         "TMY16",
         {},
         {Marker(u"G"_s), entered16},
         {214.3, 250.3},
         total16,
         {}},
        {"T.M.Y.16 carried forward",
         "TMY16",
         {},
         {Marker(u"G"_s), entered16},
         {250.3, 286.3},
         total16,
         u"100,00"_s},
        {"T.M.Y.16 amounts that cancel out",
         "TMY16",
         {},
         {Marker(u"G"_s), cancelling},
         {250.3, 286.3},
         total16,
         u"0,00"_s},
        {"T.M.Y.17 carried over without amounts",
         "TMY17",
         {},
         {Marker(u"G"_s), bare},
         {131.5, 162.7},
         total17,
         u"0,00"_s},
        {"T.M.Y.17 exited without amounts",
         "TMY17",
         {},
         {Marker(u"G"_s), bare},
         {224.1, 254.8},
         total17,
         u"0,00"_s},
        {"T.M.Y.17 carried forward without amounts",
         "TMY17",
         {},
         {Marker(u"G"_s), bare},
         {254.8, 285.5},
         total17,
         u"0,00"_s},
        // T.M.Y.18: empty exited and nominal-value quantities print "0,00", the others stay empty.
        {"T.M.Y.18 empty exited quantity",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {210.1, 224.4},
         row1,
         u"0,00"_s},
        {"T.M.Y.18 empty exited nominal quantity",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {195.0, 210.1},
         row1,
         u"0,00"_s},
        {"T.M.Y.18 empty exited amount",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {224.4, 240.8},
         row1,
         u"0,00"_s},
        {"T.M.Y.18 empty entered quantity",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {118.5, 132.8},
         row1,
         {}},
        {"T.M.Y.18 empty carried-forward quantity",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {255.9, 270.1},
         row1,
         {}},
        {"T.M.Y.18 quantity", "TMY14", u"1"_s, {Marker(u"G"_s), museum}, {72.8, 87.0}, row1, u"5,00"_s},
        {"T.M.Y.18 total line", "TMY14", u"1"_s, {Marker(u"G"_s), museum}, {72.8, 87.0}, total18, u"5,00"_s},
        {"T.M.Y.18 zero total",
         "TMY14",
         u"1"_s,
         {Marker(u"G"_s), museum},
         {132.8, 149.2},
         total18,
         u"0,00"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes its own one-page report; field 14 is passed empty except for T.M.Y.18.
        generate(c.code, {{1, u"2026"_s}, {14, c.field14}}, c.rows);
        ASSERT_EQ(pages(), 1);
        // An empty expected value passes only when no text lies in that cell at that height.
        EXPECT_EQ(at(0, c.cell, c.y), c.expected);
    }
}

// Before any marker the pages name no upper-level account.
TEST_F(SchedulesTest, RowsBeforeTheFirstMarkerNameNoAccount)
{
    // The marker after the first detail row starts page 1, so page 0 belongs to no group; its
    // sentence has an empty account name, which leaves two spaces after the year.
    generate("TMY13", {{1, u"2026"_s}},
             {DetailRow({u"1"_s, u"a"_s, 1.0, 1.0, 0.0}), Marker(u"Grup"_s),
              DetailRow({u"1"_s, u"b"_s, 1.0, 1.0, 0.0})});
    ASSERT_EQ(pages(), 2);
    EXPECT_FALSE(Strings(store(), 0).contains(u"Grup"_s));
    EXPECT_TRUE(FindStarting(store(), 0, u"2026 yılı  I. düzey"_s));
    EXPECT_TRUE(Strings(store(), 1).contains(u"Grup"_s));
}

// Every value of a row lands inside its column, as the forms' column tables give them.
TEST_F(SchedulesTest, ValuesStayInsideTheirColumns)
{
    struct Column
    {
        int field;
        Span span;
    };
    struct Case
    {
        const char *name;
        QByteArray code;
        QString field14;
        std::vector<Column> columns;
    };
    // Builds a count schedule's columns: the sequence number from 16.9 to 25.9 when the form has
    // one, the code up to codeTo, the name to 93.7 and the unit to 106.4. Fields 7 to 16 then
    // alternate 13.8 mm quantity and 19.6 mm amount cells from start. From 106.4, field 7 spans
    // 106.4 to 120.2 and field 16 ends at 106.4 + 5 × 33.4 = 273.4.
    auto pairs = [](double start, bool sira, double codeTo) {
        std::vector<Column> out;
        if (sira)
            out.push_back({3, {16.9, 25.9}});
        out.push_back({4, {sira ? 25.9 : 16.9, codeTo}});
        out.push_back({5, {codeTo, 93.7}});
        out.push_back({6, {93.7, 106.4}});
        double x = start;
        for (int f = 7; f <= 16; ++f) {
            const double w = f % 2 ? 13.8 : 19.6;
            out.push_back({f, {x, x + w}});
            x += w;
        }
        return out;
    };
    const std::vector<Column> t16 = {{4, {16.9, 35.5}},    {5, {35.5, 106.4}},   {8, {106.4, 142.3}},
                                     {10, {142.3, 178.3}}, {12, {178.3, 214.3}}, {14, {214.3, 250.3}},
                                     {16, {250.3, 286.3}}};
    const std::vector<Column> t17 = {{4, {16.9, 34.7}},    {5, {34.7, 131.5}},   {8, {131.5, 162.7}},
                                     {10, {162.7, 193.4}}, {12, {193.4, 224.1}}, {14, {224.1, 254.8}},
                                     {16, {254.8, 285.5}}};
    // T.M.Y.18 puts a nominal-value quantity cell, fields 17 to 21, about 15 mm wide, before each
    // quantity and amount pair.
    const std::vector<Column> t18 = {{4, {16.9, 33.9}},    {5, {33.9, 57.7}},    {17, {57.7, 72.8}},
                                     {7, {72.8, 87.0}},    {8, {87.0, 103.5}},   {18, {103.5, 118.5}},
                                     {9, {118.5, 132.8}},  {10, {132.8, 149.2}}, {19, {149.2, 164.3}},
                                     {11, {164.3, 178.6}}, {12, {178.6, 195.0}}, {20, {195.0, 210.1}},
                                     {13, {210.1, 224.4}}, {14, {224.4, 240.8}}, {21, {240.8, 255.9}},
                                     {15, {255.9, 270.1}}, {16, {270.1, 286.3}}};
    const Case cases[] = {
        {"T.M.Y.13", "TMY13", {}, pairs(106.4, true, 43.4)},
        {"T.M.Y.14", "TMY14", {}, pairs(106.4, true, 43.4)},
        {"T.M.Y.15", "TMY15", {}, pairs(106.4, false, 37.8)},
        {"main account", "TMYANA", {}, pairs(106.4, true, 43.4)},
        {"level 2", "TMYD2", {}, pairs(106.4, true, 43.4)},
        {"T.M.Y.16", "TMY16", {}, t16},
        {"T.M.Y.17", "TMY17", {}, t17},
        {"T.M.Y.18", "TMY14", u"1"_s, t18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every field a distinct value: large amounts, a long name that wraps.
        QStringList row(21);
        row[2] = u"12"_s;
        row[3] = u"2550102"_s;
        row[4] = u"Büro ve bilgisayar makineleri, mefruşat ve diğer demirbaşlar"_s;
        row[5] = u"Adet"_s;
        // Fields 7 to 21 get 1001 × f plus .25, e.g. 7007.25 for field 7, so each printed amount
        // belongs to one field.
        for (int f = 7; f <= 21; ++f)
            row[f - 1] = QString::number(1000 * f + f) + u".25"_s;
        const std::vector<QStringList> rows = {c.code == "TMYANA" ? QStringList{u"x"_s} : Marker(u"G"_s),
                                               row};
        generate(c.code, {{1, u"2026"_s}, {14, c.field14}}, rows);
        ASSERT_EQ(pages(), 1);
        for (const Column &col : c.columns) {
            SCOPED_TRACE(col.field);
            int found = 0;
            for (const engine::TextItem &item : store().page(0).texts) {
                // Only the first detail line is looked at, tops from 44 to 60 mm; with one row,
                // the total line would repeat the same amounts.
                if (item.boxMm.top() < 44 || item.boxMm.top() > 60)
                    continue;
                // The expected text is the field as the forms format it: Money for fields 7 and
                // up, Raw before. The code is cut per schedule, so any text starting with 255
                // stands for field 4.
                const QString value = FromCp1254(FormatField(
                    ToCp1254(row[col.field - 1]), col.field >= 7 ? FieldFormat::Money : FieldFormat::Raw));
                if (item.text != value && !(col.field == 4 && item.text.startsWith(u"255"_s)))
                    continue;
                ++found;
                // The ink, not only the label's box: a value too wide for its cell would run over.
                const QRectF ink = InkedBox(store(), item);
                EXPECT_GE(ink.left(), col.span.from - 0.01) << item.text.toStdString();
                EXPECT_LE(ink.right(), col.span.to + 0.01) << item.text.toStdString();
            }
            // Each listed field must print at least once on the line, so a value that is missing
            // fails as well as one that overflows.
            EXPECT_GE(found, 1);
        }
    }
}

} // namespace

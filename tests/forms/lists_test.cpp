/*
 * Prints the list, minutes and accounting forms the way the program does: envelope, PrepareReport,
 * then the generator into a page store. The tests check the resulting pages. Print builds a
 * Printed from a form code, fixed fields and rows, and its helpers read texts back by page, by
 * exact text, and by position beside another text. The tests cover level rules and styles,
 * sentences spelled out from the data, page and running totals, the first row each list drops,
 * column limits, exports to spreadsheet, CSV and HTML, and the demo page's fixtures. Field numbers
 * are 1-based throughout, so field n is row[n - 1].
 */
#include "formtesting.h"

#include "engine/export.h"
#include "forms/framework/formats.h"
#include "forms/framework/levelrows.h"
#include "report/preparation.h"
#include "text/cp1254.h"
#include "text/numbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

namespace {

// A report prepared as the program prepares it (route, form, title, tag) and generated.
struct Printed
{
    Envelope envelope;
    report::PreparedReport prepared;
    // Starts empty and stays empty when preparation gives no report, in which case pages() is 0.
    std::unique_ptr<engine::PageStore> store = std::make_unique<engine::PageStore>();

    int pages() const { return store->pageCount(); }
    QStringList strings(int page) const { return Strings(*store, page); }
    // Texts of every page in page order, for checks that do not care where a value printed.
    QStringList all() const
    {
        QStringList out;
        for (int page = 0; page < pages(); ++page)
            out += strings(page);
        return out;
    }
    const engine::TextItem *find(int page, const QString &text) const { return Find(*store, page, text); }
    // Looks the item's font up in the store's font table by its index.
    bool bold(const engine::TextItem &item) const { return store->fonts().at(item.font).bold; }
    // The text on the same line as `item`, starting at or right of `fromMm`.
    QString beside(int page, const engine::TextItem &item, double fromMm, double toMm) const
    {
        for (const engine::TextItem &other : store->page(page).texts) {
            if (other.boxMm.left() >= fromMm && other.boxMm.left() < toMm &&
                qAbs(other.boxMm.top() - item.boxMm.top()) < 0.01)
                return other.text;
        }
        return {};
    }
};

std::unique_ptr<Printed> Print(const QByteArray &code, const std::map<int, QString> &fixed,
                               const std::vector<QStringList> &rows, bool breakAfterDataTag = false)
{
    auto printed = std::make_unique<Printed>();
    printed->envelope =
        MakeEnvelope(code, "", fixed, rows, {.fixedFieldCount = 32, .breakAfterDataTag = breakAfterDataTag});
    printed->prepared = report::PrepareReport(printed->envelope);
    // This is EXPECT rather than ASSERT, so a failed preparation is reported with its code and the
    // test goes on with an empty store.
    EXPECT_EQ(printed->prepared.outcome, report::PreparedReport::Outcome::Ready) << code.constData();
    if (printed->prepared.report) {
        engine::ReportGenerator generator(*printed->prepared.report, *printed->store);
        generator.run();
    }
    return printed;
}

// A row of `count` fields, each "1" (a number wherever one is read) except the named ones.
QStringList RowOf(int count, const std::map<int, QString> &fields = {})
{
    // RowOf(4, {{2, u"x"}}) gives {"1", "x", "1", "1"}.
    QStringList row(count, u"1"_s);
    for (const auto &[number, value] : fields)
        row[number - 1] = value;
    return row;
}

class ListsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
};

// The level lists: a heading, a level-one row and two detail rows under it.
TEST_F(ListsTest, LevelCodesByLengthWithTheirRuleAndStyle)
{
    struct Case
    {
        const char *code;
        int codeField, nameField;
        // Builds a data row in the list's own layout from a code and a name.
        QStringList (*row)(const QString &code, const QString &name);
    };
    const Case cases[] = {
        {"GTL", 1, 2,
         [](const QString &code, const QString &name) {
             // GTL rows get a unit only for codes longer than six characters, because a detail row
             // without a unit prints bold.
             return QStringList{code, name, code.size() > 6 ? u"Adet"_s : QString(), u"2"_s, u"100.50"_s};
         }},
        {"FARKLISTESI", 1, 2,
         [](const QString &code, const QString &name) {
             // FARKLISTESI keeps its difference in field 7, and fields 3 to 6 stay empty.
             return QStringList{code, name, {}, {}, {}, {}, u"0.30"_s};
         }},
    };
    struct Expected
    {
        QString code, printed, name;
        bool bold;
        double rule;
    };
    // Codes of up to six characters are bold level rows with a thick rule. Seven-digit codes print
    // dotted, so 2550101 becomes 255.01.01, in plain text with a thin rule.
    const Expected rows[] = {
        {u"255"_s, u"255"_s, u"DEMİRBAŞLAR"_s, true, ThickRowRuleMm},
        {u"255.01"_s, u"255.01"_s, u"Büro Mefruşatı"_s, true, ThickRowRuleMm},
        {u"2550101"_s, u"255.01.01"_s, u"Masalar"_s, false, ThinRowRuleMm},
        {u"2550102"_s, u"255.01.02"_s, u"Sandalyeler"_s, false, ThinRowRuleMm},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<QStringList> data;
        for (const Expected &e : rows)
            data.push_back(c.row(e.code, e.name));
        // Fixed field 12 is the approval text; without it GTL prints as not approved.
        const auto p = Print(c.code, {{12, u"Onaylanmıştır."_s}}, data);
        ASSERT_EQ(p->pages(), 1);
        for (const Expected &e : rows) {
            SCOPED_TRACE(e.code.toStdString());
            const engine::TextItem *code = p->find(0, e.printed);
            const engine::TextItem *name = p->find(0, e.name);
            ASSERT_TRUE(code && name);
            EXPECT_EQ(p->bold(*code), e.bold);
            EXPECT_EQ(p->bold(*name), e.bold);
            // The rule under the row: the horizontal line at the row's foot.
            int rules = 0;
            for (const engine::LineItem &line : p->store->page(0).lines) {
                if (line.fromMm.y() == line.toMm.y() &&
                    qAbs(line.fromMm.y() - (code->boxMm.top() + 4.3)) < 0.01) {
                    EXPECT_NEAR(line.widthMm, e.rule, 1e-4);
                    ++rules;
                }
            }
            EXPECT_EQ(rules, 1);
        }
    }
}

TEST_F(ListsTest, EntryListCountsLevelOneRowsInItsSentence)
{
    const std::vector<QStringList> rows = {
        {u"255"_s, u"DEMİRBAŞLAR"_s, {}, {}, {}},
        {u"255.01"_s, u"Büro Mefruşatı"_s, {}, u"3"_s, u"1250.50"_s},
        {u"2550101"_s, u"Masalar"_s, u"Adet"_s, u"2"_s, u"1000.00"_s},
        // A detail row without a unit prints bold; it is not counted.
        {u"2550102"_s, u"Sandalyeler"_s, {}, u"1"_s, u"250.50"_s},
    };
    // Field 12 is the approval line, appended to the sentence after a newline, and field 13 is the
    // spending authority's name, printed under its caption.
    const auto entry = Print("GTL", {{12, u"Onay: 14.12.2026"_s}, {13, u"Hasan ÖZTÜRK"_s}}, rows);
    ASSERT_EQ(entry->pages(), 1);
    const engine::TextItem *sentence = FindStarting(*entry->store, 0, u"Yukarıda gösterilen "_s);
    ASSERT_TRUE(sentence);
    // The sentence spells out the count, quantity and amount in words, with two spaces before
    // "değerindeki".
    EXPECT_EQ(sentence->text,
              u"Yukarıda gösterilen bir kalem, üç adet, toplam binikiyüzelli lira, elli kuruş  "
              u"değerindeki taşınırın giriş kaydı yapılmıştır.\nOnay: 14.12.2026"_s);
    // The amount also prints in figures, with a dot for thousands and " TL".
    EXPECT_TRUE(entry->strings(0).contains(u"1.250,50 TL"_s));
    EXPECT_TRUE(entry->bold(*entry->find(0, u"Sandalyeler"_s)));
    EXPECT_FALSE(entry->bold(*entry->find(0, u"Masalar"_s)));
    EXPECT_TRUE(entry->strings(0).contains(u"Harcama Yetkilisinin"_s));
    EXPECT_TRUE(entry->strings(0).contains(u"Hasan ÖZTÜRK"_s));

    // CTL prints the exit form of the same sentence, with a space before the newline.
    const auto exit = Print("CTL", {{12, u"Onay"_s}}, rows);
    const engine::TextItem *exitSentence = FindStarting(*exit->store, 0, u"Yukarıda gösterilen "_s);
    ASSERT_TRUE(exitSentence);
    EXPECT_TRUE(exitSentence->text.endsWith(u"çıkış kaydı yapılmıştır. \nOnay"_s));
    // Without a spending authority the whole signature block is left off.
    for (const QString &caption : {u"Harcama Yetkilisinin"_s, u"İmzası"_s})
        EXPECT_EQ(exit->strings(0).count(caption), caption == u"İmzası"_s ? 1 : 0);
}

TEST_F(ListsTest, EntryListWithoutApprovalOrAmount)
{
    // No approval: the list says so whatever its rows; no amount: nothing beside the sentence.
    const auto p = Print("GTL", {},
                         {{u"255"_s, u"DEMİRBAŞLAR"_s, {}, {}, {}},
                          {u"2550101"_s, u"Masalar"_s, u"Adet"_s, u"1"_s, u"5.00"_s}});
    ASSERT_EQ(p->pages(), 1);
    EXPECT_TRUE(p->strings(0).contains(u"O N A Y L A N M A M I Ş    L İ S T E"_s));
    EXPECT_TRUE(p->strings(0).filter(u" TL"_s).isEmpty());
    EXPECT_TRUE(p->strings(0).contains(u"ÖLÇÜ BİRİMİ"_s));

    // The difference variant changes only the three headings.
    const auto differences =
        Print("GTL", {{16, u"1"_s}}, {{u"2550101"_s, u"Masalar"_s, u"-2"_s, u"4"_s, u"2.00"_s}});
    // Fixed field 16 set to "1" switches GTL to its difference variant. Field 3 then holds the
    // signed difference, printed as "-2", and the amount 2.00 prints as "2,00".
    for (const QString &heading : {u"+/- FARKI"_s, u"MUHASEBE"_s, u"ENVANTER"_s})
        EXPECT_TRUE(differences->strings(0).contains(heading)) << heading.toStdString();
    EXPECT_FALSE(differences->strings(0).contains(u"MİKTARI"_s));
    EXPECT_TRUE(differences->strings(0).contains(u"-2"_s));
    EXPECT_TRUE(differences->strings(0).contains(u"2,00"_s));
}

TEST_F(ListsTest, KurusDifferenceGoesToItsColumnWithoutSign)
{
    struct Case
    {
        QString field7;
        QString surplus, shortage;
    };
    // A negative field 7 is a surplus and a positive one a shortage; either prints without its
    // sign, and -1234.5 becomes "1.234,50".
    const Case cases[] = {
        {u"-0.40"_s, u"0,40"_s, {}},
        {u"0.40"_s, {}, u"0,40"_s},
        {u"-1234.5"_s, u"1.234,50"_s, {}},
    };
    // Left and right limits, in mm, of the surplus and shortage columns.
    constexpr double FazlaFrom = 140.2, FazlaTo = 162.7, NoksanFrom = 170.9, NoksanTo = 192.3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field7.toStdString());
        const auto p = Print("FARKLISTESI", {}, {{u"2550101"_s, u"Masalar"_s, {}, {}, {}, {}, c.field7}});
        ASSERT_EQ(p->pages(), 1);
        // The row area, from 51 mm down to the declaration at 201 mm.
        const TableArea rows{51.0, 201.0};
        EXPECT_EQ(Column(*p->store, 0, FazlaFrom, FazlaTo, rows),
                  c.surplus.isEmpty() ? QStringList() : QStringList{c.surplus});
        EXPECT_EQ(Column(*p->store, 0, NoksanFrom, NoksanTo, rows),
                  c.shortage.isEmpty() ? QStringList() : QStringList{c.shortage});
    }
}

// The declaration is printed on every page from 201.3 mm: a long statement goes on to the next page
// before its rows reach it.
TEST_F(ListsTest, KurusDifferencesNeverRunIntoTheDeclaration)
{
    std::vector<QStringList> rows;
    // Sixty codes, 2550101 to 2550160, each with a difference of 0.25; they need two pages.
    for (int i = 1; i <= 60; ++i)
        rows.push_back(
            {u"25501%1"_s.arg(i, 2, 10, QChar(u'0')), u"Kalem %1"_s.arg(i), {}, {}, {}, {}, u"0.25"_s});
    const auto p = Print("FARKLISTESI", {}, rows);
    ASSERT_EQ(p->pages(), 2);
    int printed = 0;
    for (int page = 0; page < 2; ++page) {
        const engine::TextItem *declaration = FindStarting(*p->store, page, u"Yukarıda ikinci düzeyler"_s);
        ASSERT_TRUE(declaration);
        // The declaration sits at 201.3 mm on both pages.
        EXPECT_NEAR(declaration->boxMm.top(), 201.3, 0.01);
        for (const engine::TextItem &item : p->store->page(page).texts) {
            if (item.text.startsWith(u"Kalem "_s)) {
                ++printed;
                EXPECT_LE(item.boxMm.bottom(), 201.3);
            }
        }
    }
    // All sixty rows printed across the two pages, none lost at the break.
    EXPECT_EQ(printed, 60);
}

// Lists that start at row 1 never print the line after "<DATA>", whatever it holds.
TEST_F(ListsTest, FirstRowOfEachList)
{
    struct Case
    {
        const char *code;
        int fields, probe;
        bool firstRowPrinted;
        // Fixed fields that some forms need to pick their variant; FIRMA with field 1 set is the
        // single-firm list.
        std::map<int, QString> fixed = {};
    };
    // probe is the field where each row writes its own word. The two FIRMA cases use different
    // probes: field 8 when fixed field 1 is filled, field 2 otherwise.
    const Case cases[] = {
        {"GTL", 5, 2, true},          {"FARKLISTESI", 7, 2, true},
        {"MUAYENE", 3, 3, false},     {"TESBIT", 5, 3, true},
        {"FIYATLISTESI", 7, 4, true}, {"MUHASEBE", 4, 4, false},
        {"DLISTE", 7, 3, true},       {"ODEME", 16, 14, true},
        {"CIRO", 6, 3, false},        {"FIRMA", 9, 8, false, {{1, u"ABC Ltd."_s}}},
        {"FIRMA", 9, 2, false},       {"TIFLIST", 10, 8, false},
        {"TUKLIST", 4, 2, false},     {"TUKEXTRE", 6, 3, false},
        {"DAYEXTRE", 6, 3, true},     {"ZLIST", 7, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const auto p =
            Print(c.code, c.fixed,
                  {RowOf(c.fields, {{c.probe, u"İLK SATIR"_s}}), RowOf(c.fields, {{c.probe, u"İKİNCİ"_s}}),
                   RowOf(c.fields, {{c.probe, u"ÜÇÜNCÜ"_s}})});
        ASSERT_GE(p->pages(), 1);
        // When firstRowPrinted is false, the form drops the first given row; the second and third
        // rows must print in every case.
        EXPECT_EQ(p->all().contains(u"İLK SATIR"_s), c.firstRowPrinted);
        EXPECT_TRUE(p->all().contains(u"İKİNCİ"_s));
        EXPECT_TRUE(p->all().contains(u"ÜÇÜNCÜ"_s));
    }
}

TEST_F(ListsTest, FirmCodeChoosesByFixedFieldOne)
{
    // FIRMA drops the first given row, so only the second row's firm name is expected on the
    // all-firm list.
    const std::vector<QStringList> rows = {RowOf(9), RowOf(9, {{2, u"Özgür Bilişim A.Ş."_s}})};
    // With fixed field 1 naming the firm, the route picks TfrmFirma and field 2 prints as the
    // total turnover; without it, the route picks TfrmTumFirma.
    const auto one = Print("FIRMA", {{1, u"ABC Ltd."_s}, {2, u"12.500,00"_s}}, rows);
    EXPECT_EQ(one->prepared.route->formClass, QByteArray("TfrmFirma"));
    EXPECT_TRUE(one->strings(0).contains(u"ABC Ltd. isimli firmadan girişi yapılan Taşınır İşlem Fişleri"_s));
    EXPECT_TRUE(one->strings(0).contains(u"Toplam Ciro: 12.500,00"_s));
    EXPECT_TRUE(one->strings(0).contains(u"Sayfa 1"_s));

    const auto all = Print("FIRMA", {{2, u"98.000,00"_s}}, rows);
    EXPECT_EQ(all->prepared.route->formClass, QByteArray("TfrmTumFirma"));
    EXPECT_TRUE(all->strings(0).contains(u"Firma bazında TİF Listesi"_s));
    EXPECT_TRUE(all->strings(0).contains(u"Özgür Bilişim A.Ş."_s));
    EXPECT_EQ(all->prepared.report->title, u"Firma Bazında İşlem Listesi"_s);
}

TEST_F(ListsTest, PaymentOrderFillsEachHeaderLabelFromItsOwnField)
{
    const QStringList labels = {u"EdMuhasebeKodu"_s,
                                u"EdMuhasebeAdi"_s,
                                u"EdKurumKodu1"_s,
                                u"EdKurumKodu2"_s,
                                u"EdKurumKoduBirim"_s,
                                u"EdYil"_s,
                                u"EdYevmiyeTarihi"_s,
                                u"EdYevmiyeNo"_s,
                                u"EdKurumAdi"_s,
                                u"EdBirimAdi"_s,
                                u"EdBankaHesapNo"_s,
                                u"EdVergiDairesi"_s,
                                u"EdVergiNo"_s,
                                u"EdBankaSube"_s,
                                u"EdGeldigiYer"_s,
                                u"EdOdemeNo"_s,
                                u"EdTahakkuk"_s,
                                u"EdIndirim"_s,
                                u"EdOdenecek"_s,
                                u"EdKesinti"_s,
                                u"EdCekNo"_s,
                                u"EdMemur"_s,
                                u"EdSef"_s,
                                u"EdMuhasebeci"_s,
                                u"EdDayanakTuru"_s,
                                u"EdFatTarihi"_s,
                                u"EdFatTutar"_s,
                                u"EdFatNosu"_s,
                                u"EdKontrol"_s,
                                u"EdEkler"_s,
                                u"EdHarcamaYetkilisi"_s,
                                u"EdMuhasebeYetkilisi"_s};
    // One label per fixed field, in field order: labels[n - 1] must show fixed field n.
    ASSERT_EQ(labels.size(), 32);
    std::map<int, QString> fixed;
    for (int n = 1; n <= 32; ++n)
        fixed[n] = u"Değer %1"_s.arg(n, 2, 10, QChar(u'0'));
    // A row's field 16 is an amount and prints formatted, so 1500.5 becomes "1.500,50"; the second
    // row gives field 15 already formatted.
    const auto p = Print("ODEME", fixed,
                         {RowOf(16, {{14, u"Tüketim Malzemeleri"_s}, {16, u"1500.5"_s}}),
                          RowOf(16, {{14, u"Ödenecek Vergiler"_s}, {15, u"75,00"_s}, {16, {}}})});
    ASSERT_EQ(p->pages(), 1);
    for (int n = 1; n <= 32; ++n) {
        const QString value = fixed[n];
        // Each label caption holds its field's value, and that value appears on the page as a text
        // of its own exactly once.
        EXPECT_EQ(p->prepared.report->label(labels[n - 1]).caption, value) << labels[n - 1].toStdString();
        EXPECT_EQ(p->strings(0).count(value), 1) << value.toStdString();
    }
    // Two data rows, two lines; the fixed texts as they stand.
    EXPECT_TRUE(p->strings(0).contains(u"Tüketim Malzemeleri"_s));
    EXPECT_TRUE(p->strings(0).contains(u"1.500,50"_s));
    EXPECT_TRUE(p->strings(0).contains(u"75,00"_s));
    EXPECT_EQ(p->strings(0).count(u"Yapılacak"_s), 2);
    EXPECT_TRUE(p->strings(0).contains(
        u"Yukarıda Yazılı  gider tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir"_s));
    EXPECT_TRUE(p->strings(0).contains(u"Yalnız  aldım."_s));
    // Field 6 also ends three date blanks, which are separate texts from the value itself.
    EXPECT_EQ(p->strings(0).count(u"..../..../Değer 06"_s), 3);
}

// Page sums of the consumption list: each page its own, the cumulative one running on.
TEST_F(ListsTest, ConsumptionListPageAndCumulativeTotals)
{
    std::vector<QStringList> rows;
    // Row i gets number i, quantity i % 4 + 1 and amount 3i + 0.25, so row 2 has quantity 3 and
    // amount 6.25.
    for (int i = 1; i <= 70; ++i)
        rows.push_back(
            {QString::number(i), u"Fotokopi kâğıdı"_s, QString::number(i % 4 + 1), u"%1.25"_s.arg(i * 3)});
    // Seventy rows need two pages. With fixed field 1 empty, the heading shows "Tüm Birimler"; the
    // zero case below sets field 1 and prints it instead.
    const auto p = Print("TUKLIST", {}, rows, true);
    ASSERT_EQ(p->pages(), 2);
    EXPECT_TRUE(p->strings(0).contains(u"Tüm Birimler"_s));
    EXPECT_TRUE(p->strings(0).contains(u"BİRİMLERDEKİ TAŞINIR LİSTESİ"_s));
    constexpr double AdetFrom = 146.5, AdetTo = 171.1, TutarFrom = 173.0, TutarTo = 198.4;
    double cumQuantity = 0, cumAmount = 0;
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        double quantity = 0, amount = 0;
        // Page sums are rebuilt from the row numbers printed in the number column, so the check
        // holds wherever the page break falls.
        for (const QString &number : Column(*p->store, page, 17.1, 32.7, TableArea{37.0, 277.5})) {
            const QStringList &row = rows.at(number.toInt() - 1);
            // Field values are converted to CP1254 bytes for ParseAmount, and the expected sums
            // are formatted with Currency.
            quantity += ParseAmount(ToCp1254(row[2]));
            amount += ParseAmount(ToCp1254(row[3]));
        }
        cumQuantity += quantity;
        cumAmount += amount;
        const engine::TextItem *pageCaption = p->find(page, u"Sayfa Toplamı"_s);
        const engine::TextItem *cumCaption = p->find(page, u"Kümülatif Toplam"_s);
        ASSERT_TRUE(pageCaption && cumCaption);
        EXPECT_EQ(p->beside(page, *pageCaption, AdetFrom, AdetTo), FromCp1254(Currency(quantity)));
        EXPECT_EQ(p->beside(page, *pageCaption, TutarFrom, TutarTo), FromCp1254(Currency(amount)));
        // The cumulative values sit in different columns from the page values: 50 to 81 mm for
        // quantity and 81 to 118 mm for amount.
        EXPECT_EQ(p->beside(page, *cumCaption, 50.0, 81.0), FromCp1254(Currency(cumQuantity)));
        EXPECT_EQ(p->beside(page, *cumCaption, 81.0, 118.0), FromCp1254(Currency(cumAmount)));
    }

    // Sums of 0 print nothing.
    const auto zero = Print("TUKLIST", {{1, u"Özel Kalem"_s}, {2, u"TÜKETİM"_s}},
                            {{u"1"_s, u"Kalem"_s, u"0"_s, u"0"_s}}, true);
    ASSERT_EQ(zero->pages(), 1);
    EXPECT_TRUE(zero->strings(0).filter(u" TL"_s).isEmpty());
    EXPECT_TRUE(zero->strings(0).contains(u"Özel Kalem"_s));
}

TEST_F(ListsTest, WrittenOffListCarriesItsSubtotal)
{
    std::vector<QStringList> rows;
    // Amounts i.50 for i = 1 to 60 sum to 1830 + 30 = 1860.00, sent as a final TOPLAM row with an
    // empty number.
    double total = 0;
    for (int i = 1; i <= 60; ++i) {
        rows.push_back({QString::number(i), u"253.02.01"_s, u"Bilgisayar"_s, u"Adet"_s, u"1"_s, u"10"_s,
                        u"%1.50"_s.arg(i)});
        total += i + 0.5;
    }
    rows.push_back({{}, {}, u"TOPLAM"_s, {}, {}, {}, QString::number(total, 'f', 2)});
    const auto p = Print("DLISTE", {{1, u"2026/8"_s}, {2, u"15.12.2026"_s}}, rows);
    ASSERT_GE(p->pages(), 2);
    const int last = p->pages() - 1;
    double carried = 0;
    for (int page = 0; page <= last; ++page) {
        SCOPED_TRACE(page);
        // Empty numbers, as on the TOPLAM row, are skipped; carried keeps adding up across pages.
        for (const QString &number : Column(*p->store, page, 19.3, 28.3, TableArea{33.0, 286.0})) {
            if (!number.isEmpty())
                carried += ParseAmount(ToCp1254(rows.at(number.toInt() - 1).at(6)));
        }
        // Every page but the last ends on "Ara Yekûn" and the last ends on "Toplam Yekûn"; each
        // shows the running total through that page.
        const QString footer = page == last ? u"Toplam Yekûn"_s : u"Ara Yekûn"_s;
        const engine::TextItem *caption = p->find(page, footer);
        ASSERT_TRUE(caption);
        EXPECT_EQ(p->beside(page, *caption, 179.0, 199.0), FromCp1254(RunningValue(carried)));
        const engine::TextItem *carry = p->find(page, u"Naklî Yekûn"_s);
        // "Naklî Yekûn" appears from the second page on and repeats the previous page's Ara Yekûn.
        EXPECT_EQ(carry != nullptr, page > 0);
        if (page > 0 && carry) {
            const engine::TextItem *before = p->find(page - 1, u"Ara Yekûn"_s);
            ASSERT_TRUE(before);
            EXPECT_EQ(p->beside(page, *carry, 179.0, 199.0), p->beside(page - 1, *before, 179.0, 199.0));
        }
    }
    EXPECT_TRUE(p->strings(0).contains(u"TUTANAK SIRA NO: 2026/8"_s));
    EXPECT_TRUE(p->strings(0).contains(u"TUTANAK TARİHİ: 15.12.2026"_s));
}

TEST_F(ListsTest, InspectionMinutes)
{
    // Three rows, one with the quantity 1.5, which prints as "1,50".
    const std::vector<QStringList> rows = {
        {u"2"_s, u"Adet"_s, u"Masa"_s}, {u"3"_s, u"Adet"_s, u"Sandalye"_s}, {u"1.5"_s, u"Kg"_s, u"Çivi"_s}};
    // Fields 1 and 2 hold the same text, which prints only once; field 8 names a member.
    const auto p = Print(
        "MUAYENE", {{1, u"Merkez Ambarı"_s}, {2, u"Merkez Ambarı"_s}, {8, u"Mehmet DEMİR"_s}}, rows, true);
    ASSERT_EQ(p->pages(), 1);
    // Three rows are spelled out as "üç kalem".
    EXPECT_TRUE(p->strings(0).contains(u"Yukarıda adı ve miktarı yazılı, üç kalem taşınır, komisyonumuzca "
                                       u"kontrol edilerek dayanak belgeleriyle "
                                       u"beraber niteliklerine uygun olduğu belirlenmiştir."_s));
    EXPECT_EQ(p->strings(0).count(u"Merkez Ambarı"_s), 1);
    EXPECT_TRUE(p->strings(0).contains(u"1,50"_s));
    // No third member: its caption stays off; with one it prints.
    EXPECT_EQ(p->strings(0).count(u"ÜYE"_s), 2);
    // Filling fixed field 14 adds the third ÜYE caption.
    const auto third =
        Print("MUAYENE", {{1, u"Birim"_s}, {2, u"Ambar"_s}, {14, u"Fatma ŞAHİN"_s}}, rows, true);
    EXPECT_EQ(third->strings(0).count(u"ÜYE"_s), 3);
    EXPECT_TRUE(third->strings(0).contains(u"Birim"_s));
}

TEST_F(ListsTest, PriceListCutsConsumableNumbers)
{
    // A code starting with 150 is cut to its first 13 characters, so 15001010100001234567890
    // becomes 1500101010000; the code starting with 253 prints in full.
    const auto p =
        Print("FIYATLISTESI", {},
              {RowOf(7, {{3, u"15001010100001234567890"_s}}), RowOf(7, {{3, u"2530201010001234567"_s}})});
    EXPECT_TRUE(p->strings(0).contains(u"1500101010000"_s));
    EXPECT_TRUE(p->strings(0).contains(u"2530201010001234567"_s));
}

TEST_F(ListsTest, AccountingSummaryPrintsWithoutRows)
{
    // Only the line after "<DATA>", never printed: the page still comes, with a zero total.
    const auto p = Print("MUHASEBE", {{1, u"2026/145"_s}, {2, u"12.12.2026"_s}}, {RowOf(4)});
    ASSERT_EQ(p->pages(), 1);
    // The empty total prints as 0,00, and the sentence is built from fixed fields 1 and 2.
    EXPECT_TRUE(p->strings(0).contains(u"0,00"_s));
    EXPECT_TRUE(
        p->strings(0).contains(u"2026/145 numaralı 12.12.2026 tarihli giriş taşınır işlem fişinin muhasebede "
                               u"kullanılmak üzere çıkarılmış özeti"_s));
}

TEST_F(ListsTest, RowRulesOfTheSmallLists)
{
    // Vouchers by direction: only the exact "Giriş" is an entry.
    constexpr double GirisFrom = 10.8, GirisTo = 19.0, CikisFrom = 152.3, CikisTo = 161.6;
    const TableArea table{37.0, 43.5}; // the one row, above the total line
    // Only the exact text "Giriş" puts field 2 in the entry column; lower-case "giriş" and "Çıkış"
    // both go to the exit column.
    for (const auto &[direction, entry] : std::vector<std::pair<QString, bool>>{
             {u"Giriş"_s, true}, {u"giriş"_s, false}, {u"Çıkış"_s, false}}) {
        SCOPED_TRACE(direction.toStdString());
        // Fixed field 1 is the year in the title, and field 2 is the total, printed as given.
        const auto p = Print("TIFLIST", {{1, u"2026"_s}, {2, u"500,00"_s}},
                             {RowOf(10, {{1, direction}, {2, u"77"_s}})}, true);
        EXPECT_EQ(Column(*p->store, 0, GirisFrom, GirisTo, table),
                  entry ? QStringList{u"77"_s} : QStringList());
        EXPECT_EQ(Column(*p->store, 0, CikisFrom, CikisTo, table),
                  entry ? QStringList() : QStringList{u"77"_s});
        EXPECT_TRUE(p->strings(0).contains(u"Taşınır İşlem Fişleri - 2026"_s));
        EXPECT_TRUE(p->strings(0).contains(u"500,00"_s));
    }
    // Assignment list headings by holder.
    for (const auto &[holder, fifth, sixth] : std::vector<std::tuple<QString, QString, QString>>{
             {u"Ali VELİ"_s, u"Birim"_s, u"Oda"_s}, {QString(), u"Teslim Alan"_s, u"Birim"_s}}) {
        // With a holder in fixed field 1, the fifth and sixth headings are Birim and Oda; without
        // one, they are Teslim Alan and Birim, and Oda does not appear.
        const auto p = Print("ZLIST", {{1, holder}}, {RowOf(7)}, true);
        EXPECT_TRUE(p->strings(0).contains(fifth));
        EXPECT_TRUE(p->strings(0).contains(sixth));
        EXPECT_EQ(p->strings(0).contains(u"Oda"_s), !holder.isEmpty());
    }
    // The turnover prints as sent.
    const auto ciro = Print("CIRO", {}, {RowOf(6, {{2, u"1234.5"_s}})}, true);
    // Field 2 keeps its dot and gets no thousands separator.
    EXPECT_TRUE(ciro->strings(0).contains(u"1234.5"_s));
}

// Each value of a row lands inside its column on the page.
TEST_F(ListsTest, ColumnLimits)
{
    // Shadows the Column function inside this test; it holds only a field number and mm limits.
    struct Column
    {
        int field;
        double from, to;
    };
    struct Case
    {
        const char *code;
        int fields;
        std::vector<Column> columns;
        std::map<int, QString> fixed = {};
    };
    // Columns are listed in page order, not field order, as ODEME and FIYATLISTESI show; the two
    // FIRMA cases are the single-firm and all-firm layouts.
    const std::vector<Case> cases = {
        {"GTL", 5, {{2, 41.8, 146.0}, {3, 146.8, 160.3}, {4, 161.9, 177.8}, {5, 179.3, 198.9}}},
        {"FARKLISTESI", 7, {{2, 64.8, 137.3}}},
        {"MUAYENE", 3, {{1, 20.1, 35.7}, {2, 37.3, 49.7}, {3, 51.3, 198.7}}},
        {"TESBIT",
         5,
         {{1, 20.1, 27.0}, {2, 28.5, 58.4}, {3, 60.0, 159.5}, {4, 161.1, 173.3}, {5, 174.8, 198.9}}},
        {"FIYATLISTESI",
         7,
         {{1, 20.1, 27.0},
          {7, 28.3, 45.2},
          {2, 46.5, 63.4},
          {3, 64.8, 107.7},
          {4, 109.2, 170.6},
          {5, 171.9, 182.2},
          {6, 183.6, 198.9}}},
        {"MUHASEBE", 4, {{3, 14.3, 42.1}, {2, 43.9, 67.4}, {4, 70.9, 196.0}}},
        {"DLISTE",
         7,
         {{1, 19.3, 28.3},
          {2, 29.6, 73.5},
          {3, 75.1, 134.4},
          {4, 135.4, 146.2},
          {5, 147.6, 160.3},
          {6, 161.1, 178.0},
          {7, 179.1, 198.9}}},
        {"ODEME",
         16,
         {{1, 11.1, 19.6},
          {2, 20.8, 26.4},
          {3, 27.7, 33.3},
          {5, 34.6, 40.2},
          {4, 41.5, 47.1},
          {7, 48.4, 54.0},
          {8, 55.2, 60.8},
          {9, 62.1, 67.7},
          {6, 69.0, 79.6},
          {10, 80.9, 86.5},
          {11, 87.8, 91.2},
          {12, 92.5, 98.6},
          {13, 100.0, 105.6},
          {16, 107.1, 122.4},
          {15, 124.0, 140.1},
          {14, 141.8, 198.9}}},
        {"CIRO",
         6,
         {{2, 17.4, 48.9}, {3, 51.8, 107.9}, {4, 109.7, 144.6}, {5, 146.5, 171.1}, {6, 173.0, 198.4}}},
        {"FIRMA",
         9,
         {{2, 17.1, 32.7},
          {3, 34.3, 52.3},
          {4, 53.4, 70.1},
          {5, 71.6, 89.1},
          {6, 91.0, 109.0},
          {7, 110.0, 126.7},
          {8, 128.3, 152.9},
          {9, 173.0, 198.4}},
         {{1, u"ABC"_s}}},
        {"FIRMA",
         9,
         {{2, 17.7, 60.8},
          {3, 62.1, 77.7},
          {4, 79.1, 97.1},
          {5, 98.4, 115.1},
          {6, 116.4, 133.9},
          {7, 135.1, 153.1},
          {8, 154.5, 171.2},
          {9, 172.5, 198.4}}},
        {"TIFLIST",
         10,
         {{4, 36.7, 47.5},
          {5, 48.4, 63.2},
          {6, 64.5, 75.9},
          {7, 77.7, 92.5},
          {8, 93.9, 123.0},
          {9, 124.0, 151.5},
          {2, 152.3, 161.6},
          {3, 162.4, 177.2},
          {10, 178.5, 198.6}}},
        {"TUKLIST", 4, {{1, 17.1, 32.7}, {2, 34.3, 144.6}, {3, 146.5, 171.1}, {4, 173.0, 198.4}}},
        {"TUKEXTRE",
         6,
         {{1, 17.1, 32.7},
          {2, 35.1, 50.7},
          {3, 52.3, 91.7},
          {4, 93.1, 105.8},
          {5, 107.9, 148.1},
          {6, 150.0, 198.9}}},
        {"DAYEXTRE",
         6,
         {{1, 17.1, 32.7},
          {2, 35.1, 50.7},
          {3, 52.3, 91.7},
          {4, 93.1, 105.8},
          {5, 107.9, 148.1},
          {6, 150.0, 198.9}}},
        {"ZLIST",
         7,
         {{2, 11.1, 26.7},
          {3, 28.0, 44.4},
          {4, 45.7, 83.0},
          {5, 84.3, 130.6},
          {6, 132.0, 165.1},
          {7, 166.4, 199.5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Distinct numeric values, so that money columns format them and each is found once.
        QStringList row = RowOf(c.fields);
        for (const Column &column : c.columns) {
            // 100 + 11 × field keeps the values distinct: field 3 gets "133" and field 16 gets
            // "276".
            const QString value = QString::number(100 + column.field * 11);
            row[column.field - 1] = value;
        }
        // The row is sent twice, so the second copy prints even on lists that drop their first
        // row.
        const auto p = Print(c.code, c.fixed, {row, row}, false);
        ASSERT_GE(p->pages(), 1);
        for (const Column &column : c.columns) {
            SCOPED_TRACE(column.field);
            const QString raw = QString::number(100 + column.field * 11);
            // A money column prints the formatted amount instead of the raw number, so either form
            // is accepted.
            const QString money = FromCp1254(FormatAmount(ToCp1254(raw)));
            const engine::TextItem *item = nullptr;
            // Texts above 20 mm are header texts and are skipped.
            for (const engine::TextItem &text : p->store->page(0).texts) {
                // The first row's value (a total line may repeat it further down).
                if ((text.text == raw || text.text == money) && text.boxMm.top() > 20.0) {
                    item = &text;
                    break;
                }
            }
            ASSERT_TRUE(item);
            // 0.01 mm of slack on both edges, for values placed exactly on the border.
            EXPECT_GE(item->boxMm.left(), column.from - 0.01);
            EXPECT_LE(item->boxMm.right(), column.to + 0.01);
        }
    }
}

// One list taken into a spreadsheet, a web page and a CSV file as clerks do: amounts become
// numbers with the Turkish format, dates and codes stay text.
TEST_F(ListsTest, ExportsOfTheVoucherList)
{
    // TIFLIST drops the first row, so RowOf(10) goes first and the five voucher rows follow.
    std::vector<QStringList> rows = {RowOf(10)};
    for (int i = 1; i <= 5; ++i)
        rows.push_back({u"Giriş"_s, u"2026/%1"_s.arg(100 + i), u"12.12.2026"_s, u"FTR-%1"_s.arg(i),
                        u"10.12.2026"_s, u"0012"_s, u"11.12.2026"_s, u"Özgür Bilişim A.Ş."_s,
                        u"Merkez Ambarı"_s, u"1.234,50"_s});
    const auto p = Print("TIFLIST", {{1, u"2026"_s}, {2, u"6.172,50"_s}}, rows);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString xls = dir.filePath(u"liste.xls"_s);
    engine::ExportXls(*p->store, xls);
    // Reads the exported file with xlrd and dumps every non-empty cell as [type, value, number
    // format]; in xlrd, type 1 is text and type 2 is a number.
    const QString script = u"import sys, json, xlrd\n"
                           "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                           "out = []\n"
                           "for s in b.sheets():\n"
                           "  for r in range(s.nrows):\n"
                           "    for c in range(s.ncols):\n"
                           "      cell = s.cell(r, c)\n"
                           "      if cell.ctype == 0: continue\n"
                           "      fmt = b.format_map[b.xf_list[cell.xf_index].format_key].format_str\n"
                           "      out.append([cell.ctype, cell.value, fmt])\n"
                           "print(json.dumps(out))\n"_s;
    QProcess python;
    // Needs /usr/bin/python3 with xlrd installed; a failure shows the script's error output.
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, script, xls});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    int amounts = 0, dates = 0, codes = 0;
    for (const QJsonValue &v : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        const QJsonArray cell = v.toArray();
        // Each "1.234,50" must come back as the number 1234.5 with the format "#,##0.00".
        if (cell[0].toInt() == 2 && qAbs(cell[1].toDouble() - 1234.5) < 1e-9) {
            ++amounts;
            EXPECT_EQ(cell[2].toString(), u"#,##0.00"_s);
        }
        // Dates and the leading-zero code "0012" must stay text.
        if (cell[0].toInt() == 1 && cell[1].toString() == u"12.12.2026"_s)
            ++dates;
        if (cell[0].toInt() == 1 && cell[1].toString() == u"0012"_s)
            ++codes;
    }
    EXPECT_EQ(amounts, 5);
    EXPECT_EQ(dates, 5);
    EXPECT_EQ(codes, 5);

    // The CSV carries CP1254 text with amounts as printed, the fixed total 6.172,50 included.
    const QByteArray csv = engine::CsvDocument(*p->store);
    EXPECT_TRUE(csv.contains(ToCp1254(u"Özgür Bilişim A.Ş.")));
    EXPECT_TRUE(csv.contains("1.234,50"));
    EXPECT_TRUE(csv.contains("6.172,50"));
    const QByteArray html = engine::HtmlDocument(*p->store);
    EXPECT_TRUE(html.contains("charset=windows-1254"));
    EXPECT_TRUE(html.contains(ToCp1254(u"Taşınır İşlem Fişleri - 2026")));
    // Rows keep their order in the HTML.
    EXPECT_LT(html.indexOf("2026/101"), html.indexOf("2026/102"));
}

// Every button of the demo page's list section prints its envelope through the form of its code,
// and together they show every list form.
TEST_F(ListsTest, DemoEnvelopesPrint)
{
    QFile page(QStringLiteral(VESK_SOURCE_DIR "/tools/peer/demo/index.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // Only the part from this heading to the next </section> is scanned.
    const qsizetype from = html.indexOf(u"Listeler, tutanaklar ve muhasebe belgeleri"_s);
    ASSERT_GE(from, 0);
    const QString section = html.mid(from, html.indexOf(u"</section>"_s, from) - from);
    std::set<QByteArray> classes;
    // Matches yazdir('name') calls; the name picks the fixture tools/peer/fixtures/name.txt.
    static const QRegularExpression button(u"yazdir\\('([a-z-]+)'\\)"_s);
    for (const QRegularExpressionMatch &m : button.globalMatch(section)) {
        SCOPED_TRACE(m.captured(1).toStdString());
        QFile file(QStringLiteral(VESK_SOURCE_DIR "/tools/peer/fixtures/") + m.captured(1) + u".txt"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Envelope::Cut turns the fixture file's bytes into an envelope, and it then goes through
        // the same preparation as in Print.
        const Envelope envelope = Envelope::Cut(file.readAll());
        report::PreparedReport prepared = report::PrepareReport(envelope);
        ASSERT_EQ(prepared.outcome, report::PreparedReport::Outcome::Ready);
        engine::PageStore store;
        engine::ReportGenerator generator(*prepared.report, store);
        generator.run();
        EXPECT_GE(store.pageCount(), 1);
        classes.insert(prepared.route->formClass);
    }
    // Together, the buttons must reach sixteen distinct form classes.
    EXPECT_EQ(classes.size(), 16u);
}

} // namespace

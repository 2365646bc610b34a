#include "formtesting.h"

#include "engine/render.h"
#include "engine/textmetrics.h"
#include "forms/framework/formats.h"
#include "forms/tmy/untTMY05.h"
#include "text/errors.h"
#include "text/numbers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

namespace {

// Columns of the voucher's table, millimetres from the paper's left edge.
constexpr double SiraFrom = 19.1, KodFrom = 27.3, SicilFrom = 52.9, AdiFrom = 77.3, BirimFrom = 134.9,
                 TutarFrom = 178.6, TableTo = 199.5;
// The bottom box is split into the entry half (left) and the exit half (right) here.
constexpr double BoxSplit = 109.0;

const std::map<int, QString> Header = {
    {1, u"ABC Büro Mobilyaları Ltd. Şti."_s},
    {2, u"Satın Alma"_s},
    {3, u"Mehmet YILDIZ"_s},
    {4, u"Satış Temsilcisi"_s},
    {5, u"Ayşe KAYA"_s},
    {6, u"Taşınır Kayıt Yetkilisi"_s},
    {7, u"2026/145"_s},
    {8, u"12.12.2026"_s},
    {14, u"Ankara İl Millî Eğitim Müdürlüğü"_s},
    {20, u"Ankara - Çankaya"_s},
    {22, u"2026"_s},
};

QStringList Row(int number, const QString &quantity, const QString &amount, const QString &name = u"Masa"_s,
                const QString &registry = {}, const QString &code = u"2550101010001"_s)
{
    return {number > 0 ? QString::number(number) : QString(),
            quantity,
            u"10,00"_s,
            amount,
            u"Adet"_s,
            name,
            registry,
            code};
}

QStringList TotalRow(const QString &amount, const QString &name = u"TOPLAM"_s)
{
    return {{}, {}, {}, amount, {}, name, {}, {}};
}

std::vector<QStringList> NumberedRows(int count)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back(Row(i, QString::number(i % 3 + 1), u"%1.25"_s.arg(i * 10)));
    return rows;
}

class Tmy5Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    // Generates the voucher for `rows`; tag 1 entry, 2 exit.
    void generate(const std::vector<QStringList> &rows, int tag, std::map<int, QString> header = Header)
    {
        m_envelope = MakeEnvelope("TMY5", tag == 1 ? "G" : "C", header, rows);
        m_form = std::make_unique<TfrmTMY5>(m_envelope);
        m_form->setTag(tag);
        m_store = std::make_unique<engine::PageStore>();
        engine::ReportGenerator generator(m_form->report(), *m_store);
        generator.run();
    }

    const engine::PageStore &store() const { return *m_store; }
    int pages() const { return m_store->pageCount(); }
    QStringList strings(int page) const { return Strings(*m_store, page); }

    // The closing sentence of a page (whichever half prints it).
    const engine::TextItem *sentence(int page) const
    {
        return FindStarting(*m_store, page, u"Yukarıda gösterilen "_s);
    }

    // The value printed in the amount column on the same line as `caption`.
    QString amountBeside(int page, const QString &caption) const
    {
        const engine::TextItem *label = Find(*m_store, page, caption);
        if (!label)
            return {};
        for (const engine::TextItem &item : m_store->page(page).texts) {
            if (item.boxMm.left() >= TutarFrom && qAbs(item.boxMm.top() - label->boxMm.top()) < 0.01)
                return item.text;
        }
        return {};
    }

    Envelope m_envelope;
    std::unique_ptr<TfrmTMY5> m_form;
    std::unique_ptr<engine::PageStore> m_store;
};

TEST_F(Tmy5Test, OnePageHasNoCarriedTotalsAndAClosedSentence)
{
    generate({Row(1, u"2"_s, u"20.00"_s), Row(2, u"3"_s, u"30.00"_s), Row(3, u"1.5"_s, u"15.00"_s),
              TotalRow(u"65.00"_s)},
             1);
    ASSERT_EQ(pages(), 1);
    EXPECT_FALSE(strings(0).contains(u"Naklî Yekûn"_s));
    EXPECT_FALSE(strings(0).contains(u"Ara Yekûn"_s));
    ASSERT_TRUE(sentence(0));
    EXPECT_EQ(sentence(0)->text, u"Yukarıda gösterilen üç kalem, toplam altı virgül elli taşınırın"_s);

    const engine::TextItem *title = Find(store(), 0, u"T A Ş I N I R   İ Ş L E M   F İ Ş İ"_s);
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->boxMm.top(), 9.5, 0.01);
    EXPECT_TRUE(strings(0).contains(u"Sayfa:  1"_s));
    EXPECT_TRUE(strings(0).contains(u"T.M.Y. Örnek No: 5"_s));
    // Money columns print with the Turkish separators.
    EXPECT_TRUE(Column(store(), 0, TutarFrom, TableTo).contains(u"65,00"_s));
    EXPECT_TRUE(Column(store(), 0, BirimFrom + 11.9, BirimFrom + 25.7).contains(u"1,50"_s));
}

TEST_F(Tmy5Test, DirectionChoosesTheHalfOfTheBottomBox)
{
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        generate({Row(1, u"1"_s, u"10.00"_s)}, tag);
        ASSERT_EQ(pages(), 1);
        const bool entry = tag == 1;
        auto onEntrySide = [](const engine::TextItem *item) { return item->boxMm.right() <= BoxSplit; };

        ASSERT_TRUE(sentence(0));
        EXPECT_EQ(onEntrySide(sentence(0)), entry);
        // Only the direction's half has the sentence; the other one stays blank above its record line.
        EXPECT_EQ(strings(0).filter(u"Yukarıda gösterilen"_s).size(), 1);
        // Fixed fields 3 to 6 and the year go to the direction's block only.
        for (const QString &text :
             {u"Mehmet YILDIZ"_s, u"Satış Temsilcisi"_s, u"Ayşe KAYA"_s, u"Taşınır Kayıt Yetkilisi"_s}) {
            const engine::TextItem *item = Find(store(), 0, text);
            ASSERT_TRUE(item) << text.toStdString();
            EXPECT_EQ(onEntrySide(item), entry) << text.toStdString();
            EXPECT_GT(item->boxMm.top(), 204.5);
        }
        int years = 0;
        for (const engine::TextItem &item : store().page(0).texts) {
            if (item.text == u"..../..../2026") {
                ++years;
                EXPECT_EQ(onEntrySide(&item), entry);
            }
        }
        EXPECT_EQ(years, 2);
        // The static wording of both halves always prints.
        EXPECT_TRUE(strings(0).contains(u"GİRİŞ KAYDI YAPILMIŞTIR."_s));
        EXPECT_TRUE(strings(0).contains(u"ÇIKIŞ KAYDI YAPILMIŞTIR."_s));
    }
}

TEST_F(Tmy5Test, ThreePagesCarryTheSameAmountAcrossEachBreak)
{
    const std::vector<QStringList> rows = NumberedRows(50);
    generate(rows, 2);
    ASSERT_EQ(pages(), 3);

    double carried = 0;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        for (const QString &number : Column(store(), page, SiraFrom, KodFrom))
            carried += ParseAmount(ToCp1254(rows.at(number.toInt() - 1).at(3)));
        const bool last = page == 2;
        EXPECT_EQ(strings(page).contains(u"Ara Yekûn"_s), !last);
        EXPECT_EQ(strings(page).contains(u"Naklî Yekûn"_s), page > 0);
        if (!last) {
            EXPECT_EQ(amountBeside(page, u"Ara Yekûn"_s), FromCp1254(RunningValue(carried)));
            EXPECT_EQ(amountBeside(page + 1, u"Naklî Yekûn"_s), amountBeside(page, u"Ara Yekûn"_s));
        }
        ASSERT_TRUE(sentence(page));
        EXPECT_EQ(sentence(page)->text.endsWith(u" taşınırın devamı sonraki sayfadadır."_s), !last);
        EXPECT_EQ(sentence(page)->text.endsWith(u" taşınırın"_s), last);
    }
    EXPECT_TRUE(sentence(2)->text.startsWith(u"Yukarıda gösterilen elli kalem, toplam "_s));

    // The carried line opens the table right under the page header; the subtotal sits at the foot
    // of the row area, above the bottom box.
    const engine::TextItem *carry = Find(store(), 1, u"Naklî Yekûn"_s);
    ASSERT_TRUE(carry);
    EXPECT_NEAR(carry->boxMm.top(), 97.6 + 0.5, 0.01);
    const engine::TextItem *subtotal = Find(store(), 0, u"Ara Yekûn"_s);
    ASSERT_TRUE(subtotal);
    EXPECT_GT(subtotal->boxMm.top(), 197.0);
    EXPECT_LE(subtotal->boxMm.bottom(), 203.0);
    // Rows never run into the bottom box.
    for (int page = 0; page < 3; ++page) {
        for (const QString &number : Column(store(), page, SiraFrom, KodFrom))
            EXPECT_LE(Find(store(), page, number)->boxMm.bottom(), 203.0);
    }
}

TEST_F(Tmy5Test, RowsThatFillThePageExactlyMakeOnePage)
{
    // 21 rows fill the row area to the subtotal line; the closing rule must not open a second,
    // empty voucher page.
    generate(NumberedRows(21), 2);
    ASSERT_EQ(pages(), 1);
    EXPECT_EQ(Column(store(), 0, SiraFrom, KodFrom).size(), 21);
    EXPECT_FALSE(strings(0).contains(u"Ara Yekûn"_s));
    ASSERT_TRUE(sentence(0));
    EXPECT_TRUE(sentence(0)->text.endsWith(u" taşınırın"_s));
}

TEST_F(Tmy5Test, GeneratingAgainGivesTheSamePages)
{
    generate(NumberedRows(30), 2);
    std::vector<QStringList> first;
    for (int page = 0; page < pages(); ++page)
        first.push_back(strings(page));
    engine::PageStore again;
    engine::ReportGenerator generator(m_form->report(), again);
    generator.run();
    ASSERT_EQ(again.pageCount(), int(first.size()));
    for (int page = 0; page < again.pageCount(); ++page)
        EXPECT_EQ(Strings(again, page), first[std::size_t(page)]);
}

TEST_F(Tmy5Test, UnnumberedOverflowRowEndsThePageWithoutCarrying)
{
    // Numbered rows until just before the page is full, then the server's total and remark lines:
    // whichever row overflows is unnumbered.
    std::vector<QStringList> rows = NumberedRows(19);
    for (int i = 0; i < 8; ++i)
        rows.push_back(TotalRow(u"1000.00"_s, u"Ara toplam %1"_s.arg(i + 1)));
    generate(rows, 2);
    ASSERT_GE(pages(), 2);
    EXPECT_FALSE(strings(0).contains(u"Ara Yekûn"_s));
    EXPECT_FALSE(strings(1).contains(u"Naklî Yekûn"_s));
    ASSERT_TRUE(sentence(0));
    EXPECT_TRUE(sentence(0)->text.endsWith(u" taşınırın"_s)) << sentence(0)->text.toStdString();
    EXPECT_TRUE(sentence(0)->text.startsWith(u"Yukarıda gösterilen ondokuz kalem"_s));
}

TEST_F(Tmy5Test, ItemCountIsTheLastSequenceNumber)
{
    generate({Row(1, u"1"_s, u"5.00"_s), Row(2, u"2"_s, u"5.00"_s), Row(5, u"3"_s, u"5.00"_s),
              TotalRow(u"15.00"_s)},
             1);
    ASSERT_TRUE(sentence(0));
    EXPECT_EQ(sentence(0)->text, u"Yukarıda gösterilen beş kalem, toplam altı taşınırın"_s);
}

TEST_F(Tmy5Test, LongClosingSentencePrintsWhole)
{
    // Large counts written out in words fill three lines of the sentence box; none of its words may
    // be cut off at the box's foot, and the box must stay clear of the record line below it.
    std::vector<QStringList> rows = NumberedRows(30);
    rows[20] = Row(788, u"88777.88"_s, u"96.75"_s);
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        generate(rows, tag);
        ASSERT_GE(pages(), 2);
        const engine::TextItem *item = sentence(0);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->text.endsWith(u" devamı sonraki sayfadadır."_s)) << item->text.toStdString();
        const engine::FontMetricsMm &metrics = engine::TextMetrics::of(store().font(item->font));
        std::vector<engine::TextLine> lines;
        metrics.wrap(item->text, item->boxMm.width(), lines);
        // A wrapped text shows the lines that lie at least half inside its box.
        const double needed = (double(lines.size()) - 0.5) * metrics.lineHeightMm();
        EXPECT_LE(needed, item->boxMm.height() + 1e-6) << lines.size() << " lines";
        const engine::TextItem *record =
            Find(store(), 0, tag == 1 ? u"GİRİŞ KAYDI YAPILMIŞTIR."_s : u"ÇIKIŞ KAYDI YAPILMIŞTIR."_s);
        ASSERT_TRUE(record);
        EXPECT_LE(item->boxMm.top() + double(lines.size()) * metrics.lineHeightMm(),
                  record->boxMm.top() + 1e-6);
    }
}

// Where a text shows ink on paper: a wrapped one within its box's width on the lines that show, an
// unwrapped one as wide as it measures, placed by its alignment.
QRectF Inked(const engine::PageStore &store, const engine::TextItem &item)
{
    const engine::FontMetricsMm &metrics = engine::TextMetrics::of(store.font(item.font));
    std::vector<engine::TextLine> lines;
    if (item.wordWrap) {
        metrics.wrap(item.text, item.boxMm.width(), lines);
        std::size_t shown = 1;
        while (shown < lines.size() &&
               (double(shown) + 0.5) * metrics.lineHeightMm() <= item.boxMm.height() + 1e-6)
            ++shown;
        return {item.boxMm.left(), item.boxMm.top(), item.boxMm.width(),
                double(shown) * metrics.lineHeightMm()};
    }
    const double width = metrics.widthMm(item.text);
    double left = item.boxMm.left();
    if (item.align == engine::Alignment::Right)
        left = item.boxMm.right() - width;
    else if (item.align == engine::Alignment::Center)
        left = item.boxMm.center().x() - width / 2;
    return {left, item.boxMm.top(), width, metrics.lineHeightMm()};
}

TEST_F(Tmy5Test, LongHeaderValuesStayInTheirCells)
{
    // Names longer than their cell are cut at the cell's edge instead of running over the next
    // caption and the code printed there.
    std::map<int, QString> header = Header;
    const QString longName =
        u"Ankara İl Millî Eğitim Müdürlüğü Destek Hizmetleri Şube Müdürlüğü Taşınır Birimi"_s;
    for (int field : {1, 2, 3, 4, 5, 6, 14, 16, 18, 20, 23, 24, 26, 28, 30})
        header[field] = longName;
    for (int field : {15, 17, 19, 21, 25, 27, 29})
        header[field] = u"06.01.00.12"_s;
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        generate({Row(1, u"1"_s, u"1.00"_s)}, tag, header);
        const std::vector<engine::TextItem> &texts = store().page(0).texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF overlap = Inked(store(), texts[i]).intersected(Inked(store(), texts[j]));
                EXPECT_TRUE(overlap.width() < 0.05 || overlap.height() < 0.05)
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
            }
        }
    }
}

TEST_F(Tmy5Test, RegistryNumberRuleForItem150)
{
    generate({Row(1, u"1"_s, u"1.00"_s, u"150"_s, u"S1"_s), Row(2, u"1"_s, u"1.00"_s, u"1500"_s, u"S2"_s),
              Row(3, u"1"_s, u"1.00"_s, u"150 "_s, u"S3"_s), Row(4, u"1"_s, u"1.00"_s, u"Masa"_s, u"S4"_s)},
             1);
    EXPECT_EQ(Column(store(), 0, SicilFrom, AdiFrom), (QStringList{u"S2"_s, u"S3"_s, u"S4"_s}));
}

TEST_F(Tmy5Test, CodesPrintDotted)
{
    generate({Row(1, u"1"_s, u"1.00"_s, u"A"_s, {}, u"2550902030405"_s),
              Row(2, u"1"_s, u"1.00"_s, u"B"_s, {}, u"25509"_s), Row(3, u"1"_s, u"1.00"_s, u"C"_s, {}, {})},
             1);
    // An empty code prints nothing at all, not a row of dots.
    EXPECT_EQ(Column(store(), 0, KodFrom, SicilFrom),
              (QStringList{u"255.09.02.03.04.05"_s, u"255.09...."_s}));
}

TEST_F(Tmy5Test, TotalLinesPrintBold)
{
    generate({Row(1, u"1"_s, u"1.00"_s, u"Masa"_s, u"S1"_s), TotalRow(u"1.00"_s)}, 1);
    auto bold = [&](const QString &text) {
        const engine::TextItem *item = Find(store(), 0, text);
        EXPECT_TRUE(item) << text.toStdString();
        return item && store().font(item->font).bold;
    };
    EXPECT_FALSE(bold(u"Masa"_s));
    EXPECT_FALSE(bold(u"S1"_s));
    EXPECT_TRUE(bold(u"TOPLAM"_s));
    const QStringList amounts = Column(store(), 0, TutarFrom, TableTo);
    ASSERT_EQ(amounts.size(), 2);
    for (const engine::TextItem &item : store().page(0).texts) {
        if (item.boxMm.left() >= TutarFrom && item.boxMm.top() > 97.0 && item.boxMm.bottom() < 203.5) {
            EXPECT_EQ(store().font(item.font).bold,
                      item.boxMm.top() > Find(store(), 0, u"Masa"_s)->boxMm.top());
        }
    }
}

TEST_F(Tmy5Test, RoomLineOnlyWithARoom)
{
    std::map<int, QString> header = Header;
    header[31] = u"Bilgi İşlem Odası 204"_s;
    generate({Row(1, u"1"_s, u"1.00"_s)}, 2, header);
    const engine::TextItem *room = FindStarting(store(), 0, u"Gittiği Oda"_s);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->text, u"Gittiği Oda   : Bilgi İşlem Odası 204"_s);
    EXPECT_GT(room->boxMm.left(), BoxSplit);

    generate({Row(1, u"1"_s, u"1.00"_s)}, 2);
    EXPECT_FALSE(FindStarting(store(), 0, u"Gittiği Oda"_s));
}

TEST_F(Tmy5Test, MissingFieldsReadAsEmpty)
{
    // A row cut short after its quantity: the missing amount prints as an empty cell.
    generate({Row(1, u"1"_s, u"4.00"_s), {u"2"_s, u"3"_s}}, 1);
    ASSERT_EQ(pages(), 1);
    EXPECT_EQ(Column(store(), 0, SiraFrom, KodFrom), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(Column(store(), 0, TutarFrom, TableTo), QStringList{u"4,00"_s});
}

TEST_F(Tmy5Test, MalformedQuantityNamesRowAndField)
{
    try {
        generate({Row(1, u"1"_s, u"1.00"_s), Row(2, u"iki"_s, u"1.00"_s)}, 1);
        FAIL() << "no error";
    } catch (const ConversionError &error) {
        EXPECT_TRUE(error.message().startsWith(u"Satır 2, alan 2: "_s)) << error.message().toStdString();
    }
}

TEST_F(Tmy5Test, PdfCarriesTheTexts)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    generate(NumberedRows(50), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"tmy5.pdf"_s);
    engine::WritePdf(store(), pdf);
    QProcess process;
    process.start(pdftotext, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(text.count(u'\f'), 3);
    // Text extraction does not keep the blanks of letter-spaced captions; compare without blanks.
    text.remove(u' ');
    for (const QString &expected :
         {u"T A Ş I N I R   İ Ş L E M   F İ Ş İ"_s, u"Naklî Yekûn"_s, u"Ara Yekûn"_s,
          u"devamı sonraki sayfadadır."_s, u"T.M.Y. Örnek No: 5"_s, u"Sayfa:  3"_s})
        EXPECT_TRUE(text.contains(QString(expected).remove(u' '))) << expected.toStdString();
}

} // namespace

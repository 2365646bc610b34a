/*
 * Checks the barcode error list form by generating it from made-up rows and inspecting the texts
 * placed on its pages. The fixture's run builds an envelope with no fixed fields and makes the
 * form over it. It then generates into a store the fixture owns, so the returned reference stays
 * valid after run returns. Column collects the texts lying between two horizontal positions inside
 * the table's vertical band, ErrorTable.
 */
#include "engine/textmetrics.h"
#include "forms/labels/untListeBarkod.h"
#include "formtesting.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace vesk::forms::testing;
using namespace Qt::StringLiterals;

namespace {

class ListeBarkod : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    const engine::PageStore &run(const std::vector<QStringList> &rows)
    {
        m_envelope = MakeEnvelope("", "", {}, rows, {.fixedFieldCount = 0});
        TfrmListeBarkod form(m_envelope);
        engine::ReportGenerator generator(form.report(), m_store);
        generator.run();
        return m_store;
    }

    Envelope m_envelope;
    engine::PageStore m_store;
};

// The rows lie between the column headings' lower rule and the frame's bottom rule.
constexpr TableArea ErrorTable{34.4, 285.8};

} // namespace

TEST_F(ListeBarkod, ThreeErrorsPrintThreeLinesOnPageOne)
{
    const engine::PageStore &store =
        run({{u"Çalışma Masası"_s, u"2"_s, u"25550101010000012600002002"_s, u"Kayıtlı değil"_s},
             {u"Döner Koltuk"_s, u"1"_s, u"25550102010000012600003003"_s, u"Başka birimde"_s},
             {u"Lazer Yazıcı"_s, u"3"_s, u"25530203010000012600004004"_s, u"Fazla sayıldı"_s}});
    ASSERT_EQ(store.pageCount(), 1);
    EXPECT_TRUE(Find(store, 0, u"Sayfa:  1"_s));
    EXPECT_TRUE(Find(store, 0, u"BARKOD HATA LİSTESİ"_s));
    // The barcode, third in the row, prints in the first column, the name in the second and the
    // error text in the last.
    EXPECT_EQ(Column(store, 0, 20.0, 64.8, ErrorTable),
              (QStringList{u"25550101010000012600002002"_s, u"25550102010000012600003003"_s,
                           u"25530203010000012600004004"_s}));
    EXPECT_EQ(Column(store, 0, 65.0, 122.0, ErrorTable),
              (QStringList{u"Çalışma Masası"_s, u"Döner Koltuk"_s, u"Lazer Yazıcı"_s}));
    EXPECT_EQ(Column(store, 0, 132.0, 199.0, ErrorTable),
              (QStringList{u"Kayıtlı değil"_s, u"Başka birimde"_s, u"Fazla sayıldı"_s}));
}

TEST_F(ListeBarkod, ARowWithTwoFieldsPrintsNameAndQuantity)
{
    // A row with only two fields still prints: name and quantity, read across the whole table
    // width.
    const engine::PageStore &store = run({{u"Projeksiyon Cihazı"_s, u"4"_s}});
    ASSERT_EQ(store.pageCount(), 1);
    EXPECT_EQ(Column(store, 0, 19.0, 200.0, ErrorTable), (QStringList{u"Projeksiyon Cihazı"_s, u"4"_s}));
}

TEST_F(ListeBarkod, NoRowsNoPage)
{
    // An empty row list produces no page at all, not a blank form.
    EXPECT_EQ(run({}).pageCount(), 0);
}

TEST_F(ListeBarkod, ValuesStayInsideTheirColumns)
{
    // The columns of the printed form, millimetres from the paper's left edge.
    struct Column
    {
        const char *name;
        double from, to;
    };
    // For each column, each matching text below the table's top is wrapped again with the same
    // font metrics. Each wrapped line's measured span must then stay within the column, with 0.05
    // mm of tolerance.
    const Column columns[] = {
        {"barcode", 20.1, 64.3}, {"name", 65.6, 122.0}, {"quantity", 123.2, 131.1}, {"error", 132.8, 198.9}};
    const QString longName = u"Çalışma Masası, çift çekmeceli, ceviz kaplama, metal ayaklı"_s;
    const QString longError = u"Bu barkod başka bir harcama biriminin kayıtlarında bulunuyor; sayım dışı"_s;
    const engine::PageStore &store = run({{longName, u"12"_s, u"25550101010000012600002002"_s, longError}});
    const QStringList values = {u"25550101010000012600002002"_s, longName, u"12"_s, longError};
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        SCOPED_TRACE(columns[i].name);
        bool found = false;
        for (const engine::TextItem &text : store.page(0).texts) {
            // A text matches when its first line begins the expected value, because wrapped texts
            // hold several lines; texts above 34.4 mm belong to the headings.
            if (!values[qsizetype(i)].startsWith(text.text.section(u'\n', 0, 0)) || text.boxMm.top() < 34.4)
                continue;
            found = true;
            const engine::FontMetricsMm &metrics = engine::TextMetrics::of(store.font(text.font));
            std::vector<engine::TextLine> lines;
            metrics.wrap(text.text, text.boxMm.width(), lines);
            for (const engine::TextLine &line : lines) {
                const double width = metrics.widthMm(QStringView(text.text).mid(line.start, line.length));
                double left = text.boxMm.left();
                // A centred line starts half the spare width in from the box's left edge.
                if (text.align == engine::Alignment::Center)
                    left += (text.boxMm.width() - width) / 2;
                EXPECT_GE(left, columns[i].from - 0.05);
                EXPECT_LE(left + width, columns[i].to + 0.05);
            }
        }
        EXPECT_TRUE(found);
    }
}

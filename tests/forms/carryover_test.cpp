#include "formtesting.h"

#include "engine/layout.h"
#include "forms/framework/carryover.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/rowfetch.h"
#include "text/fields.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace Qt::StringLiterals;

namespace {

// Rows "n|amount|" (numbered) or "|amount|" (a total line). Without the carry line four rows of
// 8 mm fit above the 5 mm footer, with it three. Band and label names are not the voucher's, to
// show that they are the form's to choose.
const char *CarryLayout = R"({
  "report": "QRTest",
  "page": {"paper": "A4", "margins": {"top": 10, "left": 10, "right": 10, "bottom": 250}},
  "bands": [
    {"name": "Nakil", "kind": "columnHeader", "height": 5, "enabled": false, "elements": [
      {"type": "label", "x": 10, "y": 0, "w": 30, "h": 5, "caption": "Naklî Yekûn"},
      {"type": "label", "name": "NakilTutar", "x": 100, "y": 0, "w": 30, "h": 5, "caption": "0"}]},
    {"name": "Detail", "kind": "detail", "height": 8, "elements": [
      {"type": "label", "name": "EdTutar", "x": 100, "y": 0, "w": 30, "h": 5, "caption": ""}]},
    {"name": "Alt", "kind": "pageFooter", "height": 5, "enabled": false, "elements": [
      {"type": "label", "name": "AltYazi", "x": 10, "y": 0, "w": 30, "h": 5, "caption": "Ara Yekûn"},
      {"type": "label", "name": "AltTutar", "x": 100, "y": 0, "w": 30, "h": 5, "caption": "0"}]}
  ]
})";

enum class Mode {
    FooterWhileNumbered, // vouchers and the temporary receipt, page end through OnEndPage
    FooterAlways,        // write-off record and list, page end through the footer's AfterPrint
};

struct CarryForm
{
    CarryForm(const Envelope &envelope, Mode mode)
        : report(engine::LoadLayoutData(CarryLayout, u"test"_s))
        , rows(envelope)
        , carry(*report, names(mode))
        , detail(*report, {{2, u"EdTutar"_s, FieldFormat::Money}})
    {
        fetch.read = [this](const QByteArray &row, const FieldPlace &place) {
            detail.fill(row, place);
            numbered = !FieldAt(row, "|", 1).isEmpty();
        };
        fetch.afterAdvance = [this] { carry.rowRead(numbered); };
        fetch.atEnd = [this] { carry.rowsEnded(); };
        report->beforePrint = [this] {
            rows.reset();
            carry.reset();
        };
        report->onNeedData = [this](bool &more) { more = FetchRow(*report, rows, fetch); };
        if (mode == Mode::FooterWhileNumbered)
            report->onEndPage = [this] { carry.endPage(); };
        else
            report->band(u"Alt"_s).afterPrint = [this](bool) { carry.endPage(); };
        report->label(u"EdTutar"_s).onPrint = [this](QString &) {
            if (!rows.printingField(1).isEmpty())
                carry.add(rows.printingAmount(2));
        };
        report->label(u"AltTutar"_s).onPrint = [this](QString &value) { value = carry.amountText(); };
        report->label(u"NakilTutar"_s).onPrint = [this](QString &value) { value = carry.amountText(); };
    }

    static CarryOverNames names(Mode mode)
    {
        return {.footerBand = u"Alt"_s,
                .carryBand = u"Nakil"_s,
                .footerValue = u"AltTutar"_s,
                .carryValue = u"NakilTutar"_s,
                .footerCaption = mode == Mode::FooterAlways ? u"AltYazi"_s : QString()};
    }

    std::unique_ptr<engine::Report> report;
    RowCursor rows;
    CarryOver carry;
    FieldTable detail;
    RowFetchSteps fetch;
    bool numbered = false;
};

class CarryOverTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { vesk::forms::testing::EnsureApplication(); }
};

const QString Carried = u"Naklî Yekûn"_s, Sub = u"Ara Yekûn"_s, Total = u"Toplam Yekûn"_s;

TEST_F(CarryOverTest, FooterAndCarryLineFollowTheLastFetchedRow)
{
    struct Case
    {
        const char *name;
        Mode mode;
        QByteArray data;
        std::vector<QStringList> pages;
    };
    const QByteArray sixNumbered = "1|10|\r\n2|20|\r\n3|30|\r\n4|40|\r\n5|50|\r\n6|60|\r\n";
    // Row 5 is the server's total line: it is the row that did not fit on page 1.
    const QByteArray totalOverflows = "1|10|\r\n2|20|\r\n3|30|\r\n4|40|\r\n|100|\r\n";
    const Case cases[] = {
        {"rows that fit, footer while numbered",
         Mode::FooterWhileNumbered,
         "1|10|\r\n2|20|\r\n",
         {{u"10,00"_s, u"20,00"_s}}},
        {"rows that fit, footer always",
         Mode::FooterAlways,
         "1|10|\r\n2|20|\r\n",
         {{u"10,00"_s, u"20,00"_s, Total, u"30,00"_s}}},
        // Page 1 ends while numbered rows keep coming: "Ara Yekûn", and page 2 opens with the same
        // amount carried; the last page has no footer.
        {"two pages, footer while numbered",
         Mode::FooterWhileNumbered,
         sixNumbered,
         {{u"10,00"_s, u"20,00"_s, u"30,00"_s, u"40,00"_s, Sub, u"100,00"_s},
          {Carried, u"100,00"_s, u"50,00"_s, u"60,00"_s}}},
        {"two pages, footer always",
         Mode::FooterAlways,
         sixNumbered,
         {{u"10,00"_s, u"20,00"_s, u"30,00"_s, u"40,00"_s, Sub, u"100,00"_s},
          {Carried, u"100,00"_s, u"50,00"_s, u"60,00"_s, Total, u"210,00"_s}}},
        // The row carried to page 2 is a total line: no "Ara Yekûn" (or "Toplam Yekûn"), and no
        // "Naklî Yekûn" on page 2.
        {"total line overflows, footer while numbered",
         Mode::FooterWhileNumbered,
         totalOverflows,
         {{u"10,00"_s, u"20,00"_s, u"30,00"_s, u"40,00"_s}, {u"100,00"_s}}},
        {"total line overflows, footer always",
         Mode::FooterAlways,
         totalOverflows,
         {{u"10,00"_s, u"20,00"_s, u"30,00"_s, u"40,00"_s, Total, u"100,00"_s},
          {u"100,00"_s, Total, u"100,00"_s}}},
    };
    for (const Case &c : cases) {
        const Envelope envelope = Envelope::Cut("<DATA>" + c.data + "<DATA>");
        CarryForm form(envelope, c.mode);
        engine::PageStore store;
        engine::ReportGenerator generator(*form.report, store);
        for (int run = 0; run < 2; ++run) {
            generator.run();
            ASSERT_EQ(store.pageCount(), int(c.pages.size())) << c.name;
            for (int page = 0; page < store.pageCount(); ++page)
                EXPECT_EQ(vesk::forms::testing::Strings(store, page), c.pages[page])
                    << c.name << ", page " << page + 1;
        }
    }
}

TEST_F(CarryOverTest, NamesComeFromTheForm)
{
    const Envelope envelope = Envelope::Cut("<DATA>1|1|\r\n<DATA>");
    CarryForm form(envelope, Mode::FooterAlways);
    EXPECT_EQ(form.carry.elementNames(),
              (QStringList{u"Alt"_s, u"Nakil"_s, u"AltTutar"_s, u"NakilTutar"_s, u"AltYazi"_s}));
    // The voucher's names by default: a layout without them fails when the form is made.
    EXPECT_THROW(CarryOver{*form.report}, FileFormatError);
}

} // namespace

#include "formtesting.h"

#include "engine/layout.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/grouppages.h"
#include "forms/framework/pagelevel.h"
#include "forms/framework/rowfetch.h"
#include "text/fields.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::forms;
using namespace Qt::StringLiterals;

namespace {

// Rows "G|name|" open a group; detail rows "|text|amount|". The group's name is printed twice: in
// the page header band (placed when the page starts) and as a page-level label (placed when the page
// ends), as the ledgers and the year-end schedules do; the page-level total is the group's sum of the
// amounts printed, added when a row prints. Three detail rows of 8 mm fit below the 10 mm header.
const char *GroupLayout = R"({
  "report": "QRTest",
  "page": {"paper": "A4", "margins": {"top": 10, "left": 10, "right": 10, "bottom": 250}},
  "bands": [
    {"name": "Head", "kind": "pageHeader", "height": 10, "elements": [
      {"type": "label", "name": "EdGrup", "x": 10, "y": 0, "w": 50, "h": 5, "caption": ""}]},
    {"name": "Detail", "kind": "detail", "height": 8, "elements": [
      {"type": "label", "name": "EdDeger", "x": 10, "y": 0, "w": 50, "h": 5, "caption": ""}]}
  ],
  "page-elements": [
    {"type": "label", "name": "EdGrupSon", "x": 10, "y": 280, "w": 50, "h": 5, "caption": ""},
    {"type": "label", "name": "EdToplam", "x": 100, "y": 280, "w": 30, "h": 5, "caption": "0"}
  ]
})";

// A form with marker rows, written as the forms write it.
struct GroupForm
{
    GroupForm(const Envelope &envelope, int firstRow)
        : report(engine::LoadLayoutData(GroupLayout, u"test"_s))
        , rows(envelope, firstRow)
        , detail(*report, {{2, u"EdDeger"_s}})
        , groups([](const QByteArray &row) { return row.startsWith("G|"); },
                 [this](const QByteArray &marker) { startGroup(marker); })
    {
        fetch.read = [this](const QByteArray &row, const FieldPlace &place) { detail.fill(row, place); };
        fetch.groups = &groups;
        ShowTotal(report->label(u"EdToplam"_s), total, PlainCount);
        report->beforePrint = [this] {
            rows.reset();
            groups.reset();
            total = 0;
            report->label(u"EdGrup"_s).caption.clear();
            report->label(u"EdGrupSon"_s).caption.clear();
        };
        report->onNeedData = [this](bool &more) { more = FetchRow(*report, rows, fetch); };
        report->onStartPage = [this] { groups.startPage(); };
        report->label(u"EdDeger"_s).onPrint = [this](QString &) { total += rows.printingAmount(3); };
    }

    void startGroup(const QByteArray &marker)
    {
        const QByteArray name = FieldAt(marker, "|", 2);
        SetCaption(report->label(u"EdGrup"_s), name);
        SetCaption(report->label(u"EdGrupSon"_s), name);
        total = 0;
    }

    std::unique_ptr<engine::Report> report;
    RowCursor rows;
    FieldTable detail;
    GroupPages groups;
    RowFetchSteps fetch;
    double total = 0;
};

class GroupPagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { vesk::forms::testing::EnsureApplication(); }
};

TEST_F(GroupPagesTest, EachGroupOnItsOwnPagesWithItsOwnTotals)
{
    struct Case
    {
        const char *name;
        QByteArray data;
        int firstRow;
        // Per page: the header's name, the detail rows, the page-level name and the total.
        std::vector<QStringList> pages;
    };
    const Case cases[] = {
        {"two groups that fit",
         "G|A|\r\n|a1|1|\r\n|a2|2|\r\nG|B|\r\n|b1|4|\r\n",
         0,
         {{u"A"_s, u"a1"_s, u"a2"_s, u"A"_s, u"3"_s}, {u"B"_s, u"b1"_s, u"B"_s, u"4"_s}}},
        // a4 does not fit on page 1; it was fetched when page 1 ended, so the marker of B stands at
        // the counter when page 2 starts. Page 2 is still A's: its heading and its total.
        {"the group's last row overflows",
         "G|A|\r\n|a1|1|\r\n|a2|2|\r\n|a3|4|\r\n|a4|8|\r\nG|B|\r\n|b1|16|\r\n",
         0,
         {{u"A"_s, u"a1"_s, u"a2"_s, u"a3"_s, u"A"_s, u"7"_s},
          {u"A"_s, u"a4"_s, u"A"_s, u"15"_s},
          {u"B"_s, u"b1"_s, u"B"_s, u"16"_s}}},
        // Likewise when the next group is the last one and empty.
        {"overflow before a marker that ends the rows",
         "G|A|\r\n|a1|1|\r\n|a2|2|\r\n|a3|4|\r\n|a4|8|\r\nG|B|\r\n",
         0,
         {{u"A"_s, u"a1"_s, u"a2"_s, u"a3"_s, u"A"_s, u"7"_s},
          {u"A"_s, u"a4"_s, u"A"_s, u"15"_s},
          {u"B"_s, u"B"_s, u"0"_s}}},
        // Two markers in a row: the first group is empty and gets its page with an empty table; a
        // marker is never printed or added as a row.
        {"two markers in a row",
         "G|A|\r\nG|B|\r\n|b1|4|\r\n",
         0,
         {{u"A"_s, u"A"_s, u"0"_s}, {u"B"_s, u"b1"_s, u"B"_s, u"4"_s}}},
        {"a marker as the last row",
         "G|A|\r\n|a1|1|\r\nG|B|\r\n",
         0,
         {{u"A"_s, u"a1"_s, u"A"_s, u"1"_s}, {u"B"_s, u"B"_s, u"0"_s}}},
        {"only a marker", "G|A|\r\n", 0, {{u"A"_s, u"A"_s, u"0"_s}}},
        // Rows before the first marker belong to no group: no heading.
        {"rows before the first marker",
         "|x|1|\r\nG|A|\r\n|a1|2|\r\n",
         0,
         {{u"x"_s, u"1"_s}, {u"A"_s, u"a1"_s, u"A"_s, u"2"_s}}},
        // Lists that start at row 1 never read the line after "<DATA>", marker or not.
        {"first row 1", "G|X|\r\nG|A|\r\n|a1|1|\r\n", 1, {{u"A"_s, u"a1"_s, u"A"_s, u"1"_s}}},
    };
    for (const Case &c : cases) {
        const Envelope envelope = Envelope::Cut("<DATA>" + c.data + "<DATA>");
        GroupForm form(envelope, c.firstRow);
        engine::PageStore store;
        engine::ReportGenerator generator(*form.report, store);
        // Twice: every generation starts afresh.
        for (int run = 0; run < 2; ++run) {
            generator.run();
            ASSERT_EQ(store.pageCount(), int(c.pages.size())) << c.name;
            for (int page = 0; page < store.pageCount(); ++page)
                EXPECT_EQ(vesk::forms::testing::Strings(store, page), c.pages[page])
                    << c.name << ", page " << page + 1;
        }
    }
}

// While a page ends because a group begins, the coming group's marker is known (the property forms
// name the next province beside the page number); a page ended by an overflowing row knows none.
TEST_F(GroupPagesTest, ComingGroupOnlyWhileAMarkerBreaksThePage)
{
    const Envelope envelope =
        Envelope::Cut("<DATA>G|A|\r\n|a1|1|\r\n|a2|2|\r\n|a3|4|\r\n|a4|8|\r\nG|B|\r\n|b1|16|\r\n<DATA>");
    GroupForm form(envelope, 0);
    QStringList coming;
    form.report->onEndPage = [&] {
        coming << (form.groups.comingGroup() ? QString::fromLatin1(*form.groups.comingGroup()) : u"-"_s);
    };
    engine::PageStore store;
    engine::ReportGenerator generator(*form.report, store);
    generator.run();
    EXPECT_EQ(coming, (QStringList{u"-"_s, u"G|B|"_s, u"-"_s}));
    EXPECT_EQ(form.groups.groupCount(), 2);
}

} // namespace

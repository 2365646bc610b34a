#include "engine/pagefit.h"

#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

using Order = PageSetup::ColumnOrder;
using Move = PageFit::Move;

// The page of every case: 100 x 60 mm, margins 5 mm (the body may reach 55 mm without footers).
PageSetup SmallPage(int columns = 1, double width = 0, double spacing = 0, Order order = Order::Down)
{
    PageSetup setup;
    setup.paperMm = QSizeF(100, 60);
    setup.topMm = setup.bottomMm = setup.leftMm = setup.rightMm = 5;
    setup.columns = columns;
    setup.columnWidthMm = width;
    setup.columnSpacingMm = spacing;
    setup.columnOrder = order;
    return setup;
}

template<typename Case> std::string CaseName(const ::testing::TestParamInfo<Case> &param)
{
    std::string name;
    for (const char *p = param.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

struct LimitCase
{
    const char *name;
    std::vector<PageFit::Footer> footers;
    bool footersFinal;
    double expected;
};

class PageFitLimit : public ::testing::TestWithParam<LimitCase>
{};

const LimitCase LimitCases[] = {
    // 60 less the 5 mm bottom margin.
    {"no footer", {}, false, 55},
    // Every footer's room is kept, one on and one off: 55 - 5 - 3.
    {"footers kept while rows run", {{5, true}, {3, false}}, false, 47},
    // The summary may use the room of the footer that is off: 55 - 5.
    {"summary uses a disabled footer's room", {{5, true}, {3, false}}, true, 50},
    // An enabled footer is never given away.
    {"summary keeps an enabled footer", {{5, true}}, true, 50},
};

TEST_P(PageFitLimit, KeepsTheFootersRoom)
{
    const LimitCase &c = GetParam();
    EXPECT_DOUBLE_EQ(PageFit(SmallPage(), QSizeF(100, 60)).bodyLimit(c.footers, c.footersFinal), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PageFit, PageFitLimit, ::testing::ValuesIn(LimitCases), CaseName<LimitCase>);

struct PlaceCase
{
    const char *name;
    PageSetup setup;
    double top, height;
    int column;
    bool columned;
    Move expected;
};

class PageFitPlace : public ::testing::TestWithParam<PlaceCase>
{};

// Body from 15 mm down to a limit of 50 mm in every case.
const PlaceCase PlaceCases[] = {
    // 35 + 15 ends exactly on the limit.
    {"band ending on the limit stays", SmallPage(), 35, 15, 0, false, Move::Here},
    {"band passing the limit moves to the next page", SmallPage(), 35, 15.5, 0, false, Move::NextPage},
    // At the body's top there is no better page: it stays (the generator cuts it).
    {"band taller than an empty page stays", SmallPage(), 15, 100, 0, false, Move::Here},
    {"down: next column while there is one", SmallPage(3), 45, 10, 1, true, Move::NextColumn},
    {"down: next page after the last column", SmallPage(3), 45, 10, 2, true, Move::NextPage},
    // Across fills a row side by side: a row of cells that does not fit needs a new page.
    {"across: next page even with columns left", SmallPage(3, 30, 2, Order::Across), 45, 10, 0, true,
     Move::NextPage},
    // Headers and the summary are never columned.
    {"summary never moves to a column", SmallPage(3), 45, 10, 0, false, Move::NextPage},
};

TEST_P(PageFitPlace, DecidesWhereTheBandGoes)
{
    const PlaceCase &c = GetParam();
    EXPECT_EQ(PageFit(c.setup, QSizeF(100, 60)).place(c.top, c.height, 15, 50, c.column, c.columned),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(PageFit, PageFitPlace, ::testing::ValuesIn(PlaceCases), CaseName<PlaceCase>);

struct ColumnCase
{
    const char *name;
    PageSetup setup;
    QSizeF page;
    int column;
    double width, offset;
};

class PageFitColumns : public ::testing::TestWithParam<ColumnCase>
{};

const ColumnCase ColumnCases[] = {
    // (100 - 5 - 5 - 5) / 2 = 42.5; column 1 sits one pitch (42.5 + 5) to the right.
    {"width from the margins", SmallPage(2, 0, 5), QSizeF(100, 60), 1, 42.5, 47.5},
    // An explicit width ignores the margins: pitch 30 + 2, column 2 at 64.
    {"explicit width", SmallPage(3, 30, 2), QSizeF(100, 60), 2, 30, 64},
    // The first column never moves.
    {"first column", SmallPage(3, 30, 2), QSizeF(100, 60), 0, 30, 0},
    // The derived width follows the page as printed (landscape turns it): a 200 mm wide page
    // gives (200 - 5 - 5) / 2 = 95.
    {"width follows the page size", SmallPage(2), QSizeF(200, 60), 1, 95, 95},
};

TEST_P(PageFitColumns, PlaceColumnsOneWidthPlusGapApart)
{
    const ColumnCase &c = GetParam();
    const PageFit fit(c.setup, c.page);
    EXPECT_DOUBLE_EQ(fit.columnWidth(), c.width);
    EXPECT_DOUBLE_EQ(fit.columnOffset(c.column), c.offset);
}

INSTANTIATE_TEST_SUITE_P(PageFit, PageFitColumns, ::testing::ValuesIn(ColumnCases), CaseName<ColumnCase>);

struct GrowthCase
{
    const char *name;
    std::size_t lines;
    double lineHeight, boxHeight, expected;
};

class PageFitGrowth : public ::testing::TestWithParam<GrowthCase>
{};

const GrowthCase GrowthCases[] = {
    // One 4 mm line in a 5 mm box needs nothing more.
    {"text shorter than its box", 1, 4, 5, 0},
    {"text filling its box", 2, 2.5, 5, 0},
    // Three 4 mm lines need 12 mm: 7 more than the box.
    {"text longer than its box", 3, 4, 5, 7},
    {"no text", 0, 4, 5, 0},
};

TEST_P(PageFitGrowth, GrowsByWhatTheLinesNeedBeyondTheBox)
{
    const GrowthCase &c = GetParam();
    EXPECT_DOUBLE_EQ(PageFit::growth(c.lines, c.lineHeight, c.boxHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(PageFit, PageFitGrowth, ::testing::ValuesIn(GrowthCases), CaseName<GrowthCase>);

} // namespace

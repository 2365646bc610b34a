/*
 * Checks label sheets from end to end: a design text and item rows are wrapped by LabelEnvelope,
 * read by ParseDesign and ReadItems, laid out by LayOutLabel, and printed by SheetRun into a page
 * store. The tests compare parsed fields, round-tripped design text, chosen symbologies, page and
 * frame sizes, and the texts and bar items placed on printed pages. Most cases start from
 * PlainDesign and change one line, so each case shows the effect of one value.
 */
#include "labeltesting.h"

#include "text/errors.h"

#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::barcode;
using namespace vesk::barcode::testing;
using namespace Qt::StringLiterals;

namespace {

class Labels : public ::testing::Test
{
protected:
    // The layout and printing code needs an application object; one is set up once for the whole
    // suite.
    static void SetUpTestSuite() { EnsureApplication(); }
};

// Three items whose number fields differ in length, with every other column left empty.
const QStringList ThreeItems = {u"Masa|2550102|||||"_s, u"Sandalye|25501020304|||||"_s,
                                u"Dolap|2550103|||||"_s};

// The texts printed at the place of element `key`'s data caption, label by label.
QStringList DataTexts(const SheetRun &run, QChar key, int page = 0)
{
    // If several elements carry the key, the last one wins; an unknown key gives an empty list.
    const PlacedElement *placed = nullptr;
    for (const PlacedElement &element : run.layout.elements) {
        if (element.key == key)
            placed = &element;
    }
    QStringList texts;
    if (!placed)
        return texts;
    for (const engine::TextItem &text : run.store.page(page).texts) {
        // A text matches when its top equals the element's data top, or equals it after removing
        // whole cell heights, which is how labels further down the sheet are matched.
        if (qAbs(text.boxMm.top() - Millimetres(placed->data.top())) < 0.01 ||
            qAbs(std::fmod(text.boxMm.top(), Millimetres(run.layout.cell.height())) -
                 Millimetres(placed->data.top())) < 0.01)
            texts << text.text;
    }
    return texts;
}

} // namespace

TEST_F(Labels, ShortDesignsKeepTheDefaultGeometryAndFont)
{
    struct Case
    {
        const char *name;
        // Including the institution line, 11 lines carry page settings and shorter designs do not.
        int lines; // design lines before the institution line
        bool pageSettings;
    };
    const Case cases[] = {{"eleven lines", 10, true}, {"ten lines", 9, false}, {"five lines", 4, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = PlainDesign(1, u"1|2|70|3|30|4|2|3|5|1|"_s);
        const QString institution = lines.takeLast();
        // The design is cut short, then the institution line is put back as its last line.
        lines = lines.mid(0, c.lines);
        // "Yok" with an empty font name is expected to come out as "MS Sans Serif".
        lines[0] = u"Eşya|1|2|Yok||8|"_s; // no font
        lines << institution;
        const LabelDesign design = ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields);
        EXPECT_EQ(design.hasPageSettings, c.pageSettings);
        if (c.pageSettings)
            EXPECT_EQ(design.geometry, (SheetGeometry{1, 2, 70, 3, 30, 4, 2, 3, 5, 1}));
        else
            EXPECT_EQ(design.geometry, SheetGeometry{});
        EXPECT_EQ(design.rows[0].fontName, u"MS Sans Serif"_s);
        // Rows 7 and 8 keep their default headings even when the design lines for them are cut
        // away.
        EXPECT_EQ(design.rows[7].heading, u"Yeri/Sicil No."_s);
        EXPECT_EQ(design.rows[8].heading, u"Kare Barkod"_s);
        EXPECT_EQ(design.institution.directoryId, u"77"_s);
        EXPECT_EQ(design.institution.unitName, u"Ankara Valiliği"_s);
    }
}

TEST_F(Labels, BlanksInFontNamesTravelAsSuperscriptTwo)
{
    QStringList lines = PlainDesign();
    lines[0] = u"Eşya|1|2|Var|MS²Sans²Serif|8|"_s;
    const LabelDesign design = ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields);
    EXPECT_EQ(design.rows[0].fontName, u"MS Sans Serif"_s);
    // Writing the design back gives the full nine rows plus the geometry; rows that the design did
    // not change come out with their defaults.
    const QString stored = FromCp1254(DesignText(design.rows, design.geometry));
    EXPECT_EQ(stored, u"Eşya|1|2|Var|MS²Sans²Serif|8|@Birim|-1|2|Yok|Arial|8|@Şahıs|-1|2|Yok|Arial|8|"
                      u"@Tarih|-1|2|Yok|Arial|8|@Numara|5|2|Yok|Arial|8|@Barkod|9|2|Yok|Arial|1|"
                      u"@Kurum|-1|2|Yok|Arial|8|@Yeri|-1|2|Yok|Arial|8|@Kare|-1|2|Yok|Arial|0|"
                      u"@0|0|60|2|20|2|1|1|0|0|"_s);
    // "²" is one byte, 178, on the wire.
    EXPECT_TRUE(DesignText(design.rows, design.geometry).contains("MS\xB2Sans\xB2Serif"));
}

TEST_F(Labels, ItemGridTakesTheInstitutionWhereARowIsSilent)
{
    // The institution line supplies the unit, person and date wherever an item row leaves them
    // empty.
    const QStringList lines = PlainDesign().mid(0, 10) << u"77|Ankara Valiliği||Depo|Ali Kaya|01.12.2026|"_s;
    const Envelope envelope = LabelEnvelope(
        lines, {u"Masa|2550102|SN-1|Bilgi İşlem|||Oda 4|"_s, u"Dolap|2550103||||05.12.2026|Oda 7|"_s});
    const LabelDesign design = ParseDesign(envelope.fixedFields);
    const LabelItems items = ReadItems(envelope, design.institution);
    ASSERT_EQ(items.rows.size(), 2u);
    // The third item field, "SN-1", becomes column 6 and wins over the room "Oda 4".
    EXPECT_EQ(items.rows[0],
              (std::array<QString, 7>{u"Masa"_s, u"Bilgi İşlem"_s, u"Ali Kaya"_s, u"01.12.2026"_s,
                                      u"2550102"_s, u"Ankara Valiliği"_s, u"SN-1"_s}));
    // A room counts only for a row without a registry number.
    EXPECT_EQ(items.rows[1][6], u"Oda 7"_s);
    EXPECT_EQ(items.rows[1][3], u"05.12.2026"_s);
    EXPECT_EQ(items.locationHeader, u"Sicil Numarası"_s);

    // A place in the institution replaces the registry number in column 6 and changes the header,
    // while a row's own room still wins where it has no registry number.
    const LabelItems fixedPlace =
        ReadItems(envelope, {u"77"_s, u"Ankara Valiliği"_s, u"Ambar"_s, QString(), QString(), QString()});
    EXPECT_EQ(fixedPlace.locationHeader, u"Yeri/Odası"_s);
    EXPECT_EQ(fixedPlace.rows[0][6], u"Ambar"_s);
    EXPECT_EQ(fixedPlace.rows[1][6], u"Oda 7"_s);
}

TEST_F(Labels, TheLongestNumberIsTheFirstOfItsLength)
{
    const Envelope envelope =
        LabelEnvelope(PlainDesign(), {u"A|123|||||"_s, u"B|12345|||||"_s, u"C|54321|||||"_s, u"D|12|||||"_s});
    // "12345" and "54321" are both five digits long; the earlier one is returned.
    EXPECT_EQ(ReadItems(envelope, {}).longestNumber(), u"12345"_s);
}

TEST_F(Labels, SizeValuesOnBarcodeRowsChooseTheSymbology)
{
    struct Case
    {
        const char *name;
        QString barcodeRow;
        QString squareRow;
        Symbology expected;
    };
    const Case cases[] = {
        {"size 8 selects PDF417", u"Barkod|9|2|Yok|Arial|8|"_s, u"Kare|-1|2|Yok|Arial|0|"_s,
         Symbology::Pdf417},
        {"size 0 changes nothing", u"Barkod|9|2|Yok|Arial|0|"_s, u"Kare|-1|2|Yok|Arial|0|"_s,
         Symbology::Codabar},
        {"size 12 changes nothing", u"Barkod|9|2|Yok|Arial|12|"_s, u"Kare|-1|2|Yok|Arial|0|"_s,
         Symbology::Codabar},
        {"row 0 chooses nothing", u"Barkod|0|2|Yok|Arial|8|"_s, u"Kare|-1|2|Yok|Arial|0|"_s,
         Symbology::Codabar},
        {"the square row comes later", u"Barkod|9|2|Yok|Arial|1|"_s, u"Kare|3|2|Yok|Arial|8|"_s,
         Symbology::Pdf417},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = PlainDesign();
        lines[5] = c.barcodeRow;
        lines[8] = c.squareRow;
        const LabelDesign design = ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields);
        LayoutState state;
        // When neither row chooses, the symbology from the state is kept; the state is also
        // updated when a row does choose.
        state.symbology = Symbology::Codabar; // what an earlier pass chose
        const LabelLayout layout =
            LayOutLabel(design.rows, design.geometry, PaperType::ContinuousForm, {}, state);
        EXPECT_EQ(layout.symbology, c.expected);
        EXPECT_EQ(state.symbology, c.expected);
    }
}

TEST_F(Labels, PagesFollowTheSheetGeometry)
{
    struct Case
    {
        const char *name;
        SheetGeometry geometry;
        PaperType paper;
        QSizeF page;
        bool landscape;
        int columns;
    };
    // Continuous form, across: (width + gap) x across + left wide, (height + gap) x down + top long.
    const Case cases[] = {
        {"one label", {0, 0, 60, 2, 20, 2, 1, 1, 0, 0}, PaperType::ContinuousForm, {62, 22}, false, 1},
        {"across and down 0 count as 1",
         {0, 0, 60, 2, 20, 2, 0, 0, 0, 0},
         PaperType::ContinuousForm,
         {62, 22},
         false,
         1},
        {"three across", {3, 4, 30, 2, 15, 1, 3, 1, 0, 0}, PaperType::ContinuousForm, {100, 19}, false, 3},
        // More down than across: a square of the longer side, trunc(mm x 3.8) pixels.
        {"more down than across",
         {0, 0, 60, 2, 20, 2, 1, 4, 0, 0},
         PaperType::ContinuousForm,
         {334 / 3.8, 334 / 3.8},
         false,
         1},
        // Upright ("Dikey") swaps the margins and turns the surface.
        {"upright",
         {3, 4, 60, 2, 20, 2, 1, 1, 0, 1},
         PaperType::ContinuousForm,
         {98 / 3.8, 247 / 3.8},
         true,
         1},
        {"A4", {3, 4, 60, 2, 20, 2, 3, 12, 0, 0}, PaperType::A4, {210, 297}, false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LayoutState state;
        const LabelLayout layout =
            LayOutLabel(ParseDesign(LabelEnvelope(PlainDesign(), ThreeItems).fixedFields).rows, c.geometry,
                        c.paper, {}, state);
        EXPECT_NEAR(layout.pageMm.width(), c.page.width(), 1e-6);
        EXPECT_NEAR(layout.pageMm.height(), c.page.height(), 1e-6);
        EXPECT_EQ(layout.landscape, c.landscape);
        EXPECT_EQ(layout.columns, c.columns);
    }
}

TEST_F(Labels, BarcodeReachesTheNextElementOrTheFrame)
{
    QStringList lines = PlainDesign();
    const LabelDesign design = ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields);
    LayoutState state;
    LabelLayout layout = LayOutLabel(design.rows, design.geometry, PaperType::ContinuousForm, {}, state);
    // Frame: 60 mm = 228 px wide; 20 mm - 2 mm = 76 - 7 = 69 px high.
    EXPECT_EQ(layout.frame, QSize(228, 69));
    // The cell adds the gaps: 62 mm x 3.8 = 235.6 and 22 mm x 3.8 = 83.6, each truncated.
    EXPECT_EQ(layout.cell, QSize(235, 83));
    // The barcode starts 7 px from the left and stops 2 px short of the frame's right edge, then
    // runs down to the frame's bottom.
    EXPECT_EQ(layout.barcode, QRect(7, 34, 228 - 2 - 7, 69 - 34));

    // Moving the institution element to row 15 puts it below the barcode, so the barcode now stops
    // above it instead of at the frame.
    lines[6] = u"Kurum|15|2|Yok|Arial|8|"_s;
    const LabelDesign below = ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields);
    layout = LayOutLabel(below.rows, below.geometry, PaperType::ContinuousForm, {}, state);
    EXPECT_EQ(layout.nextRow, 15);
    EXPECT_EQ(layout.barcode.bottom() + 1, 57);
}

TEST_F(Labels, SettingsThatAreNoNumbersStopThePass)
{
    QStringList lines = PlainDesign();
    lines[1] = u"Birim|x|2|Yok|Arial|8|"_s;
    const LabelDesign design = ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields);
    LayoutState state;
    // A non-number in a row setting passes parsing and fails only at layout, while "6o" in the
    // geometry already fails at parsing.
    EXPECT_THROW(LayOutLabel(design.rows, design.geometry, PaperType::ContinuousForm, {}, state),
                 ConversionError);
    lines = PlainDesign(1, u"0|0|6o|2|20|2|1|1|0|0|"_s);
    EXPECT_THROW(ParseDesign(LabelEnvelope(lines, ThreeItems).fixedFields), ConversionError);
}

TEST_F(Labels, PrintedSheets)
{
    struct Case
    {
        const char *name;
        std::function<void(QStringList &lines)> design;
        std::function<void(SheetRun &run)> before;
        QStringList names;   // element E, label by label
        QStringList numbers; // element N
        int barcodes;
    };
    const Case cases[] = {
        {"all labels",
         {},
         {},
         {u"Masa"_s, u"Sandalye"_s, u"Dolap"_s},
         {u"2550102"_s, u"25501020304"_s, u"2550103"_s},
         3},
        {"one label: the third row",
         {},
         [](SheetRun &run) { run.sheet.selectOne(2); },
         {u"Dolap"_s},
         {u"2550103"_s},
         1},
        {"an edited cell is printed",
         {},
         [](SheetRun &run) { run.items.rows[1][0] = u"Sandalye (onarıldı)"_s; },
         {u"Masa"_s, u"Sandalye (onarıldı)"_s, u"Dolap"_s},
         {u"2550102"_s, u"25501020304"_s, u"2550103"_s},
         3},
        {"row -1 hides the item name",
         [](QStringList &lines) { lines[0] = u"Eşya|-1|2|Yok|Arial|8|"_s; },
         {},
         {},
         {u"2550102"_s, u"25501020304"_s, u"2550103"_s},
         3},
        {"row -1 hides the barcode",
         [](QStringList &lines) { lines[5] = u"Barkod|-1|2|Yok|Arial|1|"_s; },
         {},
         {u"Masa"_s, u"Sandalye"_s, u"Dolap"_s},
         {u"2550102"_s, u"25501020304"_s, u"2550103"_s},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One label across and three down, so all three items fit on one A4 page.
        QStringList lines = PlainDesign(1, u"0|0|60|2|20|2|1|3|0|0|"_s);
        if (c.design)
            c.design(lines);
        SheetRun run(LabelEnvelope(lines, ThreeItems), PaperType::A4);
        if (c.before)
            c.before(run);
        run.run();
        ASSERT_EQ(run.store.pageCount(), 1);
        EXPECT_EQ(DataTexts(run, u'E'), c.names);
        EXPECT_EQ(DataTexts(run, u'N'), c.numbers);
        // Bar items are counted per label, so a hidden barcode row gives none.
        EXPECT_EQ(int(run.store.page(0).bars.size()), c.barcodes);
    }
}

TEST_F(Labels, LabelsStandAtTheirPitchAcrossAndDown)
{
    // A4, 3 across and 4 down, 50 x 25 mm labels with gaps of 4 and 3 mm, margins 10 and 7.
    const QStringList lines = PlainDesign(1, u"10|7|50|4|25|3|3|4|0|0|"_s);
    QStringList rows;
    for (int i = 0; i < 12; ++i)
        rows << u"Masa %1|25501%2|||||"_s.arg(i).arg(i, 2, 10, QChar(u'0'));
    SheetRun run(LabelEnvelope(lines, rows), PaperType::A4);
    run.run();
    ASSERT_EQ(run.store.pageCount(), 1);
    std::vector<QPointF> corners;
    for (const engine::BarsItem &bars : run.store.page(0).bars) {
        ASSERT_FALSE(bars.barsMm.empty());
        corners.push_back(bars.barsMm.front().topLeft());
    }
    ASSERT_EQ(corners.size(), 12u);
    std::vector<double> xs, ys;
    for (const QPointF &corner : corners) {
        xs.push_back(corner.x());
        ys.push_back(corner.y());
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Barcode corners in the same column or row differ by less than 0.01 mm and are merged,
    // leaving three distinct x values and four distinct y values.
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return qAbs(a - b) < 0.01; }),
             xs.end());
    ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return qAbs(a - b) < 0.01; }),
             ys.end());
    ASSERT_EQ(xs.size(), 3u);
    ASSERT_EQ(ys.size(), 4u);
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 54, 0.2);
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i] - ys[i - 1], 28, 0.2);
}

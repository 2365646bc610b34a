/*
 * Tests for loading JSON report layouts: LoadLayoutData and LoadLayout parse text into a report
 * object whose page setup, fonts, bands and elements are checked field by field. A full sample
 * checks how values are read and defaults inherited, and named lookups check both hits and misses.
 * A table of broken layouts runs through one parameterised test, which requires each
 * FileFormatError message to carry the source path plus the parts the case lists. A final pair of
 * tests covers explicit paper sizes, columns, underline and barcodes, and a missing file.
 */
#include "engine/layout.h"
#include "text/errors.h"

#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

// One layout that touches every section: page setup with columns, a report font, five bands of
// distinct kinds, and page-level elements of five types. Some fields are left out on purpose so
// that defaults can be checked, such as the label sizes and the EdAdi caption.
const char *const SampleLayout = R"({
  "report": "QRSample", "title": "Örnek",
  "page": {"paper": "A4", "orientation": "landscape", "margins": {"top": 10, "left": 12, "right": 10, "bottom": 94},
           "columns": 3, "columnSpacing": 2.5},
  "font": {"family": "Arial", "size": 9},
  "printIfEmpty": true,
  "bands": [
    {"name": "QRBand2", "kind": "pageHeader", "height": 87.6},
    {"name": "NakYekB", "kind": "columnHeader", "height": 4.8, "enabled": false, "elements": [
      {"type": "label", "x": 150, "y": 0, "w": 28, "h": 4.8, "caption": "Naklî Yekûn", "size": 8, "bold": true},
      {"type": "label", "name": "NakTop", "x": 178.6, "y": 0, "w": 20.9, "h": 4.8, "caption": "0", "align": "right"}]},
    {"name": "QRSubDetail1", "kind": "detail", "height": 4.8, "elements": [
      {"type": "label", "name": "EdAdi", "x": 77.3, "y": 0, "w": 57.6, "h": 4.8, "wrap": true, "stretch": true},
      {"type": "hline", "x": 19.1, "y": 0, "w": 180.4, "pen": 0.3},
      {"type": "vline", "x": 19.1, "y": 0, "h": 4.8}]},
    {"name": "QRBand1", "kind": "summary", "height": 0.3},
    {"name": "DetayC", "kind": "pageFooter", "height": 4.5, "comment": "subtotal line"}
  ],
  "page-elements": [
    {"type": "pagenumber", "name": "QRSysData1", "x": 90, "y": 16.9, "w": 30, "h": 4, "prefix": "Sayfa:  ", "align": "center"},
    {"type": "box", "x": 10, "y": 204.5, "w": 190, "h": 79.9, "fill": "#E0E0E0", "pen": 0},
    {"type": "label", "name": "Vertical", "x": 5, "y": 100, "w": 4, "h": 40, "caption": "Yan", "rotate": 90},
    {"type": "image", "name": "Logo", "x": 10, "y": 10, "w": 20, "h": 20}
  ]
})";

TEST(Layout, ReadsEveryPartOfALayout)
{
    // The second argument is only the source name carried into error messages. The result is used
    // through ->, so it is a pointer-like owner of the report.
    const auto report = LoadLayoutData(QByteArray(SampleLayout), QStringLiteral("sample.json"));
    EXPECT_EQ(report->name, QStringLiteral("QRSample"));
    EXPECT_EQ(report->title, QStringLiteral("Örnek"));
    EXPECT_TRUE(report->page.landscape);
    // Landscape swaps the A4 sides, so the expected size is 297 wide by 210 high rather than 210
    // by 297.
    EXPECT_EQ(report->page.sizeMm(), QSizeF(297, 210));
    EXPECT_EQ(report->page.leftMm, 12);
    EXPECT_EQ(report->page.bottomMm, 94);
    EXPECT_TRUE(report->printIfEmpty);
    EXPECT_EQ(report->defaultFont.sizePt, 9);
    ASSERT_EQ(report->bands.size(), 5u);
    // Bands keep their file order, so index 1 is the second band listed, NakYekB.
    EXPECT_EQ(report->bands[1]->kind, BandKind::ColumnHeader);
    // band() returns a reference. This checks that the explicit "enabled": false is kept and that
    // a disabled band is still loaded and found.
    EXPECT_FALSE(report->band(QStringLiteral("NakYekB")).enabled);
    EXPECT_EQ(report->bandOfKind(BandKind::PageFooter)->name, QStringLiteral("DetayC"));

    // Labels take the report's font unless they say otherwise.
    const Label &heading = static_cast<const Label &>(*report->bands[1]->elements[0]);
    EXPECT_EQ(heading.font.sizePt, 8);
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.font.family, QStringLiteral("Arial"));
    const Label &total = report->label(QStringLiteral("NakTop"));
    // NakTop gives no size or bold, so both come from the report font: 9 pt and not bold.
    EXPECT_EQ(total.font.sizePt, 9);
    EXPECT_FALSE(total.font.bold);
    EXPECT_EQ(total.align, Alignment::Right);
    // boxMm is built straight from x, y, w and h in millimetres, with no conversion.
    EXPECT_EQ(total.boxMm, QRectF(178.6, 0, 20.9, 4.8));

    const Label &name = report->label(QStringLiteral("EdAdi"));
    EXPECT_TRUE(name.wordWrap);
    EXPECT_TRUE(name.autoStretch);
    // With no "caption" key the caption stays empty rather than taking the name.
    EXPECT_TRUE(name.caption.isEmpty());

    const auto &detail = report->bands[2]->elements;
    // "hline" loads as Element::Kind::Rule. It has no "h", so its box height is 0.
    ASSERT_EQ(detail[1]->kind(), Element::Kind::Rule);
    EXPECT_EQ(detail[1]->boxMm, QRectF(19.1, 0, 180.4, 0));
    EXPECT_EQ(static_cast<const Rule &>(*detail[1]).penWidthMm, 0.3);
    // A "vline" with no "w" gets width 0, so a line's direction shows in which side of its box is
    // zero.
    EXPECT_EQ(detail[2]->boxMm, QRectF(19.1, 0, 0, 4.8));

    const Label &pageNumber = report->label(QStringLiteral("QRSysData1"));
    // label() also returns page numbers, so PageNumber is a Label subtype. The kind check guards
    // the static_cast that follows.
    ASSERT_EQ(pageNumber.kind(), Element::Kind::PageNumber);
    EXPECT_EQ(static_cast<const PageNumber &>(pageNumber).prefix, QStringLiteral("Sayfa:  "));
    // The cast relies on page elements keeping file order, where index 1 is the box.
    const Box &box = static_cast<const Box &>(*report->pageElements[1]);
    EXPECT_TRUE(box.filled);
    // The "#E0E0E0" text becomes the integer 0xE0E0E0, and a given fill also sets filled.
    EXPECT_EQ(box.fillRgb, 0xE0E0E0u);
    // An explicit pen of 0 is kept as 0 rather than replaced by a default.
    EXPECT_EQ(box.penWidthMm, 0);
    EXPECT_EQ(report->label(QStringLiteral("Vertical")).rotation, 90);
    EXPECT_EQ(report->element(QStringLiteral("Logo")).kind(), Element::Kind::Image);
    EXPECT_EQ(report->page.columns, 3);
    EXPECT_EQ(report->page.columnSpacingMm, 2.5);
}

// A failed lookup must throw FileFormatError whose message names both the report and the name that
// was sought.
TEST(Layout, LookupsOfMissingNamesNameTheReportAndTheElement)
{
    const auto report = LoadLayoutData(QByteArray(SampleLayout), QStringLiteral("sample.json"));
    try {
        report->label(QStringLiteral("EdYok"));
        // Reached only if label() returned, which would mean no error was raised.
        FAIL();
    } catch (const vesk::FileFormatError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("QRSample")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("EdYok")));
    }
    EXPECT_THROW(report->band(QStringLiteral("Yok")), vesk::FileFormatError);
    // QRBand2 exists, but as a band; label() must refuse a name of the wrong kind rather than cast
    // it.
    EXPECT_THROW(report->label(QStringLiteral("QRBand2")), vesk::FileFormatError);
    EXPECT_TRUE(report->hasElement(QStringLiteral("EdAdi")));
    // Band names share one namespace with element names, so hasElement finds the band DetayC.
    EXPECT_TRUE(report->hasElement(QStringLiteral("DetayC")));
    // Lookup is case-sensitive, even though names that differ only in case are rejected at load by
    // the error table.
    EXPECT_FALSE(report->hasElement(QStringLiteral("edadi")));
}

// One broken-layout case: a readable case name, the JSON text, and the substrings its error must
// contain.
struct BadLayout
{
    const char *name;
    const char *json;
    QStringList mentions; // every one must be in the message
};

// GoogleTest calls this overload to print a parameter in failure output; without it the struct
// would be shown as raw bytes.
void PrintTo(const BadLayout &c, std::ostream *os)
{
    *os << c.name;
}

class LayoutErrors : public ::testing::TestWithParam<BadLayout>
{};

TEST_P(LayoutErrors, NameTheFileTheElementAndTheProblem)
{
    const BadLayout &c = GetParam();
    // The JSON goes through QString and back to UTF-8, so the non-ASCII expectations are compared
    // as Unicode text.
    const QString json = QString::fromUtf8(c.json);
    try {
        LoadLayoutData(json.toUtf8(), QStringLiteral(":/layouts/bad.json"));
        FAIL() << "no error";
    } catch (const vesk::FileFormatError &error) {
        // Whatever the case, the source name passed to LoadLayoutData must appear in the message.
        EXPECT_TRUE(error.message().contains(QStringLiteral(":/layouts/bad.json"))) << error.what();
        for (const QString &mention : c.mentions)
            EXPECT_TRUE(error.message().contains(mention))
                << error.what() << " lacks " << mention.toStdString();
    }
}

// Positions in the expected texts are one-based and name the band and/or element plus its name if
// it has one. For example, "2. bant, 1. öğe" is the first element of the second band, and
// page-level elements use their own prefix. Column cases check sums: in the explicit case the
// columns need 5 + 3×30 + 2×3 = 101 mm, more than the 100 mm paper. In the spacing-only case two
// gaps of 100 mm already take 200 mm.
const BadLayout BadLayouts[] = {
    {"not JSON", R"({"report": "QRBad", "bands": [)", {QStringLiteral("JSON")}},
    {"no report name", R"({"bands": []})", {QStringLiteral("\"report\"")}},
    {"unknown band kind",
     R"({"report": "R", "bands": [{"name": "B", "kind": "header", "height": 5}]})",
     {QStringLiteral("1. bant \"B\""), QStringLiteral("\"header\"")}},
    {"band height missing",
     R"({"report": "R", "bands": [{"kind": "detail"}]})",
     {QStringLiteral("1. bant"), QStringLiteral("\"height\"")}},
    {"unknown element type",
     R"({"report": "R", "bands": [{"kind": "detail", "height": 5, "elements": [{"type": "lable", "name": "EdX"}]}]})",
     {QStringLiteral("1. öğe \"EdX\""), QStringLiteral("\"lable\"")}},
    {"unknown alignment",
     R"({"report": "R", "page-elements": [{"type": "label", "x": 1, "y": 2, "w": 3, "h": 4}, {"type": "label", "name": "EdY", "x": 1, "y": 2, "w": 3, "h": 4, "align": "middle"}]})",
     {QStringLiteral("sayfa öğeleri, 2. öğe \"EdY\""), QStringLiteral("\"middle\"")}},
    {"width missing",
     R"({"report": "R", "bands": [{"kind": "detail", "height": 5}, {"kind": "summary", "height": 1, "elements": [{"type": "hline", "x": 1, "y": 0}]}]})",
     {QStringLiteral("2. bant, 1. öğe"), QStringLiteral("\"w\"")}},
    {"number given as text",
     R"({"report": "R", "page-elements": [{"type": "label", "name": "EdZ", "x": "1", "y": 2, "w": 3, "h": 4}]})",
     {QStringLiteral("\"EdZ\""), QStringLiteral("\"x\"")}},
    {"duplicate name",
     R"({"report": "R", "bands": [{"name": "EdA", "kind": "detail", "height": 5}], "page-elements": [{"type": "label", "name": "EdA", "x": 1, "y": 2, "w": 3, "h": 4}]})",
     {QStringLiteral("1. öğe \"EdA\""), QStringLiteral("birden çok")}},
    {"names differing only in case",
     R"({"report": "R", "page-elements": [{"type": "label", "name": "EdKontrol", "x": 1, "y": 2, "w": 3, "h": 4}, {"type": "label", "name": "edkontrol", "x": 1, "y": 2, "w": 3, "h": 4}]})",
     {QStringLiteral("2. öğe \"edkontrol\"")}},
    {"misspelt field",
     R"({"report": "R", "page-elements": [{"type": "label", "name": "EdW", "x": 1, "y": 2, "w": 3, "h": 4, "captoin": "a"}]})",
     {QStringLiteral("\"EdW\""), QStringLiteral("\"captoin\"")}},
    {"bad rotation",
     R"({"report": "R", "page-elements": [{"type": "label", "name": "EdR", "x": 1, "y": 2, "w": 3, "h": 4, "rotate": 45}]})",
     {QStringLiteral("\"EdR\"")}},
    {"bad fill colour",
     R"({"report": "R", "page-elements": [{"type": "box", "x": 1, "y": 2, "w": 3, "h": 4, "fill": "grey"}]})",
     {QStringLiteral("1. öğe"), QStringLiteral("\"grey\"")}},
    {"unknown paper", R"({"report": "R", "page": {"paper": "B5"}})", {QStringLiteral("\"B5\"")}},
    {"columns wider than the page",
     R"({"report": "R", "page": {"columns": 3, "columnSpacing": 100}})",
     {QStringLiteral("kenar")}},
    {"fractional columns", R"({"report": "R", "page": {"columns": 1.5}})", {QStringLiteral("sütun")}},
    {"missing picture",
     R"({"report": "R", "page-elements": [{"type": "image", "name": "Logo", "x": 1, "y": 2, "w": 3, "h": 4, "file": ":/yok.png"}]})",
     {QStringLiteral("\"Logo\""), QStringLiteral(":/yok.png")}},
    {"paper size not two numbers",
     R"({"report": "R", "page": {"paper": [100]}})",
     {QStringLiteral("sayfa"), QStringLiteral("kâğıt")}},
    {"paper size of zero", R"({"report": "R", "page": {"paper": [0, 50]}})", {QStringLiteral("kâğıt")}},
    {"paper size as texts",
     R"({"report": "R", "page": {"paper": ["100", "50"]}})",
     {QStringLiteral("kâğıt")}},
    {"explicit columns wider than the paper",
     R"({"report": "R", "page": {"paper": [100, 50], "margins": {"left": 5, "right": 0}, "columns": 3, "columnWidth": 30, "columnSpacing": 3}})",
     {QStringLiteral("sayfa"), QStringLiteral("sütunlar")}},
    {"negative column width", R"({"report": "R", "page": {"columnWidth": -1}})", {QStringLiteral("sütun")}},
    {"unknown column order",
     R"({"report": "R", "page": {"columns": 2, "columnOrder": "sideways"}})",
     {QStringLiteral("\"sideways\"")}},
    {"underline given as text",
     R"({"report": "R", "page-elements": [{"type": "label", "name": "EdU", "x": 1, "y": 2, "w": 3, "h": 4, "underline": "yes"}]})",
     {QStringLiteral("\"EdU\""), QStringLiteral("\"underline\"")}},
    {"unknown barcode symbology",
     R"({"report": "R", "bands": [{"kind": "detail", "height": 20, "elements": [{"type": "barcode", "name": "BL", "x": 1, "y": 2, "w": 30, "h": 10, "symbology": "code39"}]}]})",
     {QStringLiteral("1. bant, 1. öğe \"BL\""), QStringLiteral("\"code39\"")}},
    {"barcode without a height",
     R"({"report": "R", "page-elements": [{"type": "barcode", "name": "BL", "x": 1, "y": 2, "w": 30}]})",
     {QStringLiteral("\"BL\""), QStringLiteral("\"h\"")}},
    {"barcode with a caption",
     R"({"report": "R", "page-elements": [{"type": "barcode", "name": "BL", "x": 1, "y": 2, "w": 30, "h": 9, "caption": "a"}]})",
     {QStringLiteral("\"BL\""), QStringLiteral("\"caption\"")}},
    {"margins larger than the page",
     R"({"report": "R", "page": {"margins": {"top": 200, "bottom": 100}}})",
     {QStringLiteral("sayfa")}},
};

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// For example, "not JSON" becomes not_JSON.
INSTANTIATE_TEST_SUITE_P(Layout, LayoutErrors, ::testing::ValuesIn(BadLayouts),
                         [](const ::testing::TestParamInfo<BadLayout> &param) {
                             std::string name;
                             for (const char *p = param.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(Layout, ReadsPaperInMillimetresColumnsUnderlineAndBarcodes)
{
    // Continuous label stock 104 x 40 mm, three 32 mm labels 2 mm apart filling across.
    const auto report = LoadLayoutData(R"({
        "report": "QRLabels",
        "page": {"paper": [104, 40], "margins": {"top": 1, "left": 2, "right": 0, "bottom": 0},
                 "columns": 3, "columnWidth": 32, "columnSpacing": 2, "columnOrder": "across"},
        "font": {"family": "Arial", "size": 8, "underline": true},
        "bands": [{"name": "Etiket", "kind": "detail", "height": 38, "elements": [
            {"type": "label", "name": "EdBaslik", "x": 2, "y": 0, "w": 30, "h": 4},
            {"type": "label", "name": "EdAdi", "x": 2, "y": 4, "w": 30, "h": 4, "underline": false},
            {"type": "barcode", "name": "BL", "x": 2, "y": 10, "w": 30, "h": 12, "symbology": "gs1-128",
             "data": "25501020304050000010800001"},
            {"type": "barcode", "name": "BK", "x": 2, "y": 24, "w": 12, "h": 12, "enabled": false}
        ]}]
    })",
                                       QStringLiteral("labels.json"));
    // A paper size given as [width, height] is taken as written. Three 32 mm columns plus two 2 mm
    // gaps plus the 2 mm left margin make 102 mm, which fits in 104.
    EXPECT_EQ(report->page.sizeMm(), QSizeF(104, 40));
    EXPECT_EQ(report->page.columns, 3);
    EXPECT_EQ(report->page.columnWidthMm, 32);
    EXPECT_EQ(report->page.columnSpacingMm, 2);
    EXPECT_EQ(report->page.columnOrder, PageSetup::ColumnOrder::Across);
    // EdBaslik sets no underline, so it takes true from the report font.
    EXPECT_TRUE(report->label(QStringLiteral("EdBaslik")).font.underline) << "the report font's underline";
    // An explicit false overrides the inherited underline.
    EXPECT_FALSE(report->label(QStringLiteral("EdAdi")).font.underline);

    ASSERT_EQ(report->element(QStringLiteral("BL")).kind(), Element::Kind::Barcode);
    const auto &barcode = static_cast<const Barcode &>(report->element(QStringLiteral("BL")));
    EXPECT_EQ(barcode.boxMm, QRectF(2, 10, 30, 12));
    EXPECT_EQ(barcode.symbology, QStringLiteral("gs1-128"));
    EXPECT_EQ(barcode.data, QStringLiteral("25501020304050000010800001"));
    const auto &square = static_cast<const Barcode &>(report->element(QStringLiteral("BK")));
    // With no "symbology" key a barcode gets "code128". With no "data" the data stays empty, and
    // the disabled flag is still read.
    EXPECT_EQ(square.symbology, QStringLiteral("code128")) << "the default symbology";
    EXPECT_TRUE(square.data.isEmpty());
    EXPECT_FALSE(square.enabled);

    // Without the new keys a page keeps A4, columns filling down with the width from the margins.
    const auto plain =
        LoadLayoutData(R"({"report": "R", "page": {"paper": "A5", "columns": 2}})", QStringLiteral("r.json"));
    // Portrait A5 is 148 wide by 210 high.
    EXPECT_EQ(plain->page.sizeMm(), QSizeF(148, 210));
    EXPECT_EQ(plain->page.columnWidthMm, 0);
    EXPECT_EQ(plain->page.columnOrder, PageSetup::ColumnOrder::Down);
}

// LoadLayout reads from a path; a path that cannot be opened must still surface as FileFormatError
// naming that path.
TEST(Layout, MissingFileIsAFileFormatError)
{
    try {
        LoadLayout(QStringLiteral(":/layouts/yok.json"));
        FAIL();
    } catch (const vesk::FileFormatError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral(":/layouts/yok.json")));
    }
}

} // namespace

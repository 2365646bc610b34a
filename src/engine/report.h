#pragma once

#include "engine/pagestore.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vesk::engine {

class Report;

enum class BandKind { PageHeader, ColumnHeader, Detail, Summary, PageFooter };

// Positions: x from the paper's left edge; y from the band's top for band elements and from the
// paper's top edge for page-level elements. All in millimetres.
class Element
{
public:
    enum class Kind { Label, Rule, Box, PageNumber, Image, Bars, Barcode };
    virtual ~Element() = default;
    virtual Kind kind() const = 0;

    QString name;
    QRectF boxMm;
    bool enabled = true;
};

class Label : public Element
{
public:
    Kind kind() const override { return Kind::Label; }

    QString caption;
    Alignment align = Alignment::Left;
    FontSpec font;
    bool wordWrap = false;
    bool autoStretch = false; // a wrapped label grows its detail band so the whole text prints
    int rotation = 0;         // 0, 90 or 270 degrees counter-clockwise

    // Runs each time the label prints, only when the caption is non-empty; may replace the value
    // that prints (the caption itself stays).
    std::function<void(QString &value)> onPrint;

    void setBold(bool bold) { font.bold = bold; }
    bool isBold() const { return font.bold; }
};

// A horizontal or vertical line: a box with zero height or zero width.
class Rule : public Element
{
public:
    Kind kind() const override { return Kind::Rule; }
    double penWidthMm = 0.2;
};

class Box : public Element
{
public:
    Kind kind() const override { return Kind::Box; }
    double penWidthMm = 0.2;
    bool filled = false;
    std::uint32_t fillRgb = 0xFFFFFF;
};

// Prints prefix + the current page number, or what its onPrint makes of that.
class PageNumber : public Label
{
public:
    Kind kind() const override { return Kind::PageNumber; }
    QString prefix;
};

// A picture scaled into its box.
class Picture : public Element
{
public:
    Kind kind() const override { return Kind::Image; }
    QImage image;
};

// Filled black rectangles (a barcode's bars), in millimetres from the element's top-left corner.
class Bars : public Element
{
public:
    Kind kind() const override { return Kind::Bars; }
    std::vector<QRectF> barsMm;
};

// A barcode as the layout describes it: its box, its symbology and the data it encodes. The
// generator keeps it in the report and places nothing for it; the label printing draws the bars
// (as a Bars element) from these.
class Barcode : public Element
{
public:
    Kind kind() const override { return Kind::Barcode; }
    QString symbology = QStringLiteral("code128"); // one of BarcodeSymbologies()
    QString data;                                  // the text encoded; a handler usually sets it
};

// The symbology names a layout's barcode accepts.
const std::vector<QString> &BarcodeSymbologies();

class Band
{
public:
    QString name;
    BandKind kind = BandKind::Detail;
    double heightMm = 0;
    bool enabled = true;
    std::vector<std::unique_ptr<Element>> elements;

    // Just before an enabled band prints; set printBand false to skip it.
    std::function<void(bool &printBand)> beforePrint;
    // After every turn of the band, also when it is disabled.
    std::function<void(bool bandPrinted)> afterPrint;
    // A detail band with rows of its own: after each row of the report it asks for its rows and
    // prints once per row it is given. Without it the band prints once per row of the report.
    std::function<void(bool &moreData)> onNeedData;
};

struct PageSetup
{
    QSizeF paperMm{210, 297}; // A4 portrait; landscape swaps
    double topMm = 10, leftMm = 10, rightMm = 10, bottomMm = 10;
    bool landscape = false;
    // Detail bands in newspaper columns. A column is columnWidthMm wide when that is above 0,
    // otherwise as wide as the space between the margins allows; column c draws its elements
    // c x (width + spacing) to the right of where they stand. Down: the first column fills to the
    // bottom, then the next. Across: one band in each column side by side, then the next row of
    // them below the lowest.
    enum class ColumnOrder { Down, Across };
    int columns = 1;
    double columnSpacingMm = 0;
    double columnWidthMm = 0;
    ColumnOrder columnOrder = ColumnOrder::Down;
    QSizeF sizeMm() const { return landscape ? paperMm.transposed() : paperMm; }
};

// One banded report definition (loaded from a layout file) with the handlers of its form.
class Report
{
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString name;
    QString title;
    PageSetup page;
    FontSpec defaultFont;
    bool printIfEmpty = false;
    std::vector<std::unique_ptr<Band>> bands;
    std::vector<std::unique_ptr<Element>> pageElements; // drawn on every page when it ends

    // Events, raised by ReportGenerator in the documented order.
    std::function<void()> beforePrint;
    std::function<void(bool &moreData)> onNeedData;
    std::function<void()> onStartPage;
    std::function<void()> onEndPage;

    // Lookups by name over bands and page-level elements; throw FileFormatError naming the report
    // and the element when missing (handlers look their elements up once).
    Label &label(const QString &name);
    Element &element(const QString &name);
    Band &band(const QString &name);
    bool hasElement(const QString &name) const;
    Band *bandOfKind(BandKind kind);

    // Operations for handlers while a generation runs.
    void newPage();                // forced page break, at once
    void setProgress(int percent); // shown while pages are made
    int pageNumber() const;        // current page, from 1; 0 before page 1

private:
    friend class ReportGenerator;
    class ReportGenerator *m_generator = nullptr;
};

} // namespace vesk::engine

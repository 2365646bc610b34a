#pragma once

#include "barcode/labeldesign.h"
#include "barcode/symbol.h"
#include "engine/pagestore.h"

#include <QRect>
#include <QSizeF>
#include <functional>
#include <vector>

namespace vesk::barcode {

// Millimetres become pixels of the label surface as trunc(mm x 3.8), on screen and in the band.
constexpr double PixelsPerMm = 3.8;
int Pixels(double mm);
double Millimetres(int pixels);

enum class PaperType { ContinuousForm, A4 }; // "Sürekli Form", "A4 Sayfa"

// One element of the label as the layout pass placed it, in pixels within the label cell.
struct PlacedElement
{
    QChar key;
    QString heading; // the printed heading caption
    engine::FontSpec font;
    bool headingVisible = false;
    QPoint headingAt;
    int headingWidth = 0; // 0 when the heading is hidden
    bool dataVisible = false;
    QRect data;            // the printed data caption: from its left to the frame's right edge
    int mockDataWidth = 0; // the mock-up's data caption is as wide as the frame
};

struct LabelLayout
{
    // The page: its size as printed, margins and the label columns.
    QSizeF pageMm{210, 297};
    bool landscape = false;
    double topMm = 0, leftMm = 0, rightMm = 0, bottomMm = 0;
    int columns = 1;
    double columnSpacingMm = 0;
    double columnWidthMm = 0; // the label's width; the pitch across is width + gap

    QSize cell;  // the detail band: (width + gap) x (height + gap)
    QSize frame; // the label's frame, at the cell's top left
    std::vector<PlacedElement> elements;

    int barcodeRow = 0;
    int nextRow = 0;
    bool barcodeVisible = false;
    QRect barcode;
    Symbology symbology = Symbology::Code128;
};

// What the layout pass keeps from one pass to the next: the symbology (a size value that selects
// none leaves it as it was) and the orientation last set (A4 keeps it).
struct LayoutState
{
    Symbology symbology = Symbology::Code128;
    bool landscape = false;
};

// Measures a heading's width in pixels; the window measures as the screen shows it, the printed
// sheet with the report engine's metrics.
using HeadingMeasure = std::function<int(const QString &text, const engine::FontSpec &font)>;
int EngineHeadingWidth(const QString &text, const engine::FontSpec &font);

// The layout pass over the settings grid and the geometry editors. A row, column or size that is
// no whole number throws ConversionError (the pass stops there, the state as far as it got).
LabelLayout LayOutLabel(const ElementRows &rows, const SheetGeometry &geometry, PaperType paper,
                        const QString &locationHeader, LayoutState &state,
                        const HeadingMeasure &measure = EngineHeadingWidth);

// The printed heading caption of an element key ("Eşya" for E, ...); Y takes the location header.
QString PrintedHeading(QChar key, const QString &locationHeader);

} // namespace vesk::barcode

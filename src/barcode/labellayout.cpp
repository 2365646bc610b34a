/*
 * Turns the settings grid and the sheet geometry into pixel positions on the label surface and a
 * page description for printing. LayOutLabel reads each row into a record and lets a barcode row
 * pick the symbology. It then finds how far down the barcode may reach, sizes the page from paper
 * type and orientation, and places each heading with its data after it. Millimetres become pixels
 * through Pixels at 3.8 per mm. LayoutState carries the symbology and orientation between passes,
 * and the heading measure is passed in so screen and print can measure differently.
 */
#include "barcode/labellayout.h"

#include "engine/textmetrics.h"
#include "text/errors.h"

#include <algorithm>
#include <cmath>

namespace vesk::barcode {

using namespace Qt::StringLiterals;

namespace {

int WholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(u"'%1' geçerli bir tamsayı değil."_s.arg(text));
    return value;
}

bool IsBarcodeRow(const QString &heading)
{
    return heading == u"Barkod" || heading == u"Kare Barkod";
}

struct Record
{
    QChar key;
    int row = 0;
    int column = 0;
    bool shown = false;
    engine::FontSpec font;
};

} // namespace

// Example: 60 mm gives 228 and 20 mm gives 76. Without the 1e-9, the product 5 x 3.8 falls just
// below 19 in binary and would truncate to 18.
int Pixels(double mm)
{
    // A hair above the exact product, so that 5 x 3.8 is 19 and not 18.999...
    return int(std::trunc(mm * PixelsPerMm + 1e-9));
}

double Millimetres(int pixels)
{
    return pixels / PixelsPerMm;
}

QString PrintedHeading(QChar key, const QString &locationHeader)
{
    switch (key.unicode()) {
    case u'E':
        return u"Eşya"_s;
    case u'M':
        return u"Birim"_s;
    case u'A':
        return u"Şahıs"_s;
    case u'T':
        return u"Tarih"_s;
    case u'N':
        return u"Numara"_s;
    case u'B':
        return u"Barkod"_s;
    case u'K':
        return u"Kurum"_s;
    case u'Y':
        return locationHeader;
    case u'R':
        return u"Yeri"_s;
    default:
        return {};
    }
}

int EngineHeadingWidth(const QString &text, const engine::FontSpec &font)
{
    // With a blank's width after it, so that "Birim" and its data do not run together.
    const engine::FontMetricsMm &metrics = engine::TextMetrics::of(font);
    // Rounded up so the heading never gets less than its width. Example: a 10 mm heading plus a 1
    // mm blank is 41.8 pixels, which becomes 42.
    return int(std::ceil((metrics.widthMm(text) + metrics.advanceMm(u' ')) * PixelsPerMm));
}

LabelLayout LayOutLabel(const ElementRows &rows, const SheetGeometry &geometry, PaperType paper,
                        const QString &locationHeader, LayoutState &state, const HeadingMeasure &measure)
{
    LabelLayout layout;

    // 1. The nine records; a barcode row below the top chooses the symbology.
    std::vector<Record> records;
    for (const ElementRow &row : rows) {
        Record record;
        record.key = ElementKey(row.heading);
        record.row = WholeNumber(row.row);
        record.column = WholeNumber(row.column);
        record.shown = row.shown != u"Yok";
        const int size = WholeNumber(row.size);
        record.font.family = row.fontName;
        // A size of 0 or less prints at 10 pt; the square row's default "0" is one such case.
        record.font.sizePt = size > 0 ? size : 10;
        // Only a barcode row below the top (row > 0) counts, and a later such row overwrites both
        // barcodeRow and the symbology. A size that SymbologyForSize rejects keeps the symbology
        // from the previous pass.
        if (IsBarcodeRow(row.heading) && record.row > 0) {
            layout.barcodeRow = record.row;
            if (const std::optional<Symbology> chosen = SymbologyForSize(size))
                state.symbology = *chosen;
        }
        records.push_back(record);
    }
    layout.symbology = state.symbology;

    // 2. The barcode reaches down to the next element below it.
    if (layout.barcodeRow > 0) {
        for (const Record &record : records) {
            // nextRow is the smallest row strictly below the barcode, with 0 meaning none.
            // Example: barcode at 13 with other rows 1, 5, 9 and 17 gives 17; without the 17 it
            // stays 0, and the barcode then reaches the frame's bottom.
            if (record.row > layout.barcodeRow && (layout.nextRow == 0 || record.row < layout.nextRow))
                layout.nextRow = record.row;
        }
    }

    // 3. to 5. Counts, margins and the page.
    const int across = std::max(1, geometry.across);
    const int down = std::max(1, geometry.down);
    // Print type 1 swaps the top and left margins and marks the page landscape for continuous
    // forms.
    const bool upright = geometry.printType != 1; // "Yatay"
    layout.topMm = upright ? geometry.top : geometry.left;
    layout.leftMm = upright ? geometry.left : geometry.top;
    layout.rightMm = layout.leftMm;
    layout.bottomMm = 0;
    layout.columns = across;
    layout.columnSpacingMm = geometry.horizontalGap;
    layout.columnWidthMm = geometry.width;

    // Sheet extent in mm. Example: width 60, gap 2, 3 across and left margin 5 give w = 62 x 3 + 5
    // = 191.
    const double w = double(geometry.width + geometry.horizontalGap) * across + layout.leftMm;
    const double h = double(geometry.height + geometry.verticalGap) * down + layout.topMm;
    if (paper == PaperType::A4) {
        // On A4 the orientation comes from the state, seeded by LabelPrintJob from the print type;
        // continuous forms overwrite the state below.
        layout.landscape = state.landscape;
        layout.pageMm = layout.landscape ? QSizeF(297, 210) : QSizeF(210, 297);
    } else if (upright) {
        state.landscape = layout.landscape = false;
        // Example: w = 62 and h = 66 (three down of 20 + 2) give 235 and 250 pixels, so each side
        // is 250 / 3.8, about 65.79 mm.
        if (down > across) {
            // The surface is made square, its side the longer of the two.
            const double side = Millimetres(std::max(Pixels(h), Pixels(w)));
            layout.pageMm = QSizeF(side, side);
        } else {
            layout.pageMm = QSizeF(w, h);
        }
    } else {
        state.landscape = layout.landscape = true;
        layout.pageMm = QSizeF(Millimetres(Pixels(h)), Millimetres(Pixels(w)));
    }

    // 6. and 7. The label cell and its frame.
    layout.cell = QSize(Pixels(geometry.width + geometry.horizontalGap),
                        Pixels(geometry.height + geometry.verticalGap));
    // The frame height subtracts the gap in pixels: height 20 and gap 2 give 76 - 7 = 69.
    layout.frame = QSize(Pixels(geometry.width), Pixels(geometry.height) - Pixels(geometry.verticalGap));

    // 8. The elements, each after its heading.
    for (const Record &record : records) {
        PlacedElement element;
        element.key = record.key;
        element.heading = PrintedHeading(record.key, locationHeader);
        element.font = record.font;
        const int top = Pixels(record.row);
        const int left = Pixels(record.column);
        if (record.shown) {
            element.headingVisible = true;
            element.headingAt = QPoint(left, top);
            element.headingWidth = measure(element.heading, record.font);
        }
        // A hidden heading has width 0, so the data then starts at the element's own column.
        const int dataLeft = left + element.headingWidth;
        // Key B gets the barcode rectangle, ending 2 pixels short of the frame's right edge and
        // reaching to nextRow or the frame's bottom. A barcode at row 0 is still placed, because
        // barcodeRow stays 0 there. Key R never gets a data rectangle, and a negative row hides
        // the data for every key.
        if (record.row >= 0 && record.key == u'B') {
            const int bottom = layout.nextRow > 0 ? Pixels(layout.nextRow) : layout.frame.height();
            layout.barcodeVisible = true;
            layout.barcode = QRect(dataLeft, top, layout.frame.width() - 2 - dataLeft, bottom - top);
        } else if (record.row >= 0 && record.key != u'R') {
            element.dataVisible = true;
            const int height =
                int(std::ceil(engine::TextMetrics::of(record.font).lineHeightMm() * PixelsPerMm));
            // The box is a full frame width wide from dataLeft; LabelSheet::fillLabel cuts the
            // printed caption at the frame's right edge instead.
            element.data = QRect(dataLeft, top, layout.frame.width(), height);
            element.mockDataWidth = layout.frame.width();
        }
        layout.elements.push_back(element);
    }
    return layout;
}

} // namespace vesk::barcode

/*
 * Prints one label per item row through the report engine. The constructor builds one detail band
 * holding a heading label (key + "QB") for each of the nine keys and a data label (key + "QD") for
 * the seven keys with data. It also adds the bars and a small wrapping message, keeping raw
 * pointers to them. apply copies a LabelLayout into the page setup and the element boxes. The
 * report's beforePrint hook resets the counters, and each onNeedData call fills captions and bars
 * from the next item. LabelPrintJob runs parsing, layout and apply in that order.
 */
#include "barcode/labelsheet.h"

#include "engine/textmetrics.h"
#include "text/cp1254.h"

namespace vesk::barcode {

using namespace Qt::StringLiterals;

// The order matches the seven columns of LabelItems rows, so column i fills the data label of
// KeysWithData[i].
const QString LabelSheet::KeysWithData = u"EMATNKY"_s;

namespace {

const QString AllKeys = u"EMATNBKYR"_s;

// The longest beginning of `text` that fits `widthMm` in `font`, so a long name stays on its label.
QString FittingText(const QString &text, const engine::FontSpec &font, double widthMm)
{
    const engine::FontMetricsMm &metrics = engine::TextMetrics::of(font);
    // A width of 0 or less gives empty text. Otherwise characters are dropped from the end one at
    // a time until the text fits or nothing is left.
    if (widthMm <= 0)
        return {};
    QString fitted = text;
    while (!fitted.isEmpty() && metrics.widthMm(fitted) > widthMm)
        fitted.chop(1);
    return fitted;
}

} // namespace

LabelSheet::LabelSheet()
{
    m_report.name = u"QuickRep1"_s;
    m_report.title = u"Taşınır Barkod Basımı"_s;
    m_report.printIfEmpty = false;
    auto band = std::make_unique<engine::Band>();
    band->name = u"DetailBand1"_s;
    band->kind = engine::BandKind::Detail;
    band->heightMm = 22;
    for (QChar key : AllKeys) {
        auto heading = std::make_unique<engine::Label>();
        heading->name = key + u"QB"_s;
        band->elements.push_back(std::move(heading));
        if (KeysWithData.contains(key)) {
            auto data = std::make_unique<engine::Label>();
            data->name = key + u"QD"_s;
            band->elements.push_back(std::move(data));
        }
    }
    auto bars = std::make_unique<engine::Bars>();
    bars->name = u"BQD"_s;
    // Taken before the move into the band; moving the unique_ptr does not change the object's
    // address, and m_report's band keeps owning it.
    m_bars = bars.get();
    band->elements.push_back(std::move(bars));
    auto message = std::make_unique<engine::Label>();
    message->name = u"BQDMesaj"_s;
    message->wordWrap = true;
    message->font.sizePt = 6;
    m_barMessage = message.get();
    band->elements.push_back(std::move(message));
    m_band = band.get();
    m_report.bands.push_back(std::move(band));

    // Both hooks capture this, so the LabelSheet must outlive any printing of m_report.
    m_report.beforePrint = [this] { beforePrint(); };
    m_report.onNeedData = [this](bool &moreData) { needData(moreData); };
}

void LabelSheet::apply(const LabelLayout &layout)
{
    m_layout = layout;
    engine::PageSetup &page = m_report.page;
    page.landscape = layout.landscape;
    // pageMm is the page as printed, so a landscape page is stored turned back: 297 x 210 becomes
    // paper 210 x 297 with the landscape flag.
    page.paperMm = layout.landscape ? layout.pageMm.transposed() : layout.pageMm;
    page.topMm = layout.topMm;
    page.leftMm = layout.leftMm;
    page.bottomMm = layout.bottomMm;
    page.columns = layout.columns;
    page.columnSpacingMm = layout.columnSpacingMm;
    // Labels across the sheet row by row, at a pitch of their width plus the gap.
    page.columnWidthMm = layout.columnWidthMm;
    page.columnOrder = engine::PageSetup::ColumnOrder::Across;
    page.rightMm = layout.rightMm;
    // Converted back from pixels, so a 22 mm cell becomes 83 pixels and then about 21.84 mm.
    m_band->heightMm = Millimetres(layout.cell.height());

    const double x0 = layout.leftMm;
    for (const PlacedElement &element : layout.elements) {
        // A null key comes from an empty heading; any other first letter has no label in the band.
        if (element.key.isNull() || !AllKeys.contains(element.key))
            continue; // a heading the layout has no rule for
        engine::Label &heading = m_report.label(element.key + u"QB"_s);
        heading.caption = element.heading;
        heading.font = element.font;
        heading.enabled = element.headingVisible;
        // The heading box takes the data rectangle's height, which stays 0 when the data is
        // hidden, as for B, R or a negative row.
        heading.boxMm = QRectF(x0 + Millimetres(element.headingAt.x()), Millimetres(element.headingAt.y()),
                               Millimetres(element.headingWidth), Millimetres(element.data.height()));
        if (KeysWithData.contains(element.key)) {
            engine::Label &data = m_report.label(element.key + u"QD"_s);
            data.font = element.font;
            data.enabled = element.dataVisible;
            data.boxMm = QRectF(x0 + Millimetres(element.data.x()), Millimetres(element.data.y()),
                                Millimetres(element.data.width()), Millimetres(element.data.height()));
        }
    }
    // An empty barcode rectangle disables the bars, for example when a wide heading pushes
    // dataLeft past the frame. The message label shares the box and the enabled state.
    m_bars->enabled = layout.barcodeVisible && !layout.barcode.isEmpty();
    const QRectF barBox(x0 + Millimetres(layout.barcode.x()), Millimetres(layout.barcode.y()),
                        Millimetres(layout.barcode.width()), Millimetres(layout.barcode.height()));
    m_bars->boxMm = barBox;
    m_barMessage->enabled = m_bars->enabled;
    m_barMessage->boxMm = barBox;
}

void LabelSheet::beforePrint()
{
    m_counter = 0;
    m_onePrinted = false;
}

void LabelSheet::needData(bool &moreData)
{
    const int count = m_items ? int(m_items->size()) : 0;
    // With a selection, only that one item prints. The first call sets the counter to it, and the
    // next call finds m_onePrinted and stops. Example: 5 items and selection 2 print item 2 once;
    // selection 7 prints nothing.
    if (m_selected) {
        if (!m_onePrinted)
            m_counter = *m_selected;
        moreData = !m_onePrinted && m_counter >= 0 && m_counter < count;
        m_onePrinted = true;
    } else {
        // With no items pointer the count is 0, so moreData is false and the item is never
        // dereferenced.
        moreData = m_counter < count;
    }
    if (!moreData) {
        m_report.setProgress(100);
        return;
    }
    fillLabel((*m_items)[std::size_t(m_counter)]);
    // Example with 4 items: counter 1 gives 100 / 5 - 1 = 19, counter 3 gives 59, and the call
    // after the last sets 100.
    m_report.setProgress(m_counter * 100 / (count + 1) - 1);
    ++m_counter;
}

void LabelSheet::fillLabel(const std::array<QString, 7> &item)
{
    // A caption runs at most to the frame's right edge, so one label never prints over the next.
    const double frameRightMm = m_report.page.leftMm + Millimetres(m_layout.frame.width());
    for (qsizetype column = 0; column < KeysWithData.size(); ++column) {
        engine::Label &data = m_report.label(KeysWithData[column] + u"QD"_s);
        data.caption = FittingText(item[std::size_t(column)], data.font, frameRightMm - data.boxMm.left());
    }
    // The barcode encodes column 4, the number, as code page 1254 bytes; symbol.error goes to the
    // message label under the bars.
    const Symbol symbol = EncodeSymbol(m_layout.symbology, ToCp1254(item[4]));
    m_bars->barsMm = PlaceBars(symbol, m_bars->boxMm.size());
    m_barMessage->caption = symbol.error;
}

// items reads design.institution, so design has to be initialised first, which depends on the
// members' declaration order.
LabelPrintJob::LabelPrintJob(const Envelope &envelope, PaperType paper)
    : design(ParseDesign(envelope.fixedFields))
    , items(ReadItems(envelope, design.institution))
{
    // Seeds the orientation from the print type; A4 keeps it, while the layout pass sets it for
    // continuous forms.
    state.landscape = design.geometry.printType == 1;
    layout = LayOutLabel(design.rows, design.geometry, paper, items.locationHeader, state);
    sheet.apply(layout);
    // The sheet keeps a pointer to items.rows, so this job must stay alive and in place while it
    // prints.
    sheet.setItems(&items.rows);
}

} // namespace vesk::barcode

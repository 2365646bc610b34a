#include "engine/render.h"

#include "engine/textmetrics.h"
#include "text/errors.h"

#include <QGlyphRun>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <algorithm>
#include <limits>

namespace vesk::engine {

namespace {

// Fonts of one store made for one painter, kept while several pages are painted.
class PaintFonts
{
public:
    PaintFonts(const PageStore &store, const QPainter &painter, double dotsPerMm)
        : m_store(store)
        , m_fonts(store.fonts().size())
        , m_raw(store.fonts().size())
        , m_made(store.fonts().size(), false)
        , m_dotsPerMm(dotsPerMm)
    {
        // Point sizes are converted to pixels with the device's resolution; the painter's units are
        // dotsPerMm per millimetre whatever the device, so the size is scaled to match.
        const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 72;
        m_pointScale = 25.4 * dotsPerMm / (deviceDpi > 0 ? deviceDpi : 72);
    }

    const QFont &font(std::uint16_t index)
    {
        make(index);
        return m_fonts[index];
    }

    // The same font as glyphs at its size in painter units (invalid when the font has no file).
    const QRawFont &raw(std::uint16_t index)
    {
        make(index);
        return m_raw[index];
    }

private:
    void make(std::uint16_t index)
    {
        if (index >= m_fonts.size()) {
            m_fonts.resize(m_store.fonts().size());
            m_raw.resize(m_store.fonts().size());
            m_made.resize(m_store.fonts().size(), false);
        }
        if (m_made[index])
            return;
        const FontSpec &spec = m_store.font(index);
        m_fonts[index] = TextMetrics::makeFont(spec, spec.sizePt * m_pointScale);
        m_raw[index] = QRawFont::fromFont(TextMetrics::makeFont(spec, spec.sizePt));
        if (m_raw[index].isValid())
            m_raw[index].setPixelSize(spec.sizePt / 72 * 25.4 * m_dotsPerMm);
        m_made[index] = true;
    }

    const PageStore &m_store;
    std::vector<QFont> m_fonts;
    std::vector<QRawFont> m_raw;
    std::vector<bool> m_made;
    double m_dotsPerMm = 1;
    double m_pointScale = 1;
};

QRectF Scaled(const QRectF &mm, double k)
{
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

struct GlyphScratch
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    std::vector<TextLine> lines;
    std::vector<double> widthsMm;
};

// Draws one line as glyphs placed by the reference advances, so it is exactly as wide as it was
// measured and needs no shaping. False when the font lacks a glyph (the caller lets Qt substitute).
bool DrawGlyphs(QPainter &painter, const QRawFont &raw, const FontMetricsMm &metrics, QStringView text,
                QPointF origin, double k, GlyphScratch &scratch)
{
    if (!raw.isValid())
        return false;
    scratch.indexes.resize(text.size());
    int count = int(text.size());
    if (!raw.glyphIndexesForChars(text.data(), int(text.size()), scratch.indexes.data(), &count))
        return false;
    scratch.positions.resize(count);
    double x = origin.x();
    for (int i = 0; i < count; ++i) {
        const QChar c = text[i];
        if (scratch.indexes[i] == 0 && c != u' ')
            return false;
        scratch.positions[i] = QPointF(x, origin.y());
        x += metrics.advanceMm(c) * k;
    }
    scratch.indexes.resize(count);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(scratch.indexes);
    run.setPositions(scratch.positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
    if (metrics.spec().underline) {
        // Drawn here rather than by the glyph run, whose decoration does not follow the positions
        // given: the line runs under the whole measured width, at the font's own depth and weight.
        const double thickness = std::max(raw.lineThickness(), 1e-3);
        painter.fillRect(QRectF(origin.x(), origin.y() + raw.underlinePosition() - thickness / 2,
                                x - origin.x(), thickness),
                         painter.pen().color());
    }
    return true;
}

void PaintText(QPainter &painter, const TextItem &item, const FontMetricsMm &metrics, const QFont &font,
               const QRawFont &raw, double k, GlyphScratch &scratch)
{
    std::vector<TextLine> &lines = scratch.lines;
    // Lines are laid out in millimetres with the reference metrics, as the generator measured them,
    // so a wrapped label breaks at the same words on screen, on paper and in the PDF.
    QRectF box = Scaled(item.boxMm, k);
    const bool rotated = item.rotation == 90 || item.rotation == 270;
    if (rotated) {
        painter.save();
        if (item.rotation == 90) {
            painter.translate(box.left(), box.bottom());
            painter.rotate(-90);
        } else {
            painter.translate(box.right(), box.top());
            painter.rotate(90);
        }
        box = QRectF(0, 0, box.height(), box.width());
    }
    const double widthMm = rotated ? item.boxMm.height() : item.boxMm.width();
    const double heightMm = rotated ? item.boxMm.width() : item.boxMm.height();

    metrics.wrap(item.text, item.wordWrap ? widthMm : std::numeric_limits<double>::infinity(), lines);
    std::size_t count = lines.size();
    if (item.wordWrap) {
        // A wrapped label shows the lines that lie at least half inside its box (always the first).
        const double lineHeight = metrics.lineHeightMm();
        std::size_t fit = 1;
        while (fit < count && double(fit) * lineHeight + lineHeight / 2 <= heightMm + 1e-6)
            ++fit;
        count = fit;
    }

    // A label stays inside its box: a line wider than the box is cut at its edges, and lines below
    // it at its bottom (the first line always shows whole, as a box lower than one line still
    // prints its text). A single left-aligned line may still run on to the right, as layouts use it
    // for dotted lines to sign on; it cannot reach anything to its left. Text that fits, give or
    // take a glyph's ink at the edge, is drawn without a clip.
    constexpr double InkAllowanceMm = 0.5;
    const bool runsOnRight = item.align == Alignment::Left && !item.wordWrap;
    const double shownHeightMm = std::max(heightMm, metrics.lineHeightMm());
    std::vector<double> &widths = scratch.widthsMm;
    widths.resize(count);
    bool overflows = double(count) * metrics.lineHeightMm() > shownHeightMm + 1e-6;
    for (std::size_t i = 0; i < count; ++i) {
        widths[i] = metrics.widthMm(QStringView(item.text).mid(lines[i].start, lines[i].length));
        overflows = overflows || (!runsOnRight && widths[i] > widthMm + InkAllowanceMm);
    }
    if (overflows) {
        if (!rotated)
            painter.save();
        const double allowance = InkAllowanceMm * k;
        const double right = runsOnRight ? std::numeric_limits<float>::max() : box.right() + allowance;
        painter.setClipRect(
            QRectF(QPointF(box.left() - allowance, box.top()), QPointF(right, box.top() + shownHeightMm * k)),
            Qt::IntersectClip);
    }

    const double ascent = metrics.ascentMm() * k;
    const double lineHeight = metrics.lineHeightMm() * k;
    for (std::size_t i = 0; i < count; ++i) {
        const TextLine &line = lines[i];
        if (line.length == 0)
            continue;
        const QStringView text = QStringView(item.text).mid(line.start, line.length);
        double x = box.left();
        if (item.align != Alignment::Left) {
            const double width = widths[i] * k;
            x = item.align == Alignment::Right ? box.right() - width : box.left() + (box.width() - width) / 2;
        }
        const QPointF origin(x, box.top() + double(i) * lineHeight + ascent);
        if (!DrawGlyphs(painter, raw, metrics, text, origin, k, scratch)) {
            painter.setFont(font);
            painter.drawText(origin, text.toString());
        }
    }
    if (rotated || overflows)
        painter.restore();
}

void PaintPageWith(QPainter &painter, const PageStore &store, int index, double k, PaintFonts &fonts)
{
    const Page &page = store.page(index);
    painter.save();

    for (const RectItem &rect : page.rects) {
        const QRectF box = Scaled(rect.boxMm, k);
        if (rect.filled)
            painter.fillRect(box, QColor::fromRgb(rect.fillRgb));
        if (rect.penWidthMm > 0) {
            painter.setPen(QPen(Qt::black, rect.penWidthMm * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
    }
    for (const ImageItem &image : page.images)
        painter.drawImage(Scaled(image.boxMm, k), image.image);
    for (const BarsItem &bars : page.bars) {
        for (const QRectF &bar : bars.barsMm)
            painter.fillRect(Scaled(bar, k), Qt::black);
    }

    float penWidth = -1;
    for (const LineItem &line : page.lines) {
        if (line.widthMm != penWidth) {
            penWidth = line.widthMm;
            painter.setPen(QPen(Qt::black, double(penWidth) * k, Qt::SolidLine, Qt::SquareCap));
        }
        painter.drawLine(QPointF(line.fromMm.x() * k, line.fromMm.y() * k),
                         QPointF(line.toMm.x() * k, line.toMm.y() * k));
    }

    painter.setPen(Qt::black);
    GlyphScratch scratch;
    std::uint16_t lastFont = std::numeric_limits<std::uint16_t>::max();
    const FontMetricsMm *metrics = nullptr;
    for (const TextItem &item : page.texts) {
        if (item.text.isEmpty())
            continue;
        if (item.font != lastFont) {
            lastFont = item.font;
            metrics = &TextMetrics::of(store.font(item.font));
        }
        PaintText(painter, item, *metrics, fonts.font(item.font), fonts.raw(item.font), k, scratch);
    }
    painter.restore();
}

QPageLayout LayoutFor(const Page &page)
{
    const bool landscape = page.landscape();
    const QSizeF portrait = landscape ? page.sizeMm.transposed() : page.sizeMm;
    const QPageSize size = std::abs(portrait.width() - 210) < 0.5 && std::abs(portrait.height() - 297) < 0.5
                               ? QPageSize(QPageSize::A4)
                               : QPageSize(portrait, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void PaintPage(QPainter &painter, const PageStore &store, int index, double dotsPerMm)
{
    PaintFonts fonts(store, painter, dotsPerMm);
    PaintPageWith(painter, store, index, dotsPerMm, fonts);
}

QImage RenderPageImage(const PageStore &store, int index, double dpi)
{
    // Beyond 2400 dpi an A4 page would take gigabytes.
    if (index < 0 || index >= store.pageCount() || !(dpi > 0 && dpi <= 2400))
        return {};
    const Page &page = store.page(index);
    const double dotsPerMm = dpi / 25.4;
    const QSize size(qRound(page.sizeMm.width() * dotsPerMm), qRound(page.sizeMm.height() * dotsPerMm));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintPage(painter, store, index, dotsPerMm);
    return image;
}

void WritePdf(const PageStore &store, const QString &path, int firstPage, int lastPage)
{
    const int count = store.pageCount();
    const int first = firstPage <= 0 ? 1 : firstPage;
    const int last = lastPage <= 0 || lastPage > count ? count : lastPage;
    if (count == 0 || first > last)
        throw FileFormatError(QStringLiteral("PDF dosyasına yazılacak sayfa yok: \"%1\".").arg(path));

    // QSaveFile writes beside the target and renames at the end: a failed export leaves no
    // partial file and keeps an older file of the same name intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileFormatError(
            QStringLiteral("PDF dosyası yazılamadı: \"%1\" (%2).").arg(path, file.errorString()));

    constexpr int Resolution = 1200;
    QPdfWriter writer(&file);
    writer.setResolution(Resolution);
    writer.setCreator(QStringLiteral("VeskWEB Pro"));
    writer.setTitle(store.title());
    writer.setPageLayout(LayoutFor(store.page(first - 1)));

    QPainter painter;
    if (!painter.begin(&writer)) {
        file.cancelWriting();
        throw FileFormatError(QStringLiteral("PDF dosyası yazılamadı: \"%1\".").arg(path));
    }
    const double dotsPerMm = Resolution / 25.4;
    PaintFonts fonts(store, painter, dotsPerMm);
    for (int number = first; number <= last; ++number) {
        if (number > first) {
            writer.setPageLayout(LayoutFor(store.page(number - 1)));
            writer.newPage();
        }
        PaintPageWith(painter, store, number - 1, dotsPerMm, fonts);
    }
    painter.end();
    if (!file.commit())
        throw FileFormatError(
            QStringLiteral("PDF dosyası yazılamadı: \"%1\" (%2).").arg(path, file.errorString()));
}

} // namespace vesk::engine

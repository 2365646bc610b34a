#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <vector>

namespace vesk::engine {

enum class Alignment : std::uint8_t { Left, Center, Right };

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double sizePt = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec &) const = default;
};

// Finished pages are kept as resolution-independent primitives in millimetres from the paper's
// top-left corner. Screen, printer, PDF and PNG paint them; search and the text exports read them.
struct TextItem
{
    QRectF boxMm;           // the label's box as printed (after auto-stretch)
    QString text;           // the value printed
    std::uint16_t font = 0; // index into PageStore::fonts()
    Alignment align = Alignment::Left;
    bool wordWrap = false;
    std::int16_t rotation = 0; // degrees counter-clockwise: 0, 90 or 270
};

struct LineItem
{
    QPointF fromMm, toMm;
    float widthMm = 0.2f;
};

struct RectItem
{
    QRectF boxMm;
    float penWidthMm = 0.2f; // 0: no outline
    bool filled = false;
    std::uint32_t fillRgb = 0xFFFFFF;
};

struct ImageItem
{
    QRectF boxMm;
    QImage image;
};

// Bars of a barcode (or any filled black rectangles) drawn as vectors.
struct BarsItem
{
    std::vector<QRectF> barsMm;
};

struct Page
{
    QSizeF sizeMm{210, 297};
    // Paint order: rects, images, bars, lines, texts.
    std::vector<RectItem> rects;
    std::vector<ImageItem> images;
    std::vector<BarsItem> bars;
    std::vector<LineItem> lines;
    std::vector<TextItem> texts;

    bool landscape() const { return sizeMm.width() > sizeMm.height(); }
};

// Printer choices that travel with a page store (copied from the print dialog).
struct PrintSettings
{
    QString printerName;
    int copies = 1;
    bool collate = true;
    bool color = true;
    int duplex = 0; // QPrinter::DuplexMode
    int paperSource = 0;
    int firstPage = 0; // 0 = from the first
    int lastPage = 0;  // 0 = to the last
};

// The prepared pages of one report. Pages are appended while generation runs; viewers listen to
// pageAdded and show what exists.
class PageStore : public QObject
{
    Q_OBJECT
public:
    explicit PageStore(QObject *parent = nullptr);

    int pageCount() const { return int(m_pages.size()); }
    // index from 0
    const Page &page(int index) const { return m_pages.at(std::size_t(index)); }
    bool isFinished() const { return m_finished; }

    const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    std::uint16_t fontIndex(const FontSpec &font);
    const std::vector<FontSpec> &fonts() const { return m_fonts; }
    const FontSpec &font(std::uint16_t index) const { return m_fonts.at(index); }
    // The font of a text, or the default font for an index the store does not hold (readers of
    // loaded pages never throw on it).
    FontSpec fontOrDefault(std::uint16_t index) const
    {
        return index < m_fonts.size() ? m_fonts[index] : FontSpec{};
    }

    PrintSettings &printSettings() { return m_printSettings; }
    const PrintSettings &printSettings() const { return m_printSettings; }

    void clear();
    void addPage(Page page);
    void setFinished();

    // Whether any text of page `index` (from 0) contains `text`.
    bool pageContains(int index, const QString &text, Qt::CaseSensitivity cs) const;

    // Bytes held by the pages (for the memory budget), approximate.
    std::size_t approximateBytes() const;

signals:
    void pageAdded(int pageCount);
    void finished();
    void cleared();

private:
    std::vector<Page> m_pages;
    std::vector<FontSpec> m_fonts;
    QString m_title;
    PrintSettings m_printSettings;
    bool m_finished = false;
};

} // namespace vesk::engine

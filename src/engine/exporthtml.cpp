/*
 * Renders each report page as an absolutely positioned HTML page in code page 1254. Each page is a
 * page-sized white div holding rectangles, images as inline PNG data, bar rectangles, rules and
 * text labels, each placed by its millimetre box. Elements are written in that order, so later
 * kinds paint over earlier ones. Texts follow ReadingRows order, which leaves out blank labels,
 * and every string goes through appendText so the bytes match the declared charset. The print
 * stylesheet removes the grey backdrop and the gaps, and breaks after each page.
 */
#include "engine/export.h"
#include "engine/exportgrid.h"
#include "text/cp1254.h"

#include <QBuffer>
#include <QImageWriter>
#include <cmath>

namespace vesk::engine {

namespace {

QByteArray mm(double value)
{
    // Always two decimals, so 12.5 becomes "12.50mm".
    return QByteArray::number(value, 'f', 2) + "mm";
}

// Code page 1254 bytes; what the code page lacks becomes a numeric character reference.
void appendText(QByteArray &out, const QString &text)
{
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF reaches the numeric reference as
    // one code point.
    for (const char32_t code : text.toUcs4()) {
        switch (code) {
        case U'&':
            out += "&amp;";
            continue;
        case U'<':
            out += "&lt;";
            continue;
        case U'>':
            out += "&gt;";
            continue;
        case U'"':
            out += "&quot;";
            continue;
        default:
            break;
        }
        if (code < 0x80) {
            out += char(code);
            continue;
        }
        if (code <= 0xFFFF) {
            const char16_t unit = char16_t(code);
            const QByteArray byte = ToCp1254(QStringView(&unit, 1));
            // A single byte other than "?" that maps back to the same character is kept. A literal
            // "?" is ASCII and never reaches this point, so "?" here means the conversion failed.
            if (byte.size() == 1 && byte != "?" &&
                Cp1254ToUnicode(static_cast<unsigned char>(byte[0])) == unit) {
                out += byte;
                continue;
            }
        }
        out += "&#" + QByteArray::number(quint32(code)) + ';';
    }
}

// Builds the inline CSS for a label's font. The family is escaped like any text and followed by
// Arial and sans-serif as fallbacks.
QByteArray fontStyle(const PageStore &store, std::uint16_t index)
{
    const FontSpec font = store.fontOrDefault(index);
    QByteArray family;
    appendText(family, font.family);
    QByteArray style = "font-family:'" + family +
                       "',Arial,sans-serif;font-size:" + QByteArray::number(font.sizePt, 'f', 1) + "pt;";
    if (font.bold)
        style += "font-weight:bold;";
    if (font.italic)
        style += "font-style:italic;";
    if (font.underline)
        style += "text-decoration:underline;";
    return style;
}

QByteArray box(const QRectF &r)
{
    return "left:" + mm(r.left()) + ";top:" + mm(r.top()) + ";width:" + mm(r.width()) +
           ";height:" + mm(r.height()) + ";";
}

// Draws a rule as a zero-sized div with a single border. Lines thinner than 0.1 mm are widened to
// 0.1 mm.
void appendLine(QByteArray &out, const LineItem &line)
{
    const double width = std::max(0.1, double(line.widthMm));
    const QPointF a = line.fromMm, b = line.toMm;
    if (std::abs(a.y() - b.y()) < 0.01) {
        // The border is shifted up by half its width so the rule is centred on the line's y; the
        // vertical case shifts left the same way.
        out += "<div style=\"left:" + mm(std::min(a.x(), b.x())) + ";top:" + mm(a.y() - width / 2) +
               ";width:" + mm(std::abs(b.x() - a.x())) + ";height:0;border-top:" + mm(width) +
               " solid #000\"></div>\r\n";
    } else if (std::abs(a.x() - b.x()) < 0.01) {
        out += "<div style=\"left:" + mm(a.x() - width / 2) + ";top:" + mm(std::min(a.y(), b.y())) +
               ";width:0;height:" + mm(std::abs(b.y() - a.y())) + ";border-left:" + mm(width) +
               " solid #000\"></div>\r\n";
    } else {
        // A slanted line: a rotated rule from its first point.
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // With y growing downward, atan2 gives the clockwise angle that CSS rotate expects. The
        // div turns about its top-left corner, which is the first point.
        const double degrees = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI;
        out += "<div style=\"left:" + mm(a.x()) + ";top:" + mm(a.y()) + ";width:" + mm(length) +
               ";height:0;border-top:" + mm(width) + " solid #000;transform-origin:0 0;transform:rotate(" +
               QByteArray::number(degrees, 'f', 2) + "deg)\"></div>\r\n";
    }
}

// Encodes the image as PNG in memory and returns it as base64 for a data URL.
QByteArray pngBase64(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.write(image);
    return png.toBase64();
}

QByteArray color(std::uint32_t rgb)
{
    // Only the low 24 bits count, padded to six lower-case hex digits, so 0xFF gives "#0000ff".
    return "#" + QByteArray::number(rgb & 0xFFFFFF, 16).rightJustified(6, '0');
}

} // namespace

QByteArray HtmlDocument(const PageStore &store)
{
    QByteArray out;
    out += "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1254\">\r\n<title>";
    appendText(out, store.title());
    out += "</title>\r\n<style>\r\n"
           "body{background:#808080;margin:0;padding:8mm 0}\r\n"
           ".p{position:relative;overflow:hidden;background:#fff;margin:0 auto 8mm auto;"
           "page-break-after:always}\r\n"
           ".p div,.p img{position:absolute;margin:0;padding:0;box-sizing:border-box}\r\n"
           // The font's own line height: a tighter line box made Chromium clip the marks above
           // capitals (the dot of İ, the dots of Ö and Ü) in bold headings at 100 %.
           ".t{white-space:pre;overflow:visible;line-height:normal}\r\n"
           ".w{white-space:normal}\r\n"
           "@media print{body{background:#fff;padding:0}.p{margin:0}}\r\n"
           "</style>\r\n</head>\r\n<body>\r\n";
    for (int index = 0; index < store.pageCount(); ++index) {
        const Page &page = store.page(index);
        // The page div is position:relative, so each absolutely placed child is measured from the
        // page's corner and clipped to it.
        out += "<div class=\"p\" style=\"width:" + mm(page.sizeMm.width()) +
               ";height:" + mm(page.sizeMm.height()) + "\">\r\n";
        for (const RectItem &rect : page.rects) {
            out += "<div style=\"" + box(rect.boxMm);
            // A zero pen width draws no border.
            if (rect.penWidthMm > 0)
                out += "border:" + mm(rect.penWidthMm) + " solid #000;";
            if (rect.filled)
                out += "background:" + color(rect.fillRgb) + ";";
            out += "\"></div>\r\n";
        }
        for (const ImageItem &image : page.images) {
            out += "<img style=\"" + box(image.boxMm) + "\" alt=\"\" src=\"data:image/png;base64," +
                   pngBase64(image.image) + "\">\r\n";
        }
        for (const BarsItem &bars : page.bars) {
            for (const QRectF &bar : bars.barsMm)
                out += "<div style=\"" + box(bar) + "background:#000\"></div>\r\n";
        }
        for (const LineItem &line : page.lines)
            appendLine(out, line);
        // Texts come last, so they sit above boxes, images and rules.
        for (const TextRow &row : ReadingRows(page)) {
            for (const TextItem *item : row.items) {
                out += "<div class=\"t";
                if (item->wordWrap)
                    out += " w";
                out += "\" style=\"" + box(item->boxMm) + fontStyle(store, item->font);
                if (item->align == Alignment::Center)
                    out += "text-align:center;";
                else if (item->align == Alignment::Right)
                    out += "text-align:right;";
                if (item->rotation != 0) {
                    out += "transform:rotate(" + QByteArray::number(-item->rotation) + "deg);";
                }
                out += "\">";
                appendText(out, item->text);
                out += "</div>\r\n";
            }
        }
        out += "</div>\r\n";
    }
    out += "</body>\r\n</html>\r\n";
    return out;
}

} // namespace vesk::engine

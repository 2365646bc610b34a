/*
 * Writes the report as flowing RTF text instead of positioned boxes. Each page becomes a section
 * with the page's size and 5 mm margins, and each reading row becomes a paragraph whose
 * space-before reproduces the vertical gap. Each label is placed at a tab stop at its left, centre
 * or right edge, according to its alignment. Only text is written; rectangles, lines and images
 * are not.
 */
#include "engine/export.h"
#include "engine/exportgrid.h"
#include "text/cp1254.h"

#include <cmath>

namespace vesk::engine {

namespace {

constexpr double MarginMm = 5;

int twips(double mm)
{
    // There are 1440 twips per inch and 25.4 mm per inch, so 5 mm gives 283 and a width of 210 mm
    // gives 11906.
    return int(std::lround(mm * 1440 / 25.4));
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// Code page 1254 as \'xx, anything else as \uN with "?" for readers without Unicode.
void appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += char(unit);
        } else if (unit == u'\n') {
            out += "\\line ";
        } else if (unit == u'\r') {
            continue;
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit >= 0x20 && unit < 0x80) {
            out += char(unit);
        } else if (unit < 0x20) {
            // Other control characters are dropped.
            continue;
        } else {
            const QByteArray byte = ToCp1254(QStringView(&unit, 1));
            if (byte.size() == 1 && Cp1254ToUnicode(static_cast<unsigned char>(byte[0])) == unit) {
                out += "\\'" +
                       QByteArray::number(static_cast<unsigned char>(byte[0]), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + number(int(std::int16_t(unit))) + '?';
            }
        }
    }
}

} // namespace

QByteArray RtfDocument(const PageStore &store)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\r\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\r\n";
    const int margin = twips(MarginMm);
    for (int index = 0; index < store.pageCount(); ++index) {
        const Page &page = store.page(index);
        // \sect closes the previous page's section before this page's settings begin.
        if (index > 0)
            out += "\\sect";
        out += "\\sectd\\sbkpage\\pgwsxn" + number(twips(page.sizeMm.width())) + "\\pghsxn" +
               number(twips(page.sizeMm.height())) + "\\marglsxn" + number(margin) + "\\margrsxn" +
               number(margin) + "\\margtsxn" + number(margin) + "\\margbsxn" + number(margin);
        if (page.landscape())
            out += "\\lndscpsxn";
        out += "\r\n";
        double previousBottom = MarginMm;
        for (const TextRow &row : ReadingRows(page)) {
            // Space before is the gap from the previous row's bottom, starting at the top margin,
            // and is never negative. A previous bottom of 20 mm and a top of 24 mm give 227 twips.
            out += "\\pard\\plain\\f0\\sb" + number(std::max(0, twips(row.topMm - previousBottom))) + "\\sa0";
            // Taking the maximum keeps a shorter row from pulling the reference back up.
            previousBottom = std::max(previousBottom, row.bottomMm);
            // One tab stop per label where it prints; a label that overlaps the previous stop is
            // only separated by a blank.
            QByteArray stops, text;
            int lastStop = 0;
            for (const TextItem *item : row.items) {
                const QRectF &b = item->boxMm;
                QByteArray kind;
                // Stops are measured from the left margin: left-aligned labels at their left edge,
                // right-aligned ones at their right edge with \tqr, and centred ones at their
                // centre with \tqc.
                int at = twips(b.left() - MarginMm);
                if (item->align == Alignment::Right) {
                    kind = "\\tqr";
                    at = twips(b.right() - MarginMm);
                } else if (item->align == Alignment::Center) {
                    kind = "\\tqc";
                    at = twips(b.center().x() - MarginMm);
                }
                // A first label whose stop falls at the margin itself (0) gets no tab.
                if (at > lastStop) {
                    stops += kind + "\\tx" + number(at);
                    text += "\\tab ";
                    lastStop = at;
                } else if (!text.isEmpty()) {
                    text += ' ';
                }
                const FontSpec font = store.fontOrDefault(item->font);
                // \fs counts half-points, so 9 pt becomes 18. The group keeps this label's font
                // settings from reaching the next label.
                text += "{\\fs" + number(int(std::lround(font.sizePt * 2)));
                if (font.bold)
                    text += "\\b";
                if (font.italic)
                    text += "\\i";
                if (font.underline)
                    text += "\\ul";
                text += ' ';
                appendText(text, item->text);
                text += '}';
            }
            // The \pard at the row's start cleared the previous paragraph's stops, so each row
            // carries only its own.
            out += stops + ' ' + text + "\\par\r\n";
        }
    }
    out += "}\r\n";
    return out;
}

} // namespace vesk::engine

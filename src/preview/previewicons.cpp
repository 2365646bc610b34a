/*
 * Paints each toolbar glyph with QPainter into a 22 by 22 logical pixmap, once at device pixel
 * ratio 1 and once at 2. Both pixmaps go into one QIcon, which can then offer the sharper one on
 * high-density screens. Every coordinate below is in logical pixels of that 22-unit square. Three
 * lambdas share the one painter: a white page sheet, a coloured text badge and a filled triangle
 * arrow.
 */
#include "preview/previewicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vesk {

QIcon PreviewIcon(PreviewGlyph glyph)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(22 * scale, 22 * scale);
        // With ratio 2 the 44-pixel map is still addressed in 22 logical units, so the same
        // drawing code serves both sizes.
        pixmap.setDevicePixelRatio(scale);
        // Starts fully transparent so only the drawn shapes show on the toolbar.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x30, 0x30, 0x30);
        const QColor blue(0x1F, 0x5F, 0xAF);
        p.setPen(QPen(ink, 1.2));
        // Sets its own pen and brush on each call. Later shapes therefore inherit the ink outline
        // and white fill unless they set their own.
        const auto page = [&p, &ink](const QRectF &r) {
            p.setPen(QPen(ink, 1.1));
            p.setBrush(Qt::white);
            p.drawRect(r);
        };
        // Centres the label on a 20 by 12 rounded box placed at (1, 5), which leaves a one-pixel
        // margin on each side of the 22-pixel square.
        const auto badge = [&p](const QString &text, const QColor &color) {
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawRoundedRect(QRectF(1, 5, 20, 12), 2, 2);
            QFont font = p.font();
            font.setPixelSize(8);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 5, 20, 12), Qt::AlignCenter, text);
        };
        // Draws an arrow 6 wide and 12 tall spanning y 5 to 17. Pointing left puts the tip at x
        // and the base at x + 6; pointing right does the reverse.
        const auto triangle = [&p, &blue](bool left, double x) {
            QPainterPath path;
            if (left) {
                path.moveTo(x + 6, 5);
                path.lineTo(x, 11);
                path.lineTo(x + 6, 17);
            } else {
                path.moveTo(x, 5);
                path.lineTo(x + 6, 11);
                path.lineTo(x, 17);
            }
            path.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(blue);
            p.drawPath(path);
        };
        switch (glyph) {
        case PreviewGlyph::FitPage:
            page(QRectF(6, 2.5, 10, 17));
            p.setPen(QPen(blue, 1.2));
            p.drawRect(QRectF(3.5, 1, 15, 20));
            break;
        case PreviewGlyph::FitWidth:
            page(QRectF(5, 3, 12, 16));
            p.setPen(QPen(blue, 1.6));
            p.drawLine(QPointF(1.5, 11), QPointF(20.5, 11));
            p.drawLine(QPointF(1.5, 11), QPointF(4.5, 8));
            p.drawLine(QPointF(1.5, 11), QPointF(4.5, 14));
            p.drawLine(QPointF(20.5, 11), QPointF(17.5, 8));
            p.drawLine(QPointF(20.5, 11), QPointF(17.5, 14));
            break;
        case PreviewGlyph::Actual: {
            QFont font = p.font();
            font.setPixelSize(10);
            font.setBold(true);
            p.setFont(font);
            p.setPen(blue);
            p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QStringLiteral("1:1"));
            break;
        }
        case PreviewGlyph::First:
            p.setPen(Qt::NoPen);
            p.setBrush(blue);
            p.drawRect(QRectF(4, 5, 2, 12));
            // The bar at x 4 to 6 and the left arrows starting at x 7 and x 12 form a
            // skip-to-start mark. The arrows span 7 to 13 and 12 to 18, so they overlap by one
            // pixel.
            triangle(true, 7);
            triangle(true, 12);
            break;
        case PreviewGlyph::Previous:
            triangle(true, 8);
            break;
        case PreviewGlyph::Next:
            triangle(false, 8);
            break;
        case PreviewGlyph::Last:
            triangle(false, 4);
            triangle(false, 9);
            // No pen or brush is set here. The triangle lambda left the pen off and the brush
            // blue, so the end bar is filled blue like the arrows.
            p.drawRect(QRectF(16, 5, 2, 12));
            break;
        case PreviewGlyph::GoTo: {
            page(QRectF(4, 2, 14, 18));
            QFont font = p.font();
            font.setPixelSize(11);
            font.setBold(true);
            p.setFont(font);
            p.setPen(blue);
            p.drawText(QRectF(4, 2, 14, 18), Qt::AlignCenter, QStringLiteral("#"));
            break;
        }
        case PreviewGlyph::Find:
            p.setPen(QPen(ink, 2));
            p.setBrush(QColor(0xDD, 0xEE, 0xFF));
            p.drawEllipse(QPointF(9, 9), 5.5, 5.5);
            p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13.5, 13.5), QPointF(19, 19));
            break;
        case PreviewGlyph::Print:
        // Print and Setup share the printer drawing; Setup only adds a circle at the lower right.
        case PreviewGlyph::Setup:
            page(QRectF(6, 2, 10, 7));
            p.setPen(QPen(ink, 1.1));
            p.setBrush(QColor(0xB0, 0xB8, 0xC4));
            p.drawRoundedRect(QRectF(2, 8, 18, 8), 1.5, 1.5);
            // The lower sheet is drawn after the printer body so it overlaps the body's front.
            page(QRectF(6, 13, 10, 7));
            if (glyph == PreviewGlyph::Setup) {
                p.setPen(QPen(blue, 2));
                p.setBrush(Qt::white);
                p.drawEllipse(QPointF(17, 17), 3.5, 3.5);
            }
            break;
        case PreviewGlyph::Mail:
            p.setPen(QPen(ink, 1.1));
            p.setBrush(QColor(0xFF, 0xF4, 0xD0));
            p.drawRect(QRectF(2, 5, 18, 12));
            p.drawLine(QPointF(2, 5), QPointF(11, 12));
            p.drawLine(QPointF(20, 5), QPointF(11, 12));
            break;
        case PreviewGlyph::Html:
            badge(QStringLiteral("HTM"), QColor(0xE0, 0x6C, 0x1F));
            break;
        case PreviewGlyph::Xls:
            badge(QStringLiteral("XLS"), QColor(0x1D, 0x7A, 0x3E));
            break;
        case PreviewGlyph::Doc:
            badge(QStringLiteral("DOC"), QColor(0x2B, 0x57, 0x9A));
            break;
        case PreviewGlyph::Csv:
            badge(QStringLiteral("CSV"), QColor(0x6A, 0x6A, 0x6A));
            break;
        case PreviewGlyph::Pdf:
            badge(QStringLiteral("PDF"), QColor(0xB3, 0x0B, 0x00));
            break;
        case PreviewGlyph::Save:
            p.setPen(QPen(ink, 1.1));
            p.setBrush(blue);
            p.drawRect(QRectF(3, 3, 16, 16));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 3, 10, 6));
            p.drawRect(QRectF(6, 12, 10, 7));
            break;
        case PreviewGlyph::Load:
            p.setPen(QPen(ink, 1.1));
            p.setBrush(QColor(0xF0, 0xC8, 0x50));
            p.drawRect(QRectF(2, 7, 18, 12));
            p.drawRect(QRectF(2, 5, 7, 2));
            break;
        }
        // The painter must end before the pixmap is added to the icon. The next pass then builds a
        // new painter on the larger pixmap.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vesk

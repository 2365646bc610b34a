/*
 * Holds the picture being edited and a bounded stack of earlier pictures for undo. `apply` pushes
 * the current picture before replacing it, `undo` pops it back, and `setImage` empties the stack
 * so a new picture starts with no undo steps. The static adjustments never touch a document: each
 * returns a new image, which the caller previews and then passes to `apply`.
 */
#include "scan/picturedocument.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace vesk::scan {

namespace {
// Once `apply` has pushed a 21st entry, the oldest is dropped, so at most 20 undo steps exist at a
// time.
constexpr int HistoryLimit = 20; // scanned pages are large; older steps are let go
}

void PictureDocument::setImage(const QImage &image)
{
    m_image = image;
    m_history.clear();
}

void PictureDocument::apply(const QImage &adjusted)
{
    // A null result leaves both the picture and the history alone, so a failed adjustment adds no
    // undo step.
    if (adjusted.isNull())
        return;
    m_history.append(m_image);
    if (m_history.size() > HistoryLimit)
        m_history.removeFirst();
    m_image = adjusted;
}

void PictureDocument::undo()
{
    if (!m_history.isEmpty())
        m_image = m_history.takeLast();
}

QImage PictureDocument::BrightnessContrast(const QImage &image, int brightness, int contrast)
{
    if (image.isNull())
        return image;
    std::array<uchar, 256> table{};
    // The contrast factor is squared. For contrast 50 it is (150/100)^2 = 2.25. For -100 it is 0,
    // which sends every value to 127.5 plus the shift.
    const double gain = std::pow((100.0 + std::clamp(contrast, -100, 100)) / 100.0, 2);
    // For brightness 40 the shift is 40 * 255 / 100 = 102.
    const double shift = std::clamp(brightness, -100, 100) * 255.0 / 100.0;
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = uchar(std::clamp(std::lround((v - 127.5) * gain + 127.5 + shift), 0L, 255L));
    // Converting to a 32-bit format lets each scan line be read as QRgb values; alpha passes
    // through unchanged.
    QImage out =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] =
                qRgba(table[size_t(qRed(p))], table[size_t(qGreen(p))], table[size_t(qBlue(p))], qAlpha(p));
        }
    }
    return out;
}

QImage PictureDocument::Greyscale(const QImage &image)
{
    // A picture with no alpha becomes 8-bit grey. One with alpha stays ARGB so its transparency
    // survives. A null image comes back as null.
    if (image.isNull() || !image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return out;
}

QImage PictureDocument::Rotate(const QImage &image, int quarterTurns)
{
    // Turns are folded into 0..3: -1 becomes ((-1 % 4) + 4) % 4 = 3, and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (image.isNull() || turns == 0)
        return image;
    // In Qt's y-down coordinates a positive angle turns clockwise.
    return image.transformed(QTransform().rotate(90.0 * turns));
}

QImage PictureDocument::Crop(const QImage &image, const QRect &region)
{
    // Normalising lets a region dragged up or left still work. The intersection clips the region
    // to the picture, and an empty result returns the whole picture.
    const QRect inside = region.normalized().intersected(image.rect());
    return inside.isEmpty() ? image : image.copy(inside);
}

} // namespace vesk::scan

#pragma once

#include <QImage>
#include <QList>
#include <QRect>

namespace vesk::scan {

// The picture being worked on and the adjustments made to it, each undoable while the window is
// open. Adjustments are pure functions of a picture, so a dialog can show them before they apply.
class PictureDocument
{
public:
    const QImage &image() const { return m_image; }
    bool isEmpty() const { return m_image.isNull(); }
    // A new picture (scanned or opened): the history starts again.
    void setImage(const QImage &image);
    // An adjusted picture that can be undone.
    void apply(const QImage &adjusted);
    bool canUndo() const { return !m_history.isEmpty(); }
    void undo();

    // -100..100 each; 0 leaves the picture as it is.
    static QImage BrightnessContrast(const QImage &image, int brightness, int contrast);
    static QImage Greyscale(const QImage &image);
    // Quarter turns, clockwise for a positive count.
    static QImage Rotate(const QImage &image, int quarterTurns);
    // The part inside `region` (picture coordinates), clipped to the picture; the picture itself
    // when the region misses it.
    static QImage Crop(const QImage &image, const QRect &region);

private:
    QImage m_image;
    QList<QImage> m_history;
};

} // namespace vesk::scan

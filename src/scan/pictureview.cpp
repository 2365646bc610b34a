/*
 * A scroll area that paints a QImage at a percent zoom, maps points between viewport and picture
 * coordinates, and turns mouse input into a selection, a pan or a zoom request. `origin()` is the
 * hinge: it centres the scaled picture when it is smaller than the viewport and otherwise offsets
 * it by the scroll bar values. Painting, the coordinate maps and `setZoom` all rely on it.
 * `updateScrollBars` must run after every zoom or viewport size change so the scroll ranges match
 * the scaled size. Mouse zooms are only requested through `zoomedByMouse`; the owner applies them
 * with `setZoom`.
 */
#include "scan/pictureview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>

namespace vesk::scan {

namespace {

// Zoom is held in percent, so the range is 0.1% to 2000%.
constexpr double MinimumZoom = 0.1;
constexpr double MaximumZoom = 2000;
// Each click or wheel notch multiplies by 1.25: 100 becomes 125, then 156.25. The right button
// divides instead.
constexpr double ZoomStep = 1.25;

// A 16x16 tile with grey top-left and bottom-right quarters; the brush repeats it into 8-pixel
// squares.
QBrush Chessboard()
{
    QPixmap tile(16, 16);
    tile.fill(Qt::white);
    QPainter p(&tile);
    p.fillRect(0, 0, 8, 8, QColor(0xcc, 0xcc, 0xcc));
    p.fillRect(8, 8, 8, 8, QColor(0xcc, 0xcc, 0xcc));
    return QBrush(tile);
}

} // namespace

PictureView::PictureView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("ImageEnView1"));
    // `paintEvent` fills the white ground itself, so the viewport does not fill its own
    // background.
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::StyledPanel);
    updateCursor();
}

QCursor PictureView::ZoomCursor()
{
    QPixmap glass(24, 24);
    glass.fill(Qt::transparent);
    QPainter p(&glass);
    p.setRenderHint(QPainter::Antialiasing);
    // A thick white stroke is drawn under the thinner black one so the glass shows on both dark
    // and light pictures. The hotspot (8, 8) sits near the lens centre, where the plus sign is.
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QRectF(2, 2, 13, 13));
    p.drawLine(QPointF(13, 13), QPointF(21, 21));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(2, 2, 13, 13));
    p.drawLine(QPointF(13, 13), QPointF(21, 21));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
    p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 11.5));
    return QCursor(glass, 8, 8);
}

void PictureView::setImage(const QImage &image)
{
    m_image = image;
    // The old selection's coordinates may lie outside the new picture, so the selection is
    // dropped.
    m_selection = QRect();
    updateScrollBars();
    viewport()->update();
}

void PictureView::setZoom(double percent)
{
    // NaN and infinity are ignored rather than clamped.
    if (!std::isfinite(percent))
        return;
    percent = std::clamp(percent, MinimumZoom, MaximumZoom);
    if (percent == m_zoom)
        return;
    // The point in the middle of the view stays in the middle.
    const QPointF centre = toPicture(viewport()->rect().center());
    m_zoom = percent;
    updateScrollBars();
    // This is how far the old centre point now lies from the viewport's centre. Example: viewport
    // 400x300, scroll at 0, zoom 100 to 200. Picture point (200, 150) maps to (400, 300), so both
    // scroll values grow by 200 and 150. While the picture is smaller than the view, the range is
    // 0 and setValue clamps.
    const QPointF after = toViewport(centre) - QPointF(viewport()->rect().center());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(after.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(after.y())));
    viewport()->update();
}

double PictureView::fitZoom() const
{
    if (m_image.isNull())
        return 100;
    const QSize area = viewport()->size();
    // Example: viewport 800x600, picture 2000x1000 gives min(40, 60) = 40%. The result is floored
    // at MinimumZoom but not capped at MaximumZoom.
    return std::max(MinimumZoom, std::min(area.width() * 100.0 / m_image.width(),
                                          area.height() * 100.0 / m_image.height()));
}

void PictureView::setMouseMode(MouseMode mode)
{
    m_mode = mode;
    updateCursor();
}

void PictureView::setSelectionShown(bool shown)
{
    m_selectionShown = shown;
    viewport()->update();
}

void PictureView::setSelection(const QRect &region)
{
    // Clipped to the picture; an empty or outside region clears the selection.
    m_selection = region.normalized().intersected(m_image.rect());
    viewport()->update();
    // The signal carries `selection()`, which is empty while the selection is hidden.
    Q_EMIT selectionChanged(selection());
}

QSizeF PictureView::scaledSize() const
{
    return QSizeF(m_image.width() * m_zoom / 100.0, m_image.height() * m_zoom / 100.0);
}

QPointF PictureView::origin() const
{
    const QSizeF size = scaledSize();
    const QSize area = viewport()->size();
    // When the picture is narrower than the viewport it is centred: a width of 500 in an 800-wide
    // view puts x at 150, whatever the scroll bar says.
    const double x =
        size.width() < area.width() ? (area.width() - size.width()) / 2 : -horizontalScrollBar()->value();
    const double y =
        size.height() < area.height() ? (area.height() - size.height()) / 2 : -verticalScrollBar()->value();
    return {x, y};
}

QPointF PictureView::toPicture(const QPoint &viewportPoint) const
{
    return (QPointF(viewportPoint) - origin()) * (100.0 / m_zoom);
}

QPointF PictureView::toViewport(const QPointF &picturePoint) const
{
    return picturePoint * (m_zoom / 100.0) + origin();
}

void PictureView::updateScrollBars()
{
    const QSizeF size = scaledSize();
    const QSize area = viewport()->size();
    // A scaled width of 1000.4 in an 800-wide view rounds up to 1001, giving a range of 0..201. A
    // picture that fits gives 0..0.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.width())) - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(size.height())) - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void PictureView::updateCursor()
{
    switch (m_mode) {
    case MouseMode::Select:
        viewport()->setCursor(Qt::CrossCursor);
        break;
    case MouseMode::Move:
        viewport()->setCursor(m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        break;
    case MouseMode::Zoom:
        viewport()->setCursor(ZoomCursor());
        break;
    }
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    if (m_image.isNull())
        return;
    const QRectF target(origin(), scaledSize());
    if (m_image.hasAlphaChannel())
        p.fillRect(target, Chessboard());
    // Smoothing is off from 400% up, so high zooms show pixels as sharp squares.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 400);
    // Only the visible part is scaled, so a large zoom of a large page stays quick.
    const QRectF visible = target.intersected(QRectF(viewport()->rect()));
    if (!visible.isEmpty()) {
        // The visible rectangle is mapped back to picture pixels. Example: at zoom 200 with the
        // target starting at x = -100, the visible area starts at 0, so the source starts at x =
        // 50.
        const QRectF source((visible.topLeft() - target.topLeft()) * (100.0 / m_zoom),
                            visible.size() * (100.0 / m_zoom));
        p.drawImage(visible, m_image, source);
    }
    if (m_selectionShown && !m_selection.isEmpty()) {
        const QRectF box(toViewport(m_selection.topLeft()),
                         toViewport(QPointF(m_selection.bottomRight()) + QPointF(1, 1)));
        // With both rectangles in one path, the default odd-even fill leaves the selection as a
        // hole. Only the part outside it is darkened.
        QPainterPath outside;
        outside.addRect(target);
        outside.addRect(box);
        p.fillPath(outside, QColor(0, 0, 0, 60));
        p.setPen(QPen(Qt::white, 1));
        // A white line under a dashed black line keeps the outline visible on any colour.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void PictureView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// The scroll values feed `origin()`, so a repaint is enough and no pixels are shifted.
void PictureView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    // These three press values are the fixed reference points for the selection and pan that the
    // following moves compute.
    m_pressPoint = event->position().toPoint();
    m_pressPicturePoint = toPicture(m_pressPoint);
    m_pressScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    switch (m_mode) {
    case MouseMode::Select:
        if (event->button() == Qt::LeftButton && m_selectionShown) {
            m_dragging = true;
            // A new left press clears the old selection before dragging starts. While the
            // selection is hidden, a press does nothing in this mode.
            setSelection(QRect());
        }
        break;
    case MouseMode::Move:
        // Only the left button pans; any other button clears the drag.
        m_dragging = event->button() == Qt::LeftButton;
        updateCursor();
        break;
    case MouseMode::Zoom:
        if (event->button() == Qt::LeftButton)
            Q_EMIT zoomedByMouse(m_zoom * ZoomStep);
        else if (event->button() == Qt::RightButton)
            Q_EMIT zoomedByMouse(m_zoom / ZoomStep);
        break;
    }
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint point = event->position().toPoint();
    if (m_mode == MouseMode::Select) {
        const QPointF here = toPicture(point);
        // Floor on the low side and ceil minus 1 on the high side make the region cover every
        // pixel the drag touched. Press at 10.4 and current point 20.6 give columns 10..20. Both
        // points at 10.0 give right = 9, an empty region.
        setSelection(QRect(QPoint(int(std::floor(std::min(here.x(), m_pressPicturePoint.x()))),
                                  int(std::floor(std::min(here.y(), m_pressPicturePoint.y())))),
                           QPoint(int(std::ceil(std::max(here.x(), m_pressPicturePoint.x()))) - 1,
                                  int(std::ceil(std::max(here.y(), m_pressPicturePoint.y()))) - 1)));
    } else if (m_mode == MouseMode::Move) {
        const QPoint moved = point - m_pressPoint;
        // Dragging right by 30 lowers the scroll value by 30, so the picture follows the mouse.
        horizontalScrollBar()->setValue(m_pressScroll.x() - moved.x());
        verticalScrollBar()->setValue(m_pressScroll.y() - moved.y());
    }
}

void PictureView::mouseReleaseEvent(QMouseEvent *)
{
    // Releasing any button ends a drag.
    m_dragging = false;
    updateCursor();
}

void PictureView::wheelEvent(QWheelEvent *event)
{
    // A standard notch is 120 units. Smaller trackpad deltas divide to 0 and are ignored. Two
    // notches ask for 1.25^2 = 1.5625 times the zoom.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0 || m_image.isNull())
        return;
    Q_EMIT zoomedByMouse(m_zoom * std::pow(ZoomStep, steps));
    event->accept();
}

} // namespace vesk::scan

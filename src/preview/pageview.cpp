/*
 * Shows one page of an engine::PageStore in a scroll area at a zoom percentage. Layout is
 * recomputed each time from the page's millimetre size, the zoom and the logical DPI. relayout
 * sets the scroll ranges, pageOrigin centres or scrolls the page, and paintEvent draws it. The
 * page is painted by engine::PaintPage into an image cached by page, zoom, rectangle and pixel
 * ratio. refresh drops that cache and must follow any change to the store's content.
 */
#include "preview/pageview.h"

#include "engine/render.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace vesk {

namespace {

constexpr int Margin = 10;
// Above this many device pixels a whole page image is not kept; the visible part is painted.
constexpr qint64 MaxCachedPixels = 16 * 1024 * 1024;

} // namespace

PageView::PageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("QRPreview"));
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setSingleStep(15);
    verticalScrollBar()->setSingleStep(15);
}

void PageView::setStore(const engine::PageStore *store)
{
    m_store = store;
    // Starts at the first page, or -1 when there is no store or it has no pages. refresh then
    // drops the previous store's cached image.
    m_page = store && store->pageCount() > 0 ? 0 : -1;
    refresh();
}

void PageView::showPage(int index)
{
    if (!m_store || index < 0 || index >= m_store->pageCount())
        return;
    if (index != m_page) {
        m_page = index;
        // Changing page scrolls back to the top; showing the current page again keeps the scroll
        // position.
        verticalScrollBar()->setValue(0);
    }
    relayout();
    viewport()->update();
}

void PageView::setZoom(int percent)
{
    // Limited to 2..2000 percent; setting the current value again does nothing.
    percent = std::clamp(percent, 2, 2000);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    relayout();
    viewport()->update();
}

QSizeF PageView::pageSizeMm() const
{
    if (m_store && m_page >= 0 && m_page < m_store->pageCount())
        return m_store->page(m_page).sizeMm;
    // With no page to show, A4 portrait is used so the layout still has a size.
    return {210, 297};
}

double PageView::pixelsPerMm(int zoom) const
{
    // At 100% one millimetre is DPI/25.4 pixels: 96 DPI gives about 3.78, so 210 mm is 794 pixels.
    return zoom / 100.0 * logicalDpiX() / 25.4;
}

QSize PageView::pageSizePx() const
{
    const QSizeF mm = pageSizeMm();
    const double k = pixelsPerMm(m_zoom);
    return {int(std::lround(mm.width() * k)), int(std::lround(mm.height() * k))};
}

void PageView::fitPage()
{
    const QSizeF mm = pageSizeMm();
    const double k = pixelsPerMm(100);
    // The zoom is the smaller of the two ratios that fit the page inside the margins: a
    // 600-pixel-high area (580 after margins) for 297 mm at 96 DPI gives 580/1122.5*100 = 51.6,
    // floored to 51.
    const QSize area = maximumViewportSize() - QSize(2 * Margin, 2 * Margin);
    const double zoom = std::min(area.width() / (mm.width() * k), area.height() / (mm.height() * k)) * 100;
    setZoom(int(std::floor(zoom)));
    relayout();
}

void PageView::fitWidth()
{
    const QSizeF mm = pageSizeMm();
    const double k = pixelsPerMm(100);
    // The vertical scroll bar appears once the page is taller than the window.
    const int width = maximumViewportSize().width() - 2 * Margin - verticalScrollBar()->sizeHint().width();
    setZoom(int(std::floor(width / (mm.width() * k) * 100)));
    relayout();
}

void PageView::refresh()
{
    m_cache = QImage();
    m_cachePage = -1;
    // A page index left out of range by a shrunken store goes back to the first page, or to -1
    // when the store is empty.
    if (m_store && (m_page < 0 || m_page >= m_store->pageCount()))
        m_page = m_store->pageCount() > 0 ? 0 : -1;
    relayout();
    viewport()->update();
}

void PageView::relayout()
{
    const QSize content = pageSizePx() + QSize(2 * Margin, 2 * Margin);
    const QSize area = viewport()->size();
    // The ranges are how far page plus margins exceed the viewport, and zero when it fits.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

QPoint PageView::pageOrigin() const
{
    const QSize page = pageSizePx();
    const QSize area = viewport()->size();
    // A page smaller than the window is centred; a larger one scrolls.
    const int x = page.width() + 2 * Margin <= area.width() ? (area.width() - page.width()) / 2
                                                            : Margin - horizontalScrollBar()->value();
    const int y = page.height() + 2 * Margin <= area.height() ? (area.height() - page.height()) / 2
                                                              : Margin - verticalScrollBar()->value();
    return {x, y};
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    if (!m_store || m_page < 0 || m_page >= m_store->pageCount())
        return;

    const QPoint origin = pageOrigin();
    const QSize size = pageSizePx();
    const QRect pageRect(origin, size);
    painter.fillRect(pageRect.translated(3, 3), QColor(0x40, 0x40, 0x40));

    const qreal dpr = viewport()->devicePixelRatioF();
    const double deviceDotsPerMm = pixelsPerMm(m_zoom) * dpr;
    const QSize deviceSize(int(std::lround(size.width() * dpr)), int(std::lround(size.height() * dpr)));
    // The whole page is cached up to 4096x4096 device pixels; a larger page repaints only its
    // visible rectangle.
    const bool whole = qint64(deviceSize.width()) * deviceSize.height() <= MaxCachedPixels;

    // The part of the page to have painted, in device pixels from the page's corner.
    QRect wanted(QPoint(0, 0), deviceSize);
    if (!whole) {
        // The visible part in page coordinates, scaled to device pixels, with ceil on the size so
        // a fractional ratio keeps the last row and column.
        const QRect visible = pageRect.intersected(viewport()->rect()).translated(-origin);
        wanted = QRect(int(visible.x() * dpr), int(visible.y() * dpr), int(std::ceil(visible.width() * dpr)),
                       int(std::ceil(visible.height() * dpr)))
                     .intersected(QRect(QPoint(0, 0), deviceSize));
    }
    if (wanted.isEmpty())
        return;
    // Repaints when page, zoom or pixel ratio changed, or when the needed rectangle is not inside
    // the cached one. Scrolling over a cached whole page reuses it.
    if (m_cachePage != m_page || m_cacheZoom != m_zoom || !m_cacheRect.contains(wanted) || m_cache.isNull() ||
        !qFuzzyCompare(m_cache.devicePixelRatio(), dpr)) {
        QImage image(wanted.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter pagePainter(&image);
        pagePainter.setRenderHint(QPainter::Antialiasing);
        pagePainter.setRenderHint(QPainter::TextAntialiasing);
        // The image starts at wanted's corner, so the painter is shifted back to page coordinates
        // before PaintPage draws at device resolution.
        pagePainter.translate(-wanted.topLeft());
        engine::PaintPage(pagePainter, *m_store, m_page, deviceDotsPerMm);
        pagePainter.end();
        image.setDevicePixelRatio(dpr);
        m_cache = image;
        m_cachePage = m_page;
        m_cacheZoom = m_zoom;
        m_cacheRect = wanted;
    }
    // The cached rectangle's device offset divided by the ratio gives its logical place on the
    // page.
    const QPointF at = QPointF(origin) + QPointF(m_cacheRect.topLeft()) / dpr;
    painter.drawImage(at, m_cache);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawRect(pageRect.adjusted(0, 0, -1, -1));
}

void PageView::resizeEvent(QResizeEvent *event)
{
    // Same percentage at the new size; the fit modes are applied only when chosen.
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void PageView::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // Some platforms already turn a Shift-wheel into a horizontal one; a wheel that turns only
    // sideways (tilt wheels, touchpads) scrolls sideways as well.
    const bool sideways = angle.y() == 0 && angle.x() != 0;
    const int delta = sideways ? angle.x() : angle.y();
    // One standard notch is 120 units. wheelStep gives pixels per notch for the held modifiers,
    // and a positive delta scrolls up or left.
    const double notches = delta / 120.0;
    const int pixels = int(std::lround(-notches * wheelStep(event->modifiers())));
    QScrollBar *bar =
        sideways || (event->modifiers() & Qt::ShiftModifier) ? horizontalScrollBar() : verticalScrollBar();
    bar->setValue(bar->value() + pixels);
    event->accept();
}

void PageView::mouseMoveEvent(QMouseEvent *event)
{
    // Taking focus when the mouse passes lets keys scroll the view without a click.
    setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void PageView::enterEvent(QEnterEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::enterEvent(event);
}

void PageView::scrollContentsBy(int, int)
{
    // pageOrigin reads the scroll bars at paint time, so a repaint is all a scroll needs.
    viewport()->update();
}

} // namespace vesk

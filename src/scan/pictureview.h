#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace vesk::scan {

// The picture on a white ground, a chessboard behind its transparent parts, smoothly scaled to the
// zoom. The mouse selects a region, moves the picture or zooms, by the mode; the wheel zooms in
// every mode.
class PictureView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class MouseMode { Select, Move, Zoom };

    explicit PictureView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

    double zoom() const { return m_zoom; } // percent
    void setZoom(double percent);
    // The zoom at which the whole picture fits the view.
    double fitZoom() const;

    MouseMode mouseMode() const { return m_mode; }
    void setMouseMode(MouseMode mode);
    // When no mode button is down the selection is hidden; the mode stays as it was.
    void setSelectionShown(bool shown);
    bool selectionShown() const { return m_selectionShown; }
    // The selected region in picture coordinates; empty when none.
    QRect selection() const { return m_selectionShown ? m_selection : QRect(); }
    void setSelection(const QRect &region);

    // Picture coordinates of a point of the viewport and back.
    QPointF toPicture(const QPoint &viewportPoint) const;
    QPointF toViewport(const QPointF &picturePoint) const;

    static QCursor ZoomCursor();

Q_SIGNALS:
    // The mouse asked for this zoom; the window decides what the zoom becomes.
    void zoomedByMouse(double percent);
    void selectionChanged(const QRect &region);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF scaledSize() const;
    QPointF origin() const; // where the picture's top left corner is in the viewport
    void updateScrollBars();
    void updateCursor();

    QImage m_image;
    double m_zoom = 100;
    MouseMode m_mode = MouseMode::Select;
    bool m_selectionShown = true;
    QRect m_selection;
    QPoint m_pressPoint;
    QPointF m_pressPicturePoint;
    QPoint m_pressScroll;
    bool m_dragging = false;
};

} // namespace vesk::scan

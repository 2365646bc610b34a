#pragma once

#include "engine/pagestore.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>

namespace vesk {

// Shows one page of a store at a zoom percentage (2 to 2000), painted from the page's primitives
// at the screen's resolution, so text stays sharp at every zoom. The page image of the current
// zoom is kept for scrolling; at high zooms only the visible part is painted.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setStore(const engine::PageStore *store);
    // Index from 0; ignored outside the store's pages.
    void showPage(int index);
    int page() const { return m_page; }

    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void fitPage();
    void fitWidth();
    // Drops painted images (the store was cleared or reloaded) and lays the page out again.
    void refresh();

    // The scroll step of one wheel notch, in pixels.
    static int wheelStep(Qt::KeyboardModifiers modifiers)
    {
        return modifiers & Qt::ControlModifier ? 75 : 15;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageSizeMm() const;
    double pixelsPerMm(int zoom) const;
    QSize pageSizePx() const;
    void relayout();
    QPoint pageOrigin() const;

    QPointer<const engine::PageStore> m_store;
    int m_page = -1;
    int m_zoom = 100;
    QImage m_cache;
    int m_cachePage = -1;
    int m_cacheZoom = 0;
    QRect m_cacheRect; // the part of the page the cached image holds, in device pixels
};

} // namespace vesk

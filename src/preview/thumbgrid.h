#pragma once

#include "engine/pagestore.h"

#include <QCache>
#include <QImage>
#include <QPointer>
#include <QTableView>

namespace vesk {

// The "Sayfalar" tab: one row per page with a small picture of the page and its number. Rows
// appear as pages are made; pictures are painted when their row comes into view.
class ThumbGrid : public QTableView
{
    Q_OBJECT
public:
    explicit ThumbGrid(QWidget *parent = nullptr);
    ~ThumbGrid() override;

    void setStore(const engine::PageStore *store);
    // Number of rows = pages so far (rows are added, never rebuilt, while a report is made).
    void setPageCount(int count);
    int pageCount() const;
    // Selects a row without raising pageChosen (the window follows its own navigation).
    void selectRowQuietly(int row);

    // The picture of page `row + 1` at the current thumbnail size (painted once, then kept).
    QImage thumbnail(int row);
    QSize thumbnailSize() const { return m_thumbSize; }

signals:
    // The user chose the row of page `row + 1`.
    void pageChosen(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void computeGeometry();

    class Model;
    class Delegate;
    Model *m_model = nullptr;
    QPointer<const engine::PageStore> m_store;
    QCache<int, QImage> m_cache;
    QSize m_thumbSize;
    int m_rowHeight = 100;
    bool m_quiet = false;
};

} // namespace vesk

/*
 * Shows the pages of a PageStore as a one-column table, one row per page, each row painting a
 * small picture of its page with the page number in its corner. The private model holds only a row
 * count. The delegate asks the grid for each picture through thumbnail(), which renders a page
 * once and keeps it in a cache measured in kilobytes. computeGeometry sizes the column, rows and
 * pictures from the viewport width and the first page's proportions. User selections raise
 * pageChosen, while selectRowQuietly moves the selection without it.
 */
#include "preview/thumbgrid.h"

#include "engine/render.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vesk {

class ThumbGrid::Model : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return QString::number(index.row() + 1);
        return {};
    }
    // Growing inserts only the new rows, so selection and scroll position survive while pages
    // arrive; shrinking resets the whole model. Example: 3 to 5 inserts rows 3 and 4, 5 to 2 is a
    // reset, and an equal count does nothing.
    void setCount(int count)
    {
        if (count > m_count) {
            beginInsertRows({}, m_count, count - 1);
            m_count = count;
            endInsertRows();
        } else if (count < m_count) {
            beginResetModel();
            m_count = count;
            endResetModel();
        }
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

class ThumbGrid::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(ThumbGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {}

    // The cell is filled with the button colour first. A picture, when there is one, is centred
    // across the cell 10 pixels below its top, over a dark shadow offset 2 pixels right and down,
    // with a frame in the highlight colour when the row is selected.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->fillRect(cell, palette.color(QPalette::Button));
        const QImage image = m_grid->thumbnail(index.row());
        if (!image.isNull()) {
            const QSizeF size = image.deviceIndependentSize();
            const QPointF at(cell.left() + (cell.width() - size.width()) / 2, cell.top() + 10);
            painter->fillRect(QRectF(at + QPointF(2, 2), size), palette.color(QPalette::Dark));
            painter->drawImage(at, image);
            painter->setPen(selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Mid));
            painter->drawRect(QRectF(at, size).adjusted(-0.5, -0.5, 0.5, 0.5));
        }
        // The page number on the highlight colour when chosen.
        const QString number = QString::number(index.row() + 1);
        const QFontMetrics metrics(option.font);
        const QRect label(cell.topLeft(), QSize(metrics.horizontalAdvance(number) + 8, metrics.height() + 2));
        painter->fillRect(label,
                          selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button));
        painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                                 : palette.color(QPalette::ButtonText));
        painter->drawText(label, Qt::AlignCenter, number);
    }

private:
    // Non-const because thumbnail() fills the grid's cache.
    ThumbGrid *m_grid;
};

ThumbGrid::ThumbGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new Model(this))
    , m_cache(48 * 1024) // kilobytes of pictures
{
    setObjectName(QStringLiteral("ThumbGrid"));
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tracking lets mouseMoveEvent run on plain hovering, which is where the grid takes focus.
    setMouseTracking(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    computeGeometry();
}

ThumbGrid::~ThumbGrid() = default;

// Dropping to zero rows first makes the following setPageCount see a first page, so the geometry
// is taken from the new store's first page.
void ThumbGrid::setStore(const engine::PageStore *store)
{
    m_store = store;
    m_cache.clear();
    m_model->setCount(0);
    setPageCount(store ? store->pageCount() : 0);
}

void ThumbGrid::setPageCount(int count)
{
    // Pictures are cached by row only, so when rows go away the whole cache is dropped rather than
    // keeping stale pictures.
    if (count < m_model->count())
        m_cache.clear();
    const bool first = m_model->count() == 0 && count > 0;
    m_model->setCount(count);
    if (first)
        computeGeometry(); // the first page gives the proportions
    viewport()->update();
}

int ThumbGrid::pageCount() const
{
    return m_model->count();
}

void ThumbGrid::selectRowQuietly(int row)
{
    if (row < 0 || row >= m_model->count())
        return;
    // The flag stays set across selectRow and scrollTo so selectionChanged does not emit
    // pageChosen.
    m_quiet = true;
    selectRow(row);
    scrollTo(m_model->index(row, 0));
    m_quiet = false;
}

void ThumbGrid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (!m_quiet && !selected.indexes().isEmpty())
        emit pageChosen(selected.indexes().constFirst().row());
}

void ThumbGrid::computeGeometry()
{
    // Example: a viewport 200 wide gives a column of 196 and pictures 146 wide (196 minus 50). An
    // A4 page of 210 by 297 mm gives a height of int(146 × 297 / 210) = 206, and the row height is
    // 206 + 20 plus half the height of the letter P.
    const int columnWidth = std::max(40, viewport()->width() - 4);
    const QSizeF page = m_store && m_store->pageCount() > 0 ? m_store->page(0).sizeMm : QSizeF(210, 297);
    const int textHeight = fontMetrics().boundingRect(QLatin1Char('P')).height();
    const int width = std::max(20, columnWidth - 20 - 30);
    const int height = int(width * page.height() / page.width());
    const QSize size(width, height);
    if (size != m_thumbSize)
        m_cache.clear();
    m_thumbSize = size;
    m_rowHeight = height + 20 + textHeight / 2;
    setColumnWidth(0, columnWidth);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    viewport()->update();
}

QImage ThumbGrid::thumbnail(int row)
{
    if (!m_store || row < 0 || row >= m_store->pageCount())
        return {};
    if (const QImage *cached = m_cache.object(row))
        return *cached;
    const engine::Page &page = m_store->page(row);
    // Each page keeps its own proportions inside the cell's picture box.
    const double scale =
        std::min(m_thumbSize.width() / page.sizeMm.width(), m_thumbSize.height() / page.sizeMm.height());
    // Pixels per millimetre times 25.4 gives pixels per inch, and the device pixel ratio adds
    // pixels for dense screens. Tagging the image with that ratio makes deviceIndependentSize in
    // the delegate report the logical size.
    const qreal dpr = devicePixelRatioF();
    QImage image = engine::RenderPageImage(*m_store, row, scale * 25.4 * dpr);
    image.setDevicePixelRatio(dpr);
    auto *kept = new QImage(image);
    // The cost is the size in kilobytes, at least 1, against a 48 MB limit. The local copy is
    // returned because QCache deletes at once an object whose cost alone exceeds the limit.
    m_cache.insert(row, kept, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

void ThumbGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    computeGeometry();
}

void ThumbGrid::mouseMoveEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    QTableView::mouseMoveEvent(event);
}

} // namespace vesk

/*
 * Turns the positioned labels of report pages into rows and columns for the export writers.
 * ReadingRows groups one page's non-blank labels into lines by height and orders each line left to
 * right. TextGrid runs ReadingRows over every page, derives shared column edges from the left
 * edges of labels on lines with several labels, and assigns each label to a column cell.
 * ParsePrintedNumber separately decides whether a cell's text is a printed number and which Excel
 * format shows the same text.
 */
#include "engine/exportgrid.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace vesk::engine {

namespace {

// Labels of one printed line share their top edge within a small tolerance.
constexpr double SameTopMm = 1.0;

// A label of only whitespace is left out of both the rows and the column edges.
bool hasText(const TextItem &item)
{
    return !item.text.trimmed().isEmpty();
}

} // namespace

std::vector<TextRow> ReadingRows(const Page &page)
{
    std::vector<const TextItem *> items;
    items.reserve(page.texts.size());
    for (const TextItem &item : page.texts) {
        if (hasText(item))
            items.push_back(&item);
    }
    // The stable sort keeps labels with equal tops in their stored order.
    std::stable_sort(items.begin(), items.end(),
                     [](const TextItem *a, const TextItem *b) { return a->boxMm.top() < b->boxMm.top(); });

    std::vector<TextRow> rows;
    for (const TextItem *item : items) {
        const double top = item->boxMm.top();
        const double bottom = item->boxMm.bottom();
        bool joins = false;
        if (!rows.empty()) {
            TextRow &row = rows.back();
            // A label is compared only with the newest row. Example: for a row at 10–14 mm, a
            // label at 11.5–15.5 overlaps by 2.5, which is at least half the smaller height of 4,
            // so it joins. A label at 12.5–16.5 overlaps only 1.5 and its top is 2.5 mm off, so it
            // opens a new row.
            const double overlap = std::min(bottom, row.bottomMm) - std::max(top, row.topMm);
            const double smaller = std::min(bottom - top, row.bottomMm - row.topMm);
            joins = std::abs(top - row.topMm) <= SameTopMm || (smaller > 0 && overlap >= smaller / 2);
        }
        if (!joins) {
            // A row's top stays at its first label's top; only its bottom grows as labels join.
            rows.push_back({top, bottom, {}});
        }
        TextRow &row = rows.back();
        row.bottomMm = std::max(row.bottomMm, bottom);
        row.items.push_back(item);
    }
    for (TextRow &row : rows) {
        // Left-to-right order here is what lets TextGrid treat a row's columns as non-decreasing.
        std::stable_sort(row.items.begin(), row.items.end(), [](const TextItem *a, const TextItem *b) {
            return a->boxMm.left() < b->boxMm.left();
        });
    }
    return rows;
}

TextGrid::TextGrid(const PageStore &store, int maxColumns)
{
    std::vector<std::vector<TextRow>> pages;
    pages.reserve(std::size_t(store.pageCount()));
    for (int p = 0; p < store.pageCount(); ++p)
        pages.push_back(ReadingRows(store.page(p)));

    // Columns come from lines with several labels (table rows); a title or a sentence alone on
    // its line falls into the column it starts in instead of opening one of its own.
    std::vector<double> lefts, allLefts;
    for (const auto &rows : pages) {
        for (const TextRow &row : rows) {
            for (const TextItem *item : row.items) {
                allLefts.push_back(item->boxMm.left());
                if (row.items.size() > 1)
                    lefts.push_back(item->boxMm.left());
                // The right edge of every label, single labels included, bounds the width of the
                // last column.
                m_rightMostMm = std::max(m_rightMostMm, item->boxMm.right());
            }
        }
    }
    // A report with no line holding several labels falls back to every left edge.
    if (lefts.empty())
        lefts = std::move(allLefts);
    std::sort(lefts.begin(), lefts.end());
    // Labels placed by hand wander by a millimetre or so; widen the tolerance until the columns fit.
    for (double tolerance = 2.0; !lefts.empty(); tolerance *= 2) {
        m_columnLeftMm.clear();
        for (double left : lefts) {
            // A column opens when a left edge lies more than the tolerance beyond the start of the
            // current column. With tolerance 2, the edges 0, 1.5 and 3 give columns at 0 and 3.
            if (m_columnLeftMm.empty() || left - m_columnLeftMm.back() > tolerance)
                m_columnLeftMm.push_back(left);
        }
        // Doubling the tolerance ends at a single column at the latest, because the tolerance
        // eventually spans the whole range. With no edges at all, the grid has no columns.
        if (int(m_columnLeftMm.size()) <= std::max(1, maxColumns))
            break;
    }

    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            m_rows.emplace_back();
        for (const TextRow &textRow : pages[p]) {
            Row row;
            for (const TextItem *item : textRow.items) {
                const int column = columnOf(item->boxMm.left());
                // A font index outside the store's font list counts as not bold.
                const bool bold = item->font < store.fonts().size() && store.font(item->font).bold;
                const QString text = item->text.trimmed();
                // Labels arrive in left-edge order, so the column never decreases and this only
                // catches a repeat of the last column. The merged cell keeps the first label's
                // bold flag.
                if (!row.cells.empty() && row.cells.back().column >= column) {
                    // Two labels fell into one column: keep both texts in the cell.
                    row.cells.back().text += QLatin1Char(' ') + text;
                } else {
                    row.cells.push_back({column, text, bold});
                }
            }
            m_rows.push_back(std::move(row));
        }
    }
}

int TextGrid::columnOf(double leftMm) const
{
    // Finds the last column start at or left of the edge, and the 1e-9 absorbs rounding just below
    // a start. With starts 10, 40 and 80, an edge of 45 gives column 1. An edge left of 10, or an
    // empty grid, gives 0.
    const auto it = std::upper_bound(m_columnLeftMm.begin(), m_columnLeftMm.end(), leftMm + 1e-9);
    return std::max(0, int(it - m_columnLeftMm.begin()) - 1);
}

double TextGrid::columnWidthMm(int column) const
{
    if (column < 0 || column >= columnCount())
        return 0;
    // The last column reaches to the rightmost label edge.
    const double next = column + 1 < columnCount() ? m_columnLeftMm[std::size_t(column) + 1] : m_rightMostMm;
    return std::max(5.0, next - m_columnLeftMm[std::size_t(column)]);
}

std::optional<PrintedNumber> ParsePrintedNumber(const QString &text)
{
    // Accepts an optional minus, then a dot-grouped whole part whose first group has no leading
    // zero, a plain whole part without a leading zero, or 0. Comma decimals may follow.
    static const QRegularExpression pattern(
        QStringLiteral("^(-?)([1-9][0-9]{0,2}(?:\\.[0-9]{3})+|[1-9][0-9]*|0)(?:,([0-9]+))?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString decimals = match.captured(3);
    const bool grouped = whole.contains(QLatin1Char('.'));
    QString digits = whole;
    digits.remove(QLatin1Char('.'));
    // Identity numbers and long codes are not amounts; doubles hold 15 significant digits.
    if (digits.size() + decimals.size() > 15 || (!grouped && decimals.isEmpty() && digits.size() > 9))
        return std::nullopt;

    PrintedNumber number;
    bool ok = false;
    // The value is rebuilt in C-locale form: "1.234,50" becomes "1234.50" and parses to 1234.5. A
    // number without decimals gets ".0".
    number.value = QString(match.captured(1) + digits + QLatin1Char('.') +
                           (decimals.isEmpty() ? QStringLiteral("0") : decimals))
                       .toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Grouped text, or three digits or fewer, shows thousands separators. So "1.234,50" gets
    // "#,##0.00", "12" gets "#,##0" and "12345" gets "0". The decimal places copy the printed
    // count.
    number.excelFormat = (grouped || digits.size() <= 3) ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimals.isEmpty())
        number.excelFormat += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
    return number;
}

} // namespace vesk::engine

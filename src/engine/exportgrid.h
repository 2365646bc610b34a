#pragma once

#include "engine/pagestore.h"

#include <QString>
#include <optional>
#include <vector>

namespace vesk::engine {

// The texts of a page in reading order: rows from top to bottom, texts of a row from left to
// right. A text joins a row when it starts at nearly the same height or overlaps the row mostly.
struct TextRow
{
    double topMm = 0;
    double bottomMm = 0;
    std::vector<const TextItem *> items;
};
std::vector<TextRow> ReadingRows(const Page &page);

// The texts of a whole report laid on one grid of cells, as a spreadsheet wants them: columns are
// the distinct left edges of the labels (labels of a form repeat on every page, so one column is
// one field), rows are the reading rows, an empty row between pages. At most `maxColumns` columns.
class TextGrid
{
public:
    struct Cell
    {
        int column = 0;
        QString text;
        bool bold = false;
    };
    struct Row
    {
        std::vector<Cell> cells; // by column, no two on one column
    };

    TextGrid(const PageStore &store, int maxColumns);

    const std::vector<Row> &rows() const { return m_rows; }
    int columnCount() const { return int(m_columnLeftMm.size()); }
    // Width of a column in millimetres, up to the next column's left edge.
    double columnWidthMm(int column) const;

private:
    int columnOf(double leftMm) const;

    std::vector<double> m_columnLeftMm;
    std::vector<Row> m_rows;
    double m_rightMostMm = 0;
};

// A number as the forms print it ("1.234,50", "-3,00", "12"), for a spreadsheet cell that sums:
// the value and an Excel number format that shows the same text. Codes ("255.09.02"), numbers
// with leading zeros ("0012"), dates and long digit strings stay text (nullopt).
struct PrintedNumber
{
    double value = 0;
    QString excelFormat; // "#,##0.00", "0", ...
};
std::optional<PrintedNumber> ParsePrintedNumber(const QString &text);

} // namespace vesk::engine

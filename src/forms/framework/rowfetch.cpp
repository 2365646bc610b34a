/*
 * Implements RowCursor's print-time reads and the fetch step that the forms share.
 */
#include "forms/framework/rowfetch.h"

#include "text/numbers.h"

namespace vesk::forms {

double RowCursor::printingAmount(int field) const
{
    const QByteArray text = printingField(field);
    // The place is the printing row, counter - 1, so a failed conversion names the row on paper.
    return ConvertAt(FieldPlace::Row(printingIndex()), field, [&] { return ParseAmount(text); });
}

int RowCursor::printingInteger(int field) const
{
    const QByteArray text = printingField(field);
    return ConvertAt(FieldPlace::Row(printingIndex()), field, [&] { return ParseInteger(text); });
}

bool FetchRow(engine::Report &report, RowCursor &rows, const RowFetchSteps &steps)
{
    auto finish = [&] {
        if (steps.atEnd)
            steps.atEnd();
        report.setProgress(100);
        return false;
    };
    if (steps.groups) {
        // Markers that come one after another are each broken for and skipped before any data row
        // is read.
        while (rows.hasMore() && steps.groups->isMarker(rows.current())) {
            steps.groups->breakFor(report, rows.current());
            rows.advance();
        }
    }
    if (!rows.hasMore())
        return finish();
    steps.read(rows.current(), rows.currentPlace());
    // The progress is taken before the advance: with 4 rows, row 0 reports -1 and row 2 reports
    // 49.
    report.setProgress(rows.progress());
    rows.advance();
    if (steps.afterAdvance)
        steps.afterAdvance();
    return true;
}

} // namespace vesk::forms

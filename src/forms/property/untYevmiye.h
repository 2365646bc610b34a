#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// "Yevmiye Dökümü": the journal of entries (left) and exits (right). Each group the server numbers
// from 1 opens a page; the footer of every page carries the entry and exit totals from the first
// row to the last row on that page.
class TfrmYevmiye : public ReportForm
{
public:
    explicit TfrmYevmiye(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTListBeforePrint();
    void QRTListNeedData(bool &moreData);
    void QRSubDetail3AfterPrint(bool bandPrinted);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    RowCursor m_rows;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    engine::Label &m_edSicilNo;
    double m_entryTotal = 0;
    double m_exitTotal = 0;
};

} // namespace vesk::forms

#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// "Taşınmazlar Listesi": every real property with its address, land-registry record, acquisition,
// disposal and price, three values stacked in most columns.
class TfrmMazList : public ReportForm
{
public:
    explicit TfrmMazList(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRMazListBeforePrint();
    void QRMazListNeedData(bool &moreData);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    RowCursor m_rows;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    engine::Label &m_edEdinme;
};

} // namespace vesk::forms

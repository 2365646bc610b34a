#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// T.M.Y.8 "Dayanıklı Taşınırlar Listesi": the durable goods in one room or place.
class TfrmTMY8 : public ReportForm
{
public:
    explicit TfrmTMY8(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY8BeforePrint();
    void QRTMY8NeedData(bool &moreData);

private:
    RowCursor m_rows;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
};

} // namespace vesk::forms

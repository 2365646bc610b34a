#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// T.M.Y.11 "Ambar Devir ve Teslim Tutanağı": the store counted at handover, signed by the board.
class TfrmTMY11 : public ReportForm
{
public:
    explicit TfrmTMY11(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY11BeforePrint();
    void QRTMY11NeedData(bool &moreData);

private:
    RowCursor m_rows;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
};

} // namespace vesk::forms

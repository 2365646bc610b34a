#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// T.M.Y.7 "Taşınır İstek Belgesi": the items a unit asks for and the quantities handed over.
class TfrmTMY7 : public ReportForm
{
public:
    explicit TfrmTMY7(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY7BeforePrint();
    void QRTMY7NeedData(bool &moreData);

private:
    RowCursor m_rows;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
};

} // namespace vesk::forms

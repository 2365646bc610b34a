#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/grouppages.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// T.M.Y.12 "Sayım Tutanağı": the count record, one group of pages per second-level account. Item rows
// carry a 13-character code; a shorter first field opens the next account.
class TfrmTMY12 : public ReportForm
{
public:
    explicit TfrmTMY12(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY12BeforePrint();
    void QRTMY12NeedData(bool &moreData);

private:
    RowCursor m_rows;
    GroupPages m_groups;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    engine::Label &m_edDetay;
    engine::Label &m_edYil2;
};

} // namespace vesk::forms

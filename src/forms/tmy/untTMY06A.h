#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// T.M.Y.6A "Taşınır Teslim Belgesi" for fixtures, machines and devices: the pieces handed over, closed by
// a sentence with their number (fixed field 15) in words.
class TfrmTMY6A : public ReportForm
{
public:
    explicit TfrmTMY6A(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY6ABeforePrint();
    void QRTMY6ANeedData(bool &moreData);
    void Q5Print(QString &value);

private:
    RowCursor m_rows;
    FieldTable m_header;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    engine::Label &m_edKontrol;
    engine::Label &m_edKontrol1;
    engine::Label &m_edYil1;
    engine::Label &m_edYil2;
    engine::Label &m_q5;
};

} // namespace vesk::forms

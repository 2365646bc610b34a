#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/reportform.h"

namespace vesk::forms {

// T.M.Y.6 "Taşınır Teslim Belgesi" for one vehicle or work machine: a single page filled from the fixed
// fields; no data row is read.
class TfrmTMY6 : public ReportForm
{
public:
    explicit TfrmTMY6(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY6ABeforePrint();
    void Q5Print(QString &value);

private:
    FieldTable m_header;
    engine::Label &m_edKontrol;
    engine::Label &m_edKontrol1;
    engine::Label &m_edYil1;
    engine::Label &m_edYil2;
    engine::Label &m_q5;
};

} // namespace vesk::forms

#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// T.M.Y.15 "Taşınır Hesap Cetveli": the administration's account schedule, titled by the first-level
// account of its group, one group of pages per account.
class TfrmTMY15 : public ReportForm
{
public:
    explicit TfrmTMY15(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRLabel69Print(QString &value);
    void EdAlttakiYaziPrint(QString &value);

private:
    Schedule m_schedule;
    engine::Label &m_edUstDuzey;
    engine::Label &m_edYil;
};

} // namespace vesk::forms

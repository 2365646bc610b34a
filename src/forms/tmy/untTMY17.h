#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// T.M.Y.17 "İdare Taşınır Mal Yönetim Hesabı İcmal Cetveli": the administration's summary, amounts only,
// first-level codes in two groups; every total cell prints, "0,00" when there is nothing.
class TfrmTMY17 : public ReportForm
{
public:
    explicit TfrmTMY17(const Envelope &envelope);

    QStringList elementNames() const override { return m_schedule.elementNames(); }

private:
    Schedule m_schedule;
};

} // namespace vesk::forms

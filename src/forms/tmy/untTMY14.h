#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// T.M.Y.14 "Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli": the spending unit's year-end account,
// one group of pages per first-level account with its total line.
class TfrmTMY14 : public ReportForm
{
public:
    explicit TfrmTMY14(const Envelope &envelope);

    QStringList elementNames() const override { return m_schedule.elementNames(); }

private:
    Schedule m_schedule;
};

} // namespace vesk::forms

#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// T.M.Y.16 "İdare Taşınır Mal Yönetimi Ayrıntılı Hesap Cetveli": amounts only, one group of pages per
// first-level account. Totals with nothing in them stay empty; the carried-forward cell always prints.
class TfrmTMY16 : public ReportForm
{
public:
    explicit TfrmTMY16(const Envelope &envelope);

    QStringList elementNames() const override { return m_schedule.elementNames(); }

private:
    Schedule m_schedule;
};

} // namespace vesk::forms

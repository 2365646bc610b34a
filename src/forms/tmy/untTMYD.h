#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// The level schedules "Taşınır II.Düzey Hesap Cetveli" to "V.Düzey": one form whose title and level
// headings the route sets per level; one group of pages per upper-level account.
class TfrmTMYD : public ReportForm
{
public:
    explicit TfrmTMYD(const Envelope &envelope);

    QStringList elementNames() const override { return m_schedule.elementNames(); }

private:
    Schedule m_schedule;
};

} // namespace vesk::forms

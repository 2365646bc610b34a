#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// "Taşınır Ana Hesap Sayım ve Döküm Cetveli", the main-account schedule: all rows are one group whose
// total line keeps growing from page to page. The line right after the data tag never prints.
class TfrmTMYAna : public ReportForm
{
public:
    explicit TfrmTMYAna(const Envelope &envelope);

    QStringList elementNames() const override { return m_schedule.elementNames(); }

private:
    Schedule m_schedule;
};

} // namespace vesk::forms

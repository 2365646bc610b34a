#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"

namespace vesk::forms {

// T.M.Y.18 "Harcama Birimi Taşınır Mal Yönetim Hesabı Cetveli" of museums and libraries: per column
// group the quantity at a nominal value, the quantity of known value and the amount. Exited
// quantities and the nominal-value quantities print "0,00" when empty; the other cells stay empty.
class TfrmTMY18 : public ReportForm
{
public:
    explicit TfrmTMY18(const Envelope &envelope);

    QStringList elementNames() const override { return m_schedule.elementNames(); }

private:
    Schedule m_schedule;
};

} // namespace vesk::forms

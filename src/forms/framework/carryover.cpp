#include "forms/framework/carryover.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"

namespace vesk::forms {

CarryOver::CarryOver(engine::Report &report)
    : m_subtotal(report.band(QStringLiteral("DetayC")))
    , m_carry(report.band(QStringLiteral("NakYekB")))
{}

void CarryOver::reset()
{
    m_subtotal.enabled = true;
    m_carry.enabled = false;
    m_runningAmount = 0;
}

QString CarryOver::amountText() const
{
    return FromCp1254(RunningValue(m_runningAmount));
}

QStringList CarryOver::elementNames()
{
    return {QStringLiteral("DetayC"), QStringLiteral("NakYekB"), QStringLiteral("AraTop"),
            QStringLiteral("NakTop")};
}

} // namespace vesk::forms

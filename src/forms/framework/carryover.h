#pragma once

#include "engine/report.h"

#include <QString>

namespace vesk::forms {

// Page subtotal and carry-over of the vouchers and receipts: the page footer band "DetayC" prints
// "Ara Yekûn" with the running amount, the column header band "NakYekB" opens the next page with
// "Naklî Yekûn" and the same amount. The sum is never reset between pages, so both show the
// cumulative amount of the numbered rows printed so far.
class CarryOver
{
public:
    explicit CarryOver(engine::Report &report);

    // At the start of each generation: subtotal on, carry line off, sum 0.
    void reset();
    void add(double amount) { m_runningAmount += amount; }
    double runningAmount() const { return m_runningAmount; }

    // The subtotal shows while numbered rows keep coming.
    void setSubtotalShown(bool shown) { m_subtotal.enabled = shown; }
    bool subtotalShown() const { return m_subtotal.enabled; }

    // At each page end the next page's carry line takes the subtotal's state.
    void endPage() { m_carry.enabled = m_subtotal.enabled; }

    // The value printed by "AraTop" and "NakTop".
    QString amountText() const;

    static QStringList elementNames();

private:
    engine::Band &m_subtotal;
    engine::Band &m_carry;
    double m_runningAmount = 0;
};

} // namespace vesk::forms

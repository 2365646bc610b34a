/*
 * Keeps the running sum and switches two bands for the page subtotal and the carry line. The
 * constructor resolves every named band and label up front, so a layout that lacks one throws
 * FileFormatError when the object is made. Each state change goes through showState, which picks
 * the footer's visibility and caption from continues().
 */
#include "forms/framework/carryover.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"

namespace vesk::forms {

CarryOver::CarryOver(engine::Report &report, const CarryOverNames &names)
    : m_names(names)
    , m_footer(report.band(names.footerBand))
    , m_carry(report.band(names.carryBand))
    , m_caption(names.footerCaption.isEmpty() ? nullptr : &report.label(names.footerCaption))
{
    // The value labels are looked up so that a layout without them fails when the form is made.
    report.label(names.footerValue);
    report.label(names.carryValue);
}

void CarryOver::reset()
{
    m_runningAmount = 0;
    m_lastNumbered = true;
    m_ended = false;
    // The carry line starts off, so the first page never opens with one.
    m_carry.enabled = false;
    showState();
}

void CarryOver::rowRead(bool numbered)
{
    m_lastNumbered = numbered;
    showState();
}

void CarryOver::rowsEnded()
{
    m_ended = true;
    // Once the rows have ended, no carry line follows.
    m_carry.enabled = false;
    showState();
}

void CarryOver::endPage()
{
    m_carry.enabled = continues();
}

void CarryOver::showState()
{
    if (m_caption) {
        m_footer.enabled = true;
        // With a caption label the footer always prints and only its text switches between
        // subtotal and total.
        m_caption->caption = continues() ? SubtotalCaption() : TotalCaption();
    } else {
        m_footer.enabled = continues();
    }
}

QString CarryOver::amountText() const
{
    return FromCp1254(RunningValue(m_runningAmount));
}

QStringList CarryOver::elementNames() const
{
    QStringList names{m_names.footerBand, m_names.carryBand, m_names.footerValue, m_names.carryValue};
    if (!m_names.footerCaption.isEmpty())
        names << m_names.footerCaption;
    return names;
}

QString CarryOver::SubtotalCaption()
{
    return QStringLiteral("Ara Yekûn");
}

QString CarryOver::TotalCaption()
{
    return QStringLiteral("Toplam Yekûn");
}

} // namespace vesk::forms

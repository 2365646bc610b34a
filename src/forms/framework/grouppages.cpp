#include "forms/framework/grouppages.h"

namespace vesk::forms {

GroupPages::GroupPages(IsMarker isMarker, StartGroup startGroup)
    : m_isMarker(std::move(isMarker))
    , m_startGroup(std::move(startGroup))
{}

void GroupPages::reset()
{
    m_pending.reset();
    m_groups = 0;
}

void GroupPages::breakFor(engine::Report &report, const QByteArray &marker)
{
    m_pending = marker;
    report.newPage();
    // No generation running (or a form that does not route its page start here): begin it now.
    if (m_pending)
        begin();
}

void GroupPages::startPage()
{
    if (m_pending)
        begin();
}

void GroupPages::begin()
{
    const QByteArray marker = *m_pending;
    m_pending.reset();
    ++m_groups;
    if (m_startGroup)
        m_startGroup(marker);
}

} // namespace vesk::forms

/*
 * Applies the interval rules: ticks grow or reset it, and each handled reply adds up to two steps.
 */
#include "notify/pollschedule.h"

namespace vesk::notify {

void PollSchedule::tick(bool hasUser)
{
    m_interval = hasUser ? m_interval + Step : NoUserInterval;
}

void PollSchedule::replyHandled(bool unshownNews)
{
    if (unshownNews)
        m_interval = NoUserInterval;
    else if (m_interval < GrowthLimit)
        m_interval += Step;
    // From 10000 with nothing unshown: 12000, then 14000.
    if (m_interval < GrowthLimit)
        m_interval += Step;
}

} // namespace vesk::notify

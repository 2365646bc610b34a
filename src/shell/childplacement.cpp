/*
 * Stores a page's requested window rectangle and derives the outer and client sizes from it: a
 * 400×300 request is kept with height 329, shows resizable at 402×331 and gives its inside back as
 * 400×300. A width or height at zero or below yields empty results.
 */
#include "shell/childplacement.h"

#include <algorithm>

namespace vesk {

void ChildPlacement::setRequested(const QRect &geometry)
{
    m_left = geometry.x();
    m_top = geometry.y();
    m_width = geometry.width();
    m_height = geometry.height() + TitleBarHeight;
}

QRect ChildPlacement::outerGeometry() const
{
    if (m_width <= 0 || m_height <= 0)
        return {};
    const int extra = m_resizable ? SizeableBorder : 0;
    return {m_left, m_top, m_width + extra, m_height + extra};
}

QSize ChildPlacement::clientSize() const
{
    if (m_width <= 0 || m_height <= 0)
        return {};
    return {m_width, std::max(1, m_height - TitleBarHeight)};
}

} // namespace vesk

/*
 * Tracks which of the twelve notice positions are taken, always handing out the lowest free one.
 * Place maps a position to its rectangle, going left in columns when the work area is low.
 */
#include "notify/popupslots.h"

#include <algorithm>

namespace vesk::notify {

std::optional<int> PopupSlots::take()
{
    for (int i = 0; i < Count; ++i) {
        if (!m_taken[std::size_t(i)]) {
            m_taken[std::size_t(i)] = true;
            return i + 1;
        }
    }
    return std::nullopt;
}

void PopupSlots::release(int slot)
{
    // A position outside 1 to 12 is ignored.
    if (slot >= 1 && slot <= Count)
        m_taken[std::size_t(slot - 1)] = false;
}

bool PopupSlots::isTaken(int slot) const
{
    return slot >= 1 && slot <= Count && m_taken[std::size_t(slot - 1)];
}

int PopupSlots::takenCount() const
{
    return int(std::count(m_taken.begin(), m_taken.end(), true));
}

QRect PopupSlots::Place(int slot, const QSize &size, const QRect &workArea)
{
    // The max guards keep a zero height from dividing by zero. With a 400 px high area and 143 px
    // notices there are 2 rows, so slot 3 lands in row 0 of column 1, one notice width left of the
    // right edge.
    const int rows = std::max(1, workArea.height() / std::max(1, size.height()));
    const int row = (slot - 1) % rows;
    const int column = (slot - 1) / rows;
    const int right = workArea.right() - column * size.width();
    const int bottom = workArea.bottom() - row * size.height();
    return QRect(right - size.width() + 1, bottom - size.height() + 1, size.width(), size.height());
}

} // namespace vesk::notify

#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <optional>

namespace vesk::notify {

// The positions open notices stand in: twelve of them, stacked upwards from the bottom-right
// corner of the work area. A notice takes the lowest free one and frees it when it closes.
class PopupSlots
{
public:
    static constexpr int Count = 12;

    // The lowest free position (1 to 12), now taken; nullopt when all are taken.
    std::optional<int> take();
    void release(int slot);
    bool isTaken(int slot) const;
    int takenCount() const;

    // The rectangle of position `slot` for a notice of `size`: its bottom edge slot − 1 notice
    // heights above the bottom of `workArea`, at its right edge. Where the work area is too low for
    // all twelve, the stack goes on in a column to the left, so that no notice stands above the
    // top of the screen.
    static QRect Place(int slot, const QSize &size, const QRect &workArea);

private:
    std::array<bool, Count> m_taken{};
};

} // namespace vesk::notify

#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace vesk {

// The main window's record of its child windows: a table of 101 slots, the list of open slots
// in the order of opening and the counter that gives the next slot. The counter starts again
// from 0 when a window is asked for while none is open, and after every close-all. A request
// while the counter stands past the last slot is refused: the page gets no window.
template<typename Window> class ChildTable
{
public:
    static constexpr int SlotCount = 101;

    // The slot for a new window, or nullopt when the table is full.
    std::optional<int> nextSlot()
    {
        if (m_open.isEmpty())
            m_counter = 0;
        if (m_counter >= SlotCount)
            return std::nullopt;
        return m_counter;
    }

    // Records the window created in the slot nextSlot() gave; returns the window it replaces
    // (a closed one), for the caller to free.
    Window *add(int slot, Window *window)
    {
        Window *previous = m_slots[std::size_t(slot)];
        m_slots[std::size_t(slot)] = window;
        m_open << slot;
        m_counter = slot + 1;
        return previous;
    }

    void remove(int slot) { m_open.removeAll(slot); }

    Window *at(int slot) const
    {
        return slot >= 0 && slot < SlotCount ? m_slots[std::size_t(slot)] : nullptr;
    }

    // The open slots, oldest first (the window list).
    const QList<int> &open() const { return m_open; }
    int counter() const { return m_counter; }
    void resetCounter() { m_counter = 0; }

private:
    std::array<Window *, SlotCount> m_slots{};
    QList<int> m_open;
    int m_counter = 0;
};

} // namespace vesk

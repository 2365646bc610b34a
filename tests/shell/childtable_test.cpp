/*
 * Checks the placement arithmetic for child windows and the slot table that tracks them.
 * ChildPlacement turns a page's requested client rectangle into the outer window geometry.
 * ChildTable hands out numbered slots through nextSlot, records windows with add and frees slots
 * with remove. It stores only pointers, and the test keeps ownership of the objects behind them.
 */
#include "shell/childplacement.h"
#include "shell/childtable.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using vesk::ChildPlacement;

// A minimal element type; the table only keeps pointers to it.
struct FakeWindow
{
    int id;
};

TEST(ChildPlacement, RequestedGeometryGetsTheTitleBarAndTheBorder)
{
    ChildPlacement fixed;
    fixed.setResizable(false);
    fixed.setRequested(QRect(100, 50, 400, 300));
    // A fixed window gains 29 pixels of height only: 300 becomes 329, and the width is unchanged.
    EXPECT_EQ(fixed.outerGeometry(), QRect(100, 50, 400, 329));

    ChildPlacement sizeable; // resizable until a page says otherwise
    sizeable.setRequested(QRect(100, 50, 400, 300));
    // A resizable window also gains one pixel of border on each side: 400 becomes 402, and 300
    // becomes 331.
    EXPECT_EQ(sizeable.outerGeometry(), QRect(100, 50, 402, 331));
    // Inside, both get the page's size: no strip is left along the bottom edge.
    EXPECT_EQ(fixed.clientSize(), QSize(400, 300));
    EXPECT_EQ(sizeable.clientSize(), QSize(400, 300));

    ChildPlacement nothing;
    EXPECT_FALSE(nothing.outerGeometry().isValid()) << "no size requested: the window keeps its own";
}

TEST(ChildTable, IndexesRestartWhenNoWindowIsOpen)
{
    vesk::ChildTable<FakeWindow> table;
    FakeWindow a{1}, b{2}, c{3};
    ASSERT_EQ(table.nextSlot(), 0);
    table.add(0, &a);
    ASSERT_EQ(table.nextSlot(), 1);
    table.add(1, &b);
    EXPECT_EQ(table.open(), QList<int>({0, 1}));

    table.remove(0);
    // The counter only rewinds once the last window is removed.
    EXPECT_EQ(table.nextSlot(), 2) << "another window still open: counting goes on";
    table.remove(1);
    EXPECT_EQ(table.nextSlot(), 0) << "none open: the slots are used again from 0";
    EXPECT_EQ(table.add(0, &c), &a) << "the closed window of the slot is handed back to be freed";
    EXPECT_EQ(table.at(0), &c);
}

TEST(ChildTable, TheHundredAndSecondWindowIsRefused)
{
    vesk::ChildTable<FakeWindow> table;
    std::vector<std::unique_ptr<FakeWindow>> windows;
    // Fills all SlotCount slots in order, checking that each is the counter's next value.
    for (int i = 0; i < vesk::ChildTable<FakeWindow>::SlotCount; ++i) {
        const std::optional<int> slot = table.nextSlot();
        ASSERT_EQ(slot, i);
        windows.push_back(std::make_unique<FakeWindow>(FakeWindow{i}));
        table.add(*slot, windows.back().get());
    }
    EXPECT_EQ(table.nextSlot(), std::nullopt);
    // Asking for a slot past the filled range gives null.
    EXPECT_EQ(table.at(101), nullptr);

    // Closing one does not free a slot while the counter stands at the end...
    table.remove(5);
    EXPECT_EQ(table.nextSlot(), std::nullopt);
    // ...a close-all does.
    for (int slot : QList<int>(table.open()))
        table.remove(slot);
    table.resetCounter();
    EXPECT_EQ(table.nextSlot(), 0);
}

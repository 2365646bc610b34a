#include "notify/popupslots.h"

#include <gtest/gtest.h>

using vesk::notify::PopupSlots;

TEST(PopupSlots, TheLowestFreePositionIsTakenAndFreedOnClose)
{
    PopupSlots positions;
    for (int expected = 1; expected <= 12; ++expected)
        EXPECT_EQ(positions.take(), expected);
    EXPECT_EQ(positions.take(), std::nullopt) << "a thirteenth finds none";
    positions.release(5);
    positions.release(9);
    EXPECT_EQ(positions.take(), 5);
    EXPECT_EQ(positions.take(), 9);
    EXPECT_EQ(positions.takenCount(), 12);
    positions.release(0);
    positions.release(13);
    EXPECT_EQ(positions.takenCount(), 12) << "no such positions";
}

TEST(PopupSlots, PositionsStackUpwardsFromTheBottomRightOfTheWorkArea)
{
    const QSize size(301, 143);
    const struct
    {
        const char *name;
        QRect workArea;
        int slot;
        QRect expected;
    } cases[] = {
        // A work area tall enough for twelve: one column.
        {"tall, first", QRect(0, 0, 1920, 1800), 1, QRect(1619, 1657, 301, 143)},
        {"tall, second sits right above", QRect(0, 0, 1920, 1800), 2, QRect(1619, 1514, 301, 143)},
        {"tall, twelfth", QRect(0, 0, 1920, 1800), 12, QRect(1619, 1800 - 12 * 143, 301, 143)},
        // A taskbar at the bottom and a second screen to the left: the work area's own corner.
        {"offset work area", QRect(1920, 0, 1280, 984), 1, QRect(2899, 841, 301, 143)},
        // 1040 pixels hold seven; the eighth starts a column to the left instead of leaving the screen.
        {"low, seventh", QRect(0, 0, 1920, 1040), 7, QRect(1619, 1040 - 7 * 143, 301, 143)},
        {"low, eighth", QRect(0, 0, 1920, 1040), 8, QRect(1318, 897, 301, 143)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PopupSlots::Place(c.slot, size, c.workArea), c.expected) << c.name;

    for (const QRect area : {QRect(0, 0, 1920, 1040), QRect(0, 0, 1366, 728), QRect(0, 0, 1920, 1800)}) {
        for (int a = 1; a <= PopupSlots::Count; ++a) {
            const QRect first = PopupSlots::Place(a, size, area);
            EXPECT_TRUE(area.contains(first)) << a;
            for (int b = a + 1; b <= PopupSlots::Count; ++b)
                EXPECT_FALSE(first.intersects(PopupSlots::Place(b, size, area))) << a << " and " << b;
        }
    }
}

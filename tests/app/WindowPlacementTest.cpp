/*
 * Checks the rules that turn stored window values into a placement the user can see and reach.
 * PlacementFromProfile is tried with missing values and with rectangles off the screen,
 * ShowStateAtStart with the stored show states, and IsUsableNormalSize with sizes around its
 * limits. Current supplies the rectangle that is used when the stored one is incomplete.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {
WindowPlacement Current()
{
    WindowPlacement p;
    p.x1 = 10; p.y1 = 20; p.x2 = 410; p.y2 = 320;
    return p;
}
}

TEST(WindowPlacement, AnyMissingValueOpensMaximisedOverTheCurrentRectangle)
{
    for (int missing = 0; missing < 6; ++missing) {
        // The order is flags, show command, x1, y1, x2, y2; each round makes another one of them
        // -1, the mark of a missing value.
        std::array<int, 6> stored = {0, 1, 100, 100, 600, 500};
        stored[missing] = -1;
        WindowPlacement out;
        EXPECT_FALSE(PlacementFromProfile(stored, Current(), 1280, 1024, 32, 32, out)) << missing;
        EXPECT_EQ(out.flags, 2);
        EXPECT_EQ(out.showCmd, 3);
        EXPECT_EQ(out.x1, 10);
        EXPECT_EQ(out.y2, 320);
    }
}

TEST(WindowPlacement, StoredRectangleIsKeptInsideTheScreen)
{
    // Only the top left corner is pulled back, to one 32 pixel icon inside the screen: 1280 - 32 =
    // 1248 and 1024 - 32 = 992. The other corner stays as stored, so x1 5000 becomes 1248 while x2
    // remains 5600.
    struct Case { std::array<int, 6> stored; int x1, y1, x2, y2; };
    const Case cases[] = {
        {{0, 1, 100, 50, 900, 700}, 100, 50, 900, 700},          // on screen: unchanged
        {{0, 1, 5000, 50, 5600, 700}, 1248, 50, 5600, 700},     // beyond the right edge
        {{0, 3, 100, 3000, 900, 3500}, 100, 992, 900, 3500},    // beyond the bottom edge
        {{0, 1, 1248, 0, 1800, 400}, 1248, 0, 1800, 400},       // exactly one icon inside
    };
    for (const Case& c : cases) {
        WindowPlacement out;
        ASSERT_TRUE(PlacementFromProfile(c.stored, Current(), 1280, 1024, 32, 32, out));
        EXPECT_EQ(out.flags, c.stored[0]);
        EXPECT_EQ(out.showCmd, c.stored[1]);
        EXPECT_EQ(out.x1, c.x1);
        EXPECT_EQ(out.y1, c.y1);
        EXPECT_EQ(out.x2, c.x2);
        EXPECT_EQ(out.y2, c.y2);
    }
}

TEST(WindowPlacement, StartShowsNormalOrMaximisedButNeverMinimised)
{
    struct Case { int flags, showCmd, shown; };
    const Case cases[] = {
        {0, 1, 1}, {0, 3, 3}, {2, 3, 3},
        {0, 2, 1}, {2, 2, 3},  // minimised: its normal rectangle, or maximised as it was before
        {0, 6, 1}, {2, 6, 3}, {0, 7, 1}, {2, 7, 3},
        {0, 0, 1}, {0, 5, 1},  // hidden or shown as it is: normally
    };
    for (const Case& c : cases) {
        WindowPlacement p;
        p.flags = c.flags;
        p.showCmd = c.showCmd;
        EXPECT_EQ(ShowStateAtStart(p), c.shown) << c.flags << "/" << c.showCmd;
    }
}

TEST(WindowPlacement, OnlyAUsableNormalSizeIsKept)
{
    // The limits are inclusive and both must hold: 320 by 240 passes, while 319 by 600 and 800 by
    // 239 each fail on one side.
    struct Case { int width, height; bool usable; };
    const Case cases[] = {
        {433, 25, false}, {25, 433, false}, {319, 600, false}, {800, 239, false}, {0, 0, false},
        {320, 240, true}, {700, 500, true}, {1600, 1000, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUsableNormalSize(c.width, c.height), c.usable) << c.width << "x" << c.height;
}

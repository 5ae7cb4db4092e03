/*
 * Pure calculations on window positions and sizes, with no window touched and no state kept.
 * Stored values become a placement, the placement gives the state to show at start, and separate
 * helpers fit, default or check a rectangle and choose the tree width. Callers supply the screen
 * measurements and apply the results.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

const char* const kPlacementEntries[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};

bool PlacementFromProfile(const std::array<int, 6>& stored, const WindowPlacement& current,
                          int screenWidth, int screenHeight, int iconWidth, int iconHeight,
                          WindowPlacement& out)
{
    // Copied first, so a missing value leaves the current rectangle in place and changes only
    // flags and showCmd.
    out = current;
    // All six are checked before any is used, so a partly stored placement is never mixed with the
    // current one.
    for (int v : stored) {
        if (v == -1) {
            out.flags = WindowPlacement::kRestoreToMaximized;
            out.showCmd = WindowPlacement::kShowMaximized;
            return false;
        }
    }
    out.flags = stored[0];
    out.showCmd = stored[1];
    // On a screen 1920 wide with icons 32 wide, a stored left edge of 3000 becomes 1888. The right
    // and bottom edges are taken as stored.
    out.x1 = std::min(stored[2], screenWidth - iconWidth);
    out.y1 = std::min(stored[3], screenHeight - iconHeight);
    out.x2 = stored[4];
    out.y2 = stored[5];
    return true;
}

int ShowStateAtStart(const WindowPlacement& placement)
{
    switch (placement.showCmd) {
    case WindowPlacement::kShowMaximized:
        return WindowPlacement::kShowMaximized;
    case WindowPlacement::kShowMinimized:
    case WindowPlacement::kMinimize:
    case WindowPlacement::kShowMinNoActive:
        // The flag tells what the window was before it was minimised.
        return (placement.flags & WindowPlacement::kRestoreToMaximized)
                   ? WindowPlacement::kShowMaximized
                   : WindowPlacement::kShowNormal;
    default:
        return WindowPlacement::kShowNormal;
    }
}

PlacementRect ClampToArea(PlacementRect window, const PlacementRect& area)
{
    if (area.width <= 0 || area.height <= 0)
        return window;
    window.width = std::min(window.width, area.width);
    window.height = std::min(window.height, area.height);
    // Shrinking comes first because std::clamp needs its lower bound not above its upper one. In
    // an area from 0 to 1000, a window 400 wide at 900 moves to 600.
    window.x = std::clamp(window.x, area.x, area.x + area.width - window.width);
    window.y = std::clamp(window.y, area.y, area.y + area.height - window.height);
    return window;
}

PlacementRect DefaultNormalRect(const PlacementRect& area)
{
    PlacementRect r;
    // Multiplied before dividing, since 4 / 5 alone is 0 in integers. An area of 1000 by 800 at
    // the origin gives 800 by 640 at (100, 80).
    r.width = area.width * 4 / 5;
    r.height = area.height * 4 / 5;
    r.x = area.x + (area.width - r.width) / 2;
    r.y = area.y + (area.height - r.height) / 2;
    return r;
}

bool IsUsableNormalSize(int width, int height)
{
    return width >= kMinNormalWidth && height >= kMinNormalHeight;
}

int TreeWidthToKeep(int sashPosition, int keptBefore)
{
    if (sashPosition >= kMinTreeWidth)
        return sashPosition;
    // A sash at 40 with 260 kept before gives 260; with 100 kept before it gives the default 300.
    return keptBefore >= kMinTreeWidth ? keptBefore : kDefaultTreeWidth;
}

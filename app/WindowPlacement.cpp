#include "app/WindowPlacement.h"

#include <algorithm>

const char* const kPlacementEntries[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};

bool PlacementFromProfile(const std::array<int, 6>& stored, const WindowPlacement& current,
                          int screenWidth, int screenHeight, int iconWidth, int iconHeight,
                          WindowPlacement& out)
{
    out = current;
    for (int v : stored) {
        if (v == -1) {
            out.flags = WindowPlacement::kRestoreToMaximized;
            out.showCmd = WindowPlacement::kShowMaximized;
            return false;
        }
    }
    out.flags = stored[0];
    out.showCmd = stored[1];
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
        return (placement.flags & WindowPlacement::kRestoreToMaximized)
                   ? WindowPlacement::kShowMaximized
                   : WindowPlacement::kShowNormal;
    default:
        return WindowPlacement::kShowNormal;
    }
}

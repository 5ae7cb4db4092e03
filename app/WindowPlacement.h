#pragma once
// The main window's placement as the framework profile keeps it (section
// "Version 1.5": flags, showCmd and the normal rectangle x1, y1, x2, y2).
#include <array>

struct WindowPlacement
{
    static constexpr int kRestoreToMaximized = 2; // flags
    static constexpr int kShowNormal = 1;         // showCmd values
    static constexpr int kShowMinimized = 2;
    static constexpr int kShowMaximized = 3;
    static constexpr int kMinimize = 6;
    static constexpr int kShowMinNoActive = 7;

    int flags = 0;
    int showCmd = kShowNormal;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // right and bottom are exclusive

    // The stored values in profile order; -1 stands for a missing value.
    std::array<int, 6> ToValues() const { return {flags, showCmd, x1, y1, x2, y2}; }
};

// The names of the six values, in the order they are read and written.
extern const char* const kPlacementEntries[6];

// Builds the placement to apply from stored values. Reading stops at the
// first missing value: then the result is false and the window opens
// maximised over `current`. Otherwise the left and top edges are kept at least
// one icon size inside the screen's right and bottom edges.
bool PlacementFromProfile(const std::array<int, 6>& stored, const WindowPlacement& current,
                          int screenWidth, int screenHeight, int iconWidth, int iconHeight,
                          WindowPlacement& out);

// How the window first shows for an applied placement. The start shows the
// window normally after applying it, so a placement saved while minimised
// never opens the program as an icon: it opens at its normal rectangle, or
// maximised when it was maximised before it was minimised.
int ShowStateAtStart(const WindowPlacement& placement);

// A window rectangle (left, top, width, height).
struct PlacementRect
{
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PlacementRect&) const = default;
};

// Keeps a window wholly on the visible screen area: larger than the area it
// shrinks to it, then it moves inside. An empty area leaves it as it is.
PlacementRect ClampToArea(PlacementRect window, const PlacementRect& area);

// The size a window gets when there is no stored placement: most of the
// area, centred, so leaving the maximised state shows a usable window.
PlacementRect DefaultNormalRect(const PlacementRect& area);

// A normal (not maximised) window smaller than this is no size a user left
// it at but one it had for a moment while the window manager maximised it.
constexpr int kMinNormalWidth = 320;
constexpr int kMinNormalHeight = 240;
bool IsUsableNormalSize(int width, int height);

// The tree column is never kept narrower than this: a narrower column (for
// example after the window shrank) cuts every label.
constexpr int kMinTreeWidth = 150;
constexpr int kDefaultTreeWidth = 300;
// The tree width to keep: the splitter's, unless that hides the tree, then
// the one kept before.
int TreeWidthToKeep(int sashPosition, int keptBefore);

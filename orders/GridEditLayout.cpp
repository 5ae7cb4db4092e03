/*
 * Computes two rectangles from their arguments alone, with no state.
 */
#include "orders/GridEditLayout.h"

#include <algorithm>

GridRect EditorClipRect(const GridRect& edit, const GridRect& fixed, const GridRect& header)
{
    GridRect r = edit;
    r.left = std::max(r.left, fixed.right);
    // Both edges are clamped, so an editor at 10 to 60 behind fixed columns ending at 80 collapses
    // to 80 to 80 instead of turning inside out.
    r.right = std::max(r.right, fixed.right);
    r.top = std::max(r.top, header.bottom);
    r.bottom = std::max(r.bottom, header.bottom);
    return r;
}

GridRect DropListBounds(const GridRect& cell, int widestItem, int itemHeight, int itemCount, int dropDownCount)
{
    int width = itemCount == 0 ? 100 : widestItem;
    int height = 0;
    if (dropDownCount < 1 || itemCount == 0)
        height = itemHeight + 6;
    else if (itemCount < dropDownCount)
        height = itemCount * itemHeight + 6;
    else
        height = dropDownCount * itemHeight;
    width = std::max(width, cell.Width());
    // A cell at 50, 80 wide, with a 120 wide list gives 50 + 80 - 120 - 1 = 9.
    const int left = cell.left + cell.Width() - width - 1;
    const int top = cell.top + cell.Height() - 1;
    return GridRect(left, top, left + width, top + height);
}

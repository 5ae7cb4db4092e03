#pragma once
// Where the grid's in-place editor and its drop-down list go, in the grid's
// client pixels.
#include "orders/GridTypes.h"

// The edit rectangle cut back to the scrolling area: never over the fixed
// columns nor the header.
GridRect EditorClipRect(const GridRect& edit, const GridRect& fixed, const GridRect& header);

// The drop-down list under a cell: as wide as the widest item (100 pixels
// when empty) and at least the cell; `dropDownCount` items high at most; its
// right edge one pixel in from the cell's right, its top one pixel above the
// cell's bottom.
GridRect DropListBounds(const GridRect& cell, int widestItem, int itemHeight, int itemCount, int dropDownCount);

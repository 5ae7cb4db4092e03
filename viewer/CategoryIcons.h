#pragma once
// What the tree shows beside a category: the picture of the category's name
// (whole name, exact letters), and the tree's colour while it is filled.
#include <wx/string.h>

namespace viewer {

struct CategoryImages
{
    int normal;
    int selected;
};

// The pictures of a category node by its name; 8 for any name not listed.
CategoryImages CategoryIcon(const wxString& name);

// Pictures of the lower levels.
inline constexpr int kSubcategoryImage = 11;
inline constexpr int kItemImage = 6;

// The tree's background while categories are added, as red, green, blue.
inline constexpr unsigned char kNewCategoryColour[3] = {249, 211, 134};

// A stored colour (blue, green and red bytes of a number) as red, green,
// blue; the tree takes a catalog's colour only when it is above 100.
inline constexpr bool IsCatalogTreeColour(long colour) { return colour > 100; }

}  // namespace viewer

#pragma once
// The nineteen property records every item has, by their record keys.
#include <wx/string.h>

#include <array>

namespace itementry {

constexpr int kPropertyCount = 19;
// "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
// "Comments", "b1" to "b9", "bx10" to "bx12", "Style": the order the
// properties of a new item are stored in.
const std::array<wxString, kPropertyCount>& ItemPropertyKeys();

}  // namespace itementry

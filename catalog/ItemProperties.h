#pragma once
// The nineteen property records every item has, by their record keys.
#include "catalog/RecordList.h"

#include <wx/string.h>

#include <array>

namespace itementry {

constexpr int kPropertyCount = 19;
// "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
// "Comments", "b1" to "b9", "bx10" to "bx12", "Style": the order the
// properties of a new item are stored in.
const std::array<wxString, kPropertyCount>& ItemPropertyKeys();
// An item's path may hold a key's text ("b1" in ".../Club1/ring.jpg"), so
// its property records are found by their key field, never by the key's text
// anywhere in the line: else one property would overwrite or remove another.
// Owner of an item's property records: category, sub-category and full path
// run together.
wxString MakeItemKey(const wxString& category, const wxString& subcategory, const wxString& path);

constexpr records::KeyMatch kPropertyMatch = records::KeyMatch::Field;

}  // namespace itementry

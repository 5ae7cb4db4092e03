#pragma once
// What item entry writes for each new item, apart from any window: the item's
// nineteen property records, its key, the texts as a record line may hold
// them and the page-list line of an item not yet placed on a page.
#include "catalog/SettingsRecords.h"
#include "platform/StringList.h"

#include <array>

class PGeneralCata;

namespace itementry {

constexpr int kPropertyCount = 19;
// "ItemDesc", "ItemHeading", "ItemNumber", "ItemPrice", "subHeader",
// "Comments", "b1" to "b9", "bx10" to "bx12", "Style": the order the
// properties of a new item are stored in.
const std::array<wxString, kPropertyCount>& ItemPropertyKeys();
// An item's path may hold a key's text ("b1" in ".../Club1/ring.jpg"), so
// its property records are found by their key field, never by the key's text
// anywhere in the line: else one property would overwrite or remove another.
constexpr records::KeyMatch kPropertyMatch = records::KeyMatch::Field;

inline const wxString kUnassignedCategory = "Unassigned Category";
inline const wxString kUnassignedSubcategory = "Unassigned Subcategory";

// The description as entered: every TAB and line feed removed, carriage
// returns kept.
wxString CleanDescription(const wxString& text);

// Owner of an item's property records: category, sub-category and full path
// run together.
wxString MakeItemKey(const wxString& category, const wxString& subcategory, const wxString& path);

// Stores the nineteen values under the item key, in the table's order; a
// value with no record appends one, also when empty.
void StoreItemProperties(PGeneralCata& records, const wxString& itemKey,
                         const std::array<wxString, kPropertyCount>& values);

// "00000:   " and the six texts joined by TABs: an item not yet placed on a page.
wxString MakeUnplacedPageLine(const wxString& category, const wxString& subcategory, const wxString& path,
                              const wxString& keywords, const wxString& description, const wxString& label);

}  // namespace itementry

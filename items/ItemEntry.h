#pragma once
// What item entry writes for each new item, apart from any window: the item's
// nineteen property records, its key, the texts as a record line may hold
// them and the page-list line of an item not yet placed on a page.
#include "catalog/ItemProperties.h"
#include "platform/StringList.h"

#include <array>

class PGeneralCata;

namespace itementry {

inline const wxString kUnassignedCategory = "Unassigned Category";
inline const wxString kUnassignedSubcategory = "Unassigned Subcategory";

// The description as entered: every TAB and line feed removed, carriage
// returns kept.
wxString CleanDescription(const wxString& text);

// Stores the nineteen values under the item key, in the table's order; a
// value with no record appends one, also when empty.
void StoreItemProperties(PGeneralCata& records, const wxString& itemKey,
                         const std::array<wxString, kPropertyCount>& values);

// "00000:   " and the six texts joined by TABs: an item not yet placed on a page.
wxString MakeUnplacedPageLine(const wxString& category, const wxString& subcategory, const wxString& path,
                              const wxString& keywords, const wxString& description, const wxString& label);

}  // namespace itementry

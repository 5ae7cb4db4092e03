#pragma once
// New orders of the item record lines: by category, and the items of one
// sub-category sorted. The view rebuilds its tree from the result.
#include "platform/StringList.h"

namespace itemorder {

// The category of a record line: the text before its first TAB, leading
// colons removed.
wxString LineCategory(const wxString& line);

// Every line of `records`, grouped by the categories named in `order` (in
// that order, each group keeping the lines' old relative order). Lines whose
// category is not named follow at the end, so no line is lost.
StringList CollectByCategory(const StringList& records, const StringList& order);

// Ascending, case-sensitive, by character code; equal texts keep their order.
void SortNames(StringList& names);

// The new order of all lines after sorting the items of one sub-category:
// each item's key is its label (everything after the fifth TAB, as stored)
// when longer than two characters, else its path; the sorted items stand as
// one block where the first of them stood. Unchanged when the sub-category
// has no items.
StringList SortSubcategoryItems(const StringList& records, const wxString& category,
                                const wxString& subcategory);

}

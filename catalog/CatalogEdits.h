#pragma once
// Small edits of the open catalog that a view's command makes: each one
// change of the model's lists, so no window writes into them itself.
#include "catalog/Catalog.h"

#include <cstddef>

namespace catalog {

// Puts `line` in place of item line `index` (the same item with a new label
// or new texts) and marks the catalog changed; false when there is no such
// line.
bool ReplaceItemLine(Catalog& catalog, int index, const wxString& line);
// Lists an item that stands on no formatted page yet.
void AddUnplacedPageLine(Catalog& catalog, const wxString& line);
// Takes every item off the formatted pages.
void ClearPageList(Catalog& catalog);
// Makes room for an import of `items` more items with `recordsPerItem`
// records each, beside what the catalog holds, so the lists grow once.
void ReserveForImport(Catalog& catalog, std::size_t items, std::size_t recordsPerItem);

}  // namespace catalog

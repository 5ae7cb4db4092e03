/*
 * Edits the open catalog's lists directly; only replacing an item line calls MarkModified here, so
 * callers of the page edits get no such mark.
 */
#include "catalog/CatalogEdits.h"

namespace catalog {

bool ReplaceItemLine(Catalog& catalog, int index, const wxString& line)
{
    if (index < 0 || std::size_t(index) >= catalog.m_itemRecords.size())
        return false;
    catalog.m_itemRecords[std::size_t(index)] = line;
    catalog.MarkModified();
    return true;
}

void AddUnplacedPageLine(Catalog& catalog, const wxString& line) { catalog.m_pageList.push_back(line); }

void ClearPageList(Catalog& catalog) { catalog.m_pageList.clear(); }

void ReserveForImport(Catalog& catalog, std::size_t items, std::size_t recordsPerItem)
{
    catalog.ReserveItemLines(items);
    // reserve takes a total, not an increase: 100 records held plus 10 items of 19 asks for 290.
    catalog.m_settingsRecords.reserve(catalog.m_settingsRecords.size() + items * recordsPerItem);
}

}  // namespace catalog

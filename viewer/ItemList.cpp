/*
 * Builds the whole list in memory, a raw number followed by converted text, and then passes it to
 * a single atomic save.
 */
#include "viewer/ItemList.h"

#include "platform/TextFile.h"

#include <algorithm>

namespace viewer {

std::string ItemListBytes(const catalog::Catalog& catalog, const StringList& itemPaths)
{
    std::string bytes;
    // The number is raw bytes, so it must stay out of the text conversion below.
    platform::AppendRawInt32(bytes, 4321);
    wxString text = "\n";
    // The shortest list sets the count, so no index runs past an end: 5 categories, 5
    // sub-categories and 4 paths give 4 lines.
    const size_t count = std::min({catalog.m_itemCategories.size(), catalog.m_itemSubcategories.size(),
                                   itemPaths.size()});
    for (size_t i = 0; i < count; ++i)
        text << catalog.m_itemCategories[i] << '\t' << catalog.m_itemSubcategories[i] << '\t' << itemPaths[i]
             << '\n';
    if (!catalog.m_pairCategories.empty()) {
        text << "CODE:12398\n";
        const size_t pairs = std::min(catalog.m_pairCategories.size(), catalog.m_pairSubCategories.size());
        for (size_t i = 0; i < pairs; ++i)
            text << catalog.m_pairCategories[i] << '\t' << catalog.m_pairSubCategories[i] << '\n';
    }
    bytes += platform::ToCatalogText(text);
    return bytes;
}

bool WriteItemList(const wxString& nativePath, const catalog::Catalog& catalog, const StringList& itemPaths,
                   wxString& reason)
{
    // Cleared first so that the text of an earlier failure does not remain after a success.
    reason.clear();
    return platform::SaveFileAtomic(nativePath, ItemListBytes(catalog, itemPaths), &reason);
}

}  // namespace viewer

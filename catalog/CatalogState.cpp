/*
 * Appends to the per-item category and sub-category lists in step, and tells whether the category
 * was there before, by a linear search or through the caller's set.
 */
#include "catalog/CatalogState.h"

#include <algorithm>

namespace catalog {

CatalogState::KnownCategories CatalogState::CategorySet() const
{
    KnownCategories set;
    for (const wxString& category : m_itemCategories)
        set.insert(category.ToStdWstring());
    return set;
}

bool CatalogState::AddItemCategory(const wxString& category, const wxString& subcategory,
                                   KnownCategories* known)
{
    // Tested before the push below, or the category would find itself; insert tests and updates
    // the set in one go.
    const bool present = known ? !known->insert(category.ToStdWstring()).second
                               : std::find(m_itemCategories.begin(), m_itemCategories.end(), category) !=
                                     m_itemCategories.end();
    m_itemCategories.push_back(category);
    m_itemSubcategories.push_back(subcategory);
    return present;
}

}  // namespace catalog

/*
 * Collects the chosen categories in the object itself, but writes category pairs straight into the
 * open catalog through references, so the catalog must outlive this object.
 */
#include "items/CateIntro.h"
#include "items/CategoryRules.h"

#include <algorithm>

CCateIntro::CCateIntro(catalog::Catalog& catalog)
    : m_catalog(catalog), m_pairSubCategories(catalog.m_pairSubCategories),
      m_pairCategories(catalog.m_pairCategories)
{
    m_selectedCategories.reserve(10);
}

CCateIntro::~CCateIntro() = default;

int CCateIntro::AddCategory(const wxString& name)
{
    if (std::find(m_selectedCategories.begin(), m_selectedCategories.end(), name) != m_selectedCategories.end())
        return 0;
    m_selectedCategories.push_back(name);
    return 1;
}

// An index names one pair across both lists, so neither may grow alone.
void CCateIntro::AddCategoryPair(const wxString& category, const wxString& subcategory)
{
    m_pairCategories.push_back(category);
    m_pairSubCategories.push_back(subcategory);
}

void CCateIntro::ClearCategoryPairs()
{
    m_pairCategories.clear();
    m_pairSubCategories.clear();
}

int CCateIntro::AddEditedCategory(const wxString& newName, const StringList& folders, StringList& customFolders)
{
    const int added = AddCategory(newName);
    // The lines are added even when the name was already selected and 0 is returned; equal lines
    // already in customFolders are not looked for.
    for (const wxString& folder : folders)
        customFolders.push_back(items::CustomFolderLine(newName, folder));
    return added;
}

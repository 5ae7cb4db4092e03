#include "items/CateIntro.h"
#include "items/CategoryRules.h"

#include <algorithm>

CCateIntro::CCateIntro()
{
    m_selectedCategories.reserve(10);
    m_pairSubCategories.reserve(10);
    m_pairCategories.reserve(10);
}

CCateIntro::~CCateIntro() = default;

int CCateIntro::AddCategory(const wxString& name)
{
    if (std::find(m_selectedCategories.begin(), m_selectedCategories.end(), name) != m_selectedCategories.end())
        return 0;
    m_selectedCategories.push_back(name);
    return 1;
}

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
    for (const wxString& folder : folders)
        customFolders.push_back(items::CustomFolderLine(newName, folder));
    return added;
}

/*
 * Keeps two independent lists of distinct names, each backed by a set that answers the duplicate
 * test and a cursor that is an index into the list. A First call must precede the Next calls,
 * which return "" until then.
 */
#include "items/CategoryInfo.h"

#include <algorithm>

namespace {
int AddOnce(StringList& list, std::unordered_set<std::wstring>& held, const wxString& name)
{
    // The insert is both the test and the registration, so list and set must always change
    // together; a name left in the set alone could never be added again.
    if (!held.insert(name.ToStdWstring()).second)
        return 0;
    if (list.size() == list.capacity())
    {
        // Grow by swapping the names over: a wxString copies on move.
        StringList bigger;
        // A full list of 10 names grows to room for at least 28, which keeps regrowth rare.
        bigger.reserve(list.size() * 2 + 8);
        for (wxString& entry : list)
        {
            bigger.emplace_back();
            bigger.back().swap(entry);
        }
        list.swap(bigger);
    }
    list.push_back(name);
    return 1;
}

wxString TakeNext(const StringList& list, std::size_t& cursor)
{
    // A cursor never set, or run off the end, reads as the end.
    if (cursor >= list.size())
        return wxString();
    return list[cursor++];
}
} // namespace

CCategoryInfo::CCategoryInfo()
{
    m_categories.reserve(10);
    m_customCategories.reserve(10);
}

CCategoryInfo::~CCategoryInfo() = default;

int CCategoryInfo::AddCategory(const wxString& name)
{
    return AddOnce(m_categories, m_categorySet, name);
}

int CCategoryInfo::FirstCategory()
{
    m_categoryCursor = 0;
    return m_categories.empty() ? 0 : 1;
}

wxString CCategoryInfo::NextCategory()
{
    return TakeNext(m_categories, m_categoryCursor);
}

int CCategoryInfo::AddCustomCategory(const wxString& name)
{
    return AddOnce(m_customCategories, m_customCategorySet, name);
}

int CCategoryInfo::FirstCustomCategory()
{
    m_customCursor = 0;
    return m_customCategories.empty() ? 0 : 1;
}

wxString CCategoryInfo::NextCustomCategory()
{
    return TakeNext(m_customCategories, m_customCursor);
}

void CCategoryInfo::RemoveAll()
{
    m_categories.clear();
    m_customCategories.clear();
    m_categorySet.clear();
    m_customCategorySet.clear();
    // Next calls now give "" until First is called again, even if names are added meanwhile.
    m_categoryCursor = npos;
    m_customCursor = npos;
}

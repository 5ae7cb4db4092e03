#pragma once
// The category names of the open catalog: two lists of distinct names, each
// with a read cursor. The main view keeps one for the whole run and every
// dialog that offers a category choice reads it.
#include "platform/StringList.h"

#include <cstddef>
#include <string>
#include <unordered_set>

class CCategoryInfo
{
public:
    CCategoryInfo();
    virtual ~CCategoryInfo();

    // Appends the name unless an equal one (case-sensitive) is there already.
    // 1 when appended, 0 otherwise.
    int AddCategory(const wxString& name);
    // Puts the cursor at the head; 1 when the list is not empty.
    int FirstCategory();
    // The name at the cursor, advancing it; "" once the cursor has run off the end.
    wxString NextCategory();

    int AddCustomCategory(const wxString& name);
    int FirstCustomCategory();
    wxString NextCustomCategory();

    // Empties both lists.
    void RemoveAll();

    const StringList& GetCategories() const { return m_categories; }
    const StringList& GetCustomCategories() const { return m_customCategories; }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t m_customCursor = npos;
    std::size_t m_categoryCursor = npos;
    StringList m_customCategories;
    StringList m_categories;
    // The same names as sets: a load adds thousands of names one by one.
    std::unordered_set<std::wstring> m_customCategorySet;
    std::unordered_set<std::wstring> m_categorySet;
};

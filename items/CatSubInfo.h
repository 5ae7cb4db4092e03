#pragma once
// The built-in category template and the enumeration of a category's
// sub-category folders: first the user's custom folders of that category,
// then the template's. Each dialog that lists folders keeps its own instance,
// so every instance starts from the same template.
#include "platform/StringList.h"

#include <cstddef>

// The custom folder lines of the open catalog (":" + category + TAB + folder),
// owned by the main view. The view points this at its list while it exists;
// null when there is no view (the enumeration then has no custom phase, and
// the category editors change no line).
extern StringList* g_pViewCustomFolders;

class CCatSubInfo
{
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    CCatSubInfo();
    // Starts from another template (the viewer's document categories).
    explicit CCatSubInfo(const StringList& table);
    virtual ~CCatSubInfo();

    // Selects a category for enumeration; returns the template position that
    // follows its header, npos when the template has no header for it.
    std::size_t SelectCategory(const wxString& name);
    // The next folder name of the selected category; "" at the end.
    wxString GetNextSubCategory();
    // Adds a folder name to this instance's template: 1 when a new header was
    // appended, 0 when the name went in under an existing header.
    int AddSubCategory(const wxString& category, const wxString& name);

    const StringList& GetTemplate() const { return m_template; }

    // The built-in template, 216 strings; a string beginning with ":" opens a
    // category. Its spellings and duplicates are data stored catalogs rely on.
    static const StringList& BuiltInTemplate();

private:
    StringList m_template;
    std::size_t m_templateCursor = npos;
    std::size_t m_customCursor = npos;
    wxString m_currentLine;
    wxString m_category;
    int m_found = 0;
};

// Adds category / sub-category pairs given in two lists kept in step (the
// category wizard's) to the table, up to the end of either list or the first
// empty name; false when either list is empty.
bool AddFolderPairs(CCatSubInfo& table, const StringList& categories, const StringList& subcategories);

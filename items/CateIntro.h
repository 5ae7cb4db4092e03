#pragma once
// The category wizard's object. The main view keeps one for the whole run; it
// carries the categories chosen for the catalog and works on the open
// catalog's paired category and sub-category lists (one pair per element of
// both lists), which the catalog owns.
#include "catalog/Catalog.h"
#include "platform/StringList.h"

#include <wx/string.h>

class CCateIntro
{
public:
    enum { IDD = 153 };

    explicit CCateIntro(catalog::Catalog& catalog);

    // The catalog the wizard fills.
    catalog::Catalog& m_catalog;
    virtual ~CCateIntro();

    // Appends name to the chosen categories unless an equal name is there;
    // 1 when appended, 0 otherwise.
    int AddCategory(const wxString& name);

    // Takes over a category the user renamed in the category editor: the new
    // name joins the selection, and each folder the editor listed gets a
    // custom folder line under it. 1 when the name was added.
    int AddEditedCategory(const wxString& newName, const StringList& folders, StringList& customFolders);

    // Appends one category/sub-category pair to the paired lists.
    void AddCategoryPair(const wxString& category, const wxString& subcategory);
    // Empties both paired lists together.
    void ClearCategoryPairs();
    // Number of pairs; both lists always have this length.
    size_t GetPairCount() const { return m_pairCategories.size(); }

    StringList m_selectedCategories;
    wxString m_scratch;
    wxString m_titleText;
    int m_bOpenedByEditor = 0;
    int m_bEditorMode = 0;
    int m_bBack = 0;
    StringList& m_pairSubCategories;
    StringList& m_pairCategories;
};

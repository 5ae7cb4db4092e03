#pragma once
// "MOX Item Selection": one item's file name, keywords and description, and
// the choice of a category folder and sub-category folder for it. The tree's
// Move Current Item and the destination of Move Marked Items use it; the
// viewer shows it in its own form (EditDialogForm) for its items.
#include "items/CatSubInfo.h"
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxTextCtrl;
class CCateIntro;

// What differs between the creator's dialog and the viewer's.
struct EditDialogForm
{
    const char* defaultTitle = "MOX Item Selection";
    const char* keywordsLabel = "Keyword(s):";
    const char* categoriesLabel = "Category Folder Selection(s):";
    const char* subcategoriesLabel = "Subcategory Folder Selection:";
    // The category template; null: the built-in one.
    const StringList* categoryTemplate = nullptr;
    // OK and a disabled Cancel instead of Finish, Add Next File and Cancel.
    bool okOnly = false;
    // Keywords and description shown, not edited.
    bool readOnlyTexts = false;
    // A category name is listed once; the list is sorted.
    bool uniqueEntries = true;
    bool sortedCategories = true;
    // The user's custom categories join the list.
    bool customCategories = true;
    // The sub-category selected when the dialog opens counts as chosen.
    bool chooseSubcategoryOnOpen = true;
};

class CEditDialog : public wxDialog
{
public:
    enum {
        IDD = 930,
        IDC_ADD_NEXT = 3,
        IDC_BUTTON4 = 4,
        IDC_FILE_NAME = 1000,
        IDC_PHONE = 1001,
        IDC_CATEGORY_LIST = 1050,
        IDC_SUBCATEGORY_LIST = 1070,
        IDC_KEYWORDS = 1202,
        IDC_DESCRIPTION = 1303,
    };

    explicit CEditDialog(wxWindow* parent = nullptr, const EditDialogForm& form = EditDialogForm());
    ~CEditDialog() override;

    // Appends the category name unless an equal one is listed; 1.
    int AddEntry(const wxString& name);
    // Adds the wizard's category / sub-category pairs to the category table,
    // up to the first empty name or the end of either list; 0 when either
    // list is empty.
    int LoadCategoryFolders(const CCateIntro& wizard);
    void SetInitialCategory(const wxString& name) { m_initialCategory = name; }
    void SetInitialSubcategory(const wxString& name) { m_initialSubcategory = name; }
    // The category entry selected when the dialog opens, by its place.
    void SetInitialSelection(int index) { m_initialSelection = index; }

    // Fills the lists and controls; run once before the dialog shows.
    void OnInitDialog();
    // Refills the sub-category list for the selected (else the first)
    // category, which becomes the chosen category.
    void FillSubcategoryList();
    void OnSelchangeSubcategory();
    // Finish and Add Next File: the lists are read once more and the
    // dialog ends with OK.
    void OnFinish();
    void OnAddNext();

    wxListBox* GetCategoryList() const { return m_categoryList; }
    wxListBox* GetSubcategoryList() const { return m_subcategoryList; }

    StringList m_entries;
    CCatSubInfo m_categoryTable;
    wxString m_fileName, m_keywords, m_description;
    wxString m_title;
    wxString m_initialCategory, m_initialSubcategory;
    wxString m_chosenCategory, m_chosenSubcategory;
    int m_initialSelection = -1;
    int m_bAddNext = 0;
    int m_bDisableAddNext = 0, m_bDisableFinish = 0, m_bDisableButton4 = 0;

private:
    void TakeTexts();

    EditDialogForm m_form;
    bool m_bInitialised = false;
    wxTextCtrl* m_fileNameCtrl = nullptr;
    wxTextCtrl* m_keywordsCtrl = nullptr;
    wxTextCtrl* m_descriptionCtrl = nullptr;
    wxListBox* m_categoryList = nullptr;
    wxListBox* m_subcategoryList = nullptr;
};

#pragma once
// "MOX Item Selection": one item's file name, keywords and description, and
// the choice of a category folder and sub-category folder for it. The tree's
// Move Current Item and the destination of Move Marked Items use it.
#include "items/CatSubInfo.h"
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxTextCtrl;
class CCateIntro;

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

    explicit CEditDialog(wxWindow* parent = nullptr);
    ~CEditDialog() override;

    // Appends the category name unless an equal one is listed; 1.
    int AddEntry(const wxString& name);
    // Adds the wizard's category / sub-category pairs to the category table,
    // up to the first empty name or the end of either list; 0 when either
    // list is empty.
    int LoadCategoryFolders(const CCateIntro& wizard);
    void SetInitialCategory(const wxString& name) { m_initialCategory = name; }
    void SetInitialSubcategory(const wxString& name) { m_initialSubcategory = name; }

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
    int m_bAddNext = 0;
    int m_bDisableAddNext = 0, m_bDisableFinish = 0, m_bDisableButton4 = 0;

private:
    void TakeTexts();

    bool m_bInitialised = false;
    wxTextCtrl* m_fileNameCtrl = nullptr;
    wxTextCtrl* m_keywordsCtrl = nullptr;
    wxTextCtrl* m_descriptionCtrl = nullptr;
    wxListBox* m_categoryList = nullptr;
    wxListBox* m_subcategoryList = nullptr;
};

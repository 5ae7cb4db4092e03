#pragma once
// "General Information", the first page of the item information sheet: the
// item's file, keywords, category, sub-category and general description.
#include "items/CatSubInfo.h"
#include "platform/StringList.h"

#include <wx/panel.h>

class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
class CCateIntro;

class CPEditDia : public wxPanel
{
public:
    enum {
        IDD = 236,
        IDC_ADD_MORE = 3,
        IDC_FILE_NAME = 1000,
        IDC_CATEGORY_LIST = 1050,
        IDC_SUBCATEGORY_LIST = 1070,
        IDC_KEYWORDS = 1202,
        IDC_DESCRIPTION = 1303,
    };

    explicit CPEditDia(wxWindow* parent);

    // Appends the name unless an equal one is there already; true.
    bool AddCategoryName(const wxString& name);
    // Adds the wizard's category / sub-category pairs to this page's
    // template, up to the end of either list or the first empty name.
    void AddWizardSubcategories(const CCateIntro& wizard);
    void SetWantedCategory(const wxString& name) { m_wantedCategory = name; }
    void SetWantedSubcategory(const wxString& name) { m_wantedSubcategory = name; }
    void SetCategoryIndex(int index) { m_categoryIndex = index; }

    // Fills the lists and controls; run once by the sheet before it shows.
    void OnInitDialog();
    // Controls to members and back.
    void DoDataExchange(bool toWindow);
    void FillSubcategoryList();
    void OnSelchangeSubcategory();
    void OnAddMore();
    // The page's part of the sheet's OK.
    void OnOK();

    wxListBox* GetCategoryList() const { return m_categoryList; }
    wxListBox* GetSubcategoryList() const { return m_subcategoryList; }

    CCatSubInfo m_catSubInfo;
    StringList m_categoryNames;
    wxString m_category;
    wxString m_caption;
    int m_bAddMore = 0;
    wxString m_subcategory;
    wxString m_wantedSubcategory;
    wxString m_wantedCategory;
    int m_categoryIndex = 0;
    int m_bEditingItem = 0;
    wxString m_fileName;
    wxString m_keywords;
    wxString m_description;

private:
    wxStaticText* m_title = nullptr;
    wxListBox* m_subcategoryList = nullptr;
    wxListBox* m_categoryList = nullptr;
    wxButton* m_addMoreButton = nullptr;
    wxTextCtrl* m_fileNameCtrl = nullptr;
    wxTextCtrl* m_keywordsCtrl = nullptr;
    wxTextCtrl* m_descriptionCtrl = nullptr;
};

#pragma once
// The window of the category wizard. The category wizard's object (CCateIntro)
// lives with the main view for the whole run; this window is built over it
// for each run and changes its chosen categories and back flag.
#include <wx/dialog.h>

class CCatDialog;
class CCateIntro;
class wxListBox;

class CCateIntroDlg : public wxDialog
{
public:
    enum {
        IDD = 153,
        IDC_SELECTED = 1051,
        IDC_RESIDENTIAL = 1040,
        IDC_LEGAL = 1039,
        IDC_TAX = 1037,
        IDC_JEWELRY = 1042,
        IDC_RENTAL = 1041,
        IDC_FINANCIAL = 1038,
        IDC_RESTAURANT = 1043,
        IDC_COMPUTER = 1044,
        IDC_GENERAL = 1045,
        IDC_CUSTOM = 1047,
        IDC_BACK = 1046,
    };
    static const wxString kNothingSelectedMessage;
    static const wxString kNoCustomNameMessage;

    // The nine built-in category buttons: id, caption, category name, type text.
    struct CategoryButton { int id; const char* caption; const char* category; const char* type; };
    static const CategoryButton kCategoryButtons[9];

    explicit CCateIntroDlg(CCateIntro& wizard, wxWindow* parent = nullptr);
    int ShowModal() override;

    wxListBox* m_list = nullptr;

private:
    void OnCategoryButton(const CategoryButton& button);
    void OnCustomFolders(wxCommandEvent&);
    void OnEditSelected(wxCommandEvent&);
    void OnBack(wxCommandEvent&);
    void OnOk(wxCommandEvent&);
    // A name the wizard took into its selection also goes into the list.
    void Select(const wxString& name);
    void TakeEdited(const CCatDialog& editor);

    CCateIntro& m_wizard;
};

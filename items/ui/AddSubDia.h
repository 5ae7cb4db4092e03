#pragma once
// Asks for the name of a new sub-category folder of a category.
#include <wx/dialog.h>

class wxTextCtrl;
class wxStaticText;

class CAddSubDia : public wxDialog
{
public:
    enum { IDD = 172, IDC_FOLDER = 1055, IDC_CATEGORY = 1058 };

    explicit CAddSubDia(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_newFolder;
    wxString m_categoryLabel;

    wxTextCtrl* m_folderEdit = nullptr;

private:
    wxStaticText* m_categoryText = nullptr;
};

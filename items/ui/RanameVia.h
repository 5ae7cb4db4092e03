#pragma once
// "Rename Files Base On Subcategory Names": asks which file type to rename.
#include <wx/dialog.h>

class wxComboBox;

class CRanameVia : public wxDialog
{
public:
    enum { IDD = 163, IDC_EXTENSION = 1017 };

    explicit CRanameVia(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_extension;
    wxString m_captionText;
    wxComboBox* m_combo = nullptr;
};

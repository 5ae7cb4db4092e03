#pragma once
// Asks for a destination folder: of a catalog import (m_bForCatalog 0; the
// caller takes m_lastBrowsed) or of a catalog on the hard drive (1; the
// caller takes m_folder).
#include <wx/dialog.h>

#include <functional>

class wxTextCtrl;

class CImportSelect : public wxDialog
{
public:
    enum { IDD = 357, IDC_FOLDER = 9002, IDC_BROWSE = 1143 };

    explicit CImportSelect(wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_folder;
    wxString m_lastBrowsed;
    int m_bForCatalog = 0;
    wxTextCtrl* m_folderEdit = nullptr;

    // Asks the user for a folder; "" when cancelled. The folder browser by
    // default.
    std::function<wxString()> m_browse;
};

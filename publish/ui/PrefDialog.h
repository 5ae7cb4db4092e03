#pragma once
// "Edit Preferences": four folders. Each Browse button closes the dialog as
// "Save Changes" does and leaves its number in m_browseMarker; the caller
// then asks for the folder and shows the dialog again (RunEditPreferences).
#include <wx/dialog.h>

#include <array>
#include <functional>

class wxTextCtrl;
class CPathDio;

class CPrefDialog : public wxDialog
{
public:
    enum { IDD = 174, IDC_DOCPATH = 1059, IDC_DOCBROWSE = 1060, IDC_IMAGEPATH = 1061, IDC_IMAGEBROWSE = 1062,
           IDC_CATEPATH = 1063, IDC_CATEBROWSE = 9064, IDC_CATALOGPATH = 9065, IDC_CATALOGBROWSE = 1066 };
    // The folders in marker order: document, image, category, catalog.
    static const std::array<int, 4> kEditIds;
    static const std::array<int, 4> kBrowseIds;

    explicit CPrefDialog(wxWindow* parent = nullptr);
    int ShowModal() override;

    std::array<wxString, 4> m_folders;
    // 0 once shown; 1 to 4 after that Browse button closed it.
    int m_browseMarker = 0;

private:
    std::array<wxTextCtrl*, 4> m_edits{};
    void ReadEdits();
};

// The reopening loop: runs the dialog until it ends other than by a Browse
// button; each Browse runs the path browser (made by pathBrowser) and puts a
// folder chosen there into its field before the dialog shows again. Returns
// the dialog's last result; the folders stay in dialog.
int RunEditPreferences(CPrefDialog& dialog, const std::function<int(wxString& folder)>& pathBrowser);
// The path browser the program uses: "Path Browser", its folder after OK.
int BrowseWithPathDio(wxWindow* parent, wxString& folder);

#pragma once
// "Path Browser": the root folder and the mount points, with the folders
// above the program's current folder below the one that holds it. The user
// picks one of them.
#include "items/PathBrowser.h"

#include <wx/dialog.h>

class wxBitmapComboBox;

class CPathDio : public wxDialog
{
public:
    enum { IDD = 175, IDC_PATH_COMBO = 1062 };

    explicit CPathDio(wxWindow* parent = nullptr);

    // Lists the roots and the path's folders and selects the deepest; false
    // (nothing selected) when no root holds the path.
    bool ShowPath(const wxString& path);
    wxString GetPath() const { return m_path; }
    // The path of the selected line; "" with none.
    wxString SelectedPath() const;

    // The roots listed; read from the system's mounts table when empty.
    StringList m_roots;
    wxBitmapComboBox* m_combo = nullptr;

private:
    std::vector<pathbrowser::Line> m_lines;
    wxString m_path;
};

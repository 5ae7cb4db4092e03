/*
 * Lets the user pick a folder from a combo box of roots and the folders leading to the current
 * directory. ShowPath turns the roots and a path into m_lines and fills the combo from them in the
 * same order, so SelectedPath can map the selected index back to a path. OK copies that path into
 * m_path for GetPath.
 */
#include "items/ui/PathDio.h"
#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/bmpcbox.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/stattext.h>

namespace {
StringList SystemRoots()
{
    // Silences wxWidgets' log messages until the function returns. If the mounts table cannot be
    // opened, ParseMounts gets an empty text.
    wxLogNull quiet;
    wxString table;
    wxFFile mounts("/proc/self/mounts", "r");
    if (mounts.IsOpened())
        mounts.ReadAll(&table);
    return pathbrowser::ParseMounts(table);
}
}  // namespace

CPathDio::CPathDio(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Path Browser")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    top->Add(new wxStaticText(this, wxID_ANY, "Select a path:"), 0, wxALL, 10);
    m_combo = new wxBitmapComboBox(this, IDC_PATH_COMBO, wxString(), wxDefaultPosition, wxSize(360, -1), 0, nullptr,
                                   wxCB_READONLY);
    top->Add(m_combo, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxArtID(), platform::kItemHover},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover}});
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        ShowPath(wxGetCwd());
        m_path = SelectedPath();
        // Skip lets the default dialog initialisation run as well.
        event.Skip();
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_path = SelectedPath();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

bool CPathDio::ShowPath(const wxString& path)
{
    // Roots set beforehand are kept; otherwise the system's are read once and reused by later
    // calls.
    if (m_roots.empty())
        m_roots = SystemRoots();
    int selected = -1;
    m_lines = pathbrowser::LinesFor(m_roots, path, selected);
    m_combo->Clear();
    const wxBitmap root = wxArtProvider::GetBitmap(wxART_HARDDISK, wxART_MENU, wxSize(16, 16));
    const wxBitmap folder = wxArtProvider::GetBitmap(wxART_FOLDER, wxART_MENU, wxSize(16, 16));
    // Indentation is made of spaces, three per level, so level 2 gets six. The displayed text is
    // therefore not a usable path.
    for (const pathbrowser::Line& line : m_lines)
        m_combo->Append(wxString(' ', static_cast<size_t>(3 * line.indent)) + line.text,
                        line.indent == 0 ? root : folder);
    if (selected < 0)
        return false;
    m_combo->SetSelection(selected);
    m_path = SelectedPath();
    return true;
}

wxString CPathDio::SelectedPath() const
{
    return pathbrowser::PathOf(m_lines, m_combo->GetSelection());
}

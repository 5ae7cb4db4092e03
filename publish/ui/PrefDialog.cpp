/*
 * Lets the user edit four folders, with the browsing done outside the dialog. A Browse button
 * stores the typed texts and its number and ends the dialog; RunEditPreferences sees the number,
 * asks for a folder, puts it into m_folders and shows the same dialog again. The index 0 to 3 is
 * shared by labels, ids, edits and m_folders, while the marker is that index plus one, so that 0
 * can mean no Browse.
 */
#include "publish/ui/PrefDialog.h"

#include "catalog/ui/ButtonTips.h"
#include "items/ui/PathDio.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Both tables must keep the order of m_folders, since the constructor pairs them by index.
const std::array<int, 4> CPrefDialog::kEditIds = {IDC_DOCPATH, IDC_IMAGEPATH, IDC_CATEPATH, IDC_CATALOGPATH};
const std::array<int, 4> CPrefDialog::kBrowseIds = {IDC_DOCBROWSE, IDC_IMAGEBROWSE, IDC_CATEBROWSE,
                                                    IDC_CATALOGBROWSE};

CPrefDialog::CPrefDialog(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Edit Preferences")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Edit preferences by selecting the different directories below that will be used "
                              "to save MOX items"),
             0, wxALL, platform::kDialogBorder);
    const char* const labels[] = {"Document Path", "Image Path", "Category Path", "Catelog Path"};
    auto* grid = new wxFlexGridSizer(3, platform::kControlGap, platform::kControlGap);
    grid->AddGrowableCol(1);
    for (size_t i = 0; i < 4; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, labels[i]), 0, wxALIGN_CENTER_VERTICAL);
        m_edits[i] = new wxTextCtrl(this, kEditIds[i], wxString(), wxDefaultPosition, wxSize(320, -1));
        grid->Add(m_edits[i], 1, wxEXPAND);
        auto* browse = new wxButton(this, kBrowseIds[i], "Browse");
        platform::StyleButton(browse, wxART_FOLDER_OPEN, platform::kItemHover, wxString());
        grid->Add(browse);
        // Captured by value, so each button keeps its own number: the Image Path button, index 1,
        // leaves marker 2.
        const int marker = static_cast<int>(i) + 1;
        // Closes as Save Changes does; the caller asks for the folder.
        Bind(wxEVT_BUTTON, [this, marker](wxCommandEvent&) {
            // Read before closing, because the next ShowModal fills the edits from m_folders and
            // unsaved typing would be lost.
            ReadEdits();
            m_browseMarker = marker;
            platform::EndDialog(this, wxID_OK);
        }, kBrowseIds[i]);
    }
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Save Changes", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    // The marker stays 0 here, which tells RunEditPreferences that this OK is a real end.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ReadEdits();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

void CPrefDialog::ReadEdits()
{
    for (size_t i = 0; i < 4; ++i)
        m_folders[i] = m_edits[i]->GetValue();
}

int CPrefDialog::ShowModal()
{
    // Clears the marker of the previous round; otherwise Cancel after a Browse would look like
    // another Browse and the loop would not end.
    m_browseMarker = 0;
    for (size_t i = 0; i < 4; ++i)
        m_edits[i]->ChangeValue(m_folders[i]);
    return wxDialog::ShowModal();
}

// The folders typed before a Browse are already in dialog.m_folders, and a later Cancel does not
// take them back. The caller therefore has to go by the returned result before using them.
int RunEditPreferences(CPrefDialog& dialog, const std::function<int(wxString& folder)>& pathBrowser)
{
    for (;;) {
        const int result = dialog.ShowModal();
        const int marker = dialog.m_browseMarker;
        if (marker < 1 || marker > 4)
            return result;
        wxString folder;
        // A cancelled browser, or an empty pathBrowser, leaves the folder as it was and the dialog
        // simply shows again. Marker 3 changes m_folders[2].
        if (pathBrowser && pathBrowser(folder) == wxID_OK)
            dialog.m_folders[static_cast<size_t>(marker - 1)] = folder;
    }
}

// Writes folder only after OK; on any other result the caller's text is untouched.
int BrowseWithPathDio(wxWindow* parent, wxString& folder)
{
    CPathDio browser(parent);
    const int result = browser.ShowModal();
    if (result == wxID_OK)
        folder = browser.GetPath();
    return result;
}

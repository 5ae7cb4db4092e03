/*
 * Asks for a folder, typed or picked with Browse, for one of two purposes; m_bForCatalog decides
 * which, and ShowModal adapts the title and description to it. The edit box is filled from
 * m_folder, and OK copies the box back into it. m_lastBrowsed holds only the result of the last
 * Browse.
 */
#include "items/ui/ImportSelect.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/dirdlg.h>
#include <wx/textctrl.h>

CImportSelect::CImportSelect(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Select the Import destination folder on your hard drive.")
{
    auto* top = platform::BeginDialog(this, "Click Browse to choose your destination folder.",
                                      "This folder will be used to copy data from the CD catalog.");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_folderEdit = new wxTextCtrl(this, IDC_FOLDER, wxString(), wxDefaultPosition, wxSize(340, -1));
    row->Add(m_folderEdit, 1, wxALIGN_CENTER_VERTICAL);
    auto* browse = new wxButton(this, IDC_BROWSE, "Browse");
    platform::StyleButton(browse, wxART_FOLDER_OPEN, 100, wxString());
    row->Add(browse, 0, wxLEFT, 6);
    top->Add(row, 0, wxALL | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Next", wxART_GO_FORWARD, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    m_browse = [this] {
        wxDirDialog pick(this, "Pick a Directory");
        return pick.ShowModal() == wxID_OK ? pick.GetPath() : wxString();
    };
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const wxString path = m_browse();
        if (!path.empty())
            m_folder = path;
        m_folderEdit->ChangeValue(m_folder);
        // The empty string of a cancelled Browse is stored too: after picking C:\A and then
        // cancelling a second Browse, m_folder is still C:\A but m_lastBrowsed is empty.
        m_lastBrowsed = path;
    }, IDC_BROWSE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_folder = m_folderEdit->GetValue();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CImportSelect::ShowModal()
{
    if (m_bForCatalog == 1) {
        // The header is expected as the first item of the dialog's sizer; with another window
        // there the cast gives null and the description stays. size_t(0) picks the index overload
        // of GetItem, as a plain 0 could also be taken for a pointer.
        if (auto* header = dynamic_cast<platform::DialogHeader*>(GetSizer()->GetItem(size_t(0))->GetWindow()))
            header->SetDescription("This folder will be used create a viewable user catalog on your hard drive.");
        SetTitle("Select the destination directory to create the Catalog.");
    }
    // A folder from the last Browse wins over m_folder, even if the caller has set m_folder since.
    if (!m_lastBrowsed.empty())
        m_folder = m_lastBrowsed;
    m_folderEdit->ChangeValue(m_folder);
    return wxDialog::ShowModal();
}

/*
 * Asks for one folder name and hands it back in m_newFolder. The caller sets m_categoryLabel, and
 * m_newFolder for a suggested name, then runs ShowModal, which copies both into the controls.
 */
#include "items/ui/AddSubDia.h"
#include "items/CategoryRules.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CAddSubDia::CAddSubDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Add subcategory folder name")
{
    auto* top = platform::BeginDialog(this, "Add a new subcategory folder to your list.",
                                      "Enter the name of your subcategory folder here.");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Add another subcategory folder to "), 0, wxALIGN_CENTER_VERTICAL);
    m_categoryText = new wxStaticText(this, IDC_CATEGORY, wxString());
    row->Add(m_categoryText, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 0, wxALL, 10);
    m_folderEdit = new wxTextCtrl(this, IDC_FOLDER, wxString(), wxDefaultPosition, wxSize(320, -1));
    top->Add(m_folderEdit, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Add to Category Folder", wxArtID(), platform::kItemHover},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover}});
    // m_newFolder is written before the dialog ends, so it is ready when ShowModal returns. An
    // empty name also ends with wxID_OK; the caller has to test for it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_newFolder = items::CleanName(m_folderEdit->GetValue());
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

// The members are copied here because the caller can set them only after construction.
int CAddSubDia::ShowModal()
{
    m_categoryText->SetLabelText(m_categoryLabel);
    m_folderEdit->ChangeValue(m_newFolder);
    return wxDialog::ShowModal();
}

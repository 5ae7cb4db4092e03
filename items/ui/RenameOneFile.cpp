/*
 * Collects a new file name as plain text and leaves the renaming to the caller. The constructor
 * creates the controls empty, ShowModal copies m_oldName and m_newName into them, and the OK
 * handler copies the edit back into m_newName. Both strings must therefore be set before
 * ShowModal.
 */
#include "items/ui/RenameOneFile.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CRenameOneFile::CRenameOneFile(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Rename the currently file under the selected item")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Selected item to be renamed");
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, "The old file name of the selected Item:"), 0,
               wxALL, 4);
    m_oldNameText = new wxStaticText(group->GetStaticBox(), IDC_OLD_NAME, wxString());
    group->Add(m_oldNameText, 0, wxALL, 4);
    top->Add(group, 0, wxALL | wxEXPAND, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Enter new file name here:"), 0, wxLEFT | wxRIGHT, 10);
    m_newNameEdit = new wxTextCtrl(this, IDC_NEW_NAME, wxString(), wxDefaultPosition, wxSize(380, -1));
    top->Add(m_newNameEdit, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* note = new wxStaticText(this, wxID_ANY,
                                  "Note:  Renaming a file will reset all catalog information that is related to the "
                                  "item.  You should therefore, rename the file before adding any information about "
                                  "the item.");
    note->Wrap(380);
    top->Add(note, 0, wxALL, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Rename the item", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    // The text is taken as typed, with no test for an empty or unchanged name, so the caller has
    // to judge it. Cancel does not pass through here and leaves m_newName as it was.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_newName = m_newNameEdit->GetValue();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CRenameOneFile::ShowModal()
{
    m_oldNameText->SetLabel(m_oldName);
    // A preset m_newName becomes the starting text. ChangeValue, unlike SetValue, sends no text
    // event.
    m_newNameEdit->ChangeValue(m_newName);
    return wxDialog::ShowModal();
}

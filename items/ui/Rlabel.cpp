/*
 * Shows the present label next to an edit for its replacement and returns the typed text. Data
 * goes from the public strings into the controls in ShowModal, and from the new-label edit back
 * into m_newLabel when OK is pressed. The caller sets both strings first and applies the result
 * itself.
 */
#include "items/ui/Rlabel.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

CRlabel::CRlabel(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Label an Item")
{
    auto* top = platform::BeginDialog(this, "Item Label", "Apply a label to the selected item.");
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "Enter the label name in the box below.  This label will be used on the list to "
                                  "refer to the item.  Use a very discriptive label name.");
    text->Wrap(380);
    top->Add(text, 0, wxALL, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Old Label or Item Filename:"), 0, wxLEFT | wxRIGHT, 10);
    m_oldLabelEdit = new wxTextCtrl(this, IDC_OLD_LABEL, wxString(), wxDefaultPosition, wxSize(380, -1),
                                    wxTE_READONLY);
    top->Add(m_oldLabelEdit, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Enter new Label name here:"), 0, wxLEFT | wxRIGHT, 10);
    m_newLabelEdit = new wxTextCtrl(this, IDC_NEW_LABEL);
    top->Add(m_newLabelEdit, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    // Only the new label is read back, as its edit is the one the user can change. An empty text
    // is accepted like any other; on Cancel m_newLabel is not written.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_newLabel = m_newLabelEdit->GetValue();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CRlabel::ShowModal()
{
    // Filled on each showing, not in the constructor, because the caller sets the strings after
    // construction.
    m_oldLabelEdit->ChangeValue(m_oldLabel);
    m_newLabelEdit->ChangeValue(m_newLabel);
    return wxDialog::ShowModal();
}

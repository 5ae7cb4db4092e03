/*
 * Lets the user edit m_newName in a single text field: ShowModal puts the caller's text into it,
 * OK stores the cleaned text back, and Cancel leaves the member as the caller set it.
 */
#include "items/ui/ChangeSubCatName.h"
#include "items/CategoryRules.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CChangeSubCatName::CChangeSubCatName(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Change subcategory name")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Please enter a new name for the subcategory:"), 0, wxALL, 10);
    m_nameEdit = new wxTextCtrl(this, IDC_NAME, wxString(), wxDefaultPosition, wxSize(320, -1));
    top->Add(m_nameEdit, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxArtID(), platform::kItemHover, "Save change and exit"},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover,
                             "Exit without saving the change."}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The result can be empty, and the dialog still ends with OK; CCatDialog::OnChange tests
        // for that and then renames nothing.
        m_newName = items::CleanName(m_nameEdit->GetValue());
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

int CChangeSubCatName::ShowModal()
{
    m_nameEdit->ChangeValue(m_newName);
    return wxDialog::ShowModal();
}

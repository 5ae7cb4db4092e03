/*
 * Asks for the accepted payment methods and an optional VAT rate, moving them between plain
 * members and controls. ShowModal copies the members into the controls, and ReadFields copies them
 * back when the dialog closes through OK or Back. Both of those end with wxID_OK, so m_bBack is
 * what tells them apart. Only OK checks the VAT text.
 */
#include "design/ui/CreditCards.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/CategoryRules.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CCreditCards::kTooBigMessage = "Error:  The Tax Rate Field is too big.\n\nPlease reenter and try again";
const wxString CCreditCards::kZeroMessage = "Error Tax field can not be ZERO\nPlease reenter State Tax or leave it blank.";
// One index links this table, the captions in the constructor and m_flags, so all three must keep
// the same order. Index 3, for example, is id 1007, the caption "Discover" and m_flags[3].
const std::array<int, 10> CCreditCards::kFlagIds = {1006, 1407, 1204, 1007, 1205, 1008, 1203, 1406, 1206, 1408};

CCreditCards::CCreditCards(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Credit and Tax Requirements")
{
    auto* top = platform::BeginDialog(this, "Order Payment Methods", "Select your customer payment options below.");
    static const char* captions[10] = {"American Express", "Bank-Check/Money-Order", "C.O.D.", "Discover",
                                       "Master Card", "Other Credit Card", "Visa", "Call with Credit Card Info",
                                       "Fax Credit Card Info", "Wire Transfer"};
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Accepted Payment Methods");
    auto* grid = new wxGridSizer(2, 4, 12);
    // The boxes are children of the static box and not of the dialog itself. Box still finds them,
    // because FindWindow searches nested children too.
    for (size_t i = 0; i < kFlagIds.size(); ++i)
        grid->Add(new wxCheckBox(group->GetStaticBox(), kFlagIds[i], captions[i]));
    group->Add(grid, 0, wxALL, 6);
    top->Add(group, 0, wxALL | wxEXPAND, 10);
    auto* vat = new wxBoxSizer(wxHORIZONTAL);
    vat->Add(new wxStaticText(this, wxID_ANY, "Optional  VAT Tax:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_vatEdit = new wxTextCtrl(this, IDC_VAT);
    vat->Add(m_vatEdit);
    vat->Add(new wxStaticText(this, wxID_ANY, "Leave blank if not use."), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    top->Add(vat, 0, wxLEFT | wxRIGHT, 10);
    platform::FinishDialog(this, top,
                           {{IDC_BACK, "Back", wxART_GO_BACK, platform::kItemHover},
                            {wxID_OK, "OK", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, &CCreditCards::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CCreditCards::OnBack, this, IDC_BACK);
}

double CCreditCards::ParseNumber(const wxString& text)
{
    return items::ParseTaxRate(text);
}

wxCheckBox* CCreditCards::Box(int index) const
{
    // The cast is unchecked: index must be 0 to 9, and these ids must belong to check boxes only.
    return static_cast<wxCheckBox*>(FindWindow(kFlagIds[size_t(index)]));
}

int CCreditCards::ShowModal()
{
    // Any nonzero flag ticks its box, but ReadFields writes back plain 0 or 1, so a flag of 5
    // returns as 1.
    for (int i = 0; i < 10; ++i)
        Box(i)->SetValue(m_flags[size_t(i)] != 0);
    m_vatEdit->ChangeValue(m_vatTax);
    // Back is usable only when the caller has set a caption text, which also replaces the window
    // title.
    FindWindow(IDC_BACK)->Enable(!m_captionText.empty());
    if (!m_captionText.empty())
        SetTitle(m_captionText);
    return wxDialog::ShowModal();
}

void CCreditCards::ReadFields()
{
    for (int i = 0; i < 10; ++i)
        m_flags[size_t(i)] = Box(i)->GetValue() ? 1 : 0;
    m_vatTax = m_vatEdit->GetValue();
}

void CCreditCards::OnOk(wxCommandEvent&)
{
    const items::TaxRateCheck check = items::CheckTaxRate(m_vatEdit->GetValue(), kTooBigMessage, kZeroMessage);
    // A refused rate leaves the dialog open and the members untouched, so the user can correct the
    // text.
    if (!check.Accepted()) {
        CAlertDialog::Show(check.message);
        return;
    }
    // The accepted text goes into the box first, because ReadFields takes m_vatTax from there.
    m_vatEdit->ChangeValue(check.text);
    m_bBack = 0;
    ReadFields();
    platform::EndDialog(this, wxID_OK);
}

void CCreditCards::OnBack(wxCommandEvent&)
{
    // Going back keeps what was entered, with the VAT text exactly as typed.
    m_bBack = 1;
    ReadFields();
    platform::EndDialog(this, wxID_OK);
}

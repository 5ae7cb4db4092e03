/*
 * Edits a company's order form data, which callers hold as an array of 18 strings. TakeFrom copies
 * the array into members, ShowModal puts the members into the text boxes, OK or Back reads the
 * boxes back, and GiveTo returns the members to an array. The kBindings table drives all these
 * copies. OK checks the entries first and Back does not; both end the dialog with wxID_OK, so
 * m_bBack tells them apart. Cancel leaves the members alone.
 */
#include "items/ui/NewAIDialog.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/CategoryRules.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CNewAIDialog::kFirstTimeMessage =
    "You are about to enter your company's information for the first time."
    " This information will go on your catalog's order form.\n\nPress enter to continue.";
std::function<void(wxWindow*)> CNewAIDialog::s_shippingCharges;
const wxString CNewAIDialog::kWizardText = "Enter your company's address and shipping information here.";

// Each row ties a control id to a member and a place in the company array: the tax rate goes from
// IDC_TAXRATE through m_taxRate to place 16. The rows cover places 0, 3 and 7 to 16; place 17 is
// carried separately, and 1, 2, 4, 5 and 6 are not touched.
const CNewAIDialog::Binding CNewAIDialog::kBindings[12] = {
    {IDC_COMPANY, &CNewAIDialog::m_companyName, 0}, {IDC_TAXSTATE, &CNewAIDialog::m_taxState, 3},
    {IDC_ADDRESS1, &CNewAIDialog::m_address1, 7},   {IDC_ADDRESS2, &CNewAIDialog::m_address2, 8},
    {IDC_TAXRATE, &CNewAIDialog::m_taxRate, 16},    {IDC_CITY, &CNewAIDialog::m_city, 9},
    {IDC_EMAIL, &CNewAIDialog::m_email, 15},        {IDC_STATE, &CNewAIDialog::m_state, 10},
    {IDC_POSTAL, &CNewAIDialog::m_postal, 11},      {IDC_POSTALEXT, &CNewAIDialog::m_postalExt, 12},
    {IDC_PHONE, &CNewAIDialog::m_phone, 13},        {IDC_FAX, &CNewAIDialog::m_fax, 14},
};

CNewAIDialog::CNewAIDialog(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Order Form Setup")
{
    auto* top = platform::BeginDialog(this, "Company Order Information Sheet",
                                      "This information will appear on every CD. This will allow your buyers to "
                                      "create order forms directly from your catalog CDs");
    top->Add(new wxStaticText(this, IDC_STEP, wxString()), 0, wxLEFT | wxTOP, 10);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    // The order here is only the order on screen, since kBindings finds a box by its id. An id in
    // that table without a box here would make ShowModal call through a null pointer.
    const struct { int id; const char* label; } fields[] = {
        {IDC_COMPANY, "Enter Your Company Name:"},
        {IDC_ADDRESS1, "Business Address:"},
        {IDC_ADDRESS2, ""},
        {IDC_CITY, "City:"},
        {IDC_STATE, "State/Provence:"},
        {IDC_POSTAL, "Postal Code:"},
        {IDC_POSTALEXT, "-"},
        {IDC_PHONE, "Main Business Phone:"},
        {IDC_FAX, "Business Fax:"},
        {IDC_EMAIL, "E-Mail Orders:"},
        {IDC_TAXSTATE, "Tax for State:"},
        {IDC_TAXRATE, "Tax Percentage:"},
    };
    for (const auto& f : fields) {
        grid->Add(new wxStaticText(this, wxID_ANY, f.label), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new wxTextCtrl(this, f.id, wxString(), wxDefaultPosition, wxSize(280, -1));
        if (f.id == IDC_TAXSTATE)
            edit->SetToolTip("Enter 2 letter State/Prov Abbreviation");
        grid->Add(edit, 1, wxEXPAND);
    }
    top->Add(grid, 0, wxALL | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{IDC_SHIPPING, "Shipping\nCharges", wxART_LIST_VIEW, platform::kItemHover},
                            {IDC_BACK, "Back", wxART_GO_BACK, platform::kItemHover},
                            {wxID_OK, "OK", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    // Decided once, at construction: a handler installed later leaves this dialog's button
    // disabled.
    FindWindow(IDC_SHIPPING)->Enable(static_cast<bool>(s_shippingCharges));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnShippingCharges(); }, IDC_SHIPPING);
    Bind(wxEVT_BUTTON, &CNewAIDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CNewAIDialog::OnBack, this, IDC_BACK);
}

wxTextCtrl* CNewAIDialog::Field(int id) const
{
    // The cast is unchecked, so the id has to be that of a text box made in the constructor.
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

void CNewAIDialog::TakeFrom(const std::array<wxString, 18>& company)
{
    for (const Binding& b : kBindings)
        this->*b.member = company[b.index];
    m_fax2 = m_fax;
    // Place 17 has no text box; it is kept so that GiveTo can return it unchanged.
    m_carried = company[17];
}

// Places 1, 2 and 4 to 6 keep what the given array already holds, so pass in the existing company
// data, not an empty array, if they are to survive.
void CNewAIDialog::GiveTo(std::array<wxString, 18>& company) const
{
    for (const Binding& b : kBindings)
        company[b.index] = this->*b.member;
    company[17] = m_carried;
}

int CNewAIDialog::ShowModal()
{
    for (const Binding& b : kBindings)
        Field(b.id)->ChangeValue(this->*b.member);
    static_cast<wxStaticText*>(FindWindow(IDC_STEP))->SetLabelText(m_stepLabel);
    // A non-empty m_wizardText marks the dialog as a wizard step: it becomes the title and makes
    // Back usable.
    SetTitle(m_wizardText.empty() ? wxString("Order Form Setup") : m_wizardText);
    FindWindow(IDC_BACK)->Enable(!m_wizardText.empty());
    return wxDialog::ShowModal();
}

void CNewAIDialog::ReadFields()
{
    for (const Binding& b : kBindings)
        this->*b.member = Field(b.id)->GetValue();
    m_fax2 = m_fax;
}

void CNewAIDialog::OnOk(wxCommandEvent&)
{
    wxString rate = Field(IDC_TAXRATE)->GetValue();
    const wxString refusal = items::CheckCompanyEntry(Field(IDC_COMPANY)->GetValue(), rate);
    if (!refusal.empty()) {
        CAlertDialog::Show(refusal);
        return;
    }
    // The rate as it stands after the check goes into the box before ReadFields runs, because
    // m_taxRate is read from there.
    Field(IDC_TAXRATE)->ChangeValue(rate);
    m_bBack = 0;
    ReadFields();
    platform::EndDialog(this, wxID_OK);
}

void CNewAIDialog::OnShippingCharges()
{
    // Calling an empty std::function throws, and the handler may have been removed since the
    // button was enabled.
    if (s_shippingCharges)
        s_shippingCharges(this);
}

void CNewAIDialog::OnBack(wxCommandEvent&)
{
    m_bBack = 1;
    // The boxes are read without the check that OK makes, so the members can now hold entries that
    // OK would refuse.
    ReadFields();
    platform::EndDialog(this, wxID_OK);
}

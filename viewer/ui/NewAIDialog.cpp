/*
 * Shows twenty text boxes for the customer values and moves them to and from m_values. One table,
 * kFields, ties each profile member to its control id and label, and building, filling, reading
 * and copying all walk it. The opener sets m_values before ShowModal, which fills the boxes; Done
 * and the order form button read them back and end the dialog with their own id. Same as Billing
 * works on the open dialog and writes both m_values and the shipping boxes.
 */
#include "viewer/ui/NewAIDialog.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace viewer {

namespace {
using P = ViewerProfile;
// The split point of kFields: entries 0 to 12 go to the left column, and entry 13 is the first one
// in the shipping group.
constexpr int kBillingFields = 13;
// The order here is the order on screen, and the shipping rows must also match kCopiedBilling row
// by row. A new billing row needs kBillingFields raised with it, or the last billing row lands in
// the shipping group.
const CNewAIDialog::Field kFields[] = {
    {&P::m_lastName, 1012, "Last Name:"},
    {&P::m_firstName, 1017, "First Name:"},
    {&P::m_billingAddress1, 1022, "Billing Address:"},
    {&P::m_billingAddress2, 1024, ""},
    {&P::m_billingCity, 1025, "City:"},
    {&P::m_billingState, 1027, "State:"},
    {&P::m_billingZip, 1026, "Postal Code:"},
    {&P::m_billingZipExt, 1028, "--"},
    {&P::m_billingCountry, 9002, "Country:"},
    {&P::m_dayPhone, 1023, "Day Time Phone #:"},
    {&P::m_eveningPhone, 1029, "Evening Phone #:"},
    {&P::m_email, 1030, "E-Mail:"},
    {&P::m_accountNumber, 1032, "Account Num:"},
    // Shipping, each after the billing value Same as Billing copies.
    {&P::m_shippingAddress1, 1031, "Shipping Address:"},
    {&P::m_shippingAddress2, 1033, ""},
    {&P::m_shippingCity, 1034, "City:"},
    {&P::m_shippingState, 1035, "State:"},
    {&P::m_shippingZip, 1036, "Postal Code:"},
    {&P::m_shippingZipExt, 1037, "--"},
    {&P::m_shippingCountry, 9003, "Country:"},
};
static_assert(std::size(kFields) == 20);
// The billing value each shipping value copies, in the shipping order.
wxString P::* const kCopiedBilling[] = {&P::m_billingAddress1, &P::m_billingAddress2, &P::m_billingCity,
                                        &P::m_billingState,    &P::m_billingZip,      &P::m_billingZipExt,
                                        &P::m_billingCountry};
// Catches a row added to one table but not the other: 20 fields less 13 billing fields leaves 7 to
// copy. It checks the count only, not the order.
static_assert(std::size(kCopiedBilling) == std::size(kFields) - kBillingFields);

// Adds a label and a text box per field, filling the two-column grid row by row. The boxes start
// empty; OnInitDialog puts the values in.
void AddFields(wxWindow* parent, wxFlexGridSizer* grid, std::span<const CNewAIDialog::Field> fields)
{
    for (const CNewAIDialog::Field& f : fields) {
        grid->Add(new wxStaticText(parent, wxID_ANY, f.label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxTextCtrl(parent, f.id, wxString(), wxDefaultPosition, parent->FromDIP(wxSize(220, -1))), 1,
                  wxEXPAND);
        // The account number stands apart as the one optional value.
        if (f.member == &P::m_email) {
            grid->Add(new wxStaticText(parent, wxID_ANY, "Optional:"));
            // Fills the second cell of the heading's row. Without it the next label would slip
            // into the right column and shift the rest of the grid.
            grid->AddSpacer(0);
        }
    }
}
} // namespace

std::span<const CNewAIDialog::Field> CNewAIDialog::Fields()
{
    return kFields;
}

CNewAIDialog::CNewAIDialog(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD,
               "Enter your address information below to order from this catalog.  (One Time Setup)")
{
    wxBoxSizer* top = platform::BeginDialog(
        this, "Your Address Information.",
        "Please enter your address and shipping information in the fields provided below.");
    auto* body = new wxBoxSizer(wxHORIZONTAL);

    auto* billing = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    billing->AddGrowableCol(1);
    AddFields(this, billing, std::span(kFields).first(kBillingFields));
    body->Add(billing, 1, wxEXPAND | wxRIGHT, platform::kDialogBorder);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Shipping Information");
    auto* shipping = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    shipping->AddGrowableCol(1);
    // These controls are children of the static box, not of the dialog itself. FindWindow searches
    // down through children, so Box still finds them by id.
    AddFields(group->GetStaticBox(), shipping, std::span(kFields).subspan(kBillingFields));
    group->Add(shipping, 0, wxEXPAND | wxALL, platform::kControlGap);
    group->Add(new wxButton(group->GetStaticBox(), IDC_SAME_AS_BILLING, "Same as Billing"), 0,
               wxALIGN_RIGHT | wxALL, platform::kControlGap);
    platform::FitGroupTitle(group);
    body->Add(group, 0, wxEXPAND);
    top->Add(body, 1, wxEXPAND | wxALL, platform::kDialogBorder);

    platform::FinishDialog(
        this, top,
        {{IDC_ORDER_FORM, "Display/Print\nYour Order\nForm", wxART_PRINT},
         {wxID_OK, "Done", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
         {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDone(wxID_OK); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDone(IDC_ORDER_FORM); }, IDC_ORDER_FORM);
    // Cancel has no handler here and falls to wxDialog's own handling, so the boxes are not read.
    // Values already written by Same as Billing stay in m_values.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSameAsBilling(); }, IDC_SAME_AS_BILLING);
}

// The cast is unchecked, so the id must be that of a text box from kFields.
wxTextCtrl* CNewAIDialog::Box(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

int CNewAIDialog::ShowModal()
{
    // Refills the boxes on each opening, so a dialog shown twice starts from the current m_values.
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CNewAIDialog::OnInitDialog()
{
    for (const Field& f : kFields)
        Box(f.id)->ChangeValue(m_values.*f.member);
}

void CNewAIDialog::ReadFields()
{
    for (const Field& f : kFields)
        m_values.*f.member = Box(f.id)->GetValue();
}

void CNewAIDialog::OnDone(int id)
{
    ReadFields();
    platform::EndDialog(this, id);
}

void CNewAIDialog::OnSameAsBilling()
{
    // Takes in what has been typed so far, so the copy uses the billing text on screen and not the
    // values the dialog opened with.
    ReadFields();
    for (std::size_t i = 0; i < std::size(kCopiedBilling); ++i) {
        // Step 0 copies the first billing address line into kFields[13], and step 6 copies the
        // billing country into kFields[19], the last row.
        const Field& shipping = kFields[kBillingFields + i];
        m_values.*shipping.member = m_values.*kCopiedBilling[i];
        Box(shipping.id)->ChangeValue(m_values.*shipping.member);
    }
}

}  // namespace viewer

/*
 * Shows one item and takes the quantity and instructions to order it with. The opener fills the
 * five text members, ShowModal copies them into the boxes before the modal loop starts, and OnOK
 * copies the boxes back before it closes the dialog. Cancel never reaches OnOK, so the members
 * then keep the opener's texts. No cart is touched here; the opener acts on the members.
 */
#include "orders/ui/ShopDia.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

CShopDia::CShopDia(wxWindow* parent, const ShopDiaLook& look)
    : wxDialog(platform::DialogParent(parent), IDD, "Add Item to Shopping Cart")
{
    m_header = new platform::DialogHeader(this, look.title, look.description, look.band, 20);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Item Order Information");
    auto* fields = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    fields->AddGrowableCol(1);
    // These three boxes are read-only, so OnOK returns their texts without any edit by the user.
    const std::pair<int, const char*> shown[] = {
        {IDC_ITEM_NAME, "Item Name:"}, {IDC_ITEM_NUMBER, "Item Number:"}, {IDC_AMOUNT, "Amount:"}};
    for (const auto& [id, label] : shown) {
        fields->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(new wxTextCtrl(group->GetStaticBox(), id, wxString(), wxDefaultPosition, FromDIP(wxSize(260, -1)),
                                   wxTE_READONLY),
                    1, wxEXPAND);
    }
    group->Add(fields, 1, wxEXPAND | wxALL, platform::kControlGap);
    platform::FitGroupTitle(group);
    top->Add(group, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* order = new wxFlexGridSizer(2, platform::kControlGap, platform::kControlGap);
    order->AddGrowableCol(1);
    order->Add(new wxStaticText(this, wxID_ANY, "Quantity:"), 0, wxALIGN_CENTER_VERTICAL);
    // The validator filters keystrokes down to digits, so a minus sign or decimal point cannot be
    // typed. It is given no string to fill; OnInitDialog and OnOK move the text themselves.
    order->Add(new wxTextCtrl(this, IDC_QUANTITY, wxString(), wxDefaultPosition, FromDIP(wxSize(80, -1)), wxTE_RIGHT,
                              wxTextValidator(wxFILTER_DIGITS)));
    order->Add(new wxStaticText(this, wxID_ANY, "Special Instructions:"), 0, wxALIGN_CENTER_VERTICAL);
    order->Add(new wxTextCtrl(this, IDC_INSTRUCTIONS), 1, wxEXPAND);
    top->Add(order, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);

    platform::FinishDialog(this, top,
                           {{wxID_OK, look.okCaption, wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    // Without a Skip, wxDialog's own OK handling does not run, so the members are filled before
    // the dialog ends.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

// The cast is unchecked, so the id must be one of the five text boxes. FindWindow also searches
// child windows, which matters for the three boxes inside the static box.
wxTextCtrl* CShopDia::Box(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

int CShopDia::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

// ChangeValue sets the text without sending a text-changed event.
void CShopDia::OnInitDialog()
{
    Box(IDC_ITEM_NAME)->ChangeValue(m_itemName);
    Box(IDC_ITEM_NUMBER)->ChangeValue(m_itemNumber);
    Box(IDC_AMOUNT)->ChangeValue(m_amount);
    Box(IDC_QUANTITY)->ChangeValue(m_quantity);
    Box(IDC_INSTRUCTIONS)->ChangeValue(m_instructions);
}

void CShopDia::OnOK()
{
    m_itemName = Box(IDC_ITEM_NAME)->GetValue();
    m_itemNumber = Box(IDC_ITEM_NUMBER)->GetValue();
    m_amount = Box(IDC_AMOUNT)->GetValue();
    m_quantity = Box(IDC_QUANTITY)->GetValue();
    m_instructions = Box(IDC_INSTRUCTIONS)->GetValue();
    platform::EndDialog(this, wxID_OK);
}

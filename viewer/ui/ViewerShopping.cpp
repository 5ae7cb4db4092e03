// The viewer's shopping commands: adding the shown item to the cart (its
// price list or the add-to-cart dialog), the cart, the customer's address
// and the payment method.
#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "orders/ui/PriceOptionsCart.h"
#include "orders/ui/PriceTable.h"
#include "orders/ui/ShopCartListDia.h"
#include "orders/ui/ShopDia.h"
#include "viewer/CartItem.h"
#include "viewer/ui/CreditForm.h"
#include "viewer/ui/NewAIDialog.h"
#include "viewer/ui/ViewerTree.h"

#include <wx/datetime.h>

namespace {

// Runs the modal dialogs behind the shopping commands and keeps their results in the frame. Adding
// an item tries its price list first and falls back to a single-item dialog, and both ways work on
// m_cart, which the cart command then opens. The address goes into m_profile and the payment
// choice into m_payment.
const wxColour kViewerBand(10, 160, 29);

// Used twice, for adding an item and as the modify part of the cart list's look, so a changed text
// shows in both places.
ShopDiaLook ViewerShopDiaLook()
{
    ShopDiaLook look;
    look.title = "Your Shopping Cart.";
    look.description = "You may change or remove the quantity of the items.";
    look.okCaption = "Add to\nShopping\nCart";
    look.band = kViewerBand;
    return look;
}

CartListLook ViewerCartLook()
{
    CartListLook look;
    look.caption = "Manage your shopping cart by selecting one of the buttons below";
    look.title = "Shopping Cart.";
    look.description =
        "Select the options below to management your shopping cart before printing out the order form.";
    look.showInstructions = false;
    look.totalsUnitCost = wxString();
    look.band = kViewerBand;
    look.modify = ViewerShopDiaLook();
    return look;
}

} // namespace

void CViewerFrame::AddItemToCart(int /*link*/)
{
    // No page of the viewer fills a second item: link 2 adds the shown one.
    const ShownItem shown = SelectedItem();
    // The key is tested first, so no price list is asked for without one. A true answer from
    // ShowPriceOptions ends the command, and the single-item dialog stays closed.
    if (shown.key.empty() || ShowPriceOptions(shown.key))
        return;
    const viewer::CartOffer offer =
        viewer::CartOfferOf(m_catalog.m_settingsRecords, m_catalog.m_itemRecords, m_tree->Current(), shown.file, shown.key);
    // An item without a price in its offer gets no dialog and no cart line.
    if (offer.price.empty())
        return;
    CShopDia dialog(this, ViewerShopDiaLook());
    dialog.m_itemName = offer.name;
    dialog.m_itemNumber = offer.number;
    dialog.m_amount = offer.price;
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The line is built from the dialog's fields, not from the offer, so it takes what they hold
    // after OK.
    m_cart.Add(orders::MakeCartLine(dialog.m_itemName, dialog.m_itemNumber, dialog.m_quantity, dialog.m_amount,
                                    dialog.m_instructions));
}

bool CViewerFrame::ShowPriceOptions(const wxString& key)
{
    return orders::AddPriceOptionsToCart({m_catalog.m_settingsRecords, key, m_cart, this, m_priceListWidth,
                                          m_priceListHeight, true, [](CPriceTable& table) {
                                              table.m_okCaption = "Save and Continue Shopping";
                                              table.m_addToCartCloses = false;
                                              table.m_showHintAndTitle = false;
                                              table.m_limits = {viewer::kPriceListRows, viewer::kPriceListCells};
                                          }});
}

void CViewerFrame::OnViewShoppingCart()
{
    if (!m_state.cartEnabled) {
        CAlertDialog::Show("Sorry, this is catalog is not\nShopping Cart Enabled.");
        return;
    }
    CShopCartListDia dialog(m_cart, this, ViewerCartLook());
    dialog.ShowModal();
}

void CViewerFrame::OnShippingAddress()
{
    viewer::CNewAIDialog dialog(this);
    dialog.m_values = m_profile;
    const int result = dialog.ShowModal();
    // Set anew by each call: cancelling after an earlier OK turns it false again, while m_profile
    // keeps its values.
    m_addressAccepted = result == wxID_OK || result == viewer::CNewAIDialog::IDC_ORDER_FORM;
    if (!m_addressAccepted)
        return;
    // Copies just the members listed by CustomerValues, through member pointers. A new address
    // field needs an entry there, or its input is dropped here.
    for (const viewer::ProfileValue& value : viewer::CustomerValues())
        m_profile.*value.member = dialog.m_values.*value.member;
    // A profile that cannot be written keeps the values for this run.
    viewer::SaveCustomerAddress(m_registry, m_profile);
    // Comes last, so m_profile already holds the new address when the order form page is written.
    if (result == viewer::CNewAIDialog::IDC_ORDER_FORM)
        WriteOrderFormPage();
}

void CViewerFrame::OnPaymentInfo()
{
    // Every opening forgets the last choice; only OK sets a new one.
    m_payment = {};
    // The year is read at each opening, so a viewer left running over New Year passes the new one.
    CCreditForm dialog(m_options.paymentMethods, wxDateTime::Now().GetYear(), this);
    if (dialog.ShowModal() == wxID_OK)
        m_payment = dialog.m_result;
}

#pragma once
// "Manage Shopping Cart": the test cart as a list with each line's total and
// the grand total, where the seller removes a line, empties the cart or
// changes a line's quantity and instructions. Every change goes to the cart
// at once; Cancel undoes none of them.
#include "orders/Cart.h"
#include "orders/ui/ShopDia.h"

#include "platform/ui/DialogKit.h"

#include <wx/dialog.h>
#include <wx/listctrl.h>

namespace platform { class DialogHeader; }

// What differs where the cart is managed: the caption and header texts,
// whether the special instructions show as a sixth column, and how Modify's
// dialog looks.
struct CartListLook
{
    wxString caption = "Manage Shopping Cart";
    wxString title = "Shopping Cart Management";
    wxString description = "You may modify the quanity, Special Instruction, or remove items from the cart.";
    bool showInstructions = true;
    // What the three total rows show as unit cost.
    wxString totalsUnitCost = " ";
    wxColour band = platform::kHeaderMint;
    ShopDiaLook modify;
};

// The list asks for its texts row by row.
class CartListCtrl : public wxListView
{
public:
    CartListCtrl(wxWindow* parent, wxWindowID id);
    std::vector<orders::CartListRow> m_rows;

protected:
    wxString OnGetItemText(long item, long column) const override;
};

class CShopCartListDia : public wxDialog
{
public:
    enum { IDD = 260, IDC_LIST = 1076, IDC_REMOVE = 1078, IDC_CLEAR = 1079, IDC_MODIFY = 1082 };

    explicit CShopCartListDia(orders::ShoppingCart& cart, wxWindow* parent = nullptr, const CartListLook& look = {});

    int ShowModal() override;
    void OnInitDialog();
    void OnRemoveSelectedItem();
    void OnClearCart();
    void OnModifySelectedItem();
    // The last selected row; -1 when none.
    long GetSelectedIndex() const;

    CartListCtrl* m_list = nullptr;
    platform::DialogHeader* m_header = nullptr;

private:
    void FillList();
    // A selected row that is a cart line, or -1.
    long SelectedLine() const;

    orders::ShoppingCart* m_cart;
    CartListLook m_look;
};

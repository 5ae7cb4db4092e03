#pragma once
// "Add Item to Shopping Cart": one item's name, number and price, shown
// read-only, with the quantity and special instructions to order it with.
// The add-to-cart command and the cart list's Modify open it.
#include "platform/ui/DialogKit.h"

#include <wx/dialog.h>

class wxTextCtrl;
namespace platform { class DialogHeader; }

// The texts that differ where the dialog is opened.
struct ShopDiaLook
{
    wxString title = "Add this item to the shopping cart";
    wxString description = "Enter the quantity and special instructions";
    wxString okCaption = "Add to Cart";
    wxColour band = platform::kHeaderMint;
};

class CShopDia : public wxDialog
{
public:
    enum {
        IDD = 259,
        IDC_QUANTITY = 1018,
        IDC_INSTRUCTIONS = 1021,
        IDC_ITEM_NAME = 1072,
        IDC_ITEM_NUMBER = 1073,
        IDC_AMOUNT = 1074,
    };

    explicit CShopDia(wxWindow* parent = nullptr, const ShopDiaLook& look = {});
    int ShowModal() override;
    void OnInitDialog();
    void OnOK();
    wxTextCtrl* Box(int id) const;

    // Filled by the opener; after "Add to Cart" the five texts as shown.
    wxString m_amount;
    wxString m_quantity;
    wxString m_instructions;
    wxString m_itemName;
    wxString m_itemNumber;
    platform::DialogHeader* m_header = nullptr;
};

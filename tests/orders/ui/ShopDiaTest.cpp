// The add-to-cart dialog and the cart list, answered as a seller would.
#include "orders/ui/ShopCartListDia.h"
#include "orders/ui/ShopDia.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {
// Covers the dialog that adds or edits one cart item and the list that manages the cart.
// CShopCartListDia works on the ShoppingCart it is given: it splits the tab-separated lines into
// columns, adds three total rows below them, and writes removals, clearing and edits straight to
// the cart, so Cancel does not undo them. Modify opens CShopDia on the selected line and rewrites
// it in place after OK. Shown flattens the list to text, one row per string with | between the
// columns, so that a test can compare the whole list at once.
StringList Shown(CShopCartListDia& d)
{
    StringList rows;
    for (long i = 0; i < d.m_list->GetItemCount(); ++i) {
        wxString row;
        for (int c = 0; c < d.m_list->GetColumnCount(); ++c)
            row << (c ? "|" : "") << d.m_list->GetItemText(i, c);
        rows.push_back(row);
    }
    return rows;
}

void Select(CShopCartListDia& d, long row)
{
    d.m_list->Select(row);
}

// The Delete key in the list.
void PressDelete(CShopCartListDia& d)
{
    // The key event is built by hand and named as coming from the list, so no real key press or
    // keyboard focus is needed.
    wxListEvent key(wxEVT_LIST_KEY_DOWN, d.m_list->GetId());
    key.SetEventObject(d.m_list);
    key.m_code = WXK_DELETE;
    d.m_list->ProcessWindowEvent(key);
}

// Fields in order: name, number, quantity, unit cost, instructions. The second line has a
// fractional quantity and no instructions, though its last tab stays.
const StringList kCart = {"Ring\tR-1\t3\t$12.50\twrap", "Pin\tP-2\t2.5\t4\t"};
} // namespace

TEST(ShopDia, ShowsTheItemAndTakesQuantityAndInstructions)
{
    CShopDia dlg;
    dlg.m_itemName = "Ring";
    dlg.m_itemNumber = "R-1";
    dlg.m_amount = "$12.50";
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShopDia>([](CShopDia& d) {
        EXPECT_EQ(d.GetTitle(), "Add Item to Shopping Cart");
        EXPECT_EQ(d.m_header->GetHeaderTitle(), "Add this item to the shopping cart");
        EXPECT_EQ(d.m_header->GetDescription(), "Enter the quantity and special instructions");
        EXPECT_EQ(d.m_header->GetBandColour(), wxColour(148, 232, 189));
        EXPECT_EQ(d.FindWindow(wxID_OK)->GetLabel(), "Add to Cart");
        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Ring");
        EXPECT_EQ(d.Box(CShopDia::IDC_AMOUNT)->GetValue(), "$12.50");
        for (int id : {CShopDia::IDC_ITEM_NAME, CShopDia::IDC_ITEM_NUMBER, CShopDia::IDC_AMOUNT})
            EXPECT_FALSE(d.Box(id)->IsEditable()) << id;
        EXPECT_TRUE(d.Box(CShopDia::IDC_QUANTITY)->IsEditable());
        // Digits only.
        d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("");
        for (const auto& [ch, taken] : {std::pair{'x', false}, std::pair{'.', false}, std::pair{'7', true}}) {
            // The key is handed to the validator directly, with both codes set to the same
            // character. Skipped means let through to the box, so x and the point must be held
            // back and 7 must pass.
            wxKeyEvent key(wxEVT_CHAR);
            key.m_keyCode = ch;
            key.m_uniChar = ch;
            key.SetEventObject(d.Box(CShopDia::IDC_QUANTITY));
            d.Box(CShopDia::IDC_QUANTITY)->GetValidator()->ProcessEvent(key);
            EXPECT_EQ(key.GetSkipped(), taken) << ch;
        }
        d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("3");
        d.Box(CShopDia::IDC_INSTRUCTIONS)->ChangeValue("wrap");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_quantity, "3");
    EXPECT_EQ(dlg.m_instructions, "wrap");
    EXPECT_EQ(dlg.m_itemName, "Ring");
    EXPECT_EQ(dlg.m_itemNumber, "R-1");
    EXPECT_EQ(dlg.m_amount, "$12.50");
}

TEST(ShopCartListDia, ListsTheCartWithTotals)
{
    orders::ShoppingCart cart;
    cart.m_cartLines = kCart;
    CShopCartListDia dlg(cart);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShopCartListDia>([](CShopCartListDia& d) -> int {
        EXPECT_EQ(d.GetTitle(), "Manage Shopping Cart");
        EXPECT_EQ(d.m_header->GetHeaderTitle(), "Shopping Cart Management");
        EXPECT_EQ(d.m_header->GetDescription(),
                  "You may modify the quanity, Special Instruction, or remove items from the cart.");
        EXPECT_EQ(d.FindWindow(CShopCartListDia::IDC_REMOVE)->GetLabel(), "Remove\nSelected\nItem");
        EXPECT_EQ(d.FindWindow(CShopCartListDia::IDC_CLEAR)->GetLabel(), "Clear\nShopping\nCart");
        EXPECT_EQ(d.FindWindow(CShopCartListDia::IDC_MODIFY)->GetLabel(), "Modify\nSelected\nItem");
        const char* const captions[] = {"Qty", "Item Name", "Item Number", "Unit Cost", "Total Price",
                                        "Special Instructions"};
        EXPECT_EQ(d.m_list->GetColumnCount(), 6);
        for (int c = 0; c < d.m_list->GetColumnCount(); ++c) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            d.m_list->GetColumn(c, column);
            EXPECT_EQ(column.GetText(), captions[c]);
        }
        // 3 times 12.50 is 37.50. The quantity 2.5 is cut to 2 for display and for the price, 2
        // times 4 is 8.00, and the sum is 45.50. The $ stays in the unit cost but does not disturb
        // the sum.
        EXPECT_EQ(Shown(d), (StringList{"3|Ring|R-1|$12.50|37.50|wrap", "2|Pin|P-2|4|8.00|", " | | | | | ",
                                        " |  |________| |________| ", " | |Total:| |45.50| "}));
        return wxID_OK;
    }));
}

TEST(ShopCartListDia, TotalRowsRefuseRemoveDeleteAndModify)
{
    orders::ShoppingCart cart;
    cart.m_cartLines = kCart;
    CShopCartListDia dlg(cart);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShopCartListDia>([](CShopCartListDia& d) -> int {
        // Rows 0 and 1 are cart lines; 2 to 4 are the blank row, the rule and the total, which
        // have no line in the cart behind them.
        for (long row : {2L, 3L, 4L}) {
            Select(d, row);
            Press(d, CShopCartListDia::IDC_REMOVE);
            PressDelete(d);
            // Modify opens nothing (an unexpected dialog fails the test).
            Press(d, CShopCartListDia::IDC_MODIFY);
        }
        // Nothing selected: nothing happens.
        d.m_list->Select(4, false);
        Press(d, CShopCartListDia::IDC_REMOVE);
        EXPECT_EQ(d.m_list->GetItemCount(), 5);
        return wxID_OK;
    }));
    // Also shows that listing alone does not rewrite the cart: 2.5 stays 2.5 though the list shows
    // 2.
    EXPECT_EQ(cart.Lines(), kCart);
}

TEST(ShopCartListDia, RemoveAndDeleteStayAfterCancel)
{
    orders::ShoppingCart cart;
    cart.m_cartLines = kCart;
    CShopCartListDia dlg(cart);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShopCartListDia>([](CShopCartListDia& d) -> int {
        Select(d, 0);
        Press(d, CShopCartListDia::IDC_REMOVE);
        // The totals are worked out again from the line that is left.
        EXPECT_EQ(Shown(d), (StringList{"2|Pin|P-2|4|8.00|", " | | | | | ", " |  |________| |________| ",
                                        " | |Total:| |8.00| "}));
        // Pin has moved up to row 0.
        Select(d, 0);
        PressDelete(d);
        // The last line gone: no total rows either.
        EXPECT_EQ(d.m_list->GetItemCount(), 0);
        // Cancel on purpose: the cart was changed at the moment of each removal, so both lines
        // stay gone.
        return wxID_CANCEL;
    }));
    EXPECT_TRUE(cart.Lines().empty());
}

TEST(ShopCartListDia, ClearEmptiesTheCart)
{
    orders::ShoppingCart cart;
    cart.m_cartLines = kCart;
    CShopCartListDia dlg(cart);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShopCartListDia>([](CShopCartListDia& d) -> int {
        Press(d, CShopCartListDia::IDC_CLEAR);
        EXPECT_EQ(d.m_list->GetItemCount(), 0);
        return wxID_CANCEL;
    }));
    EXPECT_TRUE(cart.Lines().empty());
}

TEST(ShopCartListDia, ModifyKeepsTheLineInItsPlace)
{
    orders::ShoppingCart cart;
    cart.m_cartLines = kCart;
    CShopCartListDia dlg(cart);
    // The answers are used in opening order: the list, then the item dialog for row 0, then the
    // one for row 1. The item dialogs run inside the Press on IDC_MODIFY, so the list can be
    // checked right after it.
    WithDialogs([&] { dlg.ShowModal(); },
                Answer<CShopCartListDia>([](CShopCartListDia& d) {
                    Select(d, 0);
                    Press(d, CShopCartListDia::IDC_MODIFY);
                    // 5 times 12.50 gives 62.50; the row is refreshed without closing the list.
                    EXPECT_EQ(Shown(d)[0], "5|Ring|R-1|$12.50|62.50|none");
                    Select(d, 1);
                    Press(d, CShopCartListDia::IDC_MODIFY);
                    return wxID_OK;
                }),
                Answer<CShopDia>([](CShopDia& d) {
                    EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Ring");
                    EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NUMBER)->GetValue(), "R-1");
                    EXPECT_EQ(d.Box(CShopDia::IDC_AMOUNT)->GetValue(), "$12.50");
                    EXPECT_EQ(d.Box(CShopDia::IDC_QUANTITY)->GetValue(), "3");
                    EXPECT_EQ(d.Box(CShopDia::IDC_INSTRUCTIONS)->GetValue(), "wrap");
                    d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("5");
                    d.Box(CShopDia::IDC_INSTRUCTIONS)->ChangeValue("none");
                    return Press(d, wxID_OK);
                }),
                Answer<CShopDia>([](CShopDia& d) {
                    d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("9");
                    return wxID_CANCEL;
                }));
    // Ring keeps its place with the new quantity and text. The cancelled edit to 9 leaves Pin as
    // it was, down to its 2.5.
    EXPECT_EQ(cart.Lines(), (StringList{"Ring\tR-1\t5\t$12.50\tnone", "Pin\tP-2\t2.5\t4\t"}));
}

TEST(ShopCartListDia, AnEmptyCartShowsNoColumns)
{
    orders::ShoppingCart cart;
    CShopCartListDia dlg(cart);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShopCartListDia>([](CShopCartListDia& d) -> int {
        // The columns are not set up when the cart has no line to show, so the list stays bare.
        EXPECT_EQ(d.m_list->GetColumnCount(), 0);
        EXPECT_EQ(d.m_list->GetItemCount(), 0);
        return wxID_OK;
    }));
}

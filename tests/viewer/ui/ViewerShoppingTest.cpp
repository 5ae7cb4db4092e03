// The viewer's shopping commands through its frame, on catalogs published by
// the creator's own code: adding the shown item to the cart (its price list
// or the add-to-cart dialog), the cart, the address and the payment method.
#include "viewer/ui/ViewerFrame.h"

#include "catalog/Catalog.h"
#include "catalog/ItemProperties.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "orders/ui/PriceTable.h"
#include "orders/ui/ShopCartListDia.h"
#include "orders/ui/ShopDia.h"
#include "platform/ui/CommandBinding.h"
#include "tests/support/GuiTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/TestEnv.h"
#include "tests/viewer/ui/ViewerUiFixture.h"
#include "viewer/ui/CreditForm.h"
#include "viewer/ui/NewAIDialog.h"
#include "pages/ui/HTImage.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"

#include <wx/choice.h>
#include <wx/file.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {

// Each test publishes a catalog into a folder, starts a frame on it, runs a command and then
// compares the cart, profile or payment the frame holds. AddItemToCart takes no item, so a tree
// node must be selected before it. The commands open modal dialogs; the handlers given to
// WithDialogs fill and close them, so checks inside a handler see the open dialog and checks after
// it see what it left behind. The frame keeps its state between commands, so the steps within a
// test build on each other and their order matters.
const wxString kDefinitions = "AX:Ref>>d|Name>>s|Price>>p|";
// Rows end with "~" and their cells are split by "|", in the column order of kDefinitions: "A1" is
// the Ref, "Red shirt" the Name and "10.00" the Price. The price list test counts on these two
// rows and these prices.
const wxString kShirtRows = "GENAXGEN-:|A1|Red shirt|10.00~|A2|Blue shirt|12.00~";

using viewertest::ShopItem;

// The folder of a catalog published by the creator's own code.
wxString Publish(const wxString& name, const std::vector<ShopItem>& items, bool definitions = true,
                 const catalog::PublishOptions& options = catalog::PublishOptions())
{
    viewertest::Shop shop;
    shop.company = "Ann's Shirts";
    shop.items = items;
    // The column definitions are a record of their own, apart from the item's rows. With
    // definitions set to false the shirt item still carries its rows, but no columns exist to show
    // them in.
    if (definitions)
        shop.moreRecords.push_back("GENAXGEN\tRE\tAX\t" + kDefinitions);
    // This replaces the whole options object, including the value that Shop's constructor set, so
    // the caller's options decide everything.
    shop.options = options;
    return shop.Publish(name);
}

// Each item stands for one case: a full one with label, price and number; one with neither label
// nor price; one with a price but no label, named by its heading; and one with price rows. Items
// without a label are selected in the tree by their file name, such as "d.jpg".
const std::vector<ShopItem> kShop = {
    {"Rings", "Gold", "a.jpg", "Gold band", {{"ItemPrice", "$12.50"}, {"ItemNumber", "R-1"}, {"ItemHeading", "Ring"}}},
    {"Rings", "Gold", "b.jpg", "", {{"ItemHeading", "No price"}}},
    {"Rings", "Gold", "d.jpg", "", {{"ItemPrice", "7"}, {"ItemHeading", "Silver pin"}}},
    {"Shirts", "Cotton", "c.jpg", "Shirts", {{"ItemPrice", "9"}, {"AX", kShirtRows}, {"TabTitle", "Our shirts"}}},
};

// A cell edit confirmed in the grid's editor.
void Type(CPriceTable& t, int column, int row, const wxString& text)
{
    // The cell takes the focus before its text is set. CCellPos takes the column first, while
    // CellText in the checks takes the row first: Type(d, 3, 0, ...) edits the cell that
    // CellText(0, 3) reads.
    t.m_grid->SetCellFocused(CCellPos(column, row), true, true);
    t.m_grid->SetEditText(CCellPos(column, row), text);
}

// The rows of the cart list as its columns show them, joined by "|".
StringList ListRows(CShopCartListDia& d)
{
    StringList rows;
    for (long r = 0; r < d.m_list->GetItemCount(); ++r) {
        wxString row;
        // The separator goes before every column but the first, so an empty cell still shows as
        // two adjoining bars: a line without an item number reads "3|Silver pin||7|21.00".
        for (int c = 0; c < d.m_list->GetColumnCount(); ++c)
            row += (c ? "|" : "") + d.m_list->GetItemText(r, c);
        rows.push_back(row);
    }
    return rows;
}

void PressDelete(CShopCartListDia& d)
{
    // The event is built by hand and handled before ProcessWindowEvent returns, so the caller can
    // check the list on the next line. It names no row; the row meant is the one selected
    // beforehand.
    wxListEvent key(wxEVT_LIST_KEY_DOWN, d.m_list->GetId());
    key.SetEventObject(d.m_list);
    key.m_code = WXK_DELETE;
    d.m_list->ProcessWindowEvent(key);
}

class ViewerShoppingTest : public viewertest::ViewerUiTest
{
protected:
    // The add-to-cart dialog answered with a quantity and instructions.
    void AddWithDialog(const wxString& quantity, const wxString& instructions, int link = 1)
    {
        // The handler runs while AddItemToCart is still inside its modal dialog, and pressing OK
        // there lets the call return. When this helper returns, the cart can be checked at once.
        WithDialogs([&] { frame->AddItemToCart(link); }, Answer<CShopDia>([&](CShopDia& d) {
                        d.Box(CShopDia::IDC_QUANTITY)->ChangeValue(quantity);
                        d.Box(CShopDia::IDC_INSTRUCTIONS)->ChangeValue(instructions);
                        return Press(d, wxID_OK);
                    }));
    }
};

} // namespace

// Follows one cart through successive adds, so each count includes the lines before it: one after
// the first OK, two after the second link, three after the silver pin and five after the two page
// links.
TEST_F(ViewerShoppingTest, AddToCartFillsTheDialogFromTheShownItem)
{
    Start(Publish("shop", kShop));
    SelectItem("Rings", "Gold", "Gold band");
    WithDialogs([&] { frame->AddItemToCart(1); }, Answer<CShopDia>([](CShopDia& d) {
                    EXPECT_EQ(d.m_header->GetHeaderTitle(), "Your Shopping Cart.");
                    EXPECT_EQ(d.m_header->GetDescription(), "You may change or remove the quantity of the items.");
                    EXPECT_EQ(d.m_header->GetBandColour(), wxColour(10, 160, 29));
                    EXPECT_EQ(d.FindWindow(wxID_OK)->GetLabel(), "Add to\nShopping\nCart");
                    EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Gold band");
                    EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NUMBER)->GetValue(), "R-1");
                    EXPECT_EQ(d.Box(CShopDia::IDC_AMOUNT)->GetValue(), "$12.50");
                    EXPECT_EQ(d.Box(CShopDia::IDC_QUANTITY)->GetValue(), "");
                    d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("2");
                    d.Box(CShopDia::IDC_INSTRUCTIONS)->ChangeValue("gift wrap");
                    return Press(d, wxID_OK);
                }));
    // A cart line is five texts split by tabs: name, number, quantity, price and instructions. The
    // price stays as the catalog writes it, dollar sign included; amounts are worked out only for
    // the cart list.
    EXPECT_EQ(frame->Cart().Lines(), StringList{"Gold band\tR-1\t2\t$12.50\tgift wrap"});

    // Cancel adds nothing; the second link adds the shown item too.
    WithDialogs([&] { frame->AddItemToCart(2); },
                Answer<CShopDia>([](CShopDia& d) { return Press(d, wxID_CANCEL); }));
    EXPECT_EQ(frame->Cart().Lines().size(), 1u);
    AddWithDialog("", "", 2);
    // An empty quantity is accepted and stored empty, not turned into 1. The cart list later
    // counts such a line as one piece.
    EXPECT_EQ(frame->Cart().Lines().back(), "Gold band\tR-1\t\t$12.50\t");

    // Without a label the heading names it.
    SelectItem("Rings", "Gold", "d.jpg");
    AddWithDialog("1", "");
    // This item has no ItemNumber record, so the second field is empty but its tab remains; the
    // fields keep their positions.
    EXPECT_EQ(frame->Cart().Lines().back(), "Silver pin\t\t1\t7\t");

    // An item without a price: no dialog, no message, no line.
    SelectItem("Rings", "Gold", "b.jpg");
    WithDialogs([&] { frame->AddItemToCart(1); });
    EXPECT_EQ(frame->Cart().Lines().size(), 3u);

    // The item page's add-to-cart links, clicked in the page pane.
    SelectItem("Rings", "Gold", "Gold band");
    // ClickPaneLink raises the browser's navigating event for the link and expects it to be
    // vetoed. The link therefore acts as a command that opens the dialog, and the item page stays
    // where it is.
    for (const char* link : {"addcart", "addcart2"}) {
        WithDialogs([&] { ClickPaneLink(link); }, Answer<CShopDia>([](CShopDia& d) {
                        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Gold band");
                        d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("6");
                        return Press(d, wxID_OK);
                    }));
        EXPECT_EQ(frame->Cart().Lines().back(), "Gold band\tR-1\t6\t$12.50\t") << link;
    }
    EXPECT_EQ(frame->Cart().Lines().size(), 5u);

    // The cart lasts across opening another catalog.
    const wxString other = Publish("other", {kShop[1]});
    // ReadCatalog wants the path of the catalog file, not the folder. The folder from Publish
    // already ends in "/", so the file name is simply appended.
    frame->ReadCatalog(other + viewer::kCopyFileName);
    EXPECT_EQ(frame->Cart().Lines().size(), 5u);
}

TEST_F(ViewerShoppingTest, PriceListAddsTheRowsWithAQuantity)
{
    Start(Publish("shop", kShop));
    SelectItem("Shirts", "Cotton", "Shirts");
    // The same command as for a plain item, but this item has an "AX" record and the catalog
    // defines its columns, so the price list opens instead of the add-to-cart dialog.
    WithDialogs([&] { frame->AddItemToCart(1); }, Answer<CPriceTable>([&](CPriceTable& d) {
                    EXPECT_EQ(d.GetTitle(), "Shopping Cart Item Selection");
                    EXPECT_EQ(d.m_titleSection->GetCaption(), "Our shirts");
                    EXPECT_EQ(d.FindWindow(wxID_OK)->GetLabel(), "Save and Continue Shopping");
                    EXPECT_EQ(d.FindWindow(CPriceTable::IDC_ADD_LINE)->GetLabel(), "Add to Cart");
                    EXPECT_FALSE(d.FindWindow(CPriceTable::IDC_TABLE_TITLE)->IsShown());
                    // Ref, Name, Price, Quantity, Ext. Price.
                    EXPECT_EQ(d.m_grid->GetColumns().GetCount(), 5);
                    Type(d, 3, 0, "3");
                    // The extended price follows the edit at once: 3 times 10.00 gives 30.00.
                    EXPECT_EQ(d.m_table->CellText(0, 4), "30.00");
                    // Not a quantity: the cell keeps its text.
                    Type(d, 3, 0, "three");
                    EXPECT_EQ(d.m_table->CellText(0, 3), "3");
                    // A zero is entered for the blue shirt so that OK meets a row whose quantity
                    // is given but must not reach the cart.
                    Type(d, 3, 1, "0");
                    // "Add to Cart" neither adds nor closes.
                    EXPECT_EQ(Press(d, CPriceTable::IDC_ADD_LINE), 0);
                    EXPECT_TRUE(frame->Cart().Lines().empty());
                    d.SetClientSize(760, 520);
                    return Press(d, wxID_OK);
                }));
    // The grid's order is not the cart's: the Name column becomes the first field and Ref the item
    // number. The price list asks for no instructions, so the last field is empty.
    EXPECT_EQ(frame->Cart().Lines(), StringList{"Red shirt\tA1\t3\t10.00\t"});

    // The next list opens at the size the last one was closed with; Cancel
    // adds nothing and opens no add-to-cart dialog.
    WithDialogs([&] { frame->AddItemToCart(1); }, Answer<CPriceTable>([](CPriceTable& d) {
                    EXPECT_EQ(d.GetClientSize(), wxSize(760, 520));
                    // A valid quantity is typed before Cancel, so the unchanged count below shows
                    // that Cancel dropped a row that OK would have added.
                    Type(d, 3, 1, "2");
                    return Press(d, wxID_CANCEL);
                }));
    EXPECT_EQ(frame->Cart().Lines().size(), 1u);
}

TEST_F(ViewerShoppingTest, PriceListWithoutColumnsTellsAndOffersTheItem)
{
    Start(Publish("nodefs", kShop, false));
    SelectItem("Shirts", "Cotton", "Shirts");
    // Two dialogs come from one command: the alert about the columns first, then the add-to-cart
    // dialog, which falls back on the item's own price of 9 and ignores the prices in its rows.
    WithDialogs([&] { frame->AddItemToCart(1); },
                guitest::ExpectModalText<CAlertDialog, &CAlertDialog::m_message>(
                    "Additional price option is not set this catalog."),
                Answer<CShopDia>([](CShopDia& d) {
                    EXPECT_EQ(d.Box(CShopDia::IDC_AMOUNT)->GetValue(), "9");
                    d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("4");
                    return Press(d, wxID_OK);
                }));
    EXPECT_EQ(frame->Cart().Lines(), StringList{"Shirts\t\t4\t9\t"});
}

TEST_F(ViewerShoppingTest, ViewCartListsRemovesModifiesAndClears)
{
    Start(Publish("shop", kShop));
    SelectItem("Rings", "Gold", "Gold band");
    AddWithDialog("2", "wrap");
    SelectItem("Rings", "Gold", "d.jpg");
    // The empty quantity is deliberate: it gives the list below a line that it has to count as one
    // piece.
    AddWithDialog("", "");
    AddWithDialog("3", "");
    WithDialogs([&] { ClickMenu(yolcmd::ID_VIEW_CART); }, Answer<CShopCartListDia>([&](CShopCartListDia& d) {
                    EXPECT_EQ(d.GetTitle(), "Manage your shopping cart by selecting one of the buttons below");
                    EXPECT_EQ(d.m_header->GetHeaderTitle(), "Shopping Cart.");
                    EXPECT_EQ(d.m_header->GetDescription(), "Select the options below to management your shopping "
                                                            "cart before printing out the order form.");
                    StringList headings;
                    for (int c = 0; c < d.m_list->GetColumnCount(); ++c) {
                        wxListItem column;
                        // A wxListItem is filled only for the parts its mask names; without the
                        // text mask GetText would have nothing to return.
                        column.SetMask(wxLIST_MASK_TEXT);
                        d.m_list->GetColumn(c, column);
                        headings.push_back(column.GetText());
                    }
                    EXPECT_EQ(headings, (StringList{"Qty", "Item Name", "Item Number", "Unit Cost", "Total Price"}));
                    // Totals are quantity times unit cost with the dollar sign left out: 2 x 12.50
                    // = 25.00, the empty quantity as 1 x 7 = 7.00, and 3 x 7 = 21.00, together
                    // 53.00. Three rows follow the lines: a blank one, a rule and the total.
                    EXPECT_EQ(ListRows(d), (StringList{"2|Gold band|R-1|$12.50|25.00", "1|Silver pin||7|7.00",
                                                       "3|Silver pin||7|21.00", " | | || ", " |  |________||________",
                                                       " | |Total:||53.00"}));
                    // A total row is no cart line: Remove, Delete and Modify leave it.
                    d.m_list->Select(4);
                    Press(d, CShopCartListDia::IDC_REMOVE);
                    PressDelete(d);
                    d.OnModifySelectedItem();
                    EXPECT_EQ(d.m_list->GetItemCount(), 6);

                    // Modify keeps the line's place.
                    d.m_list->Select(4, false);
                    d.m_list->Select(1);
                    // This WithDialogs is nested: the add-to-cart dialog opens on top of the cart
                    // dialog and is answered while the outer handler is still running.
                    WithDialogs([&] { Press(d, CShopCartListDia::IDC_MODIFY); }, Answer<CShopDia>([](CShopDia& m) {
                                    EXPECT_EQ(m.m_header->GetHeaderTitle(), "Your Shopping Cart.");
                                    EXPECT_EQ(m.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Silver pin");
                                    m.Box(CShopDia::IDC_QUANTITY)->ChangeValue("5");
                                    return Press(m, wxID_OK);
                                }));
                    // The change reaches the frame's cart while the cart dialog is still open; it
                    // does not wait for that dialog's OK.
                    EXPECT_EQ(frame->Cart().Lines()[1], "Silver pin\t\t5\t7\t");
                    EXPECT_EQ(ListRows(d)[1], "5|Silver pin||7|35.00");
                    // The new total is 25.00 + 35.00 + 21.00 = 81.00.
                    EXPECT_EQ(ListRows(d).back(), " | |Total:||81.00");

                    // Remove by button, then by the Delete key.
                    d.m_list->Select(1, false);
                    d.m_list->Select(0);
                    Press(d, CShopCartListDia::IDC_REMOVE);
                    EXPECT_EQ(ListRows(d)[0], "5|Silver pin||7|35.00");
                    // Removing row 0 moved the lines up, so row 1 is now the silver pin with
                    // quantity 3, and the one with quantity 5 remains.
                    d.m_list->Select(1);
                    PressDelete(d);
                    EXPECT_EQ(ListRows(d), (StringList{"5|Silver pin||7|35.00", " | | || ", " |  |________||________",
                                                       " | |Total:||35.00"}));
                    EXPECT_EQ(frame->Cart().Lines(), StringList{"Silver pin\t\t5\t7\t"});

                    // Clear empties the cart at once; Cancel does not undo it.
                    Press(d, CShopCartListDia::IDC_CLEAR);
                    // An empty cart shows no rows at all; the blank row, the rule and the total go
                    // too.
                    EXPECT_EQ(d.m_list->GetItemCount(), 0);
                    return Press(d, wxID_CANCEL);
                }));
    EXPECT_TRUE(frame->Cart().Lines().empty());
}

TEST_F(ViewerShoppingTest, ViewCartListsEveryLine)
{
    Start(Publish("shop", kShop));
    SelectItem("Rings", "Gold", "d.jpg");
    for (int i = 0; i < 3; ++i)
        AddWithDialog("1", "");
    // Reached from the tool bar's button as from the menu.
    WithDialogs([&] { realinput::ClickTool(frame->ToolBar(yolcmd::ViewItems), CmdId(yolcmd::ID_VIEW_CART)); },
                Answer<CShopCartListDia>([](CShopCartListDia& d) {
                    // Adding the same item three times makes three separate lines, not one line
                    // with a quantity of 3; the three total rows bring the count to 6.
                    EXPECT_EQ(d.m_list->GetItemCount(), 6);
                    return Press(d, wxID_OK);
                }));
}

TEST_F(ViewerShoppingTest, ViewCartNeedsACartEnabledCatalog)
{
    const wxString folder = Publish("nocart", kShop);
    // A copy whose cart flag is off.
    const wxString path = folder + viewer::kCopyFileName;
    wxString bytes;
    {
        // Binary mode keeps the CR LF pairs the search below relies on, and ISO 8859-1 maps each
        // byte to one character and back, so the rest of the file is written unchanged. The braces
        // close the file before it is opened again for writing.
        wxFFile in(path, "rb");
        ASSERT_TRUE(in.ReadAll(&bytes, wxConvISO8859_1));
    }
    // Replace returns how many places it changed. Exactly one is required, so the test stops if
    // the flag is not found or if the same text occurs elsewhere.
    ASSERT_TRUE(bytes.Replace("CODE:5555\r\n1\r\n", "CODE:5555\r\n0\r\n") == 1);
    {
        wxFFile out(path, "wb");
        ASSERT_TRUE(out.Write(bytes, wxConvISO8859_1));
    }
    // The frame starts only now, after the block above has closed the file, so it reads the
    // changed flag.
    Start(folder);
    WithDialogs([&] { ClickMenu(yolcmd::ID_VIEW_CART); },
                guitest::ExpectModalText<CAlertDialog, &CAlertDialog::m_message>(
                    "Sorry, this is catalog is not\nShopping Cart Enabled."));
}

TEST_F(ViewerShoppingTest, ShippingAddressDoneCancelAndSameAsBilling)
{
    const wxString folder = Publish("shop", kShop);
    Start(folder);
    WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Answer<viewer::CNewAIDialog>([](viewer::CNewAIDialog& d) {
                    EXPECT_EQ(d.GetTitle(),
                              "Enter your address information below to order from this catalog.  (One Time Setup)");
                    // Every field gets a text of its own.
                    for (const viewer::CNewAIDialog::Field& f : viewer::CNewAIDialog::Fields())
                        d.Box(f.id)->ChangeValue(wxString::Format("v%d", f.id));
                    Press(d, viewer::CNewAIDialog::IDC_SAME_AS_BILLING);
                    return Press(d, wxID_CANCEL);
                }));
    // Same as Billing, then Cancel: nothing stored.
    EXPECT_FALSE(frame->AddressAccepted());
    // Box 1012 is the last name, and its text was typed before Cancel, so finding it here would
    // mean that the cancelled dialog had stored it.
    EXPECT_NE(frame->Profile().m_lastName, "v1012");

    WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Answer<viewer::CNewAIDialog>([](viewer::CNewAIDialog& d) {
                    // Each text carries its box's id, so a value found elsewhere tells where it
                    // came from: "v1025" in box 1034 can only be a copy of box 1025.
                    for (const viewer::CNewAIDialog::Field& f : viewer::CNewAIDialog::Fields())
                        d.Box(f.id)->ChangeValue(wxString::Format("v%d", f.id));
                    // The billing side is emptied while the shipping side holds a text, so the
                    // copy has to overwrite "Canada" with an empty value and not skip it.
                    d.Box(9002)->ChangeValue("");
                    d.Box(9003)->ChangeValue("Canada");
                    EXPECT_EQ(Press(d, viewer::CNewAIDialog::IDC_SAME_AS_BILLING), 0);
                    // The seven shipping fields copy the billing ones; the rest stay.
                    const std::pair<int, int> copied[] = {{1031, 1022}, {1033, 1024}, {1034, 1025}, {1035, 1027},
                                                          {1036, 1026}, {1037, 1028}, {9003, 9002}};
                    for (const auto& [shipping, billing] : copied)
                        EXPECT_EQ(d.Box(shipping)->GetValue(), d.Box(billing)->GetValue()) << shipping;
                    EXPECT_EQ(d.Box(9003)->GetValue(), "");
                    EXPECT_EQ(d.Box(1012)->GetValue(), "v1012");
                    EXPECT_EQ(d.Box(1032)->GetValue(), "v1032");
                    return Press(d, wxID_OK);
                }));
    EXPECT_TRUE(frame->AddressAccepted());
    EXPECT_EQ(frame->Profile().m_lastName, "v1012");
    // The shipping city is box 1034, which the copy filled from 1025; its own "v1034" is gone from
    // the stored profile as well.
    EXPECT_EQ(frame->Profile().m_shippingCity, "v1025");
    EXPECT_EQ(frame->Profile().m_accountNumber, "v1032");

    // Cancel after changes keeps the values and clears the acceptance.
    WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Answer<viewer::CNewAIDialog>([](viewer::CNewAIDialog& d) {
                    EXPECT_EQ(d.Box(1034)->GetValue(), "v1025");
                    d.Box(1012)->ChangeValue("changed");
                    return Press(d, wxID_CANCEL);
                }));
    EXPECT_FALSE(frame->AddressAccepted());
    EXPECT_EQ(frame->Profile().m_lastName, "v1012");

    // The values are in the profile for the next run.
    Restart(folder);
    // Restart destroys the frame and opens a new one on the same program folder, so these values
    // can only come from what the earlier frame stored there.
    EXPECT_EQ(frame->Profile().m_lastName, "v1012");
    EXPECT_EQ(frame->Profile().m_shippingCountry, "");
    EXPECT_EQ(frame->Profile().m_email, "v1030");

    // The order-form button stores as Done does; the short order form then
    // shown trims and upper-cases the billing state, as every order does.
    WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Answer<viewer::CNewAIDialog>([](viewer::CNewAIDialog& d) {
                    d.Box(1012)->ChangeValue("  lee ");
                    d.Box(1027)->ChangeValue("oh");
                    return Press(d, viewer::CNewAIDialog::IDC_ORDER_FORM);
                }));
    EXPECT_TRUE(frame->AddressAccepted());
    // Only the billing state is rewritten in the profile; the last name keeps its blanks exactly
    // as typed.
    EXPECT_EQ(frame->Profile().m_lastName, "  lee ");
    EXPECT_EQ(frame->Profile().m_billingState, "OH");
    EXPECT_EQ(frame->Pages().m_view.displayKind, "ORDERFORM");
}

namespace {
// Each flag is used as an index into paymentMethods and set to 1; methods not named keep the
// default of a fresh PublishOptions.
catalog::PublishOptions WithPayments(std::initializer_list<viewer::PaymentFlag> flags)
{
    catalog::PublishOptions options;
    for (viewer::PaymentFlag f : flags)
        options.paymentMethods[f] = 1;
    return options;
}

StringList Entries(wxChoice* list)
{
    StringList out;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        out.push_back(list->GetString(i));
    return out;
}

// SetStringSelection fails when the list lacks the text. The assertion then leaves only this
// helper, not the calling test, which goes on after reporting the failure.
void Choose(CCreditForm& d, int id, const wxString& text)
{
    ASSERT_TRUE(d.List(id)->SetStringSelection(text)) << text;
}
} // namespace

TEST_F(ViewerShoppingTest, PaymentListsFollowTheCatalogsFlags)
{
    using namespace viewer;
    struct Case
    {
        const char* what;
        catalog::PublishOptions options;
        StringList methods, cards;
    };
    // The lists have an order of their own: the flags are given as wire, C.O.D. and Amex, yet
    // C.O.D. comes first and the card method last. A card flag adds the shared card method and its
    // own entry in the card list.
    for (const Case& c : {
             Case{"none", WithPayments({}), {}, {}},
             Case{"Visa only", WithPayments({kPayVisa}), {kCardMethod}, {"VISA"}},
             Case{"wire, C.O.D and Amex", WithPayments({kPayWire, kPayCod, kPayAmex}),
                  {"Will Pay by C.O.D", "Will Wire Transfer", kCardMethod}, {"AMERICAN EXPRESS"}},
         }) {
        SCOPED_TRACE(c.what);
        Start(Publish("pay", kShop, true, c.options));
        WithDialogs([&] { ClickMenu(yolcmd::ID_PAYMENT_INFO); }, Answer<CCreditForm>([&](CCreditForm& d) {
                        EXPECT_EQ(d.GetTitle(), "Payment Method");
                        EXPECT_EQ(Entries(d.List(CCreditForm::IDC_METHOD)), c.methods);
                        EXPECT_EQ(Entries(d.List(CCreditForm::IDC_CARD)), c.cards);
                        EXPECT_EQ(d.List(CCreditForm::IDC_METHOD)->GetSelection(), wxNOT_FOUND);
                        const StringList years = Entries(d.List(CCreditForm::IDC_YEAR));
                        EXPECT_EQ(years.front(), "2003");
                        // The last year moves with the clock, 15 years past the current one, so
                        // the expected value is computed; in 2025 it would be 2040.
                        EXPECT_EQ(years.back(), wxString::Format("%d", wxDateTime::Now().GetYear() + 15));
                        EXPECT_EQ(Entries(d.List(CCreditForm::IDC_MONTH)).size(), 12u);
                        return Press(d, wxID_CANCEL);
                    }));
        // Start overwrites the frame pointer, so this round's frame is destroyed here. Destroy on
        // a top-level window is carried out later, hence the Yield, and the null pointer keeps
        // TearDown from destroying the last frame twice.
        frame->Destroy();
        frame = nullptr;
        guitest::Yield();
    }
}

TEST_F(ViewerShoppingTest, PaymentChecksMaskAndKeepNoPin)
{
    using namespace viewer;
    Start(Publish("pay", kShop, true, WithPayments({kPayVisa, kPayWire})));
    using Alert = guitest::ExpectModalText<CAlertDialog, &CAlertDialog::m_message>;
    // Each missing value in turn, then a whole entry.
    WithDialogs([&] { ClickMenu(yolcmd::ID_PAYMENT_INFO); }, Answer<CCreditForm>([&](CCreditForm& d) {
                    // Presses OK in the dialog that is already open, expects exactly this message
                    // and a result of 0, meaning the dialog stays open for the next value.
                    auto ok = [&](const char* message) {
                        WithDialogs([&] { EXPECT_EQ(Press(d, wxID_OK), 0); }, Alert(message));
                    };
                    // The checks run in a fixed order: method, card, holder, number, expiry date.
                    // Each step below fills in one value, so the message moves on to the next
                    // missing one.
                    ok("You must enter a Payment Method.");
                    Choose(d, CCreditForm::IDC_METHOD, kCardMethod);
                    ok("You must enter the Credit Card name.");
                    Choose(d, CCreditForm::IDC_CARD, "VISA");
                    ok("You must enter the Card Holder's Name.");
                    d.Box(CCreditForm::IDC_HOLDER)->ChangeValue("Ann Lee");
                    ok("You must enter the Credit Card Number.");
                    d.Box(CCreditForm::IDC_NUMBER)->ChangeValue("4111222233334444");
                    ok("You must enter a valid expiration date for your Credit Card.");
                    Choose(d, CCreditForm::IDC_MONTH, "MAR");
                    // A month without a year still counts as no valid date, so the message is the
                    // same as before.
                    ok("You must enter a valid expiration date for your Credit Card.");
                    Choose(d, CCreditForm::IDC_YEAR, "2031");
                    d.Box(CCreditForm::IDC_PIN)->ChangeValue("9876");
                    return Press(d, wxID_OK);
                }));
    Payment expected;
    expected.method = kCardMethod;
    expected.cardType = "VISA";
    expected.holder = "Ann Lee";
    // The 16 digits are kept as ten X followed by the last four, 14 characters in all, so the mask
    // does not show the length of the number.
    expected.maskedNumber = "XXXXXXXXXX4444";
    expected.expiryMonth = "MAR";
    expected.expiryYear = "2031";
    // Of the PIN only the fact that one was typed is kept; Payment gets no copy of "9876".
    expected.pinGiven = true;
    EXPECT_EQ(frame->PaymentInfo(), expected);

    // Wire transfer needs no card details, and keeps none typed.
    WithDialogs([&] { ClickMenu(yolcmd::ID_PAYMENT_INFO); }, Answer<CCreditForm>([](CCreditForm& d) {
                    Choose(d, CCreditForm::IDC_METHOD, "Will Wire Transfer");
                    d.Box(CCreditForm::IDC_NUMBER)->ChangeValue("12");
                    return Press(d, wxID_OK);
                }));
    // Only the method is set here. The comparison thus also shows that the card details accepted
    // before are gone, not just the "12" typed this time.
    Payment wire;
    wire.method = "Will Wire Transfer";
    EXPECT_EQ(frame->PaymentInfo(), wire);

    // Cancel leaves no payment method.
    WithDialogs([&] { ClickMenu(yolcmd::ID_PAYMENT_INFO); },
                Answer<CCreditForm>([](CCreditForm& d) { return Press(d, wxID_CANCEL); }));
    // Cancel does more than leave the entry alone: the wire transfer stored just before is
    // cleared, and the payment equals a newly made one.
    EXPECT_EQ(frame->PaymentInfo(), Payment());
}

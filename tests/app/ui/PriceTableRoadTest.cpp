// Price tables and the test cart reached through the frame as a user
// reaches them: Define Price Table on the Format menu, the item editor's
// Price Table button, the item page's add-to-cart link in the pane, View
// Shopping Cart and the order form.
#include "app/ui/CommandTable.h"
#include "catalog/ItemProperties.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/PGeneralCataPage.h"
#include "orders/ui/PriceOptionDia.h"
#include "orders/ui/PriceOptionsCart.h"
#include "orders/ui/PriceTable.h"
#include "orders/ui/ShopCartListDia.h"
#include "orders/ui/ShopDia.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"

#include <wx/textctrl.h>
#include <wx/webview.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {

// Column definitions as stored under the AX key: after "AX:", a run of heading>>type entries
// closed by "|". Here Ref Number has type d, Size type s and Price type p.
const wxString kDefinitions = "AX:Ref Number>>d|Size>>s|Price>>p|";
// The same three columns as one item's stored rows. After the "GENAXGEN-:" prefix a cell starts
// with "|" and a row ends with "~". The second row has no price, and that blank cell is stored as
// three spaces, so comparisons against this string depend on the exact padding.
const wxString kTable = "GENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~";

class PriceTableRoad : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The cart and the settings records hang off the global g_pDocument, not off the fixture,
        // so whatever another test left there would show up in this test's expectations.
        g_pDocument->m_cart.Clear();
        g_pDocument->m_catalog.m_settingsRecords.clear();
    }
    void TearDown() override
    {
        g_pDocument->m_cart.Clear();
        FrameTest::TearDown();
    }
    wxString FolderName() const override { return "price"; }

    // An item of Rings / Gold, selected; its key.
    wxString AddItem(const wxString& name, const wxString& label = wxString())
    {
        const wxString path = File(name);
        const wxTreeItemId node = view->AddItem("Rings", "Gold", path, label, "kw", "desc");
        view->SelectItem(node);
        // Kept in step with the selection by hand; a test reads it back as the node of the item
        // just added, so adding another item overwrites it.
        view->m_currentItem = node;
        return itementry::MakeItemKey("Rings", "Gold", path);
    }
    void SetProperty(const wxString& key, const wxString& name, const wxString& value)
    {
        // Writes go through kPropertyMatch, while Value() looks a record up with KeyMatch::Fields;
        // a new helper has to pick between the two deliberately.
        SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, key, name, value, itementry::kPropertyMatch);
    }
    wxString Value(const wxString& owner, const wxString& key)
    {
        return GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, owner, key, records::KeyMatch::Fields);
    }
    void Define()
    {
        // Puts the record in place directly, in the tab-separated form owner, RE, key, value. It
        // appends without looking for an existing one, so it belongs at the start of a test, on
        // the records SetUp has emptied.
        g_pDocument->m_catalog.m_settingsRecords.push_back("GENAXGEN\tRE\tAX\t" + kDefinitions);
    }
    // The add-to-cart link of the item page, clicked in the pane.
    void ClickAddToCart(const char* link = "addcart")
    {
        HTImage* pane = frame->m_pPane;
        // The link is given as an address inside the pane's temp folder, the way a relative link
        // on the written page resolves.
        wxWebViewEvent event(wxEVT_WEBVIEW_NAVIGATING, pane->GetWebView()->GetId(),
                             "file://" + pane->GetTempFolder() + "/" + link, "");
        event.SetEventObject(pane->GetWebView());
        // The event is handled before this call returns, so a dialog the link opens runs inside
        // it. That is what lets the tests wrap ClickAddToCart in a dialog expectation.
        pane->GetWebView()->HandleWindowEvent(event);
        // The pane must veto the navigation; otherwise the browser would leave the item page for a
        // file named after the link.
        EXPECT_FALSE(event.IsAllowed());
    }
    static void TypeCell(CPriceTable& d, int column, int row, const wxString& text)
    {
        // Positions are column first, then row. The cell gets the focus before its text is set,
        // because the text goes in through the grid's cell editor.
        d.m_grid->SetCellFocused(CCellPos(column, row), true, true);
        d.m_grid->SetEditText(CCellPos(column, row), text);
    }
};

// The item editor opened on its second page; its Price Table button pressed.
Answer<CPGSheet> PriceTableButton()
{
    return Answer<CPGSheet>([](CPGSheet& sheet) {
        sheet.OnInitDialog();
        sheet.ShowPage(1);
        PGeneralCataPage& page = *sheet.m_catalogPage;
        wxWindow* button = page.FindWindow(PGeneralCataPage::IDC_PRICE_OPTIONS);
        EXPECT_EQ(button->GetLabel(), "Price Table");
        EXPECT_TRUE(button->IsEnabled());
        wxCommandEvent press(wxEVT_BUTTON, button->GetId());
        press.SetEventObject(button);
        // The price table, or the message in its place, opens modally inside this call, so the
        // next expectation passed to WithDialogs answers it before the sheet itself is cancelled.
        button->ProcessWindowEvent(press);
        // Cancelling the sheet does not undo the price table: its own OK has already stored the
        // rows, which FromAFreshCatalogToTheOrderForm checks afterwards.
        return wxID_CANCEL;
    });
}

} // namespace

TEST_F(PriceTableRoad, TheCommandsAreOnTheirMenus)
{
    const cmd::CommandRow* define = cmd::FindCommand(32959);
    ASSERT_TRUE(define);
    // The trailing space is part of the expected text.
    EXPECT_STREQ(define->text, "&Define Price Table ");
    EXPECT_EQ(define->menus[0].menu, cmd::FormatMenu);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_TRUE(bar->FindItem(CmdId(ID_DEFINE_PRICE_TABLE)));
    EXPECT_TRUE(bar->FindItem(CmdId(ID_VIEW_SHOPPING_CART))->IsEnabled());
    // The menu bar's own FindItem searches all its menus; this one looks in the Format menu alone,
    // and so also relies on cmd::FormatMenu being that menu's position in the bar.
    EXPECT_EQ(bar->GetMenu(static_cast<int>(cmd::FormatMenu))->FindItem(CmdId(ID_DEFINE_PRICE_TABLE)) != nullptr,
              true);
}

TEST_F(PriceTableRoad, FromAFreshCatalogToTheOrderForm)
{
    // Define: without definitions the dialog offers only Ref Number.
    wxTEST_DIALOG(Command(ID_DEFINE_PRICE_TABLE), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        EXPECT_TRUE(d.m_headings.empty());
        EXPECT_EQ(d.m_fieldNames, StringList{"Ref Number"});
        d.m_newHeading->ChangeValue("Size");
        Press(d, CPriceOptionDia::IDC_ADD_HEADING);
        d.m_newHeading->ChangeValue("Price");
        Press(d, CPriceOptionDia::IDC_ADD_HEADING);
        // Only Price is given a field here. Size keeps what it got when it was added, which is
        // stored as type s, while Price becomes type p.
        d.m_grid->SetRowValue(d.m_grid->FindRow("Price"), "Price");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(Value("GENAXGEN", "AX"), kDefinitions);
    EXPECT_TRUE(view->HasUnsavedChanges());

    // The item's table filled from the item editor.
    const wxString key = AddItem("ring.jpg", "Gold ring");
    SetProperty(key, "ItemPrice", "$9");
    WithDialogs([&] { Command(ID_EDIT_ITEM_INFORMATION); }, PriceTableButton(),
                Answer<CPriceTable>([&](CPriceTable& d) {
                    EXPECT_EQ(d.m_itemKey, key);
                    // Ref Number appears twice, so the headings run one ahead of the types:
                    // m_headings[1] goes with m_types[0], "d", and m_headings[3], Price, with
                    // m_types[2], "p". Grid columns follow the types, so Price is column 2.
                    EXPECT_EQ(d.m_headings, (StringList{"Ref Number", "Ref Number", "Size", "Price"}));
                    EXPECT_EQ(d.m_types, (StringList{"d", "s", "p", ""}));
                    // Rows 0 and 1 have to exist before cells are typed into them. Cell (2, 1) is
                    // left alone, which gives the blank price at the end of kTable.
                    Press(d, CPriceTable::IDC_ADD_LINE);
                    Press(d, CPriceTable::IDC_ADD_LINE);
                    TypeCell(d, 0, 0, "A-100");
                    TypeCell(d, 1, 0, "Small");
                    TypeCell(d, 2, 0, "4.50");
                    TypeCell(d, 0, 1, "A-101");
                    TypeCell(d, 1, 1, "Large");
                    return Press(d, wxID_OK);
                }));
    EXPECT_EQ(Value(key, "AX"), kTable);
    // Using the Price Table button leaves the second page as the one the item editor starts on.
    EXPECT_EQ(view->m_itemSheetStartPage, 1);

    // The item's page, shown again when the item is selected, has the table.
    const wxTreeItemId node = view->m_currentItem;
    // Selecting an item whose picture is already shown does not write its page again, so another
    // item is selected in between. AddItem changes m_currentItem, hence the copy in node
    // beforehand.
    AddItem("other.jpg");
    view->SelectItem(node);
    const wxString page = mainview::ShownPreviewPage(view);
    // The table, titled "Additional Items", stands in the page with its own end.
    const int title = page.Find("Additional Items");
    ASSERT_NE(title, wxNOT_FOUND) << page;
    // Searching from the title onwards keeps a match elsewhere in the page from passing for the
    // table. The reference must be followed directly by another cell, and the page must close
    // straight after the table.
    EXPECT_TRUE(page.Mid(static_cast<std::size_t>(title)).Contains("A-101<o:p></o:p></span></p></td><td"));
    EXPECT_TRUE(page.Mid(static_cast<std::size_t>(title)).Contains("</tr></table></body></html>"));

    // The pane's add-to-cart link opens the table in shopping mode.
    wxTEST_DIALOG(ClickAddToCart(), Answer<CPriceTable>([](CPriceTable& d) {
        EXPECT_EQ(d.GetTitle(), "Shopping Cart Item Selection");
        // Shopping mode adds quantity in column 3 and amount in column 4: 2 × 4.50 gives 9.00.
        TypeCell(d, 3, 0, "2");
        EXPECT_EQ(d.m_grid->GetCellText(CCellPos(4, 0)), "9.00");
        return Press(d, CPriceTable::IDC_ADD_LINE);
    }));
    // A line is name, number, quantity and price, each ended by a tab. The name comes from the
    // Size column and the price from the table, not from the item's label or its $9. The row
    // without a quantity adds nothing.
    EXPECT_EQ(g_pDocument->m_cart.Lines(), StringList{"Small\tA-100\t2\t4.50\t"});

    // The cart list and the order form show it.
    wxTEST_DIALOG(Command(ID_VIEW_SHOPPING_CART), Answer<CShopCartListDia>([](CShopCartListDia& d) {
        // One cart line gives four rows: the line itself in row 0 and the total in row 3.
        EXPECT_EQ(d.m_list->GetItemCount(), 4);
        EXPECT_EQ(d.m_list->GetItemText(0, 4), "9.00");
        EXPECT_EQ(d.m_list->GetItemText(3, 4), "9.00");
        return wxID_OK;
    }));
    Command(ID_ORDER_FORM);
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains("A-100&nbsp;Small"));
}

TEST_F(PriceTableRoad, DefineKeepsTheOldColumnsOnCancelOrWithoutColumns)
{
    Define();
    wxTEST_DIALOG(Command(ID_DEFINE_PRICE_TABLE), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        EXPECT_EQ(d.m_headings, (StringList{"Ref Number", "Ref Number", "Size", "Price", " "}));
        EXPECT_EQ(d.m_types, (StringList{"d", "d", "s", "p"}));
        d.m_newHeading->ChangeValue("Colour");
        Press(d, CPriceOptionDia::IDC_ADD_HEADING);
        return wxID_CANCEL;
    }));
    EXPECT_EQ(Value("GENAXGEN", "AX"), kDefinitions);
    wxTEST_DIALOG(Command(ID_DEFINE_PRICE_TABLE), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        // With every column set to be removed, OK has nothing left to store, and the earlier
        // definitions must stay rather than be replaced by an empty list.
        for (const char* row : {"Ref Number", "Size", "Price"})
            d.m_grid->SetRowValue(d.m_grid->FindRow(row), CPriceOptionDia::kRemoveField);
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(Value("GENAXGEN", "AX"), kDefinitions);
}

TEST_F(PriceTableRoad, ItemEditorWithoutDefinitionsShowsTheMessage)
{
    AddItem("ring.jpg");
    WithDialogs([&] { Command(ID_EDIT_ITEM_INFORMATION); }, PriceTableButton(),
                wxExpectModal<CAlertDialog>(CDriveView::kPriceTableNotSet));
}

TEST_F(PriceTableRoad, AChangeBeforeAnAddedLineIsKept)
{
    Define();
    const wxString key = AddItem("ring.jpg");
    g_pDocument->m_catalog.m_settingsRecords.push_back(key + "\tRE\tAX\t" + kTable);
    WithDialogs([&] { Command(ID_EDIT_ITEM_INFORMATION); }, PriceTableButton(),
                Answer<CPriceTable>([](CPriceTable& d) {
                    // The edit is still open in the grid when the line is added, so adding must
                    // take over the typed text first. The blank price becomes "6", and the new,
                    // untouched row is stored as three blank cells.
                    TypeCell(d, 2, 1, "6");
                    Press(d, CPriceTable::IDC_ADD_LINE);
                    return Press(d, wxID_OK);
                }));
    EXPECT_EQ(Value(key, "AX"), "GENAXGEN-:|A-100|Small|4.50~|A-101|Large|6~|   |   |   ~");
}

TEST_F(PriceTableRoad, ItemsWithoutATableUseTheAddDialog)
{
    Define();
    const wxString plain = AddItem("plain.jpg");
    SetProperty(plain, "ItemPrice", "$12.50");
    SetProperty(plain, "ItemNumber", "P-1");
    SetProperty(plain, "ItemHeading", "Plain ring");
    wxTEST_DIALOG(ClickAddToCart(), Answer<CShopDia>([](CShopDia& d) {
        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Plain ring");
        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NUMBER)->GetValue(), "P-1");
        // The amount is offered as stored, with its currency sign, and goes into the cart line
        // that way.
        EXPECT_EQ(d.Box(CShopDia::IDC_AMOUNT)->GetValue(), "$12.50");
        d.Box(CShopDia::IDC_QUANTITY)->ChangeValue("3");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(g_pDocument->m_cart.Lines(), StringList{"Plain ring\tP-1\t3\t$12.50\t"});

    // A label comes first; without heading or label the item is named by its file.
    const wxString labelled = AddItem("labelled.jpg", "Ring L");
    SetProperty(labelled, "ItemPrice", "1");
    // A link starting with @@@1 leads to the same add dialog as addcart.
    wxTEST_DIALOG(ClickAddToCart("@@@1x"), Answer<CShopDia>([](CShopDia& d) {
        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Ring L");
        return wxID_CANCEL;
    }));
    const wxString bare = AddItem("bare.jpg");
    SetProperty(bare, "ItemPrice", "1");
    wxTEST_DIALOG(ClickAddToCart(), Answer<CShopDia>([&](CShopDia& d) {
        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), folder + "/bare.jpg");
        return wxID_CANCEL;
    }));

    // No price: nothing at all.
    AddItem("free.jpg");
    // The item has no ItemPrice record, so the link is still caught but opens neither a dialog nor
    // a message.
    wxTEST_DIALOG(ClickAddToCart(), ExpectNoDialog());
    EXPECT_EQ(g_pDocument->m_cart.Lines().size(), 1u);

    // The cart list: 3 × $12.50.
    wxTEST_DIALOG(Command(ID_VIEW_SHOPPING_CART), Answer<CShopCartListDia>([](CShopCartListDia& d) {
        EXPECT_EQ(d.m_list->GetItemText(0, 4), "37.50");
        EXPECT_EQ(d.m_list->GetItemText(3, 2), "Total:");
        d.m_list->Select(0);
        // Removal works on the selected row and changes the cart at once, not when the dialog
        // closes.
        Press(d, CShopCartListDia::IDC_REMOVE);
        return wxID_CANCEL;
    }));
    // Cancel keeps the removal.
    EXPECT_TRUE(g_pDocument->m_cart.Lines().empty());
}

TEST_F(PriceTableRoad, TableRowsWithoutDefinitionsFallBackToTheAddDialog)
{
    const wxString key = AddItem("ring.jpg");
    g_pDocument->m_catalog.m_settingsRecords.push_back(key + "\tRE\tAX\t" + kTable);
    SetProperty(key, "ItemPrice", "$3");
    // The order matters: first the message that no columns are defined, then the add dialog, which
    // can open because the item has a price.
    WithDialogs([&] { ClickAddToCart(); }, wxExpectModal<CAlertDialog>(orders::kPriceOptionNotSet),
                Answer<CShopDia>([](CShopDia&) { return wxID_CANCEL; }));
    EXPECT_TRUE(g_pDocument->m_cart.Lines().empty());
}

TEST_F(PriceTableRoad, CancellingTheTableAddsNothingAndOpensNothingElse)
{
    Define();
    const wxString key = AddItem("ring.jpg");
    g_pDocument->m_catalog.m_settingsRecords.push_back(key + "\tRE\tAX\t" + kTable);
    SetProperty(key, "ItemPrice", "$3");
    // Set to 0 so that the 1 expected at the end can only come from the link's handling.
    view->m_itemSheetStartPage = 0;
    // The item has a price, so the add dialog would be possible as a fallback; a second dialog
    // after the cancelled table would fail the test.
    wxTEST_DIALOG(ClickAddToCart(), Answer<CPriceTable>([](CPriceTable& d) {
        TypeCell(d, 3, 0, "2");
        return wxID_CANCEL;
    }));
    EXPECT_TRUE(g_pDocument->m_cart.Lines().empty());
    EXPECT_EQ(view->m_itemSheetStartPage, 1);
}

TEST_F(PriceTableRoad, TheSecondLinkOrdersTheSecondItem)
{
    Define();
    AddItem("first.jpg");
    const wxString second = itementry::MakeItemKey("Rings", "Gold", folder + "/second.jpg");
    // The second item is set up by hand and has no tree node. The selected first item has no
    // price, so a dialog can only come from the second.
    view->m_secondItem = folder + "/second.jpg";
    view->m_secondItemKey = second;
    SetProperty(second, "ItemPrice", "$5");
    SetProperty(second, "ItemHeading", "Second ring");
    wxTEST_DIALOG(ClickAddToCart("addcart2"), Answer<CShopDia>([](CShopDia& d) {
        EXPECT_EQ(d.Box(CShopDia::IDC_ITEM_NAME)->GetValue(), "Second ring");
        return Press(d, wxID_OK);
    }));
    // The number was not set and the quantity not filled in, so both fields stay empty between
    // their tabs and the line is still added.
    EXPECT_EQ(g_pDocument->m_cart.Lines(), StringList{"Second ring\t\t\t$5\t"});
    view->m_secondItem.clear();
    view->m_secondItemKey.clear();
}

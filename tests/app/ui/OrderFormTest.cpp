// The selling side reached through the frame as a click reaches it: the
// order form of the test cart in the pane and its print preview, the
// shipping bands from "Order Form Setup", and an item page's price options.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ui/NewAIDialog.h"
#include "orders/PriceTableHtml.h"
#include "orders/ui/ShippingDia.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/PagePrint.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/TestEnv.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

#include <vector>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;
using platform::PrintCommand;

namespace {

class OrderFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<WithCreatorApp>();
        frame = app->Frame();
        view = frame->m_pView;
        pane = frame->m_pPane;
        platform::SetPrintStandIn({[this](PrintCommand command) {
                                       asked.push_back(command);
                                       return wxString();
                                   },
                                   [](platform::PageSetupChoice&) { return true; }});
        guitest::Yield(50);
    }
    void TearDown() override
    {
        platform::SetPrintStandIn({});
        app.reset();
    }

    // The command as a click on its menu entry or tool bar button sends it.
    void Command(int command)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    // The typical order: a cart of two lines, a company in California taxed
    // 8 %, 20 % VAT and the second band a percentage.
    void TypicalOrder()
    {
        g_pDocument->m_cart.m_cartLines = {"Widget\tW-1\t2\t$12.50\tGift wrap", "Gadget\tG-7\t\t10\t"};
        auto& company = view->m_catalog.m_companyInfo;
        company[0] = "Acme";
        company[3] = "ca";
        company[10] = " california ";
        company[16] = "8";
        view->m_profile.m_vatTax = "20";
        view->m_catalog.m_shippingAmounts = {"1", "5", "3", "4", "5", "6"};
        view->m_catalog.m_shippingPercent = {0, 1, 0, 0, 0, 0};
    }

    // Shows another page, so that the pane's showing the form is seen.
    void ShowOtherPage()
    {
        const wxString other = testenv::NewFolder("other") + "/other.html";
        testenv::WriteFile(other, "<html><body>other</body></html>");
        pane->ShowFile(other);
        // Loaded, not only asked for: a load of the frame's start page still
        // under way could otherwise end after it and take the pane back.
        ASSERT_TRUE(guitest::WaitFor([&] { return PaneUrl().EndsWith("/other.html") && !PaneBusy(); }));
    }
    bool PaneBusy() const { return pane->GetWebView()->IsBusy(); }
    wxString PaneUrl() const { return pane->GetWebView()->GetCurrentURL(); }

    std::unique_ptr<WithCreatorApp> app;
    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    HTImage* pane = nullptr;
    std::vector<PrintCommand> asked;
};

}  // namespace

TEST_F(OrderFormTest, ShowsTheTestCartAsABuyerSeesIt)
{
    TypicalOrder();
    ShowOtherPage();
    view->m_displayKind = "SEARCH";
    view->m_hintText = "a hint";
    wxTEST_DIALOG(Command(ID_ORDER_FORM), ExpectNoDialog());

    const wxString page = mainview::ShownPreviewPage(view);
    for (const char* piece :
         {"NOTE: [This is a preview of the order form for your CD catalog]", "W-1&nbsp;Widget", "<B>25.00</B>",
          "<B>10.00</B>", "G-7&nbsp;Gadget</TD><TD WIDTH=\"10%\" VALIGN=\"RIGHT\"><RIGHT>1</TD>",
          "SubTotal</B></FONT></TD><TD WIDTH=\"25%\" VALIGN=\"TOP\">&nbsp;35.00", "Tax:&nbsp;&nbsp;8.00% </B>",
          "&nbsp;2.80", "&nbsp;1.75", "VAT Tax:&nbsp;&nbsp;20.00% </B>", "&nbsp;7.35",
          "<B>&nbsp;46.90</B></TD></TR></TABLE>"})
        EXPECT_TRUE(page.Contains(piece)) << piece;
    EXPECT_TRUE(guitest::WaitFor([&] { return PaneUrl().EndsWith("/htmView.html"); })) << PaneUrl();
    EXPECT_EQ(view->m_displayKind, "ORDERFORM");
    EXPECT_EQ(view->m_previousDisplayKind, "SEARCH");
    EXPECT_EQ(view->m_hintText, "");
    // The company strings stay as typed.
    EXPECT_EQ(view->m_catalog.m_companyInfo[3], "ca");
    EXPECT_EQ(view->m_catalog.m_companyInfo[10], " california ");

    // Print previews the form, and the pane's kind from before comes back.
    Command(ID_FILE_PRINT);
    ASSERT_TRUE(guitest::WaitFor([&] { return !asked.empty(); }, 20000));
    EXPECT_EQ(asked, std::vector<PrintCommand>{PrintCommand::Preview});
    EXPECT_EQ(view->m_displayKind, "SEARCH");
}

TEST_F(OrderFormTest, AnEmptyCartChargesNothing)
{
    view->m_profile.m_vatTax.clear();
    g_pDocument->m_cart.m_cartLines.clear();
    Command(ID_ORDER_FORM);
    const wxString page = mainview::ShownPreviewPage(view);
    EXPECT_TRUE(page.Contains("SubTotal</B></FONT></TD><TD WIDTH=\"25%\" VALIGN=\"TOP\">&nbsp;0.00"));
    EXPECT_TRUE(page.Contains("<B>&nbsp;0.00</B></TD></TR></TABLE>"));
    EXPECT_FALSE(page.Contains("VAT Tax"));
}

TEST_F(OrderFormTest, WhileTheTreeIsBuiltThePageIsWrittenButNotShown)
{
    TypicalOrder();
    ShowOtherPage();
    view->m_bSelectFirstNode = 1;
    Command(ID_ORDER_FORM);
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains("46.90"));
    // A page the pane is told to show is its address from the call on: no
    // wait is needed, only the events the command left are run first.
    guitest::Yield(0);
    EXPECT_TRUE(PaneUrl().EndsWith("/other.html")) << PaneUrl();
    view->m_bSelectFirstNode = 0;
}

TEST_F(OrderFormTest, CartOutlivesTheCatalog)
{
    TypicalOrder();
    ASSERT_EQ(view->LoadCatalogFile(mainview::CopyFixture("rings.mox")), 1);
    EXPECT_EQ(g_pDocument->m_cart.Lines().size(), 2u);
    Command(ID_ORDER_FORM);
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains("W-1&nbsp;Widget"));
}

TEST_F(OrderFormTest, ShippingChargesFromOrderFormSetup)
{
    TypicalOrder();
    view->m_catalog.m_shippingPercent = {0, 1, 0, 0, 0, 0};
    WithDialogs([&] { Command(ID_SETUP_ORDER_FORM); },
                Answer<CNewAIDialog>([](CNewAIDialog& d) {
                    EXPECT_TRUE(d.FindWindow(CNewAIDialog::IDC_SHIPPING)->IsEnabled());
                    EXPECT_EQ(Press(d, CNewAIDialog::IDC_SHIPPING), 0);
                    return wxID_CANCEL;
                }),
                Answer<CShippingDia>([](CShippingDia& d) {
                    // The catalog's bands are shown.
                    EXPECT_EQ(d.AmountBox(0)->GetValue(), "1");
                    EXPECT_EQ(d.AmountBox(5)->GetValue(), "6");
                    EXPECT_TRUE(d.m_percentRadio[1]->GetValue());
                    EXPECT_TRUE(d.m_flatFeeRadio[2]->GetValue());
                    // Band 6 emptied: the warning, and the dialog stays.
                    d.AmountBox(5)->ChangeValue("");
                    EXPECT_EQ(Press(d, wxID_OK), 0);
                    d.AmountBox(5)->ChangeValue("9.50");
                    d.OnPercent(2);
                    return Press(d, wxID_OK);
                }),
                wxExpectModal<CAlertDialog>(CShippingDia::kWarning));
    // Taken back after the bands' OK, even though the setup was cancelled.
    EXPECT_EQ(view->m_catalog.m_shippingAmounts[5], "9.50");
    EXPECT_EQ(view->m_catalog.m_shippingPercent, (std::array<int, 6>{0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(view->HasUnsavedChanges());
}

TEST_F(OrderFormTest, CancelledShippingBandsChangeNothing)
{
    TypicalOrder();
    WithDialogs([&] { Command(ID_SETUP_ORDER_FORM); },
                Answer<CNewAIDialog>([](CNewAIDialog& d) {
                    Press(d, CNewAIDialog::IDC_SHIPPING);
                    return wxID_CANCEL;
                }),
                Answer<CShippingDia>([](CShippingDia& d) {
                    d.OnPercent(2);
                    d.AmountBox(0)->ChangeValue("");
                    return wxID_CANCEL;
                }));
    EXPECT_EQ(view->m_catalog.m_shippingAmounts[0], "1");
    EXPECT_EQ(view->m_catalog.m_shippingPercent, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
}

TEST_F(OrderFormTest, ItemWithPriceRowsShowsItsTable)
{
    const wxString folder = testenv::NewFolder("items");
    const wxString path = folder + "/ring.jpg";
    testenv::WriteFile(path, "picture");
    const wxTreeItemId ring = view->AddItem("Rings", "Gold", path, "Gold ring", "rings", "A ring");
    const wxString key = "RingsGold" + path;
    RecordList& records = view->m_catalog.m_settingsRecords;
    SetRecordValue(records, key, "ItemPrice", "$10");
    // The item's table comes before the definitions in the list.
    records.push_back(key + "\tRE\tAX\tGENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~");
    records.push_back("GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Size>>s|Price>>p|");
    SetRecordValue(records, key, "TabTitle", "Ring sizes");
    view->SelectItem(ring);
    const wxString page = mainview::ShownPreviewPage(view);
    EXPECT_TRUE(page.Contains(orders::PriceHeadingCellHtml("Ref Number"))) << page;
    for (const char* cell : {"A-100", "Small", "4.50", "A-101", "Large", "   "})
        EXPECT_TRUE(page.Contains(orders::PriceValueCellHtml(cell))) << cell;
    EXPECT_TRUE(page.Contains("Verdana'>Ring sizes<o:p>"));
    EXPECT_TRUE(guitest::WaitFor([&] { return PaneUrl().EndsWith("/htmView.html"); })) << PaneUrl();

    // An item without rows of its own has no table.
    const wxString plain = folder + "/plain.jpg";
    testenv::WriteFile(plain, "picture");
    const wxTreeItemId other = view->AddItem("Rings", "Gold", plain, "Plain ring", "rings", "Plain");
    SetRecordValue(records, "RingsGold" + plain, "ItemPrice", "$5");
    view->SelectItem(other);
    EXPECT_FALSE(mainview::ShownPreviewPage(view).Contains("MsoNormalTable"));
}

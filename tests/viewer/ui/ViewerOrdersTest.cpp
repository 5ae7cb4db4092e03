// The viewer's order commands through its frame, on shops published by the
// creator's own code: the order form, the e-mailed order and Send Item
// through a stand-in mail program, and Print by what the pane shows,
// printed into PDF files.
#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "orders/ui/ShopDia.h"
#include "platform/TextFile.h"
#include "platform/ui/PagePrint.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TestEnv.h"
#include "tests/viewer/ui/ViewerUiFixture.h"
#include "viewer/SendMail.h"
#include "viewer/ui/NewAIDialog.h"
#include "viewer/ui/PrintChoice.h"
#include "viewer/ui/SendMailDialog.h"

#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;
using viewertest::ShopItem;
using Alert = guitest::ExpectModalText<CAlertDialog, &CAlertDialog::m_message>;

namespace {

// Two items that cover both ends of the data: the first has a caption, price and number, the
// second an empty caption and no price. The price of 12.50 is the basis of the amounts expected
// below, so a change here shifts sub-totals, taxes and grand totals alike.
const std::vector<ShopItem> kItems = {
    {"Rings", "Gold", "a.jpg", "Gold band", {{"ItemPrice", "$12.50"}, {"ItemNumber", "R-1"}, {"ItemHeading", "Ring"}}},
    {"Rings", "Gold", "b.jpg", "", {{"ItemHeading", "Plain pin"}, {"ItemNumber", "P-7"}}},
};

// The settings that change what an order costs. The case table of the tax test fills this struct
// by position, so the order of the fields must stay as it is. The defaults charge a buyer in CA 7%
// tax and a shipping amount of 5.00.
struct Seller
{
    wxString taxState = "CA";
    // Both "7" and "0.07" are accepted for seven percent: either gives 1.75 on a sub-total of
    // 25.00.
    wxString rate = "7";
    // With 0 the shipping value is an amount of money, with 1 a percentage of the sub-total: "10"
    // then charges 2.50 on 25.00.
    int percent = 0;
    wxString shipping = "5";
    // Left empty, no VAT row appears on the order pages.
    wxString vat;
};

// Writes the settings straight into the catalog's numbered company fields. The address in fields 7
// to 11 comes back at the head of Order.txt, and field 15 is the recipient of the mailed order, so
// these literals must agree with the texts the mail test expects.
void SetSeller(catalog::Catalog& c, const Seller& s)
{
    c.m_companyInfo[3] = s.taxState;
    c.m_companyInfo[7] = "1 Main St";
    c.m_companyInfo[8] = "Suite 2";
    c.m_companyInfo[9] = "Fresno";
    c.m_companyInfo[10] = "CA";
    c.m_companyInfo[11] = "93650";
    c.m_companyInfo[13] = "555-0100";
    c.m_companyInfo[15] = "orders@ann.example";
    c.m_companyInfo[16] = s.rate;
    // Every shipping band gets the same values, so the charge does not depend on the band into
    // which an order's sub-total falls.
    c.m_shippingPercent.fill(s.percent);
    c.m_shippingAmounts.fill(s.shipping);
}

// Publishes a shop under the given name and returns its folder. A false cart publishes a catalog
// that refuses the order form.
wxString PublishShop(const wxString& name, const std::vector<ShopItem>& items, const Seller& seller = {},
                     bool cart = true)
{
    viewertest::Shop shop;
    shop.items = items;
    shop.cart = cart;
    shop.options.vatTax = seller.vat;
    // VAT travels as a creator option, while the other settings are written by this hook. The
    // lambda holds its own copy of the seller, because the argument may be a defaulted temporary.
    shop.prepare = [seller](catalog::Catalog& c) { SetSeller(c, seller); };
    return shop.Publish(name);
}

// Items a1.jpg ... of one sub-category, each with its heading and price.
std::vector<ShopItem> ManyItems(int count)
{
    std::vector<ShopItem> items;
    // Numbering starts at 1. The caption "Item 3" differs from the heading "Heading3", so a count
    // of headings is not raised by captions on the same page.
    for (int i = 1; i <= count; ++i)
        items.push_back({"Rings", "Gold", wxString::Format("i%d.jpg", i), wxString::Format("Item %d", i),
                         {{"ItemHeading", wxString::Format("Heading%d", i)}, {"ItemPrice", "$1.00"}}});
    return items;
}

// Adds the steps shared by the order tests: filling in the address, putting a ring into the cart,
// reading the page shown and catching prints as PDF files.
class ViewerOrdersTest : public viewertest::ViewerUiTest
{
protected:
    void TearDown() override
    {
        platform::SetPrintStandIn({});
        ViewerUiTest::TearDown();
    }

    // The address dialog answered with a last name, city and state, ended
    // with the button given.
    Answer<viewer::CNewAIDialog> Address(const wxString& lastName, const wxString& state, int button = wxID_OK)
    {
        // The lambda captures by copy because it runs after this function has returned, when the
        // strings passed in may be gone. ChangeValue sets a box without sending the text event
        // that SetValue would send.
        return Answer<viewer::CNewAIDialog>([=](viewer::CNewAIDialog& d) {
            d.Box(1012)->ChangeValue(lastName);
            d.Box(1017)->ChangeValue("Bo");
            d.Box(1022)->ChangeValue("2 Elm");
            d.Box(1025)->ChangeValue("Ojai");
            d.Box(1027)->ChangeValue(state);
            d.Box(1026)->ChangeValue("93023");
            d.Box(9002)->ChangeValue("USA");
            return Press(d, button);
        });
    }
    // Needs a shop published from kItems, since it selects the item by its caption "Gold band".
    // Selecting also opens the item, which leaves the display kind at "PICTURE". The shop dialog
    // that then opens is answered with the quantity and OK.
    void AddRing(const wxString& quantity)
    {
        SelectItem("Rings", "Gold", "Gold band");
        WithDialogs([&] { frame->AddItemToCart(1); }, Answer<CShopDia>([&](CShopDia& d) {
                        d.Box(CShopDia::IDC_QUANTITY)->ChangeValue(quantity);
                        return Press(d, wxID_OK);
                    }));
    }
    // The ring file the pane shows now, once it is loaded.
    wxString ShownPage()
    {
        // The ring's file name carries one leading character that Showing and Page do not take, so
        // it is cut off here.
        const wxString name = frame->Pages().m_ring.CurrentPageFileName().Mid(1);
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. If the
        // page never loads, the failure is recorded and the file is read all the same.
        EXPECT_TRUE(guitest::WaitFor([&] { return Showing(name); })) << name;
        return Page(name);
    }
    // Prints go into PDF files of the test's own, one per print, named in
    // order; the commands asked for are kept.
    void PrintIntoFiles()
    {
        pdfFolder = testenv::NewFolder("printed");
        platform::SetPrintStandIn({[this](platform::PrintCommand command) {
                                       // The command is stored before the name is built, so the
                                       // size is already the number of this print: the first goes
                                       // to 1.pdf. The list is not cleared between prints, and
                                       // numbers therefore run on through a whole test.
                                       asked.push_back(command);
                                       return wxString::Format("%s/%zu.pdf", pdfFolder, asked.size());
                                   },
                                   {}});
    }
    // The PDF of the print asked for n-th (1 first), once written.
    wxString Printed(size_t n)
    {
        const wxString pdf = wxString::Format("%s/%zu.pdf", pdfFolder, n);
        // The file may not be complete when the print command returns, so its page count is polled
        // until a readable PDF with at least one page is there.
        EXPECT_TRUE(guitest::WaitFor([&] { return pdfinfo::PageCount(pdf) > 0; })) << pdf;
        return pdf;
    }
    wxString pdfFolder;
    // Grows by one entry for each print asked for, in order. Its size gives the PDF names, so
    // entries must not be removed during a test.
    std::vector<platform::PrintCommand> asked;
};

// How often "Heading" and the number stand in the text (not as the start
// of a longer number).
size_t Occurrences(const wxString& text, int number)
{
    const wxString heading = wxString::Format("Heading%d", number);
    size_t n = 0;
    for (size_t at = text.find(heading); at != wxString::npos; at = text.find(heading, at + 1)) {
        const size_t after = at + heading.length();
        // Without this check "Heading1" would also be counted inside "Heading10" to "Heading13"
        // when thirteen items are printed. A match at the very end of the text counts, as no digit
        // can follow it.
        if (after >= text.length() || !wxIsdigit(text[after]))
            ++n;
    }
    return n;
}

// Fills the dialog's own fields that the reader types.
void SignIn(CSendMailDialog& d)
{
    // Login and sender are enough to get past their own checks in the dialog. The recipient is
    // left alone, because an order brings its own and an item mail may still need one.
    d.Box(CSendMailDialog::IDC_LOGIN)->ChangeValue("bo");
    d.Box(CSendMailDialog::IDC_FROM)->ChangeValue("bo@home.example");
}

}  // namespace

// Walks through the order form three times: cancelled, answered first without and then with a last
// name, and finally with the address already accepted. Two rings at 12.50 give the sub-total of
// 25.00 that the page must show.
TEST_F(ViewerOrdersTest, OrderFormAsksForTheAddressFirstThenShowsThePage)
{
    Start(PublishShop("shop", kItems));
    AddRing("2");
    // Cancel ends the command silently.
    WithDialogs([&] { ClickMenu(yolcmd::ID_ORDER_FORM); },
                Answer<viewer::CNewAIDialog>([](viewer::CNewAIDialog& d) { return Press(d, wxID_CANCEL); }));
    // The picture opened by AddRing is still what the pane shows, so the cancelled command has not
    // switched to the form.
    EXPECT_EQ(frame->Pages().m_view.displayKind, "PICTURE");

    // Without a last name the dialog comes back after the message.
    WithDialogs([&] { ClickMenu(yolcmd::ID_ORDER_FORM); }, Address("", "ca"),
                Alert("Please enter your complete address information.\n"), Address("Lee", " ca "));
    EXPECT_TRUE(frame->AddressAccepted());
    EXPECT_EQ(frame->Pages().m_view.displayKind, "ORDERFORM");
    const wxString page = ShownPage();
    EXPECT_TRUE(page.Contains(R"(<P>Ann's Rings</B></FONT></TD></TR>)")) << page;
    EXPECT_TRUE(page.Contains("R-1&nbsp;Gold band</TD>"));
    EXPECT_TRUE(page.Contains("<P>SubTotal</B></FONT></TD><TD WIDTH=\"25%\" VALIGN=\"TOP\">&nbsp;25.00</TD>"));
    // Seven percent of 25.00 is 1.75. The tax is charged although the state was typed as " ca ",
    // which the comparison with the seller's CA has to allow for.
    EXPECT_TRUE(page.Contains("Tax:&nbsp;&nbsp;7.00% </B></FONT></TD><TD VALIGN=RIGHT WIDTH=\"25%\">&nbsp;1.75"));
    // The pictures come from the start folder's Data folder; the state is
    // kept as the order compared it.
    EXPECT_TRUE(page.Contains("SOFBLUE2.jpg\"</a>"));
    // The typed " ca " is stored trimmed and in capitals.
    EXPECT_EQ(frame->Profile().m_billingState, "CA");

    // With the address there, no dialog.
    WithDialogs([&] { ClickMenu(yolcmd::ID_ORDER_FORM); });
    EXPECT_TRUE(ShownPage().Contains("Grand Total:"));
}

TEST_F(ViewerOrdersTest, ACatalogWithoutACartHasNoOrderForm)
{
    Start(PublishShop("nocart", kItems, {}, false));
    // Each page written moves the ring on, so an unchanged index afterwards shows that no page was
    // produced.
    const int ring = frame->Pages().m_ring.Index();
    // The answers stand in the order the dialogs open: the address is asked for first, and only
    // then is the missing cart reported.
    WithDialogs([&] { ClickMenu(yolcmd::ID_ORDER_FORM); }, Address("Lee", "CA"),
                Alert("Sorry, this catalog is not equip with an Order Form.\nPlease contact the merchant."));
    EXPECT_EQ(frame->Pages().m_ring.Index(), ring) << "nothing is written";
}

TEST_F(ViewerOrdersTest, BothPagesTaxShipAndChargeVatAsTheSellerSetUp)
{
    // Runs each seller setup through the short page and the full page, which must agree on every
    // amount. Only the setup and the buyer's state vary; the goods stay at 25.00.
    struct Case
    {
        const char* what;
        Seller seller;
        wxString billingState;
        // The amounts as the pages print them. A tax of " " stands for a cell without an amount,
        // and an empty vat for a page without a VAT row.
        wxString tax, shipping, vat, grandTotal;
    };
    // Two rings at 12.50: a sub-total of 25.00.
    const Case cases[] = {
        {"state code", {"CA", "7", 0, "5", ""}, "CA", "1.75", "5.00", "", "31.75"},
        {"full state name", {"CA", "7", 0, "5", ""}, "California", "1.75", "5.00", "", "31.75"},
        {"lower case", {"CA", "0.07", 0, "5", ""}, " ca ", "1.75", "5.00", "", "31.75"},
        {"empty merchant state", {"", "7", 0, "5", ""}, "NV", " ", "5.00", "", "30.00"},
        {"percent band", {"NY", "7", 1, "10", ""}, "CA", " ", "2.50", "", "27.50"},
        {"VAT", {"NY", "7", 0, "5", "20"}, "CA", " ", "5.00", "6.00", "36.00"},
    };
    // Gives each case a folder name of its own, so that no shop is published over the one the
    // viewer has open.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString folder = PublishShop(wxString::Format("shop%d", ++n), kItems, c.seller);
        if (frame)
            Restart(folder);
        else
            Start(folder);
        AddRing("2");
        // The address dialog's own button shows the short page.
        WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); },
                    Address("Lee", c.billingState, viewer::CNewAIDialog::IDC_ORDER_FORM));
        // The button both accepts the address and writes the short page. It is read at once,
        // because the order form command below puts another page into the pane.
        const wxString shortPage = ShownPage();
        EXPECT_TRUE(shortPage.Contains("<FONT SIZE=4><CENTER></CENTER></FONT>"));
        // The order form command then shows the full one.
        WithDialogs([&] { ClickMenu(yolcmd::ID_ORDER_FORM); });
        const wxString fullPage = ShownPage();
        EXPECT_TRUE(fullPage.Contains("<FONT SIZE=5><CENTER></CENTER></FONT>"));
        for (const wxString& page : {shortPage, fullPage}) {
            EXPECT_TRUE(page.Contains("<TD VALIGN=RIGHT WIDTH=\"25%\">&nbsp;" + c.tax + "</TD>")) << page;
            EXPECT_TRUE(page.Contains("<P>Shipping</B></FONT></TD><TD WIDTH=\"25%\" VALIGN=\"TOP\">&nbsp;" + c.shipping));
            // The row must be there exactly when the case names an amount. With 20 percent the
            // base is goods plus shipping: 25.00 + 5.00 = 30.00, of which 6.00 is VAT.
            EXPECT_EQ(page.Contains("VAT Tax:"), !c.vat.empty());
            if (!c.vat.empty()) {
                EXPECT_TRUE(page.Contains("&nbsp;" + c.vat + "</TD></TR>"));
            }
            // The total adds up the rows above it: 25.00 + 1.75 + 5.00 = 31.75 with state tax,
            // 25.00 + 2.50 = 27.50 with percentage shipping, and 30.00 + 6.00 = 36.00 with VAT.
            EXPECT_TRUE(page.Contains("<B>&nbsp;" + c.grandTotal + "</B></TD></TR></TABLE>"));
        }
        // Only the full page names the rate beside the tax.
        EXPECT_EQ(fullPage.Contains("Tax:&nbsp;&nbsp;7.00% "), c.tax != " ");
        EXPECT_TRUE(shortPage.Contains("<P>Tax:</B></FONT></TD>"));
    }
}

// Follows an order from the refused empty cart to the arguments handed to the mail program and the
// text of the attached file, then restarts the viewer to see which dialog values were kept.
TEST_F(ViewerOrdersTest, TheOrderIsMailedToTheSellerAsOrderTxt)
{
    FakePrograms fake;
    fake.Add("xdg-email");
    Start(PublishShop("shop", kItems));
    // An empty cart has nothing to send.
    WithDialogs([&] { Command(yolcmd::ID_EMAIL_ORDER); },
                Alert("Your shopping cart is empty\nThere are no items to order.\n"
                      "Please add items to your shopping cart to e-mail your order."));
    // The cart is checked before the file is written, so a refused order leaves no Order.txt
    // behind.
    EXPECT_FALSE(wxFileName::FileExists(temp + "/Order.txt"));

    AddRing("2");
    WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Address("Lee", "ca"));
    // The dialog arrives filled in: the recipient is the seller's company field 15, and the
    // subject ends with the buyer's last name. The message type is fixed, so its box is disabled.
    WithDialogs([&] { Command(yolcmd::ID_EMAIL_ORDER); }, Answer<CSendMailDialog>([&](CSendMailDialog& d) {
                    EXPECT_EQ(d.GetTitle(), "Send Mail");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_TO)->GetValue(), "orders@ann.example");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_SUBJECT)->GetValue(), "ORDER inquiry from: Lee");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_ATTACHMENT)->GetValue(), temp + "/Order.txt");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_MESSAGE_TYPE)->GetValue(), "ORDER:");
                    EXPECT_FALSE(d.Box(CSendMailDialog::IDC_MESSAGE_TYPE)->IsEnabled());
                    // The login is checked first; the dialog stays open.
                    WithDialogs([&] { EXPECT_EQ(Press(d, wxID_OK), 0); },
                                Alert("Please enter your LOGIN ID\nin order to send e-mail!"));
                    SignIn(d);
                    d.Box(CSendMailDialog::IDC_CC)->ChangeValue("me@work.example");
                    return Press(d, wxID_OK);
                }));
    const std::string args = fake.Recorded("xdg-email");
    // The record starts with the number of arguments, ten here, followed by one argument per line.
    // The --cc pair is present because a copy address was typed, and the recipient comes last.
    EXPECT_EQ(args, "10\n--utf8\n--subject\nORDER inquiry from: Lee\n--cc\nme@work.example\n--body\nORDER:\n"
                    "--attach\n" + std::string((temp + "/Order.txt").utf8_str()) + "\norders@ann.example\n");

    // Only billing data was entered, so the city line of the shipping block holds nothing but its
    // comma and spaces. The amounts are 2 x 12.50 = 25.00, 1.75 tax and 5.00 shipping, together
    // 31.75.
    const wxString expected =
        "E-MAIL: O R D E R    F O R M\n\n"
        "Ann's Rings\n1 Main St\nSuite 2\nFresno, CA  93650\n" + wxString('_', 61) + "\n" +
        "BILLING ADDRESS:\n\nBo Lee\n2 Elm\nOjai, CA 93023 \nUSA\n\n\n" + wxString('-', 21) + "\n" +
        "SHIPPING ADDRESS:\n\n\n,   \n\n\n\n" +
        "Customer Account Number: \n\nDay Time Telephone: \nEvening Telephone: \n" + wxString('_', 82) +
        "\nPAYMENT MEATHOD:\n" + wxString('_', 82) + "\n" + wxString('_', 82) + "\nORDER DETAIL:\n" +
        wxString('_', 82) + "\n\n\n\n\n" + wxString('-', 76) + "\n" +
        "R-1  Gold band   QTY:2        UNIT PRICE:  $12.50    TOTAL: 25.00  \n\n" + "\n" + wxString('_', 85) + "\n" +
        wxString(' ', 43) + "   SubTotal: 25.00\n" + wxString(' ', 43) + "        Tax: 1.75\n" + wxString(' ', 43) +
        "   Shipping: 5.00\n" + wxString(' ', 43) + "Grand Total: 31.75\n\n\n";
    // The expected text is written with plain newlines, while the file has carriage return and
    // newline pairs. ToCatalogText brings it to the file's form, so the comparison is byte for
    // byte.
    EXPECT_EQ(testenv::ReadFile(temp + "/Order.txt"), platform::ToCatalogText(expected));

    // The values are remembered for the next run: sender, login and copy
    // always come from them; the order keeps its own recipient and subject.
    const wxString folder = frame->StartFolder();
    // The restart uses the same start folder, and the cart and address are entered again. A
    // different last name tells a freshly built subject from a remembered one.
    Restart(folder);
    AddRing("1");
    WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Address("Kim", "NV"));
    WithDialogs([&] { Command(yolcmd::ID_EMAIL_ORDER); }, Answer<CSendMailDialog>([](CSendMailDialog& d) {
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_LOGIN)->GetValue(), "bo");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_FROM)->GetValue(), "bo@home.example");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_CC)->GetValue(), "me@work.example");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_SUBJECT)->GetValue(), "ORDER inquiry from: Kim");
                    return Press(d, wxID_CANCEL);
                }));
}

TEST_F(ViewerOrdersTest, AFailedOrMissingMailProgramIsTold)
{
    struct Case
    {
        const char* what;
        bool onPath;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"the mail program fails", true, 4, viewer::kMailFailed},
        {"no mail program set up", true, 3, viewer::kMailNotInstalled},
        {"xdg-email missing", false, 0, viewer::kMailNotInstalled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created anew for each case, so its xdg-email ends with that case's exit code.
        FakePrograms fake;
        if (c.onPath) {
            fake.Add("xdg-email", true, c.exitCode);
        } else {
            // Only the fakes' folder: the desktop's own xdg-email is out of reach.
            wxSetEnv("PATH", fake.Folder());
        }
        if (frame) {
            const wxString folder = frame->StartFolder();
            Restart(folder);
        } else {
            Start(PublishShop("shop", kItems));
        }
        AddRing("1");
        WithDialogs([&] { ClickMenu(yolcmd::ID_SHIPPING_ADDRESS); }, Address("Lee", "CA"));
        // Set by the alert's answer and awaited inside the action. The outcome of the mail program
        // may be reported only after the command has returned, so the action must stay alive until
        // the alert has been seen.
        bool told = false;
        WithDialogs(
            [&] {
                Command(yolcmd::ID_EMAIL_ORDER);
                EXPECT_TRUE(guitest::WaitFor([&] { return told; }));
            },
            Answer<CSendMailDialog>([](CSendMailDialog& d) {
                SignIn(d);
                return Press(d, wxID_OK);
            }),
            Answer<CAlertDialog>([&](CAlertDialog& d) {
                EXPECT_EQ(d.m_message, c.message);
                told = true;
                return wxID_OK;
            }));
        // The order stays written: the reader can still send it another way.
        EXPECT_TRUE(testenv::ReadFile(temp + "/Order.txt").starts_with("E-MAIL: O R D E R    F O R M\r\n"));
        // The values were remembered before the send.
        EXPECT_EQ(frame->Profile().m_lastLogin, "bo");
    }
}

// Sends a selected item's own file and takes the dialog through its refusals on the way. One
// dialog stays open for all of them, and each refused press returns 0.
TEST_F(ViewerOrdersTest, SendItemMailsTheSelectedItemsFile)
{
    FakePrograms fake;
    fake.Add("xdg-email");
    const wxString folder = PublishShop("shop", kItems);
    Start(folder);
    // Nothing selected: the message, no dialog.
    WithDialogs([&] { ClickMenu(yolcmd::ID_EMAIL_ITEM); }, Alert("Please select an item to e-mail and try again.\n"));

    SelectItem("Rings", "Gold", "Gold band");
    WithDialogs([&] { ClickMenu(yolcmd::ID_EMAIL_ITEM); }, Answer<CSendMailDialog>([&](CSendMailDialog& d) {
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_ATTACHMENT)->GetValue(), folder + "Data/a.jpg");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_MESSAGE_TYPE)->GetValue(), "MAIL ATTACHEMENT:");
                    // No item mail has been sent yet, so there is no recipient to suggest.
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_TO)->GetValue(), "");
                    SignIn(d);
                    // The checks in their order: a bad copy address before a
                    // bad recipient, an empty sender refused.
                    d.Box(CSendMailDialog::IDC_CC)->ChangeValue("nobody");
                    WithDialogs([&] { EXPECT_EQ(Press(d, wxID_OK), 0); },
                                Alert("The CC: email has a bad format.\nPlease enter this feild again."));
                    // An empty copy address is accepted. With the sender emptied and the recipient
                    // still empty, the alert about the sender shows that it is checked before the
                    // recipient.
                    d.Box(CSendMailDialog::IDC_CC)->ChangeValue("");
                    d.Box(CSendMailDialog::IDC_FROM)->ChangeValue("");
                    WithDialogs([&] { EXPECT_EQ(Press(d, wxID_OK), 0); },
                                Alert("The From: email has a bad format.\nPlease enter this feild again."));
                    SignIn(d);
                    WithDialogs([&] { EXPECT_EQ(Press(d, wxID_OK), 0); },
                                Alert("The To: email has a bad format.\nPlease enter this feild again."));
                    d.Box(CSendMailDialog::IDC_TO)->ChangeValue("friend@example.com");
                    d.Box(CSendMailDialog::IDC_SUBJECT)->ChangeValue("Look");
                    // A path typed into the field is not what is sent.
                    d.Box(CSendMailDialog::IDC_ATTACHMENT)->ChangeValue("/etc/passwd");
                    return Press(d, wxID_OK);
                }));
    // Eight arguments instead of ten, because an empty copy address leaves out --cc and its value.
    // The attachment is the selected item's file, whatever was typed into the field.
    EXPECT_EQ(fake.Recorded("xdg-email"), "8\n--utf8\n--subject\nLook\n--body\nMAIL ATTACHEMENT:\n--attach\n" +
                                              std::string((folder + "Data/a.jpg").utf8_str()) +
                                              "\nfriend@example.com\n");
    // The next item mail starts with the remembered recipient and subject.
    WithDialogs([&] { ClickMenu(yolcmd::ID_EMAIL_ITEM); }, Answer<CSendMailDialog>([](CSendMailDialog& d) {
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_TO)->GetValue(), "friend@example.com");
                    EXPECT_EQ(d.Box(CSendMailDialog::IDC_SUBJECT)->GetValue(), "Look");
                    return Press(d, wxID_CANCEL);
                }));
}

// Takes the print command through its three ways: a choice dialog for an empty pane or an item, a
// direct preview for the order form and a direct print for a document.
TEST_F(ViewerOrdersTest, PrintFollowsWhatThePaneShows)
{
    std::vector<ShopItem> items = kItems;
    items.push_back({"Docs", "Papers", "terms.htm", "Terms", {}});
    Start(PublishShop("shop", items));
    PrintIntoFiles();

    // Neither the order form nor a document: the choice first.
    WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_PRINT); },
                Answer<CPrintChoice>([](CPrintChoice& d) {
                    EXPECT_EQ(d.GetTitle(), "Printing Preference");
                    return Press(d, wxID_CANCEL);
                }));
    EXPECT_TRUE(asked.empty()) << "CANCEL prints nothing";

    // The shown item's print page.
    SelectItem("Rings", "Gold", "Gold band");
    Command(yolcmd::ID_OPEN_ITEM);
    // Called only to wait until the item page has loaded; its text is not needed.
    ShownPage();
    WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_PRINT); },
                Answer<CPrintChoice>([](CPrintChoice& d) { return Press(d, wxID_OK); }),
                Alert("Previewing Page Layout Before Printing.  This may take a few minutes depending on the number "
                      "of items."));
    const wxString itemPage = ShownPage();
    EXPECT_TRUE(itemPage.Contains(R"(bgcolor="#666666")")) << itemPage;
    EXPECT_TRUE(itemPage.Contains(R"(<a href="addcart">)"));
    // Looks for the price in the PDF itself, which shows that the page was rendered and not merely
    // written as HTML.
    EXPECT_TRUE(pdfinfo::Text(Printed(1)).Contains("$12.50"));
    EXPECT_EQ(frame->Pages().m_view.displayKind, "PICTURE");

    // The order form: a preview at once, no dialog.
    AddRing("1");
    WithDialogs([&] { ClickMenu(yolcmd::ID_ORDER_FORM); }, Address("Lee", "CA"));
    ShownPage();
    WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_PRINT); });
    EXPECT_TRUE(pdfinfo::Text(Printed(2)).Contains("Grand Total:"));
    EXPECT_EQ(frame->Pages().m_view.displayKind, "ORDERFORM");

    // A document: the print dialog at once.
    SelectItem("Docs", "Papers", "Terms");
    Command(yolcmd::ID_OPEN_ITEM);
    // The print command chooses its way by this kind, so the rest of the test would mean nothing
    // if the document had not been opened as one.
    ASSERT_EQ(frame->Pages().m_view.displayKind, "PLUGIN");
    EXPECT_TRUE(guitest::WaitFor([&] { return Showing("terms.htm"); }));
    WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_PRINT); });
    // Called for its wait: it fails the test if the third print leaves no readable file.
    Printed(3);
    EXPECT_EQ(asked, (std::vector<platform::PrintCommand>{platform::PrintCommand::Preview,
                                                          platform::PrintCommand::Preview,
                                                          platform::PrintCommand::Print}));
}

// Prints whole catalogs and counts each heading, so that an item dropped or repeated where one
// printed page ends and the next begins is noticed.
TEST_F(ViewerOrdersTest, AllItemsPrintFourOrTwelveToAPageEachOnce)
{
    struct Case
    {
        int items;
        int button;
    };
    // The counts lie around the page limits. With four to a page, 3 leaves a gap, 4 fills the
    // page, 5 carries one item over and 13 makes 4 + 4 + 4 + 1. With twelve to a page, only 13
    // goes past the first page.
    const Case cases[] = {{3, CPrintChoice::IDC_PRINT_4},  {4, CPrintChoice::IDC_PRINT_4},
                          {5, CPrintChoice::IDC_PRINT_4},  {13, CPrintChoice::IDC_PRINT_4},
                          {3, CPrintChoice::IDC_PRINT_12}, {4, CPrintChoice::IDC_PRINT_12},
                          {5, CPrintChoice::IDC_PRINT_12}, {13, CPrintChoice::IDC_PRINT_12}};
    PrintIntoFiles();
    size_t printed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString::Format("%d items, button %d", c.items, c.button).ToStdString());
        const wxString folder = PublishShop(wxString::Format("shop%zu", printed), ManyItems(c.items));
        if (frame)
            Restart(folder);
        else
            Start(folder);
        WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_PRINT); },
                    Answer<CPrintChoice>([&](CPrintChoice& d) { return Press(d, c.button); }),
                    Alert("Previewing Page Layout Before Printing.  This may take a few minutes depending on the "
                          "number of items."));
        const wxString page = ShownPage();
        // The HTML and the PDF are both searched: the first shows that the page was put together
        // correctly, the second that nothing was lost or doubled in printing.
        const wxString text = pdfinfo::Text(Printed(++printed));
        for (int i = 1; i <= c.items; ++i) {
            EXPECT_EQ(Occurrences(page, i), 1u) << i << "\n" << page;
            EXPECT_EQ(Occurrences(text, i), 1u) << i << "\n" << text;
        }
        EXPECT_EQ(frame->Pages().m_view.displayKind, "PICTURE");
    }
}

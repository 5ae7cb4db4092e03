// The reader's order: its amounts by the order form's rules, the full and
// short order form pages and the order text mailed as "Order.txt".
#include "viewer/OrderPages.h"

#include "platform/TextFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

using namespace viewer;

namespace {

// A complete order, with seller and reader filled in, from which the tests change the fields they
// are about before calling Input(). The default cart comes to 60.00: two rings at 25.00, and a pin
// at 10 whose quantity of 0 counts as one. With 7 percent tax (4.20) and 10 percent shipping
// (6.00) the untouched order totals 70.20.
struct Order
{
    // The slots are read by position: 0 is the heading, 3 the state whose buyers are taxed, 7 to
    // 11 the address, 13 and 14 phone and fax, 15 the e-mail address and 16 the tax rate. Slots 3
    // and 10 are independent: emptying slot 3 stops the tax although slot 10 still says CA.
    std::array<wxString, 18> company;
    ViewerProfile customer;
    StringList cart;
    Payment payment;
    wxString vat;
    orders::ShippingFlags percent{};
    orders::ShippingAmounts amounts;

    Order()
    {
        // The heading carries tags of its own because seller texts go into the page as they are,
        // while the tag in the reader's last name further down must come out escaped.
        company[0] = "<i>Ann's Rings</i>";
        company[3] = "CA";
        company[7] = "1 Main St";
        company[8] = "Suite 2";
        company[9] = "Fresno";
        company[10] = "CA";
        company[11] = "93650";
        company[13] = "555-0100";
        company[14] = "555-0101";
        company[15] = "orders@ann.example";
        company[16] = "7";
        customer.m_firstName = "Bo";
        customer.m_lastName = "Lee<b>";
        customer.m_billingAddress1 = "2 Elm";
        customer.m_billingAddress2 = "Apt 5";
        customer.m_billingCity = "Ojai";
        // The blanks and the lower case are there for Input() to deal with: the billing state
        // becomes CA, while the shipping state only loses its blanks and stays nv.
        customer.m_billingState = " ca ";
        customer.m_billingZip = "93023";
        customer.m_billingZipExt = "1234";
        customer.m_billingCountry = "USA";
        customer.m_shippingAddress1 = "3 Oak";
        customer.m_shippingCity = "Reno";
        customer.m_shippingState = " nv ";
        customer.m_shippingZip = "89501";
        customer.m_shippingCountry = "USA";
        customer.m_dayPhone = "555-0200";
        customer.m_eveningPhone = "555-0201";
        customer.m_accountNumber = "A-77";
        // A cart line is five fields parted by tabs: name, item number, quantity, unit price and
        // note. The currency sign is kept where the price is printed but does not disturb the sum:
        // 2 times $25.00 gives 50.00.
        cart = {"Gold ring\tR-1\t2\t$25.00\tgift & wrap", "Pin\tP-2\t0\t10\t"};
        payment.method = kCardMethod;
        payment.cardType = "VISA";
        payment.holder = "Bo Lee";
        // The order holds the card number in masked form only, and of the PIN just the fact that
        // one was given, so the pages have nothing more to print.
        payment.maskedNumber = MaskCardNumber("4111222233334444");
        payment.expiryMonth = "MAR";
        payment.expiryYear = "2031";
        payment.pinGiven = true;
        // A flag of 1 makes the matching amount a percentage of the sub-total, a flag of 0 a flat
        // fee. With the same values in each band, the result does not depend on the band the
        // sub-total falls into.
        percent.fill(1);
        amounts = {"10", "10", "10", "10", "10", "10"};
    }
    // Normalises the states in place before handing the order on, so customer and company[3] stay
    // changed afterwards. Call it after the last change to the fixture, because a state set later
    // misses that step.
    OrderInput Input()
    {
        NormaliseOrderStates(customer, company[3]);
        return {company, customer, cart, payment, vat, percent, amounts, "/shop/Data/"};
    }
};

}  // namespace

TEST(OrderAmounts, TaxShippingAndVatFollowTheFormsRules)
{
    struct Case
    {
        const char* what;
        wxString taxState, billingState, rate;
        int percent;
        wxString shipping, vat;
        // Without tax the tax text is one blank, not an empty text, and the label is empty. An
        // empty vatText stands for an order that has no VAT, not for an amount of zero.
        wxString taxText, taxLabel, shippingText, vatText, grandTotal;
    };
    // Sub-total 60.00 (two rings at 25, a pin counted once).
    const Case cases[] = {
        {"code, lower case, blanks", "CA", " ca ", "7", 1, "10", "", "4.20", "7.00% ", "6.00", "", "70.20"},
        {"full state name", "CA", "California", "0.07", 1, "10", "", "4.20", "7.00% ", "6.00", "", "70.20"},
        {"lower-case tax state", "ca", "CA", "10", 1, "10", "", "6.00", "10.00% ", "6.00", "", "72.00"},
        {"rate 1 is all", "CA", "CA", "1", 0, "5", "", "60.00", "100.00% ", "5.00", "", "125.00"},
        {"other state", "CA", "NV", "7", 0, "5", "", " ", "", "5.00", "", "65.00"},
        {"empty merchant state", "", "", "7", 0, "5", "", " ", "", "5.00", "", "65.00"},
        {"flat fee below one", "", "NV", "7", 0, "0.50", "", " ", "", "0.50", "", "60.50"},
        {"percent band of 150", "", "NV", "7", 1, "150", "", " ", "", "90.00", "", "150.00"},
        {"VAT on sub-total and shipping", "", "NV", "7", 0, "40", "20", " ", "", "40.00", "20.00", "120.00"},
    };
    // Each row gets a fresh order, since Input() rewrites the states. Two rows are easy to
    // misread: states that are equal but empty give no tax, and a percentage of 150 is not capped,
    // so shipping on 60.00 is 90.00.
    for (const Case& c : cases) {
        Order o;
        o.company[3] = c.taxState;
        o.company[16] = c.rate;
        o.customer.m_billingState = c.billingState;
        o.percent.fill(c.percent);
        o.amounts.fill(c.shipping);
        o.vat = c.vat;
        const orders::OrderAmounts a = ComputeOrderAmounts(o.Input());
        EXPECT_EQ(orders::AmountText(a.subTotal), "60.00") << c.what;
        EXPECT_EQ(a.taxText, c.taxText) << c.what;
        EXPECT_EQ(a.taxLabel, c.taxLabel) << c.what;
        EXPECT_EQ(orders::AmountText(a.shipping), c.shippingText) << c.what;
        EXPECT_EQ(a.hasVat, !c.vatText.empty()) << c.what;
        if (a.hasVat) {
            EXPECT_EQ(orders::AmountText(a.vat), c.vatText) << c.what;
        }
        EXPECT_EQ(orders::AmountText(a.grandTotal), c.grandTotal) << c.what;
    }
}

TEST(OrderAmounts, TheStoredStatesAreNormalised)
{
    Order o;
    o.company[3] = "ca";
    // Called for its side effect alone: the returned input is dropped and the fixture's own fields
    // are looked at.
    o.Input();
    EXPECT_EQ(o.customer.m_billingState, "CA");
    EXPECT_EQ(o.customer.m_shippingState, "nv");
    EXPECT_EQ(o.company[3], "CA");
}

TEST(OrderAmounts, QuantitiesThatReadAsNothingCountOnce)
{
    // Zero, nothing and a word each count as one piece, and the line reports the quantity as 1
    // too, so what is printed agrees with the sum: 1 times 4 is 4.00.
    for (const char* quantity : {"0", "", "none"}) {
        Order o;
        o.cart = {wxString("Pin\tP\t") + quantity + "\t4\t"};
        const orders::OrderAmounts a = ComputeOrderAmounts(o.Input());
        EXPECT_EQ(a.lines.at(0).quantity, "1") << quantity;
        EXPECT_EQ(orders::AmountText(a.subTotal), "4.00") << quantity;
    }
    Order o;
    // A fraction is multiplied as it stands: 2.5 times 4 is 10.00, where cutting it to 2 would
    // give 8.00.
    o.cart = {"Pin\tP\t2.5\t4\t"};
    EXPECT_EQ(orders::AmountText(ComputeOrderAmounts(o.Input()).subTotal), "10.00");
}

TEST(OrderFormPage, FullPageHasItsPiecesInOrder)
{
    Order o;
    // VAT is taken on sub-total and shipping but not on the tax: 20 percent of 66.00 is 13.20. The
    // grand total is then 60.00 + 4.20 + 6.00 + 13.20 = 83.40.
    o.vat = "20";
    const wxString page = OrderFormPageText(o.Input(), OrderFormKind::Full);
    // The first picture stands ahead of the head, as it always has.
    EXPECT_TRUE(page.StartsWith(R"(<TR><TD><img SRC="file:///shop/Data/SOFBLUE1.jpg"</a></TD></TR><html> <head>)"
                                R"(<TITLE> </TITLE></HEAD><BODY LINK="#0000ff"><FONT SIZE=5><CENTER></CENTER></FONT>)"))
        << page;
    // Landmarks of the page in the order they must appear. What lies between them is not compared,
    // so a change there does not show up in this list.
    const char* const pieces[] = {
        // Seller texts raw, phone and fax cells beside the address rows.
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=4><P><i>Ann's Rings</i></B></FONT></TD></TR>)",
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=4><P>1 Main St</B></FONT></TD><TD VALIGN="CENTER"><B><FONT SIZE=4><P>Phone:&nbsp;555-0100</B></FONT></TD></TR>)",
        R"(<TD VALIGN="CENTER"><B><FONT SIZE=4>&nbsp;&nbsp;&nbsp;&nbsp;Fax:&nbsp;555-0101</B></FONT></TD></TR>)",
        R"(<P>Fresno,&nbsp;&nbsp;CA&nbsp;93650</B></FONT></TD></TR>)",
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=4><P>e-mail:orders@ann.example</B></FONT></TD></TR>)",
        R"(</TABLE><P><P><B><FONT SIZE=3></B></FONT>)",
        // The reader's texts escaped; the street row left open.
        R"(<P>Bo&nbsp;Lee&lt;b&gt;</B></FONT></TD>)",
        R"(<P>2 Elm<p>Apt 5</B></FONT></TD><TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=2><P>3 Oak</B></FONT></TD><TR>)",
        R"(<P>Ojai,&nbsp;CA&nbsp;93023&nbsp;1234</B></FONT></TD>)",
        R"(<P>Reno,&nbsp;nv&nbsp;89501&nbsp;</B></FONT></TD></TR>)",
        R"(<b>Account Number:</B>&nbsp;A-77</TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)",
        R"(<B>Phone:</B>&nbsp;555-0200</TD>)",
        R"(<b>Evening:&nbsp;</B>&nbsp;555-0201</TD>)",
        R"(<TR><TD WIDTH="35%" VALIGN="LEFT">R-1&nbsp;Gold ring</TD><TD WIDTH="10%" VALIGN="RIGHT">2</TD><TD WIDTH="10%" VALIGN="RIGHT">$25.00</TD><TD WIDTH="10%" VALIGN="RIGHT"><B>50.00</B><p>gift &amp; wrap</TD><TD WIDTH="35%" VALIGN="RIGHT"></TD></TR>)",
        R"(<TD WIDTH="10%" VALIGN="RIGHT">1</TD><TD WIDTH="10%" VALIGN="RIGHT">10</TD>)",
        R"(<P>SubTotal</B></FONT></TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;60.00</TD></TR>)",
        R"(<P>Tax:&nbsp;&nbsp;7.00% </B></FONT></TD><TD VALIGN=RIGHT WIDTH="25%">&nbsp;4.20</TD></TR>)",
        R"(<P>Shipping</B></FONT></TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;6.00</TD></TR>)",
        R"(<P>VAT Tax:&nbsp;&nbsp;20.00% </B></FONT></TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;13.20</TD></TR>)",
        R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Grand Total:</B></FONT></TD><TD WIDTH="25%" VALIGN="TOP"><B>&nbsp;83.40</B></TD></TR></TABLE>)",
        R"(<span style="font-weight: bold;">Order Payment:</span>&nbsp;&nbsp;Credit Card Info Below<br><br>)"
        "VISA<br>       Name:Bo Lee<br>Card Number:XXXXXXXXXX4444<br>   Exp Date:MAR/2031<br>        PIN:****<br>"
        "</BODY></HTML><p></html>",
    };
    size_t from = 0;
    for (const char* piece : pieces) {
        const size_t at = page.find(piece, from);
        // Stops at the first piece that is missing, because there is then no position from which
        // to look for the next one.
        ASSERT_NE(at, wxString::npos) << piece << "\n\nin\n\n" << page;
        // The next search starts where this piece begins, not behind it. Neighbouring pieces may
        // therefore overlap, but none may stand ahead of the one before it.
        from = at;
    }
    // The last piece is only known to occur somewhere; this makes sure that nothing follows it.
    EXPECT_TRUE(page.EndsWith("</BODY></HTML><p></html>"));
    // The digits 1234 do occur on the page, as the billing zip extension, so the search adds the
    // line break that a PIN line would end with.
    EXPECT_FALSE(page.Contains("1234<br>")) << "the PIN itself is never written";
}

TEST(OrderFormPage, FullPageLeavesOutShortTextsAndAnEmptyVat)
{
    Order o;
    // Texts of two characters count as not filled in: this address line, the account number and
    // the seller's phone are left out with their labels, as the empty ones are. In the full page
    // above, the four characters of A-77 are printed.
    o.customer.m_billingAddress2 = "2B";
    o.customer.m_accountNumber = "A1";
    o.customer.m_dayPhone = "";
    o.company[13] = "55";
    o.company[15] = "";
    // Emptied first so that no card details remain; the payment part then consists of the method
    // alone.
    o.payment = {};
    o.payment.method = "Will Wire Transfer";
    o.cart.clear();
    const wxString page = OrderFormPageText(o.Input(), OrderFormKind::Full);
    EXPECT_FALSE(page.Contains("2B"));
    EXPECT_FALSE(page.Contains("Account Number:"));
    // The reader's phone has a bold tag right before its label and the seller's has a fixed blank
    // right after it, so this search and the next one tell the two apart.
    EXPECT_FALSE(page.Contains("<B>Phone:"));
    EXPECT_FALSE(page.Contains("Phone:&nbsp;55"));
    EXPECT_FALSE(page.Contains("e-mail:"));
    EXPECT_FALSE(page.Contains("VAT Tax:"));
    EXPECT_FALSE(page.Contains(R"(VALIGN="LEFT">)")) << "an empty cart has no rows";
    // Shipping is a percentage here, so it falls to 0.00 together with the sub-total and the tax,
    // and the total does too.
    EXPECT_TRUE(page.Contains("&nbsp;0.00</B></TD></TR></TABLE>")) << "grand total of an empty cart";
    EXPECT_TRUE(page.Contains("Order Payment:</span>&nbsp;&nbsp;Will Wire Transfer<br><br></BODY>"));
}

TEST(OrderFormPage, ShortPageDiffersAsTheButtonsPageDoes)
{
    Order o;
    const wxString page = OrderFormPageText(o.Input(), OrderFormKind::Short);
    // Neighbouring literals without a comma form one piece. Where several rows are joined like
    // this they must follow each other directly, the empty rows included.
    const char* const present[] = {
        "<FONT SIZE=4><CENTER></CENTER></FONT>",
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3><P>1 Main St</B></FONT></TD></TR>)",
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3><P>e-mail:orders@ann.example</B></FONT></TD></TR>)"
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3><P></B></FONT></TD></TR>)"
        R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3><P></B></FONT></TD></TR></TABLE><P><P><B><FONT SIZE=2></B></FONT>)",
        R"(<P>2 Elm</B></FONT></TD><TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=2><P>3 Oak</B></FONT></TD></TR>)",
        R"(<P>Apt 5</B></FONT></TD><TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=2><P></B></FONT></TD></TR>)",
        R"(<TR><TD WIDTH="50%" VALIGN="TOP"></TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)"
        R"(<TR><TD WIDTH="50%" VALIGN="TOP">Phone:&nbsp;555-0200</TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)"
        R"(<TR><TD WIDTH="50%" VALIGN="TOP">Evening:555-0201</TD>)",
        R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Tax:</B></FONT></TD><TD VALIGN=RIGHT WIDTH="25%">&nbsp;4.20</TD>)",
        "VISA<br>Bo Lee<br>XXXXXXXXXX4444<br>MAR/2031<br>PIN:****<br></BODY></HTML><p></html>",
    };
    // Unlike for the full page, the pieces are looked up anywhere, so their order among each other
    // is not checked.
    for (const char* piece : present)
        EXPECT_TRUE(page.Contains(piece)) << piece << "\n\nin\n\n" << page;
    // The bare label of the phone cannot be searched for, since the reader's day phone keeps it on
    // this page; the seller's cell is recognised by its font size. The tax amount stays, only its
    // rate is gone.
    for (const char* absent : {"Fax:", "Account Number:", "FONT SIZE=4><P>Phone:", "7.00% "})
        EXPECT_FALSE(page.Contains(absent)) << absent;
}

TEST(OrderText, IsWrittenAsTheSellerReadsIt)
{
    Order o;
    o.vat = "20";
    // Makes the 10 a flat fee, so shipping is 10.00 and VAT is 20 percent of 70.00, which is
    // 14.00. The total is 60.00 + 4.20 + 10.00 + 14.00 = 88.20.
    o.percent.fill(0);
    o.amounts.fill("10");
    o.customer.m_lastName = "Lee";
    // The rules are built as a character and a count, and their lengths differ from place to
    // place. Nothing is escaped in this text: the heading keeps its tags and the note its
    // ampersand.
    const wxString expected =
        "E-MAIL: O R D E R    F O R M\n\n"
        "<i>Ann's Rings</i>\n1 Main St\nSuite 2\nFresno, CA  93650\n" +
        wxString('_', 61) + "\n" +
        "BILLING ADDRESS:\n\nBo Lee\n2 Elm\nApt 5\nOjai, CA 93023 1234\nUSA\n\n\n" + wxString('-', 21) + "\n" +
        "SHIPPING ADDRESS:\n\n3 Oak\nReno, nv 89501 \nUSA\n\n\n"
        "Customer Account Number: A-77\n\nDay Time Telephone: 555-0200\nEvening Telephone: 555-0201\n" +
        wxString('_', 82) + "\nPAYMENT MEATHOD:Credit Card Info Below\n" + wxString('_', 82) + "\n" +
        "VISA\n    Name:Bo Lee\nCard Num:XXXXXXXXXX4444\nExp Date:MAR/2031\nPIN:****\n\n" + wxString('_', 82) +
        "\nORDER DETAIL:\n" + wxString('_', 82) + "\n\n\n\n\n" + wxString('-', 76) + "\n" +
        "R-1  Gold ring   QTY:2        UNIT PRICE:  $25.00    TOTAL: 50.00  gift & wrap\n\n" + wxString('-', 76) +
        "\n" + "P-2  Pin   QTY:1        UNIT PRICE:  10    TOTAL: 10.00  \n\n" + "\n" + wxString('_', 85) + "\n" +
        wxString(' ', 43) + "   SubTotal: 60.00\n" + wxString(' ', 43) + "        Tax: 4.20\n" + wxString(' ', 43) +
        "   Shipping: 10.00\n" + wxString(' ', 43) + "        VAT: 14.00\n" + wxString(' ', 43) +
        "Grand Total: 88.20\n\n\n";
    // The whole text is compared, so each blank and empty line counts. Lines end in a plain line
    // feed here; the carriage returns are added when the file is written.
    EXPECT_EQ(OrderText(o.Input()), expected);
}

TEST(OrderText, TaxesAsTheFormDoes)
{
    struct Case
    {
        wxString taxState, billingState, taxLine;
    };
    // The tax line is written even when no tax is due. It then ends in two blanks: one behind the
    // label and the one that is the tax text itself.
    const Case cases[] = {
        {"CA", "California", "        Tax: 4.20\n"},
        {"", "", "        Tax:  \n"},
        {"CA", "NV", "        Tax:  \n"},
    };
    for (const Case& c : cases) {
        Order o;
        o.company[3] = c.taxState;
        o.customer.m_billingState = c.billingState;
        const wxString text = OrderText(o.Input());
        EXPECT_TRUE(text.Contains(c.taxLine)) << c.taxState << "/" << c.billingState << "\n" << text;
        EXPECT_FALSE(text.Contains("VAT:")) << "no VAT rate, no VAT line";
    }
}

TEST(OrderText, IsWrittenInUtf8WithCrLfOverAnyOlderOrder)
{
    const wxString folder = testenv::NewFolder("order");
    const wxString path = folder + "/Order.txt";
    // Has 39 bytes where the new text takes 13, so writing over it without cutting it off would
    // leave 26 old bytes at the end.
    testenv::WriteFile(path, "an older order, longer than the new one");
    wxString reason;
    ASSERT_TRUE(WriteOrderTextFile(path, wxString::FromUTF8("Caf\xc3\xa9\nline\n"), &reason)) << reason;
    EXPECT_EQ(testenv::ReadFile(path), "Caf\xc3\xa9\r\nline\r\n");
}

TEST(OrderText, AFileThatCannotBeReplacedIsReported)
{
    const wxString folder = testenv::NewFolder("order");
    // What stands at the name cannot be removed (a folder), or the folder
    // is not there to write into.
    wxMkdir(folder + "/Order.txt");
    for (const wxString& path : {folder + "/Order.txt", folder + "/missing/Order.txt"}) {
        // Fresh in each round, so a text found in it comes from this call and not from the path
        // before.
        wxString reason;
        EXPECT_FALSE(WriteOrderTextFile(path, "new", &reason)) << path;
        EXPECT_FALSE(reason.empty()) << path;
    }
}

/*
 * Checks how an order is priced and how its amounts are laid out as an HTML page. Cart lines are
 * tab-separated text; Compute passes them with the rules and the shared state tables to
 * ComputeOrderAmounts, and the result then goes to OrderFormPageText together with the company
 * strings. The fixtures describe one typical order, and several tests take a fresh copy of its
 * rules and change a single one, so a different result can be traced to that rule. The page tests
 * look for fragments, except the last, which compares the whole text.
 */
#include "orders/OrderForm.h"

#include <gtest/gtest.h>

using namespace orders;

namespace {

// The constructor fills both tables, so no test can see them empty.
struct States
{
    StateTable names, codes;
    States() { InitStateTables(names, codes); }
};

// The tables are built on first use and then shared by all tests. They are handed out as const, so
// one test cannot alter them for another.
const States& Tables()
{
    static const States s;
    return s;
}

OrderAmounts Compute(const StringList& cart, const OrderRules& rules)
{
    return ComputeOrderAmounts(cart, rules, Tables().names, Tables().codes);
}

// The cart, company and bands of a typical order.
const StringList kCart = {"Widget\tW-1\t2\t$12.50\tGift wrap", "Gadget\tG-7\t\t10\t"};

// The tax state is a code and the buyer's state a padded name in lower case, so tax applies here
// only if case, blanks and the code-to-name match are all handled. Each shipping amount has a flag
// beside it: 1 makes the amount a percentage of the sub-total, 0 a flat sum.
OrderRules TypicalRules()
{
    OrderRules r;
    r.taxState = "ca";
    r.buyerState = " california ";
    r.taxRate = "8";
    r.vatRate = "20";
    r.shippingAmounts = {"1", "5", "3", "4", "5", "6"};
    r.shippingPercent = {0, 1, 0, 0, 0, 0};
    return r;
}

// The entries are used by position, and those not set stay empty. The state keeps its surrounding
// blanks so that a test can show the page prints it as typed.
std::array<wxString, 18> Company()
{
    std::array<wxString, 18> c;
    c[0] = "Acme & Sons";
    c[3] = "ca";
    c[7] = "1 Main St";
    c[8] = "Suite 2";
    c[9] = "Springfield";
    c[10] = " california ";
    c[11] = "90210";
    c[12] = "1234";
    c[13] = "555-0100";
    c[14] = "555-0101";
    c[15] = "orders@example.com";
    c[16] = "8";
    return c;
}

}  // namespace

// The fields of a cart line are name, number, quantity, price and instructions. Tax is 8 % of
// 35.00 = 2.80. Shipping uses the second amount, 5 %, which gives 1.75. VAT is charged on goods
// and shipping but not on tax: 20 % of 36.75 = 7.35. The total is 35.00 + 2.80 + 1.75 + 7.35 =
// 46.90.
TEST(OrderAmounts, TypicalOrder)
{
    const OrderAmounts a = Compute(kCart, TypicalRules());
    ASSERT_EQ(a.lines.size(), 2u);
    EXPECT_EQ(a.lines[0].number, "W-1");
    EXPECT_EQ(a.lines[0].quantity, "2");
    EXPECT_EQ(a.lines[0].price, "$12.50");
    EXPECT_EQ(a.lines[0].instructions, "Gift wrap");
    EXPECT_EQ(AmountText(a.lines[0].total), "25.00");
    // The second cart line leaves its quantity empty, which counts as one and is also shown as 1.
    EXPECT_EQ(a.lines[1].quantity, "1");
    EXPECT_EQ(AmountText(a.lines[1].total), "10.00");
    EXPECT_EQ(AmountText(a.subTotal), "35.00");
    EXPECT_EQ(a.taxLabel, "8.00% ");
    EXPECT_EQ(a.taxText, "2.80");
    EXPECT_EQ(AmountText(a.shipping), "1.75");
    EXPECT_TRUE(a.hasVat);
    EXPECT_EQ(a.vatLabel, "20.00% ");
    EXPECT_EQ(AmountText(a.vat), "7.35");
    EXPECT_EQ(AmountText(a.grandTotal), "46.90");
}

// A quantity that is empty, not a number or zero becomes 1, in the shown text too. Otherwise the
// text is shown as given, and -2 counts as 2 in the total. Prices lose the dollar sign and
// thousands comma, so 2 * 1250.50 = 2501.00; a price without a number is 0. Fields missing at the
// end of a line read as empty, and even an empty line stays a line of the order.
TEST(OrderAmounts, QuantitiesAndPrices)
{
    const struct { const char* line; const char* shownQuantity; const char* total; } cases[] = {
        {"Widget\tW-1\t2\t$1,250.50\tGift wrap", "2", "2501.00"},
        {"A\tN\t\t3\t", "1", "3.00"},
        {"A\tN\tsome\t3\t", "1", "3.00"},
        {"A\tN\t0\t3\t", "1", "3.00"},
        {"A\tN\t0.00\t3\t", "1", "3.00"},
        {"A\tN\t2.5\t2\t", "2.5", "5.00"},
        {"A\tN\t-2\t2\t", "-2", "4.00"},
        {"A\tN\t4\tcall us\t", "4", "0.00"},
        {"A\tN\t4", "4", "0.00"},
        {"only a name", "1", "0.00"},
        {"", "1", "0.00"},
    };
    for (const auto& c : cases) {
        // Default rules are enough, because line totals do not depend on tax, shipping or VAT.
        const OrderAmounts a = Compute({c.line}, OrderRules{});
        ASSERT_EQ(a.lines.size(), 1u) << c.line;
        EXPECT_EQ(a.lines[0].quantity, c.shownQuantity) << c.line;
        EXPECT_EQ(AmountText(a.lines[0].total), c.total) << c.line;
    }
}

TEST(OrderAmounts, SumsUnroundedNumbers)
{
    // Three lines of 0.333: each shows 0.33, the sub-total 1.00.
    const OrderAmounts a = Compute({"a\t\t1\t0.333\t", "b\t\t1\t0.333\t", "c\t\t1\t0.334\t"}, OrderRules{});
    EXPECT_EQ(AmountText(a.lines[0].total), "0.33");
    // The third price is 0.334, so the exact sum is 1.000. Adding the rounded line totals would
    // give 0.99.
    EXPECT_EQ(AmountText(a.subTotal), "1.00");
}

// Tax applies when the two texts are equal apart from case, or when one is the code and the other
// the name of the same state. Equality needs no table entry, which is why two empty strings match
// as well.
TEST(OrderAmounts, TaxRule)
{
    const struct { const char* taxState; const char* state; bool applies; } cases[] = {
        {"ca", " california ", true},
        {"CA", "CALIFORNIA", true},
        {"ca", "ca", true},
        {"NY", "new york", true},
        {"new york", "NEW YORK", true},
        {"AP", "Armed Forces Pacific", false},      // upper case no longer matches the table
        {"Armed Forces Europe", "Armed Forces Europe", true},
        {"", "", true},
        {"TX", "california", false},
        {"ca ", "california", false},               // only the state loses its blanks
        {"", "california", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaxApplies(c.taxState, c.state, Tables().names, Tables().codes), c.applies)
            << c.taxState << " / " << c.state;
}

// A rate up to 1 is read as a fraction and a larger one as a percentage: 0.065 and 6.5 both give
// 6.50 %, and 1 means 100 %. VAT is taken on 100 + 10, so 17.5 % gives 19.25 with or without tax.
// A VAT rate of zero or without a number counts as no VAT and leaves the label empty.
TEST(OrderAmounts, TaxAndVatRates)
{
    const struct { const char* tax; const char* vat; const char* taxLabel; const char* taxText;
                   bool hasVat; const char* vatLabel; const char* vat_; const char* grand; } cases[] = {
        // sub-total 100.00, flat shipping 10.00
        {"6.5", "", "6.50% ", "6.50", false, "", "0.00", "116.50"},
        {"0.065", "", "6.50% ", "6.50", false, "", "0.00", "116.50"},
        {"1", "", "100.00% ", "100.00", false, "", "0.00", "210.00"},
        {"", "17.5", "0.00% ", "0.00", true, "17.50% ", "19.25", "129.25"},
        {"7", "17.5", "7.00% ", "7.00", true, "17.50% ", "19.25", "136.25"},
        {"", "0", "0.00% ", "0.00", false, "", "0.00", "110.00"},
        {"", "none", "0.00% ", "0.00", false, "", "0.00", "110.00"},
    };
    for (const auto& c : cases) {
        OrderRules r;
        // Code and name match in every row, so a tax of 0.00 comes from the rate and not from a
        // tax that does not apply.
        r.taxState = "TX";
        r.buyerState = "TEXAS";
        r.taxRate = c.tax;
        r.vatRate = c.vat;
        // Six equal amounts make shipping 10.00 whichever of them the sub-total selects.
        r.shippingAmounts = {"10", "10", "10", "10", "10", "10"};
        const OrderAmounts a = Compute({"Item\tI-1\t1\t100\t"}, r);
        EXPECT_EQ(a.taxLabel, c.taxLabel) << c.tax << " / " << c.vat;
        EXPECT_EQ(a.taxText, c.taxText) << c.tax;
        EXPECT_EQ(a.hasVat, c.hasVat) << c.vat;
        EXPECT_EQ(a.vatLabel, c.vatLabel) << c.vat;
        EXPECT_EQ(AmountText(a.vat), c.vat_) << c.vat;
        EXPECT_EQ(AmountText(a.grandTotal), c.grand) << c.tax << " / " << c.vat;
    }
}

// A tax that does not apply gives a single blank as its text, unlike a tax at rate zero, which
// gives 0.00. The number itself is 0 in both cases.
TEST(OrderAmounts, NoTaxGivesEmptyLabelAndABlank)
{
    OrderRules r = TypicalRules();
    r.taxState = "NV";
    const OrderAmounts a = Compute(kCart, r);
    EXPECT_EQ(a.taxLabel, "");
    EXPECT_EQ(a.taxText, " ");
    EXPECT_EQ(a.tax, 0);
}

TEST(OrderAmounts, EmptyCart)
{
    OrderRules r = TypicalRules();
    r.vatRate.clear();
    const OrderAmounts a = Compute({}, r);
    EXPECT_TRUE(a.lines.empty());
    EXPECT_EQ(AmountText(a.subTotal), "0.00");
    EXPECT_EQ(a.taxText, "0.00");   // the tax state taxes its own state
    // The rules contain flat amounts of 1 and more, yet an empty cart is charged none of them.
    EXPECT_EQ(AmountText(a.shipping), "0.00");
    EXPECT_FALSE(a.hasVat);
    EXPECT_EQ(AmountText(a.grandTotal), "0.00");
}

// The fragments include the markup around the figures, so an amount in the wrong row or cell is
// not accepted. The Gadget fragment shows that the quantity filled in by the calculation, 1,
// reaches the page. The company name keeps its plain ampersand.
TEST(OrderFormPage, TypicalOrderShowsItsAmounts)
{
    const auto company = Company();
    const OrderAmounts a = Compute(kCart, TypicalRules());
    const wxString page = OrderFormPageText({company, "http://acme.example", "/res/Data/"}, a);
    for (const char* piece : {
             "W-1&nbsp;Widget", "<RIGHT><B>25.00</B></RIGHT><p>Gift wrap",
             "G-7&nbsp;Gadget</TD><TD WIDTH=\"10%\" VALIGN=\"RIGHT\"><RIGHT>1</TD>", "<RIGHT><B>10.00</B>",
             "SubTotal</B></FONT></TD><TD WIDTH=\"25%\" VALIGN=\"TOP\">&nbsp;35.00</TD></TR>",
             "Tax:&nbsp;&nbsp;8.00% </B>", "&nbsp;2.80</TD></TR>", "Shipping</B></FONT></TD><TD WIDTH=\"25%\" VALIGN=\"TOP\">&nbsp;1.75",
             "VAT Tax:&nbsp;&nbsp;20.00% </B>", "&nbsp;7.35</TD></TR>", "<B>&nbsp;46.90</B></TD></TR></TABLE>",
             // The company strings as typed.
             "Springfield,&nbsp;&nbsp; california &nbsp;90210", "Acme & Sons"})
        EXPECT_TRUE(page.Contains(piece)) << piece;
    EXPECT_FALSE(page.Contains("1234")) << "the postal-code extension is not shown";
}

TEST(OrderFormPage, NoVatRowWithoutVat)
{
    const auto company = Company();
    OrderRules r = TypicalRules();
    r.vatRate = "";
    const wxString page = OrderFormPageText({company, "", "/d/"}, Compute(kCart, r));
    EXPECT_FALSE(page.Contains("VAT Tax"));
    // This is the typical total without its VAT, 46.90 - 7.35.
    EXPECT_TRUE(page.Contains("<B>&nbsp;39.55</B></TD></TR></TABLE>"));
}

// A quote in the folder would end the SRC value early, and a # would start a URL fragment and cut
// off the file name. They become &quot; and %23, while the space stays as it is.
TEST(OrderFormPage, PictureFolderIsEscapedAsAnAttribute)
{
    const auto company = Company();
    const wxString page = OrderFormPageText({company, "", "/my \"stuff\"#1/Data/"}, Compute({}, OrderRules{}));
    EXPECT_TRUE(page.Contains("<img SRC=\"file:///my &quot;stuff&quot;%231/Data/SOFBLUE1.jpg\"</a>"));
    // Looking for the raw quotes as well shows that no second, unescaped copy of the folder is on
    // the page.
    EXPECT_FALSE(page.Contains("\"stuff\""));
}

TEST(OrderFormPage, WholePageOfOneLine)
{
    // Each string names its own position, so the expected text shows which entries the page uses:
    // 0, 7 to 11 and 13 to 15. The others must not appear.
    std::array<wxString, 18> c;
    for (int i = 0; i < 18; ++i)
        c[static_cast<std::size_t>(i)] = wxString::Format("s%d", i);
    OrderRules r;
    // This text is in no state table; tax applies because both sides are equal. With the rate left
    // empty, the tax row shows 0.00% and 0.00.
    r.taxState = "s10";
    r.buyerState = "s10";
    // No percentage flags are set, so the amount is flat: shipping is 2.00, not 2 % of 4.50.
    r.shippingAmounts = {"2", "2", "2", "2", "2", "2"};
    r.vatRate = "10";
    // The line gives 3 * 1.5 = 4.50, VAT is 10 % of 4.50 + 2.00 = 0.65, and the total is 7.15.
    const OrderAmounts a = Compute({"Name\tNo\t3\t1.5\tNote"}, r);
    const wxString page = OrderFormPageText({c, "url", "/D/"}, a);

    // The pieces below occur several times in the page and are named once; rows whose markup
    // differs, such as the sub-total row, are written out in full.
    const wxString row = R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=5><P>)";
    const wxString contact = R"(<TR><TD VALIGN="TOP"><FONT SIZE=2><P></FONT><FONT SIZE=3>)";
    const wxString t600 = "<TABLE CELLSPACING=0 BORDER=0 CELLPADDING=1 WIDTH=600>";
    const wxString b50 = R"(<TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=3><P>)";
    // Two blank cells push the label and amount of a totals row into the right half of the table.
    const wxString tot = R"(<TR><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD>)";
    wxString buyer;
    // Each label appears twice in its row, once for each half of the address table.
    for (const char* label : {"Customer Name", "Address 1", "Address 2", "State/Provence   City  Zip", "Country"})
        buyer << "<TR>" << b50 << label << "</B></FONT></TD>" << b50 << label << "</B></FONT></TD></TR>";
    // The empty wxString comes first because two string literals cannot be added; from there on
    // each + appends to a wxString.
    const wxString expected = wxString()
        + R"(<html> <head><TITLE>MOX ORDER FORM</TITLE></HEAD><BODY LINK="#0000ff">)"
        + "<FONT SIZE=3><CENTER>NOTE: [This is a preview of the order form for your CD catalog]</CENTER></FONT>"
        + t600 + "<br><TR><TD>" + R"(<img SRC="file:///D/SOFBLUE1.jpg"</a>)" + "</TD></TR>"
        + row + "s0</B></FONT></TD></TR>" + row + "s7</B></FONT></TD></TR>" + row + "s8</B></FONT></TD></TR>"
        + row + "s9,&nbsp;&nbsp;s10&nbsp;s11</B></FONT></TD></TR>" + row + "</B></FONT></TD></TR>"
        + contact + "s15</FONT></A></TD></TR>" + contact + "url</FONT></A></TD></TR>"
        + row + "</B></FONT></TD></TR>"
        + R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3>Phone:&nbsp;s13</B></FONT></TD></TR>)"
        + R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3>Fax:&nbsp;s14</B></FONT></TD></TR>)"
        + "</TABLE><P><P>"
        + "<ct=0x00C000><br><hr=100%><br></ct><B><FONT SIZE=3></B></FONT>" + t600
        + R"(<TR><TD WIDTH="100%"><img SRC="file:///D/SOFBLUE2.jpg"</a></TD></TR></TABLE>)"
        + t600 + R"(<TR><TD WIDTH="50%" VALIGN="LEFT" FGCOLOR=white BGCOLOR="#008080">)"
        + "<B><U><FONT SIZE=5><P></U></B></FONT></TD>"
        + R"(<TD WIDTH="50%" VALIGN="LEFT" BGCOLOR="#008080"><B><U><FONT SIZE=5><P></U></B></FONT></TD></TR>)"
        + R"(<TR><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)"
        + buyer
        + R"(<TR><TD WIDTH="50%" VALIGN="TOP"></TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR></TABLE>)"
        + "<B><FONT SIZE=1><P>&nbsp;</P></FONT>"
        + R"(<TR><TD><img SRC="file:///D/SOFBLUE3.jpg"</a></TD></TR>)"
        + "<TABLE CELLSPACING=0 BORDER=0 CELLPADDING=1 WIDTH=700>"
        + R"(<TR><TD WIDTH="35%" VALIGN="TOP" FGCOLOR="#FFFFFF" BGCOLOR="#008080">)"
        + R"(<B><FONT SIZE=2><P> </B></FONT></TD><TD WIDTH="10%" VALIGN="TOP" FGCOLOR=white BGCOLOR="#008080">)"
        + R"(<B><FONT SIZE=2><P> </B></FONT></TD><TD WIDTH="10%" VALIGN="RIGHT" FGCOLOR=white BGCOLOR="#008080">)"
        + R"(<B><FONT SIZE=2><P> </B></FONT></TD><TD WIDTH="40%" VALIGN="RIGHT" FGCOLOR=white BGCOLOR="#008080">)"
        + "<B><FONT SIZE=2><P> </B></FONT></TD></TR>"
        + R"(<TR><TD WIDTH="35%" VALIGN="LEFT">No&nbsp;Name</TD><TD WIDTH="10%" VALIGN="RIGHT"><RIGHT>3)"
        + R"(</TD><TD WIDTH="10%" VALIGN="RIGHT"><RIGHT>1.5</TD><TD WIDTH="10%" VALIGN="RIGHT"><RIGHT><B>4.50)"
        + R"(</B></RIGHT><p>Note</TD><TD WIDTH="35%" VALIGN="RIGHT"></TD></TR>)"
        + R"(<TR><TD WIDTH="35%" VALIGN="TOP">____________________________</TD><TD WIDTH="10%" VALIGN="TOP">_______)"
        + R"(</TD><TD WIDTH="25%" VALIGN="TOP">____________________</TD><TD WIDTH="25%" VALIGN="TOP">____________________</TD></TR>)"
        + R"(<B><B><TR><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="25%" VALIGN="TOP">)"
        + R"(<B><FONT SIZE=2><P>SubTotal</B></FONT></TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;4.50</TD></TR>)"
        + tot + R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Tax:&nbsp;&nbsp;0.00% </B></FONT></TD>)"
        + R"(<TD VALIGN=RIGHT WIDTH="25%">&nbsp;0.00</TD></TR>)"
        + tot + R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Shipping</B></FONT></TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;2.00</TD></TR>)"
        + tot + R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>VAT Tax:&nbsp;&nbsp;10.00% </B></FONT></TD>)"
        + R"(<TD WIDTH="25%" VALIGN="TOP">&nbsp;0.65</TD></TR>)"
        + tot + R"(<TD WIDTH="25%" VALIGN="RIGHT"><B><FONT SIZE=2><P>Grand Total:</B></FONT></TD>)"
        + R"(<TD WIDTH="25%" VALIGN="TOP"><B>&nbsp;7.15</B></TD></TR></TABLE>)"
        + "<FONT SIZE=3><P>&nbsp;</P><B><P>Notes:</P></B></FONT></BODY></HTML><p></html>";
    // The comparison is exact, so a changed tag, attribute or blank in the page must be repeated
    // in the expected text.
    EXPECT_EQ(page, expected);
}

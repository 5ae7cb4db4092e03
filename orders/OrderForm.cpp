/*
 * Turns cart lines and the seller's rules into order amounts and writes them out as an HTML order
 * form. ComputeOrderAmounts fills an OrderAmounts, which the page functions only read and format,
 * so the amounts have to be computed first. The page grows as one string from fixed fragments,
 * whose opening and closing parts must be paired by hand. No state is kept between calls.
 */
#include "orders/OrderForm.h"

#include "catalog/PriceText.h"
#include "catalog/SettingsRecords.h"
#include "orders/Cart.h"
#include "pages/PageText.h"

namespace orders {

// FromCDouble formats in the C locale, so 1234.5 gives 1234.50 even where the user's system writes
// a decimal comma.
wxString AmountText(double value)
{
    return wxString::FromCDouble(value, 2);
}

// The text may hold a percentage or a factor: 8.25 becomes 0.0825, while 0.0825 stays as it is.
// Exactly 1 is not above 1, so it means the whole amount (100%), and 0.5 means 50%, not half a
// percent.
double RateFactor(const wxString& text)
{
    const double rate = ParsePrice(text);
    return rate > 1 ? rate / 100 : rate;
}

wxString RateLabel(double factor)
{
    return AmountText(factor * 100) + "% ";
}

// The state is trimmed and put in upper case before it is compared or looked up, so " tx " is
// handled as "TX". The tax state is only put in upper case; its outer blanks stay and count in the
// comparison.
bool TaxApplies(const wxString& taxState, const wxString& state, const StateTable& names,
                const StateTable& codes, TaxRule rule)
{
    wxString where = state;
    where.Trim(true).Trim(false);
    where.MakeUpper();
    const wxString tax = taxState.Upper();
    // The test for an empty tax state comes first because an empty one would otherwise equal an
    // empty buyer's state and tax the order.
    if (rule == TaxRule::SetStateOrCode)
        return !tax.empty() && (tax == where || tax == LookupStateCode(names, codes, where));
    return tax == where || tax == LookupStateName(names, where) || tax == LookupStateCode(names, codes, where);
}

OrderAmounts ComputeOrderAmounts(const StringList& cartLines, const OrderRules& rules,
                                 const StateTable& names, const StateTable& codes)
{
    OrderAmounts a;
    for (const wxString& line : cartLines) {
        OrderLine l;
        l.name = records::TabField(line, kCartName);
        l.number = records::TabField(line, kCartNumber);
        l.quantity = records::TabField(line, kCartQuantity);
        l.price = records::TabField(line, kCartPrice);
        l.instructions = records::TabField(line, kCartInstructions);
        double quantity = ParsePrice(l.quantity);
        // Both the number and the stored text are replaced, so that the quantity shown on the page
        // agrees with the line total.
        if (quantity == 0) {
            quantity = 1;
            l.quantity = "1";
        }
        l.total = ParsePrice(l.price) * quantity;
        a.subTotal += l.total;
        a.lines.push_back(l);
    }

    // When no tax applies the defaults stand: the tax adds 0 to the grand total and its amount is
    // shown as a blank. A tax that applies at rate 0 is shown as 0.00 instead.
    if (TaxApplies(rules.taxState, rules.buyerState, names, codes, rules.taxRule)) {
        const double rate = RateFactor(rules.taxRate);
        a.tax = rate * a.subTotal;
        a.taxLabel = RateLabel(rate);
        a.taxText = AmountText(a.tax);
    }

    a.shipping = ComputeShipping(rules.shippingPercent, rules.shippingAmounts, a.subTotal);

    const double vat = RateFactor(rules.vatRate);
    if (vat > 0) {
        a.hasVat = true;
        // The tax is left out of the base, so VAT is not charged on tax.
        a.vat = vat * (a.subTotal + a.shipping);
        a.vatLabel = RateLabel(vat);
    }
    // Tax and VAT are 0 when they do not apply, so the sum needs no separate cases.
    a.grandTotal = a.subTotal + a.tax + a.shipping + a.vat;
    return a;
}

namespace {

// Opens a row, a cell, bold and a font; kLetterRowEnd closes all four, so the two are used as a
// pair around the text.
const char* const kLetterRow = R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=5><P>)";
const char* const kLetterRowEnd = "</B></FONT></TD></TR>";
const char* const kContactRow = R"(<TR><TD VALIGN="TOP"><FONT SIZE=2><P></FONT><FONT SIZE=3>)";
const char* const kContactRowEnd = "</FONT></A></TD></TR>";
const char* const kTable600 = kOrderTable600;
// Opens the row and its left cell, and kBuyerRight opens only the right cell. Each cell is closed
// with kCellEnd, which leaves the row open, so the caller adds the closing TR.
const char* const kBuyerLeft = R"(<TR><TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=3><P>)";
const char* const kBuyerRight = R"(<TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=3><P>)";
const char* const kCellEnd = kOrderCellEnd;
// Opens a row with two blank cells, which pushes the label and the amount into the third and
// fourth columns. The caller writes those two cells and closes the row.
const char* const kTotalRow = R"(<TR><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD>)";

}  // namespace

// Only the folder goes through AttributePath; the name is appended as it is, so it must already be
// fit for an attribute.
wxString OrderFormPicture(const wxString& folder, const char* name)
{
    return wxString(R"(<img SRC="file://)") + pages::AttributePath(folder) + name + "\"</a>";
}

wxString OrderRuleRow()
{
    wxString p;
    // wxString('_', n) repeats the character n times, so each cell holds a line to write on.
    p << R"(<TR><TD WIDTH="35%" VALIGN="TOP">)" << wxString('_', 28) << R"(</TD><TD WIDTH="10%" VALIGN="TOP">)"
      << wxString('_', 7) << R"(</TD><TD WIDTH="25%" VALIGN="TOP">)" << wxString('_', 20)
      << R"(</TD><TD WIDTH="25%" VALIGN="TOP">)" << wxString('_', 20) << "</TD></TR>";
    return p;
}

// Begins with a row and ends by closing the table, so the caller must have an open table of four
// columns and must not close it again.
wxString OrderTotalsText(const OrderAmounts& a, bool taxLabel, const char* grandTotalAlign)
{
    wxString p;
    p << R"(<B><B><TR><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="25%" VALIGN="TOP">)"
      << R"(<B><FONT SIZE=2><P>SubTotal</B></FONT></TD><TD WIDTH="25%" VALIGN="TOP">&nbsp;)" << AmountText(a.subTotal)
      << "</TD></TR>";
    p << kTotalRow;
    if (taxLabel)
        p << R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Tax:&nbsp;&nbsp;)" << a.taxLabel << kCellEnd;
    else
        p << R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Tax:</B></FONT></TD>)";
    // Uses the prepared text rather than formatting a.tax, so that an untaxed order shows a blank
    // and not 0.00.
    p << R"(<TD VALIGN=RIGHT WIDTH="25%">&nbsp;)" << a.taxText << "</TD></TR>";
    p << kTotalRow << R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>Shipping</B></FONT></TD>)"
      << R"(<TD WIDTH="25%" VALIGN="TOP">&nbsp;)" << AmountText(a.shipping) << "</TD></TR>";
    if (a.hasVat)
        p << kTotalRow << R"(<TD WIDTH="25%" VALIGN="TOP"><B><FONT SIZE=2><P>VAT Tax:&nbsp;&nbsp;)" << a.vatLabel
          << kCellEnd << R"(<TD WIDTH="25%" VALIGN="TOP">&nbsp;)" << AmountText(a.vat) << "</TD></TR>";
    p << kTotalRow << R"(<TD WIDTH="25%" VALIGN=")" << grandTotalAlign
      << R"("><B><FONT SIZE=2><P>Grand Total:</B></FONT></TD>)"
      << R"(<TD WIDTH="25%" VALIGN="TOP"><B>&nbsp;)" << AmountText(a.grandTotal) << "</B></TD></TR></TABLE>";
    return p;
}

wxString OrderFormPageText(const OrderFormInput& input, const OrderAmounts& a)
{
    const auto& c = input.company;
    wxString p;
    p << "<html> <head>" << R"(<TITLE>MOX ORDER FORM</TITLE></HEAD><BODY LINK="#0000ff">)"
      << "<FONT SIZE=3><CENTER>NOTE: [This is a preview of the order form for your CD catalog]</CENTER></FONT>";

    // Letterhead.
    p << kTable600 << "<br>" << "<TR><TD>" << OrderFormPicture(input.pictureFolder, "SOFBLUE1.jpg") << "</TD></TR>";
    // The last entry joins city, state and postal code into one row, with a comma after the city.
    for (const wxString& text : {c[0], c[7], c[8], c[9] + ",&nbsp;&nbsp;" + c[10] + "&nbsp;" + c[11]})
        p << kLetterRow << text << kLetterRowEnd;
    p << kLetterRow << kLetterRowEnd;
    for (const wxString& text : {c[15], input.projectUrl})
        p << kContactRow << text << kContactRowEnd;
    p << kLetterRow << kLetterRowEnd;
    p << R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3>Phone:)" << "&nbsp;" << c[13] << kCellEnd << "</TR>";
    p << R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3>Fax:)" << "&nbsp;" << c[14] << kCellEnd << "</TR>";
    p << "</TABLE><P><P>";

    // Separator and the buyer's block, labels only.
    p << "<ct=0x00C000><br><hr=100%><br></ct>" << "<B><FONT SIZE=3></B></FONT>" << kTable600
      << R"(<TR><TD WIDTH="100%">)" << OrderFormPicture(input.pictureFolder, "SOFBLUE2.jpg") << "</TD></TR>" << "</TABLE>";
    p << kTable600 << R"(<TR><TD WIDTH="50%" VALIGN="LEFT" FGCOLOR=white BGCOLOR="#008080">)"
      << "<B><U><FONT SIZE=5><P></U></B></FONT></TD>"
      << R"(<TD WIDTH="50%" VALIGN="LEFT" BGCOLOR="#008080"><B><U><FONT SIZE=5><P></U></B></FONT></TD></TR>)"
      << R"(<TR><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)";
    // Each label is written twice, once for the left and once for the right column of the block.
    for (const char* label : {"Customer Name", "Address 1", "Address 2", "State/Provence   City  Zip", "Country"})
        p << kBuyerLeft << label << kCellEnd << kBuyerRight << label << kCellEnd << "</TR>";
    p << R"(<TR><TD WIDTH="50%" VALIGN="TOP"></TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD>)" << "</TR></TABLE>"
      << "<B><FONT SIZE=1><P>&nbsp;</P></FONT>" << "<TR><TD>" << OrderFormPicture(input.pictureFolder, "SOFBLUE3.jpg")
      << "</TD></TR>";

    // The order table: a heading row with blank titles, then one row per cart line.
    p << "<TABLE CELLSPACING=0 BORDER=0 CELLPADDING=1 WIDTH=700>"
      << R"(<TR><TD WIDTH="35%" VALIGN="TOP" FGCOLOR="#FFFFFF" BGCOLOR="#008080">)"
      << R"(<B><FONT SIZE=2><P> </B></FONT></TD><TD WIDTH="10%" VALIGN="TOP" FGCOLOR=white BGCOLOR="#008080">)"
      << R"(<B><FONT SIZE=2><P> </B></FONT></TD><TD WIDTH="10%" VALIGN="RIGHT" FGCOLOR=white BGCOLOR="#008080">)"
      << R"(<B><FONT SIZE=2><P> </B></FONT></TD><TD WIDTH="40%" VALIGN="RIGHT" FGCOLOR=white BGCOLOR="#008080">)"
      << "<B><FONT SIZE=2><P> </B></FONT></TD></TR>";
    // The quantity and unit price appear as the text from the cart, while the line total is
    // formatted here. None of the texts is escaped, so markup within a name or the instructions
    // becomes part of the page.
    for (const OrderLine& l : a.lines)
        p << R"(<TR><TD WIDTH="35%" VALIGN="LEFT">)" << l.number << "&nbsp;" << l.name
          << R"(</TD><TD WIDTH="10%" VALIGN="RIGHT"><RIGHT>)" << l.quantity
          << R"(</TD><TD WIDTH="10%" VALIGN="RIGHT"><RIGHT>)" << l.price
          << R"(</TD><TD WIDTH="10%" VALIGN="RIGHT"><RIGHT><B>)" << AmountText(l.total) << "</B></RIGHT><p>"
          << l.instructions << R"(</TD><TD WIDTH="35%" VALIGN="RIGHT">)" << "</TD></TR>";
    p << OrderRuleRow();

    // Has to follow the order lines directly, since it also closes the table opened above the
    // heading row.
    p << OrderTotalsText(a, true, "RIGHT");

    p << "<FONT SIZE=3><P>&nbsp;</P><B><P>Notes:</P></B></FONT></BODY></HTML>" << "<p></html>";
    return p;
}

}  // namespace orders

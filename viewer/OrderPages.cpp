/*
 * Turns one order into an HTML order form, full or short, and into a plain text for mailing, and
 * writes such a text to disk. Both outputs take their sums from ComputeOrderAmounts, so they agree
 * for the same input. The form is appended to a single string table by table: merchant, customer,
 * cart, totals and payment. Customer fields are escaped for the form but stand unchanged in the
 * plain text. The states should be normalised before either is built, because the amounts are
 * worked out from the states as they stand in the input.
 */
#include "viewer/OrderPages.h"

#include "pages/PageText.h"
#include "platform/TextFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>

namespace viewer {

namespace {

// The constructor fills both tables, so an object of this type is ready for lookup as soon as it
// exists.
struct StateTables
{
    StateTable names, codes;
    StateTables() { InitStateTables(names, codes); }
};

const StateTables& Tables()
{
    // Built on the first call and shared by the later ones, so the tables are filled only once;
    // callers get them read-only.
    static const StateTables tables;
    return tables;
}

wxString Esc(const wxString& text)
{
    return pages::EscapeHtmlText(text);
}

// What stands for the PIN: never the number itself.
wxString PinText(const Payment& payment)
{
    // The four stars are fixed and do not tell the length of the PIN; without a PIN the text is
    // empty.
    return payment.pinGiven ? wxString("****") : wxString();
}

const char* const kMerchantRow4 = R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=4><P>)";
const char* const kMerchantRow3 = R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=3><P>)";
// Ends both the cell and the row. Where a second cell may follow, the code uses the shared cell
// end instead.
const char* const kRowEnd = "</B></FONT></TD></TR>";
// The left cell opens a new row and the right one continues it, so they must be written in this
// order.
const char* const kLeft = R"(<TR><TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=2><P>)";
const char* const kRight = R"(<TD WIDTH="50%" VALIGN="TOP"><B><FONT SIZE=2><P>)";
const char* const kNoteCell = R"(<TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)";
const char* const kEmptyPair = R"(<TR><TD WIDTH="50%" VALIGN="TOP"></TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD>)";

// Writes the seller's table from company fields picked by their index, so a change in the order of
// that array would put the wrong text in a row. The full form sets phone and fax beside the
// address lines; the short form leaves them out.
void MerchantTable(wxString& p, const OrderInput& in, OrderFormKind kind)
{
    const auto& c = in.company;
    const bool full = kind == OrderFormKind::Full;
    const char* row = full ? kMerchantRow4 : kMerchantRow3;
    const char* cellEnd = orders::kOrderCellEnd;
    const wxString city = c[9] + ",&nbsp;&nbsp;" + c[10] + "&nbsp;" + c[11];
    p << orders::kOrderTable600 << R"(<TR><TD VALIGN="TOP"><B><FONT SIZE=2><P></P></B></FONT></TD></TR>)";
    p << row << c[0] << kRowEnd;
    if (full) {
        p << row << c[7] << cellEnd;
        // A phone of one or two characters counts as not given. The row is still open at this
        // point, so it is ended below whether or not the second cell was written.
        if (c[13].length() > 2)
            p << R"(<TD VALIGN="CENTER"><B><FONT SIZE=4><P>Phone:)" << "&nbsp;" << c[13] << cellEnd;
        p << "</TR>";
        p << row << c[8] << cellEnd;
        if (c[14].length() > 2)
            p << R"(<TD VALIGN="CENTER"><B><FONT SIZE=4>&nbsp;&nbsp;&nbsp;&nbsp;Fax:)" << "&nbsp;" << c[14] << cellEnd;
        p << "</TR>";
    } else {
        p << row << c[7] << kRowEnd << row << c[8] << kRowEnd;
    }
    p << row << city << kRowEnd;
    // The mail row appears for any text at all, unlike phone and fax, which need more than two
    // characters.
    if (!c[15].empty())
        p << row << "e-mail:" << c[15] << kRowEnd;
    p << row << kRowEnd;
    if (full)
        p << R"(<TR><TD VALIGN="CENTER"><B><FONT SIZE=4><P><P>)" << kRowEnd;
    else
        p << row << kRowEnd;
    p << "</TABLE><P><P>" << (full ? "<B><FONT SIZE=3></B></FONT>" : "<B><FONT SIZE=2></B></FONT>");
}

// Writes billing on the left and shipping on the right, row by row. The two forms differ in the
// street lines and in the rows below the country: the full form leaves out what is not given,
// while the short form keeps fixed rows and has no account number.
void CustomerTable(wxString& p, const ViewerProfile& v, OrderFormKind kind)
{
    const bool full = kind == OrderFormKind::Full;
    const char* cellEnd = orders::kOrderCellEnd;
    p << orders::kOrderTable600 << R"(<TR><TD WIDTH="50%" VALIGN="CENTER" FGCOLOR=white BGCOLOR="#008080">)"
      << "<B><U><FONT SIZE=5><P></U></B></FONT></TD>"
      << R"(<TD WIDTH="50%" VALIGN="CENTER" BGCOLOR="#008080"><B><U><FONT SIZE=5><P></U></B></FONT></TD></TR>)"
      << R"(<TR><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD><TD WIDTH="50%" VALIGN="TOP">&nbsp;</TD></TR>)";
    // Each part is escaped by itself before joining, because the space between them is markup and
    // must stay so. The profile has one name, which serves both columns.
    const wxString name = Esc(v.m_firstName) + "&nbsp;" + Esc(v.m_lastName);
    p << kLeft << name << cellEnd << kRight << name << kRowEnd;
    if (full) {
        // The street row has always been left open.
        auto street = [](const wxString& first, const wxString& second) {
            // The second line joins the first in the same cell only when it is longer than two
            // characters; otherwise it leaves no gap.
            return second.length() > 2 ? Esc(first) + "<p>" + Esc(second) : Esc(first);
        };
        p << kLeft << street(v.m_billingAddress1, v.m_billingAddress2) << cellEnd << kRight
          << street(v.m_shippingAddress1, v.m_shippingAddress2) << cellEnd;
    } else {
        p << kLeft << Esc(v.m_billingAddress1) << cellEnd << kRight << Esc(v.m_shippingAddress1) << kRowEnd;
        p << kLeft << Esc(v.m_billingAddress2) << cellEnd << kRight << Esc(v.m_shippingAddress2) << kRowEnd;
    }
    // The separators are written even when a part is empty, so a missing zip extension leaves only
    // a trailing space.
    auto city = [](const wxString& town, const wxString& state, const wxString& zip, const wxString& ext) {
        return Esc(town) + ",&nbsp;" + Esc(state) + "&nbsp;" + Esc(zip) + "&nbsp;" + Esc(ext);
    };
    p << kLeft << city(v.m_billingCity, v.m_billingState, v.m_billingZip, v.m_billingZipExt) << cellEnd << kRight
      << city(v.m_shippingCity, v.m_shippingState, v.m_shippingZip, v.m_shippingZipExt) << kRowEnd;
    p << kLeft << Esc(v.m_billingCountry) << cellEnd << kRight << Esc(v.m_shippingCountry) << kRowEnd;
    if (full) {
        p << kEmptyPair;
        // The length test applies to each of the three rows by itself, so a missing account number
        // does not hide the phones.
        if (v.m_accountNumber.length() > 2)
            p << R"(<TR><TD WIDTH="50%" VALIGN="TOP"><FONT SIZE=2><b>Account Number:)" << "</B>&nbsp;"
              << Esc(v.m_accountNumber) << "</TD>" << kNoteCell;
        if (v.m_dayPhone.length() > 2)
            p << R"(<TR><TD WIDTH="50%" VALIGN="TOP"><FONT SIZE=2><B>Phone:)" << "</B>&nbsp;" << Esc(v.m_dayPhone)
              << "</TD>" << kNoteCell;
        if (v.m_eveningPhone.length() > 2)
            p << R"(<TR><TD WIDTH="50%" VALIGN="TOP"><FONT SIZE=2><b>Evening:&nbsp;)" << "</B>&nbsp;"
              << Esc(v.m_eveningPhone) << "</TD>" << kNoteCell;
    } else {
        // The short form writes both phone rows even when the numbers are empty, so its table
        // keeps the same height.
        p << kEmptyPair << "</TR>";
        p << R"(<TR><TD WIDTH="50%" VALIGN="TOP">Phone:&nbsp;)" << Esc(v.m_dayPhone) << "</TD>" << kNoteCell;
        p << R"(<TR><TD WIDTH="50%" VALIGN="TOP">Evening:)" << Esc(v.m_eveningPhone) << "</TD>" << kNoteCell;
    }
    p << "</TABLE>";
}

// Writes the heading bar, a row for each order line and a closing rule. An empty cart still gets
// the bar and the rule. No table end is written here, and the page appends the totals straight
// after.
void CartTable(wxString& p, const orders::OrderAmounts& a)
{
    p << orders::kOrderTable700 << R"(<TR><TD WIDTH="35%" VALIGN="TOP" FGCOLOR="#FFFFFF" BGCOLOR="#008080">)"
      << R"(<B><FONT SIZE=2><P></B></FONT></TD><TD WIDTH="10%" VALIGN="TOP" FGCOLOR=white BGCOLOR="#008080">)"
      << R"(<B><FONT SIZE=2><P></B></FONT></TD><TD WIDTH="10%" VALIGN="RIGHT" FGCOLOR=white BGCOLOR="#008080">)"
      << R"(<B><FONT SIZE=2><P></B></FONT></TD><TD WIDTH="40%" VALIGN="RIGHT" FGCOLOR=white BGCOLOR="#008080">)"
      << "<B><FONT SIZE=2><P></B></FONT></TD></TR>";
    for (const orders::OrderLine& l : a.lines)
        p << R"(<TR><TD WIDTH="35%" VALIGN="LEFT">)" << l.number << "&nbsp;" << l.name
          << R"(</TD><TD WIDTH="10%" VALIGN="RIGHT">)" << Esc(l.quantity) << R"(</TD><TD WIDTH="10%" VALIGN="RIGHT">)"
          << l.price << R"(</TD><TD WIDTH="10%" VALIGN="RIGHT"><B>)" << orders::AmountText(l.total) << "</B><p>"
          << Esc(l.instructions) << R"(</TD><TD WIDTH="35%" VALIGN="RIGHT">)" << "</TD></TR>";
    p << orders::OrderRuleRow();
}

void PaymentBlock(wxString& p, const Payment& pay, OrderFormKind kind)
{
    p << R"(<span style="font-weight: bold;">Order Payment:</span>)" << "&nbsp;&nbsp;" << Esc(pay.method)
      << "<br><br>";
    // An empty card type means there is no card to show, so the block ends with the payment method
    // alone.
    if (pay.cardType.empty())
        return;
    // The number is kept masked already: masking it again changes nothing.
    const wxString number = Esc(pay.maskedNumber);
    const wxString expiry = pay.expiryMonth + "/" + pay.expiryYear;
    // Both forms show the same card fields in the same order; only the full one puts a label
    // before each of them, while the short one labels just the PIN.
    if (kind == OrderFormKind::Full)
        p << pay.cardType << "<br>" << "       Name:" << Esc(pay.holder) << "<br>" << "Card Number:" << number
          << "<br>" << "   Exp Date:" << expiry << "<br>" << "        PIN:" << PinText(pay) << "<br>";
    else
        p << pay.cardType << "<br>" << Esc(pay.holder) << "<br>" << number << "<br>" << expiry << "<br>"
          << "PIN:" << PinText(pay) << "<br>";
}

}  // namespace

// Changes both arguments in place, so call it before the amounts are computed. A billing state
// typed as " tx " becomes "TX"; the shipping state is trimmed but keeps its letter case.
void NormaliseOrderStates(ViewerProfile& customer, wxString& taxState)
{
    customer.m_billingState.Trim(true).Trim(false);
    customer.m_shippingState.Trim(true).Trim(false);
    customer.m_billingState.MakeUpper();
    taxState.MakeUpper();
}

// Gathers the tax, VAT and shipping rules from the input and passes them on with the cart lines.
// It changes nothing in the input, so repeated calls with the same order are harmless.
orders::OrderAmounts ComputeOrderAmounts(const OrderInput& in)
{
    orders::OrderRules rules;
    rules.taxState = in.company[3];
    // The buyer's state is that of the billing address; the shipping state plays no part in the
    // amounts.
    rules.buyerState = in.customer.m_billingState;
    rules.taxRate = in.company[16];
    rules.vatRate = in.vatRate;
    rules.shippingPercent = in.shippingPercent;
    rules.shippingAmounts = in.shippingAmounts;
    // This rule goes together with the two state tables handed over below, one of names and one of
    // codes.
    rules.taxRule = orders::TaxRule::SetStateOrCode;
    return orders::ComputeOrderAmounts(in.cartLines, rules, Tables().names, Tables().codes);
}

wxString OrderFormPageText(const OrderInput& in, OrderFormKind kind)
{
    const bool full = kind == OrderFormKind::Full;
    // Computed once, so the cart rows and the totals under them come from the same result.
    const orders::OrderAmounts a = ComputeOrderAmounts(in);
    wxString p;
    // The first picture has always stood ahead of the document's head.
    p << "<TR><TD>" << orders::OrderFormPicture(in.pictureFolder, "SOFBLUE1.jpg") << "</TD></TR>";
    p << "<html> <head>" << R"(<TITLE> </TITLE></HEAD><BODY LINK="#0000ff">)"
      << (full ? "<FONT SIZE=5><CENTER></CENTER></FONT>" : "<FONT SIZE=4><CENTER></CENTER></FONT>");
    MerchantTable(p, in, kind);
    p << orders::kOrderTable600 << "<TR><TD>" << orders::OrderFormPicture(in.pictureFolder, "SOFBLUE2.jpg")
      << "</TD></TR>" << "</TABLE>";
    CustomerTable(p, in.customer, kind);
    p << orders::kOrderTable700 << "<TR><TD>" << orders::OrderFormPicture(in.pictureFolder, "SOFBLUE3.jpg")
      << "</TD></TR>" << "</TABLE>" << "<B><FONT SIZE=1><P>&nbsp;</P></FONT>";
    CartTable(p, a);
    // The totals must follow the cart directly, because they continue below its last rule.
    p << orders::OrderTotalsText(a, full, "TOP");
    PaymentBlock(p, in.payment, kind);
    p << "</BODY></HTML>" << "<p></html>";
    return p;
}

// Lays the order out as plain text with line breaks and character rules. Nothing is escaped, since
// an entity such as "&amp;" would be read literally here. The card number goes in masked and the
// PIN as stars, as in the form.
wxString OrderText(const OrderInput& in)
{
    const auto& c = in.company;
    const ViewerProfile& v = in.customer;
    const Payment& pay = in.payment;
    const orders::OrderAmounts a = ComputeOrderAmounts(in);
    // The line break is part of the rule, so a heading can be put directly after it.
    const wxString rule82 = wxString('_', 82) + "\n";
    wxString t;
    t << "E-MAIL: O R D E R    F O R M\n\n";
    t << c[0] << "\n" << c[7] << "\n" << c[8] << "\n" << c[9] << ", " << c[10] << "  " << c[11] << "\n";
    t << wxString('_', 61) << "\n";

    t << "BILLING ADDRESS:\n\n" << v.m_firstName << " " << v.m_lastName << "\n" << v.m_billingAddress1 << "\n";
    // An empty second address line is dropped so that it leaves no blank line; here a single
    // character is enough to keep it.
    if (!v.m_billingAddress2.empty())
        t << v.m_billingAddress2 << "\n";
    t << v.m_billingCity << ", " << v.m_billingState << " " << v.m_billingZip << " " << v.m_billingZipExt << "\n"
      << v.m_billingCountry << "\n" << "\n\n";
    t << wxString('-', 21) << "\n";

    t << "SHIPPING ADDRESS:\n\n" << v.m_shippingAddress1 << "\n";
    if (!v.m_shippingAddress2.empty())
        t << v.m_shippingAddress2 << "\n";
    t << v.m_shippingCity << ", " << v.m_shippingState << " " << v.m_shippingZip << " " << v.m_shippingZipExt
      << "\n" << v.m_shippingCountry << "\n" << "\n\n";

    t << "Customer Account Number: " << v.m_accountNumber << "\n" << "\n";
    t << "Day Time Telephone: " << v.m_dayPhone << "\n";
    t << "Evening Telephone: " << v.m_eveningPhone << "\n";
    t << rule82 << "PAYMENT MEATHOD:" << pay.method << "\n" << rule82;
    // Without a card type the whole card part is left out, and the next rule follows directly.
    if (!pay.cardType.empty())
        t << pay.cardType << "\n" << "    Name:" << pay.holder << "\n" << "Card Num:" << pay.maskedNumber << "\n"
          << "Exp Date:" << pay.expiryMonth << "/" << pay.expiryYear << "\n" << "PIN:" << PinText(pay) << "\n\n";
    t << rule82 << "ORDER DETAIL:\n" << rule82 << "\n\n\n\n";

    for (const orders::OrderLine& l : a.lines)
        t << wxString('-', 76) << "\n" << l.number << "  " << l.name << "   QTY:" << l.quantity << "    "
          << "    UNIT PRICE:  " << l.price << "    TOTAL: " << orders::AmountText(l.total) << "  " << l.instructions
          << "\n" << "\n";

    t << "\n" << wxString('_', 85) << "\n";
    // The labels below are padded to 13 characters each, so with these 43 blanks the amounts all
    // start after 56 characters. A new label must keep that width.
    const wxString indent(' ', 43);
    t << indent << "   SubTotal: " << orders::AmountText(a.subTotal) << "\n";
    // The tax comes as ready text, so it does not go through AmountText like the sums around it.
    t << indent << "        Tax: " << a.taxText << "\n";
    t << indent << "   Shipping: " << orders::AmountText(a.shipping) << "\n";
    // The VAT line is written only when the order has VAT, so it does not appear as a zero
    // otherwise.
    if (a.hasVat)
        t << indent << "        VAT: " << orders::AmountText(a.vat) << "\n";
    t << indent << "Grand Total: " << orders::AmountText(a.grandTotal) << "\n";
    t << "\n\n";
    return t;
}

// Replaces whatever file or link has this name with the new text. Returns false with a reason when
// the old one cannot be removed, and then writes nothing; the reason may be null.
bool WriteOrderTextFile(const wxString& path, const wxString& text, wxString* reason)
{
    // The second test finds a symbolic link whose target is missing, which FileExists does not
    // report. Removing the link first makes the text go into a new file under this name and not
    // into the link's target. When nothing is there, no removal is tried.
    if ((wxFileName::FileExists(path) || wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK)) && !wxRemoveFile(path)) {
        if (reason)
            *reason = "The file could not be replaced.";
        return false;
    }
    return platform::WriteTextFile(path, text, reason);
}

}  // namespace viewer

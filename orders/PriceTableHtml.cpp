/*
 * Builds an item page's price options as one HTML table: a title row, a row of column headings,
 * then the item's rows. GetPriceTableHtml drives it through one RecAX object that holds one record
 * at a time, so the item's rows are copied out before the catalog's definitions are read over
 * them. Headings then come from that object, cells from the copied text. The markup functions hold
 * no state and rely on being joined in order: header, row start, cells, row end, table end.
 */
#include "orders/PriceTableHtml.h"

#include "items/PGeneralCata.h"
#include "orders/RecAX.h"

namespace orders {

namespace {

const char* FontFamily(PriceTableFonts fonts)
{
    return fonts == PriceTableFonts::Viewer ? "Arial" : "Verdana";
}

// Pieces 1 to 7 of both kinds of cell.
const char* const kCellStart =
    "<td width=153 valign=top style='width:114.85pt;border-top:none;border-left:"
    "solid windowtext 1.0pt;border-bottom:solid windowtext 1.0pt;border-right:"
    "none;mso-border-top-alt:solid windowtext .5pt;mso-border-top-alt:solid windowtext .5pt;"
    "mso-border-left-alt:solid windowtext .5pt;mso-border-bottom-alt:solid windowtext .5pt;"
    "background:white;padding:0in 5.4pt 0in 5.4pt;height:6.05pt'>"
    "<p class=MsoNormal style='mso-element:frame;mso-element-frame-hspace:9.0pt;"
    "mso-element-wrap:around;mso-element-anchor-vertical:paragraph;mso-element-anchor-horizontal:";

// A blank column reads as one space and a missing one as "", so both stop the heading loop, as do
// a bare "~", a bare "-" and a tab.
bool EndsHeadings(const wxString& heading)
{
    return heading.empty() || heading == " " || heading == "~" || heading == "-" || heading == "\t";
}

// The search starts at the second character, so a heading that begins with the marker is not
// counted.
bool HoldsDefaultsMarker(const wxString& heading)
{
    return heading.find(kPriceTableDefaults, 1) != wxString::npos;
}

}  // namespace

wxString PriceTableHeaderHtml(const wxString& title, PriceTableFonts fonts)
{
    const wxString font = FontFamily(fonts);
    wxString h;
    h << "<table class=MsoNormalTable border=1 cellspacing=0 cellpadding=0 align=left"
      << "style='border-collapse:collapse;border:none;mso-border-alt:solid windowtext .5pt;"
      << "mso-table-lspace:9.0pt;margin-left:6.75pt;mso-table-rspace:9.0pt;margin-right:"
      << "6.75pt;mso-table-anchor-vertical:paragraph;mso-table-anchor-horizontal:margin;"
      << "mso-table-left:left;mso-table-top:36.05pt;mso-padding-alt:0in 5.4pt 0in 5.4pt;"
      << "mso-border-insideh:.5pt solid windowtext;mso-border-insidev:.5pt solid windowtext;font-family:" << font
      << "'>"
      << "<tr style='mso-yfti-irow:0;height:6.3pt'>"
      << "<td width=421 colspan=4 valign=top style='width:315.85pt;border:solid windowtext 1.0pt;"
      << "mso-border-alt:solid windowtext .5pt;background:#00CCFF;padding:0in 5.4pt 0in 5.4pt;"
      << "height:6.3pt'>"
      << "<p class=MsoNormal align=center style='text-align:center;mso-element:frame;"
      << "mso-element-frame-hspace:9.0pt;mso-element-wrap:around;mso-element-anchor-vertical:"
      << "paragraph;mso-element-anchor-horizontal:margin;mso-element-top:36.05pt;"
      << "mso-height-rule:exactly'><b style='mso-bidi-font-weight:normal'><span"
      << "style='font-size:9.0pt;font-family:" << font << "'>" << (title.empty() ? wxString("Additional Items") : title)
      << "<o:p></o:p></span></b></p>"
      << "</td></tr>";
    return h;
}

wxString PriceRowStartHtml()
{
    return "<tr style='mso-yfti-irow:1;height:6.05pt'>";
}

wxString PriceHeadingCellHtml(const wxString& text, PriceTableFonts fonts)
{
    wxString h;
    // The shared cell text stops just after "mso-element-anchor-horizontal:", so what follows must
    // begin with that property's value, "margin;".
    h << kCellStart
      << "margin;mso-element-top:36.05pt;mso-height-rule:exactly'><b style='mso-bidi-font-weight:"
      << "normal'><span style='font-size:9.0pt;font-family:" << FontFamily(fonts) << "'>" << text
      << "<o:p></o:p></span></b></p>"
      << "</td>";
    return h;
}

wxString PriceValueCellHtml(const wxString& text)
{
    // The value cells' bold tag has always lost its name ("<style=...");
    // browsers ignore it, and the cell shows plain.
    wxString h;
    h << kCellStart
      << "margin;mso-element-top:36.05pt;mso-height-rule:exactly'><style='mso-bidi-font-weight:"
      << "normal'><span style='font-size:9.0pt;font-family:Arial'>" << text << "<o:p></o:p></span></p>"
      << "</td>";
    return h;
}

wxString PriceTableEndHtml()
{
    return "</table></body></html>";
}

wxString GetPriceTableHtml(RecordList& records, const wxString& itemKey, PriceTableFonts fonts)
{
    RecAX ax(records);
    wxString rows;
    // Read falls back to the definitions when the item has no record, so the item's own record is
    // confirmed first; otherwise the definitions would be printed as rows.
    if (ax.FindItemRecord(itemKey)) {
        ax.SetItemName(itemKey);
        const wxString line = ax.Read();
        if (!line.empty())
            rows = RecAX::RowsText(line);
    }
    // Without definitions the value read for the item would stand in for
    // them: no table then.
    if (!ax.FindItemRecord(kPriceTableDefaults))
        return wxString();
    // This read replaces the item's value inside ax with the definitions, which GetColumnHeading
    // takes its pieces from. The rows stay available in the local copy.
    ax.SetItemName(kPriceTableDefaults);
    ax.Read();

    // Column 0 is read ahead to decide whether there is a table at all; the "" returned without
    // one carries no closing tags either.
    wxString heading = ax.GetColumnHeading(0);
    if (heading.empty() || heading == " " || rows.empty())
        return wxString();

    PGeneralCata page(records);
    wxString html = PriceTableHeaderHtml(page.GetRecordValue(itemKey, "TabTitle"), fonts) + PriceRowStartHtml();
    // The first pass reads column 0 again without writing it; each later
    // pass writes the heading read on the pass before.
    bool first = true;
    // With "Ref Number>>d|Size>>s|Price>>p|" the first pass rereads column 0 and moves r to 1; the
    // next three passes write Ref Number, Size and Price while reading columns 1, 2 and 3. Column
    // 3 is the blank after the last separator, reads as " " and ends the loop.
    for (int r = 0; !EndsHeadings(heading);) {
        if (HoldsDefaultsMarker(heading)) {
            // An item's table read in place of the definitions: its type
            // stands in once; a second marker ends the headings.
            heading = ax.GetColumnType(r);
            if (HoldsDefaultsMarker(heading))
                break;
            continue;
        }
        if (first)
            first = false;
        else
            html << PriceHeadingCellHtml(heading, fonts);
        heading = ax.GetColumnHeading(r);
        if (heading.empty())
            break;
        ++r;
    }
    html << "</tr>";

    // The rows not yet written.
    wxString pending = rows;
    for (wxString row = RecAX::TakeRow(pending); !row.empty(); row = RecAX::TakeRow(pending)) {
        html << PriceRowStartHtml();
        for (int n = 0;; ++n) {
            // An empty cell ends the row, but a stored blank of three spaces is not empty and
            // still gets its own cell, which keeps later values under their headings.
            const wxString cell = RecAX::GetCell(row, n);
            if (cell.empty())
                break;
            html << PriceValueCellHtml(cell);
        }
        html << "</tr>";
    }
    return html + PriceTableEndHtml();
}

}  // namespace orders

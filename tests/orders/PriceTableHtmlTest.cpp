/*
 * Checks the HTML price table that is built for one catalog item. A test fills a RecordList with
 * tab-separated lines, usually the definitions that name the columns and the item's own line with
 * its rows. GetPriceTableHtml picks these out by owner, and its result is compared whole or by
 * counting pieces made with the smaller markup functions. The first test pins those pieces as
 * literal text, so the later ones can measure with them.
 */
#include "orders/PriceTableHtml.h"

#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

using namespace orders;

namespace {
// The value after the third tab starts with "AX:", then gives each column as heading, ">>", type
// and a closing bar: Ref Number (d), Size (s) and Price (p).
const wxString kDefs = "GENAXGEN\tRE\tAX\tAX:Ref Number>>d|Size>>s|Price>>p|";
const wxString kItem = "RingsGoldC:\\pics\\a.jpg";

wxString Ax(const wxString& owner, const wxString& value)
{
    return owner + "\tRE\tAX\t" + value;
}

// The search moves on by one character after a hit, so overlapping hits count too. A piece that
// does not occur gives 0.
int Count(const wxString& text, const wxString& piece)
{
    int n = 0;
    for (std::size_t at = text.find(piece); at != wxString::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}
}  // namespace

TEST(PriceTableHtml, MarkupPiecesAsWritten)
{
    EXPECT_EQ(PriceRowStartHtml(), "<tr style='mso-yfti-irow:1;height:6.05pt'>");
    EXPECT_EQ(PriceTableEndHtml(), "</table></body></html>");

    // An empty title falls back to "Additional Items".
    const wxString header = PriceTableHeaderHtml("");
    EXPECT_EQ(header,
              "<table class=MsoNormalTable border=1 cellspacing=0 cellpadding=0 align=left"
              "style='border-collapse:collapse;border:none;mso-border-alt:solid windowtext .5pt;"
              "mso-table-lspace:9.0pt;margin-left:6.75pt;mso-table-rspace:9.0pt;margin-right:"
              "6.75pt;mso-table-anchor-vertical:paragraph;mso-table-anchor-horizontal:margin;"
              "mso-table-left:left;mso-table-top:36.05pt;mso-padding-alt:0in 5.4pt 0in 5.4pt;"
              "mso-border-insideh:.5pt solid windowtext;mso-border-insidev:.5pt solid windowtext;font-family:Verdana'>"
              "<tr style='mso-yfti-irow:0;height:6.3pt'>"
              "<td width=421 colspan=4 valign=top style='width:315.85pt;border:solid windowtext 1.0pt;"
              "mso-border-alt:solid windowtext .5pt;background:#00CCFF;padding:0in 5.4pt 0in 5.4pt;"
              "height:6.3pt'>"
              "<p class=MsoNormal align=center style='text-align:center;mso-element:frame;"
              "mso-element-frame-hspace:9.0pt;mso-element-wrap:around;mso-element-anchor-vertical:"
              "paragraph;mso-element-anchor-horizontal:margin;mso-element-top:36.05pt;"
              "mso-height-rule:exactly'><b style='mso-bidi-font-weight:normal'><span"
              "style='font-size:9.0pt;font-family:Verdana'>"
              "Additional Items"
              "<o:p></o:p></span></b></p>"
              "</td></tr>");
    EXPECT_TRUE(PriceTableHeaderHtml("Sizes").Contains("Verdana'>Sizes<o:p>"));

    // The opening that heading and value cells share. It stops just before "margin", where the two
    // expected texts carry on.
    const wxString start =
        "<td width=153 valign=top style='width:114.85pt;border-top:none;border-left:"
        "solid windowtext 1.0pt;border-bottom:solid windowtext 1.0pt;border-right:"
        "none;mso-border-top-alt:solid windowtext .5pt;mso-border-top-alt:solid windowtext .5pt;"
        "mso-border-left-alt:solid windowtext .5pt;mso-border-bottom-alt:solid windowtext .5pt;"
        "background:white;padding:0in 5.4pt 0in 5.4pt;height:6.05pt'>"
        "<p class=MsoNormal style='mso-element:frame;mso-element-frame-hspace:9.0pt;"
        "mso-element-wrap:around;mso-element-anchor-vertical:paragraph;mso-element-anchor-horizontal:";
    EXPECT_EQ(PriceHeadingCellHtml("Size"),
              start + "margin;mso-element-top:36.05pt;mso-height-rule:exactly'><b style='mso-bidi-font-weight:"
                      "normal'><span style='font-size:9.0pt;font-family:Verdana'>"
                      "Size<o:p></o:p></span></b></p></td>");
    EXPECT_EQ(PriceValueCellHtml("4.50"),
              start + "margin;mso-element-top:36.05pt;mso-height-rule:exactly'><style='mso-bidi-font-weight:"
                      "normal'><span style='font-size:9.0pt;font-family:Arial'>"
                      "4.50<o:p></o:p></span></p></td>");
}

TEST(PriceTableHtml, ViewerFontsChangeOnlyTheThreePieces)
{
    wxString creator = PriceTableHeaderHtml("T") + PriceHeadingCellHtml("H");
    const wxString viewer =
        PriceTableHeaderHtml("T", PriceTableFonts::Viewer) + PriceHeadingCellHtml("H", PriceTableFonts::Viewer);
    // Verdana occurs twice in the header, for the table and for its title, and once in the heading
    // cell. Once the name is swapped below, both texts must be equal, so the fonts choice may
    // change nothing but the font name.
    EXPECT_EQ(Count(creator, "Verdana"), 3);
    EXPECT_EQ(Count(viewer, "Verdana"), 0);
    creator.Replace("Verdana", "Arial");
    EXPECT_EQ(creator, viewer);
}

TEST(PriceTableHtml, ItemWithTwoRows)
{
    // After the marker "-:" a bar opens each cell and a tilde closes the row, so this holds two
    // rows of three cells.
    RecordList records = {kDefs, Ax(kItem, "GENAXGEN-:|A-100|Small|4.50~|A-101|Large|   ~")};
    const wxString html = GetPriceTableHtml(records, kItem);
    // The heading row has the same opening as the value rows. The three blanks of the second price
    // come through untrimmed.
    const wxString expected = PriceTableHeaderHtml("") + PriceRowStartHtml() + PriceHeadingCellHtml("Ref Number")
                              + PriceHeadingCellHtml("Size") + PriceHeadingCellHtml("Price") + "</tr>"
                              + PriceRowStartHtml() + PriceValueCellHtml("A-100") + PriceValueCellHtml("Small")
                              + PriceValueCellHtml("4.50") + "</tr>" + PriceRowStartHtml()
                              + PriceValueCellHtml("A-101") + PriceValueCellHtml("Large")
                              + PriceValueCellHtml("   ") + "</tr>" + "</table></body></html>";
    EXPECT_EQ(html, expected);
}

TEST(PriceTableHtml, TitleAndRowsWithoutTheRowsMarker)
{
    RecordList records = {kDefs, kItem + "\tRE\tTabTitle\tRing sizes", Ax(kItem, "GENAXGEN|A-1|S|1~")};
    const wxString html = GetPriceTableHtml(records, kItem);
    EXPECT_TRUE(html.Contains("Verdana'>Ring sizes<o:p>"));
    EXPECT_FALSE(html.Contains("Additional Items"));
    EXPECT_EQ(Count(html, PriceValueCellHtml("A-1")), 1);
    // One opening belongs to the heading row, the other to the single value row.
    EXPECT_EQ(Count(html, PriceRowStartHtml()), 2);
    EXPECT_TRUE(html.EndsWith("</table></body></html>"));
}

TEST(PriceTableHtml, BlankCellsAreWrittenAndDoNotEndTheRow)
{
    RecordList records = {kDefs, Ax(kItem, "GENAXGEN-:|A| |C~|   |   |9~")};
    const wxString html = GetPriceTableHtml(records, kItem);
    // The piece counted is a whole cell, so the single blank does not match inside the cells of
    // three blanks.
    EXPECT_EQ(Count(html, PriceValueCellHtml(" ")), 1);
    EXPECT_EQ(Count(html, PriceValueCellHtml("C")), 1);
    EXPECT_EQ(Count(html, PriceValueCellHtml("   ")), 2);
    EXPECT_EQ(Count(html, PriceValueCellHtml("9")), 1);
}

TEST(PriceTableHtml, NothingWithoutRowsOrColumns)
{
    // With rows or columns missing the answer is an empty string, not a header without a body. In
    // the case of another item's table the owner begins with kItem's text, so an owner has to
    // match as a whole.
    const struct { const char* what; StringList lines; } cases[] = {
        {"no record of its own", {kDefs}},
        {"a record without rows", {kDefs, Ax(kItem, "GENAXGEN-:")}},
        {"no definitions", {Ax(kItem, "GENAXGEN-:|A|B|C~")}},
        {"no definitions, rows without the marker", {Ax(kItem, "GENAXGEN|A|B|C~")}},
        {"definitions without columns", {"GENAXGEN\tRE\tAX\tAX:", Ax(kItem, "GENAXGEN-:|A~")}},
        {"another item's table only", {kDefs, Ax(kItem + "2", "GENAXGEN-:|A~")}},
        {"nothing at all", {}},
    };
    for (const auto& c : cases) {
        RecordList records(c.lines);
        EXPECT_EQ(GetPriceTableHtml(records, kItem), "") << c.what;
    }
}

TEST(PriceTableHtml, DefinitionsFoundBehindAnItemTable)
{
    // Every item table begins with the definitions' owner name; the
    // definitions are still the line that owner owns.
    RecordList records = {Ax(kItem, "GENAXGEN-:|A|B|C~"), kDefs};
    const wxString html = GetPriceTableHtml(records, kItem);
    // Only heading and value cells are 153 wide, the title cell is 421, so this counts three
    // headings plus three values.
    EXPECT_EQ(Count(html, "<td width=153"), 6);
    EXPECT_TRUE(html.Contains(PriceHeadingCellHtml("Ref Number")));
}

TEST(PriceTableHtml, OddDefinitionsEnd)
{
    // In the third case "p", the type of B, replaces the middle heading, which leaves A, p and B.
    // In the fourth that replacement holds the owner name as well, so only A remains.
    const struct { const char* what; const char* defs; int headings; } cases[] = {
        {"one column", "AX:Ref Number>>d|", 1},
        {"a '-' heading ends the list", "AX:A>>d|->>s|B>>p|", 1},
        // The type of the next column stands in for such a heading.
        {"a heading holding the owner name", "AX:A>>d|xGENAXGEN>>s|B>>p|", 3},
        // Standing in again would never end: the headings end there.
        {"the owner name in the stand-in too", "AX:A>>d|xGENAXGEN>>s|B>>yGENAXGEN|", 1},
        {"no type", "AX:A>>|B>>|", 2},
    };
    for (const auto& c : cases) {
        RecordList records = {wxString("GENAXGEN\tRE\tAX\t") + c.defs, Ax(kItem, "GENAXGEN-:|1|2|3~")};
        const wxString html = GetPriceTableHtml(records, kItem);
        // The header alone holds this text twice, hence the 2. Value cells are set in Arial and
        // add nothing, so the three values of the row do not disturb the count.
        EXPECT_EQ(Count(html, "font-family:Verdana'>") - 2, c.headings) << c.what;
    }
}

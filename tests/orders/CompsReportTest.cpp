// The comparative analysis report's page without a window: its exact text
// for one and three properties, the empty columns, the exterior pictures,
// the viewer's variant and who is asked to choose.
#include "catalog/SettingsRecords.h"
#include "orders/CompsReport.h"

#include <gtest/gtest.h>

namespace {

// One property with six of the report's values. The living area is left out on purpose of the
// empty-cell check: a named property without that key must print differently from a column without
// a property.
RecordList Elm()
{
    RecordList list;
    SetPropertyRecordValue(list, "Elm", "m_address", "12 Elm Street");
    SetPropertyRecordValue(list, "Elm", "m_saleprice", "$250,000");
    SetPropertyRecordValue(list, "Elm", "m_pricelive", "125");
    SetPropertyRecordValue(list, "Elm", "m_roomtotal", "7");
    SetPropertyRecordValue(list, "Elm", "m_notes", "corner lot");
    SetPropertyRecordValue(list, "Elm", "Exterior", "/pics/elm.jpg");
    return list;
}

TEST(CompsReport, OnePropertyPage)
{
    // Two kinds of emptiness meet on this page. A column with no property prints a single blank,
    // while a named property lacking a key prints nothing at all.
    const wxString page = comps::ReportPage(Elm(), {"Elm", "", ""}, "/start");
    EXPECT_TRUE(page.StartsWith(" <HTML> <HEAD> <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                "charset=windows-1252\"> <META NAME=\"Generator\" CONTENT=\"MOX\"> <TITLE>MOX Comps "
                                "Analysis Report</TITLE> </HEAD><BODY> <B><U><FONT SIZE=5><P>Comparative Analysis "
                                "Report</P> </B></U></FONT><FONT SIZE=2></FONT> <TABLE BORDER CELLSPACING=1 "
                                "CELLPADDING=7 WIDTH=714> <TR><TD WIDTH=\"20%\" VALIGN=\"TOP\">  <FONT "
                                "SIZE=2><P>Exterior</FONT></TD> <TD WIDTH=\"27%\" VALIGN=\"TOP\"> <FONT "
                                "SIZE=2><P><IMG SRC=\"/pics/elm.jpg\" WIDTH=175 HEIGHT=151></FONT></TD> "));
    // Empty columns: single blanks, also as the picture source.
    EXPECT_TRUE(page.Contains("<TD WIDTH=\"27%\" VALIGN=\"TOP\"> <FONT SIZE=2><P><IMG SRC=\" \" WIDTH=175 "
                              "HEIGHT=151></FONT></TD> </TR> <TR><TD WIDTH=\"20%\" VALIGN=\"TOP\" HEIGHT=82>"));
    // The sales row has its own column widths of 24, 27 and 29 percent, and its two unused columns
    // hold the single blank.
    EXPECT_TRUE(page.Contains("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>Sales Price</FONT></TD><TD "
                              "WIDTH=\"24%\" VALIGN=\"TOP\"><P>$250,000</TD><TD WIDTH=\"27%\" VALIGN=\"TOP\"><P> "
                              "</TD><TD WIDTH=\"29%\" VALIGN=\"TOP\"><P> </TD></TR>"));
    EXPECT_TRUE(page.Contains("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\" HEIGHT=82> <FONT SIZE=2><P>Address</P> "
                              "<P>&nbsp;</FONT></TD> <TD WIDTH=\"24%\" VALIGN=\"TOP\" HEIGHT=82> 12 Elm "
                              "Street</TD> <TD WIDTH=\"24%\" VALIGN=\"TOP\" HEIGHT=82>  </TD> <TD WIDTH=\"24%\" "
                              "VALIGN=\"TOP\" HEIGHT=82>  </TD> </TR>"));
    // A key without a line gives an empty cell in a named column.
    EXPECT_TRUE(page.Contains("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>Gross Living Area</TD><TD "
                              "WIDTH=\"24%\"<P></TD><TD WIDTH=\"24%\"<P> </TD><TD WIDTH=\"24%\"<P> </TD></TR>"));
    // The cells of this row carry no closing tag. The comparison is literal, so the expected text
    // has to follow the page character by character.
    EXPECT_TRUE(page.Contains("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>Total Rooms</TD><TD "
                              "WIDTH=\"24%\"<P>7<TD WIDTH=\"24%\"<P> <TD WIDTH=\"24%\"<P> </TR>"));
    // The page ends with a tab and a blank after the closing tag, and both belong to the expected
    // text.
    EXPECT_TRUE(page.EndsWith("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>Notes</TD><TD "
                              "WIDTH=\"24%\"<P>corner lot</FONT></TD><TD WIDTH=\"24%\"<P> </FONT></TD><TD "
                              "WIDTH=\"24%\"<P> </FONT></TD></TR></TABLE> <FONT SIZE=2></FONT></BODY></HTML>\t "));
    EXPECT_FALSE(page.Contains("\n"));
    EXPECT_FALSE(page.Contains("\r"));
}

TEST(CompsReport, RowsInPageOrder)
{
    const wxString page = comps::ReportPage(Elm(), {"Elm", "", ""}, "/start");
    // "Other<" includes the start of the next tag, so it matches only the row labelled just
    // "Other" and not "Other Features" or "Other Description" further down.
    const char* labels[] = {"Exterior", "Address", "Sales Price", "Price/Gross Liv. Area", "Gross Living Area",
                            "Design (Style)", "Actual Age", "Condition", "Bedrooms", "Baths", "Other<",
                            "Total Rooms", "Basement Condition", "Garage/Carport", "Additional Features",
                            "Other Features", "Other Description", "Notes"};
    size_t at = 0;
    for (const char* label : labels) {
        // Each search starts at the previous label, so a row that comes too early is not found.
        // The leading "<P>" ties the match to the start of a paragraph and keeps "Condition" from
        // matching inside "Basement Condition".
        const size_t found = page.find(wxString("<P>") + label, at);
        ASSERT_NE(found, wxString::npos) << label;
        at = found;
    }
}

TEST(CompsReport, ThreeColumnsAndTheirPictures)
{
    RecordList list = Elm();
    SetPropertyRecordValue(list, "Oak", "m_saleprice", "$1");
    SetPropertyRecordValue(list, "Oak", "Exterior", "Data\\oak.jpg");
    // "Oak" is also the beginning of "Oak Street". The expected $1 and $2 show that records are
    // matched by the whole property name and not by its first letters.
    SetPropertyRecordValue(list, "Oak Street", "m_saleprice", "$2");
    SetPropertyRecordValue(list, "Ash", "Exterior", "C:\\pics\\ash.jpg");
    // The start folder ends with a slash here, and the picture path must still have only one
    // between folder and file.
    const wxString page = comps::ReportPage(list, {"Elm", "Oak", "Oak Street"}, "/start/");
    EXPECT_TRUE(page.Contains("<P>$250,000</TD><TD WIDTH=\"27%\" VALIGN=\"TOP\"><P>$1</TD><TD WIDTH=\"29%\" "
                              "VALIGN=\"TOP\"><P>$2</TD></TR>"));
    EXPECT_TRUE(page.Contains("<IMG SRC=\"/start/Data\\oak.jpg\""));
    // A named property without a picture: an empty source.
    EXPECT_TRUE(page.Contains("<IMG SRC=\"\" WIDTH"));

    const struct
    {
        const char* property;
        const char* start;
        const char* picture;
    } pictures[] = {
        {"Oak", "/start", "/start/Data\\oak.jpg"},
        {"Oak", "/start//", "/start/Data\\oak.jpg"},
        {"Ash", "/start", "C:\\pics\\ash.jpg"},
        {"Elm", "/start", "/pics/elm.jpg"},
        {"Nobody", "/start", ""},
        {"", "/start", " "},
    };
    for (const auto& p : pictures)
        EXPECT_EQ(comps::ExteriorPicture(list, p.property, p.start), p.picture) << p.property;
}

TEST(CompsReport, TheViewersVariant)
{
    // The same records as in the first test, so the differences come from the variant alone:
    // another heading, a "Features" row label and a blank between neighbouring cells.
    const wxString page = comps::ReportPage(Elm(), {"Elm", "", ""}, "/start", comps::Variant::Viewer);
    EXPECT_TRUE(page.Contains("Comps Analysis Report</P>"));
    EXPECT_FALSE(page.Contains("Comparative Analysis Report"));
    EXPECT_TRUE(page.Contains("<P> Features</FONT>") || page.Contains("<P>Features</FONT>"));
    EXPECT_FALSE(page.Contains("</TD><TD"));
    EXPECT_TRUE(page.Contains("</TD> <TD"));
    EXPECT_TRUE(page.Contains("$250,000"));
    EXPECT_TRUE(page.EndsWith("</HTML>\t "));
}

TEST(CompsReport, WhoIsAskedToChoose)
{
    const struct
    {
        // The variants part at exactly three names: the creator fills its three columns without
        // asking, the viewer asks. Up to two names neither asks, and with four both do.
        size_t names;
        bool creator, viewer;
    } cases[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, true}, {4, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(comps::NeedsSelection(c.names, comps::Variant::Creator), c.creator) << c.names;
        EXPECT_EQ(comps::NeedsSelection(c.names, comps::Variant::Viewer), c.viewer) << c.names;
    }
    // Names are taken in the order given, without sorting, and missing places are filled with
    // empty texts.
    EXPECT_EQ(comps::FirstThree({"A", "B"}), (comps::Properties{"A", "B", ""}));
    EXPECT_EQ(comps::FirstThree({"D", "C", "B", "A"}), (comps::Properties{"D", "C", "B"}));
}

TEST(CompsReport, PageBytesInTheDeclaredCodePage)
{
    EXPECT_EQ(comps::PageBytes("plain <b>"), "plain <b>");
    // The page declares windows-1252, where the accented letter is byte E9 and the euro sign byte
    // 80. Sending the UTF-8 bytes instead would show the wrong characters.
    EXPECT_EQ(comps::PageBytes(wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC")), "caf\xE9 \x80");
    // The character U+6771 has no place in that code page, so it is written as a numeric
    // reference; hexadecimal 6771 is 26481.
    EXPECT_EQ(comps::PageBytes(wxString::FromUTF8("\xE6\x9D\xB1")), "&#26481;");
}

}  // namespace

/*
 * Pins down the exact HTML of the viewer's item page, together with the record lookups and font
 * formats it is built from. A test fills a list of tab-separated record lines, has ItemPageText
 * write the page through the Page helper, and looks for pieces of the result. Later tests go below
 * that level and call HTMLWizard, ViewerRecFX and GetItemProperty directly. The records are
 * searched by text, so the lines' order and the exact spelling of the item key matter. The view is
 * shared state: writing a page also changes its item key and can change its zoom.
 */
#include "viewer/ItemPage.h"

#include "pages/HTMLWizard.h"
#include "tests/support/FixedPictureMeasure.h"
#include "viewer/ViewerRecFX.h"

#include <gtest/gtest.h>

#include <map>

using namespace viewer;

namespace {

const wxString kPrefix = "RingsGold";
// The key form of the file keeps a backslash after Data, while the path written into the page has
// only forward slashes. Records are stored under the key form, so swapping the two would leave the
// item without its properties.
const wxString kKeyFile = "/cat/Data\\ring.jpg";
const wxString kItemFile = "/cat/Data/ring.jpg";
// Must stay below kPrefix and kKeyFile: these globals are set up in the order they are written,
// and this one reads both.
const wxString kKey = kPrefix + kKeyFile;

wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// Puts the extra lines ahead of the item's own. Lookups take the first line that fits, so a test
// can place catalog-wide records in front and show that the item's values are still the ones
// found.
RecordList Records(const std::map<wxString, wxString>& item, const StringList& more = {})
{
    RecordList list;
    for (const wxString& line : more)
        list.push_back(line);
    for (const auto& [key, value] : item)
        list.push_back(Line(kKey, key, value));
    return list;
}

// Holds what one page needs. The picture measures 400 by 600, and with the zoom left alone it is
// written at half size, which is where the 200 by 300 in the expected texts comes from.
struct Page
{
    pages::PageViewValues view;
    FixedPictureMeasure measure{400, 600};
    bool cart = false;
    wxString Write(RecordList& records)
    {
        // Only the prefix goes in. ItemPageText adds keyFile to it, so the view ends with the full
        // key. Because each call sets the prefix anew, a second Write doesn't build on the longer
        // key.
        view.currentItemKey = kPrefix;
        ItemPageRequest request;
        request.itemFile = kItemFile;
        request.keyFile = kKeyFile;
        request.description = "The description";
        request.keywords = "gold";
        request.itemTitle = "Rings - Gold";
        request.dataFolder = "/cat/Data/";
        request.cartEnabled = cart;
        return ItemPageText(records, view, &measure, request);
    }
};

const char* const kHead =
    "<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#666666\"> </head> "
    "<table WIDTH=\"100%\" BGCOLOR=\"#3366FF\" ><tr><td><font color=\"#FFFFFF\"><font size=-1>Rings - Gold"
    "</font></font></td></tr> </table><br>";
const char* const kBodyWhite =
    "<body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";
const char* const kZoom =
    "<a href=\"ZoomIn\"><img SRC=\"file:///cat/Data/ZoomIn.bmp\" BORDER=0 height=24 width=105></a>"
    "<a href=\"ZoomOut\"><img SRC=\"file:///cat/Data/ZoomOut.bmp\" BORDER=0 height=24 width=105><p></a>";
const char* const kFooter = "<br><br> <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> ";

}  // namespace

// Compares the whole page, so every blank and tag counts. With no records the text comes from the
// request alone: the title in the head and the description in the lower row. The keywords appear
// nowhere, and the missing price leaves an empty cell.
TEST(ViewerItemPage, DefaultLayoutOfABareItem)
{
    RecordList records;
    Page page;
    const wxString text = page.Write(records);
    const wxString expected = wxString(kHead) + kBodyWhite + kZoom +
                              "<table BORDER=1 CELLSPACING=0 COLS=2>"
                              "<tr><td  WIDTH=\"200 HEIGHT=300\">"
                              "<a href=\"@@@1/cat/Data/ring.jpg\"><img SRC=\"/cat/Data/ring.jpg\" BORDER=0 "
                              "height=300 WIDTH=200> </a></td>"
                              "<td VALIGN=top><font color=#000000><br><FONT FACE=\"Arial\" SIZE=1></FONT>"
                              "</font></td></tr>"
                              "<tr><td><font color=\"#000000\">The description</font></td>"
                              "<td></font></td></tr></table>" +
                              kFooter;
    EXPECT_EQ(text, expected);
    // The full key must be back in the view after writing, since the page's item is known by it
    // from then on.
    EXPECT_EQ(page.view.currentItemKey, kKey);
    EXPECT_EQ(page.view.displayKind, "PICTURE");
}

// Follows each property to its place. ItemDesc fills the cell beside the picture, with the bullets
// under it, and the price and number take the price colour. Bullet keys may have gaps: b3 and bx11
// alone give two list entries, with nothing for the numbers between.
TEST(ViewerItemPage, HeadingPriceAndCartPieces)
{
    RecordList records = Records({{"ItemHeading", "Gold ring"},
                                  {"ItemPrice", "9.99"},
                                  {"ItemNumber", "R-7"},
                                  {"ItemDesc", "Solid"},
                                  {"b3", "round"},
                                  {"bx11", "heavy"}});
    for (bool cart : {false, true}) {
        Page page;
        page.cart = cart;
        // Without borders the item table's tag has no BORDER attribute at all. The bare-item test
        // shows the default, where BORDER=1 is written.
        page.view.showBorders = false;
        // Slot 3 is the colour of the price and the cart block: 0x00FF00 is written as #00ff00.
        // Chosen colours come out in small letters, and -1 means that none was chosen.
        page.view.pageColors = {-1, 0x0000FF, -1, 0x00FF00, 0xFF0000, -1};
        const wxString text = page.Write(records);
        EXPECT_TRUE(text.Contains("<table COLS=1 BGCOLOR=\"#0000ff\" WIDTH=200 ><tr><td><font color=\"#0000FF\">"
                                  "<font size=-1>Gold ring</font></font></td></tr> </table>"
                                  "<table CELLSPACING=0 COLS=2>"))
            << text;
        EXPECT_TRUE(text.Contains("<td VALIGN=top><font color=#ff0000>Solid<br><FONT FACE=\"Arial\" SIZE=1>"
                                  "<LI>round</LI><LI>heavy</LI></FONT></font></td></tr>"))
            << text;
        EXPECT_TRUE(text.Contains("<td VALIGN=bottom><font color=\"#00ff00\"><B>9.99</B></font></td></tr></table>"))
            << text;
        const wxString cartBlock = "<table COLS=2><td VALIGN=top><font color=\"#00ff00\"></font><a href=\"addcart\">"
                                   "<img SRC=\"file:///cat/Data/addcart1.jpg\" height=17 width=67></td>"
                                   "<td VALIGN=bottom><font color=\"#00ff00\">R-7</font></td></tr></table>";
        // Compares with the flag itself, so the pass without a cart also proves that the block is
        // absent.
        EXPECT_EQ(text.Contains(cartBlock), cart) << text;
        EXPECT_TRUE(text.EndsWith(kFooter));
    }
    // No price: the empty cell and no cart block, even in a catalog that takes orders.
    RecordList unpriced = Records({{"ItemNumber", "R-7"}});
    Page page;
    page.cart = true;
    const wxString text = page.Write(unpriced);
    EXPECT_TRUE(text.Contains("<td></font></td></tr></table>"));
    EXPECT_FALSE(text.Contains("addcart"));
    // An item without ItemHeading gets no one-column heading table, not an empty one.
    EXPECT_FALSE(text.Contains("<table COLS=1"));
}

TEST(ViewerItemPage, BackgroundColourPictureOrPageColour)
{
    // The name holds a blank and a number sign on purpose. The blank stays as it is and the sign
    // becomes %23, since a bare one would start a fragment in an address.
    const wxString picture = Line("GENREC", "DefaultBG", "/cat/Data/back 1#.jpg");
    // An FX record is a row of tab-separated formats, each made of a field code, a size, a style
    // and a colour. The last one, BG with 255, is the item's background; the low byte is red, so
    // 255 is written as ff0000.
    const wxString itemFx = kKey + "\tRE\tFX\tHC|5|norm|0\tSC|4|norm|0\tST|2|norm|0\tBT|2|norm|0\tPT|2|norm|0\t"
                                   "RF|1|norm|0\tCM|1|norm|0\tBO|1|norm|0\tBP|2|norm|0\tBG|2| |255\n";
    struct Case
    {
        StringList lines;
        const char* body;
    };
    const Case cases[] = {
        {{}, "bgcolor=\"#FFFFFF\""},
        // A default picture: the body's background, its path escaped as every path.
        {{picture}, "background=\"/cat/Data/back 1%23.jpg\""},
        // The item's own colour wins over the picture.
        {{picture, itemFx}, "bgcolor=\"#ff0000\""},
        {{itemFx}, "bgcolor=\"#ff0000\""},
    };
    for (const Case& c : cases) {
        RecordList records = Records({}, c.lines);
        Page page;
        const wxString text = page.Write(records);
        EXPECT_TRUE(text.Contains("<body text=\"#000000\" " + wxString(c.body) +
                                  " link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "))
            << text;
    }
}

// The item's own style is asked first. "Default Style", an unknown name such as "Bold" or no style
// at all passes the choice on, and the catalog's default is used if there is one; otherwise the
// default layout is written.
TEST(ViewerItemPage, StyleChoice)
{
    const wxString style1 = "<TD WIDTH=\"60%\" VALIGN=\"TOP\">";
    const wxString style2 = "<TD WIDTH=\"50%\" VALIGN=\"TOP\" HEIGHT=350>";
    const wxString style3 = "<TD WIDTH=\"38%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=26>";
    // Both words and border size belong to the default layout only; the six styles write their
    // tables in capitals, so this piece can't match one of them.
    const wxString defaultLayout = "<table BORDER=1 CELLSPACING=0 COLS=2>";
    struct Case
    {
        const char* itemStyle;    // "" = none
        const char* catalogStyle; // "" = none
        wxString expected;        // the piece the item block has
    };
    // In the "Style 9" row the piece starts with the end of the zoom links and finishes with the
    // start of the footer. The single blank between them is the whole item block.
    const Case cases[] = {
        {"Style 3", "", style3},
        {"Style 3", "Style 2", style3},
        {"Default Style", "Style 2", style2},
        {"Default Style", "", defaultLayout},
        {"", "", defaultLayout},
        {"Bold", "", defaultLayout},
        {"", "Style 1", style1},
        // A catalog default that names none of the six gives one blank.
        {"", "Style 9", "105><p></a> <br><br>"},
    };
    for (const Case& c : cases) {
        StringList more;
        // The catalog's default style is looked up under the owner GENFXGEN, the same owner that
        // holds the catalog's default formats.
        if (*c.catalogStyle)
            more.push_back(Line("GENFXGEN", "Style", c.catalogStyle));
        // The creator's own default group is not the viewer's.
        more.push_back(Line("GENSTYLE", "Style", "Style 6"));
        std::map<wxString, wxString> item;
        if (*c.itemStyle)
            item["Style"] = c.itemStyle;
        RecordList records = Records(item, more);
        Page page;
        const wxString text = page.Write(records);
        EXPECT_TRUE(text.Contains(c.expected)) << c.itemStyle << " / " << c.catalogStyle << "\n" << text;
    }
}

// Fixes the order of the parts: heading and sub-heading in a table of their own, then the
// description and bullets on the left, and on the right the picture, comments, price and number.
// With no FX record the sizes are the viewer's defaults, 5 for the heading down to 1 for the
// number.
TEST(ViewerItemPage, StyleOneWithTheViewersFormats)
{
    RecordList records = Records({{"Style", "Style 1"},
                                  {"ItemHeading", "H"},
                                  {"subHeader", "S"},
                                  {"ItemDesc", "D"},
                                  {"ItemPrice", "P"},
                                  {"Comments", "C"},
                                  {"ItemNumber", "N"},
                                  {"b1", "one"}});
    Page page;
    const wxString text = page.Write(records);
    // This tag is expected twice in a row and is closed twice after the list, so both ends have to
    // change together.
    const wxString bullets = "<FONT FACE=\"Arial\" Size=2 color=\"000000\">";
    const wxString expected =
        wxString(kZoom) +
        "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=\"100%\">"
        "<TR><TD VALIGN=\"TOP\"><FONT FACE=\"Arial\" Size=5 color=\"000000\">H</FONT></TD></TR>"
        "<TR><TD VALIGN=\"TOP\"><FONT FACE=\"Arial\" Size=4 color=\"000000\">S</FONT></TD></TR></TABLE>"
        "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">"
        "<TR><TD WIDTH=\"60%\" VALIGN=\"TOP\"><FONT FACE=\"Verdana\" Size=2 color=\"000000\"><P>D</P></FONT>" +
        bullets + bullets + "<LI>one</LI></FONT></FONT></TD>" +
        "<TD WIDTH=\"40%\" VALIGN=\"TOP\" HEIGHT=100><FONT FACE=\"Arial\" SIZE=2><P>"
        "<a href=\"/cat/Data/ring.jpg\"><IMG SRC=\"/cat/Data/ring.jpg\" HEIGHT=300 WIDTH=200 BORDER=0></a></FONT><p>"
        "<FONT FACE=\"Arial\" Size=1 color=\"000000\">C</FONT><br>"
        "<FONT FACE=\"Arial\" Size=2 color=\"000000\">P</FONT><br>"
        "<FONT FACE=\"Arial\" Size=1 color=\"000000\">N</FONT></TD></TR></TABLE>";
    EXPECT_TRUE(text.Contains(expected)) << text;
}

// The six styles share the picture link and differ in the tags around it, down to one blank before
// or after a bracket. Unlike the default layout, the link holds the plain path with no @@@1 in
// front.
TEST(ViewerItemPage, PictureCellOfEachStyle)
{
    const wxString link = "<a href=\"/cat/Data/ring.jpg\"><IMG SRC=\"/cat/Data/ring.jpg\" HEIGHT=300 WIDTH=200";
    const std::pair<const char*, wxString> cases[] = {
        {"Style 1", "<FONT FACE=\"Arial\" SIZE=2><P>" + link + " BORDER=0></a></FONT><p>"},
        {"Style 2", "<FONT FACE=\"Arial\" SIZE=2><P>" + link + " BORDER=0> </a><br><br>"},
        {"Style 3", "<TD WIDTH=\"38%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=26><P>" + link + " BORDER=0></a></TR>"},
        {"Style 4", "<FONT FACE=\"Arial\" SIZE=2><P>" + link + " BORDER=0 ></a><br>"},
        {"Style 5", "<FONT FACE=\"Arial\" SIZE=2><P><P>" + link + " BORDER=0></a><P>"},
        {"Style 6", "</B><FONT FACE=\"Arial\" SIZE=2><P><P>" + link + " BORDER=0></a><P>"},
    };
    for (const auto& [style, piece] : cases) {
        RecordList records = Records({{"Style", style}});
        Page page;
        EXPECT_TRUE(page.Write(records).Contains(piece)) << style;
    }
}

TEST(ViewerItemPage, SubheadingRowsAndRecordCloseTags)
{
    // Styles 3, 4 and 5 leave an empty sub-heading out; 1, 2 and 6 keep its cell.
    for (const char* style : {"Style 1", "Style 2", "Style 3", "Style 4", "Style 5", "Style 6"}) {
        RecordList records = Records({{"Style", style}, {"ItemHeading", "H"}});
        Page page;
        const wxString text = page.Write(records);
        const bool always = wxString(style) == "Style 1" || wxString(style) == "Style 2" ||
                            wxString(style) == "Style 6";
        // Size 4 marks the sub-heading here: among the default formats only that one has it, while
        // the heading has 5 and the others 2 or 1. Finding it means the cell was written even
        // though it is empty.
        EXPECT_EQ(text.Contains("Size=4 color=\"000000\">"), always) << style;
    }
    // What follows the heading and the sub-heading: the record's close tag
    // gets "</TD>" for the heading in style 1, for the sub-heading in 1 to 4.
    struct Case
    {
        const char* style;
        const char* afterHeading;
        const char* afterSubheading;
    };
    const Case cases[] = {
        {"Style 1", ">H</FONT></TD></TR>", ">S</FONT></TD></TR>"},
        {"Style 2", ">H</FONT></TR>", ">S</FONT></TD></TR>"},
        {"Style 3", ">H</FONT><TD WIDTH=", ">S</FONT></TD></TR>"},
        {"Style 4", ">H</FONT></TR>", ">S</FONT></TD></TR>"},
        {"Style 5", ">H</FONT><br>", ">S</FONT></TD></TR>"},
        {"Style 6", ">H</FONT></TR>", "<P>S</P></FONT></B>"},
    };
    for (const Case& c : cases) {
        RecordList records = Records({{"Style", c.style}, {"ItemHeading", "H"}, {"subHeader", "S"}});
        Page page;
        const wxString text = page.Write(records);
        EXPECT_TRUE(text.Contains(c.afterHeading)) << c.style << "\n" << text;
        EXPECT_TRUE(text.Contains(c.afterSubheading)) << c.style << "\n" << text;
    }
}

// A zoom that is too large becomes 0.9 and one below zero becomes 0.2, both back inside the range.
// The values 1.0 and 0.0 pass unchanged, so a zero zoom gives a picture of size 0.
TEST(ViewerItemPage, ZoomClampAndPictureSize)
{
    struct Case
    {
        double zoom, expectedZoom;
        const char* width;
    };
    const Case cases[] = {{1.5, 0.9, "90"}, {-0.1, 0.2, "20"}, {1.0, 1.0, "100"}, {0.0, 0.0, "0"},
                          // 0.7 + 0.2 lies just below 0.9: the size is cut, not rounded.
                          {0.7 + 0.2, 0.7 + 0.2, "89"}};
    for (const Case& c : cases) {
        RecordList records;
        Page page;
        // A picture of 100 by 100 makes the written size the zoom in percent. The sum 0.7 + 0.2 is
        // 0.8999..., times 100 is 89.99..., and cutting gives 89.
        page.measure.width = 100;
        page.measure.height = 100;
        page.view.zoomFactor = c.zoom;
        const wxString text = page.Write(records);
        // The corrected zoom is stored back in the view, not just used for this page, so the next
        // zoom step starts from it.
        EXPECT_DOUBLE_EQ(page.view.zoomFactor, c.expectedZoom);
        EXPECT_TRUE(text.Contains(wxString("<td  WIDTH=\"") + c.width + " HEIGHT=" + c.width + "\">")) << c.zoom;
    }
}

// The stored sizes ZX (width) and ZY (height) count only on a CATALOGPAGE and only as a pair. With
// ZX alone both values are taken from the view, so a stored width never mixes with a measured
// height.
TEST(ViewerItemPage, CatalogPageSizesOnlyWithBothSizes)
{
    struct Case
    {
        const char* kind;
        std::map<wxString, wxString> sizes;
        const char* size;
    };
    const Case cases[] = {
        {"CATALOGPAGE", {{"ZX", "55"}, {"ZY", "66"}}, "HEIGHT=66 WIDTH=55"},
        {"CATALOGPAGE", {{"ZX", "55"}}, "HEIGHT=300 WIDTH=200"},
        {"PICTURE", {{"ZX", "55"}, {"ZY", "66"}}, "HEIGHT=300 WIDTH=200"},
    };
    for (const Case& c : cases) {
        std::map<wxString, wxString> item = c.sizes;
        RecordList records = Records(item);
        pages::PageViewValues view;
        // The writer is called directly here, without ItemPageText to complete the key, so the
        // view needs the full key for ZX and ZY to be found.
        view.currentItemKey = kKey;
        view.displayKind = c.kind;
        // Fractions show that sizes are cut: 200.7 is written as 200, where rounding would give
        // 201.
        view.pictureWidth = 200.7;
        view.pictureHeight = 300.2;
        HTMLWizard writer(records, view);
        // Selects the viewer's layouts and format class; it comes before the first
        // FormatItemInStyle call.
        writer.UseViewerLayouts(&ViewerRecFX::Make);
        EXPECT_TRUE(writer.FormatItemInStyle("Style 2", kItemFile, "", "").Contains(c.size)) << c.kind;
    }
    // Names outside the six, letter case included, give one blank.
    RecordList records;
    pages::PageViewValues view;
    HTMLWizard writer(records, view);
    writer.UseViewerLayouts(&ViewerRecFX::Make);
    for (const char* name : {"Style 7", "style 1", "STYLE 2", ""})
        EXPECT_EQ(writer.FormatItemInStyle(name, kItemFile, "", ""), " ") << name;
}

// The first folder wins when it isn't empty, otherwise the second is used. A missing slash is
// added, so /start and /start/ give the same result.
TEST(ViewerItemPage, DataFolderOfThePagePictures)
{
    EXPECT_EQ(PageDataFolder("/shop/", "/start/"), "/shop/Data/");
    EXPECT_EQ(PageDataFolder("", "/start/"), "/start/Data/");
    EXPECT_EQ(PageDataFolder("", "/start"), "/start/Data/");
}

TEST(ViewerRecFX, TagsOfTheViewersFormats)
{
    struct Case
    {
        const char* heading;  // the heading format in the item's record; "" = no record
        // The open tag stops inside the colour attribute, without the closing quote and bracket.
        // The layouts add these when they write the text, as the expected pages above show.
        const char* open;
        const char* close;
    };
    // Colours are decimal with red in the low byte: 255 gives ff0000, and 16711680, which is
    // 0xFF0000, gives 0000ff. Each style letter adds its own tag, and the close tags come in
    // reverse order, so BI ends with the italic tag and then the bold one.
    const Case cases[] = {
        {"", "<FONT FACE=\"Arial\" Size=5 color=\"000000", "</FONT>"},
        {"HC|4|BI|255", "<B><I><FONT FACE=\"Arial\" Size=4 color=\"ff0000", "</FONT></I></B>"},
        {"HC|3|BU|16711680", "<B><U><FONT FACE=\"Arial\" Size=3 color=\"0000ff", "</FONT></U></B>"},
        // A format holding "ST" is in Verdana.
        {"HC|2|ST|0", "<FONT FACE=\"Verdana\" Size=2 color=\"000000", "</FONT>"},
        // No field code: no colour digits.
        {"XX|2|I|7", "<I><FONT FACE=\"Arial\" Size=2 color=\"", "</FONT></I>"},
        // A missing part reads as a blank.
        {"HC", "<FONT FACE=\"Arial\" Size=  color=\"000000", "</FONT>"},
    };
    for (const Case& c : cases) {
        RecordList records;
        // The catalog's default has its own size, style and colour, so its values can't be taken
        // for the item's or for the built-in ones. Its 65280 is 0x00FF00, written as 00ff00.
        records.push_back("GENFXGEN\tRE\tFX\tHC|6|U|65280\tSC\tST\tBT\tPT\tRF\tCM\tBO\tBP\tBG\n");
        if (*c.heading)
            records.push_back(kKey + "\tRE\tFX\t" + c.heading + "\tSC|4|norm|0\tST|2|norm|0\tBT|2|norm|0\t"
                                                                "PT|2|norm|0\tRF|1|norm|0\tCM|1|norm|0\tBO|1|norm|0\t"
                                                                "BP|2|norm|0\tBG|2| |FFFFFE\n");
        ViewerRecFX formats(records);
        // LoadFor picks the formats for one item and has to run before the style getters. The
        // item's record wins although the catalog's stands earlier in the list.
        formats.LoadFor(kKey);
        if (!*c.heading) {
            // Without the item's record the catalog default answers.
            EXPECT_EQ(formats.GetHeaderStyle(), "U");
            EXPECT_EQ(formats.m_openTag[RecFX::kHeader], "<U><FONT FACE=\"Arial\" Size=6 color=\"00ff00");
            continue;
        }
        // Called for what it leaves behind: the getter fills the open and close tags that the next
        // two lines read. Its returned style isn't needed here.
        formats.GetHeaderStyle();
        EXPECT_EQ(formats.m_openTag[RecFX::kHeader], c.open) << c.heading;
        EXPECT_EQ(formats.m_closeTag[RecFX::kHeader], c.close) << c.heading;
    }
    // Neither record: the viewer's defaults.
    RecordList none;
    ViewerRecFX formats(none);
    EXPECT_EQ(formats.LoadFor(kKey), "");
    EXPECT_EQ(formats.GetHeaderStyle(), "norm");
    EXPECT_EQ(formats.m_openTag[RecFX::kHeader], "<FONT FACE=\"Arial\" Size=5 color=\"000000");
    formats.GetSubHeaderStyle();
    EXPECT_EQ(formats.m_openTag[RecFX::kSubHeader], "<FONT FACE=\"Arial\" Size=4 color=\"000000");
    formats.GetPriceStyle();
    EXPECT_EQ(formats.m_openTag[RecFX::kPrice], "<FONT FACE=\"Arial\" Size=2 color=\"000000");
    formats.GetSideTextStyle();
    EXPECT_EQ(formats.m_openTag[RecFX::kSideText], "<FONT FACE=\"Verdana\" Size=2 color=\"000000");
    EXPECT_EQ(formats.GetFormat(RecFX::kBackground), "BG|2| |FFFFFE");
    // The built-in background format ends in FFFFFE and reads as -1, meaning that the item has no
    // colour of its own.
    EXPECT_EQ(formats.GetBackgroundColor(), -1);
    // A format holding only the background's code gets no colour digits in the viewer.
    EXPECT_EQ(formats.FieldStyleToHtml("norm", "BG|2|norm|255"), "<FONT FACE=\"Arial\" Size=2 color=\"");
    EXPECT_EQ(RecFX::ColorToHex(255), "ff0000");
    EXPECT_EQ(RecFX::ColorToHex(0), "000000");
}

// The lookup is a plain text search: the first line that holds both the owner and the key anywhere
// answers, with the text after its last tab in these samples. Nothing checks where in the line the
// two stand, so the order of the records decides between similar keys.
TEST(ViewerItemProperty, FirstLineHoldingBothTexts)
{
    RecordList records;
    // This key contains the next line's key from its second character on, so it also answers for
    // AB as long as it stands first.
    records.push_back("ZAB/cat/Data\\x.jpg\tRE\tItemPrice\t5");
    records.push_back("AB/cat/Data\\x.jpg\tRE\tItemPrice\t7");
    records.push_back("AB/cat/Data\\x.jpg\tRE\tItemNumber\tN1");
    records.push_back("no tab at all ItemHeading");
    // An owner inside another item's key finds that line when it comes first.
    EXPECT_EQ(GetItemProperty(records, "AB/cat/Data\\x.jpg", "ItemPrice"), "5");
    EXPECT_EQ(GetItemProperty(records, "ZAB/cat/Data\\x.jpg", "ItemPrice"), "5");
    // An empty owner is in every line.
    EXPECT_EQ(GetItemProperty(records, "", "ItemNumber"), "N1");
    EXPECT_EQ(GetItemProperty(records, "", "ItemPrice"), "5");
    // A key inside another key.
    EXPECT_EQ(GetItemProperty(records, "AB", "Item"), "5");
    EXPECT_EQ(GetItemProperty(records, "AB", "Comments"), "");
    // A line without a tab answers with the whole line.
    EXPECT_EQ(GetItemProperty(records, "no tab", "ItemHeading"), "no tab at all ItemHeading");
}

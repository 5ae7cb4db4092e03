/*
 * Checks the HTML built for printing: the item list, the table of search results and the page of a
 * single item. Item lines are parsed into items, each item is joined with its price, number and
 * description from the records, and the result is one page text plus the found lines. Several
 * tests compare the whole page, so a change of a single blank in the markup has to be made in the
 * expected text as well. The item page also writes its zoom factor back into the view it is given.
 */
#include "pages/PrintPages.h"

#include "catalog/Catalog.h"
#include "catalog/Profile.h"

#include <gtest/gtest.h>

namespace {

// The closing slash is needed, because file names are appended directly, as in
// "/opt/mox/Data/plateword.jpg".
const wxString kData = "/opt/mox/Data/";

// Builds a record of four fields split by tabs. The owner is category, subcategory and path joined
// without a separator, such as "RingsGold/pics/Chair.jpg", and has to match the item line exactly
// for the record to be found.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// Three items: a picture with every record, a document whose line holds no
// blank at all and has neither price nor number, and a picture without label.
const StringList kItemLines = {
    "Rings\tGold\t/pics/Chair.jpg\tgold, ring\tA gold\nring\tChair\n",
    "Rings\tSilver\t/docs/Manual.doc\t\t\tManual\n",
    "Hats\tWool\t/pics/Hat.gif\twarm\tRed hat\t\n",
};

RecordList FixtureRecords()
{
    return RecordList{
        Line("RingsGold/pics/Chair.jpg", "ItemPrice", "$10"),
        Line("RingsGold/pics/Chair.jpg", "ItemNumber", "R-1"),
        Line("RingsGold/pics/Chair.jpg", "ItemDesc", "Fine"),
        Line("RingsSilver/docs/Manual.doc", "ItemDesc", "Read me"),
        Line("HatsWool/pics/Hat.gif", "ItemPrice", "$5"),
    };
}

// Gives each test its own catalog, profile, view and records, so a test may change them freely.
// Input() is put together at each call, so changes made before the call reach the page.
struct Fixture
{
    catalog::Catalog catalog;
    catalog::Profile profile;
    pages::PageViewValues view;
    RecordList records = FixtureRecords();

    Fixture()
    {
        // Entry 0 is the heading of the item list and 7 and 8 are its address lines. Entries 9 to
        // 11 share one line: "Springfield,&nbsp;&nbsp;OR&nbsp;97000".
        catalog.m_companyInfo[0] = "Mox Goods";
        catalog.m_companyInfo[7] = "1 Main St";
        catalog.m_companyInfo[8] = "Suite 2";
        catalog.m_companyInfo[9] = "Springfield";
        catalog.m_companyInfo[10] = "OR";
        catalog.m_companyInfo[11] = "97000";
        profile.m_projectUrl = "http://example.com";
    }
    pages::ListPageInput Input() const { return {catalog, profile, view, kData}; }
    pages::ListPage Page(pages::ListKind kind)
    {
        return pages::ListPageText(kind, records, Input(), pages::ListedItems(kItemLines), " ");
    }
};

// Reports 400 by 600 for any path, so the page sizes follow from the zoom factor alone and no
// picture file is needed.
class FixedMeasure : public pages::IPictureMeasure
{
public:
    bool GetPictureSize(const wxString&, double& w, double& h) override
    {
        w = 400;
        h = 600;
        return true;
    }
};

}  // namespace

TEST(ListedItemsTest, EveryItemLineIsTakenPageListMarksAreNot)
{
    // Blanks play no part in the decision, and neither does a leading "00001:  ". The "HSpring"
    // row has tabs too, but just three of them, where the accepted rows have five.
    struct Case { const char* line; bool item; };
    const Case cases[] = {
        {"Rings\tGold\t/pics/Chair.jpg\tk\td\tl\n", true},
        {"A\tB\t/x.jpg\t\t\t", true},              // no blank anywhere
        {"Rings Gold /pics/Chair.jpg", false},      // no fields
        {"", false},
        {"00001:  S4|Style 1", false},
        {"00001:  HSpring\tHC|6|norm|0000FF\tSC\tST", false},
        {"00001:  Rings\tGold\t/pics/Chair.jpg\tk\td\tl", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::IsItemLine(c.line), c.item) << c.line;

    const auto items = pages::ListedItems(kItemLines);
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].path, "/docs/Manual.doc");
    EXPECT_EQ(items[1].keywords, "");
    EXPECT_EQ(items[1].label, "Manual");
    EXPECT_EQ(items[2].label, "");
    // A found line carries the search keyword in place of the item's own keywords, here a blank
    // instead of "warm", and drops the label.
    EXPECT_EQ(pages::FoundItemLine(items[2], " "), "Hats\tWool\t/pics/Hat.gif\t \tRed hat");
}

TEST(ItemListPageTest, ExactMarkupOfTheFixtureCatalog)
{
    Fixture f;
    // The keyword is a single blank, which is why the expected heading below holds two blanks: one
    // written by the page and the keyword itself.
    const pages::ListPage page = f.Page(pages::ListKind::ItemList);
    const wxString expected =
        "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"
        "<html><head><title>Item List Results</title><font color=black BGCOLOR=white></head><body>"
        "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=643><TR><TD>"
        "<img SRC=\"file:///opt/mox/Data/SOFGOLDPRODLST.jpg\"</a></TD></TR>"
        "<TR><TD><CENTER><B><FONT SIZE=5>Mox Goods</B></CENTER></FONT></TD></TR>"
        "<TR><TD><CENTER><B><FONT SIZE=5><p>1 Main St</B></CENTER></FONT></TD></TR>"
        "<TR><TD><CENTER><B><FONT SIZE=5><p>Suite 2</B></CENTER></FONT></TD></TR>"
        "<TR><TD><CENTER><B><FONT SIZE=5><p>Springfield,&nbsp;&nbsp;OR&nbsp;97000"
        "</B></CENTER></FONT></TD></TR>"
        "<TR><TD><CENTER><B><FONT SIZE=5><p></B></FONT></TD></TR>"
        "<TR><TD VALIGN=\"TOP\"><FONT SIZE=2><P></FONT><FONT SIZE=3>http://example.com"
        "</FONT></A></TD></TR>"
        "<TR><TD><B></CENTER><FONT SIZE=5><p></B></FONT></TD></TR></TABLE>"
        "<font color=white BGCOLOR=black><b><font color=green BGCOLOR=black>  </b>"
        "<hr WIDTH=\"100%\">"
        "<TABLE BORDER=1 BGCOLOR=\"#FFCC00\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 "
        "WIDTH=643>"
        "<TR> <TD WIDTH=\"15%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#000000\"><b><P>Items"
        "</FONT></TD><TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#000000\"><b><P>"
        "General Description</FONT></TD><TD WIDTH=\"18%\" VALIGN=\"TOP\"><FONT SIZE=2 "
        "COLOR=\"#000000\"><b><P>Item Number</FONT></TD><TD WIDTH=\"11%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#000000\"><b><P><RIGHT>Price</RIGHT></FONT></TD></TR>"
        // White first; the description loses its line feed.
        "<TR FONT SIZE=2 BGCOLOR=\"#FFFFFF\"> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#000000\"><P>Chair</FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#000000\"><P>A goldring</FONT></TD>"
        "<TD WIDTH=\"11%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#0000FF\"><P>R-1</FONT></TD>"
        "<TD WIDTH=\"18%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FF0000\"><RIGHT><P>$10"
        "</RIGHT></FONT></TD></TR>"
        // The line without a blank is listed; its empty description gives
        // "ItemDesc"; no price, no number.
        "<TR FONT SIZE=2 BGCOLOR=\"#FEF3A5\"> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#000000\"><P>Manual</FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#000000\"><P>Read me</FONT></TD>"
        "<TD WIDTH=\"11%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#0000FF\"><P>No Item Number"
        "</FONT></TD>"
        "<TD WIDTH=\"18%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FF0000\"><RIGHT><P>No Price"
        "</RIGHT></FONT></TD></TR>"
        // An empty label gives the path.
        "<TR FONT SIZE=2 BGCOLOR=\"#FFFFFF\"> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#000000\"><P>/pics/Hat.gif</FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#000000\"><P>Red hat</FONT></TD>"
        "<TD WIDTH=\"11%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#0000FF\"><P>No Item Number"
        "</FONT></TD>"
        "<TD WIDTH=\"18%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FF0000\"><RIGHT><P>$5"
        "</RIGHT></FONT></TD></TR>"
        "</TABLE><p><b></b>";
    EXPECT_EQ(page.text, expected);
    // The found lines keep the line feed inside the first description, although the page text
    // drops it.
    const StringList found = {"Rings\tGold\t/pics/Chair.jpg\t \tA gold\nring",
                              "Rings\tSilver\t/docs/Manual.doc\t \t",
                              "Hats\tWool\t/pics/Hat.gif\t \tRed hat"};
    EXPECT_EQ(page.foundLines, found);

    // Without borders the item list still writes the attribute, as BORDER=0.
    f.view.showBorders = false;
    EXPECT_TRUE(f.Page(pages::ListKind::ItemList)
                    .text.Contains("<TABLE BORDER=0 BGCOLOR=\"#FFCC00\" color=\"#FFFFFF\""));
}

TEST(TableFormatPageTest, ExactMarkupOfTheFixtureCatalog)
{
    Fixture f;
    // Red is in the low byte, so 0x00FFFF becomes #ffff00, the background of all three rows. Entry
    // 1 gives #800000 for the description and the number, and entry 3 gives #008000 for the price.
    // The value -1 stands for a colour that is not set.
    f.view.pageColors = {0x00FFFF, 0x000080, -1, 0x008000, -1, -1};
    const pages::ListPage page = f.Page(pages::ListKind::Table);
    // Unlike the item list, which shows the record's "Fine" nowhere, the table puts the ItemDesc
    // record right behind the line's own description: "A gold\nring" and "Fine" become "A
    // goldringFine".
    const wxString expected =
        "<html><head><title>Search Results</title><font color=white BGCOLOR=black></head>"
        "<body BGCOLOR=white style=\"font-family: Verdana\">"
        "<b><font color=black>   </font></b><hr WIDTH=\"100%\">"
        "<TABLE BORDER BGCOLOR=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 "
        "WIDTH=643>"
        "<TR><TD WIDTH=\"15%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Items"
        "</FONT></TD><TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>"
        "General Description</FONT></TD></TR>"
        "<TR FONT SIZE=2 BGCOLOR=\"#ffff00\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P><a href=\"/pics/Chair.jpg\"><img "
        "SRC=\"/pics/Chair.jpg\" WIDTH=\"250 HEIGHT=250\"></a></FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#800000\"><P>A goldringFine<BR><BR>"
        "<FONT SIZE=2 COLOR=\"#008000\"><P>$10</B></FONT><FONT SIZE=1 COLOR=\"#800000\"><BR>R-1"
        "</FONT></FONT></TD></TR>"
        // A document shows its plate; empty price and number stay empty.
        "<TR FONT SIZE=2 BGCOLOR=\"#ffff00\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P><a href=\"/docs/Manual.doc\"><img "
        "SRC=\"/opt/mox/Data/plateword.jpg\" WIDTH=\"250 HEIGHT=250\"></a></FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#800000\"><P>Read me<BR><BR>"
        "<FONT SIZE=2 COLOR=\"#008000\"><P></B></FONT><FONT SIZE=1 COLOR=\"#800000\"><BR>"
        "</FONT></FONT></TD></TR>"
        "<TR FONT SIZE=2 BGCOLOR=\"#ffff00\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P><a href=\"/pics/Hat.gif\"><img "
        "SRC=\"/pics/Hat.gif\" WIDTH=\"250 HEIGHT=250\"></a></FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#800000\"><P>Red hat<BR><BR>"
        "<FONT SIZE=2 COLOR=\"#008000\"><P>$5</B></FONT><FONT SIZE=1 COLOR=\"#800000\"><BR>"
        "</FONT></FONT></TD></TR>"
        "</TABLE><p><b></b>";
    EXPECT_EQ(page.text, expected);

    // Here the BORDER attribute disappears altogether, where the item list writes BORDER=0.
    f.view.showBorders = false;
    EXPECT_TRUE(f.Page(pages::ListKind::Table)
                    .text.Contains("<TABLE BGCOLOR=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0"));
}

TEST(TableFormatPageTest, BodyColourFollowsTheIndexColourAndPicture)
{
    // The colour is compared as a plain number: 199 still gives white, while 200, which is 0xC8 in
    // the red byte, gives #c80000. Below that limit the picture is left out as well, as the row
    // with 150 shows.
    struct Case { long color; const char* picture; const char* body; };
    const Case cases[] = {
        {-1, "", "<body BGCOLOR=white style=\"font-family: Verdana\">"},
        {150, "/bg/index.jpg", "<body BGCOLOR=white style=\"font-family: Verdana\">"},
        {199, "", "<body BGCOLOR=white style=\"font-family: Verdana\">"},
        {200, "", "<body BGCOLOR=#c80000 style=\"font-family: Verdana\" >"},
        {0x00FF00, "/bg/index.jpg",
         "<body BGCOLOR=#00ff00 background=\"/bg/index.jpg\" style=\"font-family: Verdana\" >"},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps an IndexBK record from reaching the next one.
        Fixture f;
        // The index colour is the third entry of the section colours.
        f.catalog.m_sectionColors = {-1, -1, c.color};
        if (*c.picture)
            f.records.push_back(Line("GENREC", "IndexBK", c.picture));
        const wxString head = pages::TableFormatHeadText(f.records, f.Input(), "red");
        EXPECT_TRUE(head.Contains(wxString(c.body) + "<b><font color=black> red </font></b>"))
            << c.color << " " << head;
    }
}

TEST(ListPageTest, NoItemsGiveNoPage)
{
    // With no items both kinds return an empty text, not a page with headings alone, so a caller
    // can tell from the text that there is nothing to print.
    Fixture f;
    for (auto kind : {pages::ListKind::ItemList, pages::ListKind::Table}) {
        const auto page = pages::ListPageText(kind, f.records, f.Input(), {}, " ");
        EXPECT_TRUE(page.text.empty());
        EXPECT_TRUE(page.foundLines.empty());
    }
}

TEST(ItemPrintPageTest, ExactMarkupDiffersFromThePreviewPage)
{
    Fixture f;
    // The price, description and heading are looked up by this key, not by the path in the input.
    // It needs the same joined form as the owner of the records.
    f.view.currentItemKey = "RingsGold/pics/Chair.jpg";
    f.records.push_back(Line("RingsGold/pics/Chair.jpg", "ItemHeading", "Gold Chair"));
    // The page does not use 1.2 but 0.9, and stores that in the view. The measured 400 by 600
    // therefore becomes 360 by 540, and the heading table takes the same width of 360.
    f.view.zoomFactor = 1.2;
    FixedMeasure measure;
    // The input holds the path, the description, the keywords and the title for the bar at the
    // top. The keywords do not show up in the expected page.
    const pages::ItemPrintInput input{"/pics/Chair.jpg", "A gold ring", "gold", "Rings - Gold"};
    const wxString page = pages::ItemPrintPageText(f.records, f.view, &measure, input);
    EXPECT_DOUBLE_EQ(f.view.zoomFactor, 0.9);
    const wxString expected =
        "<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> "
        "<table WIDTH=\"100%\" BGCOLOR=\"#3366FF\" ><tr><td><font color=\"#FFFFFF\"><font size=-1>"
        "Rings - Gold</font></font></td></tr> </table><br>"
        "<body text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "
        "<body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#0000EE\" vlink=\"#551A8B\" "
        "alink=\"#FF0000\"> "
        "<table COLS=1 BGCOLOR=\"#FFFFFF\" WIDTH=360 ><tr><td><font color=\"#0000FF\">"
        "<font size=-1>Gold Chair</font></font></td></tr> </table>"
        "<table BORDER=1 CELLSPACING=0 COLS=2><tr><td  WIDTH=\"360 HEIGHT=540\">"
        "<a href=\"/pics/Chair.jpg\"><img SRC=\"/pics/Chair.jpg\" BORDER=0 height=540 WIDTH=360>"
        " </a></td>"
        "<td VALIGN=top><font color=#000000>A gold ring</font></td></tr>"
        "<tr><td><font color=\"#000000\">Fine</font></td>"
        "<td VALIGN=bottom><font color=\"#FF0000\">$10</font></td></tr></tr></table>"
        "<br><br> <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> ";
    EXPECT_EQ(page, expected);
}

TEST(ItemPrintPageTest, EmptyPriceNoBordersAndZoomFloor)
{
    Fixture f;
    f.view.currentItemKey = "HatsWool/pics/Hat.gif";
    // Replacing all records leaves the item without a price and without a heading. The price cell
    // then has no colour, and the one-column heading table is left out.
    f.records = RecordList{Line("HatsWool/pics/Hat.gif", "ItemDesc", "Warm")};
    f.view.showBorders = false;
    f.view.zoomFactor = -0.5;
    const pages::ItemPrintInput input{"/pics/Hat.gif", "Red hat", "warm", ""};
    // The measure may be null. The picture cell then gets 286 by 366 here, and the zoom factor of
    // -0.5 is raised to 0.2 in the view.
    const wxString page = pages::ItemPrintPageText(f.records, f.view, nullptr, input);
    EXPECT_DOUBLE_EQ(f.view.zoomFactor, 0.2);
    EXPECT_TRUE(page.Contains("<table CELLSPACING=0 COLS=2><tr><td  WIDTH=\"286 HEIGHT=366\">"));
    EXPECT_TRUE(page.Contains("<tr><td><font color=\"#000000\">Warm</font></td><td></font></td>"
                              "</tr></table><br><br>"));
    EXPECT_FALSE(page.Contains("<table COLS=1"));
}

TEST(ItemPrintPageTest, DisplayStyleOnlyForAStyleOtherThanDefault)
{
    // An empty style in this table means that no record is added at all. A blank and "Default
    // Style" are stored as records but have to give the same plain layout.
    struct Case { const char* style; bool styled; };
    const Case cases[] = {{"Style 3", true}, {"Default Style", false}, {" ", false}, {"", false}};
    for (const Case& c : cases) {
        Fixture f;
        f.view.currentItemKey = "HatsWool/pics/Hat.gif";
        if (*c.style)
            f.records.push_back(Line("HatsWool/pics/Hat.gif", "Style", c.style));
        const pages::ItemPrintInput input{"/pics/Hat.gif", "Red hat", "warm", ""};
        const wxString page = pages::ItemPrintPageText(f.records, f.view, nullptr, input);
        // A styled page is recognised by the lack of the plain two-column table. Both spellings
        // are ruled out, so the check does not depend on whether borders are shown.
        EXPECT_EQ(!page.Contains("<table CELLSPACING=0 COLS=2>") &&
                      !page.Contains("<table BORDER=1 CELLSPACING=0 COLS=2>"),
                  c.styled)
            << c.style;
        // The end of the page is the same with and without a display style.
        EXPECT_TRUE(page.EndsWith(" <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> "));
    }
}

TEST(ListPageTest, HeadingsShowTheKeywordAsTypedWhileFoundLinesKeepIt)
{
    Fixture f;
    // The keyword holds a tag, an ampersand and quotes, so each needs a reference in the heading.
    // The blank at the start of the shown text comes from the page.
    const wxString keyword = "<b>R&D \"x\"";
    const wxString shown = " &lt;b&gt;R&amp;D &quot;x&quot;";
    const auto items = pages::ListedItems(kItemLines);
    const auto table = pages::ListPageText(pages::ListKind::Table, f.records, f.Input(), items, keyword);
    EXPECT_TRUE(table.text.Contains("<b><font color=black>" + shown + " </font></b>"));
    const auto list = pages::ListPageText(pages::ListKind::ItemList, f.records, f.Input(), items, keyword);
    EXPECT_TRUE(list.text.Contains("<b><font color=green BGCOLOR=black>" + shown + "</b>"));
    // The found line is data and not markup, so the keyword stays unescaped there. Escaping it
    // here as well would change the text that later readers of the line get.
    EXPECT_EQ(table.foundLines[0], "Rings\tGold\t/pics/Chair.jpg\t" + keyword + "\tA gold\nring");
}

/*
 * Holds the item page writer to exact texts: records of one item and a set of view values go in,
 * and the finished HTML is compared as a whole or in its decisive part. The writer keeps a
 * reference to the view, so tests change the view between calls, and some check what the writer
 * stores back in it. Pages reach the disk only through a function handed in by the caller, here
 * one that collects them in a map or refuses them. Further tests cover the cart snippet, the
 * colour defaults, bullets, sample texts, file copying and the values taken from an open catalog.
 */
#include "pages/HTMLWizard.h"

#include "catalog/Catalog.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const wxString kKey = "RingsGold";        // category and sub-category
const wxString kPath = "/pics/Chair.jpg";
const wxString kItem = kKey + kPath;

wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// The map sorts its keys, so the records come out in key order and not in the order a test writes
// them. Each key can occur once per owner; a second item needs a second call with another owner.
RecordList ItemRecords(const std::map<wxString, wxString>& values, const wxString& owner = kItem)
{
    RecordList list;
    for (const auto& [key, value] : values)
        list.push_back(Line(owner, key, value));
    return list;
}

// The fixed start of an item page, for the title "Title" only. The page then opens a second body
// tag with the view's colours, which the tests add themselves.
const char* const kHead =
    "<html> <head> <title>Title</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> "
    "<body text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";

// What a writer gives to its file writer.
struct Files
{
    std::map<wxString, wxString> written;
    bool fail = false;
    // The returned function points back to this object, so the object must outlive it. The fail
    // flag is read at each call and may be changed after the function was made.
    pages::PageFileWriter Writer()
    {
        return [this](const wxString& name, const wxString& page) {
            if (fail)
                return false;
            // A second page under the same name replaces the first, as writing a file again would.
            written[name] = page;
            return true;
        };
    }
};

}  // namespace

TEST(HTMLWizard, ItemPageInTheGeneralLayout)
{
    struct Case
    {
        const char* what;
        std::map<wxString, wxString> records;
        // A plain function pointer, so the lambdas in the table cannot capture anything; they work
        // on the view alone.
        void (*adjust)(pages::PageViewValues&);
        wxString expected;
    };
    const Case cases[] = {
        {"every field, default colours",
         {{"ItemDesc", "Desc"}, {"ItemPrice", "$5.00"}, {"ItemHeading", "Head"}, {"ItemNumber", "N1"}},
         [](pages::PageViewValues&) {},
         wxString(kHead)
             + "<body text=\"#000000\" bgcolor=\"#666666\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "
               "<table COLS=1 BGCOLOR=\"#3366FF\" WIDTH=286 ><tr><td><font color=\"#FFFFFF\"><font size=-1>"
               "Head</font></font></td></tr> </table>"
               "<table BORDER=1 CELLSPACING=0 COLS=2><tr><td  WIDTH=286 HEIGHT=366>"
               "<a href=\"/pics/Chair.jpg\"> <img SRC=\"/pics/Chair.jpg\" BORDER=0 ></a></td>"
               "<td VALIGN=top><font color=#FFFFFF>Side</font></td></tr>"
               "<tr><td><font color=\"#FFFFFF\">Desc</font></td>"
               "<td VALIGN=bottom><font color=\"#FF0000\"><B>$5.00</B></font></td></tr></tr></table>"
               "<table COLS=1><td VALIGN=bottom><font color=\"#FF0000\">N1</font></td></tr></table><br><br>"},
        {"no heading, no price, no borders, colours, header and footer, sizes cut",
         {{"ItemDesc", "<i>Desc</i>"}, {"ItemNumber", "N1"}},
         [](pages::PageViewValues& v) {
             // Every byte is different, so both the position of a colour and its byte order show:
             // the first, 0x010203, is the background "#030201", and the fourth, 0x0A0B0C, colours
             // the item number as "#0c0b0a". The last two belong to the heading bar and do not
             // appear, because this item has no heading.
             v.pageColors = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
             v.showBorders = false;
             v.htmlHeader = "<h1>HEAD</h1>";
             v.htmlFooter = "<p>FOOT</p>";
             // The fractions are cut, not rounded: 200.9 gives 200 and 99.5 gives 99.
             v.pictureWidth = 200.9;
             v.pictureHeight = 99.5;
         },
         wxString(kHead)
             + "<body text=\"#000000\" bgcolor=\"#030201\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "
               "<h1>HEAD</h1>"
               "<table CELLSPACING=0 COLS=2><tr><td  WIDTH=200 HEIGHT=99>"
               "<a href=\"/pics/Chair.jpg\"> <img SRC=\"/pics/Chair.jpg\" BORDER=0 ></a></td>"
               "<td VALIGN=top><font color=#060504>Side</font></td></tr>"
               "<tr><td><font color=\"#090807\"><i>Desc</i></font></td>"
               "<td></font></td></tr></table>"
               "<table COLS=1><td VALIGN=bottom><font color=\"#0c0b0a\">N1</font></td></tr></table><br><br>"
               "<p>FOOT</p>"},
    };
    for (const Case& c : cases)
    {
        RecordList records = ItemRecords(c.records);
        pages::PageViewValues view;
        // The view knows only category and sub-category. The page must add the picture's path to
        // reach the records, which are filed under kItem.
        view.currentItemKey = kKey;
        c.adjust(view);
        HTMLWizard writer(records, view);
        EXPECT_EQ(writer.ItemPageText(kPath, "Side", "Title"), c.expected) << c.what;
        EXPECT_EQ(writer.m_itemPath, kPath);
    }
}

TEST(HTMLWizard, ItemPageHeadingBarTakesColoursFiveAndSix)
{
    RecordList records = ItemRecords({{"ItemHeading", "Head"}});
    pages::PageViewValues view;
    view.currentItemKey = kKey;
    // The fifth colour is the bar and the sixth the text in it. With red in the lowest byte,
    // 0x0000FF is written "#ff0000" and 0xFF0000 is written "#0000ff".
    view.pageColors[4] = 0x0000FF;
    view.pageColors[5] = 0xFF0000;
    HTMLWizard writer(records, view);
    EXPECT_NE(writer.ItemPageText(kPath, "", "Title")
                  .Find("<table COLS=1 BGCOLOR=\"#ff0000\" WIDTH=286 ><tr><td><font color=\"#0000ff\">"),
              wxNOT_FOUND);
}

TEST(HTMLWizard, ItemPageStyleDecidesBetweenGeneralLayoutAndDisplayStyle)
{
    struct Case { const char* style; int layout; };   // 0: general, -1: one blank
    // Two decisions in a row: the page first chooses between its general layout and the display
    // styles, then the dispatch demands the exact name. A stray blank, as in " Style 1", still
    // leads to the dispatch, which answers with one blank; "style 1" in small letters never gets
    // there.
    const Case cases[] = {
        {"", 0}, {"Default Style", 0}, {"style 1", 0}, {"Plain", 0},
        {"Style 3", 3}, {"Style 6", 6}, {"Style 7", -1}, {" Style 1", -1}, {"Style 1 ", -1},
    };
    for (const Case& c : cases)
    {
        RecordList records = ItemRecords({{"Style", c.style}, {"ItemHeading", "Head"}});
        pages::PageViewValues view;
        view.currentItemKey = kKey;
        view.htmlFooter = "<F>";
        HTMLWizard writer(records, view);
        const wxString page = writer.ItemPageText(kPath, "Side", "Title");
        const wxString head = wxString(kHead)
            + "<body text=\"#000000\" bgcolor=\"#666666\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";
        // An assertion that stops the test, because the cut below counts on this exact start.
        ASSERT_TRUE(page.StartsWith(head)) << c.style;
        // The item's part is what remains between the fixed start and the footer; the 3 is the
        // length of the footer set above and must change with it.
        const wxString itemPart = page.Mid(head.length(), page.length() - head.length() - 3);
        EXPECT_TRUE(page.EndsWith("<F>")) << c.style;
        if (c.layout == 0)
            EXPECT_TRUE(itemPart.StartsWith("<table COLS=1 BGCOLOR=")) << c.style;
        else if (c.layout < 0)
            EXPECT_EQ(itemPart, " ") << c.style;
        else
        {
            // The layout of the page's own item, as the dispatch gives it
            // for that item's whole key.
            pages::PageViewValues itemView;
            // The page itself works from the short key, while a direct call to the dispatch needs
            // the whole one. Both must give the same layout.
            itemView.currentItemKey = kItem;
            HTMLWizard other(records, itemView);
            EXPECT_EQ(itemPart, other.FormatItemInStyle(c.style, kPath, "Side", "Title")) << c.style;
        }
    }
}

TEST(HTMLWizard, ItemPageStyleLayoutReadsThePageItemNotTheFirstOfItsFolder)
{
    // Two items in one folder: the current key (category and sub-category)
    // alone would find the first one's records.
    RecordList records = ItemRecords({{"ItemHeading", "First"}}, kKey + "/pics/A.jpg");
    // The second item's records go behind the first one's, so a search by the short key would meet
    // "First" before "Second".
    for (const wxString& line : ItemRecords({{"ItemHeading", "Second"}, {"Style", "Style 5"}}))
        records.push_back(line);
    pages::PageViewValues view;
    view.currentItemKey = kKey;
    HTMLWizard writer(records, view);
    const wxString page = writer.ItemPageText(kPath, "", "T");
    EXPECT_NE(page.Find("Second"), wxNOT_FOUND);
    EXPECT_EQ(page.Find("First"), wxNOT_FOUND);
    // The layout needs the whole item key, yet the view must show its short key again afterwards,
    // or the next page would start from the wrong item.
    EXPECT_EQ(view.currentItemKey, kKey);
}

TEST(HTMLWizard, ItemPageOwnerText)
{
    RecordList records = ItemRecords({{"ItemHeading", "Head"}});
    struct Case { wxString currentKey, itemKey, picture; bool found; };
    // In the last case the owner becomes "Other/pics/Chair.jpg", which no record has. The page
    // does not then try the path alone, so the heading stays out.
    const Case cases[] = {
        {kKey, "", kPath, true},          // the path is appended
        {kItem, "", kPath, true},         // a key already holding it is not extended
        {"", "", kPath, true},            // the path alone finds the item
        {"", kItem, "", true},            // nothing else: the writer's item key
        {"Other", "", kPath, false},
    };
    for (const Case& c : cases)
    {
        pages::PageViewValues view;
        view.currentItemKey = c.currentKey;
        HTMLWizard writer(records, view);
        writer.m_itemKey = c.itemKey;
        // The brackets tie the match to the heading's text between its font tags.
        EXPECT_EQ(writer.ItemPageText(c.picture, "", "T").Find(">Head<") != wxNOT_FOUND, c.found)
            << c.currentKey << " / " << c.itemKey << " / " << c.picture;
    }
}

TEST(HTMLWizard, ItemPageNormalisesTheZoomFactorInTheView)
{
    struct Case { double zoom, stored; };
    // Values above 1 become 0.9 and negative ones 0.2, while the limits 0 and 1 themselves stay as
    // they are.
    const Case cases[] = {{1.5, 0.9}, {-0.1, 0.2}, {1.0, 1.0}, {0.0, 0.0}, {0.5, 0.5}};
    for (const Case& c : cases)
    {
        RecordList records;
        pages::PageViewValues view;
        view.zoomFactor = c.zoom;
        HTMLWizard writer(records, view);
        // The page text is not used; the call matters because it writes the corrected zoom into
        // the view.
        writer.ItemPageText(kPath, "", "T");
        EXPECT_DOUBLE_EQ(view.zoomFactor, c.stored) << c.zoom;
    }
}

TEST(HTMLWizard, ItemPageCartSnippet)
{
    struct Case { const char* price; const char* label; wxString expected; };
    // The heading "H%DESCRIPTION" becomes "HDesc", because the description is filled in after the
    // heading and also reaches marks the heading brought along. An empty label leaves its mark
    // standing. The price mark stands twice in the template, and both are replaced.
    const Case cases[] = {
        {"5", "", ""},   // shorter than two characters: no snippet
        {"$5", "", "[$5|$5|N1|HDesc|Desc|%LABEL]"},
        {"$5", "Lbl", "[$5|$5|N1|HDesc|Desc|Lbl]"},
    };
    for (const Case& c : cases)
    {
        RecordList records = ItemRecords({{"ItemPrice", c.price},
                                          {"ItemNumber", "N1"},
                                          {"ItemHeading", "H%DESCRIPTION"},
                                          {"ItemDesc", "Desc"}});
        pages::PageViewValues view;
        view.currentItemKey = kKey;
        view.cartCodeTemplate = "[%PRICE|%PRICE|%ITEMNUMBER|%HEADING|%DESCRIPTION|%LABEL]";
        view.currentItemLabel = c.label;
        view.htmlFooter = "<F>";
        HTMLWizard writer(records, view);
        const wxString page = writer.ItemPageText(kPath, "", "T");
        // The snippet belongs between the page's last line breaks and the footer. With the
        // one-character price nothing at all stands there.
        EXPECT_TRUE(page.EndsWith("<br><br>" + c.expected + "<F>")) << c.price << c.label;
    }
}

TEST(HTMLWizard, FillPriceTemplateReplacesInOrderOverThePreviousResult)
{
    RecordList records;
    pages::PageViewValues view;
    // The small %price at the end must survive every call, since the marks are matched by case.
    view.cartCodeTemplate = "%PRICE %ITEMNUMBER %HEADING %DESCRIPTION %LABEL %price";
    HTMLWizard writer(records, view);
    EXPECT_EQ(writer.FillPriceTemplate("", "N", "H", "D"), "");
    EXPECT_EQ(writer.FillPriceTemplate("1", "N", "H", "D"), "");
    EXPECT_EQ(writer.FillPriceTemplate("12", "N", "H", "D"), "12 N H D %LABEL %price");
    // A price holding a later mark is replaced again by the later step.
    EXPECT_EQ(writer.FillPriceTemplate("%HEADING", "N", "H", "D"), "H N H D %LABEL %price");
    // The label is filled in last, so a heading that consists of its mark turns into the label
    // too: "%LABEL" becomes "L".
    EXPECT_EQ(writer.FillPriceTemplateWithLabel("12", "N", "%LABEL", "D", "L"), "12 N L D L %price");
    EXPECT_EQ(writer.FillPriceTemplateWithLabel("1", "N", "H", "D", "L"), "");
}

TEST(HTMLWizard, WriteItemPageHandsThePageToTheWriter)
{
    RecordList records = ItemRecords({{"ItemHeading", "Head"}});
    pages::PageViewValues view;
    view.currentItemKey = kKey;
    HTMLWizard writer(records, view);
    Files files;
    // The name is given without an extension; ".htm" is added and the full name returned, which is
    // also the name the file writer receives.
    EXPECT_EQ(writer.WriteItemPage("/tmp/x/htmView", kPath, "S", "T", files.Writer()), "/tmp/x/htmView.htm");
    ASSERT_EQ(files.written.size(), 1u);
    // Making the page again with the same writer must give the same text, so nothing left from the
    // first run may leak into the second.
    EXPECT_EQ(files.written.begin()->second, writer.ItemPageText(kPath, "S", "T"));
    EXPECT_FALSE(files.written.begin()->second.Contains("</body>"));
    EXPECT_FALSE(files.written.begin()->second.Contains("</html>"));

    files.fail = true;
    EXPECT_EQ(writer.WriteItemPage("/tmp/x/htmView", kPath, "S", "T", files.Writer()), " ");
    // An empty function counts as a failed write and gives the same single blank. Calling it would
    // throw, so the writer must test it first.
    EXPECT_EQ(writer.WriteItemPage("/tmp/x/htmView", kPath, "S", "T", pages::PageFileWriter()), " ");
}

TEST(HTMLWizard, ColourSetsOfTheTwoLoaders)
{
    struct Member { wxString HTMLWizard::*member; const char* layouts; const char* itemPage; };
    // The first six rows follow the order of pageColors, then come comment, reference and bullet
    // colour. The loop at the end of this test derives its expected values from that order, so
    // rows cannot be moved freely.
    const Member members[] = {
        {&HTMLWizard::m_backgroundColor, "#FFFFFF", "#666666"},
        {&HTMLWizard::m_sideTextColor, "#000000", "#FFFFFF"},
        {&HTMLWizard::m_bottomTextColor, "#000000", "#FFFFFF"},
        {&HTMLWizard::m_priceColor, "#FF0000", "#FF0000"},
        {&HTMLWizard::m_headingBarColor, "#FFFFFF", "#3366FF"},
        {&HTMLWizard::m_headingColor, "#0000FF", "#FFFFFF"},
        {&HTMLWizard::m_commentColor, "#000000", ""},
        {&HTMLWizard::m_referenceColor, "#000000", ""},
        {&HTMLWizard::m_bulletColor, "#000000", ""},
    };
    RecordList records;
    pages::PageViewValues view;
    HTMLWizard layouts(records, view);
    layouts.LoadPageColors();
    HTMLWizard page(records, view);
    // The item page loads its own defaults and does not touch the last three colours, which
    // therefore stay empty. LoadPageColors fills all nine.
    page.ItemPageText(kPath, "", "T");
    for (const Member& m : members)
    {
        EXPECT_EQ(layouts.*m.member, m.layouts);
        EXPECT_EQ(page.*m.member, m.itemPage);
    }

    // Colours that are set win over both sets of defaults.
    view.pageColors = {1, 2, 3, 4, 5, 6};
    view.commentColor = 7;
    view.referenceColor = 8;
    view.bulletColor = 9;
    // Both loaders must run again, since the members keep the texts of the last load until then.
    layouts.LoadPageColors();
    page.ItemPageText(kPath, "", "T");
    for (size_t i = 0; i < 9; ++i)
    {
        // Row 0 expects "#010000" and row 8 "#090000". The pattern has room for one digit, which
        // is enough for nine rows.
        const wxString expected = wxString::Format("#0%d0000", static_cast<int>(i + 1));
        EXPECT_EQ(layouts.*members[i].member, expected);
        EXPECT_EQ(page.*members[i].member, i < 6 ? expected : wxString());
    }
}

TEST(HTMLWizard, BulletPointsInKeyOrderWithoutAListElement)
{
    // Keys starting with b and with bx go into one list, bx10 and bx12 behind the plain ones.
    RecordList records = ItemRecords({{"bx12", "twelve"}, {"b3", "three"}, {"bx10", "ten"}, {"b1", "one"}});
    pages::PageViewValues view;
    HTMLWizard writer(records, view);
    EXPECT_EQ(writer.FormatBulletPoints(kItem),
              "<FONT FACE=\"Verdana\" SIZE=1><LI>one</LI><LI>three</LI><LI>ten</LI><LI>twelve</LI></FONT>");
    // An owner without bullets still gets the pair of tags, here the default ones, because no
    // layout has set others yet.
    EXPECT_EQ(writer.FormatBulletPoints("Nobody"), "<FONT FACE=\"Verdana\" SIZE=1></FONT>");
    writer.m_bulletOpenTag = "<X>";
    writer.m_bulletCloseTag = "</X>";
    EXPECT_EQ(writer.FormatBulletPoints("Nobody"), "<X></X>");
}

TEST(HTMLWizard, SampleValuesOnlyInSampleMode)
{
    RecordList records;
    pages::PageViewValues view;
    HTMLWizard writer(records, view);
    writer.m_heading = "kept";
    // The result is empty in both modes, so only the members tell whether the sample texts were
    // loaded.
    EXPECT_EQ(writer.LoadSampleValues(), "");
    EXPECT_EQ(writer.m_heading, "kept");
    EXPECT_EQ(writer.m_description, "");

    writer.m_sampleMode = true;
    EXPECT_EQ(writer.LoadSampleValues(), "");
    EXPECT_EQ(writer.m_description, "Product Description");
    EXPECT_EQ(writer.m_price, "$000.00");
    EXPECT_EQ(writer.m_heading, "PRODUCT HEADING");
    EXPECT_EQ(writer.m_subheading, "Subheading");
    EXPECT_EQ(writer.m_comments, "Comments");
    EXPECT_EQ(writer.m_referenceNumber, "Reference Number");
}

TEST(HTMLWizard, SavedPicturePage)
{
    RecordList records;
    pages::PageViewValues view;
    HTMLWizard writer(records, view);
    Files files;
    writer.WriteSavedPicturePage("Chair.jpg", "/out/Cover.htm", files.Writer());
    EXPECT_EQ(writer.m_itemPath, "Chair.jpg");
    // The picture's name goes in as it was given, and its size is fixed in the page. A page that
    // was never written would be read as an empty text here and fail the comparison.
    EXPECT_EQ(files.written["/out/Cover.htm"],
              "<html> <head>    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
              "    <meta name=\"Author\" content=\"Tamberline\"> <meta name=\"GENERATOR\" content=\"Moxaria 1.5\"> "
              "<title>ltest</title> </head>    <body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#0000EE\" "
              "vlink=\"#551A8B\" alink=\"#FF0000\">  <img SRC=\"Chair.jpg\" BORDER=0 height=566 width=486>"
              "<br><br></body></html>");
    files.fail = true;
    writer.WriteSavedPicturePage("Chair.jpg", "/out/Other.htm", files.Writer());   // just returns
}

TEST(HTMLWizard, CopyItemFileReplacesTheTargetAndIgnoresFailures)
{
    const wxString folder = testenv::NewFolder("copy");
    testenv::WriteFile(folder + "/a.jpg", "new");
    testenv::WriteFile(folder + "/b.jpg", "old");
    RecordList records;
    pages::PageViewValues view;
    HTMLWizard writer(records, view);
    // The target exists already, so this copy must overwrite it.
    writer.CopyItemFile(folder + "/a.jpg", folder + "/b.jpg");
    EXPECT_EQ(testenv::ReadFile(folder + "/b.jpg"), "new");
    // A failed copy reports nothing, so the test looks for the file: none may be left behind.
    writer.CopyItemFile(folder + "/missing.jpg", folder + "/c.jpg");
    EXPECT_FALSE(wxFileExists(folder + "/c.jpg"));
    writer.CopyItemFile("", folder + "/d.jpg");
    writer.CopyItemFile(folder + "/a.jpg", "");
    EXPECT_FALSE(wxFileExists(folder + "/d.jpg"));
}

TEST(HTMLWizard, ViewValuesTakenFromTheOpenCatalog)
{
    catalog::Catalog catalog;
    catalog.m_pageColors = {1, 2, 3, 4, 5, 6};
    catalog.m_cartTemplate = "<cart %PRICE>";
    catalog.m_htmlHeader = "<hd>";
    catalog.m_htmlFooter = "<ft>";
    catalog.m_bBorders = 0;
    pages::PageViewValues view;
    view.currentItemKey = kKey;
    // The item key was set before this call and must survive it, or the price below would not be
    // found.
    pages::TakeCatalogValues(view, catalog);

    // Two characters are the shortest price that brings out the cart snippet.
    RecordList records = ItemRecords({{"ItemPrice", "$5"}});
    HTMLWizard writer(records, view);
    const wxString page = writer.ItemPageText(kPath, "", "T");
    EXPECT_NE(page.Find("bgcolor=\"#010000\" link="), wxNOT_FOUND);
    // The header follows the body tag at once. The table has no border attribute, because the
    // catalog's border value is 0, and no heading bar stands before it, because the item has no
    // heading.
    EXPECT_NE(page.Find("> <hd><table CELLSPACING=0 COLS=2>"), wxNOT_FOUND);
    EXPECT_TRUE(page.EndsWith("<br><br><cart $5><ft>"));
}

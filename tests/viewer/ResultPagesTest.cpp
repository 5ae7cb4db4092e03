/*
 * Checks the pages of search hits and index hits that the viewer makes from a catalog's item lines
 * and settings records. An item line is cut into its leading fields at runs of tabs, and price,
 * number and extra description come from records whose key is built from category, sub-category
 * and picture path. Each search returns a count, the matching lines with full picture paths, and
 * the HTML page. Much of the HTML is compared literally, so a change in the markup has to be made
 * here as well.
 */
#include "viewer/ResultPages.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

using viewer::ResultPage;

// One line, its first four fields and what remains behind them.
struct CutCase
{
    const char* line;
    std::vector<wxString> fields;
    const char* rest;
};

TEST(ViewerResultPages, LeadingFieldsAreCutByTheRunOfTabs)
{
    // The result always has four fields: "Rings\tGold" is filled up with two empty ones. A run of
    // tabs counts as one separator, so only the first field can be empty in the middle of a line.
    // The rest keeps its tabs and its line feed.
    const CutCase cases[] = {
        {"Rings\tGold\ta.jpg\tred\tdesc\tLabel\n", {"Rings", "Gold", "a.jpg", "red"}, "desc\tLabel\n"},
        // An empty sub-category: the file field moves up into its place.
        {"Rings\t\ta.jpg\tred\tdesc\tLabel", {"Rings", "a.jpg", "red", "desc"}, "Label"},
        // An empty first field stays empty.
        {"\tGold\ta.jpg\tred\tdesc", {"", "Gold", "a.jpg", "red"}, "desc"},
        {"Rings\tGold", {"Rings", "Gold", "", ""}, ""},
    };
    for (const CutCase& c : cases) {
        // Filled by the call below, so it has to be checked after it.
        wxString rest;
        EXPECT_EQ(viewer::CutLeadingFields(c.line, 4, rest), c.fields) << c.line;
        EXPECT_EQ(rest, c.rest) << c.line;
    }
}

struct PiecesCase
{
    const char* keywords;
    StringList pieces;
};

TEST(ViewerResultPages, KeywordsSplitWrappingRoundToTheFirst)
{
    // Pieces are taken at positions 1 to 9, counted from 0, and a position past the last keyword
    // gives the one at 0. In "a,b,,c" position 1 gives "b" and position 2 is empty, which ends the
    // list before "c" or the first keyword is reached.
    const PiecesCase cases[] = {
        {"", {}},
        // The second keyword first, then the first: a piece past the last
        // is the first again (dropped as a duplicate by the index).
        {"red, blue", {"blue", "red", "red", "red", "red", "red", "red", "red", "red"}},
        {"blue,green", {"green", "blue", "blue", "blue", "blue", "blue", "blue", "blue", "blue"}},
        // Two commas in a row end the pieces there.
        {"a,,b", {}},
        {"a,b,,c", {"b"}},
        // Leading blanks go, trailing ones stay.
        {"x,  y  ", {"y  ", "x", "x", "x", "x", "x", "x", "x", "x"}},
        // Nine pieces at most: the first keyword and the eleventh are lost.
        {"k0,k1,k2,k3,k4,k5,k6,k7,k8,k9,k10", {"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9"}},
    };
    for (const PiecesCase& c : cases)
        EXPECT_EQ(viewer::IndexKeywordPieces(c.keywords), c.pieces) << c.keywords;

    // The first line gives blue and red, the second adds green, and the third has no keywords. The
    // last gives "blue " with its trailing blank, which counts as a different keyword from "blue".
    const StringList records{"Rings\tGold\ta.jpg\tred, blue\tdesc\tA\n", "Rings\tGold\tb.jpg\tblue,green\tdesc\tB\n",
                             "Rings\tGold\tc.jpg\t\tdesc\tC\n", "Hats\tFelt\td.jpg\t blue, blue \tdesc\tD\n"};
    EXPECT_EQ(viewer::CatalogIndexKeywords(records), (StringList{"blue", "red", "green", "blue "}));
}

// A published catalog's lines as the viewer holds them, and its records
// anchored in the catalog folder.
struct Catalog
{
    // Ends in a slash because keys and paths are formed by plain joining.
    wxString folder = testenv::NewFolder("shop") + "/";
    StringList lines;
    RecordList records;

    // Adds one item line and its settings records under the same key. Price and number records are
    // written only when given, so a test can leave an item without them; the description record is
    // always there.
    void Item(const wxString& category, const wxString& sub, const wxString& file, const wxString& keywords,
              const wxString& description, const wxString& price = "", const wxString& number = "")
    {
        lines.push_back(category + '\t' + sub + '\t' + file + '\t' + keywords + '\t' + description + "\tLabel\n");
        // Must match the key the viewer builds for the item, or the price, number and description
        // would not be found.
        const wxString key = category + sub + folder + "Data\\" + file;
        if (!price.empty())
            records.push_back(key + "\tRE\tItemPrice\t" + price);
        if (!number.empty())
            records.push_back(key + "\tRE\tItemNumber\t" + number);
        records.push_back(key + "\tRE\tItemDesc\tAbout " + file);
    }
    viewer::SearchInput Search(const wxString& text, viewer::SearchOption option = viewer::SearchOption::Keywords)
    {
        viewer::SearchInput input;
        input.searchText = text;
        input.option = option;
        input.folders = {folder, folder};
        return input;
    }
};

TEST(ViewerResultPages, SearchFindsInAnyCaseInTheLinePriceOrNumber)
{
    Catalog c;
    c.Item("Rings", "Gold", "ring.jpg", "band, gold", "A Golden ring", "19.99", "R-100");
    c.Item("Hats", "Felt", "hat.jpg", "warm", "A felt hat", "5.00", "H-7");
    // "19.9" occurs only in the price record and "h-7" only in the number record, there in
    // capitals. "olde" is a part of "Golden", so whole words are not needed, and an empty text
    // matches both items.
    struct
    {
        const char* text;
        int count;
    } cases[] = {{"GOLDEN", 1}, {"olde", 1}, {"19.9", 1}, {"h-7", 1}, {"", 2}, {"silver", 0}};
    for (const auto& s : cases) {
        const ResultPage result = viewer::SearchCatalog(c.lines, c.records, c.Search(s.text));
        EXPECT_EQ(result.count, s.count) << s.text;
        EXPECT_EQ(result.resultLines.size(), size_t(s.count)) << s.text;
        // Without a hit the page is an empty string, not a page with a heading and an empty table.
        EXPECT_EQ(result.page.empty(), s.count == 0) << s.text;
    }

    const ResultPage found = viewer::SearchCatalog(c.lines, c.records, c.Search("r-100"));
    const wxString path = c.folder + "Data\\ring.jpg";
    // The bare file name of the item line is replaced by the full path; the other fields and the
    // line feed stay.
    EXPECT_EQ(found.resultLines, (StringList{"Rings\tGold\t" + path + "\tband, gold\tA Golden ring\tLabel\n"}));
    EXPECT_TRUE(found.page.StartsWith("<html><head><title>Search Results</title>"
                                      "<body BGCOLOR=white style=\"font-family: Verdana\">"
                                      "<b><font color=black>Search results for:<b><font color=black > r-100 "
                                      "results:</font></b><hr WIDTH=\"100%\"><TABLE BORDER BGCOLOR=\"#3366FF\" "
                                      "color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=7 WIDTH=643><TR><TD WIDTH=\"17%\" "
                                      "VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Category</FONT></TD>"))
        << found.page;
    EXPECT_TRUE(found.page.EndsWith("</TABLE><p><b></font><font color=black>1 Item(s) found.</font></b>"));
    // The row: the picture links the file inside the catalog, both sizes
    // quoted; the item's own description over the record's.
    EXPECT_TRUE(found.page.Contains("<a href=\"" + c.folder + "Data/ring.jpg\"><img SRC=\"" + c.folder +
                                    "Data/ring.jpg\" WIDTH=\"130\" HEIGHT=\"130\"></a></FONT></TD>"));
    EXPECT_TRUE(found.page.Contains("<P>About ring.jpg<br>A Golden ring<br></FONT></TD>"));
    EXPECT_TRUE(found.page.Contains("<FONT SIZE=2 COLOR=\"#FF0000\"><b><P>19.99</FONT></TD>"));
    EXPECT_TRUE(found.page.Contains("<P>R-100</FONT></TD></TR>"));

    // The second option's match text is the rest of the record, line feed
    // taken out.
    const ResultPage second = viewer::SearchCatalog(c.lines, c.records, c.Search("hat", viewer::SearchOption::Description));
    ASSERT_EQ(second.resultLines.size(), 1u);
    // The match text stands in the keywords' place, so "warm" is gone and the description and
    // label appear twice: once as match text without the line feed, once as the rest of the line.
    EXPECT_EQ(second.resultLines[0],
              "Hats\tFelt\t" + c.folder + "Data\\hat.jpg\tA felt hat\tLabel\tA felt hat\tLabel\n");
}

TEST(ViewerResultPages, TypedTextIsEscapedAndRowsStayInsideTheCatalog)
{
    Catalog c;
    c.Item("Rings", "", "ring.jpg", "<b>", "desc");
    // Joined to the Data folder, the two steps up lead out of Data and then out of the catalog
    // folder.
    c.Item("Rings", "Gold", "..\\..\\secret.jpg", "<b>", "desc");
    c.Item("Rings", "Gold", "/etc/passwd", "<b>", "desc");
    const ResultPage result = viewer::SearchCatalog(c.lines, c.records, c.Search("<b>"));
    // Items with a path outside the catalog still count as hits; they only lose their link and
    // picture.
    ASSERT_EQ(result.count, 3);
    EXPECT_TRUE(result.page.Contains(" &lt;b&gt; results:")) << result.page;
    // The empty sub-category: the file field takes its place.
    EXPECT_EQ(result.resultLines[0].BeforeFirst('\n'),
              "Rings\tring.jpg\t" + c.folder + "Data\\<b>\tdesc\tLabel");
    // Paths that leave the catalog: no link and no picture.
    EXPECT_FALSE(result.page.Contains("secret.jpg\"")) << result.page;
    EXPECT_FALSE(result.page.Contains("passwd\""));
    int links = 0;
    for (size_t at = result.page.find("<a href="); at != wxString::npos; at = result.page.find("<a href=", at + 1))
        ++links;
    // The one link belongs to the first item. Its path ends in "Data\\<b>", because the keyword
    // moved into the file's place, and that is still inside the catalog.
    EXPECT_EQ(links, 1);
}

TEST(ViewerResultPages, IndexMatchesCaseSensitivelyAfterTheFirstCharacter)
{
    Catalog c;
    c.Item("Rings", "Gold", "ring.jpg", "gold, band", "A ring", "19.99", "R-1");
    // The keyword stands at position 0 of this line and nowhere else in it. Only a later position
    // counts as a hit, so the item is not found.
    c.Item("gold", "Rings", "begins.jpg", "x", "Begins with it");
    c.Item("Hats", "Felt", "hat.jpg", "warm", "Not Gold here");
    // The keyword is only in the description here: the whole line is searched, not just the
    // keyword field.
    c.Item("Hats", "Felt", "cap.jpg", "warm", "a gold cap");
    pages::PageViewValues view;
    // Colours hold red in the lowest byte, so 0x00FFFF is full red and green without blue and
    // appears in the page as #ffff00.
    view.pageColors = {0x00FFFF, -1, -1, -1, -1, -1};
    viewer::IndexInput input;
    input.keyword = "gold";
    input.folders = {c.folder, c.folder};
    const ResultPage result = viewer::IndexCatalog(c.lines, c.records, view, input);
    ASSERT_EQ(result.count, 2);
    // Unlike the search results, these lines carry the index keyword instead of the item's
    // keywords, and end after the description without label or line feed.
    EXPECT_EQ(result.resultLines,
              (StringList{"Rings\tGold\t" + c.folder + "Data\\ring.jpg\tgold\tA ring",
                          "Hats\tFelt\t" + c.folder + "Data\\cap.jpg\tgold\ta gold cap"}));
    EXPECT_TRUE(result.page.StartsWith("<html><head><title>Search Results</title><body BGCOLOR=white style=\"font-"
                                       "family: Verdana\"><b><font color=black> gold </font></b><hr WIDTH=\"100%\">"))
        << result.page;
    EXPECT_TRUE(result.page.EndsWith("</TABLE><p><b></b>"));
    EXPECT_TRUE(result.page.Contains("<TR FONT SIZE=2 BGCOLOR=\"#ffff00\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"));
    EXPECT_TRUE(result.page.Contains("WIDTH=\"250\" HEIGHT=\"250\">"));
    EXPECT_TRUE(result.page.Contains("<FONT SIZE=2 COLOR=\"#000000\"><P>A ring<BR><BR><FONT SIZE=2 "
                                     "COLOR=\"#FF0000\"><P>19.99</B></FONT><FONT SIZE=1 COLOR=\"#000000\"><BR>R-1"));
    // An empty keyword finds nothing here, whereas an empty search text finds everything.
    EXPECT_EQ(viewer::IndexCatalog(c.lines, c.records, view, viewer::IndexInput()).count, 0);

    // A list colour above 199 colours the page, with its background.
    input.listBackColor = 0xC0C0C0;
    input.background = "back.jpg";
    EXPECT_TRUE(viewer::IndexResultsHead(input).Contains(
        "<body BGCOLOR=#c0c0c0 background=\"back.jpg\" style=\"font-family: Verdana\" >"));
}

}  // namespace

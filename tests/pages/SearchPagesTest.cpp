/*
 * Checks the catalog search and the keyword index. A search compares the typed text with the item
 * line, the price and the item number, then gives a results page, a count and found lines that
 * agree with each other. The index splits the keyword field of the item lines into distinct
 * entries, and a chosen entry leads back to the items that contain it. The two use different
 * rules: empty text finds all items in a search but none through the index.
 */
#include "pages/SearchPages.h"

#include <gtest/gtest.h>

namespace {

wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// "Vault" stands only in a path and "Throne" only in a label, so a hit on either shows which part
// of the line was searched.
const StringList kItemLines = {
    "Rings\tGold\t/pics/Vault/Chair.jpg\tgold, ring\tA gold ring\tThe Throne\n",
    "Hats\tWool\t/docs/Manual.doc\t\tWarm hats\tManual\n",
};

// Just the first item has records. Its number is missing from the item line, so a search for it
// can succeed only through the records.
RecordList Records()
{
    return RecordList{
        Line("RingsGold/pics/Vault/Chair.jpg", "ItemPrice", "$10.99"),
        Line("RingsGold/pics/Vault/Chair.jpg", "ItemNumber", "RX-77"),
        Line("RingsGold/pics/Vault/Chair.jpg", "ItemDesc", "Fine"),
    };
}

// No background colour, no background picture, and the folder in which the plates for documents
// are found.
const pages::SearchPageInput kInput{-1, "", "/opt/mox/Data/"};

}  // namespace

TEST(SearchMatchesTest, AnyCaseInLinePriceOrNumber)
{
    // Price and number are passed beside the line, because they come from the records. The text is
    // not trimmed: in this line "ring" is followed by a tab, so "ring " does not match.
    const wxString line = kItemLines[0];
    struct Case { const char* text; const char* price; const char* number; bool match; };
    const Case cases[] = {
        {"GOLD", "", "", true},          // other letter case
        {"vault", "", "", true},         // only in a folder of the path
        {"throne", "", "", true},        // only in the label
        {"10.99", "$10.99", "", true},   // only in the price
        {"rx-7", "", "RX-77", true},     // only in the item number
        {"", "", "", true},              // empty text: every item
        {"silver", "$10.99", "RX-77", false},
        {"ring ", "", "", false},        // the blank counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::SearchMatches(line, c.price, c.number, c.text), c.match) << c.text;
}

TEST(SearchItemsTest, ResultsPageAndFoundLines)
{
    const RecordList records = Records();
    const pages::SearchResult result = pages::SearchItems(kItemLines, records, "rx-77", kInput);
    ASSERT_EQ(result.count, 1);
    // The typed text replaces the item's keywords in the letter case it was typed in, although the
    // match ignores case. The label is dropped.
    EXPECT_EQ(result.foundLines,
              StringList{"Rings\tGold\t/pics/Vault/Chair.jpg\trx-77\tA gold ring"});
    // In the description cell the ItemDesc record comes before the line's own description, as
    // "Fine<br>A gold ring<br>". The price and number keep the spelling of the records.
    const wxString expected =
        "<html><head><title>Search Results</title>"
        "<body BGCOLOR=white style=\"font-family: Verdana\">"
        "<b><font color=red>Search results for :rx-77 results:</font></b><hr WIDTH=\"100%\">"
        "<TABLE BORDER BGCOLOR=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=7 "
        "WIDTH=643>"
        "<TR FONT SIZE=2 COLOR=\"#FFFFFF\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Category</FONT></TD>"
        "<TD WIDTH=\"19%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Subcategory"
        "</FONT></TD>"
        "<TD WIDTH=\"7%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Picture</FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>General "
        "Description</FONT></TD>"
        "<TD WIDTH=\"11%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Price</FONT></TD>"
        "<TD WIDTH=\"18%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Item Number"
        "</FONT></TD></TR>"
        "<TR FONT SIZE=2 BGCOLOR=\"#000000\"> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        "<FONT SIZE=2 COLOR=\"#00FF00\"><P>Rings</FONT></TD>"
        "<TD WIDTH=\"19%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#00FF00\"><P>Gold</FONT></TD>"
        "<TD WIDTH=\"7%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><P>"
        "<a href=\"/pics/Vault/Chair.jpg\"><img SRC=\"/pics/Vault/Chair.jpg\" "
        "WIDTH=\"130 HEIGHT=130\"></a></FONT></TD>"
        "<TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><P>Fine<br>A gold ring"
        "<br></FONT></TD>"
        "<TD WIDTH=\"14%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FF0000\"><b><P>$10.99</FONT></TD>"
        "<TD WIDTH=\"15%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><P>RX-77</FONT></TD>"
        "</TR>"
        "</TABLE><p><b></font><font color=RED>1 Item(s) found.</font></b>";
    EXPECT_EQ(result.text, expected);
}

TEST(SearchItemsTest, EmptyTextListsEveryItemAndNoneGivesNoPage)
{
    const RecordList records = Records();
    const auto all = pages::SearchItems(kItemLines, records, "", kInput);
    EXPECT_EQ(all.count, 2);
    // An item without keywords shows its own description; a document its plate.
    EXPECT_EQ(all.foundLines[1], "Hats\tWool\t/docs/Manual.doc\t\tWarm hats");
    EXPECT_TRUE(all.text.Contains("<img SRC=\"/opt/mox/Data/plateword.jpg\" WIDTH=\"130 HEIGHT=130\">"));
    EXPECT_TRUE(all.text.EndsWith("2 Item(s) found.</font></b>"));

    // A search without a hit and a catalog without items have to look the same to the caller:
    // count 0, no text and no found lines.
    for (const StringList& lines : {kItemLines, StringList{}}) {
        const auto none = pages::SearchItems(lines, records, "silver", kInput);
        EXPECT_EQ(none.count, 0);
        EXPECT_TRUE(none.text.empty());
        EXPECT_TRUE(none.foundLines.empty());
    }
}

TEST(SearchItemsTest, TypedTextIsShownEscaped)
{
    const wxString head = pages::SearchResultsHeadText("<script>&", kInput);
    EXPECT_TRUE(head.Contains("Search results for :&lt;script&gt;&amp; results:"));
    // Checks that the raw tag is absent as well, since the escaped form alone could stand beside
    // an unescaped copy.
    EXPECT_FALSE(head.Contains("<script>"));
}

TEST(SearchItemsTest, BodyColourRule)
{
    // A picture counts only together with a colour of at least 200; with -1 it is ignored. Red is
    // in the low byte, so 0xFF0000 is written as #0000ff.
    struct Case { long color; const char* picture; const char* body; };
    const Case cases[] = {
        {-1, "/bk.jpg", "<body BGCOLOR=white style=\"font-family: Verdana\">"},
        {150, "", "<body BGCOLOR=white style=\"font-family: Verdana\">"},
        {200, "", "<body BGCOLOR=#c80000 style=\"font-family: Verdana\" >"},
        {0xFF0000, "/bk.jpg",
         "<body BGCOLOR=#0000ff background=\"/bk.jpg\" style=\"font-family: Verdana\" >"},
    };
    for (const Case& c : cases) {
        const pages::SearchPageInput input{c.color, c.picture, "/d/"};
        EXPECT_TRUE(pages::SearchResultsHeadText("x", input)
                        .StartsWith(wxString("<html><head><title>Search Results</title>") + c.body))
            << c.color;
    }
}

TEST(CatalogIndexTest, KeywordSplit)
{
    // Blanks in front of a part are removed, those behind it stay. A part with no characters at
    // all ends the split, so "red,,blue" gives just "red", while a part of blanks gives an empty
    // entry and the split goes on. At most nine parts are taken.
    struct Case { const char* keywords; StringList parts; };
    const Case cases[] = {
        {"red, blue,green", {"red", "blue", "green"}},
        {"  two words ,x", {"two words ", "x"}},
        {"red,,blue", {"red"}},
        {",red", {}},
        {"", {}},
        {"a,   ,b", {"a", "", "b"}},
        {"1,2,3,4,5,6,7,8,9,10,11,12", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"red,", {"red"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::KeywordParts(c.keywords), c.parts) << c.keywords;
}

TEST(CatalogIndexTest, EntriesAreDistinctInOrderFirstMet)
{
    const StringList lines = {
        "A\tB\t/p/1.jpg\tred, blue\td\tl\n",
        "A\tB\t/p/2.jpg\tblue,Red\td\tl\n",
        "A\tB\t/p/3.jpg\t\td\tl\n",
    };
    // Entries are compared with their letter case, so "red" and "Red" both stay, while the second
    // "blue" is dropped. The line without keywords adds nothing.
    EXPECT_EQ(pages::CatalogIndexEntries(lines), (StringList{"red", "blue", "Red"}));
    EXPECT_TRUE(pages::CatalogIndexEntries({"A\tB\t/p/3.jpg\t\td\tl\n"}).empty());
}

TEST(CatalogIndexTest, ItemsWithKeywordAfterTheFirstCharacter)
{
    // The keyword is looked for in the line as a whole, not just in the keyword field, and a hit
    // at position 0 does not count.
    const StringList lines = {
        "red\tB\t/p/1.jpg\tblue\td\tl\n",     // starts with it: not taken
        "A\tB\t/p/2.jpg\tred\td\tl\n",
        "A\tB\t/p/3.jpg\tgreen\ta red hat\tl\n",  // in the description
        "A\tB\t/p/red/4.jpg\t\t\t\n",          // in the path
        "A\tB\t/p/5.jpg\tblue\td\tl\n",
    };
    const auto items = pages::ItemsWithKeyword(lines, "red");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].path, "/p/2.jpg");
    EXPECT_EQ(items[1].path, "/p/3.jpg");
    EXPECT_EQ(items[2].path, "/p/red/4.jpg");
    // An empty keyword must give no items, although an empty text could be found in any line.
    EXPECT_TRUE(pages::ItemsWithKeyword(lines, "").empty());
}

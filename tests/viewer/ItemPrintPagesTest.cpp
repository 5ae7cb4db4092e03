// The viewer's print pages: the current item's in the print colours, and
// all items four or twelve to a page, every item once.
#include "viewer/ItemPrintPages.h"

#include "catalog/SettingsRecords.h"
#include "tests/support/FixedPictureMeasure.h"
#include "viewer/PublishedCatalog.h"

#include <gtest/gtest.h>

using namespace viewer;

namespace {

// Counts matches that don't overlap. The piece must not be empty, because the search moves on by
// its length.
size_t Count(const wxString& text, const wxString& piece)
{
    size_t n = 0;
    for (size_t at = text.find(piece); at != wxString::npos; at = text.find(piece, at + piece.length()))
        ++n;
    return n;
}

const wxString kFolder = "/cat/";

// Builds a catalog of numbered items in the two forms the print code reads: item lines, which
// become the entries, and records with a heading, price and number. Each value carries the item's
// number, so a swapped, lost or repeated item shows in the page.
struct Shop
{
    RecordList records;
    StringList lines;
    std::vector<PrintEntry> entries;

    explicit Shop(int items)
    {
        for (int i = 1; i <= items; ++i) {
            const wxString file = wxString::Format("item%d.jpg", i);
            lines.push_back("Rings\tGold\t" + file + "\tkw\tdesc\tlabel\n");
            // Made from the same folder, names and file as the item line. PrintEntries has to
            // arrive at the same key, or the printed items would have no heading, price or number.
            const wxString key = ItemKey(kFolder, "Rings", "Gold", file);
            records.push_back(key + wxString::Format("\tRE\tItemHeading\tHeading %d", i));
            records.push_back(key + wxString::Format("\tRE\tItemPrice\t$%d.00", i));
            records.push_back(key + wxString::Format("\tRE\tItemNumber\tN-%d", i));
        }
        // Runs after the loop because it reads the finished lines. Shop(0) leaves the entries
        // empty.
        entries = PrintEntries(lines, kFolder);
    }
};

}  // namespace

TEST(CurrentItemPrintPage, UsesThePrintColoursAndOffersTheCart)
{
    RecordList records;
    const wxString key = ItemKey(kFolder, "Rings", "Gold", "ring.jpg");
    records.push_back(key + "\tRE\tItemHeading\tGold ring");
    records.push_back(key + "\tRE\tItemPrice\t$25");
    // On the print page the description goes into the row below the picture and the cell beside
    // the picture stays empty. The item page puts ItemDesc beside the picture instead.
    records.push_back(key + "\tRE\tItemDesc\tA ring");
    // The stored style has no effect on this page: the pieces expected below are cells of the
    // two-column layout, not those of Style 3.
    records.push_back(key + "\tRE\tStyle\tStyle 3");
    pages::PageViewValues view;
    view.currentItemKey = key;
    // At zoom 1 the picture keeps its measured size, 200 by 100.
    view.zoomFactor = 1;
    FixedPictureMeasure measure(200, 100);
    const wxString page = CurrentItemPrintPageText(records, view, &measure, "/cat/Data/ring.jpg", "Rings - Gold");
    // The last piece joins the price row and the cart table, so nothing may come between them. No
    // cart setting is passed in: the price alone brings the cart link.
    const char* const pieces[] = {
        R"(<tr><td><font color="#FFFFFF"><font size=-1>Rings - Gold</font></font></td></tr> </table><br>)",
        R"(<body text="#000000" bgcolor="#666666" link="#0000EE")",
        R"(<table COLS=1 BGCOLOR="#3366FF" WIDTH=200 ><tr><td><font color="#FFFFFF"><font size=-1>Gold ring)",
        R"(<a href="/cat/Data/ring.jpg"><img SRC="/cat/Data/ring.jpg" BORDER=0 height=100 WIDTH=200> </a>)",
        R"(<td VALIGN=top><font color=#FFFFFF></font></td></tr><tr><td><font color="#FFFFFF">A ring</font></td>)",
        R"(<td VALIGN=bottom><font color="#FF0000">$25</font></td></tr></tr></table>)"
        R"(<table COLS=1><td VALIGN=top><font color="#FF0000"></font><a href="addcart"></td></tr></table><br><br>)",
    };
    for (const char* piece : pieces)
        EXPECT_TRUE(page.Contains(piece)) << piece << "\n\nin\n\n" << page;

    // A chosen colour is written as the shared colour text has it; an item
    // without a price has no cart link.
    records.Erase(3);
    // Index 1 is the price. The style at index 3 had to go first, since removing the price moves
    // each later line down by one.
    records.Erase(1);
    // Slot 0 is the page's background, #666666 on this page until a colour is chosen.
    view.pageColors[0] = 0x00AA00;
    const wxString plain = CurrentItemPrintPageText(records, view, &measure, "/cat/Data/ring.jpg", "");
    EXPECT_TRUE(plain.Contains(R"(bgcolor="#00aa00")")) << plain;
    EXPECT_FALSE(plain.Contains("addcart"));
}

TEST(PrintEntries, EveryItemLineOnceWithItsFileInsideTheCatalog)
{
    // The last line has no tabs and is no item, so seven lines give six entries. An item whose
    // path leads out of the catalog keeps its entry and has only its path emptied.
    const StringList lines = {"A\tB\tx.jpg\tkw\tdesc\tlabel\n", "A\tB\tData\\y.jpg\n",
                              // No blank anywhere after the first character: printed too.
                              "A\tB\tz.jpg\t\t\t\n", "A\tB\t..\\..\\etc\\passwd\tkw\n",
                              "A\tB\t/cat/Pics/w.jpg\tkw\n", "A\tB\t/elsewhere/v.jpg\tkw\n",
                              "00001:  H Heading\n"};
    const std::vector<PrintEntry> entries = PrintEntries(lines, kFolder);
    // Has to stop the test on a wrong count, because the lines below read the entries by index.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].path, "/cat/Data/x.jpg");
    EXPECT_EQ(entries[0].key, ItemKey(kFolder, "A", "B", "x.jpg"));
    EXPECT_EQ(entries[1].path, "/cat/Data/y.jpg");
    // The Data folder is taken off before the key is built, so Data\y.jpg and a plain y.jpg belong
    // to the same records.
    EXPECT_EQ(entries[1].key, ItemKey(kFolder, "A", "B", "y.jpg"));
    EXPECT_EQ(entries[2].path, "/cat/Data/z.jpg");
    EXPECT_EQ(entries[3].path, "") << "a path that leaves the catalog names no file";
    EXPECT_EQ(entries[4].path, "/cat/Pics/w.jpg") << "a full path inside the catalog stays";
    EXPECT_EQ(entries[5].path, "");
}

TEST(MultiItemPrintPage, PrintsEveryItemOnceTheLastBlockHoldingTheRest)
{
    struct Case
    {
        PrintLayout layout;
        int items;
        size_t blocks;
    };
    // The block count is the item count divided by the block size, rounded up. FourPerPage has 4
    // items to a block, so 13 items need 4 blocks. TwelvePerPage has blocks of 3, one row each, so
    // 13 items need 5.
    const Case cases[] = {
        {PrintLayout::FourPerPage, 3, 1},   {PrintLayout::FourPerPage, 4, 1},  {PrintLayout::FourPerPage, 5, 2},
        {PrintLayout::FourPerPage, 13, 4},  {PrintLayout::TwelvePerPage, 3, 1}, {PrintLayout::TwelvePerPage, 4, 2},
        {PrintLayout::TwelvePerPage, 5, 2}, {PrintLayout::TwelvePerPage, 13, 5},
    };
    FixedPictureMeasure measure(600, 400);
    pages::PageViewValues view;
    for (const Case& c : cases) {
        Shop shop(c.items);
        const wxString page = MultiItemPrintPageText(c.layout, shop.records, view, &measure, shop.entries);
        const wxString what = wxString::Format("%d items, %zu per block", c.items, ItemsPerBlock(c.layout));
        EXPECT_TRUE(page.StartsWith("<html> <head> <title>ltest</title>")) << what;
        // Every block ends with the closing tags of a whole page, so counting those counts the
        // blocks.
        EXPECT_EQ(Count(page, "</TR></TABLE></BODY></HTML>"), c.blocks) << what;
        EXPECT_EQ(Count(page, "<IMG SRC="), size_t(c.items)) << what;
        for (int i = 1; i <= c.items; ++i) {
            EXPECT_EQ(Count(page, wxString::Format("/item%d.jpg\"", i)), 1u) << what << " item " << i;
            // The bracket after the number keeps "Heading 1" from also matching Heading 10 to 13.
            EXPECT_EQ(Count(page, wxString::Format("Heading %d<", i)), 1u) << what << " item " << i;
        }
    }
    Shop none(0);
    // Without items there is no text at all, not even the page head.
    EXPECT_EQ(MultiItemPrintPageText(PrintLayout::FourPerPage, none.records, view, &measure, none.entries), "");
}

TEST(MultiItemPrintPage, BlocksAreWrittenAsEachLayoutHasThem)
{
    // For the larger frame 0.9 is applied seven times, giving 286.9 by 191.3, and for the smaller
    // one eleven times, giving 188.2 by 125.5. Fractions are cut only at the end; cutting at each
    // step would make the first width 285.
    FixedPictureMeasure measure(600, 400);
    pages::PageViewValues view;
    // Four items fill one block of the first layout exactly, and in the second they leave one item
    // over for a new block.
    Shop shop(4);
    // 600 x 400 shrinks by 0.9 until it fits 300 x 310: 286 x 191; into
    // 203 x 150: 188 x 125.
    const wxString four = MultiItemPrintPageText(PrintLayout::FourPerPage, shop.records, view, &measure, shop.entries);
    // Items 1 and 3 open the two rows. The second row differs from the first: it has a break
    // before the picture, and a heading font without a size. The number stands before the price,
    // and the fourth item ends with an extra blank line.
    const char* const fourPieces[] = {
        R"(<title>ltest</title> <text="#000000" bgcolor="#FFFFFF"> </head> <table WIDTH="100%" CELLSPACING=1 CELLPADDING=7 WIDTH=708 >)",
        R"(<TR style='height:300.0pt'><TD WIDTH="49%" VALIGN="TOP"><FONT SIZE=3><IMG SRC="/cat/Data/item1.jpg" WIDTH=286 HEIGHT=191><br>)"
        R"(<font color="#FFFFFF"><FONT SIZE=3><br>Heading 1</FONT><font color="#FF0000"><br>N-1<br>$1.00</FONT></TD>)"
        R"(<TD WIDTH="51%" VALIGN="TOP"><FONT SIZE=3><IMG SRC="/cat/Data/item2.jpg")",
        R"(<TR style='height:300.0pt'><TD WIDTH="49%" VALIGN="TOP"><FONT SIZE=3><br><IMG SRC="/cat/Data/item3.jpg" WIDTH=286 HEIGHT=191><br>)"
        R"(<font color="#FFFFFF"><FONT>Heading 3</FONT><font color="#FF0000"><br>N-3<br>$3.00</FONT></TD>)",
        R"(<br>N-4<br>$4.00<br>&nbsp;</FONT></TD></TR></TABLE></BODY></HTML>)",
    };
    for (const char* piece : fourPieces)
        EXPECT_TRUE(four.Contains(piece)) << piece << "\n\nin\n\n" << four;

    const wxString twelve =
        MultiItemPrintPageText(PrintLayout::TwelvePerPage, shop.records, view, &measure, shop.entries);
    // A row holding only a blank cell comes before the items. The item left over takes the first
    // column's width of 32%, and its row is closed at once, with no empty cells to fill it up.
    const char* const twelvePieces[] = {
        R"(<table WIDTH="100%" CELLSPACING=1 CELLPADDING=1 WIDTH=708 ><tr><td><font color="#FFFFFF"><font size=-1><body text="#000000"><TR><TD WIDTH="32%" VALIGN="TOP">&nbsp;</TD></TR>)",
        // The price before the number.
        R"(<TR style='height:120.0pt'><TD WIDTH="32%" VALIGN="TOP"><FONT SIZE=2><IMG SRC="/cat/Data/item1.jpg" WIDTH=188 HEIGHT=125></FONT><br>Heading 1<br>$1.00<br>N-1</TD>)"
        R"(<TD WIDTH="34%" VALIGN="TOP"><FONT SIZE=2><IMG SRC="/cat/Data/item2.jpg")",
        // The fourth item alone in the last row.
        R"(<TR style='height:120.0pt'><TD WIDTH="32%" VALIGN="TOP"><FONT SIZE=2><IMG SRC="/cat/Data/item4.jpg" WIDTH=188 HEIGHT=125></FONT><br>Heading 4<br>$4.00<br>N-4</TD></TR></TABLE></BODY></HTML>)",
    };
    for (const char* piece : twelvePieces)
        EXPECT_TRUE(twelve.Contains(piece)) << piece << "\n\nin\n\n" << twelve;
}

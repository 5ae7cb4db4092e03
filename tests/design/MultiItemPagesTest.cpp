// The four, six and twelve items a page print layouts: the exact markup of a
// sheet, which lines of the page list become items, the sheet headings and
// the last sheet that holds what is left.
#include "catalog/SettingsRecords.h"
#include "design/MultiItemPages.h"

#include <gtest/gtest.h>

namespace {

using multiitem::Layout;

// Derives the size from the path alone, so the layouts can be tested without picture files on
// disk.
class FixedMeasure : public pages::IPictureMeasure
{
public:
    bool GetPictureSize(const wxString& path, double& w, double& h) override
    {
        if (path.Contains("wide")) {
            w = 1000;  // 0.9^n: 1000 x 500 fits 300 x 310 at n = 12 (282 x 141)
            h = 500;
        } else {
            w = 100;
            h = 80;
        }
        return true;
    }
};

// An item list line with its line end. The number i runs through the path, the keywords, the
// description and the label, so a misplaced item shows in the markup.
wxString Item(int i)
{
    return wxString::Format("Cat\tSub\t/pics/item%d.jpg\tkey%d\tdesc%d\tItem %d\n", i, i, i, i);
}
// Category, subcategory and path joined without a separator. It must match the owner field in
// Records, or the items would be laid out without their texts.
wxString Key(int i) { return wxString::Format("CatSub/pics/item%d.jpg", i); }

// Four records for each item: heading, price, number and description. Their values differ in the
// prefix, so the expected sheets show which text belongs in which place.
RecordList Records(int count)
{
    RecordList list;
    for (int i = 1; i <= count; ++i) {
        const wxString owner = Key(i);
        list.push_back(owner + "\tRE\tItemHeading\tHead" + wxString::Format("%d", i));
        list.push_back(owner + "\tRE\tItemPrice\t$" + wxString::Format("%d", i));
        list.push_back(owner + "\tRE\tItemNumber\tN" + wxString::Format("%d", i));
        list.push_back(owner + "\tRE\tItemDesc\tD" + wxString::Format("%d", i));
    }
    return list;
}

// Everything one run needs. The state stays in the struct, so a second Build on the same object
// goes on from the headings and found items of the first; tests that want a fresh start make a new
// object.
struct PrintRun
{
    StringList pageList, items;
    RecordList records = Records(20);
    pages::PageViewValues view;
    FixedMeasure measure;
    wxString company = "Acme";
    multiitem::RunState state;

    std::size_t Build(Layout layout)
    {
        const multiitem::RunInput input{pageList, items, records, view, "/opt/mox/Data/blank.jpg", company,
                                        &measure};
        return multiitem::BuildPrintPage(layout, input, state);
    }
};

const wxString kHead = "<title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> ";
const wxString kBody = "<tr><td><font color=\"#FFFFFF\"><font size=-1><body text=\"#000000\">";
const wxString kFourTable = "<table WIDTH=\"100%\" CELLSPACING=1 CELLPADDING=1 WIDTH=708>";
const wxString kSixTable = "<table WIDTH=\"100%\" BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=708 height=850>";
const wxString kTwelveTable = "<table WIDTH=\"100%\" CELLSPACING=0 CELLPADDING=0 WIDTH=708 >";

// The markup of one place, written out as the layouts lay it down; i = 0 is
// a free place of the last sheet.
wxString Img(int i, const wxString& size = "WIDTH=100 HEIGHT=80")
{
    // A free place gets no picture tag at all, while its texts become "&nbsp;" in T.
    return i == 0 ? wxString() : wxString::Format("<IMG SRC=\"/pics/item%d.jpg\" ", i) + size + ">";
}
wxString T(const char* prefix, int i) { return i == 0 ? wxString("&nbsp;") : wxString::Format("%s%d", prefix, i); }

// The texts come as heading, number and price. Places in the lower row have a line break before
// the picture and a different font tag before the heading, and the last place of the sheet ends
// with one more blank line.
wxString FourSlot(int i, bool lower, bool last)
{
    return wxString(lower ? "<FONT SIZE=3><br>" : "<FONT SIZE=3>") + Img(i) + "<br><font color=\"#0000FF\">" +
           (lower ? "<FONT>" : "<FONT SIZE=3><br>") + T("Head", i) + "</FONT><font color=\"#FF0000\"><br>" +
           T("N", i) + "<br>" + T("$", i) + (last ? "<br>&nbsp;</FONT></TD>" : "</FONT></TD>");
}
// Places a and b form the upper row, c and d the lower one, and just d is the last place. Each of
// these sheets closes its own body and document, unlike the sheets for six and twelve.
wxString FourSheet(const wxString& heading, int a, int b, int c, int d)
{
    const wxString empty = "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\"></TD><TD WIDTH=\"50%\" VALIGN=\"TOP\"></TD></TR>";
    const wxString row = "<TR style='height:300.0pt'><TD WIDTH=\"49%\" VALIGN=\"TOP\">";
    const wxString second = "<TD WIDTH=\"51%\" VALIGN=\"TOP\">";
    return heading + kHead + kFourTable + kBody + empty + row + FourSlot(a, false, false) + second +
           FourSlot(b, false, false) + "</TR>" +
           "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\">&nbsp;</TD><TD WIDTH=\"50%\" VALIGN=\"TOP\">&nbsp;</TD></TR>" + empty +
           row + FourSlot(c, true, false) + second + FourSlot(d, true, true) + "</TR>" +
           "</TABLE></BODY></HTML>";
}

// Two rows of three, with the texts as description, number, price and heading. Place row * 3 + k
// is used, so the second row starts at index 3. The closing body tag is left out because it comes
// once, after the last sheet.
wxString SixSheet(const wxString& heading, const std::array<int, 6>& slots)
{
    wxString s = heading + kHead + kSixTable + kBody;
    const wxString cell = "<TD WIDTH=\"32%\" height=\"161\" VALIGN=\"TOP\">";
    const wxString spacer = "<TD WIDTH=\"32%\" VALIGN=\"TOP\"><FONT SIZE=2><P>&nbsp;</FONT></TD>";
    for (int row = 0; row < 2; ++row) {
        s += "<TR style='height:300.0pt'>";
        for (int k = 0; k < 3; ++k) {
            const int i = slots[static_cast<size_t>(row * 3 + k)];
            s += cell + "<FONT SIZE=2><P>" + Img(i) + "</br>" + T("D", i) + "<br>" + T("N", i) + "<br>" +
                 T("$", i) + "<br>" + T("Head", i) + "</FONT></TD>";
        }
        s += "</TR><TR>" + spacer + spacer + spacer + "</TR>";
    }
    return s + "</TABLE>";
}

// Four rows of three, with the texts as heading, price and number. Each row is preceded by a row
// with a single blank cell.
wxString TwelveSheet(const wxString& heading, const std::array<int, 12>& slots)
{
    wxString s = heading + kHead + kTwelveTable + kBody;
    // The first cell carries the tag that opens the row, so the loop below just adds the closing
    // one.
    const wxString cells[3] = {"<TR style='height:120.0pt'><TD WIDTH=\"32%\" VALIGN=\"TOP\">",
                               "<TD WIDTH=\"34%\" VALIGN=\"TOP\">", "<TD WIDTH=\"34%\" VALIGN=\"TOP\">"};
    for (int row = 0; row < 4; ++row) {
        s += "<TR><TD WIDTH=\"32%\" VALIGN=\"TOP\">&nbsp;</TD></TR>";
        for (int k = 0; k < 3; ++k) {
            const int i = slots[static_cast<size_t>(row * 3 + k)];
            s += cells[k] + "<FONT SIZE=2><P>" + Img(i) + "</FONT><br>" + T("Head", i) + "<br>" + T("$", i) +
                 "<br>" + T("N", i) + "</TD>";
        }
        s += "</TR>";
    }
    return s + "</TABLE>";
}

// A page list as the page organisation dialog arranges it for four a page,
// with a style line and an item that the header and style tests must not
// mistake for either.
StringList FourPageList(int items)
{
    // The header text is followed by tab-separated fields. The expected heading is "Spring range"
    // with its tab, and nothing of the fields after it.
    StringList list{"00001:  HSpring range\tHC12\t#000000\tB"};
    list.push_back("00001:  S4|Style 2");
    for (int i = 1; i <= items; ++i) {
        if (i == 5)
            list.push_back("00002:  HSecond page");
        // Items 1 to 4 get page 00001 and item 5 gets (5 - 1) / 4 + 1 = 2. Three blanks follow the
        // colon here, against two in header and style lines. The line end is cut off, as page list
        // lines carry none.
        list.push_back(wxString::Format("%05d:   ", (i - 1) / 4 + 1) + Item(i).BeforeLast('\n'));
    }
    return list;
}

TEST(MultiItemPages, FourAPageFromThePageListOneNAndOneMore)
{
    struct Case
    {
        int items;
        wxString expected;
    };
    const wxString first = "<h2>Spring range\t</h2>";
    // One item leaves three free places, four fill the sheet exactly, and the fifth opens a second
    // sheet under the header of page 2.
    const Case cases[] = {
        {1, FourSheet(first, 1, 0, 0, 0)},
        {4, FourSheet(first, 1, 2, 3, 4)},
        {5, FourSheet(first, 1, 2, 3, 4) + FourSheet("<h2>Second page</h2>", 5, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        PrintRun run;
        run.pageList = FourPageList(c.items);
        EXPECT_EQ(run.Build(Layout::Four), static_cast<size_t>(c.items));
        // The opening comes once for the run, not for each sheet. For four a page it has no blank
        // at its end, while six and twelve have one.
        EXPECT_EQ(run.state.pageHtml, "<html> <head>" + c.expected);
        EXPECT_EQ(run.view.displayKind, "SEARCH");
        // The run leaves the last item it laid out as the current one.
        EXPECT_EQ(run.view.currentItemKey, Key(c.items));
        EXPECT_EQ(run.state.searchKeyword, " ");
    }
}

TEST(MultiItemPages, SixAPageFromTheItemListOneNAndOneMore)
{
    struct Case
    {
        int items;
        wxString expected;
    };
    // Without a page list there is no header line, so each sheet is headed by the company name
    // after a blank.
    const wxString company = "<h2> Acme</h2>";
    const Case cases[] = {
        {1, SixSheet(company, {1, 0, 0, 0, 0, 0})},
        {6, SixSheet(company, {1, 2, 3, 4, 5, 6})},
        {7, SixSheet(company, {1, 2, 3, 4, 5, 6}) + SixSheet(company, {7, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        PrintRun run;
        for (int i = 1; i <= c.items; ++i)
            run.items.push_back(Item(i));
        EXPECT_EQ(run.Build(Layout::Six), static_cast<size_t>(c.items));
        EXPECT_EQ(run.state.pageHtml, "<html> <head> " + c.expected + "</BODY></HTML>");
    }
}

TEST(MultiItemPages, TwelveAPageOneNAndOneMore)
{
    struct Case
    {
        int items;
        wxString expected;
    };
    const wxString company = "<h2> Catalog</h2>";  // no company name
    const std::array<int, 12> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The places not named in {1} and {13} are filled with zeros, which the sheet builder takes as
    // free.
    const Case cases[] = {
        {1, TwelveSheet(company, {1})},
        {12, TwelveSheet(company, all)},
        {13, TwelveSheet(company, all) + TwelveSheet(company, {13})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        PrintRun run;
        run.company.clear();
        for (int i = 1; i <= c.items; ++i)
            run.items.push_back(Item(i));
        EXPECT_EQ(run.Build(Layout::Twelve), static_cast<size_t>(c.items));
        EXPECT_EQ(run.state.pageHtml, "<html> <head> " + c.expected + "</BODY></HTML>");
    }
}

TEST(MultiItemPages, EveryItemOnceInListOrder)
{
    // Six items, four a page: the last sheet holds items 5 and 6 only. An
    // item line without any blank is an item like the others.
    PrintRun run;
    for (int i = 1; i <= 5; ++i)
        run.items.push_back(Item(i));
    // Keywords and description are empty, so the tabs stand side by side and the line has no blank
    // that a test for blanks could find.
    run.items.push_back("Cat\tSub\t/pics/item6.jpg\t\t\tSix\n");
    ASSERT_EQ(run.Build(Layout::Four), 6u);
    EXPECT_EQ(run.state.pageHtml.Freq('\n'), 0) << "record line ends stay out of the page";
    size_t count = 0;
    // The search goes on one character after the last hit; starting at the hit itself would find
    // the same tag forever.
    for (size_t at = run.state.pageHtml.find("<IMG SRC="); at != wxString::npos;
         at = run.state.pageHtml.find("<IMG SRC=", at + 1))
        ++count;
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(run.state.printPaths.size(), 6u);
    EXPECT_EQ(run.state.printKeys[5], Key(6));
    // The entry of a found item has a blank where the keywords "key1" stood, and it ends with the
    // description, without the label.
    EXPECT_EQ(run.state.foundItems[0], "Cat\tSub\t/pics/item1.jpg\t \tdesc1");
}

TEST(MultiItemPages, PageListLinesTakenByTheirForm)
{
    PrintRun run;
    // Three of these lines become items. The two blanks and the letter count as a header or style
    // mark right after the page number, not inside an item's text. Page 00000 still prints, and
    // the empty and the damaged line are skipped.
    run.pageList = {
        "00001:  S12|Style 3",                                      // style line: no item
        "00001:  HTitle",                                           // header line
        "00001:   Cat\tSub\t/pics/item1.jpg\tk\tTime:  Having\tOne",  // ":  H" in its text
        "00001:   [__]",                                            // blank place
        "00000:   Cat\tSub\t/pics/item2.jpg\tk\td:  Sale\tTwo",      // unplaced, ":  S" in its text
        "",
        "damaged",
    };
    ASSERT_EQ(run.Build(Layout::Twelve), 3u);
    EXPECT_EQ(run.state.printPaths, (StringList{"/pics/item1.jpg", "/opt/mox/Data/blank.jpg", "/pics/item2.jpg"}));
    // The blank place is kept as an item of its own, with "blank" for category and subcategory and
    // the blank picture as its path.
    EXPECT_EQ(run.state.printKeys[1], "blankblank/opt/mox/Data/blank.jpg");
    EXPECT_EQ(run.state.foundItems[1], "blank\tblank\t/opt/mox/Data/blank.jpg\t \t ");
    // The blank place shows its picture and no texts.
    EXPECT_TRUE(run.state.pageHtml.Contains(
        "<IMG SRC=\"/opt/mox/Data/blank.jpg\" WIDTH=100 HEIGHT=80></FONT><br>&nbsp;<br>&nbsp;<br>&nbsp;</TD>"));
    EXPECT_TRUE(run.state.pageHtml.StartsWith("<html> <head> <h2>Title</h2>"));
}

TEST(MultiItemPages, HeadingRules)
{
    // The last 65 characters are the run of y, so any x in a six a page heading would show that
    // the cut came too early.
    const wxString longText = wxString('x', 15) + wxString('y', 65);  // 80 characters
    {
        // Four a page: the whole header; six and twelve: its last 65 characters.
        PrintRun four;
        four.pageList = {"00001:  H" + longText, "00001:   " + Item(1)};
        four.Build(Layout::Four);
        EXPECT_TRUE(four.state.pageHtml.StartsWith("<html> <head><h2>" + longText + "</h2>"));
        PrintRun six;
        six.pageList = four.pageList;
        six.Build(Layout::Six);
        EXPECT_TRUE(six.state.pageHtml.StartsWith("<html> <head> <h2>" + wxString('y', 65) + "</h2>"));
    }
    {
        // Without a page list four a page heads its first two sheets with a
        // blank, later ones with the company name.
        PrintRun run;
        // Twelve items make three sheets, the fewest that reach a heading after the first two.
        for (int i = 1; i <= 12; ++i)
            run.items.push_back(Item(i));
        run.Build(Layout::Four);
        const wxString& page = run.state.pageHtml;
        const size_t blank1 = page.find("<h2> </h2>");
        ASSERT_NE(blank1, wxString::npos);
        const size_t blank2 = page.find("<h2> </h2>", blank1 + 1);
        ASSERT_NE(blank2, wxString::npos);
        EXPECT_GT(page.find("<h2> Acme</h2>", blank2), blank2);
        // The headings carry over: a later six a page run starts with what
        // the four a page run left (both empty after its third sheet).
        EXPECT_TRUE(run.state.pageHeading.empty());
        // Runs on the same object again: the page text starts afresh, while the twelve found items
        // of the first run stay and twelve more are added.
        run.Build(Layout::Six);
        EXPECT_TRUE(run.state.pageHtml.StartsWith("<html> <head> <h2> Acme</h2>"));
        EXPECT_EQ(run.state.foundItems.size(), 24u);  // the found list keeps growing
    }
}

TEST(MultiItemPages, PictureSizesFitTheBoxAndCarryOverAnEmptyPath)
{
    PrintRun run;
    // The second item has no path. Measuring it would give 100 x 80 from FixedMeasure, so 282 x
    // 141 in its tag shows that the size of the picture before it was used.
    run.items = {"Cat\tSub\t/pics/wide.jpg\tk\td\tWide\n", "Cat\tSub\t\tk\td\tNo path\n"};
    run.Build(Layout::Four);
    const wxString& page = run.state.pageHtml;
    // At n = 11 the width is still 313, over the limit of 300, so one more step of 0.9 is needed.
    EXPECT_TRUE(page.Contains("<IMG SRC=\"/pics/wide.jpg\" WIDTH=282 HEIGHT=141>"));
    EXPECT_TRUE(page.Contains("<IMG SRC=\"\" WIDTH=282 HEIGHT=141>"));
}

TEST(MultiItemPages, NoItemsLeavesOnlyTheOpening)
{
    for (Layout layout : {Layout::Four, Layout::Six, Layout::Twelve}) {
        PrintRun run;
        // Header and style lines alone make no item. No sheet is written then, so the header text
        // does not appear and the closing tags are missing too.
        run.pageList = {"00001:  HOnly a header", "00001:  S4|Style 1"};
        run.view.displayKind = "PICTURE";
        EXPECT_EQ(run.Build(layout), 0u);
        EXPECT_EQ(run.state.pageHtml, layout == Layout::Four ? "<html> <head>" : "<html> <head> ");
        // Just a run with items switches the display kind to "SEARCH"; here it stays as it was.
        EXPECT_EQ(run.view.displayKind, "PICTURE");
    }
    EXPECT_STREQ(multiitem::kNoEntriesMessage,
                 "Sorry, no documents were found\nTry using another keyword or description to search again.");
}

}  // namespace

// The viewer's formatted catalog pages, search, catalog index and comps
// report, driven through the frame on a catalog the creator's own code
// published.
#include "catalog/ui/Alert1Dia1.h"
#include "orders/CompsReport.h"
#include "orders/ui/SumSelectDia.h"
#include "pages/PrintPages.h"
#include "tests/support/GuiTest.h"
#include "tests/viewer/ui/ViewerUiFixture.h"
#include "viewer/AdvancePage.h"
#include "viewer/ui/IndexDia.h"
#include "viewer/ui/SearchDio.h"
#include "viewer/ui/ViewerCommandTable.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using guitest::Answer;
using guitest::Press;
using guitest::WaitFor;
using viewertest::Shop;
using viewertest::ShopItem;

// The search goes on one character after each hit, so overlapping occurrences would count
// separately; the markers counted in these tests cannot overlap themselves.
int Count(const wxString& text, const wxString& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// An item's line on a page, its file where the pictures' folder goes.
wxString PageItem(long page, const ShopItem& item)
{
    // The page number takes five digits, and the fields are parted by tabs. PageItem(1, i[0])
    // gives "00001:   Rings", "Gold", "@a.jpg", "gold, band", "First ring" and "Ring A". The label
    // comes last here, although ShopItem lists it before the keywords.
    return wxString::Format("%05ld:   ", page) + item.category + '\t' + item.subcategory + "\t@" + item.file + '\t' +
           item.keywords + '\t' + item.description + '\t' + item.label;
}

// The formatted page is expected to begin with exactly this text, so a change to the opening
// mark-up of the pages has to be made here too.
const wxString kHead = "<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> <body "
                       "text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\" bgcolor=\"ffffff\">";

// Five items in two categories, laid out on three pages. The details matter to the tests: the
// keyword lists part their words with and without a space, "band" and "gold" occur in two items,
// two items have an item number, and page 2 has no header line and so gets a made-up name in the
// combo.
Shop PagesShop()
{
    Shop shop;
    shop.items = {
        {"Rings", "Gold", "a.jpg", "Ring A", {{"ItemPrice", "10.00"}, {"ItemNumber", "RA-1"}, {"ItemDesc", "Gold A"}},
         "gold, band", "First ring"},
        {"Rings", "Gold", "b.jpg", "Ring B", {{"ItemPrice", "12.50"}, {"ItemNumber", "RB-2"}}, "gold", "Second ring"},
        {"Rings", "Silver", "c.jpg", "Ring C", {{"ItemPrice", "3.00"}}, "silver,band", "Third ring"},
        {"Hats", "Felt", "d.jpg", "Hat D", {{"Style", "Style 2"}}, "warm", "A felt hat"},
        {"Hats", "Felt", "e.jpg", "Hat E", {}, "warm, felt", "Another hat"},
    };
    // The page lines are built from the items themselves, so the texts on a page line and those of
    // its item cannot drift apart.
    const auto& i = shop.items;
    shop.pageList = {
        // A header and an item before the style line: no slot for the item.
        "00001:  HFirst page", PageItem(1, i[4]), "00001:  S2|Style 1", PageItem(1, i[0]), PageItem(1, i[1]),
        "00002:  S4|Style 17", PageItem(2, i[2]), PageItem(2, i[3]),
        "00003:  HThird\t1|B|255", "00003:  S1|Style 1", PageItem(3, i[4]),
    };
    return shop;
}

// Adds the page ring to the viewer fixture. A rendered page goes into the next ring file, so the
// tests read the ring index before and after a command: one step further means a new page was
// rendered, the same index means none was.
class ViewerCatalogPagesTest : public viewertest::ViewerUiTest
{
protected:
    CViewerPages& Pages() { return frame->Pages(); }
    int RingIndex() { return Pages().m_ring.Index(); }
    // The ring's index k files after start (it wraps after 10).
    static int After(int start, int k) { return (start + k) % (viewer::PageRing::kLast + 1); }
    wxString RingFile(int index) const { return wxString::Format("htmView%d.html", index); }
    // The page command through its tool bar button; the pane then shows the
    // current page file.
    void Tool(int command)
    {
        wxAuiToolBar* bar = frame->ToolBar(yolcmd::Standard);
        // Brings the buttons' enabled state up to date first, since a click on a button that is
        // still disabled would not reach its command.
        bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        realinput::ClickTool(bar, CmdId(command));
        guitest::Yield(10);
    }
    void ExpectShowingRing()
    {
        // The name is taken once, before the wait, so the wait is for the file that was current on
        // entry. The web view loads in its own time, which is why the address is polled and not
        // read once.
        const wxString name = RingFile(RingIndex());
        EXPECT_TRUE(WaitFor([&] { return Showing(name); })) << name << " " << Url();
    }
    int ComboSelection() { return frame->PageCombo()->GetSelection(); }
};

TEST_F(ViewerCatalogPagesTest, TheFramedCatalogPagesThroughItsCommands)
{
    Start(PagesShop().Publish("pages"));
    // Page lines in the catalog are enough to start in page mode, with the item list hidden and
    // the Standard bar shown.
    EXPECT_FALSE(frame->IsItemListShown());
    EXPECT_TRUE(frame->AuiManager().GetPane(frame->ToolBar(yolcmd::Standard)).IsShown());
    wxChoice* combo = frame->PageCombo();
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetString(0), "First page");
    EXPECT_EQ(combo->GetString(1), "Page 2");
    EXPECT_EQ(combo->GetString(2), "Third");
    EXPECT_EQ(ComboSelection(), 0);
    // Filling the combo leaves the engine on the last page: Next renders
    // nothing.
    EXPECT_EQ(frame->CurrentPage(), 3);
    // The ring's position after the start is not assumed; what follows counts from it. With a
    // start of 9, After(9, 3) is 12 % 11 = 1.
    const int start = RingIndex();
    Tool(yolcmd::ID_NEXT_PAGE);
    EXPECT_EQ(RingIndex(), start);
    EXPECT_EQ(frame->CurrentPage(), 3);
    // The combo stood on entry 0 while the engine was on page 3. Next renders nothing but still
    // sets the combo to the current page, entry 2 for page 3.
    EXPECT_EQ(ComboSelection(), 2);

    Tool(yolcmd::ID_FIRST_PAGE);
    ASSERT_EQ(RingIndex(), After(start, 1));
    ExpectShowingRing();
    const wxString data = frame->State().catalogFolder + "Data/";
    const wxString first = Page(RingFile(After(start, 1)));
    EXPECT_TRUE(first.StartsWith(kHead));
    EXPECT_TRUE(first.EndsWith("<p></BODY></html>"));
    EXPECT_EQ(Count(first, "<div id=\"Layer"), 4);  // two items, the header, the number
    EXPECT_TRUE(first.Contains(data + "a.jpg"));
    EXPECT_TRUE(first.Contains(data + "b.jpg"));
    // This item stands on page 1 ahead of the style line. With a slot it would make five layers
    // instead of the four counted above.
    EXPECT_FALSE(first.Contains("e.jpg"));
    EXPECT_TRUE(first.Contains(">First page</FONT></B></div>"));
    EXPECT_TRUE(first.Contains("text-align: left; left:1px; top:870px; width:650px; height:20px; z-index:1\"><br>1"));
    EXPECT_EQ(ComboSelection(), 0);

    Tool(yolcmd::ID_NEXT_PAGE);
    ASSERT_EQ(RingIndex(), After(start, 2));
    ExpectShowingRing();
    const wxString second = Page(RingFile(After(start, 2)));
    // Two items and the page number make three; page 2 has no header line and so no layer for one.
    EXPECT_EQ(Count(second, "<div id=\"Layer"), 3);
    // The number stands at the left on page 1 and at the right on page 2.
    EXPECT_TRUE(second.Contains("text-align: right; left:1px; top:870px"));
    EXPECT_EQ(ComboSelection(), 1);

    Tool(yolcmd::ID_LAST_PAGE);
    ASSERT_EQ(RingIndex(), After(start, 3));
    EXPECT_TRUE(Page(RingFile(After(start, 3))).Contains(data + "e.jpg"));
    EXPECT_EQ(ComboSelection(), 2);
    // Nothing past the last page: the pane shows the same file again.
    Tool(yolcmd::ID_NEXT_PAGE);
    EXPECT_EQ(RingIndex(), After(start, 3));
    ExpectShowingRing();

    Tool(yolcmd::ID_PREVIOUS_PAGE);
    ASSERT_EQ(RingIndex(), After(start, 4));
    // The whole text is compared with the first rendering of page 2, which went into another ring
    // file. Nothing that differs between two ring files may therefore be written into the page.
    EXPECT_EQ(Page(RingFile(After(start, 4))), second);
    EXPECT_EQ(ComboSelection(), 1);
    // Expand renders the current page again; the combo is not touched.
    combo->SetSelection(0);
    // Entry 0 is the wrong one for page 2, chosen so that it shows below whether the command moved
    // the combo.
    Tool(yolcmd::ID_SHOW_PAGE_AT_INDEX);
    ASSERT_EQ(RingIndex(), After(start, 5));
    EXPECT_EQ(Page(RingFile(After(start, 5))), second);
    EXPECT_EQ(ComboSelection(), 0);
    ExpectShowingRing();

    // Go Back steps through the ring whatever it holds.
    Tool(yolcmd::ID_GO_BACK);
    EXPECT_EQ(RingIndex(), After(start, 4));
    ExpectShowingRing();

    // The combo's third entry renders page 3.
    combo->SetSelection(2);
    // SetSelection() changes the combo without sending an event, so the event a reader's choice
    // would cause is built and sent by hand.
    wxCommandEvent choose(wxEVT_CHOICE, combo->GetId());
    choose.SetEventObject(combo);
    choose.SetInt(2);
    combo->ProcessWindowEvent(choose);
    EXPECT_EQ(frame->CurrentPage(), 3);
    // Go Back had left the ring at start + 4, so this page takes the file at start + 5 again,
    // which held page 2 until now.
    EXPECT_EQ(RingIndex(), After(start, 5));
    EXPECT_TRUE(Page(RingFile(After(start, 5))).Contains(data + "e.jpg"));
    EXPECT_EQ(ComboSelection(), 2);
}

TEST_F(ViewerCatalogPagesTest, PageLinksAreClicksOnTheirCommands)
{
    Start(PagesShop().Publish("pages"));
    const wxString links = temp + "/links.html";
    wxString body;
    for (const char* name : {"FirstPage", "NextPage", "PrevPage", "LastPage", "PageIndex"})
        body << "<a id='" << name << "' href='" << name << "'>" << name << "</a> ";
    // A page whose links carry the bare command names as their addresses; each name serves as the
    // id too, so that a case can click its link by name.
    testenv::WriteFile(links, ("<html><head><title>links</title></head><body>" + body + "</body></html>").ToStdString());
    struct Case
    {
        const char* link;
        long page;       // the engine's page after the click
        bool rendered;   // a new ring file
        int selection;   // the combo's
    };
    // The order matters, as each case starts on the page the one before left. The engine begins on
    // page 3, so NextPage renders nothing; then come pages 1, 2 and 1, a PrevPage that cannot go
    // further back, page 3, and PageIndex, which renders page 3 once more.
    const Case cases[] = {
        {"NextPage", 3, false, 2}, {"FirstPage", 1, true, 0}, {"NextPage", 2, true, 1},
        {"PrevPage", 1, true, 0},  {"PrevPage", 1, false, 0}, {"LastPage", 3, true, 2},
        {"PageIndex", 3, true, 2},
    };
    for (const Case& c : cases) {
        // Loaded again for each case, because the click before replaced it in the pane with a ring
        // file.
        ShowInPane(links);
        ASSERT_TRUE(WaitFor([&] { return Showing("links.html"); })) << Url();
        const int before = RingIndex();
        // The click runs inside the web view and comes back later as a caught link. The count
        // tells when it has arrived; the checks that follow would otherwise look too early.
        const int caught = Pane()->m_caughtLinks;
        ClickLinkById(c.link);
        ASSERT_TRUE(WaitFor([&] { return Pane()->m_caughtLinks == caught + 1; })) << c.link;
        EXPECT_EQ(frame->CurrentPage(), c.page) << c.link;
        EXPECT_EQ(RingIndex(), After(before, c.rendered ? 1 : 0)) << c.link;
        EXPECT_EQ(ComboSelection(), c.selection) << c.link;
        if (c.rendered) {
            const wxString page = Page(RingFile(RingIndex()));
            // The page number is printed in the page itself, which shows that the new ring file
            // holds the page the engine says it is on.
            EXPECT_TRUE(page.Contains(wxString::Format("z-index:1\"><br>%ld</div>", c.page))) << c.link;
        }
        // Each link shows the current page file, a new one or not; a page
        // asked for while that one still loads may be overtaken by it.
        ExpectShowingRing();
    }
}

// ---- Search

Answer<CSearchDio> Search(const wxString& text, int option = 1)
{
    // Gives the answer for one search dialog: option 1 types the text into the keyword box, option
    // 2 into the description box. Option 1 leaves the radio buttons as the dialog opened them.
    return Answer<CSearchDio>([text, option](CSearchDio& d) {
        const int box = option == 1 ? CSearchDio::IDC_KEYWORD_TEXT : CSearchDio::IDC_DESCRIPTION_TEXT;
        wxDynamicCast(d.FindWindow(box), wxTextCtrl)->SetValue(text);
        if (option == 2) {
            auto* radio = wxDynamicCast(d.FindWindow(CSearchDio::IDC_DESCRIPTION_OPTION), wxRadioButton);
            radio->SetValue(true);
            // SetValue() on a radio button sends no event, so the click is sent as well to let the
            // dialog's own handler run.
            wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
            click.SetEventObject(radio);
            click.SetInt(1);
            radio->ProcessWindowEvent(click);
        }
        return Press(d, wxID_OK);
    });
}

wxString BoxText(wxDialog& d, int id)
{
    return wxDynamicCast(d.FindWindow(id), wxTextCtrl)->GetValue();
}

TEST_F(ViewerCatalogPagesTest, SearchShowsItsResultsAndAsksAgainWhenNothingIsFound)
{
    Start(PagesShop().Publish("shop"));
    const int start = RingIndex();
    // Through the Main bar's button.
    wxAuiToolBar* bar = frame->ToolBar(yolcmd::Main);
    bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    guitest::WithDialogs([&] { realinput::ClickTool(bar, CmdId(yolcmd::ID_SEARCH)); },
                         Answer<CSearchDio>([](CSearchDio& d) {
                             EXPECT_EQ(d.GetTitle(), "Item Search.");
                             EXPECT_EQ(d.GetId(), CSearchDio::IDD);
                             // RB-2 is the item number of Ring B and not among its keywords, so
                             // this also shows that the keyword search finds an item by its
                             // number.
                             wxDynamicCast(d.FindWindow(CSearchDio::IDC_KEYWORD_TEXT), wxTextCtrl)->SetValue("RB-2");
                             return Press(d, wxID_OK);
                         }));
    ASSERT_EQ(RingIndex(), After(start, 1));
    ExpectShowingRing();
    const wxString page = Page(RingFile(After(start, 1)));
    const wxString data = frame->State().catalogFolder + "Data";
    EXPECT_TRUE(page.StartsWith("<html><head><title>Search Results</title><body BGCOLOR=white style=\"font-family: "
                                "Verdana\"><b><font color=black>Search results for:<b><font color=black > RB-2 "
                                "results:</font></b>"))
        << page;
    EXPECT_TRUE(page.EndsWith("</TABLE><p><b></font><font color=black>1 Item(s) found.</font></b>"));
    EXPECT_TRUE(page.Contains("<a href=\"" + data + "/b.jpg\"><img SRC=\"" + data +
                              "/b.jpg\" WIDTH=\"130\" HEIGHT=\"130\"></a></FONT></TD>"));
    EXPECT_TRUE(page.Contains("<P>12.50</FONT></TD>"));
    // A result is one line with the fields in the order category, sub-category, path, keywords,
    // description and label. The file follows the Data folder after a backslash here, whereas the
    // links in the page use a forward slash.
    EXPECT_EQ(frame->SearchResults(),
              (StringList{"Rings\tGold\t" + data + "\\b.jpg\tgold\tSecond ring\tRing B\n"}));

    // The second option, every item for an empty text; the typed text as
    // text, not mark-up.
    wxTEST_DIALOG(Command(yolcmd::ID_SEARCH), Search("", 2));
    EXPECT_EQ(frame->SearchResults().size(), 5u);
    EXPECT_TRUE(Page(RingFile(RingIndex())).Contains("5 Item(s) found."));

    // Nothing found: the message, then the dialog again with both texts
    // kept; Cancel ends it without a page.
    const int before = RingIndex();
    // The answers are used in this order: the first search dialog, the message, then the search
    // dialog once more.
    guitest::WithDialogs([&] { Command(yolcmd::ID_SEARCH); }, Search("zircon"),
                         wxExpectModal<CAlertDialog>(pages::kNothingFoundMessage),
                         Answer<CSearchDio>([](CSearchDio& d) {
                             EXPECT_EQ(BoxText(d, CSearchDio::IDC_KEYWORD_TEXT), "zircon");
                             EXPECT_EQ(BoxText(d, CSearchDio::IDC_DESCRIPTION_TEXT), "");
                             return Press(d, wxID_CANCEL);
                         }));
    EXPECT_EQ(RingIndex(), before);
    // The search that found nothing has also dropped the five results of the one before.
    EXPECT_TRUE(frame->SearchResults().empty());
}

TEST_F(ViewerCatalogPagesTest, TheTypedTextShowsAsText)
{
    Shop shop = PagesShop();
    // Mark-up in the catalog's own description, to be told apart from the same mark-up typed by
    // the reader, which must come out escaped.
    shop.items[0].description = "Ring <b>bold</b>";
    Start(shop.Publish("shop"));
    wxTEST_DIALOG(Command(yolcmd::ID_SEARCH), Search("<b>bold", 2));
    const wxString page = Page(RingFile(RingIndex()));
    EXPECT_TRUE(page.Contains("<b><font color=black > &lt;b&gt;bold results:")) << page;
    // The catalog's own text stays its mark-up.
    EXPECT_TRUE(page.Contains("<br>Ring <b>bold</b><br>"));
    // Both texts come back at the next opening, whichever option was used.
    wxTEST_DIALOG(Command(yolcmd::ID_SEARCH), Search("band"));
    wxTEST_DIALOG(Command(yolcmd::ID_SEARCH), Answer<CSearchDio>([](CSearchDio& d) {
                      // "band" was typed with the keyword option and "<b>bold" with the
                      // description option one search earlier, so each box keeps its own last
                      // text.
                      EXPECT_EQ(BoxText(d, CSearchDio::IDC_KEYWORD_TEXT), "band");
                      EXPECT_EQ(BoxText(d, CSearchDio::IDC_DESCRIPTION_TEXT), "<b>bold");
                      return Press(d, wxID_CANCEL);
                  }));
}

// ---- Catalog index

TEST_F(ViewerCatalogPagesTest, IndexListsTheKeywordsAndShowsTheChosenOnesItems)
{
    Start(PagesShop().Publish("shop"));
    const int start = RingIndex();
    guitest::WithDialogs([&] { Command(yolcmd::ID_CATALOG_INDEX); },
                         Answer<viewer::CIndexDia>([](viewer::CIndexDia& d) {
                             EXPECT_EQ(d.GetTitle(), "Catalog Index");
                             // The dialog sorts the keywords for display, while the frame, checked
                             // further down, keeps them in another order. "band" and "gold" are
                             // given in two items and appear once.
                             EXPECT_EQ(wxJoin(d.m_list->GetStrings(), ','), "band,felt,gold,silver,warm");
                             EXPECT_EQ(d.m_list->GetSelection(), wxNOT_FOUND);
                             // OK without a choice keeps the dialog open.
                             EXPECT_EQ(Press(d, wxID_OK), 0);
                             guitest::ChooseLine(d.m_list, "gold");
                             return Press(d, wxID_OK);
                         }));
    EXPECT_EQ(frame->IndexKeywords(), (StringList{"band", "gold", "silver", "warm", "felt"}));
    ASSERT_EQ(RingIndex(), After(start, 1));
    ExpectShowingRing();
    const wxString page = Page(RingFile(After(start, 1)));
    EXPECT_TRUE(page.StartsWith("<html><head><title>Search Results</title><body BGCOLOR=white style=\"font-family: "
                                "Verdana\"><b><font color=black> gold </font></b><hr WIDTH=\"100%\">"))
        << page;
    EXPECT_TRUE(page.EndsWith("</TABLE><p><b></b>"));
    // One row for each item with the chosen keyword: Ring A with "gold, band" and Ring B with
    // "gold".
    EXPECT_EQ(Count(page, "<TR FONT SIZE=2 BGCOLOR="), 2);
    // The index shows its pictures at 250 by 250, the search results theirs at 130 by 130.
    EXPECT_TRUE(page.Contains("WIDTH=\"250\" HEIGHT=\"250\">"));
    EXPECT_EQ(frame->SearchResults().size(), 2u);
    EXPECT_EQ(frame->ItemHandleCount(), 0u);

    // A click on a result's picture opens that item with its row's texts.
    const int shown = RingIndex();
    // The click is made by script on the page's first link, the picture of Ring A, whose
    // description is looked for in the page that opens.
    EXPECT_TRUE(Pane()->GetWebView()->RunScript("document.getElementsByTagName('a')[0].click();"));
    ASSERT_TRUE(WaitFor([&] { return RingIndex() == After(shown, 1); })) << Url();
    EXPECT_TRUE(Page(RingFile(RingIndex())).Contains("First ring"));

    // The dialog opens on the entry chosen last; Cancel shows no page but
    // empties the results.
    const int before = RingIndex();
    guitest::WithDialogs([&] { Command(yolcmd::ID_CATALOG_INDEX); },
                         Answer<viewer::CIndexDia>([](viewer::CIndexDia& d) {
                             EXPECT_EQ(d.m_list->GetStringSelection(), "gold");
                             return Press(d, wxID_CANCEL);
                         }));
    EXPECT_EQ(RingIndex(), before);
    EXPECT_TRUE(frame->SearchResults().empty());
}

TEST_F(ViewerCatalogPagesTest, IndexWithoutKeywordsAsksNothing)
{
    Shop shop;
    // The list stops before the keywords, which therefore stay empty.
    shop.items = {{"Rings", "Gold", "a.jpg", "Ring A", {}}};
    Start(shop.Publish("bare"));
    const int start = RingIndex();
    Command(yolcmd::ID_CATALOG_INDEX);  // an unexpected dialog would fail the test
    EXPECT_EQ(RingIndex(), start);
}

// ---- The comps report

Shop PropertyShop(int properties)
{
    // Adds two records for each property to the page catalog, an address and a sale price. The
    // house number is the place in the list: Oak is 1, Elm 2 and Ash 3 Main St, so the tests can
    // find a property in the report by its address. There are three names, so properties may be 3
    // at the highest.
    Shop shop = PagesShop();
    const char* names[] = {"Oak House", "Elm House", "Ash House"};
    for (int i = 0; i < properties; ++i) {
        shop.propertyRecords.push_back(wxString(names[i]) + "\tRE\tm_address\t" + wxString::Format("%d Main St", i + 1));
        shop.propertyRecords.push_back(wxString(names[i]) + "\tRE\tm_saleprice\t250,000");
    }
    return shop;
}

wxString ReportPage(const wxString& temp)
{
    return wxString::FromUTF8(testenv::ReadFile(temp + "/" + comps::kPageName));
}

TEST_F(ViewerCatalogPagesTest, CompsReportWithNoneTwoAndThreeProperties)
{
    Start(PropertyShop(0).Publish("none"));
    // The entry is enabled even without a property; the command itself explains why there is no
    // report.
    EXPECT_TRUE(MenuEnabled(yolcmd::ID_COMPS_REPORT));
    wxTEST_DIALOG(Command(yolcmd::ID_COMPS_REPORT), wxExpectModal<CAlertDialog>(comps::kNotPossible));
    EXPECT_FALSE(wxFileExists(temp + "/" + comps::kPageName));

    // Two: no dialog, both compared in list order.
    Restart(PropertyShop(2).Publish("two"));
    Command(yolcmd::ID_COMPS_REPORT);
    ASSERT_TRUE(WaitFor([&] { return Showing(comps::kPageName); })) << Url();
    wxString page = ReportPage(temp);
    EXPECT_TRUE(page.Contains("Comps Analysis Report"));
    EXPECT_TRUE(page.Contains("<P>Features</FONT>"));
    // The places of the two addresses in the text show the order of the columns.
    EXPECT_LT(page.find("1 Main St"), page.find("2 Main St"));

    // Three: the selection dialog; OK with nothing reminds and asks again;
    // the chosen ones in the list's sorted order.
    Restart(PropertyShop(3).Publish("three"));
    auto nothing = Answer<CSumSelectDia>([](CSumSelectDia& d) {
        EXPECT_EQ(d.GetTitle(), "Comparitive Analysis Report Selection");
        EXPECT_EQ(d.GetId(), 178);
        EXPECT_TRUE(d.FindWindow(1006));
        return Press(d, wxID_OK);
    });
    auto two = Answer<CSumSelectDia>([](CSumSelectDia& d) {
        // Choosing Ash House must not clear Oak House: the list takes several choices, and the
        // report is made from both.
        d.m_list->SetStringSelection("Oak House");
        d.m_list->SetStringSelection("Ash House");
        return Press(d, wxID_OK);
    });
    guitest::WithDialogs([&] { Command(yolcmd::ID_COMPS_REPORT); }, nothing,
                         wxExpectModal<CAlertDialog>(comps::kSelectReminder), two);
    ASSERT_TRUE(WaitFor([&] { return Showing(comps::kPageName); })) << Url();
    page = ReportPage(temp);
    EXPECT_LT(page.find("3 Main St"), page.find("1 Main St"));  // Ash before Oak
    // Elm House, at 2 Main St, was not chosen.
    EXPECT_EQ(page.find("2 Main St"), wxString::npos);

    // Cancel: no new page.
    wxRemoveFile(temp + "/" + comps::kPageName);
    wxTEST_DIALOG(Command(yolcmd::ID_COMPS_REPORT),
                  Answer<CSumSelectDia>([](CSumSelectDia& d) { return Press(d, wxID_CANCEL); }));
    EXPECT_FALSE(wxFileExists(temp + "/" + comps::kPageName));
}

}  // namespace

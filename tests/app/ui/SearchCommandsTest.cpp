// Keyword search and the catalog index through the frame: the dialogs they
// ask with, the page each writes as "htmViewx.html" and shows in the pane,
// and the list print pages of every item.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/SearchDia.h"
#include "items/ui/IndexDia.h"
#include "pages/PrintPages.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/CommandBinding.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/support/TestEnv.h"

#include <wx/aui/auibar.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

namespace {

using guitest::Answer;
using guitest::Press;
using guitest::WaitFor;

// Types the text into the dialog's first box (kind 1) or second box (kind 2)
// and searches.
Answer<CSearchDia> Search(const wxString& text, int kind = 1)
{
    // The lambda runs after this function has returned, so it holds copies of the text and kind.
    return Answer<CSearchDia>([text, kind](CSearchDia& d) {
        const int box = kind == 1 ? CSearchDia::IDC_ITEM_TEXT : CSearchDia::IDC_WORD_TEXT;
        wxDynamicCast(d.FindWindow(box), wxTextCtrl)->SetValue(text);
        if (kind == 2) {
            auto* option = wxDynamicCast(d.FindWindow(CSearchDia::IDC_WORD_OPTION), wxRadioButton);
            // SetValue() changes the button without sending an event, so the click is sent by hand
            // for the dialog's handler to see the choice.
            option->SetValue(true);
            wxCommandEvent click(wxEVT_RADIOBUTTON, CSearchDia::IDC_WORD_OPTION);
            click.SetEventObject(option);
            click.SetInt(1);
            option->ProcessWindowEvent(click);
        }
        return Press(d, wxID_OK);
    });
}

Answer<CSearchDia> CancelSearch()
{
    return Answer<CSearchDia>([](CSearchDia& d) { return Press(d, wxID_CANCEL); });
}

Answer<CIndexDia> ChooseKeyword(const wxString& keyword)
{
    // An empty keyword stands for leaving the index dialog with Cancel.
    return Answer<CIndexDia>([keyword](CIndexDia& d) {
        if (keyword.empty())
            return Press(d, wxID_CANCEL);
        d.m_list->SetStringSelection(keyword);
        return Press(d, wxID_OK);
    });
}

// Runs each test in a full application and keeps plain pointers to its frame, view and pane. These
// belong to the application and are valid only until TearDown() resets it.
class SearchCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These globals outlive a test. Left alone, an earlier search would already count as
        // shown, and its texts could turn up in the next search dialog.
        g_bSearchShown = 0;
        g_itemSearchText.clear();
        g_wordSearchText.clear();
        app = std::make_unique<WithCreatorApp>();
        frame = app->Frame();
        view = frame->m_pView;
        pane = frame->m_pPane;
        // Notes the address of the last page loaded, which Loaded() then checks. Skip() leaves the
        // event to other handlers as well.
        pane->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
            loaded = e.GetURL();
            e.Skip();
        });
        guitest::Yield(50);
    }
    void TearDown() override
    {
        // The application goes first, while the document its windows work on still has its
        // records. The document itself stays for the next test, so the records added here are
        // removed by hand.
        app.reset();
        g_pDocument->m_catalog.m_settingsRecords.clear();
        g_bSearchShown = 0;
    }

    void Item(const wxString& category, const wxString& sub, const wxString& path,
              const wxString& label, const wxString& keywords, const wxString& description)
    {
        view->AddItem(category, sub, path, label, keywords, description);
    }
    void Record(const wxString& owner, const wxString& key, const wxString& value)
    {
        // A record is one line of four fields parted by tabs: owner, the mark RE, key and value.
        // The owner is category, subcategory and path run together without a separator, as in
        // "RingsGold/pics/Chair.jpg".
        g_pDocument->m_catalog.m_settingsRecords.push_back(owner + "\tRE\t" + key + "\t" + value);
    }
    void Command(int command)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(command));
        event.SetEventObject(frame);
        // The event is handled before this returns, dialogs included, so a test can wrap the call
        // in wxTEST_DIALOG and check the outcome right after it.
        frame->ProcessWindowEvent(event);
    }
    wxString Page(const char* name = "htmViewx.html")
    {
        // Each byte becomes one character, so the conversion cannot fail on bytes that are not
        // valid UTF-8.
        return wxString::From8BitData(testenv::ReadFile(pane->GetTempFolder() + "/" + name).c_str());
    }
    bool Loaded(const wxString& name)
    {
        // A match is used up: clearing the address makes the next WaitFor() wait for a new load
        // instead of accepting the one already seen.
        if (!loaded.EndsWith(name))
            return false;
        loaded.clear();
        return true;
    }
    // Three items chosen to differ: Chair has keywords, a price and a number, Manual has no
    // keywords, and Hat has keywords but no price. Tests count on these gaps, for instance for the
    // text "No Price".
    void Catalog()
    {
        Item("Rings", "Gold", "/pics/Chair.jpg", "Chair", "gold, ring", "A gold ring");
        Item("Rings", "Silver", "/docs/Manual.doc", "Manual", "", "Silver manual");
        Item("Hats", "Wool", "/pics/Hat.gif", "Hat", "warm,red", "A wool hat");
        Record("RingsGold/pics/Chair.jpg", "ItemPrice", "$10");
        Record("RingsGold/pics/Chair.jpg", "ItemNumber", "RX-77");
    }

    std::unique_ptr<WithCreatorApp> app;
    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    HTImage* pane = nullptr;
    wxString loaded;
};

}  // namespace

TEST_F(SearchCommands, SearchShowsTheResultsPageAndEnablesBackAndForward)
{
    Catalog();
    // Typed in capitals while the item says "gold", so the search must ignore case. The page and
    // the found line keep the text as typed.
    wxTEST_DIALOG(Command(ID_SEARCH_AND_DISPLAY), Search("GOLD"));
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmViewx.html"); }));
    const wxString page = Page();
    EXPECT_TRUE(page.StartsWith("<html><head><title>Search Results</title>"
                                "<body BGCOLOR=white style=\"font-family: Verdana\">"));
    EXPECT_TRUE(page.Contains("Search results for :GOLD results:"));
    EXPECT_TRUE(page.Contains("<P>$10</FONT></TD>"));
    EXPECT_TRUE(page.EndsWith("1 Item(s) found.</font></b>"));
    EXPECT_EQ(view->m_displayKind, "SEARCH");
    EXPECT_EQ(view->m_searchKeyword, "GOLD");
    // A found line holds category, subcategory, path, the text searched for and the description,
    // parted by tabs. The item's own keywords are not in it.
    EXPECT_EQ(view->m_foundItems, StringList{"Rings\tGold\t/pics/Chair.jpg\tGOLD\tA gold ring"});
    EXPECT_EQ(g_bSearchShown, 1);
    // Back and Forward, buttons of the main tool bar, now move around the page.
    wxAuiToolBar* bar = frame->GetToolBar(CMainFrame::Main);
    // Tool states are normally refreshed in idle time; this call runs the update handlers at once
    // so that they can be checked here.
    bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    EXPECT_TRUE(bar->GetToolEnabled(CmdId(32917)));
    EXPECT_TRUE(bar->GetToolEnabled(CmdId(32918)));

    // The second box's text with the second option; lines add up over searches.
    wxTEST_DIALOG(Command(ID_SEARCH_AND_DISPLAY), Search("wool", 2));
    EXPECT_TRUE(Page().Contains("Search results for :wool results:"));
    // The line found for GOLD stays and the hat is added: 1 + 1 = 2.
    EXPECT_EQ(view->m_foundItems.size(), 2u);
}

TEST_F(SearchCommands, NothingFoundTellsSoAndAsksAgainWithTheLastTexts)
{
    Catalog();
    // The dialogs must come in exactly this order. "silverware" is longer than the "Silver" in the
    // catalog and so matches no item; the alert follows, and then the search dialog again with the
    // text still in its box.
    wxTEST_DIALOG(Command(ID_SEARCH_AND_DISPLAY), Search("silverware"),
                  wxExpectModal<CAlertDialog>(pages::kNothingFoundMessage),
                  Answer<CSearchDia>([](CSearchDia& d) {
                      EXPECT_EQ(wxDynamicCast(d.FindWindow(CSearchDia::IDC_ITEM_TEXT), wxTextCtrl)
                                    ->GetValue(),
                                "silverware");
                      return Press(d, wxID_CANCEL);
                  }));
    // The page file may exist without this search having written it, so its mere presence is no
    // failure; it only must not hold the text searched for.
    EXPECT_FALSE(wxFileExists(pane->GetTempFolder() + "/htmViewx.html") &&
                 Page().Contains("silverware"));
    EXPECT_EQ(g_bSearchShown, 0);
    EXPECT_TRUE(view->m_foundItems.empty());
}

TEST_F(SearchCommands, EmptyCatalogFindsNothingAndCtrlFAsksForTheSearch)
{
    EXPECT_TRUE(IsCommandHandled(ID_SEARCH_AND_DISPLAY));
    EXPECT_TRUE(IsCommandHandled(ID_DISPLAY_CATALOG_INDEX));
    // PressKey() gives back the command the key set off, which ties Ctrl+F to the search. Even an
    // empty text finds nothing when there are no items.
    wxTEST_DIALOG(EXPECT_EQ(app->PressKey('F', true), CmdId(ID_SEARCH_AND_DISPLAY)), Search(""),
                  wxExpectModal<CAlertDialog>(pages::kNothingFoundMessage), CancelSearch());
}

TEST_F(SearchCommands, TypedTextIsShownAsTextNotMarkup)
{
    // Only the path contains "<b>", so the hit comes from there. Without a hit an alert would
    // appear instead of the page checked below.
    Item("Rings", "Gold", "/pics/a<b>.jpg", "Chair", "", "d");
    wxTEST_DIALOG(Command(ID_SEARCH_AND_DISPLAY), Search("<B>"));
    const wxString page = Page();
    EXPECT_TRUE(page.Contains("Search results for :&lt;B&gt; results:"));
    EXPECT_FALSE(page.Contains("<B> results"));
}

TEST_F(SearchCommands, IndexListsEachKeywordOnceAndShowsItsItems)
{
    Catalog();
    // Repeats "red" and "gold" from other items, with a blank after the comma, to show that
    // keywords are trimmed and merged.
    Item("Hats", "Felt", "/pics/Felt.gif", "Felt", "red, gold", "A felt hat");
    wxTEST_DIALOG(Command(ID_DISPLAY_CATALOG_INDEX), Answer<CIndexDia>([](CIndexDia& d) {
                      wxArrayString shown = d.m_list->GetStrings();
                      // The lists "gold, ring", "warm,red" and "red, gold" give six words, of
                      // which four differ; they are shown in alphabetical order.
                      EXPECT_EQ(wxJoin(shown, ','), "gold,red,ring,warm");
                      d.m_list->SetStringSelection("gold");
                      return Press(d, wxID_OK);
                  }));
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmViewx.html"); }));
    const wxString page = Page();
    EXPECT_TRUE(page.Contains("<b><font color=black> gold </font></b>"));
    EXPECT_TRUE(page.Contains("<a href=\"/pics/Chair.jpg\">"));
    EXPECT_TRUE(page.Contains("<a href=\"/pics/Felt.gif\">"));
    // The hat's keywords are "warm,red", so it has no place on the page for "gold".
    EXPECT_FALSE(page.Contains("Hat.gif"));
    EXPECT_EQ(view->m_displayKind, "SEARCH");
    // Found lines follow the order in which the items were added, with the chosen keyword in the
    // fourth field.
    EXPECT_EQ(view->m_foundItems,
              (StringList{"Rings\tGold\t/pics/Chair.jpg\tgold\tA gold ring",
                          "Hats\tFelt\t/pics/Felt.gif\tgold\tA felt hat"}));
}

TEST_F(SearchCommands, IndexWithoutKeywordsOrChoiceWritesNothing)
{
    Item("Rings", "Silver", "/docs/Manual.doc", "Manual", "", "Silver manual");
    // With no keyword in the catalog the alert is the only dialog; an index dialog as well would
    // fail the expectation.
    wxTEST_DIALOG(Command(ID_DISPLAY_CATALOG_INDEX),
                  wxExpectModal<CAlertDialog>(
                      "There are no items with indexes in this list.\n"
                      "Please add keywords to your items to create the index list."));
    Catalog();
    wxTEST_DIALOG(Command(ID_DISPLAY_CATALOG_INDEX), ChooseKeyword(""));
    EXPECT_FALSE(wxFileExists(pane->GetTempFolder() + "/htmViewx.html") &&
                 Page().Contains("Search Results"));
    EXPECT_TRUE(view->m_foundItems.empty());
}

TEST_F(SearchCommands, ListPagesOfEveryItem)
{
    Catalog();
    view->PrintItemList();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmViewx.html"); }));
    wxString page = Page();
    EXPECT_TRUE(page.Contains("<title>Item List Results</title>"));
    EXPECT_TRUE(page.Contains("<P>Manual</FONT></TD>"));
    EXPECT_TRUE(page.Contains("No Price"));
    // No search text belongs to a full list, and a single blank takes its place.
    EXPECT_EQ(view->m_searchKeyword, " ");
    EXPECT_EQ(view->m_foundItems.size(), 3u);

    view->PrintTableFormat();
    ASSERT_TRUE(WaitFor([&] { return Loaded("/htmViewx.html"); }));
    page = Page();
    EXPECT_TRUE(page.Contains("plateword.jpg\" WIDTH=\"250 HEIGHT=250\">"));
    // The table adds its lines to those of the list before it: 3 + 3 = 6.
    EXPECT_EQ(view->m_foundItems.size(), 6u);
    EXPECT_EQ(view->m_displayKind, "SEARCH");
}

TEST_F(SearchCommands, ListPagesOfAnEmptyCatalogTellSoOnce)
{
    // One expected dialog per call: a second alert would fail the test.
    wxTEST_DIALOG(view->PrintItemList(), wxExpectModal<CAlertDialog>(pages::kNothingFoundMessage));
    wxTEST_DIALOG(view->PrintTableFormat(),
                  wxExpectModal<CAlertDialog>(pages::kNothingFoundMessage));
    EXPECT_TRUE(view->m_foundItems.empty());
}

TEST_F(SearchCommands, CurrentItemPrintPageReplacesThePreviewPage)
{
    Catalog();
    // This is the owner part of the item's records, and it must match what Record() stored for the
    // $10 price to be found.
    view->m_currentOwnerPrefix = "RingsGold/pics/Chair.jpg";
    view->m_hintText = "Rings - Gold";
    const wxString before = Page("htmView.html");
    view->RenderItemPage("/pics/Chair.jpg", "A gold ring", "gold");
    const wxString page = Page("htmView.html");
    // The old preview moves to the second file: what htmView.html held before the call is now in
    // htmViewx.html, while the new item page takes its place.
    EXPECT_EQ(Page("htmViewx.html"), before);
    EXPECT_TRUE(page.Contains("<a href=\"/pics/Chair.jpg\"><img SRC=\"/pics/Chair.jpg\""));
    EXPECT_TRUE(page.Contains("<font color=\"#FF0000\">$10</font>"));
    EXPECT_TRUE(page.EndsWith(" <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> "));
    // The hint is used up by the page and does not carry over to a later one.
    EXPECT_TRUE(view->m_hintText.empty());
    EXPECT_EQ(view->m_lastItemPicture, "/pics/Chair.jpg");
}

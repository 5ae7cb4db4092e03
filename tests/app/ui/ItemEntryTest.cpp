// Item entry as a user reaches it: the menu command through the main frame,
// the file dialog and the item information sheet answered by the test.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "catalog/SettingsRecords.h"
#include "items/ItemEntry.h"
#include "items/FoundFile.h"
#include "items/ui/CLoadScanDia.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/DisplayStyle.h"
#include "items/ui/ItemFileDialog.h"
#include "items/ui/PGeneralCataPage.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/ItemEntryDialogs.h"
#include "tests/support/RealInput.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <gtk/gtk.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

// Looks at the bulk entry's rows and ends the dialog with id after the fill.
template<>
class wxExpectModal<CLoadScanDia> : public wxExpectModalBase<CLoadScanDia>
{
public:
    using Fill = std::function<void(CLoadScanDia&)>;
    // A null fill is allowed: nullptr turns into an empty std::function, which OnInvoked tests
    // before calling. The rows then stay as listed, with none selected by the test.
    explicit wxExpectModal(Fill fill, int id = wxID_OK) : m_fill(std::move(fill)), m_id(id) {}

protected:
    int OnInvoked(CLoadScanDia* dlg) const override
    {
        // The expectation answers in place of the modal loop, so the setup that fills the list is
        // run by hand. It has to come before the fill, which reads rows and selects them.
        dlg->OnInitDialog();
        if (m_fill)
            m_fill(*dlg);
        // A fill that sets m_bOtherFolder leaves the dialog in order to see another folder, not to
        // accept rows. AcceptOK is then skipped although the returned id is still wxID_OK, and the
        // command is expected to open the dialog again.
        if (m_id == wxID_OK && !dlg->m_bOtherFolder)
            dlg->AcceptOK();
        return m_id;
    }

private:
    Fill m_fill;
    int m_id;
};

namespace {

// Fixture for the item entry cases. Its helpers drive the general page by control text and build
// the settings records that a case expects, so that the tests compare whole strings in one agreed
// format.
class ItemEntryTest : public FrameTest
{
protected:
    wxString FolderName() const override { return "entry"; }

    // Picks the category and then clicks the sub-category, by text.
    static void Choose(CPEditDia& page, const wxString& category, const wxString& subcategory)
    {
        wxListBox* categories = page.GetCategoryList();
        categories->SetStringSelection(category);
        // Setting a selection from code sends no list box event, so the handlers a click would
        // reach are called directly: first the one that fills the sub-categories for the category,
        // then the one for the clicked sub-category.
        page.FillSubcategoryList();
        wxListBox* subcategories = page.GetSubcategoryList();
        ASSERT_TRUE(subcategories->SetStringSelection(subcategory)) << subcategory;
        page.OnSelchangeSubcategory();
    }
    static void Type(wxWindow* window, int id, const wxString& text)
    {
        auto* control = wxDynamicCast(window->FindWindow(id), wxTextCtrl);
        ASSERT_TRUE(control) << id;
        control->SetValue(text);
    }
    // Builds one settings record: key, RE, property name and value, separated by tabs. The key is
    // category, sub-category and path run together with nothing between them. Index 18 with "Style
    // 3" gives a line ending in "\tStyle\tStyle 3"; an empty value leaves the line ending in a
    // tab. The index must lie within ItemPropertyKeys, as it isn't checked here.
    static wxString Record(const wxString& key, int i, const wxString& value)
    {
        return key + "\tRE\t" + itementry::ItemPropertyKeys()[static_cast<size_t>(i)] + "\t" + value;
    }

};

// The sheet answer of most cases: Rings / Gold, keywords, a description
// on two lines and two catalog fields.
void DescribeRing(CPGSheet& sheet)
{
    CPEditDia& general = *sheet.m_generalPage;
    wxListBox* categories = general.GetCategoryList();
    categories->SetStringSelection("Rings");
    // The sub-category list depends on the selected category and selecting from code sends no
    // event, so it must be filled here before "Gold" can be found in it.
    general.FillSubcategoryList();
    general.GetSubcategoryList()->SetStringSelection("Gold");
    general.OnSelchangeSubcategory();
    auto* keywords = wxDynamicCast(general.FindWindow(CPEditDia::IDC_KEYWORDS), wxTextCtrl);
    keywords->SetValue("gold\tring");
    auto* description = wxDynamicCast(general.FindWindow(CPEditDia::IDC_DESCRIPTION), wxTextCtrl);
    // The line break and the tabs are there on purpose: tabs separate the fields of a record and a
    // newline ends it. The tests expect the tab in the keywords to become a space, the line break
    // in the description to become a space and the description's tab to vanish, which gives "A
    // ring ofgold".
    description->SetValue("A ring\r\nof\tgold");
    sheet.ShowPage(1);
    // The field numbers match the property indexes: what is typed in fields 1 and 3 is expected in
    // the item's records 1 and 3.
    sheet.m_catalogPage->FieldControl(1)->SetValue("Gold ring");
    sheet.m_catalogPage->FieldControl(3)->SetValue("$12");
}

}  // namespace

TEST_F(ItemEntryTest, OneFileBecomesAnItemWithItsNineteenRecordsAndPageListEntry)
{
    // DescribeRing selects Rings and Gold by their text, so the catalog is given this pair before
    // the sheet opens.
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    view->m_profile.m_fieldPrefixes[2] = "$";  // currency prefix
    // A page list that already has an entry is needed to see the new item added to it; with an
    // empty list no entry is made, as the three file case checks.
    view->m_catalog.m_pageList = {"S00001:\t4\tClassic"};
    const wxString path = File("a.jpg");
    // Menu items get their enabled state from update events, which normally wait for idle time.
    // Sending them now keeps IsEnabled from reporting an outdated state.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CmdId(57600)));

    wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({path}),
                  wxExpectModal<CPGSheet>([&](CPGSheet& sheet) {
                      auto* file = wxDynamicCast(sheet.m_generalPage->FindWindow(CPEditDia::IDC_FILE_NAME), wxTextCtrl);
                      EXPECT_EQ(file->GetValue(), path);
                      // The currency prefix set in the profile must already stand in the price
                      // when the sheet opens, before anything is typed.
                      EXPECT_EQ(sheet.m_catalogPage->m_price, "$");
                      DescribeRing(sheet);
                  }));

    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], "Rings\tGold\t" + path + "\tgold ring\tA ring ofgold\t\n");
    // The view keeps the last entry in a rawer form than the record: the description still has its
    // carriage return but neither newline nor tab, and the keywords keep their tab. Only the
    // record has spaces in those places.
    EXPECT_EQ(view->m_entryDescription, "A ring\rofgold");
    EXPECT_EQ(view->m_entryKeywords, "gold\tring");
    EXPECT_EQ(view->m_itemHandleCount, 1);
    ASSERT_TRUE(view->m_itemHandles[0].IsOk());
    EXPECT_EQ(view->GetItemText(view->m_itemHandles[0]), path);
    EXPECT_EQ(view->GetSelection(), view->m_itemHandles[0]);
    EXPECT_EQ(view->GetItemText(view->GetItemParent(view->m_itemHandles[0])), "Gold");

    const wxString key = "RingsGold" + path;
    StringList expected;
    // A record is expected for every property, also for those left blank, and in key order, since
    // the lists are compared element by element. Only indexes 1 and 3 carry a value here.
    for (int i = 0; i < itementry::kPropertyCount; ++i)
        expected.push_back(Record(key, i, i == 1 ? "Gold ring" : i == 3 ? "$12" : ""));
    EXPECT_EQ(RecordsOf(key), expected);

    // The page list entry is the item record without its final newline, behind the prefix "00000:
    // ". It follows the entry that was there before, which must stay unchanged.
    StringList pages = {"S00001:\t4\tClassic", "00000:   Rings\tGold\t" + path + "\tgold ring\tA ring ofgold\t"};
    EXPECT_EQ(view->m_catalog.m_pageList, pages);
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
}

TEST_F(ItemEntryTest, ThreeFilesAreDescribedOnceAndInsertedInOrder)
{
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    // The names are deliberately out of alphabetical order, so that sorting the files anywhere on
    // the way would show up as a wrong record order below.
    const std::vector<wxString> paths = {File("c.jpg"), File("a.jpg"), File("b.jpg")};
    // Only one sheet is expected for the three files. A second one would be an unexpected dialog
    // and fail the test, which proves that the one description serves them all.
    wxTEST_DIALOG(Command(32783), wxExpectModal<CItemFileDialog>(paths),
                  wxExpectModal<CPGSheet>([&](CPGSheet& sheet) {
                      EXPECT_EQ(sheet.m_generalPage->m_fileName, paths[0]);
                      DescribeRing(sheet);
                  }));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 3u);
    EXPECT_EQ(view->m_itemHandleCount, 3);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(view->m_catalog.m_itemRecords[i], "Rings\tGold\t" + paths[i] + "\tgold ring\tA ring ofgold\t\n");
        const StringList records = RecordsOf("RingsGold" + paths[i]);
        ASSERT_EQ(records.size(), 19u) << i;
        EXPECT_EQ(records[1], Record("RingsGold" + paths[i], 1, "Gold ring"));
    }
    // Handles follow the lines; the page list was empty and stays so.
    EXPECT_EQ(view->GetItemText(view->m_itemHandles[2]), paths[2]);
    EXPECT_TRUE(view->m_catalog.m_pageList.empty());
}

TEST_F(ItemEntryTest, TheStylePickedOnTheSheetIsTheNewItemsStyleRecord)
{
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    // Another item's style, which a page without an owner could overwrite.
    const wxString otherStyle = "RingsSilver/x.jpg\tRE\tStyle\tStyle 5";
    struct Case { int button; const char* style; };  // button 0: the page is never opened
    // Covers no choice, two numbered styles and the reset button. Not opening the style page must
    // leave an empty value, while pressing reset must write the text "Default Style".
    const Case cases[] = {{0, ""}, {3, "Style 3"}, {6, "Style 6"}, {DisplayStyle::IDC_RESET, "Default Style"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Each round starts with the other item's record alone, so front() below still has to be
        // that record, unchanged, after the new item's records are added.
        g_pDocument->m_catalog.m_settingsRecords = {otherStyle};
        // The item records of earlier rounds stay in the catalog, so each round needs its own path
        // and with it its own key. Otherwise RecordsOf could mix the rounds.
        const wxString path = File(wxString::Format("style%d.jpg", c.button));
        wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({path}),
                      wxExpectModal<CPGSheet>([&](CPGSheet& sheet) {
                          DescribeRing(sheet);
                          if (c.button == 0)
                              return;
                          sheet.ShowPage(2);
                          // The numbered style buttons have consecutive ids counted from 1: button
                          // 3 becomes IDC_STYLE1 + 2. Reset has an id of its own, which the table
                          // holds directly.
                          guitest::Press(sheet, c.button == DisplayStyle::IDC_RESET
                                                    ? c.button : DisplayStyle::IDC_STYLE1 + c.button - 1);
                      }));
        const StringList records = RecordsOf("RingsGold" + path);
        ASSERT_EQ(records.size(), 19u);
        EXPECT_EQ(records[18], Record("RingsGold" + path, 18, c.style));
        EXPECT_EQ(g_pDocument->m_catalog.m_settingsRecords.front(), otherStyle);
    }
}

TEST_F(ItemEntryTest, WithoutCategoryTheItemIsUnassigned)
{
    const wxString path = File("a.jpg");
    wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({path}), wxExpectModal<CPGSheet>(nullptr));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    // Both placeholder names are stored as ordinary text and also form the settings key. The
    // keywords, the description and the last field are empty, hence three tabs between the path
    // and the newline.
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], "Unassigned Category\tUnassigned Subcategory\t" + path + "\t\t\t\n");
    EXPECT_EQ(RecordsOf("Unassigned CategoryUnassigned Subcategory" + path).size(), 19u);
}

TEST_F(ItemEntryTest, AddMoreOpensTheFileDialogAgainEvenAfterACancelledSheet)
{
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    const wxString a = File("a.jpg"), b = File("b.jpg"), c = File("c.jpg");
    auto addMore = [](CPGSheet& sheet) {
        DescribeRing(sheet);
        // The event is sent to the button itself and, being a command event, travels up to its
        // parents, so a handler on the page gets it as from a real click.
        wxCommandEvent press(wxEVT_BUTTON, CPEditDia::IDC_ADD_MORE);
        sheet.m_generalPage->FindWindow(CPEditDia::IDC_ADD_MORE)->ProcessWindowEvent(press);
        EXPECT_EQ(sheet.m_generalPage->m_bAddMore, 1);
    };
    wxTEST_DIALOG(Command(57600),
                  // Round 1: add more, OK: a goes in, the dialog comes back.
                  wxExpectModal<CItemFileDialog>({a}), wxExpectModal<CPGSheet>(addMore),
                  // Round 2: add more, then Cancel: nothing, yet it comes back.
                  wxExpectModal<CItemFileDialog>({b}), wxExpectModal<CPGSheet>(addMore, wxID_CANCEL),
                  // Round 3: OK without add more inserts c and ends.
                  wxExpectModal<CItemFileDialog>({c}), wxExpectModal<CPGSheet>(DescribeRing));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords[0].Contains(a));
    EXPECT_TRUE(view->m_catalog.m_itemRecords[1].Contains(c));
    EXPECT_TRUE(RecordsOf("RingsGold" + b).empty());
    // The request to add more must not outlive the command: after the third round, which doesn't
    // ask for more, the flag is down again.
    EXPECT_EQ(g_bAddFilesAgain, 0);
}

TEST_F(ItemEntryTest, CancelledSheetInsertsNothingAndKeepsTheLastEntry)
{
    // A marker from an earlier entry. If a cancelled sheet stored its own keywords, even empty
    // ones, this text would be lost.
    view->m_entryKeywords = "before";
    const wxString path = File("a.jpg");
    wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({path, File("b.jpg")}),
                  wxExpectModal<CPGSheet>(nullptr, wxID_CANCEL));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_TRUE(g_pDocument->m_catalog.m_settingsRecords.empty());
    EXPECT_EQ(view->m_entryKeywords, "before");
    EXPECT_EQ(view->m_itemHandleCount, 0);
}

TEST_F(ItemEntryTest, WhilePrintingTheSheetIsRefusedAndNothingIsInserted)
{
    view->m_bPrinting = 1;
    view->m_entryKeywords = "before";
    const wxString path = File("a.jpg");
    // The file dialog still runs; the refusal comes where the sheet would open. The alert is
    // expected in the sheet's place, so a sheet that did appear would fail the test.
    wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({path, File("b.jpg")}),
                  wxExpectModal<CAlertDialog>("Please wait for the printer dialog."));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_TRUE(g_pDocument->m_catalog.m_settingsRecords.empty());
    EXPECT_EQ(view->m_entryKeywords, "before");
    EXPECT_EQ(view->m_itemHandleCount, 0);
}

TEST_F(ItemEntryTest, TheFiveThousandthItemGoesInAndLaterOnesAreSkippedSilently)
{
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    view->m_catalog.m_itemCategories.push_back("Rings");
    view->m_catalog.m_itemSubcategories.push_back("Gold");
    view->InsertItemNewCategory("Rings", "Gold", folder + "/0.jpg", "", "", "");
    // One item is already in, and i from 1 to 4998 adds 4998 more, which makes 4999: exactly one
    // free place below the limit of 5000. The category and sub-category lists grow by one entry
    // before each insert, to stay in step with the records.
    for (int i = 1; i < 4999; ++i) {
        view->m_catalog.m_itemCategories.push_back("Rings");
        view->m_catalog.m_itemSubcategories.push_back("Gold");
        view->InsertItemRecord("Rings", "Gold", folder + wxString::Format("/%d.jpg", i), "", "", "");
    }
    ASSERT_EQ(view->m_itemHandleCount, 4999);
    const wxString last = File("last.jpg"), beyond = File("beyond.jpg");
    // The first file takes the last place and the second finds none. No alert is expected, so any
    // message about the skipped file would fail the test.
    wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({last, beyond}),
                  wxExpectModal<CPGSheet>(DescribeRing));
    EXPECT_EQ(view->m_itemHandleCount, 5000);
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 5000u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords.back().Contains(last));
    EXPECT_EQ(RecordsOf("RingsGold" + last).size(), 19u);
    EXPECT_TRUE(RecordsOf("RingsGold" + beyond).empty());

    // A full table: the dialogs still run, nothing is inserted.
    wxTEST_DIALOG(Command(57600), wxExpectModal<CItemFileDialog>({beyond}),
                  wxExpectModal<CPGSheet>(DescribeRing));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 5000u);
}

TEST_F(ItemEntryTest, DroppedFilesEnterItemsThroughTheSheet)
{
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    const wxArrayString names = [&] {
        wxArrayString n;
        n.Add(File("a.jpg"));
        n.Add(File("b.jpg"));
        return n;
    }();
    // Dropped files already have their names, so the sheet must be the first dialog; a file dialog
    // here would be unexpected.
    wxTEST_DIALOG(frame->DropFiles(names), wxExpectModal<CPGSheet>(DescribeRing));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(RecordsOf("RingsGold" + names[1]).size(), 19u);
}

TEST_F(ItemEntryTest, TreeItemTextsAndExpansion)
{
    view->m_catalog.m_itemCategories.push_back("Rings");
    view->m_catalog.m_itemSubcategories.push_back("Gold");
    const wxString path = File("a.jpg");
    wxTreeItemId item = view->InsertItemNewCategory("Rings", "Gold", path, "", "shiny", "A ring");
    ASSERT_TRUE(item.IsOk());
    // Everything is closed first, so that the expanded parent found below must come from the text
    // calls made in between: asking for an item's texts also opens the tree down to it. An invalid
    // item gives empty texts, and ExpandToItem returns 0 for it.
    view->CollapseAll();
    EXPECT_EQ(view->GetTreeItemDescription(wxTreeItemId()), "");
    EXPECT_EQ(view->GetTreeItemKeywords(wxTreeItemId()), "");
    EXPECT_EQ(view->GetTreeItemKeywords(item), "shiny");
    EXPECT_EQ(view->GetTreeItemDescription(item), "A ring");
    EXPECT_TRUE(view->IsExpanded(view->GetItemParent(item)));
    EXPECT_EQ(view->ExpandToItem(wxTreeItemId()), 0);
    EXPECT_EQ(view->ExpandToItem(item), 1);
    EXPECT_EQ(view->m_currentItem, item);
}

namespace {
void SelectRows(CLoadScanDia& dlg, const std::vector<wxString>& names)
{
    for (const wxString& name : names) {
        // Rows are looked up by name from the top of the list, so the selection doesn't depend on
        // the current sorting. Each call adds a row to those already selected.
        const long row = dlg.GetList()->FindItem(-1, name);
        ASSERT_NE(row, -1) << name;
        dlg.GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
}
}

TEST_F(ItemEntryTest, BulkEntryListsTheScannerFolderAndInsertsTheSelectedFiles)
{
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    const wxString scans = testenv::NewFolder("scans");
    view->m_profile.m_scanImagePath = scans;
    // The sizes are chosen so that the two sortings differ: by name a, b, c, but by size a with 1
    // byte, c with 3 and b with 5.
    testenv::WriteFile(scans + "/b.jpg", "12345");
    testenv::WriteFile(scans + "/a.jpg", "1");
    testenv::WriteFile(scans + "/c.jpg", "123");
    // A folder among the files must not become a row; the count of three in the dialog checks
    // this.
    wxMkdir(scans + "/folder");
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    std::vector<FoundFile> files;
    ASSERT_TRUE(foundfiles::ListFolder(scans, files));
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CmdId(32812)));

    wxTEST_DIALOG(Command(32812), wxExpectModal<CLoadScanDia>([&](CLoadScanDia& dlg) {
                      wxListCtrl* list = dlg.GetList();
                      ASSERT_EQ(list->GetItemCount(), 3);
                      EXPECT_EQ(wxDynamicCast(dlg.FindWindow(CLoadScanDia::IDC_FOLDER), wxTextCtrl)->GetValue(), scans);
                      // By name, each row with its size and date.
                      EXPECT_EQ(dlg.GetRowText(0, 0), "a.jpg");
                      EXPECT_EQ(dlg.GetRowText(2, 0), "c.jpg");
                      for (long row = 0; row < 3; ++row) {
                          const FoundFile& f = files[static_cast<size_t>(row)];
                          EXPECT_EQ(dlg.GetRowText(row, 0), f.name);
                          EXPECT_EQ(dlg.GetRowText(row, 1), wxString::Format("%u", f.size));
                          EXPECT_EQ(dlg.GetRowText(row, 2), foundfiles::FormatDate(f.lastWrite, std::time(nullptr)));
                      }
                      dlg.SortByColumn(1);
                      EXPECT_EQ(dlg.GetRowText(0, 0), "a.jpg");
                      EXPECT_EQ(dlg.GetRowText(2, 0), "b.jpg");
                      dlg.SortByColumn(0);
                      EXPECT_EQ(dlg.GetRowText(1, 0), "b.jpg");
                      // Selected in reverse, yet the sheet must show a.jpg and the records must
                      // come as a, then c: the order of the rows counts, not the order of
                      // selection.
                      SelectRows(dlg, {"c.jpg", "a.jpg"});
                  }),
                  wxExpectModal<CPGSheet>([&](CPGSheet& sheet) {
                      EXPECT_EQ(sheet.m_generalPage->m_fileName, scans + "/a.jpg");
                      DescribeRing(sheet);
                  }));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords[0].StartsWith("Rings\tGold\t" + scans + "/a.jpg\t"));
    EXPECT_TRUE(view->m_catalog.m_itemRecords[1].StartsWith("Rings\tGold\t" + scans + "/c.jpg\t"));
    EXPECT_EQ(RecordsOf("RingsGold" + scans + "/c.jpg").size(), 19u);
}

TEST_F(ItemEntryTest, BulkEntryListingSetsModifiedAndCancelInsertsNothing)
{
    const wxString scans = testenv::NewFolder("scans");
    view->m_profile.m_scanImagePath = scans;
    testenv::WriteFile(scans + "/a.jpg", "1");
    // Cleared so that the 1 found after the cancelled dialog can only come from this command.
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    wxTEST_DIALOG(Command(32812), wxExpectModal<CLoadScanDia>(nullptr, wxID_CANCEL));
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());

    // OK with no row selected ends the command with nothing inserted.
    wxTEST_DIALOG(Command(32812), wxExpectModal<CLoadScanDia>(nullptr));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
}

TEST_F(ItemEntryTest, BulkEntryShowsAnotherFolderAtOnceAndRemembersIt)
{
    const wxString first = testenv::NewFolder("first"), second = testenv::NewFolder("second");
    testenv::WriteFile(second + "/x.jpg", "1");
    view->m_profile.m_scanImagePath = first;
    wxTEST_DIALOG(Command(32812), wxExpectModal<CLoadScanDia>([&](CLoadScanDia& dlg) {
                      EXPECT_EQ(dlg.GetList()->GetItemCount(), 0);
                      dlg.m_bOtherFolder = true;  // what Browse Directories leaves
                      dlg.m_otherFolder = second;
                  }),
                  wxExpectModal<CLoadScanDia>([&](CLoadScanDia& dlg) {
                      EXPECT_EQ(dlg.GetList()->GetItemCount(), 1);
                      EXPECT_EQ(dlg.m_folder, second);
                  }, wxID_CANCEL));
    EXPECT_EQ(view->m_profile.m_scanImagePath, second);
    // The new folder must reach both the profile and the global copy, even though the second
    // dialog was cancelled.
    EXPECT_EQ(g_scanImagePath, second);
}

TEST_F(ItemEntryTest, BrowseDirectoriesListsTheChosenFolder)
{
    const wxString first = testenv::NewFolder("first"), second = testenv::NewFolder("second");
    testenv::WriteFile(second + "/x.jpg", "1");
    view->m_profile.m_scanImagePath = first;
    guitest::WithDialogs([&] { Command(32812); },
                         guitest::Answer<CLoadScanDia>([](CLoadScanDia& dlg) {
                             EXPECT_EQ(dlg.GetList()->GetItemCount(), 0);
                             return guitest::Press(dlg, CLoadScanDia::IDC_BROWSE);
                         }),
                         guitest::Answer<wxDirDialog>([&](wxDirDialog& d) {
                             // The title says what the folder is for.
                             EXPECT_EQ(d.GetMessage(), CLoadScanDia::kBrowseTitle);
                             // Chosen as a click in the chooser does: the folder
                             // selected, then the accept response.
                             GtkFileChooser* chooser = GTK_FILE_CHOOSER(d.m_widget);
                             gtk_file_chooser_select_filename(chooser, second.utf8_str());
                             // The chooser takes up a selection with a delay, so the accept
                             // response has to wait until it reports the folder, for at most 2000
                             // ms. Without the wait the dialog could close with another path.
                             guitest::WaitFor(
                                 [&] {
                                     // GTK returns a newly allocated string, or null while nothing
                                     // is chosen. It must be freed on each poll, and g_free
                                     // accepts null.
                                     gchar* name = gtk_file_chooser_get_filename(chooser);
                                     const bool chosen = name && second == wxString::FromUTF8(name);
                                     g_free(name);
                                     return chosen;
                                 },
                                 2000);
                             gtk_dialog_response(GTK_DIALOG(d.m_widget), GTK_RESPONSE_ACCEPT);
                             EXPECT_EQ(d.GetPath(), second);
                             return wxID_OK;
                         }),
                         guitest::Answer<CLoadScanDia>([&](CLoadScanDia& dlg) {
                             dlg.OnInitDialog();
                             EXPECT_EQ(dlg.m_folder, second);
                             EXPECT_EQ(dlg.GetList()->GetItemCount(), 1);
                             return wxID_CANCEL;
                         }));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_EQ(view->m_profile.m_scanImagePath, second);
}

TEST_F(ItemEntryTest, EnterInDirectoryPathListsTheTypedFolderByNameAndKeepsIt)
{
    const wxString first = testenv::NewFolder("first"), second = testenv::NewFolder("second");
    // These names tell the sortings apart. Plain character order would give Item1, item10, item2;
    // the list must ignore case and compare the digits as numbers: 1, 2, 10.
    for (const char* name : {"item10.jpg", "item2.jpg", "Item1.jpg"})
        testenv::WriteFile(second + "/" + name, "1");
    view->m_profile.m_scanImagePath = first;
    wxTEST_DIALOG(Command(32812), wxExpectModal<CLoadScanDia>([&](CLoadScanDia& dlg) {
                      EXPECT_EQ(dlg.GetList()->GetItemCount(), 0);
                      auto* path = wxDynamicCast(dlg.FindWindow(CLoadScanDia::IDC_FOLDER), wxTextCtrl);
                      ASSERT_TRUE(path);
                      // A real key press needs a visible window with the focus, which the
                      // expectation doesn't provide because it never shows the dialog. It is
                      // therefore shown here, given time to process events, and hidden again after
                      // the key.
                      dlg.Show();
                      path->SetFocus();
                      path->SetValue(second);
                      guitest::Yield(20);
                      realinput::PressKey(path, GDK_KEY_Return);
                      dlg.Hide();
                  }),
                  wxExpectModal<CLoadScanDia>([&](CLoadScanDia& dlg) {
                      EXPECT_EQ(dlg.m_folder, second);
                      ASSERT_EQ(dlg.GetList()->GetItemCount(), 3);
                      EXPECT_EQ(dlg.GetRowText(0, 0), "Item1.jpg");
                      EXPECT_EQ(dlg.GetRowText(1, 0), "item2.jpg");
                      EXPECT_EQ(dlg.GetRowText(2, 0), "item10.jpg");
                  }, wxID_CANCEL));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_EQ(view->m_profile.m_scanImagePath, second);
}

TEST_F(ItemEntryTest, BulkEntryWithRemoveScanImagesPointsIntoThePictureFolder)
{
    const wxString scans = testenv::NewFolder("scans");
    testenv::WriteFile(scans + "/a.jpg", "1");
    view->m_profile.m_scanImagePath = scans;
    view->m_profile.m_bRemoveScanImages = 1;
    // The picture folder differs from the scanner folder and holds no a.jpg. With
    // m_bRemoveScanImages set, the record names the file there instead of in the scanner folder,
    // so the missing file alert follows the sheet.
    g_scanFolder = folder;
    wxTEST_DIALOG(Command(32812),
                  wxExpectModal<CLoadScanDia>([&](CLoadScanDia& dlg) { SelectRows(dlg, {"a.jpg"}); }),
                  wxExpectModal<CPGSheet>(nullptr), wxExpectModal<CAlertDialog>("Sorry, this file is missing or may have been renamed by another user."));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords[0].Contains(folder + "/a.jpg\t"));
    // The file is not in the picture folder: the item is listed as missing.
    EXPECT_EQ(view->m_catalog.m_missingItems.size(), 1u);
}

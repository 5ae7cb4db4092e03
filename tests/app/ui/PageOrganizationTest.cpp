// "Arrange Catalog Pages" from the Tools menu: the page organisation dialog
// arranges the open catalog's items, and the page list it writes goes
// through the catalog file unchanged.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"
#include "catalog/SettingsRecords.h"
#include "app/ui/CommandIds.h"
#include "design/ui/AdvancePage.h"
#include "design/ui/PageDialog.h"
#include "platform/ui/CommandBinding.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

// Drives the page arranging dialog through the main frame's menu command and checks what it leaves
// in the view's page list. Each test starts from a new frame with the rings.mox sample loaded,
// answers the modal dialog from a callback and then compares the list. A page line opens with a
// five digit page number; 00000 marks an item that is on no page.
class PageOrganizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CMainFrame(*g_pDocument);
        frame->Show();
        view = g_pMainView;
        guitest::Yield(20);
        ASSERT_EQ(view->LoadCatalogFile(mainview::CopyFixture("rings.mox", testenv::Root())), 1);
    }
    void TearDown() override
    {
        // Destroy is the wx way to end a top-level window; its deletion may wait for the event
        // loop, so events are run afterwards before the next test builds its own frame.
        if (g_pMainFrame)
            g_pMainFrame->Destroy();
        guitest::Yield(20);
    }
    void Command(int id)
    {
        // The event is handled synchronously, so a command that opens a modal dialog returns only
        // after that dialog has been answered.
        wxCommandEvent event(wxEVT_MENU, CmdId(id));
        frame->ProcessWindowEvent(event);
    }

    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
};

TEST_F(PageOrganizationTest, ArrangedPagesAreSavedAndReadBackUnchanged)
{
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* menus = frame->GetMenuBar();
    ASSERT_NE(menus->FindItem(CmdId(32927)), nullptr);
    EXPECT_EQ(menus->FindItem(CmdId(32927))->GetItemLabelText(), "Arrange Catalog Pages");
    EXPECT_TRUE(menus->IsEnabled(CmdId(32927)));

    // Without a page list the dialog starts from the item records.
    view->m_catalog.m_pageList.clear();
    // Page lines hold the item records without their line ends.
    StringList records;
    // BeforeLast gives an empty string when there is no line end at all, which is why the first
    // record's line end is checked below.
    for (const wxString& record : view->m_catalog.m_itemRecords)
        records.push_back(record.BeforeLast('\n'));
    ASSERT_EQ(records.size(), 4u);
    ASSERT_TRUE(view->m_catalog.m_itemRecords[0].EndsWith("\n"));
    wxTEST_DIALOG(Command(32927), guitest::Answer<CPageDialog>([](CPageDialog& d) {
                      EXPECT_EQ(d.m_itemList->GetCount(), 4u);
                      d.ChangeFormat(1);  // six a page: three items and three blanks
                      for (int i = 0; i < 3; ++i) {
                          // Row 0 is taken each time because a moved item leaves the list and the
                          // next one slides up; three rounds place records 0, 1 and 2 in order.
                          d.m_itemList->SetSelection(0);
                          d.MoveIn();
                      }
                      for (int i = 0; i < 3; ++i)
                          d.InsertBlank();
                      d.m_headerBox->SetValue("Rings and watches");
                      return guitest::Press(d, wxID_OK);
                  }));
    EXPECT_EQ(view->m_pageFormat, 1);
    // The header line comes first, then the slots in order with [__] for a blank, and last the
    // fourth item, left over under page 00000.
    const StringList expected = {"00001:  HRings and watches", "00001:   " + records[0], "00001:   " + records[1],
                                 "00001:   " + records[2],    "00001:   [__]",          "00001:   [__]",
                                 "00001:   [__]",             "00000:   " + records[3]};
    EXPECT_EQ(view->m_catalog.m_pageList, expected);

    const wxString path = testenv::Root() + "/arranged.mox";
    ASSERT_EQ(view->SaveCatalogFile(path), 1);
    // Emptied so that the list compared next can only have come from the file.
    view->m_catalog.m_pageList.clear();
    ASSERT_EQ(view->LoadCatalogFile(path), 1);
    EXPECT_EQ(view->m_catalog.m_pageList, expected);

    // Opened again, the dialog starts from the saved arrangement.
    wxTEST_DIALOG(Command(32927), guitest::Answer<CPageDialog>([](CPageDialog& d) {
                      // Six rows are the three items and three blanks of page 1; only the leftover
                      // item is still offered.
                      EXPECT_EQ(d.m_holder->GetCount(), 6u);
                      EXPECT_EQ(d.m_headerBox->GetValue(), "Rings and watches");
                      EXPECT_EQ(d.m_itemList->GetCount(), 1u);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(view->m_catalog.m_pageList, expected);
}

TEST_F(PageOrganizationTest, MergedItemsAreOfferedAsOnNoPage)
{
    view->m_catalog.m_pageList.clear();
    wxTEST_DIALOG(Command(ID_ARRANGE_CATALOG_PAGES), guitest::Answer<CPageDialog>([](CPageDialog& d) {
                      // The loop ends only because each press takes a row off the list.
                      while (d.m_itemList->GetCount() > 0) {
                          d.m_itemList->SetSelection(0);
                          guitest::Press(d, CPageDialog::IDC_MOVE_IN);
                      }
                      d.m_headerBox->SetValue("Rings and watches");
                      return guitest::Press(d, wxID_OK);
                  }));
    ASSERT_FALSE(view->m_catalog.m_pageList.empty());

    // Another catalog with two items of its own, merged in.
    std::string bytes = mainview::Fixture("rings.mox");
    const size_t first = bytes.find("\r\n") + 2;
    // Everything between the first line and the CODE:12398 marker is swapped for two records, so
    // both of those stay in place.
    bytes.replace(first, bytes.find("CODE:12398") - first,
                  "Boats\tSails\t/pics/sail1.jpg\tkw\tdesc\tSail One\r\n"
                  "Boats\tSails\t/pics/sail2.jpg\tkw\tdesc\tSail Two\r\n");
    // It has no pages of its own.
    const size_t pages = bytes.find("CODE:9P77\r\n") + 11;
    // The marker and its line end are 11 characters, so the erased part starts right behind them
    // and the next marker is kept.
    bytes.erase(pages, bytes.find("CODE:959H") - pages);
    const wxString other = testenv::Root() + "/boats.mox";
    testenv::WriteFile(other, bytes);
    {
        mainview::MissingFileNotices notices;
        guitest::WithDialogs([&] { Command(ID_MERGE_ITEM_LISTS); }, mainview::ChooseFile(other));
    }
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 6u);
    // One header line and four items: merging added two item records but no page lines for them.
    ASSERT_EQ(view->m_catalog.m_pageList.size(), 5u);  // the page arranged above

    wxTEST_DIALOG(Command(ID_ARRANGE_CATALOG_PAGES), guitest::Answer<CPageDialog>([](CPageDialog& d) {
                      const wxArrayString rows = d.m_itemList->GetStrings();
                      EXPECT_EQ(StringList(rows.begin(), rows.end()), (StringList{"Sail One", "Sail Two"}));
                      return wxID_CANCEL;
                  }));
    Command(ID_ADVANCE_PAGE_DESIGN);
    ASSERT_TRUE(view->PageDesigner());
    // The design tool must offer the same items as the dialog, although no page line names them.
    const wxArrayString rows = view->PageDesigner()->m_itemList->GetStrings();
    EXPECT_EQ(StringList(rows.begin(), rows.end()), (StringList{"Sail One", "Sail Two"}));
    view->PageDesigner()->Close();
}

}  // namespace

// Reordering the category and sub-category folders, sorting and the manual
// delete of the main view.
#include "app/ui/DriveView.h"
#include "app/ui/ManualRemove.h"
#include "app/ui/ReOrderSubCat.h"
#include "app/ui/ReorderCat.h"
#include "catalog/CatalogFile.h"
#include "catalog/SettingsRecords.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/frame.h>
#include <wx/listbox.h>

#include <functional>

namespace {

// Runs a function on the dialog, then ends it with the given id.
template<class Dialog>
class DriveDialog : public wxExpectModalBase<Dialog>
{
public:
    DriveDialog(std::function<void(Dialog*)> act, int id) : m_act(std::move(act)), m_id(id) {}

protected:
    // wxWidgets calls this in place of showing the dialog, and the returned id becomes the result
    // of ShowModal(). No button handler of the dialog runs, so anything it has to do before
    // closing must be done by m_act. The id must not be wxID_NONE, which would count as a dialog
    // that was not handled.
    int OnInvoked(Dialog* dlg) const override
    {
        m_act(dlg);
        return m_id;
    }

private:
    std::function<void(Dialog*)> m_act;
    int m_id;
};

class ReorderView : public MainViewTest
{
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        ASSERT_EQ(view->LoadCatalogFile(mainview::CopyFixture("rings.mox", testenv::Root())), 1);
        // Empties the hint left after loading, so a later check on m_hintText sees only what the
        // tested command wrote.
        view->m_hintText.clear();
    }
    bool ShowsStartPage() const
    {
        return mainview::ShownPreviewPage(view).Contains("CustomCompany/MoxIntro.jpg");
    }
    std::vector<std::string> Paths()
    {
        std::vector<std::string> out;
        for (const wxString& line : view->m_catalog.m_itemRecords)
            out.push_back(std::string(view->GetRecordField(line, 2).utf8_str()));
        return out;
    }
    // Every line's slot holds the node that shows the line: its label, else
    // its path, under its sub-category and category.
    void ExpectHandlesFollowLines()
    {
        // Goes slot by slot through the records rather than down the tree, because the two orders
        // can differ: after a sub-category reorder the first record is a watch while the tree
        // still begins with Rings.
        const StringList& lines = view->m_catalog.m_itemRecords;
        // Has to hold before the loop, which uses the record index to read m_itemHandles. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(view->m_itemHandleCount, int(lines.size()));
        for (size_t i = 0; i < lines.size(); ++i) {
            // A copy, so that cutting the line break leaves the catalog's record as it is. With
            // the break kept, the last field would be "Diver\n" instead of "Diver", and an empty
            // label would no longer count as empty.
            wxString line = lines[i];
            if (line.EndsWith("\n"))
                line.RemoveLast();
            // Fields used here: 0 category, 1 sub-category, 2 path, 5 label. The watch line gives
            // "Watches", "Steel", its path and "Diver", so its node must read "Diver"; r2.jpg has
            // no label and must show its path.
            const auto f = catalog::SplitItemLine(line);
            const wxTreeItemId node = view->m_itemHandles[i];
            ASSERT_TRUE(node.IsOk()) << i;
            EXPECT_EQ(view->GetItemText(node), f[5].empty() ? f[2] : f[5]) << "slot " << i;
            const wxTreeItemId sub = view->GetItemParent(node);
            EXPECT_EQ(view->GetItemText(sub), f[1]) << "slot " << i;
            EXPECT_EQ(view->GetItemText(view->GetItemParent(sub)), f[0]) << "slot " << i;
        }
    }
};

const char kHint[] = "The folders are now in a new order, please verify.";

}  // namespace

TEST_F(ReorderView, CategoriesTakeTheNewOrder)
{
    wxTEST_DIALOG(view->OnReorderCategoryFolders(),
                  DriveDialog<CReorderCat>(
                      [](CReorderCat* d) {
                          EXPECT_EQ(d->m_categories, (StringList{"Rings", "Watches"}));
                          d->m_currentList->SetSelection(1);
                          // Only Watches is moved. Rings is never picked, yet it must still follow
                          // in the result with all its items.
                          d->MoveToNew();  // Watches first
                      },
                      wxID_OK));
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Watches/Steel/Diver", "Rings/Gold/Gold Ring",
                                                "Rings/Gold/C:\\Pictures\\Rings\\r2.jpg",
                                                "Rings/Silver/C:\\Pictures\\Rings\\s1.jpg"}));
    // Guards against records or handles being lost or doubled while the tree is rebuilt.
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 4u);
    EXPECT_EQ(view->m_itemHandleCount, 4);
    ExpectHandlesFollowLines();
    // The rebuilt tree selects its first category: the catalog's start page.
    EXPECT_TRUE(ShowsStartPage());
    // Keywords and descriptions come back as they were.
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], "Watches\tSteel\tC:\\Pictures\\Watches\\w1.jpg\t\tSteel \\ watch\tDiver\n");

    // Cancel changes nothing.
    const StringList before = view->m_catalog.m_itemRecords;
    // A move is made before cancelling, so this proves that the dialog's new order is dropped and
    // not merely that nothing was done.
    wxTEST_DIALOG(view->OnReorderCategoryFolders(),
                  DriveDialog<CReorderCat>([](CReorderCat* d) { d->MoveToNew(); }, wxID_CANCEL));
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);
}

TEST_F(ReorderView, SubcategoryConfirmMovesTheFoldersInTheirNewOrder)
{
    wxTEST_DIALOG(view->OnReorderSubcategoryFolders(),
                  DriveDialog<CReOrderSubCat>(
                      [](CReOrderSubCat* d) {
                          EXPECT_EQ(d->m_selectedCategory, "Rings");
                          // The folder list is filled by hand to start from a known order, Gold
                          // then Silver, whatever the dialog put there.
                          d->m_folderList->Clear();
                          d->m_folderList->Append("Gold");
                          d->m_folderList->Append("Silver");
                          d->m_folderList->SetSelection(1);
                          d->MoveUp();  // Silver before Gold
                          EXPECT_EQ(d->GetFolders(), (StringList{"Silver", "Gold"}));
                          // Rings holds three items, r1 and r2 in Gold and s1 in Silver, and each
                          // one counts once.
                          EXPECT_EQ(d->Confirm(), 3);
                          // A second Confirm moves each item once more, never twice.
                          EXPECT_EQ(d->Confirm(), 3);
                      },
                      wxID_OK));
    // The confirmed items go behind the rest of the records, folder by folder: from r1, r2, s1, w1
    // the watch stays and moves to the front, then comes Silver's s1, then Gold's r1 and r2 in
    // their old order.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"C:\\Pictures\\Watches\\w1.jpg", "C:\\Pictures\\Rings\\s1.jpg",
                                                 "C:\\Pictures\\Rings\\r1.jpg", "C:\\Pictures\\Rings\\r2.jpg"}));
    // Rings stays the first category in the tree although its records now come last; only its
    // sub-categories change places.
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Rings/Silver/C:\\Pictures\\Rings\\s1.jpg", "Rings/Gold/Gold Ring",
                                                "Rings/Gold/C:\\Pictures\\Rings\\r2.jpg", "Watches/Steel/Diver"}));
    EXPECT_EQ(view->m_hintText, kHint);
    ExpectHandlesFollowLines();
}

TEST_F(ReorderView, SubcategoryDialogListsAndSortsNames)
{
    // Four entries must give two rows: "rin" and the second "Rings" are both dropped.
    view->m_catalog.m_itemCategories = {"Rings", "rin", "Watches", "Rings"};
    wxTEST_DIALOG(view->OnReorderSubcategoryFolders(),
                  DriveDialog<CReOrderSubCat>(
                      [](CReOrderSubCat* d) {
                          wxListBox* cats = d->m_categoryList;
                          // ASSERT because the next line reads row 1. On failure it leaves only
                          // the lambda, and the dialog still ends with its id.
                          ASSERT_EQ(cats->GetCount(), 2u);  // "rin" begins an entry already listed
                          EXPECT_EQ(cats->GetString(1), "Watches");
                          d->m_folderList->Clear();
                          for (const char* f : {"pear", "Apple", "apple", "App"})
                              d->m_folderList->Append(f);
                          // "App" stays although "Apple" begins with it, since the test works one
                          // way: a name is dropped when it begins one already kept, and "App"
                          // sorts ahead of "Apple".
                          d->SortFolders();
                          // "apple" is left out: "Apple" begins with it, case ignored.
                          EXPECT_EQ(d->GetFolders(), (StringList{"App", "Apple", "pear"}));
                          d->m_folderList->SetSelection(0);
                          // Moving the first entry up changes no order but leaves nothing
                          // selected, so a row has to be selected again before the next move.
                          d->MoveUp();
                          EXPECT_EQ(d->m_folderList->GetSelection(), wxNOT_FOUND);
                          d->m_folderList->SetSelection(1);
                          // Apple at row 1 changes places with pear, and the selection follows it
                          // to row 2. The next MoveDown relies on that to act on the last entry.
                          d->MoveDown();
                          EXPECT_EQ(d->GetFolders(), (StringList{"App", "pear", "Apple"}));
                          EXPECT_EQ(d->m_folderList->GetSelection(), 2);
                          d->MoveDown();  // the last entry stays
                          EXPECT_EQ(d->GetFolders(), (StringList{"App", "pear", "Apple"}));
                      },
                      wxID_CANCEL));
}

TEST_F(ReorderView, SortPutsTheSubcategoryItemsInOrder)
{
    // The sort command takes its target from these two fields, so no dialog or tree selection is
    // needed. Only Rings/Gold may change; Silver and Watches keep their places.
    view->m_entryCategory = "Rings";
    view->m_entrySubcategory = "Gold";
    view->OnSortSubcategoryItems();
    // The unlabelled item sorts by its path ("C:..." before "Gold Ring").
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Rings/Gold/C:\\Pictures\\Rings\\r2.jpg", "Rings/Gold/Gold Ring",
                                                "Rings/Silver/C:\\Pictures\\Rings\\s1.jpg", "Watches/Steel/Diver"}));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 4u);
    ExpectHandlesFollowLines();
    EXPECT_TRUE(ShowsStartPage());
}

TEST_F(ReorderView, ManualDeleteRemovesTheConfirmedItems)
{
    // The expected dialogs are used up in the order they open: the list first, then one
    // confirmation for each OnConfirmDelete() called inside it. The first is accepted and the
    // second cancelled; a missing or extra prompt fails the test.
    wxTEST_DIALOG(view->OnManualDelete(),
                  DriveDialog<CManualRemove>(
                      [](CManualRemove* d) {
                          EXPECT_EQ(d->m_displayLines,
                                    (StringList{"Gold Ring", "C:\\Pictures\\Rings\\r2.jpg",
                                                "C:\\Pictures\\Rings\\s1.jpg", "Diver"}));
                          // Row 1 is r2.jpg, whose deletion is accepted. Row 0, Gold Ring, is
                          // picked next and survives because its prompt is cancelled, leaving
                          // three of four records.
                          d->m_list->SetSelection(1);
                          d->OnConfirmDelete();
                          d->m_list->SetSelection(0);
                          d->OnConfirmDelete();  // refused below
                      },
                      wxID_OK),
                  wxExpectModal<CDeleteDia>(wxID_OK), wxExpectModal<CDeleteDia>(wxID_CANCEL));
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Rings/Gold/Gold Ring", "Rings/Silver/C:\\Pictures\\Rings\\s1.jpg",
                                                "Watches/Steel/Diver"}));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 3u);
    ExpectHandlesFollowLines();
    EXPECT_TRUE(ShowsStartPage());
}

TEST_F(ReorderView, ManualDeleteOfEverythingEmptiesListAndTree)
{
    // Clearing m_records directly passes by the confirmation for each item, so no CDeleteDia is
    // expected. The view must take over the dialog's remaining records on OK, even when there are
    // none.
    wxTEST_DIALOG(view->OnManualDelete(),
                  DriveDialog<CManualRemove>([](CManualRemove* d) { d->m_records.clear(); }, wxID_OK));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_TRUE(TreeLines().empty());

    // OK with nothing deleted still rebuilds and leaves the hint.
    view->m_hintText.clear();
    // Runs on the catalog emptied above, so the rebuild also has to cope with zero records.
    wxTEST_DIALOG(view->OnManualDelete(), DriveDialog<CManualRemove>([](CManualRemove*) {}, wxID_OK));
    EXPECT_EQ(view->m_hintText, kHint);
}

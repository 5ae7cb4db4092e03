/*
 * Runs the tree view's item commands the way a user would: a node is selected, the handler is
 * called, and the result is read back from the tree, the record lines, the marked list and the
 * document's modified flag. These have to stay in step, so most tests compare the order shown in
 * the tree with the order of the records after a command. BuildCatalog supplies a small common
 * catalog, and dialogs are answered by expectations instead of a person. Selection, marks, hint
 * text and flags carry over from one step to the next inside a test, so steps can't be reordered
 * freely, and a flag is cleared just before the command it is meant to observe.
 */
#include "app/ui/CommandTable.h"
// Moving, marking and removing items and categories; next and previous item;
// the list verification and label reset.
#include "tests/app/ui/CatalogFixture.h"
#include "tests/app/ui/MainViewFixture.h"

#include "app/ui/DriveViewIds.h"
#include "app/ui/VerifyDio1.h"
#include "catalog/ItemRecords.h"
#include "catalog/ItemRecordsMove.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/DeleteDia.h"
#include "items/RecFX.h"
#include "orders/RecAX.h"

// Specializing wxExpectModal lets wxTEST_DIALOG accept CVerifyDio1 together with the two counts it
// should report. The counts are compared as text, so a caller passes "2" and "1", not numbers.
template<>
class wxExpectModal<CVerifyDio1> : public wxExpectModalBase<CVerifyDio1>
{
public:
    wxExpectModal(const wxString& missing, const wxString& errors) : m_missing(missing), m_errors(errors) {}

protected:
    // Called by the testing hook in place of showing the dialog. The value returned here is what
    // ShowModal gives back to the view's code.
    int OnInvoked(CVerifyDio1* dlg) const override
    {
        EXPECT_EQ(dlg->GetTitle(), "Verify Current Image");
        // Modal over the main window, not a window of its own.
        EXPECT_NE(dlg->GetParent(), nullptr);
        EXPECT_EQ(dlg->m_missingCount, m_missing);
        EXPECT_EQ(dlg->m_errorCount, m_errors);
        // The cast yields null both when no window has the id and when the window is not a text
        // control, so either case ends in the explicit failure below instead of a null access.
        auto* missing = wxDynamicCast(dlg->FindWindow(CVerifyDio1::IDC_MISSING), wxTextCtrl);
        auto* errors = wxDynamicCast(dlg->FindWindow(CVerifyDio1::IDC_ERRORS), wxTextCtrl);
        if (missing && errors) {
            // The hook answers before the dialog is shown, so the transfer into the controls that
            // showing normally triggers is done by hand. Without it the two fields could not be
            // expected to hold the counts.
            dlg->TransferDataToWindow();
            EXPECT_EQ(missing->GetValue(), m_missing);
            EXPECT_EQ(errors->GetValue(), m_errors);
        } else {
            ADD_FAILURE() << "report without its count fields";
        }
        return wxID_OK;
    }

private:
    wxString m_missing, m_errors;
};

namespace {
// Two separate texts on purpose of the checks: this one is expected from OnRemoveSelectedItem, the
// next from OnRemoveSelectedCategory. They differ by one letter, so they can't be merged into one
// constant.
const char* const kDocumentsMessage =
    "You must remove all documents under the category before you can remove it from the item list.";
const char* const kDocumentMessage =
    "You must remove all document under the category before you can remove it from the item list.";
const char* const kGoodShape = "The image list has been verified and is in good shape\n\nPlease press 'OK' to continue.";
} // namespace

// Shared catalog and node handles for the tests below. The handles are empty until BuildCatalog
// runs, and a handle must not be used once its node has been removed from the tree.
class ItemCommands : public CatalogTest
{
protected:
    // Rings/Gold: A, B, C (labelled); Rings/Silver: D; Watches/Steel: E.
    void BuildCatalog()
    {
        // The label becomes the last field of the record line and "ka" and "da" the two before it:
        // category, sub-category, path, ka, da, ring one, separated by tabs. D and E leave those
        // two fields empty.
        a = Insert("Rings", "Gold", File("a.jpg"), "ring one", "ka", "da");
        b = Insert("Rings", "Gold", File("b.jpg"), "ring two", "kb", "db");
        c = Insert("Rings", "Gold", File("c.jpg"), "ring three", "kc", "dc");
        d = Insert("Rings", "Silver", File("d.jpg"), "ring four");
        e = Insert("Watches", "Steel", File("e.jpg"), "watch five");
    }
    // Gives one text per record, in record order and across all categories. Texts looks at the
    // children of one node instead, so a test needs both to see that the lists and the tree agree.
    StringList Labels()
    {
        StringList labels;
        for (size_t i = 0; i < view->m_catalog.m_itemRecords.size(); ++i)
            labels.push_back(ShownText(i));
        return labels;
    }
    wxTreeItemId a, b, c, d, e;
};

TEST_F(ItemCommands, MoveUpAndDownFollowedByLinesAndHandles)
{
    BuildCatalog();
    wxTreeItemId gold = Child(Top("Rings"), "Gold");
    // Cleared after the catalog is built, so the 1 expected below can come from nothing but the
    // move.
    g_pDocument->m_catalog.m_bCatalogModified = 0;

    view->SelectItem(b);
    view->OnMoveItemUp();
    EXPECT_EQ(Texts(gold), (StringList{"ring two", "ring one", "ring three"}));
    // The file keeps the order: the move is a change to be saved.
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
    // Cleared again so that the zero after the two refused moves shows that neither of them
    // touches the flag.
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    EXPECT_EQ(view->m_currentItem, b);
    EXPECT_EQ(view->GetSelection(), b);
    EXPECT_EQ(Labels(), (StringList{"ring two", "ring one", "ring three", "ring four", "watch five"}));
    ExpectHandlesFollowLines();
    EXPECT_EQ(Image(Child(gold, "ring one")), IMG_ITEM);

    // The first item cannot go up, the last cannot go down: nothing changed.
    view->OnMoveItemUp();
    EXPECT_EQ(Texts(gold), (StringList{"ring two", "ring one", "ring three"}));
    view->SelectItem(c);
    view->OnMoveItemDown();
    EXPECT_EQ(Texts(gold), (StringList{"ring two", "ring one", "ring three"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 0);

    // Looked up by its text instead of using a, because the test does not assume that a handle
    // survives its neighbour being moved past it.
    wxTreeItemId nodeA = Child(gold, "ring one");
    view->SelectItem(nodeA);
    view->OnMoveItemDown();
    EXPECT_EQ(Texts(gold), (StringList{"ring two", "ring three", "ring one"}));
    EXPECT_EQ(view->GetItemText(view->m_currentItem), "ring one");
    EXPECT_EQ(view->GetSelection(), view->m_currentItem);
    // The swap exchanges records 1 and 2 of the list. "ring four" at index 3 belongs to Silver and
    // keeps its place, so a move stays inside its own sub-category.
    EXPECT_EQ(Labels(), (StringList{"ring two", "ring three", "ring one", "ring four", "watch five"}));
    ExpectHandlesFollowLines();

    // Nodes with children do not move; the lists and the flag stay.
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    view->SelectItem(Child(Top("Rings"), "Silver"));
    view->OnMoveItemUp();
    EXPECT_EQ(Texts(Top("Rings")), (StringList{"Gold", "Silver"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 0);
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());

    // A marked item moves with its mark shown, and Delete Mark Items still
    // finds it where it went.
    wxTreeItemId nodeB = Child(gold, "ring two");
    view->SelectItem(nodeB);
    view->OnMarkItems();
    view->OnMoveItemDown();
    EXPECT_EQ(Texts(gold), (StringList{"ring three", "ring two", "ring one"}));
    // Read through m_currentItem rather than nodeB, as the current item is what follows the moved
    // item.
    EXPECT_EQ(Image(view->m_currentItem), IMG_MARKED);
    EXPECT_EQ(SelectedImage(view->m_currentItem), IMG_MARKED);
    view->OnDeleteMarkedItems();
    EXPECT_EQ(Texts(gold), (StringList{"ring three", "ring one"}));
    ExpectHandlesFollowLines();
}

TEST_F(ItemCommands, MarkingItemsAndSubcategories)
{
    BuildCatalog();
    wxTreeItemId gold = Child(Top("Rings"), "Gold");
    // A mark is stored as category, sub-category and full path joined by tabs, the same three
    // fields that begin the item's record line. The path alone would not tell apart one picture
    // listed in two categories.
    const wxString keyA = "Rings\tGold\t" + folder + "/a.jpg";
    const wxString keyB = "Rings\tGold\t" + folder + "/b.jpg";
    const wxString keyC = "Rings\tGold\t" + folder + "/c.jpg";

    view->SelectItem(a);
    view->OnMarkItems();
    EXPECT_EQ(Image(a), IMG_MARKED);
    EXPECT_EQ(SelectedImage(a), IMG_MARKED);
    EXPECT_EQ(view->m_catalog.m_markedItems, (StringList{keyA}));
    // Marking a marked item again must not add a second key.
    view->OnMarkItems();
    EXPECT_EQ(view->m_catalog.m_markedItems, (StringList{keyA}));

    // Marking a sub-category marks the items under it. A is already marked, so the two presses add
    // just B and C behind it, and the list ends as A, B, C.
    view->SelectItem(gold);
    view->OnMarkItems();
    view->OnMarkItems();
    EXPECT_EQ(view->m_catalog.m_markedItems, (StringList{keyA, keyB, keyC}));
    for (wxTreeItemId n : {a, b, c})
        EXPECT_EQ(Image(n), IMG_MARKED);
    // D lies in Silver, so it shows that the marking stops at the selected sub-category.
    EXPECT_EQ(Image(d), IMG_ITEM);
    // This query takes the file path alone, not the tab-joined key kept in the list.
    EXPECT_TRUE(view->IsItemMarked(folder + "/b.jpg"));

    // A category node is left alone.
    view->SelectItem(Top("Watches"));
    view->OnMarkItems();
    EXPECT_EQ(view->m_catalog.m_markedItems.size(), 3u);
    EXPECT_EQ(Image(e), IMG_ITEM);

    // Unmarking takes out the one key and leaves the order of the rest: A, B, C becomes A, C. On
    // the sub-category it clears whatever is still marked beneath it, and B, already unmarked,
    // does no harm.
    view->SelectItem(b);
    view->OnUnmarkItems();
    EXPECT_EQ(view->m_catalog.m_markedItems, (StringList{keyA, keyC}));
    EXPECT_EQ(Image(b), IMG_ITEM);
    view->SelectItem(gold);
    view->OnUnmarkItems();
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
    EXPECT_EQ(Image(a), IMG_ITEM);
}

TEST_F(ItemCommands, DeletingMarkedItems)
{
    BuildCatalog();
    // Inserted without a label, so its node shows the path. That puts both kinds of node text
    // under Gold.
    Insert("Rings", "Gold", File("f.jpg"));
    view->SelectItem(Child(Top("Rings"), "Gold"));
    view->OnMarkItems();
    // An entry whose category is gone is passed over; the items marked after
    // it still go.
    view->m_catalog.m_markedItems.insert(view->m_catalog.m_markedItems.begin(), "Nowhere\tSub\tC:\\x.jpg");
    // A mark in a second sub-category, so that one deletion has to work across both Gold and
    // Silver.
    view->SelectItem(d);
    view->OnMarkItems();
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    view->OnDeleteMarkedItems();
    // Items shown by their label go as well as those shown by their path.
    EXPECT_TRUE(Texts(Child(Top("Rings"), "Gold")).empty());
    EXPECT_TRUE(Texts(Child(Top("Rings"), "Silver")).empty());
    EXPECT_EQ(Labels(), (StringList{"watch five"}));
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
    // The flag stays up after the deletion. The next call of OnOpenNextItem uses it up without
    // moving on, as NextItemAfterARemovalWaitsOnePress shows.
    EXPECT_EQ(view->m_bItemRemoved, 1);
    EXPECT_EQ(view->m_hintText, "The last selected items was removed from the list.");
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
    ExpectHandlesFollowLines();
    // The parallel category lists keep one entry per insertion.
    EXPECT_EQ(view->m_catalog.m_itemCategories.size(), 6u);
}

TEST_F(ItemCommands, ARemovedItemTakesItsMarkAlong)
{
    // Marked, then removed by hand, then added again: the new item is not
    // marked and Delete Mark Items leaves it.
    BuildCatalog();
    view->SelectItem(b);
    view->OnMarkItems();
    view->SelectItem(b);
    wxTEST_DIALOG(view->OnRemoveSelectedItem(), wxExpectModal<CDeleteDia>(wxID_OK));
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
    // The same category, sub-category and path give the same key as before, so a key left behind
    // by the removed item would match this new one.
    wxTreeItemId again = Insert("Rings", "Gold", folder + "/b.jpg", "ring two again");
    EXPECT_EQ(Image(again), IMG_ITEM);
    // With nothing marked this must delete nothing. The new item therefore stays, at the end of
    // its sub-category.
    view->OnDeleteMarkedItems();
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")), (StringList{"ring one", "ring three", "ring two again"}));
}

TEST_F(ItemCommands, ItemWithoutFilePathIsNotMarkedAndOthersStillGo)
{
    // The record names no file path: the node shows "Error File Path" and
    // has no tree key.
    wxTreeItemId odd = Insert("Rings", "Gold Bands", "a.jpg");
    wxTreeItemId f = Insert("Rings", "Gold Bands", File("f.jpg"));
    // An ASSERT, because the rest of the test means nothing if the node got an ordinary text.
    ASSERT_EQ(view->GetItemText(odd), "Error File Path");
    view->SelectItem(Child(Top("Rings"), "Gold Bands"));
    view->OnMarkItems();
    // Marking the whole sub-category passes over the node without a key, so one entry results from
    // two items, and the odd node keeps its missing picture.
    EXPECT_EQ(view->m_catalog.m_markedItems, (StringList{"Rings\tGold Bands\t" + folder + "/f.jpg"}));
    EXPECT_EQ(Image(odd), IMG_MISSING);
    EXPECT_EQ(Image(f), IMG_MARKED);

    view->OnDeleteMarkedItems();
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold Bands")), (StringList{"Error File Path"}));
    // The path is followed by three empty fields, the label being the last, hence three tabs
    // before the newline. The record is left exactly as it was inserted.
    EXPECT_EQ(view->m_catalog.m_itemRecords, (StringList{"Rings\tGold Bands\ta.jpg\t\t\t\n"}));
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
}

TEST_F(ItemCommands, RemovingMissingAndErrorItems)
{
    BuildCatalog();
    wxString gone = folder + "/gone.jpg";
    Insert("Rings", "Gold", gone);
    Insert("Rings", "Gold", folder + "/gone2.jpg", "gone labelled");
    wxString future = FutureFile("future.jpg");
    Insert("Rings", "Gold", future);
    Insert("Rings", "Gold", FutureFile("future2.jpg"), "future labelled");
    // Insertion already sorts the items: the two without a file are in the missing list, the two
    // made by FutureFile in the error list. One of each pair has a label and the other shows its
    // path.
    ASSERT_EQ(view->m_catalog.m_missingItems.size(), 2u);
    ASSERT_EQ(view->m_catalog.m_errorItems.size(), 2u);

    // Both lists are matched by full path: labelled items go too.
    view->OnRemoveErrorItems();
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")),
              (StringList{"ring one", "ring two", "ring three", gone, "gone labelled"}));
    EXPECT_TRUE(view->m_catalog.m_errorItems.empty());

    view->OnRemoveMissingItems();
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")), (StringList{"ring one", "ring two", "ring three"}));
    EXPECT_TRUE(view->m_catalog.m_missingItems.empty());
    EXPECT_EQ(Labels(), (StringList{"ring one", "ring two", "ring three", "ring four", "watch five"}));
    ExpectHandlesFollowLines();
    // Verification checks the files anew, so its good result confirms that no missing or error
    // item is left among the records.
    wxTEST_DIALOG(view->OnVerifyItemList(), wxExpectModal<CAlertDialog>(kGoodShape));
}

TEST_F(ItemCommands, RemovingTheSelectedItemAsksFirst)
{
    BuildCatalog();
    view->SelectItem(b);
    // Cancelling leaves all five records. The confirming flag must be back at zero after this
    // answer as well as after OK.
    wxTEST_DIALOG(view->OnRemoveSelectedItem(), wxExpectModal<CDeleteDia>(wxID_CANCEL));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 5u);
    EXPECT_EQ(view->m_bConfirmingRemoval, 0);

    wxTEST_DIALOG(view->OnRemoveSelectedItem(), wxExpectModal<CDeleteDia>(wxID_OK));
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")), (StringList{"ring one", "ring three"}));
    EXPECT_EQ(Labels(), (StringList{"ring one", "ring three", "ring four", "watch five"}));
    ExpectHandlesFollowLines();
    EXPECT_EQ(view->m_workingText, "The item has been deleted.");
    EXPECT_EQ(view->m_bConfirmingRemoval, 0);
    // The removal's own next-item press was swallowed; the current node
    // falls back to the sub-category.
    EXPECT_EQ(view->m_bItemRemoved, 0);
    EXPECT_EQ(view->m_currentItem, Child(Top("Rings"), "Gold"));

    // A sub-category that holds items is refused before any question.
    view->SelectItem(Child(Top("Rings"), "Silver"));
    // The text of the successful removal is still there. It is cleared so that the empty text
    // below proves that a refusal reports no deletion.
    view->SetWorkingText("");
    // A single expectation is given, so a CDeleteDia opened before or after the alert would fail
    // the test.
    wxTEST_DIALOG(view->OnRemoveSelectedItem(), wxExpectModal<CAlertDialog>(kDocumentsMessage));
    EXPECT_EQ(Texts(Top("Rings")), (StringList{"Gold", "Silver"}));
    EXPECT_EQ(view->m_workingText, "");

    // A category with documents is refused with its message.
    view->SelectItem(Top("Rings"));
    wxTEST_DIALOG(view->OnRemoveSelectedItem(), wxExpectModal<CAlertDialog>(kDocumentsMessage));
    EXPECT_EQ(TopTexts(), (StringList{"Rings", "Watches"}));
}

TEST_F(ItemCommands, RemovingCategories)
{
    BuildCatalog();
    view->SelectItem(Top("Rings"));
    view->SetWorkingText("");
    wxTEST_DIALOG(view->OnRemoveSelectedCategory(), wxExpectModal<CAlertDialog>(kDocumentMessage));
    EXPECT_EQ(view->m_workingText, "");
    EXPECT_EQ(TopTexts(), (StringList{"Rings", "Watches"}));

    // A sub-category node gives its parent back and nothing changes.
    EXPECT_EQ(view->RemoveCategoryNode(Child(Top("Rings"), "Gold")), Top("Rings"));

    // Empty the first category, then remove it: the first node moves on.
    for (wxTreeItemId n : {a, b, c, d})
        view->RemoveItemNode(n);
    view->RemoveItemNode(Child(Top("Rings"), "Gold"));
    view->RemoveItemNode(Child(Top("Rings"), "Silver"));
    view->SelectItem(Top("Rings"));
    // No dialog is expected here: the emptied category goes without a question, even though the
    // item command is used instead of the category command.
    view->OnRemoveSelectedItem();
    EXPECT_EQ(TopTexts(), (StringList{"Watches"}));
    // The stored handle belonged to the node just removed. It has to move to Watches, or later use
    // of it would refer to a deleted node.
    EXPECT_EQ(view->m_hFirstCategory, Top("Watches"));
    EXPECT_EQ(view->m_catalog.m_itemCategories, (StringList{"Watches"}));
    EXPECT_EQ(Labels(), (StringList{"watch five"}));
    ExpectHandlesFollowLines();

    // Expand and collapse still reach every category.
    Insert("Watches", "Gold", File("w.jpg"));
    view->OnCollapseAll();
    EXPECT_FALSE(view->IsExpanded(Child(Top("Watches"), "Steel")));
    EXPECT_FALSE(view->IsExpanded(Child(Top("Watches"), "Gold")));
    view->OnExpandAll();
    EXPECT_TRUE(view->IsExpanded(Child(Top("Watches"), "Steel")));
    EXPECT_TRUE(view->IsExpanded(Child(Top("Watches"), "Gold")));
}

TEST_F(ItemCommands, MovingMarkedItemsCarriesTheirRecords)
{
    BuildCatalog();
    const wxString pathA = folder + "/a.jpg";
    // Settings records are keyed by category, sub-category and path run together without
    // separators, unlike the tab-joined key of a mark. Moving an item changes this key, so its
    // records must be carried over to the new one.
    const wxString oldOwner = "RingsGold" + pathA;
    SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, oldOwner, "ItemHeading", "Heading A");
    SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, oldOwner, "ItemPrice", "12.50");
    SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, oldOwner, "b3", "Bullet");
    SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, oldOwner, "Style", "Style 2");
    SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, oldOwner, "weblink", "http://example.org");
    // The formats and the table are written into the same list as the plain values above. The move
    // therefore has several kinds of record to carry for one item. Save and Write put them there
    // before the move starts.
    RecFX formats(g_pDocument->m_catalog.m_settingsRecords);
    formats.SetOwner(oldOwner);
    formats.SetFormat(RecFX::kHeader, "1|14|B|255");
    formats.Save();
    RecAX table(g_pDocument->m_catalog.m_settingsRecords);
    table.SetItemName(oldOwner);
    table.m_recordLine = "GENAXGEN-:|A-100|Small|4.50~";
    table.Write();
    // A page entry repeats the item's record line behind a page prefix. The move has to rewrite
    // the category and sub-category in it and keep the prefix "00003:   " unchanged.
    view->m_catalog.m_pageList = {"00003:   Rings\tGold\t" + pathA + "\tka\tda\tring one\n"};

    view->SelectItem(a);
    view->OnMarkItems();
    // The destination comes from these two members, so both must be set before MoveMarkedItems is
    // called. Neither the category nor the sub-category exists yet; the move creates them.
    view->m_workCategory = "Residential";
    view->m_workSubcategory = "Exterior";
    view->MoveMarkedItems();

    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
    EXPECT_EQ(TopTexts(), (StringList{"Rings", "Watches", "Residential"}));
    wxTreeItemId moved = Top("Residential");
    EXPECT_EQ(Image(moved), IMG_HOUSE);
    EXPECT_TRUE(view->IsBold(moved));
    EXPECT_EQ(Texts(Child(moved, "Exterior")), (StringList{"ring one"}));
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")), (StringList{"ring two", "ring three"}));
    // The moved record leaves index 0 and is appended at the end, while the other four keep their
    // order. In the record itself just the first two fields change.
    EXPECT_EQ(Labels(), (StringList{"ring two", "ring three", "ring four", "watch five", "ring one"}));
    EXPECT_EQ(view->m_catalog.m_itemRecords.back(), "Residential\tExterior\t" + pathA + "\tka\tda\tring one\n");
    ExpectHandlesFollowLines();

    const wxString newOwner = "ResidentialExterior" + pathA;
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newOwner, "ItemHeading"), "Heading A");
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newOwner, "ItemPrice"), "12.50");
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newOwner, "b3"), "Bullet");
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newOwner, "Style"), "Style 2");
    // The web link is not carried along, unlike the heading, the price, the bullet and the style.
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newOwner, "weblink"), "");
    // The records are moved, not copied, so nothing is found under the old key.
    EXPECT_EQ(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, oldOwner, "RE"), "");
    // Fresh objects read the shared list again. The ones used for setup still hold their own
    // values and would prove nothing.
    RecFX movedFormats(g_pDocument->m_catalog.m_settingsRecords);
    movedFormats.LoadFor(newOwner);
    EXPECT_EQ(movedFormats.GetFormat(RecFX::kHeader), "1|14|B|255");
    RecAX movedTable(g_pDocument->m_catalog.m_settingsRecords);
    movedTable.GetItemTable(newOwner);
    EXPECT_TRUE(movedTable.HasRows());
    EXPECT_EQ(view->m_catalog.m_pageList[0], "00003:   Residential\tExterior\t" + pathA + "\tka\tda\tring one\n");
    // The picture went into the "Exterior" sub-category: the category's
    // property summary keeps it.
    EXPECT_EQ(GetPropertyRecordValue(g_pDocument->m_catalog.m_propertyRecords, "Residential", "Exterior"), pathA);
}

TEST_F(ItemCommands, ExteriorPictureIsKeptForItsCategory)
{
    Insert("Home", "Exterior", File("front.jpg"));
    EXPECT_EQ(GetPropertyRecordValue(g_pDocument->m_catalog.m_propertyRecords, "Home", "Exterior"), folder + "/front.jpg");
    // The later picture replaces the earlier one. There is one property record for Home, not one
    // for every picture, so the count stays at 1.
    Insert("Home", "Exterior", File("back.jpg"));
    EXPECT_EQ(GetPropertyRecordValue(g_pDocument->m_catalog.m_propertyRecords, "Home", "Exterior"), folder + "/back.jpg");
    EXPECT_EQ(g_pDocument->m_catalog.m_propertyRecords.size(), 1u);
    // ".jpg" within the first three characters does not count, nor another sub-category.
    Insert("Cabin", "Exterior", "a.jpg");
    Insert("Cabin", "Interior", File("room.jpg"));
    EXPECT_EQ(GetPropertyRecordValue(g_pDocument->m_catalog.m_propertyRecords, "Cabin", "Exterior"), "");
    EXPECT_EQ(g_pDocument->m_catalog.m_propertyRecords.size(), 1u);
}

TEST_F(ItemCommands, NextItemStaysInTheCategory)
{
    BuildCatalog();
    view->SelectItem(a);
    view->m_hintText.clear();
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, b);
    EXPECT_EQ(view->GetSelection(), b);
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains("Rings - Gold"));
    view->m_hintText.clear();
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, c);
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains("Rings - Gold"));
    // After the last item of a sub-category: the next sub-category's first.
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, d);
    EXPECT_EQ(view->m_entrySubcategory, "Silver");
    EXPECT_EQ(view->m_nodePath, folder + "/d.jpg");
    // After the category's last item nothing is opened.
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, d);

    // From a category node: its first item; from a sub-category: its first item.
    view->SelectItem(Top("Watches"));
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, e);
    view->SelectItem(Child(Top("Rings"), "Silver"));
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, d);

    // The up-arrow hint is set only when no hint is pending.
    view->SelectItem(e);
    view->m_hintText.clear();
    // E is the last item of Watches, so nothing opens, yet the hint is still set.
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_hintText, "To view the previous item, click on the up arrow on the right side toolbar.");
}

TEST_F(ItemCommands, NextItemAfterARemovalWaitsOnePress)
{
    BuildCatalog();
    view->SelectItem(a);
    // C is removed rather than B, so that A still has its next item. The first press then only
    // clears the flag, and the second one opens B.
    view->RemoveItemNode(c);
    EXPECT_EQ(view->m_bItemRemoved, 1);
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, a);
    EXPECT_EQ(view->m_bItemRemoved, 0);
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, b);
}

TEST_F(ItemCommands, NextItemPassesOverUnusableItems)
{
    Insert("Rings", "Gold", File("a.jpg"), "ring one");
    wxTreeItemId bad = Insert("Rings", "Gold", "relative.jpg", "bad one");
    wxTreeItemId good = Insert("Rings", "Gold", File("c.jpg"), "ring three");
    // The handles run parallel to the records, so index 0 is "ring one". The bad item stands
    // directly behind it, and the search has to go past it to reach "ring three".
    view->SelectItem(view->m_itemHandles[0]);
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, good);
    EXPECT_NE(view->m_currentItem, bad);
    view->OnOpenNextItem();
    EXPECT_EQ(view->m_currentItem, good);

    // An empty tree: nothing happens.
    CDriveTreeDoc emptyDocument;
    // Windows are created on the heap and ended with Destroy, not delete. As a child window this
    // view is destroyed at once, before the document it refers to goes out of scope.
    CDriveView* empty = new CDriveView(wxTheApp->GetTopWindow(), emptyDocument);
    empty->OnOpenNextItem();
    empty->OnOpenPreviousItem();
    EXPECT_FALSE(empty->m_currentItem.IsOk());
    empty->Destroy();
}

TEST_F(ItemCommands, PreviousItemClimbsToTheParent)
{
    BuildCatalog();
    view->SelectItem(c);
    view->OnOpenPreviousItem();
    EXPECT_EQ(view->m_currentItem, b);
    EXPECT_EQ(view->GetSelection(), b);
    EXPECT_EQ(view->m_hPreviousItem, b);
    view->OnOpenPreviousItem();
    EXPECT_EQ(view->m_currentItem, a);
    // The first item of a sub-category: the sub-category is selected.
    view->OnOpenPreviousItem();
    wxTreeItemId gold = Child(Top("Rings"), "Gold");
    EXPECT_EQ(view->m_currentItem, gold);
    EXPECT_EQ(view->GetSelection(), gold);
    // The first sub-category: its category; the first category stays.
    view->OnOpenPreviousItem();
    EXPECT_EQ(view->m_currentItem, Top("Rings"));
    view->OnOpenPreviousItem();
    EXPECT_EQ(view->m_currentItem, Top("Rings"));
    EXPECT_EQ(view->GetSelection(), Top("Rings"));
    // From the first item of Silver: never into the previous sub-category.
    view->SelectItem(d);
    view->OnOpenPreviousItem();
    EXPECT_EQ(view->m_currentItem, Child(Top("Rings"), "Silver"));
    // From a sub-category the step back goes to the sub-category before it, not to that one's last
    // item. So D leads to Silver and then to Gold, never to C.
    view->OnOpenPreviousItem();
    EXPECT_EQ(view->m_currentItem, gold);
    // The catalog's start page shown for the selected sub-category used the
    // hint up.
    EXPECT_EQ(view->m_hintText, "");
}

TEST_F(ItemCommands, VerificationReportsMissingAndErrorItems)
{
    // A catalog without any items counts as being in good shape too.
    wxTEST_DIALOG(view->OnVerifyItemList(), wxExpectModal<CAlertDialog>(kGoodShape));
    BuildCatalog();
    wxTEST_DIALOG(view->OnVerifyItemList(), wxExpectModal<CAlertDialog>(kGoodShape));
    EXPECT_EQ(view->m_missingCount, 0);

    Insert("Rings", "Gold", folder + "/gone.jpg", "Gone");
    wxTEST_DIALOG(view->OnVerifyItemList(), wxExpectModal<CVerifyDio1>("1", "0"));
    EXPECT_EQ(view->m_missingCount, 1);

    Insert("Watches", "Steel", FutureFile("later.jpg"));
    // The file is removed after its item was inserted as a good one. Verification must notice this
    // from the disk: gone.jpg and e.jpg make two missing, later.jpg makes one error.
    wxRemoveFile(folder + "/e.jpg");
    wxTEST_DIALOG(view->OnVerifyItemList(), wxExpectModal<CVerifyDio1>("2", "1"));
    EXPECT_EQ(view->m_errorCount, 1);
    // Nothing in the lists or the tree changed.
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 7u);
    // Verification counts two missing items but does not add E to this list, which still holds
    // just the one found at insertion. The seven records are the five from BuildCatalog and the
    // two added here.
    EXPECT_EQ(view->m_catalog.m_missingItems.size(), 1u);
}

TEST_F(ItemCommands, ResetAllLabelsShowsLabelsAgain)
{
    BuildCatalog();
    // Both nodes get a wrong text while their records stay as they are. The reset takes the label
    // from the record, or the path where there is no label.
    view->SetItemText(a, folder + "/a.jpg");
    view->SetItemText(e, "Something else");
    wxTreeItemId plain = Insert("Rings", "Gold", File("p.jpg"));
    view->OnResetAllLabels();
    EXPECT_EQ(view->GetItemText(a), "ring one");
    EXPECT_EQ(view->GetItemText(plain), folder + "/p.jpg");
    EXPECT_EQ(view->GetItemText(e), "watch five");
}

TEST_F(ItemCommands, CommandsReachTheViewByTheirIds)
{
    BuildCatalog();
    view->SelectItem(b);
    // Sent as menu events instead of calling the handlers, so that the binding of ids to handlers
    // is tested as well.
    wxCommandEvent up(wxEVT_MENU, CmdId(ID_MOVE_ITEM_UP));
    view->ProcessWindowEvent(up);
    EXPECT_EQ(Texts(Child(Top("Rings"), "Gold")), (StringList{"ring two", "ring one", "ring three"}));
    for (int id : {ID_MOVE_ITEM_UP, ID_MOVE_ITEM_DOWN, ID_MARK_ITEMS, ID_UNMARK_ITEMS, ID_DELETE_MARKED_ITEMS,
                   ID_REMOVE_ERROR_ITEMS, ID_REMOVE_MISSING_ITEMS, ID_EXPAND_ALL, ID_COLLAPSE_ALL,
                   ID_REMOVE_SELECTED_ITEM, ID_REMOVE_SELECTED_CATEGORY, ID_OPEN_NEXT_ITEM,
                   ID_OPEN_PREVIOUS_ITEM, ID_VERIFY_ITEM_LIST, ID_RESET_ALL_LABELS, ID_CATEGORY_INFORMATION,
                   ID_MOVE_MARKED_ITEMS})
        EXPECT_TRUE(IsCommandHandled(id)) << id;
    wxCommandEvent mark(wxEVT_MENU, CmdId(ID_MARK_ITEMS));
    view->ProcessWindowEvent(mark);
    // B is still selected after its move up, so the mark command has exactly one item to work on.
    EXPECT_EQ(view->m_catalog.m_markedItems.size(), 1u);
}

TEST_F(ItemCommands, MovingSeveralMarkedItemsLeavesTheRecordsAsMovingEachInTurn)
{
    BuildCatalog();
    // A reference to the document's live list, so after the move it shows the result without being
    // fetched again.
    RecordList& records = g_pDocument->m_catalog.m_settingsRecords;
    std::vector<std::pair<wxString, wxString>> moves;
    for (const wxString& line : StringList(view->m_catalog.m_itemRecords)) {
        if (!line.StartsWith("Rings\tGold\t"))
            continue;
        const wxString path = itemrec::GetRecordField(line, 2);
        const wxString owner = "RingsGold" + path;
        SetRecordValue(records, owner, "ItemHeading", "Heading of " + path);
        SetRecordValue(records, owner, "ItemPrice", "1.00");
        SetRecordValue(records, owner, "weblink", "http://example.org");
        // A record left under the new key by an item that stood there before.
        SetRecordValue(records, "ResidentialExterior" + path, "ItemPrice", "9.99");
        moves.emplace_back(owner, "ResidentialExterior" + path);
    }
    // Three items lie under Gold. The check also guards the use of moves[1] further down.
    ASSERT_EQ(moves.size(), 3u);
    // A copy taken before the view moves anything. Moving the records one by one in it, in the
    // order in which the sub-category's items get marked, gives the result that the view's
    // combined move must reproduce.
    RecordList inTurn(records.Lines());
    for (const auto& [from, to] : moves)
        itemmove::MoveItemRecords(inTurn, from, to);

    view->SelectItem(Child(Top("Rings"), "Gold"));
    view->OnMarkItems();
    view->m_workCategory = "Residential";
    view->m_workSubcategory = "Exterior";
    view->MoveMarkedItems();

    EXPECT_EQ(Texts(Child(Top("Residential"), "Exterior")), (StringList{"ring one", "ring two", "ring three"}));
    EXPECT_EQ(records.Lines(), inTurn.Lines());
    // moves[1] is B. The price it brings along must win over the 9.99 that stood under the new
    // key.
    EXPECT_EQ(GetRecordValue(records, moves[1].second, "ItemPrice"), "1.00");
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
    ExpectHandlesFollowLines();
}

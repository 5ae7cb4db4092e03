// Editing existing items as a user reaches it: commands through the main
// frame, the item information sheet, the item selection dialog and the
// label, web link and rename dialogs answered by the test.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "items/CategoryRules.h"
#include "items/ItemEntry.h"
#include "items/RecFX.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/CPGSheet.h"
#include "catalog/ItemRecordsMove.h"
#include "items/ui/EditDialog.h"
#include "items/ui/PGeneralCataPage.h"
#include "items/ui/RanameVia.h"
#include "items/ui/RenameOneFile.h"
#include "items/ui/Rlabel.h"
#include "items/ui/WebLinkDia.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/clrpicker.h>
#include <wx/settings.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <memory>

using guitest::Answer;
using guitest::Press;

namespace {

// Edits, moves, labels, links and renames items by sending commands to the frame and answering
// each dialog from a callback, then compares the tree, the record lines, the item handles and the
// settings records. Add creates an item, Select makes it current, and NodeAt finds it again by
// folder and text, since a move gives it another node. Settings records belong to a key made of
// category, sub-category and path, so both a move and a file rename have to carry them to a new
// key. Record lines and item handles run in parallel, slot by slot, and must stay in step through
// every change.
const wxString kMovedHint = "Items were moved into new positions because of changes. You may press the [Enter] "
                            "key to change the next item in this folder.";

// Replaces the whole text of the control. SetValue also sends the text event, so handlers run as
// they would for typing. A wrong id ends only this helper, not the dialog callback.
void Type(wxWindow* window, int id, const wxString& text)
{
    auto* control = wxDynamicCast(window->FindWindow(id), wxTextCtrl);
    ASSERT_TRUE(control) << id;
    control->SetValue(text);
}

// Builds one settings record as it stands in the list: Line("K", "ItemPrice", "$10") gives K, RE,
// ItemPrice and $10 joined by tabs. The value may hold further tabs, as the FX records here do.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

class ItemEditTest : public FrameTest
{
protected:
    void SetUp() override
    {
        // The base class creates the view, so it has to run before the folders are put into the
        // view's catalog. These two pairs are the source and the target of most moves below.
        FrameTest::SetUp();
        view->m_catalog.m_customFolders = {items::CustomFolderLine("Rings", "Gold"),
                                           items::CustomFolderLine("Chains", "Silver")};
    }
    // Called from the base SetUp, not from a constructor, so this override is the one that takes
    // effect.
    wxString FolderName() const override { return "edit"; }

    // Returns the new tree node. The keywords "kw" and the description "desc" are fixed, and the
    // expected record lines below rely on them. Without a label the node shows the path.
    wxTreeItemId Add(const wxString& category, const wxString& subcategory, const wxString& path,
                     const wxString& label = wxString())
    {
        return view->AddItem(category, subcategory, path, label, "kw", "desc");
    }
    void Select(const wxTreeItemId& node)
    {
        view->SelectItem(node);
        // Set by hand as well, so that the commands find the right node even if no selection event
        // has been handled yet.
        view->m_currentItem = node;
    }
    // A labelled ring with records, selected, and a Chains / Silver
    // folder to move it to; the ring's path.
    wxString RingToMove()
    {
        const wxString path = File("a.jpg");
        Add("Rings", "Gold", path, "Ring A");
        // This second item makes the target folder exist in the tree. It also stands behind the
        // ring in the record list, so a moved ring is seen to change its position.
        Add("Chains", "Silver", File("b.jpg"));
        GiveRecords(itementry::MakeItemKey("Rings", "Gold", path));
        Select(NodeAt("Rings", "Gold", "Ring A"));
        return path;
    }
    // The records of an item about to move: properties, own formats, a
    // price table with rows and a web link.
    void GiveRecords(const wxString& key)
    {
        // The lines go straight into the list. The FX value holds a tab and a line feed, so a move
        // that split or trimmed values would show when ExpectRecordsMoved compares whole lines.
        for (const wxString& line : {Line(key, "ItemHeading", "Gold ring"), Line(key, "ItemPrice", "$10"),
                                     Line(key, "FX", "H|3|Bold|255\tS|2|Default|0\n"),
                                     Line(key, "AX", "GENAXGEN-:|A-100|Small|4.50~"),
                                     Line(key, "weblink", "www.example.org")})
            g_pDocument->m_catalog.m_settingsRecords.push_back(line);
    }
    // The moved item's records: all but the web link, under the new key,
    // none left under the old one.
    void ExpectRecordsMoved(const wxString& oldKey, const wxString& newKey, const wxString& price)
    {
        // RecordsOf wants a tab right after the key, so records of a longer key that merely begins
        // the same way are not counted.
        EXPECT_TRUE(RecordsOf(oldKey).empty());
        EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newKey, "ItemHeading"), "Gold ring");
        EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, newKey, "ItemPrice"), price);
        // Formats and tables are compared as complete lines, owner included; the price above is a
        // parameter because one test changes it during the move.
        EXPECT_EQ(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, newKey, "FX", records::KeyMatch::Field),
                  Line(newKey, "FX", "H|3|Bold|255\tS|2|Default|0\n"));
        EXPECT_EQ(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, newKey, "AX", records::KeyMatch::Field),
                  Line(newKey, "AX", "GENAXGEN-:|A-100|Small|4.50~"));
        EXPECT_EQ(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, newKey, "weblink", records::KeyMatch::Field), "");
    }
    // Looks at direct children only and returns the first match, or an id that is not IsOk. Unlike
    // a search of the whole tree, it keeps apart equal texts in different folders.
    wxTreeItemId ChildNamed(const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = view->GetFirstChild(parent, cookie); c.IsOk(); c = view->GetNextChild(parent, cookie))
            if (view->GetItemText(c) == text)
                return c;
        return wxTreeItemId();
    }
    // Goes down one level at a time and gives up at the first missing folder, so the same call can
    // prove that an item is in a place and that it is not.
    wxTreeItemId NodeAt(const wxString& category, const wxString& subcategory, const wxString& text)
    {
        const wxTreeItemId c = ChildNamed(view->GetRootItem(), category);
        const wxTreeItemId s = c.IsOk() ? ChildNamed(c, subcategory) : wxTreeItemId();
        return s.IsOk() ? ChildNamed(s, text) : wxTreeItemId();
    }

};

// Picks a colour in the page's background picker, as the picker's own
// dialog does when the user chooses one.
void PickColour(PGeneralCataPage& page, const wxColour& colour)
{
    // Setting the colour only changes what the control shows and sends no event, so the page would
    // not learn of a choice. The event that follows tells it, as a real pick would.
    wxColourPickerCtrl* picker = page.GetColourPicker();
    picker->SetColour(colour);
    wxColourPickerEvent picked(picker, picker->GetId(), colour);
    picker->ProcessWindowEvent(picked);
}

// Presses a button of the sheet's catalog page.
void PressOnPage(PGeneralCataPage& page, int id)
{
    // The event starts at the button and, being a command event, travels up to the page, whose
    // handler then runs as for a real click.
    wxWindow* button = page.FindWindow(id);
    ASSERT_TRUE(button) << id;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
}

// Ends the sheet with OK after the fill.
Answer<CPGSheet> Sheet(std::function<void(CPGSheet&)> fill)
{
    // The fill is captured by value, because the callback runs only later, when the command opens
    // the sheet.
    return Answer<CPGSheet>([fill](CPGSheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Edit Item Entry");
        // The hook answers instead of letting the modal loop start, so the usual initialization
        // never comes by itself; without this call the fill would meet fields that have not been
        // set up.
        sheet.OnInitDialog();
        // A null fill stands for a user who presses OK without touching anything.
        if (fill)
            fill(sheet);
        // Returning wxID_OK only tells the caller how the sheet ended; this call is what takes
        // over the values in the fields.
        sheet.AcceptOK();
        return wxID_OK;
    });
}

}  // namespace

TEST_F(ItemEditTest, KeywordsChangeTheRecordInPlaceAndOkWithoutChangeChangesNothing)
{
    const wxString path = File("a.jpg");
    const wxTreeItemId a = Add("Rings", "Gold", path);
    Select(a);
    // Emptied first, so that the check after an unchanged OK proves that no hint was given.
    view->m_hintText.clear();
    wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Sheet(nullptr));
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], itemrec::BuildRecordLine("Rings", "Gold", path, "", "kw", "desc"));
    EXPECT_EQ(view->m_hintText, "");

    // The Enter key on the tree runs the same editor.
    wxTreeEvent enter(wxEVT_TREE_KEY_DOWN, view);
    // A tree key event carries the actual key event inside it, so one is built just to hold the
    // Return code.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_RETURN;
    enter.SetKeyEvent(key);
    wxTEST_DIALOG(view->ProcessWindowEvent(enter), Sheet([&](CPGSheet& sheet) {
        EXPECT_EQ(sheet.m_generalPage->m_fileName, path);
        Type(sheet.m_generalPage, CPEditDia::IDC_KEYWORDS, "gold ring");
        // The line feed is dropped, giving "A ringof gold": a record is one line, and a line feed
        // inside the description would cut it in two.
        Type(sheet.m_generalPage, CPEditDia::IDC_DESCRIPTION, "A ring\nof gold");
    }));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    EXPECT_EQ(view->m_catalog.m_itemRecords[0],
              itemrec::BuildRecordLine("Rings", "Gold", path, "", "gold ring", "A ringof gold"));
    // With the folder unchanged the item keeps its node, and its handle still leads from the path
    // to that node.
    EXPECT_EQ(view->m_currentItem, a);
    EXPECT_EQ(view->FindItemHandle(path), a);
    // The hint shows in the band of the item's page, written again.
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains(kMovedHint));
    // Showing the page uses the hint up; if it stayed, it would appear again on the next page.
    EXPECT_EQ(view->m_hintText, "");
    EXPECT_EQ(view->m_shownItemPath, path);
}

TEST_F(ItemEditTest, ChangingTheCategoryMovesTheItemWithItsLabelRecordsAndPageEntry)
{
    const wxString path = File("a.jpg");
    const wxString other = File("b.jpg");
    Add("Rings", "Gold", path, "Ring A");
    const wxTreeItemId b = Add("Chains", "Silver", other);
    const wxString oldKey = itementry::MakeItemKey("Rings", "Gold", path);
    const wxString newKey = itementry::MakeItemKey("Chains", "Silver", path);
    GiveRecords(oldKey);
    view->AddUnplacedPageItem("Rings", "Gold", path, "kw", "desc", "Ring A");
    // A page entry begins with its page number in five digits. The item is put on page 7, so that
    // the move can be seen to keep that number.
    view->m_catalog.m_pageList.front().replace(0, 5, "00007");

    Select(NodeAt("Rings", "Gold", "Ring A"));
    wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Sheet([](CPGSheet& sheet) {
        CPEditDia& general = *sheet.m_generalPage;
        guitest::ChooseLine(general.GetCategoryList(), "Chains");
        guitest::ChooseLine(general.GetSubcategoryList(), "Silver");
        // A price typed in the sheet is what the moved item keeps.
        sheet.ShowPage(1);
        // Field 3 is the price. GiveRecords stored $10, so finding $12 under the new key shows
        // that the sheet's values are saved before or along with the move, not lost in it.
        sheet.m_catalogPage->FieldControl(3)->SetValue("$12");
    }));

    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(view->m_catalog.m_itemRecords[1],
              itemrec::BuildRecordLine("Chains", "Silver", path, "Ring A", "kw", "desc"));
    const wxTreeItemId moved = NodeAt("Chains", "Silver", "Ring A");
    ASSERT_TRUE(moved.IsOk());
    EXPECT_FALSE(NodeAt("Rings", "Gold", "Ring A").IsOk());
    EXPECT_EQ(view->m_currentItem, moved);
    EXPECT_EQ(view->FindItemHandle(path), moved);
    // The other item changed its position in the list although nobody edited it; its handle must
    // have moved down with its line.
    EXPECT_EQ(view->FindItemHandle(other), b);
    ExpectRecordsMoved(oldKey, newKey, "$12");
    ASSERT_EQ(view->m_catalog.m_pageList.size(), 1u);
    // Only the folder names in the entry change. The page number in front stays 7, so the item
    // keeps its place in the printed catalog.
    EXPECT_TRUE(view->m_catalog.m_pageList[0].StartsWith("00007:   Chains\tSilver\t" + path + "\t"))
        << view->m_catalog.m_pageList[0];
    // The hint shows in the band of the item's page, written again.
    EXPECT_TRUE(mainview::ShownPreviewPage(view).Contains(kMovedHint));
    EXPECT_EQ(view->m_hintText, "");
    EXPECT_EQ(view->m_shownItemPath, path);
}

TEST_F(ItemEditTest, AFormatChosenInTheSheetMovesWithTheItem)
{
    const wxString path = RingToMove();
    wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Sheet([](CPGSheet& sheet) {
        guitest::ChooseLine(sheet.m_generalPage->GetCategoryList(), "Chains");
        guitest::ChooseLine(sheet.m_generalPage->GetSubcategoryList(), "Silver");
        sheet.ShowPage(1);
        // The page's Save button is not pressed, so OK on the sheet has to store the colour by
        // itself, and under the key the item has after the move.
        PickColour(*sheet.m_catalogPage, wxColour(10, 20, 30));
    }));
    ASSERT_TRUE(NodeAt("Chains", "Silver", "Ring A").IsOk());
    EXPECT_TRUE(RecordsOf(itementry::MakeItemKey("Rings", "Gold", path)).empty());
    RecFX formats(g_pDocument->m_catalog.m_settingsRecords);
    ASSERT_FALSE(formats.LoadFor(itementry::MakeItemKey("Chains", "Silver", path)).empty());
    // Colours are stored with red in the lowest byte: red 10, green 20 and blue 30 give 30 * 65536
    // + 20 * 256 + 10 = 1971210.
    EXPECT_EQ(formats.GetBackgroundColor(), (30 << 16) | (20 << 8) | 10);
}

// Saving the catalog page stores the background colour only when one was
// picked: the picker's window colour is no choice of the user's.
TEST_F(ItemEditTest, SavingTheCatalogPageKeepsAnUntouchedBackgroundColour)
{
    // An untouched picker shows this system colour. It is packed in the stored byte order so that
    // it can be compared with what ends up in the records and on the page.
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const long windowBgr = window.Red() | (window.Green() << 8) | (window.Blue() << 16);
    const long own = (30 << 16) | (20 << 8) | 10;
    struct Case
    {
        const char* name;
        const char* file;
        bool ownColour;        // the item has a background colour before
        const char* picked;    // a colour picked before Save, "" for none
        long stored;           // the background after, -2 for no record at all
    };
    // In the last case #2040C0 has red 0x20, green 0x40 and blue 0xC0, so the stored number reads
    // the other way round, 0xC04020.
    const Case cases[] = {
        {"no colour, untouched", "a.jpg", false, "", -2},
        {"own colour, untouched", "b.jpg", true, "", own},
        {"no colour, one picked", "c.jpg", false, "#2040C0", (0xC0 << 16) | (0x40 << 8) | 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file and thereby its own key, so a colour stored by one pass
        // cannot be found by the next.
        const wxString path = File(c.file);
        const wxString key = itementry::MakeItemKey("Rings", "Gold", path);
        Select(Add("Rings", "Gold", path));
        if (c.ownColour) {
            RecFX formats(view->m_catalog.m_settingsRecords);
            // The owner is named before anything is loaded or saved, as the formats belong to the
            // record of one item key.
            formats.SetOwner(key);
            formats.Load();
            formats.SetBackgroundFormat(0, " ", static_cast<std::int32_t>(own));
            formats.Save();
        }
        wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Sheet([&](CPGSheet& sheet) {
            sheet.ShowPage(1);
            if (*c.picked)
                PickColour(*sheet.m_catalogPage, wxColour(c.picked));
            PressOnPage(*sheet.m_catalogPage, PGeneralCataPage::IDC_SAVE);
        }));
        RecFX after(view->m_catalog.m_settingsRecords);
        // A missing record is more than a record without a colour: saving an untouched page must
        // not leave an FX line at all.
        if (c.stored == -2) {
            EXPECT_EQ(FindRecordLine(view->m_catalog.m_settingsRecords, key, "FX", records::KeyMatch::Field), "");
        } else {
            ASSERT_FALSE(after.LoadFor(key).empty());
            EXPECT_EQ(after.GetBackgroundColor(), c.stored);
        }
        // The page is searched for the window colour only where that is not the expected colour
        // itself. Upper makes the comparison independent of how the page writes its hex digits.
        if (c.stored != windowBgr) {
            EXPECT_FALSE(mainview::ShownPreviewPage(view).Upper().Contains(PGeneralCata::ColorToHtml(windowBgr)));
        }
    }
}

TEST_F(ItemEditTest, AMovedDocumentShowsNoItemPage)
{
    const wxString path = File("terms.pdf");
    Add("Rings", "Gold", path);
    Add("Chains", "Silver", File("b.jpg"));
    Select(NodeAt("Rings", "Gold", path));
    // A marker that no real path equals: if it is still there after the move, no item page was
    // shown in between.
    view->m_shownItemPath = "before";
    wxTEST_DIALOG(Command(ID_EDIT_ITEM_INFORMATION), Sheet([](CPGSheet& sheet) {
        guitest::ChooseLine(sheet.m_generalPage->GetCategoryList(), "Chains");
        guitest::ChooseLine(sheet.m_generalPage->GetSubcategoryList(), "Silver");
    }));
    EXPECT_TRUE(NodeAt("Chains", "Silver", path).IsOk());
    EXPECT_EQ(view->m_shownItemPath, "before");
}

TEST_F(ItemEditTest, TheSeventhRunAndThenEverySixthSavesTheCatalog)
{
    Add("Rings", "Gold", File("a.jpg"));
    const wxString catalog = folder + "/auto.mox";
    // Both the catalog path and the project name are set, so the automatic save has a file to
    // write without asking for a name.
    view->m_catalog.m_catalogPath = catalog;
    view->m_profile.m_projectName = catalog;
    // The count starts from zero here, so the run numbers below are exact and do not depend on
    // what happened while the view was set up.
    view->m_editCount = 0;
    // Folder nodes only open and close, but each run counts.
    wxTreeItemIdValue cookie;
    Select(view->GetFirstChild(view->GetRootItem(), cookie));
    // Thirteen runs cover the first save at run 7 and the next one six runs later, as well as the
    // silent runs before and between them.
    for (int run = 1; run <= 13; ++run) {
        Command(ID_OPEN_DOCUMENT);
        EXPECT_EQ(wxFileName::FileExists(catalog), run == 7 || run == 13) << run;
        // The file is deleted after each save, so finding it in a later run means that this run
        // wrote it again.
        if (wxFileName::FileExists(catalog))
            wxRemoveFile(catalog);
    }
}

TEST_F(ItemEditTest, MoveCurrentItemCarriesLabelAndRecordsAndTakesTheTypedTexts)
{
    const wxString path = RingToMove();
    const wxString oldKey = itementry::MakeItemKey("Rings", "Gold", path);
    wxTEST_DIALOG(Command(ID_MOVE_CURRENT_ITEM), Answer<CEditDialog>([&](CEditDialog& d) {
        d.OnInitDialog();
        EXPECT_EQ(d.GetTitle(), "MOX Item Selection");
        EXPECT_EQ(d.m_chosenCategory, "Rings");
        EXPECT_EQ(d.m_chosenSubcategory, "Gold");
        EXPECT_EQ(wxDynamicCast(d.FindWindow(CEditDialog::IDC_FILE_NAME), wxTextCtrl)->GetValue(), path);
        // Adding a next item makes no sense while one existing item is being moved, so that button
        // has to be disabled.
        EXPECT_FALSE(d.FindWindow(CEditDialog::IDC_ADD_NEXT)->IsEnabled());
        guitest::ChooseLine(d.GetCategoryList(), "Chains");
        guitest::ChooseLine(d.GetSubcategoryList(), "Silver");
        // Only the keywords are typed. The expected line therefore has "moved" in their place but
        // still the old description "desc" and the label "Ring A".
        Type(&d, CEditDialog::IDC_KEYWORDS, "moved");
        return Press(d, wxID_OK);
    }));
    // The moved line is looked for at the end of the list, where a move appends it.
    EXPECT_EQ(view->m_catalog.m_itemRecords.back(),
              itemrec::BuildRecordLine("Chains", "Silver", path, "Ring A", "moved", "desc"));
    EXPECT_EQ(view->m_currentItem, NodeAt("Chains", "Silver", "Ring A"));
    ExpectRecordsMoved(oldKey, itementry::MakeItemKey("Chains", "Silver", path), "$10");

    // Cancel moves nothing.
    const StringList before = view->m_catalog.m_itemRecords;
    wxTEST_DIALOG(Command(ID_MOVE_CURRENT_ITEM), Answer<CEditDialog>([](CEditDialog& d) {
        Press(d, wxID_CANCEL);
        return wxID_CANCEL;
    }));
    // The whole list is compared, order included, so a cancelled move may not even shift lines.
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);
}

TEST_F(ItemEditTest, MoveMarkedItemsAsksTheItemSelectionDialog)
{
    const wxString path = RingToMove();
    const wxString oldKey = itementry::MakeItemKey("Rings", "Gold", path);
    Command(ID_MARK_ITEMS);
    ASSERT_EQ(view->m_catalog.m_markedItems.size(), 1u);
    wxTEST_DIALOG(Command(ID_MOVE_MARKED_ITEMS), Answer<CEditDialog>([&](CEditDialog& d) {
        d.OnInitDialog();
        EXPECT_EQ(d.GetTitle(), "Please select the new category and subcategory for the Move operation.");
        // The node shows a label, no file path.
        EXPECT_EQ(d.m_fileName, "All Mark Items.");
        guitest::ChooseLine(d.GetCategoryList(), "Chains");
        guitest::ChooseLine(d.GetSubcategoryList(), "Silver");
        return Press(d, wxID_OK);
    }));
    EXPECT_TRUE(NodeAt("Chains", "Silver", "Ring A").IsOk());
    // The marks are used up by the move. Left in place, they would name an item by a folder it is
    // no longer in.
    EXPECT_TRUE(view->m_catalog.m_markedItems.empty());
    ExpectRecordsMoved(oldKey, itementry::MakeItemKey("Chains", "Silver", path), "$10");

    // A cancelled choice moves nothing.
    view->SelectItem(NodeAt("Chains", "Silver", "Ring A"));
    // The first move emptied the marks, so the item is marked again in its new folder before the
    // cancelled attempt.
    Command(ID_MARK_ITEMS);
    ASSERT_EQ(view->m_catalog.m_markedItems.size(), 1u);
    const StringList before = view->m_catalog.m_itemRecords;
    wxTEST_DIALOG(Command(ID_MOVE_MARKED_ITEMS), Answer<CEditDialog>([](CEditDialog& d) {
        Press(d, wxID_CANCEL);
        return wxID_CANCEL;
    }));
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);
    // Cancel keeps the mark, so the user can start the move again without marking anew.
    EXPECT_EQ(view->m_catalog.m_markedItems.size(), 1u);
}

// The moving item stands in its new place before the old one goes: in a
// catalog as full as the item list keeps track of, it must not count twice.
TEST_F(ItemEditTest, ItemsOfAFullCatalogMoveQuietlyAndKeepTheirSlots)
{
    const wxString path = RingToMove();
    // The limit is read from the view, so the filling loop below always reaches it exactly.
    const int capacity = view->m_itemHandleCapacity;
    // Only the item selected below needs its file; the others may be missing.
    File(wxString::Format("bulk%05d.jpg", 3));
    // Counting starts at 2 because RingToMove has added two items already: with room for 5000, the
    // loop adds 4998. The remainder by 5 spreads them over five sub-categories, so number 3 lands
    // in "Sub 3".
    for (int i = 2; i < capacity; ++i)
        Add("Bulk", wxString::Format("Sub %d", i % 5), wxString::Format("%s/bulk%05d.jpg", folder, i));
    ASSERT_EQ(view->m_itemHandleCount, capacity);
    const wxTreeItemId bulk = NodeAt("Bulk", "Sub 3", wxString::Format("%s/bulk%05d.jpg", folder, 3));
    ASSERT_TRUE(bulk.IsOk());
    view->SelectItem(bulk);
    // The bulk item is marked before the ring is selected, so the two moves below act on different
    // items: the first on the current one, the second on the marked one.
    Command(ID_MARK_ITEMS);
    Select(NodeAt("Rings", "Gold", "Ring A"));

    // No dialog but the item selection is expected: the message that the
    // list is full would fail the test.
    struct Move
    {
        int command;
        const char* category;
        const char* subcategory;
    };
    for (const Move& move : {Move{ID_MOVE_CURRENT_ITEM, "Chains", "Silver"}, Move{ID_MOVE_MARKED_ITEMS, "Rings", "Gold"}}) {
        wxTEST_DIALOG(Command(move.command), Answer<CEditDialog>([&](CEditDialog& d) {
            d.OnInitDialog();
            guitest::ChooseLine(d.GetCategoryList(), move.category);
            guitest::ChooseLine(d.GetSubcategoryList(), move.subcategory);
            return Press(d, wxID_OK);
        }));
        // A full list is the hard case: if a move took a new slot before giving up the old one,
        // the count would need one more than there is.
        EXPECT_EQ(view->m_itemHandleCount, capacity) << move.command;
        EXPECT_EQ(view->m_catalog.m_itemRecords.size(), size_t(capacity)) << move.command;
    }
    const wxTreeItemId ring = NodeAt("Chains", "Silver", "Ring A");
    ASSERT_TRUE(ring.IsOk());
    EXPECT_EQ(view->FindItemHandle(path), ring);
    const wxString bulkPath = wxString::Format("%s/bulk%05d.jpg", folder, 3);
    const wxTreeItemId moved = NodeAt("Rings", "Gold", bulkPath);
    ASSERT_TRUE(moved.IsOk());
    EXPECT_EQ(view->FindItemHandle(bulkPath), moved);
    EXPECT_FALSE(NodeAt("Bulk", "Sub 3", bulkPath).IsOk());
    // Every line still has its own node's slot.
    for (size_t i = 0; i < view->m_catalog.m_itemRecords.size(); ++i) {
        // The line end is cut off first so that it does not stick to the last field. Field 2 is
        // the path and field 5 the label.
        const auto f = catalog::SplitItemLine(view->m_catalog.m_itemRecords[i].BeforeLast('\n'));
        ASSERT_TRUE(view->m_itemHandles[i].IsOk()) << i;
        // Slot i must hold the node of line i. The node shows the label where there is one and the
        // path otherwise, so its text identifies the line.
        EXPECT_EQ(view->GetItemText(view->m_itemHandles[i]), f[5].empty() ? f[2] : f[5]) << i;
    }

    // A new item still finds the list full, and is told so.
    wxTreeItemId extra;
    wxTEST_DIALOG(extra = Add("Rings", "Gold", folder + "/extra.jpg"),
                  wxExpectModal<CAlertDialog>(
                      "The item list already holds 5000 items, the most it can keep track of.\n"
                      "Items added beyond that number stay in the list but cannot be selected by the page "
                      "designer."));
    // The item beyond the limit still gets its node in the tree; only the handle count stays where
    // it was.
    EXPECT_TRUE(extra.IsOk());
    EXPECT_EQ(view->m_itemHandleCount, capacity);
}

TEST_F(ItemEditTest, LabelsAreSetOnItemsOnly)
{
    const wxString path = File("a.jpg");
    const wxTreeItemId a = Add("Rings", "Gold", path);
    Select(a);
    wxTEST_DIALOG(Command(ID_ASSIGN_LABEL), Answer<CRlabel>([&](CRlabel& d) {
        EXPECT_EQ(d.m_oldLabelEdit->GetValue(), path);
        // The tab and the line feed each become a space, giving "Ring A " with a space at the end.
        // A tab separates the fields of a record and a line feed ends it, so neither may stay in a
        // label.
        d.m_newLabelEdit->SetValue("Ring\tA\n");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], itemrec::BuildRecordLine("Rings", "Gold", path, "Ring A ", "kw", "desc"));
    EXPECT_EQ(view->GetItemText(a), "Ring A ");

    // An empty label changes nothing.
    wxTEST_DIALOG(Command(ID_ASSIGN_LABEL), Answer<CRlabel>([&](CRlabel& d) {
        // The dialog now offers the label as the old name, where the first time it showed the path
        // of the unlabelled item.
        EXPECT_EQ(d.m_oldLabelEdit->GetValue(), "Ring A ");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(view->GetItemText(a), "Ring A ");

}

TEST_F(ItemEditTest, WebLinksAreCheckedStoredAsTypedAndRemovedWhenBlank)
{
    const wxString path = File("a.jpg");
    const wxTreeItemId a = Add("Rings", "Gold", path);
    const wxString key = itementry::MakeItemKey("Rings", "Gold", path);
    Select(a);
    wxTEST_DIALOG(Command(ID_LAUNCH_WEB_LINK), wxExpectModal<CAlertDialog>("This item does not have a URL assigned."));
    // A link read from a catalog that is no web page is not opened.
    g_pDocument->m_catalog.m_settingsRecords.push_back(Line(key, "weblink", "javascript:go('http://a.b')"));
    wxTEST_DIALOG(Command(ID_LAUNCH_WEB_LINK), wxExpectModal<CAlertDialog>("Bad URL Format, Please try again."));
    // The bad link must be gone before one is assigned, or the lookup by key would meet two
    // records for the same item.
    g_pDocument->m_catalog.m_settingsRecords.clear();

    wxTEST_DIALOG(Command(ID_ASSIGN_WEB_LINK), Answer<CWebLinkDia>([](CWebLinkDia& d) {
        d.m_urlEdit->SetValue("example");
        // Press gives 0 when the button did not end the dialog. The message about the bad format
        // comes up during this call, while the link dialog is still open, so it is listed as the
        // second expected dialog.
        EXPECT_EQ(Press(d, CWebLinkDia::IDC_OK), 0);   // stays open
        d.m_urlEdit->SetValue("www.example.org/ring");
        return Press(d, CWebLinkDia::IDC_OK);
    }), wxExpectModal<CAlertDialog>("Bad URL Format, Please try again."));
    EXPECT_EQ(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, key, "weblink", records::KeyMatch::Field),
              Line(key, "weblink", "www.example.org/ring"));
    EXPECT_EQ(view->GetItemWebLink(), "www.example.org/ring");

    wxTEST_DIALOG(Command(ID_ASSIGN_WEB_LINK), Answer<CWebLinkDia>([](CWebLinkDia& d) {
        EXPECT_EQ(d.m_urlEdit->GetValue(), "www.example.org/ring");
        d.m_urlEdit->SetValue("");
        return Press(d, CWebLinkDia::IDC_OK);
    }), wxExpectModal<CAlertDialog>("Warning: You have entered a blank URL\nThis will remove any previous URL "
                                    "reference to this item."));
    // A blank link removes the record altogether, not just its value, so the item owns no settings
    // record any more.
    EXPECT_TRUE(RecordsOf(key).empty());

}

TEST_F(ItemEditTest, FoldersGetNoLabelOrWebLinkAndLaunchNothing)
{
    const wxTreeItemId a = Add("Rings", "Gold", File("a.jpg"));
    // The item's parent is the sub-category and the parent of that the category, so both kinds of
    // folder are tried.
    const wxTreeItemId folders[] = {view->GetItemParent(a), view->GetItemParent(view->GetItemParent(a))};
    const StringList records = view->m_catalog.m_itemRecords;
    for (const wxTreeItemId& node : folders) {
        Select(node);
        wxTEST_DIALOG(Command(ID_ASSIGN_LABEL),
                      wxExpectModal<CAlertDialog>("You can not label a category or subcategory.\nUse the Category "
                                                  "Editor to add a new category with the name that you need."));
        wxTEST_DIALOG(Command(ID_ASSIGN_WEB_LINK),
                      wxExpectModal<CAlertDialog>("You can not assign a web link to a folder.\nWeb Link can only be "
                                                  "assigned to individual items."));
        // No dialog is expected here: on a folder, launching does nothing and gives no message.
        Command(ID_LAUNCH_WEB_LINK);
        EXPECT_EQ(view->GetItemWebLink(), "");
    }
    EXPECT_EQ(view->m_catalog.m_itemRecords, records);
    EXPECT_TRUE(g_pDocument->m_catalog.m_settingsRecords.empty());
}

TEST_F(ItemEditTest, RenamingOneFileMovesItsLineToTheEnd)
{
    const wxString a = File("a.jpg");
    const wxString b = File("b.jpg");
    // This file is on disk but not in the catalog, so the name check has to look at the folder and
    // not only at the item list.
    File("taken.jpg");
    const wxTreeItemId nodeA = Add("Rings", "Gold", a, "");
    const wxTreeItemId nodeB = Add("Rings", "Gold", b);
    Select(nodeA);
    // The names are given without an extension; the item's own is added, so "taken" meets
    // taken.jpg and "c" becomes c.jpg.
    auto rename = [](const wxString& name) {
        return Answer<CRenameOneFile>([name](CRenameOneFile& d) {
            d.m_newNameEdit->SetValue(name);
            return Press(d, wxID_OK);
        });
    };
    const wxString notDone = "hmmmmm, the rename was not performed. Please select another name and try again\n"
                             "Please press 'OK' to continue";
    // A taken name brings two messages after the dialog: the reason, and then the notice that
    // nothing was renamed.
    wxTEST_DIALOG(Command(ID_RENAME_SELECTED_ITEM), rename("taken"),
                  wxExpectModal<CAlertDialog>("The item name you have selected already exist. Please select another "
                                              "name and try again\nPlease press 'OK' to continue"),
                  wxExpectModal<CAlertDialog>(notDone));
    // This name would lead out of the item's folder, so it is refused with its own message, and
    // the general notice does not follow.
    wxTEST_DIALOG(Command(ID_RENAME_SELECTED_ITEM), rename("../b"),
                  wxExpectModal<CAlertDialog>("The new name may not hold \"/\", \"\\\", \":\" or \"..\": it names a "
                                              "file in the item's own folder. Please select another name and try "
                                              "again"));
    EXPECT_TRUE(wxFileName::FileExists(a));
    EXPECT_EQ(view->m_catalog.m_itemRecords[0], itemrec::BuildRecordLine("Rings", "Gold", a, "", "kw", "desc"));

    wxTEST_DIALOG(Command(ID_RENAME_SELECTED_ITEM), rename("c"));
    const wxString c = folder + "/c.jpg";
    EXPECT_FALSE(wxFileName::FileExists(a));
    EXPECT_TRUE(wxFileName::FileExists(c));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(view->m_catalog.m_itemRecords[1], itemrec::BuildRecordLine("Rings", "Gold", c, "", "kw", "desc"));
    EXPECT_EQ(view->GetItemText(nodeA), c);
    // A rename keeps the node and changes its text. Although the two lines have changed places,
    // each path must still lead to its own node.
    EXPECT_EQ(view->FindItemHandle(c), nodeA);
    EXPECT_EQ(view->FindItemHandle(b), nodeB);
}

TEST_F(ItemEditTest, GroupRenameNumbersTheSubcategorysPicturesSkippingTakenNames)
{
    const wxString x = File("x.jpg"), y = File("y.gif"), z = File("z.jpg"), upper = File("w.JPG");
    // This file belongs to no item, yet it occupies the first name the numbering could use.
    File("Gold1.jpg");
    for (const wxString& path : {x, y, z, upper})
        Add("Rings", "Gold", path);
    Select(NodeAt("Rings", "Gold", x));
    auto pattern = [](const wxString& caption, const wxString& choice) {
        return Answer<CRanameVia>([caption, choice](CRanameVia& d) {
            EXPECT_EQ(d.GetTitle(), caption);
            d.m_combo->SetStringSelection(choice);
            return Press(d, wxID_OK);
        });
    };
    wxTEST_DIALOG(Command(ID_RENAME_SUBCATEGORY_ITEMS), pattern("Rename Current Subcategory Items.", "*.jpg"));
    // Of the four items only x.jpg and z.jpg match "*.jpg". They become Gold3 and Gold5: the
    // numbers need not follow on from each other, only lead to free names.
    const wxString gold3 = folder + "/Gold3.jpg", gold5 = folder + "/Gold5.jpg";
    EXPECT_TRUE(wxFileName::FileExists(gold3));
    EXPECT_TRUE(wxFileName::FileExists(gold5));
    EXPECT_TRUE(wxFileName::FileExists(y));
    EXPECT_TRUE(wxFileName::FileExists(upper));   // the pattern's case counts
    EXPECT_TRUE(NodeAt("Rings", "Gold", gold3).IsOk());
    EXPECT_EQ(view->FindItemHandle(gold5), NodeAt("Rings", "Gold", gold5));
    // Renamed lines go to the end in the order in which they were renamed, so the last two of the
    // four are compared.
    const StringList tail(view->m_catalog.m_itemRecords.end() - 2, view->m_catalog.m_itemRecords.end());
    EXPECT_EQ(tail, (StringList{itemrec::BuildRecordLine("Rings", "Gold", gold3, "", "kw", "desc"),
                                itemrec::BuildRecordLine("Rings", "Gold", gold5, "", "kw", "desc")}));

    // Every picture now holds the name: a second run renames nothing.
    const StringList before = view->m_catalog.m_itemRecords;
    wxTEST_DIALOG(Command(ID_RENAME_ALL_ITEMS), pattern("Rename All Items Using Subfolder Names.", "*.jpg"));
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);
}

// A renamed file keeps its item's records, exactly as a move carries them:
// one item under a typed name and the items of a group rename alike.
TEST_F(ItemEditTest, RenamingAFileCarriesTheItemsRecords)
{
    struct Case
    {
        const char* what;
        int command;
        const char* newName;  // the file's name after the rename
    };
    const Case cases[] = {
        {"one item", ID_RENAME_SELECTED_ITEM, "renamed.jpg"},
        {"sub-category group", ID_RENAME_SUBCATEGORY_ITEMS, "Gold1.jpg"},
        {"all items", ID_RENAME_ALL_ITEMS, "Gold1.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty catalog. The first category's handle is reset along with
        // the nodes, as it would point to a deleted one, and the item handles go with the record
        // lines they belong to.
        view->DeleteAllItems();
        view->m_hFirstCategory = wxTreeItemId();
        view->m_catalog.Clear();
        view->ClearItemHandles();
        // The first word of the case goes into the file name: "one item" gives one-x.jpg and "all
        // items" gives all-x.jpg.
        const wxString old = File(wxString(c.what).BeforeFirst(' ') + "-x.jpg");
        // Named after its sub-category already: no group rename takes it.
        const wxString other = File("Steel-" + wxString(c.what).BeforeFirst(' ') + ".jpg");
        Add("Rings", "Gold", old);
        Add("Watches", "Steel", other);
        // A reference, not a copy: after the command it shows the list as the rename left it.
        RecordList& records = view->m_catalog.m_settingsRecords;
        const wxString oldKey = itementry::MakeItemKey("Rings", "Gold", old);
        const wxString otherKey = itementry::MakeItemKey("Watches", "Steel", other);
        records.clear();
        // The values go with the property keys by position, so the order here has to follow
        // ItemPropertyKeys.
        const StringList values = {"A fine ring", "Ring", "R-1", "$5.00"};
        for (size_t i = 0; i < values.size(); ++i)
            records.push_back(Line(oldKey, itementry::ItemPropertyKeys()[i], values[i]));
        records.push_back(Line(oldKey, "ZX", "120"));
        // A record of an item that is not renamed, to show that the rename touches the records of
        // its own item only.
        records.push_back(Line(otherKey, "ItemPrice", "$9.00"));
        // What a move to the new key would leave.
        RecordList expected = records;
        const wxString renamed = folder + "/" + c.newName;
        // The expected list comes from the function that moves records, applied to a copy. A
        // rename thus has to match a move in content and in order.
        itemmove::MoveItemRecords(expected, oldKey, itementry::MakeItemKey("Rings", "Gold", renamed));

        Select(NodeAt("Rings", "Gold", old));
        if (c.command == ID_RENAME_SELECTED_ITEM) {
            wxTEST_DIALOG(Command(c.command), Answer<CRenameOneFile>([&](CRenameOneFile& d) {
                // The dialog takes the name without its extension, so "renamed.jpg" is typed as
                // "renamed".
                d.m_newNameEdit->SetValue(wxString(c.newName).BeforeFirst('.'));
                return Press(d, wxID_OK);
            }));
        } else {
            wxTEST_DIALOG(Command(c.command), Answer<CRanameVia>([](CRanameVia& d) {
                d.m_combo->SetStringSelection("*.jpg");
                return Press(d, wxID_OK);
            }));
        }
        ASSERT_TRUE(wxFileName::FileExists(renamed));
        EXPECT_EQ(records, expected);
        const wxString newKey = itementry::MakeItemKey("Rings", "Gold", renamed);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(GetRecordValue(records, newKey, itementry::ItemPropertyKeys()[i]), values[i]);
        EXPECT_EQ(FindRecordLine(records, oldKey + "\t", ""), "") << "nothing left under the old key";
        EXPECT_EQ(GetRecordValue(records, otherKey, "ItemPrice"), "$9.00");
        // Two of the cases rename to Gold1.jpg. If the file stayed, the next of them would find
        // that name taken and choose another number.
        wxRemoveFile(renamed);
        wxRemoveFile(other);
    }
}

TEST_F(ItemEditTest, ContextMenuEntriesFollowTheCurrentNode)
{
    const wxString picture = File("a.jpg");
    const wxString document = File("terms.doc");
    const wxString mixed = File("b.Jpg");
    const wxTreeItemId a = Add("Rings", "Gold", picture);
    const wxTreeItemId doc = Add("Rings", "Gold", document);
    const wxTreeItemId m = Add("Rings", "Gold", mixed);
    g_pDocument->m_catalog.m_settingsRecords.push_back(Line(itementry::MakeItemKey("Rings", "Gold", picture), "weblink", "www.example.org"));

    struct Case
    {
        const char* name;
        wxTreeItemId node;
        // Positions of the entries that must be disabled, counted from 0 with separators included,
        // as FindItemByPosition counts them.
        std::vector<size_t> inert;
        size_t count;
    };
    const wxTreeItemId category = view->GetItemParent(view->GetItemParent(a));
    // A picture with a link has one entry more than the others. "b.Jpg" is treated like the
    // document, not like a picture: the mixed case of its extension is not recognized.
    const Case cases[] = {
        {"picture with a link", a, {15}, 19},
        {"document", doc, {2, 8, 10, 15}, 18},
        {"picture in mixed case", m, {2, 8, 10, 15}, 18},
        {"category", category, {2, 8, 10, 14}, 18},
    };
    for (const Case& c : cases) {
        Select(c.node);
        // The menu is built for this call and not attached to a window, so the test owns it and
        // has to delete it.
        std::unique_ptr<wxMenu> menu(view->BuildContextMenu());
        ASSERT_EQ(menu->GetMenuItemCount(), c.count) << c.name;
        for (size_t i = 0; i < menu->GetMenuItemCount(); ++i) {
            const wxMenuItem* item = menu->FindItemByPosition(i);
            // Separators count as positions but have no enabled state worth checking.
            if (item->IsSeparator())
                continue;
            const bool inert = std::find(c.inert.begin(), c.inert.end(), i) != c.inert.end();
            EXPECT_EQ(item->IsEnabled(), !inert) << c.name << " position " << i;
        }
        if (c.count == 19) {
            // Position 18 is the last of 19 entries, and it shows the link itself as its text.
            EXPECT_EQ(menu->FindItemByPosition(18)->GetItemLabel(), "www.example.org");
        }
    }

    // A right click on another node makes it the current one first: Remove
    // from the menu then removes the node clicked, not the one selected
    // before. A right click beside the nodes changes nothing.
    view->EnsureVisible(doc);
    Select(a);
    auto rightClick = [this](const wxPoint& at) {
        wxMouseEvent right(wxEVT_RIGHT_DOWN);
        right.SetPosition(at);
        view->ProcessWindowEvent(right);
    };
    // A point 4 pixels from the left and 4 above the bottom edge lies below the few nodes of this
    // tree, so the click hits none of them.
    rightClick(wxPoint(4, view->GetClientSize().y - 4));
    EXPECT_EQ(view->m_currentItem, a);
    wxRect rect;
    // A node has a rectangle only while it is visible, which is why it was scrolled into view
    // before. With true the rectangle covers just the text, so a point 4 pixels inside it surely
    // hits the node.
    ASSERT_TRUE(view->GetBoundingRect(doc, rect, true));
    rightClick(rect.GetPosition() + wxPoint(4, 4));
    EXPECT_EQ(view->m_currentItem, doc);
    EXPECT_EQ(view->GetSelection(), doc);
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_ITEM), wxExpectModal<CDeleteDia>(wxID_OK));
    // The document is gone and the picture selected before is still there, so the removal followed
    // the right click.
    EXPECT_FALSE(view->FindItemHandle(document).IsOk());
    EXPECT_TRUE(view->FindItemHandle(picture).IsOk());
}

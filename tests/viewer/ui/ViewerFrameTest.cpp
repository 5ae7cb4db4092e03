/*
 * Drives a whole viewer frame as a reader would and checks what can be seen of it: tree, title,
 * status bar, menus, tool bars, dialogs and written files. A test publishes a small catalog
 * through Shop or writes its bytes itself, starts a frame on that folder, and then sends commands
 * by key, menu, button or direct call. Actions that open dialogs run inside WithDialogs(), which
 * hands its answers to them in order. Outside programs are replaced by recording fakes. Where a
 * loop starts several frames, the last one is destroyed before the next.
 */
#include "viewer/ui/ViewerFrame.h"

#include "catalog/Catalog.h"
#include "catalog/Registry.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/ui/CommandBinding.h"
#include "tests/support/CommandProbe.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/GuiTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/TestEnv.h"
#include "tests/viewer/ui/ViewerUiFixture.h"
#include "viewer/ViewerProfile.h"
#include "viewer/ui/AboutDlg.h"
#include "viewer/ui/OneTime.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"
#include "items/ui/EditDialog.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/menu.h>
#include <wx/splitter.h>

#include <sys/stat.h>

namespace {

using viewertest::Child;
using viewertest::PlaceItemFile;
using viewertest::Shop;
using viewertest::TreeTexts;

// One item, and the seller's two company texts.
Shop WithCompanyTexts(const wxString& about, const wxString& returns)
{
    Shop shop;
    // The fields of an item line are category, sub-category, file, keywords, description and
    // label; the last three are empty here.
    shop.lines = {"A\tB\t@a.jpg\t\t\t"};
    shop.aboutText = about;
    shop.returnText = returns;
    return shop;
}

wxString PublishFolder(const wxString& name, const wxString& company, const StringList& items)
{
    // Publishes the given item lines under a company name and returns the folder's path. The path
    // ends in a slash, so the tests add file names to it directly.
    Shop shop;
    shop.company = company;
    shop.lines = items;
    return shop.Publish(name);
}

// The command ids of a bar in order, -1 for a separator, 0 for a control.
std::vector<int> BarCommands(wxAuiToolBar* bar)
{
    std::vector<int> out;
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
        if (tool->GetKind() == wxITEM_SEPARATOR)
            out.push_back(-1);
        else
            out.push_back(tool->GetId() + 30000);
    }
    return out;
}

class ViewerFrameTest : public viewertest::ViewerUiTest
{
};

}  // namespace

TEST_F(ViewerFrameTest, StartsOnThePublishedFolder)
{
    const wxString folder = PublishFolder("shop", "Ann's Rings",
                                          {"Rings\tGold\t@a.jpg\tkw\tdesc\tGold band", "Rings\tGold\t@b.jpg\t\t\t",
                                           "Rings\tSilver\t@c.jpg\t\t\t", "Tools\tSaws\t@d.jpg\t\t\tSaw"});
    Start(folder);
    EXPECT_EQ(frame->GetTitle(), "Welcome to the Ann's Rings CD catalog");
    // The leading spaces give the depth in the tree. An item shows its label, or its file name
    // when the label is empty, as b.jpg and c.jpg do.
    EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"Rings", " Gold", "  Gold band", "  b.jpg",
                                                    " Silver", "  c.jpg", "Tools", " Saws", "  Saw"}));
    EXPECT_EQ(frame->ItemHandleCount(), 4u);
    // The first category is selected.
    EXPECT_EQ(frame->Tree()->GetItemText(frame->Tree()->GetSelection()), "Rings");
    // Making the tree selects its first category, and that selection already writes the status
    // text.
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(CViewerFrame::kWorkingPane), "Selected item has changed to Rings");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(CViewerFrame::kImagePane), folder + "cdif.mox");
    EXPECT_EQ(frame->HomeFolder(), folder);
    EXPECT_TRUE(frame->IsItemListShown());
}

TEST_F(ViewerFrameTest, ShortCompanyNameLeavesTheTitle)
{
    // Neither a two-letter name nor an empty one gets into the title, which keeps its general
    // greeting.
    for (const char* company : {"AB", ""}) {
        const wxString folder = PublishFolder("shop", company, {"A\tB\t@a.jpg\t\t\t"});
        Start(folder);
        EXPECT_EQ(frame->GetTitle(), "Welcome to our catalog on CD.") << company;
        frame->Destroy();
        // A top-level window is deleted some time after Destroy(), so the pointer is cleared at
        // once and nothing here can reach the old frame through it.
        frame = nullptr;
    }
}

TEST_F(ViewerFrameTest, MissingCopyIsReportedAndTheCatalogIsEmpty)
{
    const wxString folder = testenv::NewFolder("empty") + "/";
    // The frame is made directly inside WithDialogs(), because the message already comes up while
    // it is being constructed.
    guitest::WithDialogs([&] { frame = new CViewerFrame(folder, programFolder); },
                         guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                             EXPECT_EQ(d.m_message, folder + "cdif.mox\nCannot find this file.\nPlease verify "
                                                             "that the correct path and file name are given.");
                             return wxID_OK;
                         }));
    // The frame stays usable after the message, with nothing in its tree.
    EXPECT_TRUE(TreeTexts(frame->Tree()).empty());
}

TEST_F(ViewerFrameTest, TreePicturesAndColours)
{
    Shop shop;
    // The third category differs from the first in its letters' case alone. It gets the pictures
    // of an ordinary category, so the special name has to match exactly.
    shop.lines = {"General Documents and Papers\tLetters\t@a.jpg\t\t\t", "Jewelry\tRings\t@b.jpg\t\t\t",
                  "general documents and papers\tX\t@c.jpg\t\t\t", "Jewelry\tPins\t@d.jpg\t\t\t"};
    Start(shop.Publish("icons"));
    wxTreeCtrlBase* tree = frame->Tree();
    const wxTreeItemId root = tree->GetRootItem();
    struct Case
    {
        const char* category;
        int normal;
        int selected;
    };
    for (const Case& c : {Case{"General Documents and Papers", 5, 4}, Case{"Jewelry", 8, 8},
                          Case{"general documents and papers", 8, 8}}) {
        SCOPED_TRACE(c.category);
        const wxTreeItemId node = Child(tree, root, c.category);
        ASSERT_TRUE(node.IsOk());
        EXPECT_EQ(tree->GetItemImage(node, wxTreeItemIcon_Normal), c.normal);
        EXPECT_EQ(tree->GetItemImage(node, wxTreeItemIcon_Selected), c.selected);
        EXPECT_TRUE(tree->IsBold(node));
        EXPECT_TRUE(tree->IsExpanded(node));
        wxTreeItemIdValue cookie;
        const wxTreeItemId sub = tree->GetFirstChild(node, cookie);
        EXPECT_EQ(tree->GetItemImage(sub), 11);
        // Categories start open and sub-categories closed, so a fresh catalog shows two levels.
        EXPECT_FALSE(tree->IsExpanded(sub));
        EXPECT_EQ(tree->GetItemImage(tree->GetFirstChild(sub, cookie)), 6);
    }
    // No tree colour of its own: the colour of new categories stays.
    EXPECT_EQ(tree->GetBackgroundColour(), wxColour(249, 211, 134));

    // 100 counts as no colour and leaves the default. 0x00336699 is read with red in the lowest
    // byte: 0x99 red, 0x66 green, 0x33 blue.
    for (long colour : {100L, 0x00336699L}) {
        shop.treeColour = colour;
        frame->Destroy();
        Start(shop.Publish("coloured"));
        EXPECT_EQ(frame->Tree()->GetBackgroundColour(),
                  colour > 100 ? wxColour(0x99, 0x66, 0x33) : wxColour(249, 211, 134))
            << colour;
    }
}

TEST_F(ViewerFrameTest, OpenReplacesTreeAndTitle)
{
    const wxString first = PublishFolder("first", "First Shop", {"A\tB\t@a.jpg\t\t\t"});
    const wxString second = PublishFolder("second", "Second Shop", {"C\tD\t@c.jpg\t\t\tSee"});
    Start(first);
    // The three commands do the same, the merge one included. From the second round on, the same
    // catalog is opened over itself, which must not add a second C to the tree.
    for (int command : {int(yolcmd::ID_FILE_OPEN), int(yolcmd::ID_MERGE_ITEM_LISTS), int(yolcmd::ID_OPEN_ALSO)}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(IsCommandHandled(command));
        guitest::WithDialogs([&] { Command(command); }, guitest::ChooseFile(second + "cdif.mox"));
        EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"C", " D", "  See"}));
        EXPECT_EQ(frame->GetTitle(), "Catalog Viewer - cdif.mox");
        EXPECT_EQ(frame->StartFolder(), second);
        // Item files, the video and page pictures are found in the new folder.
        EXPECT_EQ(frame->HomeFolder(), second);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(CViewerFrame::kImagePane), "cdif.mox");
    }
    // Cancel changes nothing.
    guitest::WithDialogs([&] { Command(yolcmd::ID_FILE_OPEN); }, guitest::ChooseFile(wxString(), wxID_CANCEL));
    // The tree of the last round is still there.
    EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"C", " D", "  See"}));
}

TEST_F(ViewerFrameTest, OpenFromTheMenuEntry)
{
    const wxString first = PublishFolder("first", "First Shop", {"A\tB\t@a.jpg\t\t\t"});
    const wxString second = PublishFolder("second", "Second Shop", {"C\tD\t@c.jpg\t\t\tSee"});
    Start(first);
    guitest::WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_OPEN); }, guitest::ChooseFile(second + "cdif.mox"));
    EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"C", " D", "  See"}));
    EXPECT_EQ(frame->GetTitle(), "Catalog Viewer - cdif.mox");
}

TEST_F(ViewerFrameTest, SaveAfterOpenAsksForANewFile)
{
    const wxString first = PublishFolder("first", "First Shop", {"A\tB\t@a.jpg\tkw\td\tLabel"});
    const wxString second = PublishFolder("second", "Second Shop", {"C\tD\t@c.jpg\tkw\td\tSee"});
    Start(first);
    guitest::WithDialogs([&] { Command(yolcmd::ID_FILE_OPEN); }, guitest::ChooseFile(second + "cdif.mox"));
    // The catalog's bytes before the save, kept to show afterwards that not one of them was
    // changed.
    const std::string published = testenv::ReadFile(second + "cdif.mox");

    // Ctrl+S would write three fields over the catalog: it asks for a file,
    // offering the opened one.
    const wxString list = testenv::NewFolder("lists") + "/mine";
    guitest::WithDialogs([&] { Key("Ctrl+S"); }, guitest::Answer<wxFileDialog>([&](wxFileDialog& d) {
                             EXPECT_EQ(d.GetFilename(), "cdif.mox");
                             EXPECT_TRUE(d.HasFlag(wxFD_OVERWRITE_PROMPT));
                             d.SetPath(list);
                             // The file chooser may take the new path over with a delay, so the
                             // answer waits until the path reads back before it closes with OK.
                             guitest::WaitFor([&] { return d.GetPath() == list; }, 1000);
                             return wxID_OK;
                         }));
    EXPECT_EQ(testenv::ReadFile(second + "cdif.mox"), published);
    // The default extension is added.
    EXPECT_EQ(testenv::ReadFile(list + ".mox"),
              std::string("\xE1\x10\x00\x00\r\nC\tD\tData\\c.jpg\r\n", 22));
    // A successful Save As makes the new file the current one, which is what lets the saves below
    // go straight to it.
    EXPECT_EQ(frame->CatalogPath(), list + ".mox");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(CViewerFrame::kImagePane), "mine.mox");

    // The list Save As wrote is saved in place, by the key and both commands.
    for (int command : {0, int(yolcmd::ID_FILE_SAVE), int(yolcmd::ID_SAVE_ALSO)}) {
        // The file is spoiled before each round, so that a save that writes nothing cannot pass.
        // No answers are given to WithDialogs(), since no dialog is expected any more.
        testenv::WriteFile(list + ".mox", "changed");
        guitest::WithDialogs([&] { command ? Command(command) : Key("Ctrl+S"); });
        EXPECT_EQ(testenv::ReadFile(list + ".mox"),
                  std::string("\xE1\x10\x00\x00\r\nC\tD\tData\\c.jpg\r\n", 22))
            << command;
    }
}

TEST_F(ViewerFrameTest, SaveWithNothingChosenRunsSaveAs)
{
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    const std::string published = testenv::ReadFile(frame->StartFolder() + "cdif.mox");
    // The start-up copy is no file the reader chose: Save asks.
    guitest::WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_SAVE); },
                         guitest::Answer<wxFileDialog>([&](wxFileDialog& d) {
                             // No name is offered, unlike after File Open, where the opened
                             // cdif.mox is.
                             EXPECT_EQ(d.GetFilename(), "");
                             return wxID_CANCEL;
                         }));
    EXPECT_EQ(testenv::ReadFile(frame->StartFolder() + "cdif.mox"), published);
    // The cancelled dialog leaves no file chosen, so the next Save would ask again.
    EXPECT_EQ(frame->CatalogPath(), "");
}

TEST_F(ViewerFrameTest, AFailedSaveLeavesTheOldFileWhole)
{
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    const wxString path = testenv::NewFolder("lists") + "/old.mox";
    testenv::WriteFile(path, "old list");
    // Read-only for everyone, so that writing to the file fails for an ordinary user. Root is not
    // held back by the mode, and the test would then see no failure.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    guitest::WithDialogs([&] { ClickMenu(yolcmd::ID_FILE_SAVE_AS); }, guitest::ChooseFile(path),
                         guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                             EXPECT_TRUE(d.m_message.Contains(path)) << d.m_message;
                             return wxID_OK;
                         }));
    EXPECT_EQ(testenv::ReadFile(path), "old list");
    // The path whose save failed is not taken over as the current file, so a later Save does not
    // go there.
    EXPECT_EQ(frame->CatalogPath(), "");
}

TEST_F(ViewerFrameTest, CatalogInfoMenuFollowsTheCompanyTexts)
{
    Shop shop = WithCompanyTexts("We sell rings.\n", "Within 30 days.\n");
    Start(shop.Publish("full"));
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabelText(2), "Catalog Info");
    EXPECT_TRUE(MenuEnabled(yolcmd::ID_ABOUT_US));
    EXPECT_TRUE(MenuEnabled(yolcmd::ID_RETURN_POLICY));
    // Without a background picture About Us names the catalog (the pages
    // themselves are tested with the item commands).
    guitest::WithDialogs([&] { ClickMenu(yolcmd::ID_ABOUT_US); },
                         guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                             // The helper sets no company, so the name in this message is the one
                             // a Shop has by default.
                             EXPECT_EQ(d.m_message, "The Ann's Rings E-Catalog.\n");
                             return wxID_OK;
                         }));

    // No About Us text grays its entry; no return policy removes its entry
    // for the rest of the run.
    shop.aboutText.clear();
    shop.returnText.clear();
    const wxString bare = shop.Publish("bare");
    guitest::WithDialogs([&] { Command(yolcmd::ID_FILE_OPEN); }, guitest::ChooseFile(bare + "cdif.mox"));
    EXPECT_EQ(frame->CatalogPath(), bare + "cdif.mox");
    EXPECT_EQ(frame->Catalog().m_aboutUsText, "");
    // FindItem() still finds About Us, although grayed, but no longer finds the return policy: one
    // entry is disabled, the other is gone from the menu.
    EXPECT_TRUE(bar->FindItem(CmdId(yolcmd::ID_ABOUT_US)));
    EXPECT_FALSE(MenuEnabled(yolcmd::ID_ABOUT_US));
    EXPECT_FALSE(bar->FindItem(CmdId(yolcmd::ID_RETURN_POLICY)));

    shop.aboutText = "Back.\n";
    shop.returnText = "Back too.\n";
    // Both texts are back in this catalog. About Us follows the catalog and is enabled again,
    // while the removed entry is not put back.
    const wxString again = shop.Publish("again");
    guitest::WithDialogs([&] { Command(yolcmd::ID_FILE_OPEN); }, guitest::ChooseFile(again + "cdif.mox"));
    EXPECT_TRUE(MenuEnabled(yolcmd::ID_ABOUT_US));
    EXPECT_FALSE(bar->FindItem(CmdId(yolcmd::ID_RETURN_POLICY)));
}

TEST_F(ViewerFrameTest, ToolBarsHoldTheirButtonsInOrder)
{
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    // Comparing the whole list checks the separators and the order along with the buttons.
    EXPECT_EQ(BarCommands(frame->ToolBar(yolcmd::Main)),
              (std::vector<int>{32847, -1, 32839, 32787, -1, 32829, -1, 57607}));
    EXPECT_EQ(BarCommands(frame->ToolBar(yolcmd::ViewItems)),
              (std::vector<int>{32840, -1, 42793, 32821, 32822, 32794, 32795, 32805, 32806, -1, 32830, 32832, 32846}));
    // The page combo stands in the place of 32844.
    EXPECT_EQ(BarCommands(frame->ToolBar(yolcmd::Standard)),
              (std::vector<int>{32845, 32844, 32855, 32849, -1, 32848, -1, 32851, -1, 32852, 32854, -1, 32853}));
    EXPECT_EQ(frame->ToolBar(yolcmd::Standard)->FindControl(CmdId(32844)), frame->PageCombo());

    wxAuiManager& mgr = frame->AuiManager();
    EXPECT_EQ(mgr.GetPane(frame->ToolBar(yolcmd::Main)).dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(mgr.GetPane(frame->ToolBar(yolcmd::ViewItems)).dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(mgr.GetPane(frame->ToolBar(yolcmd::Standard)).dock_direction, wxAUI_DOCK_TOP);
    EXPECT_TRUE(mgr.GetPane(frame->ToolBar(yolcmd::Main)).IsShown());
    EXPECT_TRUE(mgr.GetPane(frame->ToolBar(yolcmd::ViewItems)).IsShown());
    // This catalog has no page lines, so the bar with the page buttons starts hidden.
    EXPECT_FALSE(mgr.GetPane(frame->ToolBar(yolcmd::Standard)).IsShown());
}

TEST_F(ViewerFrameTest, ButtonsAreEnabledExactlyWhileHandled)
{
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    wxAuiManager& mgr = frame->AuiManager();
    // The Standard bar is hidden for this catalog; it is shown by hand, since its buttons can be
    // clicked with the real mouse only while they are on the screen. Update() puts the change into
    // effect.
    mgr.GetPane(frame->ToolBar(yolcmd::Standard)).Show();
    mgr.Update();
    guitest::Yield(50);
    int enabled = 0;
    for (int which = 0; which < yolcmd::BarCount; ++which) {
        wxAuiToolBar* bar = frame->ToolBar(yolcmd::Bar(which));
        // The buttons' state is refreshed now instead of at the next idle time, so that it can be
        // compared with the handlers right away.
        bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
            // Separators and the page combo, which is a window of its own, are no buttons to
            // click.
            if (tool->GetKind() == wxITEM_SEPARATOR || tool->GetWindow())
                continue;
            const int command = tool->GetId() + 30000;
            SCOPED_TRACE(command);
            const bool handled = IsCommandHandled(command);
            EXPECT_EQ(bar->GetToolEnabled(tool->GetId()), handled);
            enabled += handled;
            // A click reaches the frame only when the button is enabled.
            CommandProbe probe(frame, command);
            // A real mouse click, so a disabled button has to swallow it and leave the probe at 0.
            realinput::ClickTool(bar, tool->GetId());
            guitest::Yield(5);
            EXPECT_EQ(probe.Hits(), handled ? 1 : 0);
        }
    }
    // Toggle item list, Open Item, Next and Previous image, Expand,
    // Collapse, Zoom In and Out, Introduction page, Play Video, View Cart,
    // Index, Search, the five page buttons, Order Form, E-mail Order, Print
    // and Go Back; the others wait for their commands.
    EXPECT_EQ(enabled, 22);
    EXPECT_FALSE(IsCommandHandled(32845));
    EXPECT_FALSE(IsCommandHandled(32854));
}

TEST_F(ViewerFrameTest, MenuEntriesAndKeysReachTheirHandlers)
{
    Start(WithCompanyTexts("About.\n", "Returns.\n").Publish("shop"));
    frame->Tree()->SetFocus();
    // Walks the entries of the menus as the command table describes them, so a new entry is tested
    // without a change here. Rows owned by the frame must be enabled and work by click and by key;
    // the others must be disabled.
    for (const cmdtable::MenuEntry& e : cmdtable::MenuEntries(yolcmd::CommandTable(), yolcmd::Menus())) {
        // Entries without an id, which stand for no command, are passed over.
        if (!e.id)
            continue;
        SCOPED_TRACE(testing::Message() << e.id << " " << e.text);
        // The row is used without a test for null, so every menu id needs its row in the command
        // table.
        const yolcmd::CommandRow* row = yolcmd::FindCommand(e.id);
        const bool handled = row->owner == yolcmd::Owner::Frame;
        EXPECT_EQ(MenuEnabled(e.id), handled);
        if (!handled)
            continue;
        {
            // The probe lives in its own block and is gone before the key gets one, so the click
            // and the key are counted apart.
            CommandProbe probe(frame, e.id);
            ClickMenu(e.id);
            EXPECT_EQ(probe.Hits(), 1) << "click";
        }
        // An empty text means that the entry has no key.
        if (*e.accel) {
            CommandProbe probe(frame, e.id);
            Key(e.accel);
            EXPECT_EQ(probe.Hits(), 1) << e.accel;
        }
    }
    // The keys without menu entries.
    for (const auto& [accel, command] : {std::pair{"Ctrl+M", int(yolcmd::ID_MERGE_ITEM_LISTS)}}) {
        CommandProbe probe(frame, command);
        Key(accel);
        EXPECT_EQ(probe.Hits(), 1) << accel;
    }
}

TEST_F(ViewerFrameTest, ExpandAndCollapseTheSubcategories)
{
    Start(PublishFolder("shop", "Shop",
                        {"Rings\tGold\t@a.jpg\t\t\t", "Rings\tSilver\t@b.jpg\t\t\t", "Tools\tSaws\t@c.jpg\t\t\t"}));
    wxTreeCtrlBase* tree = frame->Tree();
    const wxTreeItemId rings = Child(tree, tree->GetRootItem(), "Rings");
    const wxTreeItemId tools = Child(tree, tree->GetRootItem(), "Tools");
    const wxTreeItemId subs[] = {Child(tree, rings, "Gold"), Child(tree, rings, "Silver"), Child(tree, tools, "Saws")};
    // Closed beforehand, to show that expanding opens the sub-categories beneath it without
    // opening Tools itself.
    tree->Collapse(tools);
    // Keys go to the window with the focus, so the tree has to have it before Shift+Q is sent.
    tree->SetFocus();
    Key("Shift+Q");
    for (const wxTreeItemId& sub : subs)
        EXPECT_TRUE(tree->IsExpanded(sub)) << tree->GetItemText(sub);
    // The categories themselves stay as they were.
    EXPECT_FALSE(tree->IsExpanded(tools));
    realinput::ClickTool(frame->ToolBar(yolcmd::ViewItems), CmdId(yolcmd::ID_COLLAPSE_LIST));
    guitest::Yield(10);
    for (const wxTreeItemId& sub : subs)
        EXPECT_FALSE(tree->IsExpanded(sub)) << tree->GetItemText(sub);
    // Collapsing closes the sub-categories; the category above them stays open.
    EXPECT_TRUE(tree->IsExpanded(rings));
}

TEST_F(ViewerFrameTest, ToggleItemListTwiceShowsTheTreeAgain)
{
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    wxAuiToolBar* bar = frame->ToolBar(yolcmd::ViewItems);
    // The same button hides the list at the first click and shows it at the second.
    realinput::ClickTool(bar, CmdId(yolcmd::ID_TOGGLE_ITEM_LIST));
    guitest::Yield(10);
    EXPECT_FALSE(frame->IsItemListShown());
    realinput::ClickTool(bar, CmdId(yolcmd::ID_TOGGLE_ITEM_LIST));
    guitest::Yield(10);
    EXPECT_TRUE(frame->IsItemListShown());
}

TEST_F(ViewerFrameTest, FormattedPagesShowTheStandardBarAndThePageCombo)
{
    Shop shop;
    shop.lines = {"A\tB\t@a.jpg\t\t\t"};
    // Page 1 takes its name from its H line, up to the tab: "Rings". Page 2 has no H line and is
    // called "Page 2". Page 3 is "Tools".
    shop.pageList = {"00001:  S4|Style 1", "00001:  HRings\t1|2", "00002:  S4|Style 2", "00003:  S4|Style 1",
                     "00003:  HTools", "00003:   A\tB\t@a.jpg\t\t\t"};
    Start(shop.Publish("pages"));
    EXPECT_TRUE(frame->FramesetMode());
    EXPECT_FALSE(frame->IsItemListShown());
    EXPECT_TRUE(frame->AuiManager().GetPane(frame->ToolBar(yolcmd::Standard)).IsShown());
    wxChoice* combo = frame->PageCombo();
    ASSERT_EQ(combo->GetCount(), 3u);
    EXPECT_EQ(combo->GetString(0), "Rings");
    EXPECT_EQ(combo->GetString(1), "Page 2");
    EXPECT_EQ(combo->GetString(2), "Tools");
    EXPECT_EQ(combo->GetSelection(), 0);
    // Setting the selection sends no event, so the choice is sent separately. Entries count from 0
    // and pages from 1, which makes entry 2 page 3.
    combo->SetSelection(2);
    wxCommandEvent choose(wxEVT_CHOICE, combo->GetId());
    choose.SetEventObject(combo);
    choose.SetInt(2);
    combo->ProcessWindowEvent(choose);
    EXPECT_EQ(frame->CurrentPage(), 3);

    // A catalog of one page leaves the combo as it was.
    shop.pageList = {"00001:  S4|Style 1", "00001:  HOnly"};
    const wxString one = shop.Publish("one");
    guitest::WithDialogs([&] { Command(yolcmd::ID_FILE_OPEN); }, guitest::ChooseFile(one + "cdif.mox"));
    // The three names still there are those of the catalog opened before.
    EXPECT_EQ(combo->GetCount(), 3u);
}

TEST_F(ViewerFrameTest, PageModeFlagHidesTheTreeOnly)
{
    Shop shop;
    shop.lines = {"A\tB\t@a.jpg\t\t\t"};
    // The option hides the item list like a page catalog does. Without page lines there is nothing
    // to page through, so the Standard bar stays hidden as well.
    shop.options.viewerFullScreen = 1;
    Start(shop.Publish("fullscreen"));
    EXPECT_FALSE(frame->IsItemListShown());
    EXPECT_FALSE(frame->AuiManager().GetPane(frame->ToolBar(yolcmd::Standard)).IsShown());
}

TEST_F(ViewerFrameTest, StartHintOnlyWhenTheCatalogAsks)
{
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        Shop shop;
        shop.lines = {"A\tB\t@a.jpg\t\t\t"};
        shop.options.indexMessageOnCd = flag;
        Start(shop.Publish("hint"));
        int shown = 0;
        if (flag) {
            // The hint is run by a direct call, inside WithDialogs() so that its dialog is
            // answered.
            guitest::WithDialogs([&] { frame->RunStartHint(); }, guitest::Answer<COneTime>([&](COneTime& d) {
                                     ++shown;
                                     EXPECT_EQ(d.GetTitle(), "Please Read");
                                     EXPECT_TRUE(d.FindWindow(wxID_OK));
                                     return wxID_OK;
                                 }));
        } else {
            // Without answers, since no dialog is expected for a catalog that does not ask for the
            // hint.
            guitest::WithDialogs([&] { frame->RunStartHint(); });
        }
        EXPECT_EQ(shown, flag);
        frame->Destroy();
        frame = nullptr;
    }
}

TEST_F(ViewerFrameTest, LoadsTheCustomerProfileAtStart)
{
    viewer::ViewerProfile saved;
    saved.m_firstName = "Ann";
    saved.m_shippingZip = "44101";
    CRegistry reg;
    // Saved before the frame exists, because the profile is read as the frame starts.
    ASSERT_TRUE(viewer::SaveCustomerAddress(reg, saved));
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    EXPECT_EQ(frame->Profile().m_firstName, "Ann");
    EXPECT_EQ(frame->Profile().m_shippingZip, "44101");
}

TEST_F(ViewerFrameTest, AboutNamesTheSellerAndTheirAddress)
{
    struct Case
    {
        const char* email;
        const char* text;
        const char* target;
    };
    // With an address, the dialog shows it in a sentence and links to it with "mailto:" in front.
    // Without one, the text is a single space and the link has no target.
    for (const Case& c : {Case{"ann@example.org", "Click here to e-mail us at:  ann@example.org",
                               "mailto:ann@example.org"},
                          Case{"", " ", ""}}) {
        SCOPED_TRACE(c.email);
        Shop shop;
        shop.lines = {"A\tB\t@a.jpg\t\t\t"};
        const wxString folder = shop.Publish("about");
        // The seller's e-mail address is the sixteenth company string.
        catalog::Catalog creator;
        creator.m_companyInfo[0] = "Ann's Rings";
        creator.m_companyInfo[15] = c.email;
        wxString reason;
        // This writes a new copy over the one that Publish() made, under the same name, and has to
        // be done before the frame reads the folder.
        ASSERT_TRUE(creator.SavePublishedCopy(folder + viewer::kCopyFileName, shop.options, reason)) << reason;
        Start(folder);
        guitest::WithDialogs([&] { Key("Ctrl+F7"); }, guitest::Answer<CAboutDlg>([&](CAboutDlg& d) {
                                 EXPECT_EQ(d.GetTitle(), "About Yolaria 2.0");
                                 EXPECT_EQ(d.FindWindow(CAboutDlg::IDC_COMPANY)->GetLabel(), "Ann's Rings");
                                 EXPECT_EQ(d.MailText(), c.text);
                                 EXPECT_EQ(d.MailTarget(), c.target);
                                 return wxID_OK;
                             }));
        frame->Destroy();
        frame = nullptr;
    }
}

TEST_F(ViewerFrameTest, WebSiteGoesToTheBrowserOnlyAsAWebAddress)
{
    struct Case
    {
        const char* site;
        const char* opened;  // what xdg-open got, "" when the browser starts bare
    };
    // A recording starts with the number of arguments, followed by each on its own line: "1" and
    // the address for xdg-open. An empty text means that the address is refused and the browser is
    // started with no argument, which is recorded as "0".
    const Case cases[] = {
        {"https://ann.example.org/", "1\nhttps://ann.example.org/\n"},
        {"http://ann.example.org/", "1\nhttp://ann.example.org/\n"},
        // An address that only mentions http is no web address.
        {"file:///etc/http.conf", ""},
        {"www.ann.example.org", ""},
    };
    FakePrograms fakes;
    // Both programs are faked, so a test run starts no real browser whichever way the frame takes.
    fakes.Add("xdg-open");
    fakes.Add("x-www-browser");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        // The recordings of the round before are deleted; otherwise they would pass for launches
        // of this one.
        for (const char* program : {"xdg-open", "x-www-browser"})
            wxRemoveFile(fakes.Folder() + "/" + program + ".args");
        Shop shop;
        shop.lines = {"A\tB\t@a.jpg\t\t\t"};
        shop.options.projectUrl = c.site;
        Start(shop.Publish("web"));
        ClickMenu(yolcmd::ID_ACCESS_WEB_SITE);
        if (*c.opened) {
            EXPECT_EQ(fakes.Recorded("xdg-open"), c.opened);
            EXPECT_FALSE(fakes.Ran("x-www-browser"));
        } else {
            EXPECT_EQ(fakes.Recorded("x-www-browser"), "0\n");
            EXPECT_FALSE(fakes.Ran("xdg-open"));
        }
        frame->Destroy();
        frame = nullptr;
    }
}

TEST_F(ViewerFrameTest, CompanionProgramOnlyFromTheViewersFolder)
{
    FakePrograms onPath;
    // A program of the right name, but found through the search path and not in the viewer's
    // folder. It must not be started.
    onPath.Add("DosView");
    Start(PublishFolder("shop", "Shop", {"A\tB\t@a.jpg\t\t\t"}));
    Key("Ctrl+B");
    // Time for a wrong launch to leave its recording before the check looks for it.
    guitest::Yield(200);
    EXPECT_FALSE(onPath.Ran("DosView"));

    // A companion beside the viewer runs.
    const std::string script = "#!/bin/sh\necho ran > \"$0.ran.part\"\n/bin/mv \"$0.ran.part\" \"$0.ran\"\n";
    testenv::WriteFile(programFolder + "/DosView", script);
    // A file written as plain text has no execute permission; without it the companion could not
    // be started.
    ASSERT_EQ(chmod((programFolder + "/DosView").fn_str(), 0700), 0);
    Key("Ctrl+B");
    EXPECT_TRUE(guitest::WaitFor([&] { return wxFileName::FileExists(programFolder + "/DosView.ran"); }, 10000));
}

namespace {

// A copy with sub-folder paths, as an older copy holds them (the creator's
// copies name every item file straight under "Data\").
wxString WriteOldCopy(const wxString& name)
{
    const wxString folder = testenv::NewFolder(name) + "/";
    // The length is given because the bytes include zeros, at which the string would otherwise
    // end.
    std::string bytes("\xE1\x10\x00\x00\r\n", 6);
    // Holds what the tests need from an older catalog: an item with all its texts, one with a
    // description but no label, one with neither, a pair without an item ("Tools", "Hammers"), and
    // a web link. The link's record begins with category, sub-category and stored path run
    // together, which is how it is tied to the Band item.
    for (const char* line : {"Rings\tGold\tData\\sub\\band.jpg\tgold words\tA band\tBand",
                             "Rings\tSilver\tData\\pin.jpg\tsilver\tPin\t", "Tools\tSaws\tData\\sub\\saw.jpg\t\t\t",
                             "CODE:12398", "Tools\tHammers", "CODE:7200", "CODE:7300",
                             "RingsGoldData\\sub\\band.jpg\tRE\tweblink\thttp://example.com/band?a=1&b=2",
                             "CODE:9P77"})
        bytes += std::string(line) + "\r\n";
    testenv::WriteFile(folder + viewer::kCopyFileName, bytes);
    // The files are really made, since selecting an item opens it and a missing one would bring up
    // a message.
    for (const char* file : {"Data/sub/band.jpg", "Data/pin.jpg", "Data/sub/saw.jpg"})
        PlaceItemFile(folder + file);
    return folder;
}

wxTreeItemId ItemNode(wxTreeCtrlBase* tree, const wxString& category, const wxString& subcategory,
                      const wxString& text)
{
    // Goes down one level per name. The last text is what the tree shows: the label, or without
    // one the file's path below Data, as in "sub\saw.jpg".
    return Child(tree, Child(tree, Child(tree, tree->GetRootItem(), category), subcategory), text);
}

}  // namespace

TEST_F(ViewerFrameTest, SelectionSetsTheCurrentFolderAndTitle)
{
    Start(PublishFolder("shop", "Shop",
                        {"Rings\tGold\t@a.jpg\tk\td\tBand", "Rings\tSilver\t@b.jpg\t\t\t",
                         "Tools\tSaws\t@c.jpg\t\t\t"}));
    CViewerTree* tree = frame->Tree();
    // The first category is selected as it is made: its first sub-category
    // is the current one.
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Rings");
    EXPECT_EQ(tree->Current().category, "Rings");
    EXPECT_EQ(tree->Current().subcategory, "Gold");
    // Three items were published, and categories and sub-categories add nothing to this count.
    EXPECT_EQ(tree->ItemHandles().size(), 3u);

    tree->SelectItem(ItemNode(tree, "Rings", "Silver", "b.jpg"));
    guitest::Yield();
    EXPECT_EQ(tree->Current().subcategory, "Silver");
    EXPECT_EQ(tree->ItemTitle(), "Rings - Silver");
    // Category and sub-category run together without a separator, the same form in which a
    // property record such as the web link begins.
    EXPECT_EQ(tree->ItemKeyPrefix(), "RingsSilver");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(CViewerFrame::kWorkingPane), "Selected item has changed to b.jpg");

    // A sub-category is chosen here and not an item: the current folder follows, the item's title
    // does not.
    tree->SelectItem(Child(tree, Child(tree, tree->GetRootItem(), "Tools"), "Saws"));
    guitest::Yield();
    EXPECT_EQ(tree->Current().category, "Tools");
    EXPECT_EQ(tree->Current().subcategory, "Saws");
    // The title and key stay those of the last item.
    EXPECT_EQ(tree->ItemTitle(), "Rings - Silver");
}

TEST_F(ViewerFrameTest, ACategoryWhoseFirstLineHadNoFileStillGetsItsItems)
{
    const wxString folder = testenv::NewFolder("gap") + "/";
    std::string bytes("\xE1\x10\x00\x00\r\n", 6);
    // Rings and Gold are first met on a line with an empty file field. The next line must still
    // find its folders made and put a.jpg there.
    for (const char* line : {"Rings\tGold\t\t\t\t", "Rings\tGold\tData\\a.jpg\t\t\t", "Rings\tSilver\tData\\b.jpg\t\t\t",
                             "CODE:12398"})
        bytes += std::string(line) + "\r\n";
    testenv::WriteFile(folder + viewer::kCopyFileName, bytes);
    Start(folder);
    EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"Rings", " Gold", "  a.jpg", " Silver", "  b.jpg"}));
    // All three lines are kept as records; the one without a file just has no node in the tree.
    EXPECT_EQ(frame->Catalog().m_itemRecords.size(), 3u);
}

TEST_F(ViewerFrameTest, ItemInformationShowsTheItemInItsCategory)
{
    Start(WriteOldCopy("old"));
    CViewerTree* tree = frame->Tree();
    tree->SelectItem(ItemNode(tree, "Rings", "Gold", "Band"));
    guitest::Yield();
    bool shown = false;
    wxTEST_DIALOG(Command(yolcmd::ID_VIEW_ITEM_INFORMATION), guitest::Answer<CEditDialog>([&](CEditDialog& d) {
                      shown = true;
                      // Called by hand, so that the fields and lists read below have been filled.
                      d.OnInitDialog();
                      EXPECT_EQ(d.GetTitle(), "Dossum Item Selection");
                      auto text = [&d](int id) { return wxDynamicCast(d.FindWindow(id), wxTextCtrl); };
                      // Stored as "Data\sub\band.jpg"; the dialog shows the path without the Data
                      // folder.
                      EXPECT_EQ(text(CEditDialog::IDC_FILE_NAME)->GetValue(), "sub\\band.jpg");
                      EXPECT_EQ(text(CEditDialog::IDC_KEYWORDS)->GetValue(), "gold words");
                      EXPECT_EQ(text(CEditDialog::IDC_DESCRIPTION)->GetValue(), "A band");
                      // The viewer uses the dialog to show an item, not to change it: the texts
                      // are read-only and Cancel, below, is disabled.
                      EXPECT_FALSE(text(CEditDialog::IDC_KEYWORDS)->IsEditable());
                      wxListBox* categories = d.GetCategoryList();
                      EXPECT_EQ(categories->GetCount(), 2u);
                      EXPECT_EQ(categories->GetStringSelection(), "Rings");
                      EXPECT_FALSE(d.FindWindow(wxID_CANCEL)->IsEnabled());
                      return wxID_OK;
                  }));
    EXPECT_TRUE(shown);

    // The second category is selected by its place; its pairs from the
    // catalog join the template.
    tree->SelectItem(ItemNode(tree, "Tools", "Saws", "sub\\saw.jpg"));
    guitest::Yield();
    wxTEST_DIALOG(Command(yolcmd::ID_VIEW_ITEM_INFORMATION), guitest::Answer<CEditDialog>([&](CEditDialog& d) {
                      d.OnInitDialog();
                      EXPECT_EQ(d.GetCategoryList()->GetSelection(), 1);
                      wxListBox* subs = d.GetSubcategoryList();
                      // No item is filed under Hammers. The name can come only from the catalog's
                      // line that holds the pair alone.
                      EXPECT_NE(subs->FindString("Hammers", true), wxNOT_FOUND);
                      return wxID_OK;
                  }));

    // An item stored as a bare name only opens or closes its node.
    const wxTreeItemId silver = Child(tree, Child(tree, tree->GetRootItem(), "Rings"), "Silver");
    // The node selected here is a sub-category, so there is no item whose information could be
    // shown.
    tree->SelectItem(silver);
    guitest::Yield();
    const bool expanded = tree->IsExpanded(silver);
    wxTEST_DIALOG(Command(yolcmd::ID_VIEW_ITEM_INFORMATION), ExpectNoDialog());
    // Compared with the state read just before, so the check holds whether the node was open or
    // closed.
    EXPECT_NE(tree->IsExpanded(silver), expanded);
}

TEST_F(ViewerFrameTest, ContextMenuOffersTheItemsWebLink)
{
    Start(WriteOldCopy("old"));
    CViewerTree* tree = frame->Tree();
    // Builds the menu for the selected item and returns its entries as command id and text,
    // without separators. The menu is deleted when the function ends, so the texts are copied out.
    auto entries = [this] {
        std::vector<std::pair<int, wxString>> out;
        const std::unique_ptr<wxMenu> menu = frame->BuildContextMenu();
        for (wxMenuItem* item : menu->GetMenuItems())
            // The menu's title stands first on some desktops.
            if (!item->IsSeparator() && item->GetItemLabelText() != "Which  Action?")
                out.emplace_back(item->GetId() + 30000, item->GetItemLabelText());
        return out;
    };
    tree->SelectItem(ItemNode(tree, "Rings", "Gold", "Band"));
    guitest::Yield();
    auto withLink = entries();
    ASSERT_EQ(withLink.size(), 3u);
    EXPECT_EQ(withLink[0].first, int(yolcmd::ID_OPEN_ITEM));
    EXPECT_EQ(withLink[1].first, int(yolcmd::ID_VIEW_ITEM_INFORMATION));
    EXPECT_EQ(withLink[2].first, int(yolcmd::ID_VIEW_WEB_SITE));
    // The label shows the address itself. GetItemLabelText() takes out the marks for underlined
    // letters, so the "&" before "b=2" is here only if the label was written with it doubled.
    EXPECT_EQ(withLink[2].second, "http://example.com/band?a=1&b=2");

    tree->SelectItem(ItemNode(tree, "Rings", "Silver", "pin.jpg"));
    guitest::Yield();
    // No web link record begins with this item's folders and path, so the third entry is left out.
    EXPECT_EQ(entries().size(), 2u);
}

TEST_F(ViewerFrameTest, NewEntryFilesAFileUnderTheChosenFolders)
{
    Start(WriteOldCopy("old"));
    const wxString picture = testenv::NewFolder("mine") + "/note.txt";
    testenv::WriteFile(picture, "a note");
    const size_t before = frame->Catalog().m_itemRecords.size();

    // Cancel in the file dialog, then in the item dialog: nothing changes.
    guitest::WithDialogs([&] { Key("Ctrl+N"); }, guitest::ChooseFile(picture, wxID_CANCEL));
    // Insert is a second key for the same command as Ctrl+N. The file is chosen this time, and it
    // is the item dialog that is cancelled.
    guitest::WithDialogs([&] { Key("Insert"); }, guitest::ChooseFile(picture),
                         guitest::Answer<CEditDialog>([](CEditDialog&) { return wxID_CANCEL; }));
    EXPECT_EQ(frame->Catalog().m_itemRecords.size(), before);

    // A known category and a new sub-category: one new node under it.
    guitest::WithDialogs([&] { Key("Ctrl+N"); }, guitest::ChooseFile(picture),
                         guitest::Answer<CEditDialog>([&](CEditDialog& d) {
                             d.OnInitDialog();
                             EXPECT_EQ(d.GetTitle(), "Dossum Item Selection");
                             EXPECT_EQ(wxDynamicCast(d.FindWindow(CEditDialog::IDC_FILE_NAME), wxTextCtrl)->GetValue(),
                                       picture);
                             // The catalog's categories in their order, the first chosen.
                             EXPECT_EQ(d.GetCategoryList()->GetString(0), "Rings");
                             EXPECT_EQ(d.GetCategoryList()->GetSelection(), 0);
                             // The category comes first, because the sub-categories offered belong
                             // to the chosen category and Hammers is one of Tools.
                             guitest::ChooseLine(d.GetCategoryList(), "Tools");
                             guitest::ChooseLine(d.GetSubcategoryList(), "Hammers");
                             return guitest::Press(d, wxID_OK);
                         }));
    CViewerTree* tree = frame->Tree();
    ASSERT_EQ(frame->Catalog().m_itemRecords.size(), before + 1);
    // The new record has the full path of the reader's own file, not one below Data, followed by
    // empty keywords, description and label.
    EXPECT_EQ(frame->Catalog().m_itemRecords.back(), "Tools\tHammers\t" + picture + "\t\t\t\n");
    EXPECT_TRUE(ItemNode(tree, "Tools", "Hammers", picture).IsOk());
    EXPECT_EQ(frame->State().itemPaths.back(), picture);

    // OK with the lists untouched: the first category, no sub-category chosen.
    guitest::WithDialogs([&] { Key("Ctrl+N"); }, guitest::ChooseFile(picture),
                         guitest::Answer<CEditDialog>([](CEditDialog& d) {
                             d.OnInitDialog();
                             return guitest::Press(d, wxID_OK);
                         }));
    // The category chosen at the start, Rings, is used as it stands. No sub-category is chosen, so
    // the item goes into one made for such items.
    EXPECT_EQ(frame->Catalog().m_itemRecords.back(), "Rings\tUnassigned Sub-Category\t" + picture + "\t\t\t\n");
    EXPECT_TRUE(ItemNode(tree, "Rings", "Unassigned Sub-Category", picture).IsOk());
}

TEST_F(ViewerFrameTest, NewEntryInAnEmptyCatalogMakesTheUnassignedFolders)
{
    Start(PublishFolder("empty", "Shop", {}));
    const wxString file = testenv::NewFolder("mine") + "/song.mp3";
    testenv::WriteFile(file, "x");
    guitest::WithDialogs([&] { Command(yolcmd::ID_NEW_ENTRY); }, guitest::ChooseFile(file),
                         guitest::Answer<CEditDialog>([](CEditDialog& d) {
                             d.OnInitDialog();
                             // There is nothing to choose from, so OK leaves both folders open and
                             // both get their stand-by names in the tree.
                             EXPECT_EQ(d.GetCategoryList()->GetCount(), 0u);
                             return guitest::Press(d, wxID_OK);
                         }));
    EXPECT_EQ(TreeTexts(frame->Tree()),
              (StringList{"Unassigned Category", " Unassigned Sub-Category", "  " + file}));
    // The first category of the tree is selected as it is made.
    EXPECT_EQ(frame->Tree()->GetItemText(frame->Tree()->FirstCategoryNode()), "Unassigned Category");
}

TEST_F(ViewerFrameTest, OpeningItemsGoesByTheirKind)
{
    FakePrograms fakes;
    fakes.Add("xdg-open");
    // No default application for PDF files on this desktop.
    fakes.Add("xdg-mime");
    const wxString folder = PublishFolder(
        "kinds", "Shop",
        {"Docs\tAll\t@a.jpg\t\t\t", "Docs\tAll\t@notes.txt\t\t\t", "Docs\tAll\t@page.html\t\t\t",
         "Docs\tAll\t@price.pdf\t\t\t", "Docs\tAll\t@guide.pdf\t\t\t", "Docs\tAll\t@sheet.xls\t\t\t",
         "Docs\tAll\t@run.txt\t\t\t", "Docs\tAll\t@gone.jpg\t\t\t"});
    // Deleted after publishing, so the catalog still lists an item whose file is gone.
    wxRemoveFile(folder + "Data/gone.jpg");
    // A script dressed as a text file is never handed to the desktop.
    testenv::WriteFile(folder + "Data/run.txt", "#!/bin/sh\necho hi\n");
    Start(folder);
    CViewerTree* tree = frame->Tree();
    // Selecting an item is enough to open it; no command is sent.
    auto open = [&](const wxString& name) {
        tree->SelectItem(ItemNode(tree, "Docs", "All", name));
        guitest::Yield();
    };
    auto openWithMessage = [&](const wxString& name, const wxString& message) {
        guitest::WithDialogs([&] { open(name); }, guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                                 EXPECT_EQ(d.m_message, message) << name;
                                 return wxID_OK;
                             }));
    };
    auto opened = [&] {
        const std::string got = fakes.Recorded("xdg-open");
        // The recording is deleted once read, so each call reports just the launches since the
        // last one, and Ran() is false until something is started again.
        wxRemoveFile(fakes.Folder() + "/xdg-open.args");
        return got;
    };

    open("a.jpg");
    // A picture is shown by the viewer itself, with the path made of the catalog's folder and the
    // stored name.
    EXPECT_EQ(frame->Pages().m_itemPathBuffer, folder + "Data/a.jpg");
    EXPECT_EQ(frame->Pages().m_view.displayKind, "PICTURE");

    open("notes.txt");
    // A text file goes to the desktop, with its full path as the one argument.
    EXPECT_EQ(opened(), "1\n" + std::string((folder + "Data/notes.txt").utf8_str()) + "\n");

    open("page.html");
    EXPECT_EQ(frame->Pages().m_view.displayKind, "PLUGIN");
    EXPECT_FALSE(fakes.Ran("xdg-open"));

    // The first PDF of the run goes to the desktop, the next one finds no
    // viewer for it.
    open("price.pdf");
    EXPECT_EQ(opened(), "1\n" + std::string((folder + "Data/price.pdf").utf8_str()) + "\n");
    openWithMessage("guide.pdf", "Sorry, I can not open the PDF file for viewing. Please check your installation "
                                 "of the Acrobat Reader.");

    const wxString cannot = "Sorry, you can not open this type of document within MOX. Please use the "
                            "document's native program";
    // One message serves both a kind of file that the viewer does not open and the script with the
    // .txt name.
    openWithMessage("sheet.xls", cannot);
    openWithMessage("run.txt", cannot);
    EXPECT_FALSE(fakes.Ran("xdg-open"));
    openWithMessage("gone.jpg", "Sorry, this file is missing or may have been renamed by another user.");
}

TEST_F(ViewerFrameTest, OpenItemFromItsKeysAndMenu)
{
    const wxString folder = PublishFolder("keys", "Shop", {"Docs\tAll\t@gone.jpg\t\t\t", "Docs\tAll\t@b.jpg\t\t\t"});
    // The missing file makes each try to open the item visible: whichever way is used, the same
    // message has to come up.
    wxRemoveFile(folder + "Data/gone.jpg");
    Start(folder);
    CViewerTree* tree = frame->Tree();
    const wxString missing = "Sorry, this file is missing or may have been renamed by another user.";
    auto expectMissing = [&](const std::function<void()>& action) {
        guitest::WithDialogs(action, guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                                 EXPECT_EQ(d.m_message, missing);
                                 return wxID_OK;
                             }));
    };
    // The selection opens the item by itself and already brings the first message. The item stays
    // selected, so the key, the menu entry and Return below work on it without another selection.
    expectMissing([&] { tree->SelectItem(ItemNode(tree, "Docs", "All", "gone.jpg")); guitest::Yield(); });
    tree->SetFocus();
    expectMissing([&] { Key("Shift+A"); });
    expectMissing([&] { ClickMenu(yolcmd::ID_OPEN_ITEM); });
    expectMissing([&] {
        // Return is pressed as a real key in the tree, since it is the tree that turns it into
        // opening the item.
        realinput::PressKey(tree, GDK_KEY_Return);
        guitest::Yield(10);
    });
}

TEST_F(ViewerFrameTest, WebSiteAndVideoOfTheCatalog)
{
    Start(WriteOldCopy("old"));
    CViewerTree* tree = frame->Tree();
    // This item has no web link in the old copy; the Band item is the one that has.
    tree->SelectItem(ItemNode(tree, "Rings", "Silver", "pin.jpg"));
    guitest::Yield();
    const wxString none = "This item does not have a URL assigned.";
    guitest::WithDialogs([&] { Key("Ctrl+W"); }, guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                             EXPECT_EQ(d.m_message, none);
                             return wxID_OK;
                         }));
    // No video in the catalog's folder.
    guitest::WithDialogs([&] { Command(yolcmd::ID_PLAY_VIDEO); },
                         guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                             EXPECT_EQ(d.m_message, "Multimedia introduction not present\nfor this catalog.");
                             return wxID_OK;
                         }));
}

// The tree's removal, mark and move commands driven through the main frame's
// menu events, on the sample catalogs, as a user runs them.
#include "app/ui/DriveTree.h"
#include "tests/app/ui/FreshDocument.h"
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "tests/app/ui/MainViewFixture.h"

#include "catalog/CatalogFile.h"
#include "catalog/SettingsRecords.h"
#include "platform/SettingsStore.h"

#include <wx/filedlg.h>

#include <ctime>
#include <string>
#include <utime.h>
#include <vector>

namespace {

// Sends menu commands to a real main frame and reads the result from the tree, the working text
// and the catalog's record lines. Open loads a fixture copy through an answered file dialog, Click
// selects a node by its text, and Command runs one menu entry and, unless told otherwise, lets
// idle time pass. The helpers share frame and view, so a test that builds another frame must
// replace both pointers together. A closed frame leaves g_pMainFrame null once idle time has run,
// and that pointer decides whether a frame must still be destroyed or a new one built.
class FrameRemovalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame comes first: g_pMainView is read only once the frame that brings the view
        // exists.
        frame = new CMainFrame(*g_pDocument);
        frame->Show();
        view = g_pMainView;
        guitest::Yield(20);
    }
    void TearDown() override
    {
        // A test that closed its frame itself leaves nothing to destroy here. Destroy only
        // schedules a top-level window for deletion, so the idle time afterwards is what really
        // ends it before the next test.
        if (g_pMainFrame)
            g_pMainFrame->Destroy();
        guitest::Yield(20);
    }
    // A menu command as the frame receives it; the idle time after it runs
    // as it would between two clicks.
    // settle: let the idle time run, in which the tree selects the node
    // after a removed one (and its selection text replaces the working text).
    void Command(int id, bool settle = true)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(id));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        if (settle)
            guitest::Yield(20);
    }
    void Open(const wxString& path)
    {
        // The command blocks in a modal file dialog until the hook answers with the path; if no
        // dialog comes up, the hook fails the test.
        wxTEST_DIALOG(Command(ID_FILE_OPEN), mainview::ChooseFile(path));
    }
    wxTreeItemId Find(const wxString& text)
    {
        // The search starts below the root, so the root's own text is never a match.
        return FindBelow(view->GetRootItem(), text);
    }
    // Searches depth first, a node before its children, and returns the first match, so of two
    // nodes with the same text only the upper one is found. With no match the returned id is not
    // IsOk, which the tests use to prove a removal.
    wxTreeItemId FindBelow(const wxTreeItemId& parent, const wxString& text)
    {
        // Each level of the recursion needs its own cookie, because GetNextChild continues from
        // it; a shared one would lose the place in the outer loop.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = view->GetFirstChild(parent, cookie); n.IsOk(); n = view->GetNextChild(parent, cookie)) {
            if (view->GetItemText(n) == text)
                return n;
            wxTreeItemId below = FindBelow(n, text);
            if (below.IsOk())
                return below;
        }
        return wxTreeItemId();
    }
    void Click(const wxString& text)
    {
        wxTreeItemId node = Find(text);
        // A failed assertion leaves only this helper, not the test that called it, so the steps
        // after it still run on the old selection.
        ASSERT_TRUE(node.IsOk()) << text;
        view->SelectItem(node);
        guitest::Yield(20);
    }

    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    mainview::MissingFileNotices notices;
};

}  // namespace

namespace {
// NO_DIALOG demands that the command runs without any dialog; CONFIRM demands the delete question
// and answers it with OK.
enum Answer { NO_DIALOG, CONFIRM };
// One user action: the text of the node to stand on, the command to send there and the dialog it
// must or must not bring. The node must be gone afterwards.
struct Step { const char* node; int command; Answer answer; };
// left holds the items that must remain, as category/sub-category/item text in tree order; an
// empty list means that no item survives.
struct Case { const char* fixture; std::vector<Step> steps; std::vector<std::string> left; };
const char* const kHat = "C:\\h\\hat.jpg";
}  // namespace

// Items removed, then their emptied sub-category and category, in every
// order and by both commands; nothing may crash and the tree ends as said.
TEST_F(FrameRemovalTest, ItemsThenTheirEmptyFoldersInEveryOrder)
{
    // The two commands differ in what they ask. The item command asks for an item and for an
    // emptied sub-category but not for an emptied category; the folder command asks for neither
    // kind of folder.
    const int item = ID_REMOVE_SELECTED_ITEM, folder = ID_REMOVE_SELECTED_CATEGORY;
    // A category may go while it still holds an empty sub-category: "Shop" right after the hat
    // takes "Hats" along. In the last case s1.jpg, both Gold items and then Gold are removed, so
    // Rings holds only the empty Silver and goes without a question.
    const Case cases[] = {
        {"six-colors.mox", {{kHat, item, CONFIRM}, {"Hats", item, CONFIRM}, {"Shop", folder, NO_DIALOG}}, {}},
        {"six-colors.mox", {{kHat, item, CONFIRM}, {"Hats", item, CONFIRM}, {"Shop", item, NO_DIALOG}}, {}},
        {"six-colors.mox", {{kHat, item, CONFIRM}, {"Hats", folder, NO_DIALOG}, {"Shop", folder, NO_DIALOG}}, {}},
        {"six-colors.mox", {{kHat, item, CONFIRM}, {"Hats", folder, NO_DIALOG}, {"Shop", item, NO_DIALOG}}, {}},
        {"six-colors.mox", {{kHat, item, CONFIRM}, {"Shop", folder, NO_DIALOG}}, {}},
        {"six-colors.mox", {{kHat, item, CONFIRM}, {"Shop", item, NO_DIALOG}}, {}},
        {"rings.mox",
         {{"Diver", item, CONFIRM}, {"Steel", folder, NO_DIALOG}, {"Watches", folder, NO_DIALOG}},
         {"Rings/Gold/Gold Ring", "Rings/Gold/C:\\Pictures\\Rings\\r2.jpg", "Rings/Silver/C:\\Pictures\\Rings\\s1.jpg"}},
        {"rings.mox",
         {{"C:\\Pictures\\Rings\\s1.jpg", item, CONFIRM}, {"Gold Ring", item, CONFIRM},
          {"C:\\Pictures\\Rings\\r2.jpg", item, CONFIRM}, {"Gold", item, CONFIRM}, {"Rings", folder, NO_DIALOG}},
         {"Watches/Steel/Diver"}},
    };
    for (const Case& c : cases) {
        // Several cases use the same fixture, so the index, taken from the address within the
        // array, tells them apart in a failure message.
        SCOPED_TRACE(c.fixture + std::string(" ") + std::to_string(&c - cases));
        // The first pass uses the frame from SetUp. Every pass closes its frame at the end, so the
        // later ones build another on a document of their own.
        if (!g_pMainFrame) {
            frame = new CMainFrame(FreshDocument());
            frame->Show();
            view = g_pMainView;
        }
        Open(mainview::CopyFixture(c.fixture));
        Command(ID_EXPAND_ALL);
        for (const Step& step : c.steps) {
            // After a removal the tree selects the next node by itself; the
            // user's click is only needed where it selected another.
            if (!view->GetSelection().IsOk() || view->GetItemText(view->GetSelection()) != step.node)
                Click(step.node);
            // The selection that follows a removal happens at idle time,
            // outside the command's own dialogs.
            if (step.answer == CONFIRM) {
                wxTEST_DIALOG(Command(step.command, false), wxExpectModal<CDeleteDia>(wxID_OK));
            } else {
                wxTEST_DIALOG(Command(step.command, false), ExpectNoDialog());
            }
            // The dialog check has ended by now, so whatever the tree selects in this idle time
            // cannot disturb it.
            guitest::Yield(20);
            EXPECT_FALSE(Find(step.node).IsOk()) << step.node;
        }
        std::vector<std::string> left;
        // Three nested walks need three cookies. Only nodes on the third level are collected, so a
        // folder left empty does not show up in this list.
        wxTreeItemIdValue c1, c2, c3;
        const wxTreeItemId root = view->GetRootItem();
        for (auto cat = view->GetFirstChild(root, c1); cat.IsOk(); cat = view->GetNextChild(root, c1))
            for (auto sub = view->GetFirstChild(cat, c2); sub.IsOk(); sub = view->GetNextChild(cat, c2))
                for (auto n = view->GetFirstChild(sub, c3); n.IsOk(); n = view->GetNextChild(sub, c3))
                    left.push_back(std::string((view->GetItemText(cat) + "/" + view->GetItemText(sub) + "/" +
                                                view->GetItemText(n)).utf8_str()));
        EXPECT_EQ(left, c.left);
        // The walks from the first category still reach what is left.
        Command(ID_COLLAPSE_ALL);
        Command(ID_EXPAND_ALL);
        // The stored first category must be valid exactly when items are left; a handle kept after
        // the last category went would fail here for the cases with an empty list.
        EXPECT_EQ(view->m_hFirstCategory.IsOk(), !c.left.empty());
        // The catalog was changed, yet the close below has no hook to answer a save question. This
        // field is 0 here and 1 in the closing test, where that question is expected.
        g_pMainView->m_profile.m_bSaveCurrent = 0;
        frame->Close();
        guitest::Yield(20);
    }
}

// Remove Selected Category says it deleted something only when it did.
TEST_F(FrameRemovalTest, CategoryRemovalMessagesFollowWhatHappened)
{
    const wxString refused =
        "You must remove all document under the category before you can remove it from the item list.";
    Open(mainview::CopyFixture("rings.mox"));
    Command(ID_EXPAND_ALL);
    // A category and a sub-category are both refused while items remain anywhere below them.
    for (const char* node : {"Rings", "Gold"}) {
        Click(node);
        // Cleared after the click, because selecting a node writes the working text too. If it is
        // still empty after the command, the refusal wrote no message there.
        view->SetWorkingText("");
        wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_CATEGORY), wxExpectModal<CAlertDialog>(refused));
        EXPECT_TRUE(Find(node).IsOk());
        EXPECT_EQ(view->m_workingText, "") << node;
    }
    // On an item the folder command does nothing and says nothing.
    Click("Diver");
    view->SetWorkingText("");
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_CATEGORY), ExpectNoDialog());
    EXPECT_TRUE(Find("Diver").IsOk());
    EXPECT_EQ(view->m_workingText, "");
    // An emptied sub-category, and a category whose only sub-category is
    // empty, go with the message.
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_ITEM), wxExpectModal<CDeleteDia>(wxID_OK));
    Click("Steel");
    // Without settling, the message can be read before the tree selects the next node at idle time
    // and overwrites it.
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_CATEGORY, false), ExpectNoDialog());
    EXPECT_FALSE(Find("Steel").IsOk());
    EXPECT_EQ(view->m_workingText, "The category/folder has been deleted.");
    Click("C:\\Pictures\\Rings\\s1.jpg");
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_ITEM), wxExpectModal<CDeleteDia>(wxID_OK));
    Click("Watches");
    // Steel left the same message behind, so the text is cleared to make sure the one checked
    // below comes from removing Watches.
    view->SetWorkingText("");
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_CATEGORY, false), ExpectNoDialog());
    EXPECT_FALSE(Find("Watches").IsOk());
    EXPECT_EQ(view->m_workingText, "The category/folder has been deleted.");
}

// The labelled item of the sample goes with Delete Mark Items; a future-dated
// labelled item goes with Remove All Error Items and Verify then agrees.
TEST_F(FrameRemovalTest, MarkedAndErrorItemsShownByLabelsAreRemoved)
{
    Open(mainview::CopyFixture("rings.mox"));
    Command(ID_EXPAND_ALL);
    Click("Gold Ring");
    Command(ID_MARK_ITEMS);
    wxTEST_DIALOG(Command(ID_DELETE_MARKED_ITEMS, false), ExpectNoDialog());
    guitest::Yield(20);
    EXPECT_FALSE(Find("Gold Ring").IsOk());
    // The sample holds four items and one was marked, so three lines remain.
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 3u);

    const wxString folder = testenv::NewFolder("pictures");
    const wxString later = folder + "/later.jpg";
    testenv::WriteFile(later, "picture");
    std::tm t{};
    time_t now = std::time(nullptr);
    localtime_r(&now, &t);
    // mktime brings the date back into range where the next year lacks the day: 29 February
    // becomes 1 March. Either way the time lies well in the future.
    t.tm_year += 1;
    utimbuf times{};
    times.actime = times.modtime = mktime(&t);
    utime(later.fn_str(), &times);
    catalog::CatalogData data;
    // The fields are category, sub-category, path, two empty texts and the label, which is what
    // the tree then shows.
    data.items = {"Shop\tHats\t" + later + "\t\t\tNext year's hat"};
    const wxString path = testenv::Root() + "/lists/later.mox";
    testenv::WriteFile(path, catalog::WriteCatalog(data));
    // The picture exists on disk, so its future time, not a missing file, is what makes the item
    // an error.
    Open(path);
    EXPECT_TRUE(Find("Next year's hat").IsOk());
    Command(ID_REMOVE_ERROR_ITEMS);
    EXPECT_FALSE(Find("Next year's hat").IsOk());
    wxTEST_DIALOG(Command(ID_VERIFY_ITEM_LIST),
                  wxExpectModal<CAlertDialog>("The image list has been verified and is in good shape\n\n"
                                              "Please press 'OK' to continue."));
}

// Open a sample, remove, move, mark, delete the marked, save, open again:
// nothing is lost and the other sections stay byte for byte.
TEST_F(FrameRemovalTest, AWholeRunLosesNothing)
{
    const wxString path = mainview::CopyFixture("rings.mox");
    Open(path);
    // Opening must not count as a change, or every later answer about unsaved changes would be
    // worthless.
    EXPECT_FALSE(view->HasUnsavedChanges());
    Command(ID_EXPAND_ALL);
    Click("Diver");
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_ITEM), wxExpectModal<CDeleteDia>(wxID_OK));
    Click("C:\\Pictures\\Rings\\r2.jpg");
    Command(ID_MOVE_ITEM_UP);
    Click("C:\\Pictures\\Rings\\s1.jpg");
    Command(ID_MARK_ITEMS);
    Command(ID_DELETE_MARKED_ITEMS);
    EXPECT_TRUE(view->HasUnsavedChanges());
    Command(ID_SAVE_ITEM_LIST);
    EXPECT_FALSE(view->HasUnsavedChanges());

    const std::string before = mainview::Fixture("rings.mox");
    const std::string after = testenv::ReadFile(path);
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first two bytes.
    const std::string header("\xE1\x10\x00\x00\r\n", 6);
    // Of four items Diver and s1.jpg are gone and r2.jpg has moved above r1.jpg. From the CODE
    // line on, the saved file must equal the fixture exactly.
    EXPECT_EQ(after, header + "Rings\tGold\tC:\\Pictures\\Rings\\r2.jpg\t\t\t\r\n" +
                         "Rings\tGold\tC:\\Pictures\\Rings\\r1.jpg\tgold ring\tA gold ring\tGold Ring\r\n" +
                         before.substr(before.find("CODE:12398")));

    Open(path);
    std::vector<std::string> left;
    for (const wxString& line : view->m_catalog.m_itemRecords)
        left.push_back(std::string(line.utf8_str()));
    // In memory a record line ends with a line feed alone, while the saved file has a carriage
    // return before it.
    EXPECT_EQ(left, (std::vector<std::string>{"Rings\tGold\tC:\\Pictures\\Rings\\r2.jpg\t\t\t\n",
                                              "Rings\tGold\tC:\\Pictures\\Rings\\r1.jpg\tgold ring\tA gold ring\tGold Ring\n"}));
    wxTEST_DIALOG(frame->Close(), ExpectNoDialog());
}

// However the catalog was opened, closing asks exactly when its content
// changed.
TEST_F(FrameRemovalTest, ClosingAsksExactlyWhenSomethingChanged)
{
    // Inside this test the name Open means the enum and hides the fixture's helper, so the runs
    // reach a catalog through the application's own entry points.
    enum Open { COMMAND_LINE, RESTORED, WELCOME_PREVIOUS, WELCOME_OPEN, NEW_LIST };
    enum Change { NOTHING, REMOVE_ITEM, REMOVE_MISSING, MOVE_DOWN, MARK_ONLY, DELETE_MARKED, RECORD, SECTION };
    struct Run { Open open; Change change; bool asks; };
    // Each way of opening is paired with an unchanged run, so a path that wrongly marks the
    // catalog as changed is caught. Marking alone does not count as content; deleting what was
    // marked does.
    const Run runs[] = {
        {COMMAND_LINE, NOTHING, false}, {COMMAND_LINE, REMOVE_ITEM, true}, {COMMAND_LINE, REMOVE_MISSING, true},
        {RESTORED, NOTHING, false}, {RESTORED, REMOVE_ITEM, true},
        {WELCOME_PREVIOUS, NOTHING, false}, {WELCOME_PREVIOUS, MOVE_DOWN, true},
        {WELCOME_OPEN, NOTHING, false}, {WELCOME_OPEN, DELETE_MARKED, true}, {WELCOME_OPEN, MARK_ONLY, false},
        {NEW_LIST, NOTHING, false}, {COMMAND_LINE, RECORD, true}, {COMMAND_LINE, SECTION, true},
    };
    if (g_pMainFrame)
        g_pMainFrame->Destroy();
    guitest::Yield(20);
    for (const Run& r : runs) {
        SCOPED_TRACE(std::to_string(&r - runs));
        const wxString path = mainview::CopyFixture("rings.mox");
        // These settings must be stored before the frame is built, because the restored catalog is
        // loaded during start-up; the RESTORED case below does nothing more.
        if (r.open == RESTORED) {
            platform::SettingsStore store;
            const wxString key = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";
            store.WriteText(key, "FIRSTINSTALL", "0");
            store.WriteText(key, "CKRESTORELAST", "1");
            store.WriteText(key, "LASTFILE", path);
        }
        frame = new CMainFrame(FreshDocument());
        frame->Show();
        view = g_pMainView;
        guitest::Yield(20);
        // The store outlives this run, so the value is set back before the next frame starts up.
        if (r.open == RESTORED)
            platform::SettingsStore().WriteText("Software\\Tamberline\\MOX\\Version 2.0\\Profile", "FIRSTINSTALL", "1");
        switch (r.open) {
        case COMMAND_LINE: CDriveTreeApp::ProcessCommandLine(StringList{path}, *view); break;
        case RESTORED: break;
        case WELCOME_PREVIOUS:
            view->m_catalog.m_catalogFileName = path;
            CDriveTreeApp::ActOnWelcome(3, *view);
            break;
        case WELCOME_OPEN: wxTEST_DIALOG(CDriveTreeApp::ActOnWelcome(4, *view), mainview::ChooseFile(path)); break;
        case NEW_LIST:
            wxTEST_DIALOG(Command(ID_DELETE_IMAGE_LIST),
                          wxExpectModal<CDecision>("Do you want to create a new Item List?", wxID_OK));
            break;
        }
        if (r.open != NEW_LIST) {
            // The four items prove that the catalog was really opened. Without this check an empty
            // document would pass the runs that expect no question.
            ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 4u);
        }
        // Switched on for the silent runs as well, so that silence there means an unchanged
        // catalog and not a disabled question.
        view->m_profile.m_bSaveCurrent = 1;
        Command(ID_EXPAND_ALL);
        switch (r.change) {
        case NOTHING: break;
        case REMOVE_ITEM:
            Click("Diver");
            wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_ITEM), wxExpectModal<CDeleteDia>(wxID_OK));
            break;
        case REMOVE_MISSING: Command(ID_REMOVE_MISSING_ITEMS); break;
        case MOVE_DOWN: Click("Gold Ring"); Command(ID_MOVE_ITEM_DOWN); break;
        case MARK_ONLY: Click("Diver"); Command(ID_MARK_ITEMS); break;
        case DELETE_MARKED: Click("Diver"); Command(ID_MARK_ITEMS); Command(ID_DELETE_MARKED_ITEMS); break;
        // The owner key is category, sub-category and path joined without separators. This run
        // changes a settings record and leaves the item lines alone.
        case RECORD: SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "WatchesSteelC:\\Pictures\\Watches\\w1.jpg", "ItemPrice", "$5"); break;
        case SECTION: view->m_catalog.m_aboutUsTitle = "About the shop"; break;
        }
        if (r.asks) {
            // Cancel turns down the save, not the closing: the frame must be gone afterwards in
            // these runs too.
            wxTEST_DIALOG(frame->Close(), wxExpectModal<CDecision>("Do you wish to save before existing?", wxID_CANCEL));
        } else {
            wxTEST_DIALOG(frame->Close(), ExpectNoDialog());
        }
        guitest::Yield(20);
        EXPECT_EQ(g_pMainFrame, nullptr);
    }
}

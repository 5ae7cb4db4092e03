#include "viewer/ui/ViewerFrame.h"

#include "catalog/Catalog.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/ui/CommandBinding.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/uiaction.h>

namespace {

// A folder published by the creator's own code, with the given company.
wxString PublishFolder(const wxString& name, const wxString& company, const StringList& items)
{
    const wxString pictures = testenv::NewFolder(name + "-pictures") + "/";
    catalog::Catalog creator;
    for (const wxString& item : items)
        creator.m_itemRecords.push_back(item.Left(item.find("@")) + pictures + item.Mid(item.find("@") + 1) + "\n");
    creator.m_companyInfo[0] = company;
    const wxString folder = testenv::NewFolder(name) + "/";
    wxString reason;
    EXPECT_TRUE(creator.SavePublishedCopy(folder + viewer::kCopyFileName, catalog::PublishOptions(), reason))
        << reason;
    return folder;
}

// The texts of the tree, depth first, indented by level.
StringList TreeTexts(wxTreeCtrl* tree)
{
    StringList out;
    std::function<void(wxTreeItemId, int)> walk = [&](wxTreeItemId parent, int level) {
        wxTreeItemIdValue cookie;
        for (auto child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie)) {
            out.push_back(wxString(' ', size_t(level)) + tree->GetItemText(child));
            walk(child, level + 1);
        }
    };
    walk(tree->GetRootItem(), 0);
    return out;
}

class ViewerFrameTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        guitest::Yield();
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(id));
        frame->ProcessWindowEvent(event);
    }
    CViewerFrame* frame = nullptr;
};

}  // namespace

TEST_F(ViewerFrameTest, StartsOnThePublishedFolder)
{
    const wxString folder = PublishFolder("shop", "Ann's Rings",
                                          {"Rings\tGold\t@a.jpg\tkw\tdesc\tGold band", "Rings\tGold\t@b.jpg\t\t\t",
                                           "Rings\tSilver\t@c.jpg\t\t\t", "Tools\tSaws\t@d.jpg\t\t\tSaw"});
    frame = new CViewerFrame(folder);
    frame->Show();
    EXPECT_EQ(frame->GetTitle(), "Welcome to the Ann's Rings CD catalog");
    EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"Rings", " Gold", "  Gold band", "  b.jpg",
                                                    " Silver", "  c.jpg", "Tools", " Saws", "  Saw"}));
    EXPECT_EQ(frame->ItemHandleCount(), 4u);
    // The first category is selected.
    EXPECT_EQ(frame->Tree()->GetItemText(frame->Tree()->GetSelection()), "Rings");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), folder + "cdif.mox");
}

TEST_F(ViewerFrameTest, ShortCompanyNameLeavesTheTitle)
{
    const wxString folder = PublishFolder("shop", "AB", {"A\tB\t@a.jpg\t\t\t"});
    frame = new CViewerFrame(folder);
    EXPECT_EQ(frame->GetTitle(), "Catalog Viewer");
}

TEST_F(ViewerFrameTest, MissingCopyIsReportedAndTheCatalogIsEmpty)
{
    const wxString folder = testenv::NewFolder("empty") + "/";
    guitest::WithDialogs([&] { frame = new CViewerFrame(folder); },
                         guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
                             EXPECT_EQ(d.m_message, folder + "cdif.mox\nCannot find this file.\nPlease verify "
                                                             "that the correct path and file name are given.");
                             return wxID_OK;
                         }));
    EXPECT_TRUE(TreeTexts(frame->Tree()).empty());
}

TEST_F(ViewerFrameTest, OpenReplacesTreeAndTitle)
{
    const wxString first = PublishFolder("first", "First Shop", {"A\tB\t@a.jpg\t\t\t"});
    const wxString second = PublishFolder("second", "Second Shop", {"C\tD\t@c.jpg\t\t\tSee"});
    frame = new CViewerFrame(first);
    frame->Show();
    for (int command : {int(CViewerFrame::ID_FILE_OPEN), int(CViewerFrame::ID_MERGE_ITEM_LISTS)}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(IsCommandHandled(command));
        guitest::WithDialogs([&] { Command(command); },
                             guitest::ChooseFile(second + "cdif.mox"));
        EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"C", " D", "  See"}));
        EXPECT_EQ(frame->GetTitle(), "Catalog Viewer - cdif.mox");
        EXPECT_EQ(frame->StartFolder(), second);
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "cdif.mox");
    }
    // Cancel changes nothing.
    guitest::WithDialogs([&] { Command(CViewerFrame::ID_FILE_OPEN); },
                         guitest::ChooseFile(wxString(), wxID_CANCEL));
    EXPECT_EQ(TreeTexts(frame->Tree()), (StringList{"C", " D", "  See"}));
}

TEST_F(ViewerFrameTest, KeysReachOpenWhileTheTreeHasTheFocus)
{
    const wxString first = PublishFolder("first", "First Shop", {"A\tB\t@a.jpg\t\t\t"});
    frame = new CViewerFrame(first);
    frame->Show();
    frame->Raise();
    frame->Tree()->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == frame->Tree(); }, 5000));
    // The command stops here, in front of its handler (the handler bound
    // last runs first), so that no file dialog comes up.
    struct Case
    {
        int key;
        int command;
    };
    for (const Case& c : {Case{'O', CViewerFrame::ID_FILE_OPEN}, Case{'M', CViewerFrame::ID_MERGE_ITEM_LISTS}}) {
        SCOPED_TRACE(c.command);
        int hits = 0;
        auto count = [&](wxCommandEvent&) { ++hits; };
        frame->Bind(wxEVT_MENU, count, CmdId(c.command));
        wxUIActionSimulator keys;
        keys.Char(c.key, wxMOD_CONTROL);
        EXPECT_TRUE(guitest::WaitFor([&] { return hits == 1; }, 5000));
        frame->Unbind(wxEVT_MENU, count, CmdId(c.command));
    }
}

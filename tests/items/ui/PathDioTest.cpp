// The path browser, answered as a user would.
#include "items/ui/PathDio.h"
#include "tests/support/GuiTest.h"

#include <wx/bmpcbox.h>
#include <wx/filefn.h>

using guitest::Answer;
using guitest::Press;

TEST(PathDio, ListsTheRootsWithTheFolderBelowItsRootAndReturnsTheChosenLine)
{
    CPathDio dlg;
    // The folder lies below both roots and is listed under the nearer one. That makes four lines:
    // "/", "/media/disc", and the two levels "photos" and "2024", the last at index 3.
    dlg.m_roots = {"/", "/media/disc"};
    EXPECT_TRUE(dlg.ShowPath("/media/disc/photos/2024"));
    ASSERT_EQ(dlg.m_combo->GetCount(), 4u);
    EXPECT_EQ(dlg.m_combo->GetSelection(), 3);
    EXPECT_EQ(dlg.GetPath(), "/media/disc/photos/2024");

    int result = 0;
    wxTEST_DIALOG(result = dlg.ShowModal(), Answer<CPathDio>([](CPathDio& d) {
        d.m_combo->SetSelection(1);
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.GetPath(), "/media/disc");

    // A folder that no root holds selects nothing.
    EXPECT_FALSE(dlg.ShowPath("relative/folder"));
    // With nothing selected the path is an empty string, not the folder chosen earlier.
    EXPECT_EQ(dlg.SelectedPath(), "");
}

TEST(PathDio, OpensOnTheProgramsCurrentFolder)
{
    CPathDio dlg;
    // The dialog is not run here, so the init event that fills the list is sent by hand.
    wxInitDialogEvent init;
    dlg.ProcessWindowEvent(init);
    EXPECT_EQ(dlg.GetPath(), wxGetCwd());
    EXPECT_GE(dlg.m_roots.size(), 1u);
    EXPECT_EQ(dlg.m_roots.front(), "/");
}

// "Edit Preferences" and its reopening loop, answered as a user answers it:
// each Browse closes the dialog, asks the path browser, and shows the
// dialog again with the folder chosen.
#include "items/ui/PathDio.h"
#include "publish/ui/PrefDialog.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/bmpcbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

// Runs the preferences loop against scripted dialogs: each expectation is met in the order listed,
// and its function stands in for the user and returns what the modal call gives back to the loop.
// One CPrefDialog object serves every showing, so the typed texts, the chosen folders and
// m_browseMarker have to survive from one showing to the next. The first test goes through a
// completed and a cancelled browse before saving, the second ends the loop at its first showing.
wxTextCtrl* Edit(wxDialog& d, int id)
{
    // Null when the id is missing or belongs to another kind of control; callers dereference the
    // result directly, so pass only ids of text fields.
    return wxDynamicCast(d.FindWindow(id), wxTextCtrl);
}

TEST(EditPreferences, BrowseReopensWithTheChosenFolderAndTheTypedTexts)
{
    const wxString root = testenv::NewFolder("tree");
    wxMkdir(root + "/pictures");
    CPrefDialog dialog;
    dialog.m_folders = {"/docs", "/images", "/categories", "/catalogs"};
    int result = 0;
    wxTEST_DIALOG(result = RunEditPreferences(dialog, [&](wxString& folder) { return BrowseWithPathDio(nullptr, folder); }),
                  Answer<CPrefDialog>([](CPrefDialog& d) {
                      EXPECT_EQ(Edit(d, CPrefDialog::IDC_DOCPATH)->GetValue(), "/docs");
                      // Differs from the starting "/docs", so the next showing can tell a kept
                      // edit from a reloaded folder.
                      Edit(d, CPrefDialog::IDC_DOCPATH)->SetValue("/typed/docs");
                      Press(d, CPrefDialog::IDC_IMAGEBROWSE);
                      // Browse and save both return wxID_OK here; the marker tells them apart: 2
                      // after the image Browse, 0 after OK.
                      EXPECT_EQ(d.m_browseMarker, 2);
                      return wxID_OK;
                  }),
                  // The path browser: the folder picked there.
                  Answer<CPathDio>([&](CPathDio& d) {
                      d.m_roots = {"/"};
                      EXPECT_TRUE(d.ShowPath(root + "/pictures"));
                      Press(d, wxID_OK);
                      return wxID_OK;
                  }),
                  Answer<CPrefDialog>([&](CPrefDialog& d) {
                      EXPECT_EQ(d.m_browseMarker, 0);
                      EXPECT_EQ(Edit(d, CPrefDialog::IDC_DOCPATH)->GetValue(), "/typed/docs");
                      EXPECT_EQ(Edit(d, CPrefDialog::IDC_IMAGEPATH)->GetValue(), root + "/pictures");
                      Press(d, CPrefDialog::IDC_CATALOGBROWSE);
                      return wxID_OK;
                  }),
                  // Cancelled: the texts as they were.
                  Answer<CPathDio>([](CPathDio&) { return wxID_CANCEL; }),
                  Answer<CPrefDialog>([&](CPrefDialog& d) {
                      EXPECT_EQ(Edit(d, CPrefDialog::IDC_CATALOGPATH)->GetValue(), "/catalogs");
                      EXPECT_EQ(Edit(d, CPrefDialog::IDC_IMAGEPATH)->GetValue(), root + "/pictures");
                      Press(d, wxID_OK);
                      return wxID_OK;
                  }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_browseMarker, 0);
    // Saving carries the text typed two showings earlier into m_folders.
    EXPECT_EQ(dialog.m_folders[0], "/typed/docs");
}

TEST(EditPreferences, SaveChangesOrCancelEndsTheLoop)
{
    for (int button : {int(wxID_OK), int(wxID_CANCEL)}) {
        CPrefDialog dialog;
        int browsed = 0;
        int result = 0;
        wxTEST_DIALOG(result = RunEditPreferences(dialog, [&](wxString&) { ++browsed; return wxID_CANCEL; }),
                      Answer<CPrefDialog>([button](CPrefDialog& d) {
                          // Cancel needs no press: the returned id alone ends the showing.
                          if (button == wxID_OK)
                              Press(d, wxID_OK);
                          return button;
                      }));
        EXPECT_EQ(result, button);
        EXPECT_EQ(browsed, 0);
    }
}

}  // namespace

// The one-question dialogs, answered as a user would.
#include "items/TitleScreenHost.h"
#include "items/ui/ImportSelect.h"
#include "items/ui/IndexDia.h"
#include "items/ui/IntroBoxCD.h"
#include "items/ui/PublishDia.h"
#include "items/ui/RanameVia.h"
#include "items/ui/TempSelectDia.h"
#include "tests/support/GuiTest.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

TEST(ImportSelect, ShowsTheLastFolderAndACancelledBrowseEmptiesIt)
{
    CImportSelect dlg;
    dlg.m_lastBrowsed = "/media/disc";
    // m_browse takes the place of the folder picker, and an empty string stands for a cancelled
    // browse. Cancelling clears m_lastBrowsed but leaves the edit box alone, so OK still returns
    // "/media/disc".
    dlg.m_browse = [] { return wxString(); };
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CImportSelect>([](CImportSelect& d) {
        EXPECT_EQ(d.m_folderEdit->GetValue(), "/media/disc");
        Press(d, CImportSelect::IDC_BROWSE);
        EXPECT_EQ(d.m_folderEdit->GetValue(), "/media/disc");
        EXPECT_EQ(d.m_lastBrowsed, "");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_folder, "/media/disc");

    CImportSelect drive;
    // With this flag the dialog asks for the catalog's destination. A successful browse fills the
    // edit box and m_lastBrowsed together, so both end with the same folder after OK.
    drive.m_bForCatalog = 1;
    drive.m_browse = [] { return wxString("/home/ann/catalog"); };
    wxTEST_DIALOG(drive.ShowModal(), Answer<CImportSelect>([](CImportSelect& d) {
        EXPECT_EQ(d.GetTitle(), "Select the destination directory to create the Catalog.");
        Press(d, CImportSelect::IDC_BROWSE);
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(drive.m_folder, "/home/ann/catalog");
    EXPECT_EQ(drive.m_lastBrowsed, "/home/ann/catalog");
}

TEST(IndexDia, ListsNonEmptyKeywordsAndNeedsAChoice)
{
    CIndexDia dlg({"rings", "", "gold"});
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CIndexDia>([](CIndexDia& d) {
        // The empty keyword gets no line, so three keywords give two.
        EXPECT_EQ(d.m_list->GetCount(), 2u);
        // Press returning 0 means that the button did not end the dialog: OK is refused until a
        // line is selected.
        EXPECT_EQ(Press(d, wxID_OK), 0);
        d.m_list->SetSelection(d.m_list->FindString("rings"));
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_keyword, "rings");
}

TEST(IntroBoxCD, OkReadsTheBoxesAndTheCloseBoxKeepsThem)
{
    // One dialog object is run twice. The first run ticks the box and closes the window, which
    // must throw the tick away; the second ticks it again and leaves by OK, which reads it into
    // m_bFullScreen.
    CIntroBoxCD dlg;
    dlg.m_bIndexMessage = 1;
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CIntroBoxCD>([](CIntroBoxCD& d) {
        static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_FULLSCREEN))->SetValue(true);
        d.Close();
        // Close() ends the dialog with a code of its own, which is passed on here instead of one
        // chosen by the test.
        return d.GetReturnCode();
    }));
    EXPECT_EQ(dlg.m_bIndexMessage, 1);
    EXPECT_EQ(dlg.m_bFullScreen, 0);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CIntroBoxCD>([](CIntroBoxCD& d) {
        static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_FULLSCREEN))->SetValue(true);
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_bFullScreen, 1);
}

TEST(PublishDia, StaysOpenAfterEachOutputUntilDone)
{
    std::vector<std::string> ran;
    // The three actions belong to CD, hard drive and HTML in that order. The third is an empty
    // function, and its button is expected to be disabled instead of failing when pressed.
    CPublishDia dlg({[&] { ran.push_back("cd"); }, [&] { ran.push_back("drive"); }, {}});
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPublishDia>([](CPublishDia& d) {
        EXPECT_EQ(Press(d, CPublishDia::IDC_CD), 0);
        EXPECT_EQ(Press(d, CPublishDia::IDC_HARDDRIVE), 0);
        EXPECT_FALSE(d.FindWindow(CPublishDia::IDC_HTML)->IsEnabled());
        return wxID_CANCEL;
    }));
    EXPECT_EQ(ran, (std::vector<std::string>{"cd", "drive"}));
}

TEST(RanameVia, NeedsAChoiceAndReturnsItAsListed)
{
    CRanameVia dlg;
    dlg.m_captionText = "Rename Mark Items Only.";
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CRanameVia>([](CRanameVia& d) {
        EXPECT_EQ(d.GetTitle(), "Rename Mark Items Only.");
        EXPECT_EQ(Press(d, wxID_OK), 0);
        // The second argument makes the search case-sensitive, so it finds the upper-case "*.JPG"
        // and not another spelling. That spelling is also what m_extension must return.
        d.m_combo->SetSelection(d.m_combo->FindString("*.JPG", true));
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_extension, "*.JPG");
}

namespace {
// Keeps the template index in memory, so a case can set it before the dialog is built and read
// afterwards what the dialog left there.
struct FakeHost : ITitleScreenHost
{
    void UseTitleScreen(const wxString& path) override { used.push_back(path); }
    int GetTitleTemplateIndex() const override { return index; }
    void SetTitleTemplateIndex(int i) override { index = i; }
    wxString GetTemplatesFolder() const override { return "/opt/mox/templates"; }
    int index = 0;
    StringList used;
};
}  // namespace

TEST(TempSelectDia, OpensOnTheStoredTemplateAndKeepsItsIndex)
{
    // The template number is the index plus one: stored 4 gives 5, and choosing 2 gives 3. Index
    // 40 is outside the list, so the number is 0 and the path empty, yet the stored 40 is kept. A
    // chosen value of -1 means that the list is left alone.
    const struct { int stored; int chosen; int number; const char* file; int kept; } cases[] = {
        {4, -1, 5, "/opt/mox/templates/Title1.jpg", 4},
        {0, 2, 3, "/opt/mox/templates/WelcomeBlack.jpg", 2},
        {40, -1, 0, "", 40},
    };
    for (const auto& c : cases) {
        FakeHost host;
        host.index = c.stored;
        CTempSelectDia dlg(host);
        wxTEST_DIALOG(dlg.ShowModal(), Answer<CTempSelectDia>([&](CTempSelectDia& d) {
            if (c.chosen >= 0) {
                d.m_selection->SetSelection(c.chosen);
                // SetSelection on a wxChoice sends no event, so the change event that a user's
                // pick would cause is built and sent by hand.
                wxCommandEvent change(wxEVT_CHOICE, CTempSelectDia::IDC_SELECTION);
                change.SetEventObject(d.m_selection);
                d.m_selection->ProcessWindowEvent(change);
            }
            return Press(d, wxID_OK);
        }));
        EXPECT_EQ(dlg.m_templateNumber, c.number) << c.stored;
        EXPECT_EQ(dlg.m_templatePath, c.file) << c.stored;
        EXPECT_EQ(host.index, c.kept) << c.stored;
    }
}

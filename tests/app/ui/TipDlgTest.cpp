/*
 * Checks a dialog that reads one tip at a time from a text file and keeps its place in the profile
 * section "Tip". Constructing the dialog already reads a tip and moves the stored FilePos on,
 * shown or not, so a test can simply build it and look at m_tipText. TimeStamp ties that position
 * to the file's modification time, which is why the fixture sets the time of the files it writes.
 * StartUp holds the start-up choice reversed: 1 means no tips.
 */
#include "catalog/AppProfile.h"
#include "app/ui/DriveTree.h"
#include "app/ui/TipDlg.h"
#include "platform/ResourcePath.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/checkbox.h>
#include <wx/filename.h>

#include <ctime>
#include <utime.h>

namespace {

// Holds each kind of skipped line (leading semicolon, space or tab, and empty) and ends without a
// line feed, so the last tip must be read up to the end of the file. The first tip begins at byte
// 60.
const std::string kTips =
    "; comment line\n"
    " indented line is skipped\n"
    "\tso is a tab line\n"
    "\n"
    "Tip one.\n"
    "; another comment\n"
    "Tip two.\n"
    "Tip three.";

class TipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = testenv::NewFolder("prog") + "/Tips.tip";
        Write(kTips, 1000000000);
    }

    // The times are set after the text, because writing gives the file the current time.
    void Write(const std::string& text, time_t modified)
    {
        testenv::WriteFile(m_file, text);
        utimbuf times{modified, modified};
        utime(m_file.fn_str(), &times);
    }

    // The default of -1 tells a missing entry from a stored 0.
    int Profile(const char* entry, int def = -1)
    {
        return appprofile::GetProfileInt("Tip", entry, def);
    }

    wxString m_file;
};

}

// Answers the tip dialog; notes the tip it showed.
template<>
class wxExpectModal<CTipDlg> : public wxExpectModalBase<CTipDlg>
{
public:
    explicit wxExpectModal(wxString* shown) : m_shown(shown) {}

protected:
    // OnInvoked is const, so the text leaves through the pointer; the returned id becomes the
    // result of ShowModal.
    int OnInvoked(CTipDlg* dlg) const override
    {
        *m_shown = dlg->m_tipText;
        return wxID_CANCEL;
    }

private:
    wxString* m_shown;
};

TEST_F(TipTest, FirstShowingBeginsWithTheFirstTipAndNextTipCyclesRound)
{
    CTipDlg dlg(nullptr, m_file);
    EXPECT_EQ(dlg.GetTitle(), "Moxaria: Tip of the Day");
    EXPECT_EQ(dlg.m_bStartup, 1) << "no start-up value means show tips";
    EXPECT_EQ(dlg.m_tipText, "Tip one.");
    wxCommandEvent next(wxEVT_BUTTON, CTipDlg::IDC_NEXTTIP);
    // Two full rounds, so the step from the last tip to the first is taken twice.
    const StringList expected = {"Tip two.", "Tip three.", "Tip one.", "Tip two.", "Tip three.",
                                 "Tip one."};
    for (const wxString& tip : expected) {
        dlg.OnNextTip(next);
        EXPECT_EQ(dlg.m_tipText, tip);
    }
}

TEST_F(TipTest, EachShowingContinuesWhereTheLastStopped)
{
    for (const char* tip : {"Tip one.", "Tip two.", "Tip three.", "Tip one."}) {
        CTipDlg dlg(nullptr, m_file);
        EXPECT_EQ(dlg.m_tipText, tip);
    }
    EXPECT_GT(Profile("FilePos"), 0);
}

TEST_F(TipTest, ReplacedFileStartsAgainAtItsFirstTip)
{
    {
        CTipDlg dlg(nullptr, m_file);
        wxCommandEvent next(wxEVT_BUTTON, CTipDlg::IDC_NEXTTIP);
        dlg.OnNextTip(next);
        EXPECT_EQ(dlg.m_tipText, "Tip two.");
    }
    EXPECT_EQ(appprofile::GetProfileString("Tip", "TimeStamp"), CTipDlg::DateText(1000000000));
    // The first dialog is gone by now, leaving a position that belongs to the old text. The
    // different time makes the next dialog drop it.
    Write("New first.\nNew second.\nNew third.\n", 1100000000);
    CTipDlg dlg(nullptr, m_file);
    EXPECT_EQ(dlg.m_tipText, "New first.");
    EXPECT_EQ(appprofile::GetProfileString("Tip", "TimeStamp"), CTipDlg::DateText(1100000000));
}

TEST_F(TipTest, OkStoresTheStartupChoiceEscapeAndCloseBoxDoNot)
{
    enum Way { Ok, Escape, CloseBox };
    struct Case
    {
        bool check;
        Way way;
        int stored;
    };
    // The order matters, since the cases share one profile. Each unchanged case sets the box
    // against the stored value: in the second, a checked box would store 0 if Escape saved it, but
    // the 1 from the first case must remain.
    const std::vector<Case> cases = {
        {false, Ok, 1},
        {true, Escape, 1},  // unchanged
        {true, Ok, 0},
        {false, CloseBox, 0},  // unchanged
        {false, Escape, 0},  // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        CTipDlg dlg(nullptr, m_file);
        const int result = dialogdriver::RunModal(dlg, [&c](wxDialog& d) {
            auto* box = wxDynamicCast(d.FindWindow(CTipDlg::IDC_STARTUP), wxCheckBox);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->GetLabel(), "&Show tips on startup");
            box->SetValue(c.check);
            switch (c.way) {
            case Ok: dialogdriver::Press(d, wxID_OK); break;
            case Escape: dialogdriver::Escape(d); break;
            case CloseBox: dialogdriver::CloseBox(d); break;
            }
        });
        EXPECT_EQ(result, c.way == Ok ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(Profile("StartUp"), c.stored);
        CTipDlg again(nullptr, m_file);
        EXPECT_EQ(again.m_bStartup, c.stored ? 0 : 1);
    }
}

TEST_F(TipTest, MissingFileShowsNothingAndSaysSo)
{
    CTipDlg dlg(nullptr, testenv::Root() + "/none/Tips.tip");
    EXPECT_EQ(dlg.m_tipText, "Tips file does not exist in the prescribed directory");
    EXPECT_FALSE(dlg.FindWindow(CTipDlg::IDC_NEXTTIP)->IsEnabled());
    int result = 0;
    // ShowModal must return wxID_OK by itself, as nothing here answers a dialog.
    wxTEST_DIALOG(result = dlg.ShowModal(), ExpectNoDialog());
    EXPECT_EQ(result, wxID_OK);
}

TEST_F(TipTest, FileWithoutAnyTipReportsOnceInsteadOfLooping)
{
    for (const std::string& text : {std::string("; only comments\n\n  blank\n\ttab\n"),
                                    std::string()}) {
        Write(text, 1200000000);
        std::unique_ptr<CTipDlg> dlg;
        wxTEST_DIALOG(dlg = std::make_unique<CTipDlg>(nullptr, m_file),
                      ExpectMessageBox("Problems Reading Tip File"));
        EXPECT_TRUE(dlg->m_tipText.empty());
        EXPECT_FALSE(dlg->FindWindow(CTipDlg::IDC_NEXTTIP)->IsEnabled());
        // Calling the handler directly gets past the disabled button; even then no second message
        // may appear.
        wxCommandEvent next(wxEVT_BUTTON, CTipDlg::IDC_NEXTTIP);
        wxTEST_DIALOG(dlg->OnNextTip(next), ExpectNoDialog());
    }
}

TEST_F(TipTest, BadStoredPositionIsAProblem)
{
    // The stamp must match the file, or the dialog would start at the first tip and ignore the
    // position under test.
    appprofile::WriteProfileString("Tip", "TimeStamp", CTipDlg::DateText(1000000000));
    appprofile::WriteProfileInt("Tip", "FilePos", -5);
    std::unique_ptr<CTipDlg> dlg;
    wxTEST_DIALOG(dlg = std::make_unique<CTipDlg>(nullptr, m_file),
                  ExpectMessageBox("Problems Reading Tip File"));
}

TEST_F(TipTest, PositionPastTheEndWrapsToTheFirstTip)
{
    appprofile::WriteProfileString("Tip", "TimeStamp", CTipDlg::DateText(1000000000));
    // The file has only 106 bytes, so no tip can follow this position.
    appprofile::WriteProfileInt("Tip", "FilePos", 100000);
    CTipDlg dlg(nullptr, m_file);
    EXPECT_EQ(dlg.m_tipText, "Tip one.");
}

TEST_F(TipTest, WindowsLineEndsAndOldEncodingAreRead)
{
    // In Windows-1252, byte E9 is é and byte 96 is an en dash; neither is valid UTF-8 here. The
    // carriage returns must not end up in the tips.
    Write("; made on Windows\r\nCaf\xe9 menus \x96 try them\r\nSecond tip\r\n", 1300000000);
    CTipDlg dlg(nullptr, m_file);
    EXPECT_EQ(dlg.m_tipText, wxString::FromUTF8("Café menus – try them"));
    wxCommandEvent next(wxEVT_BUTTON, CTipDlg::IDC_NEXTTIP);
    dlg.OnNextTip(next);
    EXPECT_EQ(dlg.m_tipText, "Second tip");
}

TEST(TipDate, TwentyFourCharacterDateText)
{
    // The text is in local time, so the zone is fixed before comparing with literals.
    wxSetEnv("TZ", "UTC");
    tzset();
    EXPECT_EQ(CTipDlg::DateText(741476948), "Wed Jun 30 21:49:08 1993");
    // A one-digit day is padded with a space, which keeps the length at 24.
    EXPECT_EQ(CTipDlg::DateText(0), "Thu Jan  1 00:00:00 1970");
    EXPECT_EQ(CTipDlg::DateText(741476948).length(), 24u);
}

TEST_F(TipTest, StartupShowsTheTipOnlyWhenWanted)
{
    wxString shown;
    wxTEST_DIALOG(CDriveTreeApp::ShowTipAtStartup({}, m_file), wxExpectModal<CTipDlg>(&shown));
    EXPECT_EQ(shown, "Tip one.");

    appprofile::WriteProfileInt("Tip", "StartUp", 1);
    wxTEST_DIALOG(CDriveTreeApp::ShowTipAtStartup({}, m_file), ExpectNoDialog());
    // Built though not shown: the position moved on.
    wxTEST_DIALOG(CDriveTreeApp::ShowTipAtStartup({}, m_file), ExpectNoDialog());
    CTipDlg dlg(nullptr, m_file);
    EXPECT_EQ(dlg.m_tipText, "Tip one.") << "two silent starts read tips two and three";
}

TEST_F(TipTest, EmbeddedStartDoesNotTouchTheTips)
{
    wxTEST_DIALOG(CDriveTreeApp::ShowTipAtStartup({"-Embedding"}, m_file), ExpectNoDialog());
    // Unlike a silent start, this one returns before a dialog is built, so neither entry is
    // written.
    EXPECT_EQ(appprofile::GetProfileString("Tip", "TimeStamp"), "");
    EXPECT_EQ(Profile("FilePos"), -1);
}

TEST_F(TipTest, ShippedTipsFileHasTips)
{
    const wxString shipped = MoxResourcePath("Tips.tip");
    // Without this check a missing file would pass below, because its error message is also a
    // non-empty tip text.
    ASSERT_TRUE(wxFileName::FileExists(shipped));
    CTipDlg dlg(nullptr, shipped);
    EXPECT_FALSE(dlg.m_tipText.empty());
    EXPECT_FALSE(dlg.m_tipText.StartsWith(";"));
    // Showing it paints without trouble.
    dlg.Show();
    dlg.Refresh();
    dlg.Update();
    guitest::Yield(20);
    dlg.Hide();
}

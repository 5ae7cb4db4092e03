/*
 * Opens the alert dialog with different messages and checks its texts, the limit of 500 characters
 * on confirming and the ways to dismiss it. It then tests the log target that gathers warnings and
 * errors and shows them in one such dialog when flushed. Modal dialogs are answered by
 * expectations or by actions run inside them, so no user is needed. The log tests replace the
 * program's active log target and must put the old one back.
 */
#include "catalog/ui/AlertLog.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"

#include <wx/frame.h>
#include <wx/stattext.h>

TEST(AlertDialog, IsExpectedByItsText)
{
    wxTEST_DIALOG(CAlertDialog::Show("Hello"), wxExpectModal<CAlertDialog>("Hello"));
}

TEST(AlertDialog, CaptionButtonAndEmptyMessage)
{
    CAlertDialog dlg;
    EXPECT_EQ(dlg.GetTitle(), "A Friendly Reminder");
    EXPECT_TRUE(dlg.m_message.empty());
    auto* ok = wxDynamicCast(dlg.FindWindow(wxID_OK), wxButton);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->GetLabel(), "Click Here to Continue");
    EXPECT_EQ(ok->GetToolTipText(), "Click this button to continue");
    // An empty message shows an empty text area and the button.
    EXPECT_EQ(dialogdriver::RunModal(dlg, [](wxDialog& d) { dialogdriver::Press(d, wxID_OK); }),
              wxID_OK);
    auto* text = wxDynamicCast(dlg.FindWindow(CAlertDialog::IDC_MESSAGE), wxStaticText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetLabel(), "");
}

TEST(AlertDialog, ShowsTheMessageInItsTextControl)
{
    CAlertDialog dlg;
    // Set after construction, so the dialog has to copy it into the text control when it opens.
    dlg.m_message = "This is your first time running the Moxaria.\n\nPlease read";
    EXPECT_EQ(dialogdriver::RunModal(dlg, [](wxDialog& d) { dialogdriver::Press(d, wxID_OK); }),
              wxID_OK);
    auto* text = wxDynamicCast(dlg.FindWindow(CAlertDialog::IDC_MESSAGE), wxStaticText);
    ASSERT_TRUE(text);
    // The message has two line ends of its own; more are accepted, as the control may break long
    // lines.
    EXPECT_EQ(text->GetLabelText().Freq('\n') >= 2, true);
    EXPECT_TRUE(text->GetLabelText().Contains("Please read"));
}

namespace {
// Presses OK inside the expected message dialog and reports what happened.
class PressOkOnAlert : public wxExpectModalBase<CAlertDialog, PressOkOnAlert>
{
public:
    explicit PressOkOnAlert(int* closedWith) : m_closedWith(closedWith) {}

protected:
    // Runs in place of the dialog's modal loop, and what it returns becomes the result of
    // ShowModal.
    int OnInvoked(CAlertDialog* dlg) const override
    {
        // Cleared first so that the code read after the press tells the outcome: wxID_OK if the
        // press closed the dialog, still 0 if it was refused.
        dlg->SetReturnCode(0);
        dialogdriver::Press(*dlg, wxID_OK);
        *m_closedWith = dlg->GetReturnCode();
        return wxID_CANCEL;
    }

private:
    // Belongs to the test, which must keep it alive until the dialog is done. The hook is const,
    // so the outcome leaves through this pointer.
    int* m_closedWith;
};
}

TEST(AlertDialog, MessageOverFiveHundredCharactersCannotBeConfirmed)
{
    // Neither 0 nor wxID_OK, so it also shows if the hook did not run at all.
    int closedWith = -1;
    wxTEST_DIALOG(CAlertDialog::Show(wxString('x', 501)), PressOkOnAlert(&closedWith),
                  ExpectMessageBox("Please enter no more than 500 characters."));
    EXPECT_EQ(closedWith, 0) << "the dialog must stay open";

    closedWith = -1;
    // Exactly 500 is still allowed. No message box is expected here, so one appearing would fail
    // the test.
    wxTEST_DIALOG(CAlertDialog::Show(wxString('x', 500)), PressOkOnAlert(&closedWith));
    EXPECT_EQ(closedWith, wxID_OK);
}

TEST(AlertDialog, EscapeAndCloseBoxDismissEvenAnOverlongMessage)
{
    for (auto action : {dialogdriver::Escape, dialogdriver::CloseBox}) {
        CAlertDialog dlg;
        // Well over the limit that blocks OK; dismissing must work without that check.
        dlg.m_message = wxString('y', 700);
        EXPECT_EQ(dialogdriver::RunModal(dlg, action), wxID_CANCEL);
    }
}

TEST(AlertDialog, AFileThatCouldNotBeWrittenIsToldByItsPathAndTheReason)
{
    struct Case { const char* path; const char* reason; const char* message; };
    const Case cases[] = {
        {"/tmp/a/htmView.html", "No space left on device", "/tmp/a/htmView.html\nNo space left on device"},
        // A reason that names the file already is not told twice.
        {"/tmp/a/htmLook.html", "Cannot save /tmp/a/htmLook.html: the file is read-only",
         "Cannot save /tmp/a/htmLook.html: the file is read-only"},
        {"/tmp/a/Page1.htm", "", "/tmp/a/Page1.htm"},
    };
    for (const Case& c : cases)
        wxTEST_DIALOG(CAlertDialog::ShowFileError(c.path, c.reason), wxExpectModal<CAlertDialog>(c.message));
}

namespace {
// The alert log as the program's log target while it lives, with a window
// for its messages to show over.
class AlertLogInUse
{
public:
    // Members are initialised in the order of their declaration, so m_log is complete before its
    // address is handed over. Declaring m_before ahead of m_log would break that.
    AlertLogInUse() : m_frame(new wxFrame(nullptr, wxID_ANY, "main")), m_before(wxLog::SetActiveTarget(&m_log)) {}
    ~AlertLogInUse()
    {
        // The old target returns while m_log still exists, so the program is not left logging to a
        // destroyed object. The frame is deleted directly because Destroy would put off its end to
        // idle time, and a later test needs to find no top window.
        wxLog::SetActiveTarget(m_before);
        delete m_frame;
    }

private:
    wxFrame* m_frame;
    CAlertLog m_log;
    wxLog* m_before;
};
}

// Five calls come down to one message of two lines: the repeated error is dropped and the status
// and verbose texts are left out.
TEST(AlertLog, LoggedWarningsAndErrorsReachTheUserInOneMessageWhenIdle)
{
    AlertLogInUse inUse;
    wxLogWarning("The print settings could not be kept: disk full");
    wxLogError("Cannot open file x");
    wxLogError("Cannot open file x");   // told once
    wxLogStatus("status lines are not for a message");
    wxLogVerbose("nor are verbose ones");
    // Nothing shows from inside the code that logged.
    wxTEST_DIALOG(wxLog::FlushActive(),
                  wxExpectModal<CAlertDialog>("The print settings could not be kept: disk full\nCannot open file x"));
    // Told once: the next idle time shows nothing.
    wxTEST_DIALOG(wxLog::FlushActive(), ExpectNoDialog());
}

TEST(AlertLog, WithoutAWindowMessagesWaitAndAreNeverLost)
{
    // Capturing starts before the log exists, because the waiting text is written when the log is
    // destroyed at the end of the inner block.
    testing::internal::CaptureStderr();
    {
        CAlertLog log;
        wxLog* before = wxLog::SetActiveTarget(&log);
        // No window yet: the message waits.
        ASSERT_EQ(wxTheApp->GetTopWindow(), nullptr) << "a window is left from another test";
        wxLogError("Early trouble");
        wxTEST_DIALOG(log.Flush(), ExpectNoDialog());
        // Must come before the block ends, or the active target would point to a destroyed log.
        wxLog::SetActiveTarget(before);
    }
    // The program ended before it could show: it goes to the error output.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Early trouble"), std::string::npos);
}

#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"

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
    dlg.m_message = "This is your first time running the Moxaria.\n\nPlease read";
    EXPECT_EQ(dialogdriver::RunModal(dlg, [](wxDialog& d) { dialogdriver::Press(d, wxID_OK); }),
              wxID_OK);
    auto* text = wxDynamicCast(dlg.FindWindow(CAlertDialog::IDC_MESSAGE), wxStaticText);
    ASSERT_TRUE(text);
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
    int OnInvoked(CAlertDialog* dlg) const override
    {
        dlg->SetReturnCode(0);
        dialogdriver::Press(*dlg, wxID_OK);
        *m_closedWith = dlg->GetReturnCode();
        return wxID_CANCEL;
    }

private:
    int* m_closedWith;
};
}

TEST(AlertDialog, MessageOverFiveHundredCharactersCannotBeConfirmed)
{
    int closedWith = -1;
    wxTEST_DIALOG(CAlertDialog::Show(wxString('x', 501)), PressOkOnAlert(&closedWith),
                  ExpectMessageBox("Please enter no more than 500 characters."));
    EXPECT_EQ(closedWith, 0) << "the dialog must stay open";

    closedWith = -1;
    wxTEST_DIALOG(CAlertDialog::Show(wxString('x', 500)), PressOkOnAlert(&closedWith));
    EXPECT_EQ(closedWith, wxID_OK);
}

TEST(AlertDialog, EscapeAndCloseBoxDismissEvenAnOverlongMessage)
{
    for (auto action : {dialogdriver::Escape, dialogdriver::CloseBox}) {
        CAlertDialog dlg;
        dlg.m_message = wxString('y', 700);
        EXPECT_EQ(dialogdriver::RunModal(dlg, action), wxID_CANCEL);
    }
}

#include "tests/support/GuiTest.h"

TEST(AlertDialog, IsExpectedByItsText)
{
    wxTEST_DIALOG(CAlertDialog::Show("Hello"), wxExpectModal<CAlertDialog>("Hello"));
}

TEST(AlertDialog, CaptionIsAFriendlyReminder)
{
    CAlertDialog dlg;
    EXPECT_EQ(dlg.GetTitle(), "A Friendly Reminder");
    EXPECT_TRUE(dlg.m_message.empty());
}

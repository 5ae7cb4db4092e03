// The progress window as the program's long jobs use it: over the main
// window, its place kept in the profile, Escape pressed in the main window
// stopping the job.
#include "catalog/AppProfile.h"
#include "app/ui/DriveTree.h"
#include "app/ui/MainFrm.h"
#include "platform/ui/ProgressWnd.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/support/RealInput.h"
#include "tests/support/GuiTest.h"

TEST(LongJob, ProgressWindowKeepsItsPlaceInTheProfile)
{
    WithCreatorApp app;
    CDriveTreeApp::KeepProgressPositionInProfile();
    appprofile::WriteProfileInt("Settings", "X", 30);
    appprofile::WriteProfileInt("Settings", "Y", 40);
    {
        CProgressWnd progress(app.Frame(), "Export");
        guitest::Yield(20);
        EXPECT_EQ(progress.GetWindow()->GetPosition(), wxPoint(30, 40));
        progress.GetWindow()->Move(55, 65);
        guitest::Yield(20);
    }
    EXPECT_EQ(appprofile::GetProfileInt("Settings", "X", -1), 55);
    EXPECT_EQ(appprofile::GetProfileInt("Settings", "Y", -1), 65);
    CProgressWnd::SetPositionStore({});
}

TEST(LongJob, EscapeInTheMainWindowCancelsTheJob)
{
    WithCreatorApp app;
    CProgressWnd progress(app.Frame(), "Publishing");
    progress.SetRange(0, 100, 1);
    int steps = 0;
    for (; steps < 100; ++steps) {
        progress.StepIt();
        if (steps == 3)
            app.Frame()->CallAfter([&] { realinput::PressKey(app.Frame(), GDK_KEY_Escape); });
        progress.PeekAndPump(true);
        if (progress.Cancelled())
            break;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(progress.GetWindow()->IsShown());
}

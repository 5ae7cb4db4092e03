// Runs the real viewer: a second start ends with code 1 after asking the
// first to come forward.
#include "platform/ui/SingleInstance.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"
#include "viewer/ui/ViewerApp.h"

TEST(YolProcess, SecondStartRaisesTheFirstAndEndsWithCodeOne)
{
    // This process stands in for a first viewer that has shown its window.
    platform::SingleInstance first(CViewerApp::kInstanceName);
    ASSERT_FALSE(first.IsAnotherRunning());
    int requests = 0;
    ASSERT_TRUE(first.Publish([&] { ++requests; }));
    ProgramProcess second("yol", testenv::NewFolder("catalog"));
    ASSERT_TRUE(second.WaitForEnd());
    EXPECT_EQ(second.Code(), 1);
    EXPECT_EQ(requests, 1);
}

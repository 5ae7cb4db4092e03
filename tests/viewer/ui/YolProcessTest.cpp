// Runs the real viewer: a second start ends with code 1 after asking the
// first to come forward.
#include "catalog/Catalog.h"
#include "platform/TempFolder.h"
#include "platform/ui/SingleInstance.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramProcess.h"
#include "tests/support/TestEnv.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ui/ViewerApp.h"

#include <unistd.h>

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

namespace {

// A published folder whose catalog asks for the start hint or not.
wxString PublishedFolder(int hint)
{
    catalog::Catalog creator;
    creator.m_itemRecords.push_back("Rings\tGold\t/pictures/a.jpg\t\t\tBand\n");
    creator.m_companyInfo[0] = "Ann's Rings";
    catalog::PublishOptions options;
    options.indexMessageOnCd = hint;
    const wxString folder = testenv::NewFolder("published");
    wxString reason;
    EXPECT_TRUE(creator.SavePublishedCopy(folder + "/" + viewer::kCopyFileName, options, reason)) << reason;
    return folder;
}

}  // namespace

TEST(YolProcess, StartsInAPublishedFolderAndShowsItsWindow)
{
    // With the hint the viewer waits in "Please Read" over its shown window.
    for (int hint : {0, 1}) {
        SCOPED_TRACE(hint);
        // The window is published once shown (the instance's socket appears);
        // a probe made before the viewer holds its name would take it first.
        wxString base;
        if (!wxGetEnv("XDG_RUNTIME_DIR", &base) || base.empty() || !wxFileName::DirExists(base))
            base = platform::TempFolder();
        const wxString socket =
            base + "/" + CViewerApp::kInstanceName + "-" + wxString::Format("%u", unsigned(getuid())) + "/window";
        // A viewer stopped by force leaves its socket behind.
        if (wxFileName::Exists(socket))
            wxRemoveFile(socket);
        ProgramProcess viewer("yol", PublishedFolder(hint));
        ASSERT_TRUE(guitest::WaitFor([&] { return viewer.Ended() || wxFileName::Exists(socket); }, 20000));
        EXPECT_FALSE(viewer.Ended());
        platform::SingleInstance second(CViewerApp::kInstanceName);
        EXPECT_TRUE(second.IsAnotherRunning());
        EXPECT_TRUE(second.BringFirstForward());
        viewer.Stop();
    }
}

// The single-instance lock folder goes away with the last copy.
#include "platform/TempFolder.h"
#include "platform/ui/SingleInstance.h"
#include "tests/support/GuiTest.h"

#include <wx/filename.h>

#include <unistd.h>

TEST(SingleInstanceFolder, LeavesNothingInTheTemporaryFolderAtExit)
{
    wxUnsetEnv("XDG_RUNTIME_DIR");
    const wxString name = "mox-folder-test";
    const wxString folder = platform::TempFolder() + "/" + name + "-" + wxString::Format("%u", unsigned(getuid()));
    {
        platform::SingleInstance first(name);
        ASSERT_FALSE(first.IsAnotherRunning());
        ASSERT_TRUE(wxFileName::DirExists(folder));
        {
            // A second copy ending while the first runs leaves the first's lock.
            platform::SingleInstance second(name);
            EXPECT_TRUE(second.IsAnotherRunning());
        }
        EXPECT_TRUE(wxFileName::DirExists(folder));
    }
    EXPECT_FALSE(wxFileName::DirExists(folder));
}

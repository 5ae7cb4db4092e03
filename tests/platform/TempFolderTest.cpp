/*
 * Changes the process environment step by step to pin the order of TempFolder's lookup.
 */
#include "platform/TempFolder.h"
#include <gtest/gtest.h>
#include <wx/utils.h>

TEST(TempFolder, PrefersTmpdirThenTmpThenSlashTmp)
{
    wxSetEnv("TMPDIR", "/a");
    wxSetEnv("TMP", "/b");
    EXPECT_EQ(platform::TempFolder(), "/a");
    wxUnsetEnv("TMPDIR");
    EXPECT_EQ(platform::TempFolder(), "/b");
    // A TMP that is set but empty is passed over.
    wxSetEnv("TMP", "");
    EXPECT_EQ(platform::TempFolder(), "/tmp");
}

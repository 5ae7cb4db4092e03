#include "platform/Pacing.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

TEST(Pacing, TurnedOffOnlyByExactlyOne)
{
    // Test processes run with MOX_NO_PAUSE=1.
    EXPECT_TRUE(platform::PausesDisabled());
    platform::Pause(60000);   // returns at once, or the test would hang

    for (const char* value : {"0", "", "yes", "true"}) {
        wxSetEnv("MOX_NO_PAUSE", value);
        EXPECT_FALSE(platform::PausesDisabled()) << value;
    }
    wxUnsetEnv("MOX_NO_PAUSE");
    EXPECT_FALSE(platform::PausesDisabled());
    platform::Pause(0);    // nothing to wait for
    platform::Pause(-5);
    wxSetEnv("MOX_NO_PAUSE", "1");
    EXPECT_TRUE(platform::PausesDisabled());
}

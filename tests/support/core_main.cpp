// Test main for code that needs no display.
#include "tests/support/TestEnv.h"
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    testenv::Setup();
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    int rc = RUN_ALL_TESTS();
    testenv::Teardown();
    return rc;
}

// Test main for code that needs no display.
#include "platform/Heap.h"
#include "tests/support/TestEnv.h"
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    ::testing::InitGoogleTest(&argc, argv);
    testenv::Setup();
    wxInitializer wx;
    int rc = RUN_ALL_TESTS();
    testenv::Teardown();
    return rc;
}

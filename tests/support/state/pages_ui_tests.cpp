/*
 * Nulls the items pointers and the preview pane before each test.
 */
#include "pages/ui/HTImage.h"
#include "tests/support/TestEnv.h"
#include "tests/support/state/CoreGlobals.h"

namespace {
const testenv::StateReset pageGlobals([] {
    teststate::ResetItemsGlobals();
    g_pPreviewPane = nullptr;
});
}

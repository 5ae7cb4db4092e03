/*
 * Registers the shared items reset, nulling its two pointers before each test.
 */
#include "tests/support/TestEnv.h"
#include "tests/support/state/CoreGlobals.h"

namespace {
const testenv::StateReset designGlobals(&teststate::ResetItemsGlobals);
}

#include "catalog/ui/SearchDia.h"
#include "tests/support/TestEnv.h"
#include "tests/support/state/CoreGlobals.h"

namespace {
void ResetCatalogUiGlobals()
{
    teststate::ResetCatalogGlobals();
    g_itemSearchText.clear();
    g_wordSearchText.clear();
}

const testenv::StateReset catalogGlobals(&ResetCatalogUiGlobals);
}

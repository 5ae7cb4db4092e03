/*
 * Empties both search texts before each test, through a registered reset.
 */
#include "catalog/ui/SearchDia.h"
#include "tests/support/TestEnv.h"

namespace {
void ResetCatalogUiGlobals()
{
    g_itemSearchText.clear();
    g_wordSearchText.clear();
}

const testenv::StateReset catalogGlobals(&ResetCatalogUiGlobals);
}

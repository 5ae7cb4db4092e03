#include "tests/support/TestEnv.h"
#include "viewer/ui/SearchDio.h"

namespace {
// The search dialog's texts last the run; each test starts without them.
const testenv::StateReset viewerGlobals([] {
    g_searchKeywordText.clear();
    g_searchDescriptionText.clear();
});
}

#include "platform/ui/WebViewSetup.h"

#include <cstdlib>

namespace platform {

void PrepareWebEngine()
{
    // Read by the engine when it makes a view; a value already there stays.
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
}

}

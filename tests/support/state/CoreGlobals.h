#pragma once
// The start values of the GUI-free libraries' globals, for the state files of
// the test programs that reach them.
#include "items/CatSubInfo.h"
#include "items/ItemSheetHost.h"

namespace teststate {
inline void ResetItemsGlobals()
{
    g_pViewCustomFolders = nullptr;
    g_pItemSheetHost = nullptr;
}
}

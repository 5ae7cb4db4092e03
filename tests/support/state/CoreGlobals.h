#pragma once
// The start values of the GUI-free libraries' globals, for the state files of
// the test programs that reach them.
#include "catalog/SettingsRecords.h"
#include "items/CatSubInfo.h"
#include "items/ItemSheetHost.h"

namespace teststate {
inline void ResetCatalogGlobals()
{
    g_settingsRecords.clear();
    g_propertyRecords.clear();
    g_propertyNames.clear();
}

inline void ResetItemsGlobals()
{
    ResetCatalogGlobals();
    g_pViewCustomFolders = nullptr;
    g_pItemSheetHost = nullptr;
}
}

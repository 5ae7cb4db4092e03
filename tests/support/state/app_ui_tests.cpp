// The creator's globals at their start values before each test, so that no
// test sees what an earlier one left.
#include "catalog/AppProfile.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"
#include "items/ui/PGeneralCataPage.h"
#include "pages/PageText.h"
#include "pages/ui/HTImage.h"
#include "tests/support/TestEnv.h"
#include "tests/support/state/CoreGlobals.h"

namespace {
void ResetCreatorGlobals()
{
    teststate::ResetItemsGlobals();
    g_pPreviewPane = nullptr;
    g_pCatalogInfoPage = nullptr;
    g_pMainView = nullptr;
    g_pMainFrame = nullptr;
    g_pApp = nullptr;
    g_pDocument = nullptr;
    g_pMainToolBar = g_pMoreToolsBar = g_pDeleteItemsBar = g_pInsertItemsBar = g_pShoppingCartBar = nullptr;
    g_bCatalogModified = 0;
    g_bCustomCategoriesPending = 0;
    g_bAddFilesAgain = 0;
    g_bRepeatBulkEntry = 0;
    g_bSearchShown = 0;
    g_scanCounter = -1;
    g_loadedCatalogPath.clear();
    g_companyName.clear();
    g_scanImagePath.clear();
    g_scanFolder.clear();
    g_previewItemFile.clear();
    g_installFolder.clear();
    appprofile::SetRegistryKey(CDriveTreeApp::kRegistryKey);
}

const testenv::StateReset creatorGlobals(&ResetCreatorGlobals);
}

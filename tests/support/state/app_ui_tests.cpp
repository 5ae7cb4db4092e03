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
#include "tests/app/ui/FreshDocument.h"
#include "tests/support/state/CoreGlobals.h"

#include <memory>
#include <vector>

namespace {
// Each test starts with a fresh document, whose catalog the frames and views
// it builds show. The documents of earlier tests are kept to the end, so a
// window that goes late never refers to one that is gone.
std::vector<std::unique_ptr<CDriveTreeDoc>> documents;
}  // namespace

CDriveTreeDoc& FreshDocument()
{
    documents.push_back(std::make_unique<CDriveTreeDoc>());
    g_pDocument = documents.back().get();
    return *g_pDocument;
}

namespace {
void ResetCreatorGlobals()
{
    teststate::ResetItemsGlobals();
    g_pPreviewPane = nullptr;
    g_pCatalogInfoPage = nullptr;
    g_pMainView = nullptr;
    g_pMainFrame = nullptr;
    g_pApp = nullptr;
    FreshDocument();
    g_pMainToolBar = g_pMoreToolsBar = g_pDeleteItemsBar = g_pInsertItemsBar = g_pShoppingCartBar = nullptr;
    g_bCustomCategoriesPending = 0;
    g_bAddFilesAgain = 0;
    g_bRepeatBulkEntry = 0;
    g_bSearchShown = 0;
    g_scanImagePath.clear();
    g_scanFolder.clear();
    g_previewItemFile.clear();
    g_installFolder.clear();
    appprofile::SetRegistryKey(CDriveTreeApp::kRegistryKey);
}

const testenv::StateReset creatorGlobals(&ResetCreatorGlobals);
}

/*
 * Sets up and takes down the main tree view and answers small requests for the status panes, state
 * look-ups and program starts. The constructor binds the commands, publishes the view through
 * global pointers and static dialog hooks, and starts observing the document's catalog last.
 * OnInitialUpdate later loads the profile and tree pictures. The destructor undoes the
 * registrations, so the document has to outlive the view. Pane texts are pulled: setters raise
 * m_bStatusRefresh, and the pane methods build the text and clear it.
 */
#include "app/ui/DriveView.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/CommandTable.h"
#include "catalog/ItemLists.h"
#include "items/PGeneralCata.h"
#include "items/ui/CatDialog.h"
#include "items/ui/NewAIDialog.h"
#include "items/ui/PGeneralCataPage.h"
#include "orders/StateTable.h"
#include "orders/ui/SummeryDia.h"
#include "pages/PageText.h"
#include "pages/ui/HTImage.h"
#include "platform/TempFolder.h"

#include "platform/Launch.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>

CDriveView* g_pMainView = nullptr;
int g_bCustomCategoriesPending = 0;
int g_bAddFilesAgain = 0;
int g_bRepeatBulkEntry = 0;

CDriveView::CDriveView(wxWindow* parent, CDriveTreeDoc& document, wxWindowID id)
    : TreeControl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxTR_HIDE_ROOT),
      m_document(document), m_catalog(document.m_catalog), m_profile(document.m_profile)
{
    m_catalog.m_pageColors.fill(-1);
    m_catalog.m_sectionColors.fill(-1);
    m_itemHandleCount = 0;
    m_itemHandleCapacity = kItemHandleCapacity;

    g_pMainView = this;
    // The working directory at construction, cut to 256 characters, serves as both start and
    // install folder, so a change of directory before this point changes both.
    m_startFolder = wxGetCwd().Left(256);
    m_installFolder = m_startFolder;

    // Starting at 1 makes the destructor call OnSaveCustomCategories unless the flag is set to 0
    // during the run.
    g_bCustomCategoriesPending = 1;
    g_bAddFilesAgain = 0;
    g_bRepeatBulkEntry = 0;
    g_bSearchShown = 0;

    InitTree();
    cmd::BindCommands(this, cmd::Owner::View);
    // The custom sub-category folders of the open catalog, for the template
    // holder's lookups.
    g_pViewCustomFolders = &m_catalog.m_customFolders;
    g_pItemSheetHost = this;
    // These three static hooks capture this view, so they must not outlive it; the destructor
    // empties them.
    CNewAIDialog::s_shippingCharges = [this](wxWindow* parent) { EditShippingBands(parent); };
    PGeneralCataPage::s_priceTable = [this](PGeneralCataPage& page) { EditItemPriceTable(page); };
    CCatDialog::s_editSummary = [this](const wxString& title, const wxString& property) {
        CSummeryDia sheet(m_catalog, wxGetActiveWindow());
        sheet.m_title = title;
        sheet.m_ownerName = property;
        sheet.ShowModal();
    };
    InitEditCommands();
    InitPathTip();
    InitLookCommands();
    InitPrintCommands();
    WriteInstallFolder();
    InitStateTables();
    MarkCatalogUnchanged();
    // Registered last, so catalog notices reach the view only after its tree and commands are set
    // up.
    m_catalog.AddObserver(this);
}

// The leading :: is needed because the member of the same name hides the free function.
void CDriveView::InitStateTables() { ::InitStateTables(m_profile.m_stateNames, m_profile.m_stateCodes); }

wxString CDriveView::LookupStateName(const wxString& text) const
{
    return ::LookupStateName(m_profile.m_stateNames, text);
}

wxString CDriveView::LookupStateCode(const wxString& text) const
{
    return ::LookupStateCode(m_profile.m_stateNames, m_profile.m_stateCodes, text);
}

CDriveView::~CDriveView()
{
    // Comes first, so no catalog notice reaches a half-destroyed view.
    m_catalog.RemoveObserver(this);
    // The tree control deletes its nodes after this part of the object is gone.
    Unbind(wxEVT_TREE_DELETE_ITEM, &CDriveView::OnNodeDeleted, this);
    SaveAllSettings();
    m_bClosing = 1;
    // Custom folders not saved by the command during this run are kept now.
    if (g_bCustomCategoriesPending)
        OnSaveCustomCategories();
    ClosePageWindows();
    delete m_treeImages;
    if (g_pViewCustomFolders == &m_catalog.m_customFolders)
        g_pViewCustomFolders = nullptr;
    if (g_pItemSheetHost == this)
        g_pItemSheetHost = nullptr;
    // A view created later has taken over the pointer and the hooks, and they must then stay in
    // place.
    if (g_pMainView == this) {
        g_pMainView = nullptr;
        CNewAIDialog::s_shippingCharges = nullptr;
        PGeneralCataPage::s_priceTable = nullptr;
        CCatDialog::s_editSummary = nullptr;
    }
}

CDriveTreeDoc* CDriveView::GetDocument() const { return &m_document; }

void CDriveView::OnInitialUpdate()
{
    if (m_bInitialUpdateDone)
        return;
    // Set before the loading, so a nested call returns at once.
    m_bInitialUpdateDone = true;
    m_catalog.m_catalogFileName.clear();
    LoadAllSettings();
    if (m_profile.m_bLoadCustomCategories)
        LoadCustomCategoriesFile();
    LoadTreeImages();
    // What the start-up restored is the catalog as opened.
    MarkCatalogUnchanged();
}

wxString CDriveView::GetTempFolder()
{
    return platform::TempFolder();
}

wxString CDriveView::GetWindowsFolder()
{
    return wxString();
}

void CDriveView::UpdateImagePane() { m_bStatusRefresh = 1; }

void CDriveView::SetWorkingText(const wxString& text)
{
    m_workingText = text;
    m_bStatusRefresh = 1;
}

// OnUpdateWorkingPane clears the same flag, so a call after it, with no new request between,
// returns false and leaves paneText untouched.
bool CDriveView::OnUpdateImagePane(wxString& paneText)
{
    if (!m_bStatusRefresh)
        return false;
    m_lineBuffer = m_catalog.m_catalogFileName.empty() ? wxString("No Image.") : "Image:" + m_catalog.m_catalogFileName;
    paneText = m_lineBuffer;
    m_bStatusRefresh = 0;
    return true;
}

wxString CDriveView::OnUpdateWorkingPane()
{
    m_lineBuffer = m_workingText.empty() ? wxString("Working...") : m_workingText;
    m_bStatusRefresh = 0;
    return m_lineBuffer;
}

wxString CDriveView::ColorToHtml(long color) { return PGeneralCata::ColorToHtml(color); }

int CDriveView::RunProgram(const wxString& commandLine)
{
    const wxArrayString words = wxCmdLineParser::ConvertStringToArgs(commandLine);
    // A blank command line yields no words, and words[0] would then be out of range.
    if (!words.empty()) {
        StringList arguments(words.begin() + 1, words.end());
        platform::StartProgram(words[0], arguments);
    }
    return 1;
}

// The three work members are passed by reference, so the chosen place is read from them
// afterwards.
int CDriveView::ChooseMoveTarget(const wxString& title)
{
    return RunMoveTargetDialog(title, m_workCategory, m_workSubcategory, m_workPath) ? 1 : 0;
}


// The catalog file of the main view: reading it into the view, writing it and
// its published copy, the File menu commands around it and the custom
// categories file. The file format itself lives in catalog/CatalogFile.
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/CommandTable.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemLists.h"
#include "platform/ui/CommandBinding.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/Decision.h"
#include "pages/ui/HTImage.h"
#include "platform/PathUtil.h"
#include "platform/TextFile.h"
#include "platform/UserFolders.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <sys/stat.h>

wxString g_loadedCatalogPath;
wxString g_companyName;

namespace {

const char kUntitled[] = "Untitled.mox";
const char kFileFilter[] = "MOX Item List (*.mox)|*.mox| MOX Backup File (*.mxb)|*.mxb";

// The file a project name saves to: a bare name goes into the catalog
// folder, and the file ends in ".mox" (the extension File > Open looks for).
wxString CatalogFileFor(const wxString& folder, const wxString& projectName)
{
    wxString path = projectName;
    if (!platform::IsAbsolutePath(path) && !folder.empty())
        path = (folder.EndsWith("/") ? folder : folder + "/") + path;
    if (!path.empty() && !path.Lower().EndsWith(".mox") && !path.Lower().EndsWith(".mxb"))
        path += ".mox";
    return path;
}

// Reads a whole file for one of the view's readers. A file larger than the
// limit, or something that is no plain file, is refused before reading.
catalog::ReadStatus ReadInputFile(const wxString& path, std::string& bytes, wxString& reason)
{
    bytes.clear();
    struct stat st;
    const wxScopedCharBuffer name = path.fn_str();
    if (::stat(name.data(), &st) == 0) {
        if (S_ISREG(st.st_mode) && size_t(st.st_size) > catalog::kMaxCatalogBytes)
            return catalog::ReadStatus::TooLarge;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            reason = "Cannot read " + path + ": it is not a file";
            return catalog::ReadStatus::Binary;
        }
    }
    if (!platform::ReadFileBytes(path, bytes, &reason))
        return catalog::ReadStatus::Ok;  // the reason tells what went wrong
    reason.clear();
    return catalog::ReadStatus::Ok;
}

}  // namespace

// ---- Moving the open catalog to and from the file's data

catalog::CatalogData CDriveView::CollectCatalogData() const
{
    catalog::CatalogData d = m_catalog.m_file;
    d.items.reserve(m_catalog.m_itemRecords.size());
    for (const wxString& line : m_catalog.m_itemRecords) {
        if (line.empty())
            continue;
        d.items.push_back(line.Last() == '\n' ? line.Left(line.length() - 1) : line);
    }
    if (m_pCategoryWizard) {
        d.wizardFirst = m_pCategoryWizard->m_pairCategories;
        d.wizardSecond = m_pCategoryWizard->m_pairSubCategories;
    }
    d.propertyRecords = g_propertyRecords.Lines();
    d.settingsRecords = g_settingsRecords.Lines();
    d.hasCompany = true;
    d.hasShipping = !d.shippingAmounts[0].empty();
    d.hasPageColors = d.hasSectionColors = true;
    d.scanCounter = g_scanCounter;
    d.hasScanCounter = g_scanCounter >= 0;
    return d;
}

namespace {
std::size_t ContentHash(const std::string& bytes) { return std::hash<std::string>{}(bytes); }
}  // namespace

void CDriveView::MarkCatalogUnchanged()
{
    g_bCatalogModified = 0;
    m_catalog.m_savedContentHash = ContentHash(catalog::WriteCatalog(CollectCatalogData()));
}

bool CDriveView::HasUnsavedChanges()
{
    g_bCatalogModified = ContentHash(catalog::WriteCatalog(CollectCatalogData())) != m_catalog.m_savedContentHash;
    return g_bCatalogModified != 0;
}

void CDriveView::SetMainWindowTitle(const wxString& title)
{
    m_lineBuffer = title;
    if (auto* top = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow))
        top->SetTitle(title);
}

void CDriveView::ApplyTreeColor()
{
    if (m_catalog.m_sectionColors[0] > 100)
        SetTreeBkColor(m_catalog.m_sectionColors[0]);
}

void CDriveView::EmptyOpenCatalog()
{
    DeleteAllItems();
    m_hFirstCategory = wxTreeItemId();
    m_bSelectFirstNode = 1;
    // Search results of the catalog before are gone: no Back and Forward.
    g_bSearchShown = 0;
    catalog::ClearItemLists(m_catalog);
    m_catalog.m_customFolders.clear();
    g_propertyRecords.clear();
    g_settingsRecords.clear();
    g_propertyNames.clear();
    m_catalog.m_pageList.clear();
    for (wxString& s : m_catalog.m_companyInfo)
        s.clear();
    // A catalog without shipping bands has none: the bands of the catalog
    // open before must not travel into it.
    m_catalog.m_shippingPercent.fill(0);
    for (wxString& s : m_catalog.m_shippingAmounts)
        s.clear();
    m_displayKind = "PICTURE";
    m_zoomFactor = 0.5;
    m_hintText.clear();
    ClearItemHandles();
}

void CDriveView::InsertLoadedItem(const wxString& line, catalog::CatalogState::KnownCategories& known)
{
    const auto f = catalog::SplitItemLine(line);
    m_categoryInfo.AddCategory(f[0]);
    m_currentKeywords = f[3];
    m_currentDescription = f[4];
    AddItem(f[0], f[1], f[2], f[5], f[3], f[4], &known);
}

// ---- Reader and writers

int CDriveView::LoadCatalogFile(const wxString& path)
{
    ClosePageDesigner();

    // The whole file is read and checked before anything of the open catalog
    // changes, so a file that cannot be read leaves it (and its names) whole.
    std::string bytes;
    wxString reason;
    catalog::ReadStatus status = ReadInputFile(platform::NativePath(path), bytes, reason);
    catalog::ReadResult result;
    if (status == catalog::ReadStatus::Ok && reason.empty()) {
        result = catalog::ReadCatalog(bytes);
        status = result.status;
    }
    bytes.clear();
    bytes.shrink_to_fit();
    if (!reason.empty() || status != catalog::ReadStatus::Ok) {
        m_catalog.m_bMergeLoad = 0;
        if (!reason.empty())
            CAlertDialog::Show("The item list could not be opened. " + reason + ".");
        else
            CAlertDialog::Show(catalog::DescribeReadStatus(status, path));
        ApplyTreeColor();
        return 0;
    }

    if (!path.empty()) {
        m_catalog.m_catalogPath = path;
        m_catalog.m_projectName = path;
        SetMainWindowTitle("Moxaria (MOX) 2.0 - " + path);
    }

    g_bSearchShown = 0;
    const bool merge = m_catalog.m_bMergeLoad != 0;
    Freeze();
    if (!merge)
        EmptyOpenCatalog();
    // The categories met so far are kept in a set: a look-up in the per-item
    // list would cost a pass over it for every item.
    catalog::CatalogState::KnownCategories knownCategories = m_catalog.CategorySet();
    {
        struct IndexScope
        {
            CDriveView& view;
            explicit IndexScope(CDriveView& v) : view(v) { view.BeginLoadIndex(); }
            ~IndexScope() { view.EndLoadIndex(); }
        } scope(*this);
        for (const wxString& line : result.data.items)
            InsertLoadedItem(line, knownCategories);
    }
    if (!merge) {
        if (m_pCategoryWizard) {
            m_pCategoryWizard->m_pairCategories.clear();
            m_pCategoryWizard->m_pairSubCategories.clear();
        }
        m_categoryInfo.RemoveAll();
    }
    m_catalog.m_bMergeLoad = 0;

    // Sections: the file's sections are applied to the open ones in one
    // step; the parts kept outside the catalog's data join them for it.
    catalog::CatalogData& open = m_catalog.m_file;
    if (m_pCategoryWizard) {
        open.wizardFirst = std::move(m_pCategoryWizard->m_pairCategories);
        open.wizardSecond = std::move(m_pCategoryWizard->m_pairSubCategories);
    }
    open.propertyRecords = g_propertyRecords.TakeLines();
    open.settingsRecords = g_settingsRecords.TakeLines();
    open.scanCounter = g_scanCounter;
    const bool fileHasCompany = result.data.hasCompany;
    StringList newPropertyNames;
    for (const wxString& line : result.data.propertyRecords)
        newPropertyNames.push_back(line.BeforeFirst('\t') + records::kMarker);
    catalog::ApplyLoadedSections(open, std::move(result.data));
    if (m_pCategoryWizard) {
        m_pCategoryWizard->m_pairCategories = std::move(open.wizardFirst);
        m_pCategoryWizard->m_pairSubCategories = std::move(open.wizardSecond);
    }
    open.wizardFirst.clear();
    open.wizardSecond.clear();
    g_propertyRecords = std::move(open.propertyRecords);
    g_settingsRecords = std::move(open.settingsRecords);
    open.propertyRecords.clear();
    open.settingsRecords.clear();
    g_scanCounter = int(open.scanCounter);
    if (fileHasCompany)
        g_companyName = m_catalog.m_companyInfo[0];
    for (const wxString& name : newPropertyNames)
        AddPropertyName(g_propertyNames, name);

    g_loadedCatalogPath = path;
    ApplyTreeColor();
    Thaw();
    // A catalog just read has nothing to save; a merge has changed the open
    // one when it brought anything new.
    if (merge)
        HasUnsavedChanges();
    else
        MarkCatalogUnchanged();
    if (result.incomplete)
        CAlertDialog::Show("The item list " + path +
                           " ends early; some of its parts may be missing. Please check it before you save it.");
    return 1;
}

int CDriveView::SaveCatalogFile(const wxString& path)
{
    m_catalog.m_bCatalogSaved = 0;
    const std::string bytes = catalog::WriteCatalog(CollectCatalogData());
    wxString reason;
    // Written beside the target and renamed over it: a failed save leaves the
    // old file whole, and the catalog stays marked as changed.
    if (!platform::SaveFileAtomic(platform::NativePath(path), bytes, &reason)) {
        CAlertDialog::Show("The item list could not be saved. " + reason +
                           ". The file on disk was left as it was.");
        return 0;
    }
    g_bCatalogModified = 0;
    m_catalog.m_savedContentHash = ContentHash(bytes);
    m_catalog.m_bCatalogSaved = 1;
    return 1;
}

int CDriveView::WritePublishedCatalogFile()
{
    catalog::PublishOptions options;
    options.titleScreen = m_catalog.m_titleScreen;
    options.projectUrl = m_catalog.m_projectUrl;
    options.videoFile = m_catalog.m_videoFile;
    options.paymentMethods = m_catalog.m_paymentMethods;
    options.indexMessageOnCd = m_catalog.m_bIndexMessageOnCd;
    options.viewerFullScreen = m_catalog.m_bViewerFullScreen;
    options.vatTax = m_catalog.m_vatTax;
    const std::string bytes = catalog::WritePublishedCatalog(CollectCatalogData(), options);
    const wxString path = platform::NativePath(platform::JoinStoredPath(m_catalog.m_cdCachePath, "cdif.mox"));
    wxString reason;
    if (!platform::SaveFileAtomic(path, bytes, &reason)) {
        CAlertDialog::Show("The catalog copy could not be written. " + reason + ".");
        return 0;
    }
    return 1;
}

// ---- File commands

void CDriveView::MakeBackupCopy()
{
    if (m_catalog.m_catalogFileName.empty())
        return;
    const size_t keep = m_catalog.m_catalogFileName.length() >= 4 ? m_catalog.m_catalogFileName.length() - 4 : 0;
    const wxString backup = m_catalog.m_catalogFileName.Left(keep) + ".mxb";
    wxLogNull quiet;  // a failed backup copy is not reported
    CopyFileOverwrite(m_catalog.m_catalogFileName, backup);
}

void CDriveView::OnFileOpen()
{
    ClosePageDesigner();
    wxFileDialog dialog(wxGetTopLevelParent(this), wxFileSelectorPromptStr, wxString(), "*.mox",
                        kFileFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        // A cancelled merge must not turn the next plain load into a merge.
        m_catalog.m_bMergeLoad = 0;
        return;
    }
    const wxString path = dialog.GetPath();
    if (m_catalog.m_itemRecords.size() > 2)
        MakeBackupCopy();
    const bool merge = m_catalog.m_bMergeLoad != 0;
    if (!LoadCatalogFile(path))
        return;
    // The pane never goes on showing the page of the catalog that was open.
    if (!merge)
        ShowCatalogStartPage();
    m_catalog.m_catalogPath = path;
    m_catalog.m_catalogFileName = platform::FileNamePart(path);
    m_catalog.m_lastCatalogPath = m_catalog.m_catalogPath;
    SetMainWindowTitle("Moxaria (MOX) VKR - " + m_catalog.m_catalogFileName);
    UpdateImagePane();
    m_catalog.m_projectName = m_catalog.m_catalogPath;
    const int sep = platform::LastSeparator(path);
    m_installFolder = sep == wxNOT_FOUND ? wxString() : path.Left(size_t(sep) + 1);
}

void CDriveView::OnMergeItemLists()
{
    m_catalog.m_bMergeLoad = 1;
    OnFileOpen();
}

void CDriveView::OnFileSave()
{
    if (!m_catalog.m_projectName.empty() && !m_catalog.m_projectName.Contains(kUntitled))
        m_catalog.m_projectName = CatalogFileFor(m_catalog.m_docPath, m_catalog.m_projectName);
    if (!m_catalog.m_projectName.empty())
        m_catalog.m_catalogPath = m_catalog.m_projectName;
    if (!m_catalog.m_catalogPath.empty() && !m_catalog.m_catalogPath.Contains(kUntitled)) {
        // The names and the title follow only a save that succeeded.
        if (!SaveCatalogFile(m_catalog.m_catalogPath))
            return;
        m_catalog.m_lastCatalogPath = m_catalog.m_catalogPath;
        m_catalog.m_projectName = m_catalog.m_catalogPath;
        SetMainWindowTitle("Moxaria (MOX) Pelton Edition - " + m_catalog.m_projectName);
        return;
    }
    OnFileSaveAs();
}

void CDriveView::OnFileSaveAs()
{
    ClosePageDesigner();
    if (!m_catalog.m_catalogPath.Contains(".mox"))
        m_catalog.m_catalogPath += ".mox";
    const wxString native = platform::NativePath(m_catalog.m_catalogPath);
    wxFileDialog dialog(wxGetTopLevelParent(this), wxFileSelectorPromptStr,
                        platform::FolderPart(native), platform::FileNamePart(native), kFileFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString path = dialog.GetPath();
    if (!path.Lower().EndsWith(".mox") && !path.Lower().EndsWith(".mxb"))
        path += ".mox";
    if (!SaveCatalogFile(path))
        return;
    m_catalog.m_catalogPath = path;
    m_catalog.m_catalogFileName = platform::FileNamePart(path);
    m_catalog.m_lastCatalogPath = m_catalog.m_catalogPath;
    m_catalog.m_projectName = m_catalog.m_catalogPath;
    UpdateImagePane();
    SetMainWindowTitle("Moxaria (MOX) Valmera Edition - " + m_catalog.m_catalogFileName);
}

void CDriveView::OnDeleteImageList()
{
    CDecision question;
    question.m_question = "Do you want to create a new Item List?";
    if (question.ShowModal() != wxID_OK)
        return;
    if (!m_catalog.m_itemRecords.empty())
        MakeBackupCopy();
    EmptyOpenCatalog();
    m_categoryInfo.RemoveAll();
    if (m_pCategoryWizard) {
        m_pCategoryWizard->m_pairCategories.clear();
        m_pCategoryWizard->m_pairSubCategories.clear();
    }
    m_catalog.m_catalogPath.clear();
    m_catalog.m_catalogFileName = kUntitled;
    m_catalog.m_projectName = kUntitled;
    g_loadedCatalogPath = kUntitled;
    SetMainWindowTitle(wxString("Moxaria (MOX) Pelton Edition - ") + kUntitled);
    UpdateImagePane();
    // A new list holds nothing to save until something is put into it.
    MarkCatalogUnchanged();
}

void CDriveView::OnRecentFile1() { LoadCatalogFile(m_catalog.m_lastFileMenuText); }

void CDriveView::OnRecentFile2() {}

void CDriveView::ReopenLastCatalog()
{
    if (m_catalog.m_catalogFileName.length() < 3)
        return;
    LoadCatalogFile(m_catalog.m_catalogFileName);
    m_catalog.m_lastCatalogPath = m_catalog.m_catalogFileName;
}

// ---- Custom categories file

wxString CDriveView::CustomCategoriesPath() const
{
    // A per-user file: beside the settings, not in whatever folder the
    // program was started from.
    return platform::UserFilesFolder() + "/dossum.cct";
}

void CDriveView::OnSaveCustomCategories()
{
    wxString reason;
    if (!platform::SaveFileAtomic(CustomCategoriesPath(),
                                  catalog::WriteCustomCategories(m_catalog.m_customFolders), &reason)) {
        // The folders stay pending, so the exit tries again.
        if (!m_bClosing)
            CAlertDialog::Show("The custom categories could not be saved. " + reason + ".");
        return;
    }
    g_bCustomCategoriesPending = 0;
    if (!m_bClosing)
        CAlertDialog::Show("Customized categories saved successfully.");
}

void CDriveView::OnLoadCustomCategories() { LoadCustomCategoriesFile(); }

int CDriveView::LoadCustomCategoriesFile()
{
    std::string bytes;
    wxString reason;
    const wxString path = CustomCategoriesPath();
    catalog::ReadStatus status = ReadInputFile(path, bytes, reason);
    StringList lines;
    bool cutCharacter = false;
    if (status == catalog::ReadStatus::Ok && reason.empty())
        status = catalog::ReadCustomCategories(bytes, lines, &cutCharacter);
    if (status != catalog::ReadStatus::Ok && status != catalog::ReadStatus::Empty) {
        CAlertDialog::Show(catalog::DescribeCustomCategoriesStatus(status, path));
        return 0;
    }
    if (!reason.empty()) {
        CAlertDialog::Show("Customized categories file was not found. "
                           "This could be a problem with your folders. "
                           "You may need to save custom categories.");
        return 0;
    }
    if (lines.empty()) {
        // Nothing read, nothing changed: an empty list is not a success.
        CAlertDialog::Show("No categories found in " + path + ".");
        return 0;
    }
    if (m_pCategoryWizard) {
        m_pCategoryWizard->m_pairCategories.clear();
        m_pCategoryWizard->m_pairSubCategories.clear();
    }
    StringList entries;
    entries.reserve(lines.size());
    for (const wxString& line : lines) {
        wxString first, rest;
        catalog::SplitPairLine(line, first, rest);
        if (m_pCategoryWizard) {
            m_pCategoryWizard->m_pairCategories.push_back(first);
            m_pCategoryWizard->m_pairSubCategories.push_back(rest);
        }
        m_categoryInfo.AddCategory(first);
        entries.push_back(first + "\t" + rest);
    }
    catalog::AppendNewLines(m_catalog.m_customFolders, entries);
    if (cutCharacter) {
        CAlertDialog::Show("Customized categories loaded, but the file " + path +
                           " ends inside a character: its last entry may be cut short.");
        return 1;
    }
    CAlertDialog::Show("Customized categories loaded successfully.");
    return 1;
}

// The catalog file of the main view: reading it into the view, writing it and
// its published copy, the File menu commands around it and the custom
// categories file. The file format itself lives in catalog/CatalogFile.
#include "app/ui/DriveView.h"
#include "publish/PublishFolder.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/CommandTable.h"
#include "app/ui/MainFrm.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemLists.h"
#include "catalog/CatalogReadAhead.h"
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
#include <optional>
#include <string>
#include <unordered_set>

namespace {

const char kUntitled[] = "Untitled.mox";
const char kSaveBeforeNew[] = "Do you wish to save the current item list first?";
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

}  // namespace

// ---- Moving the open catalog to and from the file's data

void CDriveView::MarkCatalogUnchanged() { m_catalog.MarkUnchanged(); }

bool CDriveView::HasUnsavedChanges() { return m_catalog.HasUnsavedChanges(); }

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
    // Search results of the catalog before are gone: no Back and Forward.
    g_bSearchShown = 0;
    // Nothing of the catalog before travels into the next one; the tree
    // empties as the catalog tells (CatalogReplaced).
    m_catalog.Clear();
    m_displayKind = "PICTURE";
    m_zoomFactor = 0.5;
    m_hintText.clear();
}

void CDriveView::InsertLoadedItem(const wxString& line, catalog::Catalog::KnownCategories& known, bool merge,
                                  wxString* take)
{
    auto& f = m_loadedFields;
    catalog::SplitItemLine(line, f);
    // A plain open forgets the category names when its items are in: only a
    // merge keeps those it meets.
    if (merge)
        m_categoryInfo.AddCategory(f[0]);
    m_currentKeywords = f[3];
    m_currentDescription = f[4];
    AddItem(f[0], f[1], f[2], f[5], f[3], f[4], &known, take);
}

// ---- Reader and writers

int CDriveView::LoadCatalogFile(const wxString& path)
{
    ClosePageDesigner();

    // The file is read on a worker. Nothing of the open catalog changes
    // before the file is sure to be read as a catalog: a file that cannot be
    // read leaves it (and its names) whole. Once its item lines are read and
    // one names an item, they go into the model and the tree while the rest
    // of the file is read.
    const bool merge = m_catalog.m_bMergeLoad != 0;
    catalog::CatalogReadAhead reading(platform::NativePath(path), !merge);
    StringList* items = reading.ItemLines();
    const bool early = items != nullptr;
    wxString reason;
    catalog::ReadResult result;
    if (!early) {
        result = reading.Finish(reason);
        const catalog::ReadStatus status = result.status;
        if (!reason.empty() || status != catalog::ReadStatus::Ok) {
            m_catalog.m_bMergeLoad = 0;
            if (!reason.empty())
                CAlertDialog::Show("The item list could not be opened. " + reason + ".");
            else
                CAlertDialog::Show(catalog::DescribeReadStatus(status, path));
            ApplyTreeColor();
            return 0;
        }
        items = &result.data.items;
    }

    // A merge adds to the open catalog, which keeps its name.
    if (!path.empty() && !merge) {
        m_catalog.m_catalogPath = path;
        m_profile.m_projectName = path;
        SetMainWindowTitle("Moxaria (MOX) 2.0 - " + path);
    }

    g_bSearchShown = 0;
    Freeze();
    // A plain open replaces the records: the worker begins their indexes
    // once the file is read, while the items go in. A merge adds them to the
    // open ones.
    if (!merge)
        EmptyOpenCatalog();
    // The categories met so far are kept in a set: a look-up in the per-item
    // list would cost a pass over it for every item.
    catalog::Catalog::KnownCategories knownCategories = m_catalog.CategorySet();
    {
        struct IndexScope
        {
            CDriveView& view;
            explicit IndexScope(CDriveView& v) : view(v) { view.BeginLoadIndex(); }
            ~IndexScope() { view.EndLoadIndex(); }
        } scope(*this);
        m_catalog.PrepareItemLines(*items);
        // A plain open's lines are freed once in: the catalog may take
        // their texts over rather than copy them.
        for (wxString& line : *items)
            InsertLoadedItem(line, knownCategories, merge, merge ? nullptr : &line);
    }
    // The lines read are in the model now: freed at once.
    StringList().swap(*items);
    if (early)
        result = reading.Finish(reason);
    if (!merge)
        m_categoryInfo.RemoveAll();
    m_catalog.m_bMergeLoad = 0;
    m_catalog.ApplyFileSections(std::move(result.data), merge, reading.Records());

    if (!merge)
        m_catalog.m_loadedCatalogPath = path;
    ApplyTreeColor();
    // A catalog just read has nothing to save (its hash made while the tree
    // lays itself out); a merge has changed the open one when it brought
    // anything new.
    if (merge) {
        Thaw();
        HasUnsavedChanges();
    } else {
        m_catalog.MarkUnchangedWhile([this] { Thaw(); });
    }
    if (result.incomplete)
        CAlertDialog::Show("The item list " + path +
                           " ends early; some of its parts may be missing. Please check it before you save it.");
    return 1;
}

int CDriveView::SaveCatalogFile(const wxString& path)
{
    wxString reason;
    // Written beside the target and renamed over it: a failed save leaves the
    // old file whole, and the catalog stays marked as changed.
    if (!m_catalog.Save(platform::NativePath(path), reason)) {
        CAlertDialog::Show("The item list could not be saved. " + reason +
                           ". The file on disk was left as it was.");
        return 0;
    }
    return 1;
}

int CDriveView::WritePublishedCatalogFile()
{
    wxString folder, reason;
    if (!publish::WritePublishedCopy(m_catalog, m_profile, folder, reason)) {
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
    if (merge) {
        // The merged file's items joined the open catalog, which keeps its
        // name, so a save never writes over the merged file.
        UpdateImagePane();
        return;
    }
    // The pane never goes on showing the page of the catalog that was open.
    ShowCatalogStartPage();
    m_catalog.m_catalogPath = path;
    m_catalog.m_catalogFileName = platform::FileNamePart(path);
    m_profile.m_lastCatalogPath = m_catalog.m_catalogPath;
    SetMainWindowTitle("Moxaria (MOX) VKR - " + m_catalog.m_catalogFileName);
    UpdateImagePane();
    m_profile.m_projectName = m_catalog.m_catalogPath;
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
    if (!m_profile.m_projectName.empty() && !m_profile.m_projectName.Contains(kUntitled))
        m_profile.m_projectName = CatalogFileFor(m_profile.m_docPath, m_profile.m_projectName);
    if (!m_profile.m_projectName.empty())
        m_catalog.m_catalogPath = m_profile.m_projectName;
    if (!m_catalog.m_catalogPath.empty() && !m_catalog.m_catalogPath.Contains(kUntitled)) {
        // The names and the title follow only a save that succeeded.
        if (!SaveCatalogFile(m_catalog.m_catalogPath))
            return;
        m_profile.m_lastCatalogPath = m_catalog.m_catalogPath;
        m_profile.m_projectName = m_catalog.m_catalogPath;
        SetMainWindowTitle("Moxaria (MOX) Pelton Edition - " + m_profile.m_projectName);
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
    m_profile.m_lastCatalogPath = m_catalog.m_catalogPath;
    m_profile.m_projectName = m_catalog.m_catalogPath;
    UpdateImagePane();
    SetMainWindowTitle("Moxaria (MOX) Valmera Edition - " + m_catalog.m_catalogFileName);
}

void CDriveView::OnDeleteImageList()
{
    CDecision question;
    question.m_question = "Do you want to create a new Item List?";
    if (question.ShowModal() != wxID_OK)
        return;
    // Unsaved changes are offered a save first, as closing the window does;
    // unless they were written, the open list stays.
    if (m_profile.m_bSaveCurrent && HasUnsavedChanges() && AskYesNo(kSaveBeforeNew)) {
        OnFileSave();
        if (HasUnsavedChanges())
            return;
    }
    if (!m_catalog.m_itemRecords.empty())
        MakeBackupCopy();
    EmptyOpenCatalog();
    m_categoryInfo.RemoveAll();
    m_catalog.m_catalogPath.clear();
    m_catalog.m_catalogFileName = kUntitled;
    m_profile.m_projectName = kUntitled;
    m_catalog.m_loadedCatalogPath = kUntitled;
    SetMainWindowTitle(wxString("Moxaria (MOX) Pelton Edition - ") + kUntitled);
    UpdateImagePane();
    // A new list holds nothing to save until something is put into it.
    MarkCatalogUnchanged();
}

void CDriveView::OnRecentFile1() { LoadCatalogFile(m_profile.m_lastFileMenuText); }

void CDriveView::OnRecentFile2() {}

void CDriveView::ReopenLastCatalog()
{
    if (m_catalog.m_catalogFileName.length() < 3)
        return;
    LoadCatalogFile(m_catalog.m_catalogFileName);
    m_profile.m_lastCatalogPath = m_catalog.m_catalogFileName;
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
    catalog::ReadStatus status = catalog::ReadInputFile(path, bytes, reason);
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
    m_catalog.m_pairCategories.clear();
    m_catalog.m_pairSubCategories.clear();
    StringList entries;
    entries.reserve(lines.size());
    for (const wxString& line : lines) {
        wxString first, rest;
        catalog::SplitPairLine(line, first, rest);
        m_catalog.m_pairCategories.push_back(first);
        m_catalog.m_pairSubCategories.push_back(rest);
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

// Taking a published catalog back into the creator: the import that
// replaces the open item list and the merge that adds to it. The reading and
// the moving of names into the chosen folder live in publish/CatalogImport.
#include "app/ui/DriveView.h"

#include "catalog/ui/Alert1Dia1.h"
#include "items/ui/ImportSelect.h"
#include "pages/ui/HTImage.h"
#include "platform/PathUtil.h"
#include "platform/ui/ProgressWnd.h"
#include "publish/CatalogImport.h"

#include <wx/filedlg.h>
#include <wx/toplevel.h>

namespace {
const char kImportFilter[] = "MOX Item List (*.mox)|*.mox| MOX Backup File (*.mxb)|*.mxb";
}

void CDriveView::OnImportFromCatalogCd()
{
    wxWindow* top = wxGetTopLevelParent(this);
    CImportSelect select(top);
    // Only a folder picked with Browse is taken: a typed path is not used.
    if (select.ShowModal() != wxID_OK || select.m_lastBrowsed.empty()) {
        m_catalog.m_bMergeLoad = 0;
        return;
    }
    m_importFolder = select.m_lastBrowsed;
    wxFileDialog dialog(top, "Please locate the cdif.mox file on your CD catalog.", wxString(), "cdif.mox",
                        kImportFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        m_catalog.m_bMergeLoad = 0;
        return;
    }
    if (!ImportItemListFile(dialog.GetPath()))
        return;
    m_catalog.m_catalogPath = m_savedCatalogPath;
    m_catalog.m_catalogFileName = m_savedCatalogPath;
    m_catalog.m_loadedCatalogPath = m_savedCatalogPath;
    const int sep = platform::LastSeparator(m_savedCatalogPath);
    m_installFolder = sep == wxNOT_FOUND ? wxString() : m_savedCatalogPath.Left(size_t(sep) + 1);
    SetMainWindowTitle("Moxaria (MOX) VKR - CatalogFromDisk ");
    UpdateImagePane();
    m_profile.m_projectName = m_savedCatalogPath;
}

void CDriveView::OnMergeFromCatalogCd()
{
    m_catalog.m_bMergeLoad = 1;
    OnImportFromCatalogCd();
    m_catalog.m_bMergeLoad = 0;
}

int CDriveView::ImportItemListFile(const wxString& path)
{
    m_savedCatalogPath = m_catalog.m_catalogPath;
    m_catalog.m_catalogPath = path;
    m_profile.m_projectName = path;
    SetMainWindowTitle("Moxaria (MOX) 2.0 - " + m_catalog.m_catalogFileName);

    // The whole file is read and checked before the open catalog changes.
    wxString reason;
    catalog::ReadResult result = publish::ReadImportFile(platform::NativePath(path), reason);
    // Whatever happens, the list is saved under the import's own name, never
    // over the published copy it came from.
    m_savedCatalogPath = publish::ImportedCatalogName(m_savedCatalogPath);
    if (!reason.empty() || result.status != catalog::ReadStatus::Ok) {
        m_catalog.m_bMergeLoad = 0;
        if (!reason.empty())
            CAlertDialog::Show("The catalog could not be imported. " + reason + ".");
        else
            CAlertDialog::Show(catalog::DescribeReadStatus(result.status, path));
        m_catalog.m_catalogPath = m_savedCatalogPath;
        m_profile.m_projectName = m_savedCatalogPath;
        return 0;
    }

    const wxString catalogFolder = platform::FolderPart(platform::NativePath(path));
    publish::ImportPlan plan = publish::PlanImport(std::move(result.data), catalogFolder, m_importFolder);
    publish::ImportRun run;
    {
        CProgressWnd progress(wxGetTopLevelParent(this), "Importing the catalog");
        progress.SetRange(0, static_cast<int>(plan.copies.size()), 1);
        progress.SetText("Copying the catalog's files into " + m_importFolder);
        publish::CopyImportedFiles(plan, catalogFolder, m_importFolder, run, [&](size_t done, size_t total) {
            if (done % 16 == 0 || done == total) {
                progress.SetPos(static_cast<int>(done));
                progress.PeekAndPump(true);
            }
        });
    }

    const bool merge = m_catalog.m_bMergeLoad != 0;
    g_bSearchShown = 0;
    // The pane keeps what it shows until the tree takes its first node.
    m_bSelectFirstNode = 1;
    Freeze();
    if (!merge)
        EmptyOpenCatalog();
    catalog::Catalog::KnownCategories knownCategories = m_catalog.CategorySet();
    BeginLoadIndex();
    for (const wxString& line : plan.data.items)
        InsertLoadedItem(line, knownCategories, merge);
    EndLoadIndex();
    if (!merge)
        m_categoryInfo.RemoveAll();
    m_catalog.m_bMergeLoad = 0;
    publish::ApplyImportedSections(m_catalog, std::move(plan.data));
    ApplyTreeColor();
    Thaw();
    // Nothing is written: the imported list waits for a Save.
    HasUnsavedChanges();
    m_catalog.m_catalogPath = m_savedCatalogPath;

    const wxString warning = publish::ImportWarningText(run.warnings);
    if (!warning.empty())
        CAlertDialog::Show(warning);
    if (result.incomplete)
        CAlertDialog::Show("The catalog " + path +
                           " ends early; some of its parts may be missing. Please check it before you save it.");
    return 1;
}

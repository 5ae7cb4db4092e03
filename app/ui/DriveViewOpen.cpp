// Opening the file behind a link of the preview pane by its kind, and
// selecting the item that owns it.
#include "app/ui/DriveView.h"

#include "app/ui/DriveTree.h"
#include "catalog/LinkedFileType.h"
#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "platform/Launch.h"
#include "platform/PathUtil.h"

#include <wx/filename.h>
#include <wx/filesys.h>

void CDriveView::OpenItemByType(const wxString& path)
{
    if (!m_hFirstCategory.IsOk())
        return;
    if (m_displayKind == "CATALOGPAGE")
        m_shownPicture.clear();
    if (path.find_first_of("\\/") == wxString::npos)
        return;
    if (!FileExists(path) && !IsFolderNode(m_currentItem)) {
        CAlertDialog::Show(catalog::kMissingFileMessage);
        return;
    }
    // A root-relative Windows path ("\name") names no file here: only the
    // item that holds it is selected.
    if (!path.StartsWith("\\")) {
        if (catalog::IsKeptPicture(path) && path == m_shownPicture)
            return;
        m_currentOwnerPrefix = FindRecordPrefix(path);
        m_linkPath = path;
        // A relative path is one of the open catalog's own files.
        m_linkFullPath = platform::IsAbsolutePath(path) ? path : platform::JoinStoredPath(m_installFolder, path);
        switch (catalog::ClassifyLinkedFile(path)) {
        case catalog::LinkedFileGroup::Picture:
            ShowItemPage(m_linkFullPath, wxString(), wxString());
            break;
        case catalog::LinkedFileGroup::Document:
            if (catalog::IsPluginFile(path) && !CheckPluginInstalled())
                return;
            ShowFileOrOpen(platform::NativePath(m_linkFullPath));
            break;
        case catalog::LinkedFileGroup::Text:
            platform::OpenWithDefaultApplication(platform::NativePath(m_linkFullPath));
            break;
        case catalog::LinkedFileGroup::Other:
            if (OpenPdfOrOfficeDocument(m_linkFullPath, catalog::ExtensionDot(path)) >= 1 ||
                IsFolderNode(m_currentItem))
                break;
            [[fallthrough]];
        case catalog::LinkedFileGroup::None:
            CAlertDialog::Show(wxString("Sorry, you can not open this type of document") +
                               " within MOX. Please use the document's native program");
            return;
        }
    }
    const wxTreeItemId node = FindItemHandle(path);
    if (node.IsOk()) {
        // The file is open already: the selection must not open it again.
        m_bOpeningLinkedItem = true;
        SelectItem(node);
        m_bOpeningLinkedItem = false;
        m_currentItem = node;
        SetFocus();
    }
}

void CDriveView::ShowFileOrOpen(const wxString& nativePath)
{
    if (g_pPreviewPane && g_pPreviewPane->CanShowFile(nativePath))
        g_pPreviewPane->ShowFile(nativePath);
    else
        platform::OpenWithDefaultApplication(nativePath);
}

int CDriveView::OpenPdfOrOfficeDocument(const wxString& path, int dotPosition)
{
    if (dotPosition < 1)
        return 0;
    const wxString type = path.Mid(static_cast<size_t>(dotPosition), 4);
    if (type != ".doc" && type != ".pps" && type != ".pdf" && type != ".PDF")
        return 0;
    const wxString full = platform::IsAbsolutePath(path) ? path : platform::JoinStoredPath(m_installFolder, path);
    const wxString native = platform::NativePath(full);
    if (type == ".pps")
        return 1;
    if (type == ".doc") {
        ShowFileOrOpen(native);
        return 1;
    }
    if (m_bFirstPdf) {
        m_bFirstPdf = false;
        CDriveTreeApp::OpenUrlInBrowser(wxFileSystem::FileNameToURL(wxFileName(native)));
        return 1;
    }
    m_displayKind = "PLUGIN";
    ShowFileOrOpen(native);
    return 1;
}

int CDriveView::CheckPluginInstalled()
{
    // The 3D viewer plug-in exists for the Windows programs only; its files
    // are left unopened.
    return 0;
}

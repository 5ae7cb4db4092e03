// The main view's item preview page: writing it for the selected item, the
// zoom commands that write it again at another size, and the introduction
// page shown instead of an item.
#include "app/ui/DriveView.h"

#include "platform/ResourcePath.h"
#include "app/ui/CommandIds.h"
#include "app/ui/PreviewFiles.h"
#include "catalog/LinkedFileType.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "orders/PriceTableHtml.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageText.h"
#include "pages/ui/HTImage.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/Launch.h"
#include "platform/PathUtil.h"
#include "platform/TempFolder.h"
#include "platform/TextFile.h"
#include "platform/ui/CommandBinding.h"

#include <wx/filename.h>

namespace {

// The page shown until now becomes the second preview page.
void KeepPreviousPage(const wxString& folder)
{
    // The copy goes through memory and replaces htmViewx.html. When htmView.html cannot be read,
    // as before the first page is written, the second page stays as it was.
    std::string bytes;
    if (platform::ReadFileBytes(folder + "/htmView.html", bytes))
        platform::SaveFileAtomic(folder + "/htmViewx.html", bytes);
}

// A path the zoom commands can show: it names a file in a folder, and is no
// path from the root of a Windows drive ("\name").
bool IsUsableItemPath(const wxString& path)
{
    // With this test "Chairs" and "\a.jpg" are refused, while "pics/a.jpg" and "C:\pics\a.jpg"
    // pass.
    return path.find_first_of("\\/") != wxString::npos && !path.StartsWith("\\");
}

}  // namespace

// Failure is told to the user but not returned, so callers go on to show the page and the pane
// then displays whatever the file holds.
void WritePreviewFile(const wxString& path, const wxString& page)
{
    wxString reason;
    if (!pages::SaveChangedPageFile(path, page, &reason))
        CAlertDialog::ShowFileError(path, reason);
}

bool PaneMeasure::GetPictureSize(const wxString& path, double& width, double& height)
{
    // A missing or unreadable picture gets the fallback size without the
    // loader's message at every selection: the opener reports missing
    // files, and the page shows what the browser makes of the rest.
    double w = 0, h = 0;
    // The sizes of this first measuring are thrown away; it only proves that the picture can be
    // read before the pane is asked. On false, width and height are left untouched.
    if (!wxFileName::FileExists(path) || !pages::ImagePictureMeasure().GetPictureSize(path, w, h))
        return false;
    return m_pane->GetPictureSize(path, width, height);
}

// Page writers must take the folder from here, so that the page kept, the page written and the
// page shown lie in the same place, with or without a pane.
wxString CDriveView::GetPreviewFolder()
{
    return g_pPreviewPane ? g_pPreviewPane->GetTempFolder() : platform::PrivateTempFolder();
}

// The zoom commands call WriteItemPreviewPage directly, so m_pageDescription and m_pageKeywords
// keep the texts given when the item was opened.
void CDriveView::ShowItemPage(const wxString& path, const wxString& description, const wxString& keywords)
{
    m_pageDescription = description;
    m_pageKeywords = keywords;
    WriteItemPreviewPage(path, description, keywords);
}

bool CDriveView::ComputeZoomedPictureSize(const wxString& path)
{
    // Without a pane nothing is measured and the sizes in m_pageView stay as they are; true is
    // still returned.
    if (!g_pPreviewPane)
        return true;
    PaneMeasure measure(g_pPreviewPane);
    return pages::ComputeZoomedPictureSize(m_pageView, &measure, path);
}

void CDriveView::WriteItemPreviewPage(const wxString& path, const wxString& description,
                                      const wxString& keywords)
{
    m_bReportShown = 0;
    // RedisplayItemPage passes m_lastItemPicture itself as path, so this can be a self-assignment,
    // which wxString allows.
    m_lastItemPicture = path;
    m_lastItemDescription = description;
    m_lastItemKeywords = keywords;

    // The page text is built from m_pageView, so the catalog's values and the item key must be in
    // it before ItemPreviewPageText runs.
    pages::TakeCatalogValues(m_pageView, m_catalog);
    m_pageView.currentItemKey = m_currentOwnerPrefix;
    // The measure may wrap a null pane here. It is then never used, because the page text gets a
    // null pointer in its place.
    PaneMeasure measure(g_pPreviewPane);
    const pages::ItemPageInput input{path, description, keywords, m_hintText, MoxResourcePath("Data/"),
                                     [this](const wxString& key) {
                                         return orders::GetPriceTableHtml(m_catalog.m_settingsRecords, key);
                                     }};
    const wxString page = pages::ItemPreviewPageText(m_catalog.m_settingsRecords, m_pageView,
                                                     g_pPreviewPane ? &measure : nullptr, input);
    // The page text works on m_pageView and may leave another key there; reading it back keeps the
    // view and the shown keys below in step with the page.
    m_currentOwnerPrefix = m_pageView.currentItemKey;
    // The cast cuts off any fraction: a width of 199.8 becomes "199".
    m_pictureWidthText = wxString::Format("%d", static_cast<int>(m_pictureWidth));
    m_pictureHeightText = wxString::Format("%d", static_cast<int>(m_pictureHeight));

    m_shownItemKeywords = keywords;
    m_shownItemDescription = description;
    // OpenItem compares this path, and OpenItemByType compares m_shownPicture, to avoid writing
    // the page of a kept picture again when it is already shown.
    m_shownItemPath = path;
    m_shownPicture = path;
    m_shownItemKey = m_currentOwnerPrefix;
    m_shownOwnerPrefix = m_currentOwnerPrefix;

    ShowAsItemPage(page);
    g_previewItemFile = path;
}

void CDriveView::ShowAsItemPage(const wxString& page)
{
    const wxString folder = GetPreviewFolder();
    // The old page must be copied before the new one is written, or both files would hold the new
    // page.
    KeepPreviousPage(folder);
    WritePreviewFile(folder + "/htmView.html", page);
    // While the tree is being built again the page waits for its selection.
    if (!m_bSelectFirstNode && g_pPreviewPane)
        g_pPreviewPane->ShowPreviewPage();
    // A hint lasts for one page. It is cleared only now because the page text was built from it
    // earlier.
    m_hintText.clear();
}

// The picture is the one shown last, not a path taken from the tree; only the texts come from the
// caller.
void CDriveView::RedisplayItemPage(const wxString& description, const wxString& keywords)
{
    // The zoomed size goes into m_pageView, from which the next call builds the page, so the order
    // matters.
    ComputeZoomedPictureSize(m_lastItemPicture);
    WriteItemPreviewPage(m_lastItemPicture, description, keywords);
    m_currentOwnerPrefix = FindRecordPrefix(m_lastItemPicture);
}

// False means only that the selected item has no usable path. A file of a type that cannot be
// zoomed still gives true, though no page is written. The refusal, when given, replaces the
// waiting hint.
bool CDriveView::RedisplayZoomedItem(const char* refusal)
{
    const wxString path = m_currentItem.IsOk()
                              ? GetItemFullPath(wxString(), wxString(), GetItemText(m_currentItem))
                              : wxString();
    if (!IsUsableItemPath(path)) {
        if (refusal)
            m_hintText = refusal;
        return false;
    }
    if (pages::HasZoomablePictureType(path))
        RedisplayItemPage(GetTreeItemDescription(m_currentItem), GetTreeItemKeywords(m_currentItem));
    return true;
}

void CDriveView::OnZoomIn()
{
    if (!m_hFirstCategory.IsOk())
        return;
    m_hintText = "To move the item to another folder, select the item and hit the enter key.";
    // The step is taken before the item is checked, so a refused zoom still leaves m_pageView
    // changed.
    pages::ZoomInStep(m_pageView);
    RedisplayZoomedItem("The cursor must be on a valid picture item in order to zoom.");
}

void CDriveView::OnZoomOut()
{
    if (!m_hFirstCategory.IsOk())
        return;
    m_hintText = "You may also press Shift + X to Zoom out or Shift + Z to Zoom in.";
    pages::ZoomOutStep(m_pageView);
    // With no refusal text, the hint about the keys stays waiting when the item cannot be shown.
    RedisplayZoomedItem(nullptr);
}

void CDriveView::ShowIntroductionPage(const wxString& picturePath)
{
    double width = 0, height = 0;
    // The fallback size also covers running without a pane. Unlike item pages, this page is
    // written without keeping the previous one as the second page.
    if (!g_pPreviewPane || !g_pPreviewPane->GetPictureSize(picturePath, width, height)) {
        width = pages::kFallbackPictureWidth;
        height = pages::kFallbackPictureHeight;
    }
    const wxString page = pages::IntroductionPageText(m_catalog.m_pageColors[0], picturePath,
                                                      static_cast<int>(width), static_cast<int>(height));
    WritePreviewFile(GetPreviewFolder() + "/htmView.html", page);
    if (!m_bSelectFirstNode && g_pPreviewPane)
        g_pPreviewPane->ShowPreviewPage();
    m_hintText.clear();
}

void CDriveView::OpenItem(const wxTreeItemId& node)
{
    // OpenItemByType raises m_bOpeningLinkedItem while it selects the owner of a file it has just
    // opened.
    if (!m_hFirstCategory.IsOk() || !node.IsOk() || m_bOpeningLinkedItem)
        return;
    // This comes before the path is looked at, so opening a category node closes the designer too.
    ClosePageDesigner();
    const wxString path = GetItemFullPath(wxString(), wxString(), GetItemText(node));
    // Category and sub-category nodes name no file.
    if (path.find_first_of("\\/") == wxString::npos)
        return;
    // Folder nodes are let through without a file on disk.
    if (!FileExists(path) && !IsFolderNode(node)) {
        CAlertDialog::Show(wxString("Sorry, this file is missing or may have been renamed") + " by another user.");
        return;
    }
    // A path from the root of a Windows drive ("\name") names no file here.
    if (path.StartsWith("\\"))
        return;
    if (catalog::IsKeptPicture(path) && path == m_shownItemPath)
        return;
    const wxString full = platform::IsAbsolutePath(path) ? path : platform::JoinStoredPath(m_installFolder, path);
    const wxString native = platform::NativePath(full);
    const wxString lower = path.Lower();
    switch (catalog::ClassifyLinkedFile(path)) {
    case catalog::LinkedFileGroup::Picture:
        ShowItemPage(full, GetTreeItemDescription(node), GetTreeItemKeywords(node));
        break;
    case catalog::LinkedFileGroup::Text:
        platform::OpenWithDefaultApplication(native);
        break;
    case catalog::LinkedFileGroup::Document:
        // OnFilePrint reads this kind: with "PLUGIN" it prints the pane's content directly and
        // offers no layout choice.
        m_displayKind = "PLUGIN";
        if (catalog::IsPluginFile(path) && !CheckPluginInstalled())
            return;
        ShowFileOrOpen(native);
        break;
    case catalog::LinkedFileGroup::Other:
        if (OpenPdfOrOfficeDocument(full, catalog::ExtensionDot(path)) >= 1 || IsFolderNode(node))
            break;
        CAlertDialog::Show(wxString("Sorry, you can not open this type of file") +
                           " within MOX. Please use the file's native application to file");
        break;
    case catalog::LinkedFileGroup::None:
        CAlertDialog::Show(wxString("Sorry, you can not open this type of file") +
                           " within MOX. Please use the file's native application to open the file.");
        break;
    }
}

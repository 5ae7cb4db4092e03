/*
 * Writes the viewer's HTML pages to the private temp folder and shows them in the attached pane.
 * Item and result pages take the next name of a ring of files, and the show methods ask the ring
 * for its current or previous name, so a page has to be written before it is shown; the list page
 * has one fixed name instead. WriteItemPageFile records what it was given, and WriteItemPage uses
 * that to write the same item again, for example after a zoom. Without a pane, pages are written
 * but not shown. Zoom, print and page steps are passed to the command window as menu events.
 */
#include "viewer/ui/ViewerPages.h"

#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "platform/Pacing.h"
#include "platform/TempFolder.h"
#include "platform/ui/CommandBinding.h"
#include "catalog/SettingsRecords.h"
#include "platform/Launch.h"
#include "viewer/IntroPage.h"
#include "viewer/ItemLookup.h"
#include "viewer/ItemOpening.h"
#include "viewer/ItemPage.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ui/ViewerCommandTable.h"

#include <wx/filename.h>
#include <wx/window.h>

CViewerPages::CViewerPages(catalog::Catalog& catalog, wxWindow* commands)
    : m_catalog(catalog), m_commands(commands)
{
    // The viewer's pictures start larger than the creator's.
    m_view.zoomFactor = 0.7;
}

// The pane knows this object as its host, so the link is cut here; the pane must still exist at
// this point.
CViewerPages::~CViewerPages()
{
    if (m_pane)
        m_pane->SetHost(nullptr);
}

// Unlike the show methods, this needs a pane that is not null. Navigation starts with the temp
// folder alone; CatalogRead names the catalog folder as well once it is known.
void CViewerPages::AttachPane(HTImage* pane)
{
    m_pane = pane;
    m_pane->SetHost(this);
    // A catalog page may carry script and any address: its scripts stay
    // off, and what it starts stays in the program's folders or the web.
    m_pane->SetLinkRules(viewer::ViewerPaneRules(), GetTempFolder());
    m_pane->TurnOffPageScripts();
    m_pane->LimitPageNavigation({GetTempFolder()});
}

wxString CViewerPages::GetTempFolder() const
{
    return platform::PrivateTempFolder();
}

wxString CViewerPages::WriteNavigationPage()
{
    const wxString page = viewer::NavigationPageText();
    if (!WritePage(GetTempFolder() + "/" + viewer::kNavigationPageName, page))
        return wxString();
    return page;
}

bool CViewerPages::WritePage(const wxString& path, const wxString& page)
{
    wxString reason;
    if (viewer::WritePageFile(path, page, &reason))
        return true;
    CAlertDialog::ShowFileError(path, reason);
    return false;
}

// The path has to be the one just taken from the ring, because the page is shown by the ring's
// current name and not by this path.
void CViewerPages::ShowWrittenRingPage(const wxString& path, const wxString& page)
{
    WritePage(path, page);
    if (!m_captureFirstCategory)
        ShowCurrentPage();
    // The title serves one page only; WriteItemPageFile has put its copy in m_pageTitle by now.
    m_itemTitle.clear();
}

// Returns the page text, or an empty string when writing fails; unlike WriteNavigationPage it
// shows no message then.
wxString CViewerPages::WriteFramesetPage()
{
    const wxString folder = GetTempFolder();
    const wxString page = viewer::FramesetPageText(folder);
    if (!viewer::WritePageFile(folder + "/" + viewer::kFramesetPageName, page))
        return wxString();
    return page;
}

void CViewerPages::OnInitialUpdate(const wxString& currentFolder)
{
    platform::Pause(500);
    viewer::StartPageState state;
    state.currentFolder = currentFolder;
    state.tempFolder = GetTempFolder();
    state.introPageShown = m_introPageShown;
    state.hasTitleScreen = m_hasTitleScreen;
    state.titleScreenPath = m_titleScreenPath;
    state.framesetMode = m_framesetMode;
    const wxString address = viewer::StartPageAddress(state);
    if (address.empty() || !m_pane)
        return;
    m_pane->ShowFile(address.Mid(wxStrlen("file://")));
}

void CViewerPages::CatalogRead(const wxString& catalogFolder, const wxString& startFolder, bool cartEnabled)
{
    pages::TakeCatalogValues(m_view, m_catalog);
    m_catalogFolder = catalogFolder;
    m_startFolder = startFolder;
    m_cartEnabled = cartEnabled;
    if (!m_pane)
        return;
    std::vector<wxString> folders{GetTempFolder()};
    if (!catalogFolder.empty())
        folders.push_back(catalogFolder);
    m_pane->LimitPageNavigation(folders);
}

// The name is joined to the folder as it is and so must begin with a separator. It goes to the
// pane directly, so unlike ShowFile this leaves m_itemPathBuffer alone.
void CViewerPages::ShowPageFile(const wxString& name)
{
    if (m_pane)
        m_pane->ShowFile(GetTempFolder() + name);
}

void CViewerPages::ShowCurrentPage()
{
    ShowPageFile(m_ring.CurrentPageFileName());
}

void CViewerPages::ShowCurrentPageX()
{
    ShowPageFile(m_ring.CurrentPageFileName());
}

void CViewerPages::ShowListPage()
{
    ShowPageFile(wxString("/") + viewer::kListPageName);
}

void CViewerPages::ShowPreviousPageFile()
{
    ShowPageFile(m_ring.PreviousPageFileName());
}

void CViewerPages::WriteItemPageFile(const wxString& itemFile, const wxString& keyFile,
                                     const wxString& description, const wxString& keywords)
{
    // WriteItemPage passes these same members by reference, so none of them may be cleared before
    // the last assignment below has read them.
    m_itemFile = itemFile;
    m_itemKeyFile = keyFile;
    m_itemKeyPrefix = m_view.currentItemKey;
    m_pageTitle = m_itemTitle;
    viewer::ItemPageRequest request;
    request.itemFile = itemFile;
    request.keyFile = keyFile;
    request.description = description;
    request.keywords = keywords;
    request.itemTitle = m_itemTitle;
    request.dataFolder = viewer::PageDataFolder(m_catalogFolder, m_startFolder);
    request.cartEnabled = m_cartEnabled;
    const wxString page = viewer::ItemPageText(m_catalog.m_settingsRecords, m_view, &m_measure, request);

    // The whole path is kept: a cut one would compare wrong.
    m_itemPathBuffer = itemFile;
    m_pageItemKey = m_view.currentItemKey;
    m_itemDescription = description;
    m_itemKeywords = keywords;

    const wxString path = GetTempFolder() + m_ring.NextPageFileName();
    ShowWrittenRingPage(path, page);
    // Copied after the ring file is written, so that the list page holds the new item page and not
    // the file's earlier content.
    viewer::CopyPageFile(path, GetTempFolder() + "/" + viewer::kListPageName);
}

void CViewerPages::WriteResultsPage(const wxString& page)
{
    if (WritePage(GetTempFolder() + m_ring.NextPageFileName(), page) && !m_captureFirstCategory)
        ShowCurrentPageX();
}

// ProcessEvent runs the handler before it returns, so the command's effects are in place when the
// pane's call comes back. Without a command window nothing happens.
void CViewerPages::SendCommand(int number)
{
    if (!m_commands)
        return;
    wxCommandEvent event(wxEVT_MENU, CmdId(number));
    event.SetEventObject(m_commands);
    m_commands->GetEventHandler()->ProcessEvent(event);
}

// A link without a slash or backslash is ignored, as is every link while the catalog has no item
// records. A search row gives the key, keywords and description; for an existing file the settings
// records then replace the key, and the file's class decides how it opens.
void CViewerPages::OpenItemByType(const wxString& link)
{
    if (m_catalog.m_itemRecords.empty() || link.find_first_of("/\\") == wxString::npos)
        return;
    m_view.displayKind = "PICTURE";
    wxString keywords, description;
    if (!m_searchResults.empty()) {
        // The row that names the link; the last one when none does.
        const wxString* row = &m_searchResults.back();
        // Rows name an item file as its records do: the catalog folder,
        // "Data\" and the stored path.
        const wxString rowPath =
            viewer::ItemKey(m_catalogFolder, wxString(), wxString(), viewer::StoredItemPath(m_catalogFolder, link));
        for (const wxString& line : m_searchResults)
            if (line.Contains(link) || line.Contains(rowPath)) {
                row = &line;
                break;
            }
        m_view.currentItemKey = viewer::RecordField(*row, 0) + viewer::RecordField(*row, 1);
        keywords = viewer::RecordField(*row, 3);
        description = viewer::RecordField(*row, 4);
    }
    // The search starts at position 1, so a lone leading separator does not count: "/a.jpg" fails
    // here, while "C:\Shop\a.jpg" has one at position 2. A link that fails still reaches the tree
    // selection below.
    if (link.find_first_of("/\\", 1) != wxString::npos && wxFileName::FileExists(link)) {
        const wxString stored = viewer::StoredItemPath(m_catalogFolder, link);
        const wxString keyFile = viewer::ItemKey(m_catalogFolder, wxString(), wxString(), stored);
        m_view.currentItemKey = FindRecordPrefix(m_catalog.m_settingsRecords, keyFile);
        switch (viewer::ClassifyResultLink(link)) {
        case viewer::OpenClass::Picture:
            WriteItemPageFile(link, keyFile, description, keywords);
            break;
        case viewer::OpenClass::PlainText:
            // The desktop's editor, never a program the catalog brought.
            if (!viewer::RunsWhenOpened(link))
                platform::OpenWithDefaultApplication(link);
            break;
        case viewer::OpenClass::Pane:
            // Returning here also skips the tree selection below, which the other cases reach.
            if (link.Contains(".ipx") || link.Contains(".IPX"))
                return;
            ShowFile(link);
            break;
        case viewer::OpenClass::Other:
            break;
        }
    }
    if (m_selectItemForFile)
        m_selectItemForFile(link);
    // The item page is shown already; a page the pane took over stays.
}

void CViewerPages::WriteItemPage()
{
    if (m_itemFile.empty())
        return;
    // Both may have changed since the page was written, and ShowWrittenRingPage has cleared the
    // title; without this step the rewritten page would lose its title.
    m_view.currentItemKey = m_itemKeyPrefix;
    m_itemTitle = m_pageTitle;
    WriteItemPageFile(m_itemFile, m_itemKeyFile, m_itemDescription, m_itemKeywords);
}

void CViewerPages::ShowFile(const wxString& path)
{
    m_itemPathBuffer.clear();
    if (m_pane)
        m_pane->ShowFile(path);
}

void CViewerPages::WritePicturePage(const wxString& picture)
{
    m_view.displayKind = "PICTURE";
    double width = pages::kFallbackPictureWidth, height = pages::kFallbackPictureHeight;
    if (!m_measure.GetPictureSize(picture, width, height)) {
        // A failed measurement may have altered both values, so the fallback is set again.
        width = pages::kFallbackPictureWidth;
        height = pages::kFallbackPictureHeight;
    }
    const wxString page = viewer::PicturePageText(picture, int(width), int(height));
    const wxString folder = GetTempFolder();
    // A set m_startupDone sends one picture page to the fixed list page name and is then cleared,
    // even if the writing fails; the pages after it take ring names.
    const wxString name = m_startupDone ? wxString("/") + viewer::kListPageName : m_ring.NextPageFileName();
    m_startupDone = false;
    if (!WritePage(folder + name, page))
        return;
    // One failed copy ends the method before the page is shown.
    for (const char* copy : viewer::kPicturePageCopies)
        if (!WritePage(folder + "/" + copy, page))
            return;
    m_itemPathBuffer.clear();
    // The page that was written, never a ring file not written yet.
    if (!picture.Contains(".swf") && !m_captureFirstCategory)
        ShowPageFile(name);
}

void CViewerPages::WriteListPage(const wxString& page)
{
    // The ring does not move, so ShowCurrentPage, and with it OnRefreshDisplay, shows the last
    // ring page rather than this one.
    if (!WritePage(GetTempFolder() + "/" + viewer::kListPageName, page))
        return;
    m_itemPathBuffer.clear();
    ShowListPage();
}

void CViewerPages::OnRefreshDisplay()
{
    ShowCurrentPage();
}

int CViewerPages::EnterItemForFile(const wxString&)
{
    // The viewer enters no items: "Change" only arms the pane's step back.
    return 0;
}

void CViewerPages::OnZoomIn() { SendCommand(yolcmd::ID_ZOOM_IN); }
void CViewerPages::OnZoomOut() { SendCommand(yolcmd::ID_ZOOM_OUT); }

void CViewerPages::AddToShoppingCart(int link)
{
    // The pane refreshes the page after.
    if (m_addToCart)
        m_addToCart(link);
}

void CViewerPages::OnFilePrint()
{
    // The pane's print entry does what the frame's Print does.
    SendCommand(yolcmd::ID_FILE_PRINT);
}

void CViewerPages::ShowCatalogPageAtIndex() { SendCommand(yolcmd::ID_SHOW_PAGE_AT_INDEX); }
void CViewerPages::ShowFirstPage() { SendCommand(yolcmd::ID_FIRST_PAGE); }
void CViewerPages::ShowNextPage() { SendCommand(yolcmd::ID_NEXT_PAGE); }
void CViewerPages::ShowPreviousPage() { SendCommand(yolcmd::ID_PREVIOUS_PAGE); }
void CViewerPages::ShowLastPage() { SendCommand(yolcmd::ID_LAST_PAGE); }

#pragma once
// The viewer's side of the page pane: the page files it writes into the
// temporary folder (the ring, the list page, the frameset), the pane's start
// page, the item page of a picture item, and the pane's links turned into
// the frame's commands.
#include "catalog/Catalog.h"
#include "pages/PageViewValues.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "pages/ui/PaneHost.h"
#include "viewer/PageFiles.h"

#include <functional>

class HTImage;
class wxWindow;

class CViewerPages : public IPaneHost
{
public:
    // commands: where the pane's links send the viewer's commands (the frame).
    CViewerPages(catalog::Catalog& catalog, wxWindow* commands);
    virtual ~CViewerPages();

    // The pane the pages are shown in; its links come here.
    void AttachPane(HTImage* pane);
    HTImage* Pane() const { return m_pane; }

    // The private temporary folder the pages go into.
    wxString GetTempFolder() const;

    // The two frameset files, written when the view is made; each returns
    // its page text, "" when it could not be written (the navigation page
    // tells the user, the frameset page does not).
    wxString WriteNavigationPage();
    wxString WriteFramesetPage();

    // The pane's first page (after a pause), by the state as it stands.
    void OnInitialUpdate(const wxString& currentFolder);

    // A catalog was read: its colours and cart flag, and the folders the
    // pane's pages may load from.
    void CatalogRead(const wxString& catalogFolder, const wxString& startFolder, bool cartEnabled);

    // Writes a page file; a failure is told with the file's name and the
    // reason. True when written.
    bool WritePage(const wxString& path, const wxString& page);
    // Writes a page into the ring file at path (the ring's current one) and
    // shows it, unless the tree is being filled; the item's title is used up.
    void ShowWrittenRingPage(const wxString& path, const wxString& page);

    // Showing page files.
    void ShowCurrentPage();
    void ShowCurrentPageX();
    void ShowListPage();
    void ShowPreviousPageFile();

    // The item page of a picture: itemFile as a native path, keyFile as the
    // records' owners name it. Written into the next ring file, shown
    // unless the tree is being filled, and copied over the list page.
    void WriteItemPageFile(const wxString& itemFile, const wxString& keyFile, const wxString& description,
                           const wxString& keywords);
    // The item page of the last picture again (zoom), under the same title.
    void WriteItemPage();
    // The simple picture page: into "htmViewx.html" once after start, else
    // into the next ring file; copied under the pane's link names and shown
    // (a movie's page is not).
    void WritePicturePage(const wxString& picture);
    // A file of the disk in the pane; the item page it replaces is no longer
    // the one shown.
    void ShowFile(const wxString& path);
    // A company page into the list page, shown.
    void WriteListPage(const wxString& page);

    // A results page (search, index) into the next ring file, shown unless
    // the tree is being filled.
    void WriteResultsPage(const wxString& page);

    // IPaneHost
    void OpenItemByType(const wxString& path) override;
    void OnRefreshDisplay() override;
    int EnterItemForFile(const wxString& path) override;
    void OnZoomIn() override;
    void OnZoomOut() override;
    void AddToShoppingCart(int link) override;
    void OnFilePrint() override;
    void ShowCatalogPageAtIndex() override;
    void ShowFirstPage() override;
    void ShowNextPage() override;
    void ShowPreviousPage() override;
    void ShowLastPage() override;
    bool OpensPictureLinks() override { return m_framesetMode; }

    viewer::PageRing m_ring;
    pages::PageViewValues m_view;
    // Set while the tree is being filled: pages are written, not shown.
    bool m_captureFirstCategory = false;
    bool m_framesetMode = false;
    bool m_introPageShown = false;
    bool m_hasTitleScreen = false;
    wxString m_titleScreenPath;
    bool m_cartEnabled = false;
    // What an add-to-cart link runs (the frame's AddItemToCart).
    std::function<void(int link)> m_addToCart;
    // The title band's text for the next item page; cleared by it.
    wxString m_itemTitle;
    // The catalog folder (ending in "/") and the start folder.
    wxString m_catalogFolder;
    wxString m_startFolder;
    // The item page's item: its file, whole path, key and texts.
    wxString m_itemFile;
    wxString m_itemPathBuffer;
    wxString m_pageItemKey;
    wxString m_itemDescription;
    wxString m_itemKeywords;
    // The title band, records' file and key prefix of the last item page.
    wxString m_pageTitle;
    wxString m_itemKeyFile;
    wxString m_itemKeyPrefix;
    // Set by the start-up: the next picture page goes to the list page.
    bool m_startupDone = false;
    // Rows of the last results page: category, sub-category, item file,
    // keywords, description (TAB-separated).
    StringList m_searchResults;
    // Selects the tree node of an item file without opening it again.
    std::function<void(const wxString& file)> m_selectItemForFile;

private:
    void SendCommand(int number);
    void ShowPageFile(const wxString& name);

    catalog::Catalog& m_catalog;
    wxWindow* m_commands;
    HTImage* m_pane = nullptr;
    pages::ImagePictureMeasure m_measure;
};

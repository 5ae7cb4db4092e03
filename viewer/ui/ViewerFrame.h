#pragma once
// The viewer's main window: the category tree of the catalog read from a
// published copy beside the page pane, the three tool bars, the status bar,
// the page combo and the commands of the viewer's command list.
#include "catalog/Catalog.h"
#include "catalog/Registry.h"
#include "orders/Cart.h"
#include "viewer/OrderPages.h"
#include "viewer/Payment.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ViewerProfile.h"
#include "viewer/ui/ViewerCommandTable.h"

#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/treebase.h>

#include <memory>
#include <set>

class CViewerPages;
class HTImage;
namespace viewer {
class AdvancePage;
}

class wxChoice;
class wxImageList;
class wxMenu;
class wxSplitterWindow;
class CViewerTree;
struct EditDialogForm;

class CViewerFrame : public wxFrame
{
public:
    // Status bar panes: the catalog file and the working text.
    enum { kImagePane = 0, kWorkingPane = 1 };

    // startFolder: the native folder whose copy is read at start;
    // programFolder: the viewer's own folder (its companion program lies
    // there).
    CViewerFrame(const wxString& startFolder, const wxString& programFolder);
    ~CViewerFrame() override;

    // Reads a copy and rebuilds the tree; false (after telling the user)
    // when the file could not be read.
    bool ReadCatalog(const wxString& nativePath);

    // Window title from the seller's name.
    void SetCatalogTitle(const wxString& name);
    // Toggles the tree column and notes that the catalog shows framed pages.
    void SetFramesetMode();
    void ShowStandardBar();

    // Command handlers (bound from the command list).
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnAppExit();
    void OnExpandAll();
    void OnCollapseAll();
    void OnToggleItemList();
    void OnAboutUs();
    void OnReturnPolicy();
    void OnAppAbout();
    void OnAccessWebSite();
    void OnRunDosView();
    void OnGoBack();
    // The selected item's file, keywords and description in the item
    // dialog; a folder or a bare file name only opens or closes its node.
    void ShowItemInformation();
    // The item dialog as the viewer shows it.
    static const EditDialogForm& ItemDialogForm();
    // Ctrl+N and Insert: a file from anywhere filed as a new item of the
    // catalog in memory, in the category the user picks.
    void OnNewEntry();
    // Opens the selected item by its kind (picture, text, page, PDF).
    void OnOpenItem();
    // The selected item's web address in the pane.
    void OnViewWebSite();
    // The catalog's video: in the pane, or the desktop's player.
    void OnPlayVideo();
    // Zoom: the factor and picture size one step, the picture item's page
    // again.
    void OnZoomIn();
    void OnZoomOut();
    // The next and the previous item in tree order, opened once.
    void OnNextImage();
    void OnPreviousImage();
    // The catalog's title screen or introduction picture in the pane.
    void OnIntroductionPage();
    // The shown item into the cart: its price list when it has one, else the
    // add-to-cart dialog; silent for an item without a price. The page
    // pane's add-to-cart links call it (link 1 or 2; both add the shown
    // item).
    void AddItemToCart(int link);
    void OnViewShoppingCart();
    void OnShippingAddress();
    void OnPaymentInfo();
    // Ordering, printing and mail (ViewerOrders.cpp).
    void OnOrderForm();
    // The short order form of the address dialog's button.
    void WriteOrderFormPage();
    void OnEmailOrderForm();
    void OnEmailItem();
    // Print by what the pane shows: the order form, a document, or as the
    // "Printing Preference" dialog says.
    void OnFilePrint();
    // ---- Formatted pages, search, index and the comps report
    // (ViewerCatalogPages.cpp). Each page command shows the current page
    // file, also when nothing new was rendered, and selects the combo entry
    // of the engine's page.
    void ShowCatalogPageAtIndex();
    void ShowFirstPage();
    void ShowNextPage();
    void ShowPreviousPage();
    void ShowLastPage();
    void OnSearch();
    void OnCatalogIndex();
    void OnCompsReport();
    viewer::AdvancePage& PageRenderer() { return *m_pageRenderer; }
    const StringList& SearchResults() const;
    const StringList& IndexKeywords() const { return m_indexKeywords; }

    // The tree's pop-up menu at a screen point.
    void ShowContextMenu(const wxPoint& screenPoint);
    // That menu for the selected item ("Which  Action?"); the caller owns it.
    std::unique_ptr<wxMenu> BuildContextMenu();

    CViewerTree* Tree() const { return m_tree; }
    HTImage* PagePane() const { return m_pagePane; }
    CViewerPages& Pages() { return *m_pages; }
    wxAuiToolBar* ToolBar(yolcmd::Bar bar) const { return m_bars[bar]; }
    wxAuiManager& AuiManager() { return m_mgr; }
    wxChoice* PageCombo() const { return m_pageCombo; }
    bool IsItemListShown() const;
    bool FramesetMode() const { return m_framesetMode; }
    long CurrentPage() const;
    const catalog::Catalog& Catalog() const { return m_catalog; }
    const catalog::PublishOptions& Options() const { return m_options; }
    const viewer::CopyState& State() const { return m_state; }
    const viewer::ViewerProfile& Profile() const { return m_profile; }
    const wxString& StartFolder() const { return m_startFolder; }
    const wxString& HomeFolder() const { return m_homeFolder; }
    const wxString& CatalogFile() const { return m_catalogFile; }
    const wxString& CatalogPath() const { return m_catalogPath; }
    size_t ItemHandleCount() const;
    // The cart lasts the run, across catalogs.
    const orders::ShoppingCart& Cart() const { return m_cart; }
    const viewer::Payment& PaymentInfo() const { return m_payment; }
    bool AddressAccepted() const { return m_addressAccepted; }
    // Shows "Please Read" when the catalog last read asks for it.
    void RunStartHint();

private:
    void CreateBars();
    wxAuiToolBar* CreateBar(yolcmd::Bar bar, const wxString& title);
    void CreatePageCombo(wxAuiToolBar* bar);
    void FillPageCombo();
    void OnPageComboSelect();
    void LoadTreeImages();
    void UpdateCatalogInfoMenu();
    void SetImagePane();
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // The item entry's file; "" when cancelled.
    wxString PickItemFile();
    // The selected item's stored file and the owner of its records; both ""
    // for a folder node.
    struct ShownItem
    {
        wxString file, key;
    };
    ShownItem SelectedItem();
    // The selected item's "weblink" record; "" for a folder node.
    wxString ItemWebLink();
    // The price list of the item with this key; false when the add-to-cart
    // dialog should follow.
    bool ShowPriceOptions(const wxString& key);
    // What an order is made of, its states normalised in place.
    viewer::OrderInput PrepareOrder();
    // The order form page into the next ring file, shown outside the frameset.
    void WriteOrderForm(bool full);
    // Shows the pane's current ring file outside the frameset.
    void ShowCurrentPageUnframed(bool afterWriting);
    void WriteCurrentItemPrintPage();
    // All items four (true) or twelve to a page into the next ring file.
    void PrintAllItems(bool fourPerPage);
    bool SaveTo(const wxString& path);
    // Opening the selected item: for now a picture item shows its item page.
    // The item page of a picture item's file.
    void ShowItemPicture(const wxString& file, const wxString& stored);
    // A PDF: the first of a run in the browser, later ones in the pane or
    // the desktop's viewer; false when the file is no PDF.
    bool OpenPdfDocument(const wxString& file);
    // A file the pane cannot show goes to the desktop's application, unless
    // running it is what opening it would do.
    void OpenInDesktopApplication(const wxString& file);
    // The zoom commands' common part.
    void ZoomStep(bool zoomIn);
    // Selects a node; its item is opened once, by the selection or here.
    void SelectAndOpen(const wxTreeItemId& node, bool open);
    // Selects the item node of a file without opening it (the pane's
    // picture links open it themselves).
    void SelectItemForFile(const wxString& file);
    // A company page: its background, title and text as the page.
    void ShowCompanyPage(int kind, const wxString& title, const wxString& text);

    wxAuiManager m_mgr;
    catalog::Catalog m_catalog;
    catalog::PublishOptions m_options;
    viewer::CopyState m_state;
    viewer::ViewerProfile m_profile;
    CRegistry m_registry;
    wxSplitterWindow* m_splitter = nullptr;
    CViewerTree* m_tree = nullptr;
    HTImage* m_pagePane = nullptr;
    std::unique_ptr<CViewerPages> m_pages;
    // The first PDF of a run goes to the browser.
    bool m_firstPdf = true;
    // The hint a step leaves for the item page it opens.
    wxString m_stepHint;
    // Set while a selection must not open its item.
    bool m_selectingOnly = false;
    // Files the reader picked with the item entry: they may lie anywhere.
    std::set<wxString> m_enteredFiles;
    wxImageList* m_treeImages = nullptr;
    wxAuiToolBar* m_bars[yolcmd::BarCount] = {};
    wxChoice* m_pageCombo = nullptr;
    wxString m_programFolder;
    wxString m_startFolder;
    wxString m_homeFolder;
    wxString m_catalogFile;
    wxString m_catalogPath;
    // Files that Save As wrote in this run: only these are saved in place.
    std::set<wxString> m_savedThisRun;
    orders::ShoppingCart m_cart;
    viewer::Payment m_payment;
    bool m_addressAccepted = false;
    // The file of the selected item, as printing and Send Item found it.
    wxString m_selectedFileName;
    // The price list's client size when last closed by OK (this run only).
    int m_priceListWidth = 0;
    int m_priceListHeight = 0;
    bool m_framesetMode = false;
    bool m_returnPolicyRemoved = false;
    std::unique_ptr<viewer::AdvancePage> m_pageRenderer;
    void SelectPageComboEntry();
    wxString m_searchText;
    // The search dialog's two texts at its last OK, kept for the run.
    wxString m_searchKeywordText, m_searchDescriptionText;
    StringList m_indexKeywords;
    // The index entry chosen last, by its place in the sorted list.
    int m_indexSelection = 0;
    wxString m_compsProperty1, m_compsProperty2, m_compsProperty3;
    bool m_reportPageShown = false;
};

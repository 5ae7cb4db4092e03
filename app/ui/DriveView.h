#pragma once
// The creator's main view: the category tree that shows the document's open
// catalog. Dialogs and other windows reach it through g_pMainView.
#include "app/Globals.h"
#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "catalog/ui/ClientsInfo.h"
#include "design/PageDesignHost.h"
#include "design/FormattedPrint.h"
#include "design/MultiItemPages.h"
#include "items/CateIntro.h"
#include "items/CategoryInfo.h"
#include "items/CatSubInfo.h"
#include "items/ItemSheetHost.h"
#include "items/TitleScreenHost.h"
#include "pages/PageViewValues.h"
#include "pages/CompanyPage.h"
#include "pages/ui/InformationDia.h"
#include "pages/ui/PaneHost.h"
#include "platform/StringList.h"
#include "catalog/Registry.h"
#include "publish/CsvImport.h"

#include "platform/ui/TreeControl.h"
#include <wx/treectrl.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class CDriveTreeDoc;
class CCreditCards;
class PGeneralCataPage;
class CEditDialog;
class IPrintHost;
namespace platform { enum class PrintCommand; }
class CPGSheet;
class CAdvancePage;
class CThumbNail;
class CProjectDia;
class CWizContinue;
namespace catalog { struct CatalogData; }

class CDriveView : public TreeControl, public IPaneHost, public IItemSheetHost, public ITitleScreenHost,
                   public IPageDesignHost, public csvimport::ImportTarget, public catalog::CatalogObserver
{
public:
    // The document owns the catalog the view shows and outlives the view.
    CDriveView(wxWindow* parent, CDriveTreeDoc& document, wxWindowID id = wxID_ANY);
    ~CDriveView() override;

    CDriveTreeDoc* GetDocument() const;

    // Called once, when the frame shows the view first.
    virtual void OnInitialUpdate();

    wxString GetTempFolder();
    wxString GetWindowsFolder();
    wxString GetStartFolder() const { return m_startFolder; }

    // Catalog file and start-up commands. Virtual so that start-up tests can
    // watch which one runs.
    virtual int LoadCatalogFile(const wxString& path);
    virtual void ReopenLastCatalog();
    virtual void OnCatalogWizard();
    virtual void OnDeleteImageList();
    virtual void OnFileOpen();

    void UpdateImagePane();
    void SetWorkingText(const wxString& text);
    // The full path shown beside a row whose label is cut: its text, "" when
    // none shows, and its window.
    wxString GetPathTipText() const;
    wxWindow* GetPathTip() const { return m_pathTip; }
    // Texts of the two status panes; returns false when the pane is left as it is.
    bool OnUpdateImagePane(wxString& paneText);
    wxString OnUpdateWorkingPane();

    // ---- User profile in the settings store (DriveViewProfile.cpp)
    void LoadAllSettings();
    void SaveAllSettings();
    void LoadProfileSettings();
    void SaveProfileSettings();
    void WriteInstallFolder();
    wxString LoadTitleScreenSetting();
    wxString SaveTitleScreenSetting();

    // ---- 1. The document's open catalog and the user's profile values. The
    // view keeps the window state below.
    CDriveTreeDoc& m_document;
    catalog::Catalog& m_catalog;
    catalog::Profile& m_profile;

    static constexpr int kItemHandleCapacity = 5000;
    // One slot more than the capacity: an item being moved stands in its new
    // place before its old one goes, and must not count twice.
    static constexpr int kItemHandleSlots = kItemHandleCapacity + 1;
    struct TreeItemHash
    {
        std::size_t operator()(const wxTreeItemId& id) const { return std::hash<void*>()(id.GetID()); }
    };
    using ItemHandleTable = itemrec::HandleTable<wxTreeItemId, kItemHandleSlots, TreeItemHash>;
    std::array<wxTreeItemId, kItemHandleSlots> m_itemHandles;
    int m_itemHandleCount = 0;
    int m_itemHandleCapacity = kItemHandleCapacity;
    // The table with the given capacity; every use of the slots goes
    // through it, so that while many items move it works on their pending
    // state (m_pendingHandles).
    ItemHandleTable ItemHandles(int capacity);

    // ---- 2. Selection and navigation
    wxTreeItemId m_currentItem, m_currentCategoryNode, m_currentSubcategoryNode;
    wxTreeItemId m_hFirstCategory, m_hPreviousItem;
    wxString m_nodeCategory, m_nodeSubcategory, m_nodePath;
    wxString m_currentKeywords, m_currentDescription, m_shownItemPath;
    wxString m_currentOwnerPrefix;
    int m_bItemRemoved = 0;
    int m_missingCount = 0;
    int m_errorCount = 0;

    // ---- 3. Item entry and editing
    wxString m_entryFile, m_entryCategory, m_entrySubcategory;
    wxString m_entryDescription, m_entryKeywords;
    std::array<wxString, 19> m_entryProperties;
    StringList m_itemPropertiesBefore;
    int m_itemSheetStartPage = 0;
    int m_editCount = 0;
    int m_bConfirmingRemoval = 0;
    wxString m_workCategory, m_workSubcategory;
    int m_lastCategoryIndex = 0;
    int m_lastSubcategoryIndex = 0;
    wxString m_hintText;

    // ---- 4. Wizards and page design
    int m_bWizardRunning = 0;
    unsigned char m_bWizardBack = 0;
    void* m_pPageDesigner = nullptr;
    unsigned char m_bPageDesignerOpen = 0;
    // The page organisation dialog's format: 0 four, 1 six, 2 twelve items
    // a page. Kept while the program runs, never saved.
    int m_pageFormat = 0;

    // ---- 5. Display state. The values the page writers read live in
    // m_pageView; the names below are the view's own for them.
    pages::PageViewValues m_pageView;
    wxString& m_displayKind = m_pageView.displayKind;
    double& m_zoomFactor = m_pageView.zoomFactor;
    double& m_pictureWidth = m_pageView.pictureWidth;
    double& m_pictureHeight = m_pageView.pictureHeight;
    // The picture size as the last item page wrote it.
    wxString m_pictureWidthText = "186", m_pictureHeightText = "266";
    // The item of the last item page: asked for (m_lastItem...) and shown
    // (m_shownItem..., with m_shownItemPath).
    wxString m_lastItemPicture, m_lastItemDescription, m_lastItemKeywords;
    wxString m_shownItemDescription, m_shownItemKeywords, m_shownItemKey;
    int m_bPrinting = 0;
    int m_bReportShown = 0;
    int m_bStatusRefresh = 0;
    wxString m_workingText;
    wxImageList* m_treeImages = nullptr;
    wxString m_lineBuffer;

    // ---- 6. Folders
    wxString m_startFolder;
    wxString m_installFolder;

    // ---- 7. State tables (kept in m_catalog)
    void InitStateTables();
    wxString LookupStateName(const wxString& text) const;
    wxString LookupStateCode(const wxString& text) const;

    // ---- Service objects owned by the view
    CCategoryInfo m_categoryInfo;
    // The CSV import's dialect, column choices and counts, kept between runs.
    csvimport::CsvImport m_csvImport;
    CClientsInfo m_clientsInfo;

    int m_bClosing = 0;

    CRegistry m_registry;

    // ---- Frame and preview pane services
    // Hooks the profile loader calls: the four tool bar choices, and the
    // "Recent File" menu entry. The main frame sets them.
    std::function<void(int, int, int, int)> m_applyToolBarChoices;
    std::function<void(const wxString&)> m_addRecentFileMenu;
    void OnAdditionalToolBars();       // 32880
    void OnVideoFileLocation();        // 32865
    void OnRefreshDisplay() override;  // 32885
    void OnDisplayIntroductionScreen(); // 32896
    // The pane shows a title page or animation of the title-screen
    // setting (m_shownTitlePage) rather than the generated introduction.
    int m_bIntroPageShown = 0;
    wxString m_shownTitlePage;
    // The pane shows the open catalog's own start page and no item is taken
    // as on show (the next click on one shows it again).
    void ShowCatalogStartPage();
    // Next and Previous Item: the item is selected and shown as a click
    // on it shows it.
    void ShowAsSelected(const wxTreeItemId& node);
    void ShowIntroductionPage(const wxString& picturePath);
    void OpenItemByType(const wxString& path) override;
    void OnSetSearchTableColors();     // 32962
    void SetTreeBkColor(long color);
    // The background picture chooser of the page design tools; the section
    // colour dialog offers pictures once it is given.
    std::function<bool(wxString& picture)> m_chooseBackgroundPicture;

    // ---- The catalog's look (DriveViewLook.cpp)
    void OnSetDefaultLayoutColors();   // 32900
    wxString WriteStylePreview(const wxString& style, const wxString& bodyTag) override;

    // ---- Item entry (DriveViewEntry.cpp)
    void OnNewItemEntry();
    // One pass of the file dialog and insertion: 1 when the chosen files
    // were inserted, 0 when the dialog or the sheet was cancelled.
    int InsertSelectedFiles();
    void OnNewEntry();
    // Describes one file in the item information sheet and keeps the values
    // in the last-entry members; 1 on OK.
    int EnterItemForFile(const wxString& path) override;
    // Inserts one file as an item with the last entry's values.
    void AddItemWithProperties(const wxString& path);
    // Bulk Item Entry: passes over the scanner image folder while another
    // folder was chosen or more files were asked for.
    void OnBulkItemEntry();
    // "Arrange Catalog Pages": the page organisation dialog.
    void OnArrangeCatalogPages();
    // One pass: list the folder, run the dialog, insert the selected files;
    // the number of files found.
    int BulkEntryFromFolder(const wxString& folder);
    int ExpandToItem(const wxTreeItemId& node);
    wxString GetTreeItemDescription(const wxTreeItemId& node);
    wxString GetTreeItemKeywords(const wxTreeItemId& node);
    int AddUnplacedPageItem(const wxString& category, const wxString& subcategory, const wxString& path,
                            const wxString& keywords, const wxString& description, const wxString& label);
    // What the item information sheet reads and writes of the view.
    int ItemSheetStartPage() const override { return m_itemSheetStartPage; }
    void SetItemSheetStartPage(int page) override { m_itemSheetStartPage = page; }
    int LastCategoryIndex() const override { return m_lastCategoryIndex; }
    int LastSubcategoryIndex() const override { return m_lastSubcategoryIndex; }
    void SetLastIndexes(int category, int subcategory) override
    {
        m_lastCategoryIndex = category;
        m_lastSubcategoryIndex = subcategory;
    }
    void RequestMoreFiles() override;

    // ---- Catalog tree and item records
    // Builders: the arguments come as category, sub-category, path, label,
    // keywords, description. The caller has looked the category up in
    // m_itemCategories and appended it there first. The catalog adds the
    // line; the node comes from its notice (ItemAdded).
    wxTreeItemId InsertItemNewCategory(const wxString& category, const wxString& subcategory,
                                       const wxString& path, const wxString& label,
                                       const wxString& keywords, const wxString& description);
    wxTreeItemId InsertItemRecord(const wxString& category, const wxString& subcategory,
                                  const wxString& path, const wxString& label,
                                  const wxString& keywords, const wxString& description);
    // Adds an item to the open catalog (Catalog::AddItem) and returns the
    // node the tree made for it; an invalid node when it was refused, the
    // first category node for a merge's duplicate. known: see CategorySet.
    wxTreeItemId AddItem(const wxString& category, const wxString& subcategory, const wxString& path,
                         const wxString& label, const wxString& keywords, const wxString& description,
                         catalog::Catalog::KnownCategories* known = nullptr, wxString* readLine = nullptr);
    void ReplaceItemRecord(const wxString& category, const wxString& subcategory,
                           const wxString& path, const wxString& label,
                           const wxString& keywords, const wxString& description);
    wxString GetRecordField(const wxString& record, int n);
    wxString FindItemKeywords(const wxString& category, const wxString& subcategory, const wxString& name);
    wxString FindItemDescription(const wxString& category, const wxString& subcategory, const wxString& name);
    wxString GetItemKey(const wxTreeItemId& node);
    int SplitItemKey(const wxString& key);
    bool IsItemMarked(const wxString& path);
    bool FileExists(const wxString& path);
    long FindFileSize(const wxString& path);
    wxString GetTreeItemText(const wxTreeItemId& node);
    void OnSelChanged(wxTreeEvent& event);

    // ---- The tree mirrors the catalog's item lines (DriveViewTree.cpp).
    // The item handle table follows the line numbers: slot i is line i.
    void ItemAdded(int line, const catalog::AddedItem& item) override;
    void ItemRemoved(int line, const wxString& removed) override;
    void ItemMoved(int from, int to) override;
    void CatalogReplaced() override;
    // How this view has the catalog add items: the exterior hook, the
    // category set and the look-up a catalog page needs.
    catalog::AddItemOptions ItemOptions(catalog::Catalog::KnownCategories* known = nullptr);

    // Item handle table and record lookups
    int AddItemHandle(const wxTreeItemId& node);
    wxTreeItemId SetItemHandle(const wxString& text, const wxTreeItemId& node);
    wxTreeItemId RemoveItemHandle(const wxString& text, const wxTreeItemId& node);
    wxTreeItemId FindItemHandle(const wxString& text);
    wxTreeItemId SelectItemByRecordText(const wxString& text);
    void ClearItemHandles();
    wxString GetItemFullPath(const wxString& category, const wxString& subcategory, const wxString& name);
    wxString FindItemLabel(const wxString& category, const wxString& subcategory, const wxString& path);
    wxString FindReorderedItemLabel(const wxString& category, const wxString& subcategory, const wxString& name);
    bool IsFolderNode(const wxTreeItemId& node);
    void CopyFileOverwrite(const wxString& source, const wxString& destination);
    void CopyFileKeepExisting(const wxString& destination, const wxString& source);
    void ClosePageDesigner();
    int ReselectMovedItem() override;

    // Moving, marking and removing items
    void OnMoveItemUp();
    void OnMoveItemDown();
    void OnMarkItems();
    void OnUnmarkItems();
    void OnDeleteMarkedItems();
    void OnRemoveErrorItems();
    void OnRemoveMissingItems();
    void OnMoveMarkedItems();
    // The part of OnMoveMarkedItems after the destination was chosen.
    void MoveMarkedItems();
    // MoveMarkedItems with the moved items' lines and handle slots closed
    // up once at the end (linesStay) or each at once; both leave the same.
    void MoveMarkedItems(bool linesStay);
    void OnExpandAll();
    void OnCollapseAll();
    void OnCategoryInformation();
    void OnRemoveSelectedItem();
    void OnRemoveSelectedCategory();
    // Both take the node by value: the node may be one the view keeps (the
    // current item), which is forgotten as the node goes.
    void RemoveItemNode(wxTreeItemId node);
    wxTreeItemId RemoveCategoryNode(wxTreeItemId node);
    int ChooseMoveTarget(const wxString& title);

    // ---- Page design: the page-design tool and the page commands
    // (DriveViewPages.cpp)
    void OnAdvancePageDesign();   // 32936
    void OnResetCatalogPages();   // 32929
    void OnSetFieldPrefixes();    // 32924
    // The selected item's file into the mail dialog (DriveViewMail.cpp).
    void OnEmailSelectedItems();  // 32886
    // The current item's detail editor, then the page-design tool again.
    void EditItemFromPageDesign();
    // The page designer and the thumbnail window go with the view.
    void ClosePageWindows();
    void CloseThumbnail();
    CAdvancePage* PageDesigner() const;
    // The view's current formatted page, handed to the page designer.
    long m_currentPageNumber = 1;
    CThumbNail* m_pThumbNail = nullptr;
    pages::PageViewValues& DesignViewValues() override { return m_pageView; }
    long DesignPageNumber() const override { return m_currentPageNumber; }
    void SetDesignPageNumber(long page) override { m_currentPageNumber = page; }
    pages::IPictureMeasure* DesignPictureMeasure() override;
    wxString DesignPreviewFolder() override { return GetPreviewFolder(); }
    void ShowDesignedPage(const wxString& path) override;
    void EditDesignedItem(const wxString& path) override;
    void PrintDesignedPage() override;
    void PageDesignerClosed() override;

    // ---- Editing items (DriveViewEdit.cpp)
    // The item detail editor: the item information sheet on the current item.
    void OnEditItemDetails();
    void OnMoveCurrentItem();
    // Moves the item node to the category and sub-category (empty names
    // become the unassigned ones) with its label, texts, page-list entry and
    // records; returns the new node. An invalid node when the new place
    // refuses the item, which then stays where it was, unchanged. A command
    // moving many items gives the catalog's categories as a set it keeps
    // (Catalog::CategorySet), so no item walks the list of them.
    wxTreeItemId MoveItemNode(wxTreeItemId item, const wxString& oldCategory, const wxString& oldSubcategory,
                              const wxString& path, const wxString& category, const wxString& subcategory,
                              const wxString& label, const wxString& keywords, const wxString& description,
                              catalog::Catalog::KnownCategories* known = nullptr);

    // ---- Labels and web links (DriveViewLabels.cpp)
    void OnAssignLabel();      // 32903
    void OnAssignWebLink();    // 32919
    void OnLaunchWebLink();    // 32920
    // The current item's web link; "" for a folder or an item without one.
    wxString GetItemWebLink();

    // ---- New file names for item files (DriveViewRename.cpp)
    void OnRenameSelectedItem();       // 32891
    void OnRenameAllItems();           // 32815
    void OnRenameSubcategoryItems();   // 32856
    void OnRenameMarkedItems();        // 32814
    bool RenameSelectedItemFile(const wxString& name);
    // The new full path, "" when nothing was renamed.
    wxString RenameItemFile(const wxString& name, const wxString& oldPath, const wxString& subcategory,
                            const wxString& category);
    bool RenameSubcategoryItems(const wxString& pattern);
    bool RenameAllItems(const wxString& pattern);
    bool RenameMarkedItems(const wxString& pattern);
    wxString RenameFileToSubcategoryName(const wxString& pattern, const wxString& path,
                                         const wxString& subcategory, const wxString& category);
    // Moves the item's record line to the end of the list under its new
    // path; node takes the handle slot of the moved line.
    void ReplaceRenamedItemRecord(const wxString& category, const wxString& subcategory, const wxString& label,
                                  const wxString& oldPath, const wxString& newPath,
                                  const wxTreeItemId& node = wxTreeItemId());
    int m_renameCounter = 1;
    // The node a group rename is renaming: it takes the moved line's handle.
    wxTreeItemId m_renamingNode;

    // ---- The tree's context menu (DriveViewEdit.cpp)
    // Builds the menu for the current node; the caller shows it.
    wxMenu* BuildContextMenu();
    void ShowContextMenu(wxWindow* window, const wxPoint& screenPoint);

    // Item navigation and list verification
    void OnOpenNextItem();
    void OnOpenPreviousItem();
    void OnVerifyItemList();
    void OnResetAllLabels();

    // ---- The CSV import (DriveViewCsv.cpp)
    void OnCsvImportWizard();  // 32956
    void BeginImport(int lines) override;
    void AddImportedItem(const csvimport::CsvItem& item) override;
    void EndImport() override;
    catalog::Catalog::KnownCategories m_importCategories;
    int CheckItemFileDate(const wxString& path);

    // Services of the page subsystems these operations call
    void OpenItem(const wxTreeItemId& node);
    // Set while OpenItemByType selects the item it opened.
    bool m_bOpeningLinkedItem = false;
    // The first PDF document of a run opens in the web browser.
    bool m_bFirstPdf = true;
    // Shows a file in the pane when its engine can, else hands it to the
    // desktop's application for its kind.
    void ShowFileOrOpen(const wxString& nativePath);
    void OnViewPageThumbnail() override;  // 32943
    // ---- The item preview page (DriveViewPage.cpp)
    void ShowItemPage(const wxString& path, const wxString& description, const wxString& keywords);
    void WriteItemPreviewPage(const wxString& path, const wxString& description, const wxString& keywords);
    void OnZoomIn() override;   // 32805
    void OnZoomOut() override;  // 32806
    void RedisplayItemPage(const wxString& description, const wxString& keywords);
    // The zoom commands' new page for the selected item when it is a
    // picture; false, with the refusal as the hint when one is given, when
    // the selection names no usable item path.
    bool RedisplayZoomedItem(const char* refusal);
    bool ComputeZoomedPictureSize(const wxString& path);
    // The add-to-cart links: 1 the current item, 2 the second item of a
    // two-item page (DriveViewCart.cpp).
    void AddToShoppingCart(int link) override;
    // The folder of the preview pages: the pane's, private to this process.
    wxString GetPreviewFolder();
    wxString ExtractFileName(const wxString& path);
    // The part in front of the text in the first settings record line that
    // holds it (an item's category and sub-category for its path); "".
    wxString FindRecordPrefix(const wxString& text);
    // "#" and the colour's red, green and blue as hexadecimal digits; the
    // colour is kept blue-green-red as the catalog stores it.
    static wxString ColorToHtml(long color);
    // Starts a program from a command line, split into its words (quotes
    // group, no shell); a program that cannot start is ignored. Always 1.
    static int RunProgram(const wxString& commandLine);
    // Opens a document of a kind the program does not show itself with the
    // desktop's default application: 1 when it was handed over, else 0.
    int OpenPdfOrOfficeDocument(const wxString& path, int dotPosition);
    // 1 when the 3D viewer plug-in for ".ipx" files is installed.
    int CheckPluginInstalled();

    // Builds the tree pictures from the strip of fifteen 16-pixel images.
    void LoadTreeImages();

    int m_bSelectFirstNode = 0;
    wxString m_workPath;
    StringList m_reorderRecords;
    StringList m_searchResults;
    wxString m_shownPicture, m_previousPicture;
    // The path a pane link handed over, and the same joined to the install
    // folder when it was relative (OpenItemByType).
    wxString m_linkPath, m_linkFullPath;
    wxString m_shownOwnerPrefix, m_previousOwnerPrefix;
    wxString m_pageKeywords, m_pageDescription;
    CCateIntro m_categoryWizard{m_catalog};
    CCateIntro* m_pCategoryWizard = &m_categoryWizard;

    // ---- Catalog file, file commands, custom categories (DriveViewFile.cpp)
    int SaveCatalogFile(const wxString& path);
    // LoadCatalogFile (declared above) reads a catalog into the view and
    // honours m_bMergeLoad; a file that cannot be read leaves the open catalog
    // and its names as they were.
    int WritePublishedCatalogFile();
    // ---- Import from a published catalog (DriveViewImport.cpp)
    void OnImportFromCatalogCd();     // 32937
    void OnMergeFromCatalogCd();      // 32945
    // Reads the published copy at path into the view, its items copied into
    // m_importFolder; 1 when it was read, 0 after a file error. Either way
    // m_savedCatalogPath becomes the name the list is saved under.
    int ImportItemListFile(const wxString& path);
    wxString m_importFolder;
    wxString m_savedCatalogPath;
    // ---- The comparative analysis report (DriveViewComps.cpp)
    void OnCompsReport();             // 32889
    // Fills the three properties; "" when there is none, " " when chosen,
    // "X" when the selection box was cancelled.
    wxString SelectCompsProperties();
    wxString m_compsProperty1, m_compsProperty2, m_compsProperty3;
    // ---- Publishing and the preferences (DriveViewPublish.cpp)
    void OnBurnCatalogCd();           // 32788
    void OnCatalogOnHardDrive();      // 32954
    int OnCatalogOnCd();              // 32773
    void OnPreferences();             // 32775
    void OnSelectTitleTemplate();     // 32955
    void OnMergeItemLists();
    void OnFileSave();
    void OnFileSaveAs();
    void OnRecentFile1();
    void OnRecentFile2();
    void OnSaveCustomCategories();
    void OnLoadCustomCategories();
    int LoadCustomCategoriesFile();
    // The catalog's modified flag m_bCatalogModified. Every change of the catalog's
    // content sets it; these two compare what the catalog would write with
    // what was last opened or saved, so that changes made anywhere (dialogs
    // editing records and sections among them) count and nothing else does.
    // The open catalog now matches its file: the flag is cleared.
    void MarkCatalogUnchanged();
    // Sets the flag by that comparison and returns it.
    bool HasUnsavedChanges();
    void SetMainWindowTitle(const wxString& title);
    wxString CustomCategoriesPath() const;

    // ---- Category editors, catalog wizard, project and company data
    // (DriveViewCategories.cpp, DriveViewWizard.cpp)
    void OnEditCategories();          // 32772, 32784
    void OnEditCustomCategories();    // 32898
    void OnContinueWizard();          // 32947
    void OnProjectProfile();          // 32894, 32785
    void OnSetupOrderForm();          // 32778
    void OnClearOrderForm();          // 32807

    // The project dialog's title-screen choices.
    void UseTitleScreen(const wxString& path) override;
    int GetTitleTemplateIndex() const override { return m_profile.m_titleTemplateIndex; }
    void SetTitleTemplateIndex(int index) override { m_profile.m_titleTemplateIndex = index; }
    wxString GetTemplatesFolder() const override;

    // ---- Printing (DriveViewPrint.cpp)
    void OnFilePrint() override;   // 57607, also the pane's print command
    void OnFilePageSetup();        // 57605
    // The browser's print, preview and page-setup commands on the page the
    // pane shows (once it is loaded).
    void RunBrowserPrint(platform::PrintCommand command);
    // Writes the page of a print format code (dialog 215's codes).
    void WritePrintLayout(int format);
    // What the print dialogs read and change of the view.
    IPrintHost& PrintHost();
    wxString m_previousDisplayKind;
    int m_printPageMode = 1;      // 1 all pages, 2 the current page, 3 a range
    int m_printPageNumbers = 1;
    // ---- The About Us and return policy pages, payment options
    // (DriveViewCompany.cpp)
    void OnEditAboutUs();                 // 32963
    void OnEditReturnPolicy();            // 32964
    void OnDisplayAboutUsPage();          // 32965
    void OnDisplayReturnPolicyPage();     // 32966
    void OnCreditAndTaxRequirements();    // 32958
    // Runs the payment dialog on the catalog's payment flags and VAT text,
    // which it takes back on OK; returns the dialog's result.
    int RunPaymentOptions(CCreditCards& dialog);
    // The background picture dialog of the company information dialog's
    // "Preview\nPage"; the button stays disabled while this is empty.
    BackgroundPictureChooser m_chooseCompanyBackground;

    // ---- Price tables and the test cart (DriveViewCart.cpp)
    static const wxString kPriceTableNotSet;
    void OnDefinePriceTable();     // 32959
    void OnManageShoppingCart();   // 32909
    // The item editor's Price Table button: the item's table in setup mode.
    void EditItemPriceTable(PGeneralCataPage& page);
    // An item with rows of its own is ordered through its price table; true
    // when it was (whether or not a row was chosen).
    bool AddPriceOptionsToCart(const wxString& key);
    // The second item of a two-item page, which its page writer names.
    wxString m_secondItem, m_secondItemKey;

    // ---- The order form and the shipping bands (DriveViewOrders.cpp)
    void OnViewOrderForm();               // 32908
    // The shipping bands dialog on the catalog's bands, which it takes back
    // on OK ("Order Form Setup"'s "Shipping\nCharges").
    void EditShippingBands(wxWindow* parent);

    // ---- Reordering, sorting and manual delete (DriveViewReorder.cpp)
    void OnReorderCategoryFolders();
    void OnReorderSubcategoryFolders();
    void OnSortSubcategoryItems();
    void OnManualDelete();
    void InsertRecordsInOrder(const StringList& records);
    void DeleteSubcategoryNode(const wxString& category, const wxString& subcategory);
    // Rebuilds the tree and the item lists from m_reorderRecords.
    void RebuildFromReorderRecords();
    // Has the catalog put its items in a new order, the tree following it.
    void RebuildTree(const std::function<void()>& reorder);

    // ---- Keyword search, the catalog index and the list print pages
    // (DriveViewSearch.cpp, DriveViewPrintPages.cpp)
    void OnSearchAndDisplay();
    void OnDisplayCatalogIndex();
    // The print pages: the current item's (as "htmView.html", the page
    // before it kept as "htmViewx.html"), the item list and the table
    // format of every item (as "htmViewx.html"). A list without items shows
    // the message that nothing was found, once.
    void RenderItemPage(const wxString& picturePath, const wxString& description,
                        const wxString& keywords);
    void PrintItemList();
    void PrintTableFormat();
    // Writes a list or results page as "htmViewx.html" and has the pane
    // show it (not while the tree is being built again).
    void ShowListPage(const wxString& page);
    // Shows an item page: the page shown until now is kept as
    // "htmViewx.html", this one written as "htmView.html" and shown (not
    // while the tree is being built again); the hint is used up.
    void ShowAsItemPage(const wxString& page);
    // The search text of the last search (" " after a list page) and one
    // line per item shown: category TAB sub-category TAB path TAB search text
    // TAB description; lines add up over searches and lists.
    wxString m_searchKeyword;
    StringList m_foundItems;
    // ---- Web page export (DriveViewWeb.cpp)
    void OnHtmlPreferences();          // 32933
    void OnSaveCurrentPageAsHtml();    // 32932
    void OnHtmlHeaderFooter();         // 32935
    void OnPriceCode();                // 32948
    void OnHtmlFromKeywordIndex();     // 32934
    void OnHtmlFromFormattedPages();   // 32946
    // The first step of the exports: an HTML folder equal to the document
    // folder (or empty, which stands for it) is refused and the preferences
    // open; false when they were cancelled. Then makes the folder absolute
    // (below the home folder when typed relative) and makes it when missing.
    bool CheckHtmlFolder();
    // Writes the page of the picture on display to m_exportPageFile through
    // the run; false when it could not be written.
    bool RenderExportPicturePage(const wxString& picture, const wxString& description,
                                 const wxString& keywords, pages::WebExportRun& run);
    int m_htmlPrefsCancelled = 0;
    wxString m_exportPageFile;
    // The pages the last export run wrote, for its index page.
    StringList m_generatedPages;
    // ---- Multi-item print pages, printing formatted pages and the print
    // sequence (DriveViewMultiPrint.cpp)
    void OnReorderPrintingSequence();  // 32922
    void PrintFourPerPage();
    void PrintSixPerPage();
    void PrintTwelvePerPage();
    // What the multi-item pages leave in the view for the next run.
    multiitem::RunState m_multiItemRun;
    // Prints the formatted catalog pages; ask runs the "Print Settings"
    // dialog with the caption and the To text.
    using AskPrintSettings =
        std::function<bool(const wxString& caption, const wxString& to, formattedprint::Settings& settings)>;
    void PrintFormattedPages(const AskPrintSettings& ask);

private:
    void PrintMultiItemPage(multiitem::Layout layout);

    // Tree helpers: the top level is the children of the hidden root.
    wxTreeItemId TopParent(const wxTreeItemId& node);
    bool IsTopLevel(const wxTreeItemId& node);
    bool HasGrandparent(const wxTreeItemId& node);
    wxTreeItemId FindChildByText(const wxTreeItemId& parent, const wxString& text);
    wxTreeItemId FindCategoryNode(const wxString& category);
    // Deletes a node that has no children.
    void DeleteLeafNode(wxTreeItemId node);
    // Whatever deletes a node, the handles the view keeps of it are
    // forgotten with it, so none is left pointing at a deleted node.
    void OnNodeDeleted(wxTreeEvent& event);
    void ForgetNode(const wxTreeItemId& node);
    // Empties the tree, root and all, with the same handles forgotten.
    void DeleteAllNodes();
    // True when the category or sub-category node has an item below it.
    bool HoldsItems(const wxTreeItemId& node);
    // Removes a category or sub-category node that holds no item, with the
    // empty sub-category nodes below it; one that holds items is refused
    // with the message. True when the node went.
    bool RemoveEmptyFolder(wxTreeItemId node, const wxString& refusal);
    wxTreeItemId InsertCategoryNode(const wxString& category);
    bool RunExteriorHook(const wxString& category, const wxString& subcategory, const wxString& path);
    void SetItemImages(const wxTreeItemId& node, int image);
    // Index of the line a removed item node stands for, -1 when none.
    int FindRemovedItemLine(const wxString& category, const wxString& subcategory, const wxString& text);
    void MoveItemLines(const wxString& moving, const wxString& anchor, const wxTreeItemId& newNode);
    // The node the last ItemAdded made.
    wxTreeItemId m_addedNode;
    // Runs an add of the catalog and returns the node for the caller: the
    // one made for the item, the first category node for a merge's
    // duplicate, an invalid one when the item was refused.
    wxTreeItemId AddedNodeOf(const std::function<catalog::AddOutcome()>& add);
    // The node of the item the view asked the catalog to remove; the
    // catalog's notice deletes it.
    wxTreeItemId m_nodeOfRemoval;
    // While a command moves many items, MoveItemNode leaves their records
    // here for the command to move together.
    std::vector<std::pair<catalog::ItemPlace, catalog::ItemPlace>>* m_pendingRekeys = nullptr;
    // While a command moves many items, the handle slots of the items that
    // went close up once at its end.
    std::unique_ptr<itemrec::PendingHandles<wxTreeItemId, kItemHandleSlots, TreeItemHash>> m_pendingHandles;
    // The handle slot the last ItemMoved left the moved line's handle in, -1 for none.
    int m_movedSlot = -1;
    // A copy of the node `moving` inserted right after `after`, its sibling.
    wxTreeItemId InsertMovedNode(const wxTreeItemId& after, const wxTreeItemId& moving);
    void MarkNode(const wxTreeItemId& node, bool mark);
    void MarkSelection(bool mark);
    wxString FindLabelIn(const StringList& records, const wxString& category,
                         const wxString& subcategory, const wxString& name);
    // Removes the items a marked, missing or error list names.
    void RemoveListedItems(StringList& list);
    // Appends the node to the handle table; tells the user once when the
    // table is full.
    void AddInsertedItemHandle(const wxTreeItemId& item);
    bool m_bHandleTableFullShown = false;
    // Adds the hidden root and binds the tree's events and the item commands.
    void InitTree();
    // Catalog file helpers.
    void EmptyOpenCatalog();
    // An item line read; with `take`, the line itself, whose text the
    // catalog may take over as its record line.
    void InsertLoadedItem(const wxString& line, catalog::Catalog::KnownCategories& knownCategories, bool merge,
                          wxString* take = nullptr);
    // The fields of the line read last, kept so the next line's fields reuse
    // their room.
    std::array<wxString, 6> m_loadedFields;
    // Look-up aids kept only while a catalog file is read into the view:
    // the category and sub-category nodes by name (the catalog indexes its
    // record lines meanwhile).
    struct LoadIndex;
    LoadIndex* m_pLoadIndex = nullptr;
    void BeginLoadIndex();
    void EndLoadIndex();
    // First record line holding "category TAB subcategory TAB" and the name
    // past position `after` (-1 when none).
    int FindNamedLine(const wxString& category, const wxString& subcategory, const wxString& name, int after);
    // The tree part of the builders: the nodes of an added item.
    wxTreeItemId BuildNewCategoryNodes(const catalog::AddedItem& item);
    wxTreeItemId BuildItemNode(const wxTreeItemId& categoryNode, const catalog::AddedItem& item);
    void ApplyTreeColor();
    void MakeBackupCopy();
    // The steps of the catalog wizard; each returns the step to go to next.
    enum class WizardStep { Project, Company, Payment, Categories, Source, Hub, End, Stop };
    WizardStep RunProjectStep(CProjectDia& project);
    WizardStep RunHubStep(CWizContinue& hub, bool inWizard);
    // Binds the tree's mouse and keys and gives the move target hook.
    void InitEditCommands();
    // The full path beside a row whose label is cut (DriveViewTip.cpp).
    void InitPathTip();
    void ShowPathTip(const wxTreeItemId& node);
    void HidePathTip();
    wxWindow* m_pathTip = nullptr;
    wxTreeItemId m_pathTipItem;
    // The detail editor's work on a file item, with its sheet built.
    void EditItem(CPGSheet& sheet, wxTreeItemId item);
    // The item page after an edit, the hint and (select) the node selected.
    void ShowEditedItem(const wxString& path, bool select);
    void PrepareItemSelection(CEditDialog& dialog, const wxTreeItemId& item);
    // The item selection dialog as the move target choice.
    bool RunMoveTargetDialog(const wxString& title, wxString& category, wxString& subcategory, wxString& path);
    // The group renames' walk over one sub-category's items; only marked
    // ones when onlyMarked.
    void RenameSubcategoryNodes(const wxString& pattern, const wxTreeItemId& categoryNode,
                                const wxTreeItemId& subNode, bool onlyMarked);
    void RunGroupRename(const wxString& caption, bool (CDriveView::*rename)(const wxString&));
    // The owner of the current item's records, "" for a folder node.
    wxString CurrentItemOwner();
    // Makes the print host.
    void InitPrintCommands();
    std::shared_ptr<IPrintHost> m_printHost;
    void EditCompanyPage(pages::CompanyPageKind kind);
    void DisplayCompanyPage(pages::CompanyPageKind kind);
    // Gives the background picture chooser.
    void InitLookCommands();
    // The finder's text for the node's category, sub-category and item
    // texts, after expanding the three; "" for a null node.
    using TreeTextFinder = wxString (CDriveView::*)(const wxString&, const wxString&, const wxString&);
    wxString ReadTreeItemText(const wxTreeItemId& node, TreeTextFinder find);
    // Reordering: an item record line into the work fields (its category
    // made known).
    void TakeReorderedRecord(const wxString& line);

private:
    // Creates or opens the profile key and makes it current; tells the user
    // when that fails.
    bool OpenProfileKey();

    bool m_bInitialUpdateDone = false;
};

extern CDriveView* g_pMainView;

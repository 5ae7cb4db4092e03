/*
 * Builds the viewer's main window, with the category tree beside the page pane, and carries out
 * its commands. ReadCatalog fills m_catalog, m_options and m_state from a file, then brings the
 * page writer, the page renderer, the combo, the tree and the menu in line with them. Opening an
 * item takes the tree's current node, resolves its stored name to a file and hands that to the
 * pane or to a desktop application. The pages, the renderer and the tool bars must exist before
 * the first read, because the read uses them.
 */
#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "platform/Launch.h"
#include "platform/ResourcePath.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/ImageStrip.h"
#include "viewer/AdvancePage.h"
#include "viewer/CategoryIcons.h"
#include "viewer/ItemList.h"
#include "viewer/ItemOpening.h"
#include "viewer/ItemPage.h"
#include "viewer/PageCombo.h"
#include "viewer/ui/AboutDlg.h"
#include "viewer/ui/OneTime.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"
#include "items/ui/EditDialog.h"
#include "catalog/SettingsRecords.h"
#include "viewer/DocumentCategories.h"

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include <map>

namespace {

// The stored number holds red in its lowest byte, then green, then blue: 0x0000FF gives pure red
// and 0xFF0000 pure blue. Bits above the third byte are ignored.
wxColour FromStoredColour(long value)
{
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

CViewerFrame::CViewerFrame(const wxString& startFolder, const wxString& programFolder)
    : wxFrame(nullptr, wxID_ANY, "Welcome to our catalog on CD.", wxDefaultPosition, wxSize(1000, 700)),
      m_programFolder(programFolder), m_startFolder(startFolder)
{
    // The manager has to know its window before panes are added; the destructor undoes this with
    // UnInit.
    m_mgr.SetManagedWindow(this);
    const auto rows = yolcmd::CommandTable();
    SetMenuBar(cmdtable::BuildMenuBar(rows, yolcmd::Menus(), &yolcmd::CommandPicture));
    // The frame holds every key, so keys work whichever pane has the focus.
    SetAcceleratorTable(cmdtable::BuildAccelerators(rows));

    wxStatusBar* status = CreateStatusBar(5);
    // The four fixed panes take 565 pixels together; the pane with -1 stretches over whatever is
    // left.
    const int widths[5] = {175, 350, -1, 20, 20};
    status->SetStatusWidths(5, widths);
    SetStatusText("No current image.", kImagePane);
    SetStatusText("Working...", kWorkingPane);

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
    // A minimum above zero keeps the user from closing a pane by dragging the sash to the edge, so
    // the tree column goes and comes back through OnToggleItemList.
    m_splitter->SetMinimumPaneSize(2);
    CViewerTree::Host treeHost;
    treeHost.setWorkingText = [this](const wxString& text) { SetStatusText(text, kWorkingPane); };
    // The flag is read at each call, so code can set it, move the selection and clear it again
    // without the item being opened.
    treeHost.openItem = [this] {
        if (!m_selectingOnly)
            OnOpenItem();
    };
    // The splitter is the parent of both the tree and the page pane and deletes them, which is why
    // the frame keeps plain pointers to them.
    m_tree = new CViewerTree(m_splitter, m_catalog, std::move(treeHost));
    m_pages = std::make_unique<CViewerPages>(m_catalog, this);
    m_pagePane = new HTImage(m_splitter);
    m_pages->AttachPane(m_pagePane);
    m_pages->m_addToCart = [this](int link) { AddItemToCart(link); };
    // The renderer is handed the view state and the page ring that belong to m_pages, so m_pages
    // must be built first. As the member declared later, the renderer is also destroyed first.
    m_pageRenderer = std::make_unique<viewer::AdvancePage>(m_catalog, m_pages->m_view, nullptr, m_pages->m_ring,
                                                           m_pages->GetTempFolder());
    m_pageRenderer->m_onWriteError = [](const wxString& path, const wxString& reason) {
        CAlertDialog::ShowFileError(path, reason);
    };
    m_pages->m_selectItemForFile = [this](const wxString& file) { SelectItemForFile(file); };
    m_splitter->SplitVertically(m_tree, m_pagePane, 300);
    // The frameset's two files, before any page is shown.
    m_pages->WriteNavigationPage();
    m_pages->WriteFramesetPage();
    LoadTreeImages();
    // Enter on a node opens it, as Open Item does.
    m_tree->Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& e) {
        // Enter is used up here; every other key is skipped so that the tree's own keyboard
        // navigation still receives it.
        if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER)
            OnOpenItem();
        else
            e.Skip();
    });
    m_tree->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& e) { ShowContextMenu(e.GetPosition()); });

    // The bars come before the first ReadCatalog, which may show the Standard bar and fill the
    // page combo.
    CreateBars();
    m_mgr.AddPane(m_splitter, wxAuiPaneInfo().Name("client").CenterPane());
    // AddPane only records the layout; Update is what puts the panes in place.
    m_mgr.Update();

    cmdtable::BindCommands(this, yolcmd::Owner::Frame, rows);
    // Bound without an id, so update events of any control arrive here and OnUpdateCommand picks
    // out those that belong to the command table.
    Bind(wxEVT_UPDATE_UI, &CViewerFrame::OnUpdateCommand, this);

    if (!m_startFolder.EndsWith("/"))
        m_startFolder += '/';
    // Both folders start out the same, and OnFileOpen later moves both to the folder of the
    // catalog it has read.
    m_homeFolder = m_startFolder;
    // Before any catalog asks for it, no hint and no page mode.
    m_options.indexMessageOnCd = 0;
    m_options.viewerFullScreen = 0;
    m_catalogFile = m_startFolder + viewer::kCopyFileName;
    // The result is not needed: ReadCatalog tells the user about a failure itself, and the window
    // opens either way.
    ReadCatalog(m_catalogFile);
    // The first introduction picture goes to the list page.
    m_pages->m_startupDone = true;
    OnIntroductionPage();
    m_pages->OnInitialUpdate(wxFileName::GetCwd());
    // A profile that cannot be opened leaves the customer's values empty.
    viewer::LoadCustomerAddress(m_registry, m_profile);
}

CViewerFrame::~CViewerFrame()
{
    // The pane goes with the window; it must not call the pages after.
    if (m_pagePane)
        m_pagePane->SetHost(nullptr);
    // This has to happen while the frame still exists, because the manager has hooked itself into
    // the frame's event handling.
    m_mgr.UnInit();
    // SetImageList leaves ownership with the caller, so the strip loaded in LoadTreeImages is
    // deleted here.
    delete m_treeImages;
}

// Builds one bar from the entries the command table lays out for it, in that order. The finished
// bar is kept in m_bars, where ToolBar and ShowStandardBar find it.
wxAuiToolBar* CViewerFrame::CreateBar(yolcmd::Bar which, const wxString& title)
{
    // Main stands on the left and View Items on the right: both upright.
    const long upright = which == yolcmd::Standard ? 0 : wxAUI_TB_VERTICAL;
    auto* bar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER | upright);
    const wxSize pictureSize(18, 18);
    bar->SetToolBitmapSize(pictureSize);
    bar->SetName(title);
    for (int number : cmdtable::BarLayout(yolcmd::CommandTable(), which)) {
        if (number == cmdtable::kSeparator) {
            bar->AddSeparator();
            continue;
        }
        // The combo is a real control inside the bar, not a button, so it needs neither picture
        // nor tip.
        if (number == yolcmd::ID_PAGE_COMBO) {
            CreatePageCombo(bar);
            continue;
        }
        const yolcmd::CommandRow* row = yolcmd::FindCommand(number);
        wxBitmapBundle picture = yolcmd::CommandPicture(number, pictureSize);
        // The stock picture keeps a visible button for a command whose own picture is not
        // available.
        if (!picture.IsOk())
            picture = wxArtProvider::GetBitmapBundle(wxART_MISSING_IMAGE, wxART_TOOLBAR, pictureSize);
        bar->AddTool(CmdId(number), wxString(), picture, wxString::FromUTF8(row->tip));
    }
    // The tools are laid out here, which must come before CreateBars asks the bar for its best
    // size.
    bar->Realize();
    m_bars[which] = bar;
    return bar;
}

void CViewerFrame::CreatePageCombo(wxAuiToolBar* bar)
{
    m_pageCombo = new wxChoice(bar, CmdId(yolcmd::ID_PAGE_COMBO), wxDefaultPosition, wxSize(200, -1));
    m_pageCombo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPageComboSelect(); });
    bar->AddControl(m_pageCombo);
}

void CViewerFrame::CreateBars()
{
    using namespace yolcmd;
    // The bar's title serves as the pane's name and as its caption, so each bar needs a title of
    // its own.
    auto info = [](wxAuiToolBar* bar) {
        return wxAuiPaneInfo().Name(bar->GetName()).Caption(bar->GetName()).ToolbarPane().Gripper().BestSize(
            bar->GetBestSize());
    };
    wxAuiToolBar* main = CreateBar(Main, "Main");
    wxAuiToolBar* items = CreateBar(ViewItems, "View Items");
    wxAuiToolBar* standard = CreateBar(Standard, "Standard");
    // Main may dock anywhere, View Items only on the right, Standard only at
    // the top, where it waits hidden for a catalog with formatted pages.
    m_mgr.AddPane(main, info(main).Left().Layer(1));
    m_mgr.AddPane(items, info(items).Right().Layer(1).TopDockable(false).BottomDockable(false).LeftDockable(false));
    m_mgr.AddPane(standard,
                  info(standard).Top().LeftDockable(false).RightDockable(false).BottomDockable(false).Hide());
}

void CViewerFrame::ShowStandardBar()
{
    // Changing the pane's settings shows nothing by itself; the Update that follows lays the
    // window out again.
    m_mgr.GetPane(m_bars[yolcmd::Standard]).Show();
    m_mgr.Update();
}

void CViewerFrame::LoadTreeImages()
{
    m_treeImages = LoadImageStrip(MoxResourcePath("tree/TreeImages.png"), 16, 15);
    m_tree->SetImageList(m_treeImages);
}

bool CViewerFrame::IsItemListShown() const
{
    return m_splitter->IsSplit();
}

void CViewerFrame::OnToggleItemList()
{
    // Unsplit hides the tree without deleting it, so its nodes and selection survive and the same
    // window can be put back. The column then returns at 300 pixels, whatever width the user had
    // given it.
    if (m_splitter->IsSplit())
        m_splitter->Unsplit(m_tree);
    else
        m_splitter->SplitVertically(m_tree, m_pagePane, 300);
}

void CViewerFrame::SetFramesetMode()
{
    // A toggle: a second catalog with framed pages shows the tree again.
    OnToggleItemList();
    // The frame and the pages each hold a copy of this flag. ReadCatalog clears both, so both are
    // set together here.
    m_framesetMode = true;
    m_pages->m_framesetMode = true;
}

void CViewerFrame::SetCatalogTitle(const wxString& name)
{
    SetTitle("Welcome to the " + name + " CD catalog");
}

void CViewerFrame::SetImagePane()
{
    SetStatusText(m_catalogFile.empty() ? wxString("No Image.") : m_catalogFile, kImagePane);
}

// Resets the model, fills it from the file and then updates everything derived from it. The later
// steps run after a failed read too, so the window agrees with what the model now holds, and the
// alert waits until that is done.
bool CViewerFrame::ReadCatalog(const wxString& nativePath)
{
    m_framesetMode = false;
    m_pages->m_framesetMode = false;
    viewer::ResetForRead(m_catalog, m_options, m_state);
    wxString reason;
    // Selections while the tree fills write their pages without showing them.
    m_pages->m_captureFirstCategory = true;
    // The old page list goes before the read; the new one can be loaded only afterwards, once
    // m_catalog has been filled.
    m_pageRenderer->ClearPageList();
    const bool ok = viewer::ReadCopyFile(nativePath, m_catalog, m_options, m_state, reason);
    m_pages->m_captureFirstCategory = false;
    // The folder comes from the state after the read, not from the path passed in.
    m_pageRenderer->m_catalogFolder = m_state.catalogFolder;
    m_pageRenderer->LoadRendererPageList(m_catalog.m_pageList);
    m_pages->CatalogRead(m_state.catalogFolder, m_startFolder, m_state.cartEnabled);
    if (m_state.framesetMode) {
        SetFramesetMode();
        ShowStandardBar();
    }
    // A seller's name needs at least three characters to reach the title bar; with a shorter one
    // the title stays as it was.
    if (m_catalog.m_companyInfo[0].length() > 2)
        SetCatalogTitle(m_catalog.m_companyInfo[0]);
    // The two cases must exclude each other. SetFramesetMode toggles the tree column and has
    // already run above for framed pages, so a second call for the full-screen option would bring
    // the tree back.
    if (m_state.framesetMode)
        FillPageCombo();
    else if (m_options.viewerFullScreen)
        SetFramesetMode();
    // A colour that fails the check is not applied, and the tree then keeps the background it
    // already has.
    const long back = m_catalog.m_sectionColors[0];
    if (viewer::IsCatalogTreeColour(back))
        m_tree->SetBackgroundColour(FromStoredColour(back));
    UpdateCatalogInfoMenu();
    SetImagePane();
    if (!ok)
        CAlertDialog::Show(reason);
    return ok;
}

void CViewerFrame::UpdateCatalogInfoMenu()
{
    // A catalog without a return policy loses the entry for the rest of the
    // run; About Us is only grayed (see OnUpdateCommand).
    if (m_catalog.m_returnPolicyText.empty() && !m_returnPolicyRemoved) {
        wxMenuBar* bar = GetMenuBar();
        if (wxMenuItem* item = bar->FindItem(CmdId(yolcmd::ID_RETURN_POLICY))) {
            // Delete destroys the menu item as well, so the flag records that later reads have
            // nothing left to look for.
            bar->GetMenu(bar->FindMenu("Catalog Info"))->Delete(item);
            m_returnPolicyRemoved = true;
        }
    }
}

void CViewerFrame::FillPageCombo()
{
    const StringList entries = viewer::PageComboEntries(m_catalog.m_pageList);
    if (entries.empty())
        return;
    m_pageCombo->Clear();
    for (const wxString& entry : entries)
        m_pageCombo->Append(viewer::PageComboText(entry));
    // Setting the selection from code sends no choice event, so filling the combo does not open a
    // page.
    m_pageCombo->SetSelection(0);
    // Reading each page's header leaves the engine on the last page.
    m_pageRenderer->SetCurrentPage(long(entries.size()));
}

void CViewerFrame::OnPageComboSelect()
{
    const int index = m_pageCombo->GetSelection();
    if (index < 0)
        return;
    // The engine counts pages from 1 while the combo counts from 0, so the engine is placed one
    // page before the wanted one and then stepped forward. Choosing the third entry gives index 2,
    // and the step leads to page 3.
    m_pageRenderer->SetCurrentPage(index);
    ShowNextPage();
}

namespace {

const char* const kCannotOpenType =
    "Sorry, you can not open this type of document within MOX. Please use the document's native program";

}  // namespace

// Finds the stored name of the current node, resolves it to a file on disk and chooses by its kind
// between the item page, the pane and a desktop application. The node is toggled at the end, but
// not on the paths that return early.
void CViewerFrame::OnOpenItem()
{
    const wxTreeItemId item = m_tree->CurrentItem();
    if (!item.IsOk() || !m_tree->FirstCategoryNode().IsOk())
        return;
    const wxString text = m_tree->GetItemText(item);
    // A node whose label equals the path already shown is not opened again. Pictures are compared
    // once more below, by their resolved file.
    if (!m_pages->m_itemPathBuffer.empty() && text == m_pages->m_itemPathBuffer)
        return;
    wxString stored = m_tree->NodeFileName(item);
    if (stored.empty())
        stored = text;
    // The last argument says whether the user picked this file through the item entry. OnNewEntry
    // keeps those names without their data prefix, so the comparison is made in that form.
    const wxString file =
        viewer::ResolveItemFile(m_state.catalogFolder, stored, m_enteredFiles.count(stored) != 0);
    if (file.empty()) {
        CAlertDialog::Show("Sorry, this file is missing or may have been renamed by another user.");
        return;
    }
    // By the item's path in the catalog: the folders above it may hold any
    // name.
    switch (viewer::ClassifyItemFile(viewer::IsAbsoluteCatalogPath(stored) ? stored : "Data\\" + stored)) {
    case viewer::OpenClass::Picture:
        if (file == m_pages->m_itemPathBuffer)
            return;
        ShowItemPicture(file, stored);
        break;
    case viewer::OpenClass::PlainText:
        OpenInDesktopApplication(file);
        break;
    case viewer::OpenClass::Pane:
        m_pages->m_view.displayKind = "PLUGIN";
        // No handler of its own is registered here: such pages are not shown.
        if (file.Contains(".ipx") || file.Contains(".IPX"))
            return;
        // Two conditions have to hold for the pane: it can show the file, and opening the file
        // would not run it. A file that would run falls through to OpenInDesktopApplication, which
        // refuses it with an alert.
        if (m_pagePane->CanShowFile(file) && !viewer::RunsWhenOpened(file))
            m_pages->ShowFile(file);
        else
            OpenInDesktopApplication(file);
        break;
    case viewer::OpenClass::Other:
        // OpenPdfDocument also answers true when it has shown an alert of its own, so the user
        // never gets two messages for one file.
        if (!OpenPdfDocument(file))
            CAlertDialog::Show(kCannotOpenType);
        break;
    }
    m_tree->Toggle(item);
}

void CViewerFrame::ShowItemPicture(const wxString& file, const wxString& stored)
{
    const viewer::CurrentPair& current = m_tree->Current();
    // Description and keywords are looked up by the bare file name within the current category and
    // subcategory, so the folders are cut off first.
    const wxString name = viewer::ExtractFileName(stored);
    // A step that found no title leaves its hint for this page.
    m_pages->m_itemTitle = m_stepHint.empty() ? m_tree->ItemTitle() : m_stepHint;
    // The hint serves one page only; left in place it would become the title of the next picture
    // as well.
    m_stepHint.clear();
    m_pages->m_view.currentItemKey = m_tree->ItemKeyPrefix();
    m_pages->WriteItemPageFile(
        file, viewer::ItemKey(m_state.catalogFolder, wxString(), wxString(), viewer::StripDataPrefix(stored)),
        viewer::FindItemDescription(m_catalog.m_itemRecords, current.category, current.subcategory, name),
        viewer::FindItemKeywords(m_catalog.m_itemRecords, current.category, current.subcategory, name));
}

// True means the file has been dealt with, even if the user only got an alert. False leaves it to
// the caller to say that the type cannot be opened.
bool CViewerFrame::OpenPdfDocument(const wxString& file)
{
    // The file's own extension: a folder of the path may hold a dot too.
    const size_t dot = file.rfind('.');
    // In "/cd/v1.2/readme" the last dot is at 6 and the last slash at 8, so the dot belongs to a
    // folder and the file has no extension.
    if (dot == wxString::npos || dot < 2 || dot < file.rfind('/'))
        return false;
    // Four characters from the dot on are compared, in all lower or all upper case; "Guide.Pdf" is
    // therefore answered with false.
    const wxString type = file.Mid(dot, 4);
    if (type != ".pdf" && type != ".PDF")
        return false;
    // A program named like a document never reaches the desktop.
    if (viewer::RunsWhenOpened(file)) {
        CAlertDialog::Show(kCannotOpenType);
        return true;
    }
    // The flag drops at the first PDF and is not set again here, so the check for an installed PDF
    // application applies from the second one on.
    if (m_firstPdf) {
        m_firstPdf = false;
        platform::OpenWithDefaultApplication(file);
        return true;
    }
    if (platform::DefaultApplicationFor("application/pdf").empty()) {
        CAlertDialog::Show(
            "Sorry, I can not open the PDF file for viewing. Please check your installation of the Acrobat Reader.");
        return true;
    }
    m_pages->m_view.displayKind = "PLUGIN";
    if (m_pagePane->CanShowFile(file))
        m_pages->ShowFile(file);
    else
        platform::OpenWithDefaultApplication(file);
    return true;
}

void CViewerFrame::OpenInDesktopApplication(const wxString& file)
{
    if (viewer::RunsWhenOpened(file)) {
        CAlertDialog::Show(kCannotOpenType);
        return;
    }
    platform::OpenWithDefaultApplication(file);
}

void CViewerFrame::OnViewWebSite()
{
    const wxTreeItemId item = m_tree->CurrentItem();
    // Folder nodes are passed over without a message; only an item can have an address.
    if (!item.IsOk() || m_tree->ItemHasChildren(item))
        return;
    const wxString link = ItemWebLink();
    // Only a web address goes to the pane; anything else has no address.
    if (link.StartsWith("http://") || link.StartsWith("https://")) {
        // The pane no longer shows the item. With its path left in the buffer, OnOpenItem would
        // take the picture for the one on view and return without showing it.
        m_pages->m_itemPathBuffer.clear();
        m_pagePane->NavigateUrl(link);
    }
    else
        CAlertDialog::Show("This item does not have a URL assigned.");
}

void CViewerFrame::OnPlayVideo()
{
    // This file must exist even when the options name another video; without it the command ends
    // with the alert.
    const wxString video = viewer::CatalogFile(m_homeFolder, "Data\\Media1");
    if (video.empty() || !wxFileName::FileExists(video)) {
        CAlertDialog::Show("Multimedia introduction not present\nfor this catalog.");
        return;
    }
    const wxString named = m_options.videoFile;
    // A QuickTime name in the options is shown in the pane. With any other name, or none, the
    // Media1 file goes to the desktop's player instead.
    if (viewer::HoldsAfter(named, {".qt", ".qti", ".qtif", ".mov", ".MOV", ".qtm", ".qtp", ".qtv", ".qtvr"}, 1)) {
        const wxString shown = viewer::CatalogFile(m_homeFolder, named);
        if (!shown.empty())
            m_pages->ShowFile(shown);
        return;
    }
    // Used in two ways: called directly for a video that is refused, and handed to the launcher as
    // its callback.
    auto noPlayer = [] {
        CAlertDialog::Show("Sorry, Windows Media Player is not installed on this system. Please download the "
                           "lastest version from the net and try again.");
    };
    // A video that would run as a program is not played.
    if (viewer::RunsWhenOpened(video))
        noPlayer();
    else
        platform::OpenWithDefaultApplication(video, noPlayer);
}

void CViewerFrame::OnGoBack()
{
    m_pages->ShowPreviousPageFile();
}

void CViewerFrame::OnExpandAll() { m_tree->ExpandSubcategories(true); }
void CViewerFrame::OnCollapseAll() { m_tree->ExpandSubcategories(false); }

size_t CViewerFrame::ItemHandleCount() const
{
    return m_tree->ItemHandles().size();
}

const EditDialogForm& CViewerFrame::ItemDialogForm()
{
    // Built at the first call and then shared by the item entry and the item information, so the
    // returned reference stays valid for the rest of the run.
    static const EditDialogForm form = [] {
        EditDialogForm f;
        f.defaultTitle = "Dossum Item Selection";
        f.keywordsLabel = "Keywords:";
        f.categoriesLabel = "Category Selection(s):";
        f.subcategoriesLabel = "Sub-Category Selection:";
        // The form keeps only the address of the template, which therefore has to live as long as
        // this static form.
        f.categoryTemplate = &viewer::DocumentCategoryTemplate();
        f.okOnly = true;
        f.readOnlyTexts = true;
        f.uniqueEntries = false;
        f.sortedCategories = false;
        f.customCategories = false;
        f.chooseSubcategoryOnOpen = false;
        return f;
    }();
    return form;
}

wxString CViewerFrame::PickItemFile()
{
    // Every file can be an item; the other filters narrow the list.
    wxFileDialog dialog(this, wxFileSelectorPromptStr, wxString(), wxString(),
                        "All Files (*.*)|*|MS-Word Documents (*.doc)|*.doc|Picture Images (*.jpg)|*.jpg|"
                        "Music files (*.mp3)|*.mp3",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The file is picked first, and cancelling either dialog leaves the catalog untouched. The
// category pair is added before the item, because the answer from AddItemCategory is passed on to
// AppendCopiedItem.
void CViewerFrame::OnNewEntry()
{
    CEditDialog dialog(this, ItemDialogForm());
    AddFolderPairs(dialog.m_categoryTable, m_catalog.m_pairCategories, m_catalog.m_pairSubCategories);
    const wxString picked = PickItemFile();
    if (picked.empty())
        return;
    // The list keeps its own reading position: FirstCategory starts it and an empty name ends it.
    // Another walk over the same list inside this loop would disturb it.
    if (m_state.categories.FirstCategory())
        for (wxString name = m_state.categories.NextCategory(); !name.empty();
             name = m_state.categories.NextCategory())
            dialog.AddEntry(name);
    dialog.SetInitialSelection(0);
    dialog.m_fileName = picked;
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString category = dialog.m_chosenCategory;
    wxString subcategory = dialog.m_chosenSubcategory;
    // The tree files items under a category and a subcategory, so an empty choice gets a name of
    // its own at either level.
    if (category.empty())
        category = "Unassigned Category";
    if (subcategory.empty())
        subcategory = "Unassigned Sub-Category";
    const bool known = m_catalog.AddItemCategory(category, subcategory);
    // SaveTo writes from itemPaths, which takes the path as the dialog gave it; the set and the
    // catalog take it without the data prefix.
    m_state.itemPaths.push_back(dialog.m_fileName);
    m_enteredFiles.insert(viewer::StripDataPrefix(dialog.m_fileName));
    // The tree adds the item's nodes as the catalog tells it.
    m_catalog.AppendCopiedItem(category, subcategory, viewer::StripDataPrefix(dialog.m_fileName), dialog.m_keywords,
                               dialog.m_description, wxString(), known);
    m_tree->SetFocus();
}

void CViewerFrame::ShowItemInformation()
{
    const wxTreeItemId item = m_tree->CurrentItem();
    if (!item.IsOk())
        return;
    // The test below looks for a separator from index 1 on. "Pics\a.jpg" therefore leads to the
    // dialog, while "a.jpg" and "\a.jpg" count as bare names.
    const wxString file = m_tree->NodeFileName(item);
    // A folder node or an item stored as a bare name: open or close it.
    if (file.length() < 2 || file.find_first_of("\\/", 1) == wxString::npos) {
        m_tree->Toggle(item);
        return;
    }
    CEditDialog dialog(this, ItemDialogForm());
    dialog.m_fileName = file;
    dialog.SetInitialSelection(0);

    wxString category, subcategory;
    const wxTreeItemId parent = m_tree->GetItemParent(item);
    const wxTreeItemId first = m_tree->FirstCategoryNode();
    // The item's parent gives the subcategory and the parent above it the category. For an item
    // directly under the root both stay empty, and the record lookups below run with empty names.
    if (parent.IsOk() && parent != m_tree->GetRootItem() && first.IsOk()) {
        category = m_tree->GetItemText(m_tree->GetItemParent(parent));
        subcategory = m_tree->GetItemText(parent);
        dialog.AddEntry(m_tree->GetItemText(first));
        // The first category has already been added as entry 0, so counting goes on from 1. If the
        // item's category is the third node, the counter is 2 there and that entry is preselected;
        // if it is the first, the earlier selection of 0 stands.
        int counter = 1;
        for (wxTreeItemId node = m_tree->GetNextSibling(first); node.IsOk();
             node = m_tree->GetNextSibling(node), ++counter) {
            dialog.AddEntry(m_tree->GetItemText(node));
            if (m_tree->GetItemText(node) == category)
                dialog.SetInitialSelection(counter);
        }
        dialog.SetInitialSubcategory(subcategory);
        AddFolderPairs(dialog.m_categoryTable, m_catalog.m_pairCategories, m_catalog.m_pairSubCategories);
    }
    dialog.m_keywords = viewer::FindItemKeywords(m_catalog.m_itemRecords, category, subcategory, file);
    dialog.m_description = viewer::FindItemDescription(m_catalog.m_itemRecords, category, subcategory, file);
    // The dialog only shows the item's values, so its result is dropped and nothing is written
    // back.
    dialog.ShowModal();
}

void CViewerFrame::ShowContextMenu(const wxPoint& screenPoint)
{
    // A point outside the tree shows no menu.
    if (screenPoint == wxDefaultPosition || !m_tree->GetScreenRect().Contains(screenPoint))
        return;
    // PopupMenu returns after the menu has closed, so the menu can be owned by this call and freed
    // at its end.
    const std::unique_ptr<wxMenu> menu = BuildContextMenu();
    m_tree->PopupMenu(menu.get(), m_tree->ScreenToClient(screenPoint));
}

std::unique_ptr<wxMenu> CViewerFrame::BuildContextMenu()
{
    auto menu = std::make_unique<wxMenu>("Which  Action?");
    menu->Append(CmdId(yolcmd::ID_OPEN_ITEM), "&Open Item...\tShift+A");
    menu->Append(CmdId(yolcmd::ID_VIEW_ITEM_INFORMATION), "&View Item Information");
    menu->AppendSeparator();
    wxString link = ItemWebLink();
    // The address is shown as it is, with no mnemonic made of its "&".
    link.Replace("&", "&&");
    if (!link.empty())
        menu->Append(CmdId(yolcmd::ID_VIEW_WEB_SITE), link);
    return menu;
}

CViewerFrame::ShownItem CViewerFrame::SelectedItem()
{
    const wxTreeItemId item = m_tree->CurrentItem();
    // A folder node yields two empty strings, and ItemWebLink reads the empty key as having no
    // address.
    if (!item.IsOk() || m_tree->ItemHasChildren(item))
        return {};
    viewer::CurrentPair& current = m_tree->Current();
    ShownItem shown;
    // The file name has to be found first, since the key on the next line is built from it.
    shown.file = viewer::FindItemFileName(m_catalog.m_itemRecords, current, current.category, current.subcategory,
                                          m_tree->GetItemText(item));
    shown.key = viewer::ItemKey(m_state.catalogFolder, current.category, current.subcategory, shown.file);
    return shown;
}

wxString CViewerFrame::ItemWebLink()
{
    const ShownItem shown = SelectedItem();
    return shown.key.empty() ? wxString() : GetRecordValue(m_catalog.m_settingsRecords, shown.key, "weblink");
}

void CViewerFrame::OnFileOpen()
{
    wxFileDialog dialog(this, wxFileSelectorPromptStr, m_startFolder, "*.mox", "MOX Item List (*.mox)|*.mox",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    // Path, title and folders below change only after a successful read; the alert for a failed
    // one has already been shown.
    if (!ReadCatalog(path))
        return;
    m_catalogPath = path;
    m_catalogFile = wxFileName(path).GetFullName();
    // ReadCatalog may just have put the seller's name in the title; this replaces it with the
    // file's name.
    SetTitle("Catalog Viewer - " + m_catalogFile);
    // Needed a second time, because ReadCatalog filled the pane while m_catalogFile still held the
    // earlier name.
    SetImagePane();
    m_startFolder = m_state.catalogFolder;
    // Item files, the video and page pictures are found from here too.
    m_homeFolder = m_state.catalogFolder;
}

void CViewerFrame::OnFileSave()
{
    // The item list holds three fields and no sections: written over a
    // catalog it would lose them, so only a list that Save As wrote in this
    // run is saved in place.
    if (m_catalogPath.empty() || !m_savedThisRun.count(m_catalogPath)) {
        OnFileSaveAs();
        return;
    }
    SaveTo(m_catalogPath);
}

void CViewerFrame::OnFileSaveAs()
{
    const wxFileName initial(m_catalogPath);
    wxFileDialog dialog(this, wxFileSelectorPromptStr, initial.GetPath(), initial.GetFullName(),
                        "MOX Item List (*.mox)|*.mox", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName chosen(dialog.GetPath());
    if (!chosen.HasExt())
        chosen.SetExt("mox");
    const wxString path = chosen.GetFullPath();
    // If writing fails, the current file and the set of saved files stay as they were.
    if (!SaveTo(path))
        return;
    // The same string goes into the set and into m_catalogPath, because OnFileSave looks the path
    // up by its exact text.
    m_savedThisRun.insert(path);
    m_catalogPath = path;
    m_catalogFile = chosen.GetFullName();
    SetImagePane();
}

// Reports a failure to the user itself, so callers need only stop when it returns false.
bool CViewerFrame::SaveTo(const wxString& path)
{
    wxString reason;
    if (viewer::WriteItemList(path, m_catalog, m_state.itemPaths, reason))
        return true;
    CAlertDialog::ShowFileError(path, reason);
    return false;
}

void CViewerFrame::RunStartHint()
{
    if (!m_options.indexMessageOnCd)
        return;
    COneTime hint(this);
    hint.ShowModal();
}

void CViewerFrame::OnAppExit()
{
    // Close sends the usual close event, so leaving by the menu takes the same way as closing the
    // window.
    Close();
}

void CViewerFrame::OnAppAbout()
{
    CAboutDlg about(m_catalog.m_companyInfo[0], m_catalog.m_companyInfo[15]);
    about.ShowModal();
}

void CViewerFrame::OnAccessWebSite()
{
    // The seller's address comes from the catalog: only a web address goes
    // to the browser, else the browser starts on its own page.
    const wxString site = m_options.projectUrl;
    if (site.StartsWith("http://") || site.StartsWith("https://"))
        platform::OpenUrl(site);
    else
        platform::StartBrowser();
}

void CViewerFrame::OnRunDosView()
{
    // Only the companion beside the viewer, never one found elsewhere.
    platform::StartProgram(m_programFolder + "/DosView");
}

void CViewerFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const yolcmd::CommandRow* row = nullptr;
    // The event carries a window id and the rows carry command numbers, so each number is
    // converted by CmdId before the comparison.
    for (const yolcmd::CommandRow& r : yolcmd::CommandTable())
        if (CmdId(r.number) == event.GetId())
            row = &r;
    // Ids outside the table and those of the combo are left to other handlers; the combo would
    // otherwise be grayed here for having no run function.
    if (!row || row->owner == yolcmd::Owner::Combo) {
        event.Skip();
        return;
    }
    // A command with no live handler shows disabled instead of doing nothing.
    const int number = row->number;
    // This answer is the starting point, and the two catalog checks can only take it away. They
    // read the texts at each event, so another catalog changes the menu without any further call.
    bool enable = IsCommandHandled(number);
    if (number == yolcmd::ID_ABOUT_US)
        enable = enable && !m_catalog.m_aboutUsText.empty();
    if (number == yolcmd::ID_RETURN_POLICY)
        enable = enable && !m_catalog.m_returnPolicyText.empty();
    event.Enable(enable);
}

#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "platform/Launch.h"
#include "platform/PathUtil.h"
#include "platform/ResourcePath.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/ImageStrip.h"
#include "viewer/CategoryIcons.h"
#include "viewer/ItemList.h"
#include "viewer/ItemPage.h"
#include "viewer/PageCombo.h"
#include "viewer/ui/AboutDlg.h"
#include "viewer/ui/OneTime.h"
#include "viewer/ui/ViewerPages.h"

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

wxColour FromStoredColour(long value)
{
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

CViewerFrame::CViewerFrame(const wxString& startFolder, const wxString& programFolder)
    : wxFrame(nullptr, wxID_ANY, "Welcome to our catalog on CD.", wxDefaultPosition, wxSize(1000, 700)),
      m_programFolder(programFolder), m_startFolder(startFolder)
{
    m_mgr.SetManagedWindow(this);
    const auto rows = yolcmd::CommandTable();
    SetMenuBar(cmdtable::BuildMenuBar(rows, yolcmd::Menus(), &yolcmd::CommandPicture));
    // The frame holds every key, so keys work whichever pane has the focus.
    SetAcceleratorTable(cmdtable::BuildAccelerators(rows));

    wxStatusBar* status = CreateStatusBar(5);
    const int widths[5] = {175, 350, -1, 20, 20};
    status->SetStatusWidths(5, widths);
    SetStatusText("No current image.", kImagePane);
    SetStatusText("Working...", kWorkingPane);

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE);
    m_splitter->SetMinimumPaneSize(2);
    m_tree = new wxTreeCtrl(m_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT);
    m_tree->AddRoot(wxString());
    m_pages = std::make_unique<CViewerPages>(m_catalog, this);
    m_pagePane = new HTImage(m_splitter);
    m_pages->AttachPane(m_pagePane);
    m_splitter->SplitVertically(m_tree, m_pagePane, 300);
    LoadTreeImages();
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& e) {
        if (!e.GetItem().IsOk())
            return;
        SetStatusText("Selected item has changed to " + m_tree->GetItemText(e.GetItem()), kWorkingPane);
        OnTreeSelection(e.GetItem());
    });
    // The frameset's two files, before any page is shown.
    m_pages->WriteNavigationPage();
    m_pages->WriteFramesetPage();

    CreateBars();
    m_mgr.AddPane(m_splitter, wxAuiPaneInfo().Name("client").CenterPane());
    m_mgr.Update();

    cmdtable::BindCommands(this, yolcmd::Owner::Frame, rows);
    Bind(wxEVT_UPDATE_UI, &CViewerFrame::OnUpdateCommand, this);

    if (!m_startFolder.EndsWith("/"))
        m_startFolder += '/';
    m_homeFolder = m_startFolder;
    // Before any catalog asks for it, no hint and no page mode.
    m_options.indexMessageOnCd = 0;
    m_options.viewerFullScreen = 0;
    m_catalogFile = m_startFolder + viewer::kCopyFileName;
    ReadCatalog(m_catalogFile);
    m_pages->OnInitialUpdate(wxFileName::GetCwd());
    // A profile that cannot be opened leaves the customer's values empty.
    viewer::LoadCustomerAddress(m_registry, m_profile);
}

CViewerFrame::~CViewerFrame()
{
    // The pane goes with the window; it must not call the pages after.
    if (m_pagePane)
        m_pagePane->SetHost(nullptr);
    m_mgr.UnInit();
    delete m_treeImages;
}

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
        if (number == yolcmd::ID_PAGE_COMBO) {
            CreatePageCombo(bar);
            continue;
        }
        const yolcmd::CommandRow* row = yolcmd::FindCommand(number);
        wxBitmapBundle picture = yolcmd::CommandPicture(number, pictureSize);
        if (!picture.IsOk())
            picture = wxArtProvider::GetBitmapBundle(wxART_MISSING_IMAGE, wxART_TOOLBAR, pictureSize);
        bar->AddTool(CmdId(number), wxString(), picture, wxString::FromUTF8(row->tip));
    }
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
    if (m_splitter->IsSplit())
        m_splitter->Unsplit(m_tree);
    else
        m_splitter->SplitVertically(m_tree, m_pagePane, 300);
}

void CViewerFrame::SetFramesetMode()
{
    // A toggle: a second catalog with framed pages shows the tree again.
    OnToggleItemList();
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

bool CViewerFrame::ReadCatalog(const wxString& nativePath)
{
    m_framesetMode = false;
    m_pages->m_framesetMode = false;
    viewer::ResetForRead(m_catalog, m_options, m_state);
    wxString reason;
    const bool ok = viewer::ReadCopyFile(nativePath, m_catalog, m_options, m_state, reason);
    m_pages->CatalogRead(m_state.catalogFolder, m_startFolder, m_state.cartEnabled);
    // Selections while the tree fills write their pages without showing them.
    m_pages->m_captureFirstCategory = true;
    BuildTree();
    m_pages->m_captureFirstCategory = false;
    if (m_state.framesetMode) {
        SetFramesetMode();
        ShowStandardBar();
    }
    if (m_catalog.m_companyInfo[0].length() > 2)
        SetCatalogTitle(m_catalog.m_companyInfo[0]);
    if (m_state.framesetMode)
        FillPageCombo();
    else if (m_options.viewerFullScreen)
        SetFramesetMode();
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
    m_pageCombo->SetSelection(0);
    m_currentPage = long(entries.size());
}

void CViewerFrame::OnPageComboSelect()
{
    const int index = m_pageCombo->GetSelection();
    if (index < 0)
        return;
    // The page itself is shown once the page pane renders catalog pages.
    m_currentPage = index + 1;
}

void CViewerFrame::BuildTree()
{
    // The catalog tells nobody of its changes yet: the tree is built once
    // from the item lines after each read.
    m_tree->DeleteAllItems();
    m_itemHandles.clear();
    m_itemLines.clear();
    const wxTreeItemId root = m_tree->AddRoot(wxString());
    std::map<wxString, wxTreeItemId> categories;
    std::map<wxString, wxTreeItemId> subcategories;
    std::vector<wxTreeItemId> categoryOrder;
    bool first = true;
    size_t line = 0;
    for (const wxString& record : m_catalog.m_itemRecords) {
        ++line;
        wxArrayString f = wxSplit(record.BeforeLast('\n'), '\t', '\0');
        f.resize(6);
        if (f[0].empty() || f[1].empty())
            continue;
        // A category or sub-category whose first line had no item still
        // gets its node when a later line has one.
        auto cat = categories.find(f[0]);
        if (cat == categories.end()) {
            const viewer::CategoryImages images = viewer::CategoryIcon(f[0]);
            const wxTreeItemId node = m_tree->AppendItem(root, f[0], images.normal, images.selected);
            m_tree->SetItemBold(node);
            cat = categories.emplace(f[0], node).first;
            categoryOrder.push_back(node);
            const auto& c = viewer::kNewCategoryColour;
            m_tree->SetBackgroundColour(wxColour(c[0], c[1], c[2]));
        }
        const wxString subKey = f[0] + '\t' + f[1];
        auto sub = subcategories.find(subKey);
        if (sub == subcategories.end())
            sub = subcategories
                      .emplace(subKey, m_tree->AppendItem(cat->second, f[1], viewer::kSubcategoryImage,
                                                          viewer::kSubcategoryImage))
                      .first;
        if (first) {
            m_tree->SelectItem(cat->second);
            first = false;
        }
        if (f[2].empty())
            continue;
        const wxTreeItemId item =
            m_tree->AppendItem(sub->second, f[5].empty() ? f[2] : f[5], viewer::kItemImage, viewer::kItemImage);
        m_itemLines[item.GetID()] = line - 1;
        // A full handle table refuses further entries without a word.
        if (m_itemHandles.size() < kMaxItemHandles)
            m_itemHandles.push_back(item);
    }
    for (const wxTreeItemId& node : categoryOrder)
        m_tree->Expand(node);
}

void CViewerFrame::ExpandSubcategories(bool expand)
{
    // Sub-categories with items only; the categories stay as they are.
    wxTreeItemIdValue categoryCookie;
    for (auto cat = m_tree->GetFirstChild(m_tree->GetRootItem(), categoryCookie); cat.IsOk();
         cat = m_tree->GetNextChild(m_tree->GetRootItem(), categoryCookie)) {
        wxTreeItemIdValue subCookie;
        for (auto sub = m_tree->GetFirstChild(cat, subCookie); sub.IsOk();
             sub = m_tree->GetNextChild(cat, subCookie)) {
            if (!m_tree->ItemHasChildren(sub))
                continue;
            if (expand)
                m_tree->Expand(sub);
            else
                m_tree->Collapse(sub);
        }
    }
}

void CViewerFrame::OnTreeSelection(const wxTreeItemId& item)
{
    const auto found = m_itemLines.find(item.GetID());
    if (found == m_itemLines.end() || found->second >= m_catalog.m_itemRecords.size())
        return;
    wxArrayString f = wxSplit(m_catalog.m_itemRecords[found->second].BeforeLast('\n'), '\t', '\0');
    f.resize(6);
    // Opening items by kind comes with the item display: until then a
    // picture item shows its item page.
    if (!NamesPaneRulePicture(f[2], viewer::ViewerPaneRules()))
        return;
    const wxString keyFile = m_state.catalogFolder + "Data\\" + f[2];
    m_pages->m_itemTitle = f[0] + " - " + f[1];
    m_pages->m_view.currentItemKey = f[0] + f[1];
    m_pages->WriteItemPageFile(platform::NativePath(keyFile), keyFile, f[4], f[3]);
}

void CViewerFrame::OnGoBack()
{
    m_pages->ShowPreviousPageFile();
}

void CViewerFrame::OnExpandAll() { ExpandSubcategories(true); }
void CViewerFrame::OnCollapseAll() { ExpandSubcategories(false); }

void CViewerFrame::OnFileOpen()
{
    wxFileDialog dialog(this, wxFileSelectorPromptStr, m_startFolder, "*.mox", "MOX Item List (*.mox)|*.mox",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    if (!ReadCatalog(path))
        return;
    m_catalogPath = path;
    m_catalogFile = wxFileName(path).GetFullName();
    SetTitle("Catalog Viewer - " + m_catalogFile);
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
    if (!SaveTo(path))
        return;
    m_savedThisRun.insert(path);
    m_catalogPath = path;
    m_catalogFile = chosen.GetFullName();
    SetImagePane();
}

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
    Close();
}

void CViewerFrame::OnAboutUs()
{
    CAlertDialog::Show(m_catalog.m_aboutUsTitle + "\n" + m_catalog.m_aboutUsText);
}

void CViewerFrame::OnReturnPolicy()
{
    CAlertDialog::Show(m_catalog.m_returnPolicyTitle + "\n" + m_catalog.m_returnPolicyText);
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
    for (const yolcmd::CommandRow& r : yolcmd::CommandTable())
        if (CmdId(r.number) == event.GetId())
            row = &r;
    if (!row || row->owner == yolcmd::Owner::Combo) {
        event.Skip();
        return;
    }
    // A command with no live handler shows disabled instead of doing nothing.
    const int number = row->number;
    bool enable = IsCommandHandled(number);
    if (number == yolcmd::ID_ABOUT_US)
        enable = enable && !m_catalog.m_aboutUsText.empty();
    if (number == yolcmd::ID_RETURN_POLICY)
        enable = enable && !m_catalog.m_returnPolicyText.empty();
    event.Enable(enable);
}

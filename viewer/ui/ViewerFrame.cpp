#include "viewer/ui/ViewerFrame.h"

#include "catalog/ui/Alert1Dia1.h"
#include "platform/ui/CommandBinding.h"

#include <wx/accel.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <map>

CViewerFrame::CViewerFrame(const wxString& startFolder)
    : wxFrame(nullptr, wxID_ANY, "Catalog Viewer"), m_startFolder(startFolder)
{
    auto* file = new wxMenu;
    file->Append(CmdId(ID_FILE_OPEN), "&Open MOX file...\tCtrl+O");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    SetMenuBar(bar);
    CreateStatusBar();

    m_tree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT);
    m_tree->AddRoot(wxString());

    BindCommand(this, &CViewerFrame::OnFileOpen, ID_FILE_OPEN);
    BindCommand(this, &CViewerFrame::OnFileOpen, ID_OPEN_ALSO);
    // The viewer's reader always replaces the catalog: merging is opening.
    BindCommand(this, &CViewerFrame::OnFileOpen, ID_MERGE_ITEM_LISTS);
    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'O', CmdId(ID_FILE_OPEN)},
        {wxACCEL_CTRL, 'M', CmdId(ID_MERGE_ITEM_LISTS)},
    };
    SetAcceleratorTable(wxAcceleratorTable(int(std::size(keys)), keys));

    if (!m_startFolder.EndsWith("/"))
        m_startFolder += '/';
    m_catalogFile = m_startFolder + viewer::kCopyFileName;
    ReadCatalog(m_catalogFile);
}

bool CViewerFrame::ReadCatalog(const wxString& nativePath)
{
    viewer::ResetForRead(m_catalog, m_options, m_state);
    wxString reason;
    const bool ok = viewer::ReadCopyFile(nativePath, m_catalog, m_options, m_state, reason);
    BuildTree();
    if (m_catalog.m_companyInfo[0].length() > 2)
        SetTitle("Welcome to the " + m_catalog.m_companyInfo[0] + " CD catalog");
    SetStatusText(m_catalogFile.empty() ? wxString("No Image.") : m_catalogFile);
    if (!ok)
        CAlertDialog::Show(reason);
    return ok;
}

void CViewerFrame::BuildTree()
{
    // The catalog tells nobody of its changes yet: the tree is built once
    // from the item lines after each read.
    m_tree->DeleteAllItems();
    m_itemHandles.clear();
    const wxTreeItemId root = m_tree->AddRoot(wxString());
    std::map<wxString, wxTreeItemId> categories;
    std::map<wxString, wxTreeItemId> subcategories;
    bool first = true;
    for (const wxString& record : m_catalog.m_itemRecords) {
        wxArrayString f = wxSplit(record.BeforeLast('\n'), '\t', '\0');
        f.resize(6);
        if (f[0].empty() || f[1].empty())
            continue;
        // A category or sub-category whose first line had no item still
        // gets its node when a later line has one.
        auto cat = categories.find(f[0]);
        if (cat == categories.end())
            cat = categories.emplace(f[0], m_tree->AppendItem(root, f[0])).first;
        const wxString subKey = f[0] + '\t' + f[1];
        auto sub = subcategories.find(subKey);
        if (sub == subcategories.end())
            sub = subcategories.emplace(subKey, m_tree->AppendItem(cat->second, f[1])).first;
        if (first) {
            m_tree->SelectItem(cat->second);
            first = false;
        }
        if (f[2].empty())
            continue;
        const wxTreeItemId item = m_tree->AppendItem(sub->second, f[5].empty() ? f[2] : f[5]);
        // A full handle table refuses further entries without a word.
        if (m_itemHandles.size() < kMaxItemHandles)
            m_itemHandles.push_back(item);
    }
    const long back = m_catalog.m_sectionColors[0];
    if (back > 100)
        m_tree->SetBackgroundColour(wxColour(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
}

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
    SetStatusText(m_catalogFile);
    m_startFolder = m_state.catalogFolder;
}

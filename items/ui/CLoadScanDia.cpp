/*
 * Shows found files as sortable rows and turns the selected ones into paths. The caller stores the
 * files and folder first; the init event then makes one row per entry of m_files, and each row
 * carries its index into that vector, which stays valid when sorting moves the rows. The dialog
 * reads no folder itself: naming another one ends it with wxID_OK and m_bOtherFolder set, so the
 * caller has to look at that flag before it uses m_chosenPaths.
 */
#include "items/ui/CLoadScanDia.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {
// A folder whose only separator is its last character loses it.
wxString WithoutRootSeparator(wxString folder)
{
    if (folder.length() > 1 && folder.EndsWith("/") && folder.find('/') == folder.length() - 1)
        folder.RemoveLast();
    return folder;
}

int CompareRows(const FoundFile& a, const FoundFile& b, int column)
{
    // The sort callback needs a negative, zero or positive int. Comparing avoids a difference that
    // could wrap or not fit an int. Any column other than 1 and 2 sorts by name.
    switch (column) {
    case 1: return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
    case 2: return a.lastWrite < b.lastWrite ? -1 : a.lastWrite > b.lastWrite ? 1 : 0;
    default: return foundfiles::CompareNames(a.name, b.name);
    }
}
}

CLoadScanDia::CLoadScanDia(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Insert multiple files into a category. ", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Select which files you want to add to the item list.  These files will be add to the "
                              "category and sub-category of your choice.  Hold down the control key to select "
                              "multiple files."),
             0, wxALL, 8);
    auto* folder = new wxBoxSizer(wxHORIZONTAL);
    folder->Add(new wxStaticText(this, wxID_ANY, "Directory Path:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // A folder typed here is listed on Enter, as one chosen with Browse.
    m_folderText =
        new wxTextCtrl(this, IDC_FOLDER, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    folder->Add(m_folderText, 1, wxEXPAND);
    top->Add(folder, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // Without wxLC_SINGLE_SEL the list allows several selected rows, which AcceptOK walks through.
    m_list = new wxListCtrl(this, IDC_FILE_LIST, wxDefaultPosition, wxSize(440, 260),
                            wxLC_REPORT);
    m_list->AppendColumn("File Name", wxLIST_FORMAT_LEFT, 200);
    m_list->AppendColumn("Size", wxLIST_FORMAT_RIGHT, 96);
    m_list->AppendColumn("Last Modified", wxLIST_FORMAT_CENTRE, 128);
    top->Add(m_list, 1, wxEXPAND | wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxStaticText(this, wxID_ANY, "Click here to change the directory -->"), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* browse = new wxButton(this, IDC_BROWSE, "Browse Directories");
    browse->SetToolTip("Use this button to browser other folders on your computer.  ");
    buttons->Add(browse, 0, wxRIGHT, 12);
    buttons->Add(platform::CreateButtonRow(this, {{wxID_OK, "OK", wxArtID(), 0, buttontips::kFinish},
                                                  {wxID_CANCEL, "Cancel", wxArtID(), 0, buttontips::kCancel}}),
                 1, wxEXPAND);
    top->Add(buttons, 0, wxEXPAND | wxALL, platform::kDialogBorder);
    SetSizerAndFit(top);

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
    // The paths are collected before EndModal, while the selection can still be read from the
    // list.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        AcceptOK();
        EndModal(wxID_OK);
    }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_BROWSE);
    // The control sends this event only because it has wxTE_PROCESS_ENTER.
    m_folderText->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ListOtherFolder(m_folderText->GetValue()); });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& e) { SortByColumn(e.GetColumn()); });
}

int CLoadScanDia::AddFoundFile(int index, const FoundFile& file)
{
    // A negative index is ignored too, and the result is 1 even then, so it does not tell the
    // caller whether the file was stored.
    if (index < 0 || index >= foundfiles::kMaxFiles)
        return 1;
    // Files may arrive in any order. Index 5 on an empty vector makes six entries, with 0 to 4
    // left as default entries until they are filled.
    if (static_cast<size_t>(index) >= m_files.size())
        m_files.resize(static_cast<size_t>(index) + 1);
    m_files[static_cast<size_t>(index)] = file;
    return 1;
}

void CLoadScanDia::OnInitDialog()
{
    m_folderText->ChangeValue(m_folder);
    m_list->DeleteAllItems();
    // Taken once, so that all rows format their dates against the same moment.
    const std::time_t now = std::time(nullptr);
    for (size_t i = 0; i < m_files.size(); ++i) {
        const FoundFile& f = m_files[i];
        const long row = m_list->InsertItem(static_cast<long>(i), f.name);
        m_list->SetItem(row, 1, wxString::Format("%u", static_cast<unsigned>(f.size)));
        m_list->SetItem(row, 2, foundfiles::FormatDate(f.lastWrite, now));
        // Ties the row to its entry in m_files. SortByColumn and AcceptOK depend on this value, as
        // a row's position stops matching the vector after a sort.
        m_list->SetItemData(row, static_cast<long>(i));
    }
}

wxString CLoadScanDia::GetRowText(long row, int column) const
{
    return m_list->GetItemText(row, column);
}

void CLoadScanDia::SortByColumn(int column)
{
    // SortItems takes a plain function pointer, so the callback cannot capture anything and gets
    // the files and column through its data argument. The context may live on the stack because
    // the sort finishes before SortItems returns.
    struct Context { const std::vector<FoundFile>* files; int column; } context{&m_files, column};
    m_list->SortItems(
        [](wxIntPtr a, wxIntPtr b, wxIntPtr data) {
            const auto* c = reinterpret_cast<const Context*>(data);
            return CompareRows((*c->files)[static_cast<size_t>(a)], (*c->files)[static_cast<size_t>(b)], c->column);
        },
        reinterpret_cast<wxIntPtr>(&context));
}

void CLoadScanDia::AcceptOK()
{
    const wxString folderA = WithoutRootSeparator(m_pictureFolder);
    const wxString folderB = WithoutRootSeparator(m_folder);
    wxBusyCursor wait;
    // Cleared first, so a second call does not add the same paths again.
    m_chosenPaths.clear();
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
        // The name comes from the row's stored index, not its position. After a sort, row 0 may
        // hold index 7, and m_files[7] is then the file the user sees there.
        const wxString name = m_files[static_cast<size_t>(m_list->GetItemData(row))].name;
        if (!name.empty())
            m_chosenPaths.push_back((m_bRemoveScanImages ? folderA : folderB) + "/" + name);
    }
}

void CLoadScanDia::OnBrowse()
{
    wxDirDialog browser(this, kBrowseTitle, m_folder);
    // A cancelled or empty choice leaves this dialog open with its list and selection unchanged.
    if (browser.ShowModal() != wxID_OK || browser.GetPath().empty())
        return;
    ListOtherFolder(browser.GetPath());
}

void CLoadScanDia::ListOtherFolder(const wxString& folder)
{
    if (folder.empty())
        return;
    // This way out does not run AcceptOK, so m_chosenPaths is not filled from the selection.
    m_otherFolder = folder;
    m_bOtherFolder = true;
    platform::EndDialog(this, wxID_OK);
}

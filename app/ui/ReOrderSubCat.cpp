/*
 * Lets the user pick a category, arrange its folders in a second list and apply that order to the
 * catalog view. The caller fills the categories and the sub-category data before ShowModal, which
 * selects the first category and so fills the folder list. Up, Down and Sort change only the list
 * box; Confirm reads it back, takes the matching items from the catalog and rebuilds their tree
 * nodes. The OK button has no handler here that applies the order.
 */
#include "app/ui/ReOrderSubCat.h"
#include "platform/ui/DialogKit.h"
#include "app/ui/DriveView.h"
#include "app/ui/ReorderCat.h"
#include "catalog/ItemLists.h"
#include "catalog/ItemOrder.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// True when the list holds an entry beginning with the text, case ignored.
bool HasEntryBeginning(const wxListBox* list, const wxString& text)
{
    const wxString lower = text.Lower();
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->GetString(i).Lower().StartsWith(lower))
            return true;
    return false;
}

}

CReOrderSubCat::CReOrderSubCat(wxWindow* parent, CDriveView* view)
    : wxDialog(platform::DialogParent(parent), IDD, "Reorder sub-category folders", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_view(view)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(MakeReorderHeader(this, "Rearrage your sub-catagories folders from the list below.",
                               "Select a category to arrange its sub-categories."),
             0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "Category List:"));
    m_categoryList = new wxListBox(this, IDC_CATEGORIES, wxDefaultPosition, wxSize(220, 200));
    left->Add(m_categoryList, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, "Sub-category folders:"));
    m_folderList = new wxListBox(this, IDC_FOLDERS, wxDefaultPosition, wxSize(220, 200));
    right->Add(m_folderList, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* up = new wxButton(this, IDC_UP, "Up");
    auto* down = new wxButton(this, IDC_DOWN, "Down");
    auto* sort = new wxButton(this, IDC_SORT, "Sort");
    auto* confirm = new wxButton(this, IDC_CONFIRM, "Confirm");
    for (wxButton* b : {up, down, sort, confirm})
        buttons->Add(b, 0, wxBOTTOM, 6);
    row->Add(left, 1, wxEXPAND | wxALL, 6);
    row->Add(right, 1, wxEXPAND | wxALL, 6);
    row->Add(buttons, 0, wxALL, 6);
    top->Add(row, 1, wxEXPAND);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}});
    SetSizerAndFit(top);

    m_categoryList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { SelectCategory(e.GetSelection()); });
    up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveUp(); });
    down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveDown(); });
    sort->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SortFolders(); });
    confirm->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); });
}

// Rebuilds the category list from m_categories each time the dialog opens.
int CReOrderSubCat::ShowModal()
{
    m_categoryList->Clear();
    for (const wxString& name : m_categories)
        if (!HasEntryBeginning(m_categoryList, name))
            m_categoryList->Append(name);
    if (m_categoryList->GetCount() > 0) {
        // Setting a selection in code sends no list box event, so SelectCategory is called
        // directly to fill the folders.
        m_categoryList->SetSelection(0);
        SelectCategory(0);
    }
    return wxDialog::ShowModal();
}

// Refills the folder list from m_catSubInfo, so an arrangement not yet confirmed is dropped when
// another category is chosen.
void CReOrderSubCat::SelectCategory(int index)
{
    // Also turns away wxNOT_FOUND, which is negative and would become a huge index as unsigned.
    if (index < 0 || unsigned(index) >= m_categoryList->GetCount())
        return;
    // Kept as a member because Confirm works on this name and does not ask the list box again.
    m_selectedCategory = m_categoryList->GetString(unsigned(index));
    m_folderList->Clear();
    // Must come before the loop: it chooses the category whose folders GetNextSubCategory then
    // hands out one by one, with an empty string as the end.
    m_catSubInfo.SelectCategory(m_selectedCategory);
    for (wxString folder = m_catSubInfo.GetNextSubCategory(); !folder.empty();
         folder = m_catSubInfo.GetNextSubCategory())
        m_folderList->Append(folder);
}

void CReOrderSubCat::MoveUp()
{
    int sel = m_folderList->GetSelection();
    if (sel == wxNOT_FOUND)
        return;
    // Up on the first folder clears the selection, so further presses do nothing until a folder is
    // picked.
    if (sel == 0) {
        m_folderList->SetSelection(wxNOT_FOUND);
        return;
    }
    const wxString text = m_folderList->GetString(unsigned(sel));
    if (text.empty())
        return;
    // With A, B, C and C selected (2), the delete leaves A, B and the insert at 1 gives A, C, B.
    // The selection follows to 1, so repeated presses carry the same folder upwards.
    m_folderList->Delete(unsigned(sel));
    m_folderList->Insert(text, unsigned(sel - 1));
    m_folderList->SetSelection(sel - 1);
}

void CReOrderSubCat::MoveDown()
{
    int sel = m_folderList->GetSelection();
    // The last folder has no place below it; without this test the insert position would lie past
    // the end of the shortened list.
    if (sel == wxNOT_FOUND || unsigned(sel) + 1 >= m_folderList->GetCount())
        return;
    const wxString text = m_folderList->GetString(unsigned(sel));
    if (text.empty())
        return;
    // The delete closes the gap first, so sel + 1 lands behind the old neighbour: with A, B, C and
    // A selected, B, C remains and the insert at 1 gives B, A, C.
    m_folderList->Delete(unsigned(sel));
    m_folderList->Insert(text, unsigned(sel + 1));
    m_folderList->SetSelection(sel + 1);
}

// Sorts a copy of the shown names and refills the list. No folder is selected afterwards, so Up
// and Down wait for a new choice.
void CReOrderSubCat::SortFolders()
{
    StringList names = GetFolders();
    itemorder::SortNames(names);
    m_folderList->Clear();
    for (const wxString& name : names)
        if (!HasEntryBeginning(m_folderList, name))
            m_folderList->Append(name);
}

StringList CReOrderSubCat::GetFolders() const
{
    StringList names;
    for (unsigned i = 0; i < m_folderList->GetCount(); ++i)
        names.push_back(m_folderList->GetString(i));
    return names;
}

int CReOrderSubCat::Confirm()
{
    // Without a view, or when no category was ever selected, there is nothing to move and the
    // result is 0.
    CDriveView* view = m_view;
    if (!view || m_selectedCategory.empty())
        return 0;
    // Each Confirm re-inserts only the lines it moved itself.
    m_newOrder.clear();
    // The folder order is read from the list box at this moment, so it includes the moves and
    // sorts made so far.
    m_newOrder = view->m_catalog.TakeFolderItems(m_selectedCategory, GetFolders());
    // Equal lines are reduced to one for the node removal only; m_newOrder keeps them all for the
    // insert and the returned count.
    StringList moved;
    for (const wxString& line : m_newOrder)
        if (std::find(moved.begin(), moved.end(), line) == moved.end())
            moved.push_back(line);
    // Fields 0 and 1 of a record name the node to remove. The old nodes go before the insert, so
    // that the removal cannot touch the newly inserted ones.
    for (const wxString& line : moved)
        view->DeleteSubcategoryNode(view->GetRecordField(line, 0), view->GetRecordField(line, 1));
    if (!m_newOrder.empty())
        view->InsertRecordsInOrder(m_newOrder);
    return int(m_newOrder.size());
}

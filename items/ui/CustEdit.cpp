/*
 * Keeps a list of custom categories open while the user edits them one after another. The caller
 * adds the names, ShowModal shows them, and both the edit and the add path go through
 * EditCategory, which runs CCatDialog and adds the saved name to m_categoryNames and the list box.
 * Folder changes are written by that editor, so this window has no result of its own to save.
 */
#include "items/ui/CustEdit.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/CategoryRules.h"
#include "items/ui/CatDialog.h"
#include "platform/ui/DialogKit.h"

#include <wx/listbox.h>

#include <algorithm>

CCustEdit::CCustEdit(wxWindow* parent, RecordList& propertyRecords)
    : wxDialog(platform::DialogParent(parent), IDD, "Edit Custom Categories"), m_propertyRecords(propertyRecords)
{
    m_categoryNames.reserve(10);
    auto* top = platform::BeginDialog(this, "Custom Categories",
                                      "Edit an existing Custom Category or add a new Category folder.");
    m_list = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxSize(320, 200));
    top->Add(m_list, 1, wxALL | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Edit Selected\nCategory Folder", wxART_EDIT, platform::kItemHover,
                             "Edit the selected category's folders"},
                            {IDC_ADDNEW, "Add New Category Folder", wxART_NEW_DIR, platform::kItemHover,
                             "Start a new custom category"},
                            {wxID_CANCEL, "Finish", wxART_TICK_MARK, platform::kItemHover, buttontips::kFinish}});
    // The edit button carries wxID_OK, and its handler neither skips the event nor ends the
    // dialog. The list therefore stays open after an edit, and Finish, which is wxID_CANCEL,
    // closes it.
    Bind(wxEVT_BUTTON, &CCustEdit::OnEditSelected, this, wxID_OK);
    Bind(wxEVT_LISTBOX_DCLICK, &CCustEdit::OnEditSelected, this, IDC_LIST);
    Bind(wxEVT_BUTTON, &CCustEdit::OnAddNew, this, IDC_ADDNEW);
}

int CCustEdit::AddCategory(const wxString& name)
{
    if (name.empty())
        return 0;
    // A name that is already held still returns 1, so the result does not tell whether it was
    // added; EditCategory checks the visible rows for that.
    if (std::find(m_categoryNames.begin(), m_categoryNames.end(), name) == m_categoryNames.end())
        m_categoryNames.push_back(name);
    return 1;
}

int CCustEdit::ShowModal()
{
    m_list->Clear();
    for (const wxString& name : m_categoryNames)
        m_list->Append(name);
    return wxDialog::ShowModal();
}

void CCustEdit::OnEditSelected(wxCommandEvent&)
{
    const int sel = m_list->GetSelection();
    if (sel == wxNOT_FOUND) {
        CAlertDialog::Show("Please select a Category to edit.");
        return;
    }
    EditCategory(m_list->GetString(unsigned(sel)), true);
}

void CCustEdit::OnAddNew(wxCommandEvent&)
{
    EditCategory(wxString(), false);
}

void CCustEdit::EditCategory(const wxString& name, bool withFolders)
{
    CCatDialog editor(this, m_propertyRecords);
    // Trim changes the string it is called on, so it needs a copy; false means the left side. The
    // folders below are looked up under the untrimmed name.
    wxString trimmed = name;
    editor.m_categoryName = trimmed.Trim(false);
    editor.m_categoryType = "Custom Category.";
    if (withFolders)
        editor.AddFoldersOf(name);
    if (editor.ShowModal() != wxID_OK)
        return;
    m_scratch = editor.m_categoryName;
    const wxArrayString listed = m_list->GetStrings();
    const StringList shown(listed.begin(), listed.end());
    // The order matters: an empty name makes AddCategory return 0, and the prefix check is then
    // not reached.
    if (AddCategory(m_scratch) == 1 && !items::HasEntryStartingWith(shown, m_scratch))
        m_list->Append(m_scratch);
}

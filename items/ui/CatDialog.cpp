/*
 * Runs the editing of one category. The caller fills the public members, ShowModal copies them
 * into the controls, and the handlers keep m_subFolders and the list box in step. Folder edits
 * also go straight into the lines behind g_pViewCustomFolders, so Cancel does not take them back.
 * The handlers re-read the name field before they use the name, because a folder line is built
 * from the name as it stands at that moment. After OK the caller reads the final name, type and
 * folders from the members.
 */
#include "items/ui/CatDialog.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/DeleteDia.h"
#include "items/CatSubInfo.h"
#include "items/CategoryRules.h"
#include "items/ui/AddSubDia.h"
#include "items/ui/ChangeSubCatName.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

std::function<void(const wxString&, const wxString&)> CCatDialog::s_editSummary;

CCatDialog::CCatDialog(wxWindow* parent, RecordList& propertyRecords)
    : wxDialog(platform::DialogParent(parent), IDD, "Category Editor"), m_propertyRecords(propertyRecords)
{
    m_subFolders.reserve(10);
    auto* top = platform::BeginDialog(this, "Category Information",
                                      "You may create additional subcatalogories here by selecting the add "
                                      "sub-category icon below");
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "Please enter new category name:"), 0, wxALIGN_CENTER_VERTICAL);
    m_nameEdit = new wxTextCtrl(this, IDC_NAME, wxString(), wxDefaultPosition, wxSize(300, -1));
    grid->Add(m_nameEdit, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Category Type:"), 0, wxALIGN_CENTER_VERTICAL);
    // Shown, not typed into: read-only, so it neither greys its text out
    // nor looks like an empty box waiting for input.
    m_typeEdit = new wxTextCtrl(this, IDC_TYPE, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    grid->Add(m_typeEdit, 1, wxEXPAND);
    top->Add(grid, 0, wxALL | wxEXPAND, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Subcategories Folders:"), 0, wxLEFT, 10);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    m_folderList = new wxListBox(this, IDC_FOLDERS, wxDefaultPosition, wxSize(300, 200), 0, nullptr,
                                 wxLB_SINGLE | wxLB_SORT);
    middle->Add(m_folderList, 1, wxEXPAND);
    auto* side = new wxBoxSizer(wxVERTICAL);
    // An id added here also needs a Bind below. IDC_SUMMARY must stay in the table: ShowModal
    // finds that button by its id and uses the result without a null check.
    const struct { int id; const char* text; wxArtID art; const char* tip; } sideButtons[] = {
        {IDC_ADD, "Add New\nSubcategory Folders", wxART_NEW_DIR, "Add a new subcategory folder"},
        {IDC_CHANGE, "Change", wxART_EDIT, "Give the selected folder a new name"},
        {IDC_DELETE, "Delete", wxART_DELETE, "Delete the selected folder"},
        {IDC_SUMMARY, "Edit Summary", wxART_REPORT_VIEW, "Edit the category's property summary"},
    };
    for (const auto& b : sideButtons) {
        auto* button = new wxButton(this, b.id, b.text);
        button->SetToolTip(b.tip);
        button->SetBitmap(wxArtProvider::GetBitmapBundle(b.art, wxART_BUTTON));
        side->Add(button, 0, wxEXPAND | wxBOTTOM, 6);
    }
    middle->Add(side, 0, wxLEFT, 8);
    top->Add(middle, 1, wxALL | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Save Changes\nand Add", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});

    Bind(wxEVT_BUTTON, &CCatDialog::OnAdd, this, IDC_ADD);
    Bind(wxEVT_BUTTON, &CCatDialog::OnDelete, this, IDC_DELETE);
    Bind(wxEVT_BUTTON, &CCatDialog::OnChange, this, IDC_CHANGE);
    Bind(wxEVT_BUTTON, &CCatDialog::OnSummary, this, IDC_SUMMARY);
    // OnOk does not skip the event, so the dialog's own OK handling does not run and OnOk has to
    // end the dialog itself.
    Bind(wxEVT_BUTTON, &CCatDialog::OnOk, this, wxID_OK);
}

int CCatDialog::AddSubCategory(const wxString& name)
{
    // The comparison is exact, so "Deeds" and "deeds" count as two folders.
    if (std::find(m_subFolders.begin(), m_subFolders.end(), name) != m_subFolders.end())
        return 0;
    m_subFolders.push_back(name);
    return 1;
}

void CCatDialog::AddFoldersOf(const wxString& category)
{
    CCatSubInfo folders;
    folders.SelectCategory(category);
    // An empty name marks the end of the walk. Names that are already held are dropped by
    // AddSubCategory, so calling this twice for one category adds nothing new.
    for (wxString name = folders.GetNextSubCategory(); !name.empty(); name = folders.GetNextSubCategory())
        AddSubCategory(name);
}

int CCatDialog::ShowModal()
{
    m_nameEdit->ChangeValue(m_categoryName);
    m_nameEdit->SetHint(m_nameHint);
    m_typeEdit->ChangeValue(m_categoryType);
    // Cleared first so that a second run on the same object does not show the folders twice;
    // m_subFolders is the source of the rows.
    m_folderList->Clear();
    for (const wxString& name : m_subFolders)
        m_folderList->Append(name);
    // Only looks: the summary's line is written by OK (or the summary
    // sheet), never by a dialog that is then cancelled.
    if (items::HasSummaryRecord(m_propertyRecords, m_categoryName, false) == 1)
        m_bSummaryAllowed = 1;
    // The check above can raise the flag but not lower it, so a caller that set it to 1 beforehand
    // gets the button even when there is no record yet.
    FindWindow(IDC_SUMMARY)->Enable(m_bSummaryAllowed == 1);
    return wxDialog::ShowModal();
}

void CCatDialog::ReadName()
{
    m_categoryName = items::CleanName(m_nameEdit->GetValue());
}

void CCatDialog::AddShown(const wxString& folder)
{
    m_folderList->Append(folder);
    AddSubCategory(folder);
}

void CCatDialog::RemoveShown(const wxString& folder)
{
    // The true asks for a case-sensitive match. The default ignores case and could take out the
    // row of "deeds" when "Deeds" is meant, while the erase below compares exactly.
    const int at = m_folderList->FindString(folder, true);
    if (at != wxNOT_FOUND)
        m_folderList->Delete(unsigned(at));
    m_subFolders.erase(std::remove(m_subFolders.begin(), m_subFolders.end(), folder), m_subFolders.end());
}

void CCatDialog::OnAdd(wxCommandEvent&)
{
    // Read before the sub-dialog opens, so its label and the folder line built below both carry
    // the name now in the field.
    ReadName();
    CAddSubDia add(this);
    add.m_categoryLabel = m_categoryName;
    // Cancel is turned into an empty name, so a cancelled dialog and an empty entry leave by the
    // same test.
    m_scratch = add.ShowModal() == wxID_OK ? add.m_newFolder : wxString();
    if (m_scratch.empty())
        return;
    const wxArrayString listed = m_folderList->GetStrings();
    const StringList shown(listed.begin(), listed.end());
    // Checked against the rows on screen, before anything changes: a refused name leaves the list,
    // m_subFolders and the view's lines as they were.
    if (items::HasEntryStartingWith(shown, m_scratch))
        return;
    AddShown(m_scratch);
    m_lineScratch = items::CustomFolderLine(m_categoryName, m_scratch);
    if (g_pViewCustomFolders)
        g_pViewCustomFolders->push_back(m_lineScratch);
}

wxString CCatDialog::SelectedFolder()
{
    // The list box sorts its rows, so this index does not fit m_subFolders, which keeps the order
    // of adding. That is why the folder is passed on as text and not as a position.
    const int sel = m_folderList->GetSelection();
    if (sel == wxNOT_FOUND) {
        CAlertDialog::Show("Please select a subcategory from the list above.\n");
        return wxString();
    }
    return m_folderList->GetString(unsigned(sel));
}

void CCatDialog::OnDelete(wxCommandEvent&)
{
    const wxString folder = SelectedFolder();
    if (folder.empty())
        return;
    CDeleteDia confirm;
    if (confirm.ShowModal() != wxID_OK)
        return;
    ReadName();
    // The line is removed first and the result decides about the display: a folder without a
    // custom line stays in the list.
    if (g_pViewCustomFolders && items::RemoveCustomFolderLine(*g_pViewCustomFolders, m_categoryName, folder))
        RemoveShown(folder);
}

void CCatDialog::OnChange(wxCommandEvent&)
{
    const wxString folder = SelectedFolder();
    if (folder.empty())
        return;
    CChangeSubCatName change(this);
    change.m_newName = folder;
    if (change.ShowModal() != wxID_OK || change.m_newName.empty())
        return;
    ReadName();
    // A rename is a removal followed by an addition. Changing "Deeds" to "Titles" first takes out
    // the line for "Deeds"; if there is none, nothing on screen changes. Past this test the
    // pointer is known to be set, so the push_back below needs no check of its own.
    if (!g_pViewCustomFolders || !items::RemoveCustomFolderLine(*g_pViewCustomFolders, m_categoryName, folder))
        return;
    RemoveShown(folder);
    AddShown(change.m_newName);
    g_pViewCustomFolders->push_back(items::CustomFolderLine(m_categoryName, change.m_newName));
}

void CCatDialog::OnSummary(wxCommandEvent&)
{
    ReadName();
    // Passes true where ShowModal passes false, and does so before the sheet opens, so that the
    // record is in place for it.
    if (m_bSummaryAllowed == 1)
        items::HasSummaryRecord(m_propertyRecords, m_categoryName, true);
    // Calling an empty std::function throws, hence the test.
    if (s_editSummary)
        s_editSummary("Property Sheet for " + m_categoryName, m_categoryName);
}

void CCatDialog::OnOk(wxCommandEvent&)
{
    ReadName();
    if (m_bSummaryAllowed == 1)
        items::HasSummaryRecord(m_propertyRecords, m_categoryName, true);
    // Cleared after use, so a later run of this object enables the summary again only through its
    // caller or an existing record.
    m_bSummaryAllowed = 0;
    m_categoryType = m_typeEdit->GetValue();
    platform::EndDialog(this, wxID_OK);
}

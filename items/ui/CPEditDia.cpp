/*
 * Edits an item's texts and its place in the category folders, moving values between public
 * members and controls. The owner fills the members, runs OnInitDialog, and reads them back after
 * OnOK. FillSubcategoryList is the centre of the page: it runs at the start, on a category change,
 * on "add more" and on OK, and sets m_category each time. The last used list positions are kept
 * outside the page, in the host or in file-level variables, so a later sheet can start from them.
 */
#include "items/ui/CPEditDia.h"

#include "items/CateIntro.h"
#include "items/ItemSheetHost.h"
#include "items/ui/ItemDialogKit.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {
// Used only without a host. They outlive the page, and -1 means that nothing has been chosen yet,
// which SelectIndex ignores.
int g_ownLastCategory = -1, g_ownLastSubcategory = -1;
// A sheet without a host always opens on its first page.
void ResetStartPage()
{
    if (g_pItemSheetHost)
        g_pItemSheetHost->SetItemSheetStartPage(0);
}
int LastCategory() { return g_pItemSheetHost ? g_pItemSheetHost->LastCategoryIndex() : g_ownLastCategory; }
int LastSubcategory() { return g_pItemSheetHost ? g_pItemSheetHost->LastSubcategoryIndex() : g_ownLastSubcategory; }
void SetLastIndexes(int category, int subcategory)
{
    // With a host, the positions go to it alone and the file-level ones stay unchanged, matching
    // the choice the two readers above make.
    if (g_pItemSheetHost) {
        g_pItemSheetHost->SetLastIndexes(category, subcategory);
        return;
    }
    g_ownLastCategory = category;
    g_ownLastSubcategory = subcategory;
}

void SelectIndex(wxListBox* list, int index)
{
    // A remembered position may come from a longer list: position 4 is ignored in a list of three.
    // SetSelection sends no list box event, so a caller that changes the category has to refill
    // the sub-categories itself.
    if (index >= 0 && index < static_cast<int>(list->GetCount()))
        list->SetSelection(index);
}
}

CPEditDia::CPEditDia(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetName("General Information");
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_title = new wxStaticText(this, wxID_ANY, wxString());
    m_title->SetFont(m_title->GetFont().Bold());
    top->Add(m_title, 0, wxALL, 6);

    auto* file = new wxBoxSizer(wxHORIZONTAL);
    file->Add(new wxStaticText(this, wxID_ANY, "File Name:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_fileNameCtrl = new wxTextCtrl(this, IDC_FILE_NAME, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    file->Add(m_fileNameCtrl, 1, wxEXPAND);
    top->Add(file, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);

    auto* keywords = new wxBoxSizer(wxHORIZONTAL);
    keywords->Add(new wxStaticText(this, wxID_ANY, "Keyword(s):"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_keywordsCtrl = new wxTextCtrl(this, IDC_KEYWORDS);
    keywords->Add(m_keywordsCtrl, 1, wxEXPAND);
    top->Add(keywords, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    top->Add(new wxStaticText(this, wxID_ANY, "Keyword(s) will be used to create an index to this item. "), 0,
             wxLEFT | wxRIGHT | wxBOTTOM, 6);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* categories = new wxBoxSizer(wxVERTICAL);
    categories->Add(new wxStaticText(this, wxID_ANY, "Category Folder Selection(s):"), 0, wxBOTTOM, 3);
    m_categoryList = new wxListBox(this, IDC_CATEGORY_LIST, wxDefaultPosition, wxSize(-1, 140));
    categories->Add(m_categoryList, 1, wxEXPAND);
    lists->Add(categories, 1, wxEXPAND | wxRIGHT, 6);
    auto* subcategories = new wxBoxSizer(wxVERTICAL);
    subcategories->Add(new wxStaticText(this, wxID_ANY, "Subcategory Folder Selection:"), 0, wxBOTTOM, 3);
    m_subcategoryList = new wxListBox(this, IDC_SUBCATEGORY_LIST, wxDefaultPosition, wxSize(-1, 140));
    subcategories->Add(m_subcategoryList, 1, wxEXPAND);
    lists->Add(subcategories, 1, wxEXPAND);
    top->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);

    m_addMoreButton = new wxButton(this, IDC_ADD_MORE, "Click here to add more files then click OK to continue.");
    top->Add(m_addMoreButton, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);

    top->Add(new wxStaticText(this, wxID_ANY, "Enter the general description for the item below without line breaks:"),
             0, wxLEFT | wxRIGHT, 6);
    m_descriptionCtrl = new wxTextCtrl(this, IDC_DESCRIPTION, wxString(), wxDefaultPosition, wxSize(-1, 70),
                                       wxTE_MULTILINE);
    top->Add(m_descriptionCtrl, 0, wxEXPAND | wxALL, 6);
    SetSizer(top);

    m_categoryList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { FillSubcategoryList(); });
    m_subcategoryList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelchangeSubcategory(); });
    m_addMoreButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddMore(); });
}

bool CPEditDia::AddCategoryName(const wxString& name)
{
    // The comparison is exact, so names that differ only in case are both kept.
    if (std::find(m_categoryNames.begin(), m_categoryNames.end(), name) == m_categoryNames.end())
        m_categoryNames.push_back(name);
    return true;
}

void CPEditDia::AddWizardSubcategories(const CCateIntro& wizard)
{
    // Pairs have to be added before OnInitDialog to appear in the first fill, since the
    // sub-category list is built from m_catSubInfo.
    AddFolderPairs(m_catSubInfo, wizard.m_pairCategories, wizard.m_pairSubCategories);
}

void CPEditDia::DoDataExchange(bool toWindow)
{
    if (toWindow) {
        m_fileNameCtrl->ChangeValue(m_fileName);
        m_keywordsCtrl->ChangeValue(m_keywords);
        m_descriptionCtrl->ChangeValue(m_description);
    } else {
        m_fileName = m_fileNameCtrl->GetValue();
        m_keywords = m_keywordsCtrl->GetValue();
        m_description = m_descriptionCtrl->GetValue();
    }
}

void CPEditDia::OnInitDialog()
{
    DoDataExchange(true);
    m_categoryList->Clear();
    for (const wxString& name : m_categoryNames)
        m_categoryList->Append(name);
    // Custom folders whose category is not listed yet.
    itemdialog::AppendCustomCategories(m_categoryList);
    m_title->SetLabel(m_caption.empty() ? wxString("MOX Item Selection") : m_caption);
    if (m_bEditingItem == 1)
        m_addMoreButton->Disable();
    m_bAddMore = 0;
    // The search does not stop at a match, so with equal names the last one is selected. Without a
    // match m_categoryIndex keeps the value it had.
    for (unsigned i = 0; i < m_categoryList->GetCount(); ++i) {
        if (m_categoryList->GetString(i) == m_wantedCategory) {
            m_categoryList->SetSelection(static_cast<int>(i));
            m_categoryIndex = static_cast<int>(i);
        }
    }
    // For a new item the last used category, if it is still in range, replaces the wanted one
    // selected above. An existing item keeps its own category.
    if (m_bEditingItem != 1) {
        SelectIndex(m_categoryList, LastCategory());
        SelectIndex(m_subcategoryList, LastSubcategory());
    }
    // Comes last because it reads the category selection made above.
    FillSubcategoryList();
}

void CPEditDia::FillSubcategoryList()
{
    // With nothing selected, the first category supplies the sub-categories and m_category, though
    // it is not highlighted. With no categories at all, the method returns before it changes
    // anything.
    const int selected = m_categoryList->GetSelection();
    wxString category;
    if (selected != wxNOT_FOUND)
        category = m_categoryList->GetString(static_cast<unsigned>(selected));
    else if (m_categoryList->GetCount() > 0)
        category = m_categoryList->GetString(0);
    else
        return;
    m_category = category;
    m_subcategoryList->Clear();
    // SelectCategory sets which category the GetNextSubCategory calls walk through, so it has to
    // come first. An empty name ends the walk.
    m_catSubInfo.SelectCategory(category);
    for (wxString name = m_catSubInfo.GetNextSubCategory(); !name.empty(); name = m_catSubInfo.GetNextSubCategory()) {
        m_subcategoryList->Append(name);
        ResetStartPage();
    }
    // The match is case-sensitive. A wanted name takes precedence over the last used position: if
    // it is set but not in this category, the list is left with no selection.
    const int wanted = m_subcategoryList->FindString(m_wantedSubcategory, true);
    if (!m_wantedSubcategory.empty() && wanted != wxNOT_FOUND)
        m_subcategoryList->SetSelection(wanted);
    // The last used position is tried only when no name is wanted and a category is really
    // selected, not just assumed to be the first.
    if (selected != wxNOT_FOUND && m_wantedSubcategory.empty()) {
        SelectIndex(m_subcategoryList, LastSubcategory());
        ResetStartPage();
    }
}

void CPEditDia::OnSelchangeSubcategory()
{
    // With no row selected the first entry is taken. An empty list leaves m_subcategory at its old
    // value.
    if (m_subcategoryList->GetCount() > 0) {
        const int selected = m_subcategoryList->GetSelection();
        m_subcategory = m_subcategoryList->GetString(selected == wxNOT_FOUND ? 0u : static_cast<unsigned>(selected));
    }
    // Stored at once, because the next refill clears the list and uses this position to select the
    // row again.
    SetLastIndexes(m_categoryList->GetSelection(), m_subcategoryList->GetSelection());
}

void CPEditDia::OnAddMore()
{
    // Brings m_category up to date with the selected category before the host is asked for more
    // files. Without a host, m_bAddMore is the only sign of the request.
    FillSubcategoryList();
    m_bAddMore = 1;
    if (g_pItemSheetHost)
        g_pItemSheetHost->RequestMoreFiles();
}

void CPEditDia::OnOK()
{
    DoDataExchange(false);
    // Refilling clears the list and selects again by wanted name or last position, so the
    // positions are stored after it and describe the rebuilt list.
    FillSubcategoryList();
    SetLastIndexes(m_categoryList->GetSelection(), m_subcategoryList->GetSelection());
    // A sub-category the user clicked wins over the entry the refill chose.
    const wxString clicked = m_subcategory;
    // The position is -1 when the refill selected nothing; GetString must not be called with it.
    if (LastSubcategory() >= 0)
        m_subcategory = m_subcategoryList->GetString(static_cast<unsigned>(LastSubcategory()));
    // Example: "Cats" is wanted and the user clicked "Dogs". The refill selects "Cats" again, but
    // the name saved from the click restores "Dogs".
    if (!clicked.empty())
        m_subcategory = clicked;
}

/*
 * Collects an item's keywords, description, category and sub-category in one dialog whose labels,
 * buttons and list behaviour follow the EditDialogForm given at construction. The caller sets the
 * public fields and adds entries, then shows the dialog; OnInitDialog copies the fields into the
 * controls once. Selecting a category refills the sub-category list from m_categoryTable. The
 * choices are kept in m_chosenCategory and m_chosenSubcategory as they are made, while the texts
 * are copied back when Finish, OK or Add Next File ends the dialog.
 */
#include "items/ui/EditDialog.h"

#include "items/CateIntro.h"
#include "items/ui/ItemDialogKit.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// m_categoryTable is declared before m_form and so is built first; it has to read the template
// from the form parameter, since m_form does not exist yet at that point.
CEditDialog::CEditDialog(wxWindow* parent, const EditDialogForm& form)
    : wxDialog(platform::DialogParent(parent), IDD, "Moxaria Document Info"),
      m_categoryTable(form.categoryTemplate ? *form.categoryTemplate : CCatSubInfo::BuiltInTemplate()), m_form(form)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto labelled = [this, top](const char* label, wxWindow* control, int proportion = 0) {
        top->Add(new wxStaticText(this, wxID_ANY, label), 0, wxLEFT | wxRIGHT | wxTOP, 8);
        top->Add(control, proportion, wxEXPAND | wxLEFT | wxRIGHT, 8);
    };
    m_fileNameCtrl = new wxTextCtrl(this, IDC_FILE_NAME, wxString(), wxDefaultPosition, wxSize(420, -1),
                                    wxTE_READONLY);
    labelled("File Name:", m_fileNameCtrl);
    const long textStyle = form.readOnlyTexts ? wxTE_READONLY : 0;
    m_keywordsCtrl = new wxTextCtrl(this, IDC_KEYWORDS, wxString(), wxDefaultPosition, wxDefaultSize, textStyle);
    labelled(form.keywordsLabel, m_keywordsCtrl);

    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto list = [this, lists](const char* label, int id, bool sorted) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, label), 0, wxBOTTOM, 3);
        auto* box = new wxListBox(this, id, wxDefaultPosition, wxSize(-1, 140), 0, nullptr,
                                  wxLB_SINGLE | (sorted ? wxLB_SORT : 0));
        column->Add(box, 1, wxEXPAND);
        lists->Add(column, 1, wxEXPAND | wxALL, 4);
        return box;
    };
    m_categoryList = list(form.categoriesLabel, IDC_CATEGORY_LIST, form.sortedCategories);
    m_subcategoryList = list(form.subcategoriesLabel, IDC_SUBCATEGORY_LIST, true);
    top->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);

    m_descriptionCtrl = new wxTextCtrl(this, IDC_DESCRIPTION, wxString(), wxDefaultPosition, wxSize(-1, 70),
                                       wxTE_MULTILINE | textStyle);
    labelled("Enter a document description below:", m_descriptionCtrl);
    // The small phone-style box at the lower right: nothing fills it.
    auto* phone = new wxTextCtrl(this, IDC_PHONE, wxString(), wxDefaultPosition, wxSize(60, -1), wxTE_READONLY);
    top->Add(phone, 0, wxALIGN_RIGHT | wxRIGHT | wxTOP, 8);

    if (form.okOnly) {
        platform::FinishDialog(this, top,
                               {{wxID_OK, "OK", wxArtID(), platform::kItemHover},
                                {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover}});
        // Cancel stays disabled: the window's close box ends the dialog.
        FindWindow(wxID_CANCEL)->Disable();
    } else {
        platform::FinishDialog(this, top,
                               {{wxID_OK, "Finish", wxArtID(), platform::kItemHover},
                                {IDC_ADD_NEXT, "Add Next File", wxART_NEW, platform::kItemHover},
                                {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover},
                                {IDC_BUTTON4, "Cancel", wxArtID(), platform::kItemHover}});
        // The fourth button is never reachable.
        FindWindow(IDC_BUTTON4)->Hide();
        FindWindow(IDC_BUTTON4)->Disable();
    }
    Layout();

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
    m_categoryList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { FillSubcategoryList(); });
    m_categoryList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { FillSubcategoryList(); });
    m_subcategoryList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelchangeSubcategory(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFinish(); }, wxID_OK);
    if (!form.okOnly)
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddNext(); }, IDC_ADD_NEXT);
}

CEditDialog::~CEditDialog() = default;

// The comparison is exact, so "Tools" and "tools" are two entries. The name goes into m_entries
// only; OnInitDialog moves it to the list box, and names added after that are not shown.
int CEditDialog::AddEntry(const wxString& name)
{
    if (!m_form.uniqueEntries || std::find(m_entries.begin(), m_entries.end(), name) == m_entries.end())
        m_entries.push_back(name);
    return 1;
}

int CEditDialog::LoadCategoryFolders(const CCateIntro& wizard)
{
    return AddFolderPairs(m_categoryTable, wizard.m_pairCategories, wizard.m_pairSubCategories) ? 1 : 0;
}

void CEditDialog::OnInitDialog()
{
    // Both the dialog's init event and TakeTexts get here. A second pass would overwrite what the
    // user typed with the old field values.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    m_fileNameCtrl->ChangeValue(m_fileName);
    m_keywordsCtrl->ChangeValue(m_keywords);
    m_descriptionCtrl->ChangeValue(m_description);
    m_categoryList->Clear();
    for (const wxString& name : m_entries)
        m_categoryList->Append(name);
    // Custom names join before the selection is set, so they can be selected too, and they shift
    // the positions that m_initialSelection counts.
    if (m_form.customCategories)
        itemdialog::AppendCustomCategories(m_categoryList);
    SetTitle(m_title.empty() ? wxString(m_form.defaultTitle) : m_title);
    if (!m_form.okOnly) {
        FindWindow(IDC_ADD_NEXT)->Enable(!m_bDisableAddNext);
        FindWindow(wxID_OK)->Enable(!m_bDisableFinish);
        if (m_bDisableButton4)
            FindWindow(IDC_BUTTON4)->Disable();
    }
    Move(150, 125);
    // A name takes precedence over a position: when the name is not found, m_initialSelection is
    // not tried and nothing is selected.
    if (!m_initialCategory.empty()) {
        const int at = m_categoryList->FindString(m_initialCategory, true);
        if (at != wxNOT_FOUND)
            m_categoryList->SetSelection(at);
    } else if (m_initialSelection >= 0 && unsigned(m_initialSelection) < m_categoryList->GetCount()) {
        // The position is the one in the finished list, after any sorting. With 3 entries, 0 to 2
        // are accepted, while -1 and 3 select nothing.
        m_categoryList->SetSelection(m_initialSelection);
    }
    // SetSelection sends no list box event, so the sub-categories have to be filled by an explicit
    // call.
    FillSubcategoryList();
    if (m_form.chooseSubcategoryOnOpen && m_subcategoryList->GetSelection() != wxNOT_FOUND)
        m_chosenSubcategory = m_subcategoryList->GetStringSelection();
}

void CEditDialog::FillSubcategoryList()
{
    if (m_categoryList->GetCount() == 0)
        return;
    const int selected = m_categoryList->GetSelection();
    // With nothing selected the first category stands in: its name becomes the chosen one although
    // the list shows no highlight.
    m_chosenCategory = m_categoryList->GetString(selected == wxNOT_FOUND ? 0u : static_cast<unsigned>(selected));
    m_subcategoryList->Clear();
    m_categoryTable.SelectCategory(m_chosenCategory);
    for (wxString name = m_categoryTable.GetNextSubCategory(); !name.empty();
         name = m_categoryTable.GetNextSubCategory())
        m_subcategoryList->Append(name);
    // The initial sub-category is looked for in whichever category is shown, so it is highlighted
    // again when the user comes back to its category. This is only a highlight:
    // m_chosenSubcategory is not changed here.
    if (!m_initialSubcategory.empty()) {
        const int at = m_subcategoryList->FindString(m_initialSubcategory, true);
        if (at != wxNOT_FOUND)
            m_subcategoryList->SetSelection(at);
    }
}

void CEditDialog::OnSelchangeSubcategory()
{
    if (m_subcategoryList->GetCount() == 0)
        return;
    const int selected = m_subcategoryList->GetSelection();
    m_chosenSubcategory = m_subcategoryList->GetString(selected == wxNOT_FOUND ? 0u : static_cast<unsigned>(selected));
}

void CEditDialog::TakeTexts()
{
    // If the dialog was never shown, the controls are still empty; filling them first keeps the
    // two reads below from wiping m_keywords and m_description.
    OnInitDialog();
    m_keywords = m_keywordsCtrl->GetValue();
    m_description = m_descriptionCtrl->GetValue();
    // The refill drops the user's highlight in the sub-category list, but the choice itself
    // survives because OnSelchangeSubcategory has already put it in m_chosenSubcategory.
    FillSubcategoryList();
}

void CEditDialog::OnFinish()
{
    TakeTexts();
    platform::EndDialog(this, wxID_OK);
}

void CEditDialog::OnAddNext()
{
    TakeTexts();
    m_bAddNext = 1;
    platform::EndDialog(this, wxID_OK);
}

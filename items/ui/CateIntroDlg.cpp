/*
 * Lets the user build the wizard's list of categories. The built-in buttons, the custom button and
 * a double-click on a row open CCatDialog or CCustEdit, and an accepted category goes to m_wizard
 * first and into the list box only if the wizard takes it. The wizard object outlives this window,
 * so ShowModal has to reset its flags and refill the list on each run. Back and OK both end with
 * wxID_OK; m_bBack tells the caller which one it was.
 */
#include "items/ui/CateIntroDlg.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/CatSubInfo.h"
#include "items/CateIntro.h"
#include "items/CategoryRules.h"
#include "items/ui/CatDialog.h"
#include "items/ui/CustEdit.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

const wxString CCateIntroDlg::kNothingSelectedMessage =
    "You must select one of the catagories from this section\n"
    "or define a custom category folder to be part of your item list.";
const wxString CCateIntroDlg::kNoCustomNameMessage = "Sorry, the custom category must have an assigned name.\n";

// Caption and category are separate texts: the button "Real Estate Sales Catalog" selects the
// category "Residential". The category text is what the editor's result is compared with and what
// enters the selection, so changing it changes more than a label.
const CCateIntroDlg::CategoryButton CCateIntroDlg::kCategoryButtons[9] = {
    {IDC_RESIDENTIAL, "Real Estate Sales Catalog", "Residential", "Virtual Tours"},
    {IDC_LEGAL, "Legal Documents", "Legal Documents, Law Office Records",
     "Categorized Legal Documents that are used in a Law office"},
    {IDC_TAX, "Tax Records", "General Tax Records", "Categorized Tax records of all types"},
    {IDC_JEWELRY, "Jewelry\nCatalog", "Jewelry Catalog", "Jewelry Items"},
    {IDC_RENTAL, "Rental Contracts", "Rental Contracts for Landlords and Tentants",
     "Categorized tenant's contracts and lease agreements"},
    {IDC_FINANCIAL, "Financial Records", "Finacial and Investment Documents",
     "Categorized Finacail documents of all types"},
    {IDC_RESTAURANT, "Resturant Menu Catalog", "Resturant Menu", "Categorized Resturant Menu"},
    {IDC_COMPUTER, "Computer Store Catalog", "Computer Store Catalog", "Categorized Computer Store Items"},
    {IDC_GENERAL, "General Documents", "General Documents and Papers", "Categorized general files and documents"},
};

CCateIntroDlg::CCateIntroDlg(CCateIntro& wizard, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "MOX Category Wizard"), m_wizard(wizard)
{
    auto* top = platform::BeginDialog(this, "Select Category folders.",
                                      "These folders will be used to separate items by catagories.");
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* grid = new wxGridSizer(2, 6, 6);
    for (const CategoryButton& b : kCategoryButtons) {
        auto* button = new wxButton(this, b.id, b.caption);
        button->SetBitmap(wxArtProvider::GetBitmapBundle(wxART_FOLDER, wxART_BUTTON));
        grid->Add(button, 0, wxEXPAND);
        // The captured reference points at an element of the static table, not at a loop copy, so
        // it is still valid when the button is pressed.
        Bind(wxEVT_BUTTON, [this, &b](wxCommandEvent&) { OnCategoryButton(b); }, b.id);
    }
    auto* custom = new wxButton(this, IDC_CUSTOM, "Custom Folders");
    custom->SetBitmap(wxArtProvider::GetBitmapBundle(wxART_NEW_DIR, wxART_BUTTON));
    grid->Add(custom, 0, wxEXPAND);
    body->Add(grid, 0, wxALL, 10);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, "Selected Categories for this Item List:"));
    m_list = new wxListBox(this, IDC_SELECTED, wxDefaultPosition, wxSize(260, 220), 0, nullptr,
                           wxLB_SINGLE | wxLB_SORT);
    right->Add(m_list, 1, wxEXPAND);
    body->Add(right, 1, wxALL | wxEXPAND, 10);
    top->Add(body, 1, wxEXPAND);
    platform::FinishDialog(this, top,
                           {{IDC_BACK, "Back", wxART_GO_BACK, platform::kItemHover},
                            {wxID_OK, "OK", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, &CCateIntroDlg::OnCustomFolders, this, IDC_CUSTOM);
    Bind(wxEVT_BUTTON, &CCateIntroDlg::OnBack, this, IDC_BACK);
    Bind(wxEVT_BUTTON, &CCateIntroDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_LISTBOX_DCLICK, &CCateIntroDlg::OnEditSelected, this, IDC_SELECTED);
}

int CCateIntroDlg::ShowModal()
{
    // The request to open as an editor holds for one run. It is copied into m_bEditorMode here and
    // cleared two lines below, so the next run is a plain wizard run unless the flag is set again.
    // Clearing it before the copy would lose the request.
    m_wizard.m_bEditorMode = m_wizard.m_bOpenedByEditor ? 1 : 0;
    FindWindow(IDC_BACK)->Enable(m_wizard.m_bEditorMode == 0);
    m_wizard.m_bOpenedByEditor = 0;
    // The wizard keeps its values between runs; a 1 left by an earlier Back would otherwise make
    // this run's OK look like Back.
    m_wizard.m_bBack = 0;
    m_list->Clear();
    for (const wxString& name : m_wizard.m_selectedCategories)
        m_list->Append(name);
    SetTitle(m_wizard.m_titleText.empty() ? wxString("MOX Category Setup") : m_wizard.m_titleText);
    return wxDialog::ShowModal();
}

void CCateIntroDlg::Select(const wxString& name)
{
    // A name the wizard refuses gets no row, which keeps the list box in step with
    // m_selectedCategories.
    if (m_wizard.AddCategory(name))
        m_list->Append(name);
}

void CCateIntroDlg::TakeEdited(const CCatDialog& editor)
{
    // Stands in for the view's lines when there are none, so the call below always has a list to
    // work on. Whatever is put into it is gone on return.
    StringList none;
    StringList& lines = g_pViewCustomFolders ? *g_pViewCustomFolders : none;
    if (m_wizard.AddEditedCategory(editor.m_categoryName, editor.m_subFolders, lines))
        m_list->Append(editor.m_categoryName);
}

void CCateIntroDlg::OnCategoryButton(const CategoryButton& button)
{
    CCatDialog editor(this, m_wizard.m_catalog.m_propertyRecords);
    editor.m_categoryName = button.category;
    editor.m_categoryType = button.type;
    editor.AddFoldersOf(button.category);
    // Set before the editor opens: it enables Edit Summary for a built-in category without a
    // record, and makes the editor's OK ask for that record with true.
    editor.m_bSummaryAllowed = 1;
    if (editor.ShowModal() != wxID_OK)
        return;
    // Leaving "Residential" as it is selects the built-in category. Typing "Beach Homes" over it
    // makes a different category, which goes through TakeEdited together with the folders shown in
    // the editor.
    if (editor.m_categoryName == button.category)
        Select(button.category);
    else
        TakeEdited(editor);
}

void CCateIntroDlg::OnCustomFolders(wxCommandEvent&)
{
    // In editor mode the button opens the list of existing custom categories and leaves the
    // wizard's selection alone; in a wizard run it starts one new category and selects it.
    if (m_wizard.m_bEditorMode) {
        if (!g_pViewCustomFolders)
            return;
        CCustEdit custom(this, m_wizard.m_catalog.m_propertyRecords);
        // Added before ShowModal, because that is where CCustEdit copies its names into the list
        // box.
        for (const wxString& name : items::CustomFolderCategories(*g_pViewCustomFolders))
            custom.AddCategory(name);
        custom.ShowModal();
        return;
    }
    CCatDialog editor(this, m_wizard.m_catalog.m_propertyRecords);
    // The invitation belongs in the field the name is typed into, not in
    // the type beside it, which cannot be typed into.
    editor.m_categoryType = "Custom Category.";
    editor.m_nameHint = "Please type a new category descriptive name here.";
    if (editor.ShowModal() != wxID_OK)
        return;
    // The editor's OK accepts an empty name, so it is caught here. The user returns to this window
    // with the selection unchanged.
    if (editor.m_categoryName.empty()) {
        CAlertDialog::Show(kNoCustomNameMessage);
        return;
    }
    Select(editor.m_categoryName);
}

void CCateIntroDlg::OnEditSelected(wxCommandEvent&)
{
    const int sel = m_list->GetSelection();
    if (sel == wxNOT_FOUND)
        return;
    const wxString name = m_list->GetString(unsigned(sel));
    CCatDialog editor(this, m_wizard.m_catalog.m_propertyRecords);
    // No type text and no summary flag are set on this path, so the type field stays empty and
    // Edit Summary depends on an existing record.
    editor.m_categoryName = name;
    editor.AddFoldersOf(name);
    // With the name unchanged there is nothing left to take over, since the editor has already
    // written its folder changes to the view's lines.
    if (editor.ShowModal() == wxID_OK && editor.m_categoryName != name)
        TakeEdited(editor);
}

void CCateIntroDlg::OnBack(wxCommandEvent&)
{
    // Set before the dialog ends, as the result code is the same as for OK. Back also passes
    // without a selected category, which OnOk refuses.
    m_wizard.m_bBack = 1;
    platform::EndDialog(this, wxID_OK);
}

void CCateIntroDlg::OnOk(wxCommandEvent&)
{
    // Returning without EndDialog keeps the window open, so the user can still pick a category.
    if (m_wizard.m_selectedCategories.empty()) {
        CAlertDialog::Show(kNothingSelectedMessage);
        return;
    }
    platform::EndDialog(this, wxID_OK);
}

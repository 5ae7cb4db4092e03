// The categories editor commands: the category wizard over the categories in
// use, the custom categories editor, and the category information of the
// selected tree node.
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/CommandTable.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/CategoryRules.h"
#include "items/ui/CatDialog.h"
#include "items/ui/CateIntroDlg.h"
#include "items/ui/CustEdit.h"

void CDriveView::OnEditCategories()
{
    ClosePageDesigner();
    if (m_profile.m_projectName.empty())
        CAlertDialog::Show("The client's profile was not created for this image.\n"
                           "Please remember to create the profile before saving this image.");
    m_catalog.m_companyName = m_catalog.m_companyInfo[0];
    m_categoryWizard.m_titleText = "Category Selection.";
    m_categoryWizard.m_selectedCategories.clear();
    for (const wxString& name : m_categoryInfo.GetCategories())
        m_categoryWizard.AddCategory(name);
    m_categoryWizard.m_bOpenedByEditor = 1;
    CCateIntroDlg dialog(m_categoryWizard, this);
    if (dialog.ShowModal() == wxID_OK)
        for (const wxString& name : m_categoryWizard.m_selectedCategories)
            m_categoryInfo.AddCategory(name);
    SetFocus();
}

void CDriveView::OnEditCustomCategories()
{
    CCustEdit dialog(this, m_catalog.m_propertyRecords);
    for (const wxString& name : items::CustomFolderCategories(m_catalog.m_customFolders))
        dialog.AddCategory(name);
    dialog.ShowModal();
}

void CDriveView::OnCategoryInformation()
{
    // The category of the selected node: the node itself at the top level,
    // else its top-level ancestor.
    wxTreeItemId node = GetSelection();
    if (!node.IsOk() || node == GetRootItem())
        return;
    while (!IsTopLevel(node))
        node = GetItemParent(node);
    const wxString category = GetItemText(node);
    CCatDialog editor(this, m_catalog.m_propertyRecords);
    editor.m_categoryName = category;
    editor.AddFoldersOf(category);
    if (editor.ShowModal() == wxID_OK && editor.m_categoryName != category)
        m_categoryWizard.AddEditedCategory(editor.m_categoryName, editor.m_subFolders, m_catalog.m_customFolders);
}


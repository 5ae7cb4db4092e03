// Item entry: files chosen in the file dialog are described once in the item
// information sheet and each becomes an item with the same texts and
// properties.
#include "app/ui/DriveView.h"

#include "app/ui/DriveViewIds.h"
#include "app/ui/CommandTable.h"
#include "catalog/CatalogEdits.h"
#include "platform/ui/CommandBinding.h"
#include "catalog/ItemRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ItemEntry.h"
#include "items/PGeneralCata.h"
#include "items/FoundFile.h"
#include "items/ui/CLoadScanDia.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/DisplayStyle.h"
#include "items/ui/ItemFileDialog.h"
#include "items/ui/PGeneralCataPage.h"
#include "pages/ui/HTImage.h"
#include "platform/Pacing.h"


// Sets the flag that both new-item loops read after a pass; ticking "add more" in the sheet sets
// the same one.
void CDriveView::RequestMoreFiles() { g_bAddFilesAgain = 1; }

// The result of a pass is ignored here: the flag alone decides whether the file dialog opens
// again.
void CDriveView::OnNewItemEntry()
{
    g_bAddFilesAgain = 0;
    do {
        InsertSelectedFiles();
        if (!g_bAddFilesAgain)
            break;
        g_bAddFilesAgain = 0;
    } while (true);
}

void CDriveView::OnNewEntry()
{
    // A full handle table ends the command before the user picks files that could not be added.
    if (m_itemHandleCount >= m_itemHandleCapacity)
        return;
    g_bAddFilesAgain = 0;
    ClosePageDesigner();
    // Both conditions count: a pass that was cancelled ends the loop even if more files were
    // requested. The flag is cleared before the next pass, so each pass has to ask anew.
    while (InsertSelectedFiles() && g_bAddFilesAgain)
        g_bAddFilesAgain = 0;
}

int CDriveView::InsertSelectedFiles()
{
    CItemFileDialog dialog;
    const wxArrayString files = dialog.Choose();
    if (files.empty())
        return 0;
    m_hintText = wxString("You may press the [Enter] key to move the item into another folder or to ") +
                 "provide additional information.";
    // Fills the m_entry members from one sheet and adds nothing itself. With three files chosen,
    // the sheet opens once, for the first, and the loop below adds all three.
    if (!EnterItemForFile(files[0]))
        return 0;
    for (const wxString& file : files)
        AddItemWithProperties(file);
    return 1;
}

// Returns 1 once the m_entry members hold the confirmed texts. On 0 the category, texts and
// properties of the previous entry are still in them, so callers must not add items then.
int CDriveView::EnterItemForFile(const wxString& path)
{
    ClosePageDesigner();
    if (m_bPrinting) {
        CAlertDialog::Show("Please wait for the printer dialog.");
        platform::Pause(1000);
        if (g_pPreviewPane)
            g_pPreviewPane->ShowPreviewPage();
        return 0;
    }
    CPGSheet sheet("Edit Item Entry", nullptr, 0, m_catalog.m_settingsRecords);
    m_entryFile = path;
    g_bRepeatBulkEntry = 0;
    CPEditDia& general = *sheet.m_generalPage;
    general.AddWizardSubcategories(*m_pCategoryWizard);
    if (m_bWizardRunning)
        general.m_caption = "MOX Wizard Item Entry - Step 4 of 4";
    for (const wxString& name : m_categoryInfo.GetCustomCategories())
        general.AddCategoryName(name);
    for (const wxString& name : m_categoryInfo.GetCategories())
        general.AddCategoryName(name);
    if (!m_entryFile.empty())
        general.m_fileName = m_entryFile;
    PGeneralCataPage& catalog = *sheet.m_catalogPage;
    sheet.m_fieldPrefixes = m_profile.m_fieldPrefixes;
    // Each field starts out with its prefix from the profile. The slot comes from FieldPrefixSlot,
    // not from the field number itself.
    for (int i = 0; i < PGeneralCata::kFieldCount; ++i)
        catalog.Field(i) = m_profile.m_fieldPrefixes[static_cast<size_t>(PGeneralCata::FieldPrefixSlot(i))];

    if (sheet.ShowModal() != wxID_OK)
        return 0;

    m_entryCategory = general.m_category;
    m_entrySubcategory = general.m_subcategory;
    m_entryKeywords = general.m_keywords;
    m_entryDescription = itementry::CleanDescription(general.m_description);
    for (int i = 0; i < PGeneralCata::kFieldCount; ++i)
        m_entryProperties[static_cast<size_t>(i)] = catalog.Field(i);
    // The style sits right behind the last field, at index kFieldCount, so the array needs room
    // for kFieldCount + 1 values.
    m_entryProperties[PGeneralCata::kFieldCount] = sheet.m_stylePage->m_selectedStyle;
    // Both flags are set because file entry and bulk entry share this sheet and each loop reads
    // its own. The one left over does no harm: the other commands clear it when they start.
    if (general.m_bAddMore) {
        g_bRepeatBulkEntry = 1;
        g_bAddFilesAgain = 1;
    }
    return 1;
}

void CDriveView::AddItemWithProperties(const wxString& path)
{
    // Tested for every file, since a batch can fill the table midway; the remaining files are then
    // skipped without a message.
    if (m_itemHandleCount >= m_itemHandleCapacity)
        return;
    // Names typed into the sheet may not split the record line.
    wxString category = itemrec::CleanField(m_entryCategory);
    wxString subcategory = itemrec::CleanField(m_entrySubcategory);
    // Tested after cleaning, so a name that cleaning leaves empty gets the unassigned folder too.
    if (category.empty())
        category = itementry::kUnassignedCategory;
    if (subcategory.empty())
        subcategory = itementry::kUnassignedSubcategory;

    const wxTreeItemId node = AddItem(category, subcategory, path, wxString(), m_entryKeywords, m_entryDescription);
    ExpandToItem(node);

    PGeneralCata records(m_catalog.m_settingsRecords);
    // The key must use the cleaned and defaulted names given to AddItem. With the raw sheet texts,
    // the editor, which builds its key from the tree's names, would not find these properties.
    itementry::StoreItemProperties(records, itementry::MakeItemKey(category, subcategory, path), m_entryProperties);

    // The page list carries the new item's own texts.
    if (!m_catalog.m_pageList.empty())
        AddUnplacedPageItem(category, subcategory, path, m_entryKeywords, m_entryDescription, wxString());

    SetFocus();
    Refresh();
    // Selecting opens the item; open it here only when it is selected
    // already, so a notice about its file comes once.
    if (node.IsOk()) {
        if (GetSelection() == node)
            OpenItem(node);
        else
            SelectItem(node);
    }
}

void CDriveView::OnBulkItemEntry()
{
    ClosePageDesigner();
    // The profile's folder is read afresh on each pass, so another folder chosen in the dialog is
    // the one listed next.
    do
        BulkEntryFromFolder(m_profile.m_scanImagePath);
    while (g_bRepeatBulkEntry);
}

// Returns the number of files found in the folder, not of items added, and does so after a cancel
// as well.
int CDriveView::BulkEntryFromFolder(const wxString& folder)
{
    ClosePageDesigner();
    g_bRepeatBulkEntry = 0;
    std::vector<FoundFile> files;
    if (foundfiles::ListFolder(folder, files))
        m_catalog.MarkModified();

    CLoadScanDia dialog(wxGetTopLevelParent(this));
    for (size_t i = 0; i < files.size(); ++i)
        dialog.AddFoundFile(static_cast<int>(i), files[i]);
    dialog.m_folder = folder;
    dialog.m_pictureFolder = g_scanFolder;
    dialog.m_bRemoveScanImages = m_profile.m_bRemoveScanImages != 0;
    if (dialog.ShowModal() != wxID_OK)
        return static_cast<int>(files.size());
    if (dialog.m_bOtherFolder) {
        g_scanImagePath = dialog.m_otherFolder;
        // The caller passes this very profile string as the folder argument, so the assignment
        // changes that too. Code after this point must not expect the old folder in it.
        m_profile.m_scanImagePath = g_scanImagePath;
        g_bRepeatBulkEntry = 1;
        return static_cast<int>(files.size());
    }
    for (size_t i = 0; i < dialog.m_chosenPaths.size(); ++i) {
        // The sheet opens only for the first chosen path; cancelling it leaves the loop before any
        // item is added. With nothing chosen the loop body never runs and no sheet appears.
        if (i == 0 && !EnterItemForFile(dialog.m_chosenPaths[0]))
            break;
        AddItemWithProperties(dialog.m_chosenPaths[i]);
    }
    return static_cast<int>(files.size());
}

int CDriveView::AddUnplacedPageItem(const wxString& category, const wxString& subcategory, const wxString& path,
                                    const wxString& keywords, const wxString& description, const wxString& label)
{
    // The line buffer is shared with other methods, such as the one setting the window title, so
    // its text holds only until the next use.
    m_lineBuffer = itementry::MakeUnplacedPageLine(category, subcategory, path, keywords, description, label);
    catalog::AddUnplacedPageLine(m_catalog, m_lineBuffer);
    return 1;
}

namespace {
// Expands the node's grandparent, parent and the node itself, in that order
// (the hidden root is never expanded).
void ExpandChain(wxTreeCtrlBase& tree, const wxTreeItemId& node)
{
    const wxTreeItemId parent = tree.GetItemParent(node);
    const wxTreeItemId grandparent = parent.IsOk() ? tree.GetItemParent(parent) : wxTreeItemId();
    // For a category node the parent is the hidden root and there is no valid grandparent, so only
    // the node itself is expanded.
    for (const wxTreeItemId& n : {grandparent, parent, node})
        if (n.IsOk() && n != tree.GetRootItem() && tree.ItemHasChildren(n))
            tree.Expand(n);
}
}

// Makes the node current without selecting it. An invalid node returns 0 and leaves the current
// item as it was, which lets callers pass on the result of a refused AddItem.
int CDriveView::ExpandToItem(const wxTreeItemId& node)
{
    if (!node.IsOk())
        return 0;
    ExpandChain(*this, node);
    m_currentItem = node;
    return 1;
}

wxString CDriveView::GetTreeItemDescription(const wxTreeItemId& node)
{
    return ReadTreeItemText(node, &CDriveView::FindItemDescription);
}

wxString CDriveView::GetTreeItemKeywords(const wxTreeItemId& node)
{
    return ReadTreeItemText(node, &CDriveView::FindItemKeywords);
}

// Shared by the two getters above, which differ only in the finder they pass. Reading also expands
// the node's branch, so a call changes what the tree shows.
wxString CDriveView::ReadTreeItemText(const wxTreeItemId& node, TreeTextFinder find)
{
    if (!node.IsOk())
        return wxString();
    ExpandChain(*this, node);
    const wxTreeItemId parent = GetItemParent(node);
    const wxTreeItemId grandparent = parent.IsOk() ? GetItemParent(parent) : wxTreeItemId();
    auto text = [this](const wxTreeItemId& n) { return n.IsOk() ? GetItemText(n) : wxString(); };
    // The finder takes category, sub-category and path, which for an item are the texts of
    // grandparent, parent and node. A missing level is passed as an empty text.
    return (this->*find)(text(grandparent), text(parent), GetItemText(node));
}

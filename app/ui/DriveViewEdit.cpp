// Editing an existing item: the item detail editor (the item information
// sheet reopened on the selected item), Move Current Item, and the item
// selection dialog that chooses where moved items go.
#include "app/ui/DriveView.h"

#include "app/ui/DriveViewIds.h"
#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ItemEntry.h"
#include "catalog/ItemRecordsMove.h"
#include "items/PGeneralCata.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/DisplayStyle.h"
#include "items/ui/EditDialog.h"
#include "items/ui/PGeneralCataPage.h"
#include "app/ui/CommandTable.h"

#include <algorithm>
#include <memory>

namespace {
const char kMovedHint[] = "Items were moved into new positions because of changes. You may press the [Enter] key "
                          "to change the next item in this folder.";

// The nineteen property values stored under the item key.
StringList ReadItemProperties(RecordList& settings, const wxString& itemKey)
{
    PGeneralCata records(settings);
    StringList values;
    for (const wxString& key : itementry::ItemPropertyKeys())
        values.push_back(records.GetRecordValue(itemKey, key, itementry::kPropertyMatch));
    return values;
}

// Documents open in their own program: their item page is not shown.
bool IsDocumentPath(const wxString& path)
{
    for (const char* extension : {".pdf", ".PDF", ".doc", ".DOC"})
        if (path.Contains(extension))
            return true;
    return false;
}
}  // namespace

void CDriveView::InitEditCommands()
{
    // The context menu concerns the current node: a right click on a node
    // makes it the current one first, so the menu acts on the node it was
    // opened on. A right drag does nothing.
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        int flags = 0;
        const wxTreeItemId node = HitTest(event.GetPosition(), flags);
        if (!node.IsOk() || !(flags & wxTREE_HITTEST_ONITEM))
            return;
        SetFocus();
        if (GetSelection() != node)
            SelectItem(node);
        m_currentItem = node;
    });
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) {
        ShowContextMenu(this, ClientToScreen(event.GetPosition()));
    });
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
        // The menu key's point is not on the view: default processing.
        const wxPoint point = event.GetPosition();
        if (point == wxDefaultPosition || !GetClientRect().Contains(ScreenToClient(point))) {
            event.Skip();
            return;
        }
        ShowContextMenu(this, point);
    });
    // The tree's own keys (Enter edits the current item).
    Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& event) {
        if (const int command = cmd::TreeKeyCommand(event.GetKeyEvent())) {
            wxCommandEvent run(wxEVT_MENU, CmdId(command));
            ProcessWindowEvent(run);
        } else {
            event.Skip();
        }
    });
}

// ------------------------------------------------------------ moving one item

wxTreeItemId CDriveView::MoveItemNode(wxTreeItemId item, const wxString& oldCategory,
                                      const wxString& oldSubcategory, const wxString& path,
                                      const wxString& category, const wxString& subcategory,
                                      const wxString& label, const wxString& keywords, const wxString& description,
                                      catalog::Catalog::KnownCategories* known)
{
    const wxString newCategory = category.empty() ? itementry::kUnassignedCategory : category;
    const wxString newSubcategory = subcategory.empty() ? itementry::kUnassignedSubcategory : subcategory;
    // The new place first: when it refuses the item, the old one is kept
    // with all that belongs to it. Until the old node goes the item stands
    // in both places: when every line has its slot, a full table lends it
    // the spare one, so the moving item does not count twice.
    const int capacity = m_itemHandleCapacity;
    const bool fullShown = m_bHandleTableFullShown;
    const bool lend = m_itemHandleCount >= 0 && m_itemHandleCount == m_catalog.ItemLineCount();
    if (lend)
        m_itemHandleCapacity = std::min(capacity + 1, kItemHandleSlots);
    const wxTreeItemId node = AddItem(newCategory, newSubcategory, path, label, keywords, description, known);
    if (!node.IsOk()) {
        m_itemHandleCapacity = capacity;
        return node;
    }
    // The item moved, it was not removed: the next-item command still runs.
    const int removed = m_bItemRemoved;
    RemoveItemNode(item);
    m_bItemRemoved = removed;
    m_itemHandleCapacity = capacity;
    if (lend) {
        m_bHandleTableFullShown = fullShown;
        // An old line not found keeps its slot: the new, last line gives the
        // lent one back.
        if (m_itemHandleCount > capacity)
            ItemHandles(kItemHandleSlots).Remove(m_itemHandleCount - 1);
    }
    const catalog::ItemPlace from{oldCategory, oldSubcategory, path}, to{newCategory, newSubcategory, path};
    if (m_pendingRekeys)
        m_pendingRekeys->emplace_back(from, to);
    else
        m_catalog.RekeyItem(from, to);
    return node;
}

void CDriveView::ShowEditedItem(const wxString& path, bool select)
{
    m_nodePath = path;
    if (!m_previousPicture.empty()) {
        m_shownPicture = m_previousPicture;
        m_shownOwnerPrefix = m_previousOwnerPrefix;
    }
    m_currentOwnerPrefix.clear();
    if (select && m_currentItem.IsOk())
        SelectItem(m_currentItem);
    m_hintText = kMovedHint;
    if (IsDocumentPath(path))
        return;
    ShowItemPage(path, m_currentDescription, m_currentKeywords);
    OnRefreshDisplay();
}

// ------------------------------------------------------- item detail editor

void CDriveView::OnEditItemDetails()
{
    CPGSheet sheet("Edit Item Entry", nullptr, 0, m_catalog.m_settingsRecords);
    m_workSubcategory.clear();
    if (!m_hFirstCategory.IsOk())
        return;
    // Every seventh run, then every sixth, keeps the work on disk first.
    if (m_editCount > 5) {
        OnFileSave();
        m_editCount = 0;
    }
    ++m_editCount;
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk())
        return;
    if (ItemHasChildren(item)) {
        Toggle(item);
        return;
    }
    EditItem(sheet, item);
    OnRefreshDisplay();
}

void CDriveView::EditItem(CPGSheet& sheet, wxTreeItemId item)
{
    const wxString oldPath = GetItemFullPath(wxString(), wxString(), GetItemText(item));
    // Folders without items and nodes without a file have nothing to edit.
    if (!itemrec::HasPathSeparator(oldPath) || !HasGrandparent(item))
        return;
    if (!m_bConfirmingRemoval && !FileExists(oldPath))
        CAlertDialog::Show(wxString("Warning, This file is missing or may have been renamed") +
                           " by another user. Please remove this item from the item list");

    CPEditDia& general = *sheet.m_generalPage;
    PGeneralCataPage& catalog = *sheet.m_catalogPage;
    const wxString oldLabel = FindItemLabel(wxString(), wxString(), oldPath);
    general.m_fileName = oldPath;

    m_currentSubcategoryNode = GetItemParent(item);
    m_currentCategoryNode = GetItemParent(m_currentSubcategoryNode);
    const wxString itemCategory = GetItemText(m_currentCategoryNode);
    wxString oldCategory;
    general.AddCategoryName(GetItemText(m_hFirstCategory));
    int count = 1;
    for (wxTreeItemId node = m_hFirstCategory; node.IsOk(); node = GetNextSibling(node)) {
        const wxString text = GetItemText(node);
        if (text.empty())
            continue;
        if (text == itemCategory) {
            general.SetCategoryIndex(count);
            general.SetWantedCategory(text);
            general.m_category = text;
            oldCategory = text;
        }
        general.AddCategoryName(text);
        ++count;
    }
    const wxString oldSubcategory = GetItemText(m_currentSubcategoryNode);
    general.SetWantedSubcategory(oldSubcategory);
    if (m_pCategoryWizard)
        general.AddWizardSubcategories(*m_pCategoryWizard);

    general.m_bEditingItem = 1;
    if (m_bConfirmingRemoval)
        general.m_caption = "Please press the Remove button to confirm the deletion of the item(s).";
    general.m_keywords = FindItemKeywords(oldCategory, oldSubcategory, oldPath);
    general.m_description = FindItemDescription(oldCategory, oldSubcategory, oldPath);
    const wxString oldKeywords = general.m_keywords;
    const wxString oldDescription = itementry::CleanDescription(general.m_description);

    const wxString itemKey = itementry::MakeItemKey(oldCategory, oldSubcategory, oldPath);
    catalog.m_itemKey = itemKey;
    sheet.m_stylePage->m_owner = itemKey;
    catalog.m_label = FindItemLabel(oldCategory, oldSubcategory, oldPath);
    sheet.m_fieldPrefixes = m_profile.m_fieldPrefixes;
    m_itemPropertiesBefore = ReadItemProperties(m_catalog.m_settingsRecords, itemKey);

    if (sheet.ShowModal() != wxID_OK) {
        Toggle(item);
        return;
    }
    if (catalog.IsInitialised())
        catalog.StoreChangedProperties();

    const wxString newCategory = general.m_category;
    const wxString newPath = oldPath;   // the file name cannot be changed in the sheet
    const wxString newSubcategory = general.m_subcategory.empty() ? oldSubcategory : general.m_subcategory;
    m_currentKeywords = general.m_keywords;
    m_currentDescription = itementry::CleanDescription(general.m_description);
    const StringList after = ReadItemProperties(m_catalog.m_settingsRecords, itemKey);
    std::copy(after.begin(), after.end(), m_entryProperties.begin());

    wxString currentKey = itemKey;
    if (newCategory == oldCategory && newSubcategory == oldSubcategory) {
        if (m_currentKeywords != oldKeywords || m_currentDescription != oldDescription) {
            ReplaceItemRecord(oldCategory, oldSubcategory, newPath, oldLabel, m_currentKeywords, m_currentDescription);
            m_catalog.MarkModified();
            ShowEditedItem(newPath, true);
        }
    } else {
        const wxString label = FindItemLabel(oldCategory, oldSubcategory, newPath);
        m_itemSheetStartPage = 0;
        const wxTreeItemId moved = MoveItemNode(item, oldCategory, oldSubcategory, newPath, newCategory,
                                                newSubcategory, label, m_currentKeywords, m_currentDescription);
        if (!moved.IsOk()) {
            // Only an item without a file is refused; it stays where it was.
            CAlertDialog::Show("The item could not be moved into the selected folder. It stays where it was.");
            return;
        }
        m_currentItem = moved;
        currentKey = itementry::MakeItemKey(newCategory.empty() ? itementry::kUnassignedCategory : newCategory,
                                            newSubcategory, newPath);
        ShowEditedItem(newPath, true);
    }
    if (ReadItemProperties(m_catalog.m_settingsRecords, currentKey) != m_itemPropertiesBefore)
        ShowEditedItem(newPath, false);
}

// ---------------------------------------------------------- Move Current Item

// Fills the item selection dialog with the tree's categories and the
// wizard's folders, the current category and sub-category selected.
void CDriveView::PrepareItemSelection(CEditDialog& dialog, const wxTreeItemId& item)
{
    m_currentSubcategoryNode = GetItemParent(item);
    if (m_hFirstCategory.IsOk() && m_currentSubcategoryNode.IsOk() && m_currentSubcategoryNode != GetRootItem()) {
        m_currentCategoryNode = GetItemParent(m_currentSubcategoryNode);
        for (wxTreeItemId node = m_hFirstCategory; node.IsOk(); node = GetNextSibling(node))
            dialog.AddEntry(GetItemText(node));
        if (m_currentCategoryNode.IsOk() && m_currentCategoryNode != GetRootItem())
            dialog.SetInitialCategory(GetItemText(m_currentCategoryNode));
        dialog.SetInitialSubcategory(GetItemText(m_currentSubcategoryNode));
    }
    if (m_pCategoryWizard)
        dialog.LoadCategoryFolders(*m_pCategoryWizard);
    dialog.m_bDisableAddNext = 1;
    dialog.m_bDisableButton4 = 1;
}

void CDriveView::OnMoveCurrentItem()
{
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk())
        return;
    const wxString path = GetItemFullPath(wxString(), wxString(), GetItemText(item));
    if (!itemrec::HasPathSeparator(path) || ItemHasChildren(item) || !HasGrandparent(item)) {
        if (ItemHasChildren(item))
            Toggle(item);
        return;
    }
    const wxString oldSubcategory = GetItemText(GetItemParent(item));
    const wxString oldCategory = GetItemText(GetItemParent(GetItemParent(item)));
    CEditDialog dialog(wxGetTopLevelParent(this));
    dialog.m_fileName = path;
    PrepareItemSelection(dialog, item);
    dialog.m_keywords = FindItemKeywords(oldCategory, oldSubcategory, path);
    dialog.m_description = FindItemDescription(oldCategory, oldSubcategory, path);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_workCategory = dialog.m_chosenCategory;
    m_workPath = dialog.m_fileName;
    m_currentKeywords = dialog.m_keywords;
    m_currentDescription = itementry::CleanDescription(dialog.m_description);
    // The item keeps its label and records, as every other move does.
    const wxString label = FindItemLabel(oldCategory, oldSubcategory, path);
    const wxTreeItemId moved = MoveItemNode(item, oldCategory, oldSubcategory, path, dialog.m_chosenCategory,
                                            dialog.m_chosenSubcategory, label, m_currentKeywords,
                                            m_currentDescription);
    if (!moved.IsOk())
        return;
    m_currentItem = moved;
    ExpandToItem(moved);
    SelectItem(moved);
}

// ------------------------------------------------------ choosing a move target

bool CDriveView::RunMoveTargetDialog(const wxString& title, wxString& category, wxString& subcategory,
                                     wxString& path)
{
    CEditDialog dialog(wxGetTopLevelParent(this));
    dialog.m_title = title;
    const wxTreeItemId item = m_currentItem;
    const wxString text = item.IsOk() ? GetItemText(item) : wxString();
    dialog.m_fileName = itemrec::HasPathSeparator(text) ? text : wxString("All Mark Items.");
    if (!text.empty())
        PrepareItemSelection(dialog, item);
    else if (m_pCategoryWizard)
        dialog.LoadCategoryFolders(*m_pCategoryWizard);
    dialog.m_bDisableAddNext = 1;
    dialog.m_bDisableButton4 = 1;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    category = dialog.m_chosenCategory.empty() ? itementry::kUnassignedCategory : dialog.m_chosenCategory;
    subcategory = dialog.m_chosenSubcategory.empty() ? itementry::kUnassignedSubcategory : dialog.m_chosenSubcategory;
    path = dialog.m_fileName;
    return true;
}

// ---------------------------------------------------------------- context menu

namespace {
// Only these spellings of the picture extensions count.
bool IsPicturePath(const wxString& path)
{
    for (const char* extension : {".bmp", ".jpg", ".JPG", ".gif", ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"}) {
        const int at = path.Find(extension);
        if (at > 1)
            return true;
    }
    return false;
}
}  // namespace

wxMenu* CDriveView::BuildContextMenu()
{
    const wxTreeItemId item = m_currentItem;
    const wxString text = item.IsOk() ? GetItemText(item) : wxString();
    const wxString path = item.IsOk() ? GetItemFullPath(wxString(), wxString(), text) : wxString();
    const bool picture = IsPicturePath(path);
    const bool fileItem = item.IsOk() && !ItemHasChildren(item) && itemrec::HasPathSeparator(path);
    const bool categoryNode = item.IsOk() && IsTopLevel(item);

    auto* menu = new wxMenu;
    for (const cmd::ContextEntry& entry : cmd::ContextMenuLayout()) {
        if (entry.id == 0)
            menu->AppendSeparator();
        else
            menu->Append(CmdId(entry.id), entry.label);
    }
    // An inert entry stays in its place but does nothing.
    auto inert = [menu](size_t position) { menu->FindItemByPosition(position)->Enable(false); };
    if (!picture) {
        for (size_t position : {2, 8, 10})
            inert(position);
    }
    if (!fileItem)
        inert(14);
    if (!categoryNode)
        inert(15);
    const wxString link = GetItemWebLink();
    if (!link.empty())
        menu->Append(CmdId(ID_LAUNCH_WEB_LINK), link);
    else
        inert(2);
    return menu;
}

void CDriveView::ShowContextMenu(wxWindow* window, const wxPoint& screenPoint)
{
    const wxPoint point = window->ScreenToClient(screenPoint);
    if (!window->GetClientRect().Contains(point))
        return;
    std::unique_ptr<wxMenu> menu(BuildContextMenu());
    window->PopupMenu(menu.get(), point);
}

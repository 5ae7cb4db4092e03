// The item handle table and record lookups, moving, marking and removing
// items and categories, next/previous item and the list verification.
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewConfirm.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/VerifyDio1.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemLists.h"
#include "catalog/ItemRecords.h"
#include "platform/PathUtil.h"
#include "catalog/SettingsRecords.h"
#include "items/PGeneralCata.h"
#include "catalog/ui/Alert1Dia1.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>

namespace {

const char kDocumentsMessage[] =
    "You must remove all documents under the category before you can remove it from the item list.";
const char kDocumentMessage[] =
    "You must remove all document under the category before you can remove it from the item list.";
} // namespace

// ---------------------------------------------------------- item handle table

CDriveView::ItemHandleTable CDriveView::ItemHandles(int capacity)
{
    return {m_itemHandles, m_itemHandleCount, capacity, m_pendingHandles.get()};
}

int CDriveView::AddItemHandle(const wxTreeItemId& node)
{
    return ItemHandles(m_itemHandleCapacity).Add(node) ? 1 : 0;
}

wxTreeItemId CDriveView::SetItemHandle(const wxString& text, const wxTreeItemId& node)
{
    int index = itemrec::FindLine(m_catalog.m_itemRecords, text);
    if (index >= 0) {
        m_lineBuffer = m_catalog.m_itemRecords[static_cast<size_t>(index)];
        ItemHandles(m_itemHandleCapacity).Set(index, node);
    }
    return node;
}

wxTreeItemId CDriveView::RemoveItemHandle(const wxString& text, const wxTreeItemId& node)
{
    int index = itemrec::FindLine(m_catalog.m_itemRecords, text);
    if (index >= 0) {
        m_lineBuffer = m_catalog.m_itemRecords[static_cast<size_t>(index)];
        ItemHandles(m_itemHandleCapacity).Remove(index);
    }
    return node;
}

wxTreeItemId CDriveView::FindItemHandle(const wxString& text)
{
    int index = itemrec::FindLine(m_catalog.m_itemRecords, text);
    if (index < 0)
        return wxTreeItemId();
    m_lineBuffer = m_catalog.m_itemRecords[static_cast<size_t>(index)];
    return ItemHandles(m_itemHandleCapacity).Get(index);
}

wxTreeItemId CDriveView::SelectItemByRecordText(const wxString& text)
{
    wxTreeItemId node = FindItemHandle(text);
    if (node.IsOk()) {
        SelectItem(node);
        m_currentItem = node;
    } else {
        UnselectAll();
        m_currentItem = wxTreeItemId();
    }
    return m_currentItem;
}

void CDriveView::ClearItemHandles()
{
    m_itemHandleCount = 0;
    m_searchResults.clear();
}

// ------------------------------------------------------------ record lookups

wxString CDriveView::GetItemFullPath(const wxString& category, const wxString& subcategory, const wxString& name)
{
    if (platform::IsAbsolutePath(name))
        return name;
    // Without a category the item's own category and sub-category are asked for.
    if (!category.empty()) {
        m_entryCategory = category;
        m_entrySubcategory = subcategory;
    }
    int index = FindNamedLine(m_entryCategory, m_entrySubcategory, name, itemrec::kNameAfter);
    if (index < 0 && m_displayKind == "CATALOGPAGE")
        index = itemrec::FindLine(m_catalog.m_itemRecords, name);
    if (index < 0)
        return wxString();
    m_lineBuffer = m_catalog.m_itemRecords[static_cast<size_t>(index)];
    return itemrec::LinePath(m_lineBuffer);
}

// The label of the first line of the list under the category and
// sub-category (the entry's when no category is given) that names the item.
wxString CDriveView::FindLabelIn(const StringList& records, const wxString& category,
                                 const wxString& subcategory, const wxString& name)
{
    wxString prefix;
    if (category.empty())
        prefix << m_entryCategory << '\t' << m_entrySubcategory << '\t';
    else
        prefix << category << '\t' << subcategory << '\t';
    const int index = &records == &m_catalog.m_itemRecords ? m_catalog.FindLineWithName(prefix, name, 4)
                                                           : itemrec::FindLineWithName(records, prefix, name, 4);
    if (index < 0)
        return wxString();
    m_lineBuffer = records[static_cast<size_t>(index)];
    if (m_lineBuffer.EndsWith("\n"))
        m_lineBuffer.RemoveLast();
    return itemrec::LineLabel(m_lineBuffer);
}

wxString CDriveView::FindItemLabel(const wxString& category, const wxString& subcategory, const wxString& path)
{
    return FindLabelIn(m_catalog.m_itemRecords, category, subcategory, platform::FileNamePart(path));
}

wxString CDriveView::FindReorderedItemLabel(const wxString& category, const wxString& subcategory, const wxString& name)
{
    return FindLabelIn(m_reorderRecords, category, subcategory, name);
}

bool CDriveView::IsFolderNode(const wxTreeItemId& node)
{
    if (!node.IsOk())
        return false;
    return IsTopLevel(node) || ItemHasChildren(node);
}

void CDriveView::CopyFileOverwrite(const wxString& source, const wxString& destination)
{
    if (source.empty() || destination.empty())
        return;
    wxLogNull quiet;
    wxCopyFile(platform::NativePath(source), platform::NativePath(destination), true);
}

void CDriveView::CopyFileKeepExisting(const wxString& destination, const wxString& source)
{
    if (source.empty() || destination.empty())
        return;
    if (itemrec::FileExists(destination))
        return;
    wxLogNull quiet;
    wxCopyFile(platform::NativePath(source), platform::NativePath(destination), false);
}

void CDriveView::ClosePageDesigner()
{
    if (!m_bPageDesignerOpen || m_pPageDesigner == nullptr)
        return;
    // The page designer is a top-level window of its own.
    static_cast<wxWindow*>(m_pPageDesigner)->Destroy();
    m_pPageDesigner = nullptr;
    m_bPageDesignerOpen = 0;
}

int CDriveView::ReselectMovedItem()
{
    m_nodePath = m_shownItemPath;
    if (!m_previousPicture.empty()) {
        m_shownPicture = m_previousPicture;
        m_shownOwnerPrefix = m_previousOwnerPrefix;
    }
    m_currentOwnerPrefix.clear();
    m_currentKeywords = m_pageKeywords;
    m_currentDescription = m_pageDescription;
    if (m_currentItem.IsOk())
        SelectItem(m_currentItem);
    m_hintText = "Items were moved into new positions because of changes. You may press the [Enter] key "
                 "to change the next item in this folder.";
    ShowItemPage(m_nodePath, m_currentDescription, m_currentKeywords);
    OnRefreshDisplay();
    return 1;
}

// -------------------------------------------------------------- move up/down

void CDriveView::MoveItemLines(const wxString& moving, const wxString& anchor, const wxTreeItemId& newNode)
{
    wxString key;
    key << m_entryCategory << '\t' << m_entrySubcategory;
    const int to = m_catalog.MoveItemAfter(key, moving, anchor);
    // The moved line's slot (ItemMoved moved it along) names the new node.
    if (to >= 0 && to < m_itemHandleCount)
        ItemHandles(m_itemHandleCapacity).Set(to, newNode);
}

wxTreeItemId CDriveView::InsertMovedNode(const wxTreeItemId& after, const wxTreeItemId& moving)
{
    // The new node keeps the pictures of the one it replaces: a marked,
    // missing or future-dated item stays shown as such.
    return InsertItem(GetItemParent(after), after, GetItemText(moving), GetItemImage(moving, wxTreeItemIcon_Normal),
                      GetItemImage(moving, wxTreeItemIcon_Selected));
}

void CDriveView::OnMoveItemUp()
{
    wxTreeItemId current = m_currentItem;
    if (!current.IsOk() || ItemHasChildren(current) || !HasGrandparent(current))
        return;
    wxTreeItemId previous = GetPrevSibling(current);
    if (!previous.IsOk())
        return;
    wxString previousText = GetItemText(previous);
    wxTreeItemId moved = InsertMovedNode(current, previous);
    DeleteLeafNode(previous);
    MoveItemLines(previousText, GetItemText(current), moved);
}

void CDriveView::OnMoveItemDown()
{
    wxTreeItemId current = m_currentItem;
    if (!current.IsOk() || ItemHasChildren(current) || !HasGrandparent(current))
        return;
    wxTreeItemId next = GetNextSibling(current);
    if (!next.IsOk())
        return;
    wxString currentText = GetItemText(current);
    wxString nextText = GetItemText(next);
    wxTreeItemId moved = InsertMovedNode(next, current);
    DeleteLeafNode(current);
    m_currentItem = moved;
    SelectItem(moved);
    MoveItemLines(currentText, nextText, moved);
}

// ------------------------------------------------------------ mark / unmark

void CDriveView::MarkNode(const wxTreeItemId& node, bool mark)
{
    if (!HasGrandparent(node) || ItemHasChildren(node))
        return;
    wxString key = GetItemKey(node);
    // A node whose record names no file path has no tree key; an empty entry
    // would stop the list commands before the items marked after it.
    if (key.empty())
        return;
    SetItemImages(node, mark ? IMG_MARKED : IMG_ITEM);
    m_catalog.SetItemMarked(key, mark);
}

// Marks or unmarks the selected item, or every item of the selected
// sub-category.
void CDriveView::MarkSelection(bool mark)
{
    wxTreeItemId current = m_currentItem;
    if (!current.IsOk() || IsTopLevel(current))
        return;
    if (!ItemHasChildren(current)) {
        MarkNode(current, mark);
        return;
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(current, cookie); child.IsOk(); child = GetNextChild(current, cookie))
        MarkNode(child, mark);
}

void CDriveView::OnMarkItems() { MarkSelection(true); }

void CDriveView::OnUnmarkItems() { MarkSelection(false); }

// ------------------------------------------------------- removing by lists

void CDriveView::RemoveListedItems(StringList& list)
{
    // The nodes go as the catalog tells of each line it removes.
    if (m_catalog.RemoveListedItems(list, m_displayKind == "CATALOGPAGE") == 0)
        return;
    m_bItemRemoved = 1;
    m_hintText = "The last selected items was removed from the list.";
}

void CDriveView::OnDeleteMarkedItems() { RemoveListedItems(m_catalog.m_markedItems); }

void CDriveView::OnRemoveErrorItems() { RemoveListedItems(m_catalog.m_errorItems); }

void CDriveView::OnRemoveMissingItems() { RemoveListedItems(m_catalog.m_missingItems); }

// ----------------------------------------------------------- removing nodes

void CDriveView::RemoveItemNode(wxTreeItemId node)
{
    if (!node.IsOk() || node == GetRootItem() || ItemHasChildren(node))
        return;
    const bool isItem = HasGrandparent(node);
    wxString category, subcategory, text;
    if (isItem) {
        wxTreeItemId parent = TopParent(node);
        subcategory = GetItemText(parent);
        category = GetItemText(TopParent(parent));
        text = GetItemText(node);
    }
    if (!isItem) {
        DeleteLeafNode(node);
        return;
    }
    m_bItemRemoved = 1;
    int index = FindRemovedItemLine(category, subcategory, text);
    // Two items may show the same label: the node's own line is the one
    // whose handle it is.
    const int slot = ItemHandles(m_itemHandleCapacity).Find(node);
    if (slot >= 0) {
        // A slot past the lines names none: the removal then finds none.
        const int position = m_catalog.ItemLinePosition(slot);
        index = position >= 0 ? position : int(m_catalog.m_itemRecords.size());
    }
    if (index >= 0) {
        // The catalog removes the line; its notice deletes this very node,
        // which may not be the first one showing the same label.
        m_nodeOfRemoval = node;
        m_catalog.RemoveItem(index);
        m_hintText = "The last selected items was removed from the list.";
    }
    if (m_nodeOfRemoval.IsOk() || index < 0)
        DeleteLeafNode(node);
    m_nodeOfRemoval = wxTreeItemId();
}

int CDriveView::FindRemovedItemLine(const wxString& category, const wxString& subcategory, const wxString& text)
{
    if (!platform::IsAbsolutePath(text)) {
        m_entryCategory = category;
        m_entrySubcategory = subcategory;
    }
    wxString labelLine;
    const int index =
        m_catalog.FindRemovedItemLine(category, subcategory, text, m_displayKind == "CATALOGPAGE", &labelLine);
    if (!labelLine.empty())
        m_lineBuffer = labelLine;
    return index;
}

bool CDriveView::HoldsItems(const wxTreeItemId& node)
{
    if (!IsTopLevel(node))
        return ItemHasChildren(node);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId sub = GetFirstChild(node, cookie); sub.IsOk(); sub = GetNextChild(node, cookie))
        if (ItemHasChildren(sub))
            return true;
    return false;
}

bool CDriveView::RemoveEmptyFolder(wxTreeItemId node, const wxString& refusal)
{
    if (!node.IsOk() || node == GetRootItem() || HasGrandparent(node))
        return false;
    if (HoldsItems(node)) {
        CAlertDialog::Show(refusal);
        return false;
    }
    const bool category = IsTopLevel(node);
    const wxString name = GetItemText(node);
    if (node == m_hFirstCategory)
        m_hFirstCategory = GetNextSibling(node);
    Delete(node);
    if (!category)
        return true;
    m_catalog.RemoveCategoryName(name);
    return true;
}

wxTreeItemId CDriveView::RemoveCategoryNode(wxTreeItemId node)
{
    if (!node.IsOk() || node == GetRootItem())
        return wxTreeItemId();
    if (!IsTopLevel(node))
        return GetItemParent(node);
    RemoveEmptyFolder(node, kDocumentMessage);
    return wxTreeItemId();
}

void CDriveView::OnRemoveSelectedItem()
{
    const wxTreeItemId current = m_currentItem;
    if (!current.IsOk())
        return;
    // A category or sub-category with items under it is refused before the
    // question, so that nothing claims a removal that does not happen.
    if (!HasGrandparent(current) && HoldsItems(current)) {
        CAlertDialog::Show(kDocumentsMessage);
        return;
    }
    if (IsTopLevel(current)) {
        RemoveEmptyFolder(current, kDocumentsMessage);
        return;
    }
    m_bConfirmingRemoval = 1;
    if (ConfirmDelete()) {
        RemoveItemNode(current);
        OnOpenNextItem();
        SetWorkingText("The item has been deleted.");
        if (!m_currentItem.IsOk())
            m_currentItem = m_currentSubcategoryNode;
    }
    m_bConfirmingRemoval = 0;
}

void CDriveView::OnRemoveSelectedCategory()
{
    // The command removes folders: on an item node it does nothing.
    const wxTreeItemId current = m_currentItem;
    if (!current.IsOk() || HasGrandparent(current))
        return;
    if (RemoveEmptyFolder(current, kDocumentMessage))
        SetWorkingText("The category/folder has been deleted.");
}

// ------------------------------------------------------- expand / collapse

namespace {
// Every sub-category node that holds items, from the first category node on.
template<class Apply>
void ForEachFilledSubcategory(wxTreeCtrlBase& tree, const wxTreeItemId& firstCategory, Apply apply)
{
    if (!firstCategory.IsOk())
        return;
    for (wxTreeItemId category = firstCategory; category.IsOk(); category = tree.GetNextSibling(category)) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId sub = tree.GetFirstChild(category, cookie); sub.IsOk();
             sub = tree.GetNextChild(category, cookie))
            if (tree.ItemHasChildren(sub))
                apply(sub);
    }
}
} // namespace

void CDriveView::OnExpandAll()
{
    ForEachFilledSubcategory(*this, m_hFirstCategory, [this](const wxTreeItemId& sub) { Expand(sub); });
}

void CDriveView::OnCollapseAll()
{
    ForEachFilledSubcategory(*this, m_hFirstCategory, [this](const wxTreeItemId& sub) { Collapse(sub); });
}

// --------------------------------------------------------------- navigation

void CDriveView::ShowAsSelected(const wxTreeItemId& node)
{
    m_currentItem = node;
    // Selecting runs what a click runs (the item's category, sub-category
    // and records, then its page); an item selected already is opened.
    if (GetSelection() != node)
        SelectItem(node);
    else
        OpenItem(node);
}

void CDriveView::OnOpenNextItem()
{
    m_bReportShown = 0;
    if (m_bItemRemoved) {
        m_bItemRemoved = 0;
        return;
    }
    m_nodeCategory = m_entryCategory;
    if (m_hintText.empty())
        m_hintText = "To view the previous item, click on the up arrow on the right side toolbar.";

    wxTreeItemId start = m_currentItem;
    if (start.IsOk() && IsTopLevel(start) && !ItemHasChildren(start)) {
        start = GetNextSibling(start);
        if (!start.IsOk())
            return;
    }
    if (!m_hFirstCategory.IsOk())
        return;
    if (!start.IsOk())
        start = m_hFirstCategory;

    // Position: a sub-category node and the item after which to look.
    wxTreeItemId category, sub, after;
    if (IsTopLevel(start)) {
        category = start;
        wxTreeItemIdValue cookie;
        sub = GetFirstChild(category, cookie);
    } else if (!HasGrandparent(start)) {
        sub = start;
        category = TopParent(sub);
    } else {
        after = start;
        sub = TopParent(start);
        category = TopParent(sub);
    }
    if (!sub.IsOk())
        return;
    const wxString categoryName = GetItemText(category);
    m_nodeCategory = categoryName;

    // The walk stays inside the start's category and passes over items that
    // have no usable path.
    while (sub.IsOk()) {
        wxTreeItemId candidate;
        if (after.IsOk()) {
            candidate = GetNextSibling(after);
        } else {
            wxTreeItemIdValue cookie;
            candidate = GetFirstChild(sub, cookie);
        }
        if (!candidate.IsOk()) {
            sub = GetNextSibling(sub);
            after = wxTreeItemId();
            continue;
        }
        m_nodePath = GetItemFullPath(categoryName, GetItemText(sub), GetItemText(candidate));
        if (!ItemHasChildren(candidate) && itemrec::HasPathSeparator(m_nodePath)) {
            ShowAsSelected(candidate);
            return;
        }
        after = candidate;
    }
}

void CDriveView::OnOpenPreviousItem()
{
    m_bReportShown = 0;
    if (!m_hFirstCategory.IsOk())
        return;
    m_hintText = "To view the next item, click on the down arrow on the right side toolbar.";
    m_hPreviousItem = m_currentItem;
    if (!m_hPreviousItem.IsOk())
        return;
    wxTreeItemId previous = GetPrevSibling(m_hPreviousItem);
    m_currentItem = previous;
    if (previous.IsOk()) {
        bool usable = false;
        if (HasGrandparent(previous) && !ItemHasChildren(previous)) {
            m_nodePath = GetItemFullPath(wxString(), wxString(), GetItemText(previous));
            usable = itemrec::HasPathSeparator(m_nodePath);
        }
        if (usable) {
            ShowAsSelected(previous);
            m_currentItem = previous;
            m_hPreviousItem = previous;
        } else {
            SelectItem(previous);
            m_currentItem = previous;
        }
        return;
    }
    wxTreeItemId parent = TopParent(m_hPreviousItem);
    if (parent.IsOk()) {
        m_currentItem = parent;
        m_hPreviousItem = parent;
        SelectItem(parent);
    } else {
        m_currentItem = m_hPreviousItem;
        SelectItem(m_hPreviousItem);
    }
}

// ------------------------------------------------------------- verification

void CDriveView::OnVerifyItemList()
{
    m_errorCount = static_cast<int>(m_catalog.m_errorItems.size());
    ClosePageDesigner();
    m_missingCount = 0;
    CVerifyDio1 report(wxGetTopLevelParent(this));
    for (wxTreeItemId category = m_hFirstCategory; category.IsOk(); category = GetNextSibling(category)) {
        const wxString categoryName = GetItemText(category);
        wxTreeItemIdValue subCookie;
        for (wxTreeItemId sub = GetFirstChild(category, subCookie); sub.IsOk(); sub = GetNextChild(category, subCookie)) {
            const wxString subName = GetItemText(sub);
            wxTreeItemIdValue itemCookie;
            for (wxTreeItemId item = GetFirstChild(sub, itemCookie); item.IsOk(); item = GetNextChild(sub, itemCookie)) {
                wxString full = GetItemFullPath(categoryName, subName, GetItemText(item));
                if (!FileExists(full))
                    ++m_missingCount;
            }
        }
    }
    report.m_missingCount = wxString::Format("%d", m_missingCount);
    report.m_errorCount = wxString::Format("%d", m_errorCount);
    if (m_missingCount > 0 || m_errorCount > 0) {
        report.ShowModal();
        return;
    }
    CAlertDialog::Show(wxString("The image list has been verified and is in good shape\n") +
                       "\nPlease press 'OK' to continue.");
}

void CDriveView::OnResetAllLabels()
{
    for (wxTreeItemId category = m_hFirstCategory; category.IsOk(); category = GetNextSibling(category)) {
        const wxString categoryName = GetItemText(category);
        wxTreeItemIdValue subCookie;
        for (wxTreeItemId sub = GetFirstChild(category, subCookie); sub.IsOk(); sub = GetNextChild(category, subCookie)) {
            const wxString subName = GetItemText(sub);
            wxTreeItemIdValue itemCookie;
            for (wxTreeItemId item = GetFirstChild(sub, itemCookie); item.IsOk(); item = GetNextChild(sub, itemCookie)) {
                wxString full = GetItemFullPath(categoryName, subName, GetItemText(item));
                wxString label = FindItemLabel(categoryName, subName, full);
                if (!label.empty() && label != full)
                    SetItemText(item, label);
            }
        }
    }
}

// ------------------------------------------------------- move marked items

void CDriveView::OnMoveMarkedItems()
{
    if (!ChooseMoveTarget("Please select the new category and subcategory for the Move operation."))
        return;
    MoveMarkedItems();
}

void CDriveView::MoveMarkedItems()
{
    // A catalog page looks names up in any line, which the line index does
    // not serve with lines that stay: there each line goes at once.
    MoveMarkedItems(m_displayKind != "CATALOGPAGE");
}

void CDriveView::MoveMarkedItems(bool linesStay)
{
    // The marks all go once the items have moved; taken off the list now,
    // each removal no longer shifts the rest of it.
    StringList entries;
    entries.swap(m_catalog.m_markedItems);
    // The items' records follow them all together, after the last one.
    std::vector<std::pair<catalog::ItemPlace, catalog::ItemPlace>> rekeys;
    rekeys.reserve(entries.size());
    m_pendingRekeys = &rekeys;
    // Each item is looked up, added and removed: through an index of the
    // lines. With linesStay the lines and handle slots of the items that
    // went close up once at the end, not at each item.
    m_catalog.BeginLineIndex(linesStay);
    if (linesStay)
        m_pendingHandles = std::make_unique<decltype(m_pendingHandles)::element_type>(m_itemHandles, m_itemHandleCount);
    // Each moved item adds its category again; the set answers whether it
    // was there without a walk over one entry per item.
    catalog::Catalog::KnownCategories known = m_catalog.CategorySet();
    for (const wxString& entry : entries) {
        SplitItemKey(entry);
        const wxString oldCategory = m_nodeCategory;
        const wxString oldSubcategory = m_nodeSubcategory;
        const wxString path = m_nodePath;
        const wxString label = FindItemLabel(oldCategory, oldSubcategory, path);
        wxTreeItemId categoryNode = FindCategoryNode(oldCategory);
        if (!categoryNode.IsOk())
            break;
        wxTreeItemId subNode = FindChildByText(categoryNode, oldSubcategory);
        if (!subNode.IsOk())
            break;

        wxTreeItemId item;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(subNode, cookie); child.IsOk(); child = GetNextChild(subNode, cookie)) {
            wxString text = GetItemText(child);
            if (text == path || text == label) {
                item = child;
                break;
            }
        }
        if (!item.IsOk())
            continue;
        m_currentKeywords = FindItemKeywords(oldCategory, oldSubcategory, path);
        m_currentDescription = FindItemDescription(oldCategory, oldSubcategory, path);
        MoveItemNode(item, oldCategory, oldSubcategory, path, m_workCategory, m_workSubcategory, label,
                     m_currentKeywords, m_currentDescription, &known);
    }
    m_catalog.EndLineIndex();
    if (m_pendingHandles) {
        m_pendingHandles->WriteBack();
        m_pendingHandles.reset();
    }
    m_pendingRekeys = nullptr;
    m_catalog.RekeyItems(rekeys);
    m_catalog.m_markedItems.clear();
}

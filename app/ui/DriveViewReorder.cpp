// Reordering the category and sub-category folders, sorting the items of a
// sub-category and the manual delete: the item record lines get a new order
// and the tree is built again from them.
#include "app/ui/DriveView.h"
#include "app/ui/ManualRemove.h"
#include "app/ui/ReOrderSubCat.h"
#include "app/ui/ReorderCat.h"
#include "catalog/CatalogFile.h"
#include "catalog/ItemLists.h"
#include "catalog/ItemOrder.h"

#include <wx/toplevel.h>

#include <algorithm>

namespace {
const char kNewOrderHint[] = "The folders are now in a new order, please verify.";
}

void CDriveView::RebuildTree(const std::function<void()>& reorder)
{
    Freeze();
    m_hintText = kNewOrderHint;
    // The catalog adds its lines again in the new order and the tree follows
    // it: the insertion lists missing and future-dated files again, and the
    // new nodes carry no marks.
    reorder();
    for (const wxString& line : m_catalog.m_itemRecords)
        TakeReorderedRecord(line);
    Thaw();
}

void CDriveView::RebuildFromReorderRecords()
{
    RebuildTree([this] { m_catalog.RebuildItems(m_reorderRecords, ItemOptions()); });
}

void CDriveView::InsertRecordsInOrder(const StringList& records)
{
    m_hintText = kNewOrderHint;
    m_catalog.AddItemLines(records, ItemOptions());
    for (const wxString& line : records) {
        wxString stripped = line;
        while (!stripped.empty() && stripped.Last() == '\n')
            stripped.RemoveLast();
        TakeReorderedRecord(stripped);
    }
}

void CDriveView::TakeReorderedRecord(const wxString& line)
{
    const auto f = catalog::SplitItemLine(line);
    m_workCategory = f[0];
    m_workSubcategory = f[1];
    m_workPath = f[2];
    m_currentKeywords = f[3];
    m_currentDescription = f[4];
    m_categoryInfo.AddCategory(m_workCategory);
}

void CDriveView::DeleteSubcategoryNode(const wxString& category, const wxString& subcategory)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId top = GetFirstChild(GetRootItem(), cookie); top.IsOk();
         top = GetNextChild(GetRootItem(), cookie)) {
        if (GetItemText(top) != category)
            continue;
        wxTreeItemIdValue inner;
        for (wxTreeItemId child = GetFirstChild(top, inner); child.IsOk(); child = GetNextChild(top, inner)) {
            if (GetItemText(child) == subcategory) {
                Delete(child);
                return;
            }
        }
    }
}

void CDriveView::OnReorderCategoryFolders()
{
    CReorderCat dialog(wxGetTopLevelParent(this));
    for (const wxString& line : m_catalog.m_itemRecords) {
        const wxString category = itemorder::LineCategory(line);
        if (line.Contains("\t"))
            dialog.AddCategory(category);
    }
    if (dialog.ShowModal() != wxID_OK)
        return;
    RebuildTree([&] { m_catalog.ReorderCategories(dialog.GetFinalOrder(), ItemOptions()); });
}

void CDriveView::OnReorderSubcategoryFolders()
{
    CReOrderSubCat dialog(wxGetTopLevelParent(this), this);
    dialog.m_categories = m_catalog.m_itemCategories;
    dialog.ShowModal();
}

void CDriveView::OnSortSubcategoryItems()
{
    const wxString prefix = m_entryCategory + "\t" + m_entrySubcategory;
    if (std::none_of(m_catalog.m_itemRecords.begin(), m_catalog.m_itemRecords.end(),
                     [&](const wxString& line) { return line.Contains(prefix); }))
        return;
    RebuildTree([this] { m_catalog.SortSubcategory(m_entryCategory, m_entrySubcategory, ItemOptions()); });
}

void CDriveView::OnManualDelete()
{
    CManualRemove dialog(wxGetTopLevelParent(this));
    for (const wxString& line : m_catalog.m_itemRecords) {
        const auto f = catalog::SplitItemLine(line);
        wxString shown = FindItemLabel(f[0], f[1], f[2]);
        if (shown.empty())
            shown = f[2];
        dialog.AddEntry(shown);
        dialog.AddParallelEntry(line);
    }
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Deleting every line leaves an empty list and an empty tree.
    m_reorderRecords = dialog.m_records;
    RebuildFromReorderRecords();
}

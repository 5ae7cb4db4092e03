// New file names for item files: one selected item under a typed name, or
// groups of items named after their sub-category and a running number. The
// file is renamed on disk first; only a rename that succeeded changes the
// item's record line and tree node.
#include "app/ui/DriveView.h"

#include "app/ui/DriveViewIds.h"
#include "catalog/ItemRecords.h"
#include "catalog/ItemRecordsMove.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ItemEntry.h"
#include "items/ItemRename.h"
#include "items/ui/RanameVia.h"
#include "items/ui/RenameOneFile.h"
#include "platform/PathUtil.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace {
const char kNotRenamed[] = "hmmmmm, the rename was not performed. Please select another name and try again\n"
                           "Please press 'OK' to continue";

// Returns false both when the system refuses the rename and when newPath is taken, since the last
// argument of wxRenameFile forbids overwriting.
bool RenameOnDisk(const wxString& oldPath, const wxString& newPath)
{
    // Keeps the toolkit from logging its own error, as the callers decide what the user is told.
    wxLogNull quiet;
    return wxRenameFile(platform::NativePath(oldPath), platform::NativePath(newPath), false);
}

}  // namespace

// Asks for the new name and checks it, then leaves the rename and its messages to
// RenameSelectedItemFile. A cancelled dialog or an empty name changes nothing.
void CDriveView::OnRenameSelectedItem()
{
    if (!m_currentItem.IsOk())
        return;
    const wxString oldPath = GetItemFullPath(m_entryCategory, m_entrySubcategory, GetItemText(m_currentItem));
    CRenameOneFile dialog(wxGetTopLevelParent(this));
    dialog.m_oldName = oldPath;
    if (dialog.ShowModal() != wxID_OK || dialog.m_newName.empty())
        return;
    // The typed text is checked before CompleteName works on it, so the user is told what is wrong
    // with it. RenameItemFile checks the completed name again.
    if (!itemrename::IsPlainFileName(dialog.m_newName)) {
        CAlertDialog::Show(wxString("The new name may not hold \"/\", \"\\\", \":\" or \"..\": ") +
                           "it names a file in the item's own folder. Please select another name and try again");
        return;
    }
    RenameSelectedItemFile(itemrename::CompleteName(dialog.m_newName, oldPath));
}

// True means that a rename was tried, even if it failed and the alert was shown. False means that
// the selected node was not one to rename: none is selected, it is a category or sub-category, it
// has children, or its path holds no separator.
bool CDriveView::RenameSelectedItemFile(const wxString& name)
{
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk() || !HasGrandparent(item) || ItemHasChildren(item))
        return false;
    const wxString oldPath = GetItemFullPath(m_entryCategory, m_entrySubcategory, GetItemText(item));
    if (!itemrec::HasPathSeparator(oldPath))
        return false;
    // The record is looked up under the names its parent nodes show, so the node must still be in
    // its place in the tree.
    const wxTreeItemId subNode = GetItemParent(item);
    const wxString subcategory = GetItemText(subNode);
    const wxString category = GetItemText(GetItemParent(subNode));
    const wxString newPath = RenameItemFile(name, oldPath, subcategory, category);
    if (newPath.empty()) {
        CAlertDialog::Show(kNotRenamed);
        return true;
    }
    // The node shows the full new path from here on, even if it showed a label before.
    SetItemText(item, newPath);
    // The rename touches neither text, so those of the page shown are carried over to the new
    // path. The m_current fields may hold the texts of another item, as rebuilding the tree fills
    // them from each line.
    m_currentDescription = m_pageDescription;
    m_currentKeywords = m_pageKeywords;
    ShowItemPage(newPath, m_currentDescription, m_currentKeywords);
    OnRefreshDisplay();
    return true;
}

// Renames within the file's own folder and returns the new path, or an empty string when nothing
// was renamed. With "C:/docs/a.jpg" and the name "b.jpg" the last separator is at 7, so the first
// 8 characters are kept and the result is "C:/docs/b.jpg". The node must be m_currentItem, which
// is stored as the handle of the changed line.
wxString CDriveView::RenameItemFile(const wxString& name, const wxString& oldPath, const wxString& subcategory,
                                    const wxString& category)
{
    const size_t separator = itemrename::LastSeparator(oldPath);
    // A separator at 0 is refused too, so a file directly under "/" is not renamed.
    if (separator == wxString::npos || separator == 0 || !itemrename::IsPlainFileName(name))
        return wxString();
    const wxString newPath = oldPath.Left(separator + 1) + name;
    if (FileExists(newPath)) {
        CAlertDialog::Show(wxString("The item name you have selected already exist. ") +
                           "Please select another name and try again\n" + "Please press 'OK' to continue");
        return wxString();
    }
    // The label is found by the old path, so it is read before the record line takes the new one.
    const wxString label = FindItemLabel(category, subcategory, oldPath);
    if (!RenameOnDisk(oldPath, newPath))
        return wxString();
    ReplaceRenamedItemRecord(category, subcategory, label, oldPath, newPath, m_currentItem);
    return newPath;
}

// Carries a finished rename over to the catalog and the handle table. It must follow the rename on
// disk, or the line would name a file that is not there.
void CDriveView::ReplaceRenamedItemRecord(const wxString& category, const wxString& subcategory,
                                          const wxString& label, const wxString& oldPath, const wxString& newPath,
                                          const wxTreeItemId& node)
{
    // The line goes to the end of the list; its handle slot (ItemMoved) and
    // the entries of the lists kept in step with the lines follow it.
    m_movedSlot = -1;
    // The slot comes from m_movedSlot and not from the returned line number: in a full table a
    // line moved past the last slot takes that last slot, so the two can differ.
    if (m_catalog.RenameItemPath(category, subcategory, label, oldPath, newPath) >= 0 && node.IsOk())
        ItemHandles(m_itemHandleCapacity).Set(m_movedSlot, node);
}

// ------------------------------------------------------------- group renames

wxString CDriveView::RenameFileToSubcategoryName(const wxString& pattern, const wxString& path,
                                                 const wxString& subcategory, const wxString& category)
{
    const wxString extension = itemrename::PatternExtension(pattern);
    // Skips files whose path lacks the pattern's extension; upper and lower case count as
    // different. The sub-category becomes part of the file name, so it must be a plain name
    // itself.
    if (extension.empty() || !path.Contains(extension) || !itemrename::IsPlainFileName(subcategory))
        return wxString();
    // The counter is handed over with a test for existing files, so that a number already used on
    // disk can be passed over.
    const wxString newPath = itemrename::NextNumberedPath(path, subcategory, extension, m_renameCounter,
                                                          [this](const wxString& p) { return FileExists(p); });
    const wxString label = FindItemLabel(category, subcategory, path);
    if (!RenameOnDisk(path, newPath))
        return wxString();
    ReplaceRenamedItemRecord(category, subcategory, label, path, newPath, m_renamingNode);
    return newPath;
}

// Walks the items of one sub-category in tree order and numbers them from 1. When all are renamed,
// an item that already bears the name is kept but uses up a number: if the first of two items is
// such a one, the second starts at 2. With onlyMarked it is the unmarked items that use up
// numbers.
void CDriveView::RenameSubcategoryNodes(const wxString& pattern, const wxTreeItemId& categoryNode,
                                        const wxTreeItemId& subNode, bool onlyMarked)
{
    const wxString category = GetItemText(categoryNode);
    const wxString subcategory = GetItemText(subNode);
    m_renameCounter = 1;
    wxTreeItemIdValue cookie;
    wxTreeItemId item = GetFirstChild(subNode, cookie);
    while (item.IsOk()) {
        // The next node is fetched before the current one is worked on, so the walk does not
        // depend on what the rename does to it.
        const wxTreeItemId next = GetNextChild(subNode, cookie);
        const wxString path = GetItemFullPath(category, subcategory, GetItemText(item));
        // The whole path is tested, folders included.
        const bool named = path.Contains(subcategory);
        // IsItemMarked overwrites m_nodeCategory, m_nodeSubcategory and m_nodePath while it
        // searches, so the names needed here are kept in locals.
        if (onlyMarked && !IsItemMarked(path)) {
            ++m_renameCounter;
        } else if (!named) {
            // Tells RenameFileToSubcategoryName which node the changed line belongs to, as the
            // selected item may be another one. It is cleared at once so that no later rename
            // picks up this node.
            m_renamingNode = item;
            const wxString newPath = RenameFileToSubcategoryName(pattern, path, subcategory, category);
            m_renamingNode = wxTreeItemId();
            if (!newPath.empty())
                SetItemText(item, newPath);
        } else if (!onlyMarked) {
            ++m_renameCounter;
        }
        item = next;
    }
}

// Numbering starts again in each sub-category. Files that could not be renamed are passed over
// without a message, and the result is true regardless.
bool CDriveView::RenameAllItems(const wxString& pattern)
{
    for (wxTreeItemId category = m_hFirstCategory; category.IsOk(); category = GetNextSibling(category)) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId sub = GetFirstChild(category, cookie); sub.IsOk(); sub = GetNextChild(category, cookie))
            RenameSubcategoryNodes(pattern, category, sub, false);
    }
    return true;
}

bool CDriveView::RenameMarkedItems(const wxString& pattern)
{
    for (wxTreeItemId category = m_hFirstCategory; category.IsOk(); category = GetNextSibling(category)) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId sub = GetFirstChild(category, cookie); sub.IsOk(); sub = GetNextChild(category, cookie))
            RenameSubcategoryNodes(pattern, category, sub, true);
    }
    return true;
}

bool CDriveView::RenameSubcategoryItems(const wxString& pattern)
{
    // The sub-category of the selected item, or the selected sub-category
    // itself; a category node names no single sub-category.
    const wxTreeItemId item = m_currentItem;
    if (!item.IsOk() || IsTopLevel(item))
        return false;
    // An item has two levels above it and gives its parent; a sub-category has only its category
    // above it and stands for itself.
    const wxTreeItemId subNode = HasGrandparent(item) ? GetItemParent(item) : item;
    RenameSubcategoryNodes(pattern, GetItemParent(subNode), subNode, false);
    return true;
}

// Shared by the three group commands, which differ in caption and in the member function passed.
// Its result is not looked at, so the display is refreshed even if nothing was renamed.
void CDriveView::RunGroupRename(const wxString& caption, bool (CDriveView::*rename)(const wxString&))
{
    CRanameVia dialog(wxGetTopLevelParent(this));
    dialog.m_captionText = caption;
    if (dialog.ShowModal() != wxID_OK || dialog.m_extension.empty())
        return;
    (this->*rename)(dialog.m_extension);
    OnRefreshDisplay();
}

void CDriveView::OnRenameAllItems()
{
    RunGroupRename("Rename All Items Using Subfolder Names.", &CDriveView::RenameAllItems);
}

void CDriveView::OnRenameSubcategoryItems()
{
    RunGroupRename("Rename Current Subcategory Items.", &CDriveView::RenameSubcategoryItems);
}

void CDriveView::OnRenameMarkedItems()
{
    RunGroupRename("Rename Mark Items Only.", &CDriveView::RenameMarkedItems);
}

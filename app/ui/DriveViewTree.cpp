// The catalog tree: record builders, node kinds and pictures, the file checks
// made at insertion, the record finders and the selection change.
#include "platform/ResourcePath.h"
#include "app/ui/DriveView.h"
#include "app/ui/CommandTable.h"
#include "app/ui/DriveViewIds.h"
#include "catalog/ItemRecords.h"
#include "platform/PathUtil.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "platform/ui/ImageStrip.h"
#include "orders/ui/SummeryDia.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

struct CategoryImages
{
    const char* name;
    int image;
    int selected;
};

// Built-in categories with their own pictures; names compare exactly.
constexpr CategoryImages kCategoryImages[] = {
    {"Real Estate Papers, Deeds, Titles, Mortgage", IMG_ENVELOPE, IMG_ENVELOPE},
    {"Legal Documents, Law Office Records", IMG_SCALES, IMG_SCALES},
    {"General Tax Records", IMG_TAX, IMG_TAX},
    {"Residential", IMG_HOUSE, IMG_HOUSE},
    {"Rental Contracts for Landlords and Tentants", IMG_HOUSE, IMG_HOUSE},
    {"Finacial and Investment Documents", IMG_CHART, IMG_CHART},
    {"Insurance Documents", IMG_BANKNOTES, IMG_BANKNOTES},
    {"Business Receipts and Sales Records", IMG_BINDERS, IMG_BINDERS},
    {"General Documents and Papers", IMG_OPEN_FOLDER, IMG_SUBCATEGORY},
};

void CategoryImagePair(const wxString& category, int& image, int& selected)
{
    for (const auto& c : kCategoryImages) {
        if (category == c.name) {
            image = c.image;
            selected = c.selected;
            return;
        }
    }
    image = IMG_BOOK;
    selected = IMG_OPEN_BOOK;
}

const wxColour kNewCategoryBackground(249, 211, 134);

} // namespace

// While a file is read every item would otherwise look up its category node,
// its sub-category node and its full path by walking all nodes and lines met
// so far. The answers are the same first matches the walks give: nodes are
// only appended and lines only added at the end during a load.
struct CDriveView::LoadIndex
{
    explicit LoadIndex(const StringList& lines) : names(lines) {}

    itemrec::NameLineIndex names;
    // Category nodes from the first category node on, first of each name;
    // read again when the first category node changes.
    std::unordered_map<std::wstring, wxTreeItemId> categories;
    wxTreeItemId categoriesFrom;
    bool categoriesRead = false;
    // Sub-category nodes of each category node read so far, first of each name.
    std::unordered_map<void*, std::unordered_map<std::wstring, wxTreeItemId>> subcategories;
    // The record lines, for a merge's check for a line already present.
    std::unordered_set<std::wstring> lines;
    size_t linesRead = 0;

    wxTreeItemId Subcategory(CDriveView& tree, const wxTreeItemId& parent, const wxString& text)
    {
        auto [it, added] = subcategories.try_emplace(parent.GetID());
        if (added) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
                 child = tree.GetNextChild(parent, cookie))
                it->second.emplace(tree.GetItemText(child).ToStdWstring(), child);
        }
        auto found = it->second.find(text.ToStdWstring());
        return found == it->second.end() ? wxTreeItemId() : found->second;
    }
    void AddSubcategory(const wxTreeItemId& parent, const wxString& text, const wxTreeItemId& node)
    {
        auto it = subcategories.find(parent.GetID());
        if (it != subcategories.end())
            it->second.emplace(text.ToStdWstring(), node);
    }
    bool HasLine(const StringList& all, const wxString& line)
    {
        if (all.size() < linesRead) {
            lines.clear();
            linesRead = 0;
        }
        for (; linesRead < all.size(); ++linesRead)
            lines.insert(all[linesRead].ToStdWstring());
        return lines.count(line.ToStdWstring()) != 0;
    }
};

void CDriveView::BeginLoadIndex()
{
    EndLoadIndex();
    m_pLoadIndex = new LoadIndex(m_catalog.m_itemRecords);
}

void CDriveView::EndLoadIndex()
{
    delete m_pLoadIndex;
    m_pLoadIndex = nullptr;
}

int CDriveView::FindNamedLine(const wxString& category, const wxString& subcategory, const wxString& name, int after)
{
    if (m_pLoadIndex)
        return m_pLoadIndex->names.Find(category, subcategory, name, after);
    wxString prefix;
    prefix << category << '\t' << subcategory << '\t';
    return itemrec::FindLineWithName(m_catalog.m_itemRecords, prefix, name, after);
}

// ---------------------------------------------------------------- tree set-up

void CDriveView::InitTree()
{
    if (!GetRootItem().IsOk())
        AddRoot(wxString());
    Bind(wxEVT_TREE_SEL_CHANGED, &CDriveView::OnSelChanged, this);
    Bind(wxEVT_TREE_DELETE_ITEM, &CDriveView::OnNodeDeleted, this);

}

void CDriveView::LoadTreeImages()
{
    delete m_treeImages;
    m_treeImages = LoadImageStrip(MoxResourcePath("tree/TreeImages.png"), 16, IMG_COUNT);
    SetImageList(m_treeImages);
}

// --------------------------------------------------------------- tree helpers

bool CDriveView::IsTopLevel(const wxTreeItemId& node)
{
    if (!node.IsOk() || node == GetRootItem())
        return false;
    return GetItemParent(node) == GetRootItem();
}

wxTreeItemId CDriveView::TopParent(const wxTreeItemId& node)
{
    // The parent a node has in the catalog's sense: none for top-level nodes.
    if (!node.IsOk() || node == GetRootItem())
        return wxTreeItemId();
    wxTreeItemId parent = GetItemParent(node);
    if (parent == GetRootItem())
        return wxTreeItemId();
    return parent;
}

bool CDriveView::HasGrandparent(const wxTreeItemId& node)
{
    return TopParent(TopParent(node)).IsOk();
}

wxTreeItemId CDriveView::FindChildByText(const wxTreeItemId& parent, const wxString& text)
{
    if (!parent.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
        if (GetItemText(child) == text)
            return child;
    return wxTreeItemId();
}

wxTreeItemId CDriveView::FindCategoryNode(const wxString& category)
{
    wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return wxTreeItemId();
    if (m_pLoadIndex && m_pLoadIndex->categoriesRead && m_pLoadIndex->categoriesFrom == m_hFirstCategory) {
        auto it = m_pLoadIndex->categories.find(category.ToStdWstring());
        return it == m_pLoadIndex->categories.end() ? wxTreeItemId() : it->second;
    }
    wxTreeItemIdValue cookie;
    wxTreeItemId node = GetFirstChild(root, cookie);
    if (m_hFirstCategory.IsOk()) {
        // Walk from the first category node on.
        while (node.IsOk() && node != m_hFirstCategory)
            node = GetNextChild(root, cookie);
        if (!node.IsOk())
            node = GetFirstChild(root, cookie);
    }
    if (m_pLoadIndex) {
        // The same walk, kept for the rest of the load.
        LoadIndex& index = *m_pLoadIndex;
        index.categories.clear();
        for (; node.IsOk(); node = GetNextChild(root, cookie))
            index.categories.emplace(GetItemText(node).ToStdWstring(), node);
        index.categoriesFrom = m_hFirstCategory;
        index.categoriesRead = true;
        auto it = index.categories.find(category.ToStdWstring());
        return it == index.categories.end() ? wxTreeItemId() : it->second;
    }
    for (; node.IsOk(); node = GetNextChild(root, cookie))
        if (GetItemText(node) == category)
            return node;
    return wxTreeItemId();
}

void CDriveView::DeleteLeafNode(wxTreeItemId node)
{
    if (!node.IsOk() || ItemHasChildren(node))
        return;
    Delete(node);
}

void CDriveView::OnNodeDeleted(wxTreeEvent& event)
{
    // Sent for the node and for each node below it, before each goes.
    const wxTreeItemId node = event.GetItem();
    wxTreeItemId* kept[] = {&m_currentItem, &m_currentCategoryNode, &m_currentSubcategoryNode,
                            &m_hFirstCategory, &m_hPreviousItem};
    for (wxTreeItemId* id : kept)
        if (*id == node)
            *id = wxTreeItemId();
    event.Skip();
}

void CDriveView::SetItemImages(const wxTreeItemId& node, int image)
{
    SetItemImage(node, image, wxTreeItemIcon_Normal);
    SetItemImage(node, image, wxTreeItemIcon_Selected);
}

wxTreeItemId CDriveView::InsertCategoryNode(const wxString& category)
{
    if (!GetRootItem().IsOk())
        AddRoot(wxString());
    int image = IMG_BOOK, selected = IMG_OPEN_BOOK;
    CategoryImagePair(category, image, selected);
    wxTreeItemId node = AppendItem(GetRootItem(), category, image, selected);
    // Appended last, the node is past the first category node of any walk.
    if (m_pLoadIndex && m_pLoadIndex->categoriesRead)
        m_pLoadIndex->categories.emplace(category.ToStdWstring(), node);
    return node;
}

bool CDriveView::RunExteriorHook(const wxString& category, const wxString& subcategory, const wxString& path)
{
    if (subcategory != "Exterior" || !itemrec::ContainsAfter(path, ".jpg", 2))
        return false;
    CSummeryDia holder(m_catalog);
    holder.SetRecordValue(category, "Exterior", path);
    return true;
}

wxString CDriveView::NodeTextFor(const wxString& category, const wxString& subcategory,
                                 const wxString& path, const wxString& label)
{
    if (!label.empty())
        return label;
    return GetItemFullPath(category, subcategory, path);
}

int CDriveView::CheckInsertedItem(const wxString& category, const wxString& subcategory,
                                  const wxString& nodeText, const wxString* knownPath)
{
    // The full path is looked up once; the tree key is made from it and the
    // node's parents, as GetItemKey would.
    wxString fullPath = knownPath ? *knownPath : GetItemFullPath(category, subcategory, nodeText);
    m_nodeSubcategory = subcategory;
    m_nodeCategory = category;
    m_nodePath = fullPath;
    switch (itemrec::CheckItemFile(fullPath)) {
    case itemrec::ItemFileState::Missing:
        m_catalog.m_missingItems.push_back(itemrec::MakeTreeKey(category, subcategory, fullPath));
        return IMG_MISSING;
    case itemrec::ItemFileState::FutureDated:
        m_catalog.m_errorItems.push_back(itemrec::MakeTreeKey(category, subcategory, fullPath));
        return IMG_ERROR;
    case itemrec::ItemFileState::Present:
        break;
    }
    return IMG_ITEM;
}

// ------------------------------------------------------------------- builders

void CDriveView::AddInsertedItemHandle(const wxTreeItemId& item)
{
    if (AddItemHandle(item)) {
        m_bHandleTableFullShown = false;
        return;
    }
    // The item stays in the list and the tree; only the lookups by record
    // line cannot reach it. Said once, not for every item of a long load.
    if (m_bHandleTableFullShown)
        return;
    m_bHandleTableFullShown = true;
    CAlertDialog::Show(wxString::Format("The item list already holds %d items, the most it can keep track of.\n", m_itemHandleCapacity) +
                       "Items added beyond that number stay in the list but cannot be selected by the page designer.");
}

bool CDriveView::PrepareItemRecord(const wxString& category, const wxString& subcategory, const wxString& path,
                                   const wxString& labelText, const wxString& keywords,
                                   const wxString& description, wxString& label)
{
    if (category.empty() || subcategory.empty() || path.empty())
        return false;
    label = itemrec::CleanField(labelText);
    RunExteriorHook(category, subcategory, path);
    m_lineBuffer = itemrec::BuildRecordLine(category, subcategory, path, label, keywords, description);
    return true;
}

wxTreeItemId CDriveView::AddItem(const wxString& category, const wxString& subcategory, const wxString& path,
                                 const wxString& label, const wxString& keywords, const wxString& description,
                                 catalog::Catalog::KnownCategories* known)
{
    if (category.empty() || subcategory.empty() || path.empty())
        return wxTreeItemId();
    if (m_catalog.AddItemCategory(category, subcategory, known))
        return InsertItemRecord(category, subcategory, path, label, keywords, description);
    return InsertItemNewCategory(category, subcategory, path, label, keywords, description);
}

wxTreeItemId CDriveView::InsertItemNewCategory(const wxString& category, const wxString& subcategory,
                                               const wxString& path, const wxString& labelText,
                                               const wxString& keywords, const wxString& description)
{
    wxString label;
    if (!PrepareItemRecord(category, subcategory, path, labelText, keywords, description, label))
        return wxTreeItemId();
    m_catalog.m_itemRecords.push_back(m_lineBuffer);
    m_catalog.m_bCatalogModified = 1;

    wxString nodeText = NodeTextFor(category, subcategory, path, label);
    RunExteriorHook(category, subcategory, nodeText);

    wxTreeItemId categoryNode = InsertCategoryNode(category);
    wxTreeItemId subNode = AppendItem(categoryNode, subcategory, IMG_SUBCATEGORY, IMG_SUBCATEGORY);
    wxTreeItemId item = AppendItem(subNode, nodeText, IMG_ITEM, IMG_ITEM);

    wxTreeItemIdValue cookie;
    if (m_bSelectFirstNode) {
        m_hFirstCategory = GetFirstChild(GetRootItem(), cookie);
        m_bSelectFirstNode = 0;
        SelectItem(m_hFirstCategory);
    } else if (!m_hFirstCategory.IsOk()) {
        // The searches start at the first category node: a tree that has
        // nodes always has one.
        m_hFirstCategory = GetFirstChild(GetRootItem(), cookie);
    }

    AddInsertedItemHandle(item);
    Expand(categoryNode);
    SetItemBold(categoryNode, true);
    // Checked after the selection above, whose handler may look at the
    // item's entry; a new category comes seldom, so the picture is set here.
    const int image = CheckInsertedItem(category, subcategory, nodeText);
    if (image != IMG_ITEM)
        SetItemImages(item, image);
    m_catalog.m_bCatalogModified = 1;
    SetBackgroundColour(kNewCategoryBackground);
    Refresh();
    return item;
}

wxTreeItemId CDriveView::InsertItemRecord(const wxString& category, const wxString& subcategory,
                                          const wxString& path, const wxString& labelText,
                                          const wxString& keywords, const wxString& description)
{
    wxString label;
    if (!PrepareItemRecord(category, subcategory, path, labelText, keywords, description, label))
        return wxTreeItemId();
    wxTreeItemId savedFirst = m_hFirstCategory;

    // During a merge every line is compared with the new one; a label's
    // full path is looked up in the same walk.
    wxString mergedPath;
    bool haveMergedPath = false;
    if (m_catalog.m_bMergeLoad) {
        const bool lookUp = !label.empty() && !platform::IsAbsolutePath(label);
        int found = -1;
        if (m_pLoadIndex) {
            if (m_pLoadIndex->HasLine(m_catalog.m_itemRecords, m_lineBuffer))
                return savedFirst;
            if (lookUp)
                found = FindNamedLine(category, subcategory, label, 12);
        } else {
            wxString prefix = category + "\t" + subcategory + "\t";
            for (size_t i = 0; i < m_catalog.m_itemRecords.size(); ++i) {
                const wxString& line = m_catalog.m_itemRecords[i];
                if (line == m_lineBuffer)
                    return savedFirst;
                if (lookUp && found < 0 && line.find(prefix) != wxString::npos &&
                    itemrec::ContainsAfter(line, label, 12))
                    found = static_cast<int>(i);
            }
        }
        if (lookUp && found >= 0) {
            mergedPath = itemrec::LinePath(m_catalog.m_itemRecords[static_cast<size_t>(found)]);
            haveMergedPath = true;
        } else if (lookUp && itemrec::ContainsAfter(m_lineBuffer, label, 12)) {
            // The new line, appended last, is the first to hold the label.
            mergedPath = itemrec::LinePath(m_lineBuffer);
            haveMergedPath = true;
        }
        if (haveMergedPath) {
            m_entryCategory = category;
            m_entrySubcategory = subcategory;
        }
    }

    wxTreeItemId categoryNode = FindCategoryNode(category);
    if (!categoryNode.IsOk()) {
        // A category whose node was removed: build it again rather than
        // keep a line that no node shows.
        return InsertItemNewCategory(category, subcategory, path, label, keywords, description);
    }
    m_catalog.m_itemRecords.push_back(m_lineBuffer);

    wxTreeItemId subNode = m_pLoadIndex ? m_pLoadIndex->Subcategory(*this, categoryNode, subcategory)
                                        : FindChildByText(categoryNode, subcategory);
    wxString nodeText = NodeTextFor(category, subcategory, path, label);
    if (!subNode.IsOk()) {
        subNode = AppendItem(categoryNode, subcategory, IMG_SUBCATEGORY, IMG_SUBCATEGORY);
        if (m_pLoadIndex)
            m_pLoadIndex->AddSubcategory(categoryNode, subcategory, subNode);
    }
    // The item's file is checked before its node is made, so the node gets
    // its picture with it: changing a picture afterwards measures the node's
    // text again, which costs more than all else an item needs.
    const int image = CheckInsertedItem(category, subcategory, nodeText, haveMergedPath ? &mergedPath : nullptr);
    wxTreeItemId item = AppendItem(subNode, nodeText, image, image);

    AddInsertedItemHandle(item);
    if (savedFirst.IsOk())
        Expand(savedFirst);
    m_catalog.m_bCatalogModified = 1;
    return item;
}

void CDriveView::ReplaceItemRecord(const wxString& category, const wxString& subcategory,
                                   const wxString& path, const wxString& label,
                                   const wxString& keywords, const wxString& description)
{
    if (category.empty() || subcategory.empty() || path.empty())
        return;
    m_lineBuffer = itemrec::BuildRecordLine(category, subcategory, path, label, keywords, description);
    int index = itemrec::FindLine(m_catalog.m_itemRecords, itemrec::MakeTreeKey(category, subcategory, path));
    if (index < 0)
        return;
    itemrec::HandleTable<wxTreeItemId, kItemHandleCapacity>{m_itemHandles, m_itemHandleCount, m_itemHandleCapacity}
        .Set(index, m_currentItem);
    m_catalog.m_itemRecords[static_cast<size_t>(index)] = m_lineBuffer;
}

// ------------------------------------------------------------ record finders

wxString CDriveView::GetRecordField(const wxString& record, int n)
{
    wxString field = itemrec::GetRecordField(record, n);
    if (n > 0 || record.find('\t') == wxString::npos)
        m_lineBuffer = field;
    return field;
}

wxString CDriveView::FindItemKeywords(const wxString& category, const wxString& subcategory, const wxString& name)
{
    return itemrec::FindItemField(m_catalog.m_itemRecords, category, subcategory, name, 3);
}

wxString CDriveView::FindItemDescription(const wxString& category, const wxString& subcategory, const wxString& name)
{
    return itemrec::FindItemField(m_catalog.m_itemRecords, category, subcategory, name, 4);
}

wxString CDriveView::GetItemKey(const wxTreeItemId& node)
{
    wxTreeItemId parent = TopParent(node);
    if (!parent.IsOk())
        return wxString();
    m_nodeSubcategory = GetItemText(parent);
    wxTreeItemId grand = TopParent(parent);
    m_nodeCategory = grand.IsOk() ? GetItemText(grand) : wxString();
    m_nodePath = GetItemFullPath(m_nodeCategory, m_nodeSubcategory, GetItemText(node));
    if (!itemrec::HasPathSeparator(m_nodePath))
        return wxString();
    return itemrec::MakeTreeKey(m_nodeCategory, m_nodeSubcategory, m_nodePath);
}

int CDriveView::SplitItemKey(const wxString& key)
{
    itemrec::KeyParts parts = itemrec::SplitItemKey(key);
    m_nodeCategory = parts.category;
    m_nodeSubcategory = parts.subcategory;
    m_nodePath = parts.path;
    return 1;
}

bool CDriveView::IsItemMarked(const wxString& path)
{
    for (const wxString& entry : m_catalog.m_markedItems) {
        SplitItemKey(entry);
        if (m_nodePath == path)
            return true;
    }
    return false;
}

bool CDriveView::FileExists(const wxString& path) { return itemrec::FileExists(path); }

long CDriveView::FindFileSize(const wxString& path) { return itemrec::FindFileSize(path); }

int CDriveView::CheckItemFileDate(const wxString& path) { return itemrec::CheckItemFileDate(path); }

wxString CDriveView::ExtractFileName(const wxString& path) { return platform::FileNamePart(path); }

wxString CDriveView::FindRecordPrefix(const wxString& text)
{
    return ::FindRecordPrefix(m_catalog.m_settingsRecords, text, &m_lineBuffer);
}

wxString CDriveView::GetTreeItemText(const wxTreeItemId& node)
{
    return node.IsOk() ? GetItemText(node) : wxString();
}

// ---------------------------------------------------------- selection change

void CDriveView::OnSelChanged(wxTreeEvent& event)
{
    wxTreeItemId node = event.GetItem();
    if (m_bClosing || !node.IsOk() || node == GetRootItem())
        return;
    m_currentItem = node;
    SetWorkingText("Selected item has changed to " + GetItemText(node));

    wxTreeItemId parent = TopParent(node);
    wxTreeItemId grand = TopParent(parent);
    if (!ItemHasChildren(node) && grand.IsOk()) {
        m_entrySubcategory = GetItemText(parent);
        wxString category = GetItemText(grand);
        if (!category.empty())
            m_entryCategory = category;
        m_currentSubcategoryNode = parent;
        m_currentCategoryNode = grand;
        m_hintText = category + " - " + m_entrySubcategory;
        m_currentOwnerPrefix = category + m_entrySubcategory;
    } else if (!parent.IsOk()) {
        wxString category = GetItemText(node);
        if (!category.empty())
            m_entryCategory = category;
        m_currentCategoryNode = node;
        wxTreeItemIdValue cookie;
        m_currentSubcategoryNode = GetFirstChild(node, cookie);
        m_entrySubcategory = m_currentSubcategoryNode.IsOk() ? GetItemText(m_currentSubcategoryNode) : wxString();
    } else {
        m_entrySubcategory = GetItemText(node);
        wxString category = GetItemText(parent);
        if (!category.empty())
            m_entryCategory = category;
        m_currentSubcategoryNode = node;
        m_currentCategoryNode = parent;
    }
    OpenItem(node);
    // A category or sub-category names no file: the pane leaves the page
    // of the item selected before for the catalog's start page.
    if (ItemHasChildren(node) || !grand.IsOk())
        ShowCatalogStartPage();
    OnViewPageThumbnail();
}

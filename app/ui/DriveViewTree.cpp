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

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <string_view>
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

// While a file is read every item would otherwise look up its category node
// and its sub-category node by walking all nodes met so far. The answers are
// the same first matches the walks give: nodes are only appended during a
// load. The catalog keeps the same kind of index over its record lines.
struct CDriveView::LoadIndex
{
    // Names to nodes, looked up by a node's text where it is. An own hash:
    // the standard one for strings makes a map of up to twenty names compare
    // the name with every key rather than hash it, and an item looks up two.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>()(name); }
    };
    using Names = std::unordered_map<std::wstring, wxTreeItemId, NameHash, std::equal_to<>>;
    static std::wstring_view View(const wxString& text) { return std::wstring_view(text.wx_str(), text.length()); }
    static wxTreeItemId Find(const Names& names, const wxString& text)
    {
        const auto found = names.find(View(text));
        return found == names.end() ? wxTreeItemId() : found->second;
    }

    // Category nodes from the first category node on, first of each name;
    // read again when the first category node changes.
    Names categories;
    wxTreeItemId categoriesFrom;
    bool categoriesRead = false;
    // Sub-category nodes of each category node read so far, first of each name.
    std::unordered_map<void*, Names> subcategories;
    // An item was added: the line buffer takes the last line when the load
    // ends rather than a copy of every line on the way.
    bool lineAdded = false;

    wxTreeItemId Subcategory(CDriveView& tree, const wxTreeItemId& parent, const wxString& text)
    {
        auto [it, added] = subcategories.try_emplace(parent.GetID());
        if (added) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
                 child = tree.GetNextChild(parent, cookie))
                it->second.emplace(tree.GetItemText(child).ToStdWstring(), child);
        }
        return Find(it->second, text);
    }
    void AddSubcategory(const wxTreeItemId& parent, const wxString& text, const wxTreeItemId& node)
    {
        auto it = subcategories.find(parent.GetID());
        if (it != subcategories.end())
            it->second.emplace(text.ToStdWstring(), node);
    }
};

void CDriveView::BeginLoadIndex()
{
    EndLoadIndex();
    m_pLoadIndex = new LoadIndex;
    m_catalog.BeginBulkAdd();
}

void CDriveView::EndLoadIndex()
{
    if (m_pLoadIndex) {
        m_catalog.EndBulkAdd();
        if (m_pLoadIndex->lineAdded && !m_catalog.m_itemRecords.empty())
            m_lineBuffer = m_catalog.m_itemRecords.back();
    }
    delete m_pLoadIndex;
    m_pLoadIndex = nullptr;
}

int CDriveView::FindNamedLine(const wxString& category, const wxString& subcategory, const wxString& name, int after)
{
    return m_catalog.FindNamedLine(category, subcategory, name, after);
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
    if (m_pLoadIndex && m_pLoadIndex->categoriesRead && m_pLoadIndex->categoriesFrom == m_hFirstCategory)
        return LoadIndex::Find(m_pLoadIndex->categories, category);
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
        return LoadIndex::Find(index.categories, category);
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

void CDriveView::ForgetNode(const wxTreeItemId& node)
{
    wxTreeItemId* kept[] = {&m_currentItem, &m_currentCategoryNode, &m_currentSubcategoryNode,
                            &m_hFirstCategory, &m_hPreviousItem};
    for (wxTreeItemId* id : kept)
        if (*id == node)
            *id = wxTreeItemId();
}

void CDriveView::OnNodeDeleted(wxTreeEvent& event)
{
    // Sent for the node and for each node below it, before each goes.
    ForgetNode(event.GetItem());
    event.Skip();
}

namespace {

// While the whole tree is emptied, the delete event of each node is taken
// first in line and only the view's own handling is done: passed along, each
// of thousands of events would be searched for and sent up through every
// window above the tree, and nothing there handles it.
class NodeDeletionSink : public wxEvtHandler
{
public:
    explicit NodeDeletionSink(std::function<void(const wxTreeItemId&)> deleted) : m_deleted(std::move(deleted)) {}

    bool ProcessEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_TREE_DELETE_ITEM)
            return wxEvtHandler::ProcessEvent(event);
        m_deleted(static_cast<wxTreeEvent&>(event).GetItem());
        return true;
    }

private:
    std::function<void(const wxTreeItemId&)> m_deleted;
};

}  // namespace

void CDriveView::DeleteAllNodes()
{
    NodeDeletionSink sink([this](const wxTreeItemId& node) { ForgetNode(node); });
    PushEventHandler(&sink);
    struct Pop
    {
        wxWindow& window;
        ~Pop() { window.PopEventHandler(false); }
    } pop{*this};
    DeleteAllItems();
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
    // A wide literal: a narrow one is converted for every item added.
    if (subcategory != L"Exterior" || !itemrec::ContainsAfter(path, ".jpg", 2))
        return false;
    SetPropertyRecordValue(m_catalog.m_propertyRecords, category, "Exterior", path);
    return true;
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

catalog::AddItemOptions CDriveView::ItemOptions(catalog::Catalog::KnownCategories* known)
{
    catalog::AddItemOptions options;
    options.exterior = [this](const wxString& category, const wxString& subcategory, const wxString& path) {
        RunExteriorHook(category, subcategory, path);
    };
    options.known = known;
    options.anyLine = m_displayKind == L"CATALOGPAGE";
    return options;
}

wxTreeItemId CDriveView::AddedNodeOf(const std::function<catalog::AddOutcome()>& add)
{
    const wxTreeItemId first = m_hFirstCategory;
    m_addedNode = wxTreeItemId();
    switch (add()) {
    case catalog::AddOutcome::Added:
        return m_addedNode;
    case catalog::AddOutcome::Duplicate:
        return first;
    case catalog::AddOutcome::Refused:
        break;
    }
    return wxTreeItemId();
}

wxTreeItemId CDriveView::AddItem(const wxString& category, const wxString& subcategory, const wxString& path,
                                 const wxString& label, const wxString& keywords, const wxString& description,
                                 catalog::Catalog::KnownCategories* known, wxString* readLine)
{
    // Passed by reference: the add's own closure is too large for the
    // function's inline room, and a file read adds thousands of items.
    const auto add = [&] {
        catalog::AddItemOptions options = ItemOptions(known);
        options.readLine = readLine;
        return m_catalog.AddItem(category, subcategory, path, label, keywords, description, options);
    };
    return AddedNodeOf(std::cref(add));
}

wxTreeItemId CDriveView::InsertItemNewCategory(const wxString& category, const wxString& subcategory,
                                               const wxString& path, const wxString& label,
                                               const wxString& keywords, const wxString& description)
{
    return AddedNodeOf([&] {
        return m_catalog.AppendItemLine(category, subcategory, path, label, keywords, description, false,
                                        ItemOptions());
    });
}

wxTreeItemId CDriveView::InsertItemRecord(const wxString& category, const wxString& subcategory,
                                          const wxString& path, const wxString& label,
                                          const wxString& keywords, const wxString& description)
{
    return AddedNodeOf([&] {
        return m_catalog.AppendItemLine(category, subcategory, path, label, keywords, description, true,
                                        ItemOptions());
    });
}

void CDriveView::ItemAdded(int /*line*/, const catalog::AddedItem& item)
{
    // The line appended last; while the lines of moved items stay, gone,
    // its number is not its position.
    if (m_pLoadIndex)
        m_pLoadIndex->lineAdded = true;
    else
        m_lineBuffer = m_catalog.m_itemRecords.back();
    wxTreeItemId categoryNode = item.knownCategory ? FindCategoryNode(item.category) : wxTreeItemId();
    const bool selects = !categoryNode.IsOk() && m_bSelectFirstNode;
    if (categoryNode.IsOk()) {
        m_addedNode = BuildItemNode(categoryNode, item);
    } else {
        // A category whose node was removed is built again rather than keep
        // a line that no node shows; it is told the label as a new one is.
        if (item.knownCategory)
            RunExteriorHook(item.category, item.subcategory, item.nodeText);
        m_addedNode = BuildNewCategoryNodes(item);
    }
    // The look-ups of the item's path leave its folder as the entry's one
    // (over what selecting the first category took), unless the names
    // looked up were full paths.
    const bool lookedUpPath = item.label.empty() && !platform::IsAbsolutePath(item.path);
    if (!platform::IsAbsolutePath(item.nodeText) || (lookedUpPath && !selects)) {
        m_entryCategory = item.category;
        m_entrySubcategory = item.subcategory;
    }
    m_nodeCategory = item.category;
    m_nodeSubcategory = item.subcategory;
    m_nodePath = item.fullPath;
}

namespace {
int FileImage(itemrec::ItemFileState file)
{
    switch (file) {
    case itemrec::ItemFileState::Missing:
        return IMG_MISSING;
    case itemrec::ItemFileState::FutureDated:
        return IMG_ERROR;
    case itemrec::ItemFileState::Present:
        break;
    }
    return IMG_ITEM;
}
}  // namespace

wxTreeItemId CDriveView::BuildNewCategoryNodes(const catalog::AddedItem& added)
{
    wxTreeItemId categoryNode = InsertCategoryNode(added.category);
    wxTreeItemId subNode = AppendItem(categoryNode, added.subcategory, IMG_SUBCATEGORY, IMG_SUBCATEGORY);
    // The picture comes with the node: set afterwards, each picture measures
    // the node's text again. Nothing the selection below does looks at it.
    const int image = FileImage(added.file);
    wxTreeItemId item = AppendItem(subNode, added.nodeText, image, image);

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
    SetBackgroundColour(kNewCategoryBackground);
    Refresh();
    return item;
}

wxTreeItemId CDriveView::BuildItemNode(const wxTreeItemId& categoryNode, const catalog::AddedItem& added)
{
    const wxTreeItemId savedFirst = m_hFirstCategory;
    wxTreeItemId subNode = m_pLoadIndex ? m_pLoadIndex->Subcategory(*this, categoryNode, added.subcategory)
                                        : FindChildByText(categoryNode, added.subcategory);
    if (!subNode.IsOk()) {
        subNode = AppendItem(categoryNode, added.subcategory, IMG_SUBCATEGORY, IMG_SUBCATEGORY);
        if (m_pLoadIndex)
            m_pLoadIndex->AddSubcategory(categoryNode, added.subcategory, subNode);
    }
    // The node gets its picture as it is made: changing a picture afterwards
    // measures the node's text again, which costs more than all else an
    // item needs.
    const int image = FileImage(added.file);
    wxTreeItemId item = AppendItem(subNode, added.nodeText, image, image);
    AddInsertedItemHandle(item);
    if (savedFirst.IsOk())
        Expand(savedFirst);
    return item;
}

void CDriveView::ReplaceItemRecord(const wxString& category, const wxString& subcategory,
                                   const wxString& path, const wxString& label,
                                   const wxString& keywords, const wxString& description)
{
    const int index = m_catalog.SetItemRecord(category, subcategory, path, label, keywords, description);
    if (index < 0)
        return;
    m_lineBuffer = m_catalog.m_itemRecords[static_cast<size_t>(index)];
    ItemHandles(m_itemHandleCapacity).Set(index, m_currentItem);
}

void CDriveView::ItemRemoved(int line, const wxString& removed)
{
    ItemHandleTable table = ItemHandles(m_itemHandleCapacity);
    const wxTreeItemId handle = table.Get(line);
    table.Remove(line);
    if (m_nodeOfRemoval.IsOk()) {
        const wxTreeItemId node = m_nodeOfRemoval;
        m_nodeOfRemoval = wxTreeItemId();
        DeleteLeafNode(node);
        return;
    }
    // The item's node is a child of its sub-category node: the one the
    // handle names, else the first that shows the line's label or path. The
    // handle is only compared, never used, until it is found there.
    const auto f = catalog::SplitItemLine(removed.EndsWith("\n") ? removed.Left(removed.length() - 1) : removed);
    const wxTreeItemId subNode = FindChildByText(FindCategoryNode(f[0]), f[1]);
    if (!subNode.IsOk())
        return;
    wxTreeItemId shown;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(subNode, cookie); child.IsOk(); child = GetNextChild(subNode, cookie)) {
        if (child == handle) {
            shown = child;
            break;
        }
        const wxString text = GetItemText(child);
        if (!shown.IsOk() && (text == f[5] || text == f[2]))
            shown = child;
    }
    if (shown.IsOk())
        DeleteLeafNode(shown);
}

void CDriveView::ItemMoved(int from, int to)
{
    ItemHandleTable table = ItemHandles(m_itemHandleCapacity);
    m_movedSlot = -1;
    if (from >= m_itemHandleCount)
        return;
    if (to < m_itemHandleCount) {
        table.Move(from, to);
        m_movedSlot = to;
        return;
    }
    // A line moved past the last slot (a renamed item goes to the end of a
    // full table) takes the last slot.
    const wxTreeItemId handle = table.Get(from);
    table.Remove(from);
    if (table.Add(handle))
        m_movedSlot = m_itemHandleCount - 1;
}

void CDriveView::CatalogReplaced()
{
    DeleteAllNodes();
    m_hFirstCategory = wxTreeItemId();
    m_bSelectFirstNode = 1;
    ClearItemHandles();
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
    return m_catalog.FindItemField(category, subcategory, name, 3);
}

wxString CDriveView::FindItemDescription(const wxString& category, const wxString& subcategory, const wxString& name)
{
    return m_catalog.FindItemField(category, subcategory, name, 4);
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

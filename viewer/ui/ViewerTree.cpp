/*
 * Builds a three-level tree below a hidden root from the catalog's notices and turns each
 * selection into the current category and sub-category. ItemAdded places one catalog line at a
 * time, creating the missing parents on the way. CatalogReplaced empties the tree and arms the
 * capture of the first category, from which later searches and walks start. OnSelChanged works out
 * a node's level from its relatives, updates the shared selection state and then asks the host to
 * open childless nodes.
 */
#include "viewer/ui/ViewerTree.h"

#include "viewer/CategoryIcons.h"

CViewerTree::CViewerTree(wxWindow* parent, catalog::Catalog& catalog, Host host)
    : TreeControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT),
      m_catalog(catalog), m_host(std::move(host))
{
    // The root must exist before the catalog can send notices, because categories are appended to
    // it.
    AddRoot(wxString());
    Bind(wxEVT_TREE_SEL_CHANGED, &CViewerTree::OnSelChanged, this);
    m_catalog.AddObserver(this);
}

CViewerTree::~CViewerTree()
{
    // Ends the notices before the tree is gone. The catalog is used here, so it must outlive the
    // tree.
    m_catalog.RemoveObserver(this);
}

void CViewerTree::CatalogReplaced()
{
    // Deleting the nodes must not open items on the way.
    Unbind(wxEVT_TREE_SEL_CHANGED, &CViewerTree::OnSelChanged, this);
    // This removes the root as well, so a new one is added before the next category arrives.
    DeleteAllItems();
    AddRoot(wxString());
    Bind(wxEVT_TREE_SEL_CHANGED, &CViewerTree::OnSelChanged, this);
    // The stored ids point to deleted nodes from here on, so the table and every remembered node
    // are reset together.
    m_itemHandles.clear();
    m_firstCategoryNode = wxTreeItemId();
    m_currentItem = m_currentCategoryNode = m_currentSubcategoryNode = wxTreeItemId();
    m_captureFirstCategory = true;
}

void CViewerTree::AddItemHandle(const wxTreeItemId& node)
{
    // A full table refuses further entries without a word.
    if (m_itemHandles.size() < kMaxItemHandles)
        m_itemHandles.push_back(node);
}

// Walks the root's children from the first category by exact text. Before a first category is
// captured the loop does not run and the result is an invalid id.
wxTreeItemId CViewerTree::FindCategoryNode(const wxString& category) const
{
    for (wxTreeItemId node = m_firstCategoryNode; node.IsOk(); node = GetNextSibling(node))
        if (GetItemText(node) == category)
            return node;
    return wxTreeItemId();
}

wxTreeItemId CViewerTree::InsertCategoryNodes(const catalog::AddedItem& item)
{
    const viewer::CategoryImages images = viewer::CategoryIcon(item.category);
    // Appending at the end keeps the new node reachable by GetNextSibling from the first category,
    // which FindCategoryNode relies on.
    const wxTreeItemId category = AppendItem(GetRootItem(), item.category, images.normal, images.selected);
    SetItemBold(category);
    const auto& c = viewer::kNewCategoryColour;
    SetBackgroundColour(wxColour(c[0], c[1], c[2]));
    return category;
}

void CViewerTree::ItemAdded(int /*line*/, const catalog::AddedItem& item)
{
    // A line without a path stays without a node.
    if (item.category.empty() || item.subcategory.empty() || item.path.empty())
        return;
    // A category whose first line made no node gets it now, so that every
    // later item of it finds its place.
    wxTreeItemId category = item.knownCategory ? FindCategoryNode(item.category) : wxTreeItemId();
    const bool newCategory = !category.IsOk();
    if (newCategory)
        category = InsertCategoryNodes(item);

    wxTreeItemId subcategory;
    // A category made just now has no children to search. The search stays within one category, so
    // the same sub-category name under two categories gives two nodes.
    if (!newCategory) {
        wxTreeItemIdValue cookie;
        for (auto child = GetFirstChild(category, cookie); child.IsOk(); child = GetNextChild(category, cookie))
            if (GetItemText(child) == item.subcategory) {
                subcategory = child;
                break;
            }
    }
    if (!subcategory.IsOk())
        subcategory =
            AppendItem(category, item.subcategory, viewer::kSubcategoryImage, viewer::kSubcategoryImage);
    // Item texts are not compared: two lines with the same text give two nodes.
    const wxTreeItemId node = AppendItem(subcategory, item.nodeText, viewer::kItemImage, viewer::kItemImage);

    if (newCategory && m_captureFirstCategory) {
        m_firstCategoryNode = category;
        m_captureFirstCategory = false;
        // Done after the item is appended, so OnSelChanged finds a child, makes this first
        // sub-category current and opens nothing.
        SelectItem(category);
    }
    AddItemHandle(node);
    if (newCategory)
        Expand(category);
    else if (m_firstCategoryNode.IsOk())
        Expand(m_firstCategoryNode);
}

void CViewerTree::OnSelChanged(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    if (!node.IsOk())
        return;
    m_currentItem = node;
    if (m_host.setWorkingText)
        m_host.setWorkingText("Selected item has changed to " + GetItemText(node));

    const wxTreeItemId root = GetRootItem();
    wxTreeItemIdValue cookie;
    const wxTreeItemId child = GetFirstChild(node, cookie);
    const wxTreeItemId parent = GetItemParent(node);
    const wxTreeItemId grand = parent.IsOk() && parent != root ? GetItemParent(parent) : wxTreeItemId();
    // An item has no child and a grandparent below the root. With "Tools" > "Saws" > "Saw 12",
    // selecting "Saw 12" gives parent "Saws" and grandparent "Tools", hence the title "Tools -
    // Saws" and the key prefix "ToolsSaws". For "Saws" the grandparent is the root, so the last
    // branch takes it. Those two branches leave title and prefix as the last item set them.
    if (!child.IsOk() && grand.IsOk() && grand != root) {
        // An item.
        m_current.subcategory = GetItemText(parent);
        if (!GetItemText(grand).empty())
            m_current.category = GetItemText(grand);
        m_currentSubcategoryNode = parent;
        m_currentCategoryNode = grand;
        m_itemTitle = GetItemText(grand) + " - " + GetItemText(parent);
        m_itemKeyPrefix = GetItemText(grand) + GetItemText(parent);
    } else if (parent == root || !parent.IsOk()) {
        // A category: its first sub-category becomes the current one.
        if (!GetItemText(node).empty())
            m_current.category = GetItemText(node);
        m_currentCategoryNode = node;
        if (child.IsOk()) {
            m_current.subcategory = GetItemText(child);
            m_currentSubcategoryNode = child;
        }
    } else {
        m_current.subcategory = GetItemText(node);
        if (!GetItemText(parent).empty())
            m_current.category = GetItemText(parent);
        m_currentSubcategoryNode = node;
        m_currentCategoryNode = parent;
    }
    // Runs last, so the host's callback finds the pair, title and prefix already updated.
    if (!child.IsOk() && m_host.openItem)
        m_host.openItem();
}

void CViewerTree::ExpandSubcategories(bool expand)
{
    // Sub-categories with items only; the categories stay as they are.
    for (wxTreeItemId category = m_firstCategoryNode; category.IsOk(); category = GetNextSibling(category)) {
        // Each category needs its own cookie, which holds the position of the child walk between
        // calls.
        wxTreeItemIdValue cookie;
        for (auto sub = GetFirstChild(category, cookie); sub.IsOk(); sub = GetNextChild(category, cookie)) {
            if (!ItemHasChildren(sub))
                continue;
            if (expand)
                Expand(sub);
            else
                Collapse(sub);
        }
    }
}

wxString CViewerTree::NodeFileName(const wxTreeItemId& node)
{
    // The pair comes from the current selection, not from the node's own parents, so the node
    // should belong to the current sub-category.
    return viewer::FindItemFileName(m_catalog.m_itemRecords, m_current, wxString(), wxString(), GetItemText(node));
}

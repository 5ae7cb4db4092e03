#pragma once
// The viewer's category tree: category, sub-category and item nodes in the
// order of the catalog's item lines, kept from the catalog's notices, and
// the current selection that the item commands and page writers read.
#include "catalog/Catalog.h"
#include "viewer/ItemLookup.h"

#include "platform/ui/TreeControl.h"

#include <functional>
#include <vector>

class CViewerTree : public TreeControl, public catalog::CatalogObserver
{
public:
    // The handle table holds at most this many item nodes; later items
    // still get their nodes.
    static constexpr size_t kMaxItemHandles = 5000;

    // What the tree asks of the window it stands in.
    struct Host
    {
        // The status bar's working text.
        std::function<void(const wxString&)> setWorkingText;
        // A node without children was selected: open it.
        std::function<void()> openItem;
    };

    CViewerTree(wxWindow* parent, catalog::Catalog& catalog, Host host);
    ~CViewerTree() override;

    // The selection as the item commands read it.
    wxTreeItemId CurrentItem() const { return m_currentItem; }
    // A step through the items moves the current item (none: the next step
    // starts again at the first category).
    void SetCurrentItem(const wxTreeItemId& node) { m_currentItem = node; }
    wxTreeItemId FirstCategoryNode() const { return m_firstCategoryNode; }
    const viewer::CurrentPair& Current() const { return m_current; }
    viewer::CurrentPair& Current() { return m_current; }
    const wxString& ItemTitle() const { return m_itemTitle; }
    const wxString& ItemKeyPrefix() const { return m_itemKeyPrefix; }
    const std::vector<wxTreeItemId>& ItemHandles() const { return m_itemHandles; }
    // The index empties the table before it lists its matches.
    void ClearItemHandles() { m_itemHandles.clear(); }

    // Expands (or collapses) every sub-category that has items.
    void ExpandSubcategories(bool expand);

    // The stored path of a node's text in the current pair.
    wxString NodeFileName(const wxTreeItemId& node);

    // catalog::CatalogObserver
    void ItemAdded(int line, const catalog::AddedItem& item) override;
    void CatalogReplaced() override;

private:
    void OnSelChanged(wxTreeEvent& event);
    wxTreeItemId FindCategoryNode(const wxString& category) const;
    wxTreeItemId InsertCategoryNodes(const catalog::AddedItem& item);
    void AddItemHandle(const wxTreeItemId& node);

    catalog::Catalog& m_catalog;
    Host m_host;
    wxTreeItemId m_firstCategoryNode;
    bool m_captureFirstCategory = true;
    wxTreeItemId m_currentItem;
    wxTreeItemId m_currentCategoryNode;
    wxTreeItemId m_currentSubcategoryNode;
    viewer::CurrentPair m_current;
    wxString m_itemTitle;
    wxString m_itemKeyPrefix;
    std::vector<wxTreeItemId> m_itemHandles;
};

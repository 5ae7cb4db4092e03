#pragma once
// A tree control for large trees that change in bulk. It keeps the tree
// control interface of the toolkit (its events, node handles, selection and
// focus rules), but a node costs a small record and nothing else: a node's
// text is measured only when its row is painted or asked for its place, the
// rows are laid out once per change set (on thaw, paint or idle), and
// emptying the tree tells each node's deletion without searching for its
// place. A catalog of thousands of items is put into it on every open.
#include <wx/scrolwin.h>
#include <wx/treectrl.h>

#include <memory>
#include <vector>

class TreeControl : public wxTreeCtrlBase, public wxScrollHelper
{
public:
    TreeControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "treeCtrl");
    ~TreeControl() override;
    TreeControl(const TreeControl&) = delete;
    TreeControl& operator=(const TreeControl&) = delete;

    unsigned int GetCount() const override;
    unsigned int GetIndent() const override { return m_indent; }
    void SetIndent(unsigned int indent) override;
    void SetStateImageList(wxImageList* imageList) override;
    void SetImageList(wxImageList* imageList) override;

    wxString GetItemText(const wxTreeItemId& item) const override;
    int GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which = wxTreeItemIcon_Normal) const override;
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const override;
    wxColour GetItemTextColour(const wxTreeItemId& item) const override;
    wxColour GetItemBackgroundColour(const wxTreeItemId& item) const override;
    wxFont GetItemFont(const wxTreeItemId& item) const override;

    void SetItemText(const wxTreeItemId& item, const wxString& text) override;
    void SetItemImage(const wxTreeItemId& item, int image, wxTreeItemIcon which = wxTreeItemIcon_Normal) override;
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* data) override;
    void SetItemHasChildren(const wxTreeItemId& item, bool has = true) override;
    void SetItemBold(const wxTreeItemId& item, bool bold = true) override;
    void SetItemDropHighlight(const wxTreeItemId& item, bool highlight = true) override;
    void SetItemTextColour(const wxTreeItemId& item, const wxColour& colour) override;
    void SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour) override;
    void SetItemFont(const wxTreeItemId& item, const wxFont& font) override;

    bool IsVisible(const wxTreeItemId& item) const override;
    bool ItemHasChildren(const wxTreeItemId& item) const override;
    bool IsExpanded(const wxTreeItemId& item) const override;
    bool IsSelected(const wxTreeItemId& item) const override;
    bool IsBold(const wxTreeItemId& item) const override;
    size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const override;

    wxTreeItemId GetRootItem() const override;
    wxTreeItemId GetSelection() const override;
    size_t GetSelections(wxArrayTreeItemIds& selections) const override;
    wxTreeItemId GetFocusedItem() const override;
    void ClearFocusedItem() override;
    void SetFocusedItem(const wxTreeItemId& item) override;
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const override;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const override;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const override;
    wxTreeItemId GetLastChild(const wxTreeItemId& item) const override;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const override;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const override;
    wxTreeItemId GetFirstVisibleItem() const override;
    wxTreeItemId GetNextVisible(const wxTreeItemId& item) const override;
    wxTreeItemId GetPrevVisible(const wxTreeItemId& item) const override;

    wxTreeItemId AddRoot(const wxString& text, int image = -1, int selImage = -1,
                         wxTreeItemData* data = nullptr) override;
    void Delete(const wxTreeItemId& item) override;
    void DeleteChildren(const wxTreeItemId& item) override;
    void DeleteAllItems() override;
    void Expand(const wxTreeItemId& item) override;
    void Collapse(const wxTreeItemId& item) override;
    void CollapseAndReset(const wxTreeItemId& item) override;
    void Toggle(const wxTreeItemId& item) override;
    void Unselect() override;
    void UnselectAll() override;
    void SelectItem(const wxTreeItemId& item, bool select = true) override;
    void SelectChildren(const wxTreeItemId& parent) override;
    void EnsureVisible(const wxTreeItemId& item) override;
    void ScrollTo(const wxTreeItemId& item) override;
    // Nodes are not edited in place.
    wxTextCtrl* EditLabel(const wxTreeItemId& item, wxClassInfo* textCtrlClass = wxCLASSINFO(wxTextCtrl)) override;
    wxTextCtrl* GetEditControl() const override { return nullptr; }
    void EndEditLabel(const wxTreeItemId& item, bool discardChanges = false) override;
    void SortChildren(const wxTreeItemId& item) override;
    bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly = false) const override;

    // The scrolled area follows the rows (SetVirtualSize, PrepareDC).
    WX_FORWARD_TO_SCROLL_HELPER()

    bool SetFont(const wxFont& font) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    void OnInternalIdle() override;

protected:
    wxSize DoGetBestSize() const override;
    int DoGetItemState(const wxTreeItemId& item) const override;
    void DoSetItemState(const wxTreeItemId& item, int state) override;
    wxTreeItemId DoInsertItem(const wxTreeItemId& parent, size_t pos, const wxString& text, int image,
                              int selImage, wxTreeItemData* data) override;
    wxTreeItemId DoInsertAfter(const wxTreeItemId& parent, const wxTreeItemId& idPrevious, const wxString& text,
                               int image = -1, int selImage = -1, wxTreeItemData* data = nullptr) override;
    wxTreeItemId DoTreeHitTest(const wxPoint& point, int& flags) const override;
    void DoThaw() override;

private:
    struct Node;
    static Node* N(const wxTreeItemId& item) { return static_cast<Node*>(item.GetID()); }
    static wxTreeItemId Id(const Node* node) { return wxTreeItemId(const_cast<Node*>(node)); }
    static bool IsDescendantOf(const Node* parent, const Node* node);
    // The node `step` places after the item among its parent's children.
    wxTreeItemId Sibling(const wxTreeItemId& item, int step) const;

    // Layout: the rows shown (nodes under expanded parents), made again
    // after a change, and each node's text width, measured when needed.
    void Invalidate();
    // A node's look changed: its row is drawn and laid out again.
    template<class Apply>
    void Change(const wxTreeItemId& item, Apply apply);
    void EnsureLayout() const;
    void UpdateVirtualSize() const;
    int TextWidth(const Node* node) const;
    wxFont NodeFont(const Node* node) const;
    int Level(const Node* node) const;
    int RowLeft(const Node* node) const;
    int ImageOf(const Node* node) const;
    int TextLeft(const Node* node) const;
    bool Shown(const Node* node) const;
    void UpdateMetrics();
    // Every node from `from` down, each once, parents first.
    template<class Visit>
    static void ForEachNode(Node* from, Visit visit);

    // The handlers are asked first (the event ending in -ING), and told
    // once the change is made, unless one refused it.
    template<class Apply>
    void AskThenTell(wxEventType asking, wxEventType done, const wxTreeItemId& item, Apply apply,
                     const wxTreeItemId& old = wxTreeItemId());
    void SendDeleteEvent(Node* node);
    void DeleteChildNodes(Node* node);
    // The node goes (told before): nothing keeps pointing at it.
    void Free(Node* node);
    void ChildrenClosing(Node* node);
    void DoSelect(Node* node);
    void SelectRow(int row);
    void FindByPrefix(const wxString& prefix, bool fromNext);

    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);

    Node* m_root = nullptr;
    Node* m_current = nullptr;
    Node* m_key = nullptr;
    Node* m_selectMe = nullptr;
    Node* m_underMouse = nullptr;
    size_t m_count = 0;
    unsigned int m_indent = 15;
    int m_rowHeight = 18;
    int m_textHeight = 14;
    wxFont m_boldFont;
    mutable std::vector<Node*> m_rows;
    mutable bool m_layoutDirty = true;
    mutable int m_virtualWidth = 0;
    mutable bool m_widthGrew = false;
    wxString m_findPrefix;
    wxLongLong m_lastFindKey = 0;

    wxDECLARE_EVENT_TABLE();
};

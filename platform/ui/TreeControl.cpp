/*
 * Shows one tree of owned nodes as a list of rows of equal height, with one selected node. Changes
 * that affect the rows mark the layout dirty through Invalidate; EnsureLayout later flattens the
 * open nodes into m_rows, and painting, hit testing, scrolling and the keyboard find nodes by
 * their index there. Text is measured when first needed, so the scrollable width can grow after
 * the layout is done. m_current, m_key, m_selectMe and m_underMouse point straight at nodes and
 * must be cleared before those nodes are freed. Selecting, expanding and collapsing pass through
 * AskThenTell, where a handler can refuse them.
 */
#include "platform/ui/TreeControl.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/time.h>

#include <algorithm>

namespace {
// Stands for "no image" in a node; ImageOf then falls back to the image of a plainer state.
constexpr int kNoImage = -1;
// Pixels per scroll step. GetViewStart and Scroll count in these steps, so ScrollTo has to
// convert.
constexpr int kScrollUnit = 10;
constexpr int kMargin = 3;
constexpr int kImageGap = 4;
// An odd size gives the button a middle pixel, with 11 / 2 = 5 pixels on each side of it.
constexpr int kButtonSize = 11;
// Typed letters within this time look for one name together.
constexpr long kFindDelayMs = 500;
}  // namespace

// One item of the tree. It owns its data and its look, but not its children: deleting a node
// leaves them alive, so whoever deletes must walk the subtree as well.
struct TreeControl::Node
{
    Node(Node* p, const wxString& t, int image, int selImage, wxTreeItemData* d) : text(t), parent(p), data(d)
    {
        // The two images for an expanded node stay at kNoImage until SetItemImage gives them.
        images[wxTreeItemIcon_Normal] = image;
        images[wxTreeItemIcon_Selected] = selImage;
    }
    ~Node() { delete data; }

    // Colours and font of this node alone. A value that was not set stays invalid, which means the
    // control's own is used.
    struct Look
    {
        wxColour text, back;
        wxFont font;
    };

    wxString text;
    Node* parent;
    std::vector<Node*> children;
    wxTreeItemData* data;
    std::unique_ptr<Look> look;
    int images[wxTreeItemIcon_Max] = {kNoImage, kNoImage, kNoImage, kNoImage};
    // The text's width in its font; -1 until measured.
    int width = -1;
    // Index in m_rows, written by EnsureLayout. A node that loses its row keeps its old number, so
    // test Shown and bring the layout up to date before relying on it.
    int row = -1;
    int state = wxTREE_ITEMSTATE_NONE;
    bool expanded = false;
    bool selected = false;
    bool bold = false;
    // Claims children before there are any, so that the node gets a button and can be expanded
    // while still empty.
    bool hasPlus = false;
    bool dropHighlight = false;

    bool HasPlus() const { return hasPlus || !children.empty(); }
    // Creates the look on the first setter call; readers test the pointer instead, so that asking
    // for a colour allocates nothing.
    Look& Looks()
    {
        if (!look)
            look = std::make_unique<Look>();
        return *look;
    }
};

wxBEGIN_EVENT_TABLE(TreeControl, wxTreeCtrlBase)
    EVT_PAINT(TreeControl::OnPaint)
    EVT_MOUSE_EVENTS(TreeControl::OnMouse)
    EVT_KEY_DOWN(TreeControl::OnKeyDown)
    EVT_CHAR(TreeControl::OnChar)
    EVT_SET_FOCUS(TreeControl::OnFocus)
    EVT_KILL_FOCUS(TreeControl::OnFocus)
wxEND_EVENT_TABLE()

TreeControl::TreeControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         const wxValidator& validator, const wxString& name)
    : wxScrollHelper(this)
{
    // OnPaint fills the whole client area itself, so the system need not erase it first, which
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxWANTS_CHARS brings the arrow keys and Enter to OnChar; inside a dialog they could
    // otherwise be used for moving between controls.
    wxControl::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL | wxWANTS_CHARS, validator, name);
    SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    SetOwnForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    SetScrollRate(kScrollUnit, kScrollUnit);
    // Must come before SetInitialSize, which may ask DoGetBestSize for a size built from
    // m_rowHeight.
    UpdateMetrics();
    SetInitialSize(size);
}

TreeControl::~TreeControl()
{
    // Nodes go without telling: the window is going.
    ForEachNode(m_root, [](Node* node) { delete node; });
}

// Visits a node and everything below it, each parent before its children and siblings from last to
// first. The explicit stack keeps a deep tree from using up the call stack. A null start visits
// nothing.
template<class Visit>
void TreeControl::ForEachNode(Node* from, Visit visit)
{
    if (!from)
        return;
    // A node's children are taken before it is visited: the visit may delete it.
    std::vector<Node*> pending{from};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), node->children.begin(), node->children.end());
        visit(node);
    }
}

// ---------------------------------------------------------------- metrics

void TreeControl::UpdateMetrics()
{
    m_boldFont = GetFont();
    m_boldFont.SetWeight(wxFONTWEIGHT_BOLD);
    m_textHeight = GetCharHeight();
    int imageHeight = 0;
    wxImageList* images = GetImageList();
    if (images && images->GetImageCount() > 0) {
        int w = 0;
        // The first image stands for the whole list when the row height is chosen.
        images->GetSize(0, w, imageHeight);
    }
    // Text and images are centred in the row, so the 4 extra pixels are shared above and below:
    // with both 16 high, a row is 20 high and its content starts 2 pixels down.
    m_rowHeight = std::max(m_textHeight, imageHeight) + 4;
}

bool TreeControl::SetFont(const wxFont& font)
{
    if (!wxTreeCtrlBase::SetFont(font))
        return false;
    UpdateMetrics();
    // The widths were measured in the old font; -1 makes TextWidth measure each one again when it
    // is next asked.
    ForEachNode(m_root, [](Node* node) { node->width = -1; });
    m_virtualWidth = 0;
    Invalidate();
    return true;
}

bool TreeControl::SetBackgroundColour(const wxColour& colour)
{
    if (!wxTreeCtrlBase::SetBackgroundColour(colour))
        return false;
    Refresh();
    return true;
}

void TreeControl::SetImageList(wxImageList* imageList)
{
    wxTreeCtrlBase::SetImageList(imageList);
    // Images can be taller than the text, so the row height has to be settled before rows are
    // placed again.
    UpdateMetrics();
    Invalidate();
}

void TreeControl::SetStateImageList(wxImageList* imageList)
{
    m_imagesState.SetImageList(imageList);
    Refresh();
}

void TreeControl::SetIndent(unsigned int indent)
{
    // Cached text widths do not include the indent and stay valid; only the position of each text
    // and the total width change.
    m_indent = indent;
    m_virtualWidth = 0;
    Invalidate();
}

wxSize TreeControl::DoGetBestSize() const
{
    // Measuring every node for a size hint would cost what the control
    // saves: a size for a few rows of names.
    return wxSize(GetCharWidth() * 24, m_rowHeight * 12);
}

// ---------------------------------------------------------------- layout

void TreeControl::Invalidate()
{
    // Cheap enough to call for each change: the rows are rebuilt only when something asks for
    // them. While frozen just the mark is set, and DoThaw lays out and repaints once for all the
    // changes.
    m_layoutDirty = true;
    if (!IsFrozen())
        Refresh();
}

// Tells whether the node has a row, that is, whether all its ancestors are open; the row may still
// be scrolled out of view. A hidden root has no row itself but never hides its children.
bool TreeControl::Shown(const Node* node) const
{
    const bool hideRoot = HasFlag(wxTR_HIDE_ROOT);
    if (node == m_root)
        return !hideRoot;
    for (const Node* p = node->parent; p; p = p->parent)
        if (!p->expanded && !(p == m_root && hideRoot))
            return false;
    return true;
}

// Depth for indenting. A child of the root is at level 1 under a shown root and at level 0 under a
// hidden one, so the first visible level is 0 in both cases.
int TreeControl::Level(const Node* node) const
{
    int level = 0;
    for (const Node* p = node->parent; p; p = p->parent)
        ++level;
    return HasFlag(wxTR_HIDE_ROOT) ? level - 1 : level;
}

// Left edge of the image, or of the text when there is none, in unscrolled coordinates. With an
// indent of 16, level 0 starts at 3 + 16 = 19 and its button is centred at 19 - 8 = 11.
int TreeControl::RowLeft(const Node* node) const
{
    // Room for the buttons of the first level as well.
    return kMargin + (Level(node) + 1) * int(m_indent);
}

// An open and selected node tries its selected-expanded image, then the expanded one, then the
// normal one; a closed selected node tries selected, then normal. An index outside the image list
// gives kNoImage, so any other result also proves that there is an image list.
int TreeControl::ImageOf(const Node* node) const
{
    int image = kNoImage;
    if (node->expanded) {
        if (node->selected)
            image = node->images[wxTreeItemIcon_SelectedExpanded];
        if (image == kNoImage)
            image = node->images[wxTreeItemIcon_Expanded];
    } else if (node->selected) {
        image = node->images[wxTreeItemIcon_Selected];
    }
    if (image == kNoImage)
        image = node->images[wxTreeItemIcon_Normal];
    wxImageList* images = GetImageList();
    return images && image >= 0 && image < images->GetImageCount() ? image : kNoImage;
}

int TreeControl::TextLeft(const Node* node) const
{
    int left = RowLeft(node);
    const int image = ImageOf(node);
    if (image != kNoImage) {
        int w = 0, h = 0;
        GetImageList()->GetSize(image, w, h);
        left += w + kImageGap;
    }
    return left;
}

// Bold wins over a font of the node's own, since m_boldFont is made from the control's font.
// Measuring and painting both use this, so widths match what is drawn.
wxFont TreeControl::NodeFont(const Node* node) const
{
    if (node->bold)
        return m_boldFont;
    if (node->look && node->look->font.IsOk())
        return node->look->font;
    return GetFont();
}

// Measures on the first call after a change and keeps the result in the node, even when called
// from a const query. A text reaching past m_virtualWidth raises it and sets m_widthGrew; the
// scroll bars follow later, because this can run in the middle of painting.
int TreeControl::TextWidth(const Node* node) const
{
    if (node->width < 0) {
        int w = 0, h = 0;
        const wxFont font = NodeFont(node);
        GetTextExtent(node->text, &w, &h, nullptr, nullptr, &font);
        const_cast<Node*>(node)->width = w;
        const int right = TextLeft(node) + w + kMargin;
        if (right > m_virtualWidth) {
            m_virtualWidth = right;
            m_widthGrew = true;
        }
    }
    return node->width;
}

void TreeControl::EnsureLayout() const
{
    if (!m_layoutDirty)
        return;
    // Cleared before the work, so that a call that comes back here while the scroll area is being
    // resized returns at once instead of starting over.
    m_layoutDirty = false;
    m_rows.clear();
    if (m_root) {
        // Depth first, children in order: the rows as they are shown.
        std::vector<Node*> pending;
        // Children are pushed in reverse so that the first one is on top of the stack. For A
        // (open, holding A1) and B under a hidden root, A is taken first, then A1 is pushed above
        // B, giving the rows A, A1, B.
        if (HasFlag(wxTR_HIDE_ROOT))
            pending.assign(m_root->children.rbegin(), m_root->children.rend());
        else
            pending.push_back(m_root);
        while (!pending.empty()) {
            Node* node = pending.back();
            pending.pop_back();
            node->row = int(m_rows.size());
            m_rows.push_back(node);
            if (node->expanded)
                pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
        }
    }
    // The rows in view of a shown tree are measured now, so that its scroll
    // bars settle with the change; the widest text known sets the width to
    // scroll over, and texts measured later (scrolled into view, or painted
    // once the tree shows) widen it when they are.
    if (!m_rows.empty() && IsShownOnScreen()) {
        // The window's top left corner in tree coordinates. With rows of 20, an origin at 30 and a
        // window 100 high, rows 1 to 6 are measured; clamping covers a scroll position that lies
        // past the end after rows have gone.
        const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
        const int first = std::clamp(origin.y / m_rowHeight, 0, int(m_rows.size()) - 1);
        const int last = std::clamp((origin.y + GetClientSize().y) / m_rowHeight, 0, int(m_rows.size()) - 1);
        for (int row = first; row <= last; ++row)
            TextWidth(m_rows[size_t(row)]);
    }
    // Worked out afresh from the rows that now exist, so the width can also shrink when a long
    // name is closed away or removed. Rows not yet measured are passed over.
    int widest = 0;
    for (const Node* node : m_rows)
        if (node->width >= 0)
            widest = std::max(widest, TextLeft(node) + node->width + kMargin);
    m_virtualWidth = widest;
    // The new width is applied right below, so growth noted during the measuring above needs no
    // second update.
    m_widthGrew = false;
    UpdateVirtualSize();
}

void TreeControl::UpdateVirtualSize() const
{
    // The layout is a cache that const queries may have to refresh, while SetVirtualSize is not
    // const.
    auto* self = const_cast<TreeControl*>(this);
    self->SetVirtualSize(m_virtualWidth, int(m_rows.size()) * m_rowHeight);
}

void TreeControl::DoThaw()
{
    wxTreeCtrlBase::DoThaw();
    EnsureLayout();
    Refresh();
}

void TreeControl::OnInternalIdle()
{
    wxTreeCtrlBase::OnInternalIdle();
    // With nothing selected, the node to select after a deletion is
    // selected now, with its events; else the root.
    if (!HasFlag(wxTR_MULTIPLE) && !GetSelection().IsOk()) {
        // DoSelect clears m_selectMe before it asks, so if a handler refuses this node, the next
        // idle tries the root.
        if (m_selectMe)
            SelectItem(Id(m_selectMe));
        else if (m_root)
            SelectItem(Id(m_root));
    }
    // Comes after the selecting, which may have opened nodes and made the layout dirty again.
    EnsureLayout();
    if (m_widthGrew) {
        m_widthGrew = false;
        UpdateVirtualSize();
    }
}

// ---------------------------------------------------------------- queries

unsigned int TreeControl::GetCount() const
{
    if (!m_root)
        return 0;
    // A hidden root is left out of the count, so a tree holding nothing else reports 0.
    return unsigned(HasFlag(wxTR_HIDE_ROOT) ? m_count - 1 : m_count);
}

wxString TreeControl::GetItemText(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxString(), "invalid tree item");
    return N(item)->text;
}

int TreeControl::GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which) const
{
    wxCHECK_MSG(item.IsOk(), kNoImage, "invalid tree item");
    return N(item)->images[which];
}

wxTreeItemData* TreeControl::GetItemData(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), nullptr, "invalid tree item");
    return N(item)->data;
}

wxColour TreeControl::GetItemTextColour(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxNullColour, "invalid tree item");
    const Node* node = N(item);
    // An invalid colour tells the caller that the node is drawn in the control's own.
    return node->look ? node->look->text : wxNullColour;
}

wxColour TreeControl::GetItemBackgroundColour(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxNullColour, "invalid tree item");
    const Node* node = N(item);
    return node->look ? node->look->back : wxNullColour;
}

wxFont TreeControl::GetItemFont(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxNullFont, "invalid tree item");
    const Node* node = N(item);
    // Follows NodeFont: a bold node reports the bold font it is drawn in, even when it also has a
    // font of its own.
    if (node->bold)
        return m_boldFont;
    return node->look ? node->look->font : wxNullFont;
}

bool TreeControl::IsVisible(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), false, "invalid tree item");
    if (!Shown(N(item)))
        return false;
    wxRect rect;
    // A row that is only partly in view counts: one of height 20 at y = -19 has its bottom at 0
    // and is visible.
    return GetBoundingRect(item, rect) && rect.GetBottom() >= 0 && rect.y < GetClientSize().y;
}

bool TreeControl::ItemHasChildren(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), false, "invalid tree item");
    return N(item)->HasPlus();
}

bool TreeControl::IsExpanded(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), false, "invalid tree item");
    return N(item)->expanded;
}

bool TreeControl::IsSelected(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), false, "invalid tree item");
    return N(item)->selected;
}

bool TreeControl::IsBold(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), false, "invalid tree item");
    return N(item)->bold;
}

size_t TreeControl::GetChildrenCount(const wxTreeItemId& item, bool recursively) const
{
    wxCHECK_MSG(item.IsOk(), 0, "invalid tree item");
    const Node* node = N(item);
    size_t count = node->children.size();
    if (recursively)
        for (const Node* child : node->children)
            count += GetChildrenCount(Id(child), true);
    return count;
}

wxTreeItemId TreeControl::GetRootItem() const { return m_root ? Id(m_root) : wxTreeItemId(); }

wxTreeItemId TreeControl::GetSelection() const { return m_current ? Id(m_current) : wxTreeItemId(); }

size_t TreeControl::GetSelections(wxArrayTreeItemIds& selections) const
{
    selections.Empty();
    // SelectItem with select false and UnselectAll clear the flag but leave m_current set, so the
    // flag is what decides here.
    if (m_current && m_current->selected)
        selections.Add(Id(m_current));
    return selections.GetCount();
}

wxTreeItemId TreeControl::GetFocusedItem() const { return m_key ? Id(m_key) : wxTreeItemId(); }

void TreeControl::ClearFocusedItem()
{
    // With no key node, the Down key starts at the first row.
    m_key = nullptr;
    Refresh();
}

void TreeControl::SetFocusedItem(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    // Arrow keys and the search by typed letters start from this node; the selection stays where
    // it is and no event is sent.
    m_key = N(item);
    Refresh();
}

wxTreeItemId TreeControl::GetItemParent(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    const Node* parent = N(item)->parent;
    return parent ? Id(parent) : wxTreeItemId();
}

wxTreeItemId TreeControl::GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    // A null cookie reads as index 0 in GetNextChild.
    cookie = nullptr;
    return GetNextChild(item, cookie);
}

wxTreeItemId TreeControl::GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    // The cookie is the index of the next child.
    size_t& index = reinterpret_cast<size_t&>(cookie);
    const Node* node = N(item);
    // The walk ends here without advancing the cookie. As it is a plain index, adding or removing
    // children during a walk shifts which child comes next.
    if (index >= node->children.size())
        return wxTreeItemId();
    return Id(node->children[index++]);
}

wxTreeItemId TreeControl::GetLastChild(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    const Node* node = N(item);
    return node->children.empty() ? wxTreeItemId() : Id(node->children.back());
}

wxTreeItemId TreeControl::Sibling(const wxTreeItemId& item, int step) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    const Node* node = N(item);
    if (!node->parent)
        return wxTreeItemId();
    const auto& siblings = node->parent->children;
    // Kept signed: the sibling before the first child is at -1 and gets refused, where an unsigned
    // index would wrap to a huge number.
    const auto at = std::find(siblings.begin(), siblings.end(), node) - siblings.begin() + step;
    return at < 0 || at >= std::ptrdiff_t(siblings.size()) ? wxTreeItemId() : Id(siblings[size_t(at)]);
}

wxTreeItemId TreeControl::GetNextSibling(const wxTreeItemId& item) const { return Sibling(item, 1); }

wxTreeItemId TreeControl::GetPrevSibling(const wxTreeItemId& item) const { return Sibling(item, -1); }

wxTreeItemId TreeControl::GetFirstVisibleItem() const
{
    EnsureLayout();
    for (const Node* node : m_rows)
        if (IsVisible(Id(node)))
            return Id(node);
    return wxTreeItemId();
}

wxTreeItemId TreeControl::GetNextVisible(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    EnsureLayout();
    const Node* node = N(item);
    if (!Shown(node))
        return wxTreeItemId();
    // The row below, whatever its level: the first child of an open node, or else the next sibling
    // of the node or of an ancestor. It must be in view as well, so a walk ends at the window's
    // edge.
    const size_t next = size_t(node->row) + 1;
    return next < m_rows.size() && IsVisible(Id(m_rows[next])) ? Id(m_rows[next]) : wxTreeItemId();
}

wxTreeItemId TreeControl::GetPrevVisible(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxTreeItemId(), "invalid tree item");
    EnsureLayout();
    const Node* node = N(item);
    if (!Shown(node) || node->row <= 0)
        return wxTreeItemId();
    const Node* previous = m_rows[size_t(node->row) - 1];
    return IsVisible(Id(previous)) ? Id(previous) : wxTreeItemId();
}

int TreeControl::DoGetItemState(const wxTreeItemId& item) const
{
    wxCHECK_MSG(item.IsOk(), wxTREE_ITEMSTATE_NONE, "invalid tree item");
    return N(item)->state;
}

void TreeControl::DoSetItemState(const wxTreeItemId& item, int state)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    N(item)->state = state;
    Refresh();
}

// ---------------------------------------------------------------- changes

template<class Apply>
void TreeControl::Change(const wxTreeItemId& item, Apply apply)
{
    // Common path of the setters: the node is altered first, then the layout is marked dirty,
    // since a new text, font or image can move the text or change the width.
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    apply(*N(item));
    Invalidate();
}

void TreeControl::SetItemText(const wxTreeItemId& item, const wxString& text)
{
    Change(item, [&](Node& node) {
        node.text = text;
        node.width = -1;
    });
}

void TreeControl::SetItemImage(const wxTreeItemId& item, int image, wxTreeItemIcon which)
{
    Change(item, [&](Node& node) { node.images[which] = image; });
}

void TreeControl::SetItemData(const wxTreeItemId& item, wxTreeItemData* data)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    // The data learns its item so that a handler can get from one to the other. The node deletes
    // the new data in its destructor; data held before is not deleted here.
    if (data)
        data->SetId(item);
    N(item)->data = data;
}

void TreeControl::SetItemHasChildren(const wxTreeItemId& item, bool has)
{
    Change(item, [&](Node& node) { node.hasPlus = has; });
}

void TreeControl::SetItemBold(const wxTreeItemId& item, bool bold)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    // Setting the same value again costs neither a new measurement nor a new layout.
    if (N(item)->bold == bold)
        return;
    Change(item, [&](Node& node) {
        node.bold = bold;
        node.width = -1;
    });
}

void TreeControl::SetItemDropHighlight(const wxTreeItemId& item, bool highlight)
{
    Change(item, [&](Node& node) { node.dropHighlight = highlight; });
}

void TreeControl::SetItemTextColour(const wxTreeItemId& item, const wxColour& colour)
{
    Change(item, [&](Node& node) { node.Looks().text = colour; });
}

void TreeControl::SetItemBackgroundColour(const wxTreeItemId& item, const wxColour& colour)
{
    Change(item, [&](Node& node) { node.Looks().back = colour; });
}

void TreeControl::SetItemFont(const wxTreeItemId& item, const wxFont& font)
{
    Change(item, [&](Node& node) {
        node.Looks().font = font;
        node.width = -1;
    });
}

wxTreeItemId TreeControl::AddRoot(const wxString& text, int image, int selImage, wxTreeItemData* data)
{
    wxCHECK_MSG(!m_root, wxTreeItemId(), "the tree has a root already");
    m_root = new Node(nullptr, text, image, selImage, data);
    ++m_count;
    if (data)
        data->SetId(Id(m_root));
    // A hidden root is always open: its children are the first rows.
    if (HasFlag(wxTR_HIDE_ROOT)) {
        m_root->hasPlus = true;
        m_root->expanded = true;
    }
    if (!HasFlag(wxTR_MULTIPLE)) {
        // The root is selected at once and without events, so the idle step finds a selection and
        // sends none either.
        m_current = m_key = m_root;
        m_root->selected = true;
    }
    Invalidate();
    return Id(m_root);
}

wxTreeItemId TreeControl::DoInsertItem(const wxTreeItemId& parentId, size_t pos, const wxString& text, int image,
                                       int selImage, wxTreeItemData* data)
{
    // Without a valid parent the new node becomes the root, which AddRoot refuses when there is
    // one already.
    if (!parentId.IsOk())
        return AddRoot(text, image, selImage, data);
    Node* parent = N(parentId);
    Node* node = new Node(parent, text, image, selImage, data);
    // Any position at or past the end appends, so a caller can pass the largest size_t for "last".
    if (pos >= parent->children.size())
        parent->children.push_back(node);
    else
        parent->children.insert(parent->children.begin() + std::ptrdiff_t(pos), node);
    ++m_count;
    if (data)
        data->SetId(Id(node));
    // A node under a closed one changes no row; only its button may show.
    const bool rowsChange = (parent == m_root && HasFlag(wxTR_HIDE_ROOT)) || (Shown(parent) && parent->expanded);
    // A hidden root needs its own test above because Shown is false for it. Filling closed nodes
    // thus leaves the existing rows untouched.
    if (rowsChange)
        Invalidate();
    else if (!IsFrozen())
        Refresh();
    return Id(node);
}

wxTreeItemId TreeControl::DoInsertAfter(const wxTreeItemId& parentId, const wxTreeItemId& idPrevious,
                                        const wxString& text, int image, int selImage, wxTreeItemData* data)
{
    if (!parentId.IsOk())
        return AddRoot(text, image, selImage, data);
    // Without a previous node the new one goes in front of all the children.
    size_t pos = 0;
    if (idPrevious.IsOk()) {
        const auto& siblings = N(parentId)->children;
        auto it = std::find(siblings.begin(), siblings.end(), N(idPrevious));
        wxCHECK_MSG(it != siblings.end(), wxTreeItemId(), "the previous node is not a child of the parent");
        pos = size_t(it - siblings.begin()) + 1;
    }
    return DoInsertItem(parentId, pos, text, image, selImage, data);
}

// A node counts as its own descendant. A null node gives false, so m_key and m_current can be
// passed without a check.
bool TreeControl::IsDescendantOf(const Node* parent, const Node* node)
{
    for (; node; node = node->parent)
        if (node == parent)
            return true;
    return false;
}

void TreeControl::SendDeleteEvent(Node* node)
{
    // Sent while the node is still alive, so that a handler can read its text and data.
    wxTreeEvent event(wxEVT_TREE_DELETE_ITEM, this, Id(node));
    GetEventHandler()->ProcessEvent(event);
}

void TreeControl::DeleteChildNodes(Node* node)
{
    // Each child is told before its own children, as it goes.
    std::vector<Node*> children;
    // The list is emptied before any event goes out: a handler that looks at this node finds no
    // children, rather than some that are already freed.
    children.swap(node->children);
    for (Node* child : children) {
        SendDeleteEvent(child);
        DeleteChildNodes(child);
        Free(child);
    }
}

void TreeControl::Free(Node* node)
{
    // Only these two are cleared here. m_key and m_current have been dealt with by Delete or
    // ChildrenClosing before the first node goes.
    if (node == m_selectMe)
        m_selectMe = nullptr;
    if (node == m_underMouse)
        m_underMouse = nullptr;
    --m_count;
    delete node;
}

// Run before a node is collapsed or loses its children. The node itself stays, so pointers to it
// are kept; pointers to anything deeper are dropped, and a selection down there is handed to this
// node, to be made at the next idle.
void TreeControl::ChildrenClosing(Node* node)
{
    if (node != m_key && IsDescendantOf(node, m_key))
        m_key = nullptr;
    if (m_selectMe && IsDescendantOf(node, m_selectMe))
        m_selectMe = node;
    if (node != m_current && IsDescendantOf(node, m_current)) {
        // After a collapse the old node lives on and may be shown again, so its flag must be
        // cleared too.
        m_current->selected = false;
        m_current = nullptr;
        m_selectMe = node;
    }
}

void TreeControl::Delete(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    Node* node = N(item);
    Node* parent = node->parent;
    // The pointers are moved off the subtree before any event is sent, so a handler asking for the
    // selection or the focused item does not get a node that is going. When the root is deleted,
    // parent is null and nothing is left to select.
    if (IsDescendantOf(node, m_key))
        m_key = nullptr;
    if (m_selectMe && IsDescendantOf(node, m_selectMe))
        m_selectMe = parent;
    // The selection moves to the parent when next idle, with its events.
    if (IsDescendantOf(node, m_current)) {
        m_current = nullptr;
        m_selectMe = parent;
    }
    if (parent) {
        // Unlinked before the events as well: walking the tree from the root no longer reaches the
        // node.
        auto& siblings = parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), node));
    } else {
        m_root = nullptr;
    }
    // The events of the nodes below go out first and the node's own comes last, whereas
    // DeleteChildNodes tells each child before that child's own children.
    DeleteChildNodes(node);
    SendDeleteEvent(node);
    Free(node);
    Invalidate();
}

void TreeControl::DeleteChildren(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    Node* node = N(item);
    // Has to run while the children still exist, because it climbs their parent pointers.
    ChildrenClosing(node);
    DeleteChildNodes(node);
    Invalidate();
}

void TreeControl::DeleteAllItems()
{
    if (m_root)
        Delete(Id(m_root));
}

// Sends the asking event, runs apply unless a handler vetoed it, then reports it done. A veto
// counts only if a handler processed the event, so a tree without handlers always goes ahead.
template<class Apply>
void TreeControl::AskThenTell(wxEventType asking, wxEventType done, const wxTreeItemId& item, Apply apply,
                              const wxTreeItemId& old)
{
    wxTreeEvent event(asking, this, item);
    if (old.IsOk())
        event.SetOldItem(old);
    if (GetEventHandler()->ProcessEvent(event) && !event.IsAllowed())
        return;
    apply();
    // The same event object is sent again, so the second event carries the same item and old item.
    event.SetEventType(done);
    GetEventHandler()->ProcessEvent(event);
}

void TreeControl::Expand(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    Node* node = N(item);
    if (node == m_root && HasFlag(wxTR_HIDE_ROOT))
        return;
    // The claim of children is enough; a handler of the expanding event can insert the real ones
    // just before the node opens.
    if (!node->HasPlus() || node->expanded)
        return;
    AskThenTell(wxEVT_TREE_ITEM_EXPANDING, wxEVT_TREE_ITEM_EXPANDED, item, [&] {
        node->expanded = true;
        Invalidate();
    });
}

void TreeControl::Collapse(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    Node* node = N(item);
    if (node == m_root && HasFlag(wxTR_HIDE_ROOT))
        return;
    if (!node->expanded)
        return;
    AskThenTell(wxEVT_TREE_ITEM_COLLAPSING, wxEVT_TREE_ITEM_COLLAPSED, item, [&] {
        // Done only after consent, so a refused collapse leaves the selection and the key node
        // alone.
        ChildrenClosing(node);
        node->expanded = false;
        Invalidate();
    });
}

void TreeControl::CollapseAndReset(const wxTreeItemId& item)
{
    Collapse(item);
    // A claim made through SetItemHasChildren survives this, so such a node keeps its button and
    // can be filled again at the next expansion.
    DeleteChildren(item);
}

void TreeControl::Toggle(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    if (N(item)->expanded)
        Collapse(item);
    else
        Expand(item);
}

void TreeControl::Unselect()
{
    if (m_current) {
        m_current->selected = false;
        m_current = nullptr;
        // A node waiting to be selected at the next idle is forgotten too.
        m_selectMe = nullptr;
        Refresh();
    }
}

void TreeControl::UnselectAll()
{
    ForEachNode(m_root, [](Node* node) { node->selected = false; });
    Refresh();
}

// Moves the selection to the node, with events, and opens its parents on the way. GetSelection is
// evaluated before anything changes, so both events name the previous node as the old item.
void TreeControl::DoSelect(Node* node)
{
    // A direct choice replaces the one left waiting by a deletion or a collapse.
    m_selectMe = nullptr;
    // Both tests are needed: m_current can point at a node whose flag was cleared, and that node
    // must be selectable again.
    if (node->selected && node == m_current)
        return;
    AskThenTell(
        wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED, Id(node),
        [&] {
            for (Node* p = node->parent; p; p = p->parent)
                if (!p->expanded)
                    Expand(Id(p));
            if (m_current)
                m_current->selected = false;
            node->selected = true;
            // The key position follows the selection, so arrow keys go on from the node that was
            // clicked.
            m_current = m_key = node;
            EnsureVisible(Id(node));
            Refresh();
        },
        GetSelection());
}

void TreeControl::SelectItem(const wxTreeItemId& item, bool select)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    Node* node = N(item);
    if (select) {
        if (!node->selected)
            DoSelect(node);
        return;
    }
    if (!node->selected)
        return;
    // Deselecting asks and tells with the same pair of events, but names no old item.
    AskThenTell(wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED, item, [&] {
        node->selected = false;
        Refresh();
    });
}

void TreeControl::SelectChildren(const wxTreeItemId& parent)
{
    // One node at most is selected: the first child.
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = GetFirstChild(parent, cookie);
    if (first.IsOk())
        SelectItem(first);
}

void TreeControl::EnsureVisible(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    for (Node* p = N(item)->parent; p; p = p->parent)
        if (!p->expanded)
            Expand(Id(p));
    // If a handler refused to open a parent, the node has no row and ScrollTo does nothing.
    ScrollTo(item);
}

void TreeControl::ScrollTo(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    const Node* node = N(item);
    if (!Shown(node))
        return;
    EnsureLayout();
    const int top = node->row * m_rowHeight;
    int startX = 0, startY = 0;
    GetViewStart(&startX, &startY);
    const int viewTop = startY * kScrollUnit;
    const int height = GetClientSize().y;
    // Scrolls just far enough, rounding so that the whole row comes into view: down for its top,
    // up for its bottom. With rows of 20 and a window 100 high scrolled to 0, row 7 ends at 160,
    // so (160 - 100 + 9) / 10 = 6 steps put the window at 60 to 160. The -1 keeps the horizontal
    // position.
    if (top < viewTop)
        Scroll(-1, top / kScrollUnit);
    else if (top + m_rowHeight > viewTop + height)
        Scroll(-1, (top + m_rowHeight - height + kScrollUnit - 1) / kScrollUnit);
}

wxTextCtrl* TreeControl::EditLabel(const wxTreeItemId&, wxClassInfo*) { return nullptr; }

void TreeControl::EndEditLabel(const wxTreeItemId&, bool) {}

void TreeControl::SortChildren(const wxTreeItemId& item)
{
    wxCHECK_RET(item.IsOk(), "invalid tree item");
    auto& children = N(item)->children;
    // Sorts the direct children only. Equal items keep their order, and a derived class can change
    // the order through OnCompareItems.
    std::stable_sort(children.begin(), children.end(),
                     [this](const Node* a, const Node* b) { return OnCompareItems(Id(a), Id(b)) < 0; });
    Invalidate();
}

bool TreeControl::GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly) const
{
    wxCHECK_MSG(item.IsOk(), false, "invalid tree item");
    const Node* node = N(item);
    if (!Shown(node))
        return false;
    EnsureLayout();
    if (textOnly) {
        rect.x = TextLeft(node);
        rect.width = TextWidth(node);
    } else {
        rect.x = 0;
        // A full row covers the window and everything that can be scrolled to sideways, whichever
        // is wider.
        rect.width = std::max(GetClientSize().x, m_virtualWidth);
    }
    rect.y = node->row * m_rowHeight;
    rect.height = m_rowHeight;
    // Rows are counted from the top of the tree, while callers want window coordinates: row 5 of
    // height 20 is at 100, and with the view scrolled down by 60 it is reported at y = 40. The
    // result may lie outside the window.
    rect.SetTopLeft(CalcScrolledPosition(rect.GetTopLeft()));
    return true;
}

wxTreeItemId TreeControl::DoTreeHitTest(const wxPoint& point, int& flags) const
{
    flags = 0;
    const wxSize client = GetClientSize();
    if (point.x < 0)
        flags |= wxTREE_HITTEST_TOLEFT;
    if (point.x > client.x)
        flags |= wxTREE_HITTEST_TORIGHT;
    if (point.y < 0)
        flags |= wxTREE_HITTEST_ABOVE;
    if (point.y > client.y)
        flags |= wxTREE_HITTEST_BELOW;
    // Outside the window only the sides are reported, and two can be set together, such as above
    // and to the left.
    if (flags)
        return wxTreeItemId();
    EnsureLayout();
    const wxPoint at = CalcUnscrolledPosition(point);
    const int row = at.y / m_rowHeight;
    // Inside the window but below the last row, as in a short or empty tree.
    if (at.y < 0 || row >= int(m_rows.size())) {
        flags = wxTREE_HITTEST_NOWHERE;
        return wxTreeItemId();
    }
    const Node* node = m_rows[size_t(row)];
    const int left = RowLeft(node);
    const int buttonCentre = left - int(m_indent) / 2;
    const int textLeft = TextLeft(node);
    // Tested before the indent, because the button lies in it. The reach is 11 / 2 + 1 = 6 pixels
    // either way, one more than is drawn: with an indent of 16 at level 0, the centre is 11 and x
    // from 5 to 17 hits the button, while the rest below 19 is indent.
    if (node->HasPlus() && HasFlag(wxTR_HAS_BUTTONS) && std::abs(at.x - buttonCentre) <= kButtonSize / 2 + 1)
        flags = wxTREE_HITTEST_ONITEMBUTTON;
    else if (at.x < left)
        flags = wxTREE_HITTEST_ONITEMINDENT;
    else if (at.x < textLeft)
        flags = wxTREE_HITTEST_ONITEMICON;
    else if (at.x < textLeft + TextWidth(node))
        flags = wxTREE_HITTEST_ONITEMLABEL;
    else
        flags = wxTREE_HITTEST_ONITEMRIGHT;
    return Id(node);
}

// ---------------------------------------------------------------- painting

void TreeControl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // From here on drawing uses tree coordinates, so a row is drawn at row * m_rowHeight wherever
    // the view is scrolled to.
    DoPrepareDC(dc);
    EnsureLayout();
    const wxSize client = GetClientSize();
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(origin.x, origin.y, client.x, client.y);
    if (m_rows.empty())
        return;
    // Only rows that touch the window are drawn, so the cost does not grow with the size of the
    // tree.
    const int first = std::max(0, origin.y / m_rowHeight);
    const int last = std::min(int(m_rows.size()) - 1, (origin.y + client.y) / m_rowHeight);
    wxRendererNative& renderer = wxRendererNative::Get();
    wxImageList* images = GetImageList();
    const bool focused = HasFocus();
    for (int row = first; row <= last; ++row) {
        const Node* node = m_rows[size_t(row)];
        const int y = row * m_rowHeight;
        const int left = RowLeft(node);
        if (node->HasPlus() && HasFlag(wxTR_HAS_BUTTONS)) {
            // The same formula as in DoTreeHitTest; the two must change together, or clicks miss
            // the drawn button.
            const int centre = left - int(m_indent) / 2;
            const wxRect button(centre - kButtonSize / 2, y + (m_rowHeight - kButtonSize) / 2, kButtonSize,
                                kButtonSize);
            renderer.DrawTreeItemButton(this, dc, button, node->expanded ? int(wxCONTROL_EXPANDED) : 0);
        }
        const int image = ImageOf(node);
        if (image != kNoImage) {
            int w = 0, h = 0;
            images->GetSize(image, w, h);
            images->Draw(image, dc, left, y + (m_rowHeight - h) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
        }
        const int textLeft = TextLeft(node);
        const int width = TextWidth(node);
        // Two pixels wider than the text on each side, so that the selection does not touch the
        // letters.
        const wxRect textRect(textLeft - 2, y, width + 4, m_rowHeight);
        wxColour textColour = node->look && node->look->text.IsOk() ? node->look->text : GetForegroundColour();
        if (node->selected || node->dropHighlight) {
            renderer.DrawItemSelectionRect(this, dc, textRect,
                                           wxCONTROL_SELECTED | (focused ? int(wxCONTROL_FOCUSED) : 0));
            // Without the focus a selected node keeps its own text colour; a drop target gets the
            // highlight colour either way.
            if (focused || node->dropHighlight)
                textColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        } else if (node->look && node->look->back.IsOk()) {
            dc.SetBrush(wxBrush(node->look->back));
            dc.DrawRectangle(textRect);
        }
        dc.SetFont(NodeFont(node));
        dc.SetTextForeground(textColour);
        dc.DrawText(node->text, textLeft, y + (m_rowHeight - m_textHeight) / 2);
    }
    // Texts measured while painting may widen the scrolled area.
    if (m_widthGrew)
        CallAfter([this] {
            // Deferred until painting is over, since new scroll bars can change the client area.
            // The flag is tested again because an idle step or a new layout may have applied the
            // width by then.
            if (m_widthGrew) {
                m_widthGrew = false;
                UpdateVirtualSize();
            }
        });
}

void TreeControl::OnFocus(wxFocusEvent& event)
{
    // A selection is drawn differently with and without the focus.
    Refresh();
    event.Skip();
}

// ---------------------------------------------------------------- mouse

void TreeControl::OnMouse(wxMouseEvent& event)
{
    int flags = 0;
    const wxTreeItemId hit = event.Leaving() ? wxTreeItemId() : HitTest(event.GetPosition(), flags);
    // Only the image, the label and the button count as being over a node; in the indent or to the
    // right of the text the pointer is over none.
    Node* over = hit.IsOk() && (flags & (wxTREE_HITTEST_ONITEM | wxTREE_HITTEST_ONITEMBUTTON)) ? N(hit) : nullptr;
    // A node newly under the pointer is asked for its tip.
    if (event.Leaving()) {
        m_underMouse = nullptr;
        UnsetToolTip();
    } else if (over != m_underMouse) {
        // Remembered so that the tip is asked for once on entering a node, not at each movement of
        // the mouse.
        m_underMouse = over;
        if (over) {
            wxTreeEvent tip(wxEVT_TREE_ITEM_GETTOOLTIP, this, hit);
            if (GetEventHandler()->ProcessEvent(tip)) {
                if (tip.IsAllowed() && !tip.GetLabel().empty())
                    SetToolTip(tip.GetLabel());
                else
                    UnsetToolTip();
            }
        }
    }

    if (event.LeftDown()) {
        // A click on the button opens or closes the node without selecting it; a click anywhere
        // else on its row selects it, even to the right of the text.
        SetFocus();
        if (flags & wxTREE_HITTEST_ONITEMBUTTON)
            Toggle(hit);
        else if (hit.IsOk())
            DoSelect(N(hit));
        return;
    }
    if (event.LeftDClick() && hit.IsOk() && !(flags & wxTREE_HITTEST_ONITEMBUTTON)) {
        wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, this, hit);
        // A handler that takes the activation may delete the item: hit is looked at again only
        // when none took it, and then a node with children opens or closes.
        if (!GetEventHandler()->ProcessEvent(activate) && N(hit)->HasPlus())
            Toggle(hit);
        return;
    }
    event.Skip();
}

// ---------------------------------------------------------------- keys

void TreeControl::OnKeyDown(wxKeyEvent& event)
{
    wxTreeEvent key(wxEVT_TREE_KEY_DOWN, this);
    key.SetKeyEvent(event);
    // A key taken by a handler is not skipped, so no character event follows and OnChar never sees
    // it.
    if (GetEventHandler()->ProcessEvent(key))
        return;
    event.Skip();
}

void TreeControl::SelectRow(int row)
{
    EnsureLayout();
    if (m_rows.empty())
        return;
    // Lets the key handler pass a row beyond either end: Up on the first row asks for -1 and stays
    // at 0.
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    DoSelect(m_rows[size_t(row)]);
}

void TreeControl::FindByPrefix(const wxString& prefix, bool fromNext)
{
    EnsureLayout();
    if (m_rows.empty())
        return;
    const size_t count = m_rows.size();
    // The search begins at the key node, or one row further for a fresh search, and wraps around:
    // with 5 rows and a start at 3 it tries 3, 4, 0, 1, 2. A fresh search therefore comes to the
    // key node itself last.
    size_t start = m_key && Shown(m_key) ? size_t(m_key->row) : 0;
    if (fromNext)
        ++start;
    const wxString wanted = prefix.Lower();
    for (size_t i = 0; i < count; ++i) {
        Node* node = m_rows[(start + i) % count];
        if (node->text.Lower().StartsWith(wanted)) {
            DoSelect(node);
            return;
        }
    }
}

void TreeControl::OnChar(wxKeyEvent& event)
{
    EnsureLayout();
    // The key node may sit under a closed parent, where its row number means nothing; it then
    // counts as absent.
    Node* current = m_key && Shown(m_key) ? m_key : nullptr;
    const int row = current ? current->row : -1;
    // One row less than fits, so a row of the old page stays in view: a window of 200 with rows of
    // 20 moves by 9. In a very low window it still moves by one row.
    const int page = std::max(1, GetClientSize().y / m_rowHeight - 1);
    const int code = event.GetKeyCode();
    // Ctrl and Alt combinations are left to others. HasModifiers does not count Shift, so capital
    // letters still reach the search.
    if (event.HasModifiers() && code != WXK_SHIFT) {
        event.Skip();
        return;
    }
    switch (code) {
    // These signs are used up here, so they never become part of a typed search.
    case '+':
    case WXK_ADD:
    case WXK_NUMPAD_ADD:
        if (current)
            Expand(Id(current));
        return;
    case '*':
    case WXK_MULTIPLY:
    case WXK_NUMPAD_MULTIPLY:
        if (current)
            ExpandAllChildren(Id(current));
        return;
    case '-':
    case WXK_SUBTRACT:
    case WXK_NUMPAD_SUBTRACT:
        if (current)
            Collapse(Id(current));
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (current) {
            wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, this, Id(current));
            // As with a double click, current is used again only when no handler took the event.
            if (!GetEventHandler()->ProcessEvent(activate) && current->HasPlus())
                Toggle(Id(current));
        }
        return;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        SelectRow(row < 0 ? 0 : row - 1);
        return;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        SelectRow(row + 1);
        return;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        SelectRow(0);
        return;
    case WXK_END:
    case WXK_NUMPAD_END:
        SelectRow(int(m_rows.size()) - 1);
        return;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        SelectRow(row < 0 ? 0 : row - page);
        return;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        SelectRow(row + page);
        return;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        if (!current)
            return;
        // Closes an open node first; on a closed or childless one it moves to the parent. Shown is
        // false for a hidden root, so the selection does not climb onto it.
        if (current->expanded && current->HasPlus())
            Collapse(Id(current));
        else if (current->parent && Shown(current->parent))
            DoSelect(current->parent);
        return;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        if (!current)
            return;
        // The counterpart of Left: the first press opens the node, the next one steps to its first
        // child.
        if (current->HasPlus() && !current->expanded)
            Expand(Id(current));
        else if (current->expanded && !current->children.empty())
            DoSelect(current->children.front());
        return;
    default:
        break;
    }
    const wxChar ch = event.GetUnicodeKey();
    // Spaces and control characters are passed on, so the typed prefix never contains a space.
    if (ch > ' ' && ch != WXK_DELETE) {
        // Letters typed together find a name that starts with them.
        const wxLongLong now = wxGetLocalTimeMillis();
        if (now - m_lastFindKey > kFindDelayMs)
            m_findPrefix.clear();
        m_lastFindKey = now;
        m_findPrefix += ch;
        // A first letter searches from the next row, so repeating it after a pause walks through
        // the matches. Further letters search from the current row: typing "n" and, 200 ms later,
        // "o" looks for "no" and may stay on the node that "n" found.
        FindByPrefix(m_findPrefix, m_findPrefix.length() == 1);
        return;
    }
    event.Skip();
}

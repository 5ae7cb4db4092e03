/*
 * Runs a scrollable grid of cells: works out where columns and rows lie, moves the focus, opens
 * and closes the cell editor, and handles keys, mouse, column sizing and header clicks. Cell
 * contents are not held here; they are asked from the owner through one shared record, m_record,
 * which a method fills with defaults, sends with Notify and reads back. The scroll state is m_hPos
 * in pixels and m_vPos in rows, and m_visOrigin and m_visSize are derived from it. After a change
 * to columns, rows or sizes, the scroll limits must be brought up to date first, then the visible
 * range, then focus and editor, as Refit does. Focus changes go through SetCellFocused, which
 * closes or moves the editor along with the focus.
 */
#include "orders/VirtualGrid.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {
// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647. A row number times the row
// height can exceed int in a long grid.
int ClampToInt(std::int64_t v)
{
    // The explicit template argument is needed because INT_MIN and INT_MAX are int while v is 64
    // bits wide.
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(v, INT_MIN), INT_MAX));
}
} // namespace

VirtualGrid::VirtualGrid()
{
    m_header.SetGrid(this);
    m_columns.SetGrid(this);
    m_rows.SetGrid(this);
    m_fixed.SetGrid(this);
}

// Members are destroyed after this body has run, so a part that still held the pointer could call
// into a grid that is half gone.
VirtualGrid::~VirtualGrid()
{
    // The parts tell nobody while the grid goes away.
    m_header.SetGrid(nullptr);
    m_columns.SetGrid(nullptr);
    m_rows.SetGrid(nullptr);
    m_fixed.SetGrid(nullptr);
}

// --- model -------------------------------------------------------------------

CGridColumn* VirtualGrid::GetColumn(int index) const
{
    // An index out of range gives nullptr, so IsCellUsable and the owner queries can be handed
    // positions outside the grid, such as column -1.
    if (index < 0 || index > m_columns.GetUpperBound())
        return nullptr;
    return m_columns.GetColumn(index);
}

int VirtualGrid::AddColumn(const wxString& caption, int width, int alignment)
{
    CGridColumn* column = m_columns.Add();
    column->SetCaption(caption);
    column->SetWidth(width);
    column->SetAlignment(alignment);
    return column->GetIndex();
}

CGridHeaderSection* VirtualGrid::GetHeaderSection(int column, int level) const
{
    return m_header.GetSections().FindSection(column, level);
}

// The order matters. UpdateScrollBars clamps m_hPos and m_vPos, UpdateVisOriginSize reads them,
// the focus step may scroll again, and the editor is placed last, on the cell that ended up
// focused. Callers pass false when the change cannot make the focused cell unacceptable.
void VirtualGrid::Refit(bool focus)
{
    UpdateScrollBars();
    UpdateVisOriginSize();
    if (focus)
        UpdateFocus();
    UpdateEdit(GetEditing());
    InvalidateAll();
}

void VirtualGrid::ColumnsChange()
{
    UpdateFixed();
    UpdateHeader();
    // The mark is cleared after UpdateHeader because UpdateHeader reads it to choose between
    // synchronizing the sections and updating their bounds.
    if (!m_header.GetFullSynchronizing())
        m_header.ClearSynchronized();
    Refit(true);
    ColumnsChanged();
}

void VirtualGrid::RowsChange()
{
    Refit(true);
    RowsChanged();
}

void VirtualGrid::FixedChange()
{
    // Comes before Refit, which divides the grid height by the row height to get the vertical
    // page.
    UpdateRowHeight();
    Refit(true);
    FixedChanged();
}

void VirtualGrid::HeaderChange()
{
    Refit(false);
}

void VirtualGrid::UpdateFixed()
{
    // Storing the count over itself is deliberate: it sends the present value through the setter
    // once more, now that the columns have changed.
    m_fixed.SetCount(m_fixed.GetCount());
}

void VirtualGrid::UpdateHeader()
{
    if (m_header.GetSynchronized() || m_header.GetFullSynchronizing())
        m_header.SynchronizeSections();
    else
        m_header.UpdateSectionsBounds();
}

void VirtualGrid::UpdateRowHeight()
{
    // Passes the present height through the setter again, for use after something that takes room
    // in a row has changed.
    m_rows.SetHeight(m_rows.GetHeight());
}

// --- properties --------------------------------------------------------------

void VirtualGrid::LookChanged()
{
    // Lines and check boxes take room in a row.
    UpdateRowHeight();
    // The editor is set up anew for the changed look, and the text typed so far is carried over.
    RefreshEdit(true);
}

void VirtualGrid::SetGridLines(bool value)
{
    if (!StoreChanged(m_gridLines, value))
        return;
    LookChanged();
    InvalidateAll();
}

void VirtualGrid::SetGridStyle(int style)
{
    if (!StoreChanged(m_gridStyle, style))
        return;
    LookChanged();
    InvalidateAll();
}

void VirtualGrid::SetOptions(int options)
{
    // Row sizing brings mouse selection with it: a caller who passes GO_ROWSIZING alone gets both
    // flags stored.
    if (options & GO_ROWSIZING)
        options |= GO_MOUSESELECT;
    if (!(options & GO_MOUSESELECT))
        options &= ~GO_ROWSIZING;
    m_options = options;
}

void VirtualGrid::SetEndEllipsis(bool value)
{
    if (!StoreChanged(m_endEllipsis, value))
        return;
    InvalidateGrid();
}

void VirtualGrid::SetAlwaysSelected(bool value)
{
    if (!StoreChanged(m_alwaysSelected, value))
        return;
    // Writes the field directly instead of going through SetCellFocused, so neither Changing nor
    // Change is called. Switching the property off also deselects the cell.
    m_cellSelected = value;
    InvalidateFocus();
}

void VirtualGrid::SetCellSelected(bool value)
{
    // ValidateFocus has the last word on the value: m_alwaysSelected turns false into true, and a
    // grid without rows or columns turns true into false.
    SetCellFocused(m_cellFocused, value, true);
}

// Row selection, editing and selecting are tied together, and these three setters call one
// another. The calls come to an end because a setter whose value is already stored returns at its
// first test.
void VirtualGrid::SetRowSelect(bool value)
{
    if (!StoreChanged(m_rowSelect, value))
        return;
    SetAllowEdit(!value);
    // Turning row selection off forces selecting on; turning it on leaves m_allowSelect as it is.
    SetAllowSelect(m_allowSelect || !value);
    InvalidateGrid();
}

void VirtualGrid::SetAllowSelect(bool value)
{
    if (!StoreChanged(m_allowSelect, value))
        return;
    // Disallowing selection switches the grid to row selection, which in turn switches editing off
    // through SetAllowEdit(false).
    SetRowSelect(m_rowSelect || !value);
    InvalidateFocus();
}

void VirtualGrid::SetAllowEdit(bool value)
{
    if (!StoreChanged(m_allowEdit, value))
        return;
    if (value) {
        // Cell editing needs a single focused cell, so row selection has to go.
        SetRowSelect(false);
    } else {
        // Cleared before the editor is hidden, since permanent editing makes no sense without
        // permission to edit. HideEdit does not write the text back, so what was typed and not yet
        // applied is dropped.
        m_alwaysEdit = false;
        HideEdit();
    }
    EditModeChanged();
}

void VirtualGrid::SetAlwaysEdit(bool value)
{
    if (!StoreChanged(m_alwaysEdit, value))
        return;
    if (!value) {
        HideEdit();
    } else {
        // Must come before SetEditing(true), which does nothing to the editor while m_allowEdit is
        // false.
        SetAllowEdit(true);
        SetEditing(true);
    }
}

void VirtualGrid::SetReadOnly(bool value)
{
    if (!StoreChanged(m_readOnly, value))
        return;
    RefreshEdit(true);
}

void VirtualGrid::SetCheckBoxes(bool value)
{
    if (!StoreChanged(m_checkBoxes, value))
        return;
    LookChanged();
    InvalidateGrid();
}

void VirtualGrid::SetCheckStyle(int style)
{
    if (!StoreChanged(m_checkStyle, style))
        return;
    if (m_checkBoxes)
        InvalidateGrid();
}

void VirtualGrid::SetDoubleBuffer(bool value)
{
    if (!StoreChanged(m_doubleBuffer, value))
        return;
    InvalidateAll();
}

void VirtualGrid::SetCol(int column)
{
    // Keeps the row and the selection. The focus may end on another column than asked for, because
    // SetCellFocused looks for the nearest cell that accepts it.
    SetCellFocused(CCellPos(column, m_cellFocused.y), m_cellSelected, true);
}

void VirtualGrid::SetRow(int row)
{
    SetCellFocused(CCellPos(m_cellFocused.x, row), m_cellSelected, true);
}

void VirtualGrid::SetVisOrigin(const CCellPos& origin)
{
    if (!StoreChanged(m_visOrigin, origin))
        return;
    // The wanted origin is first turned into scroll positions, which are clamped.
    // UpdateVisOriginSize then recomputes m_visOrigin from them, so an origin beyond the last page
    // is pulled back to one that can be reached.
    UpdateScrollPos();
    UpdateVisOriginSize();
    InvalidateAll();
}

void VirtualGrid::SetCellText(int column, int row, const wxString& text)
{
    // The text goes straight to the owner; the grid keeps no copy.
    SetEditText(CCellPos(column, row), text);
}

// --- geometry ----------------------------------------------------------------

GridPoint VirtualGrid::GetGridOrigin() const
{
    GridPoint p;
    p.x = -m_hPos;
    // m_vPos counts rows, so position 3 with rows 20 high gives -60, while m_hPos is already in
    // pixels. The product is formed in 64 bits and then clamped.
    p.y = ClampToInt(-static_cast<std::int64_t>(m_vPos) * m_rows.GetHeight());
    return p;
}

GridRect VirtualGrid::GetHeaderRect() const
{
    GridRect r = GetClientArea();
    // A hidden header gives a rectangle of height 0, and the cell area then starts at the top of
    // the client area without a special case.
    r.bottom = r.top + (m_showHeader ? m_header.GetHeight() : 0);
    return r;
}

GridRect VirtualGrid::GetGridRect() const
{
    GridRect r = GetClientArea();
    r.top = GetHeaderRect().bottom;
    return r;
}

int VirtualGrid::GetFixedWidth() const
{
    // With no fixed columns the range is 0 to -1, which GetColumnsWidth answers with 0.
    return GetColumnsWidth(0, m_fixed.GetCount() - 1);
}

GridRect VirtualGrid::GetFixedRect() const
{
    GridRect r = GetGridRect();
    r.right = r.left + GetFixedWidth();
    return r;
}

int VirtualGrid::GetColumnsWidth(int first, int last) const
{
    // Both ends are cut to existing columns, and a range whose end lies before its start adds up
    // to 0. Callers rely on this when they pass "column - 1" for column 0.
    first = std::max(first, 0);
    last = std::min(last, m_columns.GetUpperBound());
    int width = 0;
    for (int i = first; i <= last; ++i)
        width += m_columns.GetColumn(i)->GetWidth();
    return width;
}

int VirtualGrid::GetTotalColumnsWidth() const
{
    return GetColumnsWidth(0, m_columns.GetUpperBound());
}

// Gives the edges in client coordinates. A column below 0 collapses to the left edge of the first
// column, one past the end to the right edge of the last, and a grid without columns to the left
// edge of the cell area, so callers get a zero-width span instead of an error.
void VirtualGrid::GetColumnLeftRight(int column, int& left, int& right) const
{
    if (m_columns.GetCount() == 0) {
        left = right = GetGridRect().left;
        return;
    }
    if (column < 0) {
        int r = 0;
        GetColumnLeftRight(0, left, r);
        right = left;
        return;
    }
    if (column > m_columns.GetUpperBound()) {
        int l = 0;
        GetColumnLeftRight(m_columns.GetUpperBound(), l, right);
        left = right;
        return;
    }
    left = GetClientArea().left + GetColumnsWidth(0, column - 1);
    // Fixed columns stay put; the others move with the scroll position. With widths 50, 100 and
    // 80, one fixed column, a client area starting at 0 and m_hPos 30, column 2 starts at 150 - 30
    // = 120 and ends at 200.
    if (column >= m_fixed.GetCount())
        left += GetGridOrigin().x;
    right = left + m_columns.GetColumn(column)->GetWidth();
}

GridRect VirtualGrid::GetColumnRect(int column) const
{
    GridRect r = GetClientArea();
    GetColumnLeftRight(column, r.left, r.right);
    return r;
}

GridRect VirtualGrid::GetColumnBand(int column) const
{
    GridRect r;
    GetColumnLeftRight(column, r.left, r.right);
    int bottom = 0;
    GetRowTopBottom(0, r.top, bottom);
    int top = 0;
    // Without rows this asks for row -1, whose bottom is the top of row 0, so the band has height
    // 0.
    GetRowTopBottom(m_rows.GetCount() - 1, top, r.bottom);
    return r;
}

void VirtualGrid::GetRowTopBottom(int row, int& top, int& bottom) const
{
    const std::int64_t h = m_rows.GetHeight();
    // With the cell area starting at 20, rows 18 high and m_vPos 5, row 7 spans 20 + 2 * 18 = 56
    // to 74. Rows above the scroll position get a top above the cell area. GetRowAt is the inverse
    // of this formula.
    const std::int64_t t = GetGridRect().top + (static_cast<std::int64_t>(row) - m_vPos) * h;
    top = ClampToInt(t);
    bottom = ClampToInt(t + h);
}

GridRect VirtualGrid::GetRowRect(int row) const
{
    GridRect r;
    GetRowTopBottom(row, r.top, r.bottom);
    int right = 0;
    GetColumnLeftRight(m_fixed.GetCount(), r.left, right);
    // Scrolled sideways, the first non-fixed column may start left of the client area; the row is
    // cut there.
    r.left = std::max(r.left, GetClientArea().left);
    int left = 0;
    GetColumnLeftRight(m_columns.GetUpperBound(), left, r.right);
    return r;
}

GridRect VirtualGrid::GetCellRect(const CCellPos& cell) const
{
    GridRect r;
    GetColumnLeftRight(cell.x, r.left, r.right);
    GetRowTopBottom(cell.y, r.top, r.bottom);
    return r;
}

GridRect VirtualGrid::GetCheckRect(const CCellPos& cell)
{
    if (!HasCellCheck(cell))
        return GridRect();
    const GridRect c = GetCellRect(cell);
    GridRect r;
    r.left = c.left + GetCheckIndent(cell).x;
    // A narrow column cuts the box at the cell's right edge, so it does not reach into the next
    // cell. The height is not cut.
    r.right = std::min(r.left + m_checkWidth, c.right);
    r.top = c.top + GetCheckIndent(cell).y;
    r.bottom = r.top + m_checkHeight;
    return r;
}

int VirtualGrid::ImageWidth() const
{
    int w = 0, h = 0;
    GetImageSize(m_imageList, w, h);
    return w;
}

int VirtualGrid::ImageHeight() const
{
    int w = 0, h = 0;
    GetImageSize(m_imageList, w, h);
    return h;
}

// What is left of the cell for the editor once check box, image and grid lines have had their
// share. A cell from 100 to 200 with a 16 wide box indented by 2 and a vertical line of 1 gives
// 118 to 199.
GridRect VirtualGrid::GetEditRect(const CCellPos& cell)
{
    GridRect r = GetCellRect(cell);
    if (HasCellCheck(cell))
        r.left += m_checkWidth + GetCheckIndent(cell).x;
    if (HasCellImage(cell))
        r.left += ImageWidth() + GetCellImageIndent(cell).x;
    if (m_gridLines) {
        if (m_gridStyle & GS_VERTLINE)
            r.right -= m_gridLineWidth;
        if (m_gridStyle & GS_HORZLINE)
            r.bottom -= m_gridLineWidth;
    }
    // In a very narrow cell the box and image can push the left edge past the right one; the
    // result is then an empty width, not a negative one.
    r.left = std::min(r.left, r.right);
    return r;
}

GridRect VirtualGrid::GetFocusRect()
{
    CCellPos imageCell = m_cellFocused;
    GridRect r;
    if (m_rowSelect) {
        r = GetRowRect(m_cellFocused.y);
        // In row selection the rectangle starts at the first non-fixed column, so that column's
        // check box and image are the ones to leave out.
        imageCell = CCellPos(m_fixed.GetCount(), m_cellFocused.y);
    } else {
        r = GetCellRect(m_cellFocused);
    }
    if (!m_imageHighlight) {
        const GridRect c = GetCellRect(imageCell);
        int shift = 0;
        if (HasCellCheck(imageCell))
            shift += m_checkWidth + GetCheckIndent(imageCell).x;
        if (HasCellImage(imageCell))
            shift += ImageWidth() + GetCellImageIndent(imageCell).x;
        // Moves the left edge past the check box and image, but no further than the cell's own
        // right edge.
        if (shift > 0)
            r.left = std::min(c.left + shift, c.right);
    }
    return r;
}

int VirtualGrid::GetColumnAt(int x, int) const
{
    // Fixed columns are tested first, at their unscrolled place, because scrolled columns slide
    // beneath them. With a fixed column of 50 and m_hPos 30, column 1 starts at 20, yet x = 40
    // belongs to column 0.
    int left = GetClientArea().left;
    const int fixed = std::min(m_fixed.GetCount(), m_columns.GetCount());
    for (int i = 0; i < fixed; ++i) {
        const int w = m_columns.GetColumn(i)->GetWidth();
        if (w > 0 && x >= left && x < left + w)
            return i;
        left += w;
    }
    // From here on the columns are shifted by the scroll position.
    left += GetGridOrigin().x;
    for (int i = fixed; i < m_columns.GetCount(); ++i) {
        const int w = m_columns.GetColumn(i)->GetWidth();
        // The right edge belongs to the next column, and columns of width 0 cannot be hit.
        if (w > 0 && x >= left && x < left + w)
            return i;
        left += w;
    }
    return -1;
}

int VirtualGrid::GetRowAt(int, int y) const
{
    const std::int64_t h = m_rows.GetHeight();
    if (h <= 0)
        return -1;
    const std::int64_t d = static_cast<std::int64_t>(y) - GetGridRect().top + static_cast<std::int64_t>(m_vPos) * h;
    // Has to be tested before the division: it truncates toward zero, so a point slightly above
    // the first row would otherwise land in row 0.
    if (d < 0)
        return -1;
    // With the cell area starting at 20, rows 18 high, m_vPos 5 and y = 60, d is 40 + 90 = 130 and
    // the row is 7.
    const std::int64_t row = d / h;
    return row < m_rows.GetCount() ? static_cast<int>(row) : -1;
}

CCellPos VirtualGrid::GetCellAt(int x, int y) const
{
    const int column = GetColumnAt(x, y);
    const int row = GetRowAt(x, y);
    // A miss in either direction gives the default position, which the mouse handlers test with
    // IsEmpty.
    if (column < 0 || row < 0)
        return CCellPos();
    return CCellPos(column, row);
}

// --- visible range and scrolling ----------------------------------------------

void VirtualGrid::UpdateVisOriginSize()
{
    if (m_columns.GetCount() > 0) {
        const int last = m_columns.GetUpperBound();
        const GridRect fixedRect = GetFixedRect();
        // x starts at the scrolled left edge of the first non-fixed column. The loop skips columns
        // that lie wholly beneath the fixed area. With widths 50 (fixed), 100, 80 and 120, a
        // client area from 0 to 200 and m_hPos 110, x goes from -60 to 40 to 120, so column 2 is
        // the first visible one; column 3 then reaches 240, and m_visSize.x is 2.
        int x = GetClientArea().left + GetFixedWidth() - m_hPos;
        // If all columns are fixed the start is held to the last column, so the index stays valid.
        int column = std::min(m_fixed.GetCount(), last);
        while (column < last) {
            x += m_columns.GetColumn(column)->GetWidth();
            if (x > fixedRect.right)
                break;
            ++column;
        }
        // Here the loop ended by running into the last column, and x is still that column's left
        // edge.
        if (column == last && x <= fixedRect.right)
            x += m_columns.GetColumn(column)->GetWidth();
        const int right = GetGridRect().right;
        int reached = column;
        while (reached < last && x < right) {
            ++reached;
            x += m_columns.GetColumn(reached)->GetWidth();
        }
        m_visOrigin.x = column;
        m_visSize.x = reached - column + 1;
    } else {
        m_visOrigin.x = 0;
        m_visSize.x = 0;
    }
    const int h = m_rows.GetHeight();
    if (m_rows.GetCount() > 0 && h > 0) {
        const int height = std::max(GetGridRect().Height(), 0);
        m_visOrigin.y = m_vPos;
        // A row cut off at the bottom counts too: a height of 100 with rows of 18 gives 5 + 1 = 6.
        // The next line then limits this to the rows that remain below the origin.
        int count = height / h + (height % h ? 1 : 0);
        count = std::min(count, m_rows.GetCount() - m_visOrigin.y);
        m_visSize.y = std::max(count, 0);
    } else {
        m_visOrigin.y = 0;
        m_visSize.y = 0;
    }
}

// Highest position is the one that still fills the last page: 100 rows give max 99, and with a
// page of 10 the limit is 90, showing rows 90 to 99. A page larger than the content gives 0, and a
// page of 0 leaves max itself as the limit.
int VirtualGrid::ClampScroll(int pos, int max, int page) const
{
    const int top = max - std::max(page - 1, 0);
    return std::max(0, std::min(pos, std::max(top, 0)));
}

// Stores and shows the position, nothing more. Callers must follow with UpdateVisOriginSize,
// UpdateEdit and a repaint, or the visible range goes stale.
void VirtualGrid::SetHPos(int pos)
{
    m_hPos = ClampScroll(pos, m_hMax, m_hPage);
    SetScrollPosNow(false, m_hPos);
}

void VirtualGrid::SetVPos(int pos)
{
    m_vPos = ClampScroll(pos, m_vMax, m_vPage);
    SetScrollPosNow(true, m_vPos);
}

void VirtualGrid::UpdateScrollBars()
{
    const int h = m_rows.GetHeight();
    if (m_rows.GetCount() > 0 && h >= 1) {
        m_vMax = m_rows.GetCount() - 1;
        // Counts whole rows only, unlike m_visSize.y, so that the last row can be scrolled fully
        // into view.
        m_vPage = std::max(GetGridRect().Height(), 0) / h;
    } else {
        m_vMax = 0;
        m_vPage = 0;
    }
    // The content may have shrunk or the window grown since the position was set, so it is clamped
    // against the new limits.
    m_vPos = ClampScroll(m_vPos, m_vMax, m_vPage);
    SetScrollBar(true, m_vMax, m_vPage, m_vPos, true);
    if (m_columns.GetCount() > 0) {
        const int fixedWidth = GetFixedWidth();
        m_hMax = GetTotalColumnsWidth() - fixedWidth;
        m_hPage = GetClientArea().Width() - fixedWidth;
        // No room right of the fixed columns: nothing to scroll into view.
        if (m_hPage < 0)
            m_hPage = m_hMax + 1;
    } else {
        m_hMax = 0;
        m_hPage = 0;
    }
    m_hPos = ClampScroll(m_hPos, m_hMax, m_hPage);
    SetScrollBar(false, m_hMax, m_hPage, m_hPos, false);
}

void VirtualGrid::UpdateScrollPos()
{
    SetVPos(m_visOrigin.y);
    // Turns the column number into pixels by adding the widths of the scrollable columns before
    // it. With one fixed column and origin 3 that is columns 1 and 2.
    SetHPos(GetColumnsWidth(m_fixed.GetCount(), m_visOrigin.x - 1));
}

// Steps are in pixels here. VScroll uses the same m_pageStep as a number of rows and moves one row
// for a line step.
void VirtualGrid::HScroll(int code, int trackPos)
{
    HideTitleTip();
    int pos = m_hPos;
    switch (code) {
    case GSB_LINEUP: pos = std::max(pos - m_lineStep, 0); break;
    case GSB_LINEDOWN: pos += m_lineStep; break;
    case GSB_PAGEUP: pos = std::max(pos - m_pageStep, 0); break;
    case GSB_PAGEDOWN: pos += m_pageStep; break;
    case GSB_THUMBPOSITION:
    case GSB_THUMBTRACK: pos = trackPos; break;
    // An unknown code leaves before the position or the display is touched.
    default: return;
    }
    SetHPos(pos);
    if (code == GSB_LINEUP || code == GSB_LINEDOWN) {
        GridRect r = GetClientArea();
        // A line step repaints only what moves, right of the fixed columns and including the
        // header. The other codes repaint the whole client area.
        r.left = GetFixedRect().right;
        InvalidateRect(r);
    } else {
        InvalidateAll();
    }
    UpdateVisOriginSize();
    UpdateEdit(GetEditing());
}

void VirtualGrid::VScroll(int code, int trackPos)
{
    HideTitleTip();
    int pos = m_vPos;
    switch (code) {
    case GSB_LINEUP:
        if (pos > 0)
            pos -= 1;
        break;
    case GSB_LINEDOWN: pos += 1; break;
    case GSB_PAGEUP:
        if (pos > 0)
            pos -= m_pageStep;
        break;
    case GSB_PAGEDOWN: pos += m_pageStep; break;
    case GSB_THUMBPOSITION:
    case GSB_THUMBTRACK: pos = trackPos; break;
    default: return;
    }
    // Steps past the end need no test above, as SetVPos clamps the position.
    SetVPos(pos);
    InvalidateAll();
    UpdateVisOriginSize();
    UpdateEdit(GetEditing());
}

void VirtualGrid::SizeChanged()
{
    Refit(false);
}

bool VirtualGrid::IsCellVisible(const CCellPos& cell, bool partly) const
{
    const GridRect c = GetCellRect(cell);
    GridRect g = GetGridRect();
    // A scrolled cell beneath the fixed columns lies inside the cell area but cannot be seen, so
    // the area to compare with starts right of them.
    if (m_fixed.GetCount() > 0 && cell.x >= m_fixed.GetCount())
        g.left = GetFixedRect().right;
    if (partly)
        return !c.Intersect(g).IsEmpty();
    return c.left >= g.left && c.right <= g.right && c.top >= g.top && c.bottom <= g.bottom;
}

// The partly flag only decides whether to scroll at all; once scrolling starts, the aim is the
// whole cell. Columns are left alone in row selection.
void VirtualGrid::MakeCellVisible(const CCellPos& cell, bool partly)
{
    if (IsCellVisible(cell, partly))
        return;
    if (!m_rowSelect) {
        int left = 0, right = 0;
        GetColumnLeftRight(cell.x, left, right);
        const int x0 = GetFixedRect().right;
        const int x1 = GetGridRect().right;
        int dx = 0;
        // Later tests override earlier ones, so the left edge wins when the cell does not fit.
        // With room from 50 to 200, a cell from 180 to 260 gives dx = -60, and m_hPos grows by 60.
        if (right > x1)
            dx = x1 - right;
        if (left < x0)
            dx = x0 - left;
        if (right - left > x1 - x0)
            dx = x0 - left;
        if (dx != 0) {
            HideTitleTip();
            SetHPos(m_hPos - dx);
            InvalidateAll();
            UpdateVisOriginSize();
            UpdateEdit(GetEditing());
        }
    }
    const int h = m_rows.GetHeight();
    if (h > 0) {
        int top = 0, bottom = 0;
        GetRowTopBottom(cell.y, top, bottom);
        const GridRect g = GetGridRect();
        std::int64_t dy = 0;
        if (bottom > g.bottom)
            dy = static_cast<std::int64_t>(g.bottom) - bottom;
        if (top < g.top)
            dy = static_cast<std::int64_t>(g.top) - top;
        if (bottom - top > g.Height())
            dy = static_cast<std::int64_t>(g.top) - top;
        std::int64_t rows = dy / h;
        // The division drops the remainder, so moving down needs one more row. With rows of 18, a
        // bottom at 128 and the area ending at 100, dy is -28, which makes -1 and then -2 rows,
        // and m_vPos grows by 2. Moving up needs no such step, since tops lie a whole number of
        // rows from the area's top.
        if (dy < 0 && m_visSize.y > 1 && dy % h != 0)
            rows -= 1;
        if (rows != 0) {
            // As many single-row scroll steps, taken at once.
            HideTitleTip();
            std::int64_t pos = m_vPos - rows;
            if (pos < 0)
                pos = 0;
            SetVPos(ClampToInt(pos));
            InvalidateAll();
            UpdateVisOriginSize();
            UpdateEdit(GetEditing());
        }
    }
}

// --- focus -------------------------------------------------------------------

bool VirtualGrid::IsCellUsable(const CCellPos& cell) const
{
    // Looks at the column alone; the row number plays no part.
    const CGridColumn* column = GetColumn(cell.x);
    return column && column->GetVisible() && column->GetWidth() > 0;
}

bool VirtualGrid::IsCellAcceptable(const CCellPos& cell)
{
    return IsCellUsable(cell) && AcceptFocus(cell);
}

// Finds the target of a move without changing the focus. Candidates are tried one after another,
// and those in usable columns cost a question to the owner, so a long run of refusing rows means
// many Notify calls. Where nothing fits, most moves return the starting cell.
CCellPos VirtualGrid::GetCursorCell(const CCellPos& cell, int move)
{
    const int first = m_fixed.GetCount();
    const int lastCol = m_columns.GetUpperBound();
    const int lastRow = m_rows.GetCount() - 1;
    auto ok = [&](int c, int r) { return IsCellAcceptable(CCellPos(c, r)); };
    switch (move) {
    case GCM_LEFT:
        for (int c = cell.x - 1; c >= first; --c)
            if (ok(c, cell.y))
                return CCellPos(c, cell.y);
        break;
    case GCM_RIGHT:
        for (int c = cell.x + 1; c <= lastCol; ++c)
            if (ok(c, cell.y))
                return CCellPos(c, cell.y);
        break;
    case GCM_UP:
        for (int r = cell.y - 1; r >= 0; --r)
            if (ok(cell.x, r))
                return CCellPos(cell.x, r);
        break;
    case GCM_DOWN:
        for (int r = cell.y + 1; r <= lastRow; ++r)
            if (ok(cell.x, r))
                return CCellPos(cell.x, r);
        break;
    case GCM_PAGEUP:
        // Goes up one row less than is visible, so a row of the old page stays in view: from row
        // 20 with 6 visible rows the search starts at row 15. It goes on upward until a cell
        // accepts.
        for (int r = std::max(cell.y - (m_visSize.y - 1), 0); r >= 0; --r)
            if (ok(cell.x, r))
                return CCellPos(cell.x, r);
        break;
    case GCM_PAGEDOWN:
        for (int r = std::min(cell.y + m_visSize.y - 1, lastRow); r <= lastRow; ++r)
            if (ok(cell.x, r))
                return CCellPos(cell.x, r);
        break;
    case GCM_HOME:
        for (int c = first; c <= lastCol; ++c)
            if (ok(c, cell.y))
                return CCellPos(c, cell.y);
        break;
    case GCM_END:
        for (int c = lastCol; c >= first; --c)
            if (ok(c, cell.y))
                return CCellPos(c, cell.y);
        break;
    case GCM_FIRSTCELL:
        // Searches the block between the corner and the given cell, column by column, so a
        // refusing corner gives way to a lower cell in the same column first.
        for (int c = first; c <= cell.x; ++c)
            for (int r = 0; r <= cell.y; ++r)
                if (ok(c, r))
                    return CCellPos(c, r);
        break;
    case GCM_LASTCELL:
        for (int c = lastCol; c >= cell.x; --c)
            for (int r = lastRow; r >= cell.y; --r)
                if (ok(c, r))
                    return CCellPos(c, r);
        break;
    // Searches back toward the present focus: first along the wanted row, then along the wanted
    // column. With the focus at column 2 and column 4 wanted but refused, it tries column 3 and
    // then 2. If nothing accepts, the old focus is returned, which UpdateFocus recognizes.
    case GCM_NEAREST: {
        if (ok(cell.x, cell.y))
            return cell;
        const CCellPos focus = m_cellFocused;
        if (cell.x < focus.x) {
            for (int c = std::max(cell.x, first); c <= focus.x; ++c)
                if (ok(c, cell.y))
                    return CCellPos(c, cell.y);
        } else if (cell.x > focus.x) {
            for (int c = std::min(cell.x, lastCol); c >= focus.x; --c)
                if (ok(c, cell.y))
                    return CCellPos(c, cell.y);
        }
        if (cell.y < focus.y) {
            for (int r = std::max(cell.y, 0); r <= focus.y; ++r)
                if (ok(cell.x, r))
                    return CCellPos(cell.x, r);
        } else if (cell.y > focus.y) {
            for (int r = std::min(cell.y, lastRow); r >= focus.y; --r)
                if (ok(cell.x, r))
                    return CCellPos(cell.x, r);
        }
        return focus;
    }
    case GCM_FIRSTINTABLE:
        for (int r = 0; r <= lastRow; ++r)
            for (int c = first; c <= lastCol; ++c)
                if (ok(c, r))
                    return CCellPos(c, r);
        return m_cellFocused;
    case GCM_NEXT:
        // In row selection the other cells of the row are no separate stops, so the move goes
        // straight to the next row.
        if (!m_rowSelect)
            for (int c = cell.x + 1; c <= lastCol; ++c)
                if (ok(c, cell.y))
                    return CCellPos(c, cell.y);
        for (int r = cell.y + 1; r <= lastRow; ++r)
            for (int c = first; c <= lastCol; ++c)
                if (ok(c, r))
                    return CCellPos(c, r);
        return m_cellFocused;
    case GCM_PREV:
        if (!m_rowSelect)
            for (int c = cell.x - 1; c >= first; --c)
                if (ok(c, cell.y))
                    return CCellPos(c, cell.y);
        for (int r = cell.y - 1; r >= 0; --r)
            for (int c = lastCol; c >= first; --c)
                if (ok(c, r))
                    return CCellPos(c, r);
        break;
    default: break;
    }
    return cell;
}

// Corrects both arguments in place. Without rows or columns nothing can be selected, and that
// outweighs m_alwaysSelected.
void VirtualGrid::ValidateFocus(CCellPos& cell, bool& select)
{
    select = select || m_alwaysSelected;
    if (m_rows.GetCount() == 0 || m_columns.GetCount() == 0)
        select = false;
    cell.x = std::max(cell.x, m_fixed.GetCount());
    cell.x = std::max(cell.x, 0);
    // The upper limit comes last, so with all columns fixed the position is the last column and
    // not one past it.
    cell.x = std::min(cell.x, m_columns.GetUpperBound());
    cell = GetCursorCell(cell, GCM_NEAREST);
}

// Central point for moving the focus. The requested cell is corrected first, so the cell reported
// through Changing and Change can differ from the one asked for. An unchanged cell and selection
// raise neither call but can still scroll the cell into view.
void VirtualGrid::SetCellFocused(CCellPos cell, bool select, bool show)
{
    ValidateFocus(cell, select);
    if (cell == m_cellFocused && select == m_cellSelected) {
        if (show)
            MakeCellVisible(cell, false);
        return;
    }
    Changing(cell, select);
    if (cell != m_cellFocused) {
        // Applies the text before the focus moves; ApplyEdit writes to m_editCell, the cell the
        // editor was opened on.
        SetEditing(false);
        // Has to run while m_cellFocused still names the old cell, because the area to repaint is
        // computed from it. ShowFocus below does the same for the new cell.
        HideFocus();
        m_cellFocused = cell;
        m_cellSelected = select;
        if (show)
            MakeCellVisible(cell, false);
        ShowFocus();
    } else if (GetEditing()) {
        ShowEdit();
    } else {
        HideFocus();
        m_cellSelected = select;
        if (show)
            MakeCellVisible(cell, false);
        ShowFocus();
    }
    Change(m_cellFocused, m_cellSelected);
}

void VirtualGrid::UpdateFocus()
{
    if (IsCellAcceptable(m_cellFocused)) {
        SetCellFocused(m_cellFocused, m_cellSelected, false);
        return;
    }
    CCellPos cell = m_cellFocused;
    bool select = m_cellSelected;
    ValidateFocus(cell, select);
    // The same cell coming back means the nearest search found nothing and fell back on the old
    // focus, which was just refused. The whole table is then searched from the top.
    if (cell == m_cellFocused)
        cell = GetCursorCell(cell, GCM_FIRSTINTABLE);
    SetCellFocused(cell, m_cellSelected, true);
}

// Decides whether the focus appears as a rectangle or as the editor. ShowFocus and HideFocus
// branch on it. Row selection uses the rectangle even where m_alwaysEdit is set.
bool VirtualGrid::IsFocusRectShown() const
{
    return m_allowSelect && (m_rowSelect || (!GetEditing() && !m_alwaysEdit));
}

void VirtualGrid::InvalidateFocus()
{
    const CCellPos cell = m_rowSelect ? CCellPos(m_fixed.GetCount(), m_cellFocused.y) : m_cellFocused;
    // The focus rectangle may leave out the check box and image, so the cell itself is added to
    // have these repainted too.
    InvalidateRect(GetFocusRect().Union(GetCellRect(cell)));
}

void VirtualGrid::ShowFocus()
{
    if (IsFocusRectShown())
        InvalidateFocus();
    else
        ShowEdit();
}

void VirtualGrid::HideFocus()
{
    if (IsFocusRectShown())
        InvalidateFocus();
    else
        HideEdit();
}

void VirtualGrid::InvalidateGrid()
{
    // While editing, m_editor is taken to exist; the editor is asked separately to repaint itself.
    if (GetEditing())
        m_editor->InvalidateNow();
    InvalidateRect(GetGridRect());
}

void VirtualGrid::InvalidateCell(const CCellPos& cell)
{
    InvalidateRect(GetCellRect(cell));
}

void VirtualGrid::InvalidateHeader()
{
    if (m_showHeader)
        InvalidateRect(GetHeaderRect());
}

// --- the owner's answers -------------------------------------------------------

long VirtualGrid::Notify(int code)
{
    // The owner answers by changing m_record. Without an owner the record stays as filled, so the
    // defaults set by the caller become the answer and the result is 0.
    m_record.hdr.hwndFrom = GetNotifyWindow();
    m_record.hdr.idFrom = m_notifyId;
    m_record.hdr.code = code;
    return m_owner ? m_owner->OnGridNotify(m_record) : 0;
}

wxString VirtualGrid::GetCellText(const CCellPos& cell)
{
    m_record.mask = VGCI_TEXT;
    m_record.col = cell.x;
    m_record.row = cell.y;
    // Cleared so that an owner that gives no answer yields an empty text instead of the one asked
    // for last.
    m_record.text.clear();
    Notify(VGN_GETCELLINFO);
    return m_record.text;
}

int VirtualGrid::GetCellImage(const CCellPos& cell)
{
    m_record.mask = VGCI_IMAGE;
    m_record.col = cell.x;
    m_record.row = cell.y;
    // -1 stands for "no image" and remains if the owner does not answer; HasCellImage tests for
    // it.
    m_record.image = -1;
    Notify(VGN_GETCELLINFO);
    return m_record.image;
}

int VirtualGrid::GetCheckKind(const CCellPos& cell)
{
    const CGridColumn* column = GetColumn(cell.x);
    if (!m_checkBoxes || !column)
        return 0;
    m_record.col = cell.x;
    m_record.row = cell.y;
    // The column supplies the default and the owner may replace it for a single cell. 0 means no
    // check box.
    m_record.checkKind = column->GetCheckKind();
    Notify(VGN_GETCHECKKIND);
    return m_record.checkKind;
}

int VirtualGrid::GetCheckState(const CCellPos& cell)
{
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.checkState = 0;
    Notify(VGN_GETCHECKSTATE);
    return m_record.checkState;
}

GridPoint VirtualGrid::GetCellTextIndent(const CCellPos& cell)
{
    GridPoint indent{m_textLeftIndent, m_textTopIndent};
    // These two tests send queries of their own and overwrite m_record, so they must be finished
    // before the record is filled for the indent below.
    if (HasCellCheck(cell) || HasCellImage(cell)) {
        indent.x = 2;
        // Next to fixed columns that are not flat the content sits one pixel lower.
        // GetCellImageIndent applies the same shift, which keeps text and image in step.
        if (m_fixed.GetCount() > 0 && !m_fixed.GetFlat())
            indent.y += 1;
    }
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.indent = indent;
    Notify(VGN_GETTEXTINDENT);
    return m_record.indent;
}

GridPoint VirtualGrid::GetCellImageIndent(const CCellPos& cell)
{
    GridPoint indent{m_imageLeftIndent, m_imageTopIndent};
    if (m_fixed.GetCount() > 0 && !m_fixed.GetFlat())
        indent.y += 1;
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.indent = indent;
    Notify(VGN_GETIMAGEINDENT);
    return m_record.indent;
}

bool VirtualGrid::AcceptFocus(const CCellPos& cell)
{
    if (!IsCellUsable(cell))
        return false;
    m_record.col = cell.x;
    m_record.row = cell.y;
    // A default the owner may overturn either way. The column pointer needs no test here because
    // IsCellUsable has proved that the column exists.
    m_record.accept = !IsFixedColumn(cell.x) && GetColumn(cell.x)->GetTabStop();
    Notify(VGN_ACCEPTFOCUS);
    return m_record.accept;
}

bool VirtualGrid::IsCellReadOnly(const CCellPos& cell)
{
    // An unusable cell counts as read-only without asking the owner. For the others the owner can
    // lift or add the restriction, though ApplyEdit checks m_readOnly beforehand.
    if (!IsCellUsable(cell))
        return true;
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.readOnly = m_readOnly || IsFixedColumn(cell.x) || GetColumn(cell.x)->GetReadOnly();
    Notify(VGN_GETREADONLY);
    return m_record.readOnly;
}

bool VirtualGrid::HasCellImage(const CCellPos& cell)
{
    // Without an image list the owner is not asked at all.
    return m_imageList && GetCellImage(cell) != -1;
}

bool VirtualGrid::HasCellCheck(const CCellPos& cell)
{
    return m_checkBoxes && GetCheckKind(cell) != 0;
}

int VirtualGrid::GetEditStyle(const CCellPos& cell)
{
    const CGridColumn* column = GetColumn(cell.x);
    if (!column)
        return 0;
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.editStyle = column->GetEditStyle();
    Notify(VGN_GETEDITSTYLE);
    return m_record.editStyle;
}

void VirtualGrid::GetEditList(const CCellPos& cell, wxArrayString& list)
{
    m_record.col = cell.x;
    m_record.row = cell.y;
    // Emptied first, so entries from the previous cell do not linger. The owner then sees the
    // column's list and can extend or replace it.
    m_record.pickList.clear();
    if (const CGridColumn* column = GetColumn(cell.x))
        column->GetPickList(m_record.pickList);
    Notify(VGN_GETPICKLIST);
    list = m_record.pickList;
}

long VirtualGrid::EditButtonPress(const CCellPos& cell)
{
    m_record.col = cell.x;
    m_record.row = cell.y;
    return Notify(VGN_EDITBUTTON);
}

wxString VirtualGrid::SetEditText(const CCellPos& cell, const wxString& text)
{
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.text = text;
    Notify(VGN_SETCELLTEXT);
    // Returns what the owner left in the record, which may be a corrected form of the text. An
    // exception thrown by the owner passes through to ApplyEdit.
    return m_record.text;
}

bool VirtualGrid::HeaderClicking(CGridHeaderSection* section, bool allow)
{
    m_record.section = section;
    // A section with sections beneath it is not clickable by default, but the owner has the final
    // say.
    m_record.accept = allow && m_headerClicks && section->GetAllowClick() &&
                      section->GetSections().GetCount() == 0;
    Notify(VGN_HEADERCLICKING);
    return m_record.accept;
}

void VirtualGrid::HeaderClick(CGridHeaderSection* section)
{
    m_record.section = section;
    Notify(VGN_HEADERCLICK);
}

void VirtualGrid::CheckClick(const CCellPos& cell)
{
    m_record.col = cell.x;
    m_record.row = cell.y;
    Notify(VGN_CHECKCLICK);
}

int VirtualGrid::GetHeaderImage(CGridHeaderSection* section)
{
    wxImageList* images = m_header.GetImages();
    const int count = images ? GetImageCount(images) : 0;
    if (count < 1)
        return -1;
    m_record.section = section;
    // The default image number is the section's column index. A number at or past the size of the
    // list becomes -1, so three images and column 5 mean no image unless the owner picks one.
    m_record.image = section->GetColumnIndex();
    Notify(VGN_GETHEADERIMAGE);
    return m_record.image >= count ? -1 : m_record.image;
}

// --- keys and mouse ------------------------------------------------------------

void VirtualGrid::KeyDown(int key, bool ctrl)
{
    if (!(m_options & GO_KEYBOARD))
        return;
    CCellPos cell;
    switch (key) {
    case GK_TAB:
        if (!(m_options & GO_TABS))
            return;
        cell = GetCursorCell(m_cellFocused, GCM_NEXT);
        break;
    case GK_PAGEUP: cell = GetCursorCell(m_cellFocused, GCM_PAGEUP); break;
    case GK_PAGEDOWN: cell = GetCursorCell(m_cellFocused, GCM_PAGEDOWN); break;
    // In row selection the column has no meaning, so Home and End act as with Ctrl and go to the
    // first or last cell.
    case GK_HOME: cell = GetCursorCell(m_cellFocused, ctrl || m_rowSelect ? GCM_FIRSTCELL : GCM_HOME); break;
    case GK_END: cell = GetCursorCell(m_cellFocused, ctrl || m_rowSelect ? GCM_LASTCELL : GCM_END); break;
    case GK_LEFT:
        SetCellFocused(GetCursorCell(m_cellFocused, GCM_LEFT), true, true);
        // Moving sideways within a selected row shows nothing by itself, so the view is scrolled
        // as well. The return skips the common focus change at the end.
        if (m_rowSelect)
            HScroll(GSB_LINEUP);
        return;
    case GK_RIGHT:
        SetCellFocused(GetCursorCell(m_cellFocused, GCM_RIGHT), true, true);
        if (m_rowSelect)
            HScroll(GSB_LINEDOWN);
        return;
    case GK_UP: {
        // Without selection the keys serve to scroll, so the search starts at the edge of the
        // visible range instead of at the focus.
        const CCellPos start = m_allowSelect ? m_cellFocused : m_visOrigin;
        cell = GetCursorCell(start, GCM_UP);
        break;
    }
    case GK_DOWN: {
        CCellPos start = m_cellFocused;
        if (!m_allowSelect) {
            start = CCellPos(m_visOrigin.x, m_visOrigin.y + m_visSize.y - 1);
            // A last row that is only partly visible is stepped back over, so the move down lands
            // on it and brings it fully into view. With rows 10 to 15 visible and 15 cut off, the
            // start is 14 and the target 15.
            if (!IsCellVisible(start, false))
                --start.y;
        }
        cell = GetCursorCell(start, GCM_DOWN);
        break;
    }
    default: return;
    }
    SetCellFocused(cell, true, true);
}

bool VirtualGrid::CharTyped(wxChar ch)
{
    // Control characters below 32 and characters above 255 do not start editing; false tells the
    // caller that the character was not used.
    if (!m_allowEdit || ch < 32 || ch > 255)
        return false;
    StartEditWithChar(ch);
    return true;
}

bool VirtualGrid::MouseDown(int x, int y)
{
    HideTitleTip();
    // Stored before this press moves the focus; MouseDoubleClick compares against it.
    m_focusBeforeLastPress = m_cellFocused;
    if (!AcquireFocus()) {
        CaptureMouseNow(false);
        return false;
    }
    if (m_showHeader && GetHeaderRect().Contains(x, y)) {
        CGridHeaderSection* section = nullptr;
        // Resize spots are tried first, otherwise the section under the pointer would take the
        // press as a click.
        if (m_header.GetSections().FindResizeSection(x, y, section)) {
            StartColumnSizing(section, x, y);
        } else if (m_header.GetSections().FindSectionAt(x, y, section)) {
            // A flat header reports the click on the press itself. Otherwise the press is tracked
            // and reported on release.
            if (m_header.GetFlat())
                HeaderClick(section);
            else
                StartHeaderClick(section, x, y);
        }
        return true;
    }
    if ((m_options & GO_MOUSESELECT) && GetGridRect().Contains(x, y)) {
        const CCellPos cell = GetCellAt(x, y);
        ResetClickPos();
        // Beside the cells the press ends editing and deselects, but the focus stays where it is.
        if (cell.IsEmpty()) {
            SetEditing(false);
            SetCellFocused(m_cellFocused, false, false);
        } else {
            SetCellFocused(cell, true, true);
            CellClick(cell, 0, x, y);
            // A hit on the check box stops here and leaves m_clickPos reset, so it is not
            // remembered as a cell click.
            if (GetCheckRect(cell).Contains(x, y)) {
                CheckClick(cell);
                return true;
            }
            m_clickPos = cell;
        }
    }
    return true;
}

bool VirtualGrid::MouseDoubleClick(int x, int y)
{
    HideTitleTip();
    if (!AcquireFocus()) {
        CaptureMouseNow(false);
        return false;
    }
    if (m_showHeader && GetHeaderRect().Contains(x, y)) {
        CGridHeaderSection* section = nullptr;
        if (m_header.GetSections().FindResizeSection(x, y, section)) {
            const int index = section->GetResizeColumnIndex();
            if (CGridColumn* column = GetColumn(index)) {
                // Fits the column to the widest cell in view, within the column's maximum. Both
                // calls that follow receive the width before it is stored.
                int width = std::min(column->GetMaxWidth(), GetColumnMaxWidth(index));
                ColumnAutoSize(index, width);
                ColumnResize(index, width);
                column->SetWidth(width);
            }
        }
        return true;
    }
    if ((m_options & GO_MOUSESELECT) && GetGridRect().Contains(x, y)) {
        // The first press of the double click has already focused the cell:
        // it counts as focused only when it had the focus before that press.
        const CCellPos remembered = m_focusBeforeLastPress;
        ResetClickPos();
        const CCellPos cell = GetCellAt(x, y);
        if (cell.IsEmpty()) {
            SetEditing(false);
            SetCellFocused(m_cellFocused, false, false);
        } else {
            SetCellFocused(cell, true, true);
            CellClick(cell, 0, x, y);
            if (GetCheckRect(cell).Contains(x, y)) {
                CheckClick(cell);
                return true;
            }
            // Editing starts only on a cell that already had the focus; a double click on another
            // cell merely moves the focus there.
            if (remembered == m_cellFocused && cell == m_cellFocused && m_allowEdit) {
                SetEditing(true);
                if (GetEditing())
                    return true;
            }
            m_clickPos = cell;
        }
    }
    return true;
}

void VirtualGrid::MouseUp(int, int)
{
    // The pointer position is not used: the result comes from the last MouseMove.
    if (m_sizing)
        ColumnResizeEnd(false);
    else if (m_headerClicking)
        EndHeaderClick(false);
}

void VirtualGrid::MouseMove(int x, int y)
{
    if (m_sizing)
        ColumnResizeMove(x, y);
    else if (m_headerClicking)
        HeaderClickMove(x, y);
}

bool VirtualGrid::IsSizingPoint(int x, int y)
{
    // During a drag every point counts, even outside the header.
    if (m_sizing)
        return true;
    CGridHeaderSection* section = nullptr;
    return m_showHeader && GetHeaderRect().Contains(x, y) &&
           m_header.GetSections().FindResizeSection(x, y, section);
}

void VirtualGrid::UserMessage()
{
    ResetClickPos();
    if (m_cancelEditOnUserMessage) {
        SetEditing(false);
        InvalidateGrid();
    }
}

// --- column sizing and header clicks ---------------------------------------------

void VirtualGrid::StartColumnSizing(CGridHeaderSection* section, int x, int)
{
    m_sizingSection = section;
    m_sizingIndex = section->GetResizeColumnIndex();
    const int top = section->GetLevel() * m_header.GetSectionHeight();
    const int bottom = GetClientArea().bottom;
    // A section without a column of its own is sized by its own bounds, between 0 and 10000, as
    // there is no column to supply limits.
    if (m_sizingIndex > m_columns.GetUpperBound()) {
        const GridRect b = section->GetBoundsRect();
        m_sizingRect = GridRect(b.left, top, b.right, bottom);
        m_sizingMinWidth = 0;
        m_sizingMaxWidth = 10000;
    } else {
        int left = 0, right = 0;
        GetColumnLeftRight(m_sizingIndex, left, right);
        m_sizingRect = GridRect(left, top, right, bottom);
        m_sizingMinWidth = m_columns.GetColumn(m_sizingIndex)->GetMinWidth();
        m_sizingMaxWidth = m_columns.GetColumn(m_sizingIndex)->GetMaxWidth();
    }
    m_sizingPos = m_sizingRect.right;
    // Distance from the pointer to the edge, kept so the edge does not jump on the first move:
    // with the edge at 200 and a press at 197 it is 3, and a pointer at 210 puts the edge at 213.
    m_sizingOfs = m_sizingPos - x;
    m_sizingMoves = 0;
    m_sizing = true;
    CaptureMouseNow(true);
}

void VirtualGrid::ColumnResizeMove(int x, int)
{
    auto clamp = [&](int w) { return std::min(std::max(w, m_sizingMinWidth), m_sizingMaxWidth); };
    int width = clamp(x + m_sizingOfs - m_sizingRect.left);
    ColumnResizing(m_sizingIndex, width);
    // Clamped once more in case ColumnResizing changed the width.
    width = clamp(width);
    const int nx = m_sizingRect.left + width;
    if (nx != m_sizingPos) {
        // With m_columnsFullDrag off, the line is drawn a second time at its old place before
        // m_sizingPos changes, and then at the new one. ColumnResizeEnd draws the last line a
        // second time too, so m_sizingMoves must tell whether a line has been drawn.
        if (m_sizingMoves > 0 && !m_columnsFullDrag)
            DrawSizingLine();
        ++m_sizingMoves;
        m_sizingPos = nx;
        if (m_columnsFullDrag && m_sizingIndex <= m_columns.GetUpperBound()) {
            GridRect r = GetClientArea();
            r.left = m_sizingRect.left;
            if (m_sizingIndex >= m_fixed.GetCount())
                r.left = std::max(r.left, GetFixedRect().right);
            InvalidateRect(r);
            m_columns.GetColumn(m_sizingIndex)->SetWidth(width);
            UpdateNow();
        } else {
            DrawSizingLine();
        }
    } else if (m_sizingMoves == 0 && !m_columnsFullDrag) {
        DrawSizingLine();
        ++m_sizingMoves;
    }
}

void VirtualGrid::ColumnResizeEnd(bool cancel)
{
    CaptureMouseNow(false);
    // A press and release on the edge without a mouse move leaves the width unchanged.
    if (m_sizingMoves > 0) {
        if (!m_columnsFullDrag)
            DrawSizingLine();
        if (cancel) {
            m_sizing = false;
            return;
        }
        auto clamp = [&](int w) { return std::min(std::max(w, m_sizingMinWidth), m_sizingMaxWidth); };
        // Takes the width from the last tracked edge and clamps it again after ColumnResize, in
        // case that call altered it.
        int width = clamp(m_sizingPos - m_sizingRect.left);
        ColumnResize(m_sizingIndex, width);
        width = clamp(width);
        if (m_sizingIndex <= m_columns.GetUpperBound())
            m_columns.GetColumn(m_sizingIndex)->SetWidth(width);
        m_sizingSection->SetWidth(width);
    }
    m_sizing = false;
    if (!cancel) {
        // Section bounds, scroll limits and visible range depend on the new width and are brought
        // up to date in this order before the editor is placed.
        m_header.UpdateSectionsBounds();
        UpdateScrollBars();
        UpdateVisOriginSize();
        UpdateEdit(GetEditing());
        InvalidateAll();
    }
}

void VirtualGrid::StartHeaderClick(CGridHeaderSection* section, int x, int y)
{
    if (!HeaderClicking(section, true))
        return;
    m_pressedSection = section;
    m_pressedRect = section->GetBoundsRect();
    // Starts as not pressed so that HeaderClickMove sees a change and paints the section pressed.
    m_pressed = false;
    m_headerClicking = true;
    CaptureMouseNow(true);
    HeaderClickMove(x, y);
}

void VirtualGrid::HeaderClickMove(int x, int y)
{
    // The pressed look follows the pointer: leaving the section releases it, coming back presses
    // it again, and the outcome at release decides whether a click is reported.
    const bool pressed = m_pressedRect.Contains(x, y);
    if (!StoreChanged(m_pressed, pressed))
        return;
    InvalidateRect(m_pressedRect);
}

void VirtualGrid::EndHeaderClick(bool cancel)
{
    const bool wasPressed = m_pressed;
    if (m_pressed) {
        m_pressed = false;
        InvalidateRect(m_pressedRect);
    }
    m_headerClicking = false;
    CaptureMouseNow(false);
    // The click is reported last, after the state is reset and the mouse released, so the owner's
    // handler finds no press in progress.
    if (!cancel && wasPressed)
        HeaderClick(m_pressedSection);
}

bool VirtualGrid::IsSectionPressed(const CGridHeaderSection* section) const
{
    // nullptr asks whether some section is pressed.
    return m_pressed && (section == nullptr || section == m_pressedSection);
}

// Measures only the rows in view, so a wider text further down does not count, and the cost does
// not grow with the table. A text of 60 with a 16 wide box indented by 2 and a line of 1 needs 79.
int VirtualGrid::GetColumnMaxWidth(int index)
{
    const CGridColumn* column = GetColumn(index);
    if (!column)
        return 0;
    // With no row in view there is nothing to measure, and the present width is kept.
    if (m_visSize.y <= 0)
        return column->GetWidth();
    int widest = 0;
    for (int i = 0; i < m_visSize.y; ++i) {
        const CCellPos cell(index, m_visOrigin.y + i);
        int width = GetCellTextWidth(cell);
        if (HasCellCheck(cell))
            width += m_checkWidth + GetCheckIndent(cell).x;
        if (HasCellImage(cell))
            width += ImageWidth() + GetCellImageIndent(cell).x;
        if (m_gridLines && (m_gridStyle & GS_VERTLINE))
            width += m_gridLineWidth;
        widest = std::max(widest, width);
    }
    return widest;
}

// --- editing ---------------------------------------------------------------------

bool VirtualGrid::EditCanShow(const CCellPos&)
{
    // The editor needs a non-fixed column, a row and permission to edit. Beyond that it needs the
    // keyboard focus, unless m_alwaysEdit is set.
    if (m_fixed.GetCount() >= m_columns.GetCount() || m_rows.GetCount() == 0 || !m_allowEdit)
        return false;
    return m_alwaysEdit || IsFocused();
}

void VirtualGrid::CreateEditor()
{
    // One editor serves the whole grid and is moved from cell to cell.
    if (!m_editor)
        m_editor = CreateEdit();
}

void VirtualGrid::ShowEditor()
{
    // Records the cell the text belongs to; ApplyEdit writes there, not to m_cellFocused.
    m_editCell = m_cellFocused;
    if (m_editor)
        m_editor->ShowEditor();
}

// Brings the editor in line with the focused cell: hides it where it may not show, leaves it alone
// when it is already open there, and otherwise moves it.
void VirtualGrid::UpdateEdit(bool activate)
{
    if (!EditCanShow(m_cellFocused)) {
        HideEdit();
        return;
    }
    if (m_editor) {
        if (!(m_editCell == m_cellFocused && GetEditing())) {
            // Must be read before HideEdit, which can end the editing state; an editor that was
            // active stays active on its new cell.
            activate = activate || GetEditing() || m_alwaysEdit;
            HideEdit();
            CreateEditor();
            ShowEditor();
        }
    } else {
        CreateEditor();
        if (!m_editor)
            return;
        ShowEditor();
    }
    if (activate && m_editor)
        m_editor->Show();
}

// Hides the editor without writing its text back. Callers who want the text kept must call
// ApplyEdit first, as SetEditing(false) does.
void VirtualGrid::HideEdit()
{
    if (m_editor && m_editor->HasWindow()) {
        m_editCell = CCellPos();
        m_editor->Hide();
    }
}

// A request, not a guarantee: opening needs m_allowEdit and the window focus, and closing fails if
// the owner refuses the text. Callers therefore check GetEditing afterwards. EditingChanged is
// called in either case.
void VirtualGrid::SetEditing(bool value)
{
    HideTitleTip();
    if (value && m_allowEdit) {
        if (AcquireFocus())
            ShowEdit();
    } else if (!value && GetEditing()) {
        // In permanent editing the text is applied but the editor stays open.
        if (ApplyEdit() && !m_alwaysEdit)
            HideEdit();
    }
    EditingChanged();
}

bool VirtualGrid::ApplyEdit()
{
    // Nothing to write counts as success, so SetEditing can go on to hide the editor.
    if (m_readOnly || !m_editor || IsCellReadOnly(m_editCell))
        return true;
    const bool wasEditing = GetEditing();
    try {
        const wxString text = SetEditText(m_editCell, m_editor->GetText());
        // Shows the text as the owner accepted it, which may differ from what was typed.
        m_editor->SetText(text);
    } catch (...) {
        // The owner refused the text: keep the editor open with it.
        MakeCellVisible(m_cellFocused, false);
        if (wasEditing)
            m_editor->SetFocusNow();
        return false;
    }
    return true;
}

// Sets the editor up again on the focused cell. The text must be read before hiding, since the
// editor is reloaded afterwards; without keepText the typed text is given up.
void VirtualGrid::RefreshEdit(bool keepText)
{
    if (!GetEditing())
        return;
    const wxString text = m_editor->GetText();
    m_editor->Hide();
    UpdateEdit(true);
    if (keepText)
        m_editor->SetText(text);
}

void VirtualGrid::CancelEdit()
{
    if (!GetEditing())
        return;
    // Permanent editing cannot close the editor, so it is reloaded instead. Neither way calls
    // ApplyEdit, and the typed text is dropped.
    if (m_alwaysEdit)
        RefreshEdit(false);
    else
        HideEdit();
}

void VirtualGrid::StartEditWithChar(wxChar ch)
{
    SetEditing(true);
    // The character is passed on only once the editor is open; otherwise it is dropped.
    if (GetEditing())
        PostCharToEditor(ch);
}

bool VirtualGrid::AcquireFocus()
{
    SetGridFocus();
    // Asks for the focus and then checks, because a window that is not visible does not take it.
    // The mouse handlers give up when this is false.
    return IsFocused();
}

void VirtualGrid::SetGridFocus()
{
    if (IsFocused()) {
        TakeFocus();
        return;
    }
    if (IsWindowVisible()) {
        TakeFocus();
        // With permanent editing the editor has to reappear as soon as the grid gets the focus.
        if (m_alwaysEdit && m_editor)
            ShowEdit();
    }
}

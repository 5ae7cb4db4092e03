/*
 * Keeps a tree of header sections in step with the grid's columns and answers which section lies
 * under a point. A layout pass first numbers the leaves from left to right, then hands out
 * rectangles from the top down; the order matters because a leaf finds its width through its
 * column number. Changes to the tree or the header's look go through Change, which repeats that
 * pass and then tells the grid. Synchronizing adds or removes sections until the last one matches
 * the last column, then copies column data into the leaves.
 */
#include "orders/GridHeader.h"

#include "orders/VirtualGrid.h"

#include <algorithm>

// --- sections --------------------------------------------------------------

CGridHeaderSections::~CGridHeaderSections()
{
    DeleteAll();
}

void CGridHeaderSections::DeleteAll()
{
    while (!m_sections.empty())
        m_sections.pop_back();
}

CGridHeaderSection* CGridHeaderSections::Add()
{
    m_sections.push_back(std::make_unique<CGridHeaderSection>(this));
    CGridHeaderSection* section = m_sections.back().get();
    // Without a grid there is nothing to lay out. With one, Update renumbers the whole tree, so
    // the new section leaves here with its real column index instead of the initial 0.
    if (m_header && m_header->GetGrid())
        Update(section);
    return section;
}

void CGridHeaderSections::Update(CGridHeaderSection*)
{
    if (m_header)
        m_header->Change();
}

int CGridHeaderSections::GetMaxLevel() const
{
    // An empty list also gives 0, so a header without sections is still one row high.
    int level = 0;
    for (const auto& section : m_sections) {
        level = std::max(level, section->GetLevel());
        level = std::max(level, section->GetSections().GetMaxLevel());
    }
    return level;
}

// Depth-first search for the section covering a column. Level -1 asks for the leaf, any other
// value for a section at that depth.
CGridHeaderSection* CGridHeaderSections::FindSection(int column, int level) const
{
    for (const auto& section : m_sections) {
        const bool leaf = section->GetSections().GetCount() == 0;
        const bool levelMatches = level == -1 ? leaf : section->GetLevel() == level;
        // A group carries the index of its last leaf, and sections run from left to right, so the
        // first index at or past the column covers it. With groups over columns 0-1 and 2-4,
        // column 3 at level 0 skips the first (1) and takes the second (4).
        if (section->GetColumnIndex() >= column && levelMatches)
            return section.get();
        if (CGridHeaderSection* found = section->GetSections().FindSection(column, level))
            return found;
    }
    return nullptr;
}

bool CGridHeaderSections::FindSectionAt(int x, int y, CGridHeaderSection*& found) const
{
    for (const auto& section : m_sections) {
        // A group's rectangle covers only its own row, so a point over its sub-sections misses it
        // and is found by the recursion below.
        if (section->GetVisible() && section->GetBoundsRect().Contains(x, y)) {
            found = section.get();
            return true;
        }
        if (section->GetSections().FindSectionAt(x, y, found))
            return true;
    }
    found = nullptr;
    return false;
}

// Finds the section whose right edge can be dragged at this point. The grip zone reaches a few
// pixels to both sides of the edge and narrows for small widths, leaving part of a narrow section
// free for clicks.
bool CGridHeaderSections::FindResizeSection(int x, int y, CGridHeaderSection*& found) const
{
    const VirtualGrid* grid = m_header ? m_header->GetGrid() : nullptr;
    // Runs from right to left so that a zero-width section is tried before the neighbour sharing
    // its edge; that lets the user drag it open again.
    for (int i = GetCount() - 1; i >= 0; --i) {
        CGridHeaderSection* section = GetSection(i);
        if (!section->GetVisible())
            continue;
        // For a group this is its rightmost visible column, the one whose width moves the group's
        // edge.
        const int c = section->GetResizeColumnIndex();
        GridRect r = section->GetBoundsRect();
        int leftMargin = 7;
        if (r.Width() < 10)
            leftMargin = 1;
        else if (r.Width() < 20)
            leftMargin = 3;
        int rightMargin = 5;
        const int columnCount = grid ? grid->GetColumns().GetCount() : 0;
        if (grid && c < columnCount - 1) {
            // The zone reaches into the next column, so that column's width limits the margin.
            const int next = grid->GetColumns().GetColumn(c + 1)->GetStoredWidth();
            if (next < 10)
                rightMargin = 1;
            else if (next < 20)
                rightMargin = 3;
        }
        // A section 80 wide ending at 200 beside a 64 wide column gets 193 to 205. One of zero
        // width keeps its left edge, so its zone lies only to the right.
        if (r.Width() > 0)
            r.left = r.right - leftMargin;
        r.right += rightMargin;
        if (r.Contains(x, y)) {
            // Without a grid the column count is 0 and this first test succeeds, so the null
            // pointer is not used in the second.
            if (c >= columnCount ||
                (!grid->GetColumns().GetColumn(c)->GetFixedSize() && grid->GetColumnsSizing())) {
                found = section;
                return true;
            }
            // The edge was hit but may not move: the search of this list ends here instead of
            // offering another section.
            found = nullptr;
            return false;
        }
        if (section->GetSections().FindResizeSection(x, y, found))
            return true;
    }
    found = nullptr;
    return false;
}

// Numbers the leaves in display order; the counter is passed by reference so that it runs on
// through the nested lists. A leaf, a group of two and a leaf become 0, (1, 2) and 3, and the
// group takes 2 from its last sub-section.
void CGridHeaderSections::UpdateColumnIndex(int& running)
{
    for (auto& section : m_sections) {
        CGridHeaderSections& subs = section->GetSections();
        if (subs.GetCount() > 0) {
            subs.UpdateColumnIndex(running);
            section->m_columnIndex = subs.GetSection(subs.GetCount() - 1)->m_columnIndex;
        } else {
            section->m_columnIndex = running++;
        }
    }
}

// Places the sections side by side from the rectangle's left edge. With 17 pixel rows and a 34
// pixel header, a group gets 0 to 17 and its sub-sections 17 to 34, while a leaf beside the group
// fills 0 to 34.
void CGridHeaderSections::UpdateSectionsBounds(const GridRect& rect)
{
    const int sectionHeight = m_header ? m_header->GetSectionHeight() : 0;
    int x = rect.left;
    for (auto& section : m_sections) {
        GridRect bounds(x, rect.top, x + section->GetWidth(), rect.bottom);
        CGridHeaderSections& subs = section->GetSections();
        if (subs.GetCount() > 0) {
            bounds.bottom = rect.top + sectionHeight;
            subs.UpdateSectionsBounds(GridRect(bounds.left, bounds.bottom, bounds.right, rect.bottom));
        }
        section->m_bounds = bounds;
        x = bounds.right;
    }
}

void CGridHeaderSections::DeleteSectionsBeyond(int lastColumn)
{
    // Goes backwards, so erasing an entry does not shift those still to be visited.
    for (int i = GetCount() - 1; i >= 0; --i) {
        CGridHeaderSection* section = GetSection(i);
        if (section->GetSections().GetCount() > 0)
            section->GetSections().DeleteSectionsBeyond(lastColumn);
        // Tested after the recursion, so a group that has just lost its last sub-section goes too,
        // as it still has its old index. With last column 2, a group over 3-4 disappears, and one
        // over 2-3 only loses its second leaf.
        if (section->GetSections().GetCount() == 0 && section->GetColumnIndex() > lastColumn)
            m_sections.erase(m_sections.begin() + i);
    }
}

void CGridHeaderSections::SynchronizeLeaves()
{
    const VirtualGrid* grid = m_header ? m_header->GetGrid() : nullptr;
    if (!grid)
        return;
    for (int i = GetCount() - 1; i >= 0; --i) {
        CGridHeaderSection* section = GetSection(i);
        if (section->GetSections().GetCount() > 0) {
            section->GetSections().SynchronizeLeaves();
            continue;
        }
        // A leaf past the last column keeps its own width and caption.
        if (!section->HasColumn())
            continue;
        const CGridColumn* column = grid->GetColumns().GetColumn(section->GetColumnIndex());
        // Fields are written directly, bypassing the setters and their Changed calls. A hidden
        // column gives width 0.
        section->m_width = column->GetWidth();
        if (m_header->GetSynchronizeCaptions()) {
            section->m_caption = column->GetCaption();
            section->m_alignment = column->GetAlignment();
        }
    }
}

// --- one section -----------------------------------------------------------

CGridHeaderSection::CGridHeaderSection(CGridHeaderSections* parentList)
    : m_sections(parentList ? parentList->GetHeader() : nullptr, this), m_parentList(parentList)
{
}

void CGridHeaderSection::SetCaption(const wxString& caption)
{
    if (!StoreChanged(m_caption, caption))
        return;
    Changed(false);
}

void CGridHeaderSection::SetAlignment(int alignment)
{
    if (!StoreChanged(m_alignment, alignment))
        return;
    Changed(false);
}

void CGridHeaderSection::SetWordWrap(bool value)
{
    if (!StoreChanged(m_wordWrap, value))
        return;
    Changed(false);
}

void CGridHeaderSection::SetWidth(int width)
{
    if (width < 0 || width == m_width)
        return;
    const VirtualGrid* grid = GetGrid();
    // A group past the last column has no column to size, so the difference goes to its last
    // sub-section.
    if (grid && m_columnIndex > grid->GetColumns().GetUpperBound() && m_sections.GetCount() > 0) {
        CGridHeaderSection* last = m_sections.GetSection(m_sections.GetCount() - 1);
        last->SetWidth(width - m_width + last->m_width);
        return;
    }
    m_width = width;
}

CGridHeaderSection* CGridHeaderSection::AddSubSection()
{
    CGridHeaderSection* section = m_sections.Add();
    if (VirtualGrid* grid = GetGrid())
        grid->HeaderChange();
    return section;
}

CGridHeaderSection* CGridHeaderSection::GetParentSection() const
{
    return m_parentList ? m_parentList->GetOwnerSection() : nullptr;
}

CGridHeader* CGridHeaderSection::GetHeader() const
{
    return m_parentList ? m_parentList->GetHeader() : nullptr;
}

VirtualGrid* CGridHeaderSection::GetGrid() const
{
    CGridHeader* header = GetHeader();
    return header ? header->GetGrid() : nullptr;
}

int CGridHeaderSection::GetLevel() const
{
    const CGridHeaderSection* parent = GetParentSection();
    // Counted through the parents on each call, so no stored depth has to be kept up to date.
    return parent ? parent->GetLevel() + 1 : 0;
}

bool CGridHeaderSection::HasColumn() const
{
    const VirtualGrid* grid = GetGrid();
    return grid && m_columnIndex >= 0 && m_columnIndex < grid->GetColumns().GetCount();
}

// The width comes from the sub-sections, else from the column, and from the stored value only for
// a leaf without a column. Hidden columns count as 0.
int CGridHeaderSection::GetWidth() const
{
    if (m_sections.GetCount() > 0) {
        int width = 0;
        for (int i = 0; i < m_sections.GetCount(); ++i)
            width += m_sections.GetSection(i)->GetWidth();
        return width;
    }
    if (HasColumn())
        return GetGrid()->GetColumns().GetColumn(m_columnIndex)->GetWidth();
    return m_width;
}

bool CGridHeaderSection::GetVisible() const
{
    if (m_sections.GetCount() > 0) {
        for (int i = 0; i < m_sections.GetCount(); ++i)
            if (m_sections.GetSection(i)->GetVisible())
                return true;
        return false;
    }
    if (HasColumn())
        return GetGrid()->GetColumns().GetColumn(m_columnIndex)->GetVisible();
    // A leaf without a column has nothing that could hide it.
    return true;
}

bool CGridHeaderSection::GetFixedColumn() const
{
    // The first sub-section decides for the group, so a group that straddles the edge of the fixed
    // columns counts as fixed and does not scroll.
    if (m_sections.GetCount() > 0)
        return m_sections.GetSection(0)->GetFixedColumn();
    const VirtualGrid* grid = GetGrid();
    return grid && m_columnIndex < grid->GetFixedCount();
}

bool CGridHeaderSection::GetAllowClick() const
{
    // A group uses the flag of its last column, since that is the index it carries.
    return HasColumn() && GetGrid()->GetColumns().GetColumn(m_columnIndex)->GetAllowClick();
}

GridRect CGridHeaderSection::GetBoundsRect() const
{
    const VirtualGrid* grid = GetGrid();
    if (!grid)
        return GridRect();
    GridRect r = m_bounds;
    if (!GetFixedColumn())
        r.Offset(grid->GetGridOrigin().x, 0);
    return r;
}

int CGridHeaderSection::GetFirstColumnIndex() const
{
    if (m_sections.GetCount() > 0)
        return m_sections.GetSection(0)->GetFirstColumnIndex();
    return m_columnIndex;
}

int CGridHeaderSection::GetResizeColumnIndex() const
{
    for (int i = m_sections.GetCount() - 1; i >= 0; --i) {
        const CGridHeaderSection* sub = m_sections.GetSection(i);
        if (sub->GetVisible())
            return sub->GetResizeColumnIndex();
    }
    // Reached by a leaf, or by a group with no visible sub-section.
    return m_columnIndex;
}

// --- the header ------------------------------------------------------------

int CGridHeader::GetWidth() const
{
    int width = 0;
    for (int i = 0; i < m_sections.GetCount(); ++i)
        width += m_sections.GetSection(i)->GetWidth();
    return width;
}

void CGridHeader::UpdateSectionsBounds()
{
    if (!m_grid)
        return;
    int running = 0;
    // Must come before the layout: widths are read through the column index, and a stale index
    // would take another column's width.
    m_sections.UpdateColumnIndex(running);
    GridRect rect = m_grid->GetClientArea();
    rect.right = rect.left + m_grid->GetTotalColumnsWidth();
    rect.bottom = rect.top + GetHeight();
    m_sections.UpdateSectionsBounds(rect);
}

void CGridHeader::Change()
{
    UpdateSectionsBounds();
    if (m_grid)
        m_grid->HeaderChange();
}

// Makes the top level reach exactly to the last column, keeping the existing sections and groups.
void CGridHeader::SynchronizeSections()
{
    // Brings the indices up to date first, because the comparison below relies on the last
    // section's index.
    UpdateSectionsBounds();
    if (!m_grid)
        return;
    const CGridColumns& columns = m_grid->GetColumns();
    const GridRect client = m_grid->GetClientArea();
    // Appends a top-level section over each column from `first` on.
    auto appendFrom = [&](int first, bool withCaptions) {
        int left = 0, right = 0;
        m_grid->GetColumnLeftRight(first, left, right);
        for (int i = first; i <= columns.GetUpperBound(); ++i) {
            const CGridColumn* column = columns.GetColumn(i);
            // Add runs Change, which renumbers and lays out everything and notifies the grid; the
            // column's values are filled in afterwards.
            CGridHeaderSection* section = m_sections.Add();
            section->m_columnIndex = i;
            section->m_bounds = GridRect(left, client.top, left + column->GetWidth(), client.top + GetHeight());
            section->m_width = column->GetWidth();
            if (withCaptions) {
                section->m_caption = column->GetCaption();
                section->m_alignment = column->GetAlignment();
            }
            left += column->GetWidth();
        }
    };
    // A header built from nothing takes captions and alignments from the columns, whatever the
    // caption setting is.
    if (m_sections.GetCount() == 0) {
        appendFrom(0, true);
        return;
    }
    // The last column the header covers. With k = 2 and five columns, sections for 3 and 4 are
    // appended; with two columns, those past index 1 are deleted.
    const int k = m_sections.GetSection(m_sections.GetCount() - 1)->GetColumnIndex();
    if (k < columns.GetUpperBound())
        appendFrom(k + 1, false);
    else if (k > columns.GetUpperBound())
        m_sections.DeleteSectionsBeyond(columns.GetUpperBound());
    m_sections.SynchronizeLeaves();
}

// In automatic mode the argument is ignored and the height comes from the font and images. A font
// height of 13 gives 17; a 16 pixel image in a flat header with its own colour gives 16 + 2 + 1 =
// 19, so 19 wins.
void CGridHeader::SetSectionHeight(int height)
{
    if (m_autoHeight) {
        const int textHeight = (m_grid ? m_grid->GetFontHeight(m_font) : 0) + 4;
        int imageHeight = 0;
        int imageWidth = 0;
        // An image list without images counts as none.
        if (m_images && m_grid && m_grid->GetImageCount(m_images) > 0 &&
            m_grid->GetImageSize(m_images, imageWidth, imageHeight)) {
            imageHeight += 2;
            if (!m_gridColor)
                ++imageHeight;
            if (!m_flat)
                ++imageHeight;
        } else {
            imageHeight = 0;
        }
        height = std::max(textHeight, imageHeight);
    }
    if (height < 0)
        height = 0;
    if (!StoreChanged(m_sectionHeight, height))
        return;
    Change();
}

void CGridHeader::SetSynchronized(bool value)
{
    if (!StoreChanged(m_synchronized, value))
        return;
    // With full synchronizing on and a grid present, switching off does not last: the flag is set
    // again and the sections are synchronized at once.
    if ((value || m_fullSynchronizing) && m_grid) {
        m_synchronized = true;
        SynchronizeSections();
    }
}

void CGridHeader::SetFullSynchronizing(bool value)
{
    if (!StoreChanged(m_fullSynchronizing, value))
        return;
    if (value)
        SetSynchronized(true);
}

void CGridHeader::SetSynchronizeCaptions(bool value)
{
    if (!StoreChanged(m_synchronizeCaptions, value))
        return;
    // Passing false gets past the equality test when synchronization is on. Under full
    // synchronizing that runs a pass which copies the captions; otherwise synchronization stays
    // off.
    if (value)
        SetSynchronized(false);
}

void CGridHeader::SetAutoHeight(bool value)
{
    if (!StoreChanged(m_autoHeight, value))
        return;
    // The old height is only a placeholder, since automatic mode computes its own.
    if (value)
        SetSectionHeight(m_sectionHeight);
}

void CGridHeader::SetColor(GridColour colour)
{
    if (!StoreChanged(m_color, colour))
        return;
    // A colour set explicitly ends following the grid's colour.
    m_gridColor = false;
    Change();
}

void CGridHeader::SetGridColor(bool value)
{
    if (!StoreChanged(m_gridColor, value))
        return;
    if (m_grid)
        GridColorChanged(m_grid->GetColour());
    // The flag is worth one pixel of the automatic image height. Change follows separately because
    // an unchanged height sends no notice.
    SetSectionHeight(m_sectionHeight);
    Change();
}

void CGridHeader::SetGridFont(bool value)
{
    if (!StoreChanged(m_gridFont, value))
        return;
    if (m_grid)
        GridFontChanged(m_grid->GetGridFont());
    Change();
}

void CGridHeader::SetFont(wxFont* font)
{
    // Stored without a comparison, so passing the same pointer again still causes a new layout.
    m_font = font;
    Change();
}

void CGridHeader::SetImages(wxImageList* images)
{
    if (!StoreChanged(m_images, images))
        return;
    SetSectionHeight(m_sectionHeight);
    Change();
}

void CGridHeader::SetFlat(bool value)
{
    if (!StoreChanged(m_flat, value))
        return;
    // A flat header makes the fixed cells flat, and fixed cells that stop being flat do the same
    // to the header. Each side passes on only one of the two values, so the calls cannot bounce
    // back and forth.
    if (value && m_grid)
        m_grid->GetFixed().SetFlat(true);
    SetSectionHeight(m_sectionHeight);
    Change();
}

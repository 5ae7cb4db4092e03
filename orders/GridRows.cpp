/*
 * Keeps the row count and height within what an int pixel position can hold, and manages the look
 * of the fixed cells. Values are limited first, then compared with the old ones, and only a real
 * change reaches the grid, through RowsChange or FixedChange. Count and height depend on each
 * other: the height sets the largest count, so a taller row can shorten the grid.
 */
#include "orders/GridRows.h"

#include "orders/VirtualGrid.h"

#include <algorithm>

namespace {
constexpr int kRowLimit = 2147483645;
}

void CGridRows::SetCount(int count)
{
    count = std::min(std::max(count, 0), GetMaxCount());
    if (!StoreChanged(m_count, count))
        return;
    Change();
}

void CGridRows::Change()
{
    if (m_grid)
        m_grid->RowsChange();
}

int CGridRows::GetMaxCount() const
{
    // Keeps count times height below the limit, so row positions do not overflow. A height of 20
    // allows 107374182 - 2 = 107374180 rows; a height of 0 skips the division.
    return m_height < 1 ? kRowLimit : kRowLimit / m_height - 2;
}

void CGridRows::SetHeight(int height)
{
    // In automatic mode the argument is dropped and the tallest content wins.
    if (m_autoHeight && m_grid) {
        const VirtualGrid& g = *m_grid;
        const CGridFixed& fixed = g.GetFixed();
        const bool horzLines = g.GetGridLines() && (g.GetGridStyle() & GS_HORZLINE);
        // The three cases exclude each other, so this ends as 0, 1 or 3. A 13 pixel check box
        // beside non-flat fixed cells needs 16.
        int extra = 0;
        if (fixed.GetCount() > 0 && !fixed.GetFlat())
            extra += 3;
        if (fixed.GetCount() > 0 && fixed.GetFlat() && !fixed.GetGridColor() && g.GetGridLines() &&
            (g.GetGridStyle() & (GS_HORZLINE | GS_VERTLINE)))
            extra += 1;
        if (fixed.GetCount() == 0 && horzLines)
            extra += 1;
        height = 0;
        height = std::max(height, g.GetFontHeight(g.GetGridFont()) + g.GetTextTopIndent());
        height = std::max(height, g.GetFontHeight(fixed.GetFont()));
        if (g.GetCheckBoxes())
            height = std::max(height, g.GetCheckHeight() + extra);
        int imageWidth = 0, imageHeight = 0;
        if (g.GetImageList() && g.GetImageSize(g.GetImageList(), imageWidth, imageHeight))
            height = std::max(height, imageHeight + g.GetImageTopIndent() + extra);
        if (horzLines)
            height = std::max(height, 2 * g.GetGridLineWidth());
    }
    if (height < 0)
        height = 0;
    if (!StoreChanged(m_height, height))
        return;
    // The new height must already be stored, as GetMaxCount reads it. SetCount notifies the grid
    // itself, so either branch sends one notice.
    if (m_count > GetMaxCount())
        SetCount(GetMaxCount());
    else
        Change();
}

void CGridRows::SetAutoHeight(bool value)
{
    if (!StoreChanged(m_autoHeight, value))
        return;
    if (value)
        SetHeight(m_height);
}

void CGridFixed::SetCount(int count)
{
    // Leaves at least one column unfixed: four columns allow three. Without columns the bound is
    // -1, which the next test raises to 0.
    if (m_grid)
        count = std::min(count, m_grid->GetColumns().GetUpperBound());
    if (count < 0)
        count = 0;
    if (!StoreChanged(m_count, count))
        return;
    Change();
}

void CGridFixed::GridFontChanged(wxFont*)
{
    // The fixed cells keep the font they were given; the flag stays as it is.
}

void CGridFixed::GridColorChanged(GridColour colour)
{
    if (!m_gridColor)
        return;
    SetColor(colour);
    // SetColor clears this flag when the colour changes, so it is set again to keep following the
    // grid.
    m_gridColor = true;
}

void CGridFixed::Change()
{
    if (m_grid)
        m_grid->FixedChange();
}

void CGridFixed::SetColor(GridColour colour)
{
    if (!StoreChanged(m_color, colour))
        return;
    m_gridColor = false;
    Change();
}

void CGridFixed::SetGridColor(bool value)
{
    if (!StoreChanged(m_gridColor, value))
        return;
    // Comes after the flag is stored, because GridColorChanged ignores the colour while the flag
    // is off.
    if (m_grid)
        GridColorChanged(m_grid->GetColour());
    Change();
}

void CGridFixed::SetGridFont(bool value)
{
    if (!StoreChanged(m_gridFont, value))
        return;
    if (m_grid)
        GridFontChanged(m_grid->GetGridFont());
    Change();
}

void CGridFixed::FontChanged()
{
    // A font of their own ends following the grid's font.
    m_gridFont = false;
    Change();
}

void CGridFixed::SetFlat(bool value)
{
    if (!StoreChanged(m_flat, value))
        return;
    // A header does not stay flat above fixed cells that are not; the opposite case is left alone.
    if (!value && m_grid)
        m_grid->GetHeader().SetFlat(false);
    Change();
}

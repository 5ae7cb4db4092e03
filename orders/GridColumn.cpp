/*
 * Turns changes to a column, or to the list of columns, into one signal for the grid. A setter
 * stores through Set, which calls Changed on a real change; that goes to the owning collection's
 * Update and on to the grid's ColumnsChange. The collection owns its columns and sends the same
 * signal itself after adding, deleting or assigning. A column without an owner, or a collection
 * without a grid, still stores values but signals nobody.
 */
#include "orders/GridColumn.h"

#include "orders/VirtualGrid.h"

#include <algorithm>

namespace {
constexpr int kMaxColumnWidth = 10000;
}

void CGridColumn::SetWidth(int width)
{
    // The limits apply before the comparison with the old value, so with limits 20 and 100 a
    // second request for 500 stores nothing new and sends no signal.
    Set(m_width, std::min(std::max(width, m_minWidth), m_maxWidth), true);
}

void CGridColumn::SetVisible(bool visible)
{
    Set(m_visible, visible, true);
}

void CGridColumn::SetReadOnly(bool readOnly)
{
    Set(m_readOnly, readOnly, false);
}

void CGridColumn::SetEditStyle(int style)
{
    Set(m_editStyle, style, false);
}

void CGridColumn::SetCaption(const wxString& caption)
{
    Set(m_caption, caption, false);
}

void CGridColumn::SetAlignment(int alignment)
{
    Set(m_alignment, alignment, false);
}

void CGridColumn::SetWantReturns(bool value)
{
    Set(m_wantReturns, value, false);
}

void CGridColumn::SetWordWrap(bool value)
{
    Set(m_wordWrap, value, false);
}

void CGridColumn::SetCheckKind(int kind)
{
    Set(m_checkKind, kind, false);
}

void CGridColumn::SetTabStop(bool value)
{
    Set(m_tabStop, value, false);
}

void CGridColumn::SetMinWidth(int width)
{
    // Keeps 0 <= minimum <= maximum: with a maximum of 100, asking for 150 gives 100, and a width
    // of 64 then grows to 100. A new limit that leaves the width alone sends no signal.
    m_minWidth = std::min(std::max(width, 0), m_maxWidth);
    SetWidth(m_width);
}

void CGridColumn::SetMaxWidth(int width)
{
    m_maxWidth = std::min(std::max(width, m_minWidth), kMaxColumnWidth);
    SetWidth(m_width);
}

void CGridColumn::Changed(bool)
{
    if (m_owner)
        m_owner->Update(this);
}

int CGridColumn::GetIndex() const
{
    if (!m_owner)
        return -1;
    for (int i = 0; i < m_owner->GetCount(); ++i)
        if (m_owner->GetColumn(i) == this)
            return i;
    return -1;
}

VirtualGrid* CGridColumn::GetGrid() const
{
    return m_owner ? m_owner->GetGrid() : nullptr;
}

CGridHeaderSection* CGridColumn::GetHeaderSection() const
{
    VirtualGrid* grid = GetGrid();
    return grid ? grid->GetHeaderSection(GetIndex(), -1) : nullptr;
}

void CGridColumn::CopyFrom(const CGridColumn& other)
{
    // The assignment overwrites the owner too, so it is saved first and put back; otherwise the
    // copy would report to the source's collection. Changed is not called.
    CGridColumns* owner = m_owner;
    *this = other;
    m_owner = owner;
}

CGridColumns::~CGridColumns()
{
    DeleteAll();
}

void CGridColumns::DeleteAll()
{
    // Removes from the back and sends no signal, so the destructor can use it and Assign can
    // signal once, after the refill.
    while (!m_columns.empty())
        m_columns.pop_back();
}

CGridColumn* CGridColumns::Add()
{
    m_columns.push_back(std::make_unique<CGridColumn>(this));
    CGridColumn* column = m_columns.back().get();
    if (m_grid)
        m_grid->ColumnsChange();
    return column;
}

void CGridColumns::Delete(int index)
{
    if (index < 0 || index > GetUpperBound())
        return;
    m_columns.erase(m_columns.begin() + index);
    if (m_grid)
        m_grid->ColumnsChange();
}

void CGridColumns::SetColumn(int index, std::unique_ptr<CGridColumn> column)
{
    if (index < 0 || index > GetUpperBound() || !column)
        return;
    // Destroys the column that was there, so pointers to it end here. The new one keeps the owner
    // it was built with.
    m_columns[static_cast<std::size_t>(index)] = std::move(column);
}

void CGridColumns::Assign(const CGridColumns& source)
{
    // Without this test, assigning a collection to itself would empty it before the copy.
    if (&source == this)
        return;
    DeleteAll();
    for (const auto& column : source.m_columns) {
        auto copy = std::make_unique<CGridColumn>(this);
        copy->CopyFrom(*column);
        m_columns.push_back(std::move(copy));
    }
    if (m_grid)
        m_grid->ColumnsChange();
}

void CGridColumns::Update(CGridColumn*)
{
    if (m_grid)
        m_grid->ColumnsChange();
}

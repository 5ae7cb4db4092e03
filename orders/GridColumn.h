/*
 * Holds the state the grid reads for each column and the list that orders it. A column knows its
 * collection and the collection knows its grid, both through plain pointers that may be null;
 * ownership runs the other way, from the collection to its columns. A column's index is not stored
 * but searched for in the collection, so it stays right after a deletion.
 */
#pragma once
// The grid's columns: each column's width, caption and flags, and the owning
// collection in display order. A notifying setter does nothing when the value
// is unchanged; otherwise the change reaches the grid's ColumnsChange.
#include "orders/GridTypes.h"

#include <memory>
#include <vector>

class CGridColumns;
class CGridHeaderSection;
class VirtualGrid;

class CGridColumn
{
public:
    explicit CGridColumn(CGridColumns* owner = nullptr) : m_owner(owner) {}
    virtual ~CGridColumn() = default;

    virtual void SetWidth(int width);
    virtual void SetVisible(bool visible);
    virtual void SetReadOnly(bool readOnly);
    virtual void SetEditStyle(int style);
    virtual void SetCaption(const wxString& caption);
    // Reached from Set after the new value is stored. The base version ignores the flag and
    // signals the owner in either case; an override can tell width and visibility changes from the
    // rest.
    virtual void Changed(bool widthChanged);
    void SetAlignment(int alignment);
    void SetWantReturns(bool value);
    void SetWordWrap(bool value);
    void SetCheckKind(int kind);
    void SetTabStop(bool value);
    void SetMinWidth(int width);
    void SetMaxWidth(int width);
    // Plain stores: they show at the next repaint.
    void SetAllowClick(bool value) { m_allowClick = value; }
    void SetFixedSize(bool value) { m_fixedSize = value; }
    void SetPickList(const wxArrayString& list) { m_pickList = list; }
    void GetPickList(wxArrayString& list) const { list = m_pickList; }

    // The width when visible, else 0.
    int GetWidth() const { return m_visible ? m_width : 0; }
    // The stored width, visible or not.
    int GetStoredWidth() const { return m_width; }
    int GetMinWidth() const { return m_minWidth; }
    int GetMaxWidth() const { return m_maxWidth; }
    bool GetFixedSize() const { return m_fixedSize; }
    int GetAlignment() const { return m_alignment; }
    bool GetReadOnly() const { return m_readOnly; }
    bool GetWantReturns() const { return m_wantReturns; }
    bool GetWordWrap() const { return m_wordWrap; }
    int GetEditStyle() const { return m_editStyle; }
    int GetCheckKind() const { return m_checkKind; }
    bool GetTabStop() const { return m_tabStop; }
    bool GetVisible() const { return m_visible; }
    bool GetAllowClick() const { return m_allowClick; }
    const wxString& GetCaption() const { return m_caption; }
    CGridColumns* GetOwner() const { return m_owner; }

    int GetIndex() const;
    VirtualGrid* GetGrid() const;
    CGridHeaderSection* GetHeaderSection() const;

    // Every field but the owner.
    void CopyFrom(const CGridColumn& other);

private:
    // The shared path of the notifying setters: store, and call Changed only if the value differs.
    // As Changed is virtual, an override sees all of them.
    template<class T>
    void Set(T& field, const T& value, bool widthChanged)
    {
        if (StoreChanged(field, value))
            Changed(widthChanged);
    }

    // Not owned. Null for a column that stands alone, which then has index -1 and no grid.
    CGridColumns* m_owner;
    wxString m_caption;
    int m_width = 64;
    int m_minWidth = 0;
    // Equals the upper bound that SetMaxWidth enforces in the source file; change the two
    // together.
    int m_maxWidth = 10000;
    bool m_fixedSize = false;
    int m_alignment = 0;
    bool m_readOnly = false;
    bool m_wantReturns = false;
    bool m_wordWrap = false;
    int m_editStyle = 0;
    int m_checkKind = 0;
    bool m_tabStop = true;
    bool m_visible = true;
    wxArrayString m_pickList;
    bool m_allowClick = true;
};

class CGridColumns
{
public:
    explicit CGridColumns(VirtualGrid* grid = nullptr) : m_grid(grid) {}
    virtual ~CGridColumns();
    // Copying is off because the columns point back to their collection; Assign makes new columns
    // owned by the target instead.
    CGridColumns(const CGridColumns&) = delete;
    CGridColumns& operator=(const CGridColumns&) = delete;

    // Only stores the pointer: columns already present are not announced to the new grid.
    void SetGrid(VirtualGrid* grid) { m_grid = grid; }
    VirtualGrid* GetGrid() const { return m_grid; }

    CGridColumn* Add();
    // The index is not checked and must lie between 0 and GetUpperBound, which is -1 for an empty
    // collection.
    CGridColumn* GetColumn(int index) const { return m_columns[static_cast<std::size_t>(index)].get(); }
    int GetCount() const { return static_cast<int>(m_columns.size()); }
    int GetUpperBound() const { return GetCount() - 1; }
    void Delete(int index);
    // Replaces the column without telling anyone.
    void SetColumn(int index, std::unique_ptr<CGridColumn> column);
    void Assign(const CGridColumns& source);
    virtual void Update(CGridColumn* column);

private:
    void DeleteAll();

    // Held by pointer, so the address that Add returns stays valid while the vector grows or other
    // columns are deleted.
    std::vector<std::unique_ptr<CGridColumn>> m_columns;
    VirtualGrid* m_grid;
};

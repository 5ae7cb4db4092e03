/*
 * Keeps the row settings and the fixed-column settings of a virtual grid in two separate classes.
 * Each object holds a plain pointer to its grid, given at construction or later through SetGrid,
 * and the Change hooks are virtual so that a derived class can step in. The Init functions write
 * their field directly.
 */
#pragma once
// The grid's rows (a count and a height; no row objects) and its fixed
// columns at the left, which do not scroll horizontally.
#include "orders/GridTypes.h"

class VirtualGrid;

class CGridRows
{
public:
    explicit CGridRows(VirtualGrid* grid = nullptr) : m_grid(grid) {}
    virtual ~CGridRows() = default;

    void SetGrid(VirtualGrid* grid) { m_grid = grid; }
    virtual void SetCount(int count);
    virtual void Change();
    int GetCount() const { return m_count; }
    int GetMaxCount() const;
    void SetHeight(int height);
    int GetHeight() const { return m_height; }
    void SetAutoHeight(bool value);
    bool GetAutoHeight() const { return m_autoHeight; }

private:
    // Not owned: the defaulted destructor leaves the grid alone. Null when no grid was passed in,
    // so code using it must allow for that.
    VirtualGrid* m_grid;
    int m_count = 0;
    int m_height = 17;
    bool m_autoHeight = false;
};

class CGridFixed
{
public:
    explicit CGridFixed(VirtualGrid* grid = nullptr) : m_grid(grid) {}
    virtual ~CGridFixed() = default;

    void SetGrid(VirtualGrid* grid) { m_grid = grid; }
    virtual void SetCount(int count);
    virtual void GridFontChanged(wxFont* font);
    virtual void GridColorChanged(GridColour colour);
    virtual void Change();
    void SetColor(GridColour colour);
    void SetGridColor(bool value);
    void SetGridFont(bool value);
    void FontChanged();
    void SetFlat(bool value);

    int GetCount() const { return m_count; }
    GridColour GetColor() const { return m_color; }
    bool GetGridColor() const { return m_gridColor; }
    wxFont* GetFont() const { return m_font; }
    bool GetGridFont() const { return m_gridFont; }
    bool GetFlat() const { return m_flat; }

    // Stores the colour and nothing more: no virtual function runs, so a derived class does not
    // see the change.
    void InitColor(GridColour colour) { m_color = colour; }
    void InitFont(wxFont* font) { m_font = font; }
    void InitGridColor(bool value) { m_gridColor = value; }

private:
    VirtualGrid* m_grid;
    int m_count = 0;
    GridColour m_color = GridRGB(0xF0, 0xF0, 0xF0);
    bool m_gridColor = false;
    // Not deleted by this class, and null at first, so a caller of GetFont must be ready for null.
    wxFont* m_font = nullptr;
    bool m_gridFont = true;
    bool m_flat = true;
};

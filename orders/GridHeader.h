/*
 * Three classes share the work: the header holds the settings and the top-level list, a list owns
 * its sections, and each section holds a list of its own, which is empty for a leaf. Pointers
 * upward (section to list, list to header, header to grid) are not owning, and a section reaches
 * the grid through them. Column indices and bounds are cached results of the header's layout pass,
 * so they are current only after UpdateSectionsBounds or Change has run.
 */
#pragma once
// The header above the grid's columns: a tree of sections whose lowest level
// follows the columns (synchronization), laid out in unscrolled client
// pixels, with the hit tests the grid's mouse handling uses.
#include "orders/GridTypes.h"

#include <memory>
#include <vector>

class CGridHeader;
class CGridHeaderSection;
class VirtualGrid;

// One level of the tree under one parent. Its recursive methods call themselves on each section's
// own list, so calling them on the header's list covers the whole tree.
class CGridHeaderSections
{
public:
    CGridHeaderSections(CGridHeader* header, CGridHeaderSection* ownerSection)
        : m_header(header), m_ownerSection(ownerSection)
    {
    }
    virtual ~CGridHeaderSections();
    CGridHeaderSections(const CGridHeaderSections&) = delete;
    CGridHeaderSections& operator=(const CGridHeaderSections&) = delete;

    CGridHeaderSection* Add();
    // Unchecked: the index must be from 0 to GetCount() - 1.
    CGridHeaderSection* GetSection(int index) const { return m_sections[static_cast<std::size_t>(index)].get(); }
    int GetCount() const { return static_cast<int>(m_sections.size()); }
    int GetMaxLevel() const;
    // Add calls this with the new section. The base version ignores which section it is and has
    // the header redo everything.
    virtual void Update(CGridHeaderSection* section);
    virtual CGridHeader* GetHeader() const { return m_header; }
    CGridHeaderSection* GetOwnerSection() const { return m_ownerSection; }

    CGridHeaderSection* FindSection(int column, int level) const;
    // Both hit tests set the result to null when they return false.
    bool FindSectionAt(int x, int y, CGridHeaderSection*& section) const;
    bool FindResizeSection(int x, int y, CGridHeaderSection*& section) const;

    void UpdateColumnIndex(int& running);
    void UpdateSectionsBounds(const GridRect& rect);
    void DeleteSectionsBeyond(int lastColumn);
    void SynchronizeLeaves();
    void DeleteAll();

private:
    std::vector<std::unique_ptr<CGridHeaderSection>> m_sections;
    CGridHeader* m_header;
    // Null for the header's top-level list, which is how GetLevel knows to stop at 0.
    CGridHeaderSection* m_ownerSection;
};

// A leaf stands over one column, a group over those of its sub-sections. Width and visibility are
// worked out from the columns when asked for.
class CGridHeaderSection
{
public:
    explicit CGridHeaderSection(CGridHeaderSections* parentList);
    virtual ~CGridHeaderSection() = default;

    // A hook for derived classes, called after the caption, alignment or word wrap changes. The
    // base does nothing, so those setters neither lay out the header nor notify the grid.
    virtual void Changed(bool) {}
    void SetCaption(const wxString& caption);
    void SetAlignment(int alignment);
    void SetWordWrap(bool value);
    void SetWidth(int width);
    CGridHeaderSection* AddSubSection();

    CGridHeaderSections& GetSections() { return m_sections; }
    const CGridHeaderSections& GetSections() const { return m_sections; }
    CGridHeaderSections* GetParentList() const { return m_parentList; }
    CGridHeaderSection* GetParentSection() const;
    CGridHeader* GetHeader() const;
    int GetLevel() const;
    int GetColumnIndex() const { return m_columnIndex; }
    const wxString& GetCaption() const { return m_caption; }
    int GetAlignment() const { return m_alignment; }
    bool GetWordWrap() const { return m_wordWrap; }
    int GetStoredWidth() const { return m_width; }
    const GridRect& GetBounds() const { return m_bounds; }

    int GetWidth() const;
    bool GetVisible() const;
    bool GetFixedColumn() const;
    bool GetAllowClick() const;
    // The bounds moved by the horizontal scroll unless over a fixed column.
    GridRect GetBoundsRect() const;
    int GetFirstColumnIndex() const;
    int GetResizeColumnIndex() const;

private:
    // The list and the header write index, bounds and width directly during layout and
    // synchronization, without going through the setters.
    friend class CGridHeaderSections;
    friend class CGridHeader;
    VirtualGrid* GetGrid() const;
    // A column below it exists.
    bool HasColumn() const;

    CGridHeaderSections m_sections;
    CGridHeaderSections* m_parentList;
    wxString m_caption;
    // Used for display only by a leaf without a column; GetWidth derives the other cases.
    int m_width = 64;
    int m_alignment = 0;
    bool m_wordWrap = false;
    // Before scrolling is applied; hit tests need GetBoundsRect instead.
    GridRect m_bounds;
    // For a group, the index of its last leaf. It can exceed the last column, so check HasColumn
    // before using it.
    int m_columnIndex = 0;
};

// Settings and layout of the whole header. Without a grid the setters still store values, but
// nothing is laid out.
class CGridHeader
{
public:
    // Button face until the window gives the system's.
    static constexpr GridColour kDefaultFace = GridRGB(0xF0, 0xF0, 0xF0);

    // The list only stores the pointer to the header, which is still under construction at this
    // point.
    explicit CGridHeader(VirtualGrid* grid = nullptr) : m_grid(grid), m_sections(this, nullptr) {}
    virtual ~CGridHeader() = default;
    CGridHeader(const CGridHeader&) = delete;
    CGridHeader& operator=(const CGridHeader&) = delete;

    // Does not lay out the sections; their bounds stay as they are until the next Change or
    // synchronization.
    void SetGrid(VirtualGrid* grid) { m_grid = grid; }
    VirtualGrid* GetGrid() const { return m_grid; }

    CGridHeaderSections& GetSections() { return m_sections; }
    const CGridHeaderSections& GetSections() const { return m_sections; }
    // Two levels of 17 pixel rows give (1 + 1) * 17 = 34.
    int GetHeight() const { return (GetMaxLevel() + 1) * m_sectionHeight; }
    int GetMaxLevel() const { return m_sections.GetMaxLevel(); }
    int GetWidth() const;
    int GetSectionHeight() const { return m_sectionHeight; }

    virtual void UpdateSectionsBounds();
    // Empty hooks: SetGridFont and SetGridColor pass the grid's current font or colour to them, so
    // a derived class can adopt it.
    virtual void GridFontChanged(wxFont*) {}
    virtual void GridColorChanged(GridColour) {}
    virtual void Change();
    void SynchronizeSections();
    void SetSectionHeight(int height);

    void SetSynchronized(bool value);
    void SetFullSynchronizing(bool value);
    void SetSynchronizeCaptions(bool value);
    void SetAutoHeight(bool value);
    void SetColor(GridColour colour);
    void SetGridColor(bool value);
    void SetGridFont(bool value);
    void SetFont(wxFont* font);
    void SetImages(wxImageList* images);
    void SetFlat(bool value);

    bool GetSynchronized() const { return m_synchronized; }
    bool GetFullSynchronizing() const { return m_fullSynchronizing; }
    bool GetSynchronizeCaptions() const { return m_synchronizeCaptions; }
    bool GetAutoHeight() const { return m_autoHeight; }
    GridColour GetColor() const { return m_color; }
    bool GetGridColor() const { return m_gridColor; }
    bool GetGridFont() const { return m_gridFont; }
    wxFont* GetFont() const { return m_font; }
    wxImageList* GetImages() const { return m_images; }
    bool GetFlat() const { return m_flat; }

    // Initial values the window takes from the system, without notifying.
    void InitColor(GridColour colour) { m_color = colour; }
    void InitFont(wxFont* font) { m_font = font; }
    // The grid switches synchronization off without synchronizing.
    void ClearSynchronized() { m_synchronized = false; }

private:
    VirtualGrid* m_grid;
    CGridHeaderSections m_sections;
    int m_sectionHeight = 17;
    bool m_autoHeight = false;
    bool m_synchronized = true;
    // While set, SetSynchronized(false) turns synchronization back on if there is a grid;
    // ClearSynchronized gets round this.
    bool m_fullSynchronizing = true;
    bool m_synchronizeCaptions = false;
    GridColour m_color = kDefaultFace;
    bool m_gridColor = false;
    // Neither the font nor the image list is owned, so both must outlive their use here.
    wxFont* m_font = nullptr;
    bool m_gridFont = true;
    wxImageList* m_images = nullptr;
    bool m_flat = true;
};

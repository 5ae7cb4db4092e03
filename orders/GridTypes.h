#pragma once
// Plain types shared by the virtual grid's model, its window and its owner:
// cell positions, rectangles in the grid's client pixels, colours as RGB
// values, the one notification record and the owner interface. Nothing here
// needs a display; fonts, image lists and drawing contexts are handles that
// only the window resolves.
#include <wx/arrstr.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdint>

class wxDC;
class wxFont;
class wxImageList;
class wxWindow;
class CGridHeaderSection;

// A colour as 0xRRGGBB.
using GridColour = std::uint32_t;
constexpr GridColour GridRGB(unsigned r, unsigned g, unsigned b)
{
    return (GridColour(r & 0xFF) << 16) | (GridColour(g & 0xFF) << 8) | GridColour(b & 0xFF);
}

// Stores the value; false when it was there already (a notifying setter
// then does nothing).
template<class T>
bool StoreChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Column index then row index; (-1, -1) is no cell.
struct CCellPos
{
    int x = -1; // column
    int y = -1; // row
    CCellPos() = default;
    CCellPos(int col, int row) : x(col), y(row) {}
    bool IsEmpty() const { return x < 0 || y < 0; }
    bool operator==(const CCellPos& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CCellPos& o) const { return !(*this == o); }
};

struct GridPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint& o) const { return x == o.x && y == o.y; }
};

// Left and top inside, right and bottom outside.
struct GridRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    GridRect() = default;
    GridRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // The common part; an empty rectangle (all zero) when there is none.
    GridRect Intersect(const GridRect& o) const
    {
        GridRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                   std::min(bottom, o.bottom));
        return r.IsEmpty() ? GridRect() : r;
    }
    // The smallest rectangle holding both; an empty one counts as nothing.
    GridRect Union(const GridRect& o) const
    {
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        return GridRect(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                        std::max(bottom, o.bottom));
    }
    bool operator==(const GridRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Notification codes.
enum
{
    VGN_GETCELLINFO = -150,
    VGN_SETCELLTEXT = -151,
    VGN_ACCEPTFOCUS = -160,
    VGN_GETEDITSTYLE = -161,
    VGN_GETREADONLY = -162,
    VGN_EDITBUTTON = -163,
    VGN_GETPICKLIST = -164,
    VGN_GETTEXTINDENT = -167,
    VGN_DRAWCELL = -168,
    VGN_GETIMAGEINDENT = -169,
    VGN_HEADERCLICKING = -171,
    VGN_HEADERCLICK = -172,
    VGN_GETCHECKKIND = -174,
    VGN_GETCHECKSTATE = -175,
    VGN_GETHEADERIMAGE = -176,
    VGN_CHECKCLICK = -177,
};

// What VGN_GETCELLINFO asks for.
enum
{
    VGCI_TEXT = 1,
    VGCI_IMAGE = 2,
    VGCI_COLORS = 4,
};

struct NMHDR
{
    wxWindow* hwndFrom = nullptr;
    int idFrom = 0;
    int code = 0;
};

// The grid's one notification record, reused for every notification: fields
// a notification does not mention keep what an earlier one left.
struct NMVGRIDCELL
{
    NMHDR hdr;
    int mask = 0;
    int col = 0;
    int row = 0;
    wxString text;
    int image = -1;
    bool accept = false;
    bool readOnly = false;
    bool spare = false;
    bool defaultDrawing = false;
    int editStyle = 0;
    wxArrayString pickList;
    GridPoint indent;
    GridRect rect;
    wxDC* dc = nullptr;
    int checkKind = 0;
    int checkState = 0;
    CGridHeaderSection* section = nullptr;
};

// The grid's owner answers each notification synchronously by changing the
// record's fields before it returns; it may call back into the grid meanwhile.
class VirtualGridOwner
{
public:
    virtual ~VirtualGridOwner() = default;
    virtual long OnGridNotify(NMVGRIDCELL& record) = 0;
};

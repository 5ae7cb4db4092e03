/*
 * Gives the grid its wxWidgets window: wx paint, size, scroll, key, mouse and focus events become
 * calls such as MouseDown, KeyDown and VScroll, and the painting methods draw the resulting state.
 * Painting works on m_clip, the region still open; header, fixed columns and a cell being edited
 * are cut out of it before the scrolled cells are drawn, so those cannot paint over them.
 * m_visOrigin and m_visSize give the columns and rows to walk. For cells, the owner is notified
 * through m_record and can supply colours or take over the drawing.
 */
#include "orders/ui/VirtualGridCtrl.h"

#include "orders/ui/GridEdit.h"
#include "orders/ui/TitleTip.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {
// Longer texts are cut to these lengths before they are measured or drawn, which bounds the work
// per cell. DrawCellText and GetTextRect use the same cell limit, so measured and painted text
// agree.
constexpr size_t kCellTextLimit = 511;
constexpr size_t kCaptionLimit = 1023;

// Sides of Draw3DFrame.
enum
{
    // The values are bits that can be combined: left, top and right together are 7, a frame left
    // open at the bottom, and all four make 15.
    SideLeft = 1,
    SideTop = 2,
    SideRight = 4,
    SideBottom = 8,
    SideAll = 15,
};

wxColour Sys(wxSystemColour colour)
{
    return wxSystemSettings::GetColour(colour);
}

wxRect ToRect(const GridRect& r)
{
    return wxRect(r.left, r.top, r.Width(), r.Height());
}
} // namespace

// Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest byte, so 0xFF8000 becomes red
// 255, green 128, blue 0.
wxColour ToWx(GridColour colour)
{
    return wxColour((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

GridColour FromWx(const wxColour& colour)
{
    return GridRGB(colour.Red(), colour.Green(), colour.Blue());
}

// wxWANTS_CHARS brings Tab and the arrow keys to OnKeyDown, where a dialog would otherwise use
// them to move the focus. wxFULL_REPAINT_ON_RESIZE repaints the whole window on a size change, not
// just the newly exposed strip.
CVirtualGridCtrl::CVirtualGridCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size,
               wxWANTS_CHARS | wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxBORDER_SUNKEN,
               "CVirtualGridCtrl")
{
    // Tells wx not to erase the background before a paint event, which avoids flicker; in return
    // OnPaint has to cover the whole invalid area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetNotifyId(GetId());
    // The owner is null when the parent does not implement VirtualGridOwner.
    SetOwner(dynamic_cast<VirtualGridOwner*>(parent));
    // The grid font is a copy of the parent's, shared by header and fixed cells.
    m_gridFontCopy = parent ? parent->GetFont() : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!m_gridFontCopy.IsOk())
        m_gridFontCopy = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    SetFont(m_gridFontCopy);
    SetGridFontHandle(&m_gridFontCopy);
    m_header.InitFont(&m_gridFontCopy);
    m_fixed.InitFont(&m_gridFontCopy);
    m_header.InitColor(FromWx(Sys(wxSYS_COLOUR_BTNFACE)));
    m_fixed.InitColor(FromWx(Sys(wxSYS_COLOUR_BTNFACE)));
    m_fixed.InitGridColor(false);
    InitColour(FromWx(Sys(wxSYS_COLOUR_WINDOW)));
    m_titleTip = std::make_unique<CTitleTip>();
    m_titleTip->SetParentWindow(this);
    // The vertical bar is always there, so the client width does not jump when the row count
    // passes what fits; the horizontal one comes and goes with SetScrollBar.
    AlwaysShowScrollbars(false, true);

    Bind(wxEVT_PAINT, &CVirtualGridCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CVirtualGridCtrl::OnSize, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CVirtualGridCtrl::OnScroll, this);
    Bind(wxEVT_KEY_DOWN, &CVirtualGridCtrl::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CVirtualGridCtrl::OnChar, this);
    Bind(wxEVT_LEFT_DOWN, &CVirtualGridCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CVirtualGridCtrl::OnLeftDouble, this);
    Bind(wxEVT_LEFT_UP, &CVirtualGridCtrl::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &CVirtualGridCtrl::OnRightDown, this);
    Bind(wxEVT_MOTION, &CVirtualGridCtrl::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CVirtualGridCtrl::OnCaptureLost, this);
    Bind(wxEVT_SET_FOCUS, &CVirtualGridCtrl::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CVirtualGridCtrl::OnKillFocus, this);

    UpdateScrollBars();
    UpdateVisOriginSize();
}

CVirtualGridCtrl::~CVirtualGridCtrl()
{
    // Nothing reaches the grid's handlers while it goes away.
    SetEvtHandlerEnabled(false);
    // wx does not allow a window to be destroyed while it still holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
    // The editor and the tip's popup go before DestroyChildren. The popup is a child window of the
    // grid, so if it were deleted there first, CTitleTip would later delete it a second time.
    m_editor.reset();
    if (m_titleTip)
        m_titleTip->Destroy();
    DestroyChildren();
}

// --- the window's side ----------------------------------------------------------

GridRect CVirtualGridCtrl::GetClientArea() const
{
    const wxSize size = GetClientSize();
    return GridRect(0, 0, size.x, size.y);
}

void CVirtualGridCtrl::InvalidateRect(const GridRect& rect)
{
    // No background erase is asked for, since painting covers the rectangle.
    if (!rect.IsEmpty())
        RefreshRect(ToRect(rect), false);
}

// max is the last position, while wx wants the range as a count, hence max + 1: a max of 99 with a
// page of 10 gives a range of 100 and thumb positions from 0 to 90.
void CVirtualGridCtrl::SetScrollBar(bool vertical, int max, int page, int pos, bool)
{
    if (vertical) {
        // Always there, disabled when everything fits.
        SetScrollbar(wxVERTICAL, pos, page, max + 1);
        return;
    }
    // A range of zero removes the horizontal bar, which is done when one page shows everything or
    // there is nothing to scroll.
    if (page > max || max <= 0)
        SetScrollbar(wxHORIZONTAL, 0, 0, 0);
    else
        SetScrollbar(wxHORIZONTAL, pos, page, max + 1);
}

void CVirtualGridCtrl::SetScrollPosNow(bool vertical, int pos)
{
    SetScrollPos(vertical ? wxVERTICAL : wxHORIZONTAL, pos);
}

// The grid also counts as focused while its cell editor has the focus, so the selection keeps its
// focused colours during editing.
bool CVirtualGridCtrl::IsFocused() const
{
    // The focus inside the top-level window, whichever window the X server
    // has made active.
    GtkWidget* own = m_wxwindow ? m_wxwindow : m_widget;
    if (own && gtk_widget_is_focus(own))
        return true;
    if (const auto* edit = dynamic_cast<const CGridEdit*>(m_editor.get()))
        return edit->HasEditFocus();
    return false;
}

void CVirtualGridCtrl::TakeFocus()
{
    SetFocus();
}

int CVirtualGridCtrl::GetImageCount(wxImageList* images) const
{
    return images ? images->GetImageCount() : 0;
}

bool CVirtualGridCtrl::GetImageSize(wxImageList* images, int& width, int& height) const
{
    width = height = 0;
    // The size of image 0 stands for the whole list, as the images of a wxImageList share one
    // size. A null or empty list gives false and a size of 0 by 0.
    return images && images->GetImageCount() > 0 && images->GetSize(0, width, height);
}

// Measures a tall character and one with a descender, so the height covers both extremes of a
// line. A null or invalid font falls back to the grid's own.
int CVirtualGridCtrl::GetFontHeight(wxFont* font) const
{
    wxWindow* measured = GetParent() ? GetParent() : const_cast<CVirtualGridCtrl*>(this);
    wxClientDC dc(measured);
    dc.SetFont(font && font->IsOk() ? *font : GetFont());
    return dc.GetTextExtent("^j").y;
}

void CVirtualGridCtrl::HideTitleTip()
{
    if (m_titleTip)
        m_titleTip->Hide();
}

// The HasCapture tests make repeated calls harmless; wx complains about capturing twice or
// releasing a capture that is not held.
void CVirtualGridCtrl::CaptureMouseNow(bool capture)
{
    if (capture && !HasCapture())
        CaptureMouse();
    else if (!capture && HasCapture())
        ReleaseMouse();
}

// Calls have to come in pairs: to move the line, call once at the old position to hide it and
// again after the position changed to show it there. The line window is created on first use and
// goes away with the grid's children.
void CVirtualGridCtrl::DrawSizingLine()
{
    // Each call shows the line when hidden and takes it away when shown, as
    // an inverted line would; a one-pixel window over the grid leaves the
    // grid's own pixels alone.
    if (!m_sizingLine) {
        m_sizingLine = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE);
        m_sizingLine->SetBackgroundColour(*wxBLACK);
        m_sizingLine->Hide();
    }
    if (m_sizingLine->IsShown()) {
        m_sizingLine->Hide();
        return;
    }
    m_sizingLine->SetSize(GetSizingLineX(), GetSizingLineTop(), 1,
                          std::max(GetSizingLineBottom() - GetSizingLineTop(), 1));
    m_sizingLine->Show();
    m_sizingLine->Raise();
}

void CVirtualGridCtrl::PostCharToEditor(wxChar ch)
{
    // Runs after the current event has been handled. The editor is looked up then and not captured
    // now, so the character is dropped if the editor has been closed meanwhile.
    CallAfter([this, ch] {
        if (auto* edit = dynamic_cast<CGridEdit*>(m_editor.get()))
            edit->TypeChar(ch);
    });
}

std::unique_ptr<GridEditor> CVirtualGridCtrl::CreateEdit()
{
    return std::make_unique<CGridEdit>(this);
}

// Draws nothing itself: the focus area is only invalidated, and the next paint event calls
// PaintFocus if the frame is still to be shown.
void CVirtualGridCtrl::ShowFocusNow()
{
    if (IsFocusRectShown())
        InvalidateFocus();
}

void CVirtualGridCtrl::HideFocusNow()
{
    if (IsFocusRectShown())
        InvalidateFocus();
}

// The background colour passed in is ignored; lines have the same system colour on every
// background.
GridColour CVirtualGridCtrl::GetGridLineColor(GridColour) const
{
    return FromWx(Sys(wxSYS_COLOUR_ACTIVEBORDER));
}

// --- painting ---------------------------------------------------------------------

void CVirtualGridCtrl::OnPaint(wxPaintEvent&)
{
    // Created before the early returns, because wx expects a wxPaintDC in every paint handler,
    // even when nothing is drawn.
    wxPaintDC pdc(this);
    const wxRegion update = GetUpdateRegion();
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!GetDoubleBuffer()) {
        Paint(pdc, update);
        return;
    }
    // Paint off screen, then copy the invalid part.
    const wxRect box = update.GetBox().Intersect(wxRect(size));
    if (box.IsEmpty())
        return;
    // The bitmap is as large as the client area although only the box is copied, so both drawing
    // contexts use the same coordinates and the painting code needs no offset.
    wxBitmap buffer(size.x, size.y);
    wxMemoryDC mdc(buffer);
    mdc.SetBackground(wxBrush(ToWx(GetColour())));
    mdc.Clear();
    // The clip is the bounding box and not the possibly ragged update region, to match the
    // rectangle that Blit copies.
    Paint(mdc, wxRegion(box));
    pdc.Blit(box.x, box.y, box.width, box.height, &mdc, box.x, box.y);
}

// Paints the whole client area, whatever parts of the window are invalid.
void CVirtualGridCtrl::Paint(wxDC& dc)
{
    Paint(dc, wxRegion(ToRect(GetClientArea())));
}

// A rectangle that only partly overlaps the open region counts as visible, since only wxOutRegion
// is refused.
bool CVirtualGridCtrl::IsVisible(const GridRect& rect) const
{
    return !rect.IsEmpty() && m_clip.Contains(ToRect(rect)) != wxOutRegion;
}

void CVirtualGridCtrl::ExcludeClip(wxDC& dc, const GridRect& rect)
{
    if (rect.IsEmpty())
        return;
    // Takes a finished area out of the open region. The old clipping is removed before the smaller
    // one is set, because wx would otherwise combine the two.
    m_clip.Subtract(ToRect(rect));
    dc.DestroyClippingRegion();
    if (!m_clip.IsEmpty())
        dc.SetDeviceClippingRegion(m_clip);
}

void CVirtualGridCtrl::Fill(wxDC& dc, const GridRect& rect, const wxColour& colour)
{
    if (rect.IsEmpty())
        return;
    // With a transparent pen the rectangle covers exactly the width and height of rect, with no
    // border pixel around it.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(ToRect(rect));
}

// A line from (2, 5) to (6, 5) becomes the rectangle 2, 5, 7, 6, five pixels wide and one high.
// Callers with an exclusive right or bottom edge therefore pass that edge minus 1.
void CVirtualGridCtrl::Line(wxDC& dc, int x1, int y1, int x2, int y2, const wxColour& colour)
{
    // One pixel wide, both ends included, as filled rectangles so that no
    // end point is left out.
    Fill(dc, GridRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1), colour);
}

// The order matters. Each part that must stay on top is painted and then cut out of m_clip before
// the next: the header's fixed part, the rest of the header, the fixed columns. Grid lines come
// last and run in the strips the cells leave free.
void CVirtualGridCtrl::Paint(wxDC& dc, const wxRegion& clip)
{
    m_clip = clip;
    dc.DestroyClippingRegion();
    dc.SetDeviceClippingRegion(m_clip);
    dc.SetTextBackground(ToWx(GetColour()));
    dc.SetTextForeground(Sys(wxSYS_COLOUR_WINDOWTEXT));
    const GridRect header = GetHeaderRect();
    if (GetShowHeader() && IsVisible(header)) {
        // The sections over the fixed columns are drawn and excluded first, so that scrolled
        // sections sliding under them are clipped at the fixed edge.
        PaintHeader(dc, true);
        GridRect fixedHeader = header;
        fixedHeader.right = GetFixedRect().right;
        ExcludeClip(dc, fixedHeader);
        PaintHeader(dc, false);
        ExcludeClip(dc, header);
    }
    PaintFree(dc);
    const GridRect fixed = GetFixedRect();
    if (GetFixedCount() > 0 && IsVisible(fixed)) {
        PaintFixed(dc);
        if (GetGridLines())
            PaintFixedGrid(dc);
        ExcludeClip(dc, fixed);
    }
    if (m_visSize.x > 0 && m_visSize.y > 0) {
        // The edited cell is left out, so neither cell painting nor grid lines disturb the area of
        // the editor.
        if (GetEditing())
            ExcludeClip(dc, GetEditRect(m_editCell));
        PaintCells(dc);
        if (IsFocusRectShown())
            PaintFocus(dc);
    }
    if (GetGridLines())
        PaintGridLines(dc);
    dc.DestroyClippingRegion();
}

void CVirtualGridCtrl::PaintHeader(wxDC& dc, bool fixedPart)
{
    wxFont* font = m_header.GetFont();
    const wxFont old = dc.GetFont();
    dc.SetFont(font && font->IsOk() ? *font : GetFont());
    PaintHeaderSections(dc, m_header.GetSections(), fixedPart);
    const GridRect hr = GetHeaderRect();
    // Fills what remains to the right of the last section. With a header 300 wide and a grid
    // origin of -50 the rest starts at 250; nothing is filled when the sections reach the header's
    // right edge.
    const int x = GetClientArea().left + m_header.GetWidth() + GetGridOrigin().x;
    if (x < hr.right) {
        const GridRect rest(x, hr.top, hr.right, hr.bottom);
        Fill(dc, rest, ToWx(m_header.GetColor()));
        if (!m_header.GetFlat())
            Draw3DFrame(dc, rest, SideLeft | SideTop | SideBottom);
    }
    if (m_header.GetFlat()) {
        // A flat header has no frames, so its lower edge is drawn here across the full width of
        // the part: one line in the grid colour, or a shadow line with a highlight line below it,
        // which looks engraved.
        const int left = GetClientArea().left;
        const int right = fixedPart ? GetFixedRect().right : GetClientArea().right;
        if (right > left) {
            if (m_header.GetGridColor()) {
                Fill(dc, GridRect(left, hr.bottom - GetGridLineWidth(), right, hr.bottom),
                     ToWx(GetGridLineColor(GetColour())));
            } else {
                Line(dc, left, hr.bottom - 2, right - 1, hr.bottom - 2, Sys(wxSYS_COLOUR_BTNSHADOW));
                Line(dc, left, hr.bottom - 1, right - 1, hr.bottom - 1, Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
            }
        }
    }
    dc.SetFont(old);
}

// Walks the section tree depth first, a parent before its children. Only sections whose fixed
// state matches fixedPart are drawn, but the children of the others are still visited, since they
// may match.
void CVirtualGridCtrl::PaintHeaderSections(wxDC& dc, CGridHeaderSections& sections, bool fixedPart)
{
    const int headerBottom = GetHeaderRect().bottom;
    for (int i = 0; i < sections.GetCount(); ++i) {
        CGridHeaderSection* section = sections.GetSection(i);
        if (section->GetFixedColumn() == fixedPart) {
            const GridRect r = section->GetBoundsRect();
            // Visibility is tested from the section's top down to the header's bottom, so a parent
            // outside the clip does not keep its invalid children below it from being drawn.
            if (r.Width() > 0 && IsVisible(GridRect(r.left, r.top, r.right, headerBottom))) {
                DrawHeaderSection(dc, section, r);
                PaintHeaderSections(dc, section->GetSections(), fixedPart);
            }
        } else {
            PaintHeaderSections(dc, section->GetSections(), fixedPart);
        }
    }
}

void CVirtualGridCtrl::DrawHeaderSection(wxDC& dc, CGridHeaderSection* section, const GridRect& rect)
{
    const bool flat = m_header.GetFlat();
    GridRect r = rect;
    Fill(dc, r, Sys(wxSYS_COLOUR_BTNFACE));
    const int image = GetHeaderImage(section);
    if (image >= 0) {
        int w = 0, h = 0;
        m_header.GetImages()->GetSize(image, w, h);
        m_header.GetImages()->Draw(image, dc, r.left + 2, r.top + (flat ? 1 : 2), wxIMAGELIST_DRAW_NORMAL, true);
        // The image takes its width plus 2 pixels from the left of the rectangle, but no more than
        // there is; the caption is laid out in the rest.
        r.left = std::min(r.left + w + 2, r.right);
    }
    const wxString caption = ShortText(section->GetCaption(), kCaptionLimit);
    if (r.Width() > 0 && !caption.empty()) {
        const int leftMargin = image >= 0 ? 2 : 6;
        // Without an image both margins are 6, so a section 100 wide leaves 88 for the caption.
        const int width = r.Width() - leftMargin - 6;
        std::vector<wxString> lines = LayoutLines(dc, caption, width, false, section->GetWordWrap());
        // Only a caption on a single line is shortened with an ellipsis; a wrapped one is broken
        // by LayoutLines.
        if (!section->GetWordWrap() && !lines.empty())
            lines[0] = wxControl::Ellipsize(lines[0], dc, wxELLIPSIZE_END, std::max(width, 0));
        const int lineHeight = dc.GetCharHeight();
        const int textHeight = lineHeight * static_cast<int>(lines.size());
        // Without an image the block of lines is centred vertically: a 14 pixel line in a 20 pixel
        // section starts 3 below the top.
        int y = r.top + (image >= 0 ? (flat ? 2 : 4) : (r.Height() - textHeight) / 2);
        dc.SetClippingRegion(ToRect(r));
        dc.SetTextForeground(Sys(wxSYS_COLOUR_BTNTEXT));
        for (const wxString& line : lines) {
            const int tw = dc.GetTextExtent(line).x;
            int x = r.left + leftMargin;
            // Alignment 1 is right, 2 is centred, and anything else is left.
            if (section->GetAlignment() == 1)
                x = r.right - 6 - tw;
            else if (section->GetAlignment() == 2)
                x = r.left + leftMargin + (width - tw) / 2;
            dc.DrawText(line, x, y);
            y += lineHeight;
        }
        // wx intersects clip regions and can only drop them all together, so m_clip has to be set
        // again after the caption's own clip.
        dc.DestroyClippingRegion();
        dc.SetDeviceClippingRegion(m_clip);
        dc.SetTextForeground(Sys(wxSYS_COLOUR_WINDOWTEXT));
    }
    if (!flat) {
        if (IsSectionPressed(section)) {
            const wxColour shadow = Sys(wxSYS_COLOUR_BTNSHADOW);
            Line(dc, r.left, r.top, r.right - 1, r.top, shadow);
            Line(dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, shadow);
            Line(dc, r.left, r.top, r.left, r.bottom - 1, shadow);
            Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, shadow);
        } else {
            Draw3DFrame(dc, r, SideAll);
        }
    } else if (m_header.GetGridColor()) {
        const wxColour line = ToWx(GetGridLineColor(GetColour()));
        Fill(dc, GridRect(r.left, r.bottom - GetGridLineWidth(), r.right - 1, r.bottom), line);
        Fill(dc, GridRect(r.right - GetGridLineWidth(), r.top, r.right, r.bottom), line);
    } else {
        Line(dc, r.left, r.bottom - 2, r.right - 1, r.bottom - 2, Sys(wxSYS_COLOUR_BTNSHADOW));
        Line(dc, r.right - 2, r.top, r.right - 2, r.bottom - 1, Sys(wxSYS_COLOUR_BTNSHADOW));
        Line(dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
        Line(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1, Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
    }
}

// Draws two nested edges, shrinking the rectangle after each pass. For 0, 0, 10, 10 with all
// sides, dark runs along x 9 and y 9, highlight along x 0 and y 0, shadow along x 8 and y 8, and
// light along x 1 and y 1. Sides left out are neither drawn nor shrunk, so the frame continues to
// that edge.
void CVirtualGridCtrl::Draw3DFrame(wxDC& dc, GridRect r, int sides)
{
    // Raised edges: outer light/dark shadow, inner highlight/shadow.
    const wxColour light = Sys(wxSYS_COLOUR_3DLIGHT), dark = Sys(wxSYS_COLOUR_3DDKSHADOW);
    const wxColour high = Sys(wxSYS_COLOUR_3DHIGHLIGHT), shadow = Sys(wxSYS_COLOUR_3DSHADOW);
    auto rightBottom = [&](const GridRect& e, const wxColour& c) {
        if (e.IsEmpty())
            return;
        if (sides & SideRight)
            Line(dc, e.right - 1, e.top, e.right - 1, e.bottom - 1, c);
        if (sides & SideBottom)
            Line(dc, e.left, e.bottom - 1, e.right - 1, e.bottom - 1, c);
    };
    auto leftTop = [&](const GridRect& e, const wxColour& c) {
        if (e.IsEmpty())
            return;
        if (sides & SideLeft)
            Line(dc, e.left, e.top, e.left, e.bottom - 1, c);
        if (sides & SideTop)
            Line(dc, e.left, e.top, e.right - 1, e.top, c);
    };
    rightBottom(r, dark);
    if (sides & SideBottom)
        --r.bottom;
    if (sides & SideRight)
        --r.right;
    leftTop(r, high);
    if (sides & SideTop)
        ++r.top;
    if (sides & SideLeft)
        ++r.left;
    rightBottom(r, shadow);
    if (sides & SideBottom)
        --r.bottom;
    if (sides & SideRight)
        --r.right;
    leftTop(r, light);
}

// Fills the area no cell covers: the strip right of the last visible column and the one below the
// last visible row. Without visible columns or rows these start at the fixed edge and at the top
// of the grid area.
void CVirtualGridCtrl::PaintFree(wxDC& dc)
{
    const GridRect cells = GetGridRect();
    const wxColour window = ToWx(GetColour());
    int right = GetFixedRect().right;
    if (m_visSize.x > 0) {
        int l = 0;
        GetColumnLeftRight(m_visOrigin.x + m_visSize.x - 1, l, right);
    }
    // A column scrolled partly or wholly under the fixed ones may end left of their edge; the fill
    // must not start before it.
    right = std::max(right, GetFixedRect().right);
    if (right < cells.right)
        Fill(dc, GridRect(right, cells.top, cells.right, cells.bottom), window);
    int bottom = cells.top;
    if (m_visSize.y > 0) {
        int t = 0;
        GetRowTopBottom(m_visOrigin.y + m_visSize.y - 1, t, bottom);
    }
    if (bottom < cells.bottom) {
        // Below the rows the fill is split at the fixed edge, as the fixed part has a background
        // colour of its own.
        const int fixedRight = GetFixedRect().right;
        Fill(dc, GridRect(fixedRight, bottom, cells.right, cells.bottom), window);
        Fill(dc, GridRect(cells.left, bottom, fixedRight, cells.bottom), ToWx(m_fixed.GetColor()));
    }
}

void CVirtualGridCtrl::PaintFixed(wxDC& dc)
{
    // The fixed count may be larger than the number of columns, so it is limited before it is used
    // as an index.
    const int fixedCount = std::min(GetFixedCount(), m_columns.GetCount());
    for (int i = 0; i < m_visSize.y; ++i) {
        const int row = m_visOrigin.y + i;
        for (int j = 0; j < fixedCount; ++j) {
            if (m_columns.GetColumn(j)->GetWidth() <= 0)
                continue;
            const CCellPos cell(j, row);
            const GridRect r = GetCellRect(cell);
            if (IsVisible(r))
                DrawCell(dc, cell, r);
        }
    }
    // Raised fixed cells get their edges from PaintFixedGrid. The flat style needs a closing line
    // at the right edge here, which separates the fixed from the scrolled columns even when grid
    // lines are off.
    if (!m_fixed.GetFlat())
        return;
    const GridRect f = GetFixedRect();
    if (m_fixed.GetGridColor()) {
        if (GetGridStyle() & GS_DOTTED)
            PaintDotLines(dc, {GridRect(f.right - 1, f.top, f.right, f.bottom)});
        else
            Line(dc, f.right - 1, f.top, f.right - 1, f.bottom - 1, Sys(wxSYS_COLOUR_BTNSHADOW));
    } else {
        Line(dc, f.right - 2, f.top, f.right - 2, f.bottom - 1, Sys(wxSYS_COLOUR_BTNSHADOW));
        Line(dc, f.right - 1, f.top, f.right - 1, f.bottom - 1, Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
    }
}

void CVirtualGridCtrl::PaintFixedGrid(wxDC& dc)
{
    const GridRect f = GetFixedRect();
    const int style = GetGridStyle();
    const int fixedCount = std::min(GetFixedCount(), m_columns.GetCount());
    const int h = GetRowHeight();
    int lastBottom = f.top;
    if (m_visSize.y > 0) {
        int t = 0;
        GetRowTopBottom(m_visOrigin.y + m_visSize.y - 1, t, lastBottom);
    }
    if (m_fixed.GetFlat()) {
        // Lines as rectangles at offset 2 (shadow) and 1 (highlight or the only line).
        auto lines = [&](int offset) {
            std::vector<GridRect> out;
            if (style & GS_VERTLINE) {
                // Vertical lines run to the bottom of the area with GS_FULLVERTLINE or
                // GS_LINESBELOW, and otherwise stop at the last visible row.
                const int bottom = (style & (GS_FULLVERTLINE | GS_LINESBELOW)) ? f.bottom : lastBottom;
                for (int j = 0; j < fixedCount; ++j) {
                    int l = 0, r = 0;
                    GetColumnLeftRight(j, l, r);
                    if (r > l)
                        out.emplace_back(r - offset, f.top, r - offset + 1, bottom);
                }
            }
            if (style & GS_HORZLINE) {
                const int rows = (style & GS_LINESBELOW) && h > 0 ? f.Height() / h : m_visSize.y;
                for (int i = 0; i < rows; ++i) {
                    int t = 0, b = 0;
                    GetRowTopBottom(m_visOrigin.y + i, t, b);
                    out.emplace_back(f.left, b - offset, f.right, b - offset + 1);
                }
            }
            return out;
        };
        if (m_fixed.GetGridColor()) {
            if (style & GS_DOTTED) {
                PaintDotLines(dc, lines(1));
            } else {
                for (const GridRect& r : lines(1))
                    Fill(dc, r, Sys(wxSYS_COLOUR_BTNSHADOW));
            }
        } else {
            // Shadow at offset 2 beside highlight at offset 1 gives the engraved look, and needs
            // two passes because the colours differ.
            for (const GridRect& r : lines(2))
                Fill(dc, r, Sys(wxSYS_COLOUR_BTNSHADOW));
            for (const GridRect& r : lines(1))
                Fill(dc, r, Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
        }
        return;
    }
    // Raised fixed cells.
    const bool vert = style & GS_VERTLINE, horz = style & GS_HORZLINE;
    for (int j = 0; j < fixedCount; ++j) {
        int l = 0, r = 0;
        GetColumnLeftRight(j, l, r);
        if (r <= l)
            continue;
        if (vert && horz) {
            // Rounds up so that a partly visible last row gets its frame too: 95 pixels with rows
            // of 20 give (95 + 19) / 20 = 5.
            const int rows = h > 0 ? (f.Height() + h - 1) / h : 0;
            const int shown = (style & GS_LINESBELOW) ? rows : m_visSize.y;
            for (int i = 0; i < shown; ++i) {
                int t = 0, b = 0;
                GetRowTopBottom(m_visOrigin.y + i, t, b);
                Draw3DFrame(dc, GridRect(l, t, r, b), SideAll);
            }
            // Without lines below the rows, the full vertical style still continues each column as
            // one tall frame, open at the bottom, from the last row to the end of the area.
            if (!(style & GS_LINESBELOW) && (style & GS_FULLVERTLINE) && lastBottom < f.bottom)
                Draw3DFrame(dc, GridRect(l, lastBottom, r, f.bottom), SideLeft | SideTop | SideRight);
        } else if (vert) {
            Draw3DFrame(dc, GridRect(l, f.top, r, f.bottom), SideLeft | SideTop | SideRight);
        }
    }
    // With horizontal lines only, each row is one frame across all fixed columns; with neither
    // kind, the whole fixed area is a single raised block.
    if (horz && !vert) {
        for (int i = 0; i < m_visSize.y; ++i) {
            int t = 0, b = 0;
            GetRowTopBottom(m_visOrigin.y + i, t, b);
            Draw3DFrame(dc, GridRect(f.left, t, f.right, b), SideAll);
        }
    } else if (!horz && !vert) {
        Draw3DFrame(dc, f, SideLeft | SideTop | SideRight);
    }
}

void CVirtualGridCtrl::PaintCells(wxDC& dc)
{
    for (int i = 0; i < m_visSize.y; ++i) {
        const int row = m_visOrigin.y + i;
        for (int j = 0; j < m_visSize.x; ++j) {
            const int column = m_visOrigin.x + j;
            // Hidden columns have width 0 and are skipped. The upper bound is tested first, so
            // GetColumn is not called with an index past the end.
            if (column > m_columns.GetUpperBound() || m_columns.GetColumn(column)->GetWidth() <= 0)
                continue;
            const CCellPos cell(column, row);
            const GridRect r = GetCellRect(cell);
            if (IsVisible(r))
                DrawCell(dc, cell, r);
        }
    }
}

void CVirtualGridCtrl::DrawCell(wxDC& dc, const CCellPos& cell, const GridRect& rect)
{
    // Font and colours are put into the drawing context before the notification, so an owner that
    // draws the cell itself finds them ready.
    GetCellColors(cell, dc);
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.rect = rect;
    m_record.dc = &dc;
    // Set anew for each cell, as the record is shared: an owner that clears it after drawing one
    // cell must not suppress the next. DefaultDrawCell runs only if it is still true after the
    // notification.
    m_record.defaultDrawing = true;
    Notify(VGN_DRAWCELL);
    if (m_record.defaultDrawing)
        DefaultDrawCell(dc, cell, rect);
    // Resets the colours, so that a highlighted or owner-coloured cell does not pass them on to
    // the next one.
    dc.SetTextBackground(ToWx(GetColour()));
    dc.SetTextForeground(Sys(wxSYS_COLOUR_WINDOWTEXT));
}

// Leaves the cell's font and colours in the drawing context; the text background is what
// DefaultDrawCell later fills with. With row select, every scrolled cell of the focused row counts
// as the focus cell, but the fixed cells do not.
void CVirtualGridCtrl::GetCellColors(const CCellPos& cell, wxDC& dc)
{
    const bool focusCell = GetRowSelect() ? (cell.y == m_cellFocused.y && cell.x >= GetFixedCount())
                                          : cell == m_cellFocused;
    if (cell.x < GetFixedCount()) {
        dc.SetTextBackground(ToWx(m_fixed.GetColor()));
        wxFont* font = m_fixed.GetFont();
        dc.SetFont(font && font->IsOk() ? *font : GetFont());
    } else {
        dc.SetTextBackground(ToWx(GetColour()));
        dc.SetFont(m_gridFontCopy);
        if (!IsEnabled()) {
            dc.SetTextForeground(Sys(wxSYS_COLOUR_GRAYTEXT));
        } else if (IsFocusRectShown() && GetCellSelected() && focusCell) {
            // The highlight colours need the focus. Without it the selected cell gets the button
            // face colour, or no special background when GetKeepSelectionColour is set.
            if (IsFocused()) {
                dc.SetTextBackground(Sys(wxSYS_COLOUR_HIGHLIGHT));
                dc.SetTextForeground(Sys(wxSYS_COLOUR_HIGHLIGHTTEXT));
            } else if (!GetKeepSelectionColour()) {
                dc.SetTextBackground(Sys(wxSYS_COLOUR_BTNFACE));
            }
        }
    }
    // The owner is not asked for the focus cell's colours, so it cannot override the selection
    // there.
    if (focusCell)
        return;
    m_record.mask = VGCI_COLORS;
    m_record.col = cell.x;
    m_record.row = cell.y;
    m_record.dc = &dc;
    Notify(VGN_GETCELLINFO);
}

// Works from left to right: check box, image, text. Each part fills its own background and moves
// r.left to its right edge, so the next one gets what remains and the parts do not overlap.
void CVirtualGridCtrl::DefaultDrawCell(wxDC& dc, const CCellPos& cell, const GridRect& rect)
{
    GridRect r = rect;
    // Leaves the strips at the right and bottom free for the lines that are drawn after the cells.
    if (GetGridLines()) {
        if (GetGridStyle() & GS_VERTLINE)
            r.right -= GetGridLineWidth();
        if (GetGridStyle() & GS_HORZLINE)
            r.bottom -= GetGridLineWidth();
    }
    const int kind = GetCheckKind(cell);
    if (kind != 0) {
        const GridRect area(r.left, r.top, std::min(r.left + GetCheckWidth(), r.right), r.bottom);
        // Kind 2 is drawn as a radio button and kind 3 only keeps the space free, without drawing
        // a box. The others get a check box.
        if (area.left < r.right && kind != 3) {
            Fill(dc, area, dc.GetTextBackground());
            const int state = GetCheckState(cell);
            int flags = 0;
            if (state == 1)
                flags |= wxCONTROL_CHECKED;
            else if (state == 2)
                flags |= wxCONTROL_UNDETERMINED;
            if (GetCheckStyle() == 1)
                flags |= wxCONTROL_FLAT;
            // One pixel is left free around the box: a check width and height of 16 in a row 20
            // high give a box of 14 by 14.
            const wxRect box(area.left + 1, area.top + 1, area.Width() - 2, std::min(area.Height(), GetCheckHeight()) - 2);
            if (kind == 2)
                wxRendererNative::Get().DrawRadioBitmap(this, dc, box, flags);
            else
                wxRendererNative::Get().DrawCheckBox(this, dc, box, flags);
        }
        r.left = area.right;
    }
    const int image = GetCellImage(cell);
    if (image >= 0 && GetImageList()) {
        const GridPoint indent = GetCellImageIndent(cell);
        int w = 0, h = 0;
        GetImageList()->GetSize(image, w, h);
        // The strip holds the indent and the image, limited to the cell: an indent of 2 and an
        // image 16 wide take 18 pixels.
        const GridRect area(r.left, r.top, std::min(r.left + indent.x + w, r.right), r.bottom);
        if (area.left < r.right) {
            Fill(dc, area, dc.GetTextBackground());
            const bool blended = cell == m_cellFocused && GetCellSelected() && GetImageHighlight();
            GetImageList()->Draw(image, dc, r.left + indent.x, r.top + indent.y,
                                 blended ? wxIMAGELIST_DRAW_SELECTED : wxIMAGELIST_DRAW_NORMAL, true);
        }
        r.left = area.right;
    }
    // Run a second time, so a background or font that a VGN_DRAWCELL handler left in the drawing
    // context is replaced before the text is drawn. Colours for default drawing belong in the
    // answer to VGN_GETCELLINFO.
    GetCellColors(cell, dc);
    // While the focus frame is hidden, the edited cell's text is not drawn, as the editor shows
    // it.
    if (cell == m_editCell && !IsFocusRectShown())
        return;
    if (r.left < r.right) {
        Fill(dc, r, dc.GetTextBackground());
        const CGridColumn* column = GetColumn(cell.x);
        const GridPoint indent = GetCellTextIndent(cell);
        DrawCellText(dc, r, indent.x, indent.y, column ? column->GetAlignment() : 0,
                     column && column->GetWantReturns(), column && column->GetWordWrap(), GetCellText(cell));
    }
}

wxString CVirtualGridCtrl::ShortText(const wxString& text, size_t limit) const
{
    return text.length() > limit ? text.Left(limit) : text;
}

// Splits a text into the lines to draw. Line breaks count only with wantReturns, and width only
// with wordWrap; with neither, the result is the text as one line, which DrawCellText relies on
// when it uses lines[0].
std::vector<wxString> CVirtualGridCtrl::LayoutLines(wxDC& dc, const wxString& text, int width, bool wantReturns,
                                                    bool wordWrap) const
{
    std::vector<wxString> paragraphs;
    if (wantReturns) {
        wxString t = text;
        t.Replace("\r\n", "\n");
        // Empty tokens are kept, so a blank line in the text remains a line of its own.
        wxStringTokenizer tok(t, "\n", wxTOKEN_RET_EMPTY_ALL);
        while (tok.HasMoreTokens())
            paragraphs.push_back(tok.GetNextToken());
    } else {
        paragraphs.push_back(text);
    }
    if (!wordWrap)
        return paragraphs;
    std::vector<wxString> lines;
    for (const wxString& p : paragraphs) {
        wxString line;
        // Runs of blanks are skipped here, so wrapped text has single blanks between words. A
        // paragraph without words still gives one empty line.
        wxStringTokenizer words(p, " ", wxTOKEN_STRTOK);
        if (!words.HasMoreTokens()) {
            lines.push_back(wxString());
            continue;
        }
        while (words.HasMoreTokens()) {
            const wxString word = words.GetNextToken();
            const wxString trial = line.empty() ? word : line + " " + word;
            // The word starts a new line only when the current one already has text, so a single
            // word wider than the cell stands alone and is clipped, not broken. If "big red"
            // measures 45 and "big red car" 70 at a width of 50, the lines are "big red" and
            // "car".
            if (!line.empty() && dc.GetTextExtent(trial).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = trial;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

void CVirtualGridCtrl::DrawCellText(wxDC& dc, const GridRect& rect, int indentX, int indentY, int alignment,
                                    bool wantReturns, bool wordWrap, const wxString& fullText)
{
    const wxString text = ShortText(fullText, kCellTextLimit);
    if (text.empty())
        return;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetClippingRegion(ToRect(rect));
    const int width = rect.Width();
    // The plain case draws the text in one piece and lets the clip cut it off. Line breaks,
    // wrapping or an ellipsis need the layout below.
    if (!wantReturns && !wordWrap && !GetEndEllipsis()) {
        const int tw = dc.GetTextExtent(text).x;
        int x = indentX;
        if (alignment == 1)
            x = width - GetTextRightIndent() - tw;
        else if (alignment == 2)
            x = indentX + width / 2 - tw / 2;
        dc.DrawText(text, rect.left + x, rect.top + indentY);
    } else {
        const int area = width - indentX - GetTextRightIndent();
        std::vector<wxString> lines = LayoutLines(dc, text, area, wantReturns, wordWrap);
        if (!wantReturns && !wordWrap && alignment == 0)
            lines[0] = wxControl::Ellipsize(lines[0], dc, wxELLIPSIZE_END, std::max(area, 0));
        int y = rect.top + indentY;
        const int lineHeight = dc.GetCharHeight();
        for (const wxString& line : lines) {
            const int tw = dc.GetTextExtent(line).x;
            int x = rect.left + indentX;
            if (alignment == 1)
                x = rect.right - GetTextRightIndent() - tw;
            else if (alignment == 2)
                x = rect.left + indentX + (area - tw) / 2;
            dc.DrawText(line, x, y);
            y += lineHeight;
            // Lines that would start at or below the cell's bottom are not drawn, which saves work
            // on long texts in low rows.
            if (y >= rect.bottom)
                break;
        }
    }
    // Drops the cell's clip and sets the region of the current paint again, as the next cell
    // depends on it.
    dc.DestroyClippingRegion();
    if (!m_clip.IsEmpty())
        dc.SetDeviceClippingRegion(m_clip);
}

// Computes the space a text needs with its indents. The result is never smaller than rect in
// either direction, and it grows away from the aligned side: to the right, to the left, or both
// ways when centred.
GridRect CVirtualGridCtrl::GetTextRect(wxDC& dc, const GridRect& rect, int indentX, int indentY, int alignment,
                                       bool wantReturns, bool wordWrap, const wxString& fullText)
{
    const wxString text = ShortText(fullText, kCellTextLimit);
    int width = 0, height = 0;
    if (wantReturns || wordWrap || GetEndEllipsis()) {
        // Only wrapped text has a real width limit; for the other layouts a huge one stands in.
        const int area = wordWrap ? rect.Width() - indentX - GetTextRightIndent() : INT_MAX / 2;
        const std::vector<wxString> lines = LayoutLines(dc, text, area, wantReturns, wordWrap);
        for (const wxString& line : lines)
            width = std::max(width, dc.GetTextExtent(line).x);
        width += indentX + GetTextRightIndent();
        height = dc.GetCharHeight() * static_cast<int>(lines.size()) + indentY;
    } else {
        width = indentX + dc.GetTextExtent(text).x + GetTextRightIndent();
        height = dc.GetCharHeight();
    }
    width = std::max(width, rect.Width());
    height = std::max(height, rect.Height());
    GridRect r(rect.left, rect.top, rect.left + width, rect.top + height);
    if (alignment == 1)
        r = GridRect(rect.right - width, rect.top, rect.right, rect.top + height);
    else if (alignment == 2) {
        // With rect from 0 to 100 and a needed width of 140, the centre is 50 and the result runs
        // from -20 to 120.
        const int centre = (rect.left + rect.right) / 2;
        r = GridRect(centre - width / 2, rect.top, centre - width / 2 + width, rect.top + height);
    }
    return r;
}

// Measures a cell's text outside of painting and returns the size as a rectangle at 0, 0. A column
// that does not exist gives an empty rectangle.
GridRect CVirtualGridCtrl::GetCellTextBounds(const CCellPos& cell)
{
    const CGridColumn* column = GetColumn(cell.x);
    if (!column)
        return GridRect();
    wxClientDC dc(this);
    // Called for the font it puts into the drawing context. The row test keeps the owner from
    // being asked about a row that does not exist.
    if (cell.y >= 0 && cell.y < GetRowCount())
        GetCellColors(cell, dc);
    const GridPoint indent = GetCellTextIndent(cell);
    const wxString text = GetCellText(cell);
    GridRect start;
    // Wrapped text is measured at the width of the cell's edit area, so only its height is open.
    // Otherwise the start rectangle is empty and the text alone sets the size.
    if (column->GetWordWrap()) {
        const GridRect e = GetEditRect(cell);
        start = GridRect(0, 0, e.Width(), 0);
    }
    GridRect r = GetTextRect(dc, start, indent.x, indent.y, column->GetAlignment(), column->GetWantReturns(),
                             column->GetWordWrap(), text);
    r.Offset(-r.left, -r.top);
    return r;
}

void CVirtualGridCtrl::PaintFocus(wxDC& dc)
{
    if (!GetShowFocusRect() || m_visSize.y == 0)
        return;
    GridRect r = GetFocusRect();
    if (GetGridLines()) {
        if (GetGridStyle() & GS_VERTLINE)
            r.right -= GetGridLineWidth();
        if (GetGridStyle() & GS_HORZLINE)
            r.bottom -= GetGridLineWidth();
    }
    if (r.IsEmpty())
        return;
    // Clipped to the scrolled columns, so that the frame of a focus area reaching under the fixed
    // ones does not show on top of them.
    GridRect cells = GetGridRect();
    cells.left = GetFixedRect().right;
    dc.SetClippingRegion(ToRect(cells));
    // A dotted frame, every other pixel, in the selection's two colours.
    const wxColour on = Sys(wxSYS_COLOUR_HIGHLIGHTTEXT), off = Sys(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    auto dot = [&](int x, int y) {
        // The colour follows the parity of x + y, so the dots alternate round the corners too.
        dc.SetBrush(wxBrush(((x + y) & 1) ? off : on));
        dc.DrawRectangle(x, y, 1, 1);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        dot(x, r.bottom - 1);
    }
    // Leaves out the first and last row, as the horizontal loop has already drawn the corners.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        dot(r.right - 1, y);
    }
    dc.DestroyClippingRegion();
    if (!m_clip.IsEmpty())
        dc.SetDeviceClippingRegion(m_clip);
}

// Gathers the lines as filled rectangles first, so that the solid and the dotted style share the
// same geometry. The lines lie inside the right and bottom edge of each cell, in the strips
// DefaultDrawCell keeps free.
void CVirtualGridCtrl::PaintGridLines(wxDC& dc)
{
    const int style = GetGridStyle();
    const GridRect cells = GetGridRect();
    const int h = GetRowHeight();
    std::vector<GridRect> lines;
    int lastBottom = cells.top;
    if (m_visSize.y > 0) {
        int t = 0;
        GetRowTopBottom(m_visOrigin.y + m_visSize.y - 1, t, lastBottom);
    }
    int lastRight = GetFixedRect().right;
    if (m_visSize.x > 0) {
        int l = 0;
        GetColumnLeftRight(m_visOrigin.x + m_visSize.x - 1, l, lastRight);
    }
    const int lw = GetGridLineWidth();
    if (style & GS_VERTLINE) {
        const int bottom = (style & (GS_FULLVERTLINE | GS_LINESBELOW)) ? cells.bottom : lastBottom;
        for (int j = 0; j < m_visSize.x; ++j) {
            const int column = m_visOrigin.x + j;
            if (column > m_columns.GetUpperBound() || m_columns.GetColumn(column)->GetWidth() <= 0)
                continue;
            int l = 0, r = 0;
            GetColumnLeftRight(column, l, r);
            lines.emplace_back(r - lw, cells.top, r, bottom);
        }
    }
    if (style & GS_HORZLINE) {
        // With GS_LINESBELOW the rows continue through the empty area: 100 pixels with rows of 20
        // give 5 lines, however many rows hold data. The test of h avoids a division by zero.
        const int rows = (style & GS_LINESBELOW) && h > 0 ? cells.Height() / h : m_visSize.y;
        // Horizontal lines end at the last visible column unless a style bit carries them to the
        // right edge.
        const int right = (style & (GS_FULLHORZLINE | GS_LINESBELOW)) ? cells.right : lastRight;
        for (int i = 0; i < rows; ++i) {
            int t = 0, b = 0;
            GetRowTopBottom(m_visOrigin.y + i, t, b);
            lines.emplace_back(GetFixedRect().right, b - lw, right, b);
        }
    }
    if (lines.empty())
        return;
    if (style & GS_DOTTED) {
        PaintDotLines(dc, lines);
        return;
    }
    const wxColour colour = ToWx(GetGridLineColor(GetColour()));
    for (const GridRect& r : lines)
        Fill(dc, r, colour);
}

void CVirtualGridCtrl::PaintDotLines(wxDC& dc, const std::vector<GridRect>& lines)
{
    // A two-by-two checkerboard of the background and the line colour whose
    // phase follows the horizontal scroll position, so that the dots keep
    // their place when the grid scrolls by single pixels.
    const wxColour line = ToWx(GetGridLineColor(GetColour()));
    const wxColour back = ToWx(GetColour());
    const bool odd = GetHScrollPos() & 1;
    wxBitmap pattern(2, 2);
    {
        // The inner block ends the memory context before the bitmap is used for a brush, as wx
        // requires a bitmap to be deselected first.
        wxMemoryDC pdc(pattern);
        pdc.SetPen(*wxTRANSPARENT_PEN);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                // At an even scroll position the line colour is at (1, 0) and (0, 1); at an odd
                // one it moves to (0, 0) and (1, 1).
                const bool lineHere = ((x + y) & 1) != odd;
                pdc.SetBrush(wxBrush(lineHere ? line : back));
                pdc.DrawRectangle(x, y, 1, 1);
            }
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(pattern));
    for (const GridRect& r : lines)
        if (!r.IsEmpty())
            dc.DrawRectangle(ToRect(r));
}

// --- input ------------------------------------------------------------------------

void CVirtualGridCtrl::OnSize(wxSizeEvent& event)
{
    // A resized grid shows more or fewer rows: recompute what depends on it.
    SizeChanged();
    event.Skip();
}

void CVirtualGridCtrl::OnScroll(wxScrollWinEvent& event)
{
    const bool vertical = event.GetOrientation() == wxVERTICAL;
    const wxEventType type = event.GetEventType();
    int code = GSB_ENDSCROLL;
    if (type == wxEVT_SCROLLWIN_LINEUP)
        code = GSB_LINEUP;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        code = GSB_LINEDOWN;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        code = GSB_PAGEUP;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        code = GSB_PAGEDOWN;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK)
        code = GSB_THUMBTRACK;
    else if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
        code = GSB_THUMBPOSITION;
    // Only the kind of movement and the thumb position are passed on; VScroll and HScroll work out
    // the new origin.
    if (vertical)
        VScroll(code, event.GetPosition());
    else
        HScroll(code, event.GetPosition());
}

// Translates wx keys into the grid's codes and passes on what the grid does not handle. Skipping
// matters for ordinary characters: wx produces the following char event, and so OnChar, only for a
// key down event that was skipped.
void CVirtualGridCtrl::OnKeyDown(wxKeyEvent& event)
{
    int key = GK_OTHER;
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        // Shift+Tab is left to the dialog.
        key = event.ShiftDown() ? GK_OTHER : GK_TAB;
        break;
    case WXK_PAGEUP: key = GK_PAGEUP; break;
    case WXK_PAGEDOWN: key = GK_PAGEDOWN; break;
    case WXK_HOME: key = GK_HOME; break;
    case WXK_END: key = GK_END; break;
    case WXK_LEFT: key = GK_LEFT; break;
    case WXK_RIGHT: key = GK_RIGHT; break;
    case WXK_UP: key = GK_UP; break;
    case WXK_DOWN: key = GK_DOWN; break;
    default: break;
    }
    // Any key hides the title tip.
    HideTitleTip();
    // Tab needs GO_TABS as well as GO_KEYBOARD; without GO_TABS it goes on, so that the dialog can
    // move the focus.
    if (key == GK_OTHER || (key == GK_TAB && !(GetOptions() & GO_TABS)) || !(GetOptions() & GO_KEYBOARD)) {
        event.Skip();
        return;
    }
    KeyDown(key, event.ControlDown());
}

void CVirtualGridCtrl::OnChar(wxKeyEvent& event)
{
    const int ch = event.GetUnicodeKey();
    // The tests before CharTyped keep Ctrl and Alt combinations, and keys without a character,
    // from being taken as input. What CharTyped does not use is skipped as well.
    if (ch == WXK_NONE || event.ControlDown() || event.AltDown() || !CharTyped(static_cast<wxChar>(ch)))
        event.Skip();
}

void CVirtualGridCtrl::OnLeftDown(wxMouseEvent& event)
{
    // A false result ends the event here; otherwise it is skipped, so that the default handling of
    // a press in wx still takes place.
    if (!MouseDown(event.GetX(), event.GetY()))
        return;
    event.Skip();
}

void CVirtualGridCtrl::OnLeftDouble(wxMouseEvent& event)
{
    if (!MouseDoubleClick(event.GetX(), event.GetY()))
        return;
    event.Skip();
}

void CVirtualGridCtrl::OnLeftUp(wxMouseEvent& event)
{
    // A release matters to the grid only while a column is being sized or a header click is under
    // way.
    if (IsSizing() || IsHeaderClicking())
        MouseUp(event.GetX(), event.GetY());
    else
        event.Skip();
}

void CVirtualGridCtrl::OnRightDown(wxMouseEvent& event)
{
    HideTitleTip();
    event.Skip();
}

void CVirtualGridCtrl::OnMotion(wxMouseEvent& event)
{
    // The cursor is chosen on each move, so it returns to normal as soon as the pointer leaves the
    // sizing zone.
    const bool sizingZone = IsSizingPoint(event.GetX(), event.GetY());
    SetCursor(sizingZone ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
    if (IsSizing() || IsHeaderClicking()) {
        MouseMove(event.GetX(), event.GetY());
    } else if (GetTitleTips()) {
        // Hiding comes before showing, because CTitleTip::Show does nothing while a tip is
        // visible; in the other order, the tip of the next cell would not appear on this move.
        m_titleTip->HideOutside(event.GetPosition());
        ShowTitleTipAt(event.GetX(), event.GetY());
    }
    event.Skip();
}

// wx requires a window that captures the mouse to handle this event. Whichever operation held the
// capture is ended, so that no sizing or header click stays half done.
void CVirtualGridCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (IsSizing())
        ColumnResizeEnd(true);
    else if (IsHeaderClicking())
        EndHeaderClick(true);
}

void CVirtualGridCtrl::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (GetRowCount() > 0) {
        // Repaints the focus area because the selection's colours depend on IsFocused.
        InvalidateFocus();
        if (!GetEditor())
            ShowFocus();
    }
}

void CVirtualGridCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (GetRowCount() > 0) {
        InvalidateFocus();
        auto* edit = dynamic_cast<CGridEdit*>(m_editor.get());
        // event.GetWindow() is the window receiving the focus. When it belongs to the editor, the
        // user is still working in the grid and the focus display stays.
        if (edit && !edit->OwnsWindow(event.GetWindow()))
            HideFocus();
    }
}

// Finds the text under the point, either a header section's caption or a cell's text, and offers
// it to the tip, which itself decides whether the text is cut off. Where there is no text, a tip
// still showing is hidden.
void CVirtualGridCtrl::ShowTitleTipAt(int x, int y)
{
    if (!m_titleTip)
        return;
    wxString text;
    GridRect rect;
    CGridHeaderSection* section = nullptr;
    if (GetShowHeader() && GetHeaderRect().Contains(x, y)) {
        if (m_header.GetSections().FindSectionAt(x, y, section)) {
            text = section->GetCaption();
            rect = section->GetBoundsRect();
        }
    } else {
        const CCellPos cell = GetCellAt(x, y);
        if (!cell.IsEmpty()) {
            text = GetCellText(cell);
            rect = GetCellRect(cell);
        }
    }
    if (text.empty()) {
        m_titleTip->Hide();
        return;
    }
    wxLogTrace("grid", "Showing title tip");
    GridRect shown = rect;
    // Reduces the width the text may fill by the left indent: with an indent of 3, a cell 80 wide
    // counts as 77, so the tip appears slightly before the text would fill the cell.
    shown.right -= GetTextLeftIndent();
    GridRect hover = rect;
    // The hover area is 2 pixels wider than the cell, so the tip does not vanish right at its
    // edge.
    hover.right += 2;
    m_titleTip->Show(ToRect(shown), text, 0, ToRect(hover), &m_gridFontCopy);
}

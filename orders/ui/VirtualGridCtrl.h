#pragma once
// The program's own grid window: a header of column sections over a table of
// cells whose texts, images, colours and check states the owner gives on
// request (VirtualGridOwner, through the one notification record). The
// decisions live in VirtualGrid; this window paints, takes the input and
// hosts the in-place editor and the title tip.
#include "orders/VirtualGrid.h"

#include <wx/font.h>
#include <wx/region.h>
#include <wx/window.h>

#include <memory>
#include <vector>

class CTitleTip;

class CVirtualGridCtrl : public wxWindow, public VirtualGrid
{
public:
    // The owner is the parent when it implements VirtualGridOwner, unless
    // SetOwner names another.
    CVirtualGridCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);
    ~CVirtualGridCtrl() override;

    // Paints the whole client area into the context (the paint handler
    // paints the invalid part only).
    void Paint(wxDC& dc);
    void Paint(wxDC& dc, const wxRegion& clip);

    int GetFontHeight() const { return GetFontHeight(nullptr); }
    int GetFontHeight(wxFont* font) const override;
    // The rectangle a cell's text needs, its top-left at (0, 0).
    GridRect GetCellTextBounds(const CCellPos& cell);
    GridRect GetTextRect(wxDC& dc, const GridRect& rect, int indentX, int indentY, int alignment,
                         bool wantReturns, bool wordWrap, const wxString& text);
    void DrawCellText(wxDC& dc, const GridRect& rect, int indentX, int indentY, int alignment,
                      bool wantReturns, bool wordWrap, const wxString& text);
    GridColour GetGridLineColor(GridColour) const;
    CTitleTip* GetTitleTip() const { return m_titleTip.get(); }
    wxWindow* GetSizingLine() const { return m_sizingLine; }

    // --- the window's side of VirtualGrid ---
    wxWindow* GetNotifyWindow() override { return this; }
    GridRect GetClientArea() const override;
    void InvalidateRect(const GridRect& rect) override;
    void InvalidateAll() override { Refresh(false); }
    void UpdateNow() override { Update(); }
    void SetScrollBar(bool vertical, int max, int page, int pos, bool disableNoScroll) override;
    void SetScrollPosNow(bool vertical, int pos) override;
    bool IsFocused() const override;
    void TakeFocus() override;
    bool IsWindowVisible() const override { return IsShownOnScreen(); }
    int GetImageCount(wxImageList* images) const override;
    bool GetImageSize(wxImageList* images, int& width, int& height) const override;
    void HideTitleTip() override;
    void CaptureMouseNow(bool capture) override;
    void DrawSizingLine() override;
    void PostCharToEditor(wxChar ch) override;
    std::unique_ptr<GridEditor> CreateEdit() override;
    int GetCellTextWidth(const CCellPos& cell) override { return GetCellTextBounds(cell).Width(); }
    void ShowFocusNow() override;
    void HideFocusNow() override;

protected:
    void PaintHeader(wxDC& dc, bool fixedPart);
    void PaintHeaderSections(wxDC& dc, CGridHeaderSections& sections, bool fixedPart);
    void DrawHeaderSection(wxDC& dc, CGridHeaderSection* section, const GridRect& rect);
    void Draw3DFrame(wxDC& dc, GridRect rect, int sides);
    void PaintFree(wxDC& dc);
    void PaintFixed(wxDC& dc);
    void PaintFixedGrid(wxDC& dc);
    void PaintCells(wxDC& dc);
    void PaintFocus(wxDC& dc);
    void PaintGridLines(wxDC& dc);
    void PaintDotLines(wxDC& dc, const std::vector<GridRect>& lines);
    void DrawCell(wxDC& dc, const CCellPos& cell, const GridRect& rect);
    void DefaultDrawCell(wxDC& dc, const CCellPos& cell, const GridRect& rect);
    void GetCellColors(const CCellPos& cell, wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDouble(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void ShowTitleTipAt(int x, int y);

    bool IsVisible(const GridRect& rect) const;
    void ExcludeClip(wxDC& dc, const GridRect& rect);
    void Fill(wxDC& dc, const GridRect& rect, const wxColour& colour);
    void Line(wxDC& dc, int x1, int y1, int x2, int y2, const wxColour& colour);
    wxString ShortText(const wxString& text, size_t limit) const;
    std::vector<wxString> LayoutLines(wxDC& dc, const wxString& text, int width, bool wantReturns,
                                      bool wordWrap) const;

    wxFont m_gridFontCopy;
    wxRegion m_clip;
    std::unique_ptr<CTitleTip> m_titleTip;
    // The line that shows the new column edge while a column is sized.
    wxWindow* m_sizingLine = nullptr;
};

wxColour ToWx(GridColour colour);
GridColour FromWx(const wxColour& colour);

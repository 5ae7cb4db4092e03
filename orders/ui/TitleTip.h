#pragma once
// The title tip: a small bordered popup laid over a grid cell or header
// section whose text is cut off, showing the whole text. It lives while the
// pointer stays over the cell; clicks on it reach the window below as if it
// were not there.
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/popupwin.h>

class CTitleTip
{
public:
    CTitleTip();
    ~CTitleTip();
    CTitleTip(const CTitleTip&) = delete;
    CTitleTip& operator=(const CTitleTip&) = delete;

    // The window whose cells the tip covers; it receives the forwarded input.
    void SetParentWindow(wxWindow* parent) { m_parent = parent; }
    bool Create(wxWindow* parent);
    void Destroy();
    // `rect` and `hover` in the parent's client pixels (an empty hover: the
    // cell); shown only when the text with a blank each side does not fit.
    void Show(const wxRect& rect, const wxString& text, int offset = 0, const wxRect& hover = wxRect(),
              const wxFont* font = nullptr, const wxColour& textColour = wxNullColour,
              const wxColour& backColour = wxNullColour);
    void Hide();
    bool IsShown() const;
    // Hides the tip when the point (parent's client pixels) left the hover
    // rectangle.
    void HideOutside(const wxPoint& point);
    wxPopupWindow* GetWindow() const { return m_window; }
    wxString GetText() const { return m_text; }
    wxRect GetHoverRect() const { return m_hover; }

private:
    friend class TitleTipWindow;
    void OnTipMotion(const wxPoint& screen);
    void OnTipButton(wxEventType type, const wxPoint& screen);
    // Hides the tip and hands the pointer event to the window below.
    void PassOn(wxEventType type, const wxPoint& screen);

    wxWindow* m_parent = nullptr;
    wxPopupWindow* m_window = nullptr;
    wxRect m_hover;
    wxString m_text;
    wxFont m_font;
    wxColour m_textColour;
    wxColour m_backColour;
    long long m_lastClick = -1;
    int m_doubleClickTime = 400;
};

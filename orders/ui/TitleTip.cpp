/*
 * Shows the full text of a cut-off cell in a popup over the parent window and passes pointer input
 * on the popup to the window below. Show measures the text, stores text, font and colours, and
 * places the popup; TitleTipWindow paints from those stored values and reports motion and button
 * presses back in screen pixels. The hover rectangle, kept in the parent's client pixels, decides
 * when the tip goes away.
 */
#include "orders/ui/TitleTip.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

class TitleTipWindow : public wxPopupWindow
{
public:
    TitleTipWindow(CTitleTip* tip, wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE), m_tip(tip)
    {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        Bind(wxEVT_PAINT, &TitleTipWindow::OnPaint, this);
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { m_tip->OnTipMotion(ClientToScreen(e.GetPosition())); });
        // Event positions are relative to the popup, so they are turned into screen pixels, the
        // one system the popup, the parent and the window below share.
        auto button = [this](wxMouseEvent& e) { m_tip->OnTipButton(e.GetEventType(), ClientToScreen(e.GetPosition())); };
        Bind(wxEVT_LEFT_DOWN, button);
        Bind(wxEVT_LEFT_DCLICK, button);
        Bind(wxEVT_RIGHT_DOWN, button);
        Bind(wxEVT_MIDDLE_DOWN, button);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        if (m_tip->m_backColour.IsOk()) {
            dc.SetBackground(wxBrush(m_tip->m_backColour));
            dc.Clear();
        }
        dc.SetFont(m_tip->m_font);
        dc.SetTextForeground(m_tip->m_textColour.IsOk() ? m_tip->m_textColour
                                                         : wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(" " + m_tip->m_text + " ", 0, 0);
    }

    CTitleTip* m_tip;
};

CTitleTip::CTitleTip()
{
    // Without GTK settings, or with a time of zero, the default of m_doubleClickTime stays.
    if (GtkSettings* settings = gtk_settings_get_default()) {
        gint time = 0;
        g_object_get(settings, "gtk-double-click-time", &time, nullptr);
        if (time > 0)
            m_doubleClickTime = time;
    }
}

CTitleTip::~CTitleTip()
{
    Destroy();
}

bool CTitleTip::Create(wxWindow* parent)
{
    // An existing popup is kept, and a different parent passed now is ignored until Destroy has
    // run.
    if (m_window)
        return true;
    if (!parent)
        return false;
    m_parent = parent;
    m_window = new TitleTipWindow(this, parent);
    return true;
}

void CTitleTip::Destroy()
{
    // At once: the parent may be going away with its children.
    delete m_window;
    m_window = nullptr;
}

bool CTitleTip::IsShown() const
{
    return m_window && m_window->IsShown();
}

void CTitleTip::Show(const wxRect& rect, const wxString& text, int offset, const wxRect& hover,
                     const wxFont* font, const wxColour& textColour, const wxColour& backColour)
{
    if (!m_window && !Create(m_parent))
        return;
    // A visible tip is left as it is, so a caller moving to another cell has to hide the old tip
    // first.
    if (rect.IsEmpty() || IsShown())
        return;
    m_hover = hover.IsEmpty() ? rect : hover;
    // wxRect::Contains leaves out the far edges, so one more pixel each way makes them count as
    // inside.
    m_hover.width += 1;
    m_hover.height += 1;
    // Only while this program has the keyboard focus somewhere.
    GtkWidget* top = gtk_widget_get_toplevel(m_parent->GetHandle());
    if (!GTK_IS_WINDOW(top) || !gtk_window_get_focus(GTK_WINDOW(top)))
        return;
    const wxRect screen(m_parent->ClientToScreen(rect.GetPosition()), rect.GetSize());
    m_text = text;
    m_font = font && font->IsOk() ? *font : m_parent->GetFont();
    m_textColour = textColour;
    m_backColour = backColour;
    wxClientDC dc(m_window);
    dc.SetFont(m_font);
    const wxSize extent = dc.GetTextExtent(" " + text + " ");
    wxRect shown = screen;
    shown.x += offset;
    shown.width = 2 * offset + extent.x - offset;
    // Nothing to show when the text fits in the cell.
    if (screen.x + 2 * offset + extent.x <= screen.GetRight() + 1 - offset)
        return;
    shown.height = std::max(screen.height, extent.y);
    m_window->SetSize(shown);
    m_window->Show();
    m_window->Refresh();
}

void CTitleTip::Hide()
{
    if (m_window && m_window->IsShown())
        m_window->Hide();
}

void CTitleTip::HideOutside(const wxPoint& point)
{
    if (IsShown() && !m_hover.Contains(point))
        Hide();
}

void CTitleTip::PassOn(wxEventType type, const wxPoint& screen)
{
    // Hidden first, so that the window under the point is the one below.
    Hide();
    wxWindow* below = wxFindWindowAtPoint(screen);
    // Falls back to the parent when no window of this program is found at the point.
    if (!below || below == m_window)
        below = m_parent;
    wxMouseEvent event(type);
    event.SetPosition(below->ScreenToClient(screen));
    event.SetEventObject(below);
    event.SetId(below->GetId());
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
        event.SetLeftDown(true);
    // Posted rather than processed at once, so the popup's own handler has returned before the
    // window below reacts.
    wxPostEvent(below, event);
}

void CTitleTip::OnTipMotion(const wxPoint& screen)
{
    if (!m_hover.Contains(m_parent->ScreenToClient(screen)))
        PassOn(wxEVT_MOTION, screen);
}

void CTitleTip::OnTipButton(wxEventType type, const wxPoint& screen)
{
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
        const long long now = wxGetLocalTimeMillis().GetValue();
        // The popup times its presses itself: with 400 ms, presses at 1000 and 1300 make the
        // second a double click, while 1000 and 1500 give two single ones.
        const bool doubleClick = m_lastClick >= 0 && now - m_lastClick <= m_doubleClickTime;
        m_lastClick = now;
        type = doubleClick ? wxEVT_LEFT_DCLICK : wxEVT_LEFT_DOWN;
    }
    PassOn(type, screen);
}

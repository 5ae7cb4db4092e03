/*
 * Puts a small frame on screen for a job that occupies the user-interface thread, and lets the job
 * repaint and react while it runs. Progress enters through StepIt or SetPos, which keep the raw
 * position in m_nPos, put a percentage in the caption and move a gauge that counts from zero.
 * Cancelling, by the button or the Escape filter that PeekAndPump installs, merely sets
 * m_bCancelled and hides the frame; the job must test the flag and stop by itself. The position
 * store is shared by all instances and must be set before construction to take effect on opening.
 */
#include "platform/ui/ProgressWnd.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// Made on first use. Both functions start empty, so they are tested before each call.
CProgressWnd::PositionStore& Store()
{
    static CProgressWnd::PositionStore store;
    return store;
}

constexpr int kMargin = 10;
constexpr int kTextWidth = 390;

// The 32-bit difference a - b, wrapping as the bar's own arithmetic does.
std::int32_t Difference(int a, int b)
{
    // Unsigned subtraction wraps where signed subtraction would be undefined: 2147483647 - (-1)
    // gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Escape pressed in any window of the program while the job pumps events.
class EscapeFilter : public wxEventFilter
{
public:
    explicit EscapeFilter(CProgressWnd& progress) : m_progress(progress) { wxEvtHandler::AddFilter(this); }
    ~EscapeFilter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        // One key press can arrive as several of these events. After the first has cancelled, the
        // Cancelled test lets the others pass.
        if ((type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN || type == wxEVT_CHAR) &&
            static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE && !m_progress.Cancelled()) {
            m_progress.OnCancel();
            return Event_Processed;
        }
        return Event_Skip;
    }

private:
    CProgressWnd& m_progress;
};

}

void CProgressWnd::SetPositionStore(PositionStore store) { Store() = std::move(store); }

CProgressWnd::CProgressWnd(wxWindow* parent, const wxString& title, bool smooth) : m_title(title)
{
    // Runs with the member defaults, so setting m_nTextLines or m_cancelLabel afterwards does not
    // change the window already built.
    Create(parent, title, smooth);
}

CProgressWnd::~CProgressWnd() { DestroyWindow(); }

int CProgressWnd::Create(wxWindow* parent, const wxString& title, bool smooth)
{
    // A window inside the frame (a view) would place the window against
    // the screen's corner: it belongs to the frame around it.
    if (parent)
        parent = wxGetTopLevelParent(parent);
    if (!parent && wxTheApp)
        parent = wxTheApp->GetTopWindow();
    // A caption without system menu: no close box, only Cancel ends the job.
    long style = wxCAPTION | wxSTAY_ON_TOP | wxFRAME_TOOL_WINDOW;
    if (parent)
        style |= wxFRAME_FLOAT_ON_PARENT;
    auto* frame = new wxFrame();
    if (!frame->Create(parent, wxID_ANY, title, wxPoint(0, 0), wxSize(kTextWidth, 130), style)) {
        delete frame;
        return 0;
    }
    m_window = frame;
    frame->SetCursor(wxCursor(wxCURSOR_ARROWWAIT));
    frame->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);

    m_text = new wxStaticText(frame, IDC_TEXT, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxST_NO_AUTORESIZE | wxALIGN_LEFT);
    m_text->SetFont(font);
    m_progressBar = new wxGauge(frame, IDC_PROGRESS, m_nUpper - m_nLower, wxDefaultPosition, wxDefaultSize,
                                wxGA_HORIZONTAL | (smooth ? wxGA_SMOOTH : 0));
    m_cancelButton = new wxButton(frame, IDC_CANCEL, m_cancelLabel);
    m_cancelButton->SetFont(font);
    m_cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });

    // The text area is sized for m_nTextLines lines of the message font.
    wxString sample = "M";
    // Four lines give "M\nM\nM\nM", whose measured height is the text area's minimum.
    for (int i = 1; i < m_nTextLines; ++i)
        sample += "\nM";
    wxClientDC dc(frame);
    dc.SetFont(font);
    const wxSize textSize(kTextWidth, dc.GetMultiLineTextExtent(sample).GetHeight());
    m_text->SetMinSize(textSize);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_progressBar, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, kMargin);
    row->Add(m_cancelButton, 0, wxALIGN_CENTER_VERTICAL);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kMargin);
    top->Add(row, 0, wxEXPAND | wxALL, kMargin);
    frame->SetSizerAndFit(top);

    // Placed only after the sizer has fitted the frame, because centring depends on its final
    // size.
    if (m_bSavePosition)
        RestorePosition();
    else
        frame->CentreOnParent();
    Show();
    return 1;
}

void CProgressWnd::SetRange(int lower, int upper, int step)
{
    if (!m_window)
        return;
    m_nUpper = upper;
    m_nLower = lower;
    m_nStep = step;
    // The gauge starts at 0, so it gets the width of the range: 10 to 30 becomes 20. An empty or
    // reversed range becomes 1.
    m_progressBar->SetRange(std::max<std::int32_t>(1, Difference(upper, lower)));
}

int CProgressWnd::SetStep(int step)
{
    const int previous = m_nStep;
    m_nStep = step;
    return previous;
}

int CProgressWnd::SetPos(int pos)
{
    if (!m_window)
        return m_nPos;
    Show();
    m_nPos = pos;
    UpdateCaption(pos);
    // Read from the gauge, so it is the clamped position: with a range of 0 to 10, SetPos(15)
    // makes the next call return 10.
    const int previous = m_progressBar->GetValue() + m_nLower;
    // Positions are not clamped for the caption; the bar stays in its range.
    const std::int32_t offset = Difference(pos, m_nLower);
    m_progressBar->SetValue(std::clamp<std::int32_t>(offset, 0, m_progressBar->GetRange()));
    return previous;
}

void CProgressWnd::UpdateCaption(int pos)
{
    int percent = 0;
    // Rounds to nearest for positions above the lower end: 2 of 3 is 66.67, plus 0.5, cut to 67.
    // An empty or reversed range stays at 0, and a position past the end gives more than 100.
    if (m_nUpper > m_nLower)
        percent = static_cast<int>(Difference(pos, m_nLower) * 100.0 / Difference(m_nUpper, m_nLower) + 0.5);
    // Saves needless title changes. As m_nPercent starts at 0, the caption is the bare title until
    // the percentage first differs from 0.
    if (percent == m_nPercent)
        return;
    m_nPercent = percent;
    m_window->SetTitle(wxString::Format("%s [%d%%]", m_title, percent));
}

int CProgressWnd::StepIt()
{
    if (!m_window)
        return m_nPos;
    Show();
    return SetPos(m_nPos + m_nStep);
}

void CProgressWnd::SetText(const wxString& text)
{
    if (!m_window)
        return;
    m_text->SetLabel(text.Left(kMaxText));
    // Paints now, since the job may work for long before it pumps events again.
    m_text->Update();
}

void CProgressWnd::PeekAndPump(bool cancelOnEscape)
{
    std::unique_ptr<EscapeFilter> escape;
    if (cancelOnEscape)
        escape = std::make_unique<EscapeFilter>(*this);
    // A job started before the program's main loop runs pumps through a
    // loop of its own.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Declared before the activator so that it is destroyed after it: the active loop is put back
    // before this one is deleted.
    std::unique_ptr<wxEventLoopBase> ownLoop;
    std::unique_ptr<wxEventLoopActivator> activate;
    if (!loop && wxTheApp && wxTheApp->GetTraits()) {
        ownLoop.reset(wxTheApp->GetTraits()->CreateEventLoop());
        activate = std::make_unique<wxEventLoopActivator>(ownLoop.get());
        loop = ownLoop.get();
    }
    // The flag is tested again after each event, so a cancel leaves the remaining events in the
    // queue.
    while (!m_bCancelled && loop && loop->Pending())
        loop->Dispatch();
    // Events queued by the program itself (a posted click among them).
    if (!m_bCancelled && wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

void CProgressWnd::Show()
{
    if (!m_window || m_window->IsShown())
        return;
    // Leaves the keyboard focus where the user has it; Refresh and Update then paint without
    // waiting for the event loop.
    m_window->ShowWithoutActivating();
    m_window->Refresh();
    m_window->Update();
}

void CProgressWnd::Hide()
{
    if (m_window && m_window->IsShown())
        m_window->Hide();
}

void CProgressWnd::OnCancel()
{
    if (m_bSavePosition)
        SavePosition();
    m_bCancelled = 1;
    Hide();
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (main && main != m_window.get())
        main->Raise();
}

int CProgressWnd::DestroyWindow()
{
    if (!m_window)
        return 0;
    if (m_bSavePosition)
        SavePosition();
    wxFrame* frame = m_window.get();
    // Cleared before the teardown, so methods that test m_window already find no window while the
    // controls go.
    m_window = nullptr;
    // The frame goes at the next idle time; its controls, whose handlers
    // point at this object, go now.
    frame->Hide();
    frame->DestroyChildren();
    frame->Destroy();
    m_text = nullptr;
    m_progressBar = nullptr;
    m_cancelButton = nullptr;
    return 1;
}

wxString CProgressWnd::GetCaption() const { return m_window ? m_window->GetTitle() : wxString(); }

wxString CProgressWnd::GetText() const { return m_text ? m_text->GetLabel() : wxString(); }

int CProgressWnd::GetBarValue() const { return m_progressBar ? m_progressBar->GetValue() + m_nLower : m_nPos; }

void CProgressWnd::SavePosition()
{
    if (!m_window || !Store().save)
        return;
    const wxPoint corner = m_window->GetPosition();
    Store().save(corner.x, corner.y);
}

void CProgressWnd::RestorePosition()
{
    int x = -1, y = -1;
    // A failed load may have changed one of the values, so both return to -1, which fails the test
    // below and centres the window.
    if (Store().load && !Store().load(x, y))
        x = y = -1;
    const int width = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int height = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    // A corner outside the screen metrics is not used: on a screen 1920 wide, x = 1919 is accepted
    // and x = 1920 centres the window.
    if (x >= 0 && x < width && y >= 0 && y < height)
        m_window->Move(x, y);
    else
        m_window->CentreOnParent();
}

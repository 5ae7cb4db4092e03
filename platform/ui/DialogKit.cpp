/*
 * Builds the parts dialogs share, on wxWidgets with direct GTK calls where the toolkit's own
 * answer falls short. A dialog is usually assembled in order: BeginDialog makes the top sizer and
 * its DialogHeader, the caller adds content, and FinishDialog appends the button row and fits the
 * window. CreateButtonRow styles the buttons and also arranges for the first usable text field to
 * get the focus. The remaining functions deal with a window's life on screen: choosing its owner,
 * ending it, waiting for it to appear, placing it and hiding tool tips left behind.
 */
#include "platform/ui/DialogKit.h"
#include "platform/Contrast.h"

#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/toplevel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

#include <gtk/gtk.h>

namespace platform {

namespace {

unsigned char Lighter(unsigned char channel, int offset)
{
    // The sum is made as an int, so 200 + 100 gives 300 and is clamped to 255; in eight bits it
    // would wrap to 44. A negative offset darkens, down to 0.
    return static_cast<unsigned char>(std::clamp(int(channel) + offset, 0, 255));
}

}

void StyleButton(wxButton* button, const wxArtID& picture, int hoverOffset,
                 const wxString& tooltip)
{
    if (!picture.empty())
        button->SetBitmap(wxArtProvider::GetBitmapBundle(picture, wxART_BUTTON));
    if (!tooltip.empty())
        button->SetToolTip(tooltip);
    if (hoverOffset == 0)
        return;
    // The base colour is read on each entry, not once at binding, so the button lightens from
    // whatever background it has then.
    button->Bind(wxEVT_ENTER_WINDOW, [button, hoverOffset](wxMouseEvent& e) {
        const wxColour c = button->GetBackgroundColour();
        button->SetBackgroundColour(wxColour(Lighter(c.Red(), hoverOffset),
                                             Lighter(c.Green(), hoverOffset),
                                             Lighter(c.Blue(), hoverOffset)));
        e.Skip();
    });
    button->Bind(wxEVT_LEAVE_WINDOW, [button](wxMouseEvent& e) {
        // The null colour drops the hover colour, so the offset does not add up over repeated
        // entries.
        button->SetBackgroundColour(wxNullColour);
        e.Skip();
    });
}

namespace {

bool IsTypingField(wxTextCtrl* text)
{
    return text->IsEnabled() && text->IsEditable() && text->IsShown();
}

// Searches depth first in child order. A hidden child is skipped with everything inside it, so a
// field on a hidden page is not found; so is a separate top-level window that is merely a child of
// this one.
wxTextCtrl* FindTextField(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown())
            continue;
        if (auto* text = wxDynamicCast(child, wxTextCtrl); text && IsTypingField(text))
            return text;
        if (wxTextCtrl* inner = FindTextField(child))
            return inner;
    }
    return nullptr;
}

// Focuses the first text field once the dialog is on screen: GTK gives the
// focus to the first control that takes it, often a list or a button, and a
// dialog's own code may still show or enable fields while it opens.
void FocusFirstTextFieldWhenShown(wxDialog* dialog)
{
    dialog->Bind(wxEVT_SHOW, [dialog](wxShowEvent& e) {
        e.Skip();
        if (!e.IsShown())
            return;
        // The search waits until the current event is finished, so it sees the fields as the
        // opening code left them.
        dialog->CallAfter([dialog] {
            if (wxTextCtrl* text = FirstTextField(dialog))
                text->SetFocus();
        });
    });
}

}

void FitGroupTitle(wxStaticBoxSizer* group)
{
    GtkWidget* frame = group->GetStaticBox()->m_widget;
    GtkWidget* title = GTK_IS_FRAME(frame) ? gtk_frame_get_label_widget(GTK_FRAME(frame)) : nullptr;
    if (!title)
        return;
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_width(title, &minimum, &natural);
    // The title's natural width gets a dialog border and a control gap on each side: 100 pixels
    // become 100 + 2 * (10 + 6) = 132. The minimum only ever grows, and the height stays as it
    // was.
    const int width = natural + 2 * (kDialogBorder + kControlGap);
    if (group->GetMinSize().x < width)
        group->SetMinSize(wxSize(width, group->GetMinSize().y));
}

void FitFieldToTexts(wxTextCtrl* field, const std::vector<wxString>& texts)
{
    // With no texts this stays 0 and the field gets room for the two spare characters only. A
    // larger minimum width already set is kept.
    int widest = 0;
    for (const wxString& t : texts)
        widest = std::max(widest, field->GetTextExtent(t).x);
    // Before the field is on screen the toolkit under-reports its padding;
    // two more characters keep the longest text whole once it shows.
    const wxSize size = field->GetSizeFromTextSize(widest + field->GetTextExtent("MM").x);
    field->SetMinSize(wxSize(std::max(size.x, field->GetMinSize().x), field->GetMinSize().y));
}

wxTextCtrl* FirstTextField(wxWindow* dialog)
{
    return FindTextField(dialog);
}

// The buttons are children of the dialog, but the returned sizer belongs to the caller until it is
// added to another sizer or set on a window.
wxSizer* CreateButtonRow(wxDialog* dialog, const std::vector<DialogButton>& buttons, int orient)
{
    auto* row = new wxBoxSizer(orient);
    wxStdDialogButtonSizer* standard = nullptr;
    if (orient == wxHORIZONTAL) {
        row->AddStretchSpacer();
        standard = new wxStdDialogButtonSizer;
    }
    // One marked button is enough to stop OK from becoming the default. If several are marked, the
    // last in the list wins, as each SetDefault replaces the one before.
    const bool anyMarked = std::any_of(buttons.begin(), buttons.end(),
                                       [](const DialogButton& b) { return b.isDefault; });
    bool anyStandard = false;
    std::vector<wxButton*> made;
    for (const DialogButton& b : buttons) {
        auto* button = new wxButton(dialog, b.id, b.label);
        made.push_back(button);
        wxArtID picture = b.picture;
        if (picture.empty() && b.id == wxID_OK)
            picture = wxART_TICK_MARK;
        if (picture.empty() && b.id == wxID_CANCEL)
            picture = wxART_CROSS_MARK;
        StyleButton(button, picture, b.hoverOffset, b.tooltip);
        // OK and Cancel are collected apart and added to the row last, so the other buttons stand
        // before them wherever they come in the list.
        if (standard && (b.id == wxID_OK || b.id == wxID_CANCEL)) {
            standard->AddButton(button);
            anyStandard = true;
        } else if (orient == wxHORIZONTAL) {
            row->Add(button, 0, wxRIGHT, kControlGap);
        } else {
            row->Add(button, 0, wxEXPAND | wxTOP, kControlGap);
        }
        if (anyMarked ? b.isDefault : b.id == wxID_OK)
            button->SetDefault();
    }
    // A two-line caption makes its button taller; the row's buttons share
    // one height so that they stand on one line.
    if (orient == wxHORIZONTAL) {
        // Best heights of 34 and 52 give both buttons a minimum height of 52, while each keeps its
        // own best width.
        int height = 0;
        for (wxButton* button : made)
            height = std::max(height, button->GetBestSize().y);
        for (wxButton* button : made)
            button->SetMinSize(wxSize(button->GetBestSize().x, height));
    }
    if (anyStandard) {
        // Realize lays out the buttons collected so far, so it must follow the last AddButton.
        standard->Realize();
        row->Add(standard, 0);
    } else {
        // Without OK or Cancel nothing has taken over this sizer, so it is freed here; in a
        // vertical row it is null and the delete does nothing.
        delete standard;
    }
    FocusFirstTextFieldWhenShown(dialog);
    return row;
}

void AddButtonRow(wxDialog* dialog, wxSizer* top, const std::vector<DialogButton>& buttons, int orient)
{
    // A horizontal row must expand, or its stretch spacer has no room to push the buttons right. A
    // vertical row has no spacer and is aligned instead.
    const int align = orient == wxHORIZONTAL ? int(wxEXPAND) : int(wxALIGN_RIGHT);
    top->Add(CreateButtonRow(dialog, buttons, orient), 0, align | wxALL, kDialogBorder);
}

wxBoxSizer* BeginDialog(wxDialog* dialog, const wxString& title, const wxString& description,
                        const wxColour& band)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (!title.empty())
        top->Add(new DialogHeader(dialog, title, description, band.IsOk() ? band : kHeaderItem, 20), 0, wxEXPAND);
    return top;
}

void FinishDialog(wxDialog* dialog, wxSizer* top, const std::vector<DialogButton>& buttons, int orient)
{
    AddButtonRow(dialog, top, buttons, orient);
    // Fitting measures what the sizer holds now, so the button row has to be in it already.
    dialog->SetSizerAndFit(top);
    dialog->SetEscapeId(wxID_CANCEL);
}

wxWindow* DialogParent(wxWindow* requested)
{
    if (requested)
        return wxGetTopLevelParent(requested);
    // A message belongs to the window the user works in: a tool window of
    // its own (the page design tool) would otherwise stay above it.
    if (wxWindow* focus = wxWindow::FindFocus()) {
        wxWindow* active = wxGetTopLevelParent(focus);
        if (active && active->IsShown() && !active->IsBeingDeleted())
            return active;
    }
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A window on its way out, or another dialog standing in as the top
    // window, is no owner for a new dialog.
    if (!top || top->IsBeingDeleted() || wxDynamicCast(top, wxDialog))
        return nullptr;
    return top;
}

void EndDialog(wxDialog* dialog, int result)
{
    // EndModal is valid only while the modal loop runs. Otherwise the result is stored and the
    // dialog stays as shown as it was.
    if (dialog->IsModal())
        dialog->EndModal(result);
    else
        dialog->SetReturnCode(result);
}

void EscapeCancels(wxDialog* dialog)
{
    // Turns off wx's own Escape handling, leaving the key to the hook below; other keys are
    // skipped on to their usual handlers.
    dialog->SetEscapeId(wxID_NONE);
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            EndDialog(dialog, wxID_CANCEL);
        else
            e.Skip();
    });
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) { EndDialog(dialog, wxID_CANCEL); });
}

namespace {

// GTK keeps one tip window per display; it hides it when the pointer leaves
// the control, which never happens when the control's dialog goes away.
std::vector<GtkWidget*> ToolTipWindows()
{
    std::vector<GtkWidget*> tips;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next) {
        GtkWindow* w = GTK_WINDOW(l->data);
        if (gtk_window_get_type_hint(w) == GDK_WINDOW_TYPE_HINT_TOOLTIP)
            tips.push_back(GTK_WIDGET(w));
    }
    // The list is the caller's to free, but its windows are not owned by it, so the collected
    // pointers are for immediate use only.
    g_list_free(all);
    return tips;
}

class ToolTipCloser : public wxModalDialogHook
{
protected:
    // wxID_NONE lets the dialog open normally; another value would be returned as its result
    // without showing it.
    int Enter(wxDialog*) override { return wxID_NONE; }
    void Exit(wxDialog*) override
    {
        for (GtkWidget* tip : ToolTipWindows())
            gtk_widget_hide(tip);
    }
};

}

void WaitUntilOnScreen(wxWindow* window, int milliseconds)
{
    GtkWidget* widget = window->GetHandle();
    wxStopWatch sw;
    // Pending GTK events are run here, since the window cannot become mapped while they wait;
    // handlers may therefore run during the call. A timeout returns silently, so the caller must
    // test the window if it matters.
    while (!gtk_widget_get_mapped(widget) && sw.Time() < milliseconds) {
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        wxMilliSleep(5);
    }
}

bool IsPlacedOnScreen(wxWindow* window)
{
    // There is no GDK window before the widget is realized, which counts as not placed.
    GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
    return gdk && gdk_window_is_viewable(gdk) &&
           !(gdk_window_get_state(gdk) & GDK_WINDOW_STATE_WITHDRAWN);
}

wxPoint FramePosition(wxWindow* window)
{
    GdkWindow* gdk = gtk_widget_get_window(window->GetHandle());
    if (!gdk)
        return window->GetPosition();
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk, &frame);
    return wxPoint(frame.x, frame.y);
}

void MoveFrameTo(wxWindow* window, const wxPoint& topLeft)
{
    gtk_window_move(GTK_WINDOW(window->GetHandle()), topLeft.x, topLeft.y);
}

void CloseToolTipsWithDialogs()
{
    // The hook stays in wx's list, so it must outlive the dialogs; the flag keeps a second call
    // from registering it again.
    static ToolTipCloser closer;
    static bool registered = false;
    if (!registered) {
        closer.Register();
        registered = true;
    }
}

bool IsToolTipShown()
{
    for (GtkWidget* tip : ToolTipWindows())
        if (gtk_widget_get_visible(tip))
            return true;
    return false;
}

DialogHeader::DialogHeader(wxWindow* parent, const wxString& title,
                           const wxString& description, const wxColour& background, int size)
    : wxPanel(parent, wxID_ANY), m_title(title), m_description(description)
{
    SetBackgroundColour(background);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = m_heading = new wxStaticText(this, wxID_ANY, title);
    heading->SetFont(heading->GetFont().Bold().Scaled(1.2f));
    auto* text = m_text = new wxStaticText(this, wxID_ANY, description);
    // Needs the background set and both labels made, as it reads the one and colours the others.
    SetTextColours();
    // The padding is half the size but at least 4: size 20 gives 10, size 6 gives 4.
    const int pad = std::max(4, size / 2);
    sizer->Add(heading, 0, wxLEFT | wxRIGHT | wxTOP, pad);
    sizer->Add(text, 0, wxALL, pad);
    SetSizer(sizer);
}

void DialogHeader::SetTextColours()
{
    const wxColour band = GetBackgroundColour();
    const Rgb text = ReadableTextOn({band.Red(), band.Green(), band.Blue()});
    for (wxStaticText* t : {m_heading, m_text})
        t->SetForegroundColour(wxColour(text.red, text.green, text.blue));
}

void DialogHeader::SetDescription(const wxString& description)
{
    m_description = description;
    // SetLabelText shows an ampersand as it is, where SetLabel would take it for a mnemonic.
    // Layout then rearranges the labels within the band's present size; the dialog is not
    // refitted.
    m_text->SetLabelText(description);
    Layout();
}

void DialogHeader::ShowMessage(const wxString& title, const wxString& description, const wxColour& background)
{
    m_title = title;
    m_heading->SetLabelText(title);
    // The new background comes before the text colours, which are worked out from it.
    // SetDescription follows the title change so that its one Layout covers both labels.
    SetBackgroundColour(background);
    SetTextColours();
    SetDescription(description);
    Refresh();
}

}

#pragma once
// Small pieces every dialog of the program uses alike: the spacing, the row
// of closing buttons, the picture buttons with their hover colour and
// tooltip, a header band with a title and a description, and ending a dialog
// from a button.
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <vector>

class wxSizer;

namespace platform {

// The border round a dialog's content and its groups, and the gap between
// neighbouring controls.
constexpr int kDialogBorder = 10;
constexpr int kControlGap = 6;

// One button of a dialog's closing row.
struct DialogButton
{
    DialogButton(int id_, const wxString& label_ = wxString(), const wxArtID& picture_ = wxArtID(),
                 int hoverOffset_ = 0, const wxString& tooltip_ = wxString())
        : id(id_), label(label_), picture(picture_), hoverOffset(hoverOffset_), tooltip(tooltip_) {}
    int id;                 // wxID_OK, wxID_CANCEL, or the dialog's own id
    wxString label;         // empty: the stock label
    wxArtID picture;        // empty: a tick for OK, a cross for Cancel
    int hoverOffset;        // see StyleButton
    wxString tooltip;
};

// The standard row of a dialog's closing buttons: OK and Cancel (also
// labelled YES and NO, or OK alone) in the platform's order and spacing at
// the right, the dialog's own buttons (Next tip, Back) just before them, OK
// the default button.
wxSizer* CreateButtonRow(wxDialog* dialog, const std::vector<DialogButton>& buttons);
// Puts that row below the dialog's content (the top sizer) with the standard
// border.
void AddButtonRow(wxDialog* dialog, wxSizer* top, const std::vector<DialogButton>& buttons);

// Gives a button its picture, a tooltip (none when empty) and a background
// that lightens by hoverOffset on each colour channel while the mouse is
// over it.
void StyleButton(wxButton* button, const wxArtID& picture, int hoverOffset,
                 const wxString& tooltip);

// The window a dialog belongs to: the one given, else the program's main
// window. A dialog with an owner stays in front of it under a window manager;
// one without may open behind a maximised main window and look like a hang.
wxWindow* DialogParent(wxWindow* requested = nullptr);

// Ends a modal dialog with the given result; a dialog that is not running
// modally (one driven directly by code) just keeps the result.
void EndDialog(wxDialog* dialog, int result);

// Waits (up to the given time) until a shown window is really on screen.
// Under a window manager a main window maps a moment after Show(); a dialog
// mapped before it would end up behind it.
void WaitUntilOnScreen(wxWindow* window, int milliseconds = 3000);

// Whether the window manager has placed and mapped a top-level window: GTK
// calls a window mapped as soon as it asks for it, before the manager has
// decided where it goes.
bool IsPlacedOnScreen(wxWindow* window);

// The top-left corner of a top-level window's frame (decorations included) as
// the X server has it now, which may differ from the position wx last heard of.
wxPoint FramePosition(wxWindow* window);

// Moves a top-level window's frame to the given top-left corner.
void MoveFrameTo(wxWindow* window, const wxPoint& topLeft);

// Escape and the close box end the dialog with wxID_CANCEL even when it has
// no Cancel button.
void EscapeCancels(wxDialog* dialog);

// Tool tips shown by a dialog's controls close with the dialog instead of
// staying on screen over the next window. The program turns this on once.
void CloseToolTipsWithDialogs();
// Whether a tool tip is on screen.
bool IsToolTipShown();

// The band across the top of a dialog: a bold title over a description on a
// coloured background.
class DialogHeader : public wxPanel
{
public:
    DialogHeader(wxWindow* parent, const wxString& title, const wxString& description,
                 const wxColour& background, int size = 20);
    wxString GetHeaderTitle() const { return m_title; }
    wxString GetDescription() const { return m_description; }
    // Some dialogs tell what they are for only when they open.
    void SetDescription(const wxString& description);
    // Tool dialogs tell hints and refusals in the band: a new title and
    // description on a colour that tells their kind.
    void ShowMessage(const wxString& title, const wxString& description, const wxColour& background);
    wxColour GetBandColour() const { return GetBackgroundColour(); }

private:
    wxString m_title, m_description;
    class wxStaticText* m_heading = nullptr;
    class wxStaticText* m_text = nullptr;
};

}

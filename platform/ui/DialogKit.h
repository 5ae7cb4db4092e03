#pragma once
// Small pieces every dialog of the program uses alike: the spacing, the row
// of closing buttons, the picture buttons with their hover colour and
// tooltip, a header band with a title and a description, and ending a dialog
// from a button. A dialog built with the button row opens with its first text
// field focused, and Enter in a one-line field presses the default button.
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/colour.h>
#include <wx/panel.h>

#include <vector>

class wxSizer;
class wxBoxSizer;

namespace platform {

// The border round a dialog's content and its groups, and the gap between
// neighbouring controls.
constexpr int kDialogBorder = 10;
constexpr int kControlGap = 6;

// One button of a dialog's closing row.
struct DialogButton
{
    DialogButton(int id_, const wxString& label_ = wxString(), const wxArtID& picture_ = wxArtID(),
                 int hoverOffset_ = 0, const wxString& tooltip_ = wxString(), bool isDefault_ = false)
        : id(id_), label(label_), picture(picture_), hoverOffset(hoverOffset_), tooltip(tooltip_),
          isDefault(isDefault_) {}
    int id;                 // wxID_OK, wxID_CANCEL, or the dialog's own id
    wxString label;         // empty: the stock label
    wxArtID picture;        // empty: a tick for OK, a cross for Cancel
    int hoverOffset;        // see StyleButton
    wxString tooltip;
    bool isDefault;         // the default button where it is not wxID_OK
};

// How much the item and category dialogs' buttons lighten under the mouse.
constexpr int kItemHover = 100;

// The standard row of a dialog's closing buttons: OK and Cancel (also
// labelled YES and NO, or OK alone) in the platform's order and spacing at
// the right, the dialog's own buttons (Next tip, Back) just before them, OK
// (or the button marked default) the default button. A vertical row stacks
// the buttons in the order given.
wxSizer* CreateButtonRow(wxDialog* dialog, const std::vector<DialogButton>& buttons,
                         int orient = wxHORIZONTAL);
// Puts that row below the dialog's content (the top sizer) with the standard
// border.
void AddButtonRow(wxDialog* dialog, wxSizer* top, const std::vector<DialogButton>& buttons,
                  int orient = wxHORIZONTAL);

// The top sizer of a dialog with a header band in it (no band when the title
// is empty), by default the item and category dialogs' band.
wxBoxSizer* BeginDialog(wxDialog* dialog, const wxString& title, const wxString& description,
                        const wxColour& band = wxNullColour);
// Adds the button row below the content, sets the sizer and fits the dialog;
// Escape presses Cancel when there is one.
void FinishDialog(wxDialog* dialog, wxSizer* top, const std::vector<DialogButton>& buttons,
                  int orient = wxHORIZONTAL);

// Gives a group box the width its whole title needs: GTK's frame wants a
// little more than the box reports, and cuts the title at both ends.
void FitGroupTitle(class wxStaticBoxSizer* group);

// Gives a one-line field the width to show the longest of the texts it is
// given whole.
void FitFieldToTexts(class wxTextCtrl* field, const std::vector<wxString>& texts);

// The text field a dialog focuses when it opens: its first one-line or
// multi-line text field that can be typed into, in the order the fields were
// made (none: nullptr).
class wxTextCtrl* FirstTextField(wxWindow* dialog);

// Gives a button its picture, a tooltip (none when empty) and a background
// that lightens by hoverOffset on each colour channel while the mouse is
// over it.
void StyleButton(wxButton* button, const wxArtID& picture, int hoverOffset,
                 const wxString& tooltip);

// The window a dialog belongs to: the one given, else the window that has
// the focus, else the program's main window. A dialog with an owner stays in front of it under a window manager;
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

// The colours of the dialogs' header bands.
inline const wxColour kHeaderItem(124, 147, 229);   // item, category and print choice dialogs
inline const wxColour kHeaderSky(100, 182, 254);    // page design and look dialogs
inline const wxColour kHeaderMint(148, 232, 189);   // search and default layout colours
inline const wxColour kHeaderCream(250, 235, 190);  // page format or print sequence
inline const wxColour kHeaderBlue(100, 150, 255);   // search table colours
inline const wxColour kHeaderSheet(100, 143, 200);  // the item information sheet

// The band across the top of a dialog: a bold title over a description on a
// coloured background, in text of the band's hue that reads on it.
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
    // The colour of the title and description: readable on the band.
    wxColour GetTextColour() const { return m_heading->GetForegroundColour(); }

private:
    void SetTextColours();
    wxString m_title, m_description;
    class wxStaticText* m_heading = nullptr;
    class wxStaticText* m_text = nullptr;
};

}

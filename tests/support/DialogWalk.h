#pragma once
// The checks every dialog of a program passes: it closes with the one
// standard button row (OK and Cancel at the bottom right, the standard
// border away from the dialog's edges, OK the default button), opens with
// its first text field focused, and Enter in that field presses the default
// button. Each program's walk lists its dialogs as the program makes them.
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"
#include "tests/support/RealInput.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

namespace dialogwalk {

// How a dialog closes.
enum class Closing
{
    OkCancel,   // the standard row with OK and Cancel
    OkOnly,     // the standard row with OK alone
    Own,        // a row of choices or a tool window: no standard row (why: in the table)
};

struct DialogCase
{
    const char* name;   // the class
    std::function<wxDialog*()> make;
    Closing closing;
    bool runsModally = true;   // false: a tool window shown beside the main window
    bool enterPressesDefault = true;   // false: Enter in its first field has a job of its own
};

// Whether GTK's focus inside the dialog's window is on the field; the X
// server's idea of the active window does not matter.
inline bool HasFocusInItsWindow(wxTextCtrl* text)
{
    return gtk_widget_is_focus(text->GetConnectWidget());
}

inline void ExpectStandardButtonRows(const std::vector<DialogCase>& cases)
{
    std::vector<wxSize> gaps;
    for (const DialogCase& c : cases) {
        if (c.closing == Closing::Own)
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog> dialog(c.make());
        dialog->Layout();
        auto* ok = wxDynamicCast(dialog->FindWindow(wxID_OK), wxButton);
        ASSERT_TRUE(ok);
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
        const wxSize client = dialog->GetClientSize();
        wxRect buttons = ok->GetRect();
        auto* cancel = wxDynamicCast(dialog->FindWindow(wxID_CANCEL), wxButton);
        EXPECT_EQ(cancel != nullptr, c.closing == Closing::OkCancel);
        if (cancel) {
            EXPECT_EQ(cancel->GetRect().y, ok->GetRect().y) << "OK and Cancel share one row";
            buttons.Union(cancel->GetRect());
        }
        // The same distance from the right and the bottom edge everywhere:
        // the standard border plus what the platform puts round its buttons.
        const wxSize gap(client.x - buttons.GetRight() - 1, client.y - buttons.GetBottom() - 1);
        EXPECT_GE(gap.x, platform::kDialogBorder);
        EXPECT_GE(gap.y, platform::kDialogBorder);
        if (gaps.empty())
            gaps.push_back(gap);
        EXPECT_EQ(gap, gaps.front());
    }
}

// Runs each modal dialog as the program runs it; counts the dialogs whose
// first field had the focus and those where Enter pressed the default.
inline void ExpectFirstFieldFocusedAndEnterPressesDefault(const std::vector<DialogCase>& cases, int& focused,
                                                          int& entered)
{
    for (const DialogCase& c : cases) {
        if (!c.runsModally)
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog> dialog(c.make());
        bool pressed = false;
        // Checked while the dialog runs, then closed.
        dialog->CallAfter([&, d = dialog.get()] {
            wxTextCtrl* text = platform::FirstTextField(d);
            if (text) {
                EXPECT_TRUE(guitest::WaitFor([&] { return HasFocusInItsWindow(text); }, 3000))
                    << "first field " << text->GetId() << " is not focused";
                ++focused;
                auto* button = wxDynamicCast(d->GetDefaultItem(), wxButton);
                if (button && !text->IsMultiLine() && c.enterPressesDefault) {
                    // The press is noted and goes no further: the dialog's
                    // own OK would check the empty fields.
                    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { pressed = true; });
                    realinput::PressKey(text, GDK_KEY_Return);
                    EXPECT_TRUE(guitest::WaitFor([&] { return pressed; }, 3000)) << "Enter pressed nothing";
                    ++entered;
                }
            }
            platform::EndDialog(d, wxID_CANCEL);
        });
        dialog->ShowModal();
    }
}

}  // namespace dialogwalk

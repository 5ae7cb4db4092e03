#pragma once
// Reading back what the screen shows, for tests that run alone on the display.
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"

#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/gdicmn.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

#include <gdk/gdk.h>

namespace guitest {

// The pixel as the X server has it now.
inline wxColour ScreenColour(const wxPoint& at)
{
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), at.x, at.y, 1, 1);
    if (!pixel)
        return wxColour();
    const guchar* p = gdk_pixbuf_read_pixels(pixel);
    const wxColour colour(p[0], p[1], p[2]);
    g_object_unref(pixel);
    return colour;
}

// Waits up to five seconds for the screen to show the colour at the point.
inline ::testing::AssertionResult ShowsColour(const wxPoint& at, const wxColour& colour)
{
    wxColour seen;
    if (WaitFor([&] { return (seen = ScreenColour(at)) == colour; }, 5000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the screen shows " << seen.GetAsString(wxC2S_HTML_SYNTAX).utf8_str();
}

// Loads a page of one green colour into the view and waits until the screen
// shows it; `centre` is the middle of the view on screen.
inline ::testing::AssertionResult ShowGreenPage(wxWebView* view, wxPoint& centre)
{
    bool loaded = false;
    auto onLoaded = [&loaded](wxWebViewEvent& e) {
        loaded = true;
        e.Skip();
    };
    view->Bind(wxEVT_WEBVIEW_LOADED, onLoaded);
    view->SetPage("<html><body style=\"background:#00ff00\"></body></html>", "");
    WaitFor([&loaded] { return loaded; }, 10000);
    view->Unbind(wxEVT_WEBVIEW_LOADED, onLoaded);
    if (!loaded)
        return ::testing::AssertionFailure() << "the page never loaded";
    const wxRect pane = view->GetScreenRect();
    centre = pane.GetPosition() + wxPoint(pane.width / 2, pane.height / 2);
    return ShowsColour(centre, wxColour(0, 255, 0));
}

// Shows a modal dialog painted red over the point, checks that it covers it,
// and closes it; returns where the dialog's middle really lay.
inline wxPoint CoverWithRedDialog(wxWindow* parent, const wxPoint& centre)
{
    wxPoint at = centre;
    wxDialog over(parent, wxID_ANY, "Over the pane", centre - wxPoint(100, 60), wxSize(200, 120));
    wxPanel* red = new wxPanel(&over);
    red->SetBackgroundColour(*wxRED);
    dialogdriver::RunModal(over, [&at](wxDialog& d) {
        // The layout may have moved the window under it since.
        at = d.GetScreenRect().GetPosition() + wxPoint(100, 60);
        EXPECT_TRUE(ShowsColour(at, *wxRED)) << "the dialog never covered the point";
        d.EndModal(wxID_CANCEL);
    });
    return at;
}

} // namespace guitest

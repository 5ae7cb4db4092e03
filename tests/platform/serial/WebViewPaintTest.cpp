// What the screen shows is read back here, so these tests run alone on the
// display: another test's window would cover what they look at.
#include "platform/ui/WebViewSetup.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScreenPixels.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stopwatch.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

using guitest::ScreenColour;
using guitest::ShowsColour;

TEST(WebViewPaint, PageShowsAgainWhereAClosedDialogLay)
{
    platform::PrepareWebEngine();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Pane", wxPoint(40, 40), wxSize(500, 400));
    wxWebView* view = wxWebView::New(frame, wxID_ANY);
    bool loaded = false;
    view->Bind(wxEVT_WEBVIEW_LOADED, [&loaded](wxWebViewEvent&) { loaded = true; });
    frame->Show();
    view->SetPage("<html><body style=\"background:#00ff00\"></body></html>", "");
    for (wxStopWatch sw; !loaded && sw.Time() < 10000;)
        guitest::Yield(50);
    ASSERT_TRUE(loaded);

    const wxRect pane = view->GetScreenRect();
    const wxPoint centre = pane.GetPosition() + wxPoint(pane.width / 2, pane.height / 2);
    const wxColour green(0, 255, 0);
    ASSERT_TRUE(ShowsColour(centre, green)) << "the page never showed";

    wxPoint at = centre;
    {
        // A dialog painted red over the middle of the page.
        wxDialog over(frame, wxID_ANY, "Over the pane", centre - wxPoint(100, 60), wxSize(200, 120));
        wxPanel* red = new wxPanel(&over);
        red->SetBackgroundColour(*wxRED);
        dialogdriver::RunModal(over, [&](wxDialog& d) {
            // Where the dialog really lies, in case the layout moved the pane.
            at = d.GetScreenRect().GetPosition() + wxPoint(100, 60);
            EXPECT_TRUE(ShowsColour(at, *wxRED)) << "the dialog never covered the page";
            d.EndModal(wxID_CANCEL);
        });
    }
    EXPECT_TRUE(ShowsColour(at, green)) << "the pane stayed unpainted where the dialog lay";
    frame->Destroy();
    guitest::Yield(50);
}

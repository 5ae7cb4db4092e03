// What the screen shows is read back here, so these tests run alone on the
// display: another test's window would cover what they look at.
#include "platform/ui/WebViewSetup.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScreenPixels.h"

#include <wx/frame.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

TEST(WebViewPaint, PageShowsAgainWhereAClosedDialogLay)
{
    platform::PrepareWebEngine();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Pane", wxPoint(40, 40), wxSize(500, 400));
    wxWebView* view = wxWebView::New(frame, wxID_ANY);
    frame->Show();
    wxPoint centre;
    ASSERT_TRUE(guitest::ShowGreenPage(view, centre)) << "the page never showed";
    const wxPoint at = guitest::CoverWithRedDialog(frame, centre);
    EXPECT_TRUE(guitest::ShowsColour(at, wxColour(0, 255, 0))) << "the pane stayed unpainted where the dialog lay";
    frame->Destroy();
    guitest::Yield(50);
}

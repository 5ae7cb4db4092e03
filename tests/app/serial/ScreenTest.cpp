// These tests look at the screen itself (the pointer resting on one button,
// the pixels a window shows): they run alone on the display, so that no
// other test's window lies in the way.
#include "app/ui/DriveTree.h"
#include "app/ui/MainFrm.h"
#include "catalog/ui/Alert1Dia1.h"
#include "pages/ui/HTImage.h"
#include "app/Globals.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ScreenPixels.h"

#include <wx/panel.h>
#include <wx/webview.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

TEST(ToolTip, TipOfAClosedDialogClosesWithIt)
{
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    CMainFrame* frame = new CMainFrame(*g_pDocument);
    frame->Show();
    guitest::Yield(50);
    wxTheApp->SetTopWindow(frame);
    platform::CloseToolTipsWithDialogs();
    {
        CAlertDialog alert;
        alert.m_message = "Hello";
        bool tipShown = false;
        dialogdriver::RunModal(alert, [&tipShown](wxDialog& d) {
            // The pointer rests on the button until its tip shows.
            wxWindow* ok = d.FindWindow(wxID_OK);
            wxUIActionSimulator mouse;
            d.Raise();
            guitest::Yield(100);
            mouse.MouseMove(ok->GetScreenRect().GetLeftTop() + wxPoint(5, 5));
            guitest::Yield(50);
            mouse.MouseMove(ok->GetScreenRect().GetLeftTop() + wxPoint(10, 8));
            tipShown = guitest::WaitFor([] { return platform::IsToolTipShown(); }, 3000);
            dialogdriver::Escape(d);
        });
        EXPECT_TRUE(tipShown) << "the button's tool tip never showed";
        guitest::Yield(100);
        EXPECT_FALSE(platform::IsToolTipShown());
    }
    wxTheApp->SetTopWindow(nullptr);
    g_pApp = nullptr;
    if (g_pMainFrame)
        g_pMainFrame->Destroy();
    guitest::Yield(20);
}

// The preview pane of the main window shows its page again where a closed
// dialog lay, instead of a grey rectangle.
TEST(PreviewPanePaint, PageShowsAgainWhereAClosedDialogLay)
{
    g_pDocument->m_catalog.m_bCatalogModified = 0;
    CMainFrame* frame = new CMainFrame(*g_pDocument);
    frame->SetSize(40, 40, 900, 650);
    frame->Show();
    ASSERT_TRUE(g_pPreviewPane);
    wxWebView* view = g_pPreviewPane->GetWebView();
    wxPoint centre;
    ASSERT_TRUE(guitest::ShowGreenPage(view, centre)) << "the page never showed";
    const wxPoint at = guitest::CoverWithRedDialog(frame, centre);
    EXPECT_TRUE(guitest::ShowsColour(at, wxColour(0, 255, 0))) << "the pane stayed unpainted where the dialog lay";
    g_pApp = nullptr;
    if (g_pMainFrame)
        g_pMainFrame->Destroy();
    guitest::Yield(20);
}

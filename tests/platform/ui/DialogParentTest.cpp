// Which window a dialog shown without an owner belongs to.
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

namespace {

struct Windows
{
    Windows()
    {
        main = new wxFrame(nullptr, wxID_ANY, "main");
        main->Show();
        wxTheApp->SetTopWindow(main);
        // A tool window of its own, as the page design tool is.
        tool = new wxDialog(nullptr, wxID_ANY, "tool");
        field = new wxTextCtrl(tool, wxID_ANY);
        tool->Show();
        guitest::Yield(20);
    }
    ~Windows()
    {
        wxTheApp->SetTopWindow(nullptr);
        tool->Destroy();
        main->Destroy();
        guitest::Yield(20);
    }
    // Gives a window the keyboard focus and waits until the toolkit says so.
    static bool Focus(wxWindow* window)
    {
        wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow);
        top->Raise();
        window->SetFocus();
        return guitest::WaitFor([&] { return wxWindow::FindFocus() == window; }, 5000);
    }
    wxFrame* main = nullptr;
    wxDialog* tool = nullptr;
    wxTextCtrl* field = nullptr;
};

}

TEST(DialogParent, TheFocusedToolWindowOwnsANewDialogElseTheMainWindow)
{
    Windows w;
    EXPECT_EQ(platform::DialogParent(w.field), w.tool) << "an owner given is kept";
    ASSERT_TRUE(Windows::Focus(w.field));
    EXPECT_EQ(platform::DialogParent(), w.tool);
    wxDialog message(platform::DialogParent(), wxID_ANY, "message");
    EXPECT_EQ(gtk_window_get_transient_for(GTK_WINDOW(message.GetHandle())), GTK_WINDOW(w.tool->GetHandle()));

    // A hidden window is no owner: the main window is.
    w.tool->Hide();
    guitest::Yield(20);
    EXPECT_NE(platform::DialogParent(), w.tool);
    ASSERT_TRUE(Windows::Focus(w.main));
    EXPECT_EQ(platform::DialogParent(), w.main);
}

/*
 * Keeps at most one help window in use through g_helpWindow: the constructor sets it, ShowPage
 * reuses or creates the window, and the destructor clears it so that Find returns null again.
 */
#include "app/ui/HelpWindow.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

namespace {
CHelpWindow* g_helpWindow = nullptr;
}

CHelpWindow::CHelpWindow()
    : wxFrame(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, "MOX user guide", wxDefaultPosition,
              wxSize(720, 640))
{
    m_html = new wxHtmlWindow(this);
    // The window's caption follows the title of the page shown.
    m_html->SetRelatedFrame(this, "%s");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_html, 1, wxEXPAND);
    SetSizer(sizer);
    g_helpWindow = this;
}

CHelpWindow::~CHelpWindow()
{
    if (g_helpWindow == this)
        g_helpWindow = nullptr;
}

CHelpWindow* CHelpWindow::Find() { return g_helpWindow; }

CHelpWindow* CHelpWindow::ShowPage(const wxString& page)
{
    // Not a leak: a wxFrame is created on the heap and deletes itself through Destroy once closed.
    CHelpWindow* window = g_helpWindow ? g_helpWindow : new CHelpWindow;
    window->m_html->LoadFile(wxFileName(page));
    window->Show();
    window->Raise();
    return window;
}

wxString CHelpWindow::GetOpenedPage() const { return m_html->GetOpenedPage(); }

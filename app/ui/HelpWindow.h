#pragma once
// The user guide in a window of the program's own, for a desktop where no
// web browser opens it. One window serves every topic.
#include <wx/frame.h>

class wxHtmlWindow;

class CHelpWindow : public wxFrame
{
public:
    // Shows the page of the guide in the window, made when there is none,
    // and brings the window forward.
    static CHelpWindow* ShowPage(const wxString& page);
    // The window while it is open, else null.
    static CHelpWindow* Find();

    // The page shown now.
    wxString GetOpenedPage() const;

private:
    CHelpWindow();
    ~CHelpWindow() override;
    wxHtmlWindow* m_html = nullptr;
};

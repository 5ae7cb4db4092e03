#pragma once
// What the preview pane asks of the view beside it. The creator's main view
// implements it, and so will the viewer's view; the pane knows no more of
// either.
#include <wx/string.h>

class IPaneHost
{
public:
    // Opens the file as the kind of item its name says (a picture the
    // browser would have shown on its own).
    virtual void OpenItemByType(const wxString& path) = 0;
    // Shows the current page again.
    virtual void OnRefreshDisplay() = 0;
    // Starts item entry for a file the page links to; 1 when an item was
    // entered.
    virtual int EnterItemForFile(const wxString& path) = 0;

protected:
    ~IPaneHost() = default;
};

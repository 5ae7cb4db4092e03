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
    // The zoom links of the item page: the page again, the picture larger
    // or smaller.
    virtual void OnZoomIn() = 0;
    virtual void OnZoomOut() = 0;
    // The cart links of the item page (1 or 2: which link was clicked).
    virtual void AddToShoppingCart(int link) = 0;
    // The print command: decides what is printed and how.
    virtual void OnFilePrint() = 0;
    // The catalog page links of the viewer's pages; a view without catalog
    // pages has nothing to do.
    virtual void ShowCatalogPageAtIndex() {}
    virtual void ShowFirstPage() {}
    virtual void ShowNextPage() {}
    virtual void ShowPreviousPage() {}
    virtual void ShowLastPage() {}
    // Whether a clicked link to a picture opens it as an item at once,
    // instead of the browser showing it on its own first.
    virtual bool OpensPictureLinks() { return false; }

protected:
    ~IPaneHost() = default;
};

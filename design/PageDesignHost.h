#pragma once
// What the page-design tool asks of the main view: the view's page values,
// the current formatted page, the preview pane, and the view's commands it
// starts (item editing, printing, the page thumbnail). The page list it
// writes back is the catalog's. The creator's main view implements it.
#include "platform/StringList.h"

namespace pages {
struct PageViewValues;
class IPictureMeasure;
}  // namespace pages

class IPageDesignHost
{
public:
    // The view's page values, shared live with the pages it writes (window
    // values, not catalog data).
    virtual pages::PageViewValues& DesignViewValues() = 0;
    // The view's current formatted page, kept while the program runs.
    virtual long DesignPageNumber() const = 0;
    virtual void SetDesignPageNumber(long page) = 0;
    virtual bool DesignPrintsPageNumbers() const { return true; }
    // Measures pictures as the preview pane shows them; nullptr for none.
    virtual pages::IPictureMeasure* DesignPictureMeasure() = 0;
    // The folder of the preview pages, and showing one of them.
    virtual wxString DesignPreviewFolder() = 0;
    virtual void ShowDesignedPage(const wxString& path) = 0;
    // The thumbnail window follows the page shown.
    virtual void OnViewPageThumbnail() = 0;
    // Selects the item whose record holds the path and opens its detail
    // editor; the tool is opened again afterwards.
    virtual void EditDesignedItem(const wxString& path) = 0;
    // Prints the page the preview pane shows (the view's print command).
    virtual void PrintDesignedPage() = 0;
    // The user closed the tool's window: the view may delete it from now on.
    virtual void PageDesignerClosed() = 0;

protected:
    ~IPageDesignHost() = default;
};

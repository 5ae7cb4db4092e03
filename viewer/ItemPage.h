#pragma once
// The viewer's item page: the picture item with its texts, prices and cart
// button in the catalog's colours and field formats, in the built-in layout
// or the item's (else the catalog's) display style. Plain text building; the
// frame writes it into the page ring and shows it.
#include "catalog/RecordList.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PaneLinks.h"

namespace viewer {

struct ItemPageRequest
{
    // The picture as a native path (the page's picture and its link).
    wxString itemFile;
    // The same file as the records' owners name it (the catalog folder,
    // "Data\" and the stored path).
    wxString keyFile;
    wxString description;
    wxString keywords;
    // The title band's text: the item's category and sub-category, or a hint.
    wxString itemTitle;
    // Where the page's button pictures lie, ending in "/".
    wxString dataFolder;
    // The catalog takes orders: priced items get the cart button.
    bool cartEnabled = false;
};

// How the viewer's page differs from the creator's item page.
pages::ItemPageVariant ViewerItemPageVariant(bool cartEnabled);

// The page text. view.currentItemKey holds the category and sub-category on
// entry and the whole item key after; the zoom factor is brought into range
// and the picture measured (when a measure is given) into the view's size.
wxString ItemPageText(RecordList& records, pages::PageViewValues& view, pages::IPictureMeasure* measure,
                      const ItemPageRequest& request);

// The value of the first record line holding both texts (an empty owner
// holds in every line); "" when none does.
wxString GetItemProperty(const RecordList& records, const wxString& owner, const wxString& key);

// The folder of the page pictures: the catalog's "Data" folder, or the start
// folder's while no catalog has been read. Both folders end in "/".
wxString PageDataFolder(const wxString& catalogFolder, const wxString& startFolder);

// The viewer pane's link names, ignored titles and picture kinds.
const PaneRules& ViewerPaneRules();

}  // namespace viewer

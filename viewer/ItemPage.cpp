/*
 * Builds the text of the viewer's item page by handing one request to the shared builder,
 * pages::ItemPreviewPageText. The request's fields go in as the input, while the viewer's own
 * markup, cart button and layouts go in as a variant. The price table is not made beforehand: the
 * builder gets a callback that makes it from the record list for a given key. The functions for
 * the data folder and the pane rules stand apart from this path.
 */
#include "viewer/ItemPage.h"

#include "catalog/SettingsRecords.h"
#include "orders/PriceTableHtml.h"
#include "pages/HTMLWizard.h"
#include "viewer/ViewerRecFX.h"

namespace viewer {

pages::ItemPageVariant ViewerItemPageVariant(bool cartEnabled)
{
    pages::ItemPageVariant v;
    v.headBackground = "#666666";
    v.bodyAfterBand = false;
    v.zoomOutEnd = "><p></a>";
    // The creator's own default style group is not in the published copy.
    v.catalogStyleOwner = "GENFXGEN";
    v.priceOpen = "<B>";
    v.priceClose = "</B></font></td>";
    v.cartEnabled = cartEnabled;
    v.cartPicture = "addcart1.jpg";
    v.cartItemNumber = true;
    // The published copy keeps the picture's stored path.
    v.storedBackgroundPath = true;
    v.footer = " <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> ";
    v.prepareWriter = [](HTMLWizard& writer) { writer.UseViewerLayouts(&ViewerRecFX::Make); };
    return v;
}

wxString ItemPageText(RecordList& records, pages::PageViewValues& view, pages::IPictureMeasure* measure,
                      const ItemPageRequest& request)
{
    pages::ItemPageInput input;
    input.picturePath = request.itemFile;
    input.description = request.description;
    input.keywords = request.keywords;
    input.hintText = request.itemTitle;
    input.dataFolder = request.dataFolder;
    // The callback holds the caller's record list by reference, so it must not be kept beyond the
    // life of that list.
    input.priceTableHtml = [&records](const wxString& key) {
        return orders::GetPriceTableHtml(records, key, orders::PriceTableFonts::Viewer);
    };
    pages::ItemPageVariant variant = ViewerItemPageVariant(request.cartEnabled);
    // The key path differs with each item, so it is set here and not with the fixed values. It
    // names the record owner; the native path above serves the picture.
    variant.keyPath = request.keyFile;
    return pages::ItemPreviewPageText(records, view, measure, input, variant);
}

wxString GetItemProperty(const RecordList& records, const wxString& owner, const wxString& key)
{
    return GetRecordValue(records, owner, key);
}

wxString PageDataFolder(const wxString& catalogFolder, const wxString& startFolder)
{
    // The final slash is the sign that a catalog has been read: "/c/cat/" gives "/c/cat/Data/",
    // while "" with the start folder "/opt/v" gives "/opt/v/Data/".
    if (catalogFolder.EndsWith("/"))
        return catalogFolder + "Data/";
    return startFolder + (startFolder.EndsWith("/") ? "" : "/") + "Data/";
}

const PaneRules& ViewerPaneRules()
{
    // "addcart2" before "addcart", which it contains; "Change" before the
    // cart links.
    static const PaneRules rules{
        {
            {"ZoomIn", 2, PaneLink::ZoomIn},
            {"ZoomOut", 2, PaneLink::ZoomOut},
            {"Change", 2, PaneLink::Change},
            {"@@@1", 1, PaneLink::AddOne},
            {"@@@2", 1, PaneLink::AddTwo},
            {"addcart2", 2, PaneLink::AddTwo},
            {"addcart", 2, PaneLink::AddOne},
            {"PageIndex", 2, PaneLink::PageIndex},
            {"FirstPage", 2, PaneLink::FirstPage},
            {"NextPage", 2, PaneLink::NextPage},
            {"PrevPage", 2, PaneLink::PrevPage},
            {"LastPage", 2, PaneLink::LastPage},
        },
        {"htmView.html", "HTMLFRAME.html", "ltest"},
        {".bmp", ".jpg", ".gif", ".tif", ".JPG", ".BMP"},
    };
    return rules;
}

}  // namespace viewer

#pragma once
// The main view's values that the page writers read: colours, the current
// item, the catalog's HTML pieces and the picture size settings. The view
// hands its own object to a writer; the writers keep no copy, so what one of
// them changes (the zoom factor it normalises) is seen by the view.
#include <wx/string.h>

#include <array>

namespace catalog {
class Catalog;
}

namespace pages {

class WebExportRun;

struct PageViewValues
{
    // Page colours 1 to 6 (Windows colour values, -1 = the writer's default):
    // page background, side text, bottom text, price, heading bar, heading.
    std::array<long, 6> pageColors{-1, -1, -1, -1, -1, -1};
    long referenceColor = -1;
    long bulletColor = -1;
    long commentColor = -1;

    // Owner text of the selected item's records (category and sub-category,
    // or a whole item key) and the label of the item whose page is asked for.
    wxString currentItemKey;
    wxString currentItemLabel;

    // Shopping-cart template, HTML header and footer of generated pages.
    wxString cartCodeTemplate;
    wxString htmlHeader;
    wxString htmlFooter;

    double zoomFactor = 0.5;
    double pictureWidth = 286.0;
    double pictureHeight = 366.0;
    bool showBorders = true;

    wxString displayKind = "PICTURE";
    // Set while the formatted pages are exported as web pages.
    bool htmlExportActive = false;
    // The web export writing now, if any: its pages link the copies of the
    // item files in the HTML folder instead of the files themselves.
    WebExportRun* webExport = nullptr;
};

// Takes what the open catalog keeps of these values: the page colours, the
// cart template, the HTML header and footer and the border flag.
void TakeCatalogValues(PageViewValues& view, const catalog::Catalog& catalog);

}  // namespace pages

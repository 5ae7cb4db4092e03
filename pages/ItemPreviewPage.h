#pragma once
// The item preview page the main view shows for a selected picture item, the
// zoom steps that change its picture size, and the introduction page shown
// instead of an item. Plain text building: the view writes the files and
// tells the preview pane.
//
// Pieces are appended in a fixed order with nothing between them; texts from
// the records go in as stored (they may hold the user's own mark-up), paths
// in attributes through AttributePath.
#include "catalog/RecordList.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"

#include <array>
#include <functional>

class HTMLWizard;

namespace pages {

// Page colour text k (1 to 6) of the view: its colour through ColorToHtml,
// or the item page's default while it is -1.
wxString PageColorText(const PageViewValues& view, int k);
// The same with other defaults for colours left at -1.
using PageColorDefaults = std::array<const char*, 6>;
wxString PageColorText(const PageViewValues& view, int k, const PageColorDefaults& defaults);

// Measures the picture and scales it by the zoom factor into the view's
// picture width and height, a width above 800 cut to 800 and a height above
// 900 to 900, each on its own. True when neither was cut. A picture that
// cannot be measured takes the fallback size, unscaled.
bool ComputeZoomedPictureSize(PageViewValues& view, IPictureMeasure* measure, const wxString& path);

// A size in pixels as a whole number, the fraction dropped ("%d").
wxString WholeText(double value);

// Brings the zoom factor into range before a page uses it: above 1.0 it
// becomes 0.9, below 0 it becomes 0.2.
void NormaliseZoomFactor(PageViewValues& view);

// One step of the zoom commands on the factor and the display size.
void ZoomInStep(PageViewValues& view);
void ZoomOutStep(PageViewValues& view);

// True when the text holds one of the picture kinds the zoom commands and
// the "already shown" rule know (".bmp", ".jpg", ".gif", ".JPG", ".BMP", PNG and ".jpeg")
// at position 2 or more.
bool HasZoomablePictureType(const wxString& path);

// What the item page and the item's print page do first: a zoom factor
// above 1.0 becomes 0.9 and one below 0 becomes 0.2; the picture is then
// measured (when a measure is given) into the view's picture size.
void PrepareItemPicture(PageViewValues& view, IPictureMeasure* measure, const wxString& path);

// The head both item pages start with: the blue band with the hint, and the
// first body tag.
wxString ItemPageHead(const wxString& hintText);
// The item pages' second body tag, on the page colour given as text.
wxString ItemPageBody(const wxString& colorText);

// Where the viewer's item page differs from the creator's; the defaults are
// the creator's page.
struct ItemPageVariant
{
    // The page head's colour, and whether a first body tag follows the band.
    const char* headBackground = "#FFFFFF";
    bool bodyAfterBand = true;
    // What ends the zoom-out link.
    const char* zoomOutEnd = "></a><p>";
    // The owner of the catalog's default display style.
    const char* catalogStyleOwner = "GENSTYLE";
    // The price cell around the price, and what follows it.
    const char* priceOpen = "<b>";
    const char* priceClose = "</B></font></td></tr>";
    // The cart block: whether the catalog takes orders, its button picture
    // and whether the item number stands beside it.
    bool cartEnabled = true;
    const char* cartPicture = "addcart2.jpg";
    bool cartItemNumber = false;
    const char* footer = " <br></body></html> ";
    // Prepares each page writer the page uses (the viewer's layouts).
    std::function<void(HTMLWizard&)> prepareWriter;
    // The item file as the records' owners name it; "" = the picture path.
    wxString keyPath;
    // The default background picture is a stored path ("\" separators).
    bool storedBackgroundPath = false;
};

struct ItemPageInput
{
    wxString picturePath;
    wxString description;
    wxString keywords;
    // The blue band's one-line hint.
    wxString hintText;
    // The folder of the page-button pictures, ending in "/".
    wxString dataFolder;
    // Background picture record lookups and the item's bullet points and
    // display style go through the records given to ItemPreviewPageText.
    // The item's price options table; none = no table.
    std::function<wxString(const wxString& itemKey)> priceTableHtml;
};

// The item page of the picture. Normalises the zoom factor, measures the
// picture (when a measure is given), sets the display kind "PICTURE" and
// makes the view's current item key the whole item key (category,
// sub-category and path). The caller writes the text to "htmView.html".
wxString ItemPreviewPageText(RecordList& records, PageViewValues& view, IPictureMeasure* measure,
                             const ItemPageInput& input, const ItemPageVariant& variant = ItemPageVariant());

// The introduction page: the picture at its natural size over three hint
// bars, on page colour 1 (white while it is -1).
wxString IntroductionPageText(long pageBackground, const wxString& picturePath, int width,
                              int height);

}  // namespace pages

/*
 * Builds the HTML of the item page and the introduction page as text, and keeps the picture's zoom
 * factor and display size in the view values it is given. ItemPreviewPageText drives the item
 * page: it settles zoom, size and item key first, because the markup and the record lookups after
 * it depend on them. It then appends head, body and zoom links, either an HTMLWizard layout or a
 * plain table, and last the cart block and footer. The zoom steps change the same view values
 * between two pages.
 */
#include "pages/ItemPreviewPage.h"

#include "catalog/SettingsRecords.h"
#include "items/RecFX.h"
#include "pages/HTMLWizard.h"
#include "pages/PageText.h"
#include "platform/PathUtil.h"

namespace pages {

namespace {

// In order: page background, side text and bullets, description, price, heading band, heading
// text.
const PageColorDefaults kDefaultColors = {"#FFFFFF", "#000000", "#000000",
                                           "#FF0000", "#FFFFFF", "#0000FF"};
// Begins with the quote that ends an attribute value, so whatever stands before it must leave its
// last value open.
const char* const kBodyLinks = "\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";

}  // namespace

wxString PageColorText(const PageViewValues& view, int k)
{
    return PageColorText(view, k, kDefaultColors);
}

wxString PageColorText(const PageViewValues& view, int k, const PageColorDefaults& defaults)
{
    // k must be 1 to 6. A k of 0 would turn into a huge index, and nothing here tests for it.
    const auto index = static_cast<size_t>(k - 1);
    const long color = view.pageColors[index];
    return color == -1 ? wxString(defaults[index]) : ColorToHtml(color);
}

bool ComputeZoomedPictureSize(PageViewValues& view, IPictureMeasure* measure, const wxString& path)
{
    double width = 0, height = 0;
    if (!measure || !measure->GetPictureSize(path, width, height)) {
        // Scaling what the last picture left would shrink the page at each
        // step: a picture that cannot be read gets the fallback size.
        view.pictureWidth = kFallbackPictureWidth;
        view.pictureHeight = kFallbackPictureHeight;
        return true;
    }
    // The cuts ignore the proportions: 2000 by 1000 at factor 0.5 becomes 1000 by 500 and is then
    // cut to 800 by 500, with false returned.
    width *= view.zoomFactor;
    height *= view.zoomFactor;
    bool whole = true;
    if (width > 800) {
        width = 800;
        whole = false;
    }
    if (height > 900) {
        height = 900;
        whole = false;
    }
    view.pictureWidth = width;
    view.pictureHeight = height;
    return whole;
}

void ZoomInStep(PageViewValues& view)
{
    if (view.zoomFactor < 1.0)
        view.zoomFactor += 0.2;
    // Both sides must be under their limits or neither grows. The test comes before the addition,
    // so 700 by 500 becomes 900 by 700, and only the next step is refused.
    if (view.pictureWidth < 800 && view.pictureHeight < 900) {
        view.pictureWidth += 200;
        view.pictureHeight += 200;
    }
}

void ZoomOutStep(PageViewValues& view)
{
    // The test comes before the subtraction: 0.4 goes down to 0.2 and stays there.
    if (view.zoomFactor > 0.3)
        view.zoomFactor -= 0.2;
    // Both sides must exceed their limits, which keeps the results positive: 300 by 400 becomes
    // 100 by 200, and the next step changes nothing.
    if (view.pictureWidth > 286 && view.pictureHeight > 367) {
        view.pictureWidth -= 200;
        view.pictureHeight -= 200;
    }
}

// Only the listed spellings count, so "photo.Jpg" is not found. The type may stand anywhere from
// position 2 on, so "ab.jpg.txt" is accepted; a missing type gives a negative position and fails
// the test.
bool HasZoomablePictureType(const wxString& path)
{
    for (const char* type : {".bmp", ".jpg", ".gif", ".JPG", ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"})
        if (path.Find(type) >= 2)
            return true;
    return false;
}

wxString WholeText(double value) { return wxString::Format("%d", static_cast<int>(value)); }

void NormaliseZoomFactor(PageViewValues& view)
{
    if (view.zoomFactor > 1.0)
        view.zoomFactor = 0.9;
    else if (view.zoomFactor < 0)
        view.zoomFactor = 0.2;
}

// The factor is corrected first because the measuring multiplies by it. Without a measure the view
// keeps its present size, including what the zoom steps made of it.
void PrepareItemPicture(PageViewValues& view, IPictureMeasure* measure, const wxString& path)
{
    NormaliseZoomFactor(view);
    if (measure)
        ComputeZoomedPictureSize(view, measure, path);
}

namespace {
wxString ItemPageHead(const wxString& hintText, const ItemPageVariant& variant)
{
    wxString page;
    page << "<html> <head> "
         << "<title>ltest</title> <text=\"#000000\" bgcolor=\"" << variant.headBackground << "\"> </head> "
         << "<table WIDTH=\"100%\" BGCOLOR=\"#3366FF\" >"
         << "<tr><td><font color=\"#FFFFFF\"><font size=-1>" << hintText
         << "</font></font></td></tr> </table><br>";
    if (variant.bodyAfterBand)
        page << "<body text=\"#000000" << kBodyLinks;
    return page;
}
}  // namespace

wxString ItemPageHead(const wxString& hintText)
{
    return ItemPageHead(hintText, ItemPageVariant());
}

wxString ItemPageBody(const wxString& colorText)
{
    return "<body text=\"#000000\" bgcolor=\"" + colorText + kBodyLinks;
}

wxString ItemPreviewPageText(RecordList& records, PageViewValues& view, IPictureMeasure* measure,
                             const ItemPageInput& input, const ItemPageVariant& variant)
{
    const wxString& P = input.picturePath;
    // The records may name the item by another path than the one its picture is loaded from.
    const wxString& keyPath = variant.keyPath.empty() ? P : variant.keyPath;
    view.displayKind = "PICTURE";
    PrepareItemPicture(view, measure, P);
    const wxString W = WholeText(view.pictureWidth);
    const wxString E = WholeText(view.pictureHeight);
    const wxString F = AttributePath(input.dataFolder);
    // Only for markup written here. The styled writer gets the plain P, as PrepareLayout converts
    // the path itself.
    const wxString source = AttributePath(P);

    wxString page = ItemPageHead(input.hintText, variant);

    // Appends the path once, so building the same item's page again leaves the key alone. For a
    // different item the caller must first reset the key to its prefix, or the new path would
    // follow the old one.
    if (!view.currentItemKey.Contains(keyPath))
        view.currentItemKey << keyPath;
    const wxString& key = view.currentItemKey;

    std::array<wxString, 6> text;
    for (int k = 1; k <= 6; ++k)
        text[static_cast<size_t>(k - 1)] = PageColorText(view, k);
    // Kept so that the background choice below can tell whether the item's own colour changed
    // anything.
    const wxString plainBackground = text[0];
    RecFX formats(records);
    formats.LoadFor(key);
    // A negative value means the item has no colour of its own; 0 is a valid colour.
    const std::int32_t itemBackground = formats.GetBackgroundColor();
    if (itemBackground >= 0)
        text[0] = ColorToHtml(itemBackground);

    const wxString backgroundPicture = GetRecordValue(records, "GENREC", "DefaultBG");
    // An item colour that differs from the page colour wins over the catalog's background picture.
    if (backgroundPicture.empty() || text[0] != plainBackground)
        page << ItemPageBody(text[0]);
    else
        page << "<body text=\"#000000\" background=\""
             << AttributePath(variant.storedBackgroundPath ? platform::NativePath(backgroundPicture)
                                                           : backgroundPicture)
             << kBodyLinks;

    const wxString side = GetRecordValue(records, key, "ItemDesc");
    const wxString price = GetRecordValue(records, key, "ItemPrice");
    const wxString heading = GetRecordValue(records, key, "ItemHeading");
    wxString style = GetRecordValue(records, key, "Style");

    bool styleFound = style.Contains("Style");
    // Any non-empty catalog style replaces a missing or default one. With "Default Style" and no
    // catalog style, styleFound stays true, but the name test further down still leads to the
    // plain table.
    if (!style.Contains("Style") || style == "Default Style") {
        const wxString catalogStyle = GetRecordValue(records, variant.catalogStyleOwner, "Style");
        if (!catalogStyle.empty()) {
            style = catalogStyle;
            styleFound = true;
        }
    }

    // Both layouts close their zoom links: an open one would make the rest
    // of the page its link text.
    page << "<a href=\"ZoomIn\"><img SRC=\"file://" << F << "ZoomIn.bmp\" BORDER=0 height=24 width=105></a>"
         << "<a href=\"ZoomOut\"><img SRC=\"file://" << F << "ZoomOut.bmp\" BORDER=0 height=24 width=105"
         << variant.zoomOutEnd;
    if (styleFound && style != "Default Style") {
        HTMLWizard styled(records, view, measure);
        // Must come before the formatting call, since the hook sets up how the writer lays out the
        // item.
        if (variant.prepareWriter)
            variant.prepareWriter(styled);
        page << styled.FormatItemInStyle(style, P, input.description, input.keywords);
    } else {
        if (!heading.empty())
            page << "<table COLS=1 BGCOLOR=\"" << text[4] << "\"" << " WIDTH=" << W << " >"
                 << "<tr><td><font color=\"" << text[5] << "\"><font size=-1>" << heading
                 << "</font></font></td></tr> </table>";
        page << (view.showBorders ? "<table BORDER=1 CELLSPACING=0 COLS=2>"
                                  : "<table CELLSPACING=0 COLS=2>");
        page << "<tr>" << "<td " << " WIDTH=\"" << W << " HEIGHT=" << E << "\">"
             << "<a href=\"@@@1" << source << "\"><img SRC=\"" << source << "\" BORDER=0 height=" << E
             << " WIDTH=" << W << "> </a>" << "</td>";
        HTMLWizard bullets(records, view, measure);
        if (variant.prepareWriter)
            variant.prepareWriter(bullets);
        page << "<td VALIGN=top>" << "<font color=" << text[1] << ">" << side << "<br>"
             << bullets.FormatBulletPoints(key) << "</font></td></tr>";
        page << "<tr>" << "<td><font color=\"" << text[2] << "\">" << input.description
             << "</font></td>";
        // The cell's end tags are part of priceClose, so a variant that changes it must supply
        // them. An empty price still gets a cell, which keeps the row at two columns.
        if (!price.empty())
            page << "<td VALIGN=bottom><font color=\"" << text[3] << "\">" << variant.priceOpen << price
                 << variant.priceClose;
        else
            page << "<td></font></td>";
        page << "</tr>" << "</table>";
    }

    // Follows either layout. The price options table depends on the same test, so an item without
    // a price shows neither.
    if (!price.empty() && variant.cartEnabled) {
        page << "<table COLS=2>" << "<td VALIGN=top><font color=\"" << text[3] << "\"></font>"
             << "<a href=\"addcart\"><img SRC=\"file://" << F << variant.cartPicture << "\" height=17 width=67>"
             << "</td>" << "<td VALIGN=bottom><font color=\"" << text[3] << "\">"
             << (variant.cartItemNumber ? GetRecordValue(records, key, "ItemNumber") : wxString()) << "</font>"
             << "</td></tr></table>";
        // Calling an empty std::function would throw, hence the test.
        if (input.priceTableHtml)
            page << input.priceTableHtml(key);
    }
    page << "<br><br>" << variant.footer;
    return page;
}

wxString IntroductionPageText(long pageBackground, const wxString& picturePath, int width,
                              int height)
{
    // The leading "#" is dropped because the body tag below writes its own.
    const wxString digits =
        pageBackground == -1 ? wxString("FFFFFF") : ColorToHtml(pageBackground).Mid(1);
    wxString page;
    page << "<html> <head>    <meta http-equiv=\"Content-Type\" content=\"text/html; "
            "charset=iso-8859-1\">    <meta name=\"Author\" content=\"CONTACT\"> <meta "
            "name=\"GENERATOR\" content=\"Mozilla/4.79 [en] (Win98; U) [Netscape]\"> "
         << "<body text=\"#000000\" bgcolor=\"#" << digits << "\"> "
         << " <img SRC=\"" << "file://" << AttributePath(picturePath) << "\" BORDER=0 " << "height="
         << wxString::Format("%d", height) << " width=" << wxString::Format("%d", width)
         << "><br><br>";
    struct Bar { const char* color; const char* hint; };
    static const Bar bars[] = {
        {"#3366FF", "Save time by using the Wizard feature to create your item list."},
        {"#0FA272", "Add new items into your list by using the Insert Item feature."},
        {"#2322FF", "Once you have all your items organized, create a complete copy of all the "
                    "items on a CD."},
    };
    // The loop variable must stay a reference: the last bar is recognised by its address, which a
    // copy would not share. Another bar in the list also needs a new index in that test.
    for (const Bar& bar : bars) {
        page << "<table WIDTH=\"100%\" BGCOLOR=\"" << bar.color << "\" >"
             << "<tr><td><font color=\"#FFFFFF\"><font size=-1>" << bar.hint;
        if (&bar != &bars[2])
            page << "</font></font></td></tr> </table></body></html> ";
        else
            page << "</font></font></td></tr> </table></body> " << "<p></html>";
    }
    return page;
}

}  // namespace pages

/*
 * Turns an item's records into HTML and supplies the pieces that pages and display styles share.
 * ItemPageText is the main path: it sets the page colours, works out whose records to read, then
 * hands the item to a display-style layout or writes its own two-column table, and ends with the
 * cart code and the footer. Colours, item path and bullet tags are kept in members, so a later
 * call sees what an earlier one left. The records, the view and the measure are only borrowed and
 * must outlive the object.
 */
#include "pages/HTMLWizard.h"

#include "catalog/SettingsRecords.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageText.h"
#include "pages/WebExport.h"
#include "platform/Contrast.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// The array order is the order of the list. The last three are spelled with "bx" because a lookup
// takes the first line that holds the key text, and a key "b10" would also hold "b1".
const char* const kBulletKeys[] = {"b1", "b2", "b3", "b4", "b5", "b6",
                                   "b7", "b8", "b9", "bx10", "bx11", "bx12"};
const char* const kDefaultBulletOpen = "<FONT FACE=\"Verdana\" SIZE=1>";
const char* const kViewerBulletOpen = "<FONT FACE=\"Arial\" SIZE=1>";
const char* const kDefaultBulletClose = "</FONT>";

// Page colour k through ColorToHtml, or the default while it is -1.
wxString ColorOr(long color, const char* fallback)
{
    // Only -1 means "not set"; 0 is a real colour, black, and must not fall back to the default.
    return color == -1 ? wxString(fallback) : pages::ColorToHtml(color);
}

// Black or white, whichever reads better on a colour as the catalog keeps it.
wxString ReadableOn(long color)
{
    // The lowest byte is red, so 0x0000FF is taken apart into {255, 0, 0}, pure red, the reverse
    // of the order in an HTML colour. When both contrasts are equal, black is chosen.
    const platform::Rgb background{int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)};
    const double onWhite = platform::ContrastRatio(background, {255, 255, 255});
    const double onBlack = platform::ContrastRatio(background, {0, 0, 0});
    return onBlack >= onWhite ? "#000000" : "#FFFFFF";
}

}  // namespace

HTMLWizard::HTMLWizard(RecordList& records, pages::PageViewValues& view,
                       pages::IPictureMeasure* measure)
    : m_records(records)
    , m_view(view)
    , m_measure(measure)
{
}

HTMLWizard::~HTMLWizard() = default;

wxString HTMLWizard::Record(const wxString& owner, const char* key) const
{
    return GetRecordValue(m_records, owner, key);
}

// ---------------------------------------------------------------- item page

wxString HTMLWizard::ItemPageText(const wxString& picturePath, const wxString& sideText,
                                  const wxString& title)
{
    pages::NormaliseZoomFactor(m_view);
    const wxString width = pages::WholeText(m_view.pictureWidth);
    const wxString height = pages::WholeText(m_view.pictureHeight);
    m_itemPath = picturePath;

    wxString page;
    page << "<html> <head> " << "<title>" << pages::EscapeHtmlText(title)
         << "</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> "
         << "<body text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";

    static const char* const kItemPageDefaults[6] = {"#666666", "#FFFFFF", "#FFFFFF",
                                                     "#FF0000", "#3366FF", "#FFFFFF"};
    // Must come before the second body tag, which writes m_backgroundColor. The members keep these
    // colours after the page is done.
    SetPageColors(kItemPageDefaults);

    page << "<body text=\"#000000\" bgcolor=\"" << m_backgroundColor
         << "\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";
    if (!m_view.htmlHeader.empty())
        page << m_view.htmlHeader;

    // The records are found under the item key with its path. A current key "RingsGold" and the
    // path "/a.jpg" give "RingsGold/a.jpg"; a key that already holds the path stays as it is, so
    // the path is not doubled.
    wxString owner = m_view.currentItemKey;
    if (!owner.Contains(m_itemPath))
        owner << m_itemPath;
    // m_itemKey counts only when both the view's current key and the picture path are empty.
    if (owner.empty())
        owner = m_itemKey;
    const wxString description = Record(owner, "ItemDesc");
    const wxString price = Record(owner, "ItemPrice");
    const wxString heading = Record(owner, "ItemHeading");
    const wxString number = Record(owner, "ItemNumber");
    const wxString style = Record(owner, "Style");

    // A missing style and "Default Style" get the table below. Any other text with "Style" in it
    // goes to the layouts, so "Style 9" takes this branch too and its item part is the single
    // blank FormatItemInStyle returns.
    if (style.Contains("Style") && style != "Default Style")
    {
        // The layout reads the records of this page's item, not of whatever
        // the current key (category and sub-category) finds first.
        m_pageOwner = owner;
        page << FormatItemInStyle(style, m_itemPath, sideText, title);
        // Cleared at once, so that a layout asked for directly later on falls back to the view's
        // current item key.
        m_pageOwner.clear();
    }
    else
    {
        if (!heading.empty())
            page << "<table COLS=1 BGCOLOR=\"" << m_headingBarColor << "\"" << " WIDTH=" << width
                 << " >" << "<tr><td><font color=\"" << m_headingColor << "\"><font size=-1>"
                 << heading << "</font></font></td></tr> </table>";
        page << (m_view.showBorders ? "<table BORDER=1 CELLSPACING=0 COLS=2>"
                                    : "<table CELLSPACING=0 COLS=2>");
        page << "<tr>" << "<td " << " WIDTH=" << width << " HEIGHT=" << height << ">";
        // In the web export the page links the copy of the item file beside it.
        wxString link = pages::AttributePath(m_itemPath), source = pages::AttributePath(picturePath);
        // Both addresses take the one name the copy was given, so the picture and the link behind
        // it stay the same file.
        if (m_view.webExport)
            link = source = pages::LinkTarget(m_view.webExport->CopyItemFile(picturePath));
        page << "<a href=\"" << link << "\"> <img SRC=\"" << source << "\" BORDER=0 "
             << ">" << "</a>" << "</td>";
        page << "<td VALIGN=top>" << "<font color=" << m_sideTextColor << ">" << sideText
             << "</font></td></tr>";
        page << "<tr>" << "<td><font color=\"" << m_bottomTextColor << "\">" << description
             << "</font></td>";
        if (!price.empty())
            page << "<td VALIGN=bottom><font color=\"" << m_priceColor << "\"><B>" << price
                 << "</B></font>" << "</td></tr>";
        else
            page << "<td></font></td>";
        page << "</tr>" << "</table>";
        page << "<table COLS=1>" << "<td VALIGN=bottom><font color=\"" << m_priceColor << "\">"
             << number << "</font>" << "</td></tr></table>" << "<br><br>";
    }

    if (!m_view.cartCodeTemplate.empty())
    {
        // Without a label the plain variant is used, which leaves a %LABEL in the template
        // standing as text.
        if (!m_view.currentItemLabel.empty())
            page << FillPriceTemplateWithLabel(price, number, heading, description,
                                               m_view.currentItemLabel);
        else
            page << FillPriceTemplate(price, number, heading, description);
    }
    if (!m_view.htmlFooter.empty())
        page << m_view.htmlFooter;
    return page;
}

// The page is built before the writer is looked at, so the colours, m_itemPath and the view's zoom
// factor may change even when nothing gets written. An empty writer and a writer that returns
// false give the same " ", so callers must test for a blank, not for an empty text.
wxString HTMLWizard::WriteItemPage(const wxString& pageBase, const wxString& picturePath,
                                   const wxString& sideText, const wxString& title,
                                   const pages::PageFileWriter& write)
{
    const wxString page = ItemPageText(picturePath, sideText, title);
    const wxString fileName = pageBase + ".htm";
    if (!write || !write(fileName, page))
        return " ";
    return fileName;
}

// ---------------------------------------------------------------- pieces

wxString HTMLWizard::FormatItemInStyle(const wxString& style, const wxString& itemPath,
                                       const wxString& description, const wxString& keywords)
{
    using Layout = wxString (HTMLWizard::*)(const wxString&, const wxString&, const wxString&);
    // The position decides the style: entry 0 is "Style 1". A seventh layout would need its place
    // at the end and a higher digit limit below.
    static const Layout kLayouts[] = {
        &HTMLWizard::FormatStyle1Item, &HTMLWizard::FormatStyle2Item,
        &HTMLWizard::FormatStyle3Item, &HTMLWizard::FormatStyle4Item,
        &HTMLWizard::FormatStyle5Item, &HTMLWizard::FormatStyle6Item,
    };
    // Exactly "Style 1" to "Style 6"; any other text has no layout.
    if (style.length() != 7 || !style.StartsWith("Style "))
        return " ";
    // The length test above guarantees that position 6 exists. "Style 3" gives the digit '3',
    // hence entry 2, FormatStyle3Item.
    const wxUniChar::value_type digit = style[6].GetValue();
    if (digit < '1' || digit > '6')
        return " ";
    const Layout layout = kLayouts[digit - '1'];
    return (this->*layout)(itemPath, description, keywords);
}

// The opening and the closing tag fall back separately: with only m_bulletOpenTag set, the list
// still ends in the default "</FONT>". Empty bullet points are skipped, and an owner without any
// gets the two tags with nothing between them.
wxString HTMLWizard::FormatBulletPoints(const wxString& owner)
{
    const char* defaultOpen = m_viewerFieldFormats ? kViewerBulletOpen : kDefaultBulletOpen;
    wxString list = m_bulletOpenTag.empty() ? wxString(defaultOpen) : m_bulletOpenTag;
    for (const char* key : kBulletKeys)
    {
        const wxString value = Record(owner, key);
        if (!value.empty())
            list << "<LI>" << value << "</LI>";
    }
    list << (m_bulletCloseTag.empty() ? wxString(kDefaultBulletClose) : m_bulletCloseTag);
    return list;
}

// The stored function also serves as the switch for the viewer's look: FormatBulletPoints takes
// the Arial tag as soon as it is set. Passing an empty function switches back.
void HTMLWizard::UseViewerLayouts(FieldFormatsMaker makeFieldFormats)
{
    m_viewerFieldFormats = std::move(makeFieldFormats);
}

void HTMLWizard::SetPageColors(const char* const defaults[6])
{
    // The position here is also the position in m_view.pageColors and in the defaults, so the
    // three orders must change together: 0 is the page background, 4 the heading bar, 5 the
    // heading text.
    wxString HTMLWizard::* const members[6] = {
        &HTMLWizard::m_backgroundColor, &HTMLWizard::m_sideTextColor,
        &HTMLWizard::m_bottomTextColor, &HTMLWizard::m_priceColor,
        &HTMLWizard::m_headingBarColor, &HTMLWizard::m_headingColor,
    };
    for (std::size_t k = 0; k < 6; ++k)
        this->*members[k] = ColorOr(m_view.pageColors[k], defaults[k]);
    // Text left at its default colour stays readable on a background the
    // user chose: black on a light page, white on a dark one.
    const long background = m_view.pageColors[0];
    if (background == -1)
        return;
    const wxString readable = ReadableOn(background);
    // Runs after the loop above because it replaces the defaults that loop has just put in. On a
    // background of 0 (black) an unset side or bottom text becomes "#FFFFFF"; a colour the user
    // set is kept, and price and heading colours are not touched.
    for (std::size_t k : {std::size_t(1), std::size_t(2)})
        if (m_view.pageColors[k] == -1)
            this->*members[k] = readable;
}

void HTMLWizard::LoadPageColors()
{
    static const char* const kLayoutDefaults[6] = {"#FFFFFF", "#000000", "#000000",
                                                   "#FF0000", "#FFFFFF", "#0000FF"};
    // Writes over the colours an item page has set. Here an unset heading is blue on a white bar,
    // where the item page has white on blue.
    SetPageColors(kLayoutDefaults);
    m_commentColor = ColorOr(m_view.commentColor, "#000000");
    m_referenceColor = ColorOr(m_view.referenceColor, "#000000");
    m_bulletColor = ColorOr(m_view.bulletColor, "#000000");
}

wxString HTMLWizard::FillPriceTemplate(const wxString& price, const wxString& itemNumber,
                                       const wxString& heading, const wxString& description)
{
    // "7" yields no cart code at all, "$7" does.
    if (price.length() < 2)
        return wxString();
    wxString snippet = m_view.cartCodeTemplate;
    // The marks are replaced one after another in the same text, so a mark that arrives inside an
    // item text is filled too if its turn is still to come, such as %DESCRIPTION inside a heading.
    snippet.Replace("%PRICE", price);
    snippet.Replace("%ITEMNUMBER", itemNumber);
    snippet.Replace("%HEADING", heading);
    snippet.Replace("%DESCRIPTION", description);
    return snippet;
}

wxString HTMLWizard::FillPriceTemplateWithLabel(const wxString& price, const wxString& itemNumber,
                                                const wxString& heading,
                                                const wxString& description, const wxString& label)
{
    wxString snippet = FillPriceTemplate(price, itemNumber, heading, description);
    // For a price that is too short the snippet is already empty, and this step leaves it so.
    snippet.Replace("%LABEL", label);
    return snippet;
}

wxString HTMLWizard::LoadSampleValues()
{
    // Outside sample mode the six members keep what they held; they are not emptied.
    if (m_sampleMode)
    {
        m_description = "Product Description";
        m_price = "$000.00";
        m_heading = "PRODUCT HEADING";
        m_subheading = "Subheading";
        m_comments = "Comments";
        m_referenceNumber = "Reference Number";
    }
    return wxString();
}

wxString HTMLWizard::SavedPicturePageText(const wxString& picturePath)
{
    // Stays set after the call, also when WriteSavedPicturePage has no writer. The picture size in
    // the page is fixed and does not follow the view's width and height.
    m_itemPath = picturePath;
    wxString page;
    page << "<html> <head>    <meta http-equiv=\"Content-Type\" content=\"text/html; "
            "charset=iso-8859-1\">    <meta name=\"Author\" content=\"Tamberline\"> <meta "
            "name=\"GENERATOR\" content=\"Moxaria 1.5\"> "
         << "<title>ltest</title> </head>    <body text=\"#000000\" bgcolor=\"#FFFFFF\" "
            "link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "
         << " <img SRC=\"" << picturePath << "\" BORDER=0 height=566 width=486><br><br>"
         << "</body></html>";
    return page;
}

void HTMLWizard::WriteSavedPicturePage(const wxString& picturePath, const wxString& fileName,
                                       const pages::PageFileWriter& write)
{
    const wxString page = SavedPicturePageText(picturePath);
    if (write)
        write(fileName, page);
}

void HTMLWizard::CopyItemFile(const wxString& source, const wxString& target)
{
    // A folder (a path ending in "..") is no item file to copy.
    if (source.empty() || target.empty() || !wxFileName::FileExists(source))
        return;
    // Works by scope, so it has to be a named object that lives until the copy is over; a
    // temporary would be gone before the copy starts.
    wxLogNull quiet;   // the copy's outcome is not reported
    wxCopyFile(source, target, true);
}

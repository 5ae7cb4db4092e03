// The six display-style layouts of the page writer: fixed HTML tables of one
// item, each field in its own font tag.
#include "pages/HTMLWizard.h"

#include "catalog/SettingsRecords.h"
#include "items/RecFX.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"
#include "pages/WebExport.h"

namespace {

// The field groups in the order their texts are prepared.
enum Group
{
    // The values double as indexes into kDefaultSizes, LayoutParts::tags and the words, fields and
    // colors arrays of PrepareLayout, so a new or moved group must be changed in each of those
    // lists. kGroupCount sizes them and has to stay last.
    kHeading, kSubheading, kDescription, kPrice, kBullets, kComments, kNumber, kGroupCount
};

// Each group's default font size when the item's format gives no style word.
const char* const kDefaultSizes[kGroupCount] = {"4", "3", "3", "3", "2", "2", "0"};

}  // namespace

// What PrepareLayout works out for one item and one style. The field texts are not in here but in
// the wizard's members, so a LayoutParts belongs with the latest PrepareLayout call and should not
// be used after another one.
struct HTMLWizard::LayoutParts
{
    wxString owner;
    wxString itemPath;
    // The picture's source while exporting; otherwise itemPath serves as both source and link.
    wxString fileName;
    wxString ownPage;
    FieldTags tags[kGroupCount];
    wxString width, height;
    bool exporting = false;

    // The closing tags may carry a </TD>, depending on group and style, so placing a block can
    // also end the table cell around it.
    wxString Block(Group g, const wxString& text) const
    {
        return tags[g].open + text + tags[g].close;
    }
};

// The first non-empty key wins: the page owner, then the view's current item, then the wizard's
// own item key.
wxString HTMLWizard::LayoutOwner() const
{
    if (!m_pageOwner.empty())
        return m_pageOwner;
    return m_view.currentItemKey.empty() ? m_itemKey : m_view.currentItemKey;
}

// Has to run before any other step of a layout, because it fills the text members and bullet tags
// that the block methods read. Tags depend on the style since the styles differ in which field
// ends a cell.
HTMLWizard::LayoutParts HTMLWizard::PrepareLayout(int style, const wxString& itemPath)
{
    LoadPageColors();
    LayoutParts parts;
    parts.owner = LayoutOwner();
    // As attribute values; the run's names below are link targets already.
    parts.itemPath = pages::AttributePath(itemPath);
    parts.fileName = pages::AttributePath(pages::ExtractFileName(itemPath));
    parts.ownPage = pages::AttributePath(pages::ItemOwnPageName(itemPath));
    // A web export run counts as exporting even while htmlExportActive is false.
    parts.exporting = m_view.htmlExportActive || m_view.webExport;
    if (pages::WebExportRun* run = m_view.webExport)
    {
        // The copy beside the page; a formatted page's picture leads to the
        // item's own page, an item page's to the picture itself.
        parts.fileName = pages::LinkTarget(run->CopyItemFile(itemPath));
        // fileName is replaced first because an item page's link is a copy of it.
        parts.ownPage = m_view.htmlExportActive ? pages::LinkTarget(run->ItemPageFor(itemPath))
                                                : parts.fileName;
    }

    // A set format hook is what marks the viewer. It decides the source of the formats, the
    // fallback tags and the picture size here, and the markup in PictureElement.
    const bool viewer = static_cast<bool>(m_viewerFieldFormats);
    // A set hook must return an object, as the result is dereferenced at once. The format lives
    // only until this method returns; parts keeps text built from it, not references to it.
    const std::unique_ptr<RecFX> madeFormat =
        viewer ? m_viewerFieldFormats(m_records) : std::make_unique<RecFX>(m_records);
    RecFX& format = *madeFormat;
    format.LoadFor(parts.owner);
    format.m_bFormatsOff = m_fieldFormatsOff ? 1 : 0;
    // In Group order. All the getters run before the loop reads the open and close tags of the
    // same object; a non-empty word makes the loop take those tags for its group.
    const wxString words[kGroupCount] = {
        format.GetHeaderStyle(),      format.GetSubHeaderStyle(), format.GetSideTextStyle(),
        format.GetPriceStyle(),       format.GetBulletPointStyle(), format.GetCommentStyle(),
        format.GetReferenceStyle(),
    };
    // RecFX keeps its tags under its own field numbering, so this list translates each Group into
    // it.
    const RecFX::Field fields[kGroupCount] = {
        RecFX::kHeader,      RecFX::kSubHeader, RecFX::kSideText, RecFX::kPrice,
        RecFX::kBulletPoint, RecFX::kComment,   RecFX::kReference,
    };
    // Heading and subheading share one colour. Only the creator's fallback tags go through this
    // list.
    const wxString* colors[kGroupCount] = {&m_headingColor, &m_headingColor, &m_sideTextColor,
                                           &m_priceColor,   &m_bulletColor,  &m_commentColor,
                                           &m_referenceColor};
    for (int g = 0; g < kGroupCount; ++g)
    {
        FieldTags& tags = parts.tags[g];
        if (!words[g].empty())
        {
            // The stored tag has to end inside a quoted attribute value; the quote and bracket
            // added here finish it.
            tags.open = format.m_openTag[fields[g]] + "\">";
            tags.close = format.m_closeTag[fields[g]];
            // With a style word the heading ends its cell only in style 1. In style 2, for
            // example, the </TR> that HeadingTable writes after it ends the cell, as HTML allows a
            // cell's end tag to be left out there.
            if ((g == kHeading && style == 1) || (g == kSubheading && style <= 4))
                tags.close << "</TD>";
        }
        else if (viewer)
        {
            // The viewer's fallbacks: the headings in the heading colour,
            // the other fields in fixed colours.
            if (g == kHeading || g == kSubheading)
                tags.open << "<B><FONT FACE=\"Arial\" SIZE=" << kDefaultSizes[g] << " color=\""
                          << m_headingColor << "\">";
            else
                tags.open << "<B><FONT FACE=\"Arial\" SIZE=" << kDefaultSizes[g] << " COLOR=\""
                          << (g == kDescription || g == kPrice ? "#0000ff" : "#000000") << "\">";
            tags.close = "</B></FONT>";
            // Style 5 puts heading and subheading into one cell, so its heading must not end that
            // cell.
            if ((g == kHeading && style != 5) || g == kSubheading)
                tags.close << "</TD>";
        }
        else
        {
            // The subheading of style 4 has a fixed colour and ignores m_headingColor.
            if (g == kSubheading && style == 4)
                tags.open = "<B><FONT FACE=\"Verdana\" SIZE=3 COLOR=\"#0000ff\">";
            else
                tags.open << "<B><FONT FACE=\"Verdana\" SIZE=" << kDefaultSizes[g] << " color=\""
                          << *colors[g] << "\">";
            tags.close = "</B></FONT>";
            if ((g == kHeading && style != 5) || g == kSubheading
                || (g == kDescription && style == 4))
                tags.close << "</TD>";
        }
    }
    // BulletBlock takes its tags from these members and not from parts.
    m_bulletOpenTag = parts.tags[kBullets].open;
    m_bulletCloseTag = parts.tags[kBullets].close;

    m_description = Record(parts.owner, "ItemDesc");
    m_price = Record(parts.owner, "ItemPrice");
    m_heading = Record(parts.owner, "ItemHeading");
    m_subheading = Record(parts.owner, "subHeader");
    m_comments = Record(parts.owner, "Comments");
    m_referenceNumber = Record(parts.owner, "ItemNumber");
    // Kept after the six reads, which would overwrite anything set in those members earlier.
    LoadSampleValues();

    const wxString zy = Record(parts.owner, "ZY");
    const wxString zx = Record(parts.owner, "ZX");
    // The record's own size is used as stored, without zoom, and only when both values are there.
    // A ZY of 120 with an empty ZX is ignored, and the size comes from the branches below.
    if (m_view.displayKind == "CATALOGPAGE" && !zy.empty() && !zx.empty())
    {
        parts.height = zy;
        parts.width = zx;
    }
    else if (viewer)
    {
        // The size the item page measured for the view.
        parts.width = pages::WholeText(m_view.pictureWidth);
        parts.height = pages::WholeText(m_view.pictureHeight);
    }
    else
    {
        double width = pages::kFallbackPictureWidth, height = pages::kFallbackPictureHeight;
        const bool measured = m_measure && m_measure->GetPictureSize(itemPath, width, height);
        // Only a measured size is zoomed: 400 by 300 at factor 0.5 gives 200 by 150, while the
        // fallback size goes in unscaled. The limits of ComputeZoomedPictureSize are not applied
        // here.
        if (measured)
        {
            width *= m_view.zoomFactor;
            height *= m_view.zoomFactor;
        }
        parts.width = wxString::Format("%d", static_cast<int>(width));
        parts.height = wxString::Format("%d", static_cast<int>(height));
    }
    return parts;
}

// Builds the linked picture from a prefix that stops inside the href value and a suffix that
// finishes the IMG tag and ends the paragraph or row as the style needs.
wxString HTMLWizard::PictureElement(int style, const LayoutParts& parts) const
{
    // In an export the link and the source are separate targets, so a small picture can lead to
    // the item's page.
    const wxString link = parts.exporting ? parts.ownPage : parts.itemPath;
    const wxString source = parts.exporting ? parts.fileName : parts.itemPath;
    wxString prefix, suffix;
    if (m_viewerFieldFormats)
        return ViewerPictureElement(style, parts);
    switch (style)
    {
    case 1:
        prefix = "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\"";
        suffix = " BORDER=0></a></FONT><p>";
        break;
    case 2:
        prefix = "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\"";
        suffix = " BORDER=0></a><br><br>";
        break;
    case 3:
        prefix = "<P><a href=\"";
        // The picture is the last cell of its row in style 3, so the row ends here and
        // FormatStyle3Item adds no </TR> after it.
        suffix = " BORDER=0></a></TR>";
        break;
    case 4:
        // The scheme is put before the link only outside an export, where the link is the item
        // path; the export's targets go in unchanged.
        prefix = parts.exporting ? "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\""
                                 : "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\"file://";
        suffix = " BORDER=0></a><br>";
        break;
    default:
        prefix = "<FONT FACE=\"Verdana\" SIZE=2><P><P><a href=\"";
        suffix = " BORDER=0></a><P>";
        break;
    }
    wxString element;
    // The width is written without quotes, so each suffix must begin with a space to keep BORDER a
    // separate attribute.
    element << prefix << link << "\"><IMG SRC=\"" << source << "\" HEIGHT=" << parts.height
            << " WIDTH=" << parts.width << suffix;
    return element;
}

// The viewer's counterpart of PictureElement. It uses itemPath for link and source alike and does
// not look at the exporting flag.
wxString HTMLWizard::ViewerPictureElement(int style, const LayoutParts& parts) const
{
    const char* prefix = style == 3 ? "<P><a href=\""
                         : style <= 4 ? "<FONT FACE=\"Arial\" SIZE=2><P><a href=\""
                                      : "<FONT FACE=\"Arial\" SIZE=2><P><P><a href=\"";
    // One entry per style in order, picked by style - 1. The style must therefore be 1 to 6; there
    // is no default case as in PictureElement.
    static const char* const suffixes[] = {" BORDER=0></a></FONT><p>", " BORDER=0> </a><br><br>",
                                           " BORDER=0></a></TR>",      " BORDER=0 ></a><br>",
                                           " BORDER=0></a><P>",        " BORDER=0></a><P>"};
    wxString element;
    element << prefix << parts.itemPath << "\"><IMG SRC=\"" << parts.itemPath << "\" HEIGHT=" << parts.height
            << " WIDTH=" << parts.width << suffixes[style - 1];
    return element;
}

// Needs an earlier PrepareLayout call for the tags.
wxString HTMLWizard::BulletBlock(const LayoutParts& parts)
{
    return m_bulletOpenTag + FormatBulletPoints(parts.owner) + m_bulletCloseTag;
}

// Writes one complete table for the headings, then opens a second one that the caller must fill
// and close. An empty subheading still gets its row.
wxString HTMLWizard::HeadingTable(const LayoutParts& p) const
{
    wxString html;
    html << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=\"100%\">";
    html << "<TR><TD VALIGN=\"TOP\">" << p.Block(kHeading, m_heading) << "</TR>";
    html << "<TR><TD VALIGN=\"TOP\">" << p.Block(kSubheading, m_subheading) << "</TR>";
    html << "</TABLE>" << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">";
    return html;
}

// rowOpen must open both the row and its cell. The cell's end comes from the subheading's closing
// tags, which hold </TD> in styles 3 and 4, the callers of this method.
wxString HTMLWizard::SubheadingRow(const LayoutParts& p, const char* rowOpen) const
{
    if (m_subheading.empty())
        return wxString();
    return rowOpen + p.Block(kSubheading, m_subheading) + "</TR>";
}

// paragraph is a bare tag name: "P" gives <P>text</P> inside the font tags. An empty description
// still writes the empty paragraph.
wxString HTMLWizard::Description(const LayoutParts& p, const char* paragraph) const
{
    wxString html;
    html << p.tags[kDescription].open << "<" << paragraph << ">" << m_description << "</"
         << paragraph << ">" << p.tags[kDescription].close;
    return html;
}

// Empty fields are not skipped; their font tags and the breaks between them are still written.
// afterPrice is the markup between price and item number.
wxString HTMLWizard::PictureWithPrice(int style, const LayoutParts& p, const char* afterPrice) const
{
    return PictureElement(style, p) + p.Block(kComments, m_comments) + "<br>"
        + p.Block(kPrice, m_price) + afterPrice + p.Block(kNumber, m_referenceNumber);
}

// The description and keywords arguments are ignored in this and the other five layouts, because
// PrepareLayout reads the texts from the records.
wxString HTMLWizard::FormatStyle1Item(const wxString& itemPath, const wxString&, const wxString&)
{
    const LayoutParts p = PrepareLayout(1, itemPath);
    wxString html;
    html << HeadingTable(p);
    html << "<TR><TD WIDTH=\"60%\" VALIGN=\"TOP\">" << Description(p, "P") << BulletBlock(p)
         << "</TD>";
    html << "<TD WIDTH=\"40%\" VALIGN=\"TOP\" HEIGHT=100>" << PictureWithPrice(1, p, "<br>")
         << "</TD>";
    // Closes the second table opened by HeadingTable.
    html << "</TR>" << "</TABLE>";
    return html;
}

wxString HTMLWizard::FormatStyle2Item(const wxString& itemPath, const wxString&, const wxString&)
{
    const LayoutParts p = PrepareLayout(2, itemPath);
    wxString html;
    html << HeadingTable(p);
    html << "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\" HEIGHT=350>" << PictureWithPrice(2, p, "<br>")
         << "</TD>";
    html << "<TD WIDTH=\"50%\" VALIGN=\"TOP\" HEIGHT=206>" << Description(p, "P") << BulletBlock(p)
         << "</TD>";
    html << "</TR>" << "</TABLE>" << "</P>";
    return html;
}

wxString HTMLWizard::FormatStyle3Item(const wxString& itemPath, const wxString&, const wxString&)
{
    const LayoutParts p = PrepareLayout(3, itemPath);
    wxString html;
    html << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">";
    html << "<TR><TD WIDTH=\"62%\" VALIGN=\"TOP\" HEIGHT=26>" << p.Block(kHeading, m_heading);
    // The cell spans three rows so that the picture stands beside the heading, the subheading and
    // the text. With no subheading there are only two rows to span.
    html << "<TD WIDTH=\"38%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=26>" << PictureElement(3, p);
    html << SubheadingRow(p, "<TR><TD WIDTH=\"62%\" VALIGN=\"TOP\" HEIGHT=25>");
    html << "<TR><TD WIDTH=\"62%\" VALIGN=\"TOP\" HEIGHT=188>"
         << p.Block(kDescription, m_description) << BulletBlock(p) << "<br><br>"
         << p.Block(kPrice, m_price) << "<br>" << p.Block(kNumber, m_referenceNumber) << "<BR>"
         << p.Block(kComments, m_comments) << "</TD>";
    html << "</TR>" << "</TABLE>";
    return html;
}

wxString HTMLWizard::FormatStyle4Item(const wxString& itemPath, const wxString&, const wxString&)
{
    const LayoutParts p = PrepareLayout(4, itemPath);
    wxString html;
    html << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">";
    html << "<TR><TD WIDTH=\"35%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=20>"
         << PictureWithPrice(4, p, "</b><br>") << "</TD>";
    html << "<TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=20>" << p.Block(kHeading, m_heading)
         << "</TR>";
    html << SubheadingRow(p, "<TR><TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=30>");
    html << "<TR><TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=230>" << Description(p, "p")
         << BulletBlock(p) << "</TD>";
    html << "</TR>" << "</TABLE>";
    return html;
}

wxString HTMLWizard::FormatStyle5Item(const wxString& itemPath, const wxString&, const wxString&)
{
    const LayoutParts p = PrepareLayout(5, itemPath);
    wxString html;
    html << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">";
    html << "<TR><TD VALIGN=\"TOP\" COLSPAN=3 HEIGHT=26>" << p.Block(kHeading, m_heading);
    // Stays in the heading's cell, after a break, so an empty subheading leaves no blank line.
    if (!m_subheading.empty())
        html << "<br>" << p.Block(kSubheading, m_subheading);
    html << "</TD></TR>";
    // Description and picture span two rows, which leaves the third column free to stack the price
    // over the bullet points; the widths add up to 33 + 32 + 35 = 100.
    html << "<TR><TD WIDTH=\"33%\" VALIGN=\"TOP\" ROWSPAN=2 HEIGHT=38>" << Description(p, "p")
         << "</TD>";
    html << "<TD WIDTH=\"32%\" VALIGN=\"TOP\" ROWSPAN=2 HEIGHT=38>" << PictureElement(5, p)
         << p.Block(kComments, m_comments) << "</TD>";
    html << "<TD WIDTH=\"35%\" VALIGN=\"TOP\" HEIGHT=38>" << p.Block(kPrice, m_price) << "<BR>"
         << p.Block(kNumber, m_referenceNumber) << "</TD>" << "</TR>";
    // This row's single cell lands in the third column, since the two cells above still span the
    // first two.
    html << "<TR><TD WIDTH=\"35%\" VALIGN=\"TOP\" HEIGHT=207>" << BulletBlock(p) << "</TD>"
         << "</TR>" << "</TABLE>";
    return html;
}

wxString HTMLWizard::FormatStyle6Item(const wxString& itemPath, const wxString&, const wxString&)
{
    const LayoutParts p = PrepareLayout(6, itemPath);
    wxString html;
    html << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">";
    html << "<TR><TD VALIGN=\"TOP\" COLSPAN=2 HEIGHT=26>" << p.Block(kHeading, m_heading)
         << "</TR>";
    // Written without Block because the paragraph has to stand inside the font tags.
    html << "<TR><TD WIDTH=\"47%\" VALIGN=\"TOP\" HEIGHT=288>" << p.tags[kSubheading].open
         << "<P>" << m_subheading << "</P>" << p.tags[kSubheading].close << "</B>"
         << PictureElement(6, p) << p.Block(kComments, m_comments) << "</TD>";
    html << "<TD WIDTH=\"100%\" VALIGN=\"TOP\" HEIGHT=288>" << Description(p, "p") << BulletBlock(p)
         << "<BR><BR>" << p.Block(kPrice, m_price) << "<br>"
         << p.Block(kNumber, m_referenceNumber) << "</TD>";
    html << "</TR>" << "</TABLE>";
    return html;
}

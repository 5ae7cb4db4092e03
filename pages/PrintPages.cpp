/*
 * Builds the HTML of the single-item print page and of the two search result lists as text; saving
 * it is left to the caller. Item lines are split into ListedItem values, whose key finds the
 * price, number and description among the records. ListPageText joins a head, one row for each
 * item and the shared ending, with head and row chosen by the list kind. The heads leave their
 * table open, so the parts work only in that order. The single-item page instead reads its records
 * under the view's current item key.
 */
#include "pages/PrintPages.h"

#include "catalog/Catalog.h"
#include "catalog/Profile.h"
#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "pages/HTMLWizard.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"

namespace pages {

namespace {

wxString WithoutLineFeeds(wxString text)
{
    text.Replace("\n", "");
    return text;
}

// Tabs separate the fields of an item line and line feeds end it, so neither may stay in a path
// used for a key or a link.
wxString CleanPath(const wxString& path)
{
    wxString clean = WithoutLineFeeds(path);
    clean.Replace("\t", "");
    return clean;
}

// A page-list header or style line: five digits, ":  " and "H" or "S".
bool IsPageListMarkLine(const wxString& line)
{
    // Nine characters are the least that make line[8] readable: "00012:  H" has its letter at
    // index 8.
    if (line.length() < 9 || line.Mid(5, 3) != ":  ")
        return false;
    for (size_t i = 0; i < 5; ++i)
        if (line[i] < '0' || line[i] > '9')
            return false;
    return line[8] == 'H' || line[8] == 'S';
}

struct ItemTexts
{
    wxString price, number, desc;
};

// Missing records are not replaced here; each row function decides what to show for an empty text.
ItemTexts ReadItemTexts(const RecordList& records, const ListedItem& item)
{
    const wxString key = ListedItemKey(item);
    return {GetRecordValue(records, key, "ItemPrice"), GetRecordValue(records, key, "ItemNumber"),
            GetRecordValue(records, key, "ItemDesc")};
}

}  // namespace

wxString ItemPrintPageText(RecordList& records, PageViewValues& view, IPictureMeasure* measure,
                           const ItemPrintInput& input)
{
    const wxString& P = input.picturePath;
    const wxString& D = input.description;
    // Gets the view itself and not a copy, so the picture sizes are read only after this call.
    PrepareItemPicture(view, measure, P);
    const wxString W = WholeText(view.pictureWidth);
    const wxString H = WholeText(view.pictureHeight);
    // Without default colours from the caller, the shorter call leaves the choice to
    // PageColorText.
    auto color = [&](int k) {
        return input.defaultColors ? PageColorText(view, k, *input.defaultColors) : PageColorText(view, k);
    };

    wxString page = ItemPageHead(input.hintText);
    page << ItemPageBody(color(1));

    // Heading, price, bottom text and style come from the records of this key, while picture and
    // side text come from the input. The caller must have set the key to the same item.
    const wxString& key = view.currentItemKey;
    const wxString bottom = GetRecordValue(records, key, "ItemDesc");
    const wxString price = GetRecordValue(records, key, "ItemPrice");
    const wxString heading = GetRecordValue(records, key, "ItemHeading");
    // With styles switched off this stays empty, which fails the test below and leads to the plain
    // layout.
    const wxString style = input.displayStyles ? GetRecordValue(records, key, "Style") : wxString();

    // A named style replaces the whole middle of the page: heading bar, picture table and cart
    // link below are then not written. Page head and ending are shared by both ways.
    if (style.Contains("Style") && style != "Default Style") {
        HTMLWizard styled(records, view, measure);
        page << styled.FormatItemInStyle(style, P, D, input.keywords);
    } else {
        // An item without a heading gets no bar at all, rather than an empty coloured one.
        if (!heading.empty())
            page << "<table COLS=1 BGCOLOR=\"" << color(5) << "\"" << " WIDTH=" << W
                 << " >" << "<tr><td><font color=\"" << color(6)
                 << "\"><font size=-1>" << heading << "</font></font></td></tr> </table>";
        page << (view.showBorders ? "<table BORDER=1 CELLSPACING=0 COLS=2>"
                                  : "<table CELLSPACING=0 COLS=2>");
        page << "<tr>" << "<td " << " WIDTH=\"" << W << " HEIGHT=" << H << "\">"
             << "<a href=\"" << AttributePath(P) << "\"><img SRC=\"" << AttributePath(P) << "\" BORDER=0 height=" << H
             << " WIDTH=" << W << "> </a>" << "</td>";
        page << "<td VALIGN=top>" << "<font color=" << color(2) << ">" << D
             << "</font></td></tr>";
        page << "<tr>" << "<td><font color=\"" << color(3) << "\">" << bottom
             << "</font></td>";
        if (!price.empty())
            page << "<td VALIGN=bottom><font color=\"" << color(4) << "\">" << price
                 << "</font>" << "</td></tr>";
        else
            page << "<td></font></td>";
        page << "</tr>" << "</table>";
        // The pane rules of the creator turn "addcart" into PaneLink::AddOne, so the name must
        // stay the same in both places. An item without a price gets no cart link.
        if (input.cartLink && !price.empty())
            page << "<table COLS=1>" << "<td VALIGN=top><font color=\"" << color(4) << "\"></font>"
                 << "<a href=\"addcart\">" << "</td></tr></table>";
    }
    page << "<br><br>" << " <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> ";
    return page;
}

// Two tabs mean at least three fields, enough for category, sub-category and path. Page-list mark
// lines are turned away even if they hold tabs.
bool IsItemLine(const wxString& line)
{
    return line.Freq('\t') >= 2 && !IsPageListMarkLine(line);
}

ListedItem SplitItemLine(const wxString& line)
{
    wxString whole = line;
    // Takes off a whole run of line ends, "\r\n" included, so that the last field does not carry
    // them.
    while (whole.EndsWith("\n") || whole.EndsWith("\r"))
        whole.RemoveLast();
    // The values are given by position, so the field numbers must keep step with the order in
    // ListedItem.
    return {itemrec::GetRecordField(whole, 0), itemrec::GetRecordField(whole, 1),
            itemrec::GetRecordField(whole, 2), itemrec::GetRecordField(whole, 3),
            itemrec::GetRecordField(whole, 4), itemrec::GetRecordField(whole, 5)};
}

// Keeps the order of the lines and any duplicates; lines that are not items are dropped, so an
// index here need not be the index of the line.
std::vector<ListedItem> ListedItems(const StringList& itemRecords)
{
    std::vector<ListedItem> items;
    items.reserve(itemRecords.size());
    for (const wxString& line : itemRecords)
        if (IsItemLine(line))
            items.push_back(SplitItemLine(line));
    return items;
}

// The keyword goes in as the fourth field, before the description. The path is written as it came,
// not cleaned as it is for the key, and no line end is added.
wxString FoundItemLine(const ListedItem& item, const wxString& keyword)
{
    wxString line;
    line << item.category << '\t' << item.subcategory << '\t' << item.path << '\t' << keyword
         << '\t' << item.description;
    return line;
}

// The parts are joined with nothing between them: "Chairs", "Oak" and "a.jpg" give
// "ChairsOaka.jpg". Record lookups use this exact text, so a change here would lose the items'
// prices, numbers and descriptions.
wxString ListedItemKey(const ListedItem& item)
{
    return item.category + item.subcategory + CleanPath(item.path);
}

wxString SectionBodyTag(long sectionColor, const wxString& backgroundPicture)
{
    // Values below 200, -1 among them, mean a white page, and the background picture is then left
    // out too. A value of 255 passes and gives "#ff0000", since red is in the low byte.
    if (sectionColor < 200)
        return "<body BGCOLOR=white style=\"font-family: Verdana\">";
    wxString tag;
    tag << "<body BGCOLOR=" << ColorToHtml(sectionColor);
    if (backgroundPicture.empty())
        tag << " style=\"font-family: Verdana\" >";
    else
        tag << " background=\"" << AttributePath(backgroundPicture) << "\" style=\"font-family: Verdana\" >";
    return tag;
}

// An empty plate means that the item is itself a picture and is shown directly; otherwise the link
// still leads to the item but the plate is shown. The folder and the plate name are simply joined,
// so dataFolder must end with its separator.
wxString LinkedPictureTag(const wxString& path, const wxString& dataFolder, const wxString& size)
{
    const wxString plate = GetFileTypePlate(path);
    return PictureLinkTag(path, plate.empty() ? path : dataFolder + plate, " WIDTH=\"" + size + " HEIGHT=" + size + "\"");
}

// Also closes the font and the table cell around the link, so the caller must have opened both and
// goes on with a new cell. The size attributes follow a quote directly and need their own leading
// blank.
wxString PictureLinkTag(const wxString& link, const wxString& picture, const wxString& sizeAttributes)
{
    wxString tag;
    tag << "<a href=\"" << AttributePath(link) << "\"><img SRC=\"" << AttributePath(picture) << "\"" << sizeAttributes
        << ">" << "</a></FONT></TD>";
    return tag;
}

// Ends after the row of column titles with the table still open, ready for ItemListRowText. The
// keyword is escaped because it is shown as typed; the company texts and the project address go in
// unchanged.
wxString ItemListHeadText(const ListPageInput& input, const wxString& keyword)
{
    const auto& company = input.catalog.m_companyInfo;
    const char* const line = "<TR><TD><CENTER><B><FONT SIZE=5><p>";
    const char* const lineEnd = "</B></CENTER></FONT></TD></TR>";
    wxString page = "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">";
    page << "<html><head><title>Item List Results</title>"
         << "<font color=black BGCOLOR=white></head>" << "<body>"
         << "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 WIDTH=643>" << "<TR><TD>"
         << "<img SRC=\"file://" << AttributePath(input.dataFolder) << "SOFGOLDPRODLST.jpg\"</a>" << "</TD></TR>"
         << "<TR><TD><CENTER><B><FONT SIZE=5>" << company[0] << lineEnd
         << line << company[7] << lineEnd
         << line << company[8] << lineEnd
         << line << company[9] << ",&nbsp;&nbsp;" << company[10] << "&nbsp;" << company[11]
         << lineEnd
         << line << "</B></FONT></TD></TR>"
         << "<TR><TD VALIGN=\"TOP\"><FONT SIZE=2><P></FONT><FONT SIZE=3>"
         << input.profile.m_projectUrl << "</FONT></A></TD></TR>"
         << "<TR><TD><B></CENTER><FONT SIZE=5><p>" << "</B></FONT></TD></TR></TABLE>"
         << "<font color=white BGCOLOR=black>"
         << "<b><font color=green BGCOLOR=black> " << EscapeHtmlText(keyword) << "</b>" << "<hr WIDTH=\"100%\">"
         << (input.view.showBorders ? "<TABLE BORDER=1" : "<TABLE BORDER=0")
         << " BGCOLOR=\"#FFCC00\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 WIDTH=643>"
         << "<TR> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
         << "<FONT SIZE=2 COLOR=\"#000000\"><b><P>Items</FONT></TD>"
         << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">"
         << "<FONT SIZE=2 COLOR=\"#000000\"><b><P>General Description</FONT></TD>"
         << "<TD WIDTH=\"18%\" VALIGN=\"TOP\">"
         << "<FONT SIZE=2 COLOR=\"#000000\"><b><P>Item Number</FONT></TD>"
         << "<TD WIDTH=\"11%\" VALIGN=\"TOP\">"
         << "<FONT SIZE=2 COLOR=\"#000000\"><b><P><RIGHT>Price</RIGHT></FONT></TD>" << "</TR>";
    return page;
}

// Gaps are filled so that the cells are not blank: the path stands in for a missing label, the
// ItemDesc record for a missing description, and fixed words for number and price. The caller
// alternates `white` to stripe the rows.
wxString ItemListRowText(const RecordList& records, const ListedItem& item, bool white)
{
    const ItemTexts t = ReadItemTexts(records, item);
    const wxString description = WithoutLineFeeds(item.description);
    const wxString label = item.label.empty() ? CleanPath(item.path) : item.label;
    wxString row;
    row << "<TR FONT SIZE=2 BGCOLOR=\"" << (white ? "#FFFFFF" : "#FEF3A5")
        << "\"> <TD WIDTH=\"15%\" VALIGN=\"TOP\">"
        << "<FONT SIZE=2 COLOR=\"#000000\"><P>" << label << "</FONT></TD>"
        << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#000000\"><P>"
        << (description.empty() ? t.desc : description) << "</FONT></TD>"
        << "<TD WIDTH=\"11%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#0000FF\"><P>"
        << (t.number.empty() ? wxString("No Item Number") : t.number) << "</FONT></TD>"
        << "<TD WIDTH=\"18%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FF0000\"><RIGHT><P>"
        << (t.price.empty() ? wxString("No Price") : t.price) << "</RIGHT></FONT></TD>"
        << "</TR>";
    return row;
}

// Takes the page colour from the third section colour and the background picture from the
// "IndexBK" value of the "GENREC" record. As in the other head, the table stays open for the rows.
wxString TableFormatHeadText(const RecordList& records, const ListPageInput& input,
                             const wxString& keyword)
{
    wxString page = "<html><head><title>Search Results</title>";
    page << "<font color=white BGCOLOR=black></head>"
         << SectionBodyTag(input.catalog.m_sectionColors[2],
                           GetRecordValue(records, "GENREC", "IndexBK"))
         << "<b><font color=black> " << EscapeHtmlText(keyword) << " </font></b>" << "<hr WIDTH=\"100%\">"
         << (input.view.showBorders ? "<TABLE BORDER BGCOLOR" : "<TABLE BGCOLOR")
         << "=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 WIDTH=643>"
         << "<TR><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
         << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Items</FONT></TD>"
         << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">"
         << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>General Description</FONT></TD>" << "</TR>";
    return page;
}

// Unlike the item list row, this shows the item's description and its ItemDesc record one after
// the other, and leaves a missing price or number blank. Colours come from the view instead of a
// fixed stripe.
wxString TableFormatRowText(const RecordList& records, const ListPageInput& input,
                            const ListedItem& item)
{
    const ItemTexts t = ReadItemTexts(records, item);
    // The cleaned path serves for both the link and the choice of plate, so a stray tab or line
    // feed gets into neither.
    const wxString path = CleanPath(item.path);
    const wxString side = PageColorText(input.view, 2);
    wxString row;
    row << "<TR FONT SIZE=2 BGCOLOR=\"" << PageColorText(input.view, 1)
        << "\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P>"
        << LinkedPictureTag(path, input.dataFolder, "250")
        << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"" << side << "\"><P>"
        << WithoutLineFeeds(item.description) << t.desc << "<BR><BR>"
        << "<FONT SIZE=2 COLOR=\"" << PageColorText(input.view, 4) << "\"><P>" << t.price
        << "</B></FONT>" << "<FONT SIZE=1 COLOR=\"" << side << "\"><BR>" << t.number << "</FONT>"
        << "</FONT></TD>" << "</TR>";
    return row;
}

// Closes the table that either head leaves open.
wxString ListPageEndText() { return "</TABLE><p><b></b>"; }

// Without items both the text and the found lines come back empty, not a page with bare column
// titles, so the caller can tell that there is nothing to show.
ListPage ListPageText(ListKind kind, const RecordList& records, const ListPageInput& input,
                      const std::vector<ListedItem>& items, const wxString& keyword)
{
    ListPage page;
    if (items.empty())
        return page;
    page.text = kind == ListKind::ItemList ? ItemListHeadText(input, keyword)
                                           : TableFormatHeadText(records, input, keyword);
    // One growing text for every row: room for the usual row up front.
    page.text.reserve(page.text.length() + items.size() * 720);
    page.foundLines.reserve(items.size());
    // Starts with a white row and flips after each item; the table format ignores it.
    bool white = true;
    for (const ListedItem& item : items) {
        // Added in step with the rows, so the line at index n belongs to row n of the page.
        page.foundLines.push_back(FoundItemLine(item, keyword));
        page.text << (kind == ListKind::ItemList ? ItemListRowText(records, item, white)
                                                 : TableFormatRowText(records, input, item));
        white = !white;
    }
    page.text << ListPageEndText();
    return page;
}

}  // namespace pages

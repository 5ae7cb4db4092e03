// The page writer's web export pages: the saved picture page of the item on
// display, the keyword pages with their rows and the index page of a run.
// Links point at the files the run wrote beside the page, percent-encoded;
// the keyword, a user's text, is escaped where it is shown as text. Item
// texts, the header, the footer and the templates go in as stored: they may
// hold the user's own mark-up.
#include "pages/HTMLWizard.h"

#include "catalog/ItemRecords.h"
#include "catalog/SettingsRecords.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageNames.h"
#include "pages/PageText.h"
#include "pages/WebExport.h"

namespace {

// Line feeds (and, with tabs, tabs) taken out of a text.
wxString WithoutBreaks(wxString text, bool tabs)
{
    // Breaks are dropped without a blank in their place: "red\nblue" becomes "redblue". The text
    // is taken by value, so the caller's own stays unchanged.
    text.Replace("\n", "");
    text.Replace("\r", "");
    if (tabs)
        text.Replace("\t", "");
    return text;
}

}  // namespace

// A close relative of ItemPageText with three differences: the owner is used exactly as given,
// with no path added; the colours of the table go into a local array instead of the members; and
// the page is closed at the end. The view is left with "PICTURE" as its display kind.
wxString HTMLWizard::ExportPicturePageText(const wxString& picturePath, const wxString& description,
                                           const wxString& keywords, const wxString& owner)
{
    pages::WebExportRun& run = *m_view.webExport;
    m_view.displayKind = "PICTURE";
    pages::NormaliseZoomFactor(m_view);
    const wxString width = pages::WholeText(m_view.pictureWidth);
    const wxString height = pages::WholeText(m_view.pictureHeight);
    // Seven entries so that the index is the page colour's number, 1 to 6; entry 0 stays empty.
    // The heading bar is therefore color[5] here, but index 4 in SetPageColors.
    wxString color[7];
    for (int k = 1; k <= 6; ++k)
        color[k] = pages::PageColorText(m_view, k);

    const wxString itemDescription = Record(owner, "ItemDesc");
    const wxString price = Record(owner, "ItemPrice");
    const wxString heading = Record(owner, "ItemHeading");
    const wxString style = Record(owner, "Style");

    wxString page;
    page << "<html> <head> " << "<title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> "
         << "<body text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "
         << "<body text=\"#000000\" bgcolor=\"" << color[1]
         << "\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";
    if (!m_view.htmlHeader.empty())
        page << m_view.htmlHeader;

    if (style.Contains("Style") && style != "Default Style") {
        // Makes the layout read the records of the owner passed in, which need not be the view's
        // current item. It has to be set before the layout is called and cleared after it.
        m_pageOwner = owner;
        page << FormatItemInStyle(style, picturePath, description, keywords);
        m_pageOwner.clear();
    } else {
        const wxString name = pages::LinkTarget(run.CopyItemFile(picturePath));
        if (!heading.empty())
            page << "<table COLS=1 BGCOLOR=\"" << color[5] << "\"" << " WIDTH=" << width << " >"
                 << "<tr><td><font color=\"" << color[6] << "\"><font size=-1>" << heading
                 << "</font></font></td></tr> </table>";
        // The ItemDesc record and the bullet points stand beside the picture and the description
        // argument below it. ItemPageText has it the other way round, with its text argument at
        // the side and ItemDesc at the bottom.
        page << (m_view.showBorders ? "<table BORDER=1 CELLSPACING=0 COLS=2>" : "<table CELLSPACING=0 COLS=2>")
             << "<tr>" << "<td " << " WIDTH=\"" << width << " HEIGHT=" << height << "\">"
             << "<a href=\"" << name << "\"" << "><img SRC=\"" << name << "\" BORDER=0 height=" << height
             << " WIDTH=" << width << "> </a>" << "</td>"
             << "<td VALIGN=top>" << "<font color=" << color[2] << ">" << itemDescription << "<br>"
             << FormatBulletPoints(owner) << "</font></td></tr>"
             << "<tr>" << "<td><font color=\"" << color[3] << "\">" << description << "</font></td>";
        if (!price.empty())
            page << "<td VALIGN=bottom><font color=\"" << color[4] << "\">" << price << "</font>"
                 << "</td></tr>";
        else
            page << "<td></font></td>";
        page << "</tr>" << "</table>";
    }
    page << " <br>&nbsp;<br>&nbsp;<br>&nbsp;";
    if (!m_view.htmlFooter.empty())
        page << m_view.htmlFooter;
    // Nothing can be appended after this, unlike the text of ItemPageText, which is left open.
    page << " </body></html> ";
    return page;
}

// Starts the page text in m_searchPage, which the rows and the tail then extend. The calls must
// come as head, rows, tail, and one writer can hold only one keyword page at a time.
void HTMLWizard::WriteSearchPageHead(const wxString&, const wxString& keyword, int)
{
    m_searchPage.clear();
    m_searchPage << "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">"
                 << "<html><head><title>Search Results</title>"
                 << "<font color=black BGCOLOR=black></head>" << "<body>"
                 << "<b><font color=green BGCOLOR=black> " << pages::EscapeHtmlText(keyword)
                 << " </font></b>" << "<hr WIDTH=\"100%\">";
    if (!m_view.htmlHeader.empty())
        m_searchPage << m_view.htmlHeader;
    m_searchPage << (m_view.showBorders
                         ? "<TABLE BORDER BGCOLOR=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 WIDTH=643>"
                         : "<TABLE BGCOLOR=\"#3366FF\" color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 WIDTH=643>")
                 << "<TR><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
                 << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>Items</FONT></TD>"
                 << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">"
                 << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><b><P>General Description</FONT></TD>" << "</TR>";
}

void HTMLWizard::WriteSearchPageRow(const wxString&, const wxString& category, const wxString& subcategory,
                                    const wxString& itemPath, const wxString& keyword,
                                    const wxString& description)
{
    pages::WebExportRun& run = *m_view.webExport;
    const wxString text = WithoutBreaks(description, false);
    const wxString path = WithoutBreaks(itemPath, true);
    // The three parts are joined without a separator: "Rings", "Gold" and "/a.jpg" give
    // "RingsGold/a.jpg". The path must have lost its breaks and tabs before this, since the key
    // and the lookups below are built on it.
    m_itemKey = category + subcategory + path;
    const wxString price = Record(m_itemKey, "ItemPrice");
    const wxString number = Record(m_itemKey, "ItemNumber");
    const wxString itemDescription = Record(m_itemKey, "ItemDesc");
    // WriteItemPage below finds the item's records through this key. As the key already holds the
    // path, ItemPageText adds nothing to it. The view keeps the key after the row is written.
    m_view.currentItemKey = m_itemKey;

    // A file type with a plate is shown by that plate and links straight to the copied file, with
    // no item page. Anything else shows its own picture and links to an item page.
    const wxString plate = pages::GetFileTypePlate(pages::ExtractFileName(path));
    wxString link, picture;
    if (!plate.empty()) {
        picture = pages::LinkTarget(run.CopyPlate(plate));
        link = pages::LinkTarget(run.CopyItemFile(path));
    } else {
        // An item under several keywords has one page, written once.
        const wxString pageName =
            run.NameFor("item:" + m_itemKey, pages::KeywordItemPageName(category, subcategory, path));
        // Later keywords only link to the page, so it keeps the title and side text of the keyword
        // that wrote it first. The ending is cut off because WriteItemPage adds ".htm" itself:
        // "ring.htm" goes in as "ring" and is written as "ring.htm", the name the link uses.
        if (run.FirstWrite(pageName))
            WriteItemPage(run.PathOf(pageName).BeforeLast('.'), path, text, keyword,
                          [&run](const wxString& file, const wxString& page) { return run.WritePage(file, page); });
        link = pages::LinkTarget(pageName);
        picture = pages::LinkTarget(run.CopyItemFile(path));
    }

    // This method sets no colours of its own; the cells take those the members hold, as the last
    // item page or layout of this writer left them. The link and picture names must be ready by
    // now, because the row is appended in one go.
    m_searchPage << "<TR FONT SIZE=2 BGCOLOR=\"" << m_backgroundColor << "\"><TD WIDTH=\"15%\" VALIGN=\"TOP\">"
                 << "<FONT SIZE=2 COLOR=\"#FFFFFF\"><P>" << "<a href=\"" << link << "\"><img SRC=\"" << picture
                 << "\"" << " WIDTH=\"" << "250" << " HEIGHT=" << "250" << "\">" << "</a></FONT></TD>"
                 << "<TD WIDTH=\"30%\" VALIGN=\"TOP\">" << "<FONT SIZE=2 COLOR=\"" << m_sideTextColor
                 << "\"><P>" << text << itemDescription << "<BR><BR>" << "<FONT SIZE=2 COLOR=\""
                 << m_priceColor << "\"><P>" << price << "</B></FONT>" << "<FONT SIZE=1 COLOR=\""
                 << m_sideTextColor << "\"><BR>" << number << "</FONT>" << "</FONT></TD>" << "</TR>";
}

void HTMLWizard::WriteSearchPageTail(const wxString& pageBase, int)
{
    pages::WebExportRun& run = *m_view.webExport;
    m_searchPage << "</TABLE>" << "<p>" << "<b></b>";
    const wxString file = pageBase + ".htm";
    // Only the bare file name is listed, so the index page can link to it from the same folder.
    run.generatedPages.push_back(pages::ExtractFileName(file));
    if (!m_view.htmlFooter.empty())
        m_searchPage << m_view.htmlFooter;
    run.WritePage(file, m_searchPage);
    // The text has been handed over. The next page has to begin with WriteSearchPageHead again, or
    // its rows would stand without a table around them.
    m_searchPage.clear();
}

wxString HTMLWizard::IndexPageText(const StringList& pages) const
{
    wxString page;
    page << "<html><head><meta http-equiv=\"content-type\"" << "content=\"text/html; charset=ISO-8859-1\">"
         << "<title>indextest</title>" << "</head> <body> <br>"
         << "<table cellpadding=\"1\" cellspacing=\"1\" border=\"0\""
         << "style=\"text-align: left; width: 191px;\">" << "<tbody>";
    for (const wxString& entry : pages) {
        const wxString name = pages::ExtractFileName(entry);
        // Takes the four characters of ".htm" off: "rings.htm" has nine, and the first five give
        // "rings". The length is unsigned, so without the test a shorter name would wrap round to
        // a huge count. A name of four characters or fewer gets a row with an empty label.
        const wxString text = name.length() > 4 ? name.Left(name.length() - 4) : wxString();
        page << "<tr> <td style=\"vertical-align: top;\"><a href=\"" << pages::LinkTarget(name) << "\">"
             << pages::EscapeHtmlText(text) << "</a><br></td></tr>";
    }
    page << "</tbody></table><br></body></html>";
    return page;
}

void HTMLWizard::WriteIndexPage(const wxString& fileName)
{
    pages::WebExportRun& run = *m_view.webExport;
    // Lists the pages recorded up to this moment, so it belongs after the last keyword page's
    // tail.
    run.WritePage(fileName, IndexPageText(run.generatedPages));
}

int pages::ExportKeywordPage(HTMLWizard& writer, WebExportRun& run, const StringList& itemRecords,
                             const wxString& keyword, StringList& foundItems)
{
    // KeywordLines answers with one list of line numbers for each keyword it is given; with a
    // single keyword that is entry 0.
    return ExportKeywordPage(writer, run, itemRecords, keyword, KeywordLines(itemRecords, {keyword})[0], foundItems);
}

int pages::ExportKeywordPage(HTMLWizard& writer, WebExportRun& run, const StringList& itemRecords,
                             const wxString& keyword, const std::vector<std::size_t>& lines, StringList& foundItems)
{
    // The prefixes "keyword:" and "item:" keep the two kinds of page apart in the run's names,
    // even where a keyword reads the same as an item key. The ending is cut because the tail puts
    // ".htm" back.
    const wxString pageBase = run.PathOf(run.NameFor("keyword:" + keyword, keyword + ".htm")).BeforeLast('.');
    int matches = 0;
    for (std::size_t index : lines) {
        // Ends the loop instead of skipping the line. After an index beyond the records, the rows
        // collected so far still get their tail and are written; after a failed run they do not.
        if (run.Failed() || index >= itemRecords.size())
            break;
        const wxString& line = itemRecords[index];
        const wxString category = itemrec::GetRecordField(line, 0);
        const wxString subcategory = itemrec::GetRecordField(line, 1);
        const wxString path = itemrec::GetRecordField(line, 2);
        const wxString description = itemrec::GetRecordField(line, 4);
        ++matches;
        // Five fields parted by tabs, with the keyword fourth. The list is added to and never
        // emptied here, so an item that matches two keywords appears in it twice.
        foundItems.push_back(category + "\t" + subcategory + "\t" + path + "\t" + keyword + "\t" + description);
        // The head waits for the first match, so a keyword without items starts no page.
        if (matches == 1)
            writer.WriteSearchPageHead(pageBase, keyword, matches);
        writer.WriteSearchPageRow(pageBase, category, subcategory, path, keyword, description);
        run.CopyItemFile(path);
    }
    // The tail is what writes and lists the page. With no match or a failed run it is left out,
    // and the count is returned all the same.
    if (matches > 0 && !run.Failed())
        writer.WriteSearchPageTail(pageBase, matches);
    return matches;
}

/*
 * Builds the print pages as HTML text, for the current item through the shared page builder and
 * for many items through a block writer of its own. For many items, the catalog's item lines first
 * become entries of a file and a record key, and these are then cut into blocks of four or three.
 * For each entry the writer fits the picture into the layout's box, looks up heading, number and
 * price by the key, and appends the cells to one growing page. Heading and price colours are read
 * once from the view, so all blocks of a page share them.
 */
#include "viewer/ItemPrintPages.h"

#include "catalog/SettingsRecords.h"
#include "pages/PageText.h"
#include "pages/PictureFit.h"
#include "pages/PrintPages.h"
#include "viewer/ItemOpening.h"
#include "viewer/PublishedCatalog.h"

#include <algorithm>

namespace viewer {

const pages::PageColorDefaults kPrintColors = {"#666666", "#FFFFFF", "#FFFFFF", "#FF0000", "#3366FF", "#FFFFFF"};

wxString CurrentItemPrintPageText(RecordList& records, pages::PageViewValues& view, pages::IPictureMeasure* measure,
                                  const wxString& itemFile, const wxString& itemTitle)
{
    pages::ItemPrintInput input;
    input.picturePath = itemFile;
    input.hintText = itemTitle;
    // Only the address is handed over; the colours are a namespace constant and so outlive the
    // call.
    input.defaultColors = &kPrintColors;
    input.displayStyles = false;
    input.cartLink = true;
    return pages::ItemPrintPageText(records, view, measure, input);
}

namespace {

// The file of a stored item path, never outside the catalog folder: a bare
// name lies in its "Data" folder (the file need not be there: its picture
// then shows as missing), a full path inside the folder is used unchanged.
wxString PrintFile(const wxString& catalogFolder, const wxString& stored)
{
    // The order of the tests matters, because a path inside the folder is absolute too and would
    // otherwise go through the resolver below. With the folder "/c/cat/", "/c/cat/Data/a.jpg"
    // returns here as it is, while "/c/cat/../a.jpg" goes on to the next test.
    if (stored.StartsWith("/") && stored.StartsWith(catalogFolder) && !stored.Contains("/../"))
        return stored;
    // With allowOutside false, an absolute path that lies elsewhere comes back as "", and the
    // entry then prints without a picture.
    if (IsAbsoluteCatalogPath(stored))
        return ResolveItemFile(catalogFolder, stored, false);
    return CatalogFile(catalogFolder, "Data\\" + StripDataPrefix(stored));
}

}  // namespace

std::vector<PrintEntry> PrintEntries(const StringList& itemRecords, const wxString& catalogFolder)
{
    std::vector<PrintEntry> entries;
    entries.reserve(itemRecords.size());
    for (const wxString& line : itemRecords) {
        // Other lines are skipped, so the result can be shorter than the space reserved for it.
        if (!pages::IsItemLine(line))
            continue;
        const pages::ListedItem item = pages::SplitItemLine(line);
        // The key is made from the stored path and not from the resolved file. An entry whose file
        // came out as "" therefore still has the key for its texts.
        entries.push_back({PrintFile(catalogFolder, item.path),
                           ItemKey(catalogFolder, item.category, item.subcategory, StripDataPrefix(item.path))});
    }
    return entries;
}

std::size_t ItemsPerBlock(PrintLayout layout)
{
    // This is also the step by which the page is cut into blocks. It must not exceed the places a
    // block can show: FourBlock writes four at most and would silently drop a fifth.
    return layout == PrintLayout::FourPerPage ? 4 : 3;
}

namespace {

const char* const kBlockHead = "<title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> ";
const char* const kBlockEnd = "</TR></TABLE></BODY></HTML>";

// One place of a block as its cell shows it.
struct Place
{
    wxString picture;  // the whole picture tag; "" for none
    wxString heading, number, price;
};

// Writes one block at a time onto a page, in the layout fixed at construction. It keeps references
// to the records and the pointer to the measure, so both must outlive it.
class BlockWriter
{
public:
    BlockWriter(PrintLayout layout, const RecordList& records, const pages::PageViewValues& view,
                pages::IPictureMeasure* measure)
        : m_layout(layout), m_records(records), m_measure(measure),
          m_priceColor(pages::PageColorText(view, 4, kPrintColors)),
          m_headingColor(pages::PageColorText(view, 6, kPrintColors))
    {
    }

    // `first` points at `count` entries lying side by side. The count must be at least 1, because
    // the block of four writes its first place without a test.
    void Write(wxString& page, const PrintEntry* first, std::size_t count)
    {
        std::vector<Place> places;
        // Sizes carry over from a place without a picture to the next.
        wxString width, height;
        // The places must be filled in order, since the sizes pass from one call to the next. They
        // are local to the block, so each block starts with both empty.
        for (std::size_t k = 0; k < count; ++k)
            places.push_back(Fill(first[k], width, height));
        if (m_layout == PrintLayout::FourPerPage)
            FourBlock(page, places);
        else
            ThreeRow(page, places);
    }

private:
    Place Fill(const PrintEntry& entry, wxString& width, wxString& height)
    {
        const bool four = m_layout == PrintLayout::FourPerPage;
        Place place;
        if (!entry.path.empty()) {
            // The box is 300 by 310 for the block of four and 203 by 150 for the row of three.
            pages::FitPictureSize(m_measure, entry.path, width, height, four ? 300 : 203, four ? 310 : 150);
            place.picture << "<IMG SRC=\"" << pages::AttributePath(entry.path) << "\" WIDTH=" << width
                          << " HEIGHT=" << height << ">";
        }
        // An empty owner would match any record.
        if (!entry.key.empty()) {
            // A field without a record stays "", and its line in the cell is then blank.
            place.price = GetRecordValue(m_records, entry.key, "ItemPrice");
            place.heading = GetRecordValue(m_records, entry.key, "ItemHeading");
            place.number = GetRecordValue(m_records, entry.key, "ItemNumber");
        }
        return place;
    }

    void FourBlock(wxString& page, const std::vector<Place>& places)
    {
        page << kBlockHead << "<table WIDTH=\"100%\" CELLSPACING=1 CELLPADDING=7 WIDTH=708 >"
             << "<tr><td><font color=\"#FFFFFF\"><font size=-1>" << "<body text=\"#000000\">"
             << "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\">" << "</TD>" << "<TD WIDTH=\"50%\" VALIGN=\"TOP\">" << "</TD>"
             << "</TR>";
        // The upper cell closes itself, so the caller only has to open it.
        auto upper = [&](const Place& p) {
            page << "<FONT SIZE=3>" << p.picture << "<br>" << "<font color=\"" << m_headingColor << "\">"
                 << "<FONT SIZE=3><br>" << p.heading << "</FONT>" << "<font color=\"" << m_priceColor << "\">"
                 << "<br>" << p.number << "<br>" << p.price << "</FONT></TD>";
        };
        // The lower cell is left open after the price, because its two callers end it differently:
        // the fourth place adds a blank line before the closing tags.
        auto lower = [&](const Place& p) {
            page << "<FONT SIZE=3><br>" << p.picture << "<br>" << "<font color=\"" << m_headingColor << "\">"
                 << "<FONT>" << p.heading << "</FONT>" << "<font color=\"" << m_priceColor << "\">" << "<br>"
                 << p.number << "<br>" << p.price;
        };
        page << "<TR style='height:300.0pt'><TD WIDTH=\"49%\" VALIGN=\"TOP\">";
        upper(places[0]);
        if (places.size() > 1) {
            page << "<TD WIDTH=\"51%\" VALIGN=\"TOP\">";
            upper(places[1]);
        }
        page << "</TR>";
        page << "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\">&nbsp;</TD>" << "<TD WIDTH=\"50%\" VALIGN=\"TOP\">&nbsp;</TD>"
             << "</TR>" << "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\">" << "</TD>" << "<TD WIDTH=\"50%\" VALIGN=\"TOP\">"
             << "</TD>" << "</TR>";
        // With three entries left, two fill the upper row and the third opens this one; the fourth
        // cell is then not written at all.
        if (places.size() > 2) {
            page << "<TR style='height:300.0pt'><TD WIDTH=\"49%\" VALIGN=\"TOP\">";
            lower(places[2]);
            page << "</FONT></TD>";
        }
        if (places.size() > 3) {
            page << "<TD WIDTH=\"51%\" VALIGN=\"TOP\">";
            lower(places[3]);
            page << "<br>&nbsp;</FONT></TD>";
        }
        // The lower row has no end tag of its own; the one at the start of the block end closes
        // it.
        page << kBlockEnd;
    }

    void ThreeRow(wxString& page, const std::vector<Place>& places)
    {
        page << kBlockHead << "<table WIDTH=\"100%\" CELLSPACING=1 CELLPADDING=1 WIDTH=708 >"
             << "<tr><td><font color=\"#FFFFFF\"><font size=-1>" << "<body text=\"#000000\">"
             << "<TR><TD WIDTH=\"32%\" VALIGN=\"TOP\">&nbsp;</TD>" << "</TR>";
        for (std::size_t k = 0; k < places.size(); ++k) {
            const Place& p = places[k];
            // The first place also opens the row, which the block end closes. The widths 32, 34
            // and 34 percent add up to 100.
            page << (k == 0 ? "<TR style='height:120.0pt'><TD WIDTH=\"32%\" VALIGN=\"TOP\">"
                            : "<TD WIDTH=\"34%\" VALIGN=\"TOP\">");
            // Price before number: the row has always shown them so.
            page << "<FONT SIZE=2>" << p.picture << "</FONT><br>" << p.heading << "<br>" << p.price << "<br>"
                 << p.number << "</TD>";
        }
        page << kBlockEnd;
    }

    PrintLayout m_layout;
    const RecordList& m_records;
    pages::IPictureMeasure* m_measure;
    wxString m_priceColor, m_headingColor;
};

}  // namespace

wxString MultiItemPrintPageText(PrintLayout layout, const RecordList& records, const pages::PageViewValues& view,
                                pages::IPictureMeasure* measure, const std::vector<PrintEntry>& entries)
{
    // Leaving before anything is written keeps the result truly empty, without even the opening
    // tags.
    if (entries.empty())
        return wxString();
    const std::size_t perBlock = ItemsPerBlock(layout);
    BlockWriter writer(layout, records, view, measure);
    wxString page = "<html> <head> ";
    // The 700 characters for each entry are only an estimate that saves regrowing; a longer page
    // still fits.
    page.reserve(entries.size() * 700);
    // The last block takes what is left: ten entries make blocks of 4, 4 and 2 in one layout, and
    // of 3, 3, 3 and 1 in the other.
    for (std::size_t first = 0; first < entries.size(); first += perBlock)
        writer.Write(page, &entries[first], std::min(perBlock, entries.size() - first));
    return page;
}

}  // namespace viewer

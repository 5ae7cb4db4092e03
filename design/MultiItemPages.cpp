/*
 * Builds the text of a printable document in which items sit in tables of four, six or twelve.
 * BuildPrintPage walks the page list, or the item records when that list is empty, and turns each
 * item into a path and a key in two parallel lists of the RunState. When a sheet is full and
 * another item follows, SheetWriter looks up the texts of that stretch of the lists and appends
 * its table; the rest goes out after the loop. Headings move through pageHeading and
 * nextPageHeading of the same state, so header lines have to be handled in list order.
 */
#include "design/MultiItemPages.h"

#include "catalog/SettingsRecords.h"
#include "design/PageList.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageText.h"
#include "pages/PictureFit.h"
#include "pages/PrintPages.h"

namespace multiitem {

const char* const kNoEntriesMessage =
    "Sorry, no documents were found\nTry using another keyword or description to search again.";

namespace {

const char* const kNbsp = "&nbsp;";

struct LayoutInfo
{
    // Has to agree with the body writer of the layout, which indexes that many slots without a
    // bounds check: 4, 2 rows of 3, or 4 rows of 3.
    int perSheet;
    int formatCode;
    const char* opening;
    bool resetsHeadings;
    bool wholeHeader;  // else the header's last 65 characters
    const char* tableTag;
    int boxWidth, boxHeight;
    const char* sheetEnd;
    const char* documentEnd;
};

const LayoutInfo& Info(Layout layout)
{
    static const LayoutInfo four{4, 4, "<html> <head>", true, true,
                                 "<table WIDTH=\"100%\" CELLSPACING=1 CELLPADDING=1 WIDTH=708>", 300, 310,
                                 "</TABLE></BODY></HTML>", ""};
    static const LayoutInfo six{
        6, 7, "<html> <head> ", false, false,
        "<table WIDTH=\"100%\" BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=708 height=850>", 215, 160,
        "</TABLE>", "</BODY></HTML>"};
    static const LayoutInfo twelve{12, 6, "<html> <head> ", false, false,
                                   "<table WIDTH=\"100%\" CELLSPACING=0 CELLPADDING=0 WIDTH=708 >", 203, 150,
                                   "</TABLE>", "</BODY></HTML>"};
    switch (layout) {
    case Layout::Four: return four;
    case Layout::Six: return six;
    default: return twelve;
    }
}

// One place on a sheet as its markup needs it.
struct Slot
{
    bool empty = true;  // a free place of the last sheet
    wxString picture;
    wxString heading = kNbsp, number = kNbsp, price = kNbsp, description = kNbsp;
};

// Writes the sheets of one run. The last picture size is kept in members, so it carries over
// between places and also between sheets.
class SheetWriter
{
public:
    SheetWriter(Layout layout, const RunInput& input, RunState& state)
        : m_layout(layout), m_info(Info(layout)), m_in(input), m_state(state)
    {
    }

    // Appends one sheet of the entries at [first, first + count) of the
    // print lists; places beyond count stay free.
    void Write(std::size_t first, std::size_t count)
    {
        // The list has its full length even on a short last sheet: with 2 items left in the
        // four-up layout, slots 2 and 3 keep their empty defaults.
        std::vector<Slot> slots(static_cast<std::size_t>(m_info.perSheet));
        for (std::size_t k = 0; k < count && k < slots.size(); ++k)
            slots[k] = Fill(first + k);
        m_headingColor = pages::PageColorText(m_in.view, 6);
        m_priceColor = pages::PageColorText(m_in.view, 4);

        wxString& page = m_state.pageHtml;
        // A heading serves one sheet, then the waiting one moves up. With header A before the
        // first sheet's items and B after them, the first sheet shows A, the next B, and a third
        // finds both texts empty and shows the company name.
        if (!m_state.pageHeading.empty()) {
            page << "<h2>" << m_state.pageHeading << "</h2>";
            m_state.pageHeading = m_state.nextPageHeading;
        } else {
            m_state.pageHeading = m_state.nextPageHeading;
            page << (m_in.companyName.empty() ? wxString("<h2> Catalog") : "<h2> " + m_in.companyName) << "</h2>";
        }
        m_state.nextPageHeading.clear();
        page << "<title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> " << m_info.tableTag
             << "<tr><td><font color=\"#FFFFFF\"><font size=-1>"
             << "<body text=\"#000000\">";
        switch (m_layout) {
        case Layout::Four: FourBody(slots); break;
        case Layout::Six: SixBody(slots); break;
        case Layout::Twelve: TwelveBody(slots); break;
        }
        page << m_info.sheetEnd;
    }

private:
    // Also makes the item the view's current one, so after a run the view holds the key of the
    // last place filled.
    Slot Fill(std::size_t position)
    {
        Slot slot;
        slot.empty = false;
        slot.picture = position < m_state.printPaths.size() ? m_state.printPaths[position] : wxString();
        const wxString key = position < m_state.printKeys.size() ? m_state.printKeys[position] : wxString();
        m_in.view.currentItemKey = key;
        // An empty key would match any owner: such a place has no texts.
        if (key.empty())
            return slot;
        auto value = [&](const char* name) {
            const wxString v = GetRecordValue(m_in.records, key, name);
            return v.empty() ? wxString(kNbsp) : v;
        };
        slot.price = value("ItemPrice");
        slot.heading = value("ItemHeading");
        slot.number = value("ItemNumber");
        // The six-up body alone prints the description, so the other layouts skip the lookup.
        if (m_layout == Layout::Six)
            slot.description = value("ItemDesc");
        return slot;
    }

    // The picture tag of a place, fitted into the layout's box; a free place
    // has none. A place without a path keeps the sizes of the one before.
    wxString Picture(const Slot& slot)
    {
        if (slot.empty)
            return wxString();
        pages::FitPictureSize(m_in.measure, slot.picture, m_width, m_height, m_info.boxWidth, m_info.boxHeight);
        return "<IMG SRC=\"" + pages::AttributePath(slot.picture) + "\" WIDTH=" + m_width + " HEIGHT=" + m_height + ">";
    }

    wxString FourSlot(const Slot& slot, bool lower, bool last)
    {
        wxString s;
        s << (lower ? "<FONT SIZE=3><br>" : "<FONT SIZE=3>") << Picture(slot) << "<br>"
          << "<font color=\"" << m_headingColor << "\">" << (lower ? "<FONT>" : "<FONT SIZE=3><br>") << slot.heading
          << "</FONT>"
          << "<font color=\"" << m_priceColor << "\">"
          << "<br>" << slot.number << "<br>" << slot.price << (last ? "<br>&nbsp;</FONT></TD>" : "</FONT></TD>");
        return s;
    }

    void FourBody(const std::vector<Slot>& s)
    {
        wxString& page = m_state.pageHtml;
        const char* emptyRow =
            "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\"></TD><TD WIDTH=\"50%\" VALIGN=\"TOP\"></TD></TR>";
        const char* rowStart = "<TR style='height:300.0pt'><TD WIDTH=\"49%\" VALIGN=\"TOP\">";
        const char* secondCell = "<TD WIDTH=\"51%\" VALIGN=\"TOP\">";
        page << emptyRow << rowStart << FourSlot(s[0], false, false);
        page << secondCell << FourSlot(s[1], false, false) << "</TR>";
        page << "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\">&nbsp;</TD><TD WIDTH=\"50%\" VALIGN=\"TOP\">&nbsp;</TD></TR>"
             << emptyRow;
        page << rowStart << FourSlot(s[2], true, false);
        page << secondCell << FourSlot(s[3], true, true) << "</TR>";
    }

    void SixBody(const std::vector<Slot>& s)
    {
        wxString& page = m_state.pageHtml;
        const char* cell = "<TD WIDTH=\"32%\" height=\"161\" VALIGN=\"TOP\">";
        const char* spacerCell = "<TD WIDTH=\"32%\" VALIGN=\"TOP\"><FONT SIZE=2><P>&nbsp;</FONT></TD>";
        for (std::size_t row = 0; row < 2; ++row) {
            page << "<TR style='height:300.0pt'>";
            // Places fill row by row: row 0 takes slots 0 to 2, row 1 slots 3 to 5.
            for (std::size_t k = row * 3; k < row * 3 + 3; ++k) {
                const Slot& slot = s[k];
                page << cell << "<FONT SIZE=2><P>" << Picture(slot) << "</br>" << slot.description << "<br>"
                     << slot.number << "<br>" << slot.price << "<br>" << slot.heading << "</FONT></TD>";
            }
            page << "</TR><TR>" << spacerCell << spacerCell << spacerCell << "</TR>";
        }
    }

    void TwelveBody(const std::vector<Slot>& s)
    {
        wxString& page = m_state.pageHtml;
        // The first cell also opens the table row, which is closed after the third, so the cells
        // have to be written in this order.
        const char* cells[3] = {"<TR style='height:120.0pt'><TD WIDTH=\"32%\" VALIGN=\"TOP\">",
                                "<TD WIDTH=\"34%\" VALIGN=\"TOP\">", "<TD WIDTH=\"34%\" VALIGN=\"TOP\">"};
        for (std::size_t row = 0; row < 4; ++row) {
            page << "<TR><TD WIDTH=\"32%\" VALIGN=\"TOP\">&nbsp;</TD></TR>";
            for (std::size_t c = 0; c < 3; ++c) {
                const Slot& slot = s[row * 3 + c];
                page << cells[c] << "<FONT SIZE=2><P>" << Picture(slot) << "</FONT><br>" << slot.heading << "<br>"
                     << slot.price << "<br>" << slot.number << "</TD>";
            }
            page << "</TR>";
        }
    }

    Layout m_layout;
    const LayoutInfo& m_info;
    const RunInput& m_in;
    RunState& m_state;
    wxString m_width, m_height;
    wxString m_headingColor, m_priceColor;
};

// A header line's heading: the text before "HC", where its text properties
// begin; without them the whole text or its last 65 characters.
wxString HeadingOf(const wxString& line, bool whole)
{
    const wxString text = pagelist::HeaderText(line);
    // An HC at the very start does not count, since it would leave an empty heading: SpringHC12
    // gives Spring, while HC12 is kept as text.
    const size_t hc = text.find("HC");
    if (hc != wxString::npos && hc > 0)
        return text.Left(hc);
    // A text of 80 characters loses its first 15 here unless the layout takes whole headers.
    return whole || text.length() <= 65 ? text : text.Right(65);
}

}  // namespace

int EntriesPerSheet(Layout layout) { return Info(layout).perSheet; }
int FormatCode(Layout layout) { return Info(layout).formatCode; }

std::size_t BuildPrintPage(Layout layout, const RunInput& input, RunState& state)
{
    const LayoutInfo& info = Info(layout);
    const std::size_t perSheet = static_cast<std::size_t>(info.perSheet);
    state.printPaths.clear();
    state.printKeys.clear();
    state.searchKeyword = " ";
    // A space is not empty, so unless a header line replaces it the first sheet takes it as its
    // heading instead of the company name. Without this reset the headings left by the previous
    // run would still apply.
    if (info.resetsHeadings)
        state.pageHeading = state.nextPageHeading = " ";
    state.pageHtml = info.opening;

    SheetWriter writer(layout, input, state);
    // A page list that has lines but no entries still wins over the item records, and the run then
    // places nothing.
    const bool fromPageList = !input.pageList.empty();
    const StringList& lines = fromPageList ? input.pageList : input.itemRecords;
    // Stands in for a blank entry, so that the blank picture takes up a place on the sheet like an
    // item.
    const wxString blankRecord = "blank\tblank\t" + input.blankPicture + "\t\t ";
    bool firstHeader = true;
    std::size_t waiting = 0;

    for (const wxString& line : lines) {
        wxString record;
        if (!fromPageList) {
            record = pagelist::OneLine(line);
        } else {
            switch (pagelist::KindOf(line)) {
            case pagelist::LineKind::Header: {
                const wxString heading = HeadingOf(line, info.wholeHeader);
                // The first header goes straight to the sheet now being gathered, even when items
                // were read before it, and drops a heading left waiting by an earlier run. Later
                // headers wait for the following sheet; if two come before a sheet is written, the
                // second replaces the first.
                if (firstHeader) {
                    state.pageHeading = heading;
                    state.nextPageHeading.clear();
                    firstHeader = false;
                } else {
                    state.nextPageHeading = heading;
                }
                continue;
            }
            case pagelist::LineKind::Entry:
                record = pagelist::OneLine(pagelist::EntryText(line));
                if (record == pagelist::kBlankText)
                    record = blankRecord;
                break;
            default:
                continue;  // style lines and damaged lines hold no item
            }
        }
        if (record.empty())
            continue;
        const pages::ListedItem item = pages::SplitItemLine(record);
        state.foundItems.push_back(pages::FoundItemLine(item, state.searchKeyword));
        input.view.displayKind = "SEARCH";
        state.printPaths.push_back(item.path);
        state.printKeys.push_back(pages::ListedItemKey(item));
        // A sheet is written once the item after it arrives, so that a header
        // line read in between heads the sheet after it.
        if (waiting == perSheet) {
            // The new item is already in the lists, hence the minus one: at the fifth item of a
            // four-up run this is 5 - 1 - 4 = 0, at the ninth it is 4.
            writer.Write(state.printPaths.size() - 1 - perSheet, perSheet);
            waiting = 0;
        }
        ++waiting;
    }
    // A full last sheet is written here too. Ten items four-up leave 2 waiting, written from
    // position 8; eight leave 4, written from position 4.
    if (waiting > 0)
        writer.Write(state.printPaths.size() - waiting, waiting);
    if (!state.printPaths.empty())
        state.pageHtml << info.documentEnd;
    return state.printPaths.size();
}

}  // namespace multiitem

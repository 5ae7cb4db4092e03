/*
 * Turns property records into an HTML table and then into bytes for the page file. NeedsSelection
 * tells whether the user must choose, FirstThree or FirstThreeChosen fills the three columns,
 * ReportPage walks kRows to build the text, and PageBytes encodes it. The markup is spread over
 * the constants and the layout cases, so a tag opened in one may be closed in another.
 */
#include "orders/CompsReport.h"

#include "catalog/SettingsRecords.h"

#include <wx/strconv.h>

namespace comps {

namespace {

// Selects the markup ReportPage puts around a row's three values.
enum class Layout
{
    // Three image cells. This must be the first row, because its opening tags stand at the end of
    // kBodyStart.
    Picture,
    // Cells with a fixed height; the label is written in the markup and not taken from the table.
    Address,
    // Label and value cells of 20, 24, 27 and 29 percent, together the full width.
    Wide,
    Narrow,
    // Its value cells get no end tag; HTML lets the next cell or the row's end close them.
    Total,
    Notes,
};

struct Row
{
    const char* label;
    const char* key;
    Layout layout;
};

// One entry per table row, in page order. The label is what the reader sees and the key is what
// the record is searched for, so a label can change without touching stored data.
const Row kRows[] = {
    {"Exterior", "Exterior", Layout::Picture},
    {"Address", "m_address", Layout::Address},
    {"Sales Price", "m_saleprice", Layout::Wide},
    {"Price/Gross Liv. Area", "m_pricelive", Layout::Wide},
    {"Gross Living Area", "m_livingroom", Layout::Narrow},
    {"Design (Style)", "m_design", Layout::Narrow},
    {"Actual Age", "m_age", Layout::Narrow},
    {"Condition", "m_condition", Layout::Narrow},
    {"Bedrooms", "m_beds", Layout::Narrow},
    {"Baths", "m_baths", Layout::Narrow},
    {"Other", "m_otherroom", Layout::Narrow},
    {"Total Rooms", "m_roomtotal", Layout::Total},
    {"Basement Condition", "m_basement", Layout::Narrow},
    {"Garage/Carport", "m_garage", Layout::Narrow},
    {"Additional Features", "m_additional", Layout::Narrow},
    {"Other Features", "m_feature", Layout::Narrow},
    {"Other Description", "m_otherdesc", Layout::Narrow},
    {"Notes", "m_notes", Layout::Notes},
};

const char kHead[] =
    " <HTML> <HEAD> <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\"> "
    "<META NAME=\"Generator\" CONTENT=\"MOX\"> <TITLE>MOX Comps Analysis Report</TITLE> </HEAD>";
// Stops inside the first cell of the first row, where the picture row continues with its label.
const char kBodyStart[] =
    "<BODY> <B><U><FONT SIZE=5><P>Comparative Analysis Report</P> </B></U></FONT><FONT SIZE=2></FONT> "
    "<TABLE BORDER CELLSPACING=1 CELLPADDING=7 WIDTH=714> <TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"> ";
const char kClosing[] = "</TABLE> <FONT SIZE=2></FONT></BODY></HTML>\t ";

// A value of one column: a single blank for an empty column.
wxString Value(const RecordList& records, const wxString& property, const char* key)
{
    return property.empty() ? wxString(" ") : GetPropertyRecordValue(records, property, key);
}

}  // namespace

// With exactly three names the creator goes on without asking, while the viewer asks.
bool NeedsSelection(std::size_t names, Variant variant)
{
    return names > (variant == Variant::Creator ? 3u : 2u);
}

Properties FirstThree(const StringList& names)
{
    // Slots without a name stay empty and become blank columns; names after the third are dropped.
    Properties out;
    for (std::size_t i = 0; i < out.size() && i < names.size(); ++i)
        out[i] = names[i];
    return out;
}

Properties FirstThreeChosen(const StringList& chosen) { return FirstThree(chosen); }

wxString ExteriorPicture(const RecordList& records, const wxString& property, const wxString& startFolder)
{
    if (property.empty())
        return " ";
    const wxString path = GetPropertyRecordValue(records, property, "Exterior");
    // The test is case-sensitive and matches anywhere in the path.
    if (!path.Contains("Data\\"))
        return path;
    // A picture of a published catalog lies below the start folder: one
    // separator between the two, whatever either brings.
    wxString base = startFolder;
    while (!base.empty() && (base.Last() == '/' || base.Last() == '\\'))
        base.RemoveLast();
    wxString rest = path;
    while (!rest.empty() && (rest[0] == '/' || rest[0] == '\\'))
        rest.Remove(0, 1);
    // Start folder "C:/Cat//" and path "\Data\a.jpg" give "C:/Cat/Data\a.jpg". Separators inside
    // the path stay as they are, and an empty start folder leaves a leading slash.
    return base + "/" + rest;
}

wxString ReportPage(const RecordList& records, const Properties& properties, const wxString& startFolder,
                    Variant variant)
{
    const bool viewer = variant == Variant::Viewer;
    // The viewer's page has a blank between neighbouring tags.
    auto fixed = [viewer](wxString text) {
        if (viewer)
            text.Replace("><", "> <");
        return text;
    };
    wxString head = kHead, body = kBodyStart;
    // Only the visible heading differs; the TITLE in kHead is common to both variants.
    if (viewer)
        body.Replace("Comparative Analysis Report", "Comps Analysis Report");
    wxString page = fixed(head) + fixed(body);
    for (const Row& row : kRows) {
        std::array<wxString, 3> v;
        // The columns are filled before the markup is chosen, so each layout just places v[0],
        // v[1] and v[2]. Only the picture row needs its path joined to the start folder.
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = row.layout == Layout::Picture ? ExteriorPicture(records, properties[i], startFolder)
                                                 : Value(records, properties[i], row.key);
        switch (row.layout) {
        case Layout::Picture: {
            // Changes the caption alone; the picture is still looked up under "Exterior".
            const wxString label = viewer ? "Features" : row.label;
            const wxString cell = "<TD WIDTH=\"27%\" VALIGN=\"TOP\"> <FONT SIZE=2><P><IMG SRC=\"";
            const wxString cellEnd = "\" WIDTH=175 HEIGHT=151></FONT></TD> ";
            page += fixed(" <FONT SIZE=2><P>" + label + "</FONT></TD> " + cell) + v[0] + fixed(cellEnd);
            page += fixed(cell) + v[1] + fixed(cellEnd);
            page += fixed(cell) + v[2] + fixed(cellEnd + "</TR> ");
            break;
        }
        case Layout::Address: {
            const wxString cell = "<TD WIDTH=\"24%\" VALIGN=\"TOP\" HEIGHT=82> ";
            page += fixed("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\" HEIGHT=82> <FONT SIZE=2><P>Address</P> "
                          "<P>&nbsp;</FONT></TD> " + cell) +
                    v[0] + fixed("</TD> " + cell) + v[1] + fixed("</TD> " + cell) + v[2] + fixed("</TD> </TR>");
            break;
        }
        case Layout::Wide:
            page += fixed(wxString("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>") + row.label +
                          "</FONT></TD><TD WIDTH=\"24%\" VALIGN=\"TOP\"><P>") +
                    v[0] + fixed("</TD><TD WIDTH=\"27%\" VALIGN=\"TOP\"><P>") + v[1] +
                    fixed("</TD><TD WIDTH=\"29%\" VALIGN=\"TOP\"><P>") + v[2] + fixed("</TD></TR>");
            break;
        case Layout::Narrow:
        case Layout::Total:
        case Layout::Notes: {
            // The three differ only in what ends a value's cell.
            const wxString end = row.layout == Layout::Narrow ? "</TD>"
                                 : row.layout == Layout::Total ? ""
                                                               : "</FONT></TD>";
            // For Total, end is empty and the row closes directly. Narrow and Notes close the last
            // cell first, giving "</TD></TR>" and "</FONT></TD></TR>".
            const wxString last = row.layout == Layout::Total ? "</TR>" : end + "</TR>";
            const wxString cell = "<TD WIDTH=\"24%\"<P>";
            page += fixed(wxString("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>") + row.label + "</TD>" +
                          cell) +
                    v[0] + fixed(end + cell) + v[1] + fixed(end + cell) + v[2] + fixed(last);
            break;
        }
        }
    }
    return page + fixed(kClosing);
}

// Encodes character by character, so that one the code page lacks costs only itself and not the
// conversion of the whole page.
std::string PageBytes(const wxString& page)
{
    static wxCSConv cp1252(wxFONTENCODING_CP1252);
    std::string out;
    // A lower bound, since a character reference takes several bytes.
    out.reserve(page.length());
    for (const wxUniChar c : page) {
        const wxUniChar::value_type code = c.GetValue();
        // ASCII is the same in windows-1252 and is copied directly, which keeps the markup intact
        // and skips the converter for most of a page.
        if (code < 0x80) {
            out += char(code);
            continue;
        }
        const wxString one(c);
        const wxCharBuffer bytes = one.mb_str(cp1252);
        // One byte means the code page has the character: U+00E9 becomes byte E9. A failed
        // conversion yields no bytes, so U+03A9 is written as "&#937;".
        if (bytes.length() == 1)
            out += bytes.data()[0];
        else
            out += "&#" + std::to_string(code) + ";";
    }
    return out;
}

}  // namespace comps

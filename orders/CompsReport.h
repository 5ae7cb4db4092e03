#pragma once
// The comparative analysis report: up to three properties side by side in
// one HTML table, written as one line with no line end. The creator and the
// viewer write it alike; the viewer's variant differs in its heading, its
// picture row's label, blanks between tags and when it asks for a choice.
#include "catalog/RecordList.h"
#include "platform/StringList.h"

#include <array>
#include <string>

namespace comps {

enum class Variant
{
    Creator,
    Viewer,
};

// The page file's name in the preview folder.
inline const char* const kPageName = "htmView.html";
inline const char* const kNotPossible = "The Comps Analysis Report is not possible at this time\n";
inline const char* const kSelectReminder = "Please select a property from the list and try again\n";

using Properties = std::array<wxString, 3>;

// Whether the names are offered in the selection box: the creator asks for
// more than three, the viewer for more than two.
bool NeedsSelection(std::size_t names, Variant variant);
// The names taken without a box: the first three, in list order.
Properties FirstThree(const StringList& names);
// The first three chosen names in the given (box) order.
Properties FirstThreeChosen(const StringList& chosen);

// A property's exterior picture as the page shows it: " " for no property;
// a picture of a published catalog ("Data\" in it) joined to the start
// folder with one separator; any other path as stored.
wxString ExteriorPicture(const RecordList& records, const wxString& property, const wxString& startFolder);

// The whole page for the three properties (an empty name: an empty column).
wxString ReportPage(const RecordList& records, const Properties& properties, const wxString& startFolder,
                    Variant variant = Variant::Creator);

// The page's bytes as the page declares them (windows-1252); a character
// that code page lacks is written as an HTML character reference.
std::string PageBytes(const wxString& page);

}  // namespace comps

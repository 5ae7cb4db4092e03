#pragma once
// File names the page writers derive from item paths.
#include <wx/string.h>

namespace pages {

// The file name of a path: the text after its last "/" or "\"; the whole
// text when it has neither.
wxString ExtractFileName(const wxString& path);

// Whose rows the plate lookup uses: the viewer's word row knows neither
// ".pps" nor ".xls".
enum class PlateTable { Creator, Viewer };

// The plate picture ("plateword.jpg", ...) that stands for an item that is
// not itself a picture; "" for a picture. The type texts are looked for
// case-sensitively, rows in a fixed order.
wxString GetFileTypePlate(const wxString& path, PlateTable table = PlateTable::Creator);

// A name that stays inside the folder it is written to and shows in it:
// "/", "\", ":", "*", "?", '"', "<", ">", "|", control characters and a
// leading "." become "_" (so "." and ".." too). "" is refused with "" (write
// nothing under such a name).
wxString SafeFileName(const wxString& name);

// The name of an item's own page in an export: the first three characters of
// the file name, its first character, the part before its first "." (empty
// without one) and ".htm" ("Chair.jpg" gives "ChaCChair.htm"), made safe.
wxString ItemOwnPageName(const wxString& itemPath);

}  // namespace pages

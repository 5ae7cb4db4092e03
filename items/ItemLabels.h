#pragma once
// Labels and web links of items, apart from any window: which record line a
// tree node's label belongs to, the line with a new label, and the check of a
// typed web address.
#include "platform/StringList.h"

namespace itemlabel {

// Index of the item line that the node with this text stands for, -1 when
// none. A node showing an absolute path is found by category, sub-category
// and path; a node showing a label or a relative path by category and
// sub-category and a text whose first occurrence in the line lies past the
// category and sub-category fields (position 13 or later), so that a label
// that happens to occur inside those names does not pick the line.
int FindLabelLine(const StringList& records, const wxString& category, const wxString& subcategory,
                  const wxString& nodeText);

// The line with everything after its last TAB replaced by the label (TABs
// and line ends of the label made blanks) and a line feed.
wxString ReplaceLabel(const wxString& line, const wxString& label);

// A typed web address: blank (it removes the item's link), bad, or good with
// the address to open (a scheme put in front when it has none). Only web
// pages are opened: an address that does not then begin with "http://" or
// "https://" (a script or a local file named in a catalog) is bad.
enum class UrlCheck { Blank, Bad, Good };
UrlCheck CheckUrl(const wxString& url, wxString& fullUrl);

}  // namespace itemlabel

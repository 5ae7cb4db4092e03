#pragma once
// Colour texts of pages, and page text as the bytes of its file.
#include <wx/string.h>

#include <string>

namespace pages {

// "#" and six lower-case hexadecimal digits in red, green, blue order of a
// Windows colour value (blue in the high byte); "" for -1.
wxString ColorToHtml(long color);

// A text the user typed, as page text: "&", "<", ">" and '"' become
// character references, so it shows as typed and adds no mark-up.
wxString EscapeHtmlText(const wxString& text);

// A file path or name as an attribute value (a picture's source, a link's
// target, a background): '"', "<", ">" and "&" become character references
// and "#", "?" and "%" percent escapes, so the value ends where it should
// and the address names the whole file rather than a part and a fragment or
// query. Every other character stays as it is.
wxString AttributePath(const wxString& path);

// The page as ISO-8859-1 bytes, which the pages declare: every character
// beyond it becomes a numeric character reference ("&#8364;"), so texts in
// any script survive.
std::string EncodeHtmlLatin1(const wxString& page);

// Writes a page file (created or replaced, atomically) in ISO-8859-1 as
// above. False with a text for the user in reason when it cannot be written.
// Every page writer writes through here, so it also forgets
// g_previewItemFile: only the single-item page sets it again afterwards.
bool SavePageFile(const wxString& path, const wxString& page, wxString* reason = nullptr);
// As SavePageFile, but a file that holds the page's bytes already is left as
// it is: a page written again unchanged (the start page, at every category
// selected) costs a read instead of a write that waits for the disk.
bool SaveChangedPageFile(const wxString& path, const wxString& page, wxString* reason = nullptr);

}  // namespace pages

// The file of the item whose single-item page the preview pane shows; empty
// while the pane shows any other page. The mail dialog sends it along.
extern wxString g_previewItemFile;

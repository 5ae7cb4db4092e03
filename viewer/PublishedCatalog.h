#pragma once
// The published copy "cdif.mox" as the viewer reads it: one pass over the
// item lines and then over a fixed run of section handlers, in the order in
// which the creator publishes them. A section that stands later in the file
// than that run allows is passed over, and so is everything after it. What a
// catalog file holds goes into the catalog model; what only the copy carries
// goes into the publish options and the viewer's own state below.
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "items/CategoryInfo.h"
#include "platform/StringList.h"

#include <array>
#include <string_view>

namespace viewer {

// The twelve lines that end the item part of the copy (only a line equal to one).
extern const std::array<const char*, 12> kCopyItemEndMarkers;

// The name of the published copy in its folder.
inline constexpr const char* kCopyFileName = "cdif.mox";

// What the viewer keeps of the copy beside the catalog and the publish options.
struct CopyState
{
    // The catalog's folder, a native path ending in "/": item files lie in
    // its "Data\" folder and the settings records' owners are built on it.
    wxString catalogFolder;
    // One entry per item line, the path as stored ("Data\" kept).
    StringList itemPaths;
    // The category names, without duplicates.
    CCategoryInfo categories;
    bool cartEnabled = false;
    // A page style line in the page list: the catalog shows its pages framed.
    bool framesetMode = false;
};

// Empties what every read replaces: the item lines and their lists, the page
// list, the category pairs, the settings and property records and names,
// the category list and the cart flag, the company texts and the
// introduction video. Sections the next file lacks keep what they held.
void ResetForRead(catalog::Catalog& catalog, catalog::PublishOptions& options, CopyState& state);

// Reads the copy's bytes into the catalog. catalogFolder is the native
// folder of the file, ending in "/". Malformed content is never an error:
// whatever can be read is kept.
void ReadCopy(std::string_view bytes, const wxString& catalogFolder, catalog::Catalog& catalog,
              catalog::PublishOptions& options, CopyState& state);

// Reads the copy at nativePath (after ResetForRead). False when the file
// cannot be read; reason then holds the message for the user and the
// catalog stays empty.
bool ReadCopyFile(const wxString& nativePath, catalog::Catalog& catalog, catalog::PublishOptions& options,
                  CopyState& state, wxString& reason);

// An item path without the copy's leading "Data\".
wxString StripDataPrefix(const wxString& path);
// The owner of an item's records: category, sub-category and the item file
// in this catalog (the catalog folder, then "Data\" and the stored path).
wxString ItemKey(const wxString& catalogFolder, const wxString& category, const wxString& subcategory,
                 const wxString& path);
// A settings record line of the copy with the catalog folder put in front of
// its first "Data\" (when that is not at the start); other lines unchanged.
// Line and folder in narrow form (platform/NarrowText.h), as the record list
// holds its lines.
std::string AnchorRecordLine(std::string line, std::string_view catalogFolder);

// The folder the viewer starts in: the current folder, unless only the
// program's own folder holds the copy. Both are native folders; the result
// ends in "/". A file named on the command line plays no part.
wxString StartFolder(const wxString& currentFolder, const wxString& programFolder);

}  // namespace viewer

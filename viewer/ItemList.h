#pragma once
// The item list the viewer saves: the catalog file's first line, one line of
// category, sub-category and stored path per item, and the category pairs.
// Keywords, descriptions, labels and the other sections are not written.
#include "catalog/Catalog.h"
#include "platform/StringList.h"

#include <string>

namespace viewer {

// The file's bytes (CR LF line ends). itemPaths: the stored paths, one per
// entry of the catalog's per-item category lists.
std::string ItemListBytes(const catalog::Catalog& catalog, const StringList& itemPaths);

// Writes the list to nativePath in one step: a failed write leaves the file
// that was there whole. False with the reason for the user on failure.
bool WriteItemList(const wxString& nativePath, const catalog::Catalog& catalog, const StringList& itemPaths,
                   wxString& reason);

}  // namespace viewer

#pragma once
// "Catalog on a CD": the start-up options, the size of the item files and
// the catalog CD dialog, which asks for the published catalog's entries in
// their disc form at every Create Disc.
#include "publish/CatalogCD.h"

#include <functional>
#include <memory>
#include <vector>

class wxString;
class wxWindow;
class CCDWriterXP;

namespace catalog {
class Catalog;
class Profile;
}

namespace publish {

extern const char* const kEmptyCdCatalog;
extern const char* const kBlankDiscText;

// Writes the catalog copy into the CD cache folder and gives every entry of
// the published catalog in its disc form. Empty, after telling the user why,
// when the copy could not be written: an older copy must not go on the disc.
std::vector<CDImageEntry> DiscImageEntries(const catalog::Catalog& catalog, const catalog::Profile& profile);

// The whole command. The start-up options are kept in the profile however
// their dialog ends; `workingText` puts the reminder into the status bar.
// 0 when the catalog is empty or the dialog ended with Cancel, else 1.
// Without a writer the dialog writes through the disc libraries.
int CatalogOnCd(wxWindow* parent, const catalog::Catalog& catalog, catalog::Profile& profile,
                const std::function<void(const wxString&)>& workingText,
                std::unique_ptr<CCDWriterXP> writer = nullptr);

}  // namespace publish

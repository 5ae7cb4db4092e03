#pragma once
// "Catalog on a Hard Drive" from its first warning to its last message:
// the disc start-up options, the destination folder, the published copy and
// the copying with its progress window.
class wxWindow;

namespace catalog {
class Catalog;
class Profile;
}

namespace publish {

extern const char* const kNewFolderWarning;

// The viewer's start-up options of the published catalog, kept in the
// profile however their dialog ends.
void AskStartUpOptions(wxWindow* parent, catalog::Profile& profile);

// The start-up options chosen are kept in the profile however the options
// dialog ends.
void CatalogOnHardDrive(wxWindow* parent, const catalog::Catalog& catalog, catalog::Profile& profile);

}  // namespace publish

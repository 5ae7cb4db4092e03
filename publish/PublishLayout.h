#pragma once
// What a published catalog holds: one ordered list of (published name,
// source) pairs, in the folder form or the disc form. The viewer reads the
// same layout back, so the names and the order are fixed here and nowhere
// else.
#include "platform/StringList.h"

#include <functional>
#include <vector>

namespace catalog {
class Catalog;
class Profile;
struct PublishOptions;
}

namespace publish {

enum class Form
{
    Folder,  // a folder on a disk, filled by copying
    Disc,    // a disc image, each entry handed to the disc writer
};

struct Entry
{
    // Relative to the published root, "/" between folder and name:
    // "cdif.mox", "Data/Company.html".
    wxString name;
    // The file copied there, a native path.
    wxString source;
    // The entry is one of the catalog's items.
    bool item = false;

    bool operator==(const Entry& other) const
    {
        return name == other.name && source == other.source && item == other.item;
    }
};

// Where the entries come from, apart from the catalog itself.
struct Sources
{
    // The folder the published copy "cdif.mox" was written into.
    wxString copyFolder;
    // The title-screen value: empty, "Using default", or a path.
    wxString titleScreen;
    // The catalog video, or empty.
    wxString videoFile;
    // The viewer program.
    wxString viewerProgram;
    // The program's own publishing material by its relative name
    // ("CustomCompany/ICMenu.bmp", "Data/blank.jpg", "htmView.html").
    std::function<wxString(const wxString&)> material;
};

// The sources of a normal run: the profile's values, the program's resources
// and the built viewer.
Sources SourcesFor(const catalog::Profile& profile, const wxString& copyFolder);

// The values of the published copy that the catalog file does not hold.
catalog::PublishOptions PublishOptionsFor(const catalog::Profile& profile);

// The file name after the last "/" or "\".
wxString OwnName(const wxString& path);

// The item files in the order of the category tree: categories in the order
// they first appear, their sub-categories likewise, the items in line order.
StringList ItemPathsInTreeOrder(const catalog::Catalog& catalog);

// The whole list. A catalog without items gives no entries at all.
std::vector<Entry> PublishedEntries(const catalog::Catalog& catalog, const Sources& sources, Form form);

// The entry's path in a disc image: "\cdif.mox", "\Data\Media1".
wxString DiscPath(const Entry& entry);

// Item files from different folders that share one published name: each
// group names the files (first in tree order first). Only the first of a
// group can reach a folder.
std::vector<StringList> SharedItemNames(const std::vector<Entry>& entries);

// The built viewer: beside the running program, else in the build folder.
wxString ViewerProgramPath();

}  // namespace publish

/*
 * Sorts item files by the extension texts in their paths and turns stored catalog paths into files
 * on the disk. ResolveItemFile reduces a stored path to one inside the catalog and passes it to
 * CatalogFile, which splits it, refuses parts that climb out and matches the others with the real
 * entries. Both answer with an empty string when they have no file to give. StoredItemPath goes
 * the opposite way, from a file to its stored form.
 */
#include "viewer/ItemOpening.h"

#include "catalog/ItemRecords.h"
#include "pages/PageNames.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <initializer_list>

namespace viewer {

// A text counts only when it starts at a position above `after`, and it need not end the path.
bool HoldsAfter(const wxString& path, std::initializer_list<const char*> texts, int after)
{
    for (const char* text : texts)
        if (itemrec::ContainsAfter(path, text, after))
            return true;
    return false;
}

namespace {

// The parts of a catalog path, split at both separators; false when one of
// them would climb out ("..") or the path names no part at all.
bool SplitInside(const wxString& path, wxArrayString& parts)
{
    wxString part;
    // Closes one part. Empty and "." parts are dropped, so leading or doubled separators do no
    // harm, while ".." makes the whole path fail.
    auto take = [&] {
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            parts.push_back(part);
        part.clear();
        return true;
    };
    for (wxUniChar c : path) {
        if (c == '\\' || c == '/') {
            if (!take())
                return false;
        } else {
            part += c;
        }
    }
    // The last part has no separator behind it, so it is taken here. "\Data\a.jpg" gives "Data"
    // and "a.jpg"; a lone "\" gives no part and so false.
    return take() && !parts.empty();
}

// The entry of folder named like `name`: the exact name when it exists,
// else the first one equal to it but for letter case.
wxString FindEntry(const wxString& folder, const wxString& name)
{
    // The exact name goes first, so that two entries differing only in letter case can both be
    // reached.
    if (wxFileName::Exists(folder + name))
        return name;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return name;
    wxString entry;
    for (bool more = dir.GetFirst(&entry); more; more = dir.GetNext(&entry))
        if (entry.CmpNoCase(name) == 0)
            return entry;
    // The name comes back unchanged when nothing matches, so the result need not exist;
    // ResolveItemFile tests for that afterwards.
    return name;
}

}  // namespace

OpenClass ClassifyItemFile(const wxString& path)
{
    // The order of the lists decides when a path holds several of the texts: "page.jpg.htm" is a
    // picture.
    if (HoldsAfter(path, {".bmp", ".jpg", ".gif", ".JPG", ".BMP"}, 1))
        return OpenClass::Picture;
    if (HoldsAfter(path, {".txt"}, 1))
        return OpenClass::PlainText;
    if (HoldsAfter(path, {".htm", ".tif", ".art", ".au", ".aiff", ".xbm", ".avi", ".AVI", ".ppt", ".mp3",
                          ".mpg", ".RTF", ".doc", ".DOC", ".pps", ".ipx", ".IPX", ".rtf", ".mht", ".HTM",
                          ".HTML", ".html", ".asf", ".swf", ".qt", ".qti", ".qtif", ".mov", ".MOV", ".qtm",
                          ".qtp", ".qtv", ".co", ".qtvr", ".wav", ".WAV", ".zip", ".ZIP", ".mid"},
                   1))
        return OpenClass::Pane;
    return OpenClass::Other;
}

OpenClass ClassifyResultLink(const wxString& link)
{
    // These lists differ from those for item files: ".bat" and ".ini" count as plain text here,
    // and ".zip" is not among the pane types.
    if (HoldsAfter(link, {".bmp", ".jpg", ".gif", ".GIF", ".JPG", ".BMP"}, 1))
        return OpenClass::Picture;
    if (HoldsAfter(link, {".txt", ".TXT", ".bat", ".ini"}, 1))
        return OpenClass::PlainText;
    if (HoldsAfter(link, {".htm", ".tif", ".art", ".au", ".aiff", ".xbm", ".avi", ".AVI", ".ppt", ".mp3",
                          ".mpg", ".RTF", ".doc", ".DOC", ".ipx", ".IPX", ".rtf", ".HTM", ".html", ".mid"},
                   1))
        return OpenClass::Pane;
    return OpenClass::Other;
}

wxString PlatePicture(const wxString& path)
{
    return pages::GetFileTypePlate(path, pages::PlateTable::Viewer);
}

bool IsAbsoluteCatalogPath(const wxString& path)
{
    // A leading backslash does not make a path absolute: "\Data\a.jpg" lies in the catalog.
    return path.find(":\\") != wxString::npos || path.StartsWith("/");
}

wxString CatalogFile(const wxString& catalogFolder, const wxString& catalogPath)
{
    wxArrayString parts;
    if (!SplitInside(catalogPath, parts))
        return wxString();
    wxString file = catalogFolder;
    // FindEntry joins folder and name directly, so the folder must end in a slash.
    if (!file.EndsWith("/"))
        file += '/';
    for (size_t i = 0; i < parts.size(); ++i) {
        // Each part is looked up in the folder found so far, so a folder's real spelling is
        // settled before its entries are read: "data\A.JPG" can lead to "Data/a.jpg".
        file += FindEntry(file, parts[i]);
        if (i + 1 < parts.size())
            file += '/';
    }
    return file;
}

wxString ResolveItemFile(const wxString& catalogFolder, const wxString& stored, bool allowOutside)
{
    if (stored.empty())
        return wxString();
    wxString file;
    if (!IsAbsoluteCatalogPath(stored)) {
        file = CatalogFile(catalogFolder, "Data\\" + stored);
    } else {
        // An absolute path through a "Data" folder is looked for in this catalog instead:
        // "C:\Shop\Data\ring.jpg" becomes "Data\ring.jpg".
        const size_t data = stored.find("Data\\", 1);
        if (data != wxString::npos) {
            // Up to the extension's three letters: what follows is not
            // part of the name.
            wxString inside = stored.Mid(data);
            // In "Data\ring.jpgXX" the dot is at position 9, so the first 13 characters are kept
            // and the name ends at "ring.jpg".
            const size_t dot = inside.find('.');
            if (dot != wxString::npos)
                inside = inside.Left(dot + 4);
            file = CatalogFile(catalogFolder, inside);
        }
        else if (allowOutside && stored.StartsWith("/"))
            file = stored;
    }
    // An empty file here means a path that would leave the catalog, or an absolute one that was
    // not accepted. A folder does not count as a file.
    if (file.empty() || !wxFileName::FileExists(file))
        return wxString();
    return file;
}

wxString StoredItemPath(const wxString& catalogFolder, const wxString& file)
{
    // "Data/" is added directly, so catalogFolder must end in a slash. For the folder "/cat/",
    // "/cat/Data/gold/a.jpg" becomes "gold\a.jpg", which ResolveItemFile puts under "Data" again;
    // a file elsewhere keeps its full path.
    const wxString data = catalogFolder + "Data/";
    if (catalogFolder.empty() || !file.StartsWith(data))
        return file;
    wxString stored = file.Mid(data.length());
    stored.Replace("/", "\\");
    return stored;
}

bool RunsWhenOpened(const wxString& file)
{
    if (wxFileName::IsFileExecutable(file) || file.Lower().EndsWith(".desktop"))
        return true;
    wxFFile in(file, "rb");
    char start[2] = {};
    // A script is known by its first two bytes, "#!". A file that cannot be opened or is shorter
    // than two bytes gives false.
    return in.IsOpened() && in.Read(start, 2) == 2 && start[0] == '#' && start[1] == '!';
}

}  // namespace viewer

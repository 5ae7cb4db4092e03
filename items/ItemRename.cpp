/*
 * Turns typed names and patterns into file names by string work alone; whether a path is in use is
 * asked through the caller's function.
 */
#include "items/ItemRename.h"

namespace itemrename {

bool IsPlainFileName(const wxString& name)
{
    return !name.empty() && name.find_first_of("/\\:") == wxString::npos && !name.Contains("..");
}

size_t LastSeparator(const wxString& path)
{
    return path.find_last_of("\\/");
}

wxString CompleteName(const wxString& name, const wxString& oldPath)
{
    const int dot = name.Find('.');
    // With the old file "x.jpg", "photo.png" (dot at 5) stays as typed, while "a.b" (dot at 1)
    // becomes "a.b.jpg".
    if (dot != wxNOT_FOUND && dot > 2)
        return name;
    const size_t separator = LastSeparator(oldPath);
    const wxString oldName = separator == wxString::npos ? oldPath : oldPath.Mid(separator + 1);
    const int oldDot = oldName.Find('.');
    return oldDot == wxNOT_FOUND ? name : name + oldName.Mid(static_cast<size_t>(oldDot));
}

wxString PatternExtension(const wxString& pattern)
{
    wxString extension = pattern;
    while (extension.StartsWith("*") || extension.StartsWith("."))
        extension.Remove(0, 1);
    return extension;
}

wxString NextNumberedPath(const wxString& path, const wxString& subcategory, const wxString& extension,
                          int& counter, const std::function<bool(const wxString&)>& taken)
{
    const size_t separator = LastSeparator(path);
    const wxString folder = separator == wxString::npos ? wxString() : path.Left(separator + 1);
    auto make = [&](int number) { return folder + subcategory + wxString::Format("%d", number) + "." + extension; };
    // Without a collision counter ends one past the number used; after one it equals the number
    // used, so the next call tries that number first. The loop ends only once taken returns false.
    int number = counter++;
    wxString candidate = make(number);
    while (taken(candidate)) {
        number = ++counter;
        candidate = make(number);
    }
    return candidate;
}

}  // namespace itemrename

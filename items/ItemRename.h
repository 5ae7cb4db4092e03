#pragma once
// The naming rules of item file renames, apart from any window: what a typed
// name becomes, which names are refused, and the numbered names of the group
// renames.
#include <wx/string.h>

#include <functional>

namespace itemrename {

// A typed name is a file name in the item's own folder: a name holding "/",
// "\", ":" or ".." would put the file somewhere else and is refused.
bool IsPlainFileName(const wxString& name);

// The typed name, with the old file's extension (its file name from the first
// "." on) appended when the name holds no "." or its first "." stands at
// position 0, 1 or 2. Dots in the folders of the old path do not count.
wxString CompleteName(const wxString& name, const wxString& oldPath);

// Position of the path's last folder separator ("\" or "/"), npos when none.
size_t LastSeparator(const wxString& path);

// The extension of a pattern: its leading "*" and "." removed ("*.jpg" -> "jpg").
wxString PatternExtension(const wxString& pattern);

// The path in the same folder named sub-category + number + "." + extension.
// counter gives the number and goes up by one; while the name is taken it
// goes up again and is tried as the number (1 taken: 3 is tried next).
wxString NextNumberedPath(const wxString& path, const wxString& subcategory, const wxString& extension,
                          int& counter, const std::function<bool(const wxString&)>& taken);

}  // namespace itemrename

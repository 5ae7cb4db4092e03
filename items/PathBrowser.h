#pragma once
// What the path browser lists, apart from any window: the file system roots
// (the root folder and the mount points), and below the one that holds the
// starting folder, that folder and its ancestors, indented one step each.
#include "platform/StringList.h"

#include <vector>

namespace pathbrowser {

struct Line
{
    wxString text;
    int indent = 0;   // 0: a root (the root folder or a mount point)
};

// The mount points of a mounts table (/proc/self/mounts: device, mount
// point, ... per line; blanks in names written as \040), "/" first, then the
// others sorted, each once.
StringList ParseMounts(const wxString& table);

// The roots as lines, and the path's folders inserted below the deepest root
// that holds it. selected: the deepest inserted line (the root's when the
// path is the root itself), -1 when no root holds the path.
std::vector<Line> LinesFor(const StringList& roots, const wxString& path, int& selected);

// The path of line index: the nearest root above it (or itself) joined with
// the folder lines from there down to it; "" for no line.
wxString PathOf(const std::vector<Line>& lines, int index);

}  // namespace pathbrowser

/*
 * Builds the browser's indented list from a mounts table and turns a chosen line back into a path.
 * ParseMounts supplies the roots, LinesFor inserts the starting path's folders below one of them,
 * and PathOf reads the indents to join them again. PathOf therefore relies on folder lines
 * following their root directly, from the top down.
 */
#include "items/PathBrowser.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace pathbrowser {

namespace {
// Mount tables write blanks, TABs, line ends and backslashes as \ooo.
wxString Unescape(const wxString& field)
{
    wxString out;
    for (size_t i = 0; i < field.length(); ++i) {
        // A backslash counts as an escape only with three more characters behind it that read as
        // octal: "\040" becomes a blank. Otherwise it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.length()) {
            const wxString digits = field.Mid(i + 1, 3);
            long code = 0;
            if (digits.length() == 3 && digits.ToLong(&code, 8)) {
                out << wxUniChar(static_cast<unsigned>(code));
                i += 3;
                continue;
            }
        }
        out << field[i];
    }
    return out;
}

bool Holds(const wxString& root, const wxString& path)
{
    // The general test would look for "//" here. For other roots the added "/" keeps "/mnt/a" from
    // holding "/mnt/ab".
    if (root == "/")
        return path.StartsWith("/");
    return path == root || path.StartsWith(root + "/");
}
}  // namespace

StringList ParseMounts(const wxString& table)
{
    StringList points;
    wxStringTokenizer lines(table, "\n");
    while (lines.HasMoreTokens()) {
        wxStringTokenizer fields(lines.GetNextToken(), " \t");
        if (!fields.HasMoreTokens())
            continue;
        // The device field is passed over.
        fields.GetNextToken();
        if (!fields.HasMoreTokens())
            continue;
        const wxString point = Unescape(fields.GetNextToken());
        if (point.StartsWith("/") && point != "/")
            points.push_back(point);
    }
    std::sort(points.begin(), points.end());
    // unique drops only neighbouring duplicates, so the sort has to come first. "/" was left out
    // above and is put in front afterwards.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    points.insert(points.begin(), "/");
    return points;
}

std::vector<Line> LinesFor(const StringList& roots, const wxString& path, int& selected)
{
    std::vector<Line> lines;
    int holder = -1;
    size_t holderLength = 0;
    for (const wxString& root : roots) {
        // The longest root wins: "/mnt/d/x" goes below "/mnt/d", not below "/".
        if (Holds(root, path) && (holder < 0 || root.length() > holderLength)) {
            holder = static_cast<int>(lines.size());
            holderLength = root.length();
        }
        lines.push_back({root, 0});
    }
    selected = holder;
    if (holder < 0)
        return lines;
    const wxString rest = path.Mid(holderLength);
    int at = holder;
    int indent = 0;
    wxStringTokenizer parts(rest, "/");
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        // Below a root such as "/mnt/d" the rest starts with "/", which yields an empty first
        // piece.
        if (part.empty())
            continue;
        ++at;
        // Roots "/" and "/mnt/d" with path "/home/u" give "/", "home" (1), "u" (2), "/mnt/d", and
        // selected is 2.
        lines.insert(lines.begin() + at, Line{part, ++indent});
    }
    selected = at;
    return lines;
}

wxString PathOf(const std::vector<Line>& lines, int index)
{
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return wxString();
    int root = index;
    while (root > 0 && lines[static_cast<size_t>(root)].indent > 0)
        --root;
    wxString path = lines[static_cast<size_t>(root)].text;
    for (int i = root + 1; i <= index; ++i) {
        // The root "/" already ends in a slash; adding one would give "//home".
        if (!path.EndsWith("/"))
            path << '/';
        path << lines[static_cast<size_t>(i)].text;
    }
    return path;
}

}  // namespace pathbrowser

#include "platform/PathUtil.h"

namespace platform {

wxString NativePath(const wxString& storedPath)
{
    // Wide literals: a narrow one is converted on every call, and every item
    // file looked at asks this.
    wxString native(storedPath);
    native.Replace(L"\\", L"/");
    return native;
}

bool IsAbsolutePath(const wxString& path)
{
    // Wide literals: a narrow one is converted on every call, and every item
    // added asks this.
    return (!path.empty() && path[0] == L'/') || path.find(L":\\") != wxString::npos;
}

bool IsPathSeparator(wxUniChar c)
{
    return c == '\\' || c == '/';
}

int LastSeparator(const wxString& path)
{
    for (size_t i = path.length(); i > 0; --i) {
        if (IsPathSeparator(path[i - 1]))
            return static_cast<int>(i - 1);
    }
    return wxNOT_FOUND;
}

wxString FileNamePart(const wxString& path)
{
    int pos = LastSeparator(path);
    return pos == wxNOT_FOUND ? path : path.Mid(static_cast<size_t>(pos) + 1);
}

wxString FolderPart(const wxString& path)
{
    int pos = LastSeparator(path);
    return pos == wxNOT_FOUND ? wxString() : path.Left(static_cast<size_t>(pos));
}

wxString JoinStoredPath(const wxString& folder, const wxString& name)
{
    if (folder.empty() || IsPathSeparator(folder.Last()))
        return folder + name;
    return folder + "\\" + name;
}

}

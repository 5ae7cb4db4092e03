/*
 * Sorts a linked path into a group by its lower-cased extension. ClassifyLinkedFile, IsPluginFile
 * and IsKeptPicture share Extension, which gives an empty text wherever ExtensionDot turns the dot
 * down.
 */
#include "catalog/LinkedFileType.h"

#include "platform/PathUtil.h"

#include <initializer_list>

namespace catalog {

namespace {

bool IsOneOf(const wxString& extension, std::initializer_list<const char*> kinds)
{
    for (const char* kind : kinds)
        if (extension == kind)
            return true;
    return false;
}

wxString Extension(const wxString& path)
{
    const int dot = ExtensionDot(path);
    return dot == wxNOT_FOUND ? wxString() : path.Mid(static_cast<size_t>(dot));
}

}

int ExtensionDot(const wxString& path)
{
    const int dot = path.Find('.', true);
    // In "a.txt" the last dot stands at 1 and is refused, in "ab.txt" at 2 and is taken. A dot
    // before the last separator belongs to a folder.
    if (dot == wxNOT_FOUND || dot <= 1 || dot < platform::LastSeparator(path))
        return wxNOT_FOUND;
    return dot;
}

LinkedFileGroup ClassifyLinkedFile(const wxString& path)
{
    const wxString extension = Extension(path).Lower();
    if (extension.empty())
        return LinkedFileGroup::None;
    if (IsOneOf(extension, {".bmp", ".jpg", ".gif", ".png", ".jpeg"}))
        return LinkedFileGroup::Picture;
    if (IsOneOf(extension, {".txt", ".bat", ".ini"}))
        return LinkedFileGroup::Text;
    if (IsOneOf(extension, {".htm", ".html", ".tif", ".tiff", ".art", ".au", ".aiff", ".xbm", ".avi", ".ppt",
                            ".mp3", ".mpg", ".rtf", ".doc", ".ipx", ".mid"}))
        return LinkedFileGroup::Document;
    return LinkedFileGroup::Other;
}

bool IsPluginFile(const wxString& path) { return Extension(path).Lower() == ".ipx"; }

bool IsKeptPicture(const wxString& path)
{
    // Compared without Lower, so ".Jpg" gives false here although ClassifyLinkedFile calls it a
    // Picture.
    return IsOneOf(Extension(path), {".bmp", ".jpg", ".gif", ".JPG", ".BMP", ".png", ".PNG", ".jpeg", ".JPEG"});
}

}

/*
 * Derives plate pictures and page names from item paths by searching and cutting their text. The
 * plate lookup walks one fixed table and lets the first matching row decide. An item's page name
 * is cut from the last part of its path and then goes through SafeFileName, so characters taken
 * over from the item cannot add a folder to it.
 */
#include "pages/PageNames.h"

#include "platform/PathUtil.h"

#include <initializer_list>
#include <optional>

namespace pages {

wxString ExtractFileName(const wxString& path) { return platform::FileNamePart(path); }

namespace {

struct PlateRow
{
    std::initializer_list<const char*> types;
    const char* plate;
    // The non-picture rows count a type text only after the path's first
    // character; the picture row counts it anywhere.
    std::size_t from;
    // The table that has this row; none: both.
    std::optional<PlateTable> only;
};

// Order matters: "a.doc.zip" gets plateword.jpg, because the word rows stand before the zip row.
// Pictures come last, with an empty plate.
const PlateRow kPlateRows[] = {
    {{".doc", ".DOC", ".txt", ".pps", ".xls", ".rtf", ".Rtf"}, "plateword.jpg", 1, PlateTable::Creator},
    {{".doc", ".DOC", ".txt", ".rtf", ".Rtf"}, "plateword.jpg", 1, PlateTable::Viewer},
    {{".pdf", ".PDF", ".Pdf"}, "platepdf.jpg", 1, {}},
    {{".qt", ".qtv", ".QTR", ".co", ".swf", ".swi", ".asf", ".ASF", ".ram", ".avi", ".AVI", ".mov",
      ".MOV", ".mpg", ".mp3", ".MP3"},
     "platemedia.jpg", 1, {}},
    {{".zip", ".ZIP"}, "platezip.jpg", 1, {}},
    {{".exe"}, "plateexe.jpg", 1, {}},
    {{".jpg", ".JPG", ".TIF", ".tif", ".BMP", ".gif", ".GIF", ".bmp", ".png", ".PNG", ".jpeg", ".JPEG"}, "", 0, {}},
};

bool IsUnsafeNameChar(wxUniChar c)
{
    static const wxString kUnsafe = "/\\:*?\"<>|";
    const wxUint32 code = c.GetValue();
    return code < 0x20 || code == 0x7F || kUnsafe.Find(c) != wxNOT_FOUND;
}

}  // namespace

wxString GetFileTypePlate(const wxString& path, PlateTable table)
{
    for (const PlateRow& row : kPlateRows) {
        if (row.only && *row.only != table)
            continue;
        // The text need not end the path, so ".doc" also matches "a.docx".
        for (const char* type : row.types)
            if (path.find(type, row.from) != wxString::npos)
                return row.plate;
    }
    return "plateother.jpg";
}

wxString SafeFileName(const wxString& name)
{
    // Returns early because the test of safe[0] below needs at least one character.
    if (name.empty())
        return wxString();
    wxString safe;
    safe.reserve(name.length());
    for (wxUniChar c : name)
        safe += IsUnsafeNameChar(c) ? wxUniChar('_') : c;
    // No hidden files (".htaccess" would steer the web server), and so no
    // "." or "..".
    if (safe[0] == '.')
        safe[0] = '_';
    return safe;
}

wxString ItemOwnPageName(const wxString& itemPath)
{
    const wxString file = ExtractFileName(itemPath);
    // The first dot ends the stem: "a.b.jpg" gives "a.b" + "a" + "a" + ".htm", so "a.baa.htm".
    const std::size_t dot = file.find('.');
    const wxString stem = dot == wxString::npos ? wxString() : file.Left(dot);
    return SafeFileName(file.Left(3) + file.Left(1) + stem + ".htm");
}

}  // namespace pages

/*
 * Holds the table of predefined backgrounds and builds the HTML that previews one.
 * BackgroundPreviewPageText passes the picture's path through PictureUrl, so the address is
 * escaped before it goes into the quoted background attribute.
 */
#include "design/BackgroundPictures.h"

#include "platform/ResourcePath.h"

#include <wx/filename.h>
#include <wx/filesys.h>

namespace design {

const std::array<BackgroundPicture, kBackgroundCount>& PredefinedBackgrounds()
{
    // The array size is fixed by kBackgroundCount: a surplus entry does not compile, but a missing
    // one leaves null pointers at the end, so change the count together with the table. Identify
    // an entry by its position, not its text: "Gray Rock" is back12.gif at index 11 and back26.gif
    // at index 25.
    static const std::array<BackgroundPicture, kBackgroundCount> table = {{
        {"Off white", "pback1.jpg"},       {"Purple Wall", "pback2.jpg"},    {"Sky Blue Wall", "pback3.jpg"},
        {"Pink-Orange Wall", "pback4.jpg"}, {"Cream Wall", "pback5.jpg"},    {"Green Wall", "pback6.jpg"},
        {"Dark Mix", "back7.gif"},         {"Blue Marble", "back8.gif"},     {"Brush Autumn", "back9.gif"},
        {"Metal Scapes", "back10.gif"},    {"Gray Aluminum", "back11.gif"},  {"Gray Rock", "back12.gif"},
        {"Dark Green Wall", "back13.gif"}, {"Yellow Red Marble", "back14.gif"}, {"Lavender Wall", "back15.gif"},
        {"Lavender Swirl", "back16.gif"},  {"Weave", "back17.gif"},          {"Color Dots", "back18.gif"},
        {"Painted Wall", "back19.gif"},    {"Olive Marble", "back20.gif"},   {"Pink Fabric", "back21.gif"},
        {"Purple Bricks", "back22.gif"},   {"Water Drops", "back23.gif"},    {"Red Wall", "back24.gif"},
        {"Red Marble", "back25.gif"},      {"Gray Rock", "back26.gif"},      {"Blue Wall", "back27.gif"},
        {"Yellow Wall", "back28.gif"},     {"Brown Weave", "back29.gif"},
    }};
    return table;
}

wxString BackgroundFolder()
{
    return MoxResourcePath("templates");
}

wxString PictureUrl(const wxString& picturePath)
{
    // A path of this system becomes a proper file address (blanks, quotes
    // and '#' escaped, so the text cannot leave the attribute); any other
    // text goes in as the user gave it, its quotes escaped.
    if (wxFileName(picturePath).IsAbsolute())
        return wxFileSystem::FileNameToURL(wxFileName(picturePath));
    wxString text = picturePath;
    text.Replace("\"", "%22");
    return "file:///" + text;
}

wxString BackgroundPreviewPageText(const wxString& picturePath, const wxString& body)
{
    // The white page colour shows where the picture is transparent or cannot be loaded. The body
    // is inserted as HTML, so it may carry markup.
    return "<html><body bgcolor=\"#FFFFFF\" background=\"" + PictureUrl(picturePath) + "\">" + body + "</html>";
}

}  // namespace design

/*
 * Sorts file paths into groups by the extension of the file name, whatever the folders are called.
 * The first test covers the group of a path, the second the narrower checks for kept pictures and
 * plugin files and the position of the extension's dot.
 */
#include "catalog/LinkedFileType.h"

#include <gtest/gtest.h>

using catalog::LinkedFileGroup;

TEST(LinkedFileType, GroupFollowsTheFileNamesExtension)
{
    // With several dots in the name the last one counts: list.pdf.html is a Document by its html,
    // not Other by its pdf.
    const struct
    {
        const char* path;
        LinkedFileGroup group;
    } cases[] = {
        {"/pics/ring.jpg", LinkedFileGroup::Picture},
        {"/pics/ring.JPG", LinkedFileGroup::Picture},
        {"/pics/ring.GIF", LinkedFileGroup::Picture},
        {"C:\\pics\\ring.bmp", LinkedFileGroup::Picture},
        {"Data\\ring.gif", LinkedFileGroup::Picture},
        {"/pics/ring.png", LinkedFileGroup::Picture},
        {"/pics/ring.PNG", LinkedFileGroup::Picture},
        {"/pics/ring.jpeg", LinkedFileGroup::Picture},
        {"/docs/readme.txt", LinkedFileGroup::Text},
        {"/docs/setup.ini", LinkedFileGroup::Text},
        {"/docs/run.bat", LinkedFileGroup::Text},
        {"/docs/page.htm", LinkedFileGroup::Document},
        {"/docs/page.HTML", LinkedFileGroup::Document},
        {"/docs/scan.tif", LinkedFileGroup::Document},
        {"/docs/song.mp3", LinkedFileGroup::Document},
        {"/docs/model.IPX", LinkedFileGroup::Document},
        {"/docs/offer.pdf", LinkedFileGroup::Other},
        {"/docs/sheet.xls", LinkedFileGroup::Other},
        // A folder with dots decides nothing: the file name's extension does.
        {"/home/a.jpg.d/notes.txt", LinkedFileGroup::Text},
        {"/home/v1.2/ring.jpg", LinkedFileGroup::Picture},
        {"/home/v1.txt/readme", LinkedFileGroup::None},
        {"/home/a.b/list.pdf.html", LinkedFileGroup::Document},
        // A "." at position 0 or 1 is no extension.
        {".jpg", LinkedFileGroup::None},
        {"a.jpg", LinkedFileGroup::None},
        {"ab.jpg", LinkedFileGroup::Picture},
        {"/docs/noextension", LinkedFileGroup::None},
        {"", LinkedFileGroup::None},
    };
    for (const auto& c : cases) {
        // Names the failing row, since the one check below serves the whole table.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(catalog::ClassifyLinkedFile(c.path), c.group);
    }
}

TEST(LinkedFileType, KeptPicturesAndPluginFiles)
{
    // Case matters here: JPG and BMP pass in capitals, GIF and the mixed Jpg do not, though
    // ring.GIF still groups as a Picture above.
    for (const char* kept : {"/p/a.jpg", "/p/a.JPG", "/p/a.bmp", "/p/a.BMP", "/p/a.gif", "/p/a.png", "/p/a.jpeg"})
        EXPECT_TRUE(catalog::IsKeptPicture(kept)) << kept;
    // An upper-case GIF page is written again each time it is asked for.
    for (const char* fresh : {"/p/a.GIF", "/p/a.Jpg", "/p/a.tif", "/p.jpg/a"})
        EXPECT_FALSE(catalog::IsKeptPicture(fresh)) << fresh;

    EXPECT_TRUE(catalog::IsPluginFile("/m/model.ipx"));
    EXPECT_TRUE(catalog::IsPluginFile("/m/model.IPX"));
    EXPECT_FALSE(catalog::IsPluginFile("/m.ipx/model"));
    // Counted from 0, the dot before txt is at 6; the one at 2 belongs to the folder.
    EXPECT_EQ(catalog::ExtensionDot("/a.b/c.txt"), 6);
    // The only dot stands before the last separator, so there is no extension to find.
    EXPECT_EQ(catalog::ExtensionDot("/a.b/c"), wxNOT_FOUND);
}

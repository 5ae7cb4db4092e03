/*
 * Turns the stored names of introductions and backgrounds into files of the catalog, and builds
 * the HTML page for a picture. IsTitleScreen tells whether TitleScreenFile or IntroPictureFile is
 * the right lookup for an introduction. The file lookups all end in CatalogFile, which matches
 * names on the disk.
 */
#include "viewer/IntroPage.h"

#include "pages/PageText.h"
#include "platform/PathUtil.h"
#include "viewer/ItemOpening.h"

namespace viewer {

bool IsTitleScreen(const wxString& intro)
{
    return HoldsAfter(intro, {".swf", ".htm", ".mov", ".qt"}, 0);
}

wxString TitleScreenFile(const wxString& catalogFolder, const wxString& intro)
{
    // A page keeps its stored folders, so "\Data\intro.htm" is looked for in "Data"; a movie
    // stored as "\Data\intro.swf" is looked for as "intro.swf" in the root.
    if (HoldsAfter(intro, {".htm"}, 0))
        return CatalogFile(catalogFolder, intro);
    return CatalogFile(catalogFolder, platform::FileNamePart(intro));
}

wxString IntroPictureFile(const wxString& catalogFolder, const wxString& intro)
{
    return CatalogFile(catalogFolder, "Data\\" + platform::FileNamePart(intro));
}

wxString CompanyBackgroundFile(const wxString& catalogFolder, const wxString& stored)
{
    // "C:\Shop\about.jpg" becomes "Data\about.jpg", while a relative path keeps the folders it was
    // stored with.
    if (IsAbsoluteCatalogPath(stored))
        return CatalogFile(catalogFolder, "Data\\" + platform::FileNamePart(stored));
    return CatalogFile(catalogFolder, stored);
}

wxString PicturePageText(const wxString& picturePath, int width, int height)
{
    wxString page;
    page << "<html> <head>    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">    "
            "<meta name=\"Author\" content=\"YOL\"> <meta name=\"GENERATOR\" content=\"Mozilla/4.79 [en] "
            "(WinXP; U) [Netscape]\"> "
         << "<title>ltest</title> </head>    <body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#0000EE\" "
            "vlink=\"#551A8B\" alink=\"#FF0000\"> "
         << " <img SRC=\"" << pages::AttributePath(picturePath) << "\" BORDER=0 "
         << "height=" << wxString::Format("%d", height) << " width=" << wxString::Format("%d", width)
         << "><br><br>"
         << " <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> ";
    return page;
}

}  // namespace viewer

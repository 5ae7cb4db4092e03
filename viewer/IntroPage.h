#pragma once
// The catalog's introduction (a title screen or a picture), the simple
// picture page that shows an introduction picture, and the files of the
// company pages' backgrounds. Every file named by the catalog is looked for
// inside the catalog's folder; a name that would leave it finds nothing.
#include <wx/string.h>

namespace viewer {

// The names of the pane's links under which the picture page is copied too.
inline constexpr const char* kPicturePageCopies[] = {"ZoomIn",    "ZoomOut",  "addcart",  "PageIndex",
                                                     "FirstPage", "PrevPage", "NextPage", "LastPage"};

// Whether the catalog's introduction ("\Data\" and a name) is a title
// screen: ".swf", ".htm", ".mov" or ".qt" after its first character. Any
// other text names a picture.
bool IsTitleScreen(const wxString& intro);

// The title screen's file in the catalog at catalogFolder (a native folder
// ending in "/"): a page where the catalog names it, a movie by its own name
// in the catalog's root. "" when the name would leave the folder.
wxString TitleScreenFile(const wxString& catalogFolder, const wxString& intro);

// The introduction picture: its own name in the catalog's "Data" folder.
wxString IntroPictureFile(const wxString& catalogFolder, const wxString& intro);

// A company page's background as the catalog stores it: a catalog path
// ("Data\about.jpg") inside the catalog, an absolute one (the seller's own
// disk) by its own name in the "Data" folder, where publishing put it.
// "" when the name would leave the folder.
wxString CompanyBackgroundFile(const wxString& catalogFolder, const wxString& stored);

// The picture page: the picture at its size (width and height in pixels)
// on a white page titled "ltest".
wxString PicturePageText(const wxString& picturePath, int width, int height);

}  // namespace viewer

#pragma once
// The viewer's page files in the temporary folder: the ring of eleven page
// files through which the reader can step back, the list page, the two
// files of the navigation frameset, the start page the pane shows first, and
// the safe writing of a page there.
#include <wx/string.h>

namespace viewer {

// File names inside the temporary folder (no folder part).
inline constexpr const char* kListPageName = "htmViewx.html";
inline constexpr const char* kPrintPageName = "htmView.html";
inline constexpr const char* kNavigationPageName = "myNav.html";
inline constexpr const char* kFramesetPageName = "HTMLFRAME.html";

// The ring "htmView0.html" to "htmView10.html". The counter starts at 0, so
// the first page written is number 1; it wraps from 10 to 0 going forward and
// never going back, and nothing resets it.
class PageRing
{
public:
    static constexpr int kLast = 10;
    // Advances the counter, then names its file: "/htmView" + counter + ".html".
    wxString NextPageFileName();
    wxString CurrentPageFileName() const;
    // Lowers the counter unless it is 0, then names its file.
    wxString PreviousPageFileName();
    int Index() const { return m_pageFileIndex; }

private:
    int m_pageFileIndex = 0;
};

// The navigation page of the frameset's top frame: exactly "<html></html>".
wxString NavigationPageText();
// The frameset: a 43-pixel top frame with the navigation page and the main
// frame with the list page, both named by their plain paths in tempFolder.
wxString FramesetPageText(const wxString& tempFolder);

// Writes a page file in ISO-8859-1 (other characters as numeric
// references). In the process's own temporary folder the file is replaced
// in one step (a link there is replaced, never followed); in a folder others
// can write to, whatever stands at the name
// (a link someone planted, say) is removed first and the file is made anew,
// never opened through a link. False with the reason when it fails.
bool WritePageFile(const wxString& path, const wxString& page, wxString* reason = nullptr);

// Writes a page into the ring's next file in tempFolder (the counter
// advances also when the write fails); path receives the file's path.
bool WriteRingPage(PageRing& ring, const wxString& tempFolder, const wxString& page, wxString& path,
                   wxString* reason = nullptr);

// Copies a page file over another the same way; false when either name is
// empty or the copy fails.
bool CopyPageFile(const wxString& from, const wxString& to);

// What the start page depends on.
struct StartPageState
{
    // The folder the viewer runs in: "/" is the root (a catalog disc).
    wxString currentFolder;
    wxString tempFolder;
    bool introPageShown = false;
    bool hasTitleScreen = false;
    wxString titleScreenPath;
    bool framesetMode = false;
};

// The address the pane starts on, "" when it keeps what it shows (a catalog
// at the root whose introduction page was shown). Run from the root: the
// print page or the title screen, never the frameset. Run from a folder: the
// list page once the introduction page was shown, else the print page; the
// frameset in frameset mode; the title screen wins over both.
wxString StartPageAddress(const StartPageState& state);

}  // namespace viewer

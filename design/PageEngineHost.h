#pragma once
// What the page engine needs of the program around it: the main view's page
// state, the records' item writer and, while a tool window shows the engine,
// its messages. A windowless engine (the formatted-page export, a test)
// keeps the defaults.
#include "platform/StringList.h"

// The colours of a tool's header band.
struct BandColour
{
    int red, green, blue;
};
inline constexpr BandColour kBandNormal{100, 182, 254};
inline constexpr BandColour kBandWarning{255, 0, 50};
inline constexpr BandColour kBandEnd{200, 0, 50};
inline constexpr BandColour kBandConfirm{0, 255, 100};

// Where a formatted page's number stands: its distance from the top, the
// side odd pages put it on (even pages the other) and the layer's width on
// odd and on even pages.
struct PageNumberPlace
{
    int top;
    bool oddOnRight;
    int oddWidth, evenWidth;
};
// The creator's pages: below the page, odd pages on the right.
inline constexpr PageNumberPlace kCreatorNumberPlace{900, true, 720, 650};

class PageEngineHost
{
public:
    virtual ~PageEngineHost() = default;

    // ---- The main view
    // The view's page list, which the engine writes back; nullptr for none.
    virtual StringList* ViewPageList() { return nullptr; }
    virtual void SetCurrentPageNumber(long) {}
    virtual bool PrintPageNumbers() const { return true; }
    virtual void SetCurrentItemKey(const wxString&) {}
    virtual void SetDisplayKind(const wxString&) {}
    // The folder of the preview pages; the pane is told to show a page.
    virtual wxString TempFolder() const { return wxString(); }
    virtual void ShowPreviewFile(const wxString&) {}

    // ---- How the program's pages differ
    virtual PageNumberPlace NumberPlace() const { return kCreatorNumberPlace; }
    // The font of a header that names none of its own.
    virtual wxString HeaderFontFace() const { return "Verdana"; }
    // False: only item and blank lines after the style line fill slots.
    // True: every line of the page after its style line does, header lines
    // included (the viewer reads the published list so).
    virtual bool HeaderLinesFillSlots() const { return false; }
    // An entry's path as its records' owner names it, and as the file its
    // layer shows.
    virtual wxString ItemKeyPath(const wxString& path) { return path; }
    virtual wxString ItemFilePath(const wxString& path) { return path; }

    // ---- The tool's window
    virtual void ShowAlert(const wxString&) {}
    virtual void ShowBand(const wxString&, const wxString&, BandColour) {}
    virtual void ShowStatus(const wxString&) {}
    // The current page changed: the tool shows its number and its entries.
    virtual void ShowCurrentPage() {}
    // A file could not be written; reason is the system's own text.
    virtual void ShowFileError(const wxString&, const wxString&) {}
};

// The HTML of one item inside a layer, and the item pages the export writes
// beside the formatted pages.
class PageItemWriter
{
public:
    virtual ~PageItemWriter() = default;
    // The item laid out in a display style ("Style 1".."Style 6"; one blank
    // for any other name).
    virtual wxString FormatItemInStyle(const wxString& style, const wxString& path, const wxString& description,
                                       const wxString& keywords) = 0;
    // Writes the item page of one entry into the export folder and copies
    // its item file beside it.
    virtual void ExportItemPage(const wxString& entryText) = 0;
};

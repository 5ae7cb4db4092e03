#pragma once
// Printing the catalog's formatted pages: the run that asks how to print,
// then steps the page engine page by page and prints each page shown, with
// a progress window, the notices of a run and its pauses. The program around
// it (dialogs, progress window, page engine, printer) is reached through
// FormattedPrintHost, so the order of the steps is testable without a
// window or a printer.
//
// Where the steps cannot go on, the run ends and says so: a page that the
// engine will not step to (an item without a size, no next page) or that the
// printer refuses stops the run at that page; From is taken as at least 1,
// To as at most the last page, and the odd and even runs end at To.
#include <wx/string.h>

#include <memory>

namespace formattedprint {

// What became of one page sent to the printer.
enum class PageResult
{
    Done,
    Refused,
    Cancelled
};

// What the "Print Settings" dialog left.
struct Settings
{
    int mode = 1;      // 1 all pages, 2 current page only, 3 from page to page
    wxString from, to;
    int duplex = 0;    // 0 odd and even, 1 odd pages only, 2 even pages only
};

// The progress window of a run: open while the object lives.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual void SetRange(int lower, int upper, int step) = 0;
    virtual void SetText(const wxString& text) = 0;
    virtual void StepIt() = 0;
    // Handles waiting events; Escape and the Cancel button cancel.
    virtual void PeekAndPump() = 0;
    virtual bool IsCancelled() const = 0;
};

class FormattedPrintHost
{
public:
    virtual ~FormattedPrintHost() = default;

    // ---- The page engine; no engine: no formatted pages to print.
    virtual bool HasPageEngine() = 0;
    virtual long GetLastPageNumber() = 0;
    virtual long GetCurrentPage() = 0;
    virtual void SetCurrentPage(long page) = 0;
    // Steps to the next page and shows it; the current page stays where it
    // was when the engine refuses.
    virtual void OnNextPage() = 0;

    // ---- The program
    // "Print Settings" with the caption and the To text; false unless OK.
    virtual bool AskPrintSettings(const wxString& caption, const wxString& to, Settings& settings) = 0;
    // The print preview of the page shown (print current page only).
    virtual void PreviewShownPage() = 0;
    virtual void SetDisplayKind(const wxString& kind) = 0;
    // The message dialog.
    virtual void Alert(const wxString& text) = 0;
    // The standard message box with an OK button.
    virtual void MessageBox(const wxString& text) = 0;
    virtual std::unique_ptr<Progress> OpenProgress(const wxString& caption) = 0;
    // A pause between pages that keeps the windows responsive.
    virtual void Pause(int milliseconds) = 0;
    // Prints the page the pane shows, without a dialog.
    virtual PageResult PrintShownPage() = 0;
};

// The texts of the run.
extern const char* const kProgressCaption;
extern const char* const kToBelowFromMessage;
extern const char* const kAllPagesNotice;
extern const char* const kEvenPagesNotice;
extern const char* const kOddPagesNotice;
extern const char* const kCanceledMessage;
// The caption of the settings dialog for the last page number.
wxString SettingsCaption(long lastPage);
// The message of a run stopped before the page: the engine would not show it
// (shown == false) or the printer refused it.
wxString StoppedMessage(long page, bool shown);

// The milliseconds waited before each page and after its print command.
constexpr int kPagePause = 500;

// Runs the whole print of formatted pages.
void PrintFormattedPages(FormattedPrintHost& host);

}  // namespace formattedprint

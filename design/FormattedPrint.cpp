/*
 * Asks for the print settings, turns them into a page range and an odd, even or full run, and
 * steps the host's engine through it. PrintFormattedPages places the engine one page before the
 * range; PrintRun then moves on, prints the pages that match and reports how it ended. The
 * engine's current page is the loop's only position, so the host must move it forward on success
 * and leave it alone on refusal.
 */
#include "design/FormattedPrint.h"

#include <algorithm>
#include <climits>

namespace formattedprint {

const char* const kProgressCaption = "Printing Formatted Catalog Pages...";
const char* const kToBelowFromMessage = "The 'To' page can not be smaller than the 'From' page\n"
                                        "in the Print from Page selection.  MOX will reset these page values.";
const char* const kAllPagesNotice = "You are about to all pages in sequence.\n"
                                    "This will take a few minutes to print all the pages.\n";
const char* const kEvenPagesNotice = "You are about to print even number pages of your catalog.\n"
                                     "Make sure that you turn the pages over before continuing.\n\n"
                                     "NOTE: You should print the odd number pages first.\n";
const char* const kOddPagesNotice =
    "You are about to print odd number pages of your catalog.\n"
    "Make sure that you turn the pages over before continuing.\n"
    "NOTE: After printing these page turn the papers over to print the even number pages.\n";
const char* const kCanceledMessage = "Printing Canceled";

wxString SettingsCaption(long lastPage)
{
    return lastPage > 1 ? wxString::Format("Print All %ld Pages.", lastPage) : wxString("Print the 1 catalog page.");
}

// With shown true the text says that the page could not be made ready, as PrintRun reports when
// the engine does not step on; with false it says that the printer refused the page.
wxString StoppedMessage(long page, bool shown)
{
    return shown ? wxString::Format("Printing stopped before page %ld: that page could not be made ready "
                                    "(an item without its size on the page, or no such page).\n"
                                    "The pages before it were printed.",
                                    page)
                 : wxString::Format("Printing stopped at page %ld: the printer did not take the page.\n"
                                    "The pages before it were printed.",
                                    page);
}

namespace {

// The leading digits of a text as a number; 0 without any.
long LeadingNumber(const wxString& text)
{
    long n = 0;
    for (wxUniChar c : text) {
        if (c < '0' || c > '9')
            break;
        // Stops at LONG_MAX instead of overflowing. "12a" gives 12, while "-3" and " 5" give 0
        // because their first character is no digit.
        n = n > (LONG_MAX - 9) / 10 ? LONG_MAX : n * 10 + (c - '0');
    }
    return n;
}

enum class Outcome
{
    Finished,
    Cancelled,
    Stopped
};

// Which pages of a run are printed.
enum class Pages
{
    All,
    Odd,
    Even
};

// Steps from the engine's current page up to the last page, printing each
// page that the run takes.
Outcome PrintRun(FormattedPrintHost& host, Progress& progress, long last, Pages pages, const char* notice)
{
    const long lastPage = host.GetLastPageNumber();
    bool noticeShown = false;
    auto cancelled = [&] {
        host.MessageBox(kCanceledMessage);
        return Outcome::Cancelled;
    };
    // Skipped pages are stepped through too. An odd run from 3 to 6 starts at 2, prints 3, passes
    // 4, prints 5, passes 6 and ends.
    while (host.GetCurrentPage() < last) {
        const long before = host.GetCurrentPage();
        host.OnNextPage();
        const long page = host.GetCurrentPage();
        // A page number that did not grow means the engine refused the step; without this test the
        // loop would never end.
        if (page <= before) {
            host.Alert(StoppedMessage(before + 1, true));
            return Outcome::Stopped;
        }
        if ((pages == Pages::Odd && page % 2 == 0) || (pages == Pages::Even && page % 2 != 0))
            continue;
        host.Pause(kPagePause);
        // Waiting events are handled before the test, so that a Cancel pressed during the pause or
        // while the engine stepped counts before this page is printed.
        progress.PeekAndPump();
        if (progress.IsCancelled())
            return cancelled();
        // The notice waits for the first page that is really printed, so a run without a matching
        // page shows none.
        if (!noticeShown) {
            host.Alert(notice);
            noticeShown = true;
        }
        progress.SetText(wxString::Format("Printing page %ld", page));
        // The progress window takes int limits, so a larger page count is cut to INT_MAX.
        progress.SetRange(1, static_cast<int>(std::min<long>(lastPage, INT_MAX)), 1);
        const PageResult result = host.PrintShownPage();
        progress.StepIt();
        progress.PeekAndPump();
        // Cancelling is tested before refusal, so a page that was refused while the user cancelled
        // ends as cancelled, without the printer message. A page already printed is not taken
        // back.
        if (result == PageResult::Cancelled || progress.IsCancelled())
            return cancelled();
        if (result == PageResult::Refused) {
            host.Alert(StoppedMessage(page, false));
            return Outcome::Stopped;
        }
        host.Pause(kPagePause);
    }
    return Outcome::Finished;
}

}  // namespace

void PrintFormattedPages(FormattedPrintHost& host)
{
    // Repeats just for a To below From; the other paths return. Each round starts with fresh
    // settings.
    for (;;) {
        const bool hasEngine = host.HasPageEngine();
        const long lastPage = hasEngine ? host.GetLastPageNumber() : 0;
        Settings settings;
        if (!host.AskPrintSettings(SettingsCaption(lastPage),
                                   hasEngine ? wxString::Format("%ld", lastPage) : wxString(), settings))
            return;
        // The preview needs the display kind "ORDERFORM" while it runs; the catalog kind is put
        // back afterwards. This choice comes before the engine test, so it works without an
        // engine.
        if (settings.mode == 2) {
            host.SetDisplayKind("ORDERFORM");
            host.PreviewShownPage();
            host.SetDisplayKind("CATALOGPAGE");
            return;
        }
        long first = 1;
        long last = lastPage;
        if (settings.mode == 3) {
            first = LeadingNumber(settings.from);
            const long to = LeadingNumber(settings.to);
            // The numbers are compared as entered, before they are limited: From 5 and To 3 asks
            // again, while From 0 and To 99 in a catalog of 12 pages prints 1 to 12.
            if (to < first) {
                host.Alert(kToBelowFromMessage);
                continue;
            }
            first = std::max(first, 1L);
            last = std::min(to, lastPage);
        }
        if (!hasEngine) {
            host.SetDisplayKind("CATALOGPAGE");
            return;
        }
        std::unique_ptr<Progress> progress = host.OpenProgress(kProgressCaption);
        // PrintRun steps before it prints, so the engine starts one page early: for a run from
        // page 1 the current page is set to 0.
        host.SetCurrentPage(first - 1);
        Outcome outcome;
        if (settings.duplex == 1) {
            // The odd pages run in a window of their own.
            std::unique_ptr<Progress> odd = host.OpenProgress(kProgressCaption);
            outcome = PrintRun(host, *odd, last, Pages::Odd, kOddPagesNotice);
        } else if (settings.duplex == 2) {
            outcome = PrintRun(host, *progress, last, Pages::Even, kEvenPagesNotice);
        } else {
            outcome = PrintRun(host, *progress, last, Pages::All, kAllPagesNotice);
        }
        // A cancelled run leaves the display kind as it is; a finished or stopped one sets it to
        // the catalog page.
        if (outcome != Outcome::Cancelled)
            host.SetDisplayKind("CATALOGPAGE");
        return;
    }
}

}  // namespace formattedprint

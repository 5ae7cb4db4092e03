#pragma once
// Printing the page a web view shows, through the engine's own print
// operation: the desktop's print dialog (which has its own preview), the
// desktop's page-setup dialog, a print with the kept settings and no dialog,
// and a print into a PDF file. The page setup and the settings of the last
// print are kept in the settings store, so they last from one run to the
// next.
//
// A print asked for while the view is loading a page waits for that page
// (its loaded event, at most kLoadLimitMs); nothing sleeps.
//
//     PagePrinter printer(webView);
//     webView->LoadURL(url); printer.LoadStarted();
//     printer.Run(PrintCommand::Preview);
#include <wx/string.h>

#include <functional>
#include <memory>

class wxWebView;

namespace platform {

// Where the page setup and the print settings are kept.
extern const char* const kPrintSettingsKey;

enum class PrintCommand
{
    Print,          // the print dialog, then the print
    Preview,        // the same dialog: the desktop's preview is one of its buttons
    PageSetup,      // the page-setup dialog; its choice is kept
    PrintNoPrompt,  // a print with the kept settings, no dialog
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// A page setup in plain terms: the desktop's paper name ("iso_a4",
// "na_letter", ...) and the orientation.
struct PageSetupChoice
{
    wxString paperName;
    bool landscape = false;
};

// The kept page setup; the desktop's default paper, upright, when none is.
PageSetupChoice KeptPageSetup();

// What answers in place of the desktop's dialogs and printers (tests: a
// test cannot answer a desktop dialog, and must never reach a printer).
// printTo: for Print, Preview and PrintNoPrompt, the PDF file to print into
// instead, "" for a cancelled dialog. pageSetup: changes the choice and
// returns true for OK.
struct PrintStandIn
{
    std::function<wxString(PrintCommand)> printTo;
    std::function<bool(PageSetupChoice&)> pageSetup;
};
// Returns the stand-in set before; an empty one brings the desktop back.
PrintStandIn SetPrintStandIn(PrintStandIn standIn);

class PagePrinter
{
public:
    static constexpr int kLoadLimitMs = 10000;

    explicit PagePrinter(wxWebView* view);
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

    // Call right after making the view load a page: what is asked for next
    // waits until that page (the address given, else any) is loaded. Only
    // the end of a load the engine has taken on after the call counts: the
    // engine tells the end of a load cut short under the new address.
    void LoadStarted(const wxString& address = wxString());
    bool IsLoadPending() const;

    // Told once the print has been handed over (or written), cancelled or
    // has failed, with the engine's error text when it failed.
    using Done = std::function<void(PrintOutcome, const wxString& error)>;

    // Runs the command on the page once it is loaded.
    void Run(PrintCommand command, Done done = {});
    // Prints the page into a PDF file with the kept page setup, no dialog.
    // The file is replaced only by a whole PDF: a print that fails leaves
    // an old file as it was and is told as Failed with its reason.
    void PrintToFile(const wxString& pdfPath, Done done = {});

private:
    friend class PrintRun;
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

// Several pages printed where one print dialog said: the first page asks
// (the desktop's print dialog, or the stand-in's printTo for Print), every
// later page goes to the same printer without asking. Pages printed into a
// file end up together in that one file once the run is finished (joined
// with the desktop's pdfunite).
class PrintRun
{
public:
    explicit PrintRun(PagePrinter& printer);
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // Prints the page the view shows, once it is loaded.
    void PrintPage(PagePrinter::Done done);
    // Puts the pages a file took into that file; false, with the reason,
    // when they could not be joined (the first page is then the file).
    bool Finish(wxString* reason = nullptr);

    struct State;

private:
    PagePrinter& m_printer;
    std::shared_ptr<State> m_state;
};

}

#include "platform/ui/PagePrint.h"

#include "platform/SettingsStore.h"
#include "platform/ui/WebViewSetup.h"
#include "tests/support/GuiTest.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/TestEnv.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/webview.h>

#include <gtest/gtest.h>

#include <optional>

#include <csignal>
#include <sys/resource.h>

using platform::PagePrinter;
using platform::PrintCommand;
using platform::PrintOutcome;

namespace {
// A page of the given number of printed pages.
std::string PagesOf(int count)
{
    std::string html = "<html><head><title>pages</title></head><body>";
    for (int i = 1; i <= count; ++i)
        html += std::string(i < count ? "<div style=\"page-break-after: always\">" : "<div>") + "Page " +
                std::to_string(i) + "</div>";
    return html + "</body></html>";
}

class PagePrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::PrepareWebEngine();
        m_frame = new wxFrame(nullptr, wxID_ANY, "Print", wxPoint(20, 20), wxSize(500, 400));
        m_view = wxWebView::New(m_frame, wxID_ANY);
        m_frame->Show();
        m_folder = testenv::NewFolder("print");
    }
    void TearDown() override
    {
        platform::SetPrintStandIn({});
        m_frame->Destroy();
        guitest::Yield(50);
    }

    // Writes the page and has the view load it, as the pane does.
    wxString Load(PagePrinter& printer, const std::string& html, const wxString& name = "page.html")
    {
        const wxString path = m_folder + "/" + name;
        testenv::WriteFile(path, html);
        const wxString url = wxFileSystem::FileNameToURL(wxFileName(path));
        m_view->LoadURL(url);
        printer.LoadStarted(url);
        return path;
    }

    struct Result
    {
        PrintOutcome outcome;
        wxString error;
    };
    // The outcome once the printer has told it.
    std::optional<Result> Await(const std::function<void(PagePrinter::Done)>& start)
    {
        std::optional<Result> result;
        start([&result](PrintOutcome outcome, const wxString& error) { result = Result{outcome, error}; });
        if (!guitest::WaitFor([&] { return result.has_value(); }, 60000))
            return std::nullopt;
        return result;
    }

    wxFrame* m_frame = nullptr;
    wxWebView* m_view = nullptr;
    wxString m_folder;
};
}

TEST_F(PagePrintTest, PrintsThePageIntoAPdfWithItsPageCount)
{
    PagePrinter printer(m_view);
    for (int pages : {1, 3}) {
        Load(printer, PagesOf(pages), wxString::Format("p%d.html", pages));
        const wxString pdf = m_folder + wxString::Format("/out%d.pdf", pages);
        auto result = Await([&](PagePrinter::Done done) { printer.PrintToFile(pdf, done); });
        ASSERT_TRUE(result) << "the print never finished";
        EXPECT_EQ(result->outcome, PrintOutcome::Printed) << result->error;
        EXPECT_EQ(pdfinfo::PageCount(pdf), pages);
    }
}

// A print into an existing PDF that cannot be finished: the disk fills up
// (a file size limit stands in for it, set before the view starts its
// engine so both the program and the engine have it), or the folder is
// gone. The old file stays as it was, no temporary file is left, and the
// reason is told.
TEST_F(PagePrintTest, AFailedPrintLeavesTheOldPdfAsItWas)
{
    const wxString pdf = m_folder + "/kept.pdf";
    testenv::WriteFile(pdf, "%PDF-1.4 the old print %%EOF");
    const std::string text(3000, 'x');
    const std::string page = "<html><body><p>" + text + "</p><p>" + text + "</p></body></html>";

    struct rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit full = before;
    full.rlim_cur = 100;   // less than any PDF
    void (*signalBefore)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    std::optional<Result> result;
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Full disk", wxPoint(40, 40), wxSize(500, 400));
        wxWebView* view = wxWebView::New(frame, wxID_ANY);
        frame->Show();
        PagePrinter printer(view);
        const wxString path = m_folder + "/full.html";
        testenv::WriteFile(path, page);
        const wxString url = wxFileSystem::FileNameToURL(wxFileName(path));
        view->LoadURL(url);
        printer.LoadStarted(url);
        result = Await([&](PagePrinter::Done done) { printer.PrintToFile(pdf, done); });
        frame->Destroy();
        guitest::Yield(50);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, signalBefore);
    ASSERT_TRUE(result) << "the print never finished";
    EXPECT_EQ(result->outcome, PrintOutcome::Failed);
    EXPECT_FALSE(result->error.empty());
    EXPECT_EQ(testenv::ReadFile(pdf), "%PDF-1.4 the old print %%EOF");

    PagePrinter printer(m_view);
    Load(printer, PagesOf(3));
    const wxString gone = m_folder + "/gone/out.pdf";
    result = Await([&](PagePrinter::Done done) { printer.PrintToFile(gone, done); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, PrintOutcome::Failed);
    EXPECT_TRUE(result->error.Contains("No such file or directory")) << result->error;

    // Only the pages and the old print are left: no temporary file.
    wxArrayString files;
    wxDir::GetAllFiles(m_folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 3u);

    // The next print that can be written replaces the old file whole.
    result = Await([&](PagePrinter::Done done) { printer.PrintToFile(pdf, done); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, PrintOutcome::Printed) << result->error;
    EXPECT_EQ(pdfinfo::PageCount(pdf), 3);
}

TEST_F(PagePrintTest, APrintAskedForWhileAPageLoadsPrintsThatPage)
{
    PagePrinter printer(m_view);
    Load(printer, PagesOf(1), "first.html");
    ASSERT_TRUE(guitest::WaitFor([&] { return !printer.IsLoadPending(); }));
    // The same address written anew, as the page writers do, and printed at once.
    Load(printer, PagesOf(1), "again.html");
    ASSERT_TRUE(guitest::WaitFor([&] { return !printer.IsLoadPending(); }));
    Load(printer, PagesOf(4), "again.html");
    const wxString pdf = m_folder + "/out.pdf";
    auto result = Await([&](PagePrinter::Done done) { printer.PrintToFile(pdf, done); });
    ASSERT_TRUE(result);
    EXPECT_EQ(pdfinfo::PageCount(pdf), 4) << "the page before the new one was printed";
}

TEST_F(PagePrintTest, TheDialogsStandInAnswersEachCommand)
{
    PagePrinter printer(m_view);
    Load(printer, PagesOf(2));
    std::vector<PrintCommand> asked;
    const wxString pdf = m_folder + "/out.pdf";
    bool cancel = true;
    platform::SetPrintStandIn({[&](PrintCommand command) {
                                   asked.push_back(command);
                                   return cancel ? wxString() : pdf;
                               },
                               {}});

    auto cancelled = Await([&](PagePrinter::Done done) { printer.Run(PrintCommand::Preview, done); });
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->outcome, PrintOutcome::Cancelled);
    EXPECT_FALSE(wxFileExists(pdf));

    cancel = false;
    for (PrintCommand command : {PrintCommand::Print, PrintCommand::PrintNoPrompt}) {
        if (wxFileExists(pdf))
            wxRemoveFile(pdf);
        auto printed = Await([&](PagePrinter::Done done) { printer.Run(command, done); });
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->outcome, PrintOutcome::Printed) << printed->error;
        EXPECT_EQ(pdfinfo::PageCount(pdf), 2);
    }
    EXPECT_EQ(asked, (std::vector<PrintCommand>{PrintCommand::Preview, PrintCommand::Print,
                                                 PrintCommand::PrintNoPrompt}));
}

TEST_F(PagePrintTest, PageSetupIsKeptForTheNextRun)
{
    {
        PagePrinter printer(m_view);
        Load(printer, PagesOf(1));
        bool okay = false;
        platform::SetPrintStandIn({{}, [&](platform::PageSetupChoice& choice) {
                                       choice.paperName = "na_letter";
                                       choice.landscape = true;
                                       return okay;
                                   }});
        // Cancelled: nothing kept.
        auto cancelled = Await([&](PagePrinter::Done done) { printer.Run(PrintCommand::PageSetup, done); });
        ASSERT_TRUE(cancelled);
        EXPECT_EQ(cancelled->outcome, PrintOutcome::Cancelled);
        EXPECT_FALSE(platform::SettingsStore().KeyExists(platform::kPrintSettingsKey));

        okay = true;
        auto chosen = Await([&](PagePrinter::Done done) { printer.Run(PrintCommand::PageSetup, done); });
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->outcome, PrintOutcome::Printed);
    }
    platform::SetPrintStandIn({});

    // Another printer, as in the next run of the program, reads it back.
    const platform::PageSetupChoice kept = platform::KeptPageSetup();
    EXPECT_EQ(kept.paperName, "na_letter");
    EXPECT_TRUE(kept.landscape);
    PagePrinter printer(m_view);
    Load(printer, PagesOf(1), "next.html");
    const wxString pdf = m_folder + "/letter.pdf";
    auto result = Await([&](PagePrinter::Done done) { printer.PrintToFile(pdf, done); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(pdfinfo::Field(pdf, "Page size").StartsWith("792 x 612 pts")) << pdfinfo::Field(pdf, "Page size");
}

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

#include <memory>
#include <optional>

#include <csignal>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <sys/resource.h>
#include <unistd.h>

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

namespace {
// Answers the desktop's print dialog as a user does: once it has found the
// printer it was opened with, Print; a question whether to replace the
// file, Replace.
class DesktopDialogAnswer
{
public:
    DesktopDialogAnswer() { m_source = g_timeout_add(100, &DesktopDialogAnswer::Look, this); }
    ~DesktopDialogAnswer() { g_source_remove(m_source); }
    bool Answered() const { return m_answered; }

private:
    static gboolean Look(gpointer data)
    {
        auto* self = static_cast<DesktopDialogAnswer*>(data);
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next) {
            GtkWidget* window = GTK_WIDGET(w->data);
            if (!gtk_widget_get_visible(window))
                continue;
            if (GTK_IS_MESSAGE_DIALOG(window)) {
                g_idle_add(&DesktopDialogAnswer::Respond, new Response{GTK_DIALOG(window), GTK_RESPONSE_ACCEPT});
            } else if (GTK_IS_PRINT_UNIX_DIALOG(window) && !self->m_answered
                       && gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(window))) {
                self->m_answered = true;
                // Answered from its own turn of the loop: the dialog may ask
                // a question of its own, which this look answers next.
                g_idle_add(&DesktopDialogAnswer::Respond, new Response{GTK_DIALOG(window), GTK_RESPONSE_OK});
            }
        }
        g_list_free(windows);
        return G_SOURCE_CONTINUE;
    }
    struct Response
    {
        GtkDialog* dialog;
        int response;
    };
    static gboolean Respond(gpointer data)
    {
        auto* r = static_cast<Response*>(data);
        gtk_dialog_response(r->dialog, r->response);
        delete r;
        return G_SOURCE_REMOVE;
    }
    guint m_source = 0;
    bool m_answered = false;
};

// The print settings kept from an earlier print into the file.
void KeepFilePrinter(const wxString& file)
{
    GtkPrintSettings* settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, g_dgettext("gtk30", "Print to File"));
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gchar* uri = g_filename_to_uri(file.fn_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    GVariant* variant = gtk_print_settings_to_gvariant(settings);
    gchar* text = g_variant_print(variant, TRUE);
    platform::SettingsStore().WriteText(platform::kPrintSettingsKey, "PrintSettings", wxString::FromUTF8(text));
    g_free(text);
    g_variant_unref(variant);
    g_object_unref(settings);
}

// The old file under a second name (a hard link): a print that writes into
// the file itself changes it there too; a new file put in its place does not.
wxString SecondName(const wxString& file)
{
    const wxString link = file + ".link";
    EXPECT_EQ(::link(file.fn_str(), link.fn_str()), 0);
    return link;
}
}  // namespace

// Print to File in the desktop's dialog: the new print takes the file's
// place only once it is whole.
TEST_F(PagePrintTest, TheDesktopDialogsFilePrintReplacesTheOldFileWhole)
{
    const wxString pdf = m_folder + "/chosen.pdf";
    const std::string old = "%PDF-1.4 the old print %%EOF";
    testenv::WriteFile(pdf, old);
    const wxString link = SecondName(pdf);
    KeepFilePrinter(pdf);
    PagePrinter printer(m_view);
    Load(printer, PagesOf(2));
    DesktopDialogAnswer answer;
    auto result = Await([&](PagePrinter::Done done) { printer.Run(PrintCommand::Print, done); });
    ASSERT_TRUE(result) << "the print never finished";
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(result->outcome, PrintOutcome::Printed) << result->error;
    EXPECT_EQ(pdfinfo::PageCount(pdf), 2);
    EXPECT_EQ(testenv::ReadFile(link), old);
}

// The pages of a run go beside the file; it changes only when the run is
// finished, into all of them or (for one page) that page.
TEST_F(PagePrintTest, APrintRunPutsItsPagesIntoTheFileWhenFinished)
{
    const wxString pdf = m_folder + "/run.pdf";
    const std::string old = "%PDF-1.4 the old print %%EOF";
    platform::SetPrintStandIn({[&](PrintCommand) { return pdf; }, {}});
    PagePrinter printer(m_view);
    for (int pages : {1, 3}) {
        testenv::WriteFile(pdf, old);
        const wxString link = SecondName(pdf);
        {
            platform::PrintRun run(printer);
            for (int page = 1; page <= pages; ++page) {
                Load(printer, PagesOf(1), wxString::Format("run%d-%d.html", pages, page));
                auto result = Await([&](PagePrinter::Done done) { run.PrintPage(done); });
                ASSERT_TRUE(result);
                EXPECT_EQ(result->outcome, PrintOutcome::Printed) << result->error;
                EXPECT_EQ(testenv::ReadFile(pdf), old) << "the file changed before the run was finished";
            }
            wxString reason;
            EXPECT_TRUE(run.Finish(&reason)) << reason;
        }
        EXPECT_EQ(pdfinfo::PageCount(pdf), pages);
        EXPECT_EQ(testenv::ReadFile(link), old);
        wxRemoveFile(link);
        // No page is left beside the file.
        wxArrayString hidden;
        wxDir::GetAllFiles(m_folder, &hidden, ".run.pdf*", wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_TRUE(hidden.empty()) << hidden[0];
    }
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

TEST_F(PagePrintTest, APrintAskedForRightAfterALoadCutAnotherShortPrintsTheNewPage)
{
    // The engine ends a load cut short with a load-finished signal under
    // the address of the load that cut it: that is no end of the new page.
    PagePrinter printer(m_view);
    // Shared: the view outlives the test's body by a moment.
    auto started = std::make_shared<bool>(false);
    m_view->Bind(wxEVT_WEBVIEW_NAVIGATING, [started](wxWebViewEvent& e) {
        *started = true;
        e.Skip();
    });
    for (int pages : {2, 3, 4}) {
        *started = false;
        Load(printer, PagesOf(1), wxString::Format("short%d.html", pages));
        // The engine has taken the first load on when the second comes.
        ASSERT_TRUE(guitest::WaitFor([&] { return *started; }));
        Load(printer, PagesOf(pages), wxString::Format("new%d.html", pages));
        const wxString pdf = m_folder + wxString::Format("/out%d.pdf", pages);
        auto result = Await([&](PagePrinter::Done done) { printer.PrintToFile(pdf, done); });
        ASSERT_TRUE(result);
        EXPECT_EQ(pdfinfo::PageCount(pdf), pages) << "the page cut short was printed";
    }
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

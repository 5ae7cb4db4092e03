#include "platform/ui/PagePrint.h"

#include "platform/Launch.h"
#include "platform/SettingsStore.h"
#include "platform/TempFolder.h"
#include "platform/TextFile.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/uri.h>
#include <wx/webview.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

const char* const kPrintSettingsKey = "Software\\Tamberline\\Printing";

namespace {
const char* const kPageSetupValue = "PageSetup";
const char* const kPrintSettingsValue = "PrintSettings";

PrintStandIn& StandIn()
{
    static PrintStandIn standIn;
    return standIn;
}

// Kept settings travel as one line of GVariant text.
wxString VariantText(GVariant* variant)
{
    gchar* text = g_variant_print(variant, TRUE);
    wxString result = wxString::FromUTF8(text);
    g_free(text);
    g_variant_unref(variant);
    return result;
}

GVariant* ParseDictionary(const wxString& text)
{
    if (text.empty())
        return nullptr;
    return g_variant_parse(G_VARIANT_TYPE_VARDICT, text.utf8_str(), nullptr, nullptr, nullptr);
}

wxString ReadKept(const char* name)
{
    wxString text;
    SettingsStore().ReadText(kPrintSettingsKey, name, text);
    return text;
}

void Keep(const char* name, const wxString& text)
{
    SettingsStore store;
    if (!store.WriteText(kPrintSettingsKey, name, text))
        wxLogWarning("The print settings could not be kept: %s", store.GetLastError());
}

// The kept page setup, or the desktop's default (owned by the caller).
GtkPageSetup* LoadPageSetup()
{
    if (GVariant* variant = ParseDictionary(ReadKept(kPageSetupValue))) {
        GtkPageSetup* setup = gtk_page_setup_new_from_gvariant(variant);
        g_variant_unref(variant);
        if (setup)
            return setup;
    }
    return gtk_page_setup_new();
}

void KeepPageSetup(GtkPageSetup* setup)
{
    Keep(kPageSetupValue, VariantText(gtk_page_setup_to_gvariant(setup)));
}

GtkPrintSettings* LoadPrintSettings()
{
    if (GVariant* variant = ParseDictionary(ReadKept(kPrintSettingsValue))) {
        GtkPrintSettings* settings = gtk_print_settings_new_from_gvariant(variant);
        g_variant_unref(variant);
        if (settings)
            return settings;
    }
    return gtk_print_settings_new();
}

void KeepPrintSettings(GtkPrintSettings* settings)
{
    // What names a file belongs to one print, not to the next.
    GtkPrintSettings* kept = gtk_print_settings_copy(settings);
    gtk_print_settings_unset(kept, GTK_PRINT_SETTINGS_OUTPUT_URI);
    Keep(kPrintSettingsValue, VariantText(gtk_print_settings_to_gvariant(kept)));
    g_object_unref(kept);
}

GtkWindow* TopWindowOf(wxWebView* view)
{
    GtkWidget* widget = GTK_WIDGET(view->GetNativeBackend());
    GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
    return top && GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
}

// The settings that make the engine write a PDF file instead of printing.
void SetPrintToFile(GtkPrintSettings* settings, const wxString& pdfPath)
{
    // The desktop's file printer, under the name the toolkit gives it in
    // the user's language.
    gtk_print_settings_set_printer(settings, g_dgettext("gtk30", "Print to File"));
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gchar* uri = g_filename_to_uri(pdfPath.fn_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
}

// One running print: lives until the engine says it finished.
struct PrintJob
{
    PagePrinter::Done done;
    wxString error;
};

void OnPrintFailed(WebKitPrintOperation*, GError* error, gpointer data)
{
    static_cast<PrintJob*>(data)->error = error ? wxString::FromUTF8(error->message) : wxString("failed");
}

void OnPrintFinished(WebKitPrintOperation* operation, gpointer data)
{
    auto* job = static_cast<PrintJob*>(data);
    if (job->done)
        job->done(job->error.empty() ? PrintOutcome::Printed : PrintOutcome::Failed, job->error);
    g_signal_handlers_disconnect_by_data(operation, data);
    delete job;
    g_object_unref(operation);
}

// Starts a print that reports to done when it has finished; owns the
// operation from here.
void Track(WebKitPrintOperation* operation, PagePrinter::Done done)
{
    auto* job = new PrintJob{std::move(done), {}};
    g_signal_connect(operation, "failed", G_CALLBACK(OnPrintFailed), job);
    g_signal_connect(operation, "finished", G_CALLBACK(OnPrintFinished), job);
}

void Tell(const PagePrinter::Done& done, PrintOutcome outcome, const wxString& error = {})
{
    if (done)
        done(outcome, error);
}

// A PDF file the engine finished: it starts with its mark and ends with
// its end-of-file line (a disk that filled up cuts it short, often to
// nothing, without the engine telling).
bool IsWholePdf(const wxString& path)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes) || bytes.compare(0, 5, "%PDF-") != 0)
        return false;
    const std::size_t tail = bytes.size() > 1024 ? bytes.size() - 1024 : 0;
    return bytes.find("%%EOF", tail) != std::string::npos;
}

// A file the engine finished in the format the settings asked for: a PDF
// whole to its end; another format (PostScript, SVG) at least not empty.
bool IsWholeOutput(const wxString& path, GtkPrintSettings* settings)
{
    const gchar* format = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT);
    if (!format || g_strcmp0(format, "pdf") == 0)
        return IsWholePdf(path);
    wxStructStat info;
    return wxStat(path, &info) == 0 && info.st_size > 0;
}

PageSetupChoice ChoiceOf(GtkPageSetup* setup)
{
    PageSetupChoice choice;
    choice.paperName = wxString::FromUTF8(gtk_paper_size_get_name(gtk_page_setup_get_paper_size(setup)));
    const GtkPageOrientation orientation = gtk_page_setup_get_orientation(setup);
    choice.landscape = orientation == GTK_PAGE_ORIENTATION_LANDSCAPE
                       || orientation == GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE;
    return choice;
}

void ApplyChoice(GtkPageSetup* setup, const PageSetupChoice& choice)
{
    GtkPaperSize* paper = gtk_paper_size_new(choice.paperName.empty() ? nullptr : (const char*)choice.paperName.utf8_str());
    gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
    gtk_paper_size_free(paper);
    gtk_page_setup_set_orientation(setup, choice.landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                           : GTK_PAGE_ORIENTATION_PORTRAIT);
}

wxString FileOfUri(const gchar* uri)
{
    if (!uri)
        return wxString();
    gchar* name = g_filename_from_uri(uri, nullptr, nullptr);
    const wxString file = name ? wxString(name, wxConvFile) : wxString();
    g_free(name);
    return file;
}

// What the desktop's print dialog was answered with: its settings (with
// the printer chosen) and page setup, owned here.
struct DialogChoice
{
    enum class Answer { Print, Preview, Cancel } answer = Answer::Cancel;
    GtkPrintSettings* settings = nullptr;
    GtkPageSetup* setup = nullptr;

    DialogChoice() = default;
    DialogChoice(const DialogChoice&) = delete;
    DialogChoice& operator=(const DialogChoice&) = delete;
    ~DialogChoice()
    {
        if (settings)
            g_object_unref(settings);
        if (setup)
            g_object_unref(setup);
    }

    // The file the dialog's file printer writes, "" for a real printer.
    wxString File() const
    {
        const gchar* uri = settings ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
        return uri && g_str_has_prefix(uri, "file://") ? FileOfUri(uri) : wxString();
    }
};

// The desktop's print dialog, run here rather than by the engine: the
// engine would print at once, straight into a chosen file, cutting an old
// file before the new one is whole. The choice is kept for the next print.
// withPreview: the dialog offers its preview button.
void RunPrintDialog(GtkWindow* parent, bool withPreview, DialogChoice& choice)
{
    GtkWidget* widget = gtk_print_unix_dialog_new(nullptr, parent);
    auto* dialog = GTK_PRINT_UNIX_DIALOG(widget);
    GtkPrintSettings* kept = LoadPrintSettings();
    GtkPageSetup* setup = LoadPageSetup();
    gtk_print_unix_dialog_set_settings(dialog, kept);
    gtk_print_unix_dialog_set_page_setup(dialog, setup);
    gtk_print_unix_dialog_set_embed_page_setup(dialog, TRUE);
    int capabilities = GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE
                       | GTK_PRINT_CAPABILITY_REVERSE | GTK_PRINT_CAPABILITY_SCALE
                       | GTK_PRINT_CAPABILITY_GENERATE_PDF | GTK_PRINT_CAPABILITY_NUMBER_UP;
    if (withPreview)
        capabilities |= GTK_PRINT_CAPABILITY_PREVIEW;
    gtk_print_unix_dialog_set_manual_capabilities(dialog, GtkPrintCapabilities(capabilities));
    g_object_unref(kept);
    g_object_unref(setup);
    const int response = gtk_dialog_run(GTK_DIALOG(widget));
    if (response == GTK_RESPONSE_OK || response == GTK_RESPONSE_APPLY) {
        choice.answer = response == GTK_RESPONSE_OK ? DialogChoice::Answer::Print : DialogChoice::Answer::Preview;
        choice.settings = gtk_print_unix_dialog_get_settings(dialog);
        if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog))
            gtk_print_settings_set_printer(choice.settings, gtk_printer_get_name(printer));
        choice.setup = GTK_PAGE_SETUP(g_object_ref(gtk_print_unix_dialog_get_page_setup(dialog)));
        KeepPrintSettings(choice.settings);
        KeepPageSetup(choice.setup);
    }
    gtk_widget_destroy(widget);
}
}

PrintStandIn SetPrintStandIn(PrintStandIn standIn)
{
    PrintStandIn before = std::move(StandIn());
    StandIn() = std::move(standIn);
    return before;
}

PageSetupChoice KeptPageSetup()
{
    GtkPageSetup* setup = LoadPageSetup();
    PageSetupChoice choice = ChoiceOf(setup);
    g_object_unref(setup);
    return choice;
}

struct PagePrinter::Impl
{
    wxWebView* view = nullptr;
    bool loadPending = false;
    // The address of the load announced last; the end of a load of any
    // other address is an earlier load's, whose events may come late.
    wxString expected;
    // Whether the engine has taken that load on (asked whether it may go
    // there). The engine tells the commit and the end of a load cut short
    // under the address of the load that cut it, before taking that one on.
    bool started = false;
    // Counts the waits: an end seen for one wait and handled after the
    // engine's event has returned is no end of a later one.
    unsigned wait = 0;
    wxTimer limit;
    std::vector<std::function<void()>> waiting;

    static bool SameAddress(const wxString& a, const wxString& b)
    {
        return wxURI::Unescape(a) == wxURI::Unescape(b);
    }

    // At the engine's navigation event: its address is the request's own.
    void LoadTakenOn(const wxString& address)
    {
        if (loadPending && !expected.empty() && SameAddress(address, expected))
            started = true;
    }

    // At the engine's load-finished or load-failed event, while it is
    // told: whether it ends the load waited for.
    bool EndsTheAwaitedLoad(const wxString& address) const
    {
        if (!loadPending)
            return false;
        return expected.empty() || (started && SameAddress(address, expected));
    }

    void LoadEnded(unsigned endedWait)
    {
        if (!loadPending || endedWait != wait || view->IsBusy())
            return; // an earlier load ended; the one asked for goes on
        limit.Stop();
        RunWaiting();
    }

    void StartWait()
    {
        ++wait;
        started = false;
        loadPending = true;
        limit.StartOnce(kLoadLimitMs);
    }

    void WhenLoaded(std::weak_ptr<Impl> self, std::function<void()> work)
    {
        waiting.push_back(std::move(work));
        if (loadPending)
            return;
        // Nothing announced: a page may still be loading (a link the user
        // followed), whichever it is; the same wait covers it.
        expected.clear();
        StartWait();
        view->CallAfter([self, endedWait = wait] {
            if (auto impl = self.lock())
                impl->LoadEnded(endedWait);
        });
    }

    void RunWaiting()
    {
        loadPending = false;
        auto work = std::move(waiting);
        waiting.clear();
        for (auto& w : work)
            w();
    }

    void Execute(PrintCommand command, const Done& done);
    // Prints into the file through a temporary file beside it; with the
    // settings of a dialog when given (their file format kept), else a PDF.
    void PrintFile(const wxString& pdfPath, const Done& done, GtkPrintSettings* chosen = nullptr);
    // Carries out what the print dialog was answered with.
    void PrintChosen(const DialogChoice& choice, const Done& done);
    void PrintRunPage(PrintRun::State& run, const Done& done);
    // A print of the view's page with the kept page setup and settings.
    WebKitPrintOperation* NewKeptOperation();
    // Prints with the settings (the kept page setup) and reports to done.
    void PrintWith(GtkPrintSettings* settings, const Done& done);
};

struct PrintRun::State
{
    bool asked = false;
    // The first page's settings, which every later page prints with.
    GtkPrintSettings* settings = nullptr;
    // The file the run prints into; "" for a printer.
    wxString file;
    // The later pages' files, joined into the file at the end.
    StringList parts;

    ~State()
    {
        if (settings)
            g_object_unref(settings);
    }
};


PagePrinter::PagePrinter(wxWebView* view) : m_impl(std::make_shared<Impl>())
{
    Impl* impl = m_impl.get();
    impl->view = view;
    std::weak_ptr<Impl> weak = m_impl;
    // Which load an event ends is decided while it is told; the work runs
    // after the engine's event has returned, where a modal dialog may open.
    auto ended = [weak](wxWebViewEvent& e) {
        e.Skip();
        auto i = weak.lock();
        if (!i || !i->EndsTheAwaitedLoad(e.GetURL()))
            return;
        i->view->CallAfter([weak, endedWait = i->wait] {
            if (auto again = weak.lock())
                again->LoadEnded(endedWait);
        });
    };
    view->Bind(wxEVT_WEBVIEW_LOADED, ended);
    view->Bind(wxEVT_WEBVIEW_ERROR, ended);
    view->Bind(wxEVT_WEBVIEW_NAVIGATING, [weak](wxWebViewEvent& e) {
        e.Skip();
        if (auto i = weak.lock(); i && e.IsAllowed())
            i->LoadTakenOn(e.GetURL());
    });
    // A page that never finishes loading is printed as far as it came.
    impl->limit.Bind(wxEVT_TIMER, [impl](wxTimerEvent&) {
        wxLogDebug("The page to print did not finish loading in time.");
        impl->RunWaiting();
    });
}

PagePrinter::~PagePrinter()
{
    m_impl->limit.Stop();
}

void PagePrinter::LoadStarted(const wxString& address)
{
    m_impl->expected = address;
    m_impl->StartWait();
}

bool PagePrinter::IsLoadPending() const
{
    return m_impl->loadPending;
}

void PagePrinter::Run(PrintCommand command, Done done)
{
    std::weak_ptr<Impl> weak = m_impl;
    m_impl->WhenLoaded(weak, [weak, command, done = std::move(done)] {
        if (auto impl = weak.lock())
            impl->Execute(command, done);
        else
            Tell(done, PrintOutcome::Cancelled);
    });
}

void PagePrinter::PrintToFile(const wxString& pdfPath, Done done)
{
    std::weak_ptr<Impl> weak = m_impl;
    m_impl->WhenLoaded(weak, [weak, pdfPath, done = std::move(done)] {
        if (auto impl = weak.lock())
            impl->PrintFile(pdfPath, done);
        else
            Tell(done, PrintOutcome::Cancelled);
    });
}

void PagePrinter::Impl::PrintFile(const wxString& pdfPath, const Done& done, GtkPrintSettings* chosen)
{
    // The engine writes a temporary file beside the target, renamed over it
    // only once it is a whole PDF: a print that fails (a full disk) leaves
    // the old file as it was.
    auto part = std::make_shared<AtomicFileWriter>(pdfPath);
    if (!part->IsOk()) {
        Tell(done, PrintOutcome::Failed, part->GetReason());
        return;
    }
    auto* webView = static_cast<WebKitWebView*>(view->GetNativeBackend());
    WebKitPrintOperation* operation = webkit_print_operation_new(webView);
    GtkPageSetup* setup = LoadPageSetup();
    GtkPrintSettings* settings = chosen ? gtk_print_settings_copy(chosen) : gtk_print_settings_new();
    if (chosen) {
        gchar* uri = g_filename_to_uri(part->GetTempPath().fn_str(), nullptr, nullptr);
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        g_free(uri);
    } else {
        SetPrintToFile(settings, part->GetTempPath());
    }
    webkit_print_operation_set_page_setup(operation, setup);
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(setup);
    Track(operation, [part, pdfPath, done, settings](PrintOutcome outcome, const wxString& error) {
        const bool whole = outcome == PrintOutcome::Printed && IsWholeOutput(part->GetTempPath(), settings);
        g_object_unref(settings);
        if (outcome != PrintOutcome::Printed) {
            part->Abort();
            Tell(done, outcome, error);
        } else if (!whole) {
            part->Abort();
            Tell(done, PrintOutcome::Failed,
                 "the file " + pdfPath + " came out empty or cut short; is the disk full?");
        } else if (!part->Commit()) {
            Tell(done, PrintOutcome::Failed, part->GetReason());
        } else {
            Tell(done, PrintOutcome::Printed);
        }
    });
    webkit_print_operation_print(operation);
}

void PagePrinter::Impl::PrintChosen(const DialogChoice& choice, const Done& done)
{
    switch (choice.answer) {
    case DialogChoice::Answer::Cancel:
        Tell(done, PrintOutcome::Cancelled);
        return;
    case DialogChoice::Answer::Preview: {
        // The desktop's PDF viewer shows what the print gives.
        GtkPrintSettings* settings = gtk_print_settings_copy(choice.settings);
        gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
        const wxString preview = PrivateTempFolder() + "/print preview.pdf";
        PrintFile(preview, [done, preview](PrintOutcome outcome, const wxString& error) {
            if (outcome == PrintOutcome::Printed && !OpenWithDefaultApplication(preview))
                Tell(done, PrintOutcome::Failed, "no program to show " + preview + " was found");
            else
                Tell(done, outcome, error);
        }, settings);
        g_object_unref(settings);
        return;
    }
    case DialogChoice::Answer::Print:
        break;
    }
    const wxString file = choice.File();
    if (file.empty())
        PrintWith(choice.settings, done);
    else
        PrintFile(file, done, choice.settings);
}

WebKitPrintOperation* PagePrinter::Impl::NewKeptOperation()
{
    auto* webView = static_cast<WebKitWebView*>(view->GetNativeBackend());
    WebKitPrintOperation* operation = webkit_print_operation_new(webView);
    GtkPageSetup* setup = LoadPageSetup();
    GtkPrintSettings* settings = LoadPrintSettings();
    webkit_print_operation_set_page_setup(operation, setup);
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(setup);
    g_object_unref(settings);
    return operation;
}

void PagePrinter::Impl::PrintWith(GtkPrintSettings* settings, const Done& done)
{
    auto* webView = static_cast<WebKitWebView*>(view->GetNativeBackend());
    WebKitPrintOperation* operation = webkit_print_operation_new(webView);
    GtkPageSetup* setup = LoadPageSetup();
    webkit_print_operation_set_page_setup(operation, setup);
    webkit_print_operation_set_print_settings(operation, settings);
    g_object_unref(setup);
    Track(operation, done);
    webkit_print_operation_print(operation);
}

namespace {
// A page of a file run, kept beside the file until the run joins them.
wxString PartFile(const wxString& file, size_t page)
{
    const wxString folder = file.BeforeLast('/');
    return folder + "/." + file.AfterLast('/') + wxString::Format(".page%zu.pdf", page);
}
}  // namespace

void PagePrinter::Impl::PrintRunPage(PrintRun::State& run, const Done& done)
{
    if (run.asked) {
        GtkPrintSettings* settings = gtk_print_settings_copy(run.settings);
        if (!run.file.empty()) {
            run.parts.push_back(PartFile(run.file, run.parts.size() + 2));
            gchar* uri = g_filename_to_uri(run.parts.back().fn_str(), nullptr, nullptr);
            gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
            g_free(uri);
        }
        PrintWith(settings, done);
        g_object_unref(settings);
        return;
    }
    const PrintStandIn& standIn = StandIn();
    if (standIn.printTo) {
        const wxString pdfPath = standIn.printTo(PrintCommand::Print);
        if (pdfPath.empty()) {
            Tell(done, PrintOutcome::Cancelled);
            return;
        }
        run.settings = gtk_print_settings_new();
        SetPrintToFile(run.settings, pdfPath);
        run.file = pdfPath;
        run.asked = true;
        // Every page, the first too, goes beside the file; Finish puts them
        // into it, so an old file stays whole until then.
        PrintFile(PartFile(run.file, 1), done);
        return;
    }
    DialogChoice choice;
    RunPrintDialog(TopWindowOf(view), false, choice);
    if (choice.answer != DialogChoice::Answer::Print) {
        Tell(done, PrintOutcome::Cancelled);
        return;
    }
    run.settings = gtk_print_settings_copy(choice.settings);
    run.file = choice.File();
    run.asked = true;
    if (run.file.empty())
        PrintWith(run.settings, done);
    else
        PrintFile(PartFile(run.file, 1), done, run.settings);
}

PrintRun::PrintRun(PagePrinter& printer) : m_printer(printer), m_state(std::make_shared<State>()) {}

PrintRun::~PrintRun() = default;

void PrintRun::PrintPage(PagePrinter::Done done)
{
    std::weak_ptr<PagePrinter::Impl> weak = m_printer.m_impl;
    std::weak_ptr<State> state = m_state;
    m_printer.m_impl->WhenLoaded(weak, [weak, state, done = std::move(done)] {
        auto impl = weak.lock();
        auto run = state.lock();
        if (impl && run)
            impl->PrintRunPage(*run, done);
        else
            Tell(done, PrintOutcome::Cancelled);
    });
}

bool PrintRun::Finish(wxString* reason)
{
    State& run = *m_state;
    if (run.file.empty())
        return true;
    const wxString first = PartFile(run.file, 1);
    const wxString joined = PartFile(run.file, 0);
    wxLogNull quiet;
    auto removeParts = [&] {
        wxRemoveFile(first);
        for (const wxString& part : run.parts)
            wxRemoveFile(part);
        run.parts.clear();
    };
    // A first page that did not print leaves the file as it was.
    if (!wxFileExists(first)) {
        removeParts();
        return true;
    }
    bool ok = false;
    if (run.parts.empty()) {
        ok = wxRenameFile(first, run.file, true);
    } else {
        StringList arguments = {first};
        arguments.insert(arguments.end(), run.parts.begin(), run.parts.end());
        arguments.push_back(joined);
        ok = RunProgramAndWait("pdfunite", arguments) && wxRenameFile(joined, run.file, true);
    }
    if (!ok) {
        wxRemoveFile(joined);
        if (reason)
            *reason = "The printed pages could not be put together into " + run.file + " (the program pdfunite is "
                      "missing or failed, or the folder cannot be written). That file is as it was; the pages "
                      "lie beside it as ." + run.file.AfterLast('/') + ".pageN.pdf.";
        return false;
    }
    removeParts();
    return true;
}

void PagePrinter::Impl::Execute(PrintCommand command, const Done& done)
{
    const PrintStandIn& standIn = StandIn();
    if (command == PrintCommand::PageSetup) {
        GtkPageSetup* setup = LoadPageSetup();
        bool chosen = false;
        if (standIn.pageSetup) {
            PageSetupChoice choice = ChoiceOf(setup);
            chosen = standIn.pageSetup(choice);
            if (chosen)
                ApplyChoice(setup, choice);
        } else {
            GtkPrintSettings* settings = LoadPrintSettings();
            GtkPageSetup* result = gtk_print_run_page_setup_dialog(TopWindowOf(view), setup, settings);
            g_object_unref(settings);
            // The dialog gives the setup back unchanged when it was cancelled.
            chosen = result != nullptr;
            g_object_unref(setup);
            setup = result;
        }
        if (chosen && setup)
            KeepPageSetup(setup);
        if (setup)
            g_object_unref(setup);
        Tell(done, chosen ? PrintOutcome::Printed : PrintOutcome::Cancelled);
        return;
    }

    if (standIn.printTo) {
        const wxString pdfPath = standIn.printTo(command);
        if (pdfPath.empty())
            Tell(done, PrintOutcome::Cancelled);
        else
            PrintFile(pdfPath, done);
        return;
    }

    if (command == PrintCommand::PrintNoPrompt) {
        WebKitPrintOperation* operation = NewKeptOperation();
        Track(operation, done);
        webkit_print_operation_print(operation);
        return;
    }
    // The dialog's choices (printer, paper) are the next print's.
    DialogChoice choice;
    RunPrintDialog(TopWindowOf(view), true, choice);
    PrintChosen(choice, done);
}

}

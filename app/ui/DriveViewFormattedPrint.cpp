// Printing the formatted catalog pages: a page engine of its own, fed with
// the view's page list, steps through the pages; each is shown in the pane
// and printed there, inside the progress window. The first page of a run
// asks where to print; the others follow it there.
#include "app/ui/DriveView.h"

#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "design/FormattedPrint.h"
#include "design/ItemPageWriter.h"
#include "design/PageEngine.h"
#include "design/PageViewHost.h"
#include "pages/ui/HTImage.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/Pacing.h"
#include "platform/ui/PagePrint.h"
#include "platform/ui/ProgressWnd.h"

#include <wx/filename.h>
#include <wx/filesys.h>

#include <wx/msgdlg.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <functional>
#include <optional>

namespace {

// The engine's window actions: the pane shows each page it builds, and its
// size refusal is told in the message dialog.
class PrintEngineHost : public PageViewHost
{
public:
    PrintEngineHost(CDriveView& view, platform::PagePrinter* printer)
        : PageViewHost(view.m_pageView, &view.m_catalog.m_pageList), m_printer(printer)
    {
        m_tempFolder = view.GetPreviewFolder();
    }
    void ShowPreviewFile(const wxString&) override
    {
        if (!g_pPreviewPane)
            return;
        g_pPreviewPane->ShowPreviewPageX();
        // The page prints once it is loaded.
        if (m_printer)
            m_printer->LoadStarted(
                wxFileSystem::FileNameToURL(wxFileName(g_pPreviewPane->GetTempFolder() + "/htmViewx.html")));
    }
    void ShowAlert(const wxString& text) override { CAlertDialog::Show(text); }
    void ShowFileError(const wxString& path, const wxString& reason) override
    {
        CAlertDialog::ShowFileError(path, reason);
    }

private:
    platform::PagePrinter* m_printer;
};

class ProgressWindow : public formattedprint::Progress
{
public:
    ProgressWindow(wxWindow* parent, const wxString& caption, ProgressWindow*& pump)
        : m_window(parent, caption), m_pump(pump), m_outer(pump)
    {
        m_pump = this;
    }
    ~ProgressWindow() override { m_pump = m_outer; }
    void SetRange(int lower, int upper, int step) override { m_window.SetRange(lower, upper, step); }
    void SetText(const wxString& text) override { m_window.SetText(text); }
    void StepIt() override { m_window.StepIt(); }
    void PeekAndPump() override { m_window.PeekAndPump(true); }
    bool IsCancelled() const override { return m_window.Cancelled() != 0; }

private:
    CProgressWnd m_window;
    ProgressWindow*& m_pump;
    ProgressWindow* m_outer;
};

class PrintRunHost : public formattedprint::FormattedPrintHost
{
public:
    PrintRunHost(CDriveView& view, const CDriveView::AskPrintSettings& ask)
        : m_view(view), m_ask(ask),
          m_printer(g_pPreviewPane && g_pPreviewPane->GetWebView()
                        ? std::make_unique<platform::PagePrinter>(g_pPreviewPane->GetWebView())
                        : nullptr),
          m_run(m_printer ? std::make_unique<platform::PrintRun>(*m_printer) : nullptr),
          m_engineHost(view, m_printer.get()),
          m_writer(view.m_catalog.m_settingsRecords, view.m_pageView, m_engineHost, &m_measure),
          m_engine(m_engineHost, m_writer, view.m_catalog.m_settingsRecords)
    {
        for (const wxString& line : view.m_catalog.m_pageList)
            m_engine.LoadPageListLine(line);
    }

    bool HasPageEngine() override { return !m_view.m_catalog.m_pageList.empty(); }
    long GetLastPageNumber() override { return m_engine.GetLastPageNumber(); }
    long GetCurrentPage() override { return m_engine.m_currentPage; }
    void SetCurrentPage(long page) override { m_engine.m_currentPage = page; }
    void OnNextPage() override { m_engine.OnNextPage(); }

    bool AskPrintSettings(const wxString& caption, const wxString& to, formattedprint::Settings& settings) override
    {
        return m_ask && m_ask(caption, to, settings);
    }
    void PreviewShownPage() override
    {
        if (m_printer)
            Await([this](platform::PagePrinter::Done done) {
                m_printer->Run(platform::PrintCommand::Preview, std::move(done));
            });
    }
    void SetDisplayKind(const wxString& kind) override { m_view.m_displayKind = kind; }
    void Alert(const wxString& text) override { CAlertDialog::Show(text); }
    void MessageBox(const wxString& text) override { wxMessageBox(text, "Mox", wxOK); }
    std::unique_ptr<formattedprint::Progress> OpenProgress(const wxString& caption) override
    {
        return std::make_unique<ProgressWindow>(&m_view, caption, m_pump);
    }
    void Pause(int milliseconds) override
    {
        if (platform::PausesDisabled())
            return;
        // The windows stay painted and Cancel is heard while the run waits.
        const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
        while (wxGetLocalTimeMillis() < end && !(m_pump && m_pump->IsCancelled())) {
            if (m_pump)
                m_pump->PeekAndPump();
            wxMilliSleep(10);
        }
    }
    formattedprint::PageResult PrintShownPage() override
    {
        const formattedprint::PageResult result =
            m_run ? Await([this](platform::PagePrinter::Done done) { m_run->PrintPage(std::move(done)); })
                  : formattedprint::PageResult::Refused;
        m_view.m_bPrinting = 0;
        return result;
    }

    // The pages a file took end up in that one file.
    void FinishPrints()
    {
        wxString reason;
        if (m_run && !m_run->Finish(&reason))
            CAlertDialog::Show(reason);
    }

private:
    // Starts a print and waits for its outcome, the windows kept responsive;
    // a print that never reports is taken as refused. Time spent in the
    // print dialog (which runs inside the wait) does not count.
    formattedprint::PageResult Await(const std::function<void(platform::PagePrinter::Done)>& start)
    {
        auto outcome = std::make_shared<std::optional<platform::PrintOutcome>>();
        start([outcome](platform::PrintOutcome o, const wxString&) { *outcome = o; });
        wxLongLong end = wxGetLocalTimeMillis() + 2 * platform::PagePrinter::kLoadLimitMs;
        while (!outcome->has_value() && wxGetLocalTimeMillis() < end) {
            const wxLongLong before = wxGetLocalTimeMillis();
            if (m_pump && !m_pump->IsCancelled())
                m_pump->PeekAndPump();
            else if (wxTheApp)
                wxTheApp->Yield(true);
            const wxLongLong spent = wxGetLocalTimeMillis() - before;
            if (spent > 1000)
                end += spent;
            wxMilliSleep(5);
        }
        if (!outcome->has_value() || **outcome == platform::PrintOutcome::Failed)
            return formattedprint::PageResult::Refused;
        return **outcome == platform::PrintOutcome::Cancelled ? formattedprint::PageResult::Cancelled
                                                              : formattedprint::PageResult::Done;
    }

    CDriveView& m_view;
    CDriveView::AskPrintSettings m_ask;
    std::unique_ptr<platform::PagePrinter> m_printer;
    std::unique_ptr<platform::PrintRun> m_run;
    PrintEngineHost m_engineHost;
    pages::ImagePictureMeasure m_measure;
    ItemPageWriter m_writer;
    PageEngine m_engine;
    ProgressWindow* m_pump = nullptr;
};

}  // namespace

void CDriveView::PrintFormattedPages(const AskPrintSettings& ask)
{
    PrintRunHost host(*this, ask);
    formattedprint::PrintFormattedPages(host);
    host.FinishPrints();
}

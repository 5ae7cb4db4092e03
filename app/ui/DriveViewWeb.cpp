// The main view's "Web Page" menu: the HTML preferences, the header and
// footer of generated pages, saving the page on display with its cover, and
// the two exports of the catalog as web pages (one page per keyword, the
// formatted catalog pages).
#include "app/ui/DriveView.h"

#include "app/ui/CommandIds.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/Decision.h"
#include "design/FormattedExport.h"
#include "design/ItemPageWriter.h"
#include "design/PageViewHost.h"
#include "orders/ui/PriceCodeDia.h"
#include "pages/HTMLWizard.h"
#include "pages/PageText.h"
#include "pages/WebExport.h"
#include "pages/ui/HTMLDia.h"
#include "pages/ui/HTMLHeader.h"
#include "platform/Pacing.h"
#include "platform/PathUtil.h"
#include "platform/ResourcePath.h"
#include "platform/TextFile.h"
#include "platform/UserFolders.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/ProgressWnd.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <optional>

namespace {

// The exports' pause after each page.
constexpr int kPagePauseMs = 1000;

// The view's export state for the time of one command: the run its page
// writers write through, and for the formatted pages the export flag and the
// display kind, put back on every way out of the command.
class ExportScope
{
public:
    ExportScope(pages::PageViewValues& view, pages::WebExportRun& run, bool formatted)
        : m_view(view), m_savedKind(view.displayKind), m_formatted(formatted)
    {
        m_view.webExport = &run;
        if (m_formatted) {
            m_view.htmlExportActive = true;
            m_view.displayKind = "CATALOGPAGE";
        }
    }
    ~ExportScope()
    {
        m_view.webExport = nullptr;
        if (m_formatted) {
            m_view.htmlExportActive = false;
            m_view.displayKind = m_savedKind;
        }
    }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;

private:
    pages::PageViewValues& m_view;
    wxString m_savedKind;
    bool m_formatted;
};

// A step of an export's progress window: the bar moves and waiting events
// run. True when the user cancelled: the window is then closed and the
// message box shows the message.
bool CancelledAt(CProgressWnd& progress, const wxString& message)
{
    progress.StepIt();
    progress.PeekAndPump(true);
    if (!progress.Cancelled())
        return false;
    progress.DestroyWindow();
    wxMessageBox(message);
    return true;
}

// The plate pictures of non-picture items lie in the program's Data folder.
wxString PlateFolder()
{
    return MoxResourcePath("Data");
}

// A Cover.htm another export wrote (the formatted pages' list of pages, say)
// is replaced only when the user agrees; one just like this save's is not
// asked about.
bool MayReplaceCover(const wxString& path, const wxString& cover)
{
    if (!wxFileName::FileExists(path))
        return true;
    std::string existing;
    if (platform::ReadFileBytes(path, existing) && existing == pages::EncodeHtmlLatin1(cover))
        return true;
    CDecision question;
    question.m_question = path + " holds pages of another export.\nDo you want to replace it?";
    return question.ShowModal() == wxID_OK;
}

// The folder a typed HTML folder names: "~" is the home folder, and a
// relative one lies below it, never below whatever folder is current.
wxString AbsoluteFolder(const wxString& typed)
{
    if (typed.empty() || platform::IsAbsolutePath(typed))
        return typed;
    const wxString home = wxGetHomeDir();
    if (typed == "~")
        return home;
    if (typed.StartsWith("~/"))
        return home + typed.Mid(1);
    return home + "/" + typed;
}

}  // namespace

void CDriveView::OnHtmlPreferences()
{
    m_htmlPrefsCancelled = 0;
    if (m_profile.m_htmlCounter < 0)
        m_profile.m_htmlCounter = 0;
    // Kept even when the dialog is cancelled.
    if (m_profile.m_htmlPath.empty())
        m_profile.m_htmlPath = m_profile.m_docPath;
    CHTMLDia dialog(wxGetTopLevelParent(this));
    dialog.m_folder = m_profile.m_htmlPath;
    dialog.m_prefix = m_profile.m_htmlPrefix;
    dialog.m_counterText = wxString::Format("%d", m_profile.m_htmlCounter);
    if (dialog.ShowModal() == wxID_OK) {
        m_profile.m_htmlPath = dialog.m_folder;
        m_profile.m_htmlPrefix = dialog.m_prefix;
        m_profile.m_htmlCounter = dialog.m_counter;
    } else {
        m_htmlPrefsCancelled = 1;
    }
}

void CDriveView::OnHtmlHeaderFooter()
{
    CHTMLHeader dialog(wxGetTopLevelParent(this));
    dialog.m_header = m_catalog.m_htmlHeader;
    dialog.m_footer = m_catalog.m_htmlFooter;
    if (dialog.ShowModal() == wxID_OK) {
        m_catalog.m_htmlHeader = dialog.m_header;
        m_catalog.m_htmlFooter = dialog.m_footer;
    }
}

void CDriveView::OnPriceCode()
{
    CPriceCodeDia dialog(wxGetTopLevelParent(this));
    if (!m_catalog.m_cartTemplate.empty())
        dialog.m_code = m_catalog.m_cartTemplate;
    if (dialog.ShowModal() == wxID_OK)
        m_catalog.m_cartTemplate = dialog.m_code;
}

bool CDriveView::CheckHtmlFolder()
{
    // An empty folder is the document folder the preferences show for it.
    if (m_profile.m_htmlPath.empty())
        m_profile.m_htmlPath = m_profile.m_docPath;
    if (m_profile.m_htmlPath == m_profile.m_docPath) {
        CAlertDialog::Show(wxString("Warning: The HTML page path not set.\n") +
                           "Please select a directory other than your document path" + " to store your HTML pages.");
        OnHtmlPreferences();
        if (m_htmlPrefsCancelled != 0)
            return false;
    }
    // Every file goes to that one folder, made when it is missing: never
    // the file system's root or the current folder.
    if (m_profile.m_htmlPath.empty())
        m_profile.m_htmlPath = m_profile.m_docPath;
    if (m_profile.m_htmlPath.empty())
        m_profile.m_htmlPath = platform::CatalogWorkFolder() + "/SavedList";
    m_profile.m_htmlPath = AbsoluteFolder(m_profile.m_htmlPath);
    const wxString folder = platform::NativePath(m_profile.m_htmlPath);
    if (!wxFileName::DirExists(folder)) {
        wxLogNull quiet;  // a folder that cannot be made stops the run with its reason
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    return true;
}

bool CDriveView::RenderExportPicturePage(const wxString& picture, const wxString& description,
                                         const wxString& keywords, pages::WebExportRun& run)
{
    m_bReportShown = 0;
    ComputeZoomedPictureSize(picture);
    pages::TakeCatalogValues(m_pageView, m_catalog);
    // The records of the item whose page was shown last.
    m_currentOwnerPrefix = m_shownItemKey;
    m_pageView.currentItemKey = m_shownItemKey;
    wxString owner = m_shownItemKey;
    if (!owner.Contains(picture))
        owner << picture;
    ExportScope scope(m_pageView, run, false);
    HTMLWizard writer(m_catalog.m_settingsRecords, m_pageView);
    const wxString page = writer.ExportPicturePageText(picture, description, keywords, owner);
    m_lastItemPicture = picture;
    m_lastItemDescription = description;
    m_lastItemKeywords = keywords;
    const bool written = run.WritePage(m_exportPageFile, page);
    m_hintText.clear();
    return written;
}

void CDriveView::OnSaveCurrentPageAsHtml()
{
    if (!CheckHtmlFolder())
        return;
    const wxString folder = platform::NativePath(m_profile.m_htmlPath);
    wxFileDialog dialog(nullptr, "Save the Current Display As a HTML Page.", folder,
                        m_profile.m_htmlPrefix + wxString::Format("%d", m_profile.m_htmlCounter) + ".htm",
                        "HTML File (*.htm)|*.htm", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_exportPageFile = dialog.GetPath();
    if (wxFileName(m_exportPageFile).GetExt().empty())
        m_exportPageFile << ".htm";

    // Every file of the save lies beside the page, so that its links resolve.
    pages::WebExportRun run(wxFileName(m_exportPageFile).GetPath(), PlateFolder());
    run.Reserve("Cover.htm");
    RenderExportPicturePage(m_lastItemPicture, m_lastItemDescription, m_lastItemKeywords, run);
    run.CopyItemFile(m_lastItemPicture);
    ++m_profile.m_htmlCounter;

    const wxString titleScreen = LoadTitleScreenSetting();
    wxString coverPicture;
    if (!titleScreen.empty() && titleScreen != "Using default") {
        coverPicture = run.CopyItemFile(platform::NativePath(titleScreen));
    } else {
        coverPicture = "MoxIntro.jpg";
        run.Reserve(coverPicture);
        run.CopyFileAs(MoxResourcePath("CustomCompany/MoxIntro.jpg"), coverPicture);
    }
    {
        ExportScope scope(m_pageView, run, false);
        HTMLWizard writer(m_catalog.m_settingsRecords, m_pageView);
        const wxString cover = writer.SavedPicturePageText(pages::LinkTarget(coverPicture));
        if (MayReplaceCover(run.PathOf("Cover.htm"), cover))
            run.WritePage(run.PathOf("Cover.htm"), cover);
    }
    if (run.Failed())
        CAlertDialog::Show(run.FailureMessage());
    else if (!run.BrokenLinks().empty())
        CAlertDialog::Show("The page was saved as HTML." + run.BrokenLinksText());
}

void CDriveView::OnHtmlFromKeywordIndex()
{
    if (!CheckHtmlFolder())
        return;
    m_catalog.m_keywordIndex = pages::CollectKeywords(m_catalog.m_itemRecords);
    m_generatedPages.clear();
    const StringList& keywords = m_catalog.m_keywordIndex;
    if (keywords.empty())
        return;

    pages::WebExportRun run(platform::NativePath(m_profile.m_htmlPath), PlateFolder());
    run.Reserve("KeyWordList.htm");
    pages::TakeCatalogValues(m_pageView, m_catalog);
    ExportScope scope(m_pageView, run, false);
    HTMLWizard writer(m_catalog.m_settingsRecords, m_pageView);
    {
        CProgressWnd progress(this, "Creating HTML Pages");
        progress.SetRange(0, static_cast<int>(keywords.size()), 1);
        progress.SetText("Starting...");
        // The lines of every keyword found in one pass over the item lines.
        const std::vector<std::vector<std::size_t>> lines = pages::KeywordLines(m_catalog.m_itemRecords, keywords);
        for (std::size_t k = 0; k < keywords.size(); ++k) {
            const wxString& keyword = keywords[k];
            if (CancelledAt(progress, "HTML Generation Canceled")) {
                m_generatedPages = run.generatedPages;
                return;
            }
            platform::Pause(kPagePauseMs);
            progress.SetText("Creating HTML pages for all: " + pages::QuotedForMessage(keyword));
            if (pages::ExportKeywordPage(writer, run, m_catalog.m_itemRecords, keyword, lines[k], m_searchResults) > 0)
                m_displayKind = "SEARCH";
            if (run.Failed())
                break;
        }
    }
    m_generatedPages = run.generatedPages;
    if (run.Failed()) {
        CAlertDialog::Show(run.FailureMessage());
        return;
    }
    CAlertDialog::Show("HTML Generation is complete, please check the " + m_profile.m_htmlPath +
                       " directory to view your catalog pages.\n\n" +
                       "Please review the KeyWordList.htm file for a list of all generate files." +
                       run.BrokenLinksText());
    writer.WriteIndexPage(run.PathOf("KeyWordList.htm"));
    if (run.Failed())
        CAlertDialog::Show(run.FailureMessage());
}

void CDriveView::OnHtmlFromFormattedPages()
{
    if (!CheckHtmlFolder())
        return;
    pages::WebExportRun run(platform::NativePath(m_profile.m_htmlPath), PlateFolder());
    pages::TakeCatalogValues(m_pageView, m_catalog);
    // Set before the page list is loaded; the scope clears it on every way out.
    ExportScope scope(m_pageView, run, true);
    PageViewHost host(m_pageView, nullptr);
    ItemPageWriter itemWriter(m_catalog.m_settingsRecords, m_pageView, host);
    PageEngine engine(host, itemWriter, m_catalog.m_settingsRecords);
    for (const wxString& line : m_catalog.m_pageList)
        engine.LoadPageListLine(line);
    const long last = engine.GetLastPageNumber();
    if (last < 1) {
        CAlertDialog::Show(wxString("You must format your catalog pages before using this feature.") +
                           " Please go to the [ Format ] Menu and select the\n [ Advance Page Design ] to access "
                           "this feature.");
        return;
    }
    const wxString prefix = m_profile.m_htmlPrefix;
    run.Reserve("Cover.htm");
    formattedexport::ReservePageNames(run, prefix, last);
    {
        CProgressWnd progress(this, "Creating HTML Formatted Pages");
        // One step per page and one for the cover; a step of 100 / pages
        // would be 0 beyond a hundred pages.
        progress.SetRange(0, static_cast<int>(last + 1), 1);
        progress.SetText("Starting...");
        m_generatedPages.clear();
        for (long page = 1; page <= last; ++page) {
            if (CancelledAt(progress, "HTML Formatted Generation Canceled")) {
                m_generatedPages = run.generatedPages;
                return;
            }
            platform::Pause(kPagePauseMs);
            if (!formattedexport::ExportPage(engine, run, prefix, page))
                break;
            progress.SetText("Creating HTML pages for all: " + formattedexport::PageName(run, prefix, page));
        }
        if (!run.Failed()) {
            HTMLWizard writer(m_catalog.m_settingsRecords, m_pageView);
            writer.WriteIndexPage(run.PathOf("Cover.htm"));
            // A cancel here changes nothing: every page is written.
            progress.StepIt();
            progress.PeekAndPump(true);
        }
    }
    m_generatedPages = run.generatedPages;
    if (run.Failed()) {
        CAlertDialog::Show(run.FailureMessage());
        return;
    }
    CAlertDialog::Show("HTML Page Generation is complete, please check the " + m_profile.m_htmlPath +
                       " directory to view or edit your HTML pages." + "\nSee " +
                       platform::NativePath(m_profile.m_htmlPath) + "/Cover.htm" + " for the list of pages." +
                       run.BrokenLinksText());
}

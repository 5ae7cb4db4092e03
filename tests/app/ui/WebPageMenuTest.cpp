// The "Web Page" menu through the main frame: the HTML preferences and their
// rules, the header and footer, saving the page on display with its cover,
// and the keyword and formatted-page exports with their progress window.
#include "app/ui/CommandIds.h"
#include "design/PageList.h"
#include "items/ui/WizContinue.h"
#include "orders/ui/PriceCodeDia.h"
#include "pages/HTMLWizard.h"
#include "pages/ui/HTMLDia.h"
#include "pages/ui/HTMLHeader.h"
#include "platform/ui/ProgressWnd.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/WebLinks.h"

#include <wx/dir.h>

#include <sys/stat.h>
#include <unistd.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {

// Shown when the HTML folder is empty or the same as the document folder. The preferences dialog
// follows it.
const wxString kFolderWarning = "Warning: The HTML page path not set.\nPlease select a directory other than your "
                                "document path to store your HTML pages.";

class WebPageMenuTest : public FrameTest
{
protected:
    // The base set-up comes first because it provides the view used here. The two folders differ,
    // so an export starts without the folder warning unless a test changes one of them.
    void SetUp() override
    {
        FrameTest::SetUp();
        html = testenv::NewFolder("html");
        view->m_profile.m_docPath = testenv::NewFolder("docs");
        view->m_profile.m_htmlPath = html;
        view->m_profile.m_htmlPrefix = "Page";
        view->m_profile.m_htmlCounter = 3;
    }
    // Items of one sub-category with their keywords.
    void AddItems()
    {
        // Two items share the keyword "chairs" and one has "tables", so a keyword export makes two
        // keyword pages. FormatPages relies on this order of the records.
        view->AddItem("Furniture", "Chairs", File("Chair.jpg"), "Chair", "chairs", "A wooden chair");
        view->AddItem("Furniture", "Chairs", File("Stool.jpg"), "Stool", "chairs", "A stool");
        view->AddItem("Furniture", "Tables", File("Table.jpg"), "Table", "tables", "A table");
    }
    void FormatPages()
    {
        // Needs AddItems first, since it reads records 0 to 2. The result is two pages: the chair
        // and the stool on page 1, the table on page 2.
        StringList& list = view->m_catalog.m_pageList;
        list = {pagelist::MakeStyleLine(1, 2, "Style 1")};
        list.push_back(pagelist::MakeItemLine(1, view->m_catalog.m_itemRecords[0]));
        list.push_back(pagelist::MakeItemLine(1, view->m_catalog.m_itemRecords[1]));
        list.push_back(pagelist::MakeStyleLine(2, 2, "Style 1"));
        list.push_back(pagelist::MakeItemLine(2, view->m_catalog.m_itemRecords[2]));
    }
    // Presses Cancel of the progress window with the given caption as soon
    // as the job pumps its events.
    static void CancelProgressSoon(const wxString& caption)
    {
        // Must be called before the export command, which does not return until the job is over.
        // The caption is captured by value because this function has ended by the time the queued
        // call runs.
        wxTheApp->CallAfter([caption] {
            for (wxWindow* window : wxTopLevelWindows) {
                if (!window->GetLabel().StartsWith(caption))
                    continue;
                // Looking for the button by its id skips a window that has the caption but no
                // Cancel. If no window matches, nothing is pressed and the export runs to its end.
                if (wxWindow* cancel = window->FindWindow(CProgressWnd::IDC_CANCEL)) {
                    wxCommandEvent press(wxEVT_BUTTON, CProgressWnd::IDC_CANCEL);
                    press.SetEventObject(cancel);
                    // Sent through the button, so the command event can travel up to the window
                    // that handles it, as with a real click.
                    cancel->ProcessWindowEvent(press);
                }
            }
        });
    }

    wxString html;
};

TEST_F(WebPageMenuTest, PreferencesCounterRules)
{
    struct Case
    {
        const char* typed;
        bool refused;
        int stored;
    };
    // Letters are dropped and a fraction is cut off: "1a2" gives 12 and "7.9" gives 7. A lone
    // point counts as 0, but text with no digit or point left is refused. So is 2147483648, one
    // more than a 32-bit int can hold.
    const Case cases[] = {
        {"12", false, 12},       {"1a2", false, 12},     {"7.9", false, 7},         {".", false, 0},
        {"", true, 3},           {"abc", true, 3},       {"2147483648", true, 3},   {"99999999999999", true, 3},
    };
    for (const Case& c : cases) {
        // An accepted case changes the counter, so each case starts again from 3, the value that
        // the dialog must show and a refusal must keep.
        view->m_profile.m_htmlCounter = 3;
        auto answer = Answer<CHTMLDia>([&](CHTMLDia& d) {
            EXPECT_EQ(d.m_counterEdit->GetValue(), "3");
            // ChangeValue sends no text event, so the unwanted characters have to be dealt with
            // when OK is pressed.
            d.m_counterEdit->ChangeValue(c.typed);
            const int result = Press(d, wxID_OK);
            if (c.refused) {
                EXPECT_EQ(result, 0) << c.typed;  // the dialog stays open
                // After a refusal the dialog is still open and has to be ended by Cancel; that is
                // why the cancelled flag is 1 for these cases.
                return Press(d, wxID_CANCEL);
            }
            return result;
        });
        // The alert opens while the preferences are still being answered, so it is listed after
        // them.
        if (c.refused)
            WithDialogs([&] { Command(ID_HTML_PREFERENCES); }, answer,
                        wxExpectModal<CAlertDialog>(CHTMLDia::kInvalidNumber));
        else
            WithDialogs([&] { Command(ID_HTML_PREFERENCES); }, answer);
        EXPECT_EQ(view->m_profile.m_htmlCounter, c.stored) << c.typed;
        EXPECT_EQ(view->m_htmlPrefsCancelled, c.refused ? 1 : 0) << c.typed;
    }
}

TEST_F(WebPageMenuTest, PreferencesStartFromTheDocumentFolderAndANonNegativeCounter)
{
    // An empty folder and a negative counter are both put right in the profile before the dialog
    // opens, so Cancel does not bring the old values back.
    view->m_profile.m_htmlPath.clear();
    view->m_profile.m_htmlCounter = -5;
    WithDialogs([&] { Command(ID_HTML_PREFERENCES); }, Answer<CHTMLDia>([&](CHTMLDia& d) {
                    EXPECT_EQ(d.m_folderEdit->GetValue(), view->m_profile.m_docPath);
                    EXPECT_EQ(d.m_prefixEdit->GetValue(), "Page");
                    EXPECT_EQ(d.m_counterEdit->GetValue(), "0");
                    EXPECT_EQ(d.FindWindow(CHTMLDia::IDC_BROWSE)->GetLabel(), "Browse");
                    return wxID_CANCEL;
                }));
    // The document folder stays the HTML folder although it was cancelled.
    EXPECT_EQ(view->m_profile.m_htmlPath, view->m_profile.m_docPath);
    EXPECT_EQ(view->m_profile.m_htmlCounter, 0);
    EXPECT_EQ(view->m_htmlPrefsCancelled, 1);

    const wxString other = testenv::NewFolder("other");
    WithDialogs([&] { Command(ID_HTML_PREFERENCES); }, Answer<CHTMLDia>([&](CHTMLDia& d) {
                    // Replaces the folder chooser, so Browse takes this path without opening a
                    // system dialog.
                    d.m_chooseFolder = [&] { return other; };
                    Press(d, CHTMLDia::IDC_BROWSE);
                    EXPECT_EQ(d.m_folderEdit->GetValue(), other);
                    d.m_prefixEdit->ChangeValue("Shop");
                    return Press(d, wxID_OK);
                }));
    EXPECT_EQ(view->m_profile.m_htmlPath, other);
    EXPECT_EQ(view->m_profile.m_htmlPrefix, "Shop");
}

TEST_F(WebPageMenuTest, AnExportIntoTheDocumentFolderAsksForAnotherOne)
{
    AddItems();
    // Cancelling leaves the two folders equal, so each of the three commands has to warn again.
    // The save command warns before it asks for a file name, as no file chooser is expected here.
    view->m_profile.m_htmlPath = view->m_profile.m_docPath;
    for (int command : {ID_HTML_FROM_KEYWORD_INDEX, ID_HTML_FROM_FORMATTED_PAGES, ID_SAVE_CURRENT_PAGE_AS_HTML})
        WithDialogs([&] { Command(command); }, wxExpectModal<CAlertDialog>(kFolderWarning),
                    Answer<CHTMLDia>([](CHTMLDia&) { return wxID_CANCEL; }));
    EXPECT_TRUE(weblinks::FilesIn(view->m_profile.m_docPath).empty());
}

TEST_F(WebPageMenuTest, HeaderAndFooterDialogEditsBothTexts)
{
    view->m_catalog.m_htmlHeader = "<b>Top</b>";
    WithDialogs([&] { Command(ID_HTML_HEADER_FOOTER); }, Answer<CHTMLHeader>([](CHTMLHeader& d) {
                    // The space at the end belongs to the title.
                    EXPECT_EQ(d.GetTitle(), "Edit HTML Header and Footer ");
                    EXPECT_EQ(d.m_headerEdit->GetValue(), "<b>Top</b>");
                    EXPECT_EQ(d.m_footerEdit->GetValue(), "");
                    d.m_headerEdit->ChangeValue("<h1>Shop</h1>");
                    d.m_footerEdit->ChangeValue("<p>bye</p>");
                    return Press(d, wxID_OK);
                }));
    EXPECT_EQ(view->m_catalog.m_htmlHeader, "<h1>Shop</h1>");
    EXPECT_EQ(view->m_catalog.m_htmlFooter, "<p>bye</p>");
}

TEST_F(WebPageMenuTest, PriceCodeEditsTheCartTemplate)
{
    // The placeholders are plain text to this dialog: they are shown and stored as typed, not
    // filled in.
    view->m_catalog.m_cartTemplate = "<b>%PRICE</b>";
    WithDialogs([&] { Command(ID_HTML_PRICE_CODE); }, Answer<CPriceCodeDia>([](CPriceCodeDia& d) {
                    EXPECT_EQ(d.GetTitle(), "HTML Shopping Cart Code Template");
                    EXPECT_EQ(d.m_templateEdit->GetValue(), "<b>%PRICE</b>");
                    d.m_templateEdit->ChangeValue("<i>%LABEL</i>");
                    return Press(d, wxID_OK);
                }));
    EXPECT_EQ(view->m_catalog.m_cartTemplate, "<i>%LABEL</i>");
    WithDialogs([&] { Command(ID_HTML_PRICE_CODE); },
                Answer<CPriceCodeDia>([](CPriceCodeDia& d) { return Press(d, wxID_CANCEL); }));
    EXPECT_EQ(view->m_catalog.m_cartTemplate, "<i>%LABEL</i>");
}

TEST_F(WebPageMenuTest, SavedPageKeepsItsFilesBesideItAndAsksBeforeReplacingAnotherCover)
{
    const wxString picture = File("Shown picture.jpg");
    // Sets by hand what the view would remember of a displayed item; the saved page is made from
    // these values.
    view->m_lastItemPicture = picture;
    view->m_lastItemDescription = "Shown description";
    view->m_shownItemKey = "FurnitureChairs";
    const wxString chosen = testenv::NewFolder("elsewhere");
    WithDialogs([&] { Command(ID_SAVE_CURRENT_PAGE_AS_HTML); }, mainview::ChooseFile(chosen + "/kupa.htm"));

    EXPECT_EQ(view->m_exportPageFile, chosen + "/kupa.htm");
    const std::string page = testenv::ReadFile(chosen + "/kupa.htm");
    // The space in the file name is written as %20 in the links, while the copied file keeps its
    // real name.
    EXPECT_NE(page.find("<a href=\"Shown%20picture.jpg\"><img SRC=\"Shown%20picture.jpg\""), std::string::npos)
        << page;
    EXPECT_NE(page.find("Shown description"), std::string::npos);
    // Every file of the save lies beside the page; the HTML folder is left alone.
    EXPECT_EQ(weblinks::FilesIn(chosen),
              (std::set<wxString>{"kupa.htm", "Shown picture.jpg", "Cover.htm", "MoxIntro.jpg"}));
    EXPECT_TRUE(weblinks::FilesIn(html).empty());
    EXPECT_EQ(testenv::ReadFile(chosen + "/Shown picture.jpg"), "picture");
    // The expected cover comes from the same generator, with no records and default values, rather
    // than from a literal. The same text is compared again after the user agrees to a replacement.
    pages::PageViewValues values;
    RecordList records;
    const wxString ownCover = HTMLWizard(records, values).SavedPicturePageText("MoxIntro.jpg");
    EXPECT_EQ(wxString::FromUTF8(testenv::ReadFile(chosen + "/Cover.htm")), ownCover);
    // A save uses up one number, 3 to 4, even though the user chose the file name.
    EXPECT_EQ(view->m_profile.m_htmlCounter, 4);
    EXPECT_EQ(weblinks::BrokenLinks(chosen), std::vector<wxString>{});

    // A second save beside it finds a cover like its own: no question.
    WithDialogs([&] { Command(ID_SAVE_CURRENT_PAGE_AS_HTML); }, mainview::ChooseFile(chosen + "/kupa2.htm"));
    EXPECT_TRUE(wxFileExists(chosen + "/kupa2.htm"));

    // The cover of another export is kept unless the user agrees.
    const std::string otherCover = "<html><body><a href=\"Page1.htm\">Page1.htm</a></body></html>";
    // This text differs from the cover that a save would write, which is what brings up the
    // question.
    testenv::WriteFile(chosen + "/Cover.htm", otherCover);
    const wxString question = chosen + "/Cover.htm holds pages of another export.\nDo you want to replace it?";
    // Declining the question saves only the cover from being replaced; the page itself is still
    // written.
    WithDialogs([&] { Command(ID_SAVE_CURRENT_PAGE_AS_HTML); }, mainview::ChooseFile(chosen + "/kupa3.htm"),
                wxExpectModal<CDecision>(question, wxID_CANCEL));
    EXPECT_TRUE(wxFileExists(chosen + "/kupa3.htm"));
    EXPECT_EQ(testenv::ReadFile(chosen + "/Cover.htm"), otherCover);
    WithDialogs([&] { Command(ID_SAVE_CURRENT_PAGE_AS_HTML); }, mainview::ChooseFile(chosen + "/kupa4.htm"),
                wxExpectModal<CDecision>(question, wxID_OK));
    EXPECT_EQ(wxString::FromUTF8(testenv::ReadFile(chosen + "/Cover.htm")), ownCover);

    // Cancelled: nothing written, the counter as it was.
    const int counter = view->m_profile.m_htmlCounter;
    WithDialogs([&] { Command(ID_SAVE_CURRENT_PAGE_AS_HTML); }, mainview::ChooseFile(chosen + "/x.htm", wxID_CANCEL));
    EXPECT_EQ(view->m_profile.m_htmlCounter, counter);
    EXPECT_FALSE(wxFileExists(chosen + "/x.htm"));
}

TEST_F(WebPageMenuTest, KeywordExportTellsItIsDoneBeforeWritingItsIndex)
{
    AddItems();
    // The checks run while the closing message is open. The item and keyword pages are announced
    // first and KeyWordList.htm is written only after the message is closed.
    WithDialogs([&] { Command(ID_HTML_FROM_KEYWORD_INDEX); }, Answer<CAlertDialog>([&](CAlertDialog& d) {
                    EXPECT_EQ(d.m_message, "HTML Generation is complete, please check the " + html +
                                               " directory to view your catalog pages.\n\nPlease review the "
                                               "KeyWordList.htm file for a list of all generate files.");
                    EXPECT_FALSE(wxFileExists(html + "/KeyWordList.htm"));
                    return wxID_OK;
                }));
    // The keyword shared by the chair and the stool appears once, and each keyword names one page.
    EXPECT_EQ(view->m_catalog.m_keywordIndex, (StringList{"chairs", "tables"}));
    EXPECT_EQ(view->m_generatedPages, (StringList{"chairs.htm", "tables.htm"}));
    EXPECT_TRUE(wxFileExists(html + "/KeyWordList.htm"));
    // The name joins the first three letters of "Furniture" and of "Chairs" with the label
    // "Chair".
    EXPECT_TRUE(wxFileExists(html + "/FurChaChair.htm"));
    EXPECT_EQ(view->m_displayKind, "SEARCH");
    // The export must take its pointer out of the page view when it ends; the cancelled export
    // below has to do the same.
    EXPECT_EQ(view->m_pageView.webExport, nullptr);
    EXPECT_EQ(weblinks::BrokenLinks(html), std::vector<wxString>{});
}

TEST_F(WebPageMenuTest, KeywordExportCancelledInTheProgressWindow)
{
    AddItems();
    // Queued before the command, so that it runs when the export first handles its events.
    CancelProgressSoon("Creating HTML Pages");
    WithDialogs([&] { Command(ID_HTML_FROM_KEYWORD_INDEX); }, ExpectMessageBox("HTML Generation Canceled"));
    // A cancelled export stops before its index, so no list points to pages that were not made.
    EXPECT_FALSE(wxFileExists(html + "/KeyWordList.htm"));
    EXPECT_EQ(view->m_pageView.webExport, nullptr);
}

TEST_F(WebPageMenuTest, FormattedExportWritesNumberedPagesAndTheirCover)
{
    AddItems();
    FormatPages();
    // Set beforehand to show that this export leaves the display kind alone, while the keyword
    // export changes it to "SEARCH".
    view->m_displayKind = "PICTURE";
    WithDialogs([&] { Command(ID_HTML_FROM_FORMATTED_PAGES); },
                wxExpectModal<CAlertDialog>("HTML Page Generation is complete, please check the " + html +
                                            " directory to view or edit your HTML pages.\nSee " + html +
                                            "/Cover.htm for the list of pages."));
    // Pages take the prefix and their number in the page list, not the profile's counter, which is
    // 3 here. The nine files are two pages, the cover, three item pages and three pictures. The
    // item pages are named differently from those of the keyword export: ChaCChair.htm instead of
    // FurChaChair.htm.
    EXPECT_EQ(weblinks::FilesIn(html),
              (std::set<wxString>{"Page1.htm", "Page2.htm", "Cover.htm", "ChaCChair.htm", "StoSStool.htm",
                                  "TabTTable.htm", "Chair.jpg", "Stool.jpg", "Table.jpg"}));
    // These are full paths, whereas the keyword export lists bare file names.
    EXPECT_EQ(view->m_generatedPages, (StringList{html + "/Page1.htm", html + "/Page2.htm"}));
    EXPECT_FALSE(view->m_pageView.htmlExportActive);
    EXPECT_EQ(view->m_displayKind, "PICTURE");
    EXPECT_EQ(weblinks::BrokenLinks(html), std::vector<wxString>{});
}

TEST_F(WebPageMenuTest, FormattedExportWaysOut)
{
    // Items alone are not enough for this export; it needs the page list, which is still empty at
    // this point.
    AddItems();
    view->m_displayKind = "PICTURE";
    // No formatted page yet.
    WithDialogs([&] { Command(ID_HTML_FROM_FORMATTED_PAGES); },
                wxExpectModal<CAlertDialog>("You must format your catalog pages before using this feature. Please "
                                            "go to the [ Format ] Menu and select the\n [ Advance Page Design ] to "
                                            "access this feature."));
    EXPECT_FALSE(view->m_pageView.htmlExportActive);
    EXPECT_TRUE(weblinks::FilesIn(html).empty());

    // Cancelled in the progress window.
    FormatPages();
    CancelProgressSoon("Creating HTML Formatted Pages");
    WithDialogs([&] { Command(ID_HTML_FROM_FORMATTED_PAGES); },
                ExpectMessageBox("HTML Formatted Generation Canceled"));
    // The flag has to be cleared on this way out too, or the view would go on behaving as if it
    // were exporting.
    EXPECT_FALSE(view->m_pageView.htmlExportActive);
    EXPECT_EQ(view->m_displayKind, "PICTURE");
    EXPECT_FALSE(wxFileExists(html + "/Cover.htm"));
}

TEST_F(WebPageMenuTest, AFolderThatCannotBeWrittenStopsTheExportWithTheFileAndTheReason)
{
    AddItems();
    FormatPages();
    // The superuser may write into any folder but /proc.
    wxString locked = "/proc";
    // Permission bits do not stop the superuser, so removing write permission only works for other
    // users. The assertion matters because an export into a writable folder would succeed and show
    // a different message.
    if (geteuid() != 0) {
        locked = testenv::NewFolder("locked");
        ASSERT_EQ(chmod(locked.fn_str(), 0555), 0);
    }
    view->m_profile.m_htmlPath = locked;
    // The message names a file below the folder and then the reason. That reason shows that an
    // export creates a temporary file first, so the failure comes before the page itself is
    // written.
    for (int command : {ID_HTML_FROM_FORMATTED_PAGES, ID_HTML_FROM_KEYWORD_INDEX})
        WithDialogs([&] { Command(command); }, Answer<CAlertDialog>([&](CAlertDialog& d) {
                        EXPECT_TRUE(d.m_message.StartsWith("The web pages could not all be written: " + locked +
                                                           "/"))
                            << d.m_message;
                        EXPECT_TRUE(d.m_message.Contains("Cannot create a temporary file")) << d.m_message;
                        return wxID_OK;
                    }));
    EXPECT_FALSE(view->m_pageView.htmlExportActive);
    // Gives back the write permission taken above; /proc was not changed.
    if (locked != "/proc")
        chmod(locked.fn_str(), 0755);
}

TEST_F(WebPageMenuTest, WizardHubGeneratesTheWebPages)
{
    AddItems();
    // The dialogs are listed in the order they open. The hub's button starts the formatted export,
    // which stops because no page is formatted, and then the hub opens again and has to be left by
    // Exit.
    WithDialogs([&] { Command(ID_CONTINUE_WIZARD); }, Answer<CWizContinue>([](CWizContinue& d) {
                    EXPECT_TRUE(d.FindWindow(CWizContinue::IDC_GENHTML)->IsEnabled());
                    return Press(d, CWizContinue::IDC_GENHTML);
                }),
                wxExpectModal<CAlertDialog>("You must format your catalog pages before using this feature. Please "
                                            "go to the [ Format ] Menu and select the\n [ Advance Page Design ] to "
                                            "access this feature."),
                Answer<CWizContinue>([](CWizContinue& d) { return Press(d, CWizContinue::IDC_EXIT); }));
}

// A profile that never set the HTML folder, and folders typed as a user
// types them: every file of the export goes below the folder the
// preferences show (made when missing), never into "/" or the current
// folder.
TEST_F(WebPageMenuTest, EveryExportedFileGoesBelowTheFolderThePreferencesShow)
{
    AddItems();
    const wxString home = wxGetHomeDir();
    // Two levels of this path are missing, so the export has to create both.
    const wxString docs = testenv::Root() + "/not yet made/SavedList";
    struct Case
    {
        const char* typed;   // nullptr: OK on the folder as shown
        wxString folder;
    };
    // OK on the shown folder and an emptied field both mean the document folder. A relative "web"
    // and a leading "~" are taken from the home folder, so "~/shop/pages" becomes the home folder
    // followed by /shop/pages.
    const Case cases[] = {
        {nullptr, docs},
        {"", docs},
        {"web", home + "/web"},
        {"~/shop/pages", home + "/shop/pages"},
    };
    // Such a file may exist before the test, so only a change counts as a failure at the end.
    const bool rootHadIndex = wxFileExists("/KeyWordList.htm");
    // A current folder other than the home folder, as after a start from
    // some other folder.
    const wxString before = wxGetCwd();
    // A new, empty folder: a relative path resolved against the current folder would leave
    // something here, which the last check would find.
    const wxString current = testenv::NewFolder("current");
    ASSERT_TRUE(wxSetWorkingDirectory(current));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "as shown");
        // The accepted folder is stored in the profile, so it is cleared to make each case begin
        // with the warning.
        view->m_profile.m_htmlPath.clear();
        view->m_profile.m_docPath = docs;
        // The warning comes once. Accepting the document folder in the preferences is enough to go
        // on, as the first two cases do.
        WithDialogs([&] { Command(ID_HTML_FROM_KEYWORD_INDEX); }, wxExpectModal<CAlertDialog>(kFolderWarning),
                    Answer<CHTMLDia>([&](CHTMLDia& d) {
                        EXPECT_EQ(d.m_folderEdit->GetValue(), docs);
                        if (c.typed)
                            d.m_folderEdit->ChangeValue(c.typed);
                        return Press(d, wxID_OK);
                    }),
                    Answer<CAlertDialog>([&](CAlertDialog& d) {
                        EXPECT_TRUE(d.m_message.StartsWith("HTML Generation is complete, please check the " + c.folder +
                                                           " directory"))
                            << d.m_message;
                        return wxID_OK;
                    }));
        // The profile keeps the full path, not the text as typed: "web" is stored with the home
        // folder in front.
        EXPECT_EQ(view->m_profile.m_htmlPath, c.folder);
        const std::set<wxString> files = weblinks::FilesIn(c.folder);
        // Only the presence of these files is checked; others may lie beside them.
        for (const char* name : {"KeyWordList.htm", "chairs.htm", "tables.htm", "FurChaChair.htm", "Chair.jpg"})
            EXPECT_TRUE(files.count(name)) << name;
        EXPECT_EQ(weblinks::BrokenLinks(c.folder), std::vector<wxString>{});
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    wxSetWorkingDirectory(before);
    EXPECT_EQ(wxFileExists("/KeyWordList.htm"), rootHadIndex);
    EXPECT_FALSE(wxDir(current).HasFiles() || wxDir(current).HasSubDirs());
}

// What the pages link but the export could not copy is named in its closing
// message; the pages of an export that copied everything say nothing more.
TEST_F(WebPageMenuTest, TheClosingMessageListsTheLinksThatLeadNowhere)
{
    AddItems();
    FormatPages();   // of the items whose files are there
    // Only the path is built and no file is made, so the export has a link but nothing to copy.
    const wxString gone = folder + "/Gone chair.jpg";
    // Added after FormatPages, so this fourth record is in the keyword export but not on a
    // formatted page.
    view->AddItem("Furniture", "Chairs", gone, "Gone", "chairs", "A chair that was deleted");
    WithDialogs([&] { Command(ID_HTML_FROM_KEYWORD_INDEX); },
                wxExpectModal<CAlertDialog>("HTML Generation is complete, please check the " + html +
                                            " directory to view your catalog pages.\n\nPlease review the "
                                            "KeyWordList.htm file for a list of all generate files.\n\nThese files "
                                            "could not be copied beside the pages (missing, a folder, or unreadable), "
                                            "so their links lead nowhere:\n" +
                                            gone));
    // The page list knows only the three items whose files exist, so the message must end after
    // the cover's name, although the missing picture is still in the catalog.
    WithDialogs([&] { Command(ID_HTML_FROM_FORMATTED_PAGES); },
                wxExpectModal<CAlertDialog>("HTML Page Generation is complete, please check the " + html +
                                            " directory to view or edit your HTML pages.\nSee " + html +
                                            "/Cover.htm for the list of pages."));
}

}  // namespace

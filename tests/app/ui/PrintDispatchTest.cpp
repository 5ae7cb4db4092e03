// Print and Page Setup as the user reaches them through the frame: what is
// printed depends on what the pane shows, the print format dialog's answers
// pick the layout, and the browser's print commands run on the page shown.
// The desktop's print dialogs are stood in for: every print goes to a PDF
// file or is cancelled, and is counted.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "design/ui/PrintChoice.h"
#include "design/ui/SetPrintDia.h"
#include "design/ui/SQuestDia.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/PagePrint.h"
#include "tests/app/ui/CreatorApp.h"
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/image.h>
#include "tests/support/PdfInfo.h"
#include "tests/support/TestEnv.h"

#include <wx/webview.h>

#include <vector>

namespace {

using platform::PrintCommand;

// The tests compare the alert's message with this text, so a change of wording in the program has
// to be repeated here.
const wxString kPreviewMessage = wxString("Previewing Page Layout Before Printing.") +
                                 "\nThis may take a few minutes if you have a lot of items.";

// Answers dialog 215 with one of its buttons, toggling "Display Borders"
// first when asked to.
guitest::Answer<CPrintChoice> Choose(int button, bool toggleBorders = false)
{
    // Both parameters are captured by value: the dialog opens only after Choose has returned, when
    // references to them would dangle.
    return guitest::Answer<CPrintChoice>([button, toggleBorders](CPrintChoice& d) {
        if (toggleBorders)
            d.OnDisplayBorders();
        return guitest::Press(d, button);
    });
}

class PrintDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<WithCreatorApp>();
        // Borrowed pointers into the app: they hold until TearDown resets it, so nothing may use
        // them after that.
        frame = app->Frame();
        view = frame->m_pView;
        pane = frame->m_pPane;
        // Off by default, so that Print goes straight to the format dialog; the test of the
        // reminder switches it back on.
        view->m_profile.m_bShowPrintFormat = 0;
        // The callback reads printTo when a print arrives, so a test can set the file after SetUp,
        // as long as it does so before sending the command.
        platform::SetPrintStandIn({[this](PrintCommand command) {
                                       asked.push_back(command);
                                       return printTo;
                                   },
                                   [this](platform::PageSetupChoice&) {
                                       // Page Setup goes into the same list as the prints, so
                                       // PrintsAfter can wait for it as well.
                                       asked.push_back(PrintCommand::PageSetup);
                                       return true;
                                   }});
        guitest::Yield(50);
    }
    void TearDown() override
    {
        platform::SetPrintStandIn({});
        app.reset();
        g_pDocument->m_catalog.m_settingsRecords.clear();
    }

    // Runs the handlers before it returns, so a modal dialog they open has to be answered by the
    // code around this call. A print itself may still be on its way afterwards, which is what
    // PrintsAfter is for.
    void Command(int command)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(command));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // The print commands that reached the browser once its page was loaded.
    std::vector<PrintCommand> PrintsAfter(size_t count)
    {
        // A timeout is not reported here: the caller's comparison then fails on the short list.
        // With a count of 0 the wait ends at once, and the short yield below is all the time an
        // unwanted print has to show up.
        guitest::WaitFor([&] { return asked.size() >= count; }, 20000);
        guitest::Yield(50);
        return asked;
    }

    std::unique_ptr<WithCreatorApp> app;
    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    HTImage* pane = nullptr;
    // In order of arrival; tests that loop over cases clear it before each one.
    std::vector<PrintCommand> asked;
    wxString printTo; // "" cancels the desktop's dialog
};

}

TEST_F(PrintDispatch, PagesShownWhole)
{
    struct Case
    {
        const char* kind;
        std::vector<PrintCommand> prints;
        const char* kindAfter;
    };
    const Case cases[] = {
        // The order form (and a designer's page shown as one) is previewed,
        // and the display kind from before it comes back.
        {"ORDERFORM", {PrintCommand::Preview}, "SEARCH"},
        {"PLUGIN", {PrintCommand::Print}, "PLUGIN"},
        {"CATALOGPAGE", {}, "CATALOGPAGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        asked.clear();
        view->m_displayKind = c.kind;
        // The same earlier kind is set in each case, so the table shows that the order form goes
        // back to it while the plugin page keeps its own kind.
        view->m_previousDisplayKind = "SEARCH";
        // Starts at 1 so that the reset to 0 after a print can be seen.
        view->m_bPrinting = 1;
        if (std::string(c.kind) == "CATALOGPAGE") {
            // Formatted pages ask how to print them first; cancelled here.
            guitest::WithDialogs([&] { Command(ID_FILE_PRINT); }, guitest::Answer<CSetPrintDia>([](CSetPrintDia& d) {
                                     return guitest::Press(d, wxID_CANCEL);
                                 }));
        } else {
            // These kinds skip the print format dialog: any dialog at all fails the case.
            wxTEST_DIALOG(Command(ID_FILE_PRINT), ExpectNoDialog());
        }
        EXPECT_EQ(PrintsAfter(c.prints.size()), c.prints);
        EXPECT_EQ(view->m_displayKind, c.kindAfter);
        // The flag is checked only where a print took place; its state after a cancelled dialog is
        // left open.
        if (!c.prints.empty()) {
            EXPECT_EQ(view->m_bPrinting, 0);
        }
    }
}

// The dialog changes the borders from 1 to 0 in each case. A cancelled print leaves them at 0,
// while a preview puts the 1 back once it has used the changed setting.
TEST_F(PrintDispatch, FormatChoicesPreviewAndRestoreTheBorders)
{
    struct Case
    {
        const char* what;
        int button;
        bool previews;
        long bordersAfter; // borders start at 1 and are toggled in the dialog
    };
    const Case cases[] = {
        {"Cancel Print keeps the toggled borders", CPrintChoice::IDC_CANCEL_PRINT, false, 0},
        {"Print Table Format (Escape)", wxID_CANCEL, true, 1},
        {"Print Item List", CPrintChoice::IDC_ITEM_LIST, true, 1},
        {"Current Image", wxID_OK, true, 1},
    };
    // One item, so the list layouts have a row to write.
    const wxString picture = testenv::NewFolder("pictures") + "/ring.jpg";
    ASSERT_TRUE(wxImage(20, 20).SaveFile(picture, wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(view->AddItem("Rings", "Gold", picture, "Gold ring", "gold", "A ring").IsOk());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        // The cases share one view, and the first leaves the borders at 0, so both settings are
        // put back before each case.
        view->m_catalog.m_bBorders = 1;
        view->m_displayKind = "SEARCH";
        if (c.previews) {
            // The answers are listed in the order the dialogs open: the format choice, then the
            // notice about the preview.
            guitest::WithDialogs([&] { Command(ID_FILE_PRINT); }, Choose(c.button, true),
                                 wxExpectModal<CAlertDialog>(kPreviewMessage));
        } else {
            guitest::WithDialogs([&] { Command(ID_FILE_PRINT); }, Choose(c.button, true));
        }
        EXPECT_EQ(PrintsAfter(c.previews ? 1 : 0),
                  c.previews ? std::vector<PrintCommand>{PrintCommand::Preview} : std::vector<PrintCommand>{});
        EXPECT_EQ(view->m_catalog.m_bBorders, c.bordersAfter);
        // A preview moves the view to the item page's kind; a cancelled print leaves the kind
        // alone.
        EXPECT_EQ(view->m_displayKind, c.previews ? "PICTURE" : "SEARCH");
        if (c.button == wxID_CANCEL || c.button == CPrintChoice::IDC_ITEM_LIST) {
            // The layout printed is the list page of the catalog's items.
            const std::string page = testenv::ReadFile(pane->GetTempFolder() + "/htmViewx.html");
            // Either the file name or the label will do, so the test does not fix which of the
            // item's fields a list layout shows. On failure the whole page is printed.
            EXPECT_TRUE(page.find("ring.jpg") != std::string::npos || page.find("Gold ring") != std::string::npos)
                << page;
        }
    }
}

TEST_F(PrintDispatch, TheReminderComesFirstAndItsCancelEndsThePrint)
{
    view->m_profile.m_bShowPrintFormat = 1;
    // Only the reminder is answered, since after its Cancel the format dialog must not open.
    guitest::WithDialogs([&] { Command(ID_FILE_PRINT); },
                         guitest::Answer<CSQuestDia>([](CSQuestDia& d) { return guitest::Press(d, wxID_CANCEL); }));
    EXPECT_TRUE(PrintsAfter(0).empty());

    // With OK the format dialog follows, and is cancelled there, so this round prints nothing
    // either.
    guitest::WithDialogs([&] { Command(ID_FILE_PRINT); },
                         guitest::Answer<CSQuestDia>([](CSQuestDia& d) { return guitest::Press(d, wxID_OK); }),
                         Choose(CPrintChoice::IDC_CANCEL_PRINT));
    EXPECT_TRUE(PrintsAfter(0).empty());
}

TEST_F(PrintDispatch, PageSetupGoesBackToTheKindBeforeTheOrderForm)
{
    // An empty earlier kind is restored like any other; it is not taken as a reason to keep the
    // present one.
    for (const wxString& before : {wxString(), wxString("SEARCH")}) {
        asked.clear();
        view->m_previousDisplayKind = before;
        // Differs from both earlier kinds, so a kind that was not restored cannot pass.
        view->m_displayKind = "PICTURE";
        view->m_bPrinting = 1;
        wxTEST_DIALOG(Command(ID_FILE_PAGE_SETUP), ExpectNoDialog());
        EXPECT_EQ(PrintsAfter(1), std::vector<PrintCommand>{PrintCommand::PageSetup});
        EXPECT_EQ(view->m_displayKind, before);
        EXPECT_EQ(view->m_bPrinting, 0);
    }
}

TEST_F(PrintDispatch, ThePanesOwnPrintCommandAndTheKeyReachTheDispatch)
{
    // The key has to start in the browser, the innermost window, to show that it is not swallowed
    // there.
    pane->GetWebView()->SetFocus();
    // The returned id shows which command the key gave, and the answered format dialog shows that
    // the command was carried out.
    guitest::WithDialogs([&] { EXPECT_EQ(app->PressKey('P', true), CmdId(ID_FILE_PRINT)); },
                         Choose(CPrintChoice::IDC_CANCEL_PRINT));
    // The pane's print command, as its own window sends it.
    guitest::WithDialogs(
        [&] {
            // Sent to the pane, not the frame: a command event climbs to the parent windows until
            // a handler takes it.
            wxCommandEvent event(wxEVT_MENU, CmdId(ID_FILE_PRINT));
            event.SetEventObject(pane);
            pane->ProcessWindowEvent(event);
        },
        Choose(CPrintChoice::IDC_CANCEL_PRINT));
}

TEST_F(PrintDispatch, APreviewPrintsThePageThePaneShows)
{
    const wxString page = testenv::NewFolder("shown") + "/shown.html";
    // The forced break makes two sheets of this page, so a count of 2 tells it from a one-sheet
    // page printed by mistake.
    testenv::WriteFile(page, "<html><body><div style=\"page-break-after: always\">1</div>"
                             "<div>2</div></body></html>");
    pane->ShowFile(page);
    printTo = testenv::Root() + "/out.pdf";
    // The order form is previewed without the format dialog, so no answers are needed here.
    view->m_displayKind = "ORDERFORM";
    Command(ID_FILE_PRINT);
    ASSERT_EQ(PrintsAfter(1).size(), 1u);
    // The request is recorded before the PDF is complete, so the file is polled until it has its
    // two pages or 30 seconds have passed.
    ASSERT_TRUE(guitest::WaitFor([&] { return pdfinfo::PageCount(printTo) == 2; }, 30000))
        << pdfinfo::PageCount(printTo);
}

// A print the pane's File > Print cannot write is told with its reason.
TEST_F(PrintDispatch, AFailedPrintIsTold)
{
    const wxString page = testenv::NewFolder("shown") + "/shown.html";
    testenv::WriteFile(page, "<html><body>1</body></html>");
    pane->ShowFile(page);
    // Never created, so the printout has nowhere to go.
    const wxString missing = testenv::Root() + "/no such folder";
    printTo = missing + "/out.pdf";
    view->m_displayKind = "ORDERFORM";
    guitest::WithDialogs(
        [&] {
            Command(ID_FILE_PRINT);
            // Waiting happens inside the action, because the alert comes some time after the
            // command and the answer below has to be in force when it does.
            ASSERT_EQ(PrintsAfter(1).size(), 1u);
            guitest::Yield(200);
        },
        guitest::Answer<CAlertDialog>([&](CAlertDialog& d) {
            EXPECT_EQ(d.m_message, wxString(HTImage::kPrintFailed) + " (Cannot create a temporary file in " +
                                       missing + ": No such file or directory).");
            return wxID_OK;
        }));
    // A failed print must not create the folder it missed.
    EXPECT_FALSE(wxFileName::DirExists(missing));
}

TEST_F(PrintDispatch, EachLayoutPrintsIntoAPdf)
{
    const wxString folder = testenv::NewFolder("layouts");
    for (const char* name : {"ring.jpg", "chain.jpg", "watch.jpg"}) {
        const wxString picture = folder + "/" + name;
        ASSERT_TRUE(wxImage(40, 40).SaveFile(picture, wxBITMAP_TYPE_JPEG));
        ASSERT_TRUE(view->AddItem("Shop", "Gold", picture, name, "gold", "Gold piece").IsOk());
    }
    const struct
    {
        const char* what;
        int button;
    } cases[] = {
        {"Current Image", wxID_OK},
        {"Print Item List", CPrintChoice::IDC_ITEM_LIST},
        {"Print Table Format", wxID_CANCEL},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The item page of the current item is on show.
        view->SelectItem(view->FindItemHandle(folder + "/ring.jpg"));
        view->m_displayKind = "PICTURE";
        // A new file for each case (layout1.pdf to layout3.pdf), so that the page count cannot be
        // satisfied by the PDF of an earlier layout.
        printTo = folder + wxString::Format("/layout%d.pdf", ++run);
        asked.clear();
        guitest::WithDialogs([&] { Command(ID_FILE_PRINT); }, Choose(c.button),
                             wxExpectModal<CAlertDialog>(kPreviewMessage));
        ASSERT_EQ(PrintsAfter(1), std::vector<PrintCommand>{PrintCommand::Preview});
        // A few items fit on one sheet in every layout.
        EXPECT_TRUE(guitest::WaitFor([&] { return pdfinfo::PageCount(printTo) == 1; }, 30000))
            << pdfinfo::PageCount(printTo);
    }
}

// After the comparative report, Print previews the report the pane shows
// instead of rebuilding the selected item's page.
TEST_F(PrintDispatch, TheReportIsPreviewedAsShown)
{
    const wxString picture = testenv::NewFolder("report") + "/front.jpg";
    ASSERT_TRUE(wxImage(20, 20).SaveFile(picture, wxBITMAP_TYPE_JPEG));
    const wxTreeItemId node = view->AddItem("Elm", "Exterior", picture, wxString(), "front", "The front");
    ASSERT_TRUE(node.IsOk());
    view->SelectItem(node);
    // The report's input: a sale price recorded for the property "Elm", which the next line names
    // as the one to report on.
    SetPropertyRecordValue(view->m_catalog.m_propertyRecords, "Elm", "m_saleprice", "$250,000");
    view->m_catalog.m_propertyNames = {"Elm"};
    Command(ID_COMPS_REPORT);
    const wxString page = view->GetPreviewFolder() + "/htmView.html";
    const std::string report = testenv::ReadFile(page);
    // Makes sure the saved text really is the report with its picture; otherwise the comparison at
    // the end could hold for two wrong pages.
    ASSERT_TRUE(wxString::FromUTF8(report).Contains("<IMG SRC=\"" + picture + "\""));
    printTo = testenv::Root() + "/report.pdf";
    // Current Image is the choice that would otherwise build the selected item's page over the
    // report.
    guitest::WithDialogs([&] { Command(ID_FILE_PRINT); }, Choose(wxID_OK),
                         wxExpectModal<CAlertDialog>(kPreviewMessage));
    EXPECT_EQ(PrintsAfter(1), std::vector<PrintCommand>{PrintCommand::Preview});
    EXPECT_EQ(testenv::ReadFile(page), report);
}

// Printing the formatted catalog pages through the pane into a PDF file
// (the print dialog asks once a run, every page goes into that file): all
// pages, a range and the odd pages, a page that cannot be shown, and Cancel
// in the progress window between pages.
#include "catalog/ui/Alert1Dia1.h"
#include "design/FormattedPrint.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/PagePrint.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/PdfInfo.h"

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

using guitest::Answer;

namespace {

using formattedprint::Settings;

const StringList kRecords{"Rings\tGold\t/pics/r1.jpg\t\tOne\tRing one", "Rings\tGold\t/pics/r2.jpg\t\tTwo\tRing two",
                          "Rings\tGold\t/pics/r3.jpg\t\tThree\tRing three"};

class FormattedPrintTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(g_pPreviewPane);
        StringList& list = view->m_catalog.m_pageList;
        for (long page = 1; page <= 3; ++page) {
            list.push_back(wxString::Format("%05ld:  S1|Style 1", page));
            list.push_back(wxString::Format("%05ld:   ", page) + kRecords[size_t(page - 1)]);
            Size(page, true);
        }
        platform::SetPrintStandIn({[this](platform::PrintCommand) {
                                       const wxString pdf = wxString::Format("%s/page%zu.pdf", folder, pdfs.size() + 1);
                                       pdfs.push_back(pdf);
                                       if (onPrint)
                                           onPrint();
                                       return pdf;
                                   },
                                   {}});
    }
    void TearDown() override
    {
        platform::SetPrintStandIn({});
        FrameTest::TearDown();
    }
    // Gives the item of the page its size on the page, or takes it away.
    void Size(long page, bool sized)
    {
        const wxString key = "RingsGold" + wxString::Format("/pics/r%ld.jpg", page);
        for (const char* name : {"ZX", "ZY"})
            SetRecordValue(g_pDocument->m_catalog.m_settingsRecords, key, name, sized ? "120" : "");
    }
    void Print(const Settings& settings)
    {
        view->PrintFormattedPages([settings](const wxString& caption, const wxString& to, Settings& out) {
            EXPECT_EQ(caption, "Print All 3 Pages.");
            EXPECT_EQ(to, "3");
            out = settings;
            return true;
        });
    }
    // The run asked once where to print; the file holds its pages and
    // nothing of the run is left beside it.
    void ExpectOneFileOf(int pages)
    {
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(pdfinfo::PageCount(pdfs[0]), pages) << pdfs[0];
        wxArrayString left;
        wxDir::GetAllFiles(folder, &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(left.size(), 1u);
    }

    StringList pdfs;
    std::function<void()> onPrint;
};

}  // namespace

TEST_F(FormattedPrintTest, AllPagesARangeAndTheOddPages)
{
    struct Case
    {
        Settings settings;
        const char* notice;
        size_t pages;
    };
    const Case cases[] = {
        {Settings{1, "1", "3", 0}, formattedprint::kAllPagesNotice, 3},
        {Settings{3, "2", "3", 0}, formattedprint::kAllPagesNotice, 2},
        {Settings{1, "1", "3", 1}, formattedprint::kOddPagesNotice, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        pdfs.clear();
        wxTEST_DIALOG(Print(c.settings), wxExpectModal<CAlertDialog>(c.notice));
        ExpectOneFileOf(int(c.pages));
        wxRemoveFile(pdfs[0]);
        EXPECT_EQ(view->m_displayKind, "CATALOGPAGE");
    }
}

TEST_F(FormattedPrintTest, APageThatCannotBeShownStopsTheRun)
{
    // The engine checks a page's sizes as it steps on from it: page 2 is
    // shown and printed, the step to page 3 is refused.
    Size(2, false);
    guitest::WithDialogs([&] { Print(Settings{1, "1", "3", 0}); },
                         wxExpectModal<CAlertDialog>(formattedprint::kAllPagesNotice),
                         // The engine's own word on the item without a size.
                         Answer<CAlertDialog>([](CAlertDialog& d) {
                             EXPECT_TRUE(d.m_message.Contains("Has not been properly sized")) << d.m_message;
                             return wxID_OK;
                         }),
                         wxExpectModal<CAlertDialog>(formattedprint::StoppedMessage(3, true)));
    ExpectOneFileOf(2);
}

TEST_F(FormattedPrintTest, CancelInTheProgressWindowStopsBetweenPages)
{
    // While page 1 prints the user presses Cancel in the progress window.
    onPrint = [] {
        wxTheApp->CallAfter([] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* top = dynamic_cast<wxTopLevelWindow*>(window);
                if (!top || !top->GetTitle().StartsWith(formattedprint::kProgressCaption))
                    continue;
                for (wxWindow* child : top->GetChildren())
                    if (auto* button = dynamic_cast<wxButton*>(child)) {
                        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                        click.SetEventObject(button);
                        button->ProcessWindowEvent(click);
                    }
            }
        });
    };
    const wxString before = view->m_displayKind;
    wxTEST_DIALOG(Print(Settings{1, "1", "3", 0}), wxExpectModal<CAlertDialog>(formattedprint::kAllPagesNotice),
                  ExpectMessageBox(formattedprint::kCanceledMessage));
    ExpectOneFileOf(1);
}

/*
 * Sends scan commands to a real frame and checks the files, counters and callbacks that result.
 * The fixture replaces the frame's two item callbacks with recorders, points the scan folder at a
 * fresh directory and zeroes the shared counter, so file names are predictable. The tests expect
 * the item texts to be asked for first, then the scanner dialog, then one added item per page; a
 * cancelled entry stops before the dialog. Expectation objects answer the dialogs in place of a
 * user.
 */
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "app/ui/ScanDia.h"
#include "tests/support/GuiTest.h"
#include "tests/support/SaneTestScanners.h"

#include <wx/choicdlg.h>
#include <wx/filename.h>

// Chooses the document source and page count, then scans.
template<>
class wxExpectModal<CScanDia> : public wxExpectModalBase<CScanDia>
{
public:
    wxExpectModal(const wxString& source, int pages) : m_source(source), m_pages(pages) {}

protected:
    int OnInvoked(CScanDia* dlg) const override
    {
        // The order matters too: choosing row 1 in the source list is later expected to give
        // "test:1".
        EXPECT_EQ(dlg->m_devices, (StringList{"test:0", "test:1"}));
        dlg->m_source = m_source;
        dlg->m_pages = m_pages;
        return wxID_OK;
    }

private:
    wxString m_source;
    int m_pages;
};

namespace {
class ScanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testenv::UseSaneTestScanners();
        folder = testenv::NewFolder("scans");
        frame = new CMainFrame(*g_pDocument);
        // After the frame: its view's profile loader sets the scan folder.
        g_scanFolder = folder;
        g_pDocument->m_catalog.m_scanCounter = 0;
        // The answer stands for the user's reply to the item form: 1 goes on to the scan, 0
        // cancels it.
        frame->m_enterItemForFile = [this](const wxString& p) { entered.push_back(p); return entryAnswer; };
        frame->m_addItemWithProperties = [this](const wxString& p) { added.push_back(p); };
    }
    void TearDown() override
    {
        // A top-level window is deleted later, from the event loop, so the loop gets a turn before
        // the next test builds its frame.
        frame->Destroy();
        guitest::Yield(10);
    }
    void Scan(int command)
    {
        wxCommandEvent e(wxEVT_MENU, CmdId(command));
        frame->GetEventHandler()->ProcessEvent(e);
    }
    wxString folder;
    CMainFrame* frame = nullptr;
    std::vector<wxString> entered, added;
    int entryAnswer = 1;
};
}

TEST_F(ScanTest, TwoPagesGetConsecutiveNumbersAndTheTextsEnteredOnce)
{
    wxTEST_DIALOG(Scan(32789), wxExpectModal<CScanDia>("Automatic Document Feeder", 2));
    const wxString first = folder + "/ScanImage1.bmp", second = folder + "/ScanImage2.bmp";
    // Two pages, but one entry: the texts are asked for once, under the first page's name.
    EXPECT_EQ(entered, (std::vector<wxString>{first}));
    EXPECT_EQ(added, (std::vector<wxString>{first, second}));
    EXPECT_TRUE(wxFileName::FileExists(first));
    EXPECT_TRUE(wxFileName::FileExists(second));
    EXPECT_EQ(g_pDocument->m_catalog.m_scanCounter, 2);

    // The next acquisition goes on from the shared counter, here with the
    // company name as base name.
    g_pDocument->m_catalog.m_companyName = "Acme";
    entered.clear();
    added.clear();
    // A page count of 0 still gives one flatbed image, so the counter goes from 2 to 3 and the
    // name becomes Acme3.bmp.
    wxTEST_DIALOG(Scan(32786), wxExpectModal<CScanDia>("Flatbed", 0));
    EXPECT_EQ(added, (std::vector<wxString>{folder + "/Acme3.bmp"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_scanCounter, 3);
}

TEST_F(ScanTest, CancelledEntryStartsNoAcquisition)
{
    entryAnswer = 0;
    Scan(32799); // no scanner dialog is expected
    EXPECT_EQ(entered, (std::vector<wxString>{folder + "/ScanImage1.bmp"}));
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(wxFileName::FileExists(folder + "/ScanImage1.bmp"));
}

namespace {
// Picks the scanner at the given row of the source list.
class ExpectSourceChoice : public wxExpectModalBase<wxSingleChoiceDialog>
{
public:
    explicit ExpectSourceChoice(int row) : m_row(row) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dlg) const override
    {
        dlg->SetSelection(m_row);
        return wxID_OK;
    }

private:
    int m_row;
};
}

TEST_F(ScanTest, ChosenSourceIsUsedForTheNextScan)
{
    wxTEST_DIALOG(Scan(32798), ExpectSourceChoice(1));
    EXPECT_EQ(frame->m_scanSource, "test:1");
    // The scanner dialog starts on the chosen scanner.
    class ExpectDevice : public wxExpectModalBase<CScanDia>
    {
    protected:
        int OnInvoked(CScanDia* dlg) const override
        {
            EXPECT_EQ(dlg->m_device, "test:1");
            return wxID_CANCEL;
        }
    };
    // Entry is accepted here, so only the cancelled scanner dialog keeps the item from being
    // added.
    wxTEST_DIALOG(Scan(32789), ExpectDevice());
    EXPECT_TRUE(added.empty());
}

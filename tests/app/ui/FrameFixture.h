#pragma once
// The creator's main frame with its view, the catalog's settings records
// cleared, a fresh folder for item files, and commands sent as menu clicks.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "catalog/SettingsRecords.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CMainFrame(*g_pDocument);
        frame->Show();
        view = g_pMainView;
        folder = testenv::NewFolder(FolderName());
        guitest::Yield(20);
    }
    void TearDown() override
    {
        if (g_pMainFrame)
            g_pMainFrame->Destroy();
        guitest::Yield(20);
    }
    virtual wxString FolderName() const { return "items"; }

    // A file that exists, in the test's folder.
    wxString File(const wxString& name)
    {
        const wxString path = folder + "/" + name;
        testenv::WriteFile(path, "picture");
        return path;
    }
    // The command as a click on its menu entry sends it.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(id));
        frame->ProcessWindowEvent(event);
    }

    // Lines of the settings records owned by exactly this key, in order.
    static StringList RecordsOf(const wxString& key)
    {
        StringList lines;
        for (const wxString& line : g_pDocument->m_catalog.m_settingsRecords)
            if (line.StartsWith(key + "\t"))
                lines.push_back(line);
        return lines;
    }

    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
    wxString folder;
};

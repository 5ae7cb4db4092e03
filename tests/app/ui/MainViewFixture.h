#pragma once
// A main view in a plain frame (neither initialised nor shown) with the
// catalog's global records cleared, and the stored sample catalogs.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/SettingsRecords.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

namespace mainview {
using guitest::ChooseFile;

// The bytes of a sample catalog in tests/fixtures/catalog.
// The text of the item or introduction page the view wrote last for the pane.
inline wxString ShownPreviewPage(CDriveView* view)
{
    wxString text;
    wxFile file;
    if (file.Open(view->GetPreviewFolder() + "/htmView.html"))
        file.ReadAll(&text, wxConvISO8859_1);
    return text;
}

inline std::string Fixture(const char* name)
{
    return testenv::ReadFile(wxString(MOX_SOURCE_DIR) + "/tests/fixtures/catalog/" + name);
}

// A copy of a sample catalog in the given folder of this test.
inline wxString CopyFixture(const char* name, const wxString& folder = testenv::Root() + "/lists")
{
    const wxString path = folder + "/" + name;
    testenv::WriteFile(path, Fixture(name));
    return path;
}

// Answers a file dialog with a path (see GuiTest.h).
using ::ChooseFile;

// While it lives, the notice that a selected item's file is missing is taken
// as read, as a user clicks it away. The sample catalogs name files of
// other machines, so selecting their items brings it up every time; tests
// about other things run through it. Count() tells how often it came.
class MissingFileNotices : public wxModalDialogHook
{
public:
    MissingFileNotices() { Register(); }
    ~MissingFileNotices() override { Unregister(); }
    int Count() const { return m_count; }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* alert = dynamic_cast<CAlertDialog*>(dialog);
        if (!alert || alert->m_message != "Sorry, this file is missing or may have been renamed by another user.")
            return wxID_NONE;
        ++m_count;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    int m_count = 0;
};

}  // namespace mainview

class MainViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "start title");
        view = new CDriveView(frame, *g_pDocument);
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Category -> sub-category -> item texts of the tree, in order.
    std::vector<std::string> TreeLines()
    {
        std::vector<std::string> out;
        wxTreeItemIdValue c1, c2, c3;
        const wxTreeItemId root = view->GetRootItem();
        if (!root.IsOk())
            return out;
        for (auto cat = view->GetFirstChild(root, c1); cat.IsOk(); cat = view->GetNextChild(root, c1))
            for (auto sub = view->GetFirstChild(cat, c2); sub.IsOk(); sub = view->GetNextChild(cat, c2))
                for (auto item = view->GetFirstChild(sub, c3); item.IsOk(); item = view->GetNextChild(sub, c3))
                    out.push_back(std::string((view->GetItemText(cat) + "/" + view->GetItemText(sub) + "/" +
                                               view->GetItemText(item)).utf8_str()));
        return out;
    }

    wxFrame* frame = nullptr;
    CDriveView* view = nullptr;
};

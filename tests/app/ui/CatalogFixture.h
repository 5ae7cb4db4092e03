/*
 * Builds a fresh CDriveView in its own wxFrame for each test and gives the test short ways to fill
 * and read the tree. Files go into a new folder through File or FutureFile, Insert hands them to
 * AddItem, and Top, Child, Texts and the image helpers read back what the tree shows.
 * ExpectHandlesFollowLines compares m_itemHandles slot by slot with the lines in m_itemRecords.
 * The view is built on the global g_pDocument, which the fixture neither creates nor resets.
 */
#pragma once
// A main view in a frame, and catalogs built item by item through AddItem.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/SettingsRecords.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <algorithm>

class CatalogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "catalog");
        view = new CDriveView(m_frame, *g_pDocument);
        view->OnInitialUpdate();
        m_frame->Show();
        folder = testenv::NewFolder("items");
    }
    void TearDown() override
    {
        // Destroy deletes a top-level window later, from the event loop, so Yield gives that a
        // turn before the next test starts.
        m_frame->Destroy();
        guitest::Yield(0);
    }

    // A file that exists, in the test's folder.
    wxString File(const wxString& name)
    {
        wxString path = folder + "/" + name;
        testenv::WriteFile(path, "picture");
        return path;
    }
    // A file dated next year.
    wxString FutureFile(const wxString& name)
    {
        wxString path = File(name);
        testenv::DateNextYear(path);
        return path;
    }

    wxTreeItemId Insert(const wxString& category, const wxString& subcategory, const wxString& path,
                        const wxString& label = "", const wxString& keywords = "",
                        const wxString& description = "")
    {
        return view->AddItem(category, subcategory, path, label, keywords, description);
    }

    wxTreeItemId Top(const wxString& text)
    {
        wxTreeItemIdValue cookie;
        wxTreeItemId root = view->GetRootItem();
        for (wxTreeItemId n = view->GetFirstChild(root, cookie); n.IsOk(); n = view->GetNextChild(root, cookie))
            if (view->GetItemText(n) == text)
                return n;
        return wxTreeItemId();
    }
    // Looks at direct children only and returns the first match. A text that is not there gives an
    // invalid id, so check IsOk before using the result.
    wxTreeItemId Child(const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = view->GetFirstChild(parent, cookie); n.IsOk(); n = view->GetNextChild(parent, cookie))
            if (view->GetItemText(n) == text)
                return n;
        return wxTreeItemId();
    }
    StringList Texts(const wxTreeItemId& parent)
    {
        StringList texts;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = view->GetFirstChild(parent, cookie); n.IsOk(); n = view->GetNextChild(parent, cookie))
            texts.push_back(view->GetItemText(n));
        return texts;
    }
    StringList TopTexts() { return Texts(view->GetRootItem()); }
    int Image(const wxTreeItemId& n) { return view->GetItemImage(n, wxTreeItemIcon_Normal); }
    int SelectedImage(const wxTreeItemId& n) { return view->GetItemImage(n, wxTreeItemIcon_Selected); }
    // Field 5 (label) or field 2 (path) of line i, as the tree shows it.
    wxString ShownText(size_t i)
    {
        wxString label = view->GetRecordField(view->m_catalog.m_itemRecords[i], 5);
        label.Trim();
        if (label.EndsWith("\n"))
            label.RemoveLast();
        // A label of blanks alone is empty after Trim, so the path stands in for it.
        return label.empty() ? view->GetRecordField(view->m_catalog.m_itemRecords[i], 2) : label;
    }
    // Every line's slot holds the node that shows that line.
    void ExpectHandlesFollowLines()
    {
        // Asserted first because the loop indexes m_itemHandles by line number: with 3 records and
        // 2 handles it stops here instead of reading slot 2.
        ASSERT_EQ(view->m_itemHandleCount, static_cast<int>(view->m_catalog.m_itemRecords.size()));
        for (size_t i = 0; i < view->m_catalog.m_itemRecords.size(); ++i) {
            ASSERT_TRUE(view->m_itemHandles[i].IsOk()) << i;
            EXPECT_EQ(view->GetItemText(view->m_itemHandles[i]), ShownText(i)) << "slot " << i;
        }
    }

    CDriveView* view = nullptr;
    wxString folder;

private:
    wxFrame* m_frame = nullptr;
};

#pragma once
// What the viewer's GUI tests share: a shop published by the creator's own
// code with its item files where publishing leaves them, the frame started
// on it, commands sent as a menu entry, key or click sends them, and the
// page pane's pages and links.
#include "catalog/Catalog.h"
#include "catalog/ItemProperties.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/CommandBinding.h"
#include "tests/support/GuiTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/TestEnv.h"
#include "viewer/PublishedCatalog.h"
#include "viewer/ui/ViewerFrame.h"
#include "viewer/ui/ViewerPages.h"
#include "viewer/ui/ViewerTree.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/menu.h>
#include <wx/webview.h>

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace viewertest {

// One item of a shop: its tree texts, its file (a name in the pictures'
// folder), its texts and its property records.
struct ShopItem
{
    wxString category, subcategory, file, label;
    std::vector<std::pair<wxString, wxString>> records;
    wxString keywords = {}, description = {};
};

// An item file as publishing leaves it in the catalog's Data folder: a
// small picture for a picture name, a few bytes for any other.
inline void PlaceItemFile(const wxString& file)
{
    wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (file.Lower().EndsWith(".jpg"))
        wxImage(100, 80).SaveFile(file, wxBITMAP_TYPE_JPEG);
    else
        testenv::WriteFile(file, "x");
}

// A catalog of the creator, its items in a pictures folder of its own.
struct Shop
{
    wxString company = "Ann's Rings";
    std::vector<ShopItem> items;
    // Item lines as they stand, "@" where the pictures' folder goes.
    StringList lines;
    // Records of their own owners (GENREC, GENAXGEN, ...).
    StringList moreRecords;
    // Property summary lines (owner TAB "RE" TAB key TAB value).
    StringList propertyRecords;
    // Page list lines, "@" where the pictures' folder goes.
    StringList pageList;
    wxString aboutText, returnText;
    catalog::PublishOptions options;
    long treeColour = -1;
    bool cart = true;
    // Anything else of the creator's catalog (company texts, shipping bands).
    std::function<void(catalog::Catalog&)> prepare;

    Shop() { options.indexMessageOnCd = 0; }

    // Publishes into a new folder (ending in "/") and places the item files.
    wxString Publish(const wxString& name) const
    {
        const wxString pictures = testenv::NewFolder(name + "-pictures") + "/";
        catalog::Catalog creator;
        StringList files;
        for (const wxString& line : lines) {
            creator.m_itemRecords.push_back(line.Left(line.find("@")) + pictures + line.Mid(line.find("@") + 1) + "\n");
            files.push_back(line.Mid(line.find("@") + 1).BeforeFirst('\t'));
        }
        for (const ShopItem& item : items) {
            creator.m_itemRecords.push_back(item.category + '\t' + item.subcategory + '\t' + pictures + item.file + '\t' +
                                            item.keywords + '\t' + item.description + '\t' + item.label + '\n');
            const wxString key = itementry::MakeItemKey(item.category, item.subcategory, pictures + item.file);
            for (const auto& [property, value] : item.records)
                creator.m_settingsRecords.push_back(key + "\tRE\t" + property + '\t' + value);
            files.push_back(item.file);
        }
        for (const wxString& line : moreRecords)
            creator.m_settingsRecords.push_back(line);
        for (const wxString& line : propertyRecords)
            creator.m_propertyRecords.push_back(line);
        creator.m_companyInfo[0] = company;
        for (wxString line : pageList) {
            line.Replace("@", pictures, false);
            creator.m_pageList.push_back(line);
        }
        // A seller without the text has no title for it either.
        creator.m_aboutUsTitle = aboutText.empty() ? "" : "About";
        creator.m_aboutUsText = aboutText;
        creator.m_returnPolicyTitle = returnText.empty() ? "" : "Returns";
        creator.m_returnPolicyText = returnText;
        creator.m_sectionColors[0] = treeColour;
        if (prepare)
            prepare(creator);
        const wxString folder = testenv::NewFolder(name) + "/";
        wxString reason;
        EXPECT_TRUE(creator.SavePublishedCopy(folder + viewer::kCopyFileName, options, reason)) << reason;
        wxFileName::Mkdir(folder + "Data", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        for (const wxString& file : files)
            PlaceItemFile(folder + "Data/" + file);
        if (!cart) {
            std::string bytes = testenv::ReadFile(folder + viewer::kCopyFileName);
            const std::string on = "CODE:5555\r\n1\r\n";
            const size_t at = bytes.find(on);
            EXPECT_NE(at, std::string::npos);
            bytes.replace(at, on.size(), "CODE:5555\r\n0\r\n");
            testenv::WriteFile(folder + viewer::kCopyFileName, bytes);
        }
        return folder;
    }
};

// The first node of the tree with this text, depth first.
inline wxTreeItemId FindNode(wxTreeCtrlBase* tree, const wxString& text)
{
    std::function<wxTreeItemId(wxTreeItemId)> walk = [&](wxTreeItemId parent) -> wxTreeItemId {
        wxTreeItemIdValue cookie;
        for (auto child = tree->GetFirstChild(parent, cookie); child.IsOk(); child = tree->GetNextChild(parent, cookie)) {
            if (tree->GetItemText(child) == text)
                return child;
            if (const wxTreeItemId found = walk(child); found.IsOk())
                return found;
        }
        return wxTreeItemId();
    };
    return walk(tree->GetRootItem());
}

inline wxTreeItemId Child(wxTreeCtrlBase* tree, wxTreeItemId parent, const wxString& text)
{
    wxTreeItemIdValue cookie;
    for (auto child = tree->GetFirstChild(parent, cookie); child.IsOk(); child = tree->GetNextChild(parent, cookie))
        if (tree->GetItemText(child) == text)
            return child;
    return wxTreeItemId();
}

// The texts of the tree, depth first, indented by level.
inline StringList TreeTexts(wxTreeCtrlBase* tree)
{
    StringList out;
    std::function<void(wxTreeItemId, int)> walk = [&](wxTreeItemId parent, int level) {
        wxTreeItemIdValue cookie;
        for (auto child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie)) {
            out.push_back(wxString(' ', size_t(level)) + tree->GetItemText(child));
            walk(child, level + 1);
        }
    };
    walk(tree->GetRootItem(), 0);
    return out;
}

// The viewer's frame on a published folder, driven as a user drives it.
class ViewerUiTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        guitest::Yield();
    }
    void Start(const wxString& folder)
    {
        frame = new CViewerFrame(folder, programFolder);
        // Heard from the start: the frame has begun loading its first page.
        loaded.clear();
        Pane()->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& e) {
            loaded = e.GetURL();
            e.Skip();
        });
        frame->Show();
        guitest::Yield(20);
        temp = frame->Pages().GetTempFolder();
    }
    void Restart(const wxString& folder)
    {
        frame->Destroy();
        guitest::Yield();
        Start(folder);
    }

    // A command as a menu entry, key or button sends it.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, CmdId(id));
        frame->ProcessWindowEvent(event);
    }
    void Key(const char* accel)
    {
        guint keyval = 0, state = 0;
        ASSERT_TRUE(realinput::KeyOf(accel, keyval, state)) << accel;
        realinput::PressKey(frame, keyval, state);
        guitest::Yield(10);
    }
    void ClickMenu(int command)
    {
        frame->GetMenuBar()->UpdateMenus();
        wxMenuItem* item = frame->GetMenuBar()->FindItem(CmdId(command));
        ASSERT_TRUE(item) << command;
        realinput::ClickMenuItem(item);
        guitest::Yield(10);
    }
    bool MenuEnabled(int command)
    {
        frame->GetMenuBar()->UpdateMenus();
        return frame->GetMenuBar()->IsEnabled(CmdId(command));
    }

    // Selects a node as a click on its tree line does: the first with this
    // text, or the item of a category and sub-category.
    void Select(const wxString& text)
    {
        const wxTreeItemId node = FindNode(frame->Tree(), text);
        ASSERT_TRUE(node.IsOk()) << text;
        frame->Tree()->SelectItem(node);
        guitest::Yield(5);
    }
    void SelectItem(const wxString& category, const wxString& subcategory, const wxString& text)
    {
        CViewerTree* tree = frame->Tree();
        const wxTreeItemId node = Child(tree, Child(tree, Child(tree, tree->GetRootItem(), category), subcategory), text);
        ASSERT_TRUE(node.IsOk()) << text;
        tree->SelectItem(node);
        guitest::Yield(10);
    }

    HTImage* Pane() const { return frame->PagePane(); }
    wxString Url() const { return Pane()->GetWebView()->GetCurrentURL(); }
    // The page has been loaded (the browser names a page at once, before
    // its document is there).
    bool Showing(const wxString& name) const
    {
        return loaded.EndsWith("/" + name) && Url().EndsWith("/" + name) && !Pane()->GetWebView()->IsBusy();
    }
    // Shows a file in the pane as the program does; the end of the load
    // before no longer counts as this one's.
    void ShowInPane(const wxString& path)
    {
        loaded.clear();
        Pane()->ShowFile(path);
    }
    // A page file of the viewer's temporary folder.
    wxString Page(const wxString& name) const { return wxString::FromUTF8(testenv::ReadFile(temp + "/" + name)); }
    // A click on the shown page's link with the given id.
    void ClickLinkById(const wxString& id)
    {
        EXPECT_TRUE(Pane()->GetWebView()->RunScript("document.getElementById('" + id + "').click();")) << id;
    }
    // The pane's navigation to a link of the temporary folder, as a click on
    // a link of the shown page raises it; the pane keeps it for itself.
    void ClickPaneLink(const wxString& link)
    {
        HTImage* pane = Pane();
        wxWebViewEvent event(wxEVT_WEBVIEW_NAVIGATING, pane->GetWebView()->GetId(), "file://" + temp + "/" + link, "");
        event.SetEventObject(pane->GetWebView());
        pane->GetWebView()->HandleWindowEvent(event);
        EXPECT_FALSE(event.IsAllowed());
    }

    CViewerFrame* frame = nullptr;
    wxString programFolder = testenv::NewFolder("program");
    wxString temp;
    wxString loaded;
};

}  // namespace viewertest

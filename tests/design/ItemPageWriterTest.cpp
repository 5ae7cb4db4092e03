// The page engine with the real item writer: the layouts inside the layers
// and the item pages of the formatted-page export.
#include "catalog/SettingsRecords.h"
#include "design/ItemPageWriter.h"
#include "design/PageEngine.h"
#include "design/PageViewHost.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <set>

namespace {

// The writer, the host and the engine are wired to the same view and settings, so a change made by
// one is seen by the others. They are built from the members declared above them, so the
// declaration order matters.
class ItemPageWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        exportFolder = testenv::NewFolder("export");
        pictures = testenv::NewFolder("pictures");
        writer.m_exportFolder = exportFolder;
    }
    // One item as the page list holds it, with tabs between category, subcategory, picture path,
    // keywords, description and label. Its settings key is the first three of these joined without
    // a separator.
    wxString Record(const wxString& name, const wxString& label = "Label")
    {
        return "Cat\tSub\t" + pictures + "/" + name + "\tkeys\tdescription\t" + label;
    }
    // Lists the whole folder, with hidden files and subfolders, so that comparing the set also
    // catches a file that should not be there.
    std::set<wxString> ExportedFiles() const
    {
        std::set<wxString> names;
        wxDir dir(exportFolder);
        wxString name;
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            names.insert(name);
        return names;
    }

    wxString exportFolder, pictures;
    pages::PageViewValues view;
    StringList viewList;
    PageViewHost host{view, &viewList};
    RecordList settings;
    ItemPageWriter writer{settings, view, host};
    PageEngine engine{host, writer, settings};
};

TEST_F(ItemPageWriterTest, LayersHoldTheItemsDisplayStyleLayout)
{
    const wxString plain = Record("plain.jpg");
    const wxString styled = Record("styled.jpg");
    // Only the second item gets a style record. The first has none and is expected in "Style 1",
    // although the page's own line names "Style 6".
    SetRecordValue(settings, "CatSub" + pictures + "/styled.jpg", "Style", "Default Style");
    for (const wxString& line : {wxString("00001:  S2|Style 6"), "00001:   " + plain, "00001:   " + styled})
        engine.LoadPageListLine(line);
    host.m_printPageNumbers = false;

    HTMLWizard alone(settings, view);
    view.currentItemKey = "CatSub" + pictures + "/plain.jpg";
    const wxString layout = alone.FormatItemInStyle("Style 1", pictures + "/plain.jpg", "description", "keys");
    // A layer without a layout holds a single blank, as Layer2 does below. A layout that short
    // would make the comparison prove little.
    ASSERT_GT(layout.length(), 1u);
    EXPECT_EQ(engine.BuildPage(),
              PageEngine::kPageHead +
                  "<div id=\"Layer1\" style=\"position:absolute; left:3px; top:33px; width:285px; height:668px; "
                  "z-index:1\">" +
                  layout +
                  "</div><div id=\"Layer2\" style=\"position:absolute; left:293px; top:33px; width:281px; "
                  "height:669px; z-index:2\"> </div>" +
                  PageEngine::kPageTail);
    // Building the page moves the current item: the key was set to the first item above and ends
    // on the last one laid out.
    EXPECT_EQ(view.currentItemKey, "CatSub" + pictures + "/styled.jpg");
}

TEST_F(ItemPageWriterTest, ExportWritesItemPagesAndFilesInsideTheFolder)
{
    testenv::WriteFile(pictures + "/Chair.jpg", "chair");
    testenv::WriteFile(pictures + "/a:b.jpg", "odd");
    for (const wxString& line : {wxString("00001:  S5|Style 16"), "00001:   " + Record("Chair.jpg", "Chair"),
                                 wxString("00001:   [__]"), "00001:   " + Record("a:b.jpg", ""),
                                 "00001:   " + Record("..", "")})
        engine.LoadPageListLine(line);

    // Without the export flag only the page is written.
    ASSERT_TRUE(engine.BuildPageHtml(exportFolder + "/Page1.htm"));
    EXPECT_EQ(ExportedFiles(), (std::set<wxString>{"Page1.htm"}));

    view.htmlExportActive = true;
    view.displayKind = "CATALOGPAGE";
    ASSERT_TRUE(engine.BuildPageHtml(exportFolder + "/Page1.htm"));
    // An item page is named from the first three characters, the first one again and the whole
    // name: "Chair" gives "Cha", "C", "Chair". The colon in "a:b" becomes an underscore in both
    // the page and the picture copy. The blank place adds no file, and the ".." entry adds a page
    // but no picture.
    EXPECT_EQ(ExportedFiles(),
              (std::set<wxString>{"Page1.htm", "ChaCChair.htm", "Chair.jpg", "a_baa_b.htm", "a_b.jpg", "_...htm"}));
    EXPECT_EQ(testenv::ReadFile(exportFolder + "/Chair.jpg"), "chair");
    EXPECT_EQ(view.displayKind, "CATALOGPAGE");
    // The later entries have empty labels and leave this one standing.
    EXPECT_EQ(view.currentItemLabel, "Chair");
    // Nothing was written beside the folder, nor hidden in it.
    EXPECT_FALSE(wxFileName::FileExists(testenv::Root() + "/..htm"));
    EXPECT_FALSE(wxFileName::FileExists(pictures + "/...htm"));
}

TEST_F(ItemPageWriterTest, EachItemPageHoldsItsOwnItemsTexts)
{
    // A page without a style line lays out nothing, yet its entry's page is
    // written: from that item's records, not from the item selected in
    // the tree.
    for (const char* name : {"teapot.jpg", "jug.jpg"}) {
        testenv::WriteFile(pictures + "/" + name, "picture");
        const wxString key = "CatSub" + pictures + "/" + name;
        SetRecordValue(settings, key, "ItemHeading", wxString("Heading of ") + name);
        SetRecordValue(settings, key, "ItemPrice", wxString("$1 ") + name);
    }
    // Page 1 holds the jug and has no style line; page 2 holds the teapot and has one.
    for (const wxString& line : {"00001:   " + Record("jug.jpg", "Jug"), wxString("00002:  S1|Style 1"),
                                 "00002:   " + Record("teapot.jpg", "Teapot")})
        engine.LoadPageListLine(line);
    view.htmlExportActive = true;
    for (long page : {1L, 2L}) {
        // Set again for each page, because building a page can change the current key. For page 1
        // it names the teapot while the entry is the jug, so texts taken from the selection would
        // be the wrong ones.
        view.currentItemKey = "CatSub" + pictures + "/teapot.jpg";  // the tree's selection
        engine.m_currentPage = page;
        ASSERT_TRUE(engine.BuildPageHtml(exportFolder + wxString::Format("/Page%ld.htm", page)));
    }
    for (const char* name : {"jug", "teapot"}) {
        SCOPED_TRACE(name);
        // Follows the naming of the item pages: "jug" gives "jugjjug.htm" and "teapot" gives
        // "teatteapot.htm".
        const wxString own = wxString(name).Left(3) + wxString(name).Left(1) + name + ".htm";
        const std::string page = testenv::ReadFile(exportFolder + "/" + own);
        EXPECT_NE(page.find(std::string("Heading of ") + name + ".jpg"), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("$1 ") + name + ".jpg"), std::string::npos) << page;
    }
}

}  // namespace

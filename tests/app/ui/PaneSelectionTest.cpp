// The pane follows what is selected: Next Item shows an item as a click on
// it does (PNG and ".jpeg" pictures among them), a category or sub-category
// shows the catalog's start page, and File > Open never leaves the page of
// the catalog that was open before.
#include "app/ui/CommandIds.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/app/ui/ServewareItems.h"

namespace {

using serveware::Piece;
const Piece kPieces[] = {
    {"Teapots", "teapot.jpg", "Teapot", "Brown Teapot", "$24.00", 60, 40},
    {"Teapots", "kettle.jpeg", "Kettle", "Copper Kettle", "$31.50", 60, 40},
    {"Jugs", "jug.png", "Jug", "Milk Jug", "$12.00", 60, 40},
    {"Jugs", "pitcher.jpg", "Pitcher", "Glass Pitcher", "$18.75", 60, 40},
};

class PaneSelectionTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        int number = 0;
        for (const Piece& p : kPieces) {
            nodes.push_back(serveware::Add(*view, folder, p, ++number));
            paths.push_back(folder + "/" + p.file);
        }
    }
    // The page the pane was given last.
    wxString Shown() const { return mainview::ShownPreviewPage(view); }
    // A click on the node.
    void Click(const wxTreeItemId& node)
    {
        view->SelectItem(node);
        guitest::Yield(10);
    }
    // What a click on item i shows, from another item.
    wxString PageOfClick(size_t i)
    {
        Click(nodes[i == 0 ? 1 : 0]);
        Click(nodes[i]);
        return Shown();
    }

    std::vector<wxTreeItemId> nodes;
    StringList paths;
};

}  // namespace

TEST_F(PaneSelectionTest, NextAndPreviousItemShowEachItemAsAClickShowsIt)
{
    std::vector<wxString> clicked;
    for (size_t i = 0; i < nodes.size(); ++i) {
        clicked.push_back(PageOfClick(i));
        SCOPED_TRACE(kPieces[i].file);
        // A PNG or ".jpeg" item is a picture: its page, no message.
        EXPECT_TRUE(clicked[i].Contains(paths[i])) << clicked[i];
        EXPECT_TRUE(clicked[i].Contains(kPieces[i].heading)) << clicked[i];
        EXPECT_TRUE(clicked[i].Contains(kPieces[i].price)) << clicked[i];
        EXPECT_TRUE(clicked[i].Contains(wxString("Serveware - ") + kPieces[i].subcategory)) << clicked[i];
    }
    Click(nodes[0]);
    for (size_t i = 1; i < nodes.size(); ++i) {
        SCOPED_TRACE(kPieces[i].file);
        wxTEST_DIALOG(Command(ID_OPEN_NEXT_ITEM), ExpectNoDialog());
        EXPECT_EQ(view->GetSelection(), nodes[i]);
        EXPECT_EQ(Shown(), clicked[i]);
    }
    for (size_t i = nodes.size() - 1; i-- > 0;) {
        if (view->GetItemParent(nodes[i]) != view->GetItemParent(nodes[i + 1]))
            break;  // Previous Item stops at the sub-category
        SCOPED_TRACE(kPieces[i].file);
        wxTEST_DIALOG(Command(ID_OPEN_PREVIOUS_ITEM), ExpectNoDialog());
        EXPECT_EQ(view->GetSelection(), nodes[i]);
        EXPECT_EQ(Shown(), clicked[i]);
    }
}

TEST_F(PaneSelectionTest, ACategoryOrSubCategoryShowsTheCatalogsStartPage)
{
    Click(nodes[0]);
    ASSERT_TRUE(Shown().Contains(paths[0]));
    const wxTreeItemId sub = view->GetItemParent(nodes[0]);
    const wxTreeItemId category = view->GetItemParent(sub);
    for (const wxTreeItemId& folderNode : {sub, category}) {
        Click(folderNode);
        EXPECT_FALSE(Shown().Contains(paths[0])) << Shown();
        EXPECT_TRUE(Shown().Contains("CustomCompany/MoxIntro.jpg")) << Shown();
        // The item shows again at the next click on it.
        Click(nodes[0]);
        EXPECT_TRUE(Shown().Contains(paths[0])) << Shown();
    }
}

TEST_F(PaneSelectionTest, OpeningAnotherCatalogShowsItsStartPage)
{
    Click(nodes[0]);
    const wxString before = Shown();
    ASSERT_TRUE(before.Contains(paths[0]));
    mainview::MissingFileNotices notices;
    guitest::WithDialogs([&] { Command(ID_FILE_OPEN); }, mainview::ChooseFile(mainview::CopyFixture("rings.mox")));
    EXPECT_NE(Shown(), before);
    EXPECT_FALSE(Shown().Contains(paths[0])) << Shown();
    EXPECT_FALSE(Shown().Contains(kPieces[0].heading)) << Shown();
}

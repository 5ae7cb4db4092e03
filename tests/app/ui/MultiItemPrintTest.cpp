// The print pages of four, six and twelve items a sheet as the main view
// writes and shows them.
#include "catalog/ui/Alert1Dia1.h"
#include "design/MultiItemPages.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"

namespace {

class MultiItemPrintTest : public FrameTest
{
protected:
    // The sample's item files are on another machine.
    mainview::MissingFileNotices notices;

    size_t Count(const wxString& page, const wxString& text)
    {
        size_t n = 0;
        for (size_t at = page.find(text); at != wxString::npos; at = page.find(text, at + 1))
            ++n;
        return n;
    }
};

}  // namespace

TEST_F(MultiItemPrintTest, EveryItemOnOneSheetWithTheCompanyHeading)
{
    ASSERT_EQ(view->LoadCatalogFile(mainview::CopyFixture("rings.mox", folder)), 1);
    guitest::Yield(20);
    // Without a page list the items print in the order of the item list.
    view->m_catalog.m_pageList.clear();
    view->PrintTwelvePerPage();
    const wxString page = mainview::ShownPreviewPage(view);
    EXPECT_TRUE(page.StartsWith("<html> <head> <h2> Tamberline Jewels</h2>"));
    EXPECT_EQ(Count(page, "<IMG SRC="), 4u);
    EXPECT_EQ(Count(page, "<table"), 1u);
    EXPECT_TRUE(page.EndsWith("</TABLE></BODY></HTML>"));
    EXPECT_EQ(view->m_displayKind, "SEARCH");
    EXPECT_EQ(view->m_currentOwnerPrefix, "WatchesSteelC:\\Pictures\\Watches\\w1.jpg");

    // Four a page: one sheet, the first headed by a blank.
    view->PrintFourPerPage();
    const wxString four = mainview::ShownPreviewPage(view);
    EXPECT_TRUE(four.StartsWith("<html> <head><h2> </h2>"));
    EXPECT_EQ(Count(four, "<IMG SRC="), 4u);
}

TEST_F(MultiItemPrintTest, AnEmptyCatalogIsToldSo)
{
    wxTEST_DIALOG(view->PrintSixPerPage(), wxExpectModal<CAlertDialog>(multiitem::kNoEntriesMessage));
    EXPECT_FALSE(mainview::ShownPreviewPage(view).Contains("<h2>"));
}

/*
 * Checks what a CDriveView holds right after construction, how its status pane and working texts
 * change, and two static helpers that need no view. The tests that build a view place it in a
 * throwaway frame and destroy that frame at the end, since constructing the view also fills
 * globals such as g_pMainView and g_pViewCustomFolders. The document comes from the global
 * g_pDocument, which has to exist before any of these views is made.
 */
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "tests/support/FakePrograms.h"
#include "tests/support/GuiTest.h"

TEST(DriveView, FreshViewHasTheStartValues)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    auto* view = new CDriveView(frame, *g_pDocument);
    EXPECT_EQ(g_pMainView, view);
    EXPECT_EQ(view->m_displayKind, "PICTURE");
    EXPECT_DOUBLE_EQ(view->m_zoomFactor, 0.5);
    EXPECT_DOUBLE_EQ(view->m_pictureWidth, 286.0);
    EXPECT_DOUBLE_EQ(view->m_pictureHeight, 366.0);
    for (long c : view->m_catalog.m_pageColors) EXPECT_EQ(c, -1);
    for (long c : view->m_catalog.m_sectionColors) EXPECT_EQ(c, -1);
    EXPECT_EQ(view->m_catalog.m_defaultLayoutColor, -1);
    EXPECT_EQ(view->m_catalog.m_bBorders, 1);
    EXPECT_EQ(view->m_itemHandleCapacity, 5000);
    EXPECT_TRUE(view->m_catalog.m_pageList.empty());
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_EQ(g_bCustomCategoriesPending, 1);
    frame->Destroy();
}

TEST(DriveView, StatusPanesFollowTheCatalogName)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    auto* view = new CDriveView(frame, *g_pDocument);
    wxString text = "unchanged";
    // The handler answers false until UpdateImagePane has been called, so the changed file name
    // below is followed by a second call before the text is read.
    EXPECT_FALSE(view->OnUpdateImagePane(text));
    view->UpdateImagePane();
    ASSERT_TRUE(view->OnUpdateImagePane(text));
    EXPECT_EQ(text, "No Image.");
    view->m_catalog.m_catalogFileName = "shop.mox";
    view->UpdateImagePane();
    ASSERT_TRUE(view->OnUpdateImagePane(text));
    EXPECT_EQ(text, "Image:shop.mox");
    EXPECT_EQ(view->OnUpdateWorkingPane(), "Working...");
    view->SetWorkingText("Rings");
    EXPECT_EQ(view->OnUpdateWorkingPane(), "Rings");
    frame->Destroy();
}

TEST(DriveView, StateTablesAreFilledByTheConstructor)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    auto* view = new CDriveView(frame, *g_pDocument);
    int names = 0;
    for (const wxString& n : view->m_profile.m_stateNames)
        names += !n.empty();
    EXPECT_EQ(names, 65);
    EXPECT_FALSE(view->LookupStateCode(view->m_profile.m_stateNames[0]).empty());
    EXPECT_EQ(g_pViewCustomFolders, &view->m_catalog.m_customFolders);
    frame->Destroy();
    // Destroy only queues the frame, so the event loop has to run before the view is really gone
    // and the global is cleared.
    guitest::Yield(10);
    EXPECT_EQ(g_pViewCustomFolders, nullptr);
}

TEST(DriveView, ColoursBecomeHtmlInRedGreenBlueOrder)
{
    // Red sits in the lowest byte of the number: 0x7C93E5 has red E5, green 93 and blue 7C, which
    // gives #E5937C.
    const std::pair<long, const char*> cases[] = {
        {0x0000FF, "#FF0000"}, {0x00FF00, "#00FF00"}, {0xFF0000, "#0000FF"},
        {0x7C93E5, "#E5937C"}, {0, "#000000"}, {0xFFFFFF, "#FFFFFF"},
    };
    for (const auto& [colour, html] : cases)
        EXPECT_EQ(CDriveView::ColorToHtml(colour), html) << colour;
}

TEST(DriveView, RunProgramStartsTheCommandLineWithoutAShell)
{
    FakePrograms fake;
    fake.Add("viewer");
    EXPECT_EQ(CDriveView::RunProgram("viewer \"/tmp/a b.txt\" ;touch x"), 1);
    // The record is the argument count, then one argument per line. The quotes keep the path with
    // its space together, and ";touch" arrives as plain text where a shell would have started a
    // second command.
    EXPECT_EQ(fake.Recorded("viewer"), "3\n/tmp/a b.txt\n;touch\nx\n");
    // A program that is not there is ignored, still 1.
    EXPECT_EQ(CDriveView::RunProgram("no-such-program-here"), 1);
    EXPECT_EQ(CDriveView::RunProgram(""), 1);
}

/*
 * Checks how an address followed in the pane and a title reported by it are sorted into actions.
 * Both rules look for text inside the string and also weigh where it stands, so the tables pair
 * hits near the start with hits further in. Each row is independent of the others.
 */
#include "pages/PaneLinks.h"

#include <gtest/gtest.h>

TEST(PaneLinks, ProgramLinkNamesAreRecognisedPastTheirMinimumPosition)
{
    // Order matters where names overlap: "addcart2" also contains "addcart" but must give AddTwo,
    // so the longer name has to win.
    struct Case { const char* address; PaneLink link; };
    const Case cases[] = {
        {"file:///tmp/ZoomIn", PaneLink::ZoomIn},
        {"ZoomIn", PaneLink::None},          // position 0 does not count
        {"abZoomIn", PaneLink::ZoomIn},      // two characters in front do
        {"file:///tmp/ZoomOut", PaneLink::ZoomOut},
        {"file:///tmp/ZoomIn?addcart", PaneLink::ZoomIn}, // first rule wins
        {"x@@@1/pics/a.jpg", PaneLink::AddOne}, // position 1 counts for @@@
        {"@@@1/pics/a.jpg", PaneLink::None},
        {"file:///tmp/@@@2/pics/a.jpg", PaneLink::AddTwo},
        {"file:///tmp/addcart", PaneLink::AddOne},
        {"file:///tmp/addcart2", PaneLink::AddTwo},
        {"file:///tmp/Change", PaneLink::Change},
        {"file:///tmp/htmView.html", PaneLink::None},
        {"https://example.org/", PaneLink::None},
        {"about:blank", PaneLink::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyPaneLink(c.address), c.link) << c.address;
}

TEST(PaneLinks, TitleRule)
{
    // The pending flag matters just for a title that is neither a picture, a page of the program
    // nor "ltest": "Some page" gives LeaveChanged with it and Ignore without.
    struct Case { const char* title; bool pending; PaneTitle result; };
    const Case cases[] = {
        {"htmView.html", false, PaneTitle::Ignore},
        {"htmView.html", true, PaneTitle::Ignore},   // keeps the Change flag
        {"ltest", true, PaneTitle::Ignore},
        {"/home/ann/pics/ring.jpg", false, PaneTitle::OpenPicture},
        {"/home/ann/pics/RING.JPG", true, PaneTitle::OpenPicture},
        {"C:\\pics\\a.BMP", false, PaneTitle::OpenPicture},
        {"/p/x.gif", false, PaneTitle::OpenPicture},
        {"/p/x.tif", false, PaneTitle::OpenPicture},
        {"a.jpg", false, PaneTitle::Ignore},          // the extension at position 1
        {"/p/x.png", false, PaneTitle::OpenPicture},
        {"/p/x.jpeg", false, PaneTitle::OpenPicture},
        {"/p/x.psd", false, PaneTitle::Ignore},
        {"Some page", false, PaneTitle::Ignore},
        {"Some page", true, PaneTitle::LeaveChanged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyPaneTitle(c.title, c.pending), c.result) << c.title;
}

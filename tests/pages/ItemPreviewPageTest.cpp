/*
 * Pins down the HTML of the item preview and introduction pages, and the zoom arithmetic behind
 * the picture sizes. Page tests build tab-separated records with Line and Records, pass them
 * through Page::Write, and compare the returned text whole or look for telling pieces in it. The
 * page call also changes the PageViewValues it is given: zoom factor, picture sizes and current
 * item key stay as it leaves them, so a second call on the same view starts from there.
 * FixedMeasure supplies picture sizes from memory.
 */
#include "pages/ItemPreviewPage.h"

#include "pages/HTMLWizard.h"
#include "pages/PageText.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const wxString kKey = "RingsGold";  // category and sub-category
const wxString kPath = "/pics/Chair.jpg";
// Records of an item are owned by this joined key, "RingsGold/pics/Chair.jpg", with no separator
// added between category and path.
const wxString kItem = kKey + kPath;
const wxString kData = "/opt/mox/Data/";

// Reports one size for whatever path it is asked about. A negative width plays the unreadable
// picture: the call returns false and leaves w and h untouched.
class FixedMeasure : public pages::IPictureMeasure
{
public:
    FixedMeasure(double w, double h) : width(w), height(h) {}
    bool GetPictureSize(const wxString&, double& w, double& h) override
    {
        if (width < 0)
            return false;
        w = width;
        h = height;
        return true;
    }
    double width, height;
};

// Builds one record line: owner, the literal RE, key and value, split by tabs. A value may hold
// further tabs, as the FX record below does.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// The lines in more come first, then one line per map entry, all owned by kItem. The map sorts its
// keys and keeps each once, so duplicate or specially ordered item records have to go through
// more.
RecordList Records(const std::map<wxString, wxString>& item, const StringList& more = {})
{
    RecordList list;
    for (const wxString& line : more)
        list.push_back(line);
    for (const auto& [key, value] : item)
        list.push_back(Line(kItem, key, value));
    return list;
}

struct Page
{
    pages::PageViewValues view;
    // At the starting zoom factor of 0.5 this gives the 200 by 300 picture that the expected
    // layouts contain.
    FixedMeasure measure{400, 600};
    wxString Write(RecordList& records, const wxString& hint = "Rings - Gold")
    {
        // Set again on each call, because the page replaces the category key with the whole item
        // key; without this a second Write would start from a key that already includes the path.
        view.currentItemKey = kKey;
        pages::ItemPageInput input{kPath, "The description", "gold ring", hint, kData, {}};
        return pages::ItemPreviewPageText(records, view, &measure, input);
    }
};

// The hint passed to Write appears in the blue bar here, so a test that compares against kHead
// must keep the default hint.
const char* const kHead =
    "<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> "
    "<table WIDTH=\"100%\" BGCOLOR=\"#3366FF\" ><tr><td><font color=\"#FFFFFF\"><font size=-1>"
    "Rings - Gold</font></font></td></tr> </table><br>"
    "<body text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> ";

}  // namespace

TEST(ColorToHtmlTest, DigitsAreRedGreenBlueInLowerCase)
{
    struct Case { long color; const char* text; };
    // Red sits in the lowest byte, so the bytes come out in the reverse of the literal's order:
    // 0x0ABCDE gives de, bc, 0a. Negative means no colour and yields an empty string.
    const Case cases[] = {
        {0, "#000000"},        {15, "#0f0000"},       {0x0ABC, "#bc0a00"},
        {0x0ABCDE, "#debc0a"}, {0xFFFFFF, "#ffffff"}, {0x123456, "#563412"},
        {0xFF, "#ff0000"},     {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::ColorToHtml(c.color), c.text) << c.color;
}

TEST(ZoomTest, CapsApplyToWidthAndHeightEachOnItsOwn)
{
    pages::PageViewValues view;
    FixedMeasure big(2000, 1500);
    // Half of 2000 by 1500 is 1000 by 750. Only the width passes its cap of 800, and the height is
    // not scaled down with it, so the proportions change. False tells the caller that a cap was
    // applied.
    EXPECT_FALSE(pages::ComputeZoomedPictureSize(view, &big, "x.jpg"));
    EXPECT_EQ(view.pictureWidth, 800);
    EXPECT_EQ(view.pictureHeight, 750);

    FixedMeasure tall(100, 4000);
    // Here the height is the one cut, from 2000 to 900, while the width stays at its plain half,
    // 50.
    EXPECT_FALSE(pages::ComputeZoomedPictureSize(view, &tall, "x.jpg"));
    EXPECT_EQ(view.pictureWidth, 50);
    EXPECT_EQ(view.pictureHeight, 900);

    FixedMeasure small(400, 600);
    EXPECT_TRUE(pages::ComputeZoomedPictureSize(view, &small, "x.jpg"));
    EXPECT_EQ(view.pictureWidth, 200);
    EXPECT_EQ(view.pictureHeight, 300);

    // An unreadable picture takes the fallback size, whatever was there.
    FixedMeasure none(-1, -1);
    EXPECT_TRUE(pages::ComputeZoomedPictureSize(view, &none, "x.jpg"));
    EXPECT_EQ(view.pictureWidth, pages::kFallbackPictureWidth);
    EXPECT_EQ(view.pictureHeight, pages::kFallbackPictureHeight);
}

TEST(ZoomTest, StepsStopAtTheirLimits)
{
    pages::PageViewValues view;
    // The factor goes from 0.5 to 0.3. A further step of 0.2 would reach 0.1, so the second call
    // leaves it alone.
    pages::ZoomOutStep(view);
    EXPECT_DOUBLE_EQ(view.zoomFactor, 0.3);
    EXPECT_EQ(view.pictureWidth, 286);  // 286 is not above 286
    pages::ZoomOutStep(view);
    EXPECT_DOUBLE_EQ(view.zoomFactor, 0.3);

    pages::PageViewValues in;
    // Steps of 0.2 from 0.5; the fourth call changes nothing because 1.1 is already past the
    // limit. The sums are inexact in binary, hence the tolerance in the comparison.
    const double factors[] = {0.7, 0.9, 1.1, 1.1};
    for (double f : factors) {
        pages::ZoomInStep(in);
        EXPECT_NEAR(in.zoomFactor, f, 1e-9);
    }
    // The width is tested before each step of 200, not after: 286, 486, 686, then 886, which
    // overshoots 800 once and then stays.
    EXPECT_EQ(in.pictureWidth, 886);  // grew while below 800 and 900
    EXPECT_EQ(in.pictureHeight, 966);
    pages::ZoomOutStep(in);
    EXPECT_EQ(in.pictureWidth, 686);
    EXPECT_EQ(in.pictureHeight, 766);
}

TEST(ItemPreviewPageTest, PlainItemHasTheFixedLayoutExactly)
{
    RecordList records = Records({{"ItemDesc", "Side text"},
                                  {"ItemPrice", "$12.00"},
                                  {"ItemHeading", "Gold ring"},
                                  {"b1", "Solid"}});
    Page page;
    const wxString text = page.Write(records);
    // Compared as a whole, so a changed space, tag or attribute order fails here. The bullet list
    // is taken from HTMLWizard itself, which fixes only its place in the page; the separate check
    // for the LI element covers its content.
    const wxString expected =
        wxString(kHead) +
        "<body text=\"#000000\" bgcolor=\"#FFFFFF\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> "
        "<a href=\"ZoomIn\"><img SRC=\"file:///opt/mox/Data/ZoomIn.bmp\" BORDER=0 height=24 width=105></a>"
        "<a href=\"ZoomOut\"><img SRC=\"file:///opt/mox/Data/ZoomOut.bmp\" BORDER=0 height=24 width=105></a><p>"
        "<table COLS=1 BGCOLOR=\"#FFFFFF\" WIDTH=200 ><tr><td><font color=\"#0000FF\"><font size=-1>"
        "Gold ring</font></font></td></tr> </table>"
        "<table BORDER=1 CELLSPACING=0 COLS=2>"
        "<tr><td  WIDTH=\"200 HEIGHT=300\"><a href=\"@@@1/pics/Chair.jpg\"><img SRC=\"/pics/Chair.jpg\" "
        "BORDER=0 height=300 WIDTH=200> </a></td>"
        "<td VALIGN=top><font color=#000000>Side text<br>" +
        HTMLWizard(records, page.view).FormatBulletPoints(kItem) +
        "</font></td></tr>"
        "<tr><td><font color=\"#000000\">The description</font></td>"
        "<td VALIGN=bottom><font color=\"#FF0000\"><b>$12.00</B></font></td></tr></tr></table>"
        "<table COLS=2><td VALIGN=top><font color=\"#FF0000\"></font>"
        "<a href=\"addcart\"><img SRC=\"file:///opt/mox/Data/addcart2.jpg\" height=17 width=67></td>"
        "<td VALIGN=bottom><font color=\"#FF0000\"></font></td></tr></table>"
        "<br><br> <br></body></html> ";
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(text.Contains("<LI>Solid</LI>"));
    // The page leaves the whole item key and the display kind.
    EXPECT_EQ(page.view.currentItemKey, kItem);
    EXPECT_EQ(page.view.displayKind, "PICTURE");
}

TEST(ItemPreviewPageTest, PriceHeadingBordersAndBackgroundChooseTheirPieces)
{
    // The BG entry ends in decimal 255, that is 0xFF, which ColorToHtml writes as #ff0000 because
    // the low byte is red.
    const wxString itemColour = Line(kItem, "FX",
                                     "HC|6|norm|0000FF\tSC|5|norm|0000FF\tST|2|norm|000000\t"
                                     "BT|2|norm|000000\tPT|3|norm|FF0000\tRF|1|norm|000000\t"
                                     "CM|1|norm|000000\tBO|1|norm|000000\tBP|2|norm|000000\t"
                                     "BG|2|norm|255\n");
    const wxString defaultBg = Line("GENREC", "DefaultBG", "/pics/paper.jpg");
    struct Case
    {
        const char* name;
        std::map<wxString, wxString> item;
        StringList more;
        bool borders;
        std::vector<const char*> present, absent;
    };
    // Each row changes one choice and names text that must and must not appear. The price also
    // decides whether the cart link is written. The absent bgcolor piece ends in " link" so that
    // it matches the body tag alone and not the white bgcolor in the page head, which is there in
    // every case.
    const Case cases[] = {
        {"no price", {{"ItemHeading", "H"}}, {}, true,
         {"<td></font></td></tr></table>"}, {"addcart", "<b>"}},
        {"no heading", {{"ItemPrice", "1"}}, {}, true,
         {"addcart"}, {"<table COLS=1 BGCOLOR"}},
        {"no borders", {}, {}, false,
         {"<table CELLSPACING=0 COLS=2>"}, {"BORDER=1"}},
        {"default background picture", {}, {defaultBg}, true,
         {"<body text=\"#000000\" background=\"/pics/paper.jpg\" link="}, {"bgcolor=\"#FFFFFF\" link"}},
        {"item colour wins over the picture", {}, {defaultBg, itemColour}, true,
         {"<body text=\"#000000\" bgcolor=\"#ff0000\" link="}, {"background="}},
    };
    for (const Case& c : cases) {
        RecordList records = Records(c.item, c.more);
        Page page;
        page.view.showBorders = c.borders;
        const wxString text = page.Write(records);
        for (const char* piece : c.present)
            EXPECT_TRUE(text.Contains(piece)) << c.name << ": " << piece << "\n" << text;
        for (const char* piece : c.absent)
            EXPECT_FALSE(text.Contains(piece)) << c.name << ": " << piece;
    }
}

TEST(ItemPreviewPageTest, DisplayStyleReplacesTheFixedLayout)
{
    // Both layouts close their zoom links, so the rest of the page is no
    // link text.
    const wxString zoomLinks =
        "<a href=\"ZoomIn\"><img SRC=\"file:///opt/mox/Data/ZoomIn.bmp\" BORDER=0 height=24 width=105></a>"
        "<a href=\"ZoomOut\"><img SRC=\"file:///opt/mox/Data/ZoomOut.bmp\" BORDER=0 height=24 width=105></a><p>";
    struct Case { const char* itemStyle; const char* catalogStyle; const char* used; };
    // The item's own style wins over the catalogue's GENSTYLE record. "Default Style" counts as no
    // choice at either level, so it falls through to the next one, and with nothing left the fixed
    // layout is used.
    const Case cases[] = {
        {"Style 3", nullptr, "Style 3"},
        {"Style 3", "Style 5", "Style 3"},
        {"Default Style", nullptr, nullptr},
        {nullptr, nullptr, nullptr},
        {"Default Style", "Style 2", "Style 2"},
        {nullptr, "Style 4", "Style 4"},
        {nullptr, "Default Style", nullptr},
    };
    for (const Case& c : cases) {
        // The price is needed for the cart picture that is expected under both layouts at the end
        // of the loop.
        std::map<wxString, wxString> item{{"ItemPrice", "$5"}};
        if (c.itemStyle)
            item["Style"] = c.itemStyle;
        StringList more;
        if (c.catalogStyle)
            more.push_back(Line("GENSTYLE", "Style", c.catalogStyle));
        RecordList records = Records(item, more);
        Page page;
        const wxString text = page.Write(records);
        const wxString label = wxString(c.itemStyle ? c.itemStyle : "-") + "/" +
                               (c.catalogStyle ? c.catalogStyle : "-");
        if (c.used) {
            // The expected layout is built after the page call, from a copy of the view it left,
            // so it uses the same item key, zoom and picture sizes as the page did.
            pages::PageViewValues view = page.view;
            const wxString layout =
                HTMLWizard(records, view, &page.measure).FormatItemInStyle(c.used, kPath, "The description", "gold ring");
            // Joining the three parts shows that the style's layout stands directly between the
            // zoom links and the cart table. The "@@@1" link belongs to the fixed layout, so its
            // absence proves that layout was not written as well.
            EXPECT_TRUE(text.Contains(zoomLinks + layout + "<table COLS=2>")) << label << "\n" << text;
            EXPECT_FALSE(text.Contains("@@@1")) << label;
        } else {
            EXPECT_TRUE(text.Contains(zoomLinks + "<table")) << label;
            EXPECT_TRUE(text.Contains("<a href=\"@@@1/pics/Chair.jpg\">")) << label;
        }
        EXPECT_TRUE(text.Contains("addcart2.jpg")) << label;
    }
}

TEST(ItemPreviewPageTest, ZoomFactorIsBroughtBackIntoRange)
{
    RecordList records;
    Page page;
    // Zooming in can leave 1.1, but the page works with 0.2 to 0.9. The clamped factor is stored
    // back in the view and used at once: 600 and 400 times 0.9 give 540 and 360.
    page.view.zoomFactor = 1.1;
    const wxString text = page.Write(records);
    EXPECT_DOUBLE_EQ(page.view.zoomFactor, 0.9);
    EXPECT_TRUE(text.Contains("height=540 WIDTH=360")) << text;
    page.view.zoomFactor = -0.1;
    page.Write(records);
    EXPECT_DOUBLE_EQ(page.view.zoomFactor, 0.2);
    // Without a measure (no pane yet) the sizes stay as they are.
    page.view.pictureWidth = 123.7;
    page.view.pictureHeight = 45.2;
    pages::ItemPageInput input{kPath, "", "", "", kData, {}};
    // Fractions are cut off, not rounded: 123.7 is written as 123.
    const wxString unmeasured = pages::ItemPreviewPageText(records, page.view, nullptr, input);
    EXPECT_TRUE(unmeasured.Contains("height=45 WIDTH=123")) << unmeasured;
}

TEST(IntroductionPageTest, BackgroundDigitsAndPictureSize)
{
    const wxString green = pages::IntroductionPageText(0x00FF00, "/opt/mox/intro.png", 320, 240);
    EXPECT_TRUE(green.Contains("<body text=\"#000000\" bgcolor=\"#00ff00\"> ")) << green;
    EXPECT_TRUE(green.Contains(" <img SRC=\"file:///opt/mox/intro.png\" BORDER=0 height=240 width=320><br><br>"));
    // For -1 ColorToHtml would give an empty string, so the page falls back to white, spelled in
    // upper case.
    const wxString plain = pages::IntroductionPageText(-1, "/opt/mox/intro.png", 320, 240);
    EXPECT_TRUE(plain.Contains("bgcolor=\"#FFFFFF\"> "));
    EXPECT_TRUE(plain.EndsWith("items on a CD.</font></font></td></tr> </table></body> <p></html>"));
    wxString copy = plain;
    // Replace returns the number of replacements, used here to count the full-width tables. It
    // edits the string, so it works on a copy.
    EXPECT_EQ(copy.Replace("<table WIDTH=\"100%\" BGCOLOR=", ""), 3u);
}

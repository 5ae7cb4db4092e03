// The six display-style layouts, held to the piece lists they are built from.
#include "pages/HTMLWizard.h"

#include <gtest/gtest.h>

#include <array>

namespace {

const wxString kKey = "RingsGold";
const wxString kPath = "/pics/Chair.jpg";
// Records are filed under the category key plus the picture path, here "RingsGold/pics/Chair.jpg".
// Both parts must stay defined above this line, because the constants of one source file are
// initialised in the order they are written.
const wxString kItem = kKey + kPath;

// A picture measure that knows one picture.
class FakeMeasure : public pages::IPictureMeasure
{
public:
    // Width and height are set only for kPath. For another path the result is false and both
    // arguments keep what the caller put in them, so the writer has to supply a size itself, which
    // PictureSizes checks with "/docs/a.pdf".
    bool GetPictureSize(const wxString& path, double& width, double& height) override
    {
        // Counted before the path is checked, so a request that fails counts too.
        ++calls;
        if (path != kPath)
            return false;
        // With an odd height, a zoom of 0.5 leaves a fraction, and the tests can tell cutting from
        // rounding up. An even height would give the same text either way.
        width = 300;
        height = 201;
        return true;
    }
    int calls = 0;
};

// Joins the four columns of a record with tabs: owner, the fixed RE, field key and value.
// Line(kItem, "ZX", "77") is the record that gives the item a width of 77.
wxString Line(const wxString& owner, const wxString& key, const wxString& value)
{
    return owner + "\tRE\t" + key + "\t" + value;
}

// Field formats with a different size, style and colour for each field.
const char* const kFormats =
    "HC|7|B|255\tSC|6|I|65280\tST|5|U|16711680\tBT|2|norm|000000\tPT|4|BI|1\t"
    "RF|3|norm|2\tCM|2|norm|3\tBO|1|norm|000000\tBP|1|norm|4\tBG|2|norm|FFFFFE\n";

// The values must agree with kFullTexts, which expects them back from the layouts; b1 and b2
// return there as two list elements. Without the formats record the writer uses its built-in
// formats, the ones in BuiltInTags.
RecordList FullItem(bool withFormats)
{
    RecordList list;
    const std::pair<const char*, const char*> values[] = {
        {"ItemHeading", "Head"}, {"subHeader", "Sub"}, {"ItemDesc", "Desc"}, {"ItemPrice", "$5.00"},
        {"Comments", "Note"},    {"ItemNumber", "N1"}, {"b1", "one"},        {"b2", "two"},
    };
    for (const auto& [key, value] : values)
        list.push_back(Line(kItem, key, value));
    // The value of this record holds tabs of its own, so the line has more than four columns; the
    // formats are everything after the third tab.
    if (withFormats)
        list.push_back(kItem + "\tRE\tFX\t" + kFormats);
    return list;
}

// Opening and closing texts of the seven field groups.
struct Tags
{
    // Each opening text is complete up to the bracket that ends the FONT tag, so Layout can put
    // the value directly behind it. A closing text may also carry the end of the table cell.
    wxString headOpen, headClose, subOpen, subClose, descOpen, descClose, priceOpen, priceClose,
        bulletOpen, bulletClose, commentOpen, commentClose, numberOpen, numberClose;
};

// Tags from the item's formats: each group's opening tag (ending with the
// colour digits, the writer adds "\">") and closing tag, in the order
// heading, sub-heading, description, price, bullets, comments, item number.
// The layout adds "</TD>" to the heading in style 1 and the sub-heading in
// styles 1 to 4.
Tags RecordTags(int style, const std::array<const char*, 7>& open,
                const std::array<const char*, 7>& close)
{
    // The tables stop after the six colour digits, so the tag is completed only here. The lambda
    // refers to the arrays of the caller, which is enough because it is used only during this
    // call.
    auto o = [&](int g) { return wxString(open[g]) + "\">"; };
    Tags t;
    t.headOpen = o(0);
    t.headClose = wxString(close[0]) + (style == 1 ? "</TD>" : "");
    t.subOpen = o(1);
    // Styles 5 and 6 get no cell end here, because more follows in the same cell: in Layout style
    // 5 ends the heading cell itself, and style 6 still adds the picture and the comments.
    t.subClose = wxString(close[1]) + (style <= 4 ? "</TD>" : "");
    t.descOpen = o(2);
    t.descClose = close[2];
    t.priceOpen = o(3);
    t.priceClose = close[3];
    t.bulletOpen = o(4);
    t.bulletClose = close[4];
    t.commentOpen = o(5);
    t.commentClose = close[5];
    t.numberOpen = o(6);
    t.numberClose = close[6];
    return t;
}

// The tags of kFormats.
Tags FormatTags(int style)
{
    // The colour numbers hold red in the lowest byte, while the tag writes red first: 255 is
    // 0x0000FF and gives "ff0000", 16711680 is 0xFF0000 and gives "0000ff". The rows follow the
    // group order and not that of kFormats: price comes from PT, bullets from BP, comments from CM
    // and the item number from RF. BT, BO and BG have no row.
    return RecordTags(style,
                      {"<B><FONT FACE=\"Arial\" Size=7 color=\"ff0000",
                       "<I><FONT FACE=\"Arial\" Size=6 color=\"00ff00",
                       "<U><FONT FACE=\"Verdana\" Size=5 color=\"0000ff",
                       "<B><I><FONT FACE=\"Arial\" Size=4 color=\"010000",
                       "<FONT FACE=\"Arial\" Size=1 color=\"040000",
                       "<FONT FACE=\"Arial\" Size=2 color=\"030000",
                       "<FONT FACE=\"Arial\" Size=3 color=\"020000"},
                      {"</FONT></B>", "</FONT></I>", "</FONT></U>", "</FONT></I></B>", "</FONT>",
                       "</FONT>", "</FONT>"});
}

// The tags of the built-in formats (every colour part reads as 0).
Tags BuiltInTags(int style)
{
    // No field is bold, italic or underlined here, so each closing text is just the end of the
    // FONT tag. Size 5 occurs only in the sub-heading, and ItemWithoutRecordsKeepsEveryTag relies
    // on that when it searches for this tag.
    return RecordTags(style,
                      {"<FONT FACE=\"Arial\" Size=6 color=\"000000",
                       "<FONT FACE=\"Arial\" Size=5 color=\"000000",
                       "<FONT FACE=\"Verdana\" Size=2 color=\"000000",
                       "<FONT FACE=\"Arial\" Size=3 color=\"000000",
                       "<FONT FACE=\"Arial\" Size=2 color=\"000000",
                       "<FONT FACE=\"Arial\" Size=1 color=\"000000",
                       "<FONT FACE=\"Arial\" Size=1 color=\"000000"},
                      {"</FONT>", "</FONT>", "</FONT>", "</FONT>", "</FONT>", "</FONT>", "</FONT>"});
}

// The layouts' own tags, with the view colours of DefaultTagView.
Tags DefaultTags(int style)
{
    Tags t;
    t.headOpen = "<B><FONT FACE=\"Verdana\" SIZE=4 color=\"#563412\">";
    // Here the heading ends its cell in every style but 5, where RecordTags lets only style 1 do
    // so. In style 5 the sub-heading follows in the same cell, and a cell end would cut it off.
    t.headClose = style == 5 ? "</B></FONT>" : "</B></FONT></TD>";
    // Style 4 expects a blue that is none of the colours set in DefaultTagView; the other styles
    // give the sub-heading the heading's colour.
    t.subOpen = style == 4 ? "<B><FONT FACE=\"Verdana\" SIZE=3 COLOR=\"#0000ff\">"
                           : "<B><FONT FACE=\"Verdana\" SIZE=3 color=\"#563412\">";
    t.subClose = "</B></FONT></TD>";
    t.descOpen = "<B><FONT FACE=\"Verdana\" SIZE=3 color=\"#ab0000\">";
    t.descClose = style == 4 ? "</B></FONT></TD>" : "</B></FONT>";
    // DefaultTagView sets no price colour, so the default shows, with capital hex digits. Colours
    // that are set come out in small digits, such as "#ab0000", and the comparison is exact.
    t.priceOpen = "<B><FONT FACE=\"Verdana\" SIZE=3 color=\"#FF0000\">";
    t.priceClose = "</B></FONT>";
    t.bulletOpen = "<B><FONT FACE=\"Verdana\" SIZE=2 color=\"#030000\">";
    t.bulletClose = "</B></FONT>";
    t.commentOpen = "<B><FONT FACE=\"Verdana\" SIZE=2 color=\"#020000\">";
    t.commentClose = "</B></FONT>";
    t.numberOpen = "<B><FONT FACE=\"Verdana\" SIZE=0 color=\"#010000\">";
    t.numberClose = "</B></FONT>";
    return t;
}

void DefaultTagView(pages::PageViewValues& view)
{
    // Three different bytes make the byte order visible: the tag must read "#563412" and not
    // "#123456".
    view.pageColors[5] = 0x123456;   // heading
    view.pageColors[1] = 0x0000AB;   // side text
    // Three different small numbers, so that a mix-up of the fields shows: they become "#010000",
    // "#020000" and "#030000".
    view.referenceColor = 1;
    view.commentColor = 2;
    view.bulletColor = 3;
}

// The values that stand between the tags. The bullets are finished list elements joined together,
// not plain text. A default Texts, with each field empty, describes an item without records.
struct Texts
{
    wxString head, sub, desc, price, comment, number, bullets;
};

// The picture element of a style: prefix, link, image source, sizes, suffix.
wxString Picture(int style, const wxString& link, const wxString& source, const wxString& height,
                 const wxString& width, bool exporting)
{
    // Link and image source are separate arguments because an export points them at different
    // files, a page and a bare file name; otherwise both are the picture's path.
    wxString prefix, suffix;
    switch (style)
    {
    case 1: prefix = "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\""; suffix = " BORDER=0></a></FONT><p>"; break;
    case 2: prefix = "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\""; suffix = " BORDER=0></a><br><br>"; break;
    case 3: prefix = "<P><a href=\""; suffix = " BORDER=0></a></TR>"; break;
    case 4:
        prefix = exporting ? "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\""
                           : "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\"file://";
        suffix = " BORDER=0></a><br>";
        break;
    default: prefix = "<FONT FACE=\"Verdana\" SIZE=2><P><P><a href=\""; suffix = " BORDER=0></a><P>"; break;
    }
    // Height stands before width and neither is quoted. The sizes are passed as text, so a size
    // that comes from a record is compared just as it was stored.
    return prefix + link + "\"><IMG SRC=\"" + source + "\" HEIGHT=" + height + " WIDTH=" + width + suffix;
}

// A layout as its piece list reads.
wxString Layout(int style, const Tags& t, const Texts& x, const wxString& picture)
{
    // These groups are the same run of text in the styles that use them. The description is not
    // joined here, because every style but 3 puts paragraph tags between its opening text and the
    // value, capital ones in styles 1 and 2 and small ones in 4 to 6.
    const wxString head = t.headOpen + x.head + t.headClose;
    const wxString sub = t.subOpen + x.sub + t.subClose;
    const wxString price = t.priceOpen + x.price + t.priceClose;
    const wxString comment = t.commentOpen + x.comment + t.commentClose;
    const wxString number = t.numberOpen + x.number + t.numberClose;
    // The tags appear twice because the list from FormatBulletPoints already has one pair around
    // it, as the last test shows, and the layout adds another pair outside.
    const wxString bullets =
        t.bulletOpen + t.bulletOpen + x.bullets + t.bulletClose + t.bulletClose;
    const wxString table0 = "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=\"100%\">";
    const wxString table1 = "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">";
    switch (style)
    {
    case 1:
        // Two tables: one with heading and sub-heading in rows of their own, and one with the
        // description and bullets at the left, the picture, comments, price and number at the
        // right.
        return table0 + "<TR><TD VALIGN=\"TOP\">" + head + "</TR>" + "<TR><TD VALIGN=\"TOP\">" + sub
            + "</TR>" + "</TABLE>" + table1 + "<TR><TD WIDTH=\"60%\" VALIGN=\"TOP\">" + t.descOpen
            + "<P>" + x.desc + "</P>" + t.descClose + bullets + "</TD>"
            + "<TD WIDTH=\"40%\" VALIGN=\"TOP\" HEIGHT=100>" + picture + comment + "<br>" + price
            + "<br>" + number + "</TD>" + "</TR>" + "</TABLE>";
    case 2:
        // The lower table of style 1 with its cells exchanged, so the picture comes first, and a
        // closing paragraph tag after the table.
        return table0 + "<TR><TD VALIGN=\"TOP\">" + head + "</TR>" + "<TR><TD VALIGN=\"TOP\">" + sub
            + "</TR>" + "</TABLE>" + table1 + "<TR><TD WIDTH=\"50%\" VALIGN=\"TOP\" HEIGHT=350>"
            + picture + comment + "<br>" + price + "<br>" + number + "</TD>"
            + "<TD WIDTH=\"50%\" VALIGN=\"TOP\" HEIGHT=206>" + t.descOpen + "<P>" + x.desc + "</P>"
            + t.descClose + bullets + "</TD>" + "</TR>" + "</TABLE>" + "</P>";
    case 3:
        // The condition must look at x.sub and not at the joined text, which holds the tags even
        // for an empty value. With no sub-heading the whole row is left out, its tags included.
        return table1 + "<TR><TD WIDTH=\"62%\" VALIGN=\"TOP\" HEIGHT=26>" + head
            + "<TD WIDTH=\"38%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=26>" + picture
            + (x.sub.empty() ? wxString()
                             : "<TR><TD WIDTH=\"62%\" VALIGN=\"TOP\" HEIGHT=25>" + sub + "</TR>")
            + "<TR><TD WIDTH=\"62%\" VALIGN=\"TOP\" HEIGHT=188>" + t.descOpen + x.desc + t.descClose
            + bullets + "<br><br>" + price + "<br>" + number + "<BR>" + comment + "</TD>" + "</TR>"
            + "</TABLE>";
    case 4:
        return table1 + "<TR><TD WIDTH=\"35%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=20>" + picture
            + comment + "<br>" + price + "</b><br>" + number + "</TD>"
            + "<TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=20>" + head + "</TR>"
            + (x.sub.empty() ? wxString()
                             : "<TR><TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=30>" + sub + "</TR>")
            + "<TR><TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=230>" + t.descOpen + "<p>" + x.desc
            + "</p>" + t.descClose + bullets + "</TD>" + "</TR>" + "</TABLE>";
    case 5:
        // The description and picture cells span two rows, so the second row holds a single cell
        // with the bullets. An empty sub-heading drops the line break before it as well.
        return table1 + "<TR><TD VALIGN=\"TOP\" COLSPAN=3 HEIGHT=26>" + head
            + (x.sub.empty() ? wxString() : "<br>" + sub) + "</TD></TR>"
            + "<TR><TD WIDTH=\"33%\" VALIGN=\"TOP\" ROWSPAN=2 HEIGHT=38>" + t.descOpen + "<p>"
            + x.desc + "</p>" + t.descClose + "</TD>"
            + "<TD WIDTH=\"32%\" VALIGN=\"TOP\" ROWSPAN=2 HEIGHT=38>" + picture + comment + "</TD>"
            + "<TD WIDTH=\"35%\" VALIGN=\"TOP\" HEIGHT=38>" + price + "<BR>" + number + "</TD>"
            + "</TR>" + "<TR><TD WIDTH=\"35%\" VALIGN=\"TOP\" HEIGHT=207>" + bullets + "</TD>"
            + "</TR>" + "</TABLE>";
    default:
        // Style 6 has no condition on the sub-heading: with an empty value its tags and an empty
        // paragraph are still written.
        return table1 + "<TR><TD VALIGN=\"TOP\" COLSPAN=2 HEIGHT=26>" + head + "</TR>"
            + "<TR><TD WIDTH=\"47%\" VALIGN=\"TOP\" HEIGHT=288>" + t.subOpen + "<P>" + x.sub + "</P>"
            + t.subClose + "</B>" + picture + comment + "</TD>"
            + "<TD WIDTH=\"100%\" VALIGN=\"TOP\" HEIGHT=288>" + t.descOpen + "<p>" + x.desc + "</p>"
            + t.descClose + bullets + "<BR><BR>" + price + "<br>" + number + "</TD>" + "</TR>"
            + "</TABLE>";
    }
}

const Texts kFullTexts = {"Head", "Sub", "Desc", "$5.00", "Note", "N1", "<LI>one</LI><LI>two</LI>"};

wxString StyleName(int style) { return wxString::Format("Style %d", style); }

}  // namespace

TEST(DisplayStyles, EachStyleWithTheItemsFieldFormats)
{
    for (int style = 1; style <= 6; ++style)
    {
        // Records, view and writer are made anew for each style, because a layout leaves its texts
        // and tags in the writer's members, where the next style could pick them up.
        RecordList records = FullItem(true);
        pages::PageViewValues view;
        view.currentItemKey = kItem;
        FakeMeasure measure;
        HTMLWizard writer(records, view, &measure);
        const wxString html = writer.FormatItemInStyle(StyleName(style), kPath, "d", "k");
        // 300 x 201 at zoom 0.5: 150 x 100 (the fraction of 100.5 dropped).
        EXPECT_EQ(html, Layout(style, FormatTags(style), kFullTexts,
                               Picture(style, kPath, kPath, "100", "150", false)))
            << style;
        // The layout stores the tags and texts it used in public members, and those must agree
        // with what went into the page.
        EXPECT_EQ(writer.m_bulletOpenTag, FormatTags(style).bulletOpen);
        EXPECT_EQ(writer.m_bulletCloseTag, FormatTags(style).bulletClose);
        EXPECT_EQ(writer.m_subheading, "Sub");
        EXPECT_EQ(writer.m_comments, "Note");
    }
}

TEST(DisplayStyles, EachStyleWithTheLayoutsOwnTags)
{
    for (int style = 1; style <= 6; ++style)
    {
        RecordList records = FullItem(true);
        pages::PageViewValues view;
        view.currentItemKey = kItem;
        DefaultTagView(view);
        FakeMeasure measure;
        HTMLWizard writer(records, view, &measure);
        // The formats record is still in the list, and the switch must win over it. Otherwise the
        // heading would open with Size=7 from kFormats and not with the layout's SIZE=4.
        writer.m_fieldFormatsOff = true;
        EXPECT_EQ(writer.FormatItemInStyle(StyleName(style), kPath, "", ""),
                  Layout(style, DefaultTags(style), kFullTexts,
                         Picture(style, kPath, kPath, "100", "150", false)))
            << style;
    }
}

TEST(DisplayStyles, StyleFourWrittenOut)
{
    RecordList records = FullItem(false);
    pages::PageViewValues view;
    view.currentItemKey = kItem;
    FakeMeasure measure;
    HTMLWizard writer(records, view, &measure);
    // The expected text is spelled out without Layout, Picture or the tag helpers, so it also
    // holds those helpers to a fixed text. There is no formats record, hence the built-in sizes
    // and black.
    EXPECT_EQ(writer.FormatStyle4Item(kPath, "", ""),
              "<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=1 WIDTH=\"100%\">"
              "<TR><TD WIDTH=\"35%\" VALIGN=\"TOP\" ROWSPAN=3 HEIGHT=20>"
              "<FONT FACE=\"Verdana\" SIZE=2><P><a href=\"file:///pics/Chair.jpg\">"
              "<IMG SRC=\"/pics/Chair.jpg\" HEIGHT=100 WIDTH=150 BORDER=0></a><br>"
              "<FONT FACE=\"Arial\" Size=1 color=\"000000\">Note</FONT><br>"
              "<FONT FACE=\"Arial\" Size=3 color=\"000000\">$5.00</FONT></b><br>"
              "<FONT FACE=\"Arial\" Size=1 color=\"000000\">N1</FONT></TD>"
              "<TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=20><FONT FACE=\"Arial\" Size=6 color=\"000000\">"
              "Head</FONT></TR>"
              "<TR><TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=30><FONT FACE=\"Arial\" Size=5 color=\"000000\">"
              "Sub</FONT></TD></TR>"
              "<TR><TD WIDTH=\"65%\" VALIGN=\"TOP\" HEIGHT=230><FONT FACE=\"Verdana\" Size=2 color=\"000000\">"
              "<p>Desc</p></FONT>"
              "<FONT FACE=\"Arial\" Size=2 color=\"000000\"><FONT FACE=\"Arial\" Size=2 color=\"000000\">"
              "<LI>one</LI><LI>two</LI></FONT></FONT></TD></TR></TABLE>");
}

TEST(DisplayStyles, ItemWithoutRecordsKeepsEveryTag)
{
    // Built-in formats; the sub-heading row is left out only by styles 3 to 5.
    for (int style = 1; style <= 6; ++style)
    {
        RecordList records;
        pages::PageViewValues view;
        view.currentItemKey = kItem;
        FakeMeasure measure;
        HTMLWizard writer(records, view, &measure);
        const Tags t = BuiltInTags(style);
        const wxString html = writer.FormatItemInStyle(StyleName(style), kPath, "", "");
        // The picture is measured as usual although the item has no records: its path comes from
        // the argument and not from the list.
        EXPECT_EQ(html, Layout(style, t, Texts(), Picture(style, kPath, kPath, "100", "150", false)))
            << style;
        EXPECT_EQ(html.Find(t.subOpen) != wxNOT_FOUND, style == 1 || style == 2 || style == 6)
            << style;
    }
}

TEST(DisplayStyles, DispatchTakesOnlyTheSixExactNames)
{
    RecordList records = FullItem(false);
    pages::PageViewValues view;
    view.currentItemKey = kItem;
    HTMLWizard writer(records, view);
    // A name that differs by case, by a blank or by its number gives a single blank, not an empty
    // string. Callers that test for an empty result would miss it.
    for (const char* name : {"Style 0", "Style 7", "style 1", "Style1", "Style 1 ", "", "Default Style"})
        EXPECT_EQ(writer.FormatItemInStyle(name, kPath, "", ""), " ") << name;
    for (int style = 1; style <= 6; ++style)
        EXPECT_TRUE(writer.FormatItemInStyle(StyleName(style), kPath, "", "").StartsWith("<TABLE"));
}

TEST(DisplayStyles, PictureSizes)
{
    struct Case
    {
        const char* what;
        const char* kind;
        const char* zx;   // nullptr: no record
        const char* zy;
        wxString path;
        double zoom;
        // Expected sizes are texts, since they are searched for in the page.
        const char* width;
        const char* height;
    };
    // The designer's sizes ZX and ZY count only together and only for the kind CATALOGPAGE, and
    // they are not zoomed: 77 stays 77 at zoom 0.5. The fallback of 100 by 100 is not zoomed
    // either, while the measured 300 becomes 150.
    const Case cases[] = {
        {"measured and zoomed", "PICTURE", nullptr, nullptr, kPath, 0.5, "150", "100"},
        {"zoom 1", "PICTURE", nullptr, nullptr, kPath, 1.0, "300", "201"},
        {"designer sizes on a catalog page", "CATALOGPAGE", "77", "66", kPath, 0.5, "77", "66"},
        {"designer sizes elsewhere are not used", "PICTURE", "77", "66", kPath, 0.5, "150", "100"},
        {"width alone is not used", "CATALOGPAGE", "77", nullptr, kPath, 0.5, "150", "100"},
        {"height alone is not used", "CATALOGPAGE", nullptr, "66", kPath, 0.5, "150", "100"},
        {"an unreadable picture gets the fallback", "PICTURE", nullptr, nullptr, "/docs/a.pdf", 0.5,
         "100", "100"},
    };
    for (const Case& c : cases)
    {
        RecordList records = FullItem(false);
        if (c.zx)
            records.push_back(Line(kItem, "ZX", c.zx));
        if (c.zy)
            records.push_back(Line(kItem, "ZY", c.zy));
        pages::PageViewValues view;
        view.currentItemKey = kItem;
        view.displayKind = c.kind;
        view.zoomFactor = c.zoom;
        FakeMeasure measure;
        HTMLWizard writer(records, view, &measure);
        const wxString html = writer.FormatStyle3Item(c.path, "", "");
        // One search text covers both sizes and starts at the quote that ends the image source, so
        // exchanged values or a longer number such as 1100 cannot match.
        const wxString sizes = wxString::Format("\" HEIGHT=%s WIDTH=%s BORDER=0>", c.height, c.width);
        EXPECT_NE(html.Find(sizes), wxNOT_FOUND) << c.what << ": " << html;
    }
    // Without a measure every picture gets the fallback size.
    RecordList records = FullItem(false);
    pages::PageViewValues view;
    view.currentItemKey = kItem;
    HTMLWizard writer(records, view);
    EXPECT_NE(writer.FormatStyle1Item(kPath, "", "").Find("HEIGHT=100 WIDTH=100 BORDER=0>"), wxNOT_FOUND);
}

TEST(DisplayStyles, FormattedPagesExportLinksTheOwnPage)
{
    struct Case { const char* path; const char* link; const char* source; };
    // The source is the bare file name, with the folder cut off at a slash or a backslash. The
    // link is a page name built from it; the second case covers a name without an extension.
    const Case cases[] = {
        {"/pics/Chair.jpg", "ChaCChair.htm", "Chair.jpg"},
        {"C:\\pics\\Tab", "TabT.htm", "Tab"},
    };
    for (int style = 1; style <= 6; ++style)
        for (const Case& c : cases)
        {
            RecordList records = FullItem(false);
            pages::PageViewValues view;
            view.currentItemKey = kItem;
            // No measure is given, so the sizes are the fallback. That leaves the link and the
            // source as what this test is about.
            view.htmlExportActive = true;
            HTMLWizard writer(records, view);
            const wxString html = writer.FormatItemInStyle(StyleName(style), c.path, "", "");
            EXPECT_NE(html.Find(Picture(style, c.link, c.source, "100", "100", true)), wxNOT_FOUND)
                << style << " " << c.path;
        }
}

TEST(DisplayStyles, SampleModeShowsSampleTextsAndStillMeasures)
{
    RecordList records = FullItem(true);
    pages::PageViewValues view;
    view.currentItemKey = kItem;
    FakeMeasure measure;
    HTMLWizard writer(records, view, &measure);
    writer.m_sampleMode = true;
    // The bullets have no sample text: they still come from b1 and b2 of the records, and the tags
    // still come from the item's formats.
    const Texts sample = {"PRODUCT HEADING", "Subheading", "Product Description", "$000.00",
                          "Comments",        "Reference Number", "<LI>one</LI><LI>two</LI>"};
    EXPECT_EQ(writer.FormatStyle2Item(kPath, "", ""),
              Layout(2, FormatTags(2), sample, Picture(2, kPath, kPath, "100", "150", false)));
    // Exactly one request to the measure for one layout, in sample mode too.
    EXPECT_EQ(measure.calls, 1);
}

TEST(DisplayStyles, OwnerFallsBackToTheWritersKeyAndThenToAnyOwner)
{
    RecordList records = FullItem(false);
    {
        pages::PageViewValues view;   // no current item key
        HTMLWizard writer(records, view);
        writer.m_itemKey = kItem;
        // The returned page is not needed here; the call fills m_heading, which shows whose
        // records were read.
        writer.FormatStyle1Item(kPath, "", "");
        EXPECT_EQ(writer.m_heading, "Head");
    }
    {
        pages::PageViewValues view;   // neither: the first line holding the key
        HTMLWizard writer(records, view);
        writer.FormatStyle1Item(kPath, "", "");
        EXPECT_EQ(writer.m_heading, "Head");
        EXPECT_EQ(writer.m_description, "Desc");
    }
}

TEST(DisplayStyles, BulletTagsOfALayoutStayForTheNextBulletList)
{
    RecordList records = FullItem(true);
    pages::PageViewValues view;
    view.currentItemKey = kItem;
    HTMLWizard writer(records, view);
    // Called only for what it leaves behind, the bullet tags from the BP format.
    // FormatBulletPoints then uses them in place of its own default tag, so the order of the two
    // calls matters.
    writer.FormatStyle5Item(kPath, "", "");
    EXPECT_EQ(writer.FormatBulletPoints(kItem),
              "<FONT FACE=\"Arial\" Size=1 color=\"040000\"><LI>one</LI><LI>two</LI></FONT>");
}

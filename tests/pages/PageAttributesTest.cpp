// File paths in the attributes of every page the program writes: a name
// with a quote, "#", "?", "%" or "&" names its whole file and adds no
// attribute; ordinary names go in as they are.
#include "pages/HTMLWizard.h"
#include "pages/ItemPreviewPage.h"
#include "pages/PageText.h"
#include "pages/PrintPages.h"
#include "pages/SearchPages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(AttributePathTest, EscapesWhatWouldBreakTheAttributeOrTheAddress)
{
    struct Case { const char* path; const char* written; };
    // Quotes, ampersands and angle brackets become HTML entities; "#", "?" and "%" become percent
    // codes, since in an address they would end the path or start a code. A "%" is escaped even
    // when digits follow: the file "%41.jpg" must become "%2541.jpg", or it would be read as
    // "A.jpg". Spaces, backslashes and accented letters stay.
    const Case cases[] = {
        {"/pics/Chair.jpg", "/pics/Chair.jpg"},
        {"Data\\Blue chair (2).jpg", "Data\\Blue chair (2).jpg"},
        {"/pics/x\" onerror=\"alert(1).jpg", "/pics/x&quot; onerror=&quot;alert(1).jpg"},
        {"/pics/a#b.jpg", "/pics/a%23b.jpg"},
        {"/pics/why?.jpg", "/pics/why%3F.jpg"},
        {"/pics/100%.jpg", "/pics/100%25.jpg"},
        {"/pics/%41.jpg", "/pics/%2541.jpg"},
        {"/pics/a&b<c>.jpg", "/pics/a&amp;b&lt;c&gt;.jpg"},
        {"/pics/caf\u00e9 \u00fcber.jpg", "/pics/caf\u00e9 \u00fcber.jpg"},
        {"", ""},
    };
    // Both sides are decoded as UTF-8 explicitly, so the accented names do not depend on the
    // locale of the test run.
    for (const Case& c : cases)
        EXPECT_EQ(pages::AttributePath(wxString::FromUTF8(c.path)), wxString::FromUTF8(c.written)) << c.path;
}

// The unnamed namespace keeps this class apart from the one of the same name in
// ItemPreviewPageTest.cpp.
class FixedMeasure : public pages::IPictureMeasure
{
public:
    bool GetPictureSize(const wxString&, double& w, double& h) override
    {
        w = 200;
        h = 100;
        return true;
    }
};

// One page of each writer for the item of the path.
struct Writer
{
    const char* name;
    std::function<wxString(const wxString& path)> write;
};

// Uses the raw path, because records are looked up by the real file name and escaping happens only
// when the page is written.
wxString ItemKey(const wxString& path) { return "RingsGold" + path; }

// Every writer takes just the path and builds fresh records and view for each call, so no state
// passes from one path to the next. A new page writer added to this list is covered by both tests
// that loop over it.
std::vector<Writer> Writers()
{
    // Static because the lambdas use its address after this function has returned.
    static FixedMeasure measure;
    return {
        {"item page",
         [](const wxString& path) {
             RecordList records;
             pages::PageViewValues view;
             view.currentItemKey = "RingsGold";
             const pages::ItemPageInput input{path, "desc", "kw", "hint", "/opt/mox/Data/", {}};
             return pages::ItemPreviewPageText(records, view, &measure, input);
         }},
        {"item page in a display style",
         [](const wxString& path) {
             // The owner has to equal the item's whole key, odd characters included; otherwise the
             // style would not be found and this entry would only repeat the fixed layout above.
             RecordList records{ItemKey(path) + "\tRE\tStyle\tStyle 2"};
             pages::PageViewValues view;
             view.currentItemKey = "RingsGold";
             const pages::ItemPageInput input{path, "desc", "kw", "hint", "/opt/mox/Data/", {}};
             return pages::ItemPreviewPageText(records, view, &measure, input);
         }},
        {"item print page",
         [](const wxString& path) {
             RecordList records;
             pages::PageViewValues view;
             // This writer is given the whole item key, while the item page starts from the
             // category key and completes it itself.
             view.currentItemKey = ItemKey(path);
             return pages::ItemPrintPageText(records, view, &measure, {path, "desc", "kw", "hint"});
         }},
        {"search result row",
         [](const wxString& path) {
             RecordList records;
             pages::SearchPageInput input;
             input.dataFolder = "/opt/mox/Data/";
             return pages::SearchResultRowText(records, {"Rings", "Gold", path, "kw", "desc", ""}, input);
         }},
        {"item page of the page writer",
         [](const wxString& path) {
             RecordList records;
             pages::PageViewValues view;
             return HTMLWizard(records, view, &measure).ItemPageText(path, "side", "kw");
         }},
        {"introduction page",
         [](const wxString& path) { return pages::IntroductionPageText(-1, path, 20, 10); }},
    };
}

TEST(PageAttributesTest, EveryWriterEscapesTheItemPathInItsAttributes)
{
    struct Case { const char* path; const char* written; const char* never; };
    // The last column is a piece of the raw name that the escaped form cannot contain:
    // "100%25.jpg" has no "100%." in it, so a match means an unescaped copy.
    const Case cases[] = {
        {"/pics/x\" onerror=\"alert(1).jpg", "/pics/x&quot; onerror=&quot;alert(1).jpg", "\" onerror=\""},
        {"/pics/a#b.jpg", "/pics/a%23b.jpg", "a#b"},
        {"/pics/why?.jpg", "/pics/why%3F.jpg", "why?"},
        {"/pics/100%.jpg", "/pics/100%25.jpg", "100%."},
        {"/pics/a&b.jpg", "/pics/a&amp;b.jpg", "a&b"},
        {"/pics/a<b>.jpg", "/pics/a&lt;b&gt;.jpg", "a<b>"},
    };
    for (const Writer& writer : Writers()) {
        for (const Case& c : cases) {
            const wxString page = writer.write(c.path);
            EXPECT_TRUE(page.Contains(wxString("\"") + c.written) || page.Contains(wxString("file://") + c.written))
                << writer.name << ": " << c.path << "\n" << page;
            // Searches the whole page, so one raw copy, for example in a link target beside a
            // correct picture source, is enough to fail.
            EXPECT_FALSE(page.Contains(c.never)) << writer.name << ": " << c.path << "\n" << page;
        }
    }
}

TEST(PageAttributesTest, OrdinaryNamesGoInAsTheyAre)
{
    for (const char* path : {"/pics/Blue chair (2).jpg", "Data\\Chair.jpg", "/pics/caf\u00e9.jpg"}) {
        const wxString name = wxString::FromUTF8(path);
        for (const Writer& writer : Writers()) {
            const wxString page = writer.write(name);
            // The closing quote is part of the search, which shows that the attribute ends right
            // after the name.
            EXPECT_TRUE(page.Contains("\"" + name + "\"") || page.Contains("\"file://" + name + "\""))
                << writer.name << ": " << path << "\n" << page;
        }
    }
}

TEST(PageAttributesTest, BackgroundPicturesAndTitlesAreEscapedToo)
{
    // The colour is written without quotes here, and the path gets both kinds of escape: an entity
    // for the quote and %23 for "#".
    EXPECT_EQ(pages::SectionBodyTag(0xFFFFFF, "/bg/a\"b#c.jpg"),
              "<body BGCOLOR=#ffffff background=\"/bg/a&quot;b%23c.jpg\" style=\"font-family: Verdana\" >");
    // This path comes from a record and not from the page input, so it reaches the body tag by
    // another route than the item's picture.
    RecordList records{"GENREC\tRE\tDefaultBG\t/bg/x\" onload=\"y.jpg"};
    pages::PageViewValues view;
    view.currentItemKey = "RingsGold";
    const pages::ItemPageInput input{"/pics/Chair.jpg", "desc", "kw", "hint", "/opt/mox/Data/", {}};
    const wxString page = pages::ItemPreviewPageText(records, view, nullptr, input);
    EXPECT_TRUE(page.Contains("background=\"/bg/x&quot; onload=&quot;y.jpg\"")) << page;

    RecordList none;
    pages::PageViewValues plain;
    // The third argument becomes the title. It is text and not an address: the angle brackets turn
    // into entities, so it cannot close the title element early, while the comma and spaces stay.
    const wxString titled = HTMLWizard(none, plain).ItemPageText("/pics/Chair.jpg", "side", "</title><b>red, blue");
    EXPECT_TRUE(titled.Contains("<title>&lt;/title&gt;&lt;b&gt;red, blue</title>")) << titled;
}

}  // namespace

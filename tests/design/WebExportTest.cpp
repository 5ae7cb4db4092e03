// The web export's files: a small catalog exported into a folder, checked
// file by file, and every link of every written page walked.
#include "catalog/SettingsRecords.h"
#include "design/FormattedExport.h"
#include "design/ItemPageWriter.h"
#include "design/PageViewHost.h"
#include "pages/HTMLWizard.h"
#include "pages/PageText.h"
#include "pages/WebExport.h"
#include "tests/support/TestEnv.h"
#include "tests/support/WebLinks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The encoding works on UTF-8 bytes: the accented letter takes two and becomes %C3%A9. Letters,
// digits and the marks - . _ ~ stay. The percent sign is itself encoded, or a name holding one
// would be decoded into another name.
TEST(WebExportNames, LinkTargetsArePercentEncoded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Page1.htm", "Page1.htm"},
        {"red, blue.htm", "red%2C%20blue.htm"},
        {"a#b%c.htm", "a%23b%25c.htm"},
        {"caf\xc3\xa9.jpg", "caf%C3%A9.jpg"},
        {"x~y-z_.htm", "x~y-z_.htm"},
    };
    for (const auto& [name, link] : cases)
        EXPECT_EQ(pages::LinkTarget(wxString::FromUTF8(name)), link) << name;
    EXPECT_EQ(pages::EscapeHtmlText("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
}

// Letters and spaces are passed over and the digits joined, up to the first dot: "1a2" and "12.9"
// both give 12, and "1.2.3" gives 1. A text needs a digit or a dot to be valid, and a number above
// 2147483647, the largest 32-bit int, is refused.
TEST(WebExportNames, CounterTextRules)
{
    struct Case
    {
        const char* text;
        bool valid;
        int value;
    };
    const Case cases[] = {
        {"7", true, 7},          {"1a2", true, 12},     {"12.9", true, 12},
        {" 3 ", true, 3},        {".", true, 0},        {"1.2.3", true, 1},
        {"", false, 0},          {"abc", false, 0},     {"-", false, 0},
        {"2147483647", true, 2147483647},              {"2147483648", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int value = -1;
        EXPECT_EQ(pages::ParseHtmlCounter(c.text, value), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(WebExportNames, KeywordsAreWholeFieldsFirstOfEqualOnesInRecordOrder)
{
    const StringList records = {"A\tB\t/p/1.jpg\tred, blue\td\tl\n", "A\tB\t/p/2.jpg\t\td\tl\n",
                                "A\tB\t/p/3.jpg\tgreen\td\tl\n", "A\tB\t/p/4.jpg\tred, blue\td\tl\n"};
    EXPECT_EQ(pages::CollectKeywords(records), (StringList{"red, blue", "green"}));
}

TEST(WebExportNames, NamesStayInTheFolderAndGetASuffixOnlyOnACollision)
{
    // Names are given out per key. k1 asks for the reserved Cover.htm and gets Cover_2.htm; asking
    // again with the same key returns that name whatever text comes with it, and fresh turns false
    // because no new name was made.
    pages::WebExportRun run("/out", "/data");
    run.Reserve("Cover.htm");
    bool fresh = false;
    EXPECT_EQ(run.NameFor("k1", "Cover.htm", &fresh), "Cover_2.htm");
    EXPECT_TRUE(fresh);
    EXPECT_EQ(run.NameFor("k1", "other.htm", &fresh), "Cover_2.htm");
    EXPECT_FALSE(fresh);
    // Path separators, characters such as the colon and control characters become underscores, and
    // so does a leading dot: "../etc/passwd" turns into "_._etc_passwd" and ".." into "_.". An
    // empty name stays empty.
    EXPECT_EQ(run.NameFor("k2", "../etc/passwd", &fresh), "_._etc_passwd");
    EXPECT_EQ(run.NameFor("k3", "a:b*c?d\"e<f>g|h\x01.htm"), "a_b_c_d_e_f_g_h_.htm");
    EXPECT_EQ(run.NameFor("k4", ".."), "_.");
    EXPECT_EQ(run.NameFor("k4b", ""), "");
    EXPECT_EQ(run.NameFor("k5", "x.jpg"), "x.jpg");
    EXPECT_EQ(run.NameFor("k6", "x.jpg"), "x_2.jpg");
    EXPECT_EQ(run.NameFor("k7", "x.jpg"), "x_3.jpg");
    EXPECT_EQ(run.NameFor("k8", "noext"), "noext");
    EXPECT_EQ(run.NameFor("k9", "noext"), "noext_2");
    EXPECT_EQ(run.PathOf("x.jpg"), "/out/x.jpg");
}

// The lines of every keyword, found in one pass, are the lines a search per
// keyword finds: keywords inside others, at a line's start, repeated in a
// line, empty or not on any line, on random text of a small alphabet.
TEST(WebExportNames, KeywordLinesAreThoseEachKeywordsSearchFinds)
{
    // The seed is fixed, so a failing round comes back with the same lines and keywords.
    std::mt19937 random(29);
    const wchar_t alphabet[] = {L'a', L'b', L'\t', L'\u00e9', L'c'};
    auto text = [&](std::size_t most) {
        std::wstring s(random() % (most + 1), L' ');
        for (wchar_t& c : s)
            c = alphabet[random() % std::size(alphabet)];
        return wxString(s);
    };
    for (int round = 0; round < 200; ++round) {
        // "zz" cannot occur, since z is not in the alphabet. The empty keyword is found on every
        // line of at least one character, but not on an empty line.
        StringList lines, keywords = {"", "zz"};
        for (int i = 0; i < 30; ++i)
            lines.push_back(text(12));
        lines.push_back("");
        for (int i = 0; i < 12; ++i)
            keywords.push_back(text(4));
        // The start of the first line, at most three characters, tests the rule that a match at
        // position 0 does not count.
        keywords.push_back(lines[0].Left(3));
        const auto found = pages::KeywordLines(lines, keywords);
        ASSERT_EQ(found.size(), keywords.size());
        for (std::size_t k = 0; k < keywords.size(); ++k) {
            std::vector<std::size_t> expected;
            // The search begins at the second character: "ab" is not found in "abc", but it is in
            // "abab", at position 2. KeywordLines has to follow the same rule.
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find(keywords[k], 1) != wxString::npos)
                    expected.push_back(i);
            // There is one list per keyword, in the order given, and it holds a line once however
            // often the keyword stands in it.
            ASSERT_EQ(found[k], expected) << "round " << round << " keyword \"" << keywords[k] << "\"";
        }
    }
}

// Many files of one name number on without trying the numbers given out
// before; names reserved or given in between are still passed over.
TEST(WebExportNames, NumbersGoOnWhereTheLastOneStopped)
{
    pages::WebExportRun run("/out", "/data");
    // front_4 is reserved and front_6 is taken under a key of its own, so the calls for front.jpg
    // give front, _2, _3, _5 and _7. The count is kept per stem and extension: the calls for
    // front.png and front_2.jpg do not move it, and the next number is _8.
    run.Reserve("front_4.jpg");
    EXPECT_EQ(run.NameFor("f1", "front.jpg"), "front.jpg");
    EXPECT_EQ(run.NameFor("f2", "front.jpg"), "front_2.jpg");
    EXPECT_EQ(run.NameFor("f3", "front.jpg"), "front_3.jpg");
    EXPECT_EQ(run.NameFor("own6", "front_6.jpg"), "front_6.jpg");
    EXPECT_EQ(run.NameFor("f4", "front.jpg"), "front_5.jpg");
    EXPECT_EQ(run.NameFor("f5", "front.jpg"), "front_7.jpg");
    // Another extension, and a stem that holds the first name's, count apart.
    EXPECT_EQ(run.NameFor("g1", "front.png"), "front.png");
    EXPECT_EQ(run.NameFor("g2", "front.png"), "front_2.png");
    // front_2.jpg already belongs to f2, so this is a collision of its own and the number goes
    // behind the whole stem.
    EXPECT_EQ(run.NameFor("h1", "front_2.jpg"), "front_2_2.jpg");
    EXPECT_EQ(run.NameFor("f6", "front.jpg"), "front_8.jpg");
    for (int n = 9; n < 400; ++n)
        ASSERT_EQ(run.NameFor(wxString::Format("n%d", n), "front.jpg"), wxString::Format("front_%d.jpg", n));
}

// A small catalog: pictures (two of the same name), a document with its
// plate, keywords with a comma, a slash and mark-up.
class WebExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        out = testenv::NewFolder("html");
        pictures = testenv::NewFolder("pictures");
        data = testenv::NewFolder("data");
        // These pictures stand for documents on the pages. The pdf needs the first; no record
        // needs the second, and the expected file lists do without it.
        testenv::WriteFile(data + "/platepdf.jpg", "plate picture");
        testenv::WriteFile(data + "/plateother.jpg", "other plate");
        // The order counts: tests take records 0, 1 and 4 by position, and the first appearance of
        // a keyword sets the order of the keyword pages.
        Item("Chair.jpg", "chairs", "A wooden chair", "Chair");
        Item("old/Chair.jpg", "chairs", "An old chair", "");
        Item("a.gif", "red, blue", "Gif a", "");
        Item("a.jpg", "a/b <i>", "Jpg a", "");
        records.push_back("Office\tManuals\t" + pictures + "/manual.pdf\tred, blue\tThe manual\t\n");
        testenv::WriteFile(pictures + "/manual.pdf", "pdf bytes");
        // The settings key is category, subcategory and full path joined with nothing between. Of
        // the items here, a.jpg alone gets a price, a number and a further text, which its pages
        // then show.
        const wxString a = "FurnitureChairs" + pictures + "/a.jpg";
        SetRecordValue(settings, a, "ItemPrice", "$5.00");
        SetRecordValue(settings, a, "ItemNumber", "A-4");
        SetRecordValue(settings, a, "ItemDesc", "Blue a");
        view.htmlHeader = "<b>Our shop</b>";
        view.htmlFooter = "<p>Footer</p>";
    }
    // The content names the source file, so a copy can be traced to the picture it came from even
    // when two share a name.
    void Item(const wxString& file, const wxString& keywords, const wxString& description, const wxString& label)
    {
        testenv::WriteFile(pictures + "/" + file, ("bytes of " + file).ToStdString());
        records.push_back("Furniture\tChairs\t" + pictures + "/" + file + "\t" + keywords + "\t" + description +
                          "\t" + label + "\n");
    }
    wxString Read(const wxString& name) { return wxString::FromUTF8(testenv::ReadFile(out + "/" + name)); }

    void ExportKeywords(pages::WebExportRun& run)
    {
        // Reserved before other names are given out, so that a keyword of the same name gets a
        // number instead of taking the index page's place.
        run.Reserve("KeyWordList.htm");
        // The view holds a bare pointer to the caller's run. It is set before the writer starts
        // and cleared below, because the view outlives the run, which is local to the test.
        view.webExport = &run;
        HTMLWizard writer(settings, view);
        StringList found;
        for (const wxString& keyword : pages::CollectKeywords(records))
            pages::ExportKeywordPage(writer, run, records, keyword, found);
        // The index comes last because it lists the keyword pages already written. After a failure
        // it is left out, so a stopped export has no index.
        if (!run.Failed())
            writer.WriteIndexPage(run.PathOf("KeyWordList.htm"));
        view.webExport = nullptr;
        foundItems = found;
    }

    wxString out, pictures, data;
    StringList records, foundItems;
    RecordList settings;
    pages::PageViewValues view;
};

TEST_F(WebExportTest, KeywordExportWritesEachFileOnceUnderItsOwnName)
{
    pages::WebExportRun run(out, data);
    ExportKeywords(run);
    ASSERT_FALSE(run.Failed()) << run.FailureMessage();

    // An item page is named by three letters each of category and subcategory and then the file's
    // name: Fur, Cha, Chair. a.gif and a.jpg differ in their extension alone, so both ask for
    // FurChaa.htm and the second gets _2. The manual has no item page; its row links the document.
    EXPECT_EQ(weblinks::FilesIn(out),
              (std::set<wxString>{"chairs.htm", "red, blue.htm", "a_b _i_.htm", "FurChaChair.htm",
                                  "FurChaChair_2.htm", "FurChaa.htm", "FurChaa_2.htm", "Chair.jpg", "Chair_2.jpg",
                                  "a.gif", "a.jpg", "manual.pdf", "platepdf.jpg", "KeyWordList.htm"}));
    // Copies are the item files themselves, the second of a name its own.
    EXPECT_EQ(Read("Chair.jpg"), "bytes of Chair.jpg");
    EXPECT_EQ(Read("Chair_2.jpg"), "bytes of old/Chair.jpg");
    EXPECT_EQ(Read("manual.pdf"), "pdf bytes");
    EXPECT_EQ(Read("platepdf.jpg"), "plate picture");
    // Two items under "chairs", two under "red, blue" and one under the last keyword make five.
    // They are kept in keyword order and without the label, so a.gif comes third.
    EXPECT_EQ(foundItems.size(), 5u);
    EXPECT_EQ(foundItems[2], "Furniture\tChairs\t" + pictures + "/a.gif\tred, blue\tGif a");

    // The file name has the slash and the angle brackets replaced, while the page shows the
    // keyword itself with its brackets escaped. The row holds the record's description, then the
    // item's further text, price and number from the settings.
    EXPECT_EQ(Read("a_b _i_.htm"),
              "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\"><html><head><title>Search "
              "Results</title><font color=black BGCOLOR=black></head><body><b><font color=green BGCOLOR=black> "
              "a/b &lt;i&gt; </font></b><hr WIDTH=\"100%\"><b>Our shop</b><TABLE BORDER BGCOLOR=\"#3366FF\" "
              "color=\"#FFFFFF\" CELLSPACING=0 CELLPADDING=2 WIDTH=643><TR><TD WIDTH=\"15%\" VALIGN=\"TOP\"><FONT "
              "SIZE=2 COLOR=\"#FFFFFF\"><b><P>Items</FONT></TD><TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 "
              "COLOR=\"#FFFFFF\"><b><P>General Description</FONT></TD></TR>"
              "<TR FONT SIZE=2 BGCOLOR=\"#666666\"><TD WIDTH=\"15%\" VALIGN=\"TOP\"><FONT SIZE=2 "
              "COLOR=\"#FFFFFF\"><P><a href=\"FurChaa_2.htm\"><img SRC=\"a.jpg\" WIDTH=\"250 HEIGHT=250\"></a>"
              "</FONT></TD><TD WIDTH=\"30%\" VALIGN=\"TOP\"><FONT SIZE=2 COLOR=\"#FFFFFF\"><P>Jpg aBlue "
              "a<BR><BR><FONT SIZE=2 COLOR=\"#FF0000\"><P>$5.00</B></FONT><FONT SIZE=1 COLOR=\"#FFFFFF\"><BR>A-4"
              "</FONT></FONT></TD></TR></TABLE><p><b></b><p>Footer</p>");
    EXPECT_EQ(Read("FurChaa_2.htm"),
              "<html> <head> <title>a/b &lt;i&gt;</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> <body "
              "text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> <body text=\"#000000\" "
              "bgcolor=\"#666666\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\"> <b>Our shop</b>"
              "<table BORDER=1 CELLSPACING=0 COLS=2><tr><td  WIDTH=286 HEIGHT=366><a href=\"a.jpg\"> <img "
              "SRC=\"a.jpg\" BORDER=0 ></a></td><td VALIGN=top><font color=#FFFFFF>Jpg a</font></td></tr><tr><td>"
              "<font color=\"#FFFFFF\">Blue a</font></td><td VALIGN=bottom><font color=\"#FF0000\"><B>$5.00</B>"
              "</font></td></tr></tr></table><table COLS=1><td VALIGN=bottom><font color=\"#FF0000\">A-4</font>"
              "</td></tr></table><br><br><p>Footer</p>");
    // Links are percent-encoded file names, while the shown text is the file name without its
    // extension. That is why the third row reads "a_b _i_" and not the keyword.
    EXPECT_EQ(Read("KeyWordList.htm"),
              "<html><head><meta http-equiv=\"content-type\"content=\"text/html; charset=ISO-8859-1\"><title>"
              "indextest</title></head> <body> <br><table cellpadding=\"1\" cellspacing=\"1\" border=\"0\"style=\""
              "text-align: left; width: 191px;\"><tbody>"
              "<tr> <td style=\"vertical-align: top;\"><a href=\"chairs.htm\">chairs</a><br></td></tr>"
              "<tr> <td style=\"vertical-align: top;\"><a href=\"red%2C%20blue.htm\">red, blue</a><br></td></tr>"
              "<tr> <td style=\"vertical-align: top;\"><a href=\"a_b%20_i_.htm\">a_b _i_</a><br></td></tr>"
              "</tbody></table><br></body></html>");
    // The document's row shows its plate and links the copied document.
    EXPECT_NE(Read("red, blue.htm").Find("<a href=\"manual.pdf\"><img SRC=\"platepdf.jpg\""), wxNOT_FOUND);
}

TEST_F(WebExportTest, EveryLinkOfTheKeywordPagesNamesAWrittenFile)
{
    pages::WebExportRun run(out, data);
    ExportKeywords(run);
    const auto links = weblinks::LinksIn(out);
    // Without this, a folder in which no links were found at all would pass the check below.
    EXPECT_GT(links.size(), 15u);
    EXPECT_EQ(weblinks::BrokenLinks(out), std::vector<wxString>{});
}

TEST_F(WebExportTest, FormattedExportNamesPagesByPrefixAndNumber)
{
    pages::WebExportRun run(out, data);
    run.Reserve("Cover.htm");
    PageViewHost host(view, nullptr);
    ItemPageWriter itemWriter(settings, view, host);
    PageEngine engine(host, itemWriter, settings);
    for (const wxString& line : {pagelist::MakeHeaderLine(1, "Chairs"), pagelist::MakeStyleLine(1, 2, "Style 1"),
                                 pagelist::MakeItemLine(1, records[0]), pagelist::MakeItemLine(1, records[4]),
                                 pagelist::MakeStyleLine(2, 2, "Style 1"), pagelist::MakeItemLine(2, records[1]),
                                 pagelist::MakeBlankLine(2)})
        engine.LoadPageListLine(line);
    view.webExport = &run;
    view.htmlExportActive = true;
    view.displayKind = "CATALOGPAGE";
    const long last = engine.GetLastPageNumber();
    ASSERT_EQ(last, 2);
    // The page names are taken before the first export, because item pages and copies get their
    // names from the same run while page 1 is written and could otherwise occupy Page2.htm.
    formattedexport::ReservePageNames(run, "Page", last);
    for (long page = 1; page <= last; ++page)
        ASSERT_TRUE(formattedexport::ExportPage(engine, run, "Page", page)) << run.FailureMessage();
    HTMLWizard(settings, view).WriteIndexPage(run.PathOf("Cover.htm"));
    view.webExport = nullptr;
    view.htmlExportActive = false;

    // Item pages are named differently here than in the keyword export: three letters of the
    // file's name, its first letter again, then the name itself, as in Cha, C, Chair.
    EXPECT_EQ(weblinks::FilesIn(out),
              (std::set<wxString>{"Page1.htm", "Page2.htm", "Cover.htm", "ChaCChair.htm", "ChaCChair_2.htm",
                                  "manmmanual.htm", "Chair.jpg", "Chair_2.jpg", "manual.pdf"}));
    EXPECT_EQ(Read("Chair_2.jpg"), "bytes of old/Chair.jpg");
    const wxString page2 = Read("Page2.htm");
    EXPECT_TRUE(page2.StartsWith(PageEngine::kPageHead));
    EXPECT_TRUE(page2.EndsWith(PageEngine::kPageTail));
    EXPECT_NE(page2.Find("<a href=\"ChaCChair_2.htm\"><IMG SRC=\"Chair_2.jpg\""), wxNOT_FOUND) << page2;
    EXPECT_EQ(Read("Cover.htm"),
              "<html><head><meta http-equiv=\"content-type\"content=\"text/html; charset=ISO-8859-1\"><title>"
              "indextest</title></head> <body> <br><table cellpadding=\"1\" cellspacing=\"1\" border=\"0\"style=\""
              "text-align: left; width: 191px;\"><tbody>"
              "<tr> <td style=\"vertical-align: top;\"><a href=\"Page1.htm\">Page1</a><br></td></tr>"
              "<tr> <td style=\"vertical-align: top;\"><a href=\"Page2.htm\">Page2</a><br></td></tr>"
              "</tbody></table><br></body></html>");
    EXPECT_EQ(weblinks::BrokenLinks(out), std::vector<wxString>{});
}

TEST_F(WebExportTest, AFileThatCannotBeWrittenStopsTheRunAndKeepsWhatWasWritten)
{
    // A read-only file where the second keyword's page goes: refused even
    // for the superuser.
    testenv::WriteFile(out + "/red, blue.htm", "old");
    ASSERT_EQ(chmod((out + "/red, blue.htm").fn_str(), 0444), 0);
    pages::WebExportRun run(out, data);
    ExportKeywords(run);
    ASSERT_TRUE(run.Failed());
    EXPECT_EQ(run.FailedFile(), out + "/red, blue.htm");
    EXPECT_TRUE(run.FailReason().Contains("read-only")) << run.FailReason();
    EXPECT_TRUE(run.FailureMessage().Contains(out + "/red, blue.htm")) << run.FailureMessage();
    // What came before stays; nothing after the failure was written.
    const auto files = weblinks::FilesIn(out);
    // Keywords go in record order: "chairs" is done, "red, blue" fails, and "a/b <i>" is not
    // begun.
    EXPECT_TRUE(files.count("chairs.htm"));
    EXPECT_FALSE(files.count("a_b _i_.htm"));
    EXPECT_FALSE(files.count("KeyWordList.htm"));
    // The old content survives, so the refused file was not emptied first.
    EXPECT_EQ(Read("red, blue.htm"), "old");
}

// Every entry of a folder as the file system lists it, hidden ones too.
std::set<std::string> EntriesIn(const wxString& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(folder.fn_str())))
        names.insert(entry.path().filename().string());
    return names;
}

// Links planted in the folder are replaced, never written through, and no
// exported name is a hidden file, whatever the keyword or file name.
TEST_F(WebExportTest, PlantedLinksAreReplacedAndNoNameIsHidden)
{
    const wxString outside = testenv::NewFolder("outside");
    // One name for each kind of file the export writes: the index, a keyword page, a picture's
    // copy and a document's plate.
    for (const char* planted : {"KeyWordList.htm", "chairs.htm", "Chair.jpg", "platepdf.jpg"}) {
        testenv::WriteFile(outside + "/" + planted, "outside");
        ASSERT_EQ(symlink((outside + "/" + planted).fn_str(), (out + "/" + planted).fn_str()), 0) << planted;
    }
    for (const char* hidden : {".htaccess", ".user.ini"}) {
        testenv::WriteFile(pictures + "/" + hidden, "server rules");
        records.push_back(wxString("Web\tRules\t") + pictures + "/" + hidden + "\trules\td\t\n");
    }
    for (const char* keyword : {".", "..", ".hidden"})
        Item(wxString("k") + keyword + ".jpg", keyword, "dot keyword", "");

    pages::WebExportRun run(out, data);
    ExportKeywords(run);
    ASSERT_FALSE(run.Failed()) << run.FailureMessage();
    for (const char* planted : {"KeyWordList.htm", "chairs.htm", "Chair.jpg", "platepdf.jpg"}) {
        EXPECT_EQ(testenv::ReadFile(outside + "/" + planted), "outside") << planted;
        struct stat st;
        // lstat looks at the entry itself. stat would follow a link and report the outside file as
        // regular, so a link left in place would go unnoticed.
        ASSERT_EQ(lstat((out + "/" + planted).fn_str(), &st), 0) << planted;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << planted;
    }
    EXPECT_EQ(Read("Chair.jpg"), "bytes of Chair.jpg");
    for (const std::string& name : EntriesIn(out))
        EXPECT_NE(name[0], '.') << name;
    const auto files = weblinks::FilesIn(out);
    // Just the first dot is replaced: the keyword "." gives "_.htm" and ".." gives "_..htm", so
    // the two keep separate pages without a number.
    for (const char* expected : {"_htaccess", "_user.ini", "_.htm", "_..htm", "_hidden.htm"})
        EXPECT_TRUE(files.count(expected)) << expected;
    EXPECT_EQ(weblinks::BrokenLinks(out), std::vector<wxString>{});
}

// Names at and over the longest a file system takes: the export goes on,
// every name fits, and names that only differ after the cut stay apart.
TEST_F(WebExportTest, LongNamesAreShortenedAndStayUnique)
{
    const wxString longest = wxString('f', 251) + ".jpg";   // 255 bytes, a legal name
    Item(longest, "long file", "longest name", "");
    const wxString umlauts = wxString(wxUniChar(0xFC), 140) + ".jpg";   // 284 bytes
    // The two keywords differ only in character 301, beyond what a name can hold, so the cut alone
    // would leave both with the same name.
    const wxString keyword = wxString('k', 300);
    Item("k1.jpg", keyword + "1", "long keyword", "");
    Item("k2.jpg", keyword + "2", "long keyword", "");

    pages::WebExportRun run(out, data);
    // The lengths in this test are worked out for 255 bytes; a folder with another limit ends it
    // here.
    ASSERT_EQ(run.MaxNameBytes(), 255u);
    ExportKeywords(run);
    ASSERT_FALSE(run.Failed()) << run.FailureMessage();
    // At exactly 255 bytes the copy keeps its full name. Its item page puts FurCha in front, which
    // makes 261 bytes, and has to be shortened.
    EXPECT_EQ(Read(longest), "bytes of " + longest);
    std::set<wxString> keywordPages;
    for (const wxString& name : weblinks::FilesIn(out)) {
        EXPECT_LE(name.utf8_str().length(), 255u) << name;
        if (name.StartsWith("kkkk"))
            keywordPages.insert(name);
    }
    EXPECT_EQ(keywordPages.size(), 2u);
    EXPECT_EQ(weblinks::BrokenLinks(out), std::vector<wxString>{});

    bool fresh = false;
    const wxString cut = run.NameFor("u", umlauts, &fresh);
    EXPECT_TRUE(fresh);
    EXPECT_TRUE(cut.EndsWith(".jpg")) << cut;
    EXPECT_LE(cut.utf8_str().length(), 255u);
    // A cut in the middle of a two-byte character would leave invalid UTF-8, which FromUTF8 turns
    // into an empty string.
    EXPECT_TRUE(wxString::FromUTF8(cut.utf8_str()) == cut);   // whole characters only
    EXPECT_NE(run.NameFor("u2", umlauts), cut);
}

TEST(WebExportNames, MessagesQuoteLongTextsCut)
{
    EXPECT_EQ(pages::QuotedForMessage("Chair.jpg"), "Chair.jpg");
    const wxString name = wxString('a', 5000) + wxString('z', 5000);
    const wxString quoted = pages::QuotedForMessage(name);
    EXPECT_LE(quoted.length(), 210u);
    EXPECT_TRUE(quoted.StartsWith("aaa") && quoted.EndsWith("zzz") && quoted.Contains("...")) << quoted;

    // The folder does not exist, so the write fails with a path of more than 10000 characters,
    // which the message has to quote cut.
    pages::WebExportRun run("/nonexistent-folder/" + wxString('n', 10000), "/data");
    EXPECT_FALSE(run.WritePage(run.PathOf("x.htm"), "page"));
    EXPECT_LT(run.FailureMessage().length(), 1000u) << run.FailureMessage();
}

// Links the run could not make good: missing files, paths that end in a
// folder, and names on disk that are not the catalog's text.
TEST_F(WebExportTest, ItemFilesThatCannotBeCopiedAreListed)
{
    const wxString missing = pictures + "/gone.jpg";
    const wxString slash = pictures + "/sub/";
    const wxString dots = pictures + "/..";
    // On disk the accented letter is the single byte e9, while the catalog's path asks for c3 a9,
    // so the file is there but is not found under that name.
    const std::string latin1 = std::string(pictures.fn_str()) + "/caf\xe9.jpg";
    {
        std::ofstream file(latin1);
        file << "latin-1 name";
    }
    const wxString cafe = pictures + wxString::FromUTF8("/caf\xc3\xa9.jpg");
    records.clear();
    // The missing file comes twice and must be listed once. Chair.jpg exists, and its copy shows
    // that the run goes on past the broken ones.
    for (const wxString& path : {missing, slash, dots, cafe, pictures + "/Chair.jpg", missing})
        records.push_back("Furniture\tChairs\t" + path + "\tbroken\td\t\n");

    pages::WebExportRun run(out, data);
    EXPECT_EQ(run.BrokenLinksText(), "");
    ExportKeywords(run);
    // An item file that cannot be copied does not fail the run, unlike a page that cannot be
    // written.
    ASSERT_FALSE(run.Failed()) << run.FailureMessage();
    EXPECT_EQ(run.BrokenLinks(), (StringList{missing, slash, dots, cafe}));
    const wxString text = run.BrokenLinksText();
    EXPECT_TRUE(text.StartsWith("\n\nThese files could not be copied beside the pages")) << text;
    for (const wxString& path : run.BrokenLinks())
        EXPECT_TRUE(text.Contains("\n" + path)) << path;
    EXPECT_EQ(Read("Chair.jpg"), "bytes of Chair.jpg");
}

}  // namespace

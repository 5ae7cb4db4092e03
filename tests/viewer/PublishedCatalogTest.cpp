/*
 * Checks how a published catalog copy is read back into the viewer. The first test lets the
 * creator's catalog save a copy and reads that file. The others mostly build the bytes from a list
 * of lines with Copy and pass them to a Read, whose catalog, options and state are then compared.
 * Sections follow the items in a fixed order, so the place of a marker in a list decides whether
 * it is read at all. A Read keeps some values from one reading to the next, so nearly every case
 * starts with a fresh one. The last tests call the folder and key functions directly.
 */
#include "viewer/PublishedCatalog.h"

#include "catalog/Catalog.h"
#include "tests/support/TestEnv.h"
#include "tests/viewer/CopyReading.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace viewer;

namespace {

// A small catalog as the creator holds it: items anywhere on this system.
void FillCreatorCatalog(catalog::Catalog& c, const wxString& pictures)
{
    // Six fields separated by tabs, with a line feed at the end: category, sub-category, picture
    // path, keywords, description, label. The second record has an empty label, and the third a
    // category with a full stop, an apostrophe and a blank.
    c.m_itemRecords = {
        "Rings\tGold\t" + pictures + "ring1.jpg\tgold band\tA plain band\tBand\n",
        "Rings\tSilver\t" + pictures + "ring2.jpg\tsilver\tTwisted\t\n",
        "Dr. Smith's\tTools\t" + pictures + "saw.jpg\tsaw\tSharp\tSaw\n",
    };
    c.m_pairCategories = {"Rings"};
    c.m_pairSubCategories = {"Gold"};
    c.m_propertyRecords.push_back("Bedrooms\tRE\tcount\t3");
    c.m_propertyRecords.push_back("Bedrooms\tRE\tsize\t12");
    c.m_propertyRecords.push_back("Baths\tRE\tcount\t2");
    // The owner in front of the first tab is category, sub-category and picture path run together
    // without separators. It has to use the same path as the item record, since reading the copy
    // turns it into the viewer's item key.
    c.m_settingsRecords.push_back("RingsGold" + pictures + "ring1.jpg\tRE\tItemPrice\t9.99");
    c.m_settingsRecords.push_back("Dr. Smith'sTools" + pictures + "saw.jpg\tRE\tItemPrice\t25");
    // An owner without a picture path, which must come through publishing and reading unchanged.
    c.m_settingsRecords.push_back("GENFXGEN\tRE\tStyle\tStyle 2");
    c.m_pageList = {"1:  Page one"};
    c.m_companyInfo[0] = "Ann's Rings";
    // The last of the 18 company strings. With the first one set as well, a reader that takes one
    // line too few or too many shows up here or in the project address that follows.
    c.m_companyInfo[17] = "last";
    c.m_pageColors = {1, 2, 3, 4, 5, 6};
    // Zero on purpose: a copy without a borders line reads as 1, so only 0 proves that the line
    // itself was read.
    c.m_bBorders = 0;
    c.m_sectionColors = {200, 300, 400};
    c.m_shippingPercent = {1, 0, 1, 0, 0, 0};
    c.m_shippingAmounts = {"5", "6", "7", "8", "9", "10"};
    c.m_aboutUsTitle = "About";
    c.m_aboutUsText = "We sell rings.\nSince 1990.\n";
    c.m_returnPolicyTitle = "Returns";
    c.m_returnPolicyText = "Within 30 days.\n";
}

// Builds equal options at every call, so a test can publish one set and compare the result with
// another. The title screen and the video file are values that publishing rewrites; the rest
// should come back as given.
catalog::PublishOptions SomeOptions()
{
    catalog::PublishOptions o;
    o.titleScreen = "Using default";
    o.projectUrl = "https://example.org/";
    o.videoFile = "C:\\media\\intro.avi";
    // The first, third and last methods are on, so a shift by one line changes the array.
    o.paymentMethods = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    o.indexMessageOnCd = 1;
    o.viewerFullScreen = 0;
    o.vatTax = "17.5";
    return o;
}

}  // namespace

TEST(PublishedCatalog, ReadsTheCopyTheCreatorPublishes)
{
    // The closing slash is needed because file names are appended to this string as they are.
    const wxString pictures = testenv::NewFolder("pictures") + "/";
    catalog::Catalog creator;
    FillCreatorCatalog(creator, pictures);
    const wxString folder = testenv::NewFolder("published") + "/";
    wxString reason;
    // Everything below depends on the saved file, so a failed save ends the test with its reason.
    ASSERT_TRUE(creator.SavePublishedCopy(folder + kCopyFileName, SomeOptions(), reason)) << reason;

    Read r;
    r.File(folder + kCopyFileName);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.state.catalogFolder, folder);
    // Publishing drops the creator's folders: the records keep the bare file name, while the
    // state's item paths name the same pictures under Data.
    EXPECT_EQ(r.catalog.m_itemRecords, (StringList{
                                           "Rings\tGold\tring1.jpg\tgold band\tA plain band\tBand\n",
                                           "Rings\tSilver\tring2.jpg\tsilver\tTwisted\t\n",
                                           "Dr. Smith's\tTools\tsaw.jpg\tsaw\tSharp\tSaw\n",
                                       }));
    EXPECT_EQ(r.state.itemPaths, (StringList{"Data\\ring1.jpg", "Data\\ring2.jpg", "Data\\saw.jpg"}));
    // One category per item, duplicates included, so it can be read beside the item paths. The
    // state's category list below names each category once, in order of first appearance: three
    // items, two categories.
    EXPECT_EQ(r.catalog.m_itemCategories, (StringList{"Rings", "Rings", "Dr. Smith's"}));
    EXPECT_EQ(r.catalog.m_itemSubcategories, (StringList{"Gold", "Silver", "Tools"}));
    EXPECT_EQ(r.state.categories.GetCategories(), (StringList{"Rings", "Dr. Smith's"}));
    EXPECT_EQ(r.catalog.m_pairCategories, StringList{"Rings"});
    EXPECT_EQ(r.catalog.m_pairSubCategories, StringList{"Gold"});
    EXPECT_EQ(r.catalog.m_propertyRecords.size(), 3u);
    // Distinct names in order of first appearance: the two Bedrooms records and the one Baths
    // record give two names.
    EXPECT_EQ(r.catalog.m_propertyNames, (StringList{"Bedrooms", "Baths"}));
    // The owners become the item files of this catalog, the full stop of a
    // category name notwithstanding, and match the viewer's item keys.
    ASSERT_EQ(r.catalog.m_settingsRecords.size(), 3u);
    EXPECT_EQ(r.catalog.m_settingsRecords[0],
              ItemKey(folder, "Rings", "Gold", "ring1.jpg") + "\tRE\tItemPrice\t9.99");
    EXPECT_EQ(r.catalog.m_settingsRecords[1],
              ItemKey(folder, "Dr. Smith's", "Tools", "saw.jpg") + "\tRE\tItemPrice\t25");
    EXPECT_EQ(r.catalog.m_settingsRecords[2], "GENFXGEN\tRE\tStyle\tStyle 2");
    EXPECT_EQ(r.catalog.m_pageList, StringList{"1:  Page one"});
    EXPECT_FALSE(r.state.framesetMode);
    EXPECT_EQ(r.catalog.m_pageColors, (std::array<long, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.catalog.m_bBorders, 0);
    EXPECT_EQ(r.catalog.m_sectionColors, (std::array<long, 3>{200, 300, 400}));
    // The published form of "Using default".
    EXPECT_EQ(r.options.titleScreen, "\\Data\\Company.jpg");
    EXPECT_TRUE(r.state.cartEnabled);
    // Compares the whole array, so the empty strings between the first and the last are checked
    // too.
    EXPECT_EQ(r.catalog.m_companyInfo, creator.m_companyInfo);
    // Nothing sets this name in the creator's catalog here; it follows from the first company
    // string.
    EXPECT_EQ(r.catalog.m_companyName, "Ann's Rings");
    EXPECT_EQ(r.options.projectUrl, "https://example.org/");
    // The Windows folder of the video is cut off although backslashes are no separators on this
    // system.
    EXPECT_EQ(r.options.videoFile, "Data\\intro.avi");
    EXPECT_EQ(r.catalog.m_shippingPercent, creator.m_shippingPercent);
    EXPECT_EQ(r.catalog.m_shippingAmounts, creator.m_shippingAmounts);
    EXPECT_EQ(r.options.paymentMethods, SomeOptions().paymentMethods);
    EXPECT_EQ(r.options.indexMessageOnCd, 1);
    EXPECT_EQ(r.options.viewerFullScreen, 0);
    EXPECT_EQ(r.options.vatTax, "17.5");
    EXPECT_EQ(r.catalog.m_aboutUsTitle, "About");
    EXPECT_EQ(r.catalog.m_aboutUsText, "We sell rings.\nSince 1990.\n");
    EXPECT_EQ(r.catalog.m_returnPolicyTitle, "Returns");
    EXPECT_EQ(r.catalog.m_returnPolicyText, "Within 30 days.\n");
}

// Feeds the reader the bytes of the creator's own file instead of a published copy. The sections
// up to the page list are read alike; from there the two layouts differ, and the values below pin
// what the reader makes of the difference.
TEST(PublishedCatalog, CreatorsOwnLayoutReadsUpToItsShipping)
{
    catalog::Catalog creator;
    FillCreatorCatalog(creator, "/pics/");
    creator.m_customFolders = {":Rings\tfolder"};
    Read r;
    r.Bytes(creator.FileBytes());
    EXPECT_EQ(r.catalog.m_itemRecords.size(), 3u);
    EXPECT_EQ(r.catalog.m_pairCategories, StringList{"Rings"});
    EXPECT_EQ(r.catalog.m_propertyRecords.size(), 3u);
    EXPECT_EQ(r.catalog.m_settingsRecords.size(), 3u);
    EXPECT_EQ(r.catalog.m_pageList, StringList{"1:  Page one"});
    // The second company handler runs after "CODE:959H" and takes the
    // shipping lines, the colour marker and colours as company strings.
    EXPECT_EQ(r.catalog.m_companyInfo[0], "1");
    // The handler takes 18 lines blindly. Six shipping percentages fill strings 0 to 5, six
    // amounts fill 6 to 11, the marker lands in 12 and the first five colours in 13 to 17. The
    // sixth colour, "6", is then read as the project address.
    EXPECT_EQ(r.catalog.m_companyInfo[6], "5");
    EXPECT_EQ(r.catalog.m_companyInfo[12], "CODE:9200");
    EXPECT_EQ(r.catalog.m_companyInfo[13], "1");
    EXPECT_EQ(r.options.projectUrl, "6");
    // The about text stands behind the lines that were taken wrongly, and the reader does not get
    // to it.
    EXPECT_TRUE(r.catalog.m_aboutUsText.empty());
}

// Each case puts one line where the items stand. The line always adds one path and one category,
// even if both are empty, but a record only when its category is not empty. Positions in the
// record list therefore need not match those in the other two.
TEST(PublishedCatalog, ItemLines)
{
    struct Case
    {
        const char* line;
        const char* record;  // "" for none
        const char* category;
        const char* path;
    };
    // A record is always rebuilt with six fields. For "A\tB\tData\\x.jpg" the three missing ones
    // are added as empty, giving "A\tB\tx.jpg\t\t\t\n", and the Data prefix is dropped from the
    // record but kept in the path.
    const Case cases[] = {
        {"A\tB\tData\\x.jpg\tkw\tdesc\tlabel", "A\tB\tx.jpg\tkw\tdesc\tlabel\n", "A", "Data\\x.jpg"},
        // Fields are cut at the run of tabs that follows them.
        {"A\t\t\tB\t\tData\\x.jpg\tkw", "A\tB\tx.jpg\tkw\t\t\n", "A", "Data\\x.jpg"},
        // A saved item list ends after the path: the path is the rest.
        {"A\tB\tData\\x.jpg", "A\tB\tx.jpg\t\t\t\n", "A", "Data\\x.jpg"},
        {"A\tB\t", "A\tB\t\t\t\t\n", "A", ""},
        // A Windows path stored in the copy reads as it is.
        {"A\tB\tC:\\pics\\x.jpg\t\t\t", "A\tB\tC:\\pics\\x.jpg\t\t\t\n", "A", "C:\\pics\\x.jpg"},
        // Markers outside the stop list are item lines.
        {"CODE:959H", "", "", ""},
        {"CODE:7200x\tB\tp\t", "CODE:7200x\tB\tp\t\t\t\n", "CODE:7200x", "p"},
        {"", "", "", ""},
        {"no tabs at all", "", "", ""},
        {"\tB\tp\t", "", "", "p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Read r;
        // The colour marker is in the stop list and ends the items, so exactly one item line is
        // read.
        r.Bytes(Copy({c.line, "CODE:9200"}));
        ASSERT_EQ(r.state.itemPaths.size(), 1u);
        EXPECT_EQ(r.state.itemPaths[0], c.path);
        EXPECT_EQ(r.catalog.m_itemCategories, StringList{c.category});
        EXPECT_EQ(r.state.categories.GetCategories(), StringList{c.category});
        // An empty expected record means that no record was added, which differs from a list
        // holding one empty string.
        if (*c.record)
            EXPECT_EQ(r.catalog.m_itemRecords, StringList{c.record});
        else
            EXPECT_TRUE(r.catalog.m_itemRecords.empty());
    }
}

TEST(PublishedCatalog, LineEndsAndEncodings)
{
    // The about section is included because its text is joined from several lines, where a
    // carriage return left behind would show.
    const std::string crlf = Copy({"A\tB\tData\\x.jpg\tkw\tdesc\tlabel", "CODE:5555", "1", "CODE:125LTABOUT", "T", "one", "two"});
    std::string lf;
    for (char ch : crlf)
        if (ch != '\r')
            lf += ch;
    Read a, b;
    a.Bytes(crlf);
    b.Bytes(lf);
    EXPECT_EQ(a.catalog.m_itemRecords, b.catalog.m_itemRecords);
    // Without this, two empty lists would pass the comparison above.
    EXPECT_EQ(a.catalog.m_itemRecords.size(), 1u);
    EXPECT_EQ(a.catalog.m_aboutUsText, "one\ntwo\n");
    EXPECT_EQ(b.catalog.m_aboutUsText, "one\ntwo\n");

    // One line in Windows-1252 beside one in UTF-8.
    Read c;
    // The encoding is chosen for each line. The byte E9 followed by a tab is not valid UTF-8, so
    // the first line is taken as Windows-1252; C3 BC is valid and becomes one letter. One choice
    // for the whole copy would spoil one of the two names.
    c.Bytes(Copy({"Caf\xE9\tB\tp\t", "Z\xC3\xBCrich\tB\tp\t", "CODE:9200"}));
    EXPECT_EQ(c.catalog.m_itemCategories, (StringList{wxString::FromUTF8("Caf\xC3\xA9"),
                                                      wxString::FromUTF8("Z\xC3\xBCrich")}));
}

// Covers the sections behind the items, mainly those with a fixed number of lines: odd numbers,
// missing lines, markers out of order and input that is no catalog.
TEST(PublishedCatalog, FixedSections)
{
    struct Case
    {
        // A std::string because some cases hold zero bytes, at which a C string would end. The
        // last case gives its length as 18, which cuts the text after "CODE:92". Its first line
        // "x" is skipped, and the two lines behind it count as items, the second one without a
        // line end.
        std::string bytes;
        std::function<void(const Read&)> check;
    };
    const Case cases[] = {
        // Six colours and the next marker: borders on, the marker goes on.
        {Copy({"CODE:9200", "1", "2", "3", "4", "5", "6", "CODE:8500", "pic"}),
         [](const Read& r) {
             EXPECT_EQ(r.catalog.m_bBorders, 1);
             EXPECT_EQ(r.options.titleScreen, "pic");
         }},
        {Copy({"CODE:9200", " -7", "x", "3", "4", "5", "6", "0"}),
         [](const Read& r) {
             // Blanks before a number and a minus sign are accepted, and text that does not start
             // with a number reads as 0.
             EXPECT_EQ(r.catalog.m_pageColors[0], -7);
             EXPECT_EQ(r.catalog.m_pageColors[1], 0);
             EXPECT_EQ(r.catalog.m_bBorders, 0);
         }},
        {Copy({"CODE:5555", "0"}), [](const Read& r) { EXPECT_FALSE(r.state.cartEnabled); }},
        {Copy({"CODE:5555", "1 "}), [](const Read& r) { EXPECT_FALSE(r.state.cartEnabled); }},
        {Copy({"CODE:5555", "1"}), [](const Read& r) { EXPECT_TRUE(r.state.cartEnabled); }},
        // 0/1 lines: a leading number other than 0 sets them.
        {Copy({"CODE:9CCH", "2", "1x", "0", "", "x", "0", "0", "0", "0", "-1", "1", "0", "20"}),
         [](const Read& r) {
             // "2", "1x" and "-1" give 1, while "0", "" and "x" give 0. After these ten lines come
             // the index message, the full screen setting and the tax. The cart line above is
             // stricter: there "1 " with a blank does not count as "1".
             EXPECT_EQ(r.options.paymentMethods, (std::array<int, 10>{1, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
             EXPECT_EQ(r.options.indexMessageOnCd, 1);
             EXPECT_EQ(r.options.viewerFullScreen, 0);
             EXPECT_EQ(r.options.vatTax, "20");
         }},
        // Cut short inside a fixed section: the missing lines read as "".
        {Copy({"CODE:5555", "1", "CODE:12399", "Shop", "Street"}),
         [](const Read& r) {
             // The company section is found here because the cart section stands before it. Two
             // lines are left for 18 strings and the project address, so the rest come out empty.
             EXPECT_EQ(r.catalog.m_companyInfo[0], "Shop");
             EXPECT_EQ(r.catalog.m_companyInfo[1], "Street");
             EXPECT_EQ(r.catalog.m_companyInfo[2], "");
             EXPECT_EQ(r.options.projectUrl, "");
         }},
        // A page style line switches to framed pages.
        {Copy({"CODE:9P77", "1:  Plain", "Page 2:  Style 2", "CODE:9200"}),
         [](const Read& r) {
             EXPECT_EQ(r.catalog.m_pageList.size(), 2u);
             EXPECT_TRUE(r.state.framesetMode);
         }},
        {Copy({"CODE:9P77", "123:  S"}), [](const Read& r) { EXPECT_FALSE(r.state.framesetMode); }},
        // Right after the items, the company marker is the creator's own
        // layout: its merchant lines are passed over up to the next marker,
        // and the second handler finds nothing left.
        {Copy({"CODE:12399", "Shop", "CODE:5555", "1"}),
         [](const Read& r) {
             EXPECT_TRUE(r.state.cartEnabled);
             EXPECT_EQ(r.catalog.m_companyInfo[0], "");
         }},
        // Out of the reader's order: passed over with all after it.
        {Copy({"CODE:9201", "1", "2", "3", "CODE:7200", "Beds\tRE\tx", "CODE:5555", "1"}),
         [](const Read& r) {
             // The reader goes through the sections once, from front to back. The property marker
             // belongs before the section colours, so once those are read it is no longer
             // expected, and the cart section behind it is not reached either.
             EXPECT_EQ(r.catalog.m_sectionColors, (std::array<long, 3>{1, 2, 3}));
             EXPECT_TRUE(r.catalog.m_propertyRecords.empty());
             EXPECT_FALSE(r.state.cartEnabled);
         }},
        // A section marker the reader does not know ends the reading.
        {Copy({"CODE:12398", "A\tB", "CODE:XX", "x", "CODE:5555", "1"}),
         [](const Read& r) {
             // The pair section before the unknown marker keeps what was read.
             EXPECT_EQ(r.catalog.m_pairCategories, StringList{"A"});
             EXPECT_FALSE(r.state.cartEnabled);
         }},
        // The return policy without the about text before it is read.
        {Copy({"CODE:2700", "Data\\v.avi", "CODE:125LTRETURNS", "Ret", "text", "CODE:"}),
         [](const Read& r) {
             EXPECT_EQ(r.options.videoFile, "Data\\v.avi");
             EXPECT_EQ(r.catalog.m_returnPolicyTitle, "Ret");
             EXPECT_EQ(r.catalog.m_returnPolicyText, "text\n");
             EXPECT_TRUE(r.catalog.m_aboutUsTitle.empty());
         }},
        // No first line end: nothing but the first line.
        {std::string("\xE1\x10\x00\x00", 4), [](const Read& r) { EXPECT_TRUE(r.state.itemPaths.empty()); }},
        {std::string(), [](const Read& r) { EXPECT_TRUE(r.state.itemPaths.empty()); }},
        // Binary bytes read as lines without harm.
        {std::string("x\n\0\0\xFF\t\0\n\xFE\xFF\0CODE:9200\n", 18),
         [](const Read& r) { EXPECT_EQ(r.state.itemPaths.size(), 2u); }},
    };
    // The trace shows the index, since the bytes of a case may not be printable.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Read r;
        // A section missing from the bytes leaves older values in place, so a shared Read would
        // carry results from one case into the next.
        r.Bytes(cases[i].bytes);
        cases[i].check(r);
    }
}

// Owners are stored relative to the catalog, and reading puts the catalog folder, here "/cat/",
// directly before "Data\\". Text in front of it stays, even an old drive path. An owner that
// starts with "Data\\" or does not contain it is left alone.
TEST(PublishedCatalog, SettingsRecordsGetTheCatalogFolder)
{
    struct Case
    {
        const char* line;
        const char* read;
    };
    const Case cases[] = {
        {"AB.sub.Data\\x.jpg\tRE\tk\tv", "AB.sub./cat/Data\\x.jpg\tRE\tk\tv"},
        {"ABData\\x\tRE\tk\tv", "AB/cat/Data\\x\tRE\tk\tv"},
        {"Data\\x.jpg\tRE\tk\tv", "Data\\x.jpg\tRE\tk\tv"},
        {"GENFXGEN\tRE\tk\tv", "GENFXGEN\tRE\tk\tv"},
        {"ABC:\\old\\Data\\x.jpg\tRE\tk\tv", "ABC:\\old\\/cat/Data\\x.jpg\tRE\tk\tv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Read r;
        // The copy has no items and no earlier sections: a section may be absent without stopping
        // the ones after it.
        r.Bytes(Copy({"CODE:7300", c.line}));
        ASSERT_EQ(r.catalog.m_settingsRecords.size(), 1u);
        EXPECT_EQ(r.catalog.m_settingsRecords[0], c.read);
    }
}

TEST(PublishedCatalog, EachReadReplacesTheCatalog)
{
    Read r;
    // "Shop" and 17 empty strings make up the 18 company lines, and "url" is the project address.
    // With another count the video marker would be taken as a value and the sections after it
    // lost.
    r.Bytes(Copy({"A\tB\tp\t", "CODE:7200", "Beds\tRE\tx", "CODE:5555", "1", "CODE:12399", "Shop", "", "", "", "", "",
                  "", "", "", "", "", "", "", "", "", "", "", "", "url", "CODE:2700", "Data\\v.avi",
                  "CODE:125LTABOUT", "About", "text"}));
    // Proves that the first reading set these values, so that the checks after the second one show
    // a real change.
    ASSERT_TRUE(r.state.cartEnabled);
    ASSERT_EQ(r.catalog.m_propertyNames, StringList{"Beds"});
    // The same Read is used again on purpose. This copy ends after the properties, so whatever
    // later sections hold afterwards was either reset or left over.
    r.Bytes(Copy({"C\tD\tq\t", "CODE:7200", "Baths\tRE\tx"}));
    EXPECT_EQ(r.catalog.m_itemCategories, StringList{"C"});
    EXPECT_EQ(r.state.categories.GetCategories(), StringList{"C"});
    EXPECT_EQ(r.catalog.m_propertyRecords.size(), 1u);
    EXPECT_EQ(r.catalog.m_propertyNames, StringList{"Baths"});
    EXPECT_FALSE(r.state.cartEnabled);
    EXPECT_TRUE(r.options.videoFile.empty());
    EXPECT_TRUE(r.catalog.m_aboutUsText.empty());
    // A section the new copy lacks keeps what the last one said.
    EXPECT_EQ(r.catalog.m_companyInfo[0], "Shop");
}

TEST(PublishedCatalog, FilesThatCannotBeRead)
{
    // The folder exists and is empty, so only the file itself is missing.
    const wxString folder = testenv::NewFolder("c") + "/";
    Read missing;
    missing.File(folder + kCopyFileName);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, folder + kCopyFileName +
                                  "\nCannot find this file.\nPlease verify that the correct path and file name "
                                  "are given.");
    EXPECT_TRUE(missing.catalog.m_itemRecords.empty());

    // Larger than any catalog: refused before reading.
    const wxString huge = folder + "huge.mox";
    const int fd = ::open(huge.fn_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // Extends the file to one byte over the limit without writing any data. The limit is converted
    // before the addition so that the sum is computed as an off_t.
    ASSERT_EQ(::ftruncate(fd, off_t(catalog::kMaxCatalogBytes) + 1), 0);
    ::close(fd);
    Read big;
    big.File(huge);
    EXPECT_FALSE(big.ok);
    EXPECT_FALSE(big.reason.empty());

    // A folder in the file's place.
    ASSERT_TRUE(wxFileName::Mkdir(folder + "dir.mox"));
    Read dir;
    // Opening a folder for reading can succeed on this system, so the reader must not take a
    // successful open as proof of a file.
    dir.File(folder + "dir.mox");
    EXPECT_FALSE(dir.ok);
    EXPECT_FALSE(dir.reason.empty());
}

TEST(PublishedCatalog, StartFolder)
{
    const wxString here = testenv::NewFolder("here");
    const wxString program = testenv::NewFolder("program");
    const wxString both = testenv::NewFolder("both");
    // One letter is enough as content: the choice of the start folder depends on the file being
    // there, not on what it holds.
    testenv::WriteFile(program + "/" + kCopyFileName, "x");
    testenv::WriteFile(both + "/" + kCopyFileName, "x");
    // Only the program's folder holds the copy.
    EXPECT_EQ(StartFolder(here, program), program + "/");
    // The current folder wins when it holds one, and when neither does.
    EXPECT_EQ(StartFolder(both + "/", program), both + "/");
    // Neither folder holds a copy, so the current one is returned. The result ends in one slash
    // whether or not the argument had one, as the two calls above show.
    EXPECT_EQ(StartFolder(here, here + "/"), here + "/");
}

TEST(PublishedCatalog, ItemKeysAndPaths)
{
    // Only a prefix at the very start is removed; the same text further inside the path stays.
    EXPECT_EQ(StripDataPrefix("Data\\a.jpg"), "a.jpg");
    EXPECT_EQ(StripDataPrefix("x\\Data\\a.jpg"), "x\\Data\\a.jpg");
    // The key is category, sub-category, catalog folder, "Data\\" and file name without
    // separators. Settings records are looked up by this text, so it must equal their owners
    // character for character.
    EXPECT_EQ(ItemKey("/cat/", "A.b", "S", "a.jpg"), "A.bS/cat/Data\\a.jpg");
}

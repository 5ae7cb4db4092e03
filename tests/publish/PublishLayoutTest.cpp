// The published catalog's entry list: names, sources and order of both
// forms, the title and video cases, the items in tree order.
#include "catalog/Catalog.h"
#include "catalog/ItemRecords.h"
#include "catalog/Profile.h"
#include "catalog/SettingsRecords.h"
#include "publish/PublishLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using publish::Entry;
using publish::Form;

// Material resolves to "M/" + its name, so every source can be told apart.
publish::Sources FixtureSources(const wxString& title = wxString(), const wxString& video = wxString())
{
    publish::Sources s;
    s.copyFolder = "/cache";
    s.titleScreen = title;
    s.videoFile = video;
    s.viewerProgram = "/build/yol";
    s.material = [](const wxString& relative) { return "/M/" + relative; };
    return s;
}

// Fills only the category, subcategory and path; the other three fields of the record line stay
// empty.
void AddItem(catalog::Catalog& c, const wxString& category, const wxString& sub, const wxString& path)
{
    c.m_itemRecords.push_back(itemrec::BuildRecordLine(category, sub, path, wxString(), wxString(), wxString()));
}

// Drops sources and item flags, so a whole order can be compared in one check.
std::vector<wxString> Names(const std::vector<Entry>& entries)
{
    std::vector<wxString> names;
    for (const Entry& e : entries)
        names.push_back(e.name);
    return names;
}

// Gives the first entry with exactly this name, or null. The pointer leads into the caller's
// vector and is good only as long as that vector lives unchanged.
const Entry* Find(const std::vector<Entry>& entries, const wxString& name)
{
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

TEST(PublishLayout, FolderFormListsEveryEntryInItsOrder)
{
    catalog::Catalog c;
    AddItem(c, "Rings", "Gold", "/pics/ring.jpg");
    const auto entries = publish::PublishedEntries(c, FixtureSources(), Form::Folder);
    // The positions matter to the tests below: the title is at 2, the viewer at 3, and the page
    // pictures begin at 13 with ZoomIn.gif. The items close the list, right after blank.jpg.
    const std::vector<wxString> expected = {
        "cdif.mox", "htmView.html", "MoxIntro.jpg", "yol.exe", "ICMenu.bmp", "Data/Company.html",
        "Data/Company.jpg", "Data/platemedia.jpg", "Data/plateother.jpg", "Data/platepdf.jpg",
        "Data/plateword.jpg", "Data/plateexe.jpg", "Data/platezip.jpg", "Data/ZoomIn.gif", "Data/ZoomOut.gif",
        "Data/ZoomIn.bmp", "Data/ZoomOut.bmp", "Data/Change.gif", "Data/Detail.gif", "Data/FirstPage.jpg",
        "Data/LastPage.jpg", "Data/NextPage.jpg", "Data/PrevPage.jpg", "Data/PageIndex.jpg", "Data/SOFBLUE1.jpg",
        "Data/SOFBLUE2.jpg", "Data/SOFBLUE3.jpg", "Data/SOFGOLDPRODLST.jpg", "Data/addcart1.jpg",
        "Data/addcart2.jpg", "Data/blank.jpg", "Data/ring.jpg"};
    EXPECT_EQ(Names(entries), expected);
    // The sources come from three places: the copy folder for cdif.mox, the viewer program for
    // yol.exe, and the material function for the rest of the fixed files looked up here.
    EXPECT_EQ(Find(entries, "cdif.mox")->source, "/cache/cdif.mox");
    EXPECT_EQ(Find(entries, "yol.exe")->source, "/build/yol");
    EXPECT_EQ(Find(entries, "MoxIntro.jpg")->source, "/M/CustomCompany/MoxIntro.jpg");
    EXPECT_EQ(Find(entries, "Data/Company.html")->source, "/M/CustomCompany/Company.html");
    EXPECT_EQ(Find(entries, "Data/blank.jpg")->source, "/M/Data/blank.jpg");
    // Only catalog items carry the flag; the fixed pictures do not, though they lie in the same
    // Data folder.
    EXPECT_TRUE(Find(entries, "Data/ring.jpg")->item);
    EXPECT_FALSE(Find(entries, "Data/blank.jpg")->item);
}

TEST(PublishLayout, DiscFormHasTheAutorunFilesAndItsOwnPictureOrder)
{
    catalog::Catalog c;
    AddItem(c, "Rings", "Gold", "/pics/ring.jpg");
    const auto entries = publish::PublishedEntries(c, FixtureSources(), Form::Disc);
    const auto names = Names(entries);
    // Guards the fixed positions used below, the highest of which is 20.
    ASSERT_GE(names.size(), 21u);
    // Two autorun files stand where the folder form has the single yol.exe, so everything after
    // them moves down by one: the page pictures begin at 14 instead of 13.
    EXPECT_EQ(names[3], "Autorun.exe");
    EXPECT_EQ(names[4], "Autorun.inf");
    EXPECT_EQ(Find(entries, "Autorun.inf")->source, "/M/CustomCompany/Autorun.inf");
    EXPECT_EQ(Find(entries, "yol.exe"), nullptr);
    // Positions 14 to 19. Here Change.gif and Detail.gif come before the two bitmaps, while the
    // folder form has them after.
    const std::vector<wxString> firstSix(names.begin() + 14, names.begin() + 20);
    EXPECT_EQ(firstSix, (std::vector<wxString>{"Data/ZoomIn.gif", "Data/ZoomOut.gif", "Data/Change.gif",
                                               "Data/Detail.gif", "Data/ZoomIn.bmp", "Data/ZoomOut.bmp"}));
    EXPECT_EQ(names[20], "Data/FirstPage.jpg");
    // A disc path starts at the root with a backslash, and the slash inside the entry's name
    // becomes one too.
    EXPECT_EQ(publish::DiscPath(*Find(entries, "Data/ring.jpg")), "\\Data\\ring.jpg");
    EXPECT_EQ(publish::DiscPath(entries[0]), "\\cdif.mox");
}

TEST(PublishLayout, TitleScreenCases)
{
    struct Case
    {
        const char* title;
        const char* rootName;    // the title entry at the root, "" for none
        const char* rootSource;
        const char* dataName;    // the title under Data, "" for none
    };
    // No title gives the stock picture, while "Using default" gives no title entry at all. A
    // chosen file is listed twice, at the root and under Data. At the root a .swf keeps its own
    // name, but the .jpg and the .htm both become MoxIntro.jpg. Backslashes in the source turn
    // into slashes.
    const Case cases[] = {
        {"", "MoxIntro.jpg", "/M/CustomCompany/MoxIntro.jpg", ""},
        {"Using default", "", "", ""},
        {"/t/Title1.jpg", "MoxIntro.jpg", "/t/Title1.jpg", "Data/Title1.jpg"},
        {"/t/intro.swf", "intro.swf", "/t/intro.swf", "Data/intro.swf"},
        {"C:\\Titles\\front.htm", "MoxIntro.jpg", "C:/Titles/front.htm", "Data/front.htm"},
    };
    catalog::Catalog c;
    AddItem(c, "Rings", "Gold", "/pics/ring.jpg");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        const auto entries = publish::PublishedEntries(c, FixtureSources(k.title), Form::Folder);
        // The title entry comes third, before the viewer.
        if (*k.rootName) {
            EXPECT_EQ(entries[2].name, k.rootName);
            EXPECT_EQ(entries[2].source, k.rootSource);
        } else {
            // Without a title entry the viewer moves up from position 3 to 2.
            EXPECT_EQ(entries[2].name, "yol.exe");
        }
        // The catalog has a single item, which is the last entry, so the one before it is the
        // title if Data has one and blank.jpg otherwise.
        const Entry* data = *k.dataName ? Find(entries, k.dataName) : nullptr;
        if (*k.dataName) {
            ASSERT_NE(data, nullptr);
            // After the page pictures, before the items.
            EXPECT_EQ(&entries[entries.size() - 2], data);
        } else {
            EXPECT_EQ(entries[entries.size() - 2].name, "Data/blank.jpg");
        }
    }
}

TEST(PublishLayout, VideoCases)
{
    struct Case
    {
        const char* video;
        std::vector<wxString> entries;  // the video entries, in order
    };
    // Any video is published as Data/Media1. A .mov or .qt gets a second entry under its own name,
    // but only with a lower-case ending: tour.MOV has just the one.
    const Case cases[] = {
        {"", {}},
        {"/v/tour.mpg", {"Data/Media1"}},
        {"/v/tour.mov", {"Data/Media1", "Data/tour.mov"}},
        {"/v/tour.qt", {"Data/Media1", "Data/tour.qt"}},
        {"C:\\v\\tour.MOV", {"Data/Media1"}},
    };
    catalog::Catalog c;
    AddItem(c, "Rings", "Gold", "/pics/ring.jpg");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.video);
        const auto entries = publish::PublishedEntries(c, FixtureSources({}, k.video), Form::Folder);
        std::vector<wxString> videos;
        // Thirteen entries, 0 to 12, come before the videos, and the first ZoomIn picture ends
        // them. Without a video that picture is at 13 itself and the list stays empty. The count
        // holds because the empty title still gives a MoxIntro.jpg entry.
        for (size_t i = 13; i < entries.size() && !entries[i].name.StartsWith("Data/ZoomIn"); ++i)
            videos.push_back(entries[i].name);
        EXPECT_EQ(videos, k.entries);
        // Both entries of a .mov or .qt are copies of the same source file.
        for (size_t i = 13; i < 13 + videos.size(); ++i) {
            wxString native = k.video;
            native.Replace("\\", "/");
            EXPECT_EQ(entries[i].source, native);
        }
    }
}

TEST(PublishLayout, BackgroundPicturesInTheirOrderAfterTheTitle)
{
    catalog::Catalog c;
    AddItem(c, "Rings", "Gold", "/pics/ring.jpg");
    // The records are set in another order than the expected one, so the result cannot just follow
    // the records. It runs IndexBK, DefaultBG, RetTxtBG, and the empty SearchBK adds no entry.
    SetRecordValue(c.m_settingsRecords, "GENCOINFO", "RetTxtBG", "/bg/returns.gif");
    SetRecordValue(c.m_settingsRecords, "GENREC", "DefaultBG", "C:\\bg\\paper.jpg");
    SetRecordValue(c.m_settingsRecords, "GENREC", "IndexBK", "/bg/index.jpg");
    SetRecordValue(c.m_settingsRecords, "GENREC", "SearchBK", "");
    const auto entries = publish::PublishedEntries(c, FixtureSources("/t/Title1.jpg"), Form::Folder);
    const auto names = Names(entries);
    // The last five names: the title, three backgrounds and the one item. An entry for the empty
    // value would push the title out of this range.
    const std::vector<wxString> tail(names.end() - 5, names.end());
    EXPECT_EQ(tail, (std::vector<wxString>{"Data/Title1.jpg", "Data/index.jpg", "Data/paper.jpg",
                                           "Data/returns.gif", "Data/ring.jpg"}));
    EXPECT_EQ(Find(entries, "Data/paper.jpg")->source, "C:/bg/paper.jpg");
}

TEST(PublishLayout, ItemsFollowTheTreeNotTheLineOrder)
{
    catalog::Catalog c;
    // The lines mix the categories on purpose. The tree gives Rings/Gold with a and d, then
    // Rings/Silver with c, then Vases/Glass with b and e; within a subcategory the lines keep
    // their order.
    AddItem(c, "Rings", "Gold", "/p/a.jpg");
    AddItem(c, "Vases", "Glass", "/p/b.jpg");
    AddItem(c, "Rings", "Silver", "/p/c.jpg");
    AddItem(c, "Rings", "Gold", "/p/d.pdf");
    AddItem(c, "Vases", "Glass", "C:\\old\\e.jpg");
    // These are the paths as recorded, backslashes included. Only the entries built from them get
    // the "Data/" names checked below.
    EXPECT_EQ(publish::ItemPathsInTreeOrder(c),
              (StringList{"/p/a.jpg", "/p/d.pdf", "/p/c.jpg", "/p/b.jpg", "C:\\old\\e.jpg"}));
    const auto entries = publish::PublishedEntries(c, FixtureSources(), Form::Folder);
    const auto names = Names(entries);
    EXPECT_EQ(std::vector<wxString>(names.end() - 5, names.end()),
              (std::vector<wxString>{"Data/a.jpg", "Data/d.pdf", "Data/c.jpg", "Data/b.jpg", "Data/e.jpg"}));
}

TEST(PublishLayout, ACatalogWithoutItemsPublishesNothing)
{
    catalog::Catalog c;
    // Even the fixed files are left out, so an empty list tells the caller that there is nothing
    // to publish.
    EXPECT_TRUE(publish::PublishedEntries(c, FixtureSources(), Form::Folder).empty());
    EXPECT_TRUE(publish::PublishedEntries(c, FixtureSources(), Form::Disc).empty());
}

TEST(PublishLayout, SharedItemNamesAreGroupedInTreeOrder)
{
    catalog::Catalog c;
    // Three different files are named ring.jpg, spread over two categories, and all would land on
    // Data/ring.jpg.
    AddItem(c, "Rings", "Gold", "/one/ring.jpg");
    AddItem(c, "Rings", "Gold", "/p/vase.jpg");
    AddItem(c, "Rings", "Silver", "C:\\two\\ring.jpg");
    AddItem(c, "Vases", "Glass", "/three/ring.jpg");
    // The same file twice is no clash.
    AddItem(c, "Vases", "Glass", "/p/vase.jpg");
    const auto shared = publish::SharedItemNames(publish::PublishedEntries(c, FixtureSources(), Form::Folder));
    ASSERT_EQ(shared.size(), 1u);
    // The group holds sources taken from the entries, so the Windows path already has slashes
    // here, unlike in ItemPathsInTreeOrder.
    EXPECT_EQ(shared[0], (StringList{"/one/ring.jpg", "C:/two/ring.jpg", "/three/ring.jpg"}));
}

TEST(PublishLayout, OwnNameSplitsAtEitherSeparator)
{
    // The last separator of either kind decides, also when a path mixes both, and a name without
    // one comes back whole.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/c.jpg", "c.jpg"}, {"C:\\a\\c.jpg", "c.jpg"}, {"C:\\a/b\\c.jpg", "c.jpg"}, {"c.jpg", "c.jpg"}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(publish::OwnName(path), name) << path;
}

TEST(PublishLayout, OptionsComeFromTheProfile)
{
    catalog::Profile p;
    // The three texts differ from each other, as do the two flags below, so values that end up in
    // the wrong option are noticed.
    p.m_titleScreen = "/t/x.jpg";
    p.m_projectUrl = "http://example.org";
    p.m_videoFile = "/v/a.mov";
    p.m_bIndexMessageOnCd = 0;
    p.m_bViewerFullScreen = 1;
    p.m_vatTax = "0.2";
    // Sets a single slot; the comparison of the whole list at the end shows that it keeps its
    // position.
    p.m_paymentMethods[3] = 1;
    const catalog::PublishOptions o = publish::PublishOptionsFor(p);
    EXPECT_EQ(o.titleScreen, p.m_titleScreen);
    EXPECT_EQ(o.projectUrl, p.m_projectUrl);
    EXPECT_EQ(o.videoFile, p.m_videoFile);
    EXPECT_EQ(o.indexMessageOnCd, 0);
    EXPECT_EQ(o.viewerFullScreen, 1);
    EXPECT_EQ(o.vatTax, "0.2");
    EXPECT_EQ(o.paymentMethods, p.m_paymentMethods);
}

}  // namespace

// Taking a published catalog back without a window: the names moved into
// the destination folder, the import form of the reader, the copies of one
// run, the sections added to the open catalog, and hostile or cut copies
// that must neither read outside the catalog's folder nor write outside the
// destination.
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "catalog/SettingsRecords.h"
#include "publish/CatalogImport.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using publish::ImportRun;

// The length is given because the bytes include zeros; without it the string would end at the
// first of them.
const std::string kStart("\xE1\x10\x00\x00\r\n", 6);

// Puts the start bytes first and ends each line with CR LF. The pointers are read during the call,
// so a line may come from a temporary string in the same expression.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string out = kStart;
    for (const char* line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// A published copy: items, then the records, the page list, the colours
// and the sections the import leaves alone.
std::string PublishedCopy()
{
    // Items follow the start bytes directly, with no code line of their own; later sections are
    // opened by a "CODE:" line. Seven values stand after "CODE:9200", and cutting the copy inside
    // them counts as incomplete.
    return Lines({
        "Rings\tGold\tData\\ring.jpg\tring\tA ring\tRing",
        "CODE:12398",
        "Rings\tGold",
        "CODE:7200",
        "Elm\tRE\tm_address\t1 Elm Street",
        "CODE:7300",
        "RingsGoldData\\ring.jpg\tRE\tDescription\tA ring",
        "CODE:9P77",
        "00001:   Rings\tGold\tData\\ring.jpg\tring\tA ring\tRing",
        "CODE:9200",
        "1", "2", "3", "4", "5", "6", "0",
        "CODE:9201",
        "7", "8", "9",
        "CODE:55ST",
        "<cart>",
        "CODE:9555",
        "<header>",
        "CODE:95",
        "12",
        "CODE:125LTABOUT",
        "About",
        "CODE:5555",
    });
}

// Every file below a folder, by its path relative to it.
std::set<wxString> Tree(const wxString& folder)
{
    std::set<wxString> names;
    wxArrayString files;
    // Asking for folders makes the walk go down into them, and hidden files are included, so a
    // stray file deeper down or with a leading dot would show up in a comparison.
    wxDir::GetAllFiles(folder, &files, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    // The extra one drops the separator: with folder "/t/d", "/t/d/ring.jpg" becomes "ring.jpg".
    for (const wxString& f : files)
        names.insert(f.Mid(folder.length() + 1));
    return names;
}

// Looks at the entry itself and does not follow links, so a link whose target is absent still
// counts as existing.
bool Exists(const wxString& path)
{
    struct stat info {};
    return lstat(path.utf8_str(), &info) == 0;
}

TEST(CatalogImport, NewCatalogName)
{
    // The name is cut at the first ".mox" and the suffix put there. A name that already carries
    // the suffix does not get it twice, and one without ".mox" loses its folder as well.
    const struct
    {
        const char* kept;
        const char* name;
    } cases[] = {
        {"/c/Cat/Shop.mox", "/c/Cat/ShopImportFromCD.mox"},
        {"/c/Cat/ShopImportFromCD.mox", "/c/Cat/ShopImportFromCD.mox"},
        {"", "ImportFromCD.mox"},
        // The search for ".mox" is case-sensitive.
        {"/c/Cat/SHOP.MOX", "ImportFromCD.mox"},
        // Up to the first ".mox".
        {"/c/a.mox/b.mox", "/c/aImportFromCD.mox"},
        {"Untitled.mox", "UntitledImportFromCD.mox"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(publish::ImportedCatalogName(c.kept), c.name) << c.kept;
}

TEST(CatalogImport, NamesFromTheFileAreSplitAndRefused)
{
    // Two questions are asked of a stored name: may it be followed below the catalog's folder, and
    // what is the file called in the destination. The answers differ: "..\secret.txt" is refused
    // as a path but still has the file name secret.txt.
    const struct
    {
        const char* stored;
        bool taken;
        // Stays empty for a refused name, even when some of its parts would be acceptable.
        StringList parts;
        const char* fileName;
    } cases[] = {
        {"Data\\ring.jpg", true, {"Data", "ring.jpg"}, "ring.jpg"},
        {"Data/ring.jpg", true, {"Data", "ring.jpg"}, "ring.jpg"},
        {"ring.jpg", true, {"ring.jpg"}, "ring.jpg"},
        {"C:\\Pics\\ring.jpg", true, {"C:", "Pics", "ring.jpg"}, "ring.jpg"},
        {"..\\secret.txt", false, {}, "secret.txt"},
        {"Data\\..\\..\\secret.txt", false, {}, "secret.txt"},
        {"Data/./ring.jpg", false, {}, "ring.jpg"},
        {"/etc/passwd", false, {}, "passwd"},
        {"\\\\server\\share\\x.jpg", false, {}, "x.jpg"},
        {"Data\\\\ring.jpg", false, {}, "ring.jpg"},
        {"Data\\", false, {}, ""},
        {"Data\\..", false, {}, ""},
        {"..", false, {}, ""},
        {".", false, {}, ""},
        {"", false, {}, ""},
    };
    for (const auto& c : cases) {
        // Starting with an old part shows that the list is emptied on refusal as well as refilled
        // on success.
        StringList parts = {"left over"};
        EXPECT_EQ(publish::SplitImportedName(c.stored, parts), c.taken) << c.stored;
        EXPECT_EQ(parts, c.parts) << c.stored;
        EXPECT_EQ(publish::ImportedFileName(c.stored), c.fileName) << c.stored;
        const wxString moved = publish::ImportedItemPath(c.stored, "/d/Import/");
        // A name without a file part must give an empty path, not the bare folder.
        // "Data\..\..\secret.txt" gives "/d/Import/secret.txt", since only the last part is used.
        EXPECT_EQ(moved, *c.fileName ? "/d/Import/" + wxString(c.fileName) : wxString()) << c.stored;
    }
}

TEST(CatalogImport, SettingsRecordOwnersMoveIntoTheDestination)
{
    const wxString d = "/home/u/Imported";
    // The owner is the text before the first TAB. In "RingsGoldData\ring.jpg" the part before
    // "Data\" stays and the file name goes behind the destination, giving
    // "RingsGold/home/u/Imported/ring.jpg". An owner whose last part is empty, "." or ".." drops
    // the record.
    const struct
    {
        const char* line;
        bool kept;
        wxString out;
    } cases[] = {
        // An item's record: category and sub-category stay before the new path.
        {"RingsGoldData\\ring.jpg\tRE\tDescription\tA ring", true, "RingsGold" + d + "/ring.jpg\tRE\tDescription\tA ring"},
        // A catalog-wide owner becomes D and its name.
        {"GENFXGEN\tRE\tFX\tName", true, d + "/GENFXGEN\tRE\tFX\tName"},
        // The value keeps its backslashes; only the owner changes.
        {"RingsGoldData\\ring.jpg\tRE\tLink\tC:\\x\\y.htm", true, "RingsGold" + d + "/ring.jpg\tRE\tLink\tC:\\x\\y.htm"},
        // "/" in an owner ends a name as "\" does; without "Data\" nothing comes before D.
        {"Rings/Gold/../../../etc/passwd\tRE\tk\tv", true, d + "/passwd\tRE\tk\tv"},
        {"RingsGoldData\\..\tRE\tk\tv", false, ""},
        {"RingsGoldData\\\tRE\tk\tv", false, ""},
        {"Rings/.\tRE\tk\tv", false, ""},
        // A line without a TAB is all owner.
        {"Data\\x.jpg", true, d + "/x.jpg"},
    };
    for (const auto& c : cases) {
        wxString out = "unset";
        EXPECT_EQ(publish::ImportedSettingsRecord(c.line, d, out), c.kept) << c.line;
        // The output is compared for kept lines only; what it holds after a refusal is left open.
        if (c.kept) {
            EXPECT_EQ(out, c.out) << c.line;
        }
    }
}

TEST(CatalogImport, PageLinesMoveOnlyTheirItemPath)
{
    const wxString d = "/d";
    // An item line is known by its TAB fields, and its third is the path: "Data\ring.jpg" turns
    // into "/d/ring.jpg" while the number and the other fields stay. Style lines, headings and
    // "[__]" pass through as they are, and an item path without a file name drops the line.
    const struct
    {
        const char* line;
        bool kept;
        const char* out;
    } cases[] = {
        {"00001:  S3|Style", true, "00001:  S3|Style"},
        {"00001:  H Gold rings\tbold", true, "00001:  H Gold rings\tbold"},
        {"00001:   [__]", true, "00001:   [__]"},
        {"00001:   Rings\tGold\tData\\ring.jpg\tring\tA ring\tRing", true,
         "00001:   Rings\tGold\t/d/ring.jpg\tring\tA ring\tRing"},
        {"00002:   Rings\tGold\t/etc/passwd\tk\td\tl", true, "00002:   Rings\tGold\t/d/passwd\tk\td\tl"},
        {"00002:   Rings\tGold\tData\\..\tk\td\tl", false, ""},
        // "|Style" at the very start is not a style line's.
        {"|Style\tGold\tData\\a.jpg\tk\td\tl", true, "|Style\tGold\t/d/a.jpg\tk\td\tl"},
    };
    for (const auto& c : cases) {
        wxString out;
        EXPECT_EQ(publish::ImportedPageLine(c.line, d, out), c.kept) << c.line;
        if (c.kept) {
            EXPECT_EQ(out, c.out) << c.line;
        }
    }
}

TEST(CatalogImport, TheImportFormOfTheReader)
{
    const std::string bytes = PublishedCopy();
    const catalog::ReadResult r = catalog::ReadCatalog(bytes, catalog::ReadVariant::Import);
    ASSERT_EQ(r.status, catalog::ReadStatus::Ok);
    EXPECT_FALSE(r.incomplete);
    EXPECT_EQ(r.data.items, StringList{"Rings\tGold\tData\\ring.jpg\tring\tA ring\tRing"});
    // Only the first field of the "Rings", "Gold" line ends up in this list.
    EXPECT_EQ(r.data.wizardFirst, StringList{"Rings"});
    EXPECT_EQ(r.data.propertyRecords, StringList{"Elm\tRE\tm_address\t1 Elm Street"});
    EXPECT_EQ(r.data.settingsRecords, StringList{"RingsGoldData\\ring.jpg\tRE\tDescription\tA ring"});
    EXPECT_EQ(r.data.pageList.size(), 1u);
    EXPECT_TRUE(r.data.hasPageColors);
    // The sixth of the seven values, so the numbers are read in order from the line after the
    // code.
    EXPECT_EQ(r.data.pageColors[5], 6);
    // No step for the section colours: neither they nor anything after them.
    EXPECT_FALSE(r.data.hasSectionColors);
    // The copy does contain a cart and a header section, but they stand behind the section
    // colours, where this form no longer reads.
    EXPECT_EQ(r.data.cartTemplate, "");
    EXPECT_EQ(r.data.htmlHeader, "");
    EXPECT_FALSE(r.data.hasScanCounter);
    EXPECT_EQ(r.data.aboutUsTitle, "");

    // A catalog file's own order: the header and footer are read, the scan
    // counter ends the reading.
    const std::string file = Lines({
        "Rings\tGold\t/x/ring.jpg\tring\tA ring\tRing",
        "CODE:9201",
        "Rings\tGold\t/x/second.jpg\tk\td\tl",
        "CODE:7300",
        "GENFXGEN\tRE\tFX\tv",
        "CODE:9200",
        "1", "2", "3", "4", "5", "6", "0",
        "CODE:9555",
        "<h1>",
        "<h2>",
        "CODE:9556",
        "<f>",
        "CODE:95",
        "12",
        "CODE:125LTABOUT",
        "About",
        "CODE:5555",
    });
    const catalog::ReadResult f = catalog::ReadCatalog(file, catalog::ReadVariant::Import);
    ASSERT_EQ(f.status, catalog::ReadStatus::Ok);
    // "CODE:9201" does not end the import's items; "CODE:7300" does.
    EXPECT_EQ(f.data.items.size(), 3u);
    // The code line itself is taken as an item, which is why there are three: the ring, this line
    // and the second picture.
    EXPECT_EQ(f.data.items[1], "CODE:9201");
    EXPECT_EQ(f.data.settingsRecords, StringList{"GENFXGEN\tRE\tFX\tv"});
    // Lines are joined with a plain line feed, not the CR LF of the file, and the last one ends
    // with it too.
    EXPECT_EQ(f.data.htmlHeader, "<h1>\n<h2>\n");
    EXPECT_EQ(f.data.htmlFooter, "<f>\n");
    EXPECT_EQ(f.data.scanCounter, 12);
    // The title stands after the scan counter in the file, so it is not reached.
    EXPECT_EQ(f.data.aboutUsTitle, "");
    // The plain reader ends the items at "CODE:9201".
    EXPECT_EQ(catalog::ReadCatalog(file).data.items.size(), 1u);
}

TEST(CatalogImport, CutCopiesReadWithoutHarmAndSayTheyAreCut)
{
    const std::string whole = PublishedCopy();
    // The code line takes 11 bytes and the seven values 3 each, so a cut less than 30 bytes past
    // this point lacks the last digit and must be reported as incomplete.
    const size_t colours = whole.find("CODE:9200");
    // Starts one byte past the start bytes and moves on by seven, so the cuts fall inside lines as
    // well as between them.
    for (size_t cut = kStart.size() + 1; cut < whole.size(); cut += 7) {
        const catalog::ReadResult r = catalog::ReadCatalog(whole.substr(0, cut), catalog::ReadVariant::Import);
        if (r.status != catalog::ReadStatus::Ok)
            continue;
        // Cut before the page colours were read in full: the copy is cut.
        if (cut < colours + 30) {
            EXPECT_TRUE(r.incomplete) << cut;
        }
        // Whatever could be read from a cut copy is still planned, and a path cut short must not
        // lead a copy away from the destination.
        const publish::ImportPlan plan = publish::PlanImport(catalog::CatalogData(r.data), "/p", "/d");
        for (const publish::ImportCopy& copy : plan.copies)
            EXPECT_TRUE(copy.destination.StartsWith("/d/")) << cut;
    }
    // Cut inside a character.
    const std::string utf8 = Lines({"Rings\tGold\tData\\r\xC3\xA9.jpg\tk\td\tl"});
    // The search finds the second byte of a two-byte character, so the text ends on its first byte
    // and is not valid UTF-8. Refusing it and calling it incomplete are both accepted.
    const catalog::ReadResult r =
        catalog::ReadCatalog(utf8.substr(0, utf8.find("\xA9")), catalog::ReadVariant::Import);
    EXPECT_TRUE(r.status != catalog::ReadStatus::Ok || r.incomplete);
}

// A published folder made by the catalog's own writer.
class ImportFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pictures = testenv::NewFolder("pictures");
        published = testenv::NewFolder("published");
        destination = testenv::NewFolder("destination");
        outside = testenv::NewFolder("outside");
        // A file that lies in neither the published folder nor the destination, so that reading it
        // or changing it can be noticed.
        testenv::WriteFile(outside + "/secret.txt", "secret");
    }

    // Writes the catalog's published copy and its item files.
    void Publish(catalog::Catalog& catalog)
    {
        wxString reason;
        ASSERT_TRUE(catalog.SavePublishedCopy(published + "/cdif.mox", catalog::PublishOptions(), reason)) << reason;
        for (const wxString& line : catalog.m_itemRecords) {
            // A record may end in a line feed, which is cut off before splitting. The third field
            // is the path of the picture.
            const wxString path = catalog::SplitItemLine(line.EndsWith("\n") ? line.Left(line.length() - 1) : line)[2];
            // Item files lie side by side in Data under their bare names, so two pictures of one
            // name from different folders would overwrite each other here.
            testenv::WriteFile(published + "/Data/" + wxFileName(path).GetFullName(), testenv::ReadFile(path));
        }
    }

    // Reads the file and turns its records into a plan with new paths. It uses EXPECT because a
    // function that returns a value cannot use ASSERT.
    publish::ImportPlan Plan(const wxString& cdif)
    {
        wxString reason;
        catalog::ReadResult r = publish::ReadImportFile(cdif, reason);
        EXPECT_TRUE(reason.empty()) << reason;
        EXPECT_EQ(r.status, catalog::ReadStatus::Ok);
        // The data is moved into the plan, so the read result is not used after this.
        return publish::PlanImport(std::move(r.data), published, destination);
    }

    wxString pictures, published, destination, outside;
};

TEST_F(ImportFolders, APublishedCatalogComesBackIntoTheDestination)
{
    catalog::Catalog source;
    const wxString ring = pictures + "/ring.jpg", deed = pictures + "/deed.pdf";
    testenv::WriteFile(ring, "ring bytes");
    testenv::WriteFile(deed, "deed bytes");
    source.AddItem("Rings", "Gold", ring, "Ring", "ring", "A ring");
    source.AddItem("Papers", "Deeds", deed, wxString(), "deed", "A deed");
    // The key is category, sub-category and path run together, so moving the picture means the key
    // has to change with it.
    SetRecordValue(source.m_settingsRecords, "RingsGold" + ring, "Description", "A gold ring");
    SetPropertyRecordValue(source.m_propertyRecords, "Elm", "m_address", "1 Elm Street");
    Publish(source);

    const publish::ImportPlan plan = Plan(published + "/cdif.mox");
    ASSERT_EQ(plan.data.items.size(), 2u);
    EXPECT_EQ(catalog::SplitItemLine(plan.data.items[0])[2], destination + "/ring.jpg");
    EXPECT_EQ(catalog::SplitItemLine(plan.data.items[1])[2], destination + "/deed.pdf");
    EXPECT_TRUE(plan.refused.empty());
    ImportRun run;
    // Planning has only rewritten the records; the files arrive in the destination with this call,
    // and whatever it has to report gathers in the run.
    publish::CopyImportedFiles(plan, published, destination, run);
    EXPECT_TRUE(run.warnings.empty());
    EXPECT_EQ(Tree(destination), (std::set<wxString>{"ring.jpg", "deed.pdf"}));
    EXPECT_EQ(testenv::ReadFile(destination + "/ring.jpg"), "ring bytes");
    EXPECT_EQ(testenv::ReadFile(destination + "/deed.pdf"), "deed bytes");
    // The item's record follows it into the destination.
    EXPECT_EQ(GetRecordValue(RecordList(plan.data.settingsRecords), "RingsGold" + destination + "/ring.jpg",
                             "Description"),
              "A gold ring");

    // Added to an open catalog: the names come from the records' owners.
    catalog::Catalog open;
    // Takes its data by value or by move, so the plan, which is const, passes a copy.
    publish::ApplyImportedSections(open, catalog::CatalogData(plan.data));
    EXPECT_EQ(open.m_propertyNames, StringList{"Elm"});
    EXPECT_EQ(GetPropertyRecordValue(open.m_propertyRecords, "Elm", "m_address"), "1 Elm Street");
}

TEST_F(ImportFolders, AHostileCopyWritesNothingOutsideTheDestination)
{
    // Names that climb out, absolute paths, "/" in owners, a link in the
    // catalog's folder leading out and a link in the destination leading out.
    testenv::WriteFile(published + "/Data/good.jpg", "good");
    // The name itself is an ordinary one below Data; only following the link would lead to the
    // secret.
    ASSERT_EQ(symlink((outside + "/secret.txt").utf8_str().data(), (published + "/Data/link.jpg").utf8_str().data()), 0);
    testenv::WriteFile(published + "/Data/trap.jpg", "trap");
    // The link's target does not exist. Opening the link for writing would create planted.jpg
    // outside, and that file is looked for at the end.
    ASSERT_EQ(symlink((outside + "/planted.jpg").utf8_str().data(), (destination + "/trap.jpg").utf8_str().data()), 0);
    const wxString secret = outside + "/secret.txt";
    // Seven item lines go in. Those ending in ".." have no file name and are dropped, which leaves
    // five. The line with the absolute path is a temporary string that lives until the call is
    // over.
    testenv::WriteFile(published + "/cdif.mox",
                       Lines({
                           "Rings\tGold\tData\\good.jpg\tk\td\tl",
                           "Rings\tGold\tData\\..\\..\\outside\\secret.txt\tk\td\tl",
                           std::string("Rings\tGold\t" + secret.ToStdString() + "\tk\td\tl").c_str(),
                           "Rings\tGold\tData\\link.jpg\tk\td\tl",
                           "Rings\tGold\tData\\trap.jpg\tk\td\tl",
                           "Rings\tGold\t..\tk\td\tl",
                           "Rings\tGold\tData\\..\\..\tk\td\tl",
                           "CODE:7300",
                           "Rings/../../../../etc\tRE\tk\tv",
                           "..\tRE\tk\tv",
                           "CODE:9P77",
                           "00001:   Rings\tGold\t..\\..\\x\tk\td\tl",
                           "00001:   Rings\tGold\tData\\..\tk\td\tl",
                           "CODE:9200",
                           "1", "2", "3", "4", "5", "6", "0",
                       }));
    // Taken after the links are set up and before the import starts, so any difference later comes
    // from the import.
    const std::set<wxString> outsideBefore = Tree(outside);
    const std::set<wxString> publishedBefore = Tree(published);

    const publish::ImportPlan plan = Plan(published + "/cdif.mox");
    // Every item line kept names a file in D; the two without a name are out.
    ASSERT_EQ(plan.data.items.size(), 5u);
    // Lines that point elsewhere are kept with a new path: "Data\..\..\outside\secret.txt" now
    // names secret.txt in the destination. Whether a file is copied there is decided separately.
    for (const wxString& item : plan.data.items) {
        const wxString path = catalog::SplitItemLine(item)[2];
        EXPECT_EQ(wxFileName(path).GetPath(), destination) << item;
    }
    for (const wxString& line : plan.data.settingsRecords)
        EXPECT_TRUE(line.StartsWith(destination + "/")) << line;
    // The owner ending in "etc" is kept as that name in the destination; ".." has no name and is
    // dropped.
    EXPECT_EQ(plan.data.settingsRecords.size(), 1u);
    EXPECT_EQ(plan.data.pageList, StringList{"00001:   Rings\tGold\t" + destination + "/x\tk\td\tl"});

    ImportRun run;
    publish::CopyImportedFiles(plan, published, destination, run);
    EXPECT_EQ(testenv::ReadFile(destination + "/good.jpg"), "good");
    // The item lines for these names were kept, but their sources were refused. As links are not
    // followed by this check, a copied link would be found too.
    EXPECT_FALSE(Exists(destination + "/secret.txt"));
    EXPECT_FALSE(Exists(destination + "/link.jpg"));
    EXPECT_FALSE(Exists(outside + "/planted.jpg"));
    EXPECT_EQ(Tree(outside), outsideBefore);
    // The published folder is only read: no file is added to it or removed.
    EXPECT_EQ(Tree(published), publishedBefore);
    EXPECT_EQ(testenv::ReadFile(secret), "secret");
    // Each refusal is told.
    EXPECT_GE(run.warnings.size(), 5u);
    EXPECT_FALSE(publish::ImportWarningText(run.warnings).empty());
}

TEST_F(ImportFolders, ANameCopiedInThisRunIsNeverWrittenAgain)
{
    testenv::WriteFile(published + "/Data/a.jpg", "first");
    testenv::WriteFile(published + "/Other/a.jpg", "second");
    publish::ImportPlan plan;
    // Source, destination and the name as stored. All three aim at one file, the first two from
    // the same source.
    plan.copies = {
        {published + "/Data/a.jpg", destination + "/a.jpg", "Data\\a.jpg"},
        {published + "/Data/a.jpg", destination + "/a.jpg", "Data\\a.jpg"},
        {published + "/Other/a.jpg", destination + "/a.jpg", "Other\\a.jpg"},
    };
    ImportRun run;
    EXPECT_EQ(run.Copy(plan.copies[0], published, destination), ImportRun::Outcome::Copied);
    // The same source for the same name is passed over without a warning, as the file is already
    // there.
    EXPECT_EQ(run.Copy(plan.copies[1], published, destination), ImportRun::Outcome::Skipped);
    // A different source for a taken name is a conflict: the first file stays, and this is the one
    // case of the three that warns.
    EXPECT_EQ(run.Copy(plan.copies[2], published, destination), ImportRun::Outcome::Conflict);
    EXPECT_EQ(testenv::ReadFile(destination + "/a.jpg"), "first");
    ASSERT_EQ(run.warnings.size(), 1u);
    // The warning quotes the stored name, so the user can tell which of the two files was left
    // out.
    EXPECT_TRUE(run.warnings[0].Contains("Other\\a.jpg"));

    // A later run replaces the file, as a copy of the import does.
    ImportRun again;
    // Names taken are remembered per run, so a new run does not see a conflict with a file left by
    // the last one.
    EXPECT_EQ(again.Copy(plan.copies[2], published, destination), ImportRun::Outcome::Copied);
    EXPECT_EQ(testenv::ReadFile(destination + "/a.jpg"), "second");
    // A file that is not there is a failed copy, not reported.
    EXPECT_EQ(again.Copy({published + "/Data/none.jpg", destination + "/none.jpg", "Data\\none.jpg"}, published,
                         destination),
              ImportRun::Outcome::Failed);
    EXPECT_TRUE(again.warnings.empty());
}

TEST(CatalogImport, SectionsAreAddedToTheOpenCatalog)
{
    catalog::Catalog open;
    open.m_htmlHeader = "<old>\n";
    open.m_cartTemplate = "<cart>\n";
    open.m_pageList = {"00001:  S1|Style"};
    open.m_settingsRecords.push_back("GENREC\tRE\tIndexBK\tx");
    open.m_propertyRecords.push_back("Oak Street\tRE\tm_address\t1 Oak Street");
    open.m_propertyNames = {"Oak Street"};
    open.m_scanCounter = 3;

    // Nothing is set for the cart template, so the open catalog's own must survive.
    catalog::CatalogData data;
    data.htmlHeader = "<new>\n";
    data.pageList = {"00002:  S1|Style"};
    data.settingsRecords = {"/d/GENFXGEN\tRE\tFX\tv"};
    // Two records share the owner Oak, which must give one name and not two.
    data.propertyRecords = {"Oak\tRE\tm_address\t2 Oak Lane", "Oak\tRE\tm_city\tAmes", "Elm\t987\t"};
    data.hasCompany = true;
    data.company[0] = "Imported Co";
    data.hasScanCounter = true;
    data.scanCounter = 40;
    publish::ApplyImportedSections(open, std::move(data));

    // The imported text goes behind the existing text instead of replacing it.
    EXPECT_EQ(open.m_htmlHeader, "<old>\n<new>\n");
    EXPECT_EQ(open.m_cartTemplate, "<cart>\n");
    EXPECT_EQ(open.m_pageList, (StringList{"00001:  S1|Style", "00002:  S1|Style"}));
    EXPECT_EQ(open.m_settingsRecords.size(), 2u);
    // Oak is a property of its own beside Oak Street; the "987" line names none.
    EXPECT_EQ(open.m_propertyNames, (StringList{"Oak Street", "Oak"}));
    // The owner is compared as a whole; matching by its beginning would find the Oak Street record
    // and return "1 Oak Street".
    EXPECT_EQ(GetPropertyRecordValue(open.m_propertyRecords, "Oak", "m_address"), "2 Oak Lane");
    EXPECT_EQ(open.m_companyName, "Imported Co");
    // The company's first line fills both the name and the first info line, and the two have to
    // agree.
    EXPECT_EQ(open.m_companyInfo[0], "Imported Co");
    // The imported counter replaces the old one: 40, not 3 + 40.
    EXPECT_EQ(open.m_scanCounter, 40);
}

}  // namespace

// The main view's catalog file: reading into the tree, writing, the File
// commands and the custom categories file.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "app/ui/DriveViewIds.h"
#include "platform/ui/CommandBinding.h"
#include "catalog/CatalogFile.h"
#include "catalog/SettingsRecords.h"
#include "pages/PageText.h"
#include "platform/ui/CommandBinding.h"
#include "platform/PathUtil.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <algorithm>
#include <wx/filename.h>
#include <wx/frame.h>

#include <sys/stat.h>

namespace {

using mainview::ChooseFile;
using mainview::CopyFixture;
using mainview::Fixture;

using CatalogView = MainViewTest;

}  // namespace

TEST_F(CatalogView, LoadFillsTheTreeAndEveryPart)
{
    const wxString path = CopyFixture("rings.mox");
    // The name is put in beforehand so that the empty category list expected further down proves
    // that the load clears old names, not merely that it adds none.
    view->m_categoryInfo.AddCategory("Old");
    ASSERT_EQ(view->LoadCatalogFile(path), 1);
    // An item without a label is shown by its path, as r2.jpg and s1.jpg are here; the other two
    // show their labels.
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{
                               "Rings/Gold/Gold Ring",
                               "Rings/Gold/C:\\Pictures\\Rings\\r2.jpg",
                               "Rings/Silver/C:\\Pictures\\Rings\\s1.jpg",
                               "Watches/Steel/Diver",
                           }));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 4u);
    EXPECT_EQ(view->m_catalog.m_itemRecords[0],
              "Rings\tGold\tC:\\Pictures\\Rings\\r1.jpg\tgold ring\tA gold ring\tGold Ring\n");
    // One entry per item record, in the same order, so three of the four say Rings.
    EXPECT_EQ(view->m_catalog.m_itemCategories, (StringList{"Rings", "Rings", "Rings", "Watches"}));
    // The line buffer holds the line added last, as after any add.
    EXPECT_EQ(view->m_lineBuffer, view->m_catalog.m_itemRecords.back());
    EXPECT_EQ(view->m_itemHandleCount, 4);
    EXPECT_EQ(view->m_catalog.m_companyInfo[0], "Tamberline Jewels");
    EXPECT_EQ(g_pDocument->m_catalog.m_companyName, "Tamberline Jewels");
    // The wizard's two lists are read by the same index: Rings goes with Gold and Watches with
    // Steel. Rings/Silver is in the tree but has no pair here.
    EXPECT_EQ(view->m_pCategoryWizard->m_pairCategories, (StringList{"Rings", "Watches"}));
    EXPECT_EQ(view->m_pCategoryWizard->m_pairSubCategories, (StringList{"Gold", "Steel"}));
    // A plain load leaves no category names behind (the wizard fills them).
    EXPECT_TRUE(view->m_categoryInfo.GetCategories().empty());
    EXPECT_EQ(view->m_catalog.m_customFolders, (StringList{":Rings\tPlatinum"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_propertyRecords.size(), 3u);
    // The properties by name: the owners of their summary lines.
    EXPECT_EQ(g_pDocument->m_catalog.m_propertyNames, (StringList{"House1", "House2"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_settingsRecords.size(), 5u);
    EXPECT_EQ(view->m_catalog.m_pageList.size(), 4u);
    EXPECT_EQ(view->m_catalog.m_shippingPercent[0], 1);
    EXPECT_EQ(view->m_catalog.m_shippingAmounts[1], "10.00");
    EXPECT_EQ(view->m_catalog.m_pageColors[0], 16777215);
    EXPECT_EQ(view->m_catalog.m_bBorders, 0);
    EXPECT_EQ(view->m_catalog.m_sectionColors[1], 12632256);
    // The text keeps the line ends inside it as they are: a CR LF after the first line and a
    // single LF at the end. A comparison that evened them out would hide a change to the user's
    // template.
    EXPECT_EQ(view->m_catalog.m_cartTemplate, "<form>\r\n<input name=\"q\">\n");
    EXPECT_EQ(view->m_catalog.m_aboutUsText, "We sell rings.\r\nSince 1990.\n");
    EXPECT_EQ(view->m_catalog.m_returnPolicyTitle, "Returns");
    EXPECT_EQ(g_pDocument->m_catalog.m_scanCounter, 7);
    // A load records its path in four places that later commands and the user rely on: the loaded
    // path, the catalog path, the project name and the window title. They must agree after a plain
    // load.
    EXPECT_EQ(view->m_catalog.m_loadedCatalogPath, path);
    EXPECT_EQ(view->m_catalog.m_catalogPath, path);
    EXPECT_EQ(view->m_profile.m_projectName, path);
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) 2.0 - " + path);
    EXPECT_EQ(view->m_catalog.m_bMergeLoad, 0);
}

// Reading and writing are held to be exact opposites: each fixture, loaded and saved under another
// name, must give the same bytes. A change to the reader or the writer alone shows up here.
TEST_F(CatalogView, SavedCatalogHasTheBytesItWasReadFrom)
{
    for (const char* name : {"rings.mox", "empty.mox", "merge-other.mox"}) {
        SCOPED_TRACE(name);
        // Without the reset, a number left by the fixture before could be written into the next
        // file and spoil the byte comparison.
        g_pDocument->m_catalog.m_scanCounter = -1;  // the scan number runs on across catalogs
        ASSERT_EQ(view->LoadCatalogFile(CopyFixture(name)), 1);
        // Set by hand so that the 0 expected after the save must come from the save itself.
        g_pDocument->m_catalog.m_bCatalogModified = 1;
        const wxString out = testenv::Root() + "/saved/" + name;
        // The folder has to exist beforehand, because a save does not create it; a target in an
        // absent folder fails, as a later test shows.
        wxFileName::Mkdir(testenv::Root() + "/saved", 0700, wxPATH_MKDIR_FULL);
        ASSERT_EQ(view->SaveCatalogFile(out), 1);
        EXPECT_EQ(testenv::ReadFile(out), Fixture(name));
        EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 0);
        EXPECT_EQ(view->m_catalog.m_bCatalogSaved, 1);
    }
}

// A file whose bytes differ from what the catalog would write (LF line
// ends, Windows-1252 text, CR-only line ends) has nothing to save right after
// it is opened; an edit counts, and undoing it by hand leaves nothing to save
// again.
TEST_F(CatalogView, AnOpenedFileHasNothingToSaveWhateverItsBytes)
{
    // The length is given because the header holds NUL bytes: four bytes and CR LF make 6. Built
    // from the bare literal, the string would end after the second byte.
    std::string crlf("\xE1\x10\x00\x00\r\n", 6);
    crlf.append("Rings\tGold\t/p/a.jpg\tkeys\tA ring\tGold Ring\r\nCODE:12399\r\nShop\r\n");
    // Adds 17 lines, which with "Shop" make 18 lines in the company section.
    for (int i = 1; i < 18; ++i)
        crlf.append("line ").append(std::to_string(i)).append("\r\n");
    crlf.append("CODE:7300\r\nRingsGold/p/a.jpg\tRE\tItemPrice\t$5\r\n"
                "CODE:9200\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0\r\n"
                "CODE:9201\r\n7\r\n8\r\n9\r\n");
    // Replaces all occurrences and goes on searching behind the text just put in, so a replacement
    // that contains the searched text is not replaced again. In "a\r\nb" the match is at 1, and
    // after putting in "\n" the search resumes at 2.
    auto replaced = [](std::string bytes, const std::string& from, const std::string& to) {
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
            bytes.replace(at, from.size(), to);
        return bytes;
    };
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"crlf.mox", crlf},
        {"lf.mox", replaced(crlf, "\r\n", "\n")},
        {"cr.mox", replaced(crlf, "\r\n", "\r")},
        {"cp1252.mox", replaced(crlf, "A ring", "Caf\xE9 ring")},
        {"cp1252-lf.mox", replaced(replaced(crlf, "\r\n", "\n"), "Shop", "Caf\xE9")},
    };
    // The five files carry the same single item in different bytes. Right after opening, a
    // comparison with the bytes on disk would report changes for some of them, so the state to
    // compare with has to be the catalog as it was loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString path = testenv::Root() + "/" + c.name;
        testenv::WriteFile(path, c.bytes);
        ASSERT_EQ(view->LoadCatalogFile(path), 1);
        ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
        EXPECT_FALSE(view->HasUnsavedChanges());
        EXPECT_EQ(view->m_catalog.m_bCatalogModified, 0);

        // The edit goes straight into the field and leaves the modified flag at 0.
        // HasUnsavedChanges must therefore find the difference in the content, and must find none
        // once the old text is back.
        const wxString company = view->m_catalog.m_companyInfo[0];
        view->m_catalog.m_companyInfo[0] = "Another shop";
        EXPECT_TRUE(view->HasUnsavedChanges());
        view->m_catalog.m_companyInfo[0] = company;
        EXPECT_FALSE(view->HasUnsavedChanges());
        EXPECT_EQ(view->m_catalog.m_bCatalogModified, 0);
    }
}

// The second file brings no shipping bands of its own, so whatever is found in them after the load
// was either cleared or left over. A plain load has to clear them to an empty amount and 0
// percent.
TEST_F(CatalogView, ShippingBandsDoNotTravelIntoTheNextCatalog)
{
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("rings.mox")), 1);
    ASSERT_EQ(view->m_catalog.m_shippingAmounts[0], "5");
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-base.mox")), 1);
    EXPECT_EQ(view->m_catalog.m_shippingAmounts[0], "");
    EXPECT_EQ(view->m_catalog.m_shippingPercent[0], 0);
    // A merge keeps them.
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("rings.mox")), 1);
    // The flag turns the next load into a merge and holds for that load alone; LoadCatalogFile
    // sets it back to 0. It must be set anew before each merge.
    view->m_catalog.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-base.mox")), 1);
    EXPECT_EQ(view->m_catalog.m_shippingAmounts[0], "5");
}

TEST_F(CatalogView, SixLineColoursLoadWithBordersOn)
{
    // Starts from 0 so that the 1 expected below can come only from the load.
    view->m_catalog.m_bBorders = 0;
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("six-colors.mox")), 1);
    EXPECT_EQ(view->m_catalog.m_bBorders, 1);
    // The sixth page colour sits at index 5 and the third section colour at index 2.
    EXPECT_EQ(view->m_catalog.m_pageColors[5], 6);
    EXPECT_EQ(view->m_catalog.m_sectionColors[2], 9);
    EXPECT_EQ(g_pDocument->m_catalog.m_scanCounter, 3);
}

// The merge is made of two rules: items and their records are added to the open catalog, while the
// sections that exist once per catalog stay those of the open one. The base file has one item and
// the other has two, one of them the same, so 1 + 2 - 1 = 2 remain.
TEST_F(CatalogView, MergeKeepsTheOpenCatalogAndAppends)
{
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-base.mox")), 1);
    view->m_catalog.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-other.mox")), 1);
    EXPECT_EQ(view->m_catalog.m_bMergeLoad, 0);
    // The ring both lists hold is there once.
    EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Rings/Gold/Gold Ring", "Hats/Wool/C:\\Pictures\\Hats\\h1.jpg"}));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(view->m_lineBuffer, view->m_catalog.m_itemRecords.back());
    // The other catalog's items bring their records; the open catalog keeps
    // its own sections: folders, page list, company, colours and texts.
    EXPECT_EQ(g_pDocument->m_catalog.m_settingsRecords.size(), 2u);
    EXPECT_EQ(view->m_catalog.m_customFolders, StringList{":Rings\tPlatinum"});
    EXPECT_EQ(view->m_catalog.m_pageList.size(), 1u);
    EXPECT_EQ(view->m_catalog.m_companyInfo[0], "Base Shop");
    EXPECT_EQ(view->m_catalog.m_pageColors[0], -1);
    // The scan counter is also the open catalog's; taking over the other file's would change the
    // numbers of the next scanned pictures.
    EXPECT_EQ(g_pDocument->m_catalog.m_scanCounter, 2);
    EXPECT_EQ(view->m_catalog.m_cartTemplate, "<form>\n");
    EXPECT_EQ(view->m_catalog.m_aboutUsTitle, "");
    // A merge keeps the category names it met.
    EXPECT_EQ(view->m_categoryInfo.GetCategories(), (StringList{"Rings", "Hats"}));
    // A merge that adds nothing leaves the line buffer as it was.
    view->m_lineBuffer = "before";
    // The same file again: its two items are already in the list, so nothing is added. The flag
    // needs setting once more, since the merge before cleared it.
    view->m_catalog.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-other.mox")), 1);
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(view->m_lineBuffer, "before");
}

// A load that fails has to fail before it touches the open catalog. The cases go from files that
// cannot be opened, through things that are no regular files, to files whose content is refused,
// the last of them only after its items were read.
TEST_F(CatalogView, AFileThatCannotBeReadKeepsTheOpenCatalog)
{
    const wxString good = CopyFixture("rings.mox");
    ASSERT_EQ(view->LoadCatalogFile(good), 1);
    // A copy taken before the failures, to compare the live list with after each one.
    const StringList records = view->m_catalog.m_itemRecords;
    const wxString folder = testenv::NewFolder("bad");
    testenv::WriteFile(folder + "/empty.mox", "");
    // Six header bytes and seven more, NULs among them, make the 13 that are passed as the length.
    testenv::WriteFile(folder + "/picture.mox", std::string("\xE1\x10\x00\x00\r\n\x89PNG\x00\x1A\x00", 13));
    testenv::WriteFile(folder + "/notes.mox", "shopping list\nmilk\n");
    // Its items read well; a NUL comes only in a record list after them.
    testenv::WriteFile(folder + "/late.mox", std::string("\xE1\x10\x00\x00\r\nA\tB\t/p/a.jpg\tk\td\tl\r\n"
                                                         "CODE:12399\r\nShop\r\nCODE:7300\r\nA\tRE\t\0x\r\n",
                                                         64));
    // A named pipe without a writer: an ordinary blocking open for reading would wait and hang the
    // test. Likewise /dev/zero has no end to read to. Both have to be refused by their kind and
    // not by their content.
    ASSERT_EQ(mkfifo((folder + "/pipe.mox").fn_str(), 0600), 0);
    struct Case { wxString path; wxString message; };
    const std::vector<Case> cases = {
        {folder + "/missing.mox",
         "The item list could not be opened. Cannot open " + folder + "/missing.mox: No such file or directory."},
        {folder, "The item list could not be opened. Cannot read " + folder + ": Is a directory."},
        {folder + "/empty.mox",
         "The file " + folder + "/empty.mox is empty; it holds no item list. The open item list was kept."},
        {folder + "/picture.mox", "The file " + folder +
                                      "/picture.mox is not an MOX item list (it holds binary data). The open item list was kept."},
        {folder + "/notes.mox",
         "The file " + folder + "/notes.mox is not an MOX item list. The open item list was kept."},
        {"/dev/zero", "The item list could not be opened. Cannot read /dev/zero: it is not a file."},
        {folder + "/late.mox", "The file " + folder +
                                   "/late.mox is not an MOX item list (it holds binary data). The open item list was kept."},
        {folder + "/pipe.mox",
         "The item list could not be opened. Cannot read " + folder + "/pipe.mox: it is not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path.utf8_str()));
        // Set for each case to show that a failed load clears the flag too; left at 1, it would
        // turn the user's next open into a merge.
        view->m_catalog.m_bMergeLoad = 1;
        // Neither 0 nor 1, so the value checked below must have been returned by the load.
        int result = -1;
        // The macro runs the load and answers the modal dialog it opens. A dialog of another kind,
        // another message or no dialog at all counts as a failure.
        wxTEST_DIALOG(result = view->LoadCatalogFile(c.path), wxExpectModal<CAlertDialog>(c.message));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(view->m_catalog.m_itemRecords, records);
        EXPECT_EQ(view->m_catalog.m_catalogPath, good);
        EXPECT_EQ(view->m_profile.m_projectName, good);
        EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) 2.0 - " + good);
        EXPECT_EQ(g_pDocument->m_catalog.m_settingsRecords.size(), 5u);
        EXPECT_EQ(view->m_catalog.m_bMergeLoad, 0);
        EXPECT_EQ(TreeLines().size(), 4u);
    }
}

namespace {
// Every lookup of the record lists answers as the plain walk over their
// lines does: each line's owner field and a piece of it, with each key.
void ExpectLookupsAsWalk(const catalog::Catalog& c)
{
    for (const RecordList* list : {&c.m_settingsRecords, &c.m_propertyRecords}) {
        const StringList lines = list->Lines().Strings();
        // An empty list would let the comparisons below pass with little to compare. The assertion
        // leaves this helper only; the calling test goes on.
        ASSERT_FALSE(lines.empty());
        // The first owner stands for a look-up that finds nothing, the second for a name that is
        // the beginning of longer owners.
        StringList owners{"nobody here", "Rings"};
        for (const wxString& line : lines) {
            const wxString owner = line.BeforeFirst('\t');
            owners.push_back(owner);
            // The owner without its first two characters makes the look-up match inside a field,
            // where an index built on whole owner names alone would miss it.
            owners.push_back(owner.Mid(2));
        }
        // Compares positions and not just found or not found, so an index that returns a later
        // match than the first one fails. The empty key is included as a border case.
        for (const wxString& owner : owners)
            for (const wxString key : {"ItemPrice", "Style", "m_name", "RE", ""})
                for (const records::KeyMatch match :
                     {records::KeyMatch::Anywhere, records::KeyMatch::Field, records::KeyMatch::Fields})
                    EXPECT_EQ(list->Find(owner, key, match), records::ScanRecordIndex(lines, owner, key, match))
                        << owner << " " << key;
    }
}
}  // namespace

// The record lists are indexed while an open puts the items in: right after
// each open (a plain one, one over an open catalog, a merge, and one that
// fails) every lookup answers as a walk over the lines.
TEST_F(CatalogView, RecordLookupsAnswerRightAfterEveryOpen)
{
    // A reference, so each check below reads the catalog as the latest open left it.
    const catalog::Catalog& c = g_pDocument->m_catalog;
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("rings.mox")), 1);
    EXPECT_EQ(c.m_settingsRecords.size(), 5u);
    ExpectLookupsAsWalk(c);
    // The failed open comes between two good ones: neither the five records nor the index over
    // them may be lost by it.
    const wxString missing = testenv::NewFolder("none") + "/missing.mox";
    wxTEST_DIALOG(view->LoadCatalogFile(missing),
                  wxExpectModal<CAlertDialog>("The item list could not be opened. Cannot open " + missing +
                                              ": No such file or directory."));
    EXPECT_EQ(c.m_settingsRecords.size(), 5u);
    ExpectLookupsAsWalk(c);
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-base.mox")), 1);
    EXPECT_EQ(c.m_settingsRecords.size(), 1u);
    view->m_catalog.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("rings.mox")), 1);
    // The merge adds the records of rings.mox to the single one that is there, so an index built
    // for the first file alone would no longer match the lines.
    EXPECT_GT(c.m_settingsRecords.size(), 1u);
    ExpectLookupsAsWalk(c);
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("rings.mox")), 1);
    EXPECT_EQ(c.m_settingsRecords.size(), 5u);
    ExpectLookupsAsWalk(c);
}

// A file cut off inside its sections, or inside a character, loads with a
// warning; the rest of the file keeps its texts and the file stays as it was.
TEST_F(CatalogView, ACutOffFileLoadsWithAWarning)
{
    const std::string rings = Fixture("rings.mox");
    // The first case keeps 40 bytes from the start of the marker. The marker takes ten of them, so
    // 30 remain for its line end and the beginning of the company lines. The second ends in 0xC3,
    // the first byte of a two-byte UTF-8 character, whose second byte is absent.
    const std::string cases[] = {
        rings.substr(0, rings.find("CODE:12399") + 40),               // inside the company lines
        rings + "CODE:125LTRETURNS\r\nCaf\xC3\xA9\r\nCaf\xC3",          // inside a character
    };
    for (const std::string& bytes : cases) {
        const wxString path = testenv::Root() + "/cut.mox";
        testenv::WriteFile(path, bytes);
        int result = -1;
        wxTEST_DIALOG(result = view->LoadCatalogFile(path),
                      wxExpectModal<CAlertDialog>("The item list " + path +
                                                  " ends early; some of its parts may be missing. Please check it before you save it."));
        // The warning does not make the load fail: the result is 1, and the four items, which
        // stand before the cut in both cases, are all there.
        EXPECT_EQ(result, 1);
        EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 4u);
        // Opening does not repair or rewrite the file; that is left to the user's next save.
        EXPECT_EQ(testenv::ReadFile(path), bytes);
    }
}

TEST_F(CatalogView, AFailedSaveChangesNoNameAndKeepsTheOldFile)
{
    const wxString path = CopyFixture("rings.mox");
    ASSERT_EQ(view->LoadCatalogFile(path), 1);
    view->m_profile.m_lastCatalogPath = path;
    // A title no load or save would produce, so that it shows whether the save has set one.
    frame->SetTitle("before");
    g_pDocument->m_catalog.m_bCatalogModified = 1;
    // The folder does not exist, so the save fails while making its temporary file, which goes
    // into the target's own folder. Nothing has been written over at that point.
    const wxString target = testenv::Root() + "/no such folder/Rings.mox";
    view->m_profile.m_projectName = target;
    wxTEST_DIALOG(view->OnFileSave(),
                  wxExpectModal<CAlertDialog>("The item list could not be saved. Cannot create a temporary file in " +
                                              testenv::Root() + "/no such folder: No such file or directory. The file on disk was left as it was."));
    EXPECT_EQ(view->m_profile.m_lastCatalogPath, path);
    EXPECT_EQ(frame->GetTitle(), "before");
    // The flag stays set, so the changes still count as unsaved after the failure. Clearing it
    // before the write succeeded would let them be lost without a question.
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
    EXPECT_EQ(view->m_catalog.m_bCatalogSaved, 0);
    EXPECT_FALSE(wxFileName::Exists(target));
    // The good file is untouched.
    EXPECT_EQ(testenv::ReadFile(path), Fixture("rings.mox"));
}

TEST_F(CatalogView, SaveWritesTheProjectIntoTheDocumentFolder)
{
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-base.mox")), 1);
    const wxString docs = testenv::NewFolder("Lists");
    view->m_profile.m_docPath = docs;
    // A project name without a folder is joined to the document folder: "Rings.mox" and the folder
    // "Lists" give "Lists/Rings.mox". In the failing save above the name holds a full path and is
    // used as it is.
    view->m_profile.m_projectName = "Rings.mox";
    view->OnFileSave();
    const wxString saved = docs + "/Rings.mox";
    EXPECT_EQ(testenv::ReadFile(saved), Fixture("merge-base.mox"));
    // Passed through NativePath first, so the comparison does not depend on the form in which the
    // profile keeps the path.
    EXPECT_EQ(platform::NativePath(view->m_profile.m_lastCatalogPath), saved);
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) Pelton Edition - " + view->m_profile.m_projectName);
}

TEST_F(CatalogView, SaveOfAnUntitledCatalogAsksForAName)
{
    // The name counts as untitled although it has a folder in front, so Save has to open the file
    // dialog and not write to this path.
    view->m_profile.m_projectName = "/home/x/Untitled.mox";
    const wxString target = testenv::Root() + "/named.mox";
    wxTEST_DIALOG(view->OnFileSave(), ChooseFile(target));
    // No file was loaded, so what is written is the catalog the fixture starts with, equal to
    // empty.mox.
    EXPECT_EQ(testenv::ReadFile(target), Fixture("empty.mox"));
    // After the save the full path and the bare file name are kept apart: the path in
    // m_catalogPath and the profile, the name in m_catalogFileName and the title.
    EXPECT_EQ(view->m_catalog.m_catalogPath, target);
    EXPECT_EQ(view->m_catalog.m_catalogFileName, "named.mox");
    EXPECT_EQ(view->m_profile.m_lastCatalogPath, target);
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) Valmera Edition - named.mox");
}

TEST_F(CatalogView, SaveAsProposesTheNameWithItsExtension)
{
    // Without an extension on purpose: the command has to add ".mox" before it proposes the name.
    view->m_catalog.m_catalogPath = testenv::Root() + "/Lists/Rings";

    // The proposed name can be read only while the dialog is open, so the check sits in the hook
    // that stands in for the user, which then answers with Cancel.
    class ExpectName : public wxExpectModal<wxFileDialog>
    {
    public:
        using wxExpectModal<wxFileDialog>::wxExpectModal;

    protected:
        int OnInvoked(wxFileDialog* dlg) const override
        {
            EXPECT_EQ(dlg->GetFilename(), "Rings.mox");
            return wxID_CANCEL;
        }
    };
    wxTEST_DIALOG(view->OnFileSaveAs(), ExpectName(""));
    // The extension added for the proposal stays in m_catalogPath after the cancel, while the
    // window title is untouched.
    EXPECT_EQ(view->m_catalog.m_catalogPath, testenv::Root() + "/Lists/Rings.mox");
    EXPECT_EQ(frame->GetTitle(), "start title");
}

TEST_F(CatalogView, OpenLoadsTheChosenFileAndBacksUpTheOpenOne)
{
    const wxString first = CopyFixture("rings.mox");
    ASSERT_EQ(view->LoadCatalogFile(first), 1);
    // The backup takes its name from this field, which the direct load above is not relied on to
    // fill. The ending is exchanged, so lists/rings.mox gives lists/rings.mxb in the same folder.
    view->m_catalog.m_catalogFileName = first;
    const wxString other = CopyFixture("merge-other.mox");
    wxTEST_DIALOG(view->OnFileOpen(), ChooseFile(other));
    // Four lines were open: a backup copy with the ending ".mxb".
    const wxString backup = testenv::Root() + "/lists/rings.mxb";
    EXPECT_EQ(testenv::ReadFile(backup), Fixture("rings.mox"));
    EXPECT_EQ(view->m_catalog.m_catalogPath, other);
    EXPECT_EQ(view->m_catalog.m_catalogFileName, "merge-other.mox");
    EXPECT_EQ(view->m_profile.m_lastCatalogPath, other);
    EXPECT_EQ(view->m_profile.m_projectName, other);
    // The folder of the chosen file is remembered with its closing slash, so a file name can be
    // appended directly.
    EXPECT_EQ(view->m_installFolder, testenv::Root() + "/lists/");
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) VKR - merge-other.mox");
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);

    // Two open lines: no backup copy.
    view->m_catalog.m_catalogFileName = other;
    wxTEST_DIALOG(view->OnFileOpen(), ChooseFile(first));
    EXPECT_FALSE(wxFileName::Exists(testenv::Root() + "/lists/merge-other.mxb"));
}

TEST_F(CatalogView, ACancelledMergeLeavesTheNextLoadPlain)
{
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-base.mox")), 1);
    // The command sets the merge flag before the user has chosen a file, so the cancel has to take
    // it back. Otherwise the plain load that follows would add to the open catalog.
    wxTEST_DIALOG(view->OnMergeItemLists(), ChooseFile("", wxID_CANCEL));
    EXPECT_EQ(view->m_catalog.m_bMergeLoad, 0);
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("merge-other.mox")), 1);
    // Both files together hold two different items, so this count alone would not tell a merge
    // from a plain load. The folders and the single settings record do.
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(view->m_catalog.m_customFolders, (StringList{":Rings\tPlatinum", ":Hats\tFelt"}));
    EXPECT_EQ(g_pDocument->m_catalog.m_settingsRecords.size(), 1u);

    // The merge command itself appends; a line both lists hold stays once.
    wxTEST_DIALOG(view->OnMergeItemLists(), ChooseFile(CopyFixture("merge-base.mox")));
    // The item is already in the list, so the count stays at 2, but its settings record is still
    // added: 1 + 1 = 2.
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_EQ(g_pDocument->m_catalog.m_settingsRecords.size(), 2u);
    wxTEST_DIALOG(view->OnMergeItemLists(), ChooseFile(CopyFixture("rings.mox")));
    // None of the four items of rings.mox equals one of the two that are there, so 2 + 4 = 6.
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 6u);
}

TEST_F(CatalogView, NewItemListEmptiesTheCatalog)
{
    const wxString path = CopyFixture("rings.mox");
    ASSERT_EQ(view->LoadCatalogFile(path), 1);
    view->m_catalog.m_catalogFileName = path;
    // The question is answered with Cancel first and with OK afterwards; the four records in
    // between show that the catalog is emptied only after the OK.
    wxTEST_DIALOG(view->OnDeleteImageList(),
                  wxExpectModal<CDecision>("Do you want to create a new Item List?", wxID_CANCEL));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 4u);

    wxTEST_DIALOG(view->OnDeleteImageList(),
                  wxExpectModal<CDecision>("Do you want to create a new Item List?", wxID_OK));
    EXPECT_TRUE(view->m_catalog.m_itemRecords.empty());
    EXPECT_TRUE(TreeLines().empty());
    EXPECT_TRUE(g_pDocument->m_catalog.m_settingsRecords.empty());
    EXPECT_TRUE(g_pDocument->m_catalog.m_propertyRecords.empty());
    EXPECT_TRUE(view->m_catalog.m_customFolders.empty());
    EXPECT_TRUE(view->m_catalog.m_pageList.empty());
    EXPECT_TRUE(view->m_pCategoryWizard->m_pairCategories.empty());
    EXPECT_EQ(view->m_catalog.m_companyInfo[0], "");
    EXPECT_EQ(view->m_catalog.m_catalogPath, "");
    // The same name that makes Save ask for a file, so the first save of a new list cannot go over
    // the file that was open before.
    EXPECT_EQ(view->m_catalog.m_catalogFileName, "Untitled.mox");
    EXPECT_EQ(view->m_profile.m_projectName, "Untitled.mox");
    EXPECT_EQ(view->m_catalog.m_loadedCatalogPath, "Untitled.mox");
    // A new list holds nothing to save yet.
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 0);
    EXPECT_FALSE(view->HasUnsavedChanges());
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) Pelton Edition - Untitled.mox");
    // The backup has to be written before the lists are emptied, otherwise it could not have the
    // bytes of rings.mox.
    EXPECT_EQ(testenv::ReadFile(testenv::Root() + "/lists/rings.mxb"), Fixture("rings.mox"));
}

TEST_F(CatalogView, ReopenAndRecentFileLoadTheRememberedCatalog)
{
    const wxString path = CopyFixture("merge-base.mox");
    // ReopenLastCatalog takes its file from this field, and on success puts the path into the
    // profile as the last catalog.
    view->m_catalog.m_catalogFileName = path;
    view->ReopenLastCatalog();
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 1u);
    EXPECT_EQ(view->m_profile.m_lastCatalogPath, path);

    // The recent file command loads the path held in the menu text kept by the profile. It is a
    // plain load: the two items are those of the new file alone.
    view->m_profile.m_lastFileMenuText = CopyFixture("merge-other.mox");
    view->OnRecentFile1();
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);

    // A name of fewer than three characters is not tried.
    view->m_catalog.m_catalogFileName = "ab";
    view->ReopenLastCatalog();
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
}

TEST_F(CatalogView, PublishedCopyIsWrittenIntoTheCacheFolder)
{
    ASSERT_EQ(view->LoadCatalogFile(CopyFixture("rings.mox")), 1);
    // The copy goes into this folder under the fixed name cdif.mox, not beside the open catalog.
    view->m_profile.m_cdCachePath = testenv::NewFolder("cache");
    view->m_profile.m_titleScreen = "Using default";
    g_pDocument->m_catalog.m_bCatalogModified = 1;
    ASSERT_EQ(view->WritePublishedCatalogFile(), 1);
    const std::string copy = testenv::ReadFile(view->m_profile.m_cdCachePath + "/cdif.mox");
    EXPECT_EQ(copy.substr(0, 6), std::string("\xE1\x10\x00\x00\r\n", 6));
    // The picture path is rewritten for the published folder: C:\Pictures\Rings\r1.jpg becomes
    // Data\r1.jpg, while the other fields stay as they were. The folder part is dropped, so
    // pictures with equal file names would meet in Data.
    EXPECT_NE(copy.find("Rings\tGold\tData\\r1.jpg\tgold ring\tA gold ring\tGold Ring\r\n"), std::string::npos);
    EXPECT_NE(copy.find("CODE:8500\r\n\\Data\\Company.jpg\r\n"), std::string::npos);
    // This section must be absent from the published copy; npos is the expected result here,
    // unlike in the two checks before.
    EXPECT_EQ(copy.find("CODE:52\r\n"), std::string::npos);
    // Writing the copy is not a save of the user's catalog, so its changes still count as unsaved.
    EXPECT_EQ(g_pDocument->m_catalog.m_bCatalogModified, 1);
}

TEST_F(CatalogView, CustomCategoriesAreSavedAndLoadedWithoutRepeats)
{
    view->m_catalog.m_customFolders = {":Rings\tPlatinum", ":Hats\tFelt"};
    wxTEST_DIALOG(view->OnSaveCustomCategories(),
                  wxExpectModal<CAlertDialog>("Customized categories saved successfully."));
    EXPECT_EQ(g_bCustomCategoriesPending, 0);
    const wxString file = view->CustomCategoriesPath();
    // The length counts the NULs of the header: 4 bytes and CR LF make 6, the line with the lone
    // colon brings 9, the Rings entry adds 17 and the Hats entry 12, together 38.
    EXPECT_EQ(testenv::ReadFile(file),
              std::string("\x01\x00\x00\x00\r\n:\r\n:Rings\tPlatinum\r\n:Hats\tFelt\r\n", 38));

    view->m_catalog.m_customFolders.clear();
    // Loading the same file twice must give the same two folders, not four. The list is emptied
    // only before the first round, so the second meets entries that are already there.
    for (int round = 0; round < 2; ++round) {
        wxTEST_DIALOG(view->OnLoadCustomCategories(),
                      wxExpectModal<CAlertDialog>("Customized categories loaded successfully."));
    }
    EXPECT_EQ(view->m_catalog.m_customFolders, (StringList{":Rings\tPlatinum", ":Hats\tFelt"}));
    // The categories keep their leading colon in the name list and in the wizard's pairs, where
    // Platinum and Felt stand at the same indexes as their categories.
    EXPECT_EQ(view->m_categoryInfo.GetCategories(), (StringList{":Rings", ":Hats"}));
    EXPECT_EQ(view->m_pCategoryWizard->m_pairCategories, (StringList{":Rings", ":Hats"}));
    EXPECT_EQ(view->m_pCategoryWizard->m_pairSubCategories, (StringList{"Platinum", "Felt"}));
}

TEST_F(CatalogView, CustomCategoriesFailuresAreReportedAndKeptPending)
{
    // A settings folder that cannot be made: its parent is a file.
    testenv::WriteFile(testenv::Root() + "/plain", "x");
    // The settings folder follows this variable. It now lies below "plain", which is a file, so
    // the folder cannot be created whatever rights the user has.
    wxSetEnv("XDG_CONFIG_HOME", testenv::Root() + "/plain/config");
    // Asked after the variable was changed, so that it names the folder the failing save will
    // report.
    const wxString folder = wxFileName(view->CustomCategoriesPath()).GetPath();
    view->m_catalog.m_customFolders = {":A\tB"};
    g_bCustomCategoriesPending = 1;
    wxTEST_DIALOG(view->OnSaveCustomCategories(),
                  wxExpectModal<CAlertDialog>("The custom categories could not be saved. Cannot create a temporary file in " +
                                              folder + ": Not a directory."));
    // Still pending, so the categories can be saved by a later attempt, the one at exit included.
    // Clearing the mark before the write had succeeded would drop them.
    EXPECT_EQ(g_bCustomCategoriesPending, 1);
    wxTEST_DIALOG(view->OnLoadCustomCategories(),
                  wxExpectModal<CAlertDialog>("Customized categories file was not found. This could be a problem "
                                              "with your folders. You may need to save custom categories."));
    // The failed load leaves the folders in memory alone, which here are the last copy of them.
    EXPECT_EQ(view->m_catalog.m_customFolders, (StringList{":A\tB"}));
}

// Damaged custom categories files, loaded through the menu command: the user
// is told what is wrong with which file, and nothing is silently dropped.
TEST_F(CatalogView, DamagedCustomCategoriesFilesAreReportedByName)
{
    const wxString file = view->CustomCategoriesPath();
    struct Case
    {
        const char* what;
        std::string bytes;
        wxString message;
        StringList folders;
    };
    // The first nine bytes of such a file: four header bytes, CR LF, then a colon with CR LF. The
    // length is given because three of the bytes are NUL.
    const std::string head("\x01\x00\x00\x00\r\n:\r\n", 9);
    // Damage is handled in two ways. Odd line ends and a cut character still give the entries that
    // can be read, so "Caf" is kept without its broken last byte. A NUL byte or foreign content
    // refuses the file as a whole, even where good entries stand before the NUL. The web page has
    // a line with a tab, as entries do, and must be refused all the same.
    const std::vector<Case> cases = {
        {"CR-only line ends", std::string("\x01\x00\x00\x00\r:\r:A\tB\r:C\tD\r", 17),
         "Customized categories loaded successfully.", {":A\tB", ":C\tD"}},
        {"a NUL byte", head + std::string(":A\tB\r\n\0\r\n", 9),
         "The file " + file + " holds binary data: it is not a custom categories file. "
         "The custom categories were kept as they were.", {}},
        {"cut inside a character", head + ":A\tB\r\n:C\tCaf\xC3",
         "Customized categories loaded, but the file " + file +
         " ends inside a character: its last entry may be cut short.", {":A\tB", ":C\tCaf"}},
        {"CR-only line ends and one stray LF", std::string("\x01\x00\x00\x00\r:\r:A\tB\r:C\tD\n:E\tF\r", 22),
         "Customized categories loaded successfully.", {":A\tB", ":C\tD", ":E\tF"}},
        {"an empty file", "", "No categories found in " + file + ".", {}},
        {"no entries", head, "No categories found in " + file + ".", {}},
        {"a web page", "<!DOCTYPE html>\n<html>\n\t<body>\tHello</body>\n</html>\n",
         "The file " + file + " is not a custom categories file. The custom categories were kept as they were.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before each file, so the folders compared below are what this file brought and
        // nothing left by the case before.
        view->m_catalog.m_customFolders.clear();
        testenv::WriteFile(file, c.bytes);
        // The event takes the same way as the menu command, so the binding of the command is
        // tested along with the loading.
        wxCommandEvent load(wxEVT_MENU, CmdId(ID_LOAD_CUSTOM_CATEGORIES));
        wxTEST_DIALOG(view->ProcessWindowEvent(load), wxExpectModal<CAlertDialog>(c.message));
        EXPECT_EQ(view->m_catalog.m_customFolders, c.folders);
        // A load must not write to the file, so a damaged one stays there for the user to look at.
        EXPECT_EQ(testenv::ReadFile(file), c.bytes);
    }
}

TEST_F(CatalogView, PendingCustomCategoriesAreWrittenAtExitWithoutAMessage)
{
    const wxString file = view->CustomCategoriesPath();
    view->m_catalog.m_customFolders = {":A\tB"};
    g_bCustomCategoriesPending = 1;
    // Deleting the frame destroys the view inside it, and that is when the pending categories are
    // written.
    delete frame;
    // The fixture's member must point to a live window again and not to the deleted one.
    frame = new wxFrame(nullptr, wxID_ANY, "next");
    // The nine header bytes and the six of ":A\tB\r\n" make 15.
    EXPECT_EQ(testenv::ReadFile(file), std::string("\x01\x00\x00\x00\r\n:\r\n:A\tB\r\n", 15));
    EXPECT_EQ(g_bCustomCategoriesPending, 0);
}

TEST_F(CatalogView, CatalogNamedOnTheCommandLineOpensIntoTheTree)
{
    // "mox rings.mox" from the folder that holds the list.
    const wxString folder = testenv::NewFolder("cmdline");
    CopyFixture("rings.mox", folder);
    // The working folder belongs to the whole process, so it is remembered here and put back
    // directly after the call, before the checks can end the test.
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder));
    // A bare name is resolved against the working folder while that is still the right one. The
    // full path expected below makes the later save reach the same file although the folder has
    // been changed back.
    CDriveTreeApp::ProcessCommandLine({"rings.mox"}, *view);
    wxSetWorkingDirectory(before);
    EXPECT_EQ(TreeLines().size(), 4u);
    EXPECT_EQ(TreeLines().front(), "Rings/Gold/Gold Ring");
    EXPECT_EQ(view->m_catalog.m_catalogPath, folder + "/rings.mox");
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) 2.0 - " + folder + "/rings.mox");
    // Saved again, the file keeps its bytes.
    ASSERT_EQ(view->SaveCatalogFile(view->m_catalog.m_catalogPath), 1);
    EXPECT_EQ(testenv::ReadFile(folder + "/rings.mox"), Fixture("rings.mox"));
}

namespace {

// A catalog file in the test's folder that holds these item lines only.
wxString WriteItemsCatalog(const char* name, const StringList& items)
{
    catalog::CatalogData d;
    // The lines go in without a line end; once loaded, the records hold them with "\n" at the end.
    // The other sections keep the defaults of CatalogData.
    d.items = items;
    const wxString path = testenv::Root() + "/" + name;
    testenv::WriteFile(path, catalog::WriteCatalog(d));
    return path;
}

// Everything the item insertions leave behind: the tree with its pictures,
// the lines, the missing and error lists, the last looked-up line and entry.
std::vector<std::string> InsertionState(CDriveView& v)
{
    // The order is fixed, first the tree and then the lists, so two states can be compared as
    // plain vectors and a difference is printed as readable text.
    std::vector<std::string> out;
    // UTF-8 keeps names beyond ASCII distinct, whatever the locale of the test run.
    auto add = [&](const wxString& text) { out.push_back(std::string(text.utf8_str())); };
    // One cookie for each level: the three loops are nested, and a shared cookie would lose the
    // place of the outer loop as soon as the inner one starts.
    wxTreeItemIdValue c1, c2, c3;
    const wxTreeItemId root = v.GetRootItem();
    for (auto cat = v.GetFirstChild(root, c1); cat.IsOk(); cat = v.GetNextChild(root, c1))
        for (auto sub = v.GetFirstChild(cat, c2); sub.IsOk(); sub = v.GetNextChild(cat, c2))
            for (auto item = v.GetFirstChild(sub, c3); item.IsOk(); item = v.GetNextChild(sub, c3))
                add(wxString::Format("%s/%s/%s %d", v.GetItemText(cat), v.GetItemText(sub), v.GetItemText(item),
                                     v.GetItemImage(item)));
    for (const wxString& line : v.m_catalog.m_itemRecords)
        add("line " + line);
    for (const wxString& key : v.m_catalog.m_missingItems)
        add("missing " + key);
    for (const wxString& key : v.m_catalog.m_errorItems)
        add("error " + key);
    add("entry " + v.m_entryCategory + "|" + v.m_entrySubcategory);
    add("node " + v.m_nodeCategory + "|" + v.m_nodeSubcategory + "|" + v.m_nodePath);
    return out;
}

// The state of a view of its own after the items of `first` were added one
// by one, then those of `second` as a merge adds them.
std::vector<std::string> ItemByItemState(const StringList& first, const StringList& second)
{
    // The reference view has a frame and a document of its own, so its insertions do not go into
    // the catalog of the view under test.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "reference");
    CDriveTreeDoc document;
    auto* reference = new CDriveView(frame, document);
    auto insert = [&](const StringList& items) {
        for (const wxString& line : items) {
            // The line's order is category, sub-category, path, keywords, description, label.
            // AddItem wants the label directly after the path, hence f[5] before f[3] and f[4].
            const auto f = catalog::SplitItemLine(line);
            // Without the reader's category set: the plain look-up in the list.
            reference->AddItem(f[0], f[1], f[2], f[5], f[3], f[4]);
        }
    };
    insert(first);
    // Set before the second list so that its lines are added under the rules of a merge, where a
    // line already held is not added again.
    reference->m_catalog.m_bMergeLoad = 1;
    insert(second);
    // Copied into strings before the frame goes, since the tree is gone with it.
    std::vector<std::string> state = InsertionState(*reference);
    // Destroy only schedules a top-level window for deletion; the idle processing that follows
    // carries it out. That must happen inside this function, because the view was built on the
    // local document, which ends with the return.
    frame->Destroy();
    wxTheApp->ProcessIdle();
    return state;
}

}  // namespace

// A load (and a merge) leaves the view as the record builders called item by
// item do, the first-match look-ups included: a label met first in an earlier
// line (a duplicate, a category that ends in the item's one, the prefix in a
// later field) checks that line's file; a label within 12 characters is not found.
TEST_F(CatalogView, LoadAnswersAsTheBuildersItemByItem)
{
    const wxString folder = testenv::NewFolder("pictures");
    // Creates a small file that is no real picture; for the look-ups its existence is what counts.
    // The paths containing "gone" are not created.
    auto file = [&](const char* name) {
        const wxString path = folder + "/" + name;
        testenv::WriteFile(path, "picture");
        return path;
    };
    const wxString a = file("a.jpg"), b = file("b.jpg"), c = file("c.jpg"), e = file("e.jpg");
    // The look-up searches the lines for the text of category and sub-category and for the label,
    // and the first hit wins. "BigRings\tGold\t" ends in "Rings\tGold\t", so a search for Rings
    // hits that earlier line. In the Hats line the same text begins in the second field, and what
    // follows it is "Ring", which is not a picture's path.
    const StringList first = {
        "Rings\tGold\t" + a + "\tk\td\tRing",
        "Rings\tGold\t" + folder + "/gone.jpg\tk\td\tRing",  // checks a.jpg: not missing
        "BigRings\tGold\t" + folder + "/gone2.jpg\t\t\tSpecial",
        "Rings\tGold\t" + b + "\t\t\tSpecial",  // found in the BigRings line: missing
        "Hats\tRings\tGold\tRing\t\tCap",
        "Rings\tGold\t" + c + "\t\t\tCap",      // found in the Hats line: Error File Path
        "R\tS\t/x\t\t\tL",                      // label within 12 characters: ""
        "Rings\tSilver\trel.jpg\t\t\t",
        "Rings\tGold\t" + e + "\t\t\t",
    };
    // Two lines repeat earlier ones and are dropped by the merge; the other three are new. That
    // gives the count of first.size() + 3 = 12 checked at the end.
    const StringList second = {
        first[0],
        first[3],
        "Rings\tGold\t" + folder + "/d.jpg\t\t\tSpecial",
        "Shoes\tRed\t" + e + "\t\t\tRed one",
        "Rings\tGold\t" + a + "\tk\td\tRing two",
    };
    ASSERT_EQ(view->LoadCatalogFile(WriteItemsCatalog("first.mox", first)), 1);
    view->m_catalog.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(WriteItemsCatalog("second.mox", second)), 1);

    const std::vector<std::string> loaded = InsertionState(*view);
    // Compares the fast way, a whole file at once, with the plain one, line by line. Both must
    // agree on the tree, the lists and the last looked-up values.
    EXPECT_EQ(loaded, ItemByItemState(first, second));

    const auto has = [&](const wxString& text) {
        return std::find(loaded.begin(), loaded.end(), std::string(text.utf8_str())) != loaded.end();
    };
    // These answers are written out as well, because the comparison above would also pass if both
    // ways went wrong alike.
    EXPECT_FALSE(has("missing Rings\tGold\t" + folder + "/gone.jpg"));
    EXPECT_TRUE(has("missing Rings\tGold\t" + folder + "/gone2.jpg"));
    EXPECT_TRUE(has("missing Rings\tGold\tError File Path"));
    // The key ends in an empty path, the answer for a label that stands within the first 12
    // characters: in "R\tS\t/x\t\t\tL" the L is at index 9.
    EXPECT_TRUE(has("missing R\tS\t"));
    // A relative path without a label is shown by the error text and the picture for missing
    // files.
    EXPECT_TRUE(has("Rings/Silver/Error File Path " + wxString::Format("%d", int(IMG_MISSING))));
    EXPECT_EQ(view->m_catalog.m_itemRecords.size(), first.size() + 3);
}

// The nodes a load finds by name, among many categories and many
// sub-categories of one category (names that differ in their last letter,
// that begin others, that are empty of ASCII or repeat), are those the item
// by item insertion finds; a merge finds them in the tree it was given.
TEST_F(CatalogView, LoadFindsTheNodesOfManyNamesAsTheBuilders)
{
    const wxString folder = testenv::NewFolder("names");
    // All items share one existing picture, so that missing files play no part and the names alone
    // make the difference.
    const wxString picture = folder + "/p.jpg";
    testenv::WriteFile(picture, "picture");
    const wxString accent = wxString::FromUTF8("\xc3\xa9");
    StringList names;
    for (int i = 0; i < 30; ++i)
        names.push_back(wxString::Format("Name %d", i));
    // "Name" begins the 30 names before it, and "Name 1 " differs from "Name 1" by its last blank
    // alone. With the two accented names there are 34.
    names.push_back("Name");
    names.push_back("Name 1 ");
    names.push_back(accent);
    names.push_back(accent + accent);
    auto line = [&](const wxString& category, const wxString& subcategory, int n) {
        return category + "\t" + subcategory + "\t" + picture + wxString::Format("\t\t\tItem %d", n);
    };
    StringList first, second;
    int n = 0;
    // The first round creates the nodes and the second has to find them again. Each round adds 2 *
    // 34 lines, 136 in all, and the running n keeps the labels, and so the lines, different.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < names.size(); ++i) {
            // 7 and 34 have no common factor, so i * 7 modulo 34 meets each name once and pairs
            // the categories with mixed sub-categories. The same holds for 11 in the line below,
            // which gives "Many" each name in both rounds.
            first.push_back(line(names[i], names[(i * 7) % names.size()], n++));
            first.push_back(line("Many", names[(i * 11 + size_t(round)) % names.size()], n++));
        }
    // Every third name makes 12 steps and 24 lines. The first line of a step must find both nodes
    // in the tree that is already there; the second finds its category but needs a new
    // sub-category.
    for (size_t i = 0; i < names.size(); i += 3) {
        second.push_back(line("Many", names[i], n++));
        second.push_back(line(names[names.size() - 1 - i], "Fresh " + names[i], n++));
    }
    ASSERT_EQ(view->LoadCatalogFile(WriteItemsCatalog("names-first.mox", first)), 1);
    view->m_catalog.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(WriteItemsCatalog("names-second.mox", second)), 1);

    EXPECT_EQ(InsertionState(*view), ItemByItemState(first, second));
    // One node per name: "Many" holds every name once.
    wxTreeItemIdValue cookie;
    size_t many = 0;
    for (auto cat = view->GetFirstChild(view->GetRootItem(), cookie); cat.IsOk();
         cat = view->GetNextChild(view->GetRootItem(), cookie))
        if (view->GetItemText(cat) == "Many")
            many = view->GetChildrenCount(cat, false);
    // The count is of direct children only. The merge added to "Many" under names it already had,
    // so a 35th child would mean that an existing node was not found.
    EXPECT_EQ(many, names.size());
}

namespace {

// What an open shows and keeps beyond the insertions: the category nodes with
// their pictures, the selection, the per-item category lists and the handles.
std::vector<std::string> OpenedState(CDriveView& v)
{
    // Extends the insertion state, so the two kinds of check share one format for the tree and the
    // lists.
    std::vector<std::string> out = InsertionState(v);
    auto add = [&](const wxString& text) { out.push_back(std::string(text.utf8_str())); };
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = v.GetRootItem();
    for (auto cat = v.GetFirstChild(root, cookie); cat.IsOk(); cat = v.GetNextChild(root, cookie))
        add(wxString::Format("category %s %d %d", v.GetItemText(cat), v.GetItemImage(cat),
                             v.GetItemImage(cat, wxTreeItemIcon_Selected)));
    add("selected " + v.GetTreeItemText(v.GetSelection()));
    // The two lists run side by side, one entry per item, and are read by the same index.
    for (size_t i = 0; i < v.m_catalog.m_itemCategories.size(); ++i)
        add("in " + v.m_catalog.m_itemCategories[i] + "|" + v.m_catalog.m_itemSubcategories[i]);
    add(wxString::Format("handles %d", v.m_itemHandleCount));
    return out;
}

}  // namespace

// An open shows a known tree and keeps known lists, whatever the catalog held
// before it: labelled and unlabelled items, missing files, files dated next
// year, names beyond ASCII, a line twice and several sub-categories.
TEST_F(CatalogView, OpensOneAfterAnotherShowTheirKnownTree)
{
    // Unlike the comparisons with the builders, this test spells out the expected state, so a
    // change in behaviour that both ways share is found too.
    const wxString folder = testenv::NewFolder("known");
    auto file = [&](const wxString& name) {
        const wxString path = folder + "/" + name;
        testenv::WriteFile(path, "picture");
        return path;
    };
    // Names beyond ASCII are given as UTF-8 bytes, so they do not depend on how the source file is
    // read by the compiler.
    const wxString summer = wxString::FromUTF8("\xc3\xa9t\xc3\xa9.jpg");             // "été.jpg"
    const wxString photo = wxString::FromUTF8("\xe5\x86\x99\xe7\x9c\x9f");            // a label of two CJK signs
    const wxString japan = wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac");            // a category name
    const wxString tokyo = wxString::FromUTF8("\xe6\x9d\xb1\xe4\xba\xac");            // its sub-category
    const wxString watch = wxString::FromUTF8("Une montre \xc3\xa0 l'heure");
    const wxString a = file("a.jpg"), b = file("b.jpg"), c = file("c.jpg"), later = file("later.jpg");
    const wxString nonAscii = file(summer);
    // A file with a date in the future exists but gets the error picture and goes into the error
    // list, not among the missing ones.
    ASSERT_TRUE(testenv::DateNextYear(later));
    const wxString gone = folder + "/gone.jpg", lost = folder + "/" + photo + ".jpg";
    // The fifth line repeats the first. A plain open keeps both, unlike a merge: seven records,
    // seven handles and two Gold Ring nodes.
    const StringList first = {
        "Rings\tGold\t" + a + "\tgold\tA gold ring\tGold Ring",
        "Rings\tGold\t" + gone + "\t\t\t",
        "Rings\tSilver\t" + later + "\t\t\tLater",
        "Montres\tAcier\t" + nonAscii + "\tmontre\t" + watch + "\t" + summer,
        "Rings\tGold\t" + a + "\tgold\tA gold ring\tGold Ring",
        "Rings\tGold\t" + b + "\t\t\t",
        japan + "\t" + tokyo + "\t" + lost + "\t\t\t" + photo,
    };
    const StringList second = {
        "Shoes\tRed\t" + c + "\tk\td\tRed one",
        "Shoes\tBlue\t" + folder + "/none.jpg\t\t\tBlue one",
    };
    auto strings = [](const StringList& texts) {
        std::vector<std::string> out;
        for (const wxString& t : texts)
            out.push_back(std::string(t.utf8_str()));
        return out;
    };
    const wxString item = wxString::Format(" %d", int(IMG_ITEM)), missing = wxString::Format(" %d", int(IMG_MISSING)),
                   error = wxString::Format(" %d", int(IMG_ERROR));
    const wxString book = wxString::Format(" %d %d", int(IMG_BOOK), int(IMG_OPEN_BOOK));
    // The tree part is grouped by node: Later is third in the file but comes after all of
    // Rings/Gold. The "line" and "in" entries keep the file's order. The entry and node values are
    // those of the last item.
    const std::vector<std::string> firstState = strings({
        "Rings/Gold/Gold Ring" + item,
        "Rings/Gold/" + gone + missing,
        "Rings/Gold/Gold Ring" + item,
        "Rings/Gold/" + b + item,
        "Rings/Silver/Later" + error,
        "Montres/Acier/" + summer + item,
        japan + "/" + tokyo + "/" + photo + missing,
        "line " + first[0] + "\n",
        "line " + first[1] + "\n",
        "line " + first[2] + "\n",
        "line " + first[3] + "\n",
        "line " + first[4] + "\n",
        "line " + first[5] + "\n",
        "line " + first[6] + "\n",
        "missing Rings\tGold\t" + gone,
        "missing " + japan + "\t" + tokyo + "\t" + lost,
        "error Rings\tSilver\t" + later,
        "entry " + japan + "|" + tokyo,
        "node " + japan + "|" + tokyo + "|" + lost,
        "category Rings" + book,
        "category Montres" + book,
        "category " + japan + book,
        "selected Rings",
        "in Rings|Gold",
        "in Rings|Gold",
        "in Rings|Silver",
        "in Montres|Acier",
        "in Rings|Gold",
        "in Rings|Gold",
        "in " + japan + "|" + tokyo,
        "handles 7",
    });
    // There is no error entry here: the one of later.jpg must be gone after this open, as must the
    // seven handles, which become 2.
    const std::vector<std::string> secondState = strings({
        "Shoes/Red/Red one" + item,
        "Shoes/Blue/Blue one" + missing,
        "line " + second[0] + "\n",
        "line " + second[1] + "\n",
        "missing Shoes\tBlue\t" + folder + "/none.jpg",
        "entry Shoes|Blue",
        "node Shoes|Blue|" + folder + "/none.jpg",
        "category Shoes" + book,
        "selected Shoes",
        "in Shoes|Red",
        "in Shoes|Blue",
        "handles 2",
    });
    const wxString firstPath = WriteItemsCatalog("known-first.mox", first), secondPath = WriteItemsCatalog("known-second.mox", second);
    ASSERT_EQ(view->LoadCatalogFile(firstPath), 1);
    EXPECT_EQ(OpenedState(*view), firstState);
    EXPECT_FALSE(view->HasUnsavedChanges());
    // Each open over the one before shows nothing of it.
    ASSERT_EQ(view->LoadCatalogFile(secondPath), 1);
    EXPECT_EQ(OpenedState(*view), secondState);
    // Back to the first file: the state must be the same as on the first open, with nothing of the
    // shoes added and nothing doubled.
    ASSERT_EQ(view->LoadCatalogFile(firstPath), 1);
    EXPECT_EQ(OpenedState(*view), firstState);
    EXPECT_FALSE(view->HasUnsavedChanges());
}

// Every open shows the introduction page as its first selection. The page's
// file is written when its bytes change and left as it is while they stay
// the same, whichever catalog is opened.
TEST_F(CatalogView, EveryOpenShowsTheIntroductionPageWrittenWhenItChanges)
{
    const wxString folder = testenv::NewFolder("intro");
    testenv::WriteFile(folder + "/a.jpg", "picture");
    testenv::WriteFile(folder + "/b.jpg", "picture");
    const wxString first = WriteItemsCatalog("intro-first.mox", {"Rings\tGold\t" + folder + "/a.jpg\t\t\tRing"});
    const wxString second = WriteItemsCatalog("intro-second.mox", {"Shoes\tRed\t" + folder + "/b.jpg\t\t\tShoe"});
    const wxString pageFile = view->GetPreviewFolder() + "/htmView.html";
    // Tells whether the page was written again: the view puts a new file in the place of the old
    // one, so its inode changes, and an equal one means the file was left alone. 0 stands for a
    // file that does not exist.
    auto inode = [&] {
        struct stat st;
        return ::stat(pageFile.fn_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };

    ASSERT_EQ(view->LoadCatalogFile(first), 1);
    const wxString intro = mainview::ShownPreviewPage(view);
    EXPECT_TRUE(intro.Contains("CustomCompany/MoxIntro.jpg"));
    EXPECT_TRUE(intro.Contains("bgcolor=\"#FFFFFF\""));
    const ino_t written = inode();
    ASSERT_NE(written, ino_t(0));

    ASSERT_EQ(view->LoadCatalogFile(second), 1);
    // The second catalog has other items but gives the same introduction page, so neither the text
    // nor the file may change.
    EXPECT_EQ(mainview::ShownPreviewPage(view), intro);
    EXPECT_EQ(inode(), written);

    // Another page shown in between (an item's) is replaced.
    testenv::WriteFile(pageFile, "<html><body>item page</body></html>");
    // Taken after the test's own write, so that the change expected below can only be due to the
    // open.
    const ino_t item = inode();
    ASSERT_EQ(view->LoadCatalogFile(first), 1);
    EXPECT_EQ(mainview::ShownPreviewPage(view), intro);
    EXPECT_NE(inode(), item);

    // A new page colour changes the page's bytes: written again.
    const ino_t before = inode();
    // The colour is set by hand and the page is shown directly. Another open could replace the
    // colour with the one from the file.
    view->m_catalog.m_pageColors[0] = 0x123456;
    view->ShowCatalogStartPage();
    const wxString coloured = mainview::ShownPreviewPage(view);
    // The expected text is formed by the same conversion the pages use, since the byte order of
    // the stored colour is that function's matter.
    EXPECT_TRUE(coloured.Contains("bgcolor=\"" + pages::ColorToHtml(0x123456) + "\"")) << coloured;
    EXPECT_NE(inode(), before);
}

// An open over a catalog lets go of every node the view kept of the one
// before (the selection, its category and sub-category, the first category,
// the item before), whether or not the new catalog brings nodes of its own.
TEST_F(CatalogView, AnOpenLetsGoOfEveryNodeOfTheCatalogBefore)
{
    const wxString folder = testenv::NewFolder("kept");
    auto file = [&](const wxString& name) {
        testenv::WriteFile(folder + "/" + name, "picture");
        return folder + "/" + name;
    };
    const StringList items = {
        "Rings\tGold\t" + file("r1.jpg") + "\t\t\tGold Ring",
        "Rings\tSilver\t" + file("s1.jpg") + "\t\t\tSilver Ring",
        "Watches\tSteel\t" + file("w1.jpg") + "\t\t\tDiver",
    };
    const wxString full = WriteItemsCatalog("kept-full.mox", items);
    // A catalog without items offers nothing to select, so no new node can take the place of an
    // old one that was kept by mistake.
    const wxString none = WriteItemsCatalog("kept-none.mox", {});
    // Returns copies of the five members as they are at the moment of the call, so it is called
    // again after each open.
    auto keptOf = [&] {
        return std::vector<wxTreeItemId>{view->m_currentItem, view->m_currentCategoryNode,
                                         view->m_currentSubcategoryNode, view->m_hFirstCategory,
                                         view->m_hPreviousItem};
    };
    // Looks among the direct children for an exact text and gives an invalid id when there is
    // none.
    auto child = [&](const wxTreeItemId& parent, const wxString& text) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = view->GetFirstChild(parent, cookie); c.IsOk(); c = view->GetNextChild(parent, cookie))
            if (view->GetItemText(c) == text)
                return c;
        return wxTreeItemId();
    };
    auto node = [&](const char* category, const char* subcategory, const char* label) {
        return child(child(child(view->GetRootItem(), category), subcategory), label);
    };
    // Selecting an item fills the current item, its category and its sub-category; the item before
    // is set by hand. All five are checked to be valid first, since the later checks for invalid
    // ids would otherwise prove nothing.
    auto holdNodes = [&] {
        view->SelectItem(node("Rings", "Silver", "Silver Ring"));
        view->m_hPreviousItem = node("Watches", "Steel", "Diver");
        for (const wxTreeItemId& id : keptOf())
            ASSERT_TRUE(id.IsOk());
    };

    ASSERT_EQ(view->LoadCatalogFile(full), 1);
    holdNodes();
    ASSERT_EQ(view->LoadCatalogFile(none), 1);
    for (const wxTreeItemId& id : keptOf())
        EXPECT_FALSE(id.IsOk());

    ASSERT_EQ(view->LoadCatalogFile(full), 1);
    holdNodes();
    ASSERT_EQ(view->LoadCatalogFile(full), 1);
    // Only what the new catalog's first selection sets is held.
    const wxTreeItemId rings = child(view->GetRootItem(), "Rings");
    EXPECT_EQ(view->m_hFirstCategory, rings);
    EXPECT_EQ(view->m_currentItem, rings);
    EXPECT_EQ(view->m_currentCategoryNode, rings);
    // With the category itself selected, the current sub-category is its first child, Gold, and no
    // longer the Silver that was held before the open.
    EXPECT_EQ(view->m_currentSubcategoryNode, child(rings, "Gold"));
    EXPECT_FALSE(view->m_hPreviousItem.IsOk());
    EXPECT_EQ(view->GetSelection(), rings);
}

// The records of an open answer every lookup right after it as the plain
// walk over the file's lines does; a failed open after it leaves them so,
// and a merge adds the other file's. The items go in while the index is
// begun: an "Exterior" item adds its property record then, ahead of the
// file's own.
TEST_F(CatalogView, RecordsAnswerAsThePlainWalkRightAfterAnOpen)
{
    // Makes a catalog with a known pattern: categories repeat every 4 items and folders every 3,
    // and item 3 is the single "Exterior" one. Each item brings five settings records and one
    // GENREC record follows, so 120 items give 601 records.
    auto data = [](const char* tag, int items) {
        catalog::CatalogData d;
        static const char* keys[] = {"ItemDesc", "ItemPrice", "Style", "b1", "weblink"};
        for (int i = 0; i < items; ++i) {
            const wxString sub = i == 3 ? wxString("Exterior") : wxString::Format("Folder %d", i % 3);
            const wxString path = wxString::Format("/pics/%s%03d.jpg", tag, i);
            d.items.push_back(wxString::Format("Category %d\t", i % 4) + sub + "\t" + path + "\tk\td\t");
            // The owner is category, sub-category and path joined without a separator, for example
            // "Category 1Folder 1/pics/a001.jpg" for item 1.
            for (const char* key : keys)
                d.settingsRecords.push_back(wxString::Format("Category %d", i % 4) + sub + path + "\tRE\t" + key +
                                            "\tValue of " + key + wxString::Format(" %d", i % 9));
        }
        d.settingsRecords.push_back(wxString("GENREC\tRE\tSearchBK\t") + tag);
        d.propertyRecords.push_back(wxString(tag) + "House\tRE\tm_price\t100");
        // An owner that must not appear among the property names, where only the House entries are
        // expected.
        d.propertyRecords.push_back("987\tno property");
        return d;
    };
    auto write = [](const char* name, const catalog::CatalogData& d) {
        const wxString path = testenv::Root() + "/" + name;
        testenv::WriteFile(path, catalog::WriteCatalog(d));
        return path;
    };
    const catalog::CatalogData first = data("a", 120), second = data("b", 30);
    const wxString firstPath = write("first.mox", first);

    auto& c = view->m_catalog;
    auto expectPlainAnswers = [&](const StringList& settings, const StringList& properties) {
        ASSERT_EQ(c.m_settingsRecords, settings);
        ASSERT_EQ(c.m_propertyRecords, properties);
        // Whole owners stand beside pieces and misses. "/pics/a11" begins the paths a110 to a119,
        // "Value of" occurs in a later field and not in the owner, and "bHouse" has no record
        // until the merge.
        const StringList owners = {"Category 1Folder 1/pics/a001.jpg", "Category 3Exterior/pics/a003.jpg",
                                   "Category 2Folder 2/pics/b014.jpg", "GENREC", "/pics/a11", "aHouse",
                                   "bHouse", "Category 3", "987", "Value of"};
        for (const wxString& owner : owners)
            for (const wxString key : {"ItemPrice", "weblink", "SearchBK", "m_price", "Exterior", ""}) {
                EXPECT_EQ(c.m_settingsRecords.Find(owner, key), records::ScanRecordIndex(settings, owner, key))
                    << owner << " " << key;
                EXPECT_EQ(c.m_propertyRecords.Find(owner, key, records::KeyMatch::Fields),
                          records::ScanRecordIndex(properties, owner, key, records::KeyMatch::Fields))
                    << owner << " " << key;
            }
        // After the merge there are two GENREC records; the open catalog's comes first, so the
        // answer stays "a".
        EXPECT_EQ(GetRecordValue(c.m_settingsRecords, "GENREC", "SearchBK"), "a");
    };

    ASSERT_EQ(view->LoadCatalogFile(firstPath), 1);
    ASSERT_EQ(c.m_propertyRecords.size(), first.propertyRecords.size() + 1);
    // The record made for the Exterior item stands at index 0 because the items are inserted
    // before the file's own property records are added.
    const wxString exterior = c.m_propertyRecords[0];
    EXPECT_TRUE(exterior.StartsWith("Category 3\tRE\tExterior\t")) << exterior;
    StringList properties = {exterior};
    for (const wxString& line : first.propertyRecords)
        properties.push_back(line);
    StringList settings = first.settingsRecords.Strings();
    expectPlainAnswers(settings, properties);
    EXPECT_EQ(c.m_propertyNames, StringList{"aHouse"});
    // The added property record is part of the opening and must not make the catalog look edited.
    EXPECT_FALSE(c.HasUnsavedChanges());

    const wxString bad = testenv::Root() + "/bad.mox";
    testenv::WriteFile(bad, "shopping list\nmilk\n");
    wxTEST_DIALOG(EXPECT_EQ(view->LoadCatalogFile(bad), 0),
                  wxExpectModal<CAlertDialog>("The file " + bad + " is not an MOX item list. The open item list was kept."));
    // The same expected lists as before the failed open: neither the lines nor the answers may
    // have moved.
    expectPlainAnswers(settings, properties);

    c.m_bMergeLoad = 1;
    ASSERT_EQ(view->LoadCatalogFile(write("second.mox", second)), 1);
    // The merge appends the other file's records in their order behind those of the open catalog,
    // so the expected lists grow the same way.
    for (const wxString& line : second.settingsRecords)
        settings.push_back(line);
    for (const wxString& line : second.propertyRecords)
        properties.push_back(line);
    // The other file's "Exterior" item sets the value its category holds.
    properties[0].Replace("/pics/a003.jpg", "/pics/b003.jpg");
    expectPlainAnswers(settings, properties);
    EXPECT_EQ(c.m_propertyNames, (StringList{"aHouse", "bHouse"}));
}

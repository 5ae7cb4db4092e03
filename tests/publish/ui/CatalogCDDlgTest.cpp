// "Create a Catalog CD": with the real writer it makes an image file that
// the test reads back; with a fake writer it shows how the dialog answers
// each event and refusal.
#include "publish/ui/CatalogCDDlg.h"
#include "tests/publish/ui/FakeCDWriter.h"
#include "tests/support/GuiTest.h"
#include "tests/support/IsoReader.h"
#include "tests/support/TestEnv.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include <fcntl.h>
#include <unistd.h>

using guitest::Answer;
using guitest::WithDialogs;

namespace {

const wxString kTitle = "Create a Catalog CD.  Click the X to close the dialog after burning -->";

// A published catalog in its disc-image form: the root files, the Data
// folder's fixed files and two items of 1,000,000 and 500,000 bytes.
struct PublishedCatalog
{
    PublishedCatalog()
    {
        folder = testenv::NewFolder("catalog");
        // Writes a source file and records it twice: as an entry for the dialog, and with its
        // bytes so that a test can compare them with what comes back from the image. The path on
        // the image uses backslashes and may differ from the place on disk, as with Company.html,
        // which lies in CustomCompany but goes to Data.
        auto add = [this](const wxString& imagePath, const wxString& name, const std::string& bytes) {
            const wxString source = folder + "/" + name;
            testenv::WriteFile(source, bytes);
            entries.push_back({imagePath, source});
            contents.emplace_back(imagePath, bytes);
        };
        add("\\cdif.mox", "cache/cdif.mox", "catalog copy");
        add("\\htmView.html", "htmView.html", "<html>view</html>");
        add("\\MoxIntro.jpg", "CustomCompany/MoxIntro.jpg", "intro picture");
        add("\\Autorun.exe", "CustomCompany/Autorun.exe", "#!/bin/sh\n");
        add("\\Autorun.inf", "CustomCompany/Autorun.inf", "[autorun]\n");
        add("\\ICMenu.bmp", "CustomCompany/ICMenu.bmp", "menu picture");
        add("\\Data\\Company.html", "CustomCompany/Company.html", "<html>company</html>");
        add("\\Data\\Company.jpg", "CustomCompany/Company.jpg", "company picture");
        add("\\Data\\ZoomIn.gif", "Data/ZoomIn.gif", "zoom");
        add("\\Data\\ring photo.jpg", "items/ring photo.jpg", std::string(1000000, 'r'));
        add("\\Data\\vase.jpg", "items/vase.jpg", std::string(500000, 'v'));
        // Counts the two items only, 1,000,000 + 500,000. The fixed files are left out of this
        // figure.
        itemBytes = 1500000;
    }

    // Makes the dialog's input, with new, separate folders on every call. The entries callback
    // keeps a pointer to this catalog, so the catalog must outlive any dialog made from the setup;
    // the tests declare it first for that reason.
    CatalogCDSetup Setup(const wxString& company = "Acme")
    {
        CatalogCDSetup s;
        // Runs when the dialog asks, not when the setup is made, and returns a copy of the list as
        // it is at that moment. The counter lets tests check how many times the catalog was asked
        // for.
        s.entries = [this] {
            ++handOvers;
            return entries;
        };
        s.imageSize = itemBytes;
        s.companyName = company;
        s.imageFolder = testenv::NewFolder("documents");
        s.cacheFolder = testenv::NewFolder("cdcache");
        return s;
    }

    wxString folder;
    std::vector<publish::CDImageEntry> entries;
    std::vector<std::pair<wxString, std::string>> contents;
    int64_t itemBytes = 0;
    int handOvers = 0;
};

// Opens the dialog as ShowModal does, with the messages it should show.
template<class... Expect>
void Open(CCatalogCDDlg& dialog, const Expect&... expect)
{
    // Calls the init handler directly, without a modal loop, so the test keeps control and can go
    // on working with the open dialog.
    WithDialogs([&] { dialog.OnInitDialog(); }, expect...);
}

// Presses Create Disc and lets the write run to its end, with the dialogs
// it should show on the way.
template<class... Expect>
void CreateDisc(CCatalogCDDlg& dialog, const Expect&... expect)
{
    WithDialogs([&] {
        dialog.StartDiscWrite();
        // StartDiscWrite returns while the write is still going on, so this waits up to 60 seconds
        // for its end. The wait lies inside WithDialogs because the closing message appears during
        // it.
        EXPECT_TRUE(guitest::WaitFor([&] { return !dialog.IsWriting(); }, 60000));
    }, expect...);
}

// SetSelection changes the shown entry but sends no event, so the choice event is built and sent
// by hand. Without it the dialog would not react to the new drive or speed.
void Choose(wxChoice* choice, int index)
{
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
}

std::vector<wxString> Entries(wxChoice* choice)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        entries.push_back(choice->GetString(i));
    return entries;
}

// Gives null when the dialog has no such window or when it is not a check box, so a wrong id shows
// up as a crash in the calling test.
wxCheckBox* Check(CCatalogCDDlg& d, int id)
{
    return wxDynamicCast(d.FindWindow(id), wxCheckBox);
}

// The fake writer the dialog owns, and the dialog.
struct FakeDialog
{
    // The raw pointer is taken before the ownership moves into the dialog. The prepare function
    // runs before the dialog is built, so changes to the drives or answers are in place by the
    // time the dialog first asks the writer.
    explicit FakeDialog(CatalogCDSetup setup, std::function<void(FakeCDWriter&)> prepare = nullptr)
    {
        auto owned = std::make_unique<FakeCDWriter>();
        writer = owned.get();
        if (prepare)
            prepare(*writer);
        dialog = std::make_unique<CCatalogCDDlg>(nullptr, std::move(setup), std::move(owned));
    }
    // Not owned: it points into the writer that the dialog holds and is valid only as long as the
    // dialog lives.
    FakeCDWriter* writer = nullptr;
    std::unique_ptr<CCatalogCDDlg> dialog;
};

}

TEST(CatalogCDDialog, WritesTheCatalogIntoAnImageFileThatReadsBack)
{
    if (!isoreader::HaveXorriso())
        GTEST_SKIP() << "xorriso is missing (scripts/setup.sh installs it)";
    PublishedCatalog catalog;
    CatalogCDSetup setup = catalog.Setup();
    // Kept because every call of Setup makes a new folder; the file dialog below must start in the
    // one this dialog was given.
    const wxString documents = setup.imageFolder;
    CCatalogCDDlg dialog(nullptr, setup);
    EXPECT_EQ(dialog.GetTitle(), kTitle);
    Open(dialog);
    // The image file drive is there on every machine, last in the list.
    auto* drives = wxDynamicCast(dialog.FindWindow(CCatalogCDDlg::IDC_DRIVE), wxChoice);
    ASSERT_GE(drives->GetCount(), 1u);
    EXPECT_EQ(drives->GetString(drives->GetCount() - 1), "File: ISO image file");
    // Picks the last entry rather than a fixed index, since a machine with real recorders lists
    // them before the image file.
    Choose(drives, int(drives->GetCount()) - 1);
    EXPECT_EQ(Entries(wxDynamicCast(dialog.FindWindow(CCatalogCDDlg::IDC_SPEED), wxChoice)),
              std::vector<wxString>{"Default"});
    EXPECT_EQ(dialog.GetStatus(), "Data Image Size: 3 MB in item list");
    EXPECT_EQ(wxDynamicCast(dialog.FindWindow(CCatalogCDDlg::IDC_VOLUME), wxTextCtrl)->GetValue(), "Acme Catalog");
    EXPECT_TRUE(Check(dialog, CCatalogCDDlg::IDC_JOLIET)->GetValue());

    const wxString image = testenv::NewFolder("images") + "/catalog.iso";
    CreateDisc(dialog,
               Answer<wxFileDialog>([&](wxFileDialog& d) {
                   EXPECT_EQ(d.GetDirectory(), documents);
                   EXPECT_EQ(d.GetFilename(), "Acme Catalog.iso");
                   d.SetPath(image);
                   // The file dialog may take over the new path only after some event handling, so
                   // the answer waits up to 2 seconds until the path reads back. Pressing OK
                   // earlier could return another file.
                   EXPECT_TRUE(guitest::WaitFor([&] { return d.GetPath() == image; }, 2000));
                   return wxID_OK;
               }),
               ExpectMessageBox(CCatalogCDDlg::kComplete));
    EXPECT_EQ(dialog.GetStatus(), "Writing Completed....");
    EXPECT_EQ(dialog.GetTrackBar(), 100);
    EXPECT_EQ(dialog.GetTotalBar(), 100);
    EXPECT_TRUE(dialog.FindWindow(CCatalogCDDlg::IDC_CREATE)->IsEnabled());

    // The Data folder has no entry of its own in the catalog; it exists on the image because files
    // lie in it, so it is added to the expected list by hand.
    std::vector<wxString> expected = {"/Data"};
    for (const auto& entry : catalog.contents) {
        wxString path = entry.first;
        path.Replace("\\", "/");
        expected.push_back(path);
    }
    // The catalog's order is not the listing's order, so the expected paths are sorted before they
    // are compared.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(isoreader::List(image, isoreader::Tree::RockRidge), expected);
    // Both directory trees on the image must name the same files, long names and the space in
    // "ring photo.jpg" included, because a reader uses one or the other.
    EXPECT_EQ(isoreader::List(image, isoreader::Tree::Joliet), expected);
    EXPECT_EQ(isoreader::Mode(image, "/Autorun.exe"), "-rwxr-xr-x");
    const wxString back = testenv::NewFolder("back");
    ASSERT_TRUE(isoreader::Extract(image, back));
    // Compares the bytes of every file, which the listings above cannot do: they show only that
    // the names are there.
    for (const auto& [imagePath, bytes] : catalog.contents) {
        wxString path = imagePath;
        path.Replace("\\", "/");
        EXPECT_EQ(testenv::ReadFile(back + path), bytes) << path;
    }
}

TEST(CatalogCDDialog, ARefusedClickDoesNotDoubleTheEntriesAndDroppedFilesStay)
{
    PublishedCatalog catalog;
    CCatalogCDDlg dialog(nullptr, catalog.Setup());
    Open(dialog);
    auto* drives = wxDynamicCast(dialog.FindWindow(CCatalogCDDlg::IDC_DRIVE), wxChoice);
    Choose(drives, int(drives->GetCount()) - 1);
    const wxString dropped = testenv::NewFolder("dropped") + "/extra.txt";
    testenv::WriteFile(dropped, "extra");
    // The file is dropped before the first click, so it is in the writer's list when the catalog's
    // entries arrive and must survive their removal at the second click.
    dialog.OnDropFiles(wxArrayString(1, &dropped));
    EXPECT_EQ(dialog.Writer().GetFileCount(), 1);
    EXPECT_EQ(dialog.GetFieldText(CCatalogCDDlg::IDC_STATUS2), "Files: 1");
    // The catalog has 11 entries, so 12 files are expected after either click. If the second click
    // did not take the first one's entries out, there would be 12 + 11 = 23.
    const long files = long(catalog.entries.size()) + 1;
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        // Saving the image is refused: no write starts.
        WithDialogs([&] { dialog.StartDiscWrite(); },
                    ChooseFile(wxString(), wxID_CANCEL),
                    ExpectMessageBox(CCatalogCDDlg::kNotStarted));
        EXPECT_EQ(catalog.handOvers, click) << "the catalog is handed over at every click";
        EXPECT_EQ(dialog.Writer().GetFileCount(), files);
        EXPECT_FALSE(dialog.IsWriting());
    }
}

TEST(CatalogCDDialog, SizeCheckShowsTheTotalOrRefusesWhatDoesNotFit)
{
    struct Case
    {
        int64_t itemBytes;
        const char* status;   // nullptr: refused
    };
    // The shown size is more than the items alone: no items give 2 MB, and 648,000,000 bytes give
    // 650 MB, the largest case here that fits. A million bytes more is refused. The last row is
    // above the 32-bit range, so a size cut to 32 bits would show; its int64_t keeps the
    // multiplication itself from overflowing.
    const Case cases[] = {
        {0, "Data Image Size: 2 MB in item list"},
        {1500000, "Data Image Size: 3 MB in item list"},
        {648000000, "Data Image Size: 650 MB in item list"},
        {649000000, nullptr},
        {int64_t(5) * 1000 * 1000 * 1000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemBytes);
        PublishedCatalog catalog;
        CatalogCDSetup setup = catalog.Setup();
        // Replaces only the announced size. The files on disk stay small, so this test covers the
        // arithmetic and the sparse file test covers the reading of sizes.
        setup.imageSize = c.itemBytes;
        FakeDialog fake(setup);
        if (c.status) {
            Open(*fake.dialog);
            EXPECT_EQ(fake.dialog->GetStatus(), c.status);
            EXPECT_EQ(fake.dialog->GetFieldText(CCatalogCDDlg::IDC_STATUS2), "Files: 0");
            EXPECT_EQ(fake.dialog->GetFieldText(CCatalogCDDlg::IDC_STATUS3), "Directories: 0");
        } else {
            // Shown once for the name's check and once for the reset's.
            Open(*fake.dialog, wxExpectModal<CAlertDialog>(CCatalogCDDlg::kTooBig),
                 wxExpectModal<CAlertDialog>(CCatalogCDDlg::kTooBig));
            // A refusal leaves the status line empty but does not lock the dialog: the Create
            // button stays enabled.
            EXPECT_EQ(fake.dialog->GetStatus(), wxString());
            EXPECT_TRUE(fake.dialog->FindWindow(CCatalogCDDlg::IDC_CREATE)->IsEnabled());
        }
        // The allowance is counted once, however often the check runs.
        EXPECT_EQ(fake.dialog->GetImageTotal(), c.itemBytes + publish::kImageAllowance);
    }
}

TEST(CatalogCDDialog, SizeCheckOfSparseItemFilesAtTheLimit)
{
    // The command's total comes from the item files themselves.
    const wxString folder = testenv::NewFolder("sparse");
    // Makes a file of the given length without writing data. ftruncate only sets the length, so
    // where the file system supports sparse files, hundreds of megabytes take up almost no disk
    // space.
    auto sparse = [&](const char* name, off_t size) {
        const wxString path = folder + "/" + name;
        const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return path;
    };
    const wxString fits = sparse("fits.avi", 648000000), over = sparse("over.avi", 649000000);
    PublishedCatalog catalog;
    CatalogCDSetup setup = catalog.Setup();
    setup.imageSize = publish::CatalogImageSize({fits});
    FakeDialog passing(setup);
    Open(*passing.dialog);
    EXPECT_EQ(passing.dialog->GetStatus(), "Data Image Size: 650 MB in item list");
    // Changing the setup here does not touch the first dialog, since FakeDialog took its own copy.
    setup.imageSize = publish::CatalogImageSize({over});
    FakeDialog refused(setup);
    Open(*refused.dialog, wxExpectModal<CAlertDialog>(CCatalogCDDlg::kTooBig),
         wxExpectModal<CAlertDialog>(CCatalogCDDlg::kTooBig));
}

TEST(CatalogCDDialog, VolumeNameComesFromTheCompanyAsTheWriterKeepsIt)
{
    struct Case
    {
        const char* company;
        std::function<wxString(const wxString&)> keep;
        const char* shown;
    };
    // The last row has the writer change the name: "Acme Catalog" becomes "ACME CATALOG" and then,
    // cut to 8 characters, "ACME CAT". The volume box must show that kept name, not the one the
    // dialog sent. Without a company a fixed name is used.
    const Case cases[] = {
        {"Acme", nullptr, "Acme Catalog"},
        {"", nullptr, "New Disc1"},
        {"Acme", [](const wxString& n) { return n.Upper().Left(8); }, "ACME CAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        PublishedCatalog catalog;
        FakeDialog fake(catalog.Setup(c.company), [&](FakeCDWriter& w) {
            if (c.keep)
                w.keepVolume = c.keep;
        });
        Open(*fake.dialog);
        EXPECT_EQ(wxDynamicCast(fake.dialog->FindWindow(CCatalogCDDlg::IDC_VOLUME), wxTextCtrl)->GetValue(),
                  c.shown);
    }
}

TEST(CatalogCDDialog, SpeedListFollowsTheDrivesHighestSpeed)
{
    struct Case
    {
        int maxSpeed;
        std::vector<wxString> entries;
    };
    // The lists start at the drive's highest speed and end at 1x. These rows fit steps of 4 while
    // the speed is above 4, then 2 while it is above 2, then 1: 10 gives 6, 2, 1, and 3 gives 1. A
    // highest speed of 0 means there is nothing to step through, so a single Default entry stands
    // in.
    const Case cases[] = {
        {16, {"16x", "12x", "8x", "4x", "2x", "1x"}},
        {10, {"10x", "6x", "2x", "1x"}},
        {3, {"3x", "1x"}},
        {1, {"1x"}},
        {0, {"Default"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSpeed);
        PublishedCatalog catalog;
        FakeDialog fake(catalog.Setup(), [&](FakeCDWriter& w) { w.drives[0].maxSpeed = c.maxSpeed; });
        Open(*fake.dialog);
        auto* speeds = wxDynamicCast(fake.dialog->FindWindow(CCatalogCDDlg::IDC_SPEED), wxChoice);
        EXPECT_EQ(Entries(speeds), c.entries);
        EXPECT_EQ(speeds->GetSelection(), 0);
        if (c.maxSpeed > 0) {
            // Opening selects the first entry, the fastest, and must send that speed to the writer
            // exactly once.
            EXPECT_EQ(fake.writer->Count("SetWriteSpeed " + std::to_string(c.maxSpeed)), 1u);
            Choose(speeds, int(speeds->GetCount()) - 1);
            EXPECT_EQ(fake.writer->calls.back(), "SetWriteSpeed 1");
        } else {
            // Choosing Default on purpose must also send nothing, so the check covers both the
            // opening and the choice.
            Choose(speeds, 0);
            EXPECT_TRUE(fake.writer->CallsFrom("SetWriteSpeed").empty()) << "Default sends no speed";
        }
    }
}

TEST(CatalogCDDialog, OpeningAsksTheWriterInOrder)
{
    PublishedCatalog catalog;
    // Adds a second recorder that is slower, at 4, and has no burn proof, so that changing drives
    // has a visible effect on both the speed and the check box.
    FakeDialog fake(catalog.Setup(), [](FakeCDWriter& w) {
        w.drives.push_back({"/dev/sr1", "OTHER", "Slow One", 4, false, true});
    });
    Open(*fake.dialog);
    auto* drives = wxDynamicCast(fake.dialog->FindWindow(CCatalogCDDlg::IDC_DRIVE), wxChoice);
    EXPECT_EQ(Entries(drives), (std::vector<wxString>{"/dev/sr0: VENDOR Recorder 52", "/dev/sr1: OTHER Slow One"}));
    // Compares the complete list of calls, so an extra or repeated call fails as well. The drive
    // is selected before its speed is set, and the items are cleared before the volume is named.
    EXPECT_EQ(fake.writer->calls, (std::vector<std::string>{"SelectDrive 0", "SetWriteSpeed 16", "ClearAllItems",
                                                             "SetVolumeName Acme Catalog"}));
    auto* burnProof = Check(*fake.dialog, CCatalogCDDlg::IDC_BURNPROOF);
    EXPECT_TRUE(burnProof->IsEnabled());
    EXPECT_TRUE(burnProof->GetValue());
    Choose(drives, 1);
    // With a drive that lacks the feature the box is both disabled and unticked, so no stale tick
    // is left over from the first drive.
    EXPECT_FALSE(burnProof->IsEnabled());
    EXPECT_FALSE(burnProof->GetValue());
    EXPECT_EQ(fake.writer->CallsFrom("SelectDrive 1"), (std::vector<std::string>{"SelectDrive 1", "SetWriteSpeed 4"}));
}

TEST(CatalogCDDialog, CreateDiscHandsTheFilesOverThenSetsTheOptionsInOrder)
{
    PublishedCatalog catalog;
    FakeDialog fake(catalog.Setup());
    Open(*fake.dialog);
    // Finalize and cache are ticked and the volume is renamed after opening, so the expected calls
    // below show that the click uses the boxes as they stand at that moment.
    Check(*fake.dialog, CCatalogCDDlg::IDC_FINALIZE)->SetValue(true);
    Check(*fake.dialog, CCatalogCDDlg::IDC_CACHE)->SetValue(true);
    wxDynamicCast(fake.dialog->FindWindow(CCatalogCDDlg::IDC_VOLUME), wxTextCtrl)->SetValue("Spring Sale");
    // Drops the calls made while opening, so that the comparison below covers the click alone.
    fake.writer->calls.clear();
    fake.dialog->StartDiscWrite();
    std::vector<std::string> expected;
    for (const publish::CDImageEntry& e : catalog.entries)
        expected.push_back("AddFile " + std::string(e.imagePath.utf8_str()));
    // The files go over first, then the disc is checked, then the options are set, and StartWrite
    // comes last, since an option set after the start would come too late for the write. The test
    // write box was left alone and so sends 0.
    for (const char* c : {"IsMediaReady", "SetWriteValue7 1", "SetFinalizeDisc 1", "SetWriteFlag5 1", "SetJoliet 1",
                          "SetVolumeName Spring Sale", "SetTestWrite 0", "SetCacheImage 1", "SetBurnProof 1",
                          "StartWrite"})
        expected.push_back(c);
    EXPECT_EQ(fake.writer->calls, expected);
    // While it writes, a second click does nothing.
    EXPECT_TRUE(fake.dialog->IsWriting());
    EXPECT_FALSE(fake.dialog->FindWindow(CCatalogCDDlg::IDC_CREATE)->IsEnabled());
    fake.dialog->StartDiscWrite();
    EXPECT_EQ(fake.writer->Count("StartWrite"), 1u);
    // The ignored click must not ask for the catalog either, so the count stays at the 1 from the
    // first click.
    EXPECT_EQ(catalog.handOvers, 1);
    // Cancel CD Burn cancels it.
    WithDialogs([&] {
        fake.dialog->OnCancelWrite();
        EXPECT_TRUE(guitest::WaitFor([&] { return !fake.dialog->IsWriting(); }, 5000));
    });
    EXPECT_EQ(fake.dialog->GetStatus(), "Writing Cancelled....");
    EXPECT_TRUE(fake.dialog->FindWindow(CCatalogCDDlg::IDC_CREATE)->IsEnabled());
    // The next click takes the last click's entries out first.
    fake.writer->calls.clear();
    fake.dialog->StartDiscWrite();
    // One removal is checked by name, and the file count below covers the rest: the list is back
    // at 11 entries instead of 22.
    EXPECT_EQ(fake.writer->Count("RemoveItem \\cdif.mox"), 1u);
    EXPECT_EQ(fake.writer->files.size(), catalog.entries.size());
}

TEST(CatalogCDDialog, RefusalsStopTheWriteWithTheirMessage)
{
    struct Case
    {
        const char* why;
        std::function<void(FakeCDWriter&)> prepare;
        wxString openMessage;   // "" when opening shows none
        wxString message;
    };
    // Only the missing recorder already shows a message on opening. A drive that refuses to be
    // selected stays silent until the click, which then gives the same answer as having no drive
    // at all.
    const Case cases[] = {
        {"no recorder", [](FakeCDWriter& w) { w.drives.clear(); }, CCatalogCDDlg::kNoDrives,
         CCatalogCDDlg::kNoDriveSelected},
        {"drive refused", [](FakeCDWriter& w) { w.drives[0].selectable = false; }, "",
         CCatalogCDDlg::kNoDriveSelected},
        {"no disc", [](FakeCDWriter& w) { w.mediaReady = false; }, "", CCatalogCDDlg::kInsertMedia},
        {"start refused", [](FakeCDWriter& w) { w.startResult = false; }, "", CCatalogCDDlg::kNotStarted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PublishedCatalog catalog;
        FakeDialog fake(catalog.Setup(), c.prepare);
        if (c.openMessage.empty())
            Open(*fake.dialog);
        else
            Open(*fake.dialog, ExpectMessageBox(c.openMessage));
        WithDialogs([&] { fake.dialog->StartDiscWrite(); }, ExpectMessageBox(c.message));
        // The catalog was handed over before any check.
        EXPECT_EQ(catalog.handOvers, 1);
        // The entries stay in the writer after a refusal. That is why a later click has to take
        // them out before it adds them again.
        EXPECT_EQ(fake.writer->files.size(), catalog.entries.size());
        EXPECT_FALSE(fake.dialog->IsWriting());
    }
}

TEST(CatalogCDDialog, EventsMoveTheBarsAndTheStatus)
{
    PublishedCatalog catalog;
    FakeDialog fake(catalog.Setup());
    FakeCDWriter& w = *fake.writer;
    CCatalogCDDlg& d = *fake.dialog;
    Open(d);
    d.StartDiscWrite();
    // Fires one event and has it delivered at once, so the checks after each call see its effect
    // without waiting.
    auto deliver = [&](std::function<void(CDWriterEvents&)> event) {
        w.Fire(std::move(event));
        w.DeliverEvents();
    };
    deliver([](CDWriterEvents& e) { e.WritePreparing(); });
    EXPECT_EQ(d.GetStatus(), "Preparing to Write....");
    // Progress before any track size: the bars stay at 0.
    deliver([](CDWriterEvents& e) { e.WriteProgress(1, 5000, 7); });
    EXPECT_EQ(d.GetTrackBar(), 0);
    EXPECT_EQ(d.GetTotalBar(), 0);
    // The last argument of the progress event is the drive buffer's fill, shown with at least two
    // digits: 7 becomes 07%.
    EXPECT_EQ(d.GetFieldText(CCatalogCDDlg::IDC_DRIVEBUFFER), "Drive Buffer: 07%");
    EXPECT_EQ(d.GetStatus(), "Writing Track #01....");
    deliver([](CDWriterEvents& e) { e.TrackStarting(1, 1000); });
    // 290 of the track's 1,000 gives 29. With a single track so far, the total bar shows the same
    // figure.
    deliver([](CDWriterEvents& e) { e.WriteProgress(1, 290, 55); });
    EXPECT_EQ(d.GetTrackBar(), 29);
    EXPECT_EQ(d.GetTotalBar(), 29);
    // A second track of a write prepared with one: the total passes 100
    // and the bar shows its end.
    deliver([](CDWriterEvents& e) { e.TrackStarting(2, 1000); });
    deliver([](CDWriterEvents& e) { e.WriteProgress(2, 500, 55); });
    EXPECT_EQ(d.GetTrackBar(), 50);
    EXPECT_EQ(d.GetTotalBar(), 100);
    EXPECT_EQ(d.GetStatus(), "Writing Track #02....");
    deliver([](CDWriterEvents& e) { e.ReadBufferChanged(42); });
    EXPECT_EQ(d.GetFieldText(CCatalogCDDlg::IDC_READBUFFER), "Read Buffer:  42%");
    deliver([](CDWriterEvents& e) { e.TrackCaching(1, 4000); });
    // 2,000 of the 4,000 announced by the caching event before it gives 50%.
    deliver([](CDWriterEvents& e) { e.CacheProgress(2000); });
    EXPECT_EQ(d.GetStatus(), "Caching Track - 50%");
    deliver([](CDWriterEvents& e) { e.FileReading(12); });
    EXPECT_EQ(d.GetFieldText(CCatalogCDDlg::IDC_STATUS2), "Reading File...12");
    // With false as the last argument the status must stay as the caching left it; with true, the
    // next event shows the file name, without its folder.
    deliver([](CDWriterEvents& e) { e.ItemAdding("\\Data", "ring.jpg", false); });
    EXPECT_EQ(d.GetStatus(), "Caching Track - 50%");
    deliver([](CDWriterEvents& e) { e.ItemAdding("\\Data", "ring.jpg", true); });
    EXPECT_EQ(d.GetStatus(), "Adding....ring.jpg");
    struct Status
    {
        std::function<void(CDWriterEvents&)> event;
        const char* status;
    };
    const Status statuses[] = {
        {[](CDWriterEvents& e) { e.DirectoriesCreating(); }, "Creating Directories...."},
        {[](CDWriterEvents& e) { e.TrackClosing(1); }, "Closing Track...."},
        {[](CDWriterEvents& e) { e.SessionClosing(); }, "Closing Session...."},
        {[](CDWriterEvents& e) { e.DiscClosing(); }, "Closing Disc...."},
        {[](CDWriterEvents& e) { e.FileError(3, "x"); }, "File Error Not Implemented In This Version.."},
    };
    for (const Status& s : statuses) {
        deliver(s.event);
        EXPECT_EQ(d.GetStatus(), s.status);
    }
    // A write error ends the write with its message.
    WithDialogs([&] {
        // The wait stands inside WithDialogs because the error message comes up while the write is
        // being ended.
        w.Finish([](CDWriterEvents& e) { e.WriteError(1, 2); });
        EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsWriting(); }, 5000));
    }, ExpectMessageBox(CCatalogCDDlg::kWriteError));
    EXPECT_EQ(d.GetStatus(), "A Write Error occurred..");
    // After an error the disc is not ejected, unlike after a completed real write.
    EXPECT_EQ(w.Count("EjectDisc"), 0u);
}

TEST(CatalogCDDialog, ACompletedWriteEjectsTheDiscUnlessItWasATest)
{
    for (bool test : {false, true}) {
        SCOPED_TRACE(test ? "test write" : "real write");
        PublishedCatalog catalog;
        FakeDialog fake(catalog.Setup());
        Open(*fake.dialog);
        // SetValue sends no event, so the dialog has to read the box itself to know that this is a
        // test write.
        Check(*fake.dialog, CCatalogCDDlg::IDC_TESTWRITE)->SetValue(test);
        fake.dialog->StartDiscWrite();
        fake.writer->calls.clear();
        WithDialogs([&] {
            fake.writer->Finish([](CDWriterEvents& e) { e.WriteCompleted(); });
            EXPECT_TRUE(guitest::WaitFor([&] { return !fake.dialog->IsWriting(); }, 5000));
        }, Answer<wxMessageDialog>([&](wxMessageDialog& box) {
            EXPECT_EQ(box.GetMessage(), CCatalogCDDlg::kComplete);
            EXPECT_EQ(fake.writer->Count("EjectDisc"), 0u) << "the disc comes out after the message";
            return wxID_OK;
        }));
        EXPECT_EQ(fake.dialog->GetStatus(), "Writing Completed....");
        EXPECT_EQ(fake.writer->Count("EjectDisc"), test ? 0u : 1u);
    }
}

TEST(CatalogCDDialog, ReplaceQuestionAnswersYesOrNo)
{
    for (int answer : {wxID_YES, wxID_NO}) {
        PublishedCatalog catalog;
        FakeDialog fake(catalog.Setup());
        Open(*fake.dialog);
        // Starts as the opposite of the expected answer, so the test fails if the question is
        // never delivered instead of passing by chance.
        bool replace = answer != wxID_YES;
        WithDialogs([&] {
            // The event writes to a local variable through a reference, so it has to be delivered
            // before this block ends. The question needs its answer as a return value, which is
            // why the message box opens inside the delivery.
            fake.writer->Fire([&](CDWriterEvents& e) { replace = e.ReplaceFileQuery("\\old.jpg", "/new/old.jpg"); });
            fake.writer->DeliverEvents();
        }, ExpectMessageBox("Imported file from the last session on this disc: \n\\old.jpg\nWould you like to "
                            "replace it with: \n/new/old.jpg",
                            answer));
        EXPECT_EQ(replace, answer == wxID_YES);
    }
}

TEST(CatalogCDDialog, DroppedFilesAndFoldersGoToTheRootOfTheImage)
{
    PublishedCatalog catalog;
    FakeDialog fake(catalog.Setup());
    Open(*fake.dialog);
    const wxString folder = testenv::NewFolder("drop");
    testenv::WriteFile(folder + "/notes.txt", "n");
    testenv::WriteFile(folder + "/pictures/p.jpg", "p");
    fake.writer->calls.clear();
    wxArrayString paths;
    paths.Add(folder + "/notes.txt");
    paths.Add(folder + "/pictures");
    fake.dialog->OnDropFiles(paths);
    // A file is added by its name alone, while a folder goes over as one call with a *.* pattern
    // instead of file by file. The root is listed once at the end, after both have been added.
    EXPECT_EQ(fake.writer->calls,
              (std::vector<std::string>{"AddFile \\notes.txt",
                                        "AddDirectory \\pictures " + std::string((folder + "/pictures/*.*").utf8_str()),
                                        "ListDirectory \\"}));
    EXPECT_EQ(fake.dialog->GetFieldText(CCatalogCDDlg::IDC_STATUS2), "Files: 2");
    EXPECT_EQ(fake.dialog->GetStatus(), "Data Image Size: 3 MB in item list");
}

TEST(CatalogCDDialog, TwoEntriesForOnePlaceKeepTheFirstAndWarn)
{
    PublishedCatalog catalog;
    const wxString other = catalog.folder + "/other/vase.jpg";
    testenv::WriteFile(other, "another vase");
    // Added after the catalog was built, as a 12th entry with the same image path as the vase but
    // another source file. The callback reads the list at the click, so it is included.
    catalog.entries.push_back({"\\Data\\vase.jpg", other});
    FakeDialog fake(catalog.Setup());
    Open(*fake.dialog);
    WithDialogs([&] { fake.dialog->StartDiscWrite(); },
                wxExpectModal<CAlertDialog>(
                    "These files have the same name as a file already on the CD and were left out:\nvase.jpg"));
    EXPECT_EQ(fake.writer->files.size(), catalog.entries.size() - 1);
    // The second file must not reach the writer at all: the dialog itself finds the double, and
    // only one AddFile call is made for that path.
    EXPECT_EQ(fake.writer->Count("AddFile \\Data\\vase.jpg"), 1u);
}

TEST(CatalogCDDialog, TheCloseBoxDuringAWriteCancelsItAndEndsTheDialog)
{
    PublishedCatalog catalog;
    FakeDialog fake(catalog.Setup());
    CCatalogCDDlg& d = *fake.dialog;
    Open(d);
    d.StartDiscWrite();
    ASSERT_TRUE(d.IsWriting());
    // Resets the code so that the wxID_CANCEL checked below can only come from this close.
    d.SetReturnCode(0);
    d.Close();
    EXPECT_EQ(d.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(fake.writer->Count("CancelWrite"), 1u);
    // Checked right after Close, with no waiting: the write must be over by the time the close
    // returns, because the writer goes away together with the dialog.
    EXPECT_FALSE(fake.writer->running);
    EXPECT_FALSE(d.IsWriting());
    EXPECT_TRUE(d.FindWindow(CCatalogCDDlg::IDC_CREATE)->IsEnabled());
    // File > Exit closes it as well.
    d.SetReturnCode(0);
    // No write is running any more, so the menu takes the plain way out and must set the same
    // return code.
    wxCommandEvent exit(wxEVT_MENU, CCatalogCDDlg::ID_EXIT);
    d.ProcessWindowEvent(exit);
    EXPECT_EQ(d.GetReturnCode(), wxID_CANCEL);
}

TEST(CatalogCDDialog, ClosingDuringARealWriteLeavesNoImage)
{
    // A large item, so that the write is still running when the dialog goes.
    PublishedCatalog catalog;
    const wxString big = catalog.folder + "/items/big.avi";
    const int fd = ::open(big.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // 1000 MiB, made by setting the length only. That is more than the size check would accept,
    // but the setup still announces the two small items, so the dialog opens without a warning and
    // the write can start.
    ASSERT_EQ(::ftruncate(fd, off_t(1000) * 1024 * 1024), 0);
    ::close(fd);
    catalog.entries.push_back({"\\Data\\big.avi", big});
    const wxString images = testenv::NewFolder("images");
    CCatalogCDDlg dialog(nullptr, catalog.Setup());
    Open(dialog);
    auto* drives = wxDynamicCast(dialog.FindWindow(CCatalogCDDlg::IDC_DRIVE), wxChoice);
    Choose(drives, int(drives->GetCount()) - 1);
    // CreateDisc is not used here, because it would wait for the write to end; this returns with
    // the write still running.
    WithDialogs([&] { dialog.StartDiscWrite(); }, ChooseFile(images + "/big.iso"));
    ASSERT_TRUE(dialog.IsWriting());
    // Waits until the bar has moved, so that the image is really being written when the dialog
    // closes. The second condition ends the wait early if the write stops by itself, and the check
    // after it reports that case separately.
    ASSERT_TRUE(guitest::WaitFor([&] { return dialog.GetTrackBar() > 0 || !dialog.IsWriting(); }));
    ASSERT_TRUE(dialog.IsWriting()) << "the write ended before the test could close the dialog";
    dialog.SetReturnCode(0);
    dialog.Close();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_FALSE(dialog.IsWriting());
    wxArrayString left;
    // Hidden files are listed too, so a partial image kept under a dot name would also be found.
    wxDir::GetAllFiles(images, &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(left.size(), 0u) << "no image, whole or part";
}

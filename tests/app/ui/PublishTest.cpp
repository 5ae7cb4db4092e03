// Publishing the catalog into a folder, the Publish chooser, the wizard
// hub's publish step, the introduction screen, the title template command
// and the preference sheet, each sent to the frame as a click sends it and
// its dialogs answered as a user answers them.
#include "app/Globals.h"
#include "app/ui/CommandIds.h"
#include "catalog/ItemRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/Decision.h"
#include "catalog/ui/RepDia.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/ImportSelect.h"
#include "items/ui/IntroBoxCD.h"
#include "items/ui/PublishDia.h"
#include "items/ui/TempSelectDia.h"
#include "items/ui/WizContinue.h"
#include "pages/ui/HTImage.h"
#include "publish/CatalogImport.h"
#include "publish/PublishFolder.h"
#include "publish/PublishLayout.h"
#include "publish/ui/CatalogCDDlg.h"
#include "publish/ui/CatalogOnCd.h"
#include "publish/ui/PrefMain.h"
#include "publish/ui/PublishToFolder.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/ItemEntryDialogs.h"
#include "tests/support/IsoReader.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

#include <sys/stat.h>

#include <set>

using guitest::Answer;
using guitest::Press;

namespace {

// The names directly inside a folder, files and subfolders alike, without "." and "..". A set
// makes the comparison independent of directory order, while an extra or missing entry still fails
// it.
std::set<wxString> Listing(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

// The permission bits of a path, or -1 when stat fails. The mask drops the file type, so a regular
// file with mode 0100755 gives 0755.
int Mode(const wxString& path)
{
    struct stat info {};
    return stat(path.utf8_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// The options dialog closed with OK, as the user leaves it.
Answer<CIntroBoxCD> KeepOptions()
{
    return Answer<CIntroBoxCD>([](CIntroBoxCD&) { return wxID_OK; });
}

// The destination typed into the folder dialog, then Next.
Answer<CImportSelect> Destination(const wxString& folder, const wxString& shown = "-")
{
    return Answer<CImportSelect>([folder, shown](CImportSelect& d) {
        EXPECT_EQ(d.GetTitle(), "Select the destination directory to create the Catalog.");
        // "-" means that the opening text is not checked. An empty string is a real expectation:
        // the box must open empty.
        if (shown != "-") {
            EXPECT_EQ(d.m_folderEdit->GetValue(), shown);
        }
        d.m_folderEdit->SetValue(folder);
        Press(d, wxID_OK);
        return wxID_OK;
    });
}

Answer<CImportSelect> CancelDestination()
{
    return Answer<CImportSelect>([](CImportSelect&) { return wxID_CANCEL; });
}

// Base fixture of the publishing, CD, introduction, preference and import tests. MakeFixture fills
// the catalog and remembers the source paths, a command publishes them, and
// ExpectTheFixturePublished compares the result with those sources, so MakeFixture must come
// first.
class PublishTest : public FrameTest
{
protected:
    wxString FolderName() const override { return "publish"; }

    void SetUp() override
    {
        FrameTest::SetUp();
        // The cache goes to a folder of the test's own, and title and video start out unset, so a
        // test that skips MakeFixture sees neither.
        view->m_profile.m_cdCachePath = testenv::NewFolder("cache");
        view->m_profile.m_titleScreen.clear();
        view->m_profile.m_videoFile.clear();
    }

    // Writes a JPEG 16 pixels high and returns its path. The images have no drawn content, so the
    // width is what makes two files differ: Front.jpg at 40 and ring.jpg at 24 cannot be mistaken
    // for each other in a byte comparison.
    wxString Picture(const wxString& name, int width = 24)
    {
        const wxString path = folder + "/" + name;
        EXPECT_TRUE(wxImage(width, 16).SaveFile(path, wxBITMAP_TYPE_JPEG));
        return path;
    }

    // The fixture: a title picture, a QuickTime video, a picture item and a
    // PDF item.
    void MakeFixture()
    {
        title = Picture("Front.jpg", 40);
        video = File("tour.mov");
        ring = Picture("ring.jpg");
        deed = File("deed.pdf");
        view->m_profile.m_titleScreen = title;
        view->m_profile.m_videoFile = video;
        // The ring is added before the deed, and later checks rely on that order for items 0 and
        // 1. A failed assertion here leaves this helper but does not end the test that called it.
        ASSERT_TRUE(view->AddItem("Rings", "Gold", ring, wxString(), "ring", "A ring").IsOk());
        ASSERT_TRUE(view->AddItem("Papers", "Deeds", deed, wxString(), "deed", "A deed").IsOk());
    }

    // 32954 answered through to its completion message.
    void PublishThroughTheMenu(const wxString& destination)
    {
        // The order is fixed: warning, start-up options, destination, completion. The last message
        // is built from the destination, so publishing into another folder would not match it.
        guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                             wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                             Destination(destination),
                             wxExpectModal<CAlertDialog>(publish::CompletionMessage(destination)));
    }

    void ExpectTheFixturePublished(const wxString& out)
    {
        // An exact comparison, so a stray file fails as well as a missing one.
        EXPECT_EQ(Listing(out), (std::set<wxString>{"cdif.mox", "htmView.html", "MoxIntro.jpg", "yol.exe",
                                                     "ICMenu.bmp", "Data"}));
        // Item files, the video and the supplied pictures share one flat Data folder. The title
        // picture is there under its own name and once more at the top as MoxIntro.jpg.
        EXPECT_EQ(Listing(out + "/Data"),
                  (std::set<wxString>{
                      "Company.html", "Company.jpg", "platemedia.jpg", "plateother.jpg", "platepdf.jpg",
                      "plateword.jpg", "plateexe.jpg", "platezip.jpg", "Media1", "tour.mov", "ZoomIn.gif",
                      "ZoomOut.gif", "ZoomIn.bmp", "ZoomOut.bmp", "Change.gif", "Detail.gif", "FirstPage.jpg",
                      "LastPage.jpg", "NextPage.jpg", "PrevPage.jpg", "PageIndex.jpg", "SOFBLUE1.jpg",
                      "SOFBLUE2.jpg", "SOFBLUE3.jpg", "SOFGOLDPRODLST.jpg", "addcart1.jpg", "addcart2.jpg",
                      "blank.jpg", "Front.jpg", "ring.jpg", "deed.pdf"}));
        EXPECT_EQ(testenv::ReadFile(out + "/MoxIntro.jpg"), testenv::ReadFile(title));
        EXPECT_EQ(testenv::ReadFile(out + "/Data/ring.jpg"), testenv::ReadFile(ring));
        wxString reason;
        // The published list is read back with the catalog's own reader; the reason is shown if
        // that fails.
        const catalog::ReadResult back = catalog::ReadCatalogFile(out + "/cdif.mox", reason);
        ASSERT_EQ(back.status, catalog::ReadStatus::Ok) << reason;
        ASSERT_EQ(back.data.items.size(), 2u);
        // Fields count from 0, so 2 is the path after category and subcategory. The absolute
        // source path has become one relative to the published folder, with a backslash, so the
        // folder can be moved.
        EXPECT_EQ(itemrec::GetRecordField(back.data.items[0], 2), "Data\\ring.jpg");
        EXPECT_EQ(itemrec::GetRecordField(back.data.items[1], 2), "Data\\deed.pdf");
        EXPECT_EQ(testenv::ReadFile(out + "/yol.exe"), testenv::ReadFile(publish::ViewerProgramPath()));
        // Without the execute bits the viewer could not be started from the folder.
        EXPECT_EQ(Mode(out + "/yol.exe"), 0755);
    }

    wxString title, video, ring, deed;
};

TEST_F(PublishTest, HardDriveCommandPublishesTheFixtureAndASecondRunReplacesNothing)
{
    MakeFixture();
    // The menu state is brought up to date before it is read.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CmdId(ID_CATALOG_ON_HARD_DRIVE)));
    const wxString out = folder + "/published";
    PublishThroughTheMenu(out);
    ExpectTheFixturePublished(out);

    // The marker stands in for a file from an earlier run. The second run goes through the same
    // dialogs to the same completion message, yet leaves the marker in place.
    testenv::WriteFile(out + "/htmView.html", "OLD");
    PublishThroughTheMenu(out);
    EXPECT_EQ(testenv::ReadFile(out + "/htmView.html"), "OLD");
}

TEST_F(PublishTest, TheChoosersHardDriveButtonPublishesAndReturnsToIt)
{
    MakeFixture();
    const wxString out = folder + "/chosen";
    // The chooser is answered once and stays open through both presses. The answers after it
    // belong to the dialogs those presses open: a full run first, then one cancelled at the
    // destination.
    guitest::WithDialogs([&] { Command(ID_BURN_CATALOG_CD); },
                         Answer<CPublishDia>([](CPublishDia& d) {
                             EXPECT_TRUE(d.FindWindow(CPublishDia::IDC_CD)->IsEnabled());
                             EXPECT_TRUE(d.FindWindow(CPublishDia::IDC_HTML)->IsEnabled());
                             Press(d, CPublishDia::IDC_HARDDRIVE);
                             // Cancelling inside an output comes back here.
                             Press(d, CPublishDia::IDC_HARDDRIVE);
                             return wxID_CANCEL;
                         }),
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Destination(out), wxExpectModal<CAlertDialog>(publish::CompletionMessage(out)),
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         CancelDestination());
    // The cancelled second run leaves the folder as the first one made it.
    ExpectTheFixturePublished(out);
}

TEST_F(PublishTest, RefusedFoldersAreAskedForAgainShowingTheRefusedPath)
{
    MakeFixture();
    const wxString out = folder + "/again";
    // Each refusal leads back to the folder dialog with the refused text in it. The box opens
    // empty and gets a path ending in a slash, which is refused; it returns showing that path, is
    // emptied and refused again, and Cancel ends the loop.
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Destination(out + "/", ""),
                         wxExpectModal<CAlertDialog>(publish::kDriveRootRefusal),
                         Destination("", out + "/"),
                         wxExpectModal<CAlertDialog>(publish::kEmptyFolderRefusal),
                         CancelDestination());
    // The refusals come before anything is created on disk.
    EXPECT_FALSE(wxDirExists(out));
}

TEST_F(PublishTest, TheStartUpOptionsStayWhenTheirDialogIsEscapedAndChangeWithOk)
{
    MakeFixture();
    view->m_profile.m_bIndexMessageOnCd = 1;
    view->m_profile.m_bViewerFullScreen = 0;
    // Both variants change the same two boxes, and the way the dialog is closed is the single
    // difference. The first check also shows that the box opens with the profile's value.
    auto options = [](bool escape) {
        return Answer<CIntroBoxCD>([escape](CIntroBoxCD& d) {
            EXPECT_TRUE(static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_INDEXMESSAGE))->GetValue());
            static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_FULLSCREEN))->SetValue(true);
            static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_INDEXMESSAGE))->SetValue(false);
            if (escape)
                return wxID_CANCEL;
            // Pressing OK moves the boxes into the profile; the escape branch above returns
            // without doing so.
            Press(d, wxID_OK);
            return wxID_OK;
        });
    };
    // The destination is cancelled in both runs, so the settings are decided by the options dialog
    // and not by a finished publish.
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), options(true),
                         CancelDestination());
    EXPECT_EQ(view->m_profile.m_bIndexMessageOnCd, 1);
    EXPECT_EQ(view->m_profile.m_bViewerFullScreen, 0);
    // OK changes them, and the copy carries them, even when the folder is
    // then cancelled.
    view->m_profile.m_bIndexMessageOnCd = 1;
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), options(false),
                         CancelDestination());
    // Both settings are swapped against their starting values, so neither can pass by having
    // stayed as it was.
    EXPECT_EQ(view->m_profile.m_bIndexMessageOnCd, 0);
    EXPECT_EQ(view->m_profile.m_bViewerFullScreen, 1);
}

TEST_F(PublishTest, AnEmptyCatalogMakesTheDataFolderAndSaysNothing)
{
    const wxString out = folder + "/empty";
    // No completion message is scripted: with no items the command ends silently after the
    // destination.
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Destination(out));
    // The Data folder is made before the lack of items ends the run, so it is there but empty.
    EXPECT_EQ(Listing(out), std::set<wxString>{"Data"});
    EXPECT_TRUE(Listing(out + "/Data").empty());
}

TEST_F(PublishTest, MissingItemFilesAndSharedNamesAreToldNotHidden)
{
    MakeFixture();
    // A second folder is needed for another file of the same name, ring.jpg. At 8 by 8 pixels its
    // bytes differ from the first one's.
    const wxString other = testenv::NewFolder("other");
    ASSERT_TRUE(wxImage(8, 8).SaveFile(other + "/ring.jpg", wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(view->AddItem("Rings", "Silver", other + "/ring.jpg", wxString(), "", "").IsOk());
    // The file is removed after the item was added, so the catalog still points to it when
    // publishing looks for it.
    ASSERT_TRUE(wxRemoveFile(deed));
    const wxString out = folder + "/partial";
    // One group of two source paths that want the same name in Data, in the order their items were
    // added.
    const std::vector<StringList> shared = {{ring, other + "/ring.jpg"}};
    // The shared names are told first, then a report takes the place of the completion message and
    // names the missing deed.
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Destination(out),
                         wxExpectModal<CAlertDialog>(publish::SharedNamesWarning(shared)),
                         Answer<CRepDia>([&](CRepDia& d) {
                             EXPECT_TRUE(d.m_reportText.Contains(deed)) << d.m_reportText;
                             EXPECT_FALSE(d.m_reportText.Contains("Your Preview Catalog is complete"));
                             return wxID_OK;
                         }));
    // The first of the two rings is the one published.
    EXPECT_EQ(testenv::ReadFile(out + "/Data/ring.jpg"), testenv::ReadFile(ring));
}

TEST_F(PublishTest, AFolderThatCannotBeMadeIsRefusedSayingWhy)
{
    MakeFixture();
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // whatever rights the test runs with.
    testenv::WriteFile(folder + "/plainfile", "x");
    const wxString out = folder + "/plainfile/catalog";
    // The alert ends the command: no second folder dialog is scripted, unlike after the refusals
    // of an empty path or one ending in a slash.
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Answer<CImportSelect>([&](CImportSelect& d) {
                             d.m_folderEdit->SetValue(out);
                             Press(d, wxID_OK);
                             return wxID_OK;
                         }),
                         Answer<CAlertDialog>([&](CAlertDialog& d) {
                             // The wording is left open, but the message has to name the folder
                             // that could not be made.
                             EXPECT_TRUE(d.m_message.Contains(out)) << d.m_message;
                             return wxID_OK;
                         }));
}

TEST_F(PublishTest, TheWizardHubsPublishStepOpensTheChooser)
{
    // The hub comes back after the chooser is closed, so it appears twice in the list, and its
    // Exit button is what ends the loop.
    guitest::WithDialogs([&] { Command(ID_CONTINUE_WIZARD); },
                         Answer<CWizContinue>([](CWizContinue& d) {
                             EXPECT_TRUE(d.FindWindow(CWizContinue::IDC_MAKECD)->IsEnabled());
                             Press(d, CWizContinue::IDC_MAKECD);
                             return wxID_OK;
                         }),
                         Answer<CPublishDia>([](CPublishDia&) { return wxID_CANCEL; }),
                         Answer<CWizContinue>([](CWizContinue& d) {
                             Press(d, CWizContinue::IDC_EXIT);
                             return wxID_CANCEL;
                         }));
}

TEST_F(PublishTest, TitleTemplateCommandStoresTheChosenTemplate)
{
    // Starts from a value other than the one picked, so the final 4 shows that the choice was
    // stored.
    view->m_profile.m_titleTemplateIndex = 0;
    guitest::WithDialogs([&] { Command(ID_SELECT_TITLE_TEMPLATE); },
                         Answer<CTempSelectDia>([](CTempSelectDia& d) {
                             // SetSelection sends no event, so the choice event is built and sent
                             // by hand; otherwise the dialog's handler would not hear of the pick.
                             d.m_selection->SetSelection(4);
                             wxCommandEvent pick(wxEVT_CHOICE, CTempSelectDia::IDC_SELECTION);
                             pick.SetInt(4);
                             pick.SetEventObject(d.m_selection);
                             d.m_selection->ProcessWindowEvent(pick);
                             Press(d, wxID_OK);
                             return wxID_OK;
                         }));
    EXPECT_EQ(view->m_profile.m_titleTemplateIndex, 4);
}

// ------------------------------------------------------------ catalog on a CD

class CatalogCdTest : public PublishTest
{
protected:
    // Two document items of 1,000,000 and 500,000 bytes and a title picture.
    void MakeCdFixture()
    {
        title = Picture("Front.jpg", 40);
        view->m_profile.m_titleScreen = title;
        view->m_profile.m_docPath = testenv::NewFolder("documents");
        // The disc dialog proposes its volume name from this: "Acme" becomes "Acme Catalog".
        g_pDocument->m_catalog.m_companyName = "Acme";
        deed = folder + "/deed.pdf";
        // The two documents differ in fill byte and in length, so an exchange of the two would
        // show after extraction.
        testenv::WriteFile(deed, std::string(1000000, 'd'));
        plan = folder + "/plan.pdf";
        testenv::WriteFile(plan, std::string(500000, 'p'));
        ASSERT_TRUE(view->AddItem("Papers", "Deeds", deed, wxString(), "deed", "A deed").IsOk());
        ASSERT_TRUE(view->AddItem("Papers", "Plans", plan, wxString(), "plan", "A plan").IsOk());
    }

    // Picks the last entry of the drive list, which stands for writing to an image file; with
    // three entries that is index 2. As selecting from code sends no event, the choice event is
    // sent as well.
    static void ChooseImageFileDrive(CCatalogCDDlg& d)
    {
        auto* drives = wxDynamicCast(d.FindWindow(CCatalogCDDlg::IDC_DRIVE), wxChoice);
        ASSERT_GE(drives->GetCount(), 1u);
        drives->SetSelection(int(drives->GetCount()) - 1);
        wxCommandEvent pick(wxEVT_CHOICE, CCatalogCDDlg::IDC_DRIVE);
        pick.SetEventObject(drives);
        pick.SetInt(drives->GetSelection());
        drives->ProcessWindowEvent(pick);
    }

    // Source path of the second document, kept for the comparison after extraction. The first one
    // uses the inherited deed.
    wxString plan;
};

TEST_F(CatalogCdTest, TheMenuCommandWritesTheCatalogIntoAnImageThatReadsBack)
{
    // Reading the image back needs the external tool, so the test is skipped before any set-up
    // when it is absent.
    if (!isoreader::HaveXorriso())
        GTEST_SKIP() << "xorriso is missing (scripts/setup.sh installs it)";
    MakeCdFixture();
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CmdId(ID_CATALOG_ON_CD)));
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(CmdId(ID_CATALOG_ON_CD)), "&Catalog on a CD");
    const wxString image = testenv::NewFolder("images") + "/catalog.iso";
    // The file dialog and the closing message box appear while the disc dialog is still being
    // answered, so their answers follow it in the list.
    guitest::WithDialogs(
        [&] { Command(ID_CATALOG_ON_CD); }, KeepOptions(),
        Answer<CCatalogCDDlg>([&](CCatalogCDDlg& d) {
            // The status text for the blank disc is already in place while the dialog is open.
            EXPECT_EQ(view->OnUpdateWorkingPane(), publish::kBlankDiscText);
            ChooseImageFileDrive(d);
            EXPECT_EQ(d.GetStatus(), "Data Image Size: 3 MB in item list");
            EXPECT_EQ(wxDynamicCast(d.FindWindow(CCatalogCDDlg::IDC_VOLUME), wxTextCtrl)->GetValue(),
                      "Acme Catalog");
            Press(d, CCatalogCDDlg::IDC_CREATE);
            // Writing goes on after the press has returned, so the answer must wait for it to
            // finish before it reads the status or closes the dialog. The limit is raised because
            // a whole image is written.
            EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsWriting(); }, 60000));
            EXPECT_EQ(d.GetStatus(), "Writing Completed....");
            return wxID_OK;
        }),
        ChooseFile(image), ExpectMessageBox(CCatalogCDDlg::kComplete));

    // The expected order counts too, since two vectors are compared. Here the program is
    // Autorun.exe with an Autorun.inf, where a published folder has yol.exe.
    const std::vector<wxString> root = {"/Autorun.exe", "/Autorun.inf", "/Data",       "/ICMenu.bmp",
                                        "/MoxIntro.jpg", "/cdif.mox",   "/htmView.html"};
    std::vector<wxString> listed;
    // Paths begin with a slash, so one found from position 1 on means a deeper entry: "/Data" is
    // kept, "/Data/deed.pdf" is passed over.
    for (const wxString& path : isoreader::List(image, isoreader::Tree::Joliet))
        if (path.find('/', 1) == wxString::npos)
            listed.push_back(path);
    EXPECT_EQ(listed, root);
    // The image has to carry the execute permission as well as the file.
    EXPECT_EQ(isoreader::Mode(image, "/Autorun.exe"), "-rwxr-xr-x");
    const wxString back = testenv::NewFolder("back");
    // The image is unpacked so that its contents can be compared byte for byte with the sources.
    ASSERT_TRUE(isoreader::Extract(image, back));
    EXPECT_EQ(testenv::ReadFile(back + "/Data/deed.pdf"), testenv::ReadFile(deed));
    EXPECT_EQ(testenv::ReadFile(back + "/Data/plan.pdf"), testenv::ReadFile(plan));
    EXPECT_EQ(testenv::ReadFile(back + "/MoxIntro.jpg"), testenv::ReadFile(title));
    wxString reason;
    const catalog::ReadResult copy = catalog::ReadCatalogFile(back + "/cdif.mox", reason);
    ASSERT_EQ(copy.status, catalog::ReadStatus::Ok) << reason;
    ASSERT_EQ(copy.data.items.size(), 2u);
    EXPECT_EQ(itemrec::GetRecordField(copy.data.items[0], 2), "Data\\deed.pdf");
}

TEST_F(CatalogCdTest, AnEmptyCatalogIsRefusedAfterTheOptionsAndTheChooserComesBack)
{
    // The handler is called directly here because its return value is checked: 0 for a refusal.
    // The options are still asked before the catalog is found empty.
    guitest::WithDialogs([&] { EXPECT_EQ(view->OnCatalogOnCd(), 0); }, KeepOptions(),
                         wxExpectModal<CAlertDialog>(publish::kEmptyCdCatalog));
    EXPECT_EQ(view->OnUpdateWorkingPane(), publish::kBlankDiscText);

    // The chooser's CD button runs the whole command and returns to it.
    MakeCdFixture();
    // The chooser is not opened anew after the CD command. It stays open behind it, and its answer
    // goes on after the press, so the count remains 1.
    int chooserShown = 0;
    guitest::WithDialogs([&] { Command(ID_BURN_CATALOG_CD); },
                         Answer<CPublishDia>([&](CPublishDia& d) {
                             ++chooserShown;
                             Press(d, CPublishDia::IDC_CD);
                             return wxID_CANCEL;
                         }),
                         KeepOptions(), Answer<CCatalogCDDlg>([](CCatalogCDDlg&) { return wxID_CANCEL; }));
    EXPECT_EQ(chooserShown, 1);
}

TEST_F(CatalogCdTest, ACopyThatCannotBeWrittenStopsTheWriteWithTheReason)
{
    MakeCdFixture();
    // A folder stands where the catalog copy must go.
    wxFileName::Mkdir(view->m_profile.m_cdCachePath + "/cdif.mox", 0700, wxPATH_MKDIR_FULL);
    // No file dialog is scripted although the image drive is chosen: the catalog copy is written
    // before a target is asked for, so its failure ends the command earlier.
    guitest::WithDialogs(
        [&] { Command(ID_CATALOG_ON_CD); }, KeepOptions(),
        Answer<CCatalogCDDlg>([&](CCatalogCDDlg& d) {
            ChooseImageFileDrive(d);
            Press(d, CCatalogCDDlg::IDC_CREATE);
            // The failure is known as soon as the press returns, with no writing begun and no
            // files handed to the writer.
            EXPECT_FALSE(d.IsWriting());
            EXPECT_TRUE(d.Writer().GetFileCount() == 0);
            return wxID_OK;
        }),
        Answer<CAlertDialog>([](CAlertDialog& alert) {
            // The beginning and the end of the message are fixed; the system's reason stands
            // between them and may vary.
            EXPECT_TRUE(alert.m_message.StartsWith("The catalog copy could not be written. ")) << alert.m_message;
            EXPECT_TRUE(alert.m_message.EndsWith("Nothing was written to the CD.")) << alert.m_message;
            return wxID_OK;
        }));
}

// ------------------------------------------------------------ introduction screen

class IntroScreenTest : public PublishTest
{
protected:
    // Read from the preview pane's temporary folder, where the generated introduction page is put.
    wxString PreviewPage()
    {
        return wxString::FromUTF8(testenv::ReadFile(g_pPreviewPane->GetTempFolder() + "/htmView.html"));
    }
    // Sets the title and also saves the setting, so that the profile's value and the saved one
    // agree before the command runs.
    void SetTitle(const wxString& value)
    {
        view->m_profile.m_titleScreen = value;
        view->SaveTitleScreenSetting();
    }
};

TEST_F(IntroScreenTest, CasesOfTheTitleScreenSetting)
{
    ASSERT_NE(g_pPreviewPane, nullptr);
    // A fresh profile: the default picture.
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_TRUE(PreviewPage().Contains("CustomCompany/MoxIntro.jpg")) << PreviewPage();
    // Falling back to the default picture does not write it into the profile; the setting stays
    // empty.
    EXPECT_EQ(view->m_profile.m_titleScreen, "");

    const wxString picture = Picture("Front.jpg", 40);
    SetTitle(picture);
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_TRUE(PreviewPage().Contains("Front.jpg")) << PreviewPage();
    // A picture is wrapped in a generated page, so the flag for a title page shown as itself stays
    // 0.
    EXPECT_EQ(view->m_bIntroPageShown, 0);

    const wxString page = folder + "/front.htm";
    testenv::WriteFile(page, "<html><body>Front page</body></html>");
    SetTitle(page);
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    // An HTML title is not wrapped: the flag goes to 1, its path is remembered, and the web view
    // opens the file.
    EXPECT_EQ(view->m_bIntroPageShown, 1);
    EXPECT_EQ(view->m_shownTitlePage, page);
    // The web view loads in the background, so its address is polled and not read once.
    EXPECT_TRUE(guitest::WaitFor([&] { return g_pPreviewPane->GetWebView()->GetCurrentURL().EndsWith("/front.htm"); }));

    const wxString movie = folder + "/intro.swf";
    // Three bytes are enough, because the check is that the generated page names the file, not
    // that it plays.
    testenv::WriteFile(movie, "FWS");
    SetTitle(movie);
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_TRUE(PreviewPage().Contains("intro.swf")) << PreviewPage();

    // Back to the default after a page title: the introduction shows again.
    SetTitle("Using default");
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    // The earlier HTML title had set this to 1. It must be 0 again, with the default picture back
    // in the generated page.
    EXPECT_EQ(view->m_bIntroPageShown, 0);
    EXPECT_TRUE(PreviewPage().Contains("CustomCompany/MoxIntro.jpg")) << PreviewPage();
}

// ------------------------------------------------------------ preferences

class PreferencesTest : public PublishTest
{
protected:
    // Looks a text field up within one page, since control numbers can repeat between pages. The
    // result is null if the number is absent there or belongs to another kind of control.
    static wxTextCtrl* Edit(wxWindow* page, int id) { return wxDynamicCast(page->FindWindow(id), wxTextCtrl); }
};

TEST_F(PreferencesTest, OkKeepsEveryPageAndWarnsOfEqualScannerFolders)
{
    // Known starting values, so that the checks can tell what the pages load and what OK changes.
    view->m_profile.m_docPath = "/docs";
    view->m_profile.m_imagePath = "/work";
    view->m_profile.m_bShowIntro = 1;
    guitest::WithDialogs([&] { Command(ID_PREFERENCES); },
                         Answer<PrefMain>([](PrefMain& d) {
                             EXPECT_EQ(d.GetTitle(), "Edit Preference Setting");
                             EXPECT_EQ(d.GetBookCtrl()->GetPageCount(), 4u);
                             EXPECT_EQ(Edit(d.m_fileLog, PrefFileLog::IDC_DOCPATH)->GetValue(), "/docs");
                             EXPECT_EQ(Edit(d.m_fileLog, PrefFileLog::IDC_IMAGEPATH)->GetValue(), "/work");
                             Edit(d.m_fileLog, PrefFileLog::IDC_DOCPATH)->SetValue("/new/docs");
                             static_cast<wxCheckBox*>(d.m_setUp->FindWindow(PrefSetUp::IDC_SHOWINTRO))->SetValue(false);
                             // Equal scan and work folders bring a warning after OK, but it does
                             // not hold the dialog open, and both values are kept.
                             Edit(d.m_scan, PrefScan::IDC_SCANPATH)->SetValue("/same");
                             Edit(d.m_scan, PrefScan::IDC_WORKPATH)->SetValue("/same");
                             // Replaces the folder picker with a fixed reply, so that no system
                             // dialog opens.
                             d.m_browse = [] { return wxString("/picked/cache"); };
                             // The CD page's Browse (the scanner page has a button of that number too).
                             wxCommandEvent browse(wxEVT_BUTTON, PrefCD::IDC_CACHEBROWSE);
                             // Sent through the CD page's own button, so it is that page's handler
                             // that answers.
                             d.m_cd->FindWindow(PrefCD::IDC_CACHEBROWSE)->ProcessWindowEvent(browse);
                             EXPECT_EQ(Edit(d.m_cd, PrefCD::IDC_CACHEPATH)->GetValue(), "/picked/cache");
                             Press(d, wxID_OK);
                             return wxID_OK;
                         }),
                         wxExpectModal<CAlertDialog>(PrefScan::kSameFolderWarning));
    EXPECT_EQ(view->m_profile.m_docPath, "/new/docs");
    EXPECT_EQ(view->m_profile.m_bShowIntro, 0);
    EXPECT_EQ(view->m_profile.m_scanImagePath, "/same");
    // Two pages touch this value: the file page showed "/work" for it, and the scanner page's work
    // folder ends up stored in it. The scanner page's entry is the one that stays.
    EXPECT_EQ(view->m_profile.m_imagePath, "/same");
    EXPECT_EQ(view->m_profile.m_cdCachePath, "/picked/cache");
    // The scanner globals follow the profile at once.
    EXPECT_EQ(g_scanFolder, "/same");
    EXPECT_EQ(g_scanImagePath, "/same");
}

TEST_F(PreferencesTest, CancelDropsWhatNoSaveChangesKept)
{
    view->m_profile.m_docPath = "/docs";
    view->m_profile.m_cdCachePath = "/cache";
    guitest::WithDialogs([&] { Command(ID_PREFERENCES); },
                         Answer<PrefMain>([](PrefMain& d) {
                             Edit(d.m_cd, PrefCD::IDC_CACHEPATH)->SetValue("/kept/cache");
                             wxCommandEvent save(wxEVT_BUTTON, PrefPage::IDC_SAVE);
                             // Save Changes stores the CD page immediately. It is looked up under
                             // that page because the number comes from the base class the pages
                             // share.
                             d.m_cd->FindWindow(PrefPage::IDC_SAVE)->ProcessWindowEvent(save);
                             // Entered after the save, so it is lost with the Cancel, while
                             // "/kept/cache" has already reached the profile.
                             Edit(d.m_cd, PrefCD::IDC_CACHEPATH)->SetValue("/dropped/cache");
                             Edit(d.m_fileLog, PrefFileLog::IDC_DOCPATH)->SetValue("/dropped/docs");
                             d.m_browse = [] { return wxString("/dropped/browse"); };
                             wxCommandEvent browse(wxEVT_BUTTON, PrefFileLog::IDC_DOCBROWSE);
                             d.m_fileLog->FindWindow(PrefFileLog::IDC_DOCBROWSE)->ProcessWindowEvent(browse);
                             // Browse fills the text field and goes no further; without a save or
                             // OK the picked folder does not reach the profile.
                             EXPECT_EQ(Edit(d.m_fileLog, PrefFileLog::IDC_DOCPATH)->GetValue(), "/dropped/browse");
                             return wxID_CANCEL;
                         }));
    EXPECT_EQ(view->m_profile.m_docPath, "/docs");
    EXPECT_EQ(view->m_profile.m_cdCachePath, "/kept/cache");
}

// ------------------------------------------------------------ the whole road

TEST_F(PublishTest, FreshCatalogItemsEnteredPublishedAndTheViewerStartsThere)
{
    // Starts from an empty list by way of the user's own command, with its question answered by
    // OK.
    wxTEST_DIALOG(Command(ID_DELETE_IMAGE_LIST),
                  wxExpectModal<CDecision>("Do you want to create a new Item List?", wxID_OK));
    ASSERT_TRUE(view->m_catalog.m_itemRecords.empty());
    // Gives the item sheet a category Rings with the subcategory Gold to choose from.
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    // The widths 24 and 30 make the two files differ, so a mix-up while publishing would show.
    const wxString a = Picture("a.jpg"), b = Picture("b.jpg", 30);
    wxTEST_DIALOG(Command(ID_NEW_ITEM_ENTRY), wxExpectModal<CItemFileDialog>({a, b}),
                  wxExpectModal<CPGSheet>([](CPGSheet& sheet) {
                      CPEditDia& page = *sheet.m_generalPage;
                      // Selecting from code sends no event, so the follow-up steps are called
                      // directly. The subcategories must be filled in before Gold can be selected,
                      // and that selection must be made before its handler reads it.
                      page.GetCategoryList()->SetStringSelection("Rings");
                      page.FillSubcategoryList();
                      ASSERT_TRUE(page.GetSubcategoryList()->SetStringSelection("Gold"));
                      page.OnSelchangeSubcategory();
                  }));
    // One sheet serves both picked files, and each of them becomes a record.
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);

    const wxString out = folder + "/road";
    PublishThroughTheMenu(out);
    wxString reason;
    const catalog::ReadResult back = catalog::ReadCatalogFile(out + "/cdif.mox", reason);
    ASSERT_EQ(back.status, catalog::ReadStatus::Ok) << reason;
    // The copy's item lines come first (the creator's reader runs on into
    // the records that follow them in the copy).
    ASSERT_GE(back.data.items.size(), 2u);
    // Category, subcategory and relative path, followed by three fields that were left empty in
    // the sheet.
    EXPECT_EQ(back.data.items[0], "Rings\tGold\tData\\a.jpg\t\t\t");
    EXPECT_EQ(back.data.items[1], "Rings\tGold\tData\\b.jpg\t\t\t");
    EXPECT_EQ(testenv::ReadFile(out + "/Data/a.jpg"), testenv::ReadFile(a));
    EXPECT_EQ(testenv::ReadFile(out + "/Data/b.jpg"), testenv::ReadFile(b));
    EXPECT_EQ(Mode(out + "/yol.exe"), 0755);
    // The viewer runs from the folder until it is stopped.
    const wxString run = "cd '" + out + "' && timeout 3 ./yol.exe >/dev/null 2>&1";
    // timeout returns 124 when it had to stop the program, so this value means that the viewer was
    // still running after 3 seconds. A viewer that failed to start or ended early would give
    // another code.
    EXPECT_EQ(WEXITSTATUS(std::system(run.utf8_str())), 124);
}

}  // namespace

// ---- Taking a published folder back into the creator

namespace {

// The import's folder dialog: the folder picked with Browse, then Next.
Answer<CImportSelect> BrowseTo(const wxString& folder, const wxString& typed = wxString())
{
    // An empty folder means that Browse is not pressed, which leaves the import without a
    // destination even if a path is typed. The lambda holds copies because it runs after this
    // function has returned.
    return Answer<CImportSelect>([folder, typed](CImportSelect& d) {
        EXPECT_EQ(d.GetTitle(), "Select the Import destination folder on your hard drive.");
        d.m_browse = [folder] { return folder; };
        if (!folder.empty())
            Press(d, CImportSelect::IDC_BROWSE);
        // A path typed afterwards is not the one used.
        if (!typed.empty())
            d.m_folderEdit->SetValue(typed);
        return Press(d, wxID_OK);
    });
}

// The file dialog asking for the catalog copy, answered with a path.
Answer<wxFileDialog> LocateCopy(const wxString& path)
{
    return Answer<wxFileDialog>([path](wxFileDialog& d) {
        EXPECT_EQ(d.GetMessage(), "Please locate the cdif.mox file on your CD catalog.");
        // An empty path stands for the user cancelling.
        if (path.empty())
            return wxID_CANCEL;
        d.SetPath(path);
        // The dialog may take up a path with a delay. The loop yields until the path is there, at
        // most 200 times, and the check after it reports a path that never arrived.
        for (int i = 0; i < 200 && d.GetPath() != path; ++i)
            guitest::Yield(5);
        EXPECT_EQ(d.GetPath(), path);
        return wxID_OK;
    });
}

// Accepts a warning of any wording. If a string is given it receives the text, so it has to
// outlive the dialog.
Answer<CAlertDialog> AnyWarning(wxString* text = nullptr)
{
    return Answer<CAlertDialog>([text](CAlertDialog& d) {
        if (text)
            *text = d.m_message;
        return wxID_OK;
    });
}

class ImportTest : public PublishTest
{
protected:
    // The fixture published through the menu, then the open list emptied.
    wxString PublishedFixture()
    {
        MakeFixture();
        // A property needs an entry in both lists. They are filled before publishing so that the
        // copy carries the property along with the items.
        view->m_catalog.m_propertyRecords.push_back("Rings\tRE\tm_address\t1 Gold Street");
        view->m_catalog.m_propertyNames.push_back("Rings");
        const wxString out = folder + "/published";
        PublishThroughTheMenu(out);
        return out;
    }

    // The path field of the open list's item records, in list order. One trailing newline is taken
    // off before the split: "Rings\tGold\t/x/ring.jpg\t..." gives "/x/ring.jpg".
    StringList ItemPaths() const
    {
        StringList paths;
        for (const wxString& line : view->m_catalog.m_itemRecords)
            paths.push_back(catalog::SplitItemLine(line.EndsWith("\n") ? line.Left(line.length() - 1) : line)[2]);
        return paths;
    }

    // Runs an import or, with the other command, a merge through its two dialogs. No warning is
    // scripted, so it suits copies whose files can be taken without one.
    void Import(const wxString& destination, const wxString& copy, int command = ID_IMPORT_FROM_CATALOG_CD)
    {
        guitest::WithDialogs([&] { Command(command); }, BrowseTo(destination), LocateCopy(copy));
    }
};

}  // namespace

TEST_F(ImportTest, TheInsertMenuEndsWithTheTwoImports)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* insert = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Insert")));
    ASSERT_TRUE(insert);
    const size_t n = insert->GetMenuItemCount();
    // Guards the positions below: with fewer than two entries, n - 2 would wrap round to a huge
    // index.
    ASSERT_GE(n, 2u);
    EXPECT_EQ(insert->FindItemByPosition(n - 2)->GetId(), CmdId(ID_IMPORT_FROM_CATALOG_CD));
    EXPECT_EQ(insert->FindItemByPosition(n - 1)->GetId(), CmdId(ID_MERGE_FROM_CATALOG_CD));
    EXPECT_EQ(insert->FindItemByPosition(n - 2)->GetItemLabelText(), "Import New Item List from a Catalog CD");
    EXPECT_EQ(insert->FindItemByPosition(n - 1)->GetItemLabelText(), "Merge Item List from a Catalog CD");
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->IsEnabled(CmdId(ID_IMPORT_FROM_CATALOG_CD)));
    EXPECT_TRUE(bar->IsEnabled(CmdId(ID_MERGE_FROM_CATALOG_CD)));
}

TEST_F(ImportTest, APublishedFolderComesBackIntoTheChosenFolder)
{
    const wxString out = PublishedFixture();
    // The import's new name is derived from this path: Shop.mox becomes ShopImportFromCD.mox in
    // the same folder.
    view->m_catalog.m_catalogPath = folder + "/Shop.mox";
    const wxString d = testenv::NewFolder("imported");
    Import(d, out + "/cdif.mox");

    // The relative paths of the copy are turned back into absolute ones: Data\ring.jpg becomes
    // ring.jpg directly under the chosen folder.
    EXPECT_EQ(ItemPaths(), (StringList{d + "/ring.jpg", d + "/deed.pdf"}));
    EXPECT_EQ(testenv::ReadFile(d + "/ring.jpg"), testenv::ReadFile(ring));
    EXPECT_EQ(testenv::ReadFile(d + "/deed.pdf"), testenv::ReadFile(deed));
    // Just the two item files are taken; the viewer's pictures, the video and the title stay
    // behind.
    EXPECT_EQ(Listing(d), (std::set<wxString>{"ring.jpg", "deed.pdf"}));
    EXPECT_EQ(view->m_catalog.m_catalogPath, folder + "/ShopImportFromCD.mox");
    EXPECT_EQ(view->m_profile.m_projectName, folder + "/ShopImportFromCD.mox");
    EXPECT_EQ(frame->GetTitle(), "Moxaria (MOX) VKR - CatalogFromDisk ");
    // The tree shows the imported items; the property came with them.
    EXPECT_TRUE(view->FindItemHandle(d + "/ring.jpg").IsOk());
    EXPECT_EQ(view->m_catalog.m_propertyNames, StringList{"Rings"});
    // Nothing was written: the list waits for a Save, which goes to the new name.
    EXPECT_FALSE(wxFileExists(folder + "/ShopImportFromCD.mox"));
    // The imported list counts as changed until it is saved, so it is not lost without a question.
    EXPECT_TRUE(view->HasUnsavedChanges());
    Command(ID_SAVE_ITEM_LIST);
    EXPECT_TRUE(wxFileExists(folder + "/ShopImportFromCD.mox"));
    // The published copy is read again after the Save, and its item still has the relative path:
    // saving the import did not go back into the source.
    EXPECT_EQ(catalog::ReadCatalog(testenv::ReadFile(out + "/cdif.mox"), true).data.items[0], "Rings\tGold\tData\\ring.jpg\tring\tA ring\t");
}

TEST_F(ImportTest, CancelInEitherDialogChangesNothing)
{
    const wxString out = PublishedFixture();
    // The bytes the catalog would be saved as, which makes one comparison cover its items and its
    // other sections.
    const std::string before = view->m_catalog.FileBytes();
    const wxString title = frame->GetTitle(), path = view->m_catalog.m_catalogPath;
    const wxString d = testenv::NewFolder("imported");
    // Import and merge are each left at three points: Cancel in the folder dialog, Next without
    // Browse, and Cancel in the file dialog.
    for (int command : {ID_IMPORT_FROM_CATALOG_CD, ID_MERGE_FROM_CATALOG_CD}) {
        guitest::WithDialogs([&] { Command(command); },
                             Answer<CImportSelect>([](CImportSelect&) { return wxID_CANCEL; }));
        // A typed folder without Browse: no file dialog, nothing done.
        guitest::WithDialogs([&] { Command(command); }, BrowseTo(wxString(), d));
        guitest::WithDialogs([&] { Command(command); }, BrowseTo(d), LocateCopy(wxString()));
        EXPECT_EQ(view->m_catalog.FileBytes(), before);
        EXPECT_EQ(frame->GetTitle(), title);
        EXPECT_EQ(view->m_catalog.m_catalogPath, path);
        // The merge flag must be down again after a cancelled merge, or a later load could be
        // taken for a merge.
        EXPECT_EQ(view->m_catalog.m_bMergeLoad, 0);
        EXPECT_TRUE(Listing(d).empty());
    }
}

TEST_F(ImportTest, MergingTwiceRefusesTheDuplicatesButCopiesAgain)
{
    const wxString out = PublishedFixture();
    const wxString d = testenv::NewFolder("imported");
    Import(d, out + "/cdif.mox");
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    // Taken after the first import, so that the growth from the merge can be measured against it.
    const size_t settings = view->m_catalog.m_settingsRecords.size();
    // Altering the file makes copying visible: its old bytes can come back only if the merge
    // copies it again, though its record is refused as a duplicate.
    testenv::WriteFile(d + "/ring.jpg", "changed");
    Import(d, out + "/cdif.mox", ID_MERGE_FROM_CATALOG_CD);
    EXPECT_EQ(ItemPaths(), (StringList{d + "/ring.jpg", d + "/deed.pdf"}));
    EXPECT_EQ(testenv::ReadFile(d + "/ring.jpg"), testenv::ReadFile(ring));
    EXPECT_EQ(view->m_catalog.m_bMergeLoad, 0);
    // The sections after the items are added as they come.
    EXPECT_EQ(view->m_catalog.m_settingsRecords.size(), 2 * settings);
    // Merging into another folder adds the items again under their new paths.
    const wxString other = testenv::NewFolder("other");
    Import(other, out + "/cdif.mox", ID_MERGE_FROM_CATALOG_CD);
    // Duplicates are told by the full path, so the same names in another folder count as new items
    // and follow the existing two.
    EXPECT_EQ(ItemPaths(), (StringList{d + "/ring.jpg", d + "/deed.pdf", other + "/ring.jpg", other + "/deed.pdf"}));
}

TEST_F(ImportTest, AHostileCopyWritesNothingOutsideTheChosenFolder)
{
    const wxString hostile = folder + "/hostile";
    const wxString outside = testenv::NewFolder("outside");
    testenv::WriteFile(outside + "/secret.txt", "secret");
    // Written before the link below, which needs the Data folder to exist.
    testenv::WriteFile(hostile + "/Data/good.jpg", "good");
    ASSERT_EQ(symlink((outside + "/secret.txt").utf8_str().data(), (hostile + "/Data/link.jpg").utf8_str().data()), 0);
    // The length is given explicitly because the header contains zero bytes, at which a plain C
    // string would end.
    std::string bytes("\xE1\x10\x00\x00\r\n", 6);
    // Of the five item lines the first names an ordinary file under Data. The others go up with
    // "..", give an absolute path, name a link that leads outside, or have ".." as the whole path.
    // The property name further down contains "..", too.
    for (const wxString& line :
         {wxString("Rings\tGold\tData\\good.jpg\tk\td\tl"), wxString("Rings\tGold\tData\\..\\..\\outside\\secret.txt\tk\td\tl"),
          "Rings\tGold\t" + outside + "/secret.txt\tk\td\tl", wxString("Rings\tGold\tData\\link.jpg\tk\td\tl"),
          wxString("Rings\tGold\t..\tk\td\tl"), wxString("CODE:7300"), wxString("Rings/../../x\tRE\tk\tv"),
          wxString("CODE:9200"), wxString("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0")})
        bytes += line.utf8_string() + "\r\n";
    testenv::WriteFile(hostile + "/cdif.mox", bytes);
    const wxString d = testenv::NewFolder("imported");
    wxString warning;
    // One warning covers the refused files together, and the import still goes on with the rest.
    guitest::WithDialogs([&] { Command(ID_IMPORT_FROM_CATALOG_CD); }, BrowseTo(d), LocateCopy(hostile + "/cdif.mox"),
                         AnyWarning(&warning));
    EXPECT_TRUE(warning.StartsWith("Some of the catalog's files were not taken:")) << warning;
    // The link is not taken either, although its own name lies within Data: what counts is where
    // it leads.
    EXPECT_EQ(Listing(d), std::set<wxString>{"good.jpg"});
    EXPECT_EQ(Listing(outside), std::set<wxString>{"secret.txt"});
    EXPECT_EQ(testenv::ReadFile(outside + "/secret.txt"), "secret");
    // The rule reaches the records as well as the files: a path kept in the list must lie under
    // the chosen folder.
    for (const wxString& path : ItemPaths())
        EXPECT_TRUE(path.StartsWith(d + "/")) << path;
    for (const wxString& line : view->m_catalog.m_settingsRecords)
        EXPECT_TRUE(line.StartsWith(d + "/")) << line;
}

TEST_F(ImportTest, AFileThatCannotBeReadStillGetsTheImportName)
{
    const wxString out = PublishedFixture();
    view->m_catalog.m_catalogPath = folder + "/Shop.mox";
    const std::string before = view->m_catalog.FileBytes();
    const wxString bad = folder + "/bad/cdif.mox";
    // Nine bytes with the length given, since zeros occur in the header and after it. The reader
    // cannot make a catalog of them.
    testenv::WriteFile(bad, std::string("\xE1\x10\x00\x00\r\n\0\0\0", 9));
    const std::string published = testenv::ReadFile(bad);
    guitest::WithDialogs([&] { Command(ID_IMPORT_FROM_CATALOG_CD); }, BrowseTo(testenv::NewFolder("imported")),
                         LocateCopy(bad), AnyWarning());
    // A Save never goes over the file chosen.
    EXPECT_EQ(view->m_catalog.m_catalogPath, folder + "/ShopImportFromCD.mox");
    EXPECT_EQ(view->m_profile.m_projectName, folder + "/ShopImportFromCD.mox");
    // The failed read leaves the open list's contents alone, even though its name has changed by
    // now.
    EXPECT_EQ(view->m_catalog.FileBytes(), before);
    Command(ID_SAVE_ITEM_LIST);
    // The Save went to the derived name, so the chosen file still has the bytes it had before the
    // import.
    EXPECT_EQ(testenv::ReadFile(bad), published);
    EXPECT_TRUE(wxFileExists(folder + "/ShopImportFromCD.mox"));
}


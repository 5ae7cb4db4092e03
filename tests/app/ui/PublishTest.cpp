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

std::set<wxString> Listing(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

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

class PublishTest : public FrameTest
{
protected:
    wxString FolderName() const override { return "publish"; }

    void SetUp() override
    {
        FrameTest::SetUp();
        view->m_profile.m_cdCachePath = testenv::NewFolder("cache");
        view->m_profile.m_titleScreen.clear();
        view->m_profile.m_videoFile.clear();
    }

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
        ASSERT_TRUE(view->AddItem("Rings", "Gold", ring, wxString(), "ring", "A ring").IsOk());
        ASSERT_TRUE(view->AddItem("Papers", "Deeds", deed, wxString(), "deed", "A deed").IsOk());
    }

    // 32954 answered through to its completion message.
    void PublishThroughTheMenu(const wxString& destination)
    {
        guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                             wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                             Destination(destination),
                             wxExpectModal<CAlertDialog>(publish::CompletionMessage(destination)));
    }

    void ExpectTheFixturePublished(const wxString& out)
    {
        EXPECT_EQ(Listing(out), (std::set<wxString>{"cdif.mox", "htmView.html", "MoxIntro.jpg", "yol.exe",
                                                     "ICMenu.bmp", "Data"}));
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
        const catalog::ReadResult back = catalog::ReadCatalogFile(out + "/cdif.mox", reason);
        ASSERT_EQ(back.status, catalog::ReadStatus::Ok) << reason;
        ASSERT_EQ(back.data.items.size(), 2u);
        EXPECT_EQ(itemrec::GetRecordField(back.data.items[0], 2), "Data\\ring.jpg");
        EXPECT_EQ(itemrec::GetRecordField(back.data.items[1], 2), "Data\\deed.pdf");
        EXPECT_EQ(testenv::ReadFile(out + "/yol.exe"), testenv::ReadFile(publish::ViewerProgramPath()));
        EXPECT_EQ(Mode(out + "/yol.exe"), 0755);
    }

    wxString title, video, ring, deed;
};

TEST_F(PublishTest, HardDriveCommandPublishesTheFixtureAndASecondRunReplacesNothing)
{
    MakeFixture();
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CmdId(ID_CATALOG_ON_HARD_DRIVE)));
    const wxString out = folder + "/published";
    PublishThroughTheMenu(out);
    ExpectTheFixturePublished(out);

    testenv::WriteFile(out + "/htmView.html", "OLD");
    PublishThroughTheMenu(out);
    EXPECT_EQ(testenv::ReadFile(out + "/htmView.html"), "OLD");
}

TEST_F(PublishTest, TheChoosersHardDriveButtonPublishesAndReturnsToIt)
{
    MakeFixture();
    const wxString out = folder + "/chosen";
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
    ExpectTheFixturePublished(out);
}

TEST_F(PublishTest, RefusedFoldersAreAskedForAgainShowingTheRefusedPath)
{
    MakeFixture();
    const wxString out = folder + "/again";
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Destination(out + "/", ""),
                         wxExpectModal<CAlertDialog>(publish::kDriveRootRefusal),
                         Destination("", out + "/"),
                         wxExpectModal<CAlertDialog>(publish::kEmptyFolderRefusal),
                         CancelDestination());
    EXPECT_FALSE(wxDirExists(out));
}

TEST_F(PublishTest, TheStartUpOptionsStayWhenTheirDialogIsEscapedAndChangeWithOk)
{
    MakeFixture();
    view->m_profile.m_bIndexMessageOnCd = 1;
    view->m_profile.m_bViewerFullScreen = 0;
    auto options = [](bool escape) {
        return Answer<CIntroBoxCD>([escape](CIntroBoxCD& d) {
            EXPECT_TRUE(static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_INDEXMESSAGE))->GetValue());
            static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_FULLSCREEN))->SetValue(true);
            static_cast<wxCheckBox*>(d.FindWindow(CIntroBoxCD::IDC_INDEXMESSAGE))->SetValue(false);
            if (escape)
                return wxID_CANCEL;
            Press(d, wxID_OK);
            return wxID_OK;
        });
    };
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
    EXPECT_EQ(view->m_profile.m_bIndexMessageOnCd, 0);
    EXPECT_EQ(view->m_profile.m_bViewerFullScreen, 1);
}

TEST_F(PublishTest, AnEmptyCatalogMakesTheDataFolderAndSaysNothing)
{
    const wxString out = folder + "/empty";
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Destination(out));
    EXPECT_EQ(Listing(out), std::set<wxString>{"Data"});
    EXPECT_TRUE(Listing(out + "/Data").empty());
}

TEST_F(PublishTest, MissingItemFilesAndSharedNamesAreToldNotHidden)
{
    MakeFixture();
    const wxString other = testenv::NewFolder("other");
    ASSERT_TRUE(wxImage(8, 8).SaveFile(other + "/ring.jpg", wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(view->AddItem("Rings", "Silver", other + "/ring.jpg", wxString(), "", "").IsOk());
    ASSERT_TRUE(wxRemoveFile(deed));
    const wxString out = folder + "/partial";
    const std::vector<StringList> shared = {{ring, other + "/ring.jpg"}};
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
    testenv::WriteFile(folder + "/plainfile", "x");
    const wxString out = folder + "/plainfile/catalog";
    guitest::WithDialogs([&] { Command(ID_CATALOG_ON_HARD_DRIVE); },
                         wxExpectModal<CAlertDialog>(publish::kNewFolderWarning), KeepOptions(),
                         Answer<CImportSelect>([&](CImportSelect& d) {
                             d.m_folderEdit->SetValue(out);
                             Press(d, wxID_OK);
                             return wxID_OK;
                         }),
                         Answer<CAlertDialog>([&](CAlertDialog& d) {
                             EXPECT_TRUE(d.m_message.Contains(out)) << d.m_message;
                             return wxID_OK;
                         }));
}

TEST_F(PublishTest, TheWizardHubsPublishStepOpensTheChooser)
{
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
    view->m_profile.m_titleTemplateIndex = 0;
    guitest::WithDialogs([&] { Command(ID_SELECT_TITLE_TEMPLATE); },
                         Answer<CTempSelectDia>([](CTempSelectDia& d) {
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
        g_pDocument->m_catalog.m_companyName = "Acme";
        deed = folder + "/deed.pdf";
        testenv::WriteFile(deed, std::string(1000000, 'd'));
        plan = folder + "/plan.pdf";
        testenv::WriteFile(plan, std::string(500000, 'p'));
        ASSERT_TRUE(view->AddItem("Papers", "Deeds", deed, wxString(), "deed", "A deed").IsOk());
        ASSERT_TRUE(view->AddItem("Papers", "Plans", plan, wxString(), "plan", "A plan").IsOk());
    }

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

    wxString plan;
};

TEST_F(CatalogCdTest, TheMenuCommandWritesTheCatalogIntoAnImageThatReadsBack)
{
    if (!isoreader::HaveXorriso())
        GTEST_SKIP() << "xorriso is missing (scripts/setup.sh installs it)";
    MakeCdFixture();
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(CmdId(ID_CATALOG_ON_CD)));
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(CmdId(ID_CATALOG_ON_CD)), "&Catalog on a CD");
    const wxString image = testenv::NewFolder("images") + "/catalog.iso";
    guitest::WithDialogs(
        [&] { Command(ID_CATALOG_ON_CD); }, KeepOptions(),
        Answer<CCatalogCDDlg>([&](CCatalogCDDlg& d) {
            EXPECT_EQ(view->OnUpdateWorkingPane(), publish::kBlankDiscText);
            ChooseImageFileDrive(d);
            EXPECT_EQ(d.GetStatus(), "Data Image Size: 3 MB in item list");
            EXPECT_EQ(wxDynamicCast(d.FindWindow(CCatalogCDDlg::IDC_VOLUME), wxTextCtrl)->GetValue(),
                      "Acme Catalog");
            Press(d, CCatalogCDDlg::IDC_CREATE);
            EXPECT_TRUE(guitest::WaitFor([&] { return !d.IsWriting(); }, 60000));
            EXPECT_EQ(d.GetStatus(), "Writing Completed....");
            return wxID_OK;
        }),
        ChooseFile(image), ExpectMessageBox(CCatalogCDDlg::kComplete));

    const std::vector<wxString> root = {"/Autorun.exe", "/Autorun.inf", "/Data",       "/ICMenu.bmp",
                                        "/MoxIntro.jpg", "/cdif.mox",   "/htmView.html"};
    std::vector<wxString> listed;
    for (const wxString& path : isoreader::List(image, isoreader::Tree::Joliet))
        if (path.find('/', 1) == wxString::npos)
            listed.push_back(path);
    EXPECT_EQ(listed, root);
    EXPECT_EQ(isoreader::Mode(image, "/Autorun.exe"), "-rwxr-xr-x");
    const wxString back = testenv::NewFolder("back");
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
    guitest::WithDialogs([&] { EXPECT_EQ(view->OnCatalogOnCd(), 0); }, KeepOptions(),
                         wxExpectModal<CAlertDialog>(publish::kEmptyCdCatalog));
    EXPECT_EQ(view->OnUpdateWorkingPane(), publish::kBlankDiscText);

    // The chooser's CD button runs the whole command and returns to it.
    MakeCdFixture();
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
    guitest::WithDialogs(
        [&] { Command(ID_CATALOG_ON_CD); }, KeepOptions(),
        Answer<CCatalogCDDlg>([&](CCatalogCDDlg& d) {
            ChooseImageFileDrive(d);
            Press(d, CCatalogCDDlg::IDC_CREATE);
            EXPECT_FALSE(d.IsWriting());
            EXPECT_TRUE(d.Writer().GetFileCount() == 0);
            return wxID_OK;
        }),
        Answer<CAlertDialog>([](CAlertDialog& alert) {
            EXPECT_TRUE(alert.m_message.StartsWith("The catalog copy could not be written. ")) << alert.m_message;
            EXPECT_TRUE(alert.m_message.EndsWith("Nothing was written to the CD.")) << alert.m_message;
            return wxID_OK;
        }));
}

// ------------------------------------------------------------ introduction screen

class IntroScreenTest : public PublishTest
{
protected:
    wxString PreviewPage()
    {
        return wxString::FromUTF8(testenv::ReadFile(g_pPreviewPane->GetTempFolder() + "/htmView.html"));
    }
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
    EXPECT_EQ(view->m_profile.m_titleScreen, "");

    const wxString picture = Picture("Front.jpg", 40);
    SetTitle(picture);
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_TRUE(PreviewPage().Contains("Front.jpg")) << PreviewPage();
    EXPECT_EQ(view->m_bIntroPageShown, 0);

    const wxString page = folder + "/front.htm";
    testenv::WriteFile(page, "<html><body>Front page</body></html>");
    SetTitle(page);
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_EQ(view->m_bIntroPageShown, 1);
    EXPECT_EQ(view->m_shownTitlePage, page);
    EXPECT_TRUE(guitest::WaitFor([&] { return g_pPreviewPane->GetWebView()->GetCurrentURL().EndsWith("/front.htm"); }));

    const wxString movie = folder + "/intro.swf";
    testenv::WriteFile(movie, "FWS");
    SetTitle(movie);
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_TRUE(PreviewPage().Contains("intro.swf")) << PreviewPage();

    // Back to the default after a page title: the introduction shows again.
    SetTitle("Using default");
    Command(ID_DISPLAY_INTRODUCTION_SCREEN);
    EXPECT_EQ(view->m_bIntroPageShown, 0);
    EXPECT_TRUE(PreviewPage().Contains("CustomCompany/MoxIntro.jpg")) << PreviewPage();
}

// ------------------------------------------------------------ preferences

class PreferencesTest : public PublishTest
{
protected:
    static wxTextCtrl* Edit(wxWindow* page, int id) { return wxDynamicCast(page->FindWindow(id), wxTextCtrl); }
};

TEST_F(PreferencesTest, OkKeepsEveryPageAndWarnsOfEqualScannerFolders)
{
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
                             Edit(d.m_scan, PrefScan::IDC_SCANPATH)->SetValue("/same");
                             Edit(d.m_scan, PrefScan::IDC_WORKPATH)->SetValue("/same");
                             d.m_browse = [] { return wxString("/picked/cache"); };
                             // The CD page's Browse (the scanner page has a button of that number too).
                             wxCommandEvent browse(wxEVT_BUTTON, PrefCD::IDC_CACHEBROWSE);
                             d.m_cd->FindWindow(PrefCD::IDC_CACHEBROWSE)->ProcessWindowEvent(browse);
                             EXPECT_EQ(Edit(d.m_cd, PrefCD::IDC_CACHEPATH)->GetValue(), "/picked/cache");
                             Press(d, wxID_OK);
                             return wxID_OK;
                         }),
                         wxExpectModal<CAlertDialog>(PrefScan::kSameFolderWarning));
    EXPECT_EQ(view->m_profile.m_docPath, "/new/docs");
    EXPECT_EQ(view->m_profile.m_bShowIntro, 0);
    EXPECT_EQ(view->m_profile.m_scanImagePath, "/same");
    EXPECT_EQ(view->m_profile.m_imagePath, "/same");
    EXPECT_EQ(view->m_profile.m_cdCachePath, "/picked/cache");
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
                             d.m_cd->FindWindow(PrefPage::IDC_SAVE)->ProcessWindowEvent(save);
                             Edit(d.m_cd, PrefCD::IDC_CACHEPATH)->SetValue("/dropped/cache");
                             Edit(d.m_fileLog, PrefFileLog::IDC_DOCPATH)->SetValue("/dropped/docs");
                             d.m_browse = [] { return wxString("/dropped/browse"); };
                             wxCommandEvent browse(wxEVT_BUTTON, PrefFileLog::IDC_DOCBROWSE);
                             d.m_fileLog->FindWindow(PrefFileLog::IDC_DOCBROWSE)->ProcessWindowEvent(browse);
                             EXPECT_EQ(Edit(d.m_fileLog, PrefFileLog::IDC_DOCPATH)->GetValue(), "/dropped/browse");
                             return wxID_CANCEL;
                         }));
    EXPECT_EQ(view->m_profile.m_docPath, "/docs");
    EXPECT_EQ(view->m_profile.m_cdCachePath, "/kept/cache");
}

// ------------------------------------------------------------ the whole road

TEST_F(PublishTest, FreshCatalogItemsEnteredPublishedAndTheViewerStartsThere)
{
    wxTEST_DIALOG(Command(ID_DELETE_IMAGE_LIST),
                  wxExpectModal<CDecision>("Do you want to create a new Item List?", wxID_OK));
    ASSERT_TRUE(view->m_catalog.m_itemRecords.empty());
    view->m_catalog.m_customFolders = {":Rings\tGold"};
    const wxString a = Picture("a.jpg"), b = Picture("b.jpg", 30);
    wxTEST_DIALOG(Command(ID_NEW_ITEM_ENTRY), wxExpectModal<CItemFileDialog>({a, b}),
                  wxExpectModal<CPGSheet>([](CPGSheet& sheet) {
                      CPEditDia& page = *sheet.m_generalPage;
                      page.GetCategoryList()->SetStringSelection("Rings");
                      page.FillSubcategoryList();
                      ASSERT_TRUE(page.GetSubcategoryList()->SetStringSelection("Gold"));
                      page.OnSelchangeSubcategory();
                  }));
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);

    const wxString out = folder + "/road";
    PublishThroughTheMenu(out);
    wxString reason;
    const catalog::ReadResult back = catalog::ReadCatalogFile(out + "/cdif.mox", reason);
    ASSERT_EQ(back.status, catalog::ReadStatus::Ok) << reason;
    // The copy's item lines come first (the creator's reader runs on into
    // the records that follow them in the copy).
    ASSERT_GE(back.data.items.size(), 2u);
    EXPECT_EQ(back.data.items[0], "Rings\tGold\tData\\a.jpg\t\t\t");
    EXPECT_EQ(back.data.items[1], "Rings\tGold\tData\\b.jpg\t\t\t");
    EXPECT_EQ(testenv::ReadFile(out + "/Data/a.jpg"), testenv::ReadFile(a));
    EXPECT_EQ(testenv::ReadFile(out + "/Data/b.jpg"), testenv::ReadFile(b));
    EXPECT_EQ(Mode(out + "/yol.exe"), 0755);
    // The viewer runs from the folder until it is stopped.
    const wxString run = "cd '" + out + "' && timeout 3 ./yol.exe >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(run.utf8_str())), 124);
}

}  // namespace

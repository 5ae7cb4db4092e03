/*
 * Takes a view through its start and its end and compares its profile with what the settings store
 * holds. Constructing the view writes the install folder, OnInitialUpdate reads the other values
 * and passes some on to the frame's hooks, and destroying the view writes them back. Tests
 * therefore seed the store before the update, and close one view before they look at the store or
 * start the next. Several of them expect values to be missing at first, so each test needs a store
 * of its own.
 */
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/TempFolder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <sstream>

namespace {

// The store takes the key with backslashes; in the settings file the same key is a section with
// forward slashes and an escaped space, which is how NamesInFile looks for it.
const wxString kProfile = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";
const wxString kKeyProblem =
    "Problems creating the user profile key in the registry Please contact your system administrator.";

// The -1 values mean that the hook was never called, which neither 0 nor 1 could show. The members
// stand in the order of the hook's arguments.
struct ToolBarCall { int insert = -1, del = -1, doc = -1, mainBar = -1; int count = 0; };

// A view in a frame, as the program has it, with the frame's hooks recorded.
struct ViewInFrame
{
    // Both are windows and are ended with Destroy, not delete; null means already closed.
    wxFrame* frame = nullptr;
    CDriveView* view = nullptr;
    ToolBarCall toolBars;
    std::vector<wxString> recentMenus;

    ViewInFrame()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "t");
        view = new CDriveView(frame, *g_pDocument);
        // The hooks keep a pointer to this object, so it must stay in place for as long as the
        // view lives.
        view->m_applyToolBarChoices = [this](int a, int b, int c, int d) {
            // The new record is built before it is assigned, so count is still the old number when
            // 1 is added to it.
            toolBars = {a, b, c, d, toolBars.count + 1};
        };
        view->m_addRecentFileMenu = [this](const wxString& text) { recentMenus.push_back(text); };
    }
    // Destroys the view (saving the profile) and the frame.
    void Close()
    {
        // The view goes before its frame. Tests read the store right after Close, so the profile
        // must be saved by the time this call returns. Setting the pointers to null makes a second
        // Close, such as the destructor's, do nothing.
        if (view)
            view->Destroy();
        view = nullptr;
        if (frame)
            frame->Destroy();
        frame = nullptr;
    }
    ~ViewInFrame() { Close(); }
};

wxString Stored(const wxString& name, const wxString& missing = "<missing>")
{
    wxString value;
    return platform::SettingsStore().ReadText(kProfile, name, value) ? value : missing;
}

void Store(const wxString& name, const wxString& value)
{
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(platform::SettingsStore().WriteText(kProfile, name, value));
}

// Value names of the profile key in the order they appear in the file,
// which is the order they were first written.
std::vector<wxString> NamesInFile()
{
    // Reads the file as text, because the order of the lines is what the callers want to know.
    std::istringstream in(testenv::ReadFile(platform::SettingsStore::DefaultFilePath()));
    std::vector<wxString> names;
    std::string line;
    bool inProfile = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            // Another section's header switches the collecting off again, so names from other keys
            // stay out.
            inProfile = line == "[Software/Tamberline/MOX/Version\\ 2.0/Profile]";
            continue;
        }
        if (inProfile && line.find('=') != std::string::npos && line[0] != '%')
            names.push_back(wxString::FromUTF8(line.substr(0, line.find('='))));
    }
    return names;
}

}

TEST(Profile, InstallFolderIsWrittenAtConstruction)
{
    // Checked before a view exists, to show that the constructor is what writes the value.
    EXPECT_EQ(Stored("INSTALLDIR"), "<missing>");
    ViewInFrame w;
    EXPECT_TRUE(platform::SettingsStore().KeyExists(kProfile));
    EXPECT_EQ(Stored("INSTALLDIR"), wxGetCwd());
    EXPECT_EQ(w.view->m_installFolder, wxGetCwd());
    // The full list is compared: construction may write this one value and no other.
    EXPECT_EQ(NamesInFile(), std::vector<wxString>{"INSTALLDIR"});
}

// Starts on an empty store, so the values seen after the update are the built-in defaults, and
// those in the file after Close come from the exit alone, apart from the install folder.
TEST(Profile, FirstStartHasTheDefaultsAndTheExitWritesThem)
{
    ViewInFrame w;
    w.view->OnInitialUpdate();
    CDriveView& v = *w.view;
    // Folders below the user's documents, never a Windows drive.
    const wxString work = testenv::Root() + "/home/Moxaria";
    EXPECT_EQ(platform::CatalogWorkFolder(), work);
    EXPECT_EQ(v.m_profile.m_docPath, work);
    EXPECT_EQ(v.m_profile.m_imagePath, work);
    EXPECT_EQ(v.m_profile.m_catePath, work);
    EXPECT_EQ(v.m_profile.m_catalogFolder, work);
    EXPECT_EQ(v.m_profile.m_bLoadCustomCategories, 0);
    EXPECT_EQ(v.m_profile.m_bSaveCustomCategories, 0);
    EXPECT_EQ(v.m_profile.m_bRestoreLast, 1);
    EXPECT_EQ(v.m_profile.m_bSaveCurrent, 1);
    EXPECT_EQ(v.m_profile.m_bSaveClient, 0);
    EXPECT_EQ(v.m_profile.m_scanImagePath, platform::TempFolder());
    EXPECT_EQ(v.m_profile.m_cdCachePath, platform::PrivateCacheFolder("cd-cache"));
    EXPECT_EQ(v.m_catalog.m_catalogFileName, "");
    EXPECT_EQ(v.m_profile.m_lastFileMenuText, "");
    EXPECT_EQ(v.m_profile.m_bRemoveScanImages, 0);
    EXPECT_EQ(v.m_profile.m_bShowIntro, 1);
    // No stored value counts as a first install; the exit stores "0", which ends that state for
    // later starts.
    EXPECT_EQ(v.m_profile.m_bFirstInstall, 1);
    EXPECT_EQ(v.m_profile.m_bToolDel, 1);
    EXPECT_EQ(v.m_profile.m_bToolDoc, 1);
    EXPECT_EQ(v.m_profile.m_bShowPrintFormat, 1);
    EXPECT_EQ(v.m_profile.m_bMainBar, 1);
    EXPECT_EQ(v.m_profile.m_bToolInsert, 1);
    EXPECT_EQ(v.m_profile.m_vatTax, "");
    for (int p : v.m_profile.m_paymentMethods) EXPECT_EQ(p, 0);
    EXPECT_EQ(v.m_profile.m_videoFile, "");
    EXPECT_EQ(v.m_profile.m_projectName, "Untitled.mox");
    EXPECT_EQ(v.m_profile.m_projectUrl, "");
    EXPECT_EQ(v.m_profile.m_titleScreen, "Using default");
    for (const wxString& p : v.m_profile.m_fieldPrefixes) EXPECT_EQ(p, "");
    EXPECT_EQ(v.m_profile.m_htmlPath, "");
    EXPECT_EQ(v.m_profile.m_htmlPrefix, "Page");
    EXPECT_EQ(v.m_profile.m_htmlCounter, 0);
    EXPECT_EQ(v.m_profile.m_titleTemplateIndex, 0);
    EXPECT_EQ(v.m_profile.m_lastCsvFile, "");
    EXPECT_EQ(v.m_profile.m_lastCsvQuote, "");
    EXPECT_EQ(v.m_profile.m_csvImagePath, "");
    EXPECT_EQ(v.m_profile.m_csvMapKey, "");
    EXPECT_EQ(v.m_profile.m_priceTableX, 0);
    EXPECT_EQ(v.m_profile.m_priceTableY, 0);
    // The update also copies two folders into globals: the scan image path and the image path.
    EXPECT_EQ(g_scanImagePath, platform::TempFolder());
    EXPECT_EQ(g_scanFolder, work);

    // The frame's tool bars and recent-file menu follow the profile.
    EXPECT_EQ(w.toolBars.count, 1);
    // Four choices of 1 add up to 4; had the hook not been called, the sum would be -4.
    EXPECT_EQ(w.toolBars.insert + w.toolBars.del + w.toolBars.doc + w.toolBars.mainBar, 4);
    EXPECT_TRUE(w.recentMenus.empty()) << "no recent file before a catalog was opened";

    // Loading the defaults does not store them; that waits until the view is destroyed.
    EXPECT_EQ(Stored("FIRSTINSTALL"), "<missing>");
    w.Close();
    EXPECT_EQ(Stored("FIRSTINSTALL"), "0");
    EXPECT_EQ(Stored("DOCPATH"), work);
    EXPECT_EQ(Stored("CKRESTORELAST"), "1");
    EXPECT_EQ(Stored("LASTFILE"), "") << "the path of a catalog actually opened or saved";
    EXPECT_EQ(Stored("PROJECTNAME"), "Untitled.mox");
    EXPECT_EQ(Stored("PFIXBP12"), "");
    EXPECT_EQ(Stored("LASTCSVFILE"), "<missing>") << "empty, so not written";

    // The writing order of the exit, seen in the order of a fresh file.
    const std::vector<wxString> order = {
        "INSTALLDIR", "DOCPATH", "IMAGEPATH", "CATEPATH", "CATLOGPATH", "CKLOADCUSTOM",
        "CKSAVECUSTOM", "CKRESTORELAST", "CKSAVECURRENT", "CKSAVECLIENT", "SIMAGEPATH",
        "CDCACHEPATH", "LASTFILE", "CKRMSCANIMAGE", "VATTAX", "AP_VISA", "AP_WILLCALL",
        "AP_WILLFAX", "AP_DISC", "AP_WIRE", "AP_AMEX", "AP_BANK", "AP_COD", "AP_MASTER",
        "AP_OTHER", "CKTOOLDEL", "CKTOOLDOC", "CKTOOLINSERT", "CKMAINBAR", "SHOWINTRO",
        "SHOWPRINTFORMAT", "FIRSTINSTALL", "PROJECTNAME", "TITLESCREEN", "PFIXHEADING",
        "PFIXSUBHEADING", "PFIXREFNUM", "PFIXCURRENCY", "PFIXDESC", "PFIXCOMMENT", "PFIXBP1",
        "PFIXBP2", "PFIXBP3", "PFIXBP4", "PFIXBP5", "PFIXBP6", "PFIXBP7", "PFIXBP8", "PFIXBP9",
        "PFIXBP10", "PFIXBP11", "PFIXBP12", "HTMLPrefix", "HTMLCounter", "STitleTEMPLATE",
        "PTableX", "PTableY"};
    // An exact comparison, so a value that is added, dropped or moved fails it. Texts that are
    // skipped while empty, such as VIDEOFILE and HTMLPath, are absent from the list for that
    // reason.
    EXPECT_EQ(NamesInFile(), order);

    // The next start is no first start.
    ViewInFrame next;
    next.view->OnInitialUpdate();
    EXPECT_EQ(next.view->m_profile.m_bFirstInstall, 0);
}

TEST(Profile, EmptyTextsReadBackAsTheirDefaults)
{
    // The first three have a default that replaces empty text; the last two are kept empty.
    for (const char* name : {"PROJECTNAME", "TITLESCREEN", "HTMLPrefix", "DOCPATH", "VIDEOFILE"})
        Store(name, "");
    ViewInFrame w;
    w.view->OnInitialUpdate();
    EXPECT_EQ(w.view->m_profile.m_projectName, "Untitled.mox");
    EXPECT_EQ(w.view->m_profile.m_titleScreen, "Using default");
    EXPECT_EQ(w.view->m_profile.m_htmlPrefix, "Page");
    EXPECT_EQ(w.view->m_profile.m_docPath, "") << "other texts are taken as stored";
    EXPECT_EQ(w.view->m_profile.m_videoFile, "");
    // The title-screen reader alone keeps the empty text.
    EXPECT_EQ(w.view->LoadTitleScreenSetting(), "");
    EXPECT_EQ(w.view->m_profile.m_titleScreen, "");
}

// The comparison is exact: " 1" with its blank and "2" both count as off.
TEST(Profile, OnlyTheTextOneSwitchesAFlagOn)
{
    struct Case { const char* stored; int expected; };
    const Case cases[] = {{"1", 1}, {"0", 0}, {"yes", 0}, {"true", 0}, {"", 0}, {" 1", 0}, {"2", 0}};
    for (const Case& c : cases) {
        // This flag is on when nothing is stored, yet empty text turns it off: the default is for
        // a missing value, not for an empty one.
        Store("CKRESTORELAST", c.stored);   // default on
        Store("CKSAVECLIENT", c.stored);    // default off
        Store("AP_WIRE", c.stored);
        ViewInFrame w;
        w.view->OnInitialUpdate();
        EXPECT_EQ(w.view->m_profile.m_bRestoreLast, c.expected) << c.stored;
        EXPECT_EQ(w.view->m_profile.m_bSaveClient, c.expected) << c.stored;
        // Slot 9 is AP_WIRE, the last name in the list of PaymentMethodsKeepTheirNames.
        EXPECT_EQ(w.view->m_profile.m_paymentMethods[9], c.expected) << c.stored;
        w.view->m_profile.m_docPath.clear();   // keep the stored values for the next case
    }
    // A flag stored as a number is of another kind: its default.
    ASSERT_TRUE(platform::SettingsStore().WriteNumber(kProfile, "CKRESTORELAST", 0));
    ViewInFrame w;
    w.view->OnInitialUpdate();
    EXPECT_EQ(w.view->m_profile.m_bRestoreLast, 1);
}

// An empty document folder stops the whole save at exit, not just its own value: the changed
// project name and the first-install flag stay unwritten too.
TEST(Profile, NothingIsWrittenWhenTheDocumentFolderIsEmpty)
{
    ViewInFrame w;
    w.view->OnInitialUpdate();
    w.view->m_profile.m_docPath.clear();
    w.view->m_profile.m_projectName = "Shop";
    // Taken after construction, so the install folder is already in the text and the comparison
    // covers the exit alone.
    const std::string before = testenv::ReadFile(platform::SettingsStore::DefaultFilePath());
    w.Close();
    EXPECT_EQ(testenv::ReadFile(platform::SettingsStore::DefaultFilePath()), before);
    EXPECT_EQ(Stored("FIRSTINSTALL"), "<missing>");
}

// Clearing a text has two outcomes at exit. The video file, project address, HTML path and CSV map
// key are skipped when empty, so the old value survives; the prefixes and the tax are written even
// when empty, so the old value is lost.
TEST(Profile, EmptyValuesKeepOrOverwriteAsTheyShould)
{
    Store("VIDEOFILE", "intro.avi");
    Store("PROJECTURL", "http://example.com");
    Store("HTMLPath", "/out");
    Store("CSVMAPKEY", "key");
    Store("PFIXBP1", "*");
    Store("VATTAX", "8");
    Store("FIRSTINSTALL", "1");
    ViewInFrame w;
    w.view->OnInitialUpdate();
    EXPECT_EQ(w.view->m_profile.m_videoFile, "intro.avi");
    // Six prefixes, from PFIXHEADING to PFIXCOMMENT, take slots 0 to 5, which puts PFIXBP1 in slot
    // 6.
    EXPECT_EQ(w.view->m_profile.m_fieldPrefixes[6], "*");
    EXPECT_EQ(w.view->m_profile.m_bFirstInstall, 1);
    w.view->m_profile.m_videoFile.clear();
    w.view->m_profile.m_projectUrl.clear();
    w.view->m_profile.m_htmlPath.clear();
    w.view->m_profile.m_csvMapKey.clear();
    w.view->m_profile.m_fieldPrefixes[6].clear();
    w.view->m_profile.m_vatTax.clear();
    w.Close();
    EXPECT_EQ(Stored("VIDEOFILE"), "intro.avi");
    EXPECT_EQ(Stored("PROJECTURL"), "http://example.com");
    EXPECT_EQ(Stored("HTMLPath"), "/out");
    EXPECT_EQ(Stored("CSVMAPKEY"), "key");
    EXPECT_EQ(Stored("PFIXBP1"), "");
    EXPECT_EQ(Stored("VATTAX"), "");
    EXPECT_EQ(Stored("FIRSTINSTALL"), "0");
}

// Every value's round trip through the profile is ProfileValuesTest's; this
// is what the view makes of the values at its next start.
TEST(Profile, TheNextStartActsOnTheValuesTheLastOneLeft)
{
    {
        // Lives in a block of its own: its destructor saves the profile before the second view is
        // built.
        ViewInFrame w;
        w.view->OnInitialUpdate();
        CDriveView& v = *w.view;
        v.m_profile.m_imagePath = "/images";
        v.m_profile.m_bLoadCustomCategories = 1;
        v.m_profile.m_scanImagePath = "/scans";
        // Saved as LASTFILE. The second view takes its catalog file name, its menu text and the
        // recent-file entry from this one path.
        v.m_profile.m_lastCatalogPath = "/docs/shop.mox";
        v.m_profile.m_bRestoreLast = 0;
        // Neighbouring arguments of the hook get different values, so two that changed places
        // would be noticed.
        v.m_profile.m_bToolDel = 0;
        v.m_profile.m_bToolDoc = 1;
        v.m_profile.m_bMainBar = 0;
        v.m_profile.m_bToolInsert = 1;
        v.m_profile.m_htmlCounter = 42;
    }
    ViewInFrame w;
    // CKLOADCUSTOM is on now: the first update reads the custom categories
    // file that the first view wrote at exit, with no entry in it.
    wxTEST_DIALOG(w.view->OnInitialUpdate(),
                  wxExpectModal<CAlertDialog>("No categories found in " + w.view->CustomCategoriesPath() + "."));
    CDriveView& v = *w.view;
    EXPECT_EQ(v.m_profile.m_htmlCounter, 42);
    EXPECT_EQ(v.m_catalog.m_catalogFileName, "/docs/shop.mox");
    EXPECT_EQ(v.m_profile.m_lastFileMenuText, "/docs/shop.mox");
    EXPECT_EQ(v.m_profile.m_bFirstInstall, 0);
    EXPECT_EQ(g_scanImagePath, "/scans");
    // The scan folder follows the image path, not the scan image path.
    EXPECT_EQ(g_scanFolder, "/images");
    // Tool bar choices in the order insert, delete, more tools, main bar.
    EXPECT_EQ(w.toolBars.insert, 1);
    EXPECT_EQ(w.toolBars.del, 0);
    EXPECT_EQ(w.toolBars.doc, 1);
    EXPECT_EQ(w.toolBars.mainBar, 0);
    EXPECT_EQ(w.recentMenus, std::vector<wxString>{"/docs/shop.mox"});
}

TEST(Profile, PaymentMethodsKeepTheirNames)
{
    // Indexed by payment slot. The exit writes these values in another order, so a slot must not
    // be worked out from the file.
    const char* names[10] = {"AP_AMEX", "AP_BANK", "AP_COD", "AP_DISC", "AP_MASTER",
                             "AP_OTHER", "AP_VISA", "AP_WILLCALL", "AP_WILLFAX", "AP_WIRE"};
    // One method is on in each round, so a slot tied to the wrong name shows up in both
    // directions. With on at 2, only AP_COD may be stored as "1" and only slot 2 may read back as
    // 1.
    for (int on = 0; on < 10; ++on) {
        {
            ViewInFrame w;
            w.view->OnInitialUpdate();
            // The update has just loaded the slot the previous round switched on, so all are
            // cleared first.
            w.view->m_profile.m_paymentMethods.fill(0);
            w.view->m_profile.m_paymentMethods[on] = 1;
        }
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Stored(names[i]), i == on ? "1" : "0") << names[i] << " with slot " << on;
        ViewInFrame w;
        w.view->OnInitialUpdate();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(w.view->m_profile.m_paymentMethods[i], i == on ? 1 : 0) << names[i];
    }
}

TEST(Profile, TooLongTextsAndNumbersOfAnotherKind)
{
    Store("DOCPATH", "/short");
    ViewInFrame w;
    w.view->OnInitialUpdate();
    // One slash and 254 letters make 255 characters, which the store refuses; the image path
    // below, one character shorter, is accepted. The refusal leaves the old "/short" in place and
    // does not stop the values after it.
    w.view->m_profile.m_docPath = "/" + wxString(254, 'd');   // 255 characters
    w.view->m_profile.m_imagePath = "/" + wxString(253, 'i');  // 254 characters
    w.Close();
    EXPECT_EQ(Stored("DOCPATH"), "/short") << "a text the store refuses is not written";
    EXPECT_EQ(Stored("IMAGEPATH"), "/" + wxString(253, 'i'));

    // The first view left a number here, and the text replaces it. The next view does not convert
    // "12" but falls back to 0.
    Store("HTMLCounter", "12");    // text where a number belongs
    ViewInFrame next;
    next.view->OnInitialUpdate();
    EXPECT_EQ(next.view->m_profile.m_htmlCounter, 0);
}

TEST(Profile, TitleScreenSetting)
{
    ViewInFrame w;
    w.view->OnInitialUpdate();
    w.view->m_profile.m_projectName = "Rings.mox";
    w.view->m_profile.m_titleScreen = "";
    // An empty title screen is not stored, but the call still puts the project name into the
    // frame's title.
    EXPECT_EQ(w.view->SaveTitleScreenSetting(), "");
    EXPECT_EQ(w.frame->GetTitle(), "Moxaria 2.0 (MOX) VKR - Rings.mox");
    EXPECT_EQ(Stored("TITLESCREEN"), "<missing>");
    w.view->m_profile.m_titleScreen = "/pics/cover.jpg";
    EXPECT_EQ(w.view->SaveTitleScreenSetting(), "/pics/cover.jpg");
    EXPECT_EQ(Stored("TITLESCREEN"), "/pics/cover.jpg");
    // Changed in memory only, so the result below has to come from the store.
    w.view->m_profile.m_titleScreen = "changed";
    EXPECT_EQ(w.view->LoadTitleScreenSetting(), "/pics/cover.jpg");
    EXPECT_EQ(w.view->m_profile.m_titleScreen, "/pics/cover.jpg");
}

// Construction, the update, the title-screen reader and the exit each expect a single alert,
// however many values they go through. The view stays usable with its defaults in between.
TEST(Profile, KeyThatCannotBeCreatedIsReportedOncePerOperation)
{
    // The settings file cannot be read or written: a folder stands in its place.
    wxFileName::Mkdir(platform::SettingsStore::DefaultFilePath(), 0700, wxPATH_MKDIR_FULL);
    // A plain pointer, because the object has to be created inside the macro that expects the
    // alert, and used after it.
    ViewInFrame* w = nullptr;
    wxTEST_DIALOG(w = new ViewInFrame, wxExpectModal<CAlertDialog>(kKeyProblem));
    ASSERT_TRUE(w);
    wxTEST_DIALOG(w->view->OnInitialUpdate(), wxExpectModal<CAlertDialog>(kKeyProblem));
    EXPECT_EQ(w->view->m_profile.m_docPath, platform::CatalogWorkFolder()) << "every value takes its default";
    EXPECT_EQ(w->view->m_profile.m_bFirstInstall, 1);
    EXPECT_EQ(w->view->m_profile.m_projectName, "Untitled.mox");
    // The frame is still told its tool bar choices, although they are only defaults.
    EXPECT_EQ(w->toolBars.count, 1);
    wxTEST_DIALOG(EXPECT_EQ(w->view->LoadTitleScreenSetting(), ""),
                  wxExpectModal<CAlertDialog>(kKeyProblem));
    // Closed here so that the exit's alert is expected; the destructor run by delete then finds
    // both pointers null and opens no second one.
    wxTEST_DIALOG(w->Close(), wxExpectModal<CAlertDialog>(kKeyProblem));
    delete w;
    EXPECT_TRUE(wxFileName::DirExists(platform::SettingsStore::DefaultFilePath()));
}

TEST(Profile, LoadsWithoutAFrameToTell)
{
    Store("CKTOOLDEL", "0");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    // With its hooks empty, the view has to get through the update without calling them.
    auto* view = new CDriveView(frame, *g_pDocument);   // no tool bar or menu hooks set
    view->OnInitialUpdate();
    EXPECT_EQ(view->m_profile.m_bToolDel, 0);
    frame->SetLabel("kept");
    // A name that would appear in the frame's label if saving set the title, as
    // SaveTitleScreenSetting does.
    view->m_profile.m_projectName = "A.mox";
    // Only the view is destroyed here: the frame is needed for the label check and goes last.
    view->Destroy();
    EXPECT_EQ(Stored("FIRSTINSTALL"), "0");
    EXPECT_EQ(frame->GetLabel(), "kept") << "saving does not touch the title";
    frame->Destroy();
}

// The category editors, the catalog wizard, the project profile and the
// company data, each reached through its command in the main window.
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/ui/Alert1Dia1.h"
#include "app/ui/DriveViewIds.h"
#include "app/ui/MainFrm.h"
#include "app/ui/CommandTable.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/ChoiceDio.h"
#include "design/ui/CreditCards.h"
#include "items/CategoryRules.h"
#include "items/ui/AddSubDia.h"
#include "items/ui/CatDialog.h"
#include "items/ui/CateIntroDlg.h"
#include "items/ui/ChangeSubCatName.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/CustEdit.h"
#include "items/ui/NewAIDialog.h"
#include "items/ui/ProjectDia.h"
#include "items/ui/TempSelectDia.h"
#include "items/ui/WizContinue.h"
#include "tests/app/ui/ItemEntryDialogs.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

// Each test gets its own main window over the shared g_pDocument. Commands go in through Command,
// and the dialogs they open are met by answers listed beforehand, in the order in which the
// dialogs open, so a dialog opened from inside another one comes later in the same flat list.
class CatalogWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CMainFrame(*g_pDocument);
        frame->Show();
        guitest::Yield(20);
        // The view belongs to the main window and is only borrowed here, so it can be read only
        // once the frame exists. A null view fails SetUp fatally, and the test body is then not
        // run.
        view = g_pMainView;
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        // Tests the global and not the frame member, because a test may have destroyed the window
        // already, as the one on writing at exit does; frame would then point at a deleted object.
        if (g_pMainFrame)
            g_pMainFrame->Destroy();
        guitest::Yield(20);
    }
    // Chooses a command as its menu entry does.
    void Command(int id)
    {
        // An id that nothing handles would otherwise pass unnoticed, since the event would simply
        // be dropped. The event is processed synchronously: the command's modal dialogs have all
        // been answered by the time this method returns.
        EXPECT_TRUE(IsCommandHandled(id)) << id;
        wxCommandEvent e(wxEVT_MENU, CmdId(id));
        frame->ProcessWindowEvent(e);
    }
    // The match is case-sensitive. SetSelection sends no selection event, so a caller that needs
    // the dialog to react must call the reaction itself, as the item sheet answer does with
    // FillSubcategoryList. A failed ASSERT leaves only this helper, and the calling answer goes on
    // with the old selection.
    static void Select(wxListBox* list, const wxString& text)
    {
        const int at = list->FindString(text, true);
        ASSERT_NE(at, wxNOT_FOUND) << text;
        list->SetSelection(at);
    }
    static StringList Shown(wxListBox* list)
    {
        const wxArrayString s = list->GetStrings();
        return StringList(s.begin(), s.end());
    }
    // The category editor: add a folder through the add dialog.
    static Answer<CAddSubDia> AddFolder(const wxString& name)
    {
        // The name is captured by value because the answer runs later, when the add dialog opens.
        return Answer<CAddSubDia>([name](CAddSubDia& d) {
            d.m_folderEdit->SetValue(name);
            return Press(d, wxID_OK);
        });
    }
    // The optional step works on the open editor just before OK is pressed. The default is an
    // empty std::function, which would throw if called, hence the test in the answer.
    static Answer<CCatDialog> SaveEditor(std::function<void(CCatDialog&)> before = {})
    {
        return Answer<CCatDialog>([before](CCatDialog& d) {
            if (before)
                before(d);
            return Press(d, wxID_OK);
        });
    }

    CMainFrame* frame = nullptr;
    CDriveView* view = nullptr;
};

}  // namespace

TEST_F(CatalogWizardTest, EditorsAddRenameAndDeleteCustomFoldersButNotTemplateFolders)
{
    view->m_profile.m_projectName = "Shop.mox";
    // Returns a copy on each call, so every check sees the list as it is at that moment, even
    // while the editor is still open.
    const auto folders = [&] { return view->m_catalog.m_customFolders; };
    guitest::WithDialogs([&] { Command(ID_EDIT_CATEGORIES); },
        Answer<CCateIntroDlg>([&](CCateIntroDlg& d) {
            EXPECT_EQ(d.GetTitle(), "Category Selection.");
            EXPECT_FALSE(d.FindWindow(CCateIntroDlg::IDC_BACK)->IsEnabled());
            // A result of 0 means that the button did not end the dialog. Here the press opens the
            // category editor, and the whole of the next answer runs before this line returns.
            EXPECT_EQ(Press(d, CCateIntroDlg::IDC_RESIDENTIAL), 0);
            EXPECT_EQ(Shown(d.m_list), StringList{"Residential"});
            return Press(d, wxID_OK);
        }),
        Answer<CCatDialog>([&](CCatDialog& d) {
            EXPECT_EQ(d.m_typeEdit->GetValue(), "Virtual Tours");
            // The count goes from 44 to 45 over three attempts to add: Pool is taken, while Bed
            // and pool are refused. Only the accepted one adds a line to m_customFolders, in the
            // form colon, category, TAB, folder.
            EXPECT_EQ(d.m_folderList->GetCount(), 44u);
            Press(d, CCatDialog::IDC_ADD);  // Pool
            EXPECT_EQ(folders(), StringList{":Residential\tPool"});
            Press(d, CCatDialog::IDC_ADD);  // a prefix of "Bedrooms", refused
            Press(d, CCatDialog::IDC_ADD);  // "pool" again, refused
            EXPECT_EQ(d.m_folderList->GetCount(), 45u);
            Select(d.m_folderList, "Pool");
            Press(d, CCatDialog::IDC_CHANGE);  // to Spa
            EXPECT_EQ(folders(), StringList{":Residential\tSpa"});
            EXPECT_NE(d.m_folderList->FindString("Spa", true), wxNOT_FOUND);
            EXPECT_EQ(d.m_folderList->FindString("Pool", true), wxNOT_FOUND);
            // Bedrooms comes with the template and has no custom line. Delete is confirmed with OK
            // and Change is given a new name, yet both leave the list and the custom lines as they
            // were.
            Select(d.m_folderList, "Bedrooms");
            Press(d, CCatDialog::IDC_DELETE);
            Press(d, CCatDialog::IDC_CHANGE);
            EXPECT_NE(d.m_folderList->FindString("Bedrooms", true), wxNOT_FOUND);
            EXPECT_EQ(folders(), StringList{":Residential\tSpa"});
            // With nothing selected, Delete leads to the alert that closes the answer list instead
            // of the confirmation dialog.
            d.m_folderList->SetSelection(wxNOT_FOUND);
            Press(d, CCatDialog::IDC_DELETE);
            return Press(d, wxID_OK);
        }),
        AddFolder("Pool"), AddFolder("Bed"), AddFolder("pool"),
        Answer<CChangeSubCatName>([](CChangeSubCatName& d) {
            EXPECT_EQ(d.m_nameEdit->GetValue(), "Pool");
            d.m_nameEdit->SetValue("Spa");
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CDeleteDia>(wxID_OK),
        Answer<CChangeSubCatName>([](CChangeSubCatName& d) {
            d.m_nameEdit->SetValue("Master Bedrooms");
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CAlertDialog>("Please select a subcategory from the list above.\n"));
    EXPECT_EQ(view->m_categoryInfo.GetCategories(), StringList{"Residential"});
    // Saving the Residential editor has put the category into the catalog's list and written one
    // property record for it in the document.
    EXPECT_EQ(g_pDocument->m_catalog.m_propertyRecords, StringList{"Residential\t987\t"});

    // The custom categories editor lists the category; its folder is deleted there.
    wxTEST_DIALOG(Command(ID_EDIT_CUSTOM_CATEGORIES),
        Answer<CCustEdit>([&](CCustEdit& d) {
            EXPECT_EQ(Shown(d.m_list), StringList{"Residential"});
            Select(d.m_list, "Residential");
            // OK opens the editor for the selected category and leaves this list open behind it,
            // so the answer has to end the list itself with Cancel.
            EXPECT_EQ(Press(d, wxID_OK), 0);
            return wxID_CANCEL;
        }),
        Answer<CCatDialog>([&](CCatDialog& d) {
            EXPECT_EQ(d.m_typeEdit->GetValue(), "Custom Category.");
            EXPECT_EQ(d.m_subFolders.front(), "Spa") << "custom folders come first";
            EXPECT_TRUE(d.FindWindow(CCatDialog::IDC_SUMMARY)->IsEnabled());
            // Unlike Bedrooms, Spa has a custom line, so the confirmed deletion takes effect at
            // once and does not wait for the editor to be saved.
            Select(d.m_folderList, "Spa");
            Press(d, CCatDialog::IDC_DELETE);
            return wxID_CANCEL;  // the deletion stays
        }),
        wxExpectModal<CDeleteDia>(wxID_OK));
    EXPECT_TRUE(folders().empty());
}

TEST_F(CatalogWizardTest, CustomFoldersAreWrittenToTheCustomCategoriesFileAtExit)
{
    // Fetched now because the view is gone by the time the file is read.
    const wxString path = view->CustomCategoriesPath();
    g_bCustomCategoriesPending = 1;
    view->m_profile.m_projectName = "Shop.mox";
    wxTEST_DIALOG(Command(ID_NEW_CATEGORY),
        Answer<CCateIntroDlg>([](CCateIntroDlg& d) {
            Press(d, CCateIntroDlg::IDC_JEWELRY);
            return wxID_CANCEL;
        }),
        Answer<CCatDialog>([](CCatDialog& d) {
            // Add stores the folder straight away: both dialogs are cancelled afterwards and the
            // custom line is still there. The TAB and the line end in the typed name each become
            // one space, since a TAB is what separates category from folder in that line.
            Press(d, CCatDialog::IDC_ADD);
            return wxID_CANCEL;
        }),
        AddFolder("Brooches\tand\npins"));
    // A typed TAB or line end cannot split the custom line.
    EXPECT_EQ(view->m_catalog.m_customFolders, StringList{":Jewelry Catalog\tBrooches and pins"});
    // The file is read only after the window has been destroyed and the event loop has run, as the
    // test is about what closing writes. Each line in it ends in CR LF.
    g_pMainFrame->Destroy();
    guitest::Yield(20);
    const std::string text = testenv::ReadFile(path);
    EXPECT_NE(text.find(":Jewelry Catalog\tBrooches and pins\r\n"), std::string::npos) << text;
}

TEST_F(CatalogWizardTest, WholeWizardWithBackAtEachStep)
{
    // Entries 1 and 17 sit next to entries 0 and 16, which the company dialog fills with the name
    // and the tax rate. They must come through three visits to that dialog unchanged.
    view->m_catalog.m_companyInfo[1] = "kept line 2";
    view->m_catalog.m_companyInfo[17] = "kept line 18";
    auto project = [](const wxString& name) {
        return Answer<CProjectDia>([name](CProjectDia& d) {
            EXPECT_EQ(d.GetTitle(), "Setup Project Name, Main Web Link, and Title Screen");
            d.Field(CProjectDia::IDC_NAME)->SetValue(name);
            d.Field(CProjectDia::IDC_URL)->SetValue("http://www.shop.example");
            return Press(d, wxID_OK);
        });
    };
    // The company step is met three times, once left with Back and twice with OK, so the way out
    // is a parameter. The fields are typed anew on each visit.
    auto company = [](int button) {
        return Answer<CNewAIDialog>([button](CNewAIDialog& d) {
            EXPECT_EQ(d.GetTitle(), CNewAIDialog::kWizardText);
            EXPECT_TRUE(d.FindWindow(CNewAIDialog::IDC_BACK)->IsEnabled());
            d.Field(CNewAIDialog::IDC_COMPANY)->SetValue("Acme");
            // A rate is typed as a percentage and stored as a fraction with six decimals: 7
            // becomes 0.070000, and the VAT of 8 in the payment step becomes 0.080000.
            d.Field(CNewAIDialog::IDC_TAXRATE)->SetValue("7");
            return Press(d, button);
        });
    };
    auto payment = [](int button) {
        return Answer<CCreditCards>([button](CCreditCards& d) {
            EXPECT_TRUE(d.FindWindow(CCreditCards::IDC_BACK)->IsEnabled());
            d.Box(6)->SetValue(true);
            d.m_vatEdit->SetValue("8");
            return Press(d, button);
        });
    };
    auto source = [](int button) { return wxExpectModal<CChoiceDio>(button); };
    auto hub = [](int button) {
        return Answer<CWizContinue>([button](CWizContinue& d) {
            EXPECT_TRUE(d.FindWindow(CWizContinue::IDC_BACK)->IsEnabled());
            EXPECT_TRUE(d.FindWindow(CWizContinue::IDC_MAKECD)->IsEnabled());
            Press(d, button);
            // The result of Press is dropped and the answer gives its own code: Cancel after Exit,
            // OK after any other button.
            return button == CWizContinue::IDC_EXIT ? wxID_CANCEL : wxID_OK;
        });
    };
    // The answers trace the path project, company, project, company, payment, company, payment,
    // categories, payment, categories, source, categories, source, hub, source, hub. The
    // first-time message is listed once, before the first company dialog, so going back must not
    // bring it up again.
    guitest::WithDialogs([&] { Command(ID_CATALOG_WIZARD); },
        project("Shop"),
        wxExpectModal<CAlertDialog>(CNewAIDialog::kFirstTimeMessage),
        company(CNewAIDialog::IDC_BACK),  // back to the project, unchecked text kept
        Answer<CProjectDia>([](CProjectDia& d) {
            EXPECT_EQ(d.Field(CProjectDia::IDC_NAME)->GetValue(), "Shop");
            return Press(d, wxID_OK);
        }),
        company(wxID_OK),
        payment(CCreditCards::IDC_BACK),  // back to the company
        company(wxID_OK),
        payment(wxID_OK),
        Answer<CCateIntroDlg>([](CCateIntroDlg& d) { return Press(d, CCateIntroDlg::IDC_BACK); }),
        payment(wxID_OK),
        Answer<CCateIntroDlg>([](CCateIntroDlg& d) {
            EXPECT_EQ(d.GetTitle(), "Setup Catagory folders");
            EXPECT_EQ(Press(d, wxID_OK), 0);  // nothing chosen yet
            // These four presses open four editors, answered by the four SaveEditor entries below.
            // Residential and the restaurant preset are saved as they are, the first custom one is
            // named Boats and given the folder Sails, and the second is saved without a name,
            // which brings an alert and adds no category.
            Press(d, CCateIntroDlg::IDC_RESIDENTIAL);
            Press(d, CCateIntroDlg::IDC_RESTAURANT);
            Press(d, CCateIntroDlg::IDC_CUSTOM);
            Press(d, CCateIntroDlg::IDC_CUSTOM);
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CAlertDialog>(CCateIntroDlg::kNothingSelectedMessage),
        SaveEditor(), SaveEditor(),
        SaveEditor([](CCatDialog& d) {
            // The invitation is in the empty name field; the type cannot be
            // typed into.
            EXPECT_EQ(d.m_nameEdit->GetHint(), "Please type a new category descriptive name here.");
            EXPECT_EQ(d.m_nameEdit->GetValue(), "");
            EXPECT_EQ(d.m_typeEdit->GetValue(), "Custom Category.");
            EXPECT_FALSE(d.m_typeEdit->IsEditable());
            EXPECT_TRUE(d.m_typeEdit->GetHint().empty());
            d.m_nameEdit->SetValue("Boats");
            Press(d, CCatDialog::IDC_ADD);
        }),
        AddFolder("Sails"),
        SaveEditor(),  // no name
        wxExpectModal<CAlertDialog>(CCateIntroDlg::kNoCustomNameMessage),
        source(CChoiceDio::IDC_BACK),
        Answer<CCateIntroDlg>([](CCateIntroDlg& d) {
            // Coming back from the source step shows the earlier choices again. The list box has
            // them alphabetically, while m_selectedCategories, checked at the end, keeps the order
            // of choosing with Boats last.
            EXPECT_EQ(Shown(d.m_list), (StringList{"Boats", "Residential", "Resturant Menu"}));
            return Press(d, wxID_OK);
        }),
        source(CChoiceDio::IDC_NEXT),
        hub(CWizContinue::IDC_BACK),
        source(CChoiceDio::IDC_NEXT),
        hub(CWizContinue::IDC_EXIT));

    const catalog::Catalog& c = view->m_catalog;
    const catalog::Profile& p = view->m_profile;
    EXPECT_EQ(p.m_projectName, "Shop");
    EXPECT_EQ(p.m_projectUrl, "http://www.shop.example");
    EXPECT_EQ(c.m_companyInfo[0], "Acme");
    EXPECT_EQ(c.m_companyInfo[16], "0.070000");
    EXPECT_EQ(c.m_companyInfo[1], "kept line 2");
    EXPECT_EQ(c.m_companyInfo[17], "kept line 18");
    EXPECT_EQ(p.m_paymentMethods[6], 1);
    EXPECT_EQ(p.m_vatTax, "0.080000");
    EXPECT_EQ(c.m_customFolders, StringList{":Boats\tSails"});
    EXPECT_EQ(view->m_categoryWizard.m_selectedCategories,
              (StringList{"Residential", "Resturant Menu", "Boats"}));
    // Next in the source step takes none of them into the catalog's list.
    EXPECT_TRUE(view->m_categoryInfo.GetCategories().empty());
    EXPECT_EQ(view->m_categoryWizard.GetPairCount(), 0u);
    // Only the two presets get a property record. Boats is among the selected categories but
    // leaves just its custom folder line.
    EXPECT_EQ(g_pDocument->m_catalog.m_propertyRecords, (StringList{"Residential\t987\t", "Resturant Menu\t987\t"}));
    EXPECT_EQ(view->m_bWizardRunning, 0);
}

// The wizard's item step and the hub's "Insert More Items": the file dialog
// and the item information sheet, as item entry runs them.
TEST_F(CatalogWizardTest, ItemStepAndInsertMoreItemsEnterItems)
{
    const wxString folder = testenv::NewFolder("pictures");
    const wxString first = folder + "/house.jpg", second = folder + "/flat.jpg", third = folder + "/barn.jpg";
    // The files have to exist: selecting a node whose file is missing can raise an alert, as the
    // category information test shows, and the lists below have no answer for one.
    for (const wxString& path : {first, second, third})
        testenv::WriteFile(path, "picture");
    // The item information sheet: category Residential.
    auto describe = [](const wxString& caption) {
        return wxExpectModal<CPGSheet>([caption](CPGSheet& sheet) {
            CPEditDia& general = *sheet.m_generalPage;
            EXPECT_EQ(general.m_caption, caption);
            // Selecting from code does not fill the subcategories, so the sheet's own fill method
            // is called after it. The answer returns no button code.
            Select(general.GetCategoryList(), "Residential");
            general.FillSubcategoryList();
        });
    };
    auto hub = [](int button, bool backEnabled) {
        return Answer<CWizContinue>([button, backEnabled](CWizContinue& d) {
            EXPECT_EQ(d.FindWindow(CWizContinue::IDC_BACK)->IsEnabled(), backEnabled);
            EXPECT_TRUE(d.FindWindow(CWizContinue::IDC_INSERTITEM)->IsEnabled());
            Press(d, button);
            return button == CWizContinue::IDC_EXIT ? wxID_CANCEL : wxID_OK;
        });
    };
    // One run of the wizard enters two items. The first Get Files leads through the file dialog
    // and the sheet to the hub, and the hub's insert button starts the same round again at the
    // source dialog.
    guitest::WithDialogs([&] { Command(ID_CATALOG_WIZARD); },
        Answer<CProjectDia>([](CProjectDia& d) {
            d.Field(CProjectDia::IDC_NAME)->SetValue("Homes");
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CAlertDialog>(CNewAIDialog::kFirstTimeMessage),
        Answer<CNewAIDialog>([](CNewAIDialog& d) {
            d.Field(CNewAIDialog::IDC_COMPANY)->SetValue("Acme");
            return Press(d, wxID_OK);
        }),
        Answer<CCreditCards>([](CCreditCards& d) { return Press(d, wxID_OK); }),
        Answer<CCateIntroDlg>([](CCateIntroDlg& d) {
            Press(d, CCateIntroDlg::IDC_RESIDENTIAL);
            return Press(d, wxID_OK);
        }),
        SaveEditor(),
        wxExpectModal<CChoiceDio>(CChoiceDio::IDC_GETFILES),
        wxExpectModal<CItemFileDialog>({first}),
        describe("MOX Wizard Item Entry - Step 4 of 4"),
        // Inside the wizard, "Insert More Items" leads back to the item source.
        hub(CWizContinue::IDC_INSERTITEM, true),
        wxExpectModal<CChoiceDio>(CChoiceDio::IDC_GETFILES),
        wxExpectModal<CItemFileDialog>({second}),
        describe("MOX Wizard Item Entry - Step 4 of 4"),
        hub(CWizContinue::IDC_EXIT, true));

    EXPECT_EQ(view->m_bWizardRunning, 0);
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 2u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords[0].StartsWith("Residential\t"));
    // The TABs on both sides make this match a whole field of the record, not a piece of a longer
    // one.
    EXPECT_TRUE(view->m_catalog.m_itemRecords[0].Contains("\t" + first + "\t"));
    EXPECT_TRUE(view->m_catalog.m_itemRecords[1].Contains("\t" + second + "\t"));
    EXPECT_EQ(view->m_itemHandleCount, 2);
    // No label was entered, so the node shows the path.
    EXPECT_EQ(view->GetItemText(view->m_itemHandles[1]), second);
    // Entering an item takes its category into the catalog's list. In the walk through the wizard
    // without items, that list stays empty.
    EXPECT_EQ(view->m_categoryInfo.GetCategories(), StringList{"Residential"});

    // From the menu's "Continue with the Catalog Wizard": no Back, and
    // "Insert More Items" is the multi-file insert, after which the hub ends.
    guitest::WithDialogs([&] { Command(ID_CONTINUE_WIZARD); },
        hub(CWizContinue::IDC_INSERTITEM, false),
        wxExpectModal<CItemFileDialog>({third}),
        describe(""));  // the page's own title, not the wizard's
    // The new record is appended, so the third picture is at index 2 and the handle count grows
    // with the records.
    ASSERT_EQ(view->m_catalog.m_itemRecords.size(), 3u);
    EXPECT_TRUE(view->m_catalog.m_itemRecords[2].StartsWith("Residential\t"));
    EXPECT_TRUE(view->m_catalog.m_itemRecords[2].Contains("\t" + third + "\t"));
    EXPECT_EQ(view->m_itemHandleCount, 3);
}

TEST_F(CatalogWizardTest, WizardAsksAgainForAProjectNameStartingWithADigit)
{
    // One refused name brings two alerts, first the reason and then the request to enter a name.
    // The project dialog then opens again with another title and an emptied name field, so 2020
    // Shop is not offered for correction.
    wxTEST_DIALOG(Command(ID_CATALOG_WIZARD_BUTTON),
        Answer<CProjectDia>([](CProjectDia& d) {
            d.Field(CProjectDia::IDC_NAME)->SetValue("2020 Shop");
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CAlertDialog>("The project name can not start with a number"),
        wxExpectModal<CAlertDialog>("You must enter the project name in order to continue."
                                    "Please press enter to continue."),
        Answer<CProjectDia>([](CProjectDia& d) {
            EXPECT_EQ(d.GetTitle(), "PROJECT NAME MUST BE ENTERED.");
            EXPECT_EQ(d.Field(CProjectDia::IDC_NAME)->GetValue(), "");
            return wxID_CANCEL;
        }));
    EXPECT_EQ(view->m_profile.m_projectName, "");
    // Cancelling at the project step leaves this flag at 1, whereas leaving through the hub's Exit
    // sets it to 0.
    EXPECT_EQ(view->m_bWizardRunning, 1);
}

TEST_F(CatalogWizardTest, ProjectProfileAppendsTheExtensionAndTakesItAsCatalogPath)
{
    // The leading digit that the wizard refuses is accepted here. A name without the extension
    // gets .mox and also replaces the catalog path; a name that already has it is stored as typed
    // and the path stays at /lists/old.mox.
    const struct { const char* typed; const char* name; const char* path; } cases[] = {
        {"2020 Shop", "2020 Shop.mox", "2020 Shop.mox"},
        {"Shop.mox", "Shop.mox", "/lists/old.mox"},
    };
    for (const auto& c : cases) {
        // Set again in each round, because the first case replaces the path and the second has to
        // show that it is left alone.
        view->m_catalog.m_catalogPath = "/lists/old.mox";
        wxTEST_DIALOG(Command(ID_PROJECT_PROFILE),
            Answer<CProjectDia>([&](CProjectDia& d) {
                EXPECT_EQ(d.GetTitle(), "Setup Project Profile.");
                d.Field(CProjectDia::IDC_NAME)->SetValue(c.typed);
                return Press(d, wxID_OK);
            }));
        EXPECT_EQ(view->m_profile.m_projectName, c.name);
        EXPECT_EQ(view->m_catalog.m_catalogPath, c.path);
    }
}

TEST_F(CatalogWizardTest, ProjectAndCompanyDialogsKeepRefusedInputOpen)
{
    view->m_profile.m_projectName = "Shop.mox";
    const char* refusals[][2] = {
        {"Untitled.mox", ""},
        {"", ""},
        {"Shop", "www.shop.example"},
        {"Shop", "http://"},
    };
    for (const auto& r : refusals) {
        wxTEST_DIALOG(Command(ID_PROJECT_PROFILE_BUTTON),
            Answer<CProjectDia>([&](CProjectDia& d) {
                d.Field(CProjectDia::IDC_NAME)->SetValue(r[0]);
                d.Field(CProjectDia::IDC_URL)->SetValue(r[1]);
                // The refused dialog stays open and is then cancelled. The expected alert text
                // comes from CheckProjectEntry with the same pair, so this checks that the dialog
                // shows the rule's message, whatever its wording.
                EXPECT_EQ(Press(d, wxID_OK), 0) << r[0] << "|" << r[1];
                return wxID_CANCEL;
            }),
            wxExpectModal<CAlertDialog>(items::CheckProjectEntry(r[0], r[1])));
    }
    // Four refused and cancelled entries have left the stored name untouched.
    EXPECT_EQ(view->m_profile.m_projectName, "Shop.mox");

    view->m_catalog.m_companyInfo[0] = "Acme";
    wxTEST_DIALOG(Command(ID_SETUP_ORDER_FORM),
        Answer<CNewAIDialog>([](CNewAIDialog& d) {
            EXPECT_EQ(d.GetTitle(), "Order Form Setup");
            // Back is disabled because the dialog was opened from the menu; the same dialog inside
            // the wizard has it enabled.
            EXPECT_FALSE(d.FindWindow(CNewAIDialog::IDC_BACK)->IsEnabled());
            // Text that is not a number gets the zero-tax message and the dialog stays open, so a
            // second try can follow in the same answer: 6.5 is stored as 0.065000.
            d.Field(CNewAIDialog::IDC_TAXRATE)->SetValue("abc");
            EXPECT_EQ(Press(d, wxID_OK), 0);
            d.Field(CNewAIDialog::IDC_TAXRATE)->SetValue("6.5");
            return Press(d, wxID_OK);
        }),
        wxExpectModal<CAlertDialog>(items::kCompanyTaxZeroMessage));
    EXPECT_EQ(view->m_catalog.m_companyInfo[16], "0.065000");
    EXPECT_EQ(view->m_hintText, "Changes to the profile will be saved");
    // Runs outside any dialog list, as clearing asks no question. The company name set above must
    // be empty afterwards.
    Command(ID_CLEAR_ORDER_FORM);
    EXPECT_EQ(view->m_catalog.m_companyInfo[0], "");
}

TEST_F(CatalogWizardTest, CategoryInformationEditsTheSelectedNodesCategory)
{
    // The category and its subcategory are added to the two lists by hand, since this test inserts
    // the node directly and not through AddItem.
    view->m_catalog.m_itemCategories.push_back("Rings");
    view->m_catalog.m_itemSubcategories.push_back("Gold");
    const wxTreeItemId item = view->InsertItemNewCategory("Rings", "Gold", "/pics/a.jpg", "", "", "");
    ASSERT_TRUE(item.IsOk());
    // Its file is on no disk here.
    wxTEST_DIALOG(view->SelectItem(item), wxExpectModal<CAlertDialog>("Sorry, this file is missing or may have been renamed by another user."));
    // Set after the item is selected and before the command, which finds the category to edit from
    // the selected node.
    view->m_catalog.m_customFolders = {":Rings\tSilver"};
    wxTEST_DIALOG(Command(ID_CATEGORY_INFORMATION),
        SaveEditor([](CCatDialog& d) {
            EXPECT_EQ(d.m_nameEdit->GetValue(), "Rings");
            EXPECT_FALSE(d.FindWindow(CCatDialog::IDC_SUMMARY)->IsEnabled());
            d.m_nameEdit->SetValue("Fine Rings");
        }));
    EXPECT_EQ(view->m_categoryWizard.m_selectedCategories, StringList{"Fine Rings"});
    // Saving under a new name copies the folder lines and does not move them: the line for Rings
    // stays and one for Fine Rings is appended.
    EXPECT_EQ(view->m_catalog.m_customFolders, (StringList{":Rings\tSilver", ":Fine Rings\tSilver"}));
}

TEST_F(CatalogWizardTest, CancelInAPresetEditorWritesNothing)
{
    view->m_profile.m_projectName = "Shop.mox";
    // Emptied first because the records checked at the end must come from this editor alone;
    // saving a preset would add one, as it does for Residential.
    view->m_catalog.m_propertyRecords.clear();
    guitest::WithDialogs([&] { Command(ID_EDIT_CATEGORIES); },
        Answer<CCateIntroDlg>([&](CCateIntroDlg& d) {
            EXPECT_EQ(Press(d, CCateIntroDlg::IDC_JEWELRY), 0);
            EXPECT_TRUE(Shown(d.m_list).empty());
            return Press(d, wxID_CANCEL);
        }),
        Answer<CCatDialog>([](CCatDialog& d) {
            EXPECT_EQ(d.m_nameEdit->GetValue(), "Jewelry Catalog");
            return Press(d, wxID_CANCEL);
        }));
    // The streamed message is evaluated only when the check fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(view->m_catalog.m_propertyRecords.empty()) << view->m_catalog.m_propertyRecords.front();
}

TEST_F(CatalogWizardTest, TheWizardsCatalogIsSavedAsAMoxFileInTheCatalogFolder)
{
    // What the wizard's project step leaves: a bare project name.
    const wxString folder = testenv::NewFolder("SavedList");
    view->m_profile.m_docPath = folder;
    view->m_profile.m_projectName = "Kitchen Ware";
    view->AddItem("Kitchen", "Pots", testenv::Root() + "/pot.jpg", "Pot", "pots", "A pot");
    Command(ID_FILE_SAVE);
    // The bare name gets .mox when saved and is joined to the document folder, and the full path
    // becomes the catalog path.
    EXPECT_TRUE(wxFileExists(folder + "/Kitchen Ware.mox"));
    EXPECT_EQ(view->m_catalog.m_catalogPath, folder + "/Kitchen Ware.mox");
    // Where a backslash is an ordinary character in file names, joining with one would create a
    // file beside the folder instead of inside it.
    EXPECT_FALSE(wxFileExists(folder + "\\Kitchen Ware"));
    // Saved again under the same name.
    Command(ID_FILE_SAVE);
    // The second save starts from a path that already ends in .mox and must not add the extension
    // again.
    EXPECT_EQ(view->m_catalog.m_catalogPath, folder + "/Kitchen Ware.mox");
}

TEST_F(CatalogWizardTest, TitleScreenTemplatesAreStillsOfTheProgramsOwn)
{
    // Started from another folder, the templates are still the program's.
    const wxString before = wxGetCwd();
    // The working directory belongs to the whole process, so it is put back right after the one
    // call under test and before any check. A folder worked out from the current directory would
    // point into elsewhere.
    wxSetWorkingDirectory(testenv::NewFolder("elsewhere"));
    const wxString templates = view->GetTemplatesFolder();
    wxSetWorkingDirectory(before);
    // Without the image handlers LoadFile cannot decode a JPEG, and each template would fail
    // however good the file is.
    wxInitAllImageHandlers();
    EXPECT_TRUE(templates.EndsWith("/resources/templates")) << templates;
    for (const CTempSelectDia::Template& t : CTempSelectDia::kTemplates) {
        // Names the template in a failure message, since the checks in the loop are the same for
        // each one.
        SCOPED_TRACE(t.file);
        EXPECT_TRUE(wxString(t.file).EndsWith(".jpg"));
        wxImage still;
        EXPECT_TRUE(still.LoadFile(templates + "/" + t.file));
    }
}

// The item selection dialog, answered as a user would: lists clicked by text,
// then Finish, Add Next File or Cancel.
#include "items/CatSubInfo.h"
#include "items/CateIntro.h"
#include "items/ui/EditDialog.h"
#include "tests/support/GuiTest.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {
// Copies the lines in the order the list box holds them, so comparing the result checks the
// sorting as well as the content.
StringList Lines(const wxListBox* list)
{
    StringList lines;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        lines.push_back(list->GetString(i));
    return lines;
}

// Gives each test its own custom folder list by pointing the global g_pViewCustomFolders at a
// member. TearDown puts the old pointer back, since the member dies with the fixture and the
// global would otherwise dangle.
class EditDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = g_pViewCustomFolders;
        g_pViewCustomFolders = &customFolders;
        wizard.m_pairCategories = {"Rings", "Chains", ""};
        wizard.m_pairSubCategories = {"Gold", "Silver", "Unused"};
    }
    void TearDown() override { g_pViewCustomFolders = saved; }

    StringList* saved = nullptr;
    StringList customFolders;
    // Declared before wizard, which is constructed from it. Members are built in declaration
    // order, so swapping the two would hand over an unconstructed catalog.
    catalog::Catalog catalog;
    CCateIntro wizard{catalog};
};
}  // namespace

TEST_F(EditDialogTest, ListsAreSortedAndCustomCategoriesSkipListedBeginnings)
{
    // ":rin" is left out because "Rings" begins with it when case is ignored. ":Watches" matches
    // no category and is added with its name up to the tab. The last line has no name and adds
    // nothing.
    customFolders = {":rin\tOther", ":Watches\tSteel", "\tNoName"};
    CEditDialog dlg;
    for (const char* name : {"Rings", "Chains", "Rings", "Brooches"})
        EXPECT_EQ(dlg.AddEntry(name), 1);
    // The second "Rings" is accepted with the same return value but not stored twice. The entries
    // stay in the order they were added; the sorting is seen only in the list box.
    EXPECT_EQ(dlg.m_entries, (StringList{"Rings", "Chains", "Brooches"}));
    EXPECT_EQ(dlg.LoadCategoryFolders(wizard), 1);
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CEditDialog>([](CEditDialog& d) {
        d.OnInitDialog();
        EXPECT_EQ(d.GetTitle(), "MOX Item Selection");
        EXPECT_EQ(Lines(d.GetCategoryList()), (StringList{"Brooches", "Chains", "Rings", "Watches"}));
        Press(d, wxID_CANCEL);
        return wxID_CANCEL;
    }));
}

TEST_F(EditDialogTest, FinishChoosesWhatIsSelectedAndKeepsAClickedSubcategory)
{
    struct Case
    {
        const char* name;
        wxString initialCategory, initialSubcategory;
        std::function<void(CEditDialog&)> clicks;
        wxString category, subcategory;
    };
    // With nothing selected the result is "Chains", the first line after sorting, although "Rings"
    // was added first. In the last case "Gold" is clicked while "Rings" is selected and must
    // survive the change to "Chains".
    const Case cases[] = {
        {"untouched: the initial pair", "Rings", "Gold", nullptr, "Rings", "Gold"},
        {"nothing selected: the first line", "", "", nullptr, "Chains", ""},
        {"sub-category clicked, then another category", "Rings", "",
         [](CEditDialog& d) {
             guitest::ChooseLine(d.GetSubcategoryList(), "Gold");
             guitest::ChooseLine(d.GetCategoryList(), "Chains");
         },
         "Chains", "Gold"},
    };
    for (const Case& c : cases) {
        CEditDialog dlg;
        dlg.AddEntry("Rings");
        dlg.AddEntry("Chains");
        dlg.LoadCategoryFolders(wizard);
        // The initial pair and the texts are set before the dialog runs, so that OnInitDialog
        // finds them when it fills the controls.
        dlg.SetInitialCategory(c.initialCategory);
        dlg.SetInitialSubcategory(c.initialSubcategory);
        dlg.m_title = "Please select";
        dlg.m_fileName = "/pics/a.jpg";
        dlg.m_keywords = "old";
        dlg.m_bDisableAddNext = 1;
        int result = 0;
    // The assignment stands inside the macro, because the macro runs a whole statement and gives
    // the dialog's return code to nobody else.
    wxTEST_DIALOG(result = dlg.ShowModal(), Answer<CEditDialog>([&](CEditDialog& d) {
            d.OnInitDialog();
            EXPECT_EQ(d.GetTitle(), "Please select");
            EXPECT_FALSE(d.FindWindow(CEditDialog::IDC_ADD_NEXT)->IsEnabled());
            EXPECT_FALSE(d.FindWindow(CEditDialog::IDC_BUTTON4)->IsShown());
            EXPECT_EQ(wxDynamicCast(d.FindWindow(CEditDialog::IDC_FILE_NAME), wxTextCtrl)->GetValue(),
                      "/pics/a.jpg");
            wxDynamicCast(d.FindWindow(CEditDialog::IDC_KEYWORDS), wxTextCtrl)->SetValue("new");
            // The cases with nullptr hold an empty std::function, and calling one would throw
            // std::bad_function_call.
            if (c.clicks)
                c.clicks(d);
            return Press(d, wxID_OK);
        }));
        EXPECT_EQ(result, wxID_OK) << c.name;
        EXPECT_EQ(dlg.m_chosenCategory, c.category) << c.name;
        EXPECT_EQ(dlg.m_chosenSubcategory, c.subcategory) << c.name;
        EXPECT_EQ(dlg.m_keywords, "new") << c.name;
        EXPECT_EQ(dlg.m_bAddNext, 0) << c.name;
    }
}

TEST_F(EditDialogTest, AddNextFileEndsWithOkAndTheFlag)
{
    CEditDialog dlg;
    dlg.AddEntry("Rings");
    catalog::Catalog catalog;
    // This CCateIntro has no category pairs set, unlike the fixture's wizard, and the call returns
    // 0 instead of 1. It is a temporary that ends with the statement, before the dialog is run.
    EXPECT_EQ(dlg.LoadCategoryFolders(CCateIntro(catalog)), 0);
    int result = 0;
    wxTEST_DIALOG(result = dlg.ShowModal(), Answer<CEditDialog>([](CEditDialog& d) {
        d.OnInitDialog();
        return Press(d, CEditDialog::IDC_ADD_NEXT);
    }));
    // Add Next File ends with the same code as Finish, so a caller can tell them apart only by
    // m_bAddNext, which is 1 here and 0 after Finish.
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.m_bAddNext, 1);
    EXPECT_EQ(dlg.m_chosenCategory, "Rings");
}

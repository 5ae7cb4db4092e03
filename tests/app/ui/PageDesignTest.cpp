// The page design commands from the Tools menu: the "Advance Page Design
// Tool" lays a catalog's pictures out on formatted pages, each step reaching
// the view's page list and the page the pane shows; closing hides it and the
// command brings it back as it was. Also the page thumbnail, clearing the
// page sequence and the field prefixes.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveView.h"
#include "app/ui/MainFrm.h"
#include "app/ui/ThumbNail.h"
#include "catalog/SettingsRecords.h"
#include "design/PageStyles.h"
#include "design/ui/AdvancePage.h"
#include "design/ui/SetPrintDia.h"
#include "items/PGeneralCata.h"
#include "items/ui/CPEditDia.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/WizContinue.h"
#include "platform/ui/CommandBinding.h"
#include "platform/ui/DialogKit.h"
#include "publish/ui/PreFixDia.h"
#include "platform/ui/PagePrint.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

struct Picture
{
    const char* category;
    const char* subcategory;
    const char* name;
    const char* label;
    int width, height;
};
// Six items: five pictures of the listed kinds and one of a kind no page
// takes (a PNG picture under a name that is no picture kind).
const Picture kPictures[] = {
    {"Rings", "Gold", "r1.jpg", "Gold Ring", 200, 100}, {"Rings", "Gold", "r2.jpg", "", 300, 200},
    {"Rings", "Silver", "s1.jpg", "", 120, 80},         {"Watches", "Steel", "w1.psd", "Diver", 90, 90},
    {"Watches", "Steel", "w2.jpg", "Chrono", 160, 120}, {"Watches", "Steel", "w3.bmp", "Pocket", 100, 50},
};

class PageDesignTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_EQ(view->LoadCatalogFile(WriteCatalog()), 1);
        view->m_catalog.m_pageList.clear();
    }
    // The sample catalog with its items replaced by pictures of this test.
    wxString WriteCatalog()
    {
        const wxString folder = testenv::NewFolder("pictures");
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxImage::AddHandler(new wxJPEGHandler);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        std::string items;
        for (const Picture& p : kPictures) {
            const wxString path = folder + "/" + p.name;
            const wxBitmapType type = path.EndsWith(".jpg")   ? wxBITMAP_TYPE_JPEG
                                      : path.EndsWith(".psd") ? wxBITMAP_TYPE_PNG
                                                              : wxBITMAP_TYPE_BMP;
            EXPECT_TRUE(wxImage(p.width, p.height).SaveFile(path, type)) << p.name;
            paths.push_back(path);
            const wxString record = wxString(p.category) + "\t" + p.subcategory + "\t" + path + "\tkw\tdesc\t" + p.label;
            records.push_back(record);
            items += std::string(record.utf8_str()) + "\r\n";
        }
        std::string bytes = mainview::Fixture("rings.mox");
        const size_t first = bytes.find("\r\n") + 2;
        bytes.replace(first, bytes.find("CODE:12398") - first, items);
        const wxString path = testenv::Root() + "/design.mox";
        testenv::WriteFile(path, bytes);
        return path;
    }
    // A click on one of the tool's buttons.
    void Click(int id)
    {
        wxWindow* button = tool->FindWindow(id);
        ASSERT_TRUE(button) << id;
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(button);
        button->ProcessWindowEvent(press);
    }
    // A double click on a row of one of the tool's lists.
    static void DoubleClick(wxListBox* list, int row)
    {
        list->SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX_DCLICK, list->GetId());
        event.SetEventObject(list);
        event.SetInt(row);
        list->ProcessWindowEvent(event);
    }
    void Place(const wxString& name)
    {
        const int row = tool->m_itemList->FindString(name, true);
        ASSERT_NE(row, wxNOT_FOUND) << name;
        DoubleClick(tool->m_itemList, row);
    }
    // The style chooser answers with the style the test chose last.
    void AnswerStyleChooser()
    {
        tool->m_choosePageStyle = [this](wxWindow*, long& count, wxString& style) {
            count = pagestyles::SlotCount(chosenStyle);
            style = wxString::Format("Style %d", chosenStyle);
            return true;
        };
    }
    void ChooseStyle(int style)
    {
        chosenStyle = style;
        Click(CAdvancePage::IDC_LAYOUT);
    }
    // Sizes every entry of the shown page with one small step.
    void SizeEntries()
    {
        for (unsigned row = 0; row < tool->m_pageEntries->GetCount(); ++row) {
            tool->m_pageEntries->SetSelection(int(row));
            Click(CAdvancePage::IDC_PLUS_1);
        }
    }
    static StringList Rows(const wxListBox* list)
    {
        StringList out;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            out.push_back(list->GetString(i));
        return out;
    }
    wxString Band() const { return tool->m_band->GetHeaderTitle(); }
    wxString PageFile() const
    {
        return wxString::FromUTF8(testenv::ReadFile(view->GetPreviewFolder() + "/htmViewx.html"));
    }
    // The shown page holds exactly these of the pictures, in this order.
    void ExpectPageShows(const std::vector<int>& pictures)
    {
        const wxString page = PageFile();
        size_t last = 0;
        for (size_t i = 0; i < paths.size(); ++i) {
            const bool wanted = std::find(pictures.begin(), pictures.end(), int(i)) != pictures.end();
            EXPECT_EQ(page.Contains(paths[i]), wanted) << kPictures[i].name;
        }
        for (int i : pictures) {
            const size_t at = page.find(paths[size_t(i)]);
            EXPECT_GE(at, last) << kPictures[i].name;
            last = at;
        }
    }
    static wxString Size(const wxString& key)
    {
        PGeneralCata records(g_pDocument->m_catalog.m_settingsRecords);
        return records.GetRecordValue(key, "ZX") + "x" + records.GetRecordValue(key, "ZY");
    }
    wxString Key(int i) const { return wxString(kPictures[i].category) + kPictures[i].subcategory + paths[size_t(i)]; }
    wxString Item(long page, int i) const { return pagelist::MakeItemLine(page, records[size_t(i)]); }
    wxString Shown(int i) const { return *kPictures[i].label ? wxString(kPictures[i].label) : paths[size_t(i)]; }

    CAdvancePage* tool = nullptr;
    StringList paths, records;
    int chosenStyle = 1;
};

TEST_F(PageDesignTest, PagesInThreeStylesReachThePageListAndTheToolComesBackAsItWas)
{
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* menus = frame->GetMenuBar();
    for (int id : {32936, 32929, 32943, 32924}) {
        ASSERT_NE(menus->FindItem(CmdId(id)), nullptr) << id;
        EXPECT_TRUE(menus->IsEnabled(CmdId(id))) << id;
    }

    Command(ID_ADVANCE_PAGE_DESIGN);
    tool = view->PageDesigner();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->IsShown());
    EXPECT_EQ(view->m_displayKind, "CATALOGPAGE");
    EXPECT_EQ(Band(), "Page Layout");
    EXPECT_EQ(Rows(tool->m_itemList), (StringList{Shown(0), Shown(1), Shown(2), Shown(3), Shown(4), Shown(5)}));
    EXPECT_TRUE(tool->m_pageEntries->IsEmpty());
    AnswerStyleChooser();
    tool->m_editPageHeader = [](wxWindow*, const wxString&, long, wxString& title, wxString& properties) {
        title = "Rings";
        properties = "HC|6|B|255";
        return true;
    };
    StringList unplaced;
    for (const wxString& r : records)
        unplaced.push_back(pagelist::MakeUnplacedLine(r));

    // Page 1 in style 1: two rings, sized, with a header.
    ChooseStyle(1);
    Place(Shown(0));
    Place(Shown(1));
    EXPECT_EQ(Rows(tool->m_pageEntries), (StringList{Shown(0), Shown(1)}));
    ExpectPageShows({0, 1});
    tool->m_pageEntries->SetSelection(0);
    Click(CAdvancePage::IDC_PLUS_1);
    EXPECT_EQ(Size(Key(0)), "20x10");
    Click(CAdvancePage::IDC_PLUS_10);
    EXPECT_EQ(Size(Key(0)), "38x19");
    tool->m_pageEntries->SetSelection(1);
    Click(CAdvancePage::IDC_PLUS_1);
    EXPECT_EQ(Size(Key(1)), "30x20");
    Click(CAdvancePage::IDC_HEADER);
    EXPECT_TRUE(PageFile().Contains(">Rings</FONT>"));
    EXPECT_EQ(view->m_catalog.m_pageList,
              (StringList{"00001:  S2|Style 1", Item(1, 0), Item(1, 1), "00001:  HRings\tHC|6|B|255", unplaced[2],
                          unplaced[3], unplaced[4], unplaced[5]}));

    // Page 2 in style 5: the silver ring and the chronograph; the picture
    // of no listed kind is refused.
    Click(CAdvancePage::IDC_NEXT);
    EXPECT_EQ(tool->m_pageNumber->GetValue(), "2");
    EXPECT_EQ(Band(), "Advance Page Format.");
    EXPECT_TRUE(tool->m_pageEntries->IsEmpty());
    ChooseStyle(5);
    Place(Shown(3));
    EXPECT_EQ(Band(), "Selected file is not a picture.");
    Place(Shown(2));
    Place(Shown(4));
    SizeEntries();
    ExpectPageShows({2, 4});
    EXPECT_FALSE(PageFile().Contains(">Rings</FONT>"));

    // Page 3 in style 6: the pocket watch, then moved to be alone.
    Click(CAdvancePage::IDC_NEXT);
    ChooseStyle(6);
    Place(Shown(5));
    SizeEntries();
    ExpectPageShows({5});
    const StringList designed = {"00001:  S2|Style 1", Item(1, 0),  Item(1, 1),  "00001:  HRings\tHC|6|B|255",
                                 "00002:  S3|Style 5", Item(2, 2),  Item(2, 4),  "00003:  S2|Style 6",
                                 Item(3, 5),           unplaced[3]};
    EXPECT_EQ(view->m_catalog.m_pageList, designed);
    EXPECT_EQ(view->m_currentPageNumber, 3);

    // Stepping: first, last, back, a typed number.
    Click(CAdvancePage::IDC_FIRST);
    EXPECT_EQ(tool->m_pageNumber->GetValue(), "1");
    EXPECT_EQ(Rows(tool->m_pageEntries), (StringList{Shown(0), Shown(1)}));
    ExpectPageShows({0, 1});
    Click(CAdvancePage::IDC_LAST);
    EXPECT_EQ(tool->m_pageNumber->GetValue(), "3");
    ExpectPageShows({5});
    Click(CAdvancePage::IDC_PREVIOUS);
    EXPECT_EQ(Rows(tool->m_pageEntries), (StringList{Shown(2), Shown(4)}));
    ExpectPageShows({2, 4});
    tool->m_pageNumber->SetValue("1");
    EXPECT_EQ(view->m_currentPageNumber, 1);
    ExpectPageShows({0, 1});
    tool->m_pageNumber->SetValue("2");
    EXPECT_EQ(view->m_currentPageNumber, 2);
    // Moving the chronograph up makes it the page's first layer.
    tool->m_pageEntries->SetSelection(1);
    Click(CAdvancePage::IDC_UP);
    ExpectPageShows({4, 2});
    EXPECT_EQ(view->m_catalog.m_pageList[5], Item(2, 4));
    EXPECT_EQ(view->m_catalog.m_pageList.size(), designed.size());

    // The thumbnail follows the catalog page shown.
    ASSERT_TRUE(view->m_pThumbNail);
    EXPECT_TRUE(view->m_pThumbNail->IsShown());
    EXPECT_EQ(view->m_pThumbNail->m_shownPage, view->GetPreviewFolder() + "/htmViewx.html");

    // Closing hides the tool; the command shows it again on the view's page
    // with everything as it was.
    const StringList before = view->m_catalog.m_pageList;
    const StringList entries = Rows(tool->m_pageEntries);
    tool->Close();
    EXPECT_FALSE(tool->IsShown());
    EXPECT_EQ(view->m_bPageDesignerOpen, 1);
    Command(ID_ADVANCE_PAGE_DESIGN);
    EXPECT_EQ(view->PageDesigner(), tool);
    EXPECT_TRUE(tool->IsShown());
    EXPECT_EQ(view->m_bPageDesignerOpen, 0);
    EXPECT_EQ(tool->m_pageNumber->GetValue(), "2");
    EXPECT_EQ(Rows(tool->m_pageEntries), entries);
    EXPECT_EQ(Rows(tool->m_itemList), StringList{Shown(3)});
    EXPECT_EQ(view->m_catalog.m_pageList, before);
    ExpectPageShows({4, 2});

    // The pages go through the catalog file unchanged.
    const wxString saved = testenv::Root() + "/designed.mox";
    ASSERT_EQ(view->SaveCatalogFile(saved), 1);
    view->m_catalog.m_pageList.clear();
    ASSERT_EQ(view->LoadCatalogFile(saved), 1);
    EXPECT_EQ(view->m_catalog.m_pageList, before);
}

TEST_F(PageDesignTest, ThumbnailPrintResetAndAClosedToolThatOtherCommandsDelete)
{
    Command(ID_ADVANCE_PAGE_DESIGN);
    tool = view->PageDesigner();
    ASSERT_TRUE(tool);
    ASSERT_TRUE(view->m_pThumbNail);
    EXPECT_TRUE(view->m_pThumbNail->IsShown());

    // Editing an entry edits its item, then shows the tool again.
    tool->m_choosePageStyle = [](wxWindow*, long& count, wxString& style) {
        count = 2;
        style = "Style 1";
        return true;
    };
    ChooseStyle(1);
    Place(Shown(1));
    tool->m_pageEntries->SetSelection(0);
    wxTEST_DIALOG(Click(CAdvancePage::IDC_EDIT_ITEM), guitest::Answer<CPGSheet>([this](CPGSheet& sheet) {
                      EXPECT_EQ(sheet.m_generalPage->m_fileName, paths[1]);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(view->PageDesigner(), tool);
    EXPECT_TRUE(tool->IsShown());
    EXPECT_EQ(view->m_displayKind, "CATALOGPAGE");
    EXPECT_EQ(Rows(tool->m_pageEntries), StringList{Shown(1)});
    ExpectPageShows({1});

    // Printing prints the page shown as it stands (through File, Print).
    // The page is previewed as it stands, never laid out again.
    std::vector<platform::PrintCommand> prints;
    const platform::PrintStandIn before = platform::SetPrintStandIn({[&](platform::PrintCommand command) {
                                                                         prints.push_back(command);
                                                                         return wxString();
                                                                     },
                                                                     {}});
    wxTEST_DIALOG(Click(CAdvancePage::IDC_PRINT), ExpectNoDialog());
    // The print starts once the pane's page has loaded.
    EXPECT_TRUE(guitest::WaitFor([&] { return !prints.empty(); }));
    platform::SetPrintStandIn(before);
    EXPECT_EQ(prints, std::vector<platform::PrintCommand>{platform::PrintCommand::Preview});
    EXPECT_EQ(view->m_displayKind, "CATALOGPAGE");

    // An item page in the pane: the thumbnail command closes the window.
    view->m_displayKind = "PICTURE";
    Command(ID_VIEW_PAGE_THUMBNAIL);
    EXPECT_FALSE(view->m_pThumbNail->IsShown());

    // A tool the user closed goes with the next command that closes it.
    tool->Close();
    Command(ID_RESET_CATALOG_PAGES);
    EXPECT_TRUE(view->m_catalog.m_pageList.empty());
    wxTEST_DIALOG(Command(ID_SET_FIELD_PREFIXES), guitest::Answer<CPreFixDia>([](CPreFixDia&) { return wxID_CANCEL; }));
    EXPECT_EQ(view->PageDesigner(), nullptr);
}

TEST_F(PageDesignTest, FieldPrefixesGoBackOnlyOnOk)
{
    for (size_t i = 0; i < view->m_profile.m_fieldPrefixes.size(); ++i)
        view->m_profile.m_fieldPrefixes[i] = wxString::Format("p%zu", i);
    const auto before = view->m_profile.m_fieldPrefixes;
    // The view keeps heading, reference number, currency, description,
    // sub-heading, comment; the dialog heading, sub-heading, reference
    // number, currency, description, comment.
    auto answer = [](int id) {
        return guitest::Answer<CPreFixDia>([id](CPreFixDia& d) {
            EXPECT_EQ(d.m_edits[CPreFixDia::Heading]->GetValue(), "p0");
            EXPECT_EQ(d.m_edits[CPreFixDia::SubHeading]->GetValue(), "p4");
            EXPECT_EQ(d.m_edits[CPreFixDia::RefNum]->GetValue(), "p1");
            EXPECT_EQ(d.m_edits[CPreFixDia::Comment]->GetValue(), "p5");
            EXPECT_EQ(d.m_edits[CPreFixDia::Bullet1 + 11]->GetValue(), "p17");
            d.m_edits[CPreFixDia::SubHeading]->SetValue("Model: ");
            d.m_edits[CPreFixDia::Bullet1]->SetValue("");
            return guitest::Press(d, id);
        });
    };
    wxTEST_DIALOG(Command(ID_SET_FIELD_PREFIXES), answer(wxID_CANCEL));
    EXPECT_EQ(view->m_profile.m_fieldPrefixes, before);
    wxTEST_DIALOG(Command(ID_SET_FIELD_PREFIXES), answer(wxID_OK));
    auto after = before;
    after[4] = "Model: ";
    after[6] = "";
    EXPECT_EQ(view->m_profile.m_fieldPrefixes, after);
}

TEST_F(PageDesignTest, TheWizardHubOpensTheTool)
{
    wxTEST_DIALOG(Command(ID_CONTINUE_WIZARD),
                  guitest::Answer<CWizContinue>([](CWizContinue& d) {
                      EXPECT_TRUE(d.FindWindow(CWizContinue::IDC_FORMATPAGE)->IsEnabled());
                      guitest::Press(d, CWizContinue::IDC_FORMATPAGE);
                      return wxID_OK;
                  }),
                  wxExpectModal<CAlertDialog>("Selecting the Arrange Page Format will exit the Wizard.\n"
                                              "You can always get back to this point by going to the\n"
                                              " [Tools | Catalog Wizard] Menu."));
    ASSERT_TRUE(view->PageDesigner());
    EXPECT_TRUE(view->PageDesigner()->IsShown());
    EXPECT_EQ(view->PageDesigner()->m_itemList->GetCount(), 6u);
}

}  // namespace

TEST_F(PageDesignTest, TheToolsMessagesBelongToTheToolTheUserWorksIn)
{
    Command(ID_ADVANCE_PAGE_DESIGN);
    tool = view->PageDesigner();
    ASSERT_TRUE(tool);
    tool->Raise();
    tool->m_findBox->SetFocus();
    ASSERT_TRUE(guitest::WaitFor([&] { return wxWindow::FindFocus() == tool->m_findBox; }, 5000));
    wxTEST_DIALOG(Click(CAdvancePage::IDC_FIND), guitest::Answer<CAlertDialog>([this](CAlertDialog& alert) {
                      EXPECT_EQ(alert.m_message, "Please enter a search text.");
                      EXPECT_EQ(alert.GetParent(), tool) << "a message under the tool would stay hidden";
                      return wxID_OK;
                  }));

    // File > Print of the tool's pages asks its settings above the tool.
    AnswerStyleChooser();
    ChooseStyle(1);
    Place(Shown(1));
    EXPECT_EQ(view->m_displayKind, "CATALOGPAGE");
    frame->Raise();
    wxTEST_DIALOG(Command(ID_FILE_PRINT), guitest::Answer<CSetPrintDia>([this](CSetPrintDia& d) {
                      EXPECT_EQ(d.GetParent(), tool);
                      return wxID_CANCEL;
                  }));
}

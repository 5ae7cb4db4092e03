// The property summary sheet opened through the category editor's "Edit
// Summary", and the comparative analysis report sent to the frame as its
// menu entry sends it, their dialogs answered as a user answers them.
#include "app/ui/CommandIds.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ui/CatDialog.h"
#include "items/ui/CateIntroDlg.h"
#include "orders/CompsReport.h"
#include "orders/PropertySummary.h"
#include "orders/ui/SumSelectDia.h"
#include "orders/ui/SummeryDia.h"
#include "tests/app/ui/FrameFixture.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

// Fixture for the summary sheet and the report built from its records. EditSummaryOf and Fill put
// scripted answers in the order their dialogs open; SummaryLines and ReportPage then read what the
// commands left in the catalog and in the preview folder.
class PropertySheet : public FrameTest
{
protected:
    wxString FolderName() const override { return "sheet"; }

    void SetUp() override
    {
        FrameTest::SetUp();
        // The base set-up has to run first, because both view and folder are used here.
        view->m_profile.m_projectName = folder + "/Shop.mox";
    }

    catalog::Catalog& Catalog() { return view->m_catalog; }

    // The category editor of a new category named `name`, its "Edit
    // Summary" pressed once for each sheet answer that follows.
    template<class... Sheets>
    void EditSummaryOf(const wxString& name, int sheets, const Sheets&... answers)
    {
        // Answers are taken in the order the dialogs open, not the order they close. The editor's
        // answer is still running while its presses open the sheets, so the sheet answers come
        // after it in the list.
        guitest::WithDialogs([&] { Command(ID_EDIT_CATEGORIES); },
                             Answer<CCateIntroDlg>([](CCateIntroDlg& d) {
                                 Press(d, CCateIntroDlg::IDC_RESIDENTIAL);
                                 return wxID_CANCEL;
                             }),
                             Answer<CCatDialog>([name, sheets](CCatDialog& d) {
                                 EXPECT_TRUE(d.FindWindow(CCatDialog::IDC_SUMMARY)->IsEnabled());
                                 // The name goes in before the button is pressed, since the sheet
                                 // takes its title and its record key from it.
                                 d.m_nameEdit->SetValue(name);
                                 // The count is of sheets, not of answers: the first test passes 2
                                 // but three answers, because its first sheet also brings up an
                                 // alert.
                                 for (int i = 0; i < sheets; ++i)
                                     Press(d, CCatDialog::IDC_SUMMARY);
                                 // The editor itself ends with Cancel, so a summary line found
                                 // afterwards was stored by a sheet's own OK.
                                 return wxID_CANCEL;
                             }),
                             answers...);
    }

    // Answers a sheet with a price and an area and presses OK. The state is a position in the
    // state box, not its text; the default wxNOT_FOUND leaves the box as it opened.
    static Answer<CSummeryDia> Fill(const wxString& price, const wxString& area, int state = wxNOT_FOUND)
    {
        return Answer<CSummeryDia>([price, area, state](CSummeryDia& d) {
            d.FieldOf("m_saleprice")->SetValue(price);
            d.FieldOf("m_livingroom")->SetValue(area);
            if (state != wxNOT_FOUND)
                d.m_stateBox->SetSelection(state);
            return Press(d, wxID_OK);
        });
    }

    // The lines of the property's summary, without the category editor's.
    StringList SummaryLines(const wxString& name)
    {
        // The prefix includes the tab and the RE mark, so a longer name does not match: "Elm"
        // takes "Elm\tRE\tm_address" but not a line starting "Elmwood\tRE\t".
        StringList lines;
        for (const wxString& line : Catalog().m_propertyRecords)
            if (line.StartsWith(name + "\tRE\t"))
                lines.push_back(line);
        return lines;
    }

    // Read from disk at each call, so a test sees the page as the last command left it, or its own
    // placeholder text if no report was written.
    wxString ReportPage() { return wxString::FromUTF8(testenv::ReadFile(view->GetPreviewFolder() + "/htmView.html")); }
};

TEST_F(PropertySheet, EditSummaryOpensTheSheetAndItsOkSavesEighteenLines)
{
    // Clearing the modified state here is what lets the last check credit the change to this
    // sheet.
    Catalog().MarkUnchanged();
    EditSummaryOf("Elm", 2,
                  Answer<CSummeryDia>([](CSummeryDia& d) {
                      EXPECT_EQ(d.GetTitle(), "Property Sheet for Elm");
                      EXPECT_EQ(d.FieldOf("m_address")->GetValue(), "");
                      EXPECT_EQ(d.m_stateBox->GetSelection(), wxNOT_FOUND);
                      EXPECT_EQ(d.m_conditionBox->GetStringSelection(), "Good");
                      EXPECT_FALSE(d.FieldOf("m_pricelive")->IsEnabled());
                      // A space between the digits is refused as a number, while "$250,000" with
                      // its sign and comma passes in the second sheet.
                      d.FieldOf("m_saleprice")->SetValue("250 000");
                      d.FieldOf("m_livingroom")->SetValue("2,000");
                      // The check fails: the sheet stays open.
                      EXPECT_EQ(Press(d, wxID_OK), 0);
                      // Press gave 0 because OK did not end the dialog, so the answer has to close
                      // it. The alert was answered meanwhile by the next entry in the list.
                      return wxID_CANCEL;
                  }),
                  wxExpectModal<CAlertDialog>(
                      "The Sales Price field must be a valid number. Please reenter the number and try again"),
                  Answer<CSummeryDia>([](CSummeryDia& d) {
                      // The refused price is not carried over from the cancelled sheet.
                      EXPECT_EQ(d.FieldOf("m_saleprice")->GetValue(), "");
                      d.FieldOf("m_address")->SetValue("12 Elm Street");
                      d.FieldOf("m_saleprice")->SetValue("$250,000");
                      d.FieldOf("m_livingroom")->SetValue("2,000");
                      return Press(d, wxID_OK);
                  }));
    // Fields left blank are stored too, which is why filling three of them still gives 18 lines.
    // The order is that of kSaveOrder, from m_address to m_roomtotal.
    const StringList lines = SummaryLines("Elm");
    ASSERT_EQ(lines.size(), 18u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(records::TabField(lines[i], 2), summary::kSaveOrder[i]);
    EXPECT_EQ(lines.front(), "Elm\tRE\tm_address\t12 Elm Street");
    EXPECT_EQ(lines.back(), "Elm\tRE\tm_roomtotal\t");
    // Worked out on OK from the two amounts: 250,000 / 2,000 = 125, stored without a currency
    // sign.
    EXPECT_EQ(GetPropertyRecordValue(Catalog().m_propertyRecords, "Elm", "m_pricelive"), "125");
    EXPECT_EQ(GetPropertyRecordValue(Catalog().m_propertyRecords, "Elm", "m_condition"), "Good");
    EXPECT_EQ(GetPropertyRecordValue(Catalog().m_propertyRecords, "Elm", "m_state"), "");
    // The name is registered along with the records, even though the category editor was
    // cancelled.
    EXPECT_EQ(Catalog().m_propertyNames, StringList{"Elm"});
    // The sheet's save is a change to keep.
    EXPECT_TRUE(Catalog().m_bCatalogModified);
}

TEST_F(PropertySheet, AZeroAmountKeepsTheSheetOpenAndTheStateShowsAsChosen)
{
    EditSummaryOf("Oak", 3,
                  Answer<CSummeryDia>([](CSummeryDia& d) {
                      d.FieldOf("m_saleprice")->SetValue("$250,000");
                      EXPECT_EQ(Press(d, wxID_OK), 0);
                      EXPECT_EQ(d.FieldOf("m_pricelive")->GetValue(), "Calc ???");
                      return wxID_CANCEL;
                  }),
                  Fill("$250,000", "2,400", 0),
                  Answer<CSummeryDia>([](CSummeryDia& d) {
                      // CA was chosen: CA shows again, though "NY" is stored.
                      EXPECT_EQ(d.m_stateBox->GetStringSelection(), "CA");
                      // 250,000 / 2,400 is about 104.17; the field shows it without the fraction.
                      EXPECT_EQ(d.FieldOf("m_pricelive")->GetValue(), "104");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(GetPropertyRecordValue(Catalog().m_propertyRecords, "Oak", "m_state"), "NY");
    // The first and third sheets were cancelled, so the single OK in between accounts for one set
    // of lines.
    EXPECT_EQ(SummaryLines("Oak").size(), 18u);
}

TEST_F(PropertySheet, OnePropertyReportsWithoutAskingAndPrintFindsTheReportFlag)
{
    // The sheet is saved without its dialog. The values pass the same check first, so the report
    // starts from a summary that OK would accept.
    summary::Values elm{{"m_saleprice", "$250,000"}, {"m_livingroom", "2,000"}, {"m_condition", "Good"}};
    ASSERT_EQ(summary::ValidateSheet(elm), summary::Check::Ok);
    summary::SaveSheet(Catalog(), "Elm", elm);
    // Cleared beforehand, so that the 1 found afterwards comes from this command.
    view->m_bReportShown = 0;
    // The list of answers is empty because one property leaves nothing to choose.
    guitest::WithDialogs([&] { Command(ID_COMPS_REPORT); });
    EXPECT_EQ(view->m_bReportShown, 1);
    EXPECT_EQ(view->m_compsProperty1, "Elm");
    EXPECT_EQ(view->m_compsProperty2, "");
    const wxString page = ReportPage();
    EXPECT_TRUE(page.StartsWith(" <HTML> <HEAD>"));
    // One table row has a label and three property columns, with widths of 20, 24, 27 and 29
    // percent, together 100. With one property the last two cells hold a single space.
    EXPECT_TRUE(page.Contains("<TR><TD WIDTH=\"20%\" VALIGN=\"TOP\"><FONT SIZE=2><P>Sales Price</FONT></TD><TD "
                              "WIDTH=\"24%\" VALIGN=\"TOP\"><P>$250,000</TD><TD WIDTH=\"27%\" VALIGN=\"TOP\"><P> "
                              "</TD><TD WIDTH=\"29%\" VALIGN=\"TOP\"><P> </TD></TR>"));
    EXPECT_TRUE(page.EndsWith("</TABLE> <FONT SIZE=2></FONT></BODY></HTML>\t "));
    // The whole page is one line, so comparisons against it must not expect line breaks between
    // rows.
    EXPECT_FALSE(page.Contains("\n"));
}

TEST_F(PropertySheet, FourPropertiesBringTheSelectionBox)
{
    // The names go in unsorted, so a sorted box can be told from one in insertion order. Prices
    // such as "$Oak" show later which property landed in which column.
    for (const char* name : {"Oak", "Elm", "Ash", "Fir"})
        SetPropertyRecordValue(Catalog().m_propertyRecords, name, "m_saleprice", wxString("$") + name);
    Catalog().m_propertyNames = {"Oak", "Elm", "Ash", "Fir"};

    // OK with nothing selected reminds and asks again; Cancel ends silently.
    testenv::WriteFile(view->GetPreviewFolder() + "/htmView.html", "before");
    guitest::WithDialogs([&] { Command(ID_COMPS_REPORT); },
                         Answer<CSumSelectDia>([](CSumSelectDia& d) {
                             EXPECT_EQ(d.GetTitle(), "Comparative Analysis Selection Box");
                             EXPECT_EQ(d.m_list->GetCount(), 4u);
                             // Sorted.
                             EXPECT_EQ(d.m_list->GetString(0), "Ash");
                             return Press(d, wxID_OK);
                         }),
                         wxExpectModal<CAlertDialog>(comps::kSelectReminder),
                         Answer<CSumSelectDia>([](CSumSelectDia&) { return wxID_CANCEL; }));
    // The placeholder text is still there, so neither the reminder nor the Cancel wrote a page.
    EXPECT_EQ(ReportPage(), "before");

    guitest::WithDialogs([&] { Command(ID_COMPS_REPORT); }, Answer<CSumSelectDia>([](CSumSelectDia& d) {
                             // All four are selected although the report has three places. In
                             // sorted order that gives Ash, Elm and Fir, and Oak is left out.
                             for (unsigned i = 0; i < d.m_list->GetCount(); ++i)
                                 d.m_list->SetSelection(int(i));
                             return Press(d, wxID_OK);
                         }));
    // The first three in the box's order.
    EXPECT_EQ(view->m_compsProperty1, "Ash");
    EXPECT_EQ(view->m_compsProperty2, "Elm");
    EXPECT_EQ(view->m_compsProperty3, "Fir");
    EXPECT_TRUE(ReportPage().Contains("<P>$Ash</TD><TD WIDTH=\"27%\" VALIGN=\"TOP\"><P>$Elm</TD><TD WIDTH=\"29%\" "
                                      "VALIGN=\"TOP\"><P>$Fir</TD></TR>"));
}

TEST_F(PropertySheet, NoPropertyNoReport)
{
    view->m_bReportShown = 0;
    // The alert is the sole dialog scripted, so the selection box must not open for an empty
    // property list.
    guitest::WithDialogs([&] { Command(ID_COMPS_REPORT); },
                         wxExpectModal<CAlertDialog>("The Comps Analysis Report is not possible at this time\n"));
    EXPECT_EQ(view->m_bReportShown, 0);
}

TEST_F(PropertySheet, TheReportSitsInTheToolsMenu)
{
    wxMenuBar* bar = frame->GetMenuBar();
    // A missing menu gives wxNOT_FOUND, which the cast turns into an index far out of range; the
    // assertion on the next line then stops the test.
    wxMenu* tools = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Tools")));
    ASSERT_TRUE(tools);
    wxMenuItem* item = tools->FindItem(CmdId(ID_COMPS_REPORT));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetItemLabelText(), "Comparative Analysis Report");
    // Enabled states are normally refreshed in idle time. Forcing the update makes the next check
    // see the current state.
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->IsEnabled(CmdId(ID_COMPS_REPORT)));
}

}  // namespace

// The price-table definition dialog, answered as a seller would.
#include "catalog/ui/Alert1Dia1.h"
#include "orders/ui/PriceOptionDia.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/support/GuiTest.h"

#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {
// Runs the price table definition dialog from its column lists to the result string. m_headings
// and m_types are set before ShowModal and become grid rows, AddHeading and Choose then work the
// open dialog, and OK joins the remaining rows into m_result. That string starts with AX: and
// holds heading>>letter| per column, with d for Number, s for Text and p for Price. Captions gives
// the rows as label=value, the caption row first.
StringList Captions(CPriceOptionDia& d)
{
    StringList captions;
    for (wxPGProperty* row : d.m_grid->Rows())
        captions.push_back(row->GetLabel() + "=" + d.m_grid->RowValue(row));
    return captions;
}

void AddHeading(CPriceOptionDia& d, const wxString& heading)
{
    d.m_newHeading->ChangeValue(heading);
    Press(d, CPriceOptionDia::IDC_ADD_HEADING);
}

void Choose(CPriceOptionDia& d, const wxString& heading, const wxString& value)
{
    wxPGProperty* row = d.m_grid->FindRow(heading);
    // ASSERT_TRUE leaves just this helper when the row is missing, so the null row is not used but
    // the calling test goes on.
    ASSERT_TRUE(row) << heading;
    d.m_grid->SetRowValue(row, value);
}
} // namespace

TEST(PriceOptionDia, ANewTable)
{
    CPriceOptionDia dlg;
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        EXPECT_EQ(d.GetTitle(), "Define the Price Table for your products.");
        EXPECT_EQ(d.m_header->GetHeaderTitle(), "Define Catalog Price Table");
        EXPECT_EQ(d.m_header->GetDescription(), "Enter the column header and type for your line items.");
        EXPECT_EQ(d.m_header->GetBandColour(), wxColour(100, 150, 255));
        EXPECT_EQ(d.FindWindow(wxID_OK)->GetLabel(), "Done");
        EXPECT_EQ(d.FindWindow(CPriceOptionDia::IDC_ADD_HEADING)->GetLabel(), "Add  Heading");
        EXPECT_EQ(d.FindWindow(wxID_OK)->GetToolTipText(), "Click this button to continue");
        EXPECT_EQ(d.FindWindow(wxID_CANCEL)->GetToolTipText(), "Click this button to cancel");
        EXPECT_EQ(Captions(d), (StringList{"Column Headings:=Field Type:", "Ref Number=Number"}));
        EXPECT_TRUE(d.m_grid->Rows()[0]->HasFlag(wxPG_PROP_READONLY));
        // Ref Number offers only Number.
        const wxPGChoices& offered = d.m_grid->FindRow("Ref Number")->GetChoices();
        EXPECT_EQ(offered.GetCount(), 1u);
        AddHeading(d, "Size");
        AddHeading(d, "Price");
        // The box keeps its text.
        EXPECT_EQ(d.m_newHeading->GetValue(), "Price");
        // Enter in the box adds as the button does.
        d.m_newHeading->ChangeValue("Colour");
        // The Enter event is built by hand and sent to the box, since ChangeValue alone sends
        // nothing.
        wxCommandEvent enter(wxEVT_TEXT_ENTER, CPriceOptionDia::IDC_NEW_HEADING);
        enter.SetEventObject(d.m_newHeading);
        d.m_newHeading->ProcessWindowEvent(enter);
        // Finding the Colour row also proves that Enter added it; marked for removal, it is
        // missing from the result.
        Choose(d, "Colour", CPriceOptionDia::kRemoveField);
        Choose(d, "Price", "Price");
        return Press(d, wxID_OK);
    }));
    // Size was never given a type, so its s shows that a new heading starts as Text.
    EXPECT_EQ(dlg.m_result, "AX:Ref Number>>d|Size>>s|Price>>p|");
}

TEST(PriceOptionDia, ReopeningShowsTheStoredColumns)
{
    CPriceOptionDia dlg;
    // Ref Number is listed twice and a blank entry closes the list, yet the grid shows it once and
    // no blank row.
    dlg.m_headings = {"Ref Number", "Ref Number", "Size", "Price", " "};
    dlg.m_types = {"d", "d", "s", "p"};
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        EXPECT_EQ(Captions(d), (StringList{"Column Headings:=Field Type:", "Ref Number=Number", "Size=Text",
                                           "Price=Price"}));
        // Through the general path Ref Number offers all four values.
        EXPECT_EQ(d.m_grid->FindRow("Ref Number")->GetChoices().GetCount(), 4u);
        Choose(d, "Size", CPriceOptionDia::kRemoveField);
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_result, "AX:Ref Number>>d|Price>>p|");
}

TEST(PriceOptionDia, DuplicateHeadingsAndTwoPrices)
{
    CPriceOptionDia dlg;
    dlg.m_headings = {"Ref Number", "Ref Number", "Size", " "};
    dlg.m_types = {"d", "d", "s"};
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        wxTEST_DIALOG(AddHeading(d, "Size"), wxExpectModal<CAlertDialog>(CPriceOptionDia::kDuplicateHeading));
        // The caption row is not counted: these two are Ref Number and Size.
        EXPECT_EQ(d.m_rowCount, 2);
        // Letter case counts.
        AddHeading(d, "size");
        AddHeading(d, "");
        EXPECT_EQ(d.m_rowCount, 3);
        Choose(d, "Size", "Price");
        Choose(d, "size", "Price");
        // Starts at -1, so the 0 checked below must come from Press and means that the dialog
        // stayed open.
        int result = -1;
        wxTEST_DIALOG(result = Press(d, wxID_OK), wxExpectModal<CAlertDialog>(CPriceOptionDia::kTwoPrices));
        EXPECT_EQ(result, 0);
        // One Price column remains, so OK now goes through.
        Choose(d, "size", "Number");
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_result, "AX:Ref Number>>d|Size>>p|size>>d|");
}

TEST(PriceOptionDia, EveryColumnRemovedGivesNoColumn)
{
    CPriceOptionDia dlg;
    dlg.m_headings = {"Ref Number", "Ref Number", "Size", " "};
    dlg.m_types = {"d", "d", "s"};
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CPriceOptionDia>([](CPriceOptionDia& d) {
        Choose(d, "Ref Number", CPriceOptionDia::kRemoveField);
        Choose(d, "Size", CPriceOptionDia::kRemoveField);
        return Press(d, wxID_OK);
    }));
    // With no columns left the prefix stands alone.
    EXPECT_EQ(dlg.m_result, "AX:");
}

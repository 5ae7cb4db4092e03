// The item information sheet's "Display Style" page on an item that has
// records: every pick is stored at once, OK stores what the box shows, and
// no other item's style changes.
#include "catalog/SettingsRecords.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/DisplayStyle.h"
#include "tests/support/GuiTest.h"

#include <wx/bookctrl.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

const wxString kItem = "RingsGold/pics/ring.jpg";
const wxString kOther = "RingsSilver/pics/other.jpg";

// Builds one whole record of four tabbed fields. StyleLine(kItem, "Style 3") gives
// "RingsGold/pics/ring.jpg", "RE", "Style" and "Style 3" with tabs between them. The tests compare
// complete lines, so a changed tab or field name shows up as a difference.
wxString StyleLine(const wxString& owner, const wxString& value) { return owner + "\tRE\tStyle\t" + value; }

wxString Shown(DisplayStyle& page)
{
    return wxDynamicCast(page.FindWindow(DisplayStyle::IDC_SELECTED), wxTextCtrl)->GetValue();
}

// Runs the sheet on the Display Style page of kItem; act presses the
// page's buttons, the sheet ends with result.
void RunSheet(RecordList& records, const std::function<void(CPGSheet&)>& act, int result)
{
    CPGSheet sheet("Edit Item Entry", nullptr, 2, records);
    // The owner is set before the sheet runs, because the page looks up and stores its style
    // record under this name.
    sheet.m_stylePage->m_owner = kItem;
    wxTEST_DIALOG(sheet.ShowModal(), Answer<CPGSheet>([&](CPGSheet& s) {
        s.OnInitDialog();
        EXPECT_EQ(s.GetBookCtrl()->GetSelection(), 2);
        act(s);
        // AcceptOK runs only for the OK result. In the Cancel cases the records therefore hold
        // just what the button presses stored by themselves.
        if (result == wxID_OK)
            s.AcceptOK();
        return result;
    }));
}

}

TEST(DisplayStyle, PicksResetsAndOkStoreTheItemsStyleRecord)
{
    struct Case
    {
        const char* what;
        std::vector<int> presses;  // style buttons 1 to 6, 0 for the reset button
        int result;
        const char* shownAtEnd;
        const char* stored;        // nullptr: no record
    };
    // The pair {2, 0} shows the two stages of a reset: the press stores a single blank while the
    // box reads "Default Style". OK then stores the box's text over the blank, and Cancel leaves
    // the blank.
    const Case cases[] = {
        {"nothing pressed, OK", {}, wxID_OK, "Default Style", "Default Style"},
        {"nothing pressed, Cancel", {}, wxID_CANCEL, "Default Style", nullptr},
        {"style 3, OK", {3}, wxID_OK, "Style 3", "Style 3"},
        {"style 3, Cancel keeps it", {3}, wxID_CANCEL, "Style 3", "Style 3"},
        {"1 then 6", {1, 6}, wxID_OK, "Style 6", "Style 6"},
        {"reset, OK", {2, 0}, wxID_OK, "Default Style", "Default Style"},
        {"reset, Cancel leaves a blank", {2, 0}, wxID_CANCEL, "Default Style", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordList records = {StyleLine(kOther, "Style 5")};
        RunSheet(records, [&](CPGSheet& sheet) {
            EXPECT_EQ(Shown(*sheet.m_stylePage), "Default Style") << "an item without a style record";
            // Button 1 maps to IDC_STYLE1 and button 6 to IDC_STYLE1 + 5, so the six style ids
            // have to be consecutive. 0 picks the reset button.
            for (int k : c.presses)
                Press(sheet, k ? DisplayStyle::IDC_STYLE1 + k - 1 : DisplayStyle::IDC_RESET);
            EXPECT_EQ(Shown(*sheet.m_stylePage), c.shownAtEnd);
        }, c.result);
        // The item's record is expected once and behind the other item's. For the presses 1 then 6
        // this means the second pick replaces "Style 1" instead of adding a line.
        RecordList expected = {StyleLine(kOther, "Style 5")};
        if (c.stored)
            expected.push_back(StyleLine(kItem, c.stored));
        EXPECT_EQ(records, expected);
    }
}

TEST(DisplayStyle, ShowsTheStoredStyleAndABlankAsItIs)
{
    // A blank is a stored value and not a missing record, so the box shows " " and not "Default
    // Style", and OK writes the same blank back.
    for (const wxString stored : {"Style 4", " "}) {
        RecordList records = {StyleLine(kItem, stored)};
        RunSheet(records, [&](CPGSheet& sheet) { EXPECT_EQ(Shown(*sheet.m_stylePage), stored); }, wxID_OK);
        EXPECT_EQ(records, RecordList{StyleLine(kItem, stored)});
    }
}

TEST(DisplayStyle, WithoutAnOwnerNoRecordIsReadOrWritten)
{
    RecordList records = {StyleLine(kOther, "Style 5")};
    CPGSheet sheet("Edit Item Entry", nullptr, 2, records);
    wxTEST_DIALOG(sheet.ShowModal(), Answer<CPGSheet>([&](CPGSheet& s) {
        s.OnInitDialog();
        EXPECT_EQ(Shown(*s.m_stylePage), "Default Style") << "not the other item's style";
        // IDC_STYLE1 + 1 is the second style button. With no owner set, the pick reaches
        // m_selectedStyle but no record.
        Press(s, DisplayStyle::IDC_STYLE1 + 1);
        s.AcceptOK();
        return wxID_OK;
    }));
    EXPECT_EQ(sheet.m_stylePage->m_selectedStyle, "Style 2");
    EXPECT_EQ(records, RecordList{StyleLine(kOther, "Style 5")});
}

// The shipping bands dialog, answered as a user would.
#include "orders/ui/ShippingDia.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

using Amounts = std::array<wxString, CShippingDia::kBands>;
using Flags = std::array<unsigned char, CShippingDia::kBands>;

// Drives the shipping dialog, which holds an amount and a percent or flat fee choice for six
// bands. m_amount and m_percent are set before ShowModal and fill the boxes and radio pairs; a
// click changes m_percent at once, while OK checks the amounts and stores them as text in m_amount
// and as numbers in m_value. Type fills the six boxes in band order, with index 0 the first band,
// and Click stands for the mouse.
void Type(CShippingDia& d, const Amounts& amounts)
{
    for (int band = 0; band < CShippingDia::kBands; ++band)
        d.AmountBox(band)->ChangeValue(amounts[static_cast<std::size_t>(band)]);
}

// Clicks a radio button as the mouse does: it becomes selected and tells.
void Click(wxRadioButton* radio)
{
    // SetValue selects the button but sends no event, so the dialog would not hear of it without
    // the one sent below.
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->ProcessWindowEvent(click);
}

}  // namespace

TEST(ShippingDia, ShowsTheBandsAsGiven)
{
    CShippingDia dlg;
    dlg.m_amount = {"1", "5%", "", "$4.00", "5", "6"};
    // 1 stands for Percent and 0 for Flat Fee, so the odd indexes are the percent bands.
    dlg.m_percent = {0, 1, 0, 1, 0, 1};
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShippingDia>([](CShippingDia& d) {
        EXPECT_EQ(d.GetTitle(), "Setup Simple Shipping Calculations.");
        EXPECT_EQ(d.m_header->GetHeaderTitle(), "Setup Shipping and Handling Calculations");
        EXPECT_EQ(d.m_header->GetDescription(), "These values will be used on the CD shopping and order forms.");
        EXPECT_EQ(d.m_header->GetBandColour(), wxColour(124, 147, 229));
        EXPECT_EQ(d.FindWindow(wxID_OK)->GetToolTipText(), "Click this button to continue");
        EXPECT_EQ(d.FindWindow(wxID_CANCEL)->GetToolTipText(), "Click this button to cancel");
        const Amounts shown = {"1", "5%", "", "$4.00", "5", "6"};
        for (int band = 0; band < CShippingDia::kBands; ++band) {
            const auto b = static_cast<std::size_t>(band);
            EXPECT_EQ(d.AmountBox(band)->GetValue(), shown[b]) << band;
            EXPECT_EQ(d.m_percentRadio[b]->GetValue(), band % 2 == 1) << band;
            EXPECT_EQ(d.m_flatFeeRadio[b]->GetValue(), band % 2 == 0) << band;
            EXPECT_EQ(d.m_percentRadio[b]->GetLabel(), "Percent");
            EXPECT_EQ(d.m_flatFeeRadio[b]->GetLabel(), "Flat Fee");
        }
        return Press(d, wxID_CANCEL);
    }));
}

TEST(ShippingDia, RadioPairsStayConsistent)
{
    CShippingDia dlg;
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShippingDia>([](CShippingDia& d) {
        Click(d.m_percentRadio[2]);
        EXPECT_TRUE(d.m_percentRadio[2]->GetValue());
        EXPECT_FALSE(d.m_flatFeeRadio[2]->GetValue());
        EXPECT_EQ(d.m_percent[2], 1);
        // The other bands are not touched.
        EXPECT_TRUE(d.m_flatFeeRadio[1]->GetValue());
        EXPECT_TRUE(d.m_flatFeeRadio[3]->GetValue());
        Click(d.m_flatFeeRadio[2]);
        EXPECT_FALSE(d.m_percentRadio[2]->GetValue());
        EXPECT_TRUE(d.m_flatFeeRadio[2]->GetValue());
        EXPECT_EQ(d.m_percent[2], 0);
        Click(d.m_percentRadio[5]);
        Type(d, {"1", "2", "3", "4", "5", "6"});
        return Press(d, wxID_OK);
    }));
    EXPECT_EQ(dlg.m_percent, (Flags{0, 0, 0, 0, 0, 1}));
}

TEST(ShippingDia, OkTakesSixAmountsOrNone)
{
    // OK accepts six empty boxes or six amounts that are not zero. A $ or % does not get in the
    // way, while 0.00 and free count as no amount. Band 6 is index 5 of the typed array.
    const struct { const char* what; Amounts typed; bool accepted; } cases[] = {
        {"all six empty", {"", "", "", "", "", ""}, true},
        {"six amounts as typed", {"$5.00", "5%", "7.50", "10", "12.5", "20"}, true},
        {"band 6 empty", {"1", "5", "3", "4", "5", ""}, false},
        {"one band 0.00", {"1", "0.00", "3", "4", "5", "6"}, false},
        {"an amount without digits", {"free", "5", "3", "4", "5", "6"}, false},
        {"only one band", {"", "", "", "", "", "9"}, false},
    };
    for (const auto& c : cases) {
        CShippingDia dlg;
        int result = 0;
        if (c.accepted) {
            wxTEST_DIALOG(result = dlg.ShowModal(), Answer<CShippingDia>([&](CShippingDia& d) {
                Type(d, c.typed);
                return Press(d, wxID_OK);
            }));
            EXPECT_EQ(result, wxID_OK) << c.what;
            // The text is kept as typed, signs included.
            EXPECT_EQ(dlg.m_amount, c.typed) << c.what;
        } else {
            // A refused case opens two dialogs, so two expectations are given in the order they
            // appear. An accepted case lists one, and a warning there would fail the test as
            // unexpected.
            wxTEST_DIALOG(result = dlg.ShowModal(), Answer<CShippingDia>([&](CShippingDia& d) {
                Type(d, c.typed);
                // The warning, and the dialog stays open.
                EXPECT_EQ(Press(d, wxID_OK), 0) << c.what;
                // The dialog is still open after the warning, so the answer itself has to end it.
                return wxID_CANCEL;
            }), wxExpectModal<CAlertDialog>(CShippingDia::kWarning));
            EXPECT_EQ(result, wxID_CANCEL) << c.what;
        }
    }
    EXPECT_EQ(CShippingDia::kWarning,
              "Warning: One of the above fields has an incorrect value.\n\nPlease reenter and try again.");
}

TEST(ShippingDia, OkKeepsTheNumbers)
{
    CShippingDia dlg;
    wxTEST_DIALOG(dlg.ShowModal(), Answer<CShippingDia>([](CShippingDia& d) {
        Type(d, {"$5.00", "5%", "7.50", "10", "12.5", "1,000"});
        return Press(d, wxID_OK);
    }));
    // The signs and the thousands comma are dropped: 5% becomes 5, not 0.05, and 1,000 becomes
    // 1000. These numbers are exact in binary, so comparing the doubles for equality holds.
    EXPECT_EQ(dlg.m_value, (std::array<double, 6>{5, 5, 7.5, 10, 12.5, 1000}));
}

TEST(ShippingDia, LabelsAndIdsOfTheBands)
{
    CShippingDia dlg;
    // The ids do not run evenly: 9007 belongs to the first flat fee button, so the amounts jump
    // from 9006 to 9008.
    const std::array<int, 6> amounts = {1120, 9003, 9004, 9005, 9006, 9008};
    const std::array<int, 6> percent = {9001, 9009, 9011, 9013, 9015, 9017};
    const std::array<int, 6> flat = {9007, 9010, 9012, 9014, 9016, 9018};
    // ShowModal is not called here, so the controls must exist once the constructor has run.
    for (std::size_t b = 0; b < 6; ++b) {
        EXPECT_TRUE(wxDynamicCast(dlg.FindWindow(amounts[b]), wxTextCtrl)) << b;
        EXPECT_EQ(dlg.FindWindow(percent[b]), dlg.m_percentRadio[b]) << b;
        EXPECT_EQ(dlg.FindWindow(flat[b]), dlg.m_flatFeeRadio[b]) << b;
    }
    // FindWindowByLabel compares the whole text, so the leading and trailing spaces belong to the
    // labels.
    for (const char* label : {"  0.00 - 10.00 :", " 10.00 - 50.00 :", "51.00 - 100.00 :", "100.00 - 200.00 :",
                              "201.00 - 500.00 :", "501 - and up :",
                              "For each total price you may charge a percentage of the total or a flat fee.  "})
        EXPECT_TRUE(dlg.FindWindowByLabel(label, &dlg)) << label;
}

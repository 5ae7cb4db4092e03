// "Credit and Tax Requirements": the VAT text's rules against their exact
// messages, the payment flags and "Back".
#include "design/ui/CreditCards.h"
#include "tests/support/GuiTest.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

using guitest::Press;

namespace {

// The messages are compared letter by letter, so the two spaces after the colon and the line
// breaks belong to the check.
const char* const kTooBig = "Error:  The Tax Rate Field is too big.\n\nPlease reenter and try again";
const char* const kZero = "Error Tax field can not be ZERO\nPlease reenter State Tax or leave it blank.";

}  // namespace

TEST(CreditCards, VatTextAgainstItsMessages)
{
    // A number up to 1 counts as a rate and stays as typed. A larger one counts as a percentage
    // and is divided by 100, with six decimals: "8" gives "0.080000", and "100.5" would give
    // 1.005, which is too big. Text without digits reads as zero and is refused, but an empty
    // field is allowed. A null message means the text is accepted; a null kept value means there
    // is nothing to compare.
    const struct { const char* typed; const char* message; const char* kept; } cases[] = {
        {"8", nullptr, "0.080000"},
        {"0.08", nullptr, "0.08"},
        {"1", nullptr, "1"},
        {"100", nullptr, "1.000000"},
        {"7%", nullptr, "0.070000"},
        {"7.5", nullptr, "0.075000"},
        {"1.2.3", nullptr, "0.012000"},
        {"0.5%", nullptr, "0.5%"},   // at most 1: kept as typed, sign and all
        {"-5", nullptr, "0.050000"}, // the sign is not a digit
        {"", nullptr, ""},
        {"100.5", kTooBig, nullptr},
        {"500", kTooBig, nullptr},
        {"0", kZero, nullptr},
        {"abc", kZero, nullptr},
        {"0.00", kZero, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CCreditCards dialog;
        // A value no case produces, so a refusal can be seen to leave the member alone.
        dialog.m_vatTax = "before";
        dialog.m_vatEdit->ChangeValue(c.typed);
        // Neither 0 nor wxID_OK, so the checks cannot pass unless Press has set it.
        int result = -1;
        if (c.message) {
            // The message box appears while Press is still running, so its answer has to be ready
            // before OK is pressed.
            guitest::WithDialogs([&] { result = Press(dialog, wxID_OK); },
                                 wxExpectModal<CAlertDialog>(wxString::FromUTF8(c.message)));
            // Refused: the dialog stays open with the user's text.
            EXPECT_EQ(result, 0);
            EXPECT_EQ(dialog.m_vatEdit->GetValue(), c.typed);
            EXPECT_EQ(dialog.m_vatTax, "before");
        } else {
            result = Press(dialog, wxID_OK);
            EXPECT_EQ(result, wxID_OK);
            EXPECT_EQ(dialog.m_vatTax, c.kept);
            // The box shows the converted text too, so for "7%" both the member and the box hold
            // "0.070000".
            EXPECT_EQ(dialog.m_vatEdit->GetValue(), c.kept);
        }
    }
    // Signs before and after the number are skipped, and the parser does not divide: scaling by
    // 100 is a separate step.
    EXPECT_DOUBLE_EQ(CCreditCards::ParseNumber("$7.25%"), 7.25);
}

TEST(CreditCards, FlagsGoInAndComeBackInTheirOrder)
{
    CCreditCards dialog;
    // Each position belongs to the box with the same number: 0 is "American Express", 2 is
    // "C.O.D." and 9 is "Wire Transfer". The captions below fix this order, and a change to it
    // would give stored flags another meaning.
    dialog.m_flags = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    guitest::WithDialogs([&] { EXPECT_EQ(dialog.ShowModal(), wxID_OK); },
                         guitest::Answer<CCreditCards>([](CCreditCards& d) {
                             const char* captions[] = {"American Express", "Bank-Check/Money-Order", "C.O.D.",
                                                       "Discover", "Master Card", "Other Credit Card", "Visa",
                                                       "Call with Credit Card Info", "Fax Credit Card Info",
                                                       "Wire Transfer"};
                             for (int i = 0; i < 10; ++i)
                                 EXPECT_EQ(d.Box(i)->GetLabel(), captions[i]) << i;
                             EXPECT_TRUE(d.Box(0)->GetValue());
                             EXPECT_FALSE(d.Box(1)->GetValue());
                             EXPECT_TRUE(d.Box(9)->GetValue());
                             // Outside the wizard there is no step to go back to.
                             EXPECT_FALSE(d.FindWindow(CCreditCards::IDC_BACK)->IsEnabled());
                             // One box is cleared and another set, so both directions are tried;
                             // flags 2 and 9 have to come back untouched.
                             d.Box(0)->SetValue(false);
                             d.Box(6)->SetValue(true);
                             return Press(d, wxID_OK);
                         }));
    EXPECT_EQ(dialog.m_flags, (std::array<int, 10>{0, 0, 1, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(dialog.m_bBack, 0);
}

TEST(CreditCards, BackTakesTheFieldsUnchecked)
{
    CCreditCards dialog;
    // With this caption the dialog acts as a wizard step, and "Back" is enabled.
    dialog.m_captionText = "Catalog Wizard Credit Card.";
    // OK would refuse this text as too big, so it shows that "Back" leaves out the check.
    dialog.m_vatTax = "500";
    // "Back" ends the dialog with wxID_OK as well. A caller has to look at m_bBack to tell the two
    // buttons apart.
    guitest::WithDialogs([&] { EXPECT_EQ(dialog.ShowModal(), wxID_OK); },
                         guitest::Answer<CCreditCards>([](CCreditCards& d) {
                             EXPECT_EQ(d.GetTitle(), "Catalog Wizard Credit Card.");
                             EXPECT_TRUE(d.FindWindow(CCreditCards::IDC_BACK)->IsEnabled());
                             d.Box(3)->SetValue(true);
                             return Press(d, CCreditCards::IDC_BACK);
                         }));
    EXPECT_EQ(dialog.m_bBack, 1);
    // The text is also not converted: it stays "500" as typed, so it is still there when the user
    // returns to this step.
    EXPECT_EQ(dialog.m_vatTax, "500");
    // The boxes are read back on "Back" too, so the choices made so far are not lost.
    EXPECT_EQ(dialog.m_flags[3], 1);
}

/*
 * Drives the search dialog twice through a modal loop, first ended with OK and then with Cancel.
 * The two dialogs share state through g_itemSearchText and g_wordSearchText, so the blocks must
 * run in this order: the second expects the texts that the first left behind. The option chosen in
 * the first run does not come back with them.
 */
#include "catalog/ui/SearchDia.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

wxTextCtrl* Edit(wxDialog& d, int id) { return wxDynamicCast(d.FindWindow(id), wxTextCtrl); }

// SetValue on a wxRadioButton changes the button but sends no event, so the click is built by hand
// and handed to the button; without it the dialog's handler would not run.
void Click(wxDialog& d, int id)
{
    auto* radio = wxDynamicCast(d.FindWindow(id), wxRadioButton);
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->ProcessWindowEvent(click);
}

}

TEST(SearchDia, KindAndTextsFollowTheOptionAndComeBackNextTime)
{
    {
        CSearchDia dialog;
        EXPECT_EQ(dialog.GetTitle(), "Item Search");
        EXPECT_EQ(dialog.m_header->GetHeaderTitle(), "Item Search");
        EXPECT_TRUE(wxDynamicCast(dialog.FindWindow(CSearchDia::IDC_ITEM_OPTION), wxRadioButton)->GetValue());
        EXPECT_EQ(Edit(dialog, CSearchDia::IDC_ITEM_TEXT)->GetValue(), "");
        const int result = dialogdriver::RunModal(dialog, [](wxDialog& d) {
            Edit(d, CSearchDia::IDC_ITEM_TEXT)->SetValue("R-100");
            Edit(d, CSearchDia::IDC_WORD_TEXT)->SetValue("gold ring");
            Click(d, CSearchDia::IDC_WORD_OPTION);
            dialogdriver::Press(d, wxID_OK);
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(dialog.m_searchKind, 2);
        EXPECT_EQ(dialog.m_optionText, "gold ring");
        EXPECT_EQ(dialog.m_itemSearchText, "R-100");
        EXPECT_EQ(dialog.m_wordSearchText, "gold ring");
    }
    {
        CSearchDia dialog;
        EXPECT_EQ(dialog.m_searchKind, 1);
        EXPECT_EQ(Edit(dialog, CSearchDia::IDC_ITEM_TEXT)->GetValue(), "R-100");
        EXPECT_EQ(Edit(dialog, CSearchDia::IDC_WORD_TEXT)->GetValue(), "gold ring");
        // Cancel keeps the texts of the last search.
        const int result = dialogdriver::RunModal(dialog, [](wxDialog& d) {
            Edit(d, CSearchDia::IDC_ITEM_TEXT)->SetValue("changed");
            Click(d, CSearchDia::IDC_WORD_OPTION);
            Click(d, CSearchDia::IDC_ITEM_OPTION);
            dialogdriver::Press(d, wxID_CANCEL);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(dialog.m_searchKind, 1);
        // The members follow the option and its edit field even in a cancelled dialog. The two
        // globals checked below are what stays as the OK run left it.
        EXPECT_EQ(dialog.m_optionText, "changed");
    }
    EXPECT_EQ(g_itemSearchText, "R-100");
    EXPECT_EQ(g_wordSearchText, "gold ring");
}

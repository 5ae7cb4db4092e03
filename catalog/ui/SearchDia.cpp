/*
 * Fills both text boxes from the globals when the dialog is built, so a text entered in one search
 * is offered again in the next. The option handlers set m_searchKind, and OnOK copies both boxes
 * to the members and the globals before it ends the dialog, so the caller can read the members
 * once the dialog has closed. Cancel does not pass through OnOK and leaves the globals as they
 * were.
 */
#include "catalog/ui/SearchDia.h"

#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/SearchOptionGroup.h"
#include "platform/ui/DialogKit.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxString g_itemSearchText;
wxString g_wordSearchText;

CSearchDia::CSearchDia(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Item Search")
{
    m_header = new platform::DialogHeader(
        this, "Item Search", "Search the item list using a predefined keyword or a general word by word search.",
        platform::kHeaderMint, 20);

    const SearchOptionGroup group = MakeSearchOptionGroup(
        this, "Search options",
        {IDC_ITEM_OPTION, "Search for items by Item Number, Keywords and Category Names, and Price:", IDC_ITEM_TEXT,
         g_itemSearchText},
        {IDC_WORD_OPTION, "Search for items using folder names, keywords, labels, and description text.",
         IDC_WORD_TEXT, g_wordSearchText},
        "Enter the words in the same sequence you would expect them to appear .");
    m_itemOption = group.firstOption;
    m_itemText = group.firstText;
    m_wordOption = group.secondOption;
    m_wordText = group.secondText;

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(group.sizer, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "Search", wxART_FIND, 200, buttontips::kContinue},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 200, buttontips::kCancel}});
    SetSizerAndFit(top);

    // Selecting a radio button by code sends no event, so m_searchKind keeps its start value of 1
    // until the user picks an option. That start value must agree with the option
    // MakeSearchOptionGroup selects.
    m_itemOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnItemSearchOption(); });
    m_wordOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnWordSearchOption(); });
    // The handler does not skip the event, so the standard OK handling of wxDialog does not run
    // after it and OnOK alone ends the dialog.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

void CSearchDia::OnItemSearchOption()
{
    m_optionText = m_itemText->GetValue();
    m_searchKind = 1;
}

void CSearchDia::OnWordSearchOption()
{
    m_optionText = m_wordText->GetValue();
    m_searchKind = 2;
}

void CSearchDia::OnOK()
{
    g_itemSearchText = m_itemSearchText = m_itemText->GetValue();
    g_wordSearchText = m_wordSearchText = m_wordText->GetValue();
    platform::EndDialog(this, wxID_OK);
}

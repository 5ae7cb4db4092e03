/*
 * Asks for search text in one of two ways and keeps both texts and the chosen option for the
 * caller to read after OK. The constructor builds the two option and text pairs and seeds them
 * with the texts it was given. Radio events keep m_option current while the dialog is open, and
 * OnOK copies the boxes into the members.
 */
#include "viewer/ui/SearchDio.h"

#include "catalog/ui/SearchOptionGroup.h"
#include "platform/ui/DialogKit.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CSearchDio::CSearchDio(wxWindow* parent, const wxString& keywordText, const wxString& descriptionText)
    : wxDialog(platform::DialogParent(parent), IDD, "Item Search."), m_keywordText(keywordText),
      m_descriptionText(descriptionText)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Look for items by using keywords and other descriptions text using the options below"),
             0, wxALL, platform::kDialogBorder);
    const SearchOptionGroup group = MakeSearchOptionGroup(
        this, "Search Options",
        {IDC_KEYWORD_OPTION, "Search for an Item by Keyword,  Item Number,  and  Price", IDC_KEYWORD_TEXT,
         m_keywordText},
        {IDC_DESCRIPTION_OPTION,
         "Search for an item by Category names,  Labels,  and Description text.   Enter the words in the same "
         "sequence for a correct match.",
         IDC_DESCRIPTION_TEXT, m_descriptionText});
    // The group's controls are kept because OnOK reads the boxes and the handlers below are bound
    // to the buttons themselves.
    m_keywordOption = group.firstOption;
    m_keywordBox = group.firstText;
    m_descriptionOption = group.secondOption;
    m_descriptionBox = group.secondText;
    platform::FitGroupTitle(group.sizer);
    top->Add(group.sizer, 1, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::FinishDialog(
        this, top,
        {{wxID_OK, "OK", wxART_FIND, 30,
          "Click this button to search the item list by using one of the options above."},
         {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 30, "Click this button to cancel this process."}});

    // m_option changes only on these events; if the reader touches neither button it keeps its
    // starting value 1, the keyword search.
    m_keywordOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_option = 1; });
    m_descriptionOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_option = 2; });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

// Reads both boxes whichever option is chosen, so the caller can offer both texts again. Empty
// text is accepted. After Cancel the members still hold the texts passed in.
void CSearchDio::OnOK()
{
    m_keywordText = m_keywordBox->GetValue();
    m_descriptionText = m_descriptionBox->GetValue();
    platform::EndDialog(this, wxID_OK);
}

#include "viewer/ui/SearchDio.h"

#include "platform/ui/DialogKit.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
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
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Search Options");
    wxWindow* box = group->GetStaticBox();
    m_keywordOption = new wxRadioButton(box, IDC_KEYWORD_OPTION,
                                        "Search for an Item by Keyword,  Item Number,  and  Price", wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    m_keywordBox = new wxTextCtrl(box, IDC_KEYWORD_TEXT, m_keywordText);
    m_descriptionOption = new wxRadioButton(
        box, IDC_DESCRIPTION_OPTION,
        "Search for an item by Category names,  Labels,  and Description text.   Enter the words in the same "
        "sequence for a correct match.");
    m_descriptionBox = new wxTextCtrl(box, IDC_DESCRIPTION_TEXT, m_descriptionText);
    m_keywordOption->SetValue(true);
    group->Add(m_keywordOption, 0, wxALL, platform::kControlGap);
    group->Add(m_keywordBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, platform::kControlGap);
    group->Add(m_descriptionOption, 0, wxALL, platform::kControlGap);
    group->Add(m_descriptionBox, 0, wxEXPAND | wxALL, platform::kControlGap);
    platform::FitGroupTitle(group);
    top->Add(group, 1, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::FinishDialog(
        this, top,
        {{wxID_OK, "OK", wxART_FIND, 30,
          "Click this button to search the item list by using one of the options above."},
         {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 30, "Click this button to cancel this process."}});

    m_keywordOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_option = 1; });
    m_descriptionOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_option = 2; });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

void CSearchDio::OnOK()
{
    m_keywordText = m_keywordBox->GetValue();
    m_descriptionText = m_descriptionBox->GetValue();
    platform::EndDialog(this, wxID_OK);
}

#include "catalog/ui/SearchDia.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxString g_itemSearchText;
wxString g_wordSearchText;

CSearchDia::CSearchDia(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Item Search")
{
    m_header = new platform::DialogHeader(
        this, "Item Search", "Search the item list using a predefined keyword or a general word by word search.",
        platform::kHeaderMint, 20);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Search options");
    wxWindow* box = group->GetStaticBox();
    m_itemOption = new wxRadioButton(box, IDC_ITEM_OPTION,
                                     "Search for items by Item Number, Keywords and Category Names, and Price:",
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_itemText = new wxTextCtrl(box, IDC_ITEM_TEXT, g_itemSearchText);
    m_wordOption = new wxRadioButton(box, IDC_WORD_OPTION,
                                     "Search for items using folder names, keywords, labels, and description text.");
    auto* hint = new wxStaticText(box, wxID_ANY,
                                  "Enter the words in the same sequence you would expect them to appear .");
    m_wordText = new wxTextCtrl(box, IDC_WORD_TEXT, g_wordSearchText);
    m_itemOption->SetValue(true);

    group->Add(m_itemOption, 0, wxALL, platform::kControlGap);
    group->Add(m_itemText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, platform::kControlGap);
    group->Add(m_wordOption, 0, wxALL, platform::kControlGap);
    group->Add(hint, 0, wxLEFT | wxRIGHT, platform::kControlGap);
    group->Add(m_wordText, 0, wxEXPAND | wxALL, platform::kControlGap);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(group, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "Search", wxART_FIND, 200, buttontips::kContinue},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 200, buttontips::kCancel}});
    SetSizerAndFit(top);

    m_itemOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnItemSearchOption(); });
    m_wordOption->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnWordSearchOption(); });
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

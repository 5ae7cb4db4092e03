/*
 * Lists the non-empty keywords it is given, in sorted order, and returns the chosen one in
 * m_keyword. The OK button and a double click both go through OnGo, which ends the dialog only
 * when a keyword is selected. Cancel leaves m_keyword as it was.
 */
#include "items/ui/IndexDia.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/listbox.h>
#include <wx/stattext.h>

CIndexDia::CIndexDia(const StringList& keywordIndex, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Catalog Index")
{
    auto* top = platform::BeginDialog(this, wxString(), wxString());
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Double click on one of the keyword below to display the item(s):"),
             0, wxALL, 10);
    m_list = new wxListBox(this, IDC_KEYWORDS, wxDefaultPosition, wxSize(320, 240), 0, nullptr,
                           wxLB_SINGLE | wxLB_SORT);
    for (const wxString& keyword : keywordIndex)
        if (!keyword.empty())
            m_list->Append(keyword);
    top->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "Go to\nthe Item", wxART_GO_FORWARD, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, &CIndexDia::OnGo, this, wxID_OK);
    Bind(wxEVT_LISTBOX_DCLICK, &CIndexDia::OnGo, this, IDC_KEYWORDS);
}

void CIndexDia::OnGo(wxCommandEvent&)
{
    const int sel = m_list->GetSelection();
    // The event counts as handled because Skip is not called, so wxDialog's own OK handling does
    // not run and the dialog stays open until something is selected.
    if (sel == wxNOT_FOUND)
        return;
    const wxString text = m_list->GetString(unsigned(sel));
    if (text.empty())
        return;
    m_keyword = text;
    platform::EndDialog(this, wxID_OK);
}

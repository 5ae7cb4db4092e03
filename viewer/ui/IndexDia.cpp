/*
 * Fills a sorted list box with the catalog's keywords and hands back the one the reader picks. OK
 * and a double click both run OnChoose, which closes the dialog only when a row is selected. The
 * picked position goes straight into the caller's variable, so the next opening can select it
 * again.
 */
#include "viewer/ui/IndexDia.h"

#include "platform/ui/DialogKit.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace viewer {

CIndexDia::CIndexDia(const StringList& keywords, int& selection, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Catalog Index"), m_selection(selection)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Double click on one of the keywords below to view the item(s):"), 0,
             wxALL, platform::kDialogBorder);
    m_list = new wxListBox(this, IDC_KEYWORDS, wxDefaultPosition, wxSize(320, 240), 0, nullptr,
                           wxLB_SINGLE | wxLB_SORT);
    for (const wxString& keyword : keywords)
        if (!keyword.empty())
            m_list->Append(keyword);
    // Position 0 and the -1 of an earlier choice without a row are left out by the first test. The
    // second test guards against a list that has become shorter.
    if (m_selection > 0 && unsigned(m_selection) < m_list->GetCount())
        m_list->SetSelection(m_selection);
    top->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, 30, wxString()},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 30, wxString()}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoose(); }, wxID_OK);
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnChoose(); }, IDC_KEYWORDS);
}

void CIndexDia::OnChoose()
{
    m_selection = m_list->GetSelection();
    if (m_selection == wxNOT_FOUND)
        return;
    m_selectedText = m_list->GetString(unsigned(m_selection));
    if (m_selectedText.empty())
        return;
    // Set only here, so m_keyword stays empty after Cancel.
    m_keyword = m_selectedText;
    platform::EndDialog(this, wxID_OK);
}

}  // namespace viewer

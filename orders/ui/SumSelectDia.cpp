#include "orders/ui/SumSelectDia.h"

#include "catalog/ui/ButtonTips.h"
#include "orders/CompsReport.h"
#include "platform/ui/DialogKit.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CSumSelectDia::CSumSelectDia(const StringList& names, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Comparative Analysis Selection Box")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "There are more than three properties available for comparative analysis.  "
                              "Please select the three properties categories from the list below:",
                              wxDefaultPosition, wxSize(360, -1)),
             0, wxALL | wxEXPAND, platform::kDialogBorder);
    m_list = new wxListBox(this, IDC_NAMES, wxDefaultPosition, wxSize(360, 180), 0, nullptr,
                           wxLB_SORT | wxLB_EXTENDED);
    for (const wxString& name : names)
        m_list->Append(name);
    top->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

void CSumSelectDia::OnOK()
{
    wxArrayInt selected;
    m_list->GetSelections(selected);
    selected.Sort([](int* a, int* b) { return *a - *b; });
    StringList chosen;
    for (int i : selected)
        chosen.push_back(m_list->GetString(static_cast<unsigned>(i)));
    const comps::Properties three = comps::FirstThreeChosen(chosen);
    m_first = three[0];
    m_second = three[1];
    m_third = three[2];
    platform::EndDialog(this, wxID_OK);
}

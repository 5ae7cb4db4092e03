/*
 * Settles which three properties go into a comparison, asking the user only when NeedsSelection
 * says the list calls for it. SelectProperties is the way in: it either takes the first three
 * names or runs CSumSelectDia until something is chosen or the user cancels. The dialog's OnOK
 * reduces the selection to three names, which the caller reads from its members after OK.
 */
#include "orders/ui/SumSelectDia.h"

#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The looks are built on the first call and live until the program ends, so the returned reference
// stays valid. Any variant other than Viewer gets the creator's look.
const SumSelectLook& SumSelectLookOf(comps::Variant variant)
{
    static const SumSelectLook creator{
        CSumSelectDia::IDD, "Comparative Analysis Selection Box",
        "There are more than three properties available for comparative analysis.  "
        "Please select the three properties categories from the list below:",
        "OK", CSumSelectDia::IDC_NAMES};
    static const SumSelectLook viewer{
        178, "Comparitive Analysis Report Selection",
        "Their are more than two real estate properties available for the Comparitive Analysis Report.  "
        "Please select the three from the following list below:",
        "View Selected Items", 1006};
    return variant == comps::Variant::Viewer ? viewer : creator;
}

CSumSelectDia::CSumSelectDia(const StringList& names, wxWindow* parent, comps::Variant variant)
    : wxDialog(platform::DialogParent(parent), SumSelectLookOf(variant).id, SumSelectLookOf(variant).caption)
{
    const SumSelectLook& look = SumSelectLookOf(variant);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, look.text, wxDefaultPosition, wxSize(360, -1)), 0,
             wxALL | wxEXPAND, platform::kDialogBorder);
    // The box sorts its entries, so a row number here need not match the index in names; OnOK
    // therefore reads the texts back from the box.
    m_list = new wxListBox(this, look.listId, wxDefaultPosition, wxSize(360, 180), 0, nullptr,
                           wxLB_SORT | wxLB_EXTENDED);
    for (const wxString& name : names)
        m_list->Append(name);
    top->Add(m_list, 1, wxLEFT | wxRIGHT | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, look.okLabel, wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

void CSumSelectDia::OnOK()
{
    wxArrayInt selected;
    m_list->GetSelections(selected);
    // Puts the rows in list order whatever order the control reports them in: 4, 0, 2 becomes 0,
    // 2, 4. That order decides which names come first for FirstThreeChosen.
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

namespace comps {

// Returns an empty string when there is nothing to compare, "X" when the user cancels and a single
// space when at least one name is chosen. On the first two results chosen holds only empty names.
wxString SelectProperties(const StringList& names, Variant variant, Properties& chosen, wxWindow* parent)
{
    chosen = Properties();
    if (names.empty())
        return wxString();
    if (!NeedsSelection(names.size(), variant)) {
        chosen = FirstThree(names);
    } else {
        // Each round builds a new dialog, so an earlier selection is not carried over after the
        // reminder.
        for (;;) {
            CSumSelectDia box(names, parent, variant);
            if (box.ShowModal() != wxID_OK)
                return "X";
            chosen = {box.m_first, box.m_second, box.m_third};
            // The joined text is empty only if the three names are, so a single chosen property is
            // enough to leave the loop.
            if (!(chosen[0] + chosen[1] + chosen[2]).empty())
                break;
            CAlertDialog::Show(kSelectReminder);
        }
    }
    return (chosen[0] + chosen[1] + chosen[2]).empty() ? wxString() : wxString(" ");
}

}  // namespace comps

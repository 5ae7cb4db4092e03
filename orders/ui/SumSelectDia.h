#pragma once
// The selection box of the comparative analysis report: the property names,
// sorted, from which the user picks up to three. The creator's and the
// viewer's boxes differ in their number, texts and list id (a look).
#include "orders/CompsReport.h"
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;

struct SumSelectLook
{
    int id;
    const char* caption;
    const char* text;
    const char* okLabel;
    int listId;
};

// "Comparative Analysis Selection Box" (225) and the viewer's "Comparitive
// Analysis Report Selection" (178).
const SumSelectLook& SumSelectLookOf(comps::Variant variant);

class CSumSelectDia : public wxDialog
{
public:
    enum { IDD = 225, IDC_NAMES = 1036 };

    explicit CSumSelectDia(const StringList& names = {}, wxWindow* parent = nullptr,
                           comps::Variant variant = comps::Variant::Creator);

    // OK: the first three selected names in the list's order; further
    // selections are ignored.
    void OnOK();

    wxListBox* m_list = nullptr;
    wxString m_first, m_second, m_third;
};

namespace comps {

// Chooses the properties to compare into chosen (first all emptied): none
// without names; the first ones without asking when the variant needs no
// box; else the box, again after a reminder while OK brings no name.
// Returns "" when nothing was chosen, "X" when the box was cancelled, else
// " ".
wxString SelectProperties(const StringList& names, Variant variant, Properties& chosen, wxWindow* parent);

}  // namespace comps

/*
 * Builds two radio buttons and their text boxes inside a titled static box and hands them back
 * with the sizer that lays them out. The controls belong to the static box.
 */
#include "catalog/ui/SearchOptionGroup.h"

#include "platform/ui/DialogKit.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

SearchOptionGroup MakeSearchOptionGroup(wxWindow* dialog, const wxString& title, const SearchOptionTexts& first,
                                        const SearchOptionTexts& second, const wxString& secondHint)
{
    SearchOptionGroup g;
    g.sizer = new wxStaticBoxSizer(wxVERTICAL, dialog, title);
    // The static box is the parent of the controls, as wxWidgets recommends for a
    // wxStaticBoxSizer.
    wxWindow* box = g.sizer->GetStaticBox();
    // wxRB_GROUP starts a new radio group; the second button leaves it out and so joins this one,
    // which makes the two exclude each other.
    g.firstOption = new wxRadioButton(box, first.optionId, first.label, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    g.firstText = new wxTextCtrl(box, first.textId, first.text);
    g.secondOption = new wxRadioButton(box, second.optionId, second.label);
    wxStaticText* hint = secondHint.empty() ? nullptr : new wxStaticText(box, wxID_ANY, secondHint);
    g.secondText = new wxTextCtrl(box, second.textId, second.text);
    g.firstOption->SetValue(true);

    // An option's gap on all sides already separates it from what follows, so the first box and
    // the hint add none above themselves.
    g.sizer->Add(g.firstOption, 0, wxALL, platform::kControlGap);
    g.sizer->Add(g.firstText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, platform::kControlGap);
    g.sizer->Add(g.secondOption, 0, wxALL, platform::kControlGap);
    if (hint)
        g.sizer->Add(hint, 0, wxLEFT | wxRIGHT, platform::kControlGap);
    g.sizer->Add(g.secondText, 0, wxEXPAND | wxALL, platform::kControlGap);
    return g;
}

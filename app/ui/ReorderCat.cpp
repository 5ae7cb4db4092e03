/*
 * Provides the header band shared by the reorder dialogs, and a dialog that orders categories by
 * moving them between two lists. The caller adds the names, ShowModal puts them all in the left
 * list, and the buttons move one entry at a time to the end of the other list. A name is in
 * exactly one list at any time, so joining the right list and the rest of the left one gives the
 * full order.
 */
#include "app/ui/ReorderCat.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

// The texts are children of the band, not of the dialog, so they lie on its colour and move with
// it. The parent window owns the band; the caller still has to place it in a sizer.
wxWindow* MakeReorderHeader(wxWindow* parent, const wxString& title, const wxString& description)
{
    auto* band = new wxPanel(parent);
    band->SetBackgroundColour(wxColour(250, 235, 190));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(band, wxID_ANY, title);
    // The font is a copy, so making it bold has no effect on the heading until it is set again.
    wxFont bold = heading->GetFont();
    bold.MakeBold();
    heading->SetFont(bold);
    sizer->Add(heading, 0, wxLEFT | wxTOP | wxRIGHT, 6);
    sizer->Add(new wxStaticText(band, wxID_ANY, description), 0, wxALL, 6);
    band->SetSizer(sizer);
    return band;
}

namespace {

// Moves the selection of `from` to the end of `to`; the source selection goes
// to the entry before the moved one, or the first.
void MoveEntry(wxListBox* from, wxListBox* to)
{
    int sel = from->GetSelection();
    if (sel == wxNOT_FOUND)
        return;
    // The text is copied over before the delete below, after which this index would mean another
    // entry.
    to->Append(from->GetString(unsigned(sel)));
    // The first entry to arrive is selected, so the opposite button works at once. Later arrivals
    // leave the target's selection alone.
    if (to->GetCount() == 1)
        to->SetSelection(0);
    from->Delete(unsigned(sel));
    // Moving position 2 away selects 1, and moving position 0 selects the new first. Repeated
    // presses therefore need no new click while entries remain.
    if (from->GetCount() > 0)
        from->SetSelection(sel > 0 ? sel - 1 : 0);
}

}

CReorderCat::CReorderCat(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Reorder Option", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(MakeReorderHeader(this, "Rearrage your catagories.",
                               "Select your new catalog arrangement by moving the names into the right box."),
             0, wxEXPAND);
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "Current Order:"));
    m_currentList = new wxListBox(this, IDC_CURRENT, wxDefaultPosition, wxSize(220, 200));
    left->Add(m_currentList, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* toNew = new wxButton(this, IDC_TO_NEW, ">>");
    auto* toCurrent = new wxButton(this, IDC_TO_CURRENT, "<<");
    buttons->Add(toNew, 0, wxBOTTOM, 6);
    buttons->Add(toCurrent);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, "New Order:"));
    m_newList = new wxListBox(this, IDC_NEW, wxDefaultPosition, wxSize(220, 200));
    right->Add(m_newList, 1, wxEXPAND);
    lists->Add(left, 1, wxEXPAND | wxALL, 6);
    lists->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    lists->Add(right, 1, wxEXPAND | wxALL, 6);
    top->Add(lists, 1, wxEXPAND);
    top->Add(new wxStaticText(this, wxID_ANY,
                              "Use this dialog to reorder the category folders, click on OK to confirm the new order."),
             0, wxALL, 6);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    toNew->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveToNew(); });
    toCurrent->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveToCurrent(); });
}

// The name must match exactly to count as already there, case included. A repeated name is not
// added again but still returns 1; only an empty one gives 0.
int CReorderCat::AddCategory(const wxString& name)
{
    if (name.empty())
        return 0;
    if (std::find(m_categories.begin(), m_categories.end(), name) == m_categories.end())
        m_categories.push_back(name);
    return 1;
}

// Every showing starts afresh with all names on the left, so moves from an earlier showing are
// lost.
int CReorderCat::ShowModal()
{
    m_currentList->Clear();
    m_newList->Clear();
    for (const wxString& name : m_categories)
        m_currentList->Append(name);
    if (m_currentList->GetCount() > 0)
        m_currentList->SetSelection(0);
    return wxDialog::ShowModal();
}

void CReorderCat::MoveToNew() { MoveEntry(m_currentList, m_newList); }

// The entry goes to the end of the left list, not back to its old place.
void CReorderCat::MoveToCurrent() { MoveEntry(m_newList, m_currentList); }

// Names the user never moved follow the chosen ones in their left-hand order. From A, B, C, D,
// moving C and then A gives C, A, B, D. It reads the list boxes, so it has to be called after
// ShowModal has filled them and while the dialog still exists.
StringList CReorderCat::GetFinalOrder() const
{
    StringList order;
    for (unsigned i = 0; i < m_newList->GetCount(); ++i)
        order.push_back(m_newList->GetString(i));
    for (unsigned i = 0; i < m_currentList->GetCount(); ++i)
        order.push_back(m_currentList->GetString(i));
    return order;
}

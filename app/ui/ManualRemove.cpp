/*
 * Shows a list of item lines and lets the user strike them out one at a time, each after a
 * question. The caller fills the lines and the records before ShowModal, which copies the lines
 * into the list box. From then on, a list position is also the index of its record, and that is
 * the only link between the two.
 */
#include "app/ui/ManualRemove.h"
#include "platform/ui/DialogKit.h"
#include "catalog/ui/DeleteDia.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CManualRemove::CManualRemove(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Manual Delete", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListBox(this, IDC_ITEMS, wxDefaultPosition, wxSize(360, 220));
    top->Add(m_list, 1, wxEXPAND | wxALL, 6);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Instructions");
    auto* text = new wxStaticText(box->GetStaticBox(), wxID_ANY,
                                  "Use the following list to manually remove an items from the list by "
                                  "selecting the item then click on the remove button below:");
    text->Wrap(340);
    box->Add(text, 0, wxALL, 4);
    top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    auto* remove = new wxButton(this, IDC_CONFIRM_DELETE, "Confirm\nDelete");
    top->Add(remove, 0, wxALL, 6);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnConfirmDelete(); });
}

int CManualRemove::AddEntry(const wxString& line)
{
    if (line.empty())
        return 0;
    m_displayLines.push_back(line);
    return 1;
}

// An item needs a non-empty line and a non-empty record, added in the same order; skipping one of
// them would shift the later positions against each other.
int CManualRemove::AddParallelEntry(const wxString& record)
{
    if (record.empty())
        return 0;
    m_records.push_back(record);
    return 1;
}

// The list box is filled here and not in the constructor, because the entries are added between
// the two.
int CManualRemove::ShowModal()
{
    m_list->Clear();
    for (const wxString& line : m_displayLines)
        m_list->Append(line);
    if (m_list->GetCount() > 0)
        m_list->SetSelection(0);
    return wxDialog::ShowModal();
}

void CManualRemove::OnConfirmDelete()
{
    int sel = m_list->GetSelection();
    if (sel == wxNOT_FOUND || m_list->GetCount() == 0)
        return;
    // Anything but OK leaves both the line and the record in place.
    CDeleteDia confirm;
    if (confirm.ShowModal() != wxID_OK)
        return;
    // Same index as the line deleted below, so later entries move up by one in both. The test
    // covers a line that has no record.
    if (unsigned(sel) < m_records.size())
        m_records.erase(m_records.begin() + sel);
    m_list->Delete(unsigned(sel));
    // Deleting position 3 selects 2, and deleting the first selects the new first, so the button
    // can be pressed again at once.
    if (m_list->GetCount() > 0)
        m_list->SetSelection(sel > 0 ? sel - 1 : 0);
}

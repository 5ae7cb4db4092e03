/*
 * Lets the user pick a scanner, one of its sources and a page count, and copies those choices
 * between public members and controls. The caller fills m_devices and m_sourcesOf, and may preset
 * m_device, m_source and m_pages, before ShowModal, which loads them into the controls. Picking
 * another scanner rebuilds the source list by asking m_sourcesOf again. TransferDataFromWindow
 * writes the choices back into the members when the dialog is accepted.
 */
#include "app/ui/ScanDia.h"
#include "platform/ui/DialogKit.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

CScanDia::CScanDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), wxID_ANY, "Scan New Document")
{
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 8));
    grid->Add(new wxStaticText(this, wxID_ANY, "Scanner:"), 0, wxALIGN_CENTER_VERTICAL);
    m_deviceChoice = new wxChoice(this, wxID_ANY);
    grid->Add(m_deviceChoice, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Document source:"), 0, wxALIGN_CENTER_VERTICAL);
    m_sourceChoice = new wxChoice(this, wxID_ANY);
    grid->Add(m_sourceChoice, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Pages (0: all pages in the feeder):"), 0,
              wxALIGN_CENTER_VERTICAL);
    m_pagesSpin = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, 0, 999, 0);
    grid->Add(m_pagesSpin, 1, wxEXPAND);
    grid->AddGrowableCol(1);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 10);
    top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    // m_device must change before FillSources runs, because FillSources passes it to m_sourcesOf.
    m_deviceChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_device = m_deviceChoice->GetStringSelection();
        FillSources();
    });
}

int CScanDia::ShowModal()
{
    TransferDataToWindow();
    return wxDialog::ShowModal();
}

void CScanDia::FillSources()
{
    m_sourceChoice->Clear();
    if (m_sourcesOf)
        for (const wxString& s : m_sourcesOf(m_device))
            m_sourceChoice->Append(s);
    // m_source is not overwritten when the current scanner lacks it, so going back to a scanner
    // that offers it selects it again.
    if (!m_source.empty())
        m_sourceChoice->SetStringSelection(m_source);
    if (m_sourceChoice->GetSelection() == wxNOT_FOUND && m_sourceChoice->GetCount())
        m_sourceChoice->SetSelection(0);
    m_sourceChoice->Enable(m_sourceChoice->GetCount() > 0);
}

bool CScanDia::TransferDataToWindow()
{
    m_deviceChoice->Clear();
    for (const wxString& d : m_devices)
        m_deviceChoice->Append(d);
    m_deviceChoice->SetStringSelection(m_device);
    // An empty or unknown preset falls back to the first scanner. SetSelection sends no choice
    // event, so m_device is updated by hand before the sources are looked up.
    if (m_deviceChoice->GetSelection() == wxNOT_FOUND && m_deviceChoice->GetCount()) {
        m_deviceChoice->SetSelection(0);
        m_device = m_deviceChoice->GetStringSelection();
    }
    FillSources();
    m_pagesSpin->SetValue(m_pages);
    return true;
}

bool CScanDia::TransferDataFromWindow()
{
    m_device = m_deviceChoice->GetStringSelection();
    m_source = m_sourceChoice->GetStringSelection();
    m_pages = m_pagesSpin->GetValue();
    return true;
}

/*
 * Runs a wizard page whose outcome is read from two fields, not from the modal result. The scan,
 * files and Back handlers each record their press first and then end the dialog with wxID_OK. The
 * caption is applied at show time, so a caller sets m_caption between construction and ShowModal.
 */
#include "catalog/ui/ChoiceDio.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>

const wxString CChoiceDio::kDefaultCaption = "MOX Wizard File Capture option - Step 3 of 4";

CChoiceDio::CChoiceDio()
    : wxDialog(platform::DialogParent(), IDD, "Wizard Select Item/Image Source", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_header = new platform::DialogHeader(this, "Picture Source Selection",
                                          "You may select a scanner or a file from the computer.",
                                          platform::kHeaderItem, 20);
    top->Add(m_header, 0, wxEXPAND);

    auto* choices = new wxBoxSizer(wxVERTICAL);
    auto* scan = new wxButton(this, IDC_SCAN, "Scan document files");
    auto* files = new wxButton(this, IDC_GETFILES, "Get new files");
    platform::StyleButton(scan, wxART_PRINT, 100, buttontips::kScan);
    platform::StyleButton(files, wxART_FILE_OPEN, 100, buttontips::kGetFiles);
    choices->Add(scan, 0, wxEXPAND | wxBOTTOM, 8);
    choices->Add(files, 0, wxEXPAND);
    top->Add(choices, 1, wxALL | wxEXPAND, 16);

    platform::AddButtonRow(this, top, {{IDC_BACK, "Back", wxART_GO_BACK, 100, wxString()},
                                       {IDC_NEXT, "Next", wxART_GO_FORWARD, 100, buttontips::kFinish}});
    SetSizerAndFit(top);
    // IDC_NEXT equals wxID_CANCEL, so Escape presses Next. That button needs no handler here:
    // wxDialog closes on this id, leaving both result fields as they were.
    SetEscapeId(wxID_CANCEL);

    Bind(wxEVT_BUTTON, &CChoiceDio::OnScan, this, IDC_SCAN);
    Bind(wxEVT_BUTTON, &CChoiceDio::OnGetFiles, this, IDC_GETFILES);
    Bind(wxEVT_BUTTON, &CChoiceDio::OnBack, this, IDC_BACK);
}

int CChoiceDio::ShowModal()
{
    // A reused dialog must not report the Back press of an earlier run, as callers look at this
    // flag first.
    m_bBack = 0;
    SetTitle(m_caption.empty() ? kDefaultCaption : m_caption);
    CentreOnScreen();
    return wxDialog::ShowModal();
}

void CChoiceDio::OnScan(wxCommandEvent&)
{
    m_choice = 1;
    platform::EndDialog(this, wxID_OK);
}

void CChoiceDio::OnGetFiles(wxCommandEvent&)
{
    m_choice = 2;
    platform::EndDialog(this, wxID_OK);
}

void CChoiceDio::OnBack(wxCommandEvent&)
{
    // Back returns the same wxID_OK as a choice does, so this flag is what tells them apart.
    m_bBack = 1;
    platform::EndDialog(this, wxID_OK);
}

/*
 * Edits the project name, web address and title screen through three string members that ShowModal
 * copies into the controls. OnOk checks the entries and writes them back before closing the
 * dialog. The browse and template buttons can set the title screen earlier, and UseChosen passes
 * it to the host without waiting for OK.
 */
#include "items/ui/ProjectDia.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/CategoryRules.h"
#include "items/TitleScreenHost.h"
#include "platform/ui/DialogKit.h"
#include "items/ui/TempSelectDia.h"

#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CProjectDia::kBadTitleScreenMessage =
    "Please use a JPEG picture files or Flash Media as your title screen.";

CProjectDia::CProjectDia(ITitleScreenHost* host, wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Project Information Profile"), m_host(host)
{
    auto* top = platform::BeginDialog(this, "Catalog Project Information Settings",
                                      "Enter the project name, web site info (if any), and the picture for your CD "
                                      "title page.");
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    const struct { int id; const char* label; } fields[] = {
        {IDC_NAME, "Enter the name of this project:"},
        {IDC_URL, "Enter the URL of your internet site, if any:"},
        {IDC_TITLESCREEN, "Title screen:"},
    };
    for (const auto& f : fields) {
        grid->Add(new wxStaticText(this, wxID_ANY, f.label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxTextCtrl(this, f.id, wxString(), wxDefaultPosition, wxSize(320, -1)), 1, wxEXPAND);
    }
    top->Add(grid, 0, wxALL | wxEXPAND, 10);
    auto* titleButtons = new wxBoxSizer(wxHORIZONTAL);
    titleButtons->Add(new wxButton(this, IDC_BROWSE, "Browse Title Screen"));
    titleButtons->Add(new wxButton(this, IDC_TEMPLATE, "Select Your Title Screen From Template"), 0, wxLEFT, 6);
    top->Add(titleButtons, 0, wxLEFT | wxRIGHT, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Optimal Jpeg title screen resolution should be 72 dpi."), 0,
             wxALL, 10);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxArtID(), platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxArtID(), platform::kItemHover, buttontips::kCancel}});
    // This handler takes the place of the dialog's standard OK handling, so a refused entry can
    // keep the dialog open.
    Bind(wxEVT_BUTTON, &CProjectDia::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CProjectDia::OnBrowse, this, IDC_BROWSE);
    Bind(wxEVT_BUTTON, &CProjectDia::OnTemplate, this, IDC_TEMPLATE);
}

// The cast is unchecked, so the id must be that of one of the three text controls made in the
// constructor.
wxTextCtrl* CProjectDia::Field(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

// The controls are filled here and not in the constructor, because the caller sets the members
// after creating the dialog. An empty m_captionText selects the default title.
int CProjectDia::ShowModal()
{
    SetTitle(m_captionText.empty() ? wxString("Setup Project Profile.") : m_captionText);
    Field(IDC_NAME)->ChangeValue(m_editName);
    Field(IDC_URL)->ChangeValue(m_editUrl);
    Field(IDC_TITLESCREEN)->ChangeValue(m_editTitleScreen);
    return wxDialog::ShowModal();
}

// The members change only after the check has passed, so a refusal leaves the caller's strings for
// name and address as they were.
void CProjectDia::OnOk(wxCommandEvent&)
{
    // The cleaned name is the one that is both checked and stored, not the text as typed.
    const wxString name = items::CleanName(Field(IDC_NAME)->GetValue());
    const wxString url = Field(IDC_URL)->GetValue();
    // The check answers with the message to show; an empty string means the entry is accepted.
    const wxString refusal = items::CheckProjectEntry(name, url);
    if (!refusal.empty()) {
        CAlertDialog::Show(refusal);
        return;
    }
    m_editName = name;
    m_editUrl = url;
    m_editTitleScreen = Field(IDC_TITLESCREEN)->GetValue();
    platform::EndDialog(this, wxID_OK);
}

bool CProjectDia::IsTitleScreenFile(const wxString& path)
{
    return path.Find(".jpg") + path.Find(".swf") + path.Find(".htm") >= 1;
}

void CProjectDia::UseChosen(const wxString& path)
{
    // The host is optional: without one the path still reaches the member and the text field.
    if (m_host)
        m_host->UseTitleScreen(path);
    m_editTitleScreen = path;
    Field(IDC_TITLESCREEN)->ChangeValue(m_editTitleScreen);
}

void CProjectDia::OnBrowse(wxCommandEvent&)
{
    // A title screen text of two characters or fewer is not offered as the preselected file.
    const wxString current = m_editTitleScreen.length() > 2 ? m_editTitleScreen : wxString();
    wxFileDialog choose(this, "Select Your Title Screen (jpg, swf, and html only!)", wxString(), current,
                        "Jpeg Images (*.jpg)|*.jpg|Flash Media File (*.swf)|*.swf|Web Page (*.htm)|*.htm",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling leaves m_chosenFile empty, and the title screen field then keeps its text.
    m_chosenFile = choose.ShowModal() == wxID_OK ? choose.GetPath() : wxString();
    if (!m_chosenFile.empty()) {
        m_editTitleScreen = m_chosenFile;
        Field(IDC_TITLESCREEN)->ChangeValue(m_editTitleScreen);
    }
    if (IsTitleScreenFile(m_chosenFile))
        UseChosen(m_chosenFile);
    else
        CAlertDialog::Show(kBadTitleScreenMessage);
}

void CProjectDia::OnTemplate(wxCommandEvent&)
{
    // The template dialog takes the host by reference, so it cannot be created without one.
    if (!m_host)
        return;
    CTempSelectDia templates(*m_host, this);
    if (templates.ShowModal() != wxID_OK)
        return;
    m_chosenFile = templates.m_templatePath;
    // OK without a template path leaves the present title screen in place.
    if (!m_chosenFile.empty())
        UseChosen(m_chosenFile);
}

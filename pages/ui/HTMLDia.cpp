/*
 * Lets the user set the web export's folder, file name prefix and page counter in one modal
 * dialog. The caller puts the current texts into the public members; ShowModal copies them into
 * the boxes, and OnOK copies the boxes back and turns the counter text into a number. Browse fills
 * the folder box through a replaceable chooser function.
 */
#include "pages/ui/HTMLDia.h"
#include "catalog/ui/ButtonTips.h"

#include "catalog/ui/Alert1Dia1.h"
#include "pages/WebExport.h"
#include "platform/ui/DialogKit.h"

#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString ChooseFolderWithDialog()
{
    wxDirDialog dialog(nullptr, "Select your HTML output directory for your web pages.");
    // An empty string stands for a cancelled choice, which OnBrowse tests for.
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

}  // namespace

CHTMLDia::CHTMLDia(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "HTML Preferences")
{
    auto* top = platform::BeginDialog(this, "Set HTML Presets",
                                            "This values will be used for your generated HTML pages.");
    auto* grid = new wxFlexGridSizer(3, platform::kControlGap, platform::kControlGap);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "HTML Pages Directory:"), 0, wxALIGN_CENTER_VERTICAL);
    m_folderEdit = new wxTextCtrl(this, IDC_FOLDER, wxString(), wxDefaultPosition, wxSize(320, -1));
    grid->Add(m_folderEdit, 1, wxEXPAND);
    auto* browse = new wxButton(this, IDC_BROWSE, "Browse");
    platform::StyleButton(browse, wxART_FOLDER_OPEN, 0, wxString());
    grid->Add(browse);
    grid->Add(new wxStaticText(this, wxID_ANY, "Default HTML File Name Prefix:"), 0, wxALIGN_CENTER_VERTICAL);
    m_prefixEdit = new wxTextCtrl(this, IDC_PREFIX);
    grid->Add(m_prefixEdit, 1, wxEXPAND);
    // Fills the third column, which holds a button only in the folder row; without it the next
    // label would land there and shift every later cell.
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, wxID_ANY, "HTML Page Counter:"), 0, wxALIGN_CENTER_VERTICAL);
    m_counterEdit = new wxTextCtrl(this, IDC_COUNTER);
    grid->Add(m_counterEdit, 1, wxEXPAND);
    grid->AddSpacer(0);
    top->Add(grid, 0, wxALL | wxEXPAND, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    m_chooseFolder = ChooseFolderWithDialog;
    // The event is not skipped, so wxDialog's own OK handling does not close the dialog when OnOK
    // refuses the counter.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); }, IDC_BROWSE);
}

int CHTMLDia::ShowModal()
{
    // An empty member leaves its box as it is. ChangeValue, unlike SetValue, sends no text event.
    if (!m_folder.empty())
        m_folderEdit->ChangeValue(m_folder);
    if (!m_prefix.empty())
        m_prefixEdit->ChangeValue(m_prefix);
    if (!m_counterText.empty())
        m_counterEdit->ChangeValue(m_counterText);
    return wxDialog::ShowModal();
}

void CHTMLDia::OnOK()
{
    m_folder = m_folderEdit->GetValue();
    m_prefix = m_prefixEdit->GetValue();
    m_counterText = m_counterEdit->GetValue();
    if (!pages::ParseHtmlCounter(m_counterText, m_counter)) {
        CAlertDialog::Show(kInvalidNumber);
        return;
    }
    platform::EndDialog(this, wxID_OK);
}

void CHTMLDia::OnBrowse()
{
    // Calling an empty std::function would throw, so a missing chooser counts as a cancelled
    // choice.
    const wxString chosen = m_chooseFolder ? m_chooseFolder() : wxString();
    if (!chosen.empty()) {
        m_folder = chosen;
        m_lastBrowseFolder = chosen;
    }
    m_folderEdit->ChangeValue(m_folder);
}

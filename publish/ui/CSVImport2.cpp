/*
 * Builds a grid with one row per CSV header field, lets the user choose the item field for each,
 * and checks the answer before the dialog may close with OK. ShowModal fills the rows each time
 * from m_headerText, which the caller sets beforehand and which is used up in the process. OnOK
 * turns the rows into m_chosenFields, in the order of m_headerFields, and checks the picture
 * folder. Back and Cancel both end with wxID_CANCEL, so the caller tells them apart by
 * m_resultCode.
 */
#include "publish/ui/CSVImport2.h"

#include "catalog/ui/Alert1Dia1.h"
#include "platform/PathUtil.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/PropertyGrid.h"
#include "publish/CsvImport.h"

#include <wx/dirdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const wxString CCSVImport2::kCategoryRow = "Map the following fields to MOX fields:";
const wxString CCSVImport2::kRequiredFields =
    "You must specify a Category, Subcategory, and File Name.\nfields in your CSV data map.";
const wxString CCSVImport2::kFolderRequired = "You must specify the directory path for your images\n";

CCSVImport2::CCSVImport2(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Map Header Field to MOX", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::PropertyGrid(this, IDC_GRID, wxDefaultPosition, FromDIP(wxSize(440, 320)));
    body->Add(m_grid, 1, wxEXPAND);

    body->Add(new wxStaticText(this, wxID_ANY, "Enter the directory path for your images for the Filename field:"),
              0, wxTOP, platform::kDialogBorder);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    m_folderBox = new wxTextCtrl(this, IDC_IMAGEFOLDER);
    folderRow->Add(m_folderBox, 1, wxALIGN_CENTER_VERTICAL);
    auto* browse = new wxButton(this, IDC_BROWSEFOLDER, "Browse");
    platform::StyleButton(browse, wxART_FOLDER_OPEN, 0, wxString());
    folderRow->Add(browse, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, platform::kControlGap);
    body->Add(folderRow, 0, wxEXPAND | wxTOP, platform::kControlGap);

    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    platform::FinishDialog(this, top,
                           {{IDC_BACK, "Back", wxART_GO_BACK},
                            {wxID_OK, "Process\nCSV", wxArtID(), 0, "Click this button to continue"},
                            {wxID_CANCEL, wxString(), wxArtID(), 0, "Click this button to cancel"}});

    // Bound without Skip, these replace wxDialog's own handling of OK and Cancel, so a refusal in
    // OnOK keeps the dialog open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBack(); }, IDC_BACK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseFolder(); }, IDC_BROWSEFOLDER);
    // Escape and the close box cancel as the button does.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

int CCSVImport2::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CCSVImport2::OnInitDialog()
{
    // The same object can be shown again, so the rows and fields of an earlier showing go first.
    m_grid->Clear();
    m_headerFields.clear();
    wxPGProperty* category = m_grid->AddCategory(kCategoryRow);
    m_grid->SetRowReadOnly(m_grid->AddRow(category, "INPUT FIELDS:", "MOX FIELDS:"));

    // As many rows as the header has fields: no fixed table limits them.
    const int count = csvimport::CountHeaderFields(m_headerText);
    // The count is taken once before the loop, because each pop takes its field off the text being
    // counted. The saved map is looked up by column position, not by header name.
    for (int column = 0; column < count; ++column) {
        const wxString field = csvimport::PopHeaderField(m_headerText);
        m_headerFields.push_back(field);
        m_grid->AddRow(category, field, csvimport::GetSavedFieldName(m_csvMapKey, column),
                       csvimport::FieldNames(),
                       platform::PropertyGrid::kTypedText | platform::PropertyGrid::kDropDown);
    }
    m_grid->SetCustomColours({wxColour(50, 200, 50), *wxBLACK, wxColour(10, 50, 189), wxColour(247, 243, 233),
                              *wxBLACK, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)});
    if (!m_csvImagePath.empty())
        m_folderBox->ChangeValue(m_csvImagePath);
    // OnOK sets no code of its own, so a kBack left from an earlier showing must not survive into
    // this one.
    m_resultCode = kNone;
    m_headerText.clear();
}

void CCSVImport2::OnOK()
{
    // Finishes a value being typed into a row.
    m_grid->CommitChangesFromEditor();
    // Entry i belongs to header field i. With rows Cat, Sub and Pic set to Category, Subcategory
    // and File Name, the lookups below find columns 0, 1 and 2; a negative answer means no row has
    // that field.
    m_chosenFields.clear();
    for (const wxString& field : m_headerFields)
        m_chosenFields.push_back(m_grid->RowValue(m_grid->FindRow(field)));
    for (const char* required : {"Category", "Subcategory", "File Name"}) {
        if (csvimport::FindMappedColumn(m_chosenFields, required) < 0) {
            CAlertDialog::Show(kRequiredFields);
            return;
        }
    }
    m_imageFolder = m_folderBox->GetValue();
    if (m_imageFolder.empty() || platform::IsPathSeparator(m_imageFolder.Last())) {
        CAlertDialog::Show(kFolderRequired);
        return;
    }
    // Written only once the checks have passed, so a refused OK leaves the profile's folder as it
    // was.
    m_csvImagePath = m_imageFolder;
    platform::EndDialog(this, wxID_OK);
}

void CCSVImport2::OnBack()
{
    m_resultCode = kBack;
    // Back keeps the folder without checking it, so even a half-typed path can be offered again.
    m_csvImagePath = m_folderBox->GetValue();
    platform::EndDialog(this, wxID_CANCEL);
}

void CCSVImport2::OnCancel()
{
    m_resultCode = kCancel;
    platform::EndDialog(this, wxID_CANCEL);
}

void CCSVImport2::OnBrowseFolder()
{
    m_imageFolder = PickFolder();
    m_folderBox->ChangeValue(m_imageFolder);
}

wxString CCSVImport2::PickFolder()
{
    wxDirDialog dialog(this, "Pick a Directory", m_folderBox->GetValue(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

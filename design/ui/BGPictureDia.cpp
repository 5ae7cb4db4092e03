/*
 * Lets the user take a background picture from a predefined list or from disk and shows it at once
 * in a web view. Both ways put a path in the edit box and load a newly written preview page, and
 * on OK the text of the edit box is the result, whatever the list shows. The caller fills the
 * public members between construction and ShowModal, which copies them into the controls.
 * ChooseBackgroundPicture wraps that sequence for callers that only want a path in and out.
 */
#include "design/ui/BGPictureDia.h"

#include "catalog/ui/Alert1Dia1.h"
#include "design/BackgroundPictures.h"
#include "design/LookPreview.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/WebViewSetup.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/webview.h>

CBGPictureDia::CBGPictureDia(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Select Background image.", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_header = new platform::DialogHeader(
        this, "Background picture selection.",
        "Selecting a background picture will override any background color setting for this item.",
        platform::kHeaderSky, 20);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "Predefine Backgrounds"));
    m_list = new wxListBox(this, IDC_PREDEFINED, wxDefaultPosition, wxSize(180, 260));
    left->Add(m_list, 1, wxEXPAND | wxTOP, platform::kControlGap);
    auto* select = new wxButton(this, IDC_SELECT_FILE, "Select Picture File");
    platform::StyleButton(select, wxART_FILE_OPEN, 0, "Click here to select a picture file.");
    left->Add(select, 0, wxEXPAND | wxTOP, platform::kControlGap);

    platform::PrepareWebEngine();
    m_web = wxWebView::New(this, IDC_PREVIEW, wxWebViewDefaultURLStr, wxDefaultPosition, wxSize(360, 280));
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(left, 0, wxEXPAND | wxRIGHT, platform::kDialogBorder);
    middle->Add(m_web, 1, wxEXPAND);

    m_edit = new wxTextCtrl(this, IDC_PICTURE);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(middle, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    top->Add(m_edit, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::AddButtonRow(this, top,
                           {{wxID_OK, "OK", wxART_TICK_MARK, 0, "Click here to continue."},
                            {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 0, "Exit without saving the changes."}});
    SetSizerAndFit(top);

    select->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectPictureFile(); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnPredefinedSelChange(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
}

int CBGPictureDia::ShowModal()
{
    // The controls are filled here and not in the constructor, because callers set m_picture and
    // m_previewBody only after constructing the dialog.
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CBGPictureDia::OnInitDialog()
{
    // A text of two characters or fewer counts as no picture: "C:" is neither shown nor previewed.
    if (m_picture.length() > 2) {
        m_edit->ChangeValue(m_picture);
        Preview(m_picture);
    }
    // Emptied first, so that a second ShowModal on the same object does not list the backgrounds
    // twice. The rows keep the order of PredefinedBackgrounds, which OnPredefinedSelChange relies
    // on.
    m_list->Clear();
    for (const design::BackgroundPicture& b : design::PredefinedBackgrounds())
        m_list->Append(b.text);
}

void CBGPictureDia::OnPredefinedSelChange()
{
    const int line = m_list->GetSelection();
    if (line == wxNOT_FOUND)
        return;
    // The row number is used directly as index into the same table that filled the list, so the
    // list box must stay unsorted.
    const wxString path =
        wxFileName(design::BackgroundFolder(), design::PredefinedBackgrounds()[static_cast<size_t>(line)].file)
            .GetFullPath();
    m_edit->ChangeValue(path);
    Preview(path);
}

void CBGPictureDia::OnSelectPictureFile()
{
    m_picture.clear();
    m_lastFile = ChoosePictureFile();
    // After Cancel in the file dialog m_picture stays empty, so the edit box is emptied and no new
    // preview is loaded.
    if (!m_lastFile.empty())
        m_picture = m_lastFile;
    m_edit->ChangeValue(m_picture);
    // The message is only advice: the path is already in the edit box, is still previewed below
    // and can be accepted with OK.
    if (!m_lastFile.empty() && !m_lastFile.Contains(".jpg") && !m_lastFile.Contains(".swf") &&
        !m_lastFile.Contains(".gif"))
        CAlertDialog::Show("Please use a JPEG, GIF picture files or Flash Media as your title screen.");
    if (!m_picture.empty())
        Preview(m_picture);
}

wxString CBGPictureDia::ChoosePictureFile()
{
    wxFileDialog dialog(this, "Select Your Title Screen (jpg,gif, and swf only!)", wxString(), "*.jpg",
                        "Jpeg Images (*.jpg)|*.jpg| gif images (*.gif)|*.gif|Flash Media File (*.swf)| *.swf",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

void CBGPictureDia::OnOK()
{
    // A path typed by hand counts as much as a chosen one, and an empty box means no picture.
    m_picture = m_edit->GetValue();
    platform::EndDialog(this, wxID_OK);
}

wxString CBGPictureDia::WritePreviewPage(const wxString& picture)
{
    wxString reason;
    const wxString path =
        design::WriteLookPreview(design::BackgroundPreviewPageText(picture, m_previewBody), &reason);
    // An empty path means that writing failed. The usual preview path is still returned after the
    // message, so that Preview has something to load.
    if (path.empty()) {
        CAlertDialog::ShowFileError(design::LookPreviewPath(), reason);
        return design::LookPreviewPath();
    }
    return path;
}

void CBGPictureDia::Preview(const wxString& picture)
{
    m_previewPage = WritePreviewPage(picture);
    // The web view takes a URL and not a file name, so the path is converted first.
    m_web->LoadURL(wxFileSystem::FileNameToURL(wxFileName(m_previewPage)));
}

bool ChooseBackgroundPicture(wxWindow* parent, wxString& picture, const wxString& previewBody)
{
    CBGPictureDia dialog(parent);
    dialog.m_picture = picture;
    dialog.m_previewBody = previewBody;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Reached on OK alone, so Cancel leaves the caller's string as it was.
    picture = dialog.m_picture;
    return true;
}

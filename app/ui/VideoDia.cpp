/*
 * Lets the user type or browse for a video file and try it out before accepting it. The edit box
 * holds the working value: the handlers copy it into m_videoFile before using it, and OnBrowse
 * writes the outcome back. m_storedVideo keeps the value given at construction and is the fallback
 * for browsing, while m_workText carries the path from which the file dialog starts. Testing
 * chooses between the preview pane and the default player by file extension.
 */
#include "app/ui/VideoDia.h"

#include "catalog/LinkedFileType.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "pages/ui/HTImage.h"
#include "platform/Launch.h"
#include "platform/PathUtil.h"
#include "platform/ui/DialogKit.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// QuickTime kinds, which the preview pane plays itself.
bool IsQuickTime(const wxString& path)
{
    // The comparison uses the extension with its dot and in lower case, so "Clip.MOV" matches
    // ".mov". A path without an extension is not QuickTime.
    const int dot = catalog::ExtensionDot(path);
    if (dot == wxNOT_FOUND)
        return false;
    const wxString extension = path.Mid(static_cast<size_t>(dot)).Lower();
    for (const char* kind : {".qt", ".qti", ".mov", ".qtif", ".qtm", ".qtp", ".qtv", ".qtvr"})
        if (extension == kind)
            return true;
    return false;
}

}

CVideoDia::CVideoDia(wxWindow* parent, const wxString& storedVideo)
    : wxDialog(platform::DialogParent(parent), IDD, "Add Video for catalog CD Multimedia button."),
      m_videoFile(storedVideo), m_storedVideo(storedVideo)
{
    auto* intro = new wxStaticText(
        this, wxID_ANY,
        "Please enter the location of the video or multimedia file below.  MOX will place this file on your "
        "catalog CD.   To save space for the documents and other items, do not include full length movies on "
        "this CD.  ");
    // The text is wrapped before the sizer measures it; otherwise the long sentence would set the
    // width of the dialog.
    intro->Wrap(420);
    auto* empty = new wxStaticText(
        this, wxID_ANY, "If you do not want a video or multimedia file included, please leave the box empty.");
    empty->Wrap(420);
    m_edit = new wxTextCtrl(this, IDC_VIDEO_FILE);
    auto* browse = new wxButton(this, IDC_BROWSE, "Browse");
    auto* test = new wxButton(this, IDC_TEST_VIDEO, "Test Video File");
    platform::StyleButton(test, wxART_GO_FORWARD, 200,
                          "Click this button to play the file with your video player.");

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_edit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, platform::kControlGap);
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(intro, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
    top->Add(row, 0, wxEXPAND | wxALL, platform::kDialogBorder);
    top->Add(empty, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    top->Add(test, 0, wxALIGN_LEFT | wxALL, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK, 200, buttontips::kContinue},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 200, buttontips::kCancel}});
    SetSizerAndFit(top);

    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    test->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTestVideo(); });
    // This handler does not skip the event, so wxDialog's own OK handling does not run and the
    // text must be copied from the box here.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TransferDataFromWindow();
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);

    m_edit->ChangeValue(m_videoFile);
}

bool CVideoDia::TransferDataFromWindow()
{
    m_videoFile = m_edit->GetValue();
    return true;
}

void CVideoDia::OnBrowse()
{
    // The typed text goes into m_workText because BrowseVideoFile resets m_videoFile, yet still
    // needs the typed path as its starting point. With "a.mov" stored and "b.avi" typed, the
    // dialog opens at "b.avi"; choosing "c.mpg" puts that in the box, and cancelling puts "a.mov"
    // there.
    m_videoFile = m_edit->GetValue();
    m_workText = m_videoFile;
    const wxString result = BrowseVideoFile();
    if (!result.empty())
        m_videoFile = result;
    m_edit->ChangeValue(m_videoFile);
}

wxString CVideoDia::BrowseVideoFile()
{
    // Set before the dialog opens, so that the stored file is the result unless the user confirms
    // another one.
    m_videoFile = m_storedVideo;
    const wxFileName start(platform::NativePath(m_workText));
    wxFileDialog dialog(this, "Open", start.GetPath(), start.GetFullName(),
                        "Windows Video (*.wmv)|*.wmv|AVI Video (*.avi)|*.avi|MPeg Video (*.mpg)|*.mpg|"
                        "Quick Time Movie Clip (*.mov)|*.mov|Quick Time Video (*.qt)|*.qt|"
                        "Quick Time VR (*.qtv)|*.qtv|Quick Time Virtual Reality (*.qtvr)|*.qtvr|"
                        "All Other Files (*.*)|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        m_videoFile = dialog.GetPath();
    return m_videoFile;
}

void CVideoDia::OnTestVideo()
{
    // Tests what the box shows now, even if it has not been accepted with OK. An empty box is a
    // valid choice, meaning no video, so there is nothing to play and no alert.
    m_videoFile = m_edit->GetValue();
    if (!m_videoFile.empty())
        TestVideoFile(m_videoFile);
}

void CVideoDia::TestVideoFile(const wxString& path)
{
    const wxString native = platform::NativePath(path);
    // QuickTime kinds leave here, before m_workText is changed and before the file check below.
    // Without a preview pane nothing is shown for them.
    if (IsQuickTime(path)) {
        if (g_pPreviewPane)
            g_pPreviewPane->ShowFile(native);
        return;
    }
    m_workText = native;
    // Checked before launching so that a missing file and a failed launch each get their own
    // message.
    if (!wxFileName::FileExists(native)) {
        CAlertDialog::Show(catalog::kMissingFileMessage);
        return;
    }
    // The whole path is one argument of the player, blanks and all.
    if (!platform::OpenWithDefaultApplication(native))
        CAlertDialog::Show("Sorry, no video player is installed on this system. Please install one and try again.");
}

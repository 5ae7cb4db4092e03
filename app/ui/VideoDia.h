#pragma once
// "Add Video for catalog CD Multimedia button.": the catalog's video or
// multimedia file, which a published catalog offers behind its multimedia
// button. Test Video File plays it: QuickTime kinds in the preview pane,
// everything else with the desktop's default player.
#include <wx/dialog.h>

class wxTextCtrl;

class CVideoDia : public wxDialog
{
public:
    enum { IDD = 202, IDC_VIDEO_FILE = 9002, IDC_TEST_VIDEO = 1021, IDC_BROWSE = 1104 };

    // storedVideo: the file the profile holds, shown first and brought back
    // when browsing is cancelled.
    explicit CVideoDia(wxWindow* parent = nullptr, const wxString& storedVideo = wxString());

    bool TransferDataFromWindow() override;

    void OnBrowse();
    // The open-file dialog; the chosen path, else the stored one.
    wxString BrowseVideoFile();
    void OnTestVideo();
    void TestVideoFile(const wxString& path);

    wxString m_videoFile;
    wxString m_workText;
    wxString m_storedVideo;

private:
    wxTextCtrl* m_edit = nullptr;
};

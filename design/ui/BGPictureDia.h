#pragma once
// "Select Background image.": one of the predefined backgrounds or any
// picture file as the background of a page, previewed behind a sample text.
// The caller keeps the chosen path in its settings record; other folders
// reach the dialog through ChooseBackgroundPicture.
#include <wx/dialog.h>

class wxListBox;
class wxTextCtrl;
class wxWebView;
namespace platform { class DialogHeader; }

class CBGPictureDia : public wxDialog
{
public:
    enum { IDD = 445, IDC_SELECT_FILE = 1251, IDC_PICTURE = 1252, IDC_PREVIEW = 1253, IDC_PREDEFINED = 1254 };

    explicit CBGPictureDia(wxWindow* parent = nullptr);

    // In: the picture in use (may be empty); out after OK: the edit box's text.
    wxString m_picture;
    // The result of the last file dialog.
    wxString m_lastFile;
    // HTML in front of the background on the preview page.
    wxString m_previewBody;
    // The page the preview shows ("" until one is shown).
    wxString m_previewPage;

    int ShowModal() override;
    void OnInitDialog();
    void OnSelectPictureFile();
    void OnPredefinedSelChange();
    void OnOK();
    // Writes the preview page of the picture; returns its path.
    wxString WritePreviewPage(const wxString& picture);
    // The file dialog: the chosen path, "" on Cancel.
    wxString ChoosePictureFile();

    wxListBox* GetList() const { return m_list; }
    wxTextCtrl* GetPictureBox() const { return m_edit; }
    platform::DialogHeader* m_header = nullptr;

private:
    void Preview(const wxString& picture);

    wxListBox* m_list = nullptr;
    wxTextCtrl* m_edit = nullptr;
    wxWebView* m_web = nullptr;
};

// Runs the dialog on the picture in use; true on OK with the chosen picture
// (empty: none). previewBody: HTML shown in front of the background.
bool ChooseBackgroundPicture(wxWindow* parent, wxString& picture, const wxString& previewBody = wxString());

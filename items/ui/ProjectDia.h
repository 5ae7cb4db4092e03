#pragma once
// "Project Information Profile": the project name, the web site address and
// the title screen. The caller fills the three strings, runs the dialog and
// on OK reads them back; the two title-screen buttons hand a chosen title
// screen to the view at once.
#include <wx/dialog.h>

class ITitleScreenHost;
class wxTextCtrl;

class CProjectDia : public wxDialog
{
public:
    enum {
        IDD = 233,
        IDC_NAME = 1051,
        IDC_URL = 1052,
        IDC_TITLESCREEN = 1060,
        IDC_BROWSE = 1059,
        IDC_TEMPLATE = 1187,
    };
    static const wxString kBadTitleScreenMessage;

    explicit CProjectDia(ITitleScreenHost* host, wxWindow* parent = nullptr);
    int ShowModal() override;

    wxString m_editName;
    wxString m_editUrl;
    wxString m_editTitleScreen;
    wxString m_captionText;
    wxString m_chosenFile;

    wxTextCtrl* Field(int id) const;

    // Whether a chosen file may be a title screen: the positions at which
    // ".jpg", ".swf" and ".htm" occur (-1 when absent) add up to at least 1.
    static bool IsTitleScreenFile(const wxString& path);

private:
    void OnOk(wxCommandEvent&);
    void OnBrowse(wxCommandEvent&);
    void OnTemplate(wxCommandEvent&);
    // Takes a chosen title screen into the field and hands it to the view.
    void UseChosen(const wxString& path);

    ITitleScreenHost* m_host;
};

#pragma once
// "Title Screen Template Selection": picks one of the sixteen title-screen
// templates. The pane shows a still picture for the selected template (the
// animated templates cannot be played here).
#include <wx/dialog.h>

class ITitleScreenHost;
class wxChoice;
class wxStaticBitmap;

class CTempSelectDia : public wxDialog
{
public:
    enum { IDD = 405, IDC_SELECTION = 1017, IDC_PREVIEW = 1085 };

    struct Template { const char* text; const char* file; };
    static const Template kTemplates[16];

    explicit CTempSelectDia(ITitleScreenHost& host, wxWindow* parent = nullptr);
    int ShowModal() override;

    int m_templateNumber = 0;
    wxString m_templatePath;
    wxChoice* m_selection = nullptr;
    wxStaticBitmap* m_preview = nullptr;

private:
    void Preview();
    void OnOk(wxCommandEvent&);

    ITitleScreenHost& m_host;
};

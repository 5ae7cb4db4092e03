#pragma once
// Tip of the day: one tip at a time from the tips file beside the program,
// continuing where the last showing stopped; starts over when the file was
// replaced. Its state lives in the framework profile, section "Tip".
#include <wx/dialog.h>

#include <cstdio>

class wxCheckBox;
class wxPanel;

class CTipDlg : public wxDialog
{
public:
    enum {
        IDD = 104,
        IDC_NEXTTIP = 170,
        IDC_STARTUP = 171,
        IDC_BULB = 103,
        IDC_TIPSTRING = 172,
        IDC_FRAME = 158,
    };
    static const wxString kSection;
    static const wxString kProblemReading;
    static const wxString kNoFile;

    // Opens and positions the tips file and reads the first tip. The file is
    // "Tips.tip" in the program's folder unless another is given.
    explicit CTipDlg(wxWindow* parent = nullptr, const wxString& tipsFile = wxString());
    ~CTipDlg() override;

    // Without a tips file: a beep and wxID_OK, nothing shown.
    int ShowModal() override;

    static wxString DefaultTipsFile();
    // The file time as the 24-character date text, e.g. "Wed Jun 30 21:49:08 1993".
    static wxString DateText(time_t when);

    int m_bStartup = 0;
    wxString m_tipText;
    FILE* m_pTipFile = nullptr;

    void OnNextTip(wxCommandEvent& event);

private:
    void GetNextTipString(wxString& tip);
    void OnOk(wxCommandEvent& event);
    void OnPaintTip(class wxPaintEvent& event);

    wxPanel* m_frame = nullptr;
    wxCheckBox* m_startupBox = nullptr;
    bool m_bNoTip = false;
};

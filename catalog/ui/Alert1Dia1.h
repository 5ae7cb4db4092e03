#pragma once
// The program's own message box, captioned "A Friendly Reminder". Nearly every
// message to the user goes through it, so tests can expect it by its text.
#include <wx/dialog.h>

class CAlertDialog : public wxDialog
{
public:
    enum { IDD = 166, IDC_MESSAGE = 1049 };
    static constexpr size_t kMaxMessage = 500;

    CAlertDialog();

    int ShowModal() override;

    // Shows one message modally (construct, set, run, destroy).
    static void Show(const wxString& message);
    // A file that could not be written: its path, then the reason (which
    // may name the path itself).
    static wxString FileErrorText(const wxString& path, const wxString& reason);
    static void ShowFileError(const wxString& path, const wxString& reason);

    wxString m_message;

private:
    void OnOk(wxCommandEvent& event);
    class wxStaticText* m_text = nullptr;
};

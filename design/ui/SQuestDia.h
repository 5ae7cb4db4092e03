#pragma once
// "Set Page and Sequence Format.": the reminder before the print format,
// offering the arrangement of the items onto pages and the page setup
// first. Turning the reminder off or on changes the view's flag at once,
// whichever way the question is closed.
#include <wx/dialog.h>

class IPrintHost;
class wxCheckBox;

class CSQuestDia : public wxDialog
{
public:
    enum {
        IDD = 288,
        IDC_ARRANGE = 1117,
        IDC_PAGE_SETUP = 1118,
        IDC_REMIND = 1403,
    };
    static const wxString kReminderOffMessage;

    CSQuestDia(wxWindow* parent, IPrintHost& host);

    int ShowModal() override;

    // Preset by the caller: the view's reminder flag.
    int m_remind = 0;

    void OnArrangeItems();
    void OnPageSetup();
    void OnRemindToggle();

private:
    IPrintHost& m_host;
    wxCheckBox* m_remindBox = nullptr;
};

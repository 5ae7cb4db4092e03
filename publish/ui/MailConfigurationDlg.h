#pragma once
// "E-Mail Method Configuration": the mail server settings of the mail
// dialog (sender, login, server and port, and the options for experts:
// auto-dial, the local address to send from, the message encoding, MIME and
// HTML). The caller fills the members, runs it and takes them back after OK.
#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class CMailConfigurationDlg : public wxDialog
{
public:
    enum
    {
        IDD = 129,
        IDC_NAME = 1009,
        IDC_ADDRESS = 1010,
        IDC_HOST = 1011,
        IDC_PORT = 1012,
        IDC_USERNAME = 1014,
        IDC_PASSWORD = 1015,
        IDC_USERNAME_LABEL = 1016,
        IDC_PASSWORD_LABEL = 1017,
        IDC_AUTHENTICATION = 1018,
        IDC_AUTODIAL = 1019,
        IDC_BOUND_IP = 1020,
        IDC_ENCODING = 1021,
        IDC_MIME = 1022,
        IDC_HTML = 1023,
    };
    // The "Bind to:" entry that stands for any local address.
    static const char* const kAnyAddress;

    explicit CMailConfigurationDlg(wxWindow* parent = nullptr);

    int ShowModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // Adds the text to the drop list with the item data; its index, or -1.
    int AddComboItem(int id, const wxString& text, int data);
    // Writing: selects the entry whose data is value (the last such entry),
    // else shows "???". Reading: the selected entry's data, 0 without one.
    void ExchangeComboItemData(int id, int& value, bool save);
    // The machine's IPv4 addresses after kAnyAddress, the first selected;
    // the list stays as it was when the system cannot tell them.
    void FillBoundAddresses();
    void OnAuthenticationChange();
    void OnHtmlClicked();

    wxString m_name;
    wxString m_address;
    int m_authentication = 0;
    wxString m_username;
    wxString m_password;
    wxString m_host;
    int m_port = 25;
    int m_autodial = 0;
    wxString m_boundIp;
    wxString m_encodingFriendly = "Western European (ISO)";
    wxString m_charset = "iso-8859-1";
    int m_mime = 0;
    int m_html = 0;

    wxTextCtrl* m_nameEdit = nullptr;
    wxTextCtrl* m_addressEdit = nullptr;
    wxChoice* m_authenticationList = nullptr;
    wxTextCtrl* m_usernameEdit = nullptr;
    wxTextCtrl* m_passwordEdit = nullptr;
    wxTextCtrl* m_hostEdit = nullptr;
    wxTextCtrl* m_portEdit = nullptr;
    wxCheckBox* m_autodialBox = nullptr;
    wxChoice* m_boundIpList = nullptr;
    wxChoice* m_encodingList = nullptr;
    wxCheckBox* m_mimeBox = nullptr;
    wxCheckBox* m_htmlBox = nullptr;

private:
    wxChoice* Choice(int id) const;
    void EnableLogin();
    bool m_listsFilled = false;
};

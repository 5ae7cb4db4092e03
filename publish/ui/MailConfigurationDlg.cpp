/*
 * Edits the mail settings kept in the dialog's members. TransferDataToWindow fills the lists once
 * and shows the members; on OK, TransferDataFromWindow checks the controls and, if nothing is
 * refused, stores them. A refused value keeps the dialog open with the focus on its control.
 * Authentication methods travel as numbers attached to the list entries, whereas an encoding is
 * found by its position, which must match g_mailEncodings.
 */
#include "publish/ui/MailConfigurationDlg.h"
#include "publish/MailEncodings.h"

#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Stands in the list for an empty m_boundIp: it is put in when the controls are filled and turned
// back into an empty string when OK succeeds.
const char* const CMailConfigurationDlg::kAnyAddress = "ANY_IP_ADDRESS";

namespace {

// Selects the first entry that starts with the text; without one the
// selection stays.
void SelectByPrefix(wxChoice* list, const wxString& text)
{
    // An empty text selects the first entry, because every string starts with it.
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        if (list->GetString(i).StartsWith(text)) {
            list->SetSelection(static_cast<int>(i));
            return;
        }
    }
}

wxStaticText* Label(wxWindow* parent, const wxString& text, int id = wxID_ANY)
{
    return new wxStaticText(parent, id, text);
}

}  // namespace

CMailConfigurationDlg::CMailConfigurationDlg(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "E-Mail Method Configuration")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // A group of labelled controls, made by fill in the group's box.
    using Row = std::pair<wxStaticText*, wxWindow*>;
    // Without a sizer passed in, the call makes a titled box. The advanced options pass one that
    // already holds a check box, so their rows land beneath it. fill runs during the call, so the
    // control members are set once group returns.
    auto group = [&](const wxString& title, const std::function<std::vector<Row>(wxWindow*)>& fill,
                     wxStaticBoxSizer* sizer = nullptr) {
        if (!sizer)
            sizer = new wxStaticBoxSizer(wxVERTICAL, this, title);
        auto* grid = new wxFlexGridSizer(2, platform::kControlGap, platform::kDialogBorder);
        grid->AddGrowableCol(1);
        for (const Row& row : fill(sizer->GetStaticBox())) {
            grid->Add(row.first, 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(row.second, 1, wxEXPAND);
        }
        sizer->Add(grid, 0, wxEXPAND | wxALL, platform::kControlGap);
        top->Add(sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, platform::kDialogBorder);
        return sizer;
    };
    group("Enter your identification and access below", [this](wxWindow* box) {
        m_nameEdit = new wxTextCtrl(box, IDC_NAME, wxString(), wxDefaultPosition, FromDIP(wxSize(240, -1)));
        m_addressEdit = new wxTextCtrl(box, IDC_ADDRESS);
        m_authenticationList = new wxChoice(box, IDC_AUTHENTICATION);
        m_usernameEdit = new wxTextCtrl(box, IDC_USERNAME);
        m_passwordEdit =
            new wxTextCtrl(box, IDC_PASSWORD, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
        // The two login labels have ids so that EnableLogin can find them and grey them together
        // with their fields.
        return std::vector<Row>{{Label(box, "&Name:"), m_nameEdit},
                                {Label(box, "&Address:"), m_addressEdit},
                                {Label(box, "Authentication Method:"), m_authenticationList},
                                {Label(box, "&Username:", IDC_USERNAME_LABEL), m_usernameEdit},
                                {Label(box, "&Password:", IDC_PASSWORD_LABEL), m_passwordEdit}};
    });
    group("Enter mail server options below", [this](wxWindow* box) {
        m_hostEdit = new wxTextCtrl(box, IDC_HOST);
        m_portEdit = new wxTextCtrl(box, IDC_PORT);
        return std::vector<Row>{{Label(box, "&Host Name / Address:"), m_hostEdit},
                                {Label(box, "P&ort Number:"), m_portEdit}};
    });
    auto* advanced = new wxStaticBoxSizer(wxVERTICAL, this, "Advance Options for experts only");
    m_autodialBox = new wxCheckBox(advanced->GetStaticBox(), IDC_AUTODIAL, "Auto Connect to the Internet");
    advanced->Add(m_autodialBox, 0, wxALL, platform::kControlGap);
    group(wxString(), [this](wxWindow* box) {
        m_boundIpList = new wxChoice(box, IDC_BOUND_IP);
        m_encodingList = new wxChoice(box, IDC_ENCODING);
        return std::vector<Row>{{Label(box, "Bind to:"), m_boundIpList}, {Label(box, "Encoding:"), m_encodingList}};
    }, advanced);
    // Added after the group call, which puts both boxes below the two lists.
    m_mimeBox = new wxCheckBox(advanced->GetStaticBox(), IDC_MIME, "Send all messages &MIME encoded");
    m_htmlBox = new wxCheckBox(advanced->GetStaticBox(), IDC_HTML, "Send all messages as &HTML");
    advanced->Add(m_mimeBox, 0, wxALL, platform::kControlGap);
    advanced->Add(m_htmlBox, 0, wxALL, platform::kControlGap);
    top->AddSpacer(platform::kDialogBorder);

    platform::AddButtonRow(this, top, {{wxID_OK}, {wxID_CANCEL}});
    SetSizerAndFit(top);

    m_authenticationList->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnAuthenticationChange(); });
    m_htmlBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnHtmlClicked(); });
    // The dialog ends only if the values were accepted. The event is not skipped, so the default
    // OK handling does not transfer the data a second time.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (TransferDataFromWindow())
            platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

// Maps an id to its list. Other ids give null, which both callers check for.
wxChoice* CMailConfigurationDlg::Choice(int id) const
{
    switch (id) {
    case IDC_AUTHENTICATION: return m_authenticationList;
    case IDC_BOUND_IP: return m_boundIpList;
    case IDC_ENCODING: return m_encodingList;
    default: return nullptr;
    }
}

int CMailConfigurationDlg::AddComboItem(int id, const wxString& text, int data)
{
    wxChoice* list = Choice(id);
    if (!list)
        return -1;
    // The number itself is stored in the client data pointer. It is never dereferenced and owns
    // nothing, so there is nothing to free.
    return list->Append(text, reinterpret_cast<void*>(static_cast<std::intptr_t>(data)));
}

// With save set, reads the selected entry's number into value, or 0 when nothing is selected;
// otherwise selects the entry that carries value.
void CMailConfigurationDlg::ExchangeComboItemData(int id, int& value, bool save)
{
    wxChoice* list = Choice(id);
    if (!list)
        return;
    if (save) {
        const int selected = list->GetSelection();
        value = selected == wxNOT_FOUND
                    ? 0
                    : static_cast<int>(reinterpret_cast<std::intptr_t>(list->GetClientData(static_cast<unsigned>(selected))));
        return;
    }
    // Searches from the end, so the last of several equal numbers wins. With 0 to 3 in the list, 2
    // selects the third entry, while 7 matches none and gets the extra entry, whose own number is
    // -1.
    for (int i = static_cast<int>(list->GetCount()) - 1; i >= 0; --i) {
        if (reinterpret_cast<std::intptr_t>(list->GetClientData(static_cast<unsigned>(i))) == value) {
            list->SetSelection(i);
            return;
        }
    }
    // No entry carries the value: the list says so.
    list->SetSelection(list->Append("???", reinterpret_cast<void*>(static_cast<std::intptr_t>(-1))));
}

// On failure the list stays empty. Its selection then reads back as an empty string, which means
// the same as any address.
void CMailConfigurationDlg::FillBoundAddresses()
{
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) {
        wxLogDebug("Failed to list the local addresses");
        return;
    }
    wxArrayString addresses;
    for (ifaddrs* a = all; a; a = a->ifa_next) {
        // An interface may come without an address, so the null test has to precede the family
        // test.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        const auto* b = reinterpret_cast<const unsigned char*>(&in->sin_addr.s_addr);
        const wxString text = wxString::Format("%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
        if (addresses.Index(text) == wxNOT_FOUND)
            addresses.Add(text);
    }
    // The list belongs to this method; the texts were copied out of it, so it can go now.
    freeifaddrs(all);
    if (addresses.empty()) {
        wxLogDebug("No IPv4 address on this machine");
        return;
    }
    m_boundIpList->Clear();
    m_boundIpList->Append(kAnyAddress);
    m_boundIpList->Append(addresses);
    // This selection remains if SelectByPrefix does not find the saved address, for instance
    // because the machine no longer has it.
    m_boundIpList->SetSelection(0);
}

int CMailConfigurationDlg::ShowModal()
{
    // The controls show the members before anything answers the dialog.
    TransferDataToWindow();
    return wxDialog::ShowModal();
}

bool CMailConfigurationDlg::TransferDataToWindow()
{
    // wxWidgets transfers the data again when it initialises the dialog, after the call in
    // ShowModal. The flag keeps the entries from being appended twice.
    if (!m_listsFilled) {
        m_listsFilled = true;
        // The position becomes the stored number. "None" has to stay first, since 0 means no login
        // both in EnableLogin and in the username check.
        const char* const methods[] = {"None", "CRAM MD5", "AUTH LOGIN", "LOGIN PLAIN"};
        for (int i = 0; i < 4; ++i)
            AddComboItem(IDC_AUTHENTICATION, methods[i], i);
        // Must keep the table's order, because the selected position is later used as an index
        // into it.
        for (size_t i = 0; i < g_mailEncodings.size(); ++i)
            AddComboItem(IDC_ENCODING, g_mailEncodings[i].friendlyName, static_cast<int>(i));
        FillBoundAddresses();
    }
    if (m_boundIp.empty())
        m_boundIp = kAnyAddress;
    // ChangeValue, unlike SetValue, sends no text event.
    m_nameEdit->ChangeValue(m_name);
    m_addressEdit->ChangeValue(m_address);
    m_usernameEdit->ChangeValue(m_username);
    m_passwordEdit->ChangeValue(m_password);
    m_hostEdit->ChangeValue(m_host);
    m_portEdit->ChangeValue(wxString::Format("%d", m_port));
    m_autodialBox->SetValue(m_autodial != 0);
    m_mimeBox->SetValue(m_mime != 0);
    m_htmlBox->SetValue(m_html != 0);
    SelectByPrefix(m_boundIpList, m_boundIp);
    SelectByPrefix(m_encodingList, m_encodingFriendly);
    ExchangeComboItemData(IDC_AUTHENTICATION, m_authentication, false);
    // Selecting an entry from code sends no choice event, so the login fields are set here, after
    // the method has been selected.
    EnableLogin();
    return true;
}

bool CMailConfigurationDlg::TransferDataFromWindow()
{
    // Returns false in every case, so a check can report, set the focus and leave in one
    // statement.
    auto refuse = [this](const wxString& message, wxWindow* control) {
        wxMessageBox(message, "Mox", wxOK | wxICON_EXCLAMATION, this);
        control->SetFocus();
        return false;
    };
    // Blanks around the number are dropped, so " 25 " is accepted, while an empty text or "25x" is
    // refused. The range check keeps the later cast to int from losing anything.
    long port = 0;
    const wxString portText = m_portEdit->GetValue().Strip(wxString::both);
    if (!portText.ToLong(&port))
        return refuse("Please enter an integer.", m_portEdit);
    if (port < 1 || port > 32000)
        return refuse("Please enter an integer between 1 and 32000.", m_portEdit);

    // Read into locals first: if a check below refuses, no member has been overwritten with part
    // of the input.
    const wxString name = m_nameEdit->GetValue();
    const wxString address = m_addressEdit->GetValue();
    const wxString username = m_usernameEdit->GetValue();
    const wxString host = m_hostEdit->GetValue();
    int authentication = 0;
    ExchangeComboItemData(IDC_AUTHENTICATION, authentication, true);
    if (address.empty())
        return refuse("Please specify a valid email address", m_addressEdit);
    if (host.empty())
        return refuse("Please specify a valid SMTP host", m_hostEdit);
    // Needed only with a login method; the password may be empty.
    if (authentication != 0 && username.empty())
        return refuse("Please specify a valid username", m_usernameEdit);

    m_port = static_cast<int>(port);
    m_name = name;
    m_address = address;
    m_username = username;
    m_password = m_passwordEdit->GetValue();
    m_host = host;
    m_authentication = authentication;
    m_autodial = m_autodialBox->GetValue() ? 1 : 0;
    m_mime = m_mimeBox->GetValue() ? 1 : 0;
    m_html = m_htmlBox->GetValue() ? 1 : 0;
    m_boundIp = m_boundIpList->GetStringSelection();
    // Name and charset are taken from the same position, so they stay a pair. Without a selection
    // both keep their old values.
    const int encoding = m_encodingList->GetSelection();
    if (encoding != wxNOT_FOUND) {
        m_encodingFriendly = m_encodingList->GetString(static_cast<unsigned>(encoding));
        m_charset = g_mailEncodings[static_cast<size_t>(encoding)].charset;
    }
    if (m_boundIp == kAnyAddress)
        m_boundIp.clear();
    return true;
}

void CMailConfigurationDlg::EnableLogin()
{
    // Position 0 is "None" and no selection is -1, so both switch the login fields off.
    const bool login = m_authenticationList->GetSelection() > 0;
    for (int id : {IDC_USERNAME, IDC_PASSWORD, IDC_USERNAME_LABEL, IDC_PASSWORD_LABEL})
        if (wxWindow* w = FindWindow(id))
            w->Enable(login);
}

void CMailConfigurationDlg::OnAuthenticationChange() { EnableLogin(); }

// HTML brings MIME with it: ticking the box ticks the MIME box too. Clearing it leaves MIME as it
// is, and MIME can still be cleared by hand afterwards.
void CMailConfigurationDlg::OnHtmlClicked()
{
    m_html = m_htmlBox->GetValue() ? 1 : 0;
    if (m_html) {
        m_mime = 1;
        m_mimeBox->SetValue(true);
    }
}

#pragma once
// Sends one message over SMTP through libcurl: STARTTLS when the server
// offers it (port 465 speaks TLS from the start), the login the settings
// ask for, the envelope sender and every recipient, then the message text.
// It runs on the calling thread and calls keepGoing between short waits on
// the network, so a window stays responsive; keepGoing answering false
// stops the send.
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

namespace mail {

// The login methods, as the settings number them.
enum Authentication { kNoLogin = 0, kCramMd5 = 1, kAuthLogin = 2, kLoginPlain = 3 };

struct ServerSettings
{
    wxString host;
    int port = 25;
    int authentication = kNoLogin;
    wxString username;
    wxString password;
    wxString boundIp;  // the local address to send from; empty: any
};

struct SendResult
{
    enum Outcome
    {
        Sent,
        ConnectFailed,  // no connection, or the login was refused
        SendFailed,     // the server refused the sender, a recipient or the message
        Cancelled,
        BadInput,       // a host or an address that cannot be used (errorText names it)
    };
    Outcome outcome = Sent;
    int errorCode = 0;         // libcurl's code
    wxString errorText;        // libcurl's words for the failure
    wxString lastResponse;     // the server's last reply line
    // The dialogue with the server, one line each ("> " ours, "< " the
    // server's); the login's lines are hidden.
    std::vector<wxString> transcript;
};

SendResult SendMessage(const ServerSettings& server, const wxString& from, const std::vector<wxString>& recipients,
                       const std::string& message, const std::function<bool()>& keepGoing);

}  // namespace mail

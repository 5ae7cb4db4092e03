#pragma once
// The mail server settings of the mail dialog, kept in the profile section
// "Settings", one table of (name, member, default) that reading, writing and
// the tests share. The password never goes into the settings file: it is
// kept in the secret store (platform/SecretStore.h); a password an older
// version left in the section moves there the first time it is read.
#include <wx/string.h>

#include <variant>
#include <vector>

namespace mail {

struct MailSettings
{
    int port = 25;
    wxString address;
    wxString host;
    wxString name;
    int authenticate = 0;  // 0 none, 1 CRAM MD5, 2 AUTH LOGIN, 3 LOGIN PLAIN
    wxString username;
    wxString password;
    int autodial = 0;
    wxString boundIp;  // empty: any local address
    wxString encodingFriendly = "Western European (ISO)";
    wxString encodingCharset = "iso-8859-1";
    int mime = 0;
    int html = 0;

    bool operator==(const MailSettings&) const = default;
};

struct MailSettingValue
{
    const char* name;
    std::variant<int MailSettings::*, wxString MailSettings::*> member;
    bool secret;  // kept in the secret store, not in the section
};

// The profile section of the settings.
extern const char* const kMailSettingsSection;
// Every value, in the order they are written.
const std::vector<MailSettingValue>& MailSettingValues();

// The settings from the profile, the defaults where a value is missing.
MailSettings LoadMailSettings();
// Writes every value in the table's order; false when one could not be
// written.
bool SaveMailSettings(const MailSettings& settings);

}  // namespace mail

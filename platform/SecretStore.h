#pragma once
// Secrets (the mail password) kept out of the settings file: in the
// desktop's secret service (the keyring, reached over D-Bus) when one runs,
// else in a file of our own below UserFilesFolder() that only the user may
// read (mode 0600, folder 0700). A secret is never written to the log.
#include <wx/string.h>

namespace platform {

class SecretStore
{
public:
    enum class Place { None, Service, File };

    // name: what the secret is for, one word ("mail"); it names the keyring
    // entry and the fallback file.
    explicit SecretStore(const wxString& name);

    // Keeps the secret (an empty one clears it); false when neither the
    // service nor the file took it.
    bool Store(const wxString& secret);
    // The kept secret; empty when there is none.
    wxString Lookup() const;
    // Forgets the secret in both places.
    void Clear();

    // Where the last Store put the secret, or Lookup found it.
    Place LastPlace() const { return m_place; }
    // The fallback file.
    wxString FilePath() const;

private:
    bool StoreInService(const wxString& secret);
    bool LookupInService(wxString& secret) const;
    void ClearInService();

    wxString m_name;
    mutable Place m_place = Place::None;
};

}  // namespace platform

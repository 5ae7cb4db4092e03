#pragma once
// The scanner connection over SANE. One object is one session with the SANE
// library (only one may exist at a time); each delivered page is written as a
// Windows bitmap file whose path the caller names page by page.
#include "platform/StringList.h"

#include <wx/string.h>
#include <functional>
#include <vector>

namespace platform {

struct ScanDevice
{
    wxString name;    // the SANE device name, e.g. "test:0"
    wxString vendor;
    wxString model;
    wxString Label() const;
};

class Scanner
{
public:
    Scanner();
    ~Scanner();
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    bool IsAvailable() const { return m_bInitialised; }
    std::vector<ScanDevice> Devices();
    // The device's document sources ("Flatbed", "Automatic Document Feeder", ...),
    // empty when it has no such choice or cannot be opened.
    StringList Sources(const wxString& device);

    // Asks for the next page's file name; an empty name stops the acquisition.
    using PagePathFn = std::function<wxString()>;
    // Told once the page's file is written.
    using PageDoneFn = std::function<void(const wxString&)>;

    // Scans pages from the device with the given source (empty: the device's
    // own) until maxPages are written, or, when maxPages is 0, until a document
    // feeder is empty (one page from any other source). Returns the number of
    // pages written; m_lastError tells why it stopped early.
    int Acquire(const wxString& device, const wxString& source, int maxPages,
                const PagePathFn& pagePath, const PageDoneFn& pageDone);

    wxString m_lastError;

    // True when a source name stands for a document feeder.
    static bool IsFeederSource(const wxString& source);

private:
    bool m_bInitialised = false;
};

}

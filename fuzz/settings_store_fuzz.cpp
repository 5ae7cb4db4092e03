// libFuzzer target for the settings store reader: whatever it keeps of any
// bytes (all, or all but the damaged lines it names) wxFileConfig reads
// without an assertion, and what wx writes back is accepted whole.
#include "platform/SettingsStore.h"

#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sstream.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// An assertion inside wx is a finding, not a message.
void AbortOnAssert(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    std::abort();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer wx;
    wxSetAssertHandler(AbortOnAssert);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    wxString text, problem;
    // A refused text names why; what is kept of it must read as soundly as
    // an accepted one.
    if (!platform::CheckSettingsText(bytes, text, problem) && problem.empty())
        std::abort();
    wxLogNull quiet;
    wxStringInputStream in(text);
    wxFileConfig config(in, wxConvUTF8);
    config.SetExpandEnvVars(false);
    // Walk every group and value, as the store's reads do.
    long groupCookie = 0, entryCookie = 0;
    wxString name, value;
    for (bool more = config.GetFirstEntry(name, entryCookie); more; more = config.GetNextEntry(name, entryCookie))
        config.Read(name, &value);
    for (bool more = config.GetFirstGroup(name, groupCookie); more; more = config.GetNextGroup(name, groupCookie)) {
        config.SetPath(name);
        long inner = 0;
        wxString entry;
        for (bool e = config.GetFirstEntry(entry, inner); e; e = config.GetNextEntry(entry, inner))
            config.Read(entry, &value);
        config.SetPath("..");
    }
    wxString saved;
    {
        wxStringOutputStream out(&saved, wxConvUTF8);
        config.Save(out, wxConvUTF8);
    }
    // What wx writes back is a sound file again.
    wxString again;
    const wxScopedCharBuffer utf8 = saved.utf8_str();
    if (!platform::CheckSettingsText(std::string_view(utf8.data(), utf8.length()), again, problem))
        std::abort();
    return 0;
}

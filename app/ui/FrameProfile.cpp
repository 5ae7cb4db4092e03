/*
 * Reads and writes whole numbers in the global wxConfig under a "/section/entry" path, falling
 * back to the default or doing nothing without a config object.
 */
#include "app/ui/FrameProfile.h"

#include <wx/config.h>

int GetFrameProfileInt(const wxString& section, const wxString& entry, int defaultValue)
{
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return defaultValue;
    long value = defaultValue;
    config->Read("/" + section + "/" + entry, &value, defaultValue);
    return static_cast<int>(value);
}

void WriteFrameProfileInt(const wxString& section, const wxString& entry, int value)
{
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return;
    config->Write("/" + section + "/" + entry, static_cast<long>(value));
    // Flushed at once, so the value does not wait for the config object's destruction.
    config->Flush();
}

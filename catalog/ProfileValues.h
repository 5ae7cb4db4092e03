#pragma once
// The user's profile values: one table of (value name, member of the
// profile, default, kind, read and write rules) from which the profile key
// is both read and written, so that a value is added in one place and the
// two directions cannot drift apart.
#include "catalog/Profile.h"

#include <functional>
#include <vector>

class CRegistry;

namespace catalog {

struct ProfileValue
{
    enum class Kind
    {
        Text,    // a text value
        Flag,    // an int member stored as the text "1" or "0"; on exactly when "1"
        Number,  // an int member stored as a number
    };
    enum class Default
    {
        Literal,     // the text of `literal` (a number's text for Number)
        WorkFolder,  // the user's catalog work folder
        TempFolder,  // the temporary-files folder
        CopyFolder,  // a folder of the user's own for the published copy
    };
    enum class Read
    {
        Plain,
        EmptyGivesDefault,  // a stored empty text reads as the default too
    };
    enum class Write
    {
        Always,
        IfNotEmpty,     // an empty text leaves the stored value as it was
        AsNotFirstRun,  // written as "0" whatever the member holds
    };

    const char* name;
    Kind kind;
    Default dflt;
    const char* literal;
    Read read;
    Write write;
    // The member that receives the value when the profile is read (text or
    // number, as the kind says), and the one written from when it differs.
    std::function<wxString&(Profile&)> text;
    std::function<int&(Profile&)> number;
    std::function<wxString&(Profile&)> savedText;

    // The default with its folder resolved.
    wxString DefaultText() const;
};

// Every value of the profile key, in the order they are written.
const std::vector<ProfileValue>& ProfileValues();

// Reads every value of the table from the registry's current key.
void LoadProfileValues(CRegistry& reg, Profile& state);
// Writes every value of the table to the registry's current key.
void SaveProfileValues(CRegistry& reg, Profile& state);

}  // namespace catalog

/*
 * Fills two parallel tables of state names and codes and looks a text up in them. The code for a
 * name sits one entry later than the name itself, an offset that InitStateTables creates and
 * LookupStateCode adds back, so the two must change together. Both lookups search the tables the
 * caller passes in, which therefore need filling first.
 */
#include "orders/StateTable.h"

namespace {
struct State { const char* name; const char* code; };

const State kStates[kStateCount] = {
    {"ALABAMA", "AL"}, {"ALASKA", "AK"}, {"AMERICAN SAMOA", "AS"}, {"ARIZONA", "AZ"},
    {"ARKANSAS", "AR"}, {"CALIFORNIA", "CA"}, {"COLORADO", "CO"}, {"CONNECTICUT", "CT"},
    {"DELAWARE", "DE"}, {"DISTRICT OF COLUMBIA", "DC"},
    {"FEDERATED STATES OF MICRONESIA", "FM"}, {"FLORIDA", "FL"}, {"GEORGIA", "GA"},
    {"GUAM", "GU"}, {"HAWAII", "HI"}, {"IDAHO", "ID"}, {"ILLINOIS", "IL"}, {"INDIANA", "IN"},
    {"IOWA", "IA"}, {"KANSAS", "KS"}, {"KENTUCKY", "KY"}, {"LOUISIANA", "LA"},
    {"MAINE", "ME"}, {"MARSHALL ISLANDS", "MH"}, {"MARYLAND", "MD"}, {"MASSACHUSETTS", "MA"},
    {"MICHIGAN", "MI"}, {"MINNESOTA", "MN"}, {"MISSISSIPPI", "MS"}, {"MISSOURI", "MO"},
    {"MONTANA", "MT"}, {"NEBRASKA", "NE"}, {"NEVADA", "NV"}, {"NEW HAMPSHIRE", "NH"},
    {"NEW JERSEY", "NJ"}, {"NEW MEXICO", "NM"}, {"NEW YORK", "NY"}, {"NORTH CAROLINA", "NC"},
    {"NORTH DAKOTA", "ND"}, {"NORTHERN MARIANA ISLANDS", "MP"}, {"OHIO", "OH"},
    {"OKLAHOMA", "OK"}, {"OREGON", "OR"}, {"PALAU", "PW"}, {"PENNSYLVANIA", "PA"},
    {"PUERTO RICO", "PR"}, {"RHODE ISLAND", "RI"}, {"SOUTH CAROLINA", "SC"},
    {"SOUTH DAKOTA", "SD"}, {"TENNESSEE", "TN"}, {"TEXAS", "TX"}, {"UTAH", "UT"},
    {"VERMONT", "VT"}, {"VIRGIN ISLANDS", "VI"}, {"VIRGINIA", "VA"}, {"WASHINGTON", "WA"},
    {"WEST VIRGINIA", "WV"}, {"WISCONSIN", "WI"}, {"WYOMING", "WY"},
    {"Armed Forces Africa", "AE"}, {"Armed Forces Americas", "AA"},
    {"Armed Forces Canada", "AE"}, {"Armed Forces Europe", "AE"},
    {"Armed Forces Middle East", "AE"}, {"Armed Forces Pacific", "AP"},
};

// The first name entry equal to the text, -1 when none.
int FindName(const StateTable& names, const wxString& text)
{
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // The comparison is exact, case included: "OHIO" is found and "Ohio" is not, while "Armed
        // Forces Europe" has to be given in mixed case.
        if (names[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}
} // namespace

void InitStateTables(StateTable& names, StateTable& codes)
{
    names.fill(wxString());
    codes.fill(wxString());
    for (int i = 0; i < kStateCount; ++i)
    {
        // ALABAMA goes to names[0] and AL to codes[1]; codes[0] stays empty. The code table needs
        // at least kStateCount + 1 entries to hold the last code.
        names[static_cast<std::size_t>(i)] = kStates[i].name;
        codes[static_cast<std::size_t>(i) + 1] = kStates[i].code;
    }
}

wxString LookupStateName(const StateTable& names, const wxString& text)
{
    const int i = FindName(names, text);
    // Upper turns the mixed-case entries into capitals, as in "ARMED FORCES PACIFIC".
    return i < 0 ? wxString() : names[static_cast<std::size_t>(i)].Upper();
}

wxString LookupStateCode(const StateTable& names, const StateTable& codes, const wxString& text)
{
    const int i = FindName(names, text);
    // A match in the last entry has no code entry after it.
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= codes.size())
        return wxString();
    // ALASKA is name 1, so its code AK comes from codes[2].
    return codes[static_cast<std::size_t>(i) + 1];
}

#pragma once
// The property summary sheet without its window: the keys it reads and
// writes, the state and condition boxes' tables, the amount conversion, the
// check that computes the price per area, and loading and saving one
// property's values through the property record list.
#include "catalog/RecordList.h"
#include "platform/StringList.h"

#include <array>
#include <map>
#include <string>

namespace catalog {
class Catalog;
}

namespace summary {

// The eighteen keys in the order a save writes them.
extern const std::array<const char*, 18> kSaveOrder;
// The sixteen edit fields' keys in the order a load fills them.
extern const std::array<const char*, 16> kLoadOrder;

// The state box: the codes as the sorted box lists them, and the fixed table
// that turns a box position into the stored code. The two differ (position
// 0, shown as CA, stores "NY"); stored files rely on it, and reopening a
// sheet shows the state chosen.
extern const std::array<const char*, 7> kStateBoxEntries;
extern const std::array<const char*, 7> kStateTable;
// The table position of a stored code; -1 for any other text.
int StateIndex(const wxString& code);
// The stored code of a box position; "" for none (-1) or out of range.
wxString StateCode(int position);

extern const std::array<const char*, 4> kConditions;
// The box position of a stored condition; any other text selects "Good".
int ConditionIndex(const wxString& text);
wxString ConditionText(int position);

// A sales price or living area as a whole number: digits, points, commas and
// dollar signs, the last three dropped ("1,850.5" reads 18505); "" reads 0.
// -1 for any other character, a text of more than 19 characters or a number
// beyond a signed 32-bit whole number.
long ParseAmount(const wxString& text);

// One property's values by key.
using Values = std::map<std::string, wxString>;

inline const char* const kPriceUnknown = "Calc ???";
inline const char* const kLivingAreaMessage = "The Living Area field must be a valid number.";
inline const char* const kSalesPriceMessage = "The Sales Price field must be a valid number.";
inline const char* const kReenter = " Please reenter the number and try again";

enum class Check
{
    Ok,           // the price per area is set
    LivingArea,   // the living area is not a number
    SalesPrice,   // the sales price is not a number
    Incomplete,   // a zero or empty amount: the price per area reads "Calc ???"
};

// Checks the two amounts (living area first) and, when both are above 0,
// sets "m_pricelive" to the price per area, truncated.
Check ValidateSheet(Values& values);
// The message for a check that failed on a number; "" otherwise.
wxString CheckMessage(Check check);

// The property's values as a load finds them (absent keys read "").
Values LoadSheet(const RecordList& records, const wxString& property);

// Adds the property to the names and writes the eighteen keys in save
// order. The catalog is marked modified, so the values are not lost on exit.
void SaveSheet(catalog::Catalog& catalog, const wxString& property, const Values& values);

}  // namespace summary

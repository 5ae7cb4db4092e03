#pragma once
// Rules of the category editors and the wizards that need no window: custom
// folder lines, the names typed for categories and folders, the placeholder
// property line, and the checks of the project and company dialogs.
#include "catalog/RecordList.h"
#include "platform/StringList.h"

namespace items {

// A typed category or folder name as it may be stored: a TAB or line end
// would split the custom line or record line it goes into, so each becomes
// a blank.
wxString CleanName(const wxString& typed);

// ":" + category + TAB + folder.
wxString CustomFolderLine(const wxString& category, const wxString& folder);

// Removes the first line exactly equal to CustomFolderLine(category, folder);
// false when there is none (a template folder has no line).
bool RemoveCustomFolderLine(StringList& lines, const wxString& category, const wxString& folder);

// True when an entry of names begins with prefix, compared without regard to
// case (the folder lists refuse a new name found so).
bool HasEntryStartingWith(const StringList& names, const wxString& prefix);

// The categories that custom folder lines give, once each, in line order:
// the text before the first TAB without its leading ":" characters, from a
// line that has a folder name after the TAB.
StringList CustomFolderCategories(const StringList& lines);

// Whether a property summary line exists for name (a line of records whose
// owner field is the name). When there is none and summaryAllowed, the placeholder line
// name TAB "987" TAB is appended. 1 when found, 0 otherwise (also for "").
int HasSummaryRecord(RecordList& records, const wxString& name, bool summaryAllowed);

// ---- Project dialog
// The refusal message for a project name and web address typed into the
// project dialog; "" when they are accepted.
wxString CheckProjectEntry(const wxString& name, const wxString& url);
// The catalog wizard refuses a project name that begins with a digit.
extern const wxString kProjectNameDigitMessage;
bool StartsWithDigit(const wxString& name);

// ---- Tax rates
// A typed tax rate read as every price text is (ParsePrice): "1.2.3" is 1.2,
// no digit is 0.
double ParseTaxRate(const wxString& text);

// The result of checking a typed tax rate: the text to keep, or the message
// that refuses it.
struct TaxRateCheck
{
    wxString text;
    wxString message;
    bool Accepted() const { return message.empty(); }
};
// Empty text is kept; above 100 refused with tooBig; above 1 turned into a
// fraction with six decimals (7 -> "0.070000"); 0 refused with zero; up to 1
// kept as typed.
TaxRateCheck CheckTaxRate(const wxString& typed, const wxString& tooBig, const wxString& zero);

// ---- Company data
extern const wxString kCompanyNameMessage;
extern const wxString kCompanyTaxTooBigMessage;
extern const wxString kCompanyTaxZeroMessage;
// The refusal message for the company name, then for the tax rate; "" when
// both are accepted. taxText gets the rate text to keep.
wxString CheckCompanyEntry(const wxString& name, wxString& taxText);

}  // namespace items

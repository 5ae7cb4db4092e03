/*
 * Builds and takes apart the TAB-separated lines that hold custom folders and property summaries,
 * and checks what is typed into the project and company dialogs. The line functions work on lists
 * the caller owns. The checks return a message, where "" means accepted, and CheckCompanyEntry
 * passes its rate through CheckTaxRate, so both share one set of limits.
 */
#include "items/CategoryRules.h"
#include "catalog/PriceText.h"

#include <algorithm>
#include <unordered_set>

namespace items {

wxString CleanName(const wxString& typed)
{
    wxString name = typed;
    for (wxUniCharRef c : name)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return name;
}

wxString CustomFolderLine(const wxString& category, const wxString& folder)
{
    return ":" + category + "\t" + folder;
}

bool RemoveCustomFolderLine(StringList& lines, const wxString& category, const wxString& folder)
{
    // Equal lines may occur more than once; one call removes the first of them.
    auto at = std::find(lines.begin(), lines.end(), CustomFolderLine(category, folder));
    if (at == lines.end())
        return false;
    lines.erase(at);
    return true;
}

bool HasEntryStartingWith(const StringList& names, const wxString& prefix)
{
    // An empty prefix matches any entry, so the answer is then true for every list that is not
    // empty.
    const wxString key = prefix.Lower();
    return std::any_of(names.begin(), names.end(),
                       [&](const wxString& n) { return n.Lower().StartsWith(key); });
}

StringList CustomFolderCategories(const StringList& lines)
{
    StringList names;
    std::unordered_set<std::wstring> seen;
    for (const wxString& line : lines) {
        const size_t tab = line.find('\t');
        // The search starts at the TAB itself, so a line with nothing but TABs from there on has
        // no folder and is passed over.
        if (tab == wxString::npos || line.find_first_not_of('\t', tab) == wxString::npos)
            continue;
        wxString category = line.Left(tab);
        const size_t start = category.find_first_not_of(':');
        category = start == wxString::npos ? wxString() : category.substr(start);
        if (category.empty())
            continue;
        // The set decides whether a name is new, while the vector keeps the order of first
        // appearance.
        if (seen.insert(category.ToStdWstring()).second)
            names.push_back(category);
    }
    return names;
}

int HasSummaryRecord(RecordList& records, const wxString& name, bool summaryAllowed)
{
    if (name.empty())
        return 0;
    // The property's own lines: their owner field is the name (Oak is not
    // Oak Street).
    for (const wxString& line : records)
        if (line.length() > name.length() && line.StartsWith(name) && line[name.length()] == '\t')
            return 1;
    // The result is still 0 after the append; a second call with the same name finds the new line
    // and returns 1.
    if (summaryAllowed)
        records.push_back(name + "\t987\t");
    return 0;
}

// ---------------------------------------------------------------- project

const wxString kProjectNameDigitMessage = "The project name can not start with a number";

bool StartsWithDigit(const wxString& name)
{
    return !name.empty() && name[0] >= '0' && name[0] <= '9';
}

wxString CheckProjectEntry(const wxString& name, const wxString& url)
{
    if (name == "Untitled.mox")
        return "Please enter a valid Project Name\nin the Project Name field.\n";
    if (name.empty())
        return "Project name can not be blank\nPlease enter a valid file name.\n";
    if (!url.empty()) {
        // A secure address is as good as a plain one.
        if (!url.Contains("http://") && !url.Contains("https://"))
            return "The Web Site URL must be entered in  'http://www.yoursite'  format";
        if (url.length() < 8)
            return "Bad URL Format, Please try again.";
    }
    return wxString();
}

// ---------------------------------------------------------------- tax rates

double ParseTaxRate(const wxString& text)
{
    return ParsePrice(text);
}

TaxRateCheck CheckTaxRate(const wxString& typed, const wxString& tooBig, const wxString& zero)
{
    // The text starts as typed and stays so unless the rate is rescaled below.
    TaxRateCheck check{typed, wxString()};
    if (typed.empty())
        return check;
    double rate = ParseTaxRate(typed);
    if (rate > 100) {
        check.message = tooBig;
        return check;
    }
    // A rate above 1 is taken as a percentage: 100 becomes "1.000000", while 1 and 0.5 are already
    // fractions and keep their typed text.
    if (rate > 1) {
        rate /= 100;
        check.text = wxString::FromCDouble(rate, 6);
    }
    if (rate == 0)
        check.message = zero;
    return check;
}

// ---------------------------------------------------------------- company

const wxString kCompanyNameMessage = "Your must enter a business name in the\nCompany Name field.\n\n"
                                     "Enter your name if you do not have a company or business.";
const wxString kCompanyTaxTooBigMessage = "Error: The Tax Rate field entered is too big.\n"
                                          "Please reenter and try again";
const wxString kCompanyTaxZeroMessage = "Error:  State Tax can not be ZERO.\n"
                                        "Please reenter the State Tax Rate or reenter as Blank.";

wxString CheckCompanyEntry(const wxString& name, wxString& taxText)
{
    if (name.empty() || name == " ")
        return kCompanyNameMessage;
    const TaxRateCheck check = CheckTaxRate(taxText, kCompanyTaxTooBigMessage, kCompanyTaxZeroMessage);
    // A refused rate leaves the caller's text untouched.
    if (check.Accepted())
        taxText = check.text;
    return check.message;
}

}  // namespace items

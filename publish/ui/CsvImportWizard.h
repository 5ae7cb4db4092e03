#pragma once
// The CSV Import Wizard: step one (file, format, header line), step two
// (column map, pictures' folder), then the catalog is replaced by the file's
// items. The caller shows the report from the state's counts.
#include "publish/CsvImport.h"

#include <array>

class wxWindow;

namespace csvimport {

// The profile values the wizard reads and sets.
struct WizardProfile
{
    wxString& lastCsvFile;
    wxString& lastCsvQuote;
    wxString& csvImagePath;
    wxString& csvMapKey;
    const std::array<wxString, 18>& fieldPrefixes;
};

enum class WizardResult
{
    Cancelled,    // a step was cancelled: nothing changed, no report
    FileFailed,   // the data file could not be read (reported)
    Imported,     // the file was imported: report the state's counts
};

inline const wxString kNoHeaderFields = "You must specify the header fields to map.\n";
inline const wxString kApplyPrefixes = "Do you want to apply the prefixes?";

WizardResult RunCsvImportWizard(wxWindow* parent, WizardProfile profile, ImportTarget& target, CsvImport& state);

}  // namespace csvimport

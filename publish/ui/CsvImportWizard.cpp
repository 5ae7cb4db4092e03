/*
 * Runs two modal steps in a loop, then feeds the chosen file's remaining lines to the target. Step
 * one outlives the loop, so Back shows the same object again, while step two is built anew from
 * the current header text. The target is not touched until the data file has been opened. The
 * profile's members are references, so what is assigned here reaches the caller at once, even if
 * step two is then cancelled.
 */
#include "publish/ui/CsvImportWizard.h"

#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/Decision.h"
#include "publish/ui/CSVImport2.h"
#include "publish/ui/CVSImport1.h"

#include <wx/utils.h>

#include <algorithm>

namespace csvimport {

WizardResult RunCsvImportWizard(wxWindow* parent, WizardProfile profile, ImportTarget& target, CsvImport& state)
{
    CCSVImport1 step1(parent);
    step1.m_lastCsvFile = profile.lastCsvFile;
    step1.m_lastCsvQuote = profile.lastCsvQuote;
    StringList chosen;
    for (;;) {
        if (step1.ShowModal() != wxID_OK)
            return WizardResult::Cancelled;
        profile.lastCsvFile = step1.m_lastCsvFile;
        profile.lastCsvQuote = step1.m_lastCsvQuote;
        if (step1.m_headerText.empty()) {
            CAlertDialog::Show(kNoHeaderFields);
            continue;
        }
        // The texts may have been changed after the last check.
        char separator = 0, quote = 0, escape = 0;
        // All three must parse before SetFormat runs, so the state is not given half a format.
        if (!ParseFormatCharacter(step1.m_separatorText, separator) || !ParseFormatCharacter(step1.m_quoteText, quote) ||
            !ParseFormatCharacter(step1.m_endOfDataText, escape)) {
            CAlertDialog::Show(CCSVImport1::kRefusal);
            continue;
        }
        state.SetFormat(separator, quote, escape);

        CCSVImport2 step2(parent);
        step2.m_headerText = MappingHeaderText(step1.m_headerText);
        step2.m_csvImagePath = profile.csvImagePath;
        step2.m_csvMapKey = profile.csvMapKey;
        const int result = step2.ShowModal();
        // OK and Back keep the folder; Cancel leaves it as it was.
        profile.csvImagePath = step2.m_csvImagePath;
        if (result == wxID_OK) {
            chosen = step2.m_chosenFields;
            break;
        }
        if (step2.m_resultCode == CCSVImport2::kBack)
            continue;
        return WizardResult::Cancelled;
    }

    LineReader reader;
    wxString reason;
    if (!reader.Open(step1.m_dataFile, reason)) {
        CAlertDialog::ShowFileError(step1.m_dataFile, reason);
        return WizardResult::FileFailed;
    }
    // Step one has already used these lines, so the expected number drops by as many: 101 lines
    // with 1 consumed announce 100. The lower bound of 0 covers a count smaller than the consumed
    // lines.
    reader.Skip(step1.m_linesConsumed);
    const int lines = std::max(0, CountLines(step1.m_dataFile) - step1.m_linesConsumed);

    target.BeginImport(lines);
    // Stay empty unless the profile has at least one prefix and the user agrees to apply them.
    std::array<wxString, 18> prefixes;
    if (std::any_of(profile.fieldPrefixes.begin(), profile.fieldPrefixes.end(),
                    [](const wxString& p) { return !p.empty(); })) {
        CDecision question;
        question.m_question = kApplyPrefixes;
        if (question.ShowModal() == wxID_OK)
            prefixes = profile.fieldPrefixes;
    }
    state.SetMapping(chosen, step1.HeaderColumns(), profile.csvImagePath, prefixes);
    {
        wxBusyCursor wait;
        state.ImportLines(reader, [&](const CsvItem& item) { target.AddImportedItem(item); });
    }
    // Comes before the failure check, so the import is ended even when reading broke off. The map
    // key below is stored just for a file read to its end.
    target.EndImport();
    if (reader.Failed()) {
        CAlertDialog::ShowFileError(step1.m_dataFile, "The file could not be read to its end.");
        return WizardResult::FileFailed;
    }
    profile.csvMapKey = state.BuildCsvMapKey();
    return WizardResult::Imported;
}

}  // namespace csvimport

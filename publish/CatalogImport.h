#pragma once
// Taking a published catalog back into the creator: its copy "cdif.mox" is
// read in the import form of the catalog reader, every item path is moved
// into a destination folder D (D + "/" + the file's name) together with the
// owners of its settings records and its page lines, and the item files are
// copied there from the published catalog's folder.
//
// A published catalog is outside input: each name taken from it is split at
// "/" and "\" and refused when a part is empty, "." or "..", so nothing is
// read from outside the catalog's folder and nothing is written outside D.
// Nothing here shows a window: the caller asks and tells.
#include "catalog/CatalogFile.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace catalog {
class Catalog;
}

namespace publish {

// What every imported catalog's name ends in.
extern const char* const kImportedNameEnd;

// The name the imported list is saved under: the kept path up to its first
// ".mox" (case-sensitive) followed by "ImportFromCD.mox"; a path that holds
// that already stays as it is.
wxString ImportedCatalogName(const wxString& keptPath);

// The parts of a name from the file, split at "/" and "\"; false (and no
// parts) when one is empty, "." or "..": an absolute path, a climb out, a
// doubled separator.
bool SplitImportedName(const wxString& stored, StringList& parts);

// The file name of a stored path: the text after its last "/" or "\"; ""
// when that is empty, "." or "..".
wxString ImportedFileName(const wxString& stored);

// An item path moved into D: D + "/" + its file name; "" when the stored
// path names no file.
wxString ImportedItemPath(const wxString& stored, const wxString& destination);

// A settings record line with its owner moved into D: the owner's text
// before its first "Data\" + D + "/" + the owner's file name. false when
// the owner names no file (the line is left out).
bool ImportedSettingsRecord(const wxString& line, const wxString& destination, wxString& out);

// A page-list line: style and header lines stay; an item line (six TAB
// fields or more) gets its path field moved into D; a shorter line (a blank
// slot) stays. false when the item line's path names no file.
bool ImportedPageLine(const wxString& line, const wxString& destination, wxString& out);

struct ImportCopy
{
    // Native paths; source is empty when the stored path was refused.
    wxString source, destination;
    // The path as the file stored it, for the report.
    wxString stored;
};

struct ImportPlan
{
    // The file's data with the item lines, the settings records and the
    // page lines moved into D.
    catalog::CatalogData data;
    // One per item line kept, in order.
    std::vector<ImportCopy> copies;
    // What was refused, one line each, for the user.
    StringList refused;
};

// Reads a published copy in the import form. reason tells why a file could
// not be read; status tells what it is.
catalog::ReadResult ReadImportFile(const wxString& nativePath, wxString& reason);

// Moves the data read from the catalog in catalogFolder into destination.
ImportPlan PlanImport(catalog::CatalogData&& data, const wxString& catalogFolder, const wxString& destination);

// The files copied in one run of an import, by destination: a name copied
// once is never written again in the same run.
class ImportRun
{
public:
    enum class Outcome
    {
        Copied,
        Failed,     // no source file, or it could not be copied
        Refused,    // outside the catalog's folder, or the destination is a link
        Skipped,    // the same file was copied there in this run
        Conflict,   // another file was copied under that name in this run
    };
    Outcome Copy(const ImportCopy& copy, const wxString& catalogFolder, const wxString& destination);

    // The user's lines for names refused and name conflicts.
    StringList warnings;

private:
    std::map<std::wstring, std::wstring> m_copied;
};

// Called after each copy with the count done and the total.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;

// Copies every planned file; the plan's refusals join the run's warnings.
void CopyImportedFiles(const ImportPlan& plan, const wxString& catalogFolder, const wxString& destination,
                       ImportRun& run, const ImportProgress& progress = {});

// Adds the sections read after the items to the open catalog, as the import
// takes them: lists appended, fixed values overwritten when the file held
// them, the HTML header and footer texts appended. The item lines are the
// caller's (they go through the view's builders).
void ApplyImportedSections(catalog::Catalog& catalog, catalog::CatalogData&& data);

// The message for the warnings of a run; "" when there are none.
wxString ImportWarningText(const StringList& warnings);

}  // namespace publish

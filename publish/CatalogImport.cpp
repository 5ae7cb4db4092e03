/*
 * Rewrites the data of a published catalog so that its paths point into one destination folder,
 * then copies the item files there. ReadImportFile supplies the data, PlanImport rewrites the
 * lines and lists the copies, CopyImportedFiles carries them out through an ImportRun, and
 * ApplyImportedSections merges the sections other than the items into the open catalog. PlanImport
 * works on text alone, so the checks that need the disk, such as following links, wait until
 * ImportRun::Copy. Refusals travel as text from the plan into the run's warnings, which
 * ImportWarningText joins into one message.
 */
#include "publish/CatalogImport.h"

#include "catalog/Catalog.h"
#include "catalog/SettingsRecords.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace publish {

const char* const kImportedNameEnd = "ImportFromCD.mox";

namespace {

bool IsSeparator(wxUniChar c) { return c == '/' || c == '\\'; }

bool IsRefusedPart(const wxString& part) { return part.empty() || part == "." || part == ".."; }

// D without a trailing separator, so that joins give one.
wxString FolderBase(const wxString& folder)
{
    // The length test keeps the last character, so the root "/" stays "/" while "/home/d//"
    // becomes "/home/d".
    wxString base = folder;
    while (base.length() > 1 && IsSeparator(base.Last()))
        base.RemoveLast();
    return base;
}

// The root is the one base that ends in a separator already, so it takes the name directly: "/"
// and "a.jpg" give "/a.jpg", not "//a.jpg".
wxString Join(const wxString& folder, const wxString& name)
{
    const wxString base = FolderBase(folder);
    return base == "/" ? base + name : base + "/" + name;
}

// The real path of an existing file or folder; "" when there is none.
wxString RealPath(const wxString& path)
{
    // With a null buffer realpath allocates the result itself, so it must be freed here once it
    // has been converted.
    char* real = realpath(path.fn_str(), nullptr);
    if (!real)
        return wxString();
    const wxString out = wxString::FromUTF8(real);
    std::free(real);
    return out;
}

// n TABs give n + 1 fields. Empty fields are kept, so JoinWith with a TAB restores the same line;
// an empty line gives one empty field.
StringList SplitTabs(const wxString& line)
{
    StringList fields(1);
    for (const wxUniChar c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The flag, not a test for empty text, decides on the separator. An empty first field would
// otherwise lose its TAB and shift the fields after it.
template<class Range>
wxString JoinWith(const Range& parts, wxUniChar separator)
{
    wxString out;
    bool first = true;
    for (const wxString& part : parts) {
        if (!first)
            out += separator;
        out += part;
        first = false;
    }
    return out;
}

// lstat looks at the link itself, where stat would follow it. A path that does not exist is no
// link, so a new name in the destination folder passes.
bool IsLink(const wxString& path)
{
    struct stat info {};
    return lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

// "/a/List.mox" becomes "/a/ListImportFromCD.mox". A path without ".mox" gives the bare
// "ImportFromCD.mox", with no folder.
wxString ImportedCatalogName(const wxString& keptPath)
{
    if (keptPath.Contains(kImportedNameEnd))
        return keptPath;
    const size_t mox = keptPath.find(".mox");
    return (mox == wxString::npos ? wxString() : keptPath.Left(mox)) + kImportedNameEnd;
}

bool SplitImportedName(const wxString& stored, StringList& parts)
{
    parts.clear();
    wxString part;
    // The loop runs one step past the end, so the last part is closed by the same code as the
    // others. That also refuses an empty name and a trailing separator: "pics\a.jpg" gives "pics"
    // and "a.jpg", while "pics\" ends in an empty part.
    for (size_t i = 0; i <= stored.length(); ++i) {
        if (i < stored.length() && !IsSeparator(stored[i])) {
            part += stored[i];
            continue;
        }
        if (IsRefusedPart(part)) {
            parts.clear();
            return false;
        }
        parts.push_back(part);
        part.clear();
    }
    return true;
}

// Less strict than SplitImportedName, as only the last part counts: "..\a.jpg" gives "a.jpg" here
// but is refused there. PlanImport relies on the difference to keep such an item's line while
// leaving out its copy.
wxString ImportedFileName(const wxString& stored)
{
    size_t start = stored.length();
    while (start > 0 && !IsSeparator(stored[start - 1]))
        --start;
    const wxString name = stored.Mid(start);
    return IsRefusedPart(name) ? wxString() : name;
}

wxString ImportedItemPath(const wxString& stored, const wxString& destination)
{
    const wxString name = ImportedFileName(stored);
    return name.empty() ? wxString() : Join(destination, name);
}

bool ImportedSettingsRecord(const wxString& line, const wxString& destination, wxString& out)
{
    const size_t tab = line.find('\t');
    const wxString owner = tab == wxString::npos ? line : line.Left(tab);
    // The rest begins with the TAB itself, so it can be put back as it is, and a line without a
    // TAB gets none.
    const wxString rest = tab == wxString::npos ? wxString() : line.Mid(tab);
    const wxString name = ImportedFileName(owner);
    if (name.empty())
        return false;
    // The text before "Data\" is kept in front of the new path. With D as "/d", the owner
    // "CarsData\pics\a.jpg" becomes "Cars/d/a.jpg".
    const size_t data = owner.find("Data\\");
    const wxString prefix = data == wxString::npos ? wxString() : owner.Left(data);
    out = prefix + Join(destination, name) + rest;
    return true;
}

bool ImportedPageLine(const wxString& line, const wxString& destination, wxString& out)
{
    // Style and header lines name no item.
    const size_t style = line.find("|Style"), header = line.find(":  H");
    // A marker at position 0 does not count; there must be text before it. Otherwise the line goes
    // on to the field test below.
    if ((style != wxString::npos && style > 0) || (header != wxString::npos && header > 0)) {
        out = line;
        return true;
    }
    StringList fields = SplitTabs(line);
    if (fields.size() < 6) {
        out = line;
        return true;
    }
    // The path is the third field. On failure out is left as it was, so the caller must not use it
    // after false.
    fields[2] = ImportedItemPath(fields[2], destination);
    if (fields[2].empty())
        return false;
    out = JoinWith(fields, '\t');
    return true;
}

catalog::ReadResult ReadImportFile(const wxString& nativePath, wxString& reason)
{
    std::string bytes;
    const catalog::ReadStatus status = catalog::ReadInputFile(nativePath, bytes, reason);
    // A reason ends the read even when the status is Ok. The result then carries only the status,
    // so a caller has to look at the reason as well.
    if (status != catalog::ReadStatus::Ok || !reason.empty()) {
        catalog::ReadResult result;
        result.status = status;
        return result;
    }
    return catalog::ReadCatalog(bytes, catalog::ReadVariant::Import);
}

// Takes the data over, rewrites three of its lists and moves it into the plan; the other sections
// pass through unchanged. Each list is rebuilt in its old order, without the lines that were
// refused.
ImportPlan PlanImport(catalog::CatalogData&& data, const wxString& catalogFolder, const wxString& destination)
{
    ImportPlan plan;
    StringList parts;
    StringList items;
    items.reserve(data.items.size());
    plan.copies.reserve(data.items.size());
    for (const wxString& line : data.items) {
        auto f = catalog::SplitItemLine(line);
        // SplitItemLine's third field is the path. The stored form is kept aside before it is
        // overwritten, because the source of the copy and the messages need it.
        const wxString stored = f[2];
        f[2] = ImportedItemPath(stored, destination);
        if (f[2].empty()) {
            // A line without a path is the reader's to refuse; one whose path
            // names no file cannot be placed in D.
            if (!stored.empty())
                plan.refused.push_back("The item path \"" + stored + "\" names no file; the item was left out.");
            if (stored.empty())
                items.push_back(line);
            continue;
        }
        ImportCopy copy;
        copy.stored = stored;
        copy.destination = f[2];
        // The source keeps the folders of the stored path, the destination only its file name:
        // "pics\a.jpg" is read from catalogFolder + "/pics/a.jpg" and goes to D + "/a.jpg". When
        // the split refuses, the source stays empty and the item line is still kept.
        if (SplitImportedName(stored, parts))
            copy.source = Join(catalogFolder, JoinWith(parts, '/'));
        else
            plan.refused.push_back("The item file \"" + stored +
                                   "\" lies outside the catalog's folder; it was not copied.");
        plan.copies.push_back(copy);
        items.push_back(JoinWith(f, '\t'));
    }
    data.items = std::move(items);

    NarrowList settings;
    settings.reserve(data.settingsRecords.size());
    wxString out;
    for (const wxString& line : data.settingsRecords) {
        if (ImportedSettingsRecord(line, destination, out))
            settings.push_back(out);
        else
            plan.refused.push_back("The setting \"" + line.BeforeFirst('\t') + "\" names no file; it was left out.");
    }
    data.settingsRecords = std::move(settings);

    StringList pages;
    pages.reserve(data.pageList.size());
    for (const wxString& line : data.pageList) {
        if (ImportedPageLine(line, destination, out))
            pages.push_back(out);
        else
            plan.refused.push_back("A page entry names no file; it was left out.");
    }
    data.pageList = std::move(pages);
    plan.data = std::move(data);
    return plan;
}

ImportRun::Outcome ImportRun::Copy(const ImportCopy& copy, const wxString& catalogFolder,
                                   const wxString& destination)
{
    // An empty source was reported by PlanImport already, so no warning is added here.
    if (copy.source.empty() || copy.destination.empty())
        return Outcome::Refused;
    const std::wstring target = copy.destination.ToStdWstring();
    // Two stored paths such as "x\a.jpg" and "y\a.jpg" meet at the same destination. Looking the
    // name up before the disk is touched keeps the first file from being overwritten by the
    // second.
    const auto known = m_copied.find(target);
    if (known != m_copied.end()) {
        if (known->second == copy.source.ToStdWstring())
            return Outcome::Skipped;
        warnings.push_back("\"" + copy.stored + "\" has the name of a file copied before; the first one was kept.");
        return Outcome::Conflict;
    }
    // The file must lie in the catalog's folder once links are followed, and
    // the name in D must not lead elsewhere through a link.
    const wxString folder = RealPath(catalogFolder);
    const wxString source = RealPath(copy.source);
    if (source.empty())
        return Outcome::Failed;
    // The separator is added before the comparison so that "/cd" does not accept "/cd2/a.jpg". The
    // root has its separator already.
    if (folder.empty() || !source.StartsWith(folder == "/" ? folder : folder + "/")) {
        warnings.push_back("The item file \"" + copy.stored + "\" lies outside the catalog's folder; it was not copied.");
        return Outcome::Refused;
    }
    // The destination folder must exist beforehand; it is not created here.
    const wxString base = RealPath(destination);
    if (base.empty() || IsLink(copy.destination)) {
        warnings.push_back("\"" + copy.destination + "\" is not a plain file in the destination folder; it was not written.");
        return Outcome::Refused;
    }
    wxLogNull quiet;
    // The resolved source is copied, the same path that was checked above. The last argument lets
    // the copy replace a file that was in the folder before this run.
    if (!wxCopyFile(source, copy.destination, true))
        return Outcome::Failed;
    // Entered only after a successful copy, so a failed one does not block a later item with the
    // same destination.
    m_copied.emplace(target, copy.source.ToStdWstring());
    return Outcome::Copied;
}

void CopyImportedFiles(const ImportPlan& plan, const wxString& catalogFolder, const wxString& destination,
                       ImportRun& run, const ImportProgress& progress)
{
    // The plan's refusals go in first, so they stand ahead of the warnings from copying. A second
    // call with the same run would add them again.
    run.warnings.insert(run.warnings.end(), plan.refused.begin(), plan.refused.end());
    const size_t total = plan.copies.size();
    for (size_t i = 0; i < total; ++i) {
        // Progress moves on whatever the outcome, so the count reaches the total even when files
        // are refused or skipped.
        run.Copy(plan.copies[i], catalogFolder, destination);
        if (progress)
            progress(i + 1, total);
    }
}

// Expects data whose paths were moved already, as in ImportPlan::data, since the lines are added
// as they stand. Single values are guarded by their "has" flags, so a section absent from the file
// leaves the open catalog's value alone.
void ApplyImportedSections(catalog::Catalog& catalog, catalog::CatalogData&& data)
{
    catalog::CatalogData& open = catalog.m_file;
    open.wizardFirst.insert(open.wizardFirst.end(), data.wizardFirst.begin(), data.wizardFirst.end());
    open.wizardSecond.insert(open.wizardSecond.end(), data.wizardSecond.begin(), data.wizardSecond.end());
    if (data.hasCompany) {
        open.hasCompany = true;
        open.company = data.company;
        // The first company field is also held by the catalog as its company name, and both must
        // change together.
        catalog.m_companyName = data.company[0];
    }
    catalog::AppendNewLines(open.customFolders, data.customFolders);
    for (const wxString& line : data.propertyRecords) {
        const wxString name = PropertyNameOf(line);
        if (!name.empty())
            AddPropertyName(catalog.m_propertyNames, name);
    }
    // The record lists take the new lines in one step and index them once.
    auto appendAll = [](RecordList& list, NarrowList& lines) {
        NarrowList all = list.TakeLines();
        platform::AppendLines(all, lines);
        list = std::move(all);
    };
    appendAll(catalog.m_propertyRecords, data.propertyRecords);
    appendAll(catalog.m_settingsRecords, data.settingsRecords);
    open.pageList.insert(open.pageList.end(), data.pageList.begin(), data.pageList.end());
    if (data.hasShipping) {
        open.hasShipping = true;
        open.shippingPercent = data.shippingPercent;
        open.shippingAmounts = data.shippingAmounts;
    }
    if (data.hasPageColors) {
        open.hasPageColors = true;
        open.pageColors = data.pageColors;
        open.borders = data.borders;
    }
    // The reader ends each of these texts' lines with a line end.
    open.htmlHeader += data.htmlHeader;
    open.htmlFooter += data.htmlFooter;
    // The file's value is a long and the counter an int, so it is clamped: with a 64-bit long,
    // 3000000000 becomes 2147483647 instead of being cut to other digits.
    if (data.hasScanCounter)
        catalog.m_scanCounter = int(std::max<long>(INT_MIN, std::min<long>(INT_MAX, data.scanCounter)));
}

wxString ImportWarningText(const StringList& warnings)
{
    if (warnings.empty())
        return wxString();
    wxString text = "Some of the catalog's files were not taken:\n";
    // At most 20 warnings are listed, which bounds the message's length: 25 warnings show 20 lines
    // and "... and 5 more."
    const size_t shown = std::min<size_t>(warnings.size(), 20);
    for (size_t i = 0; i < shown; ++i)
        text += "\n" + warnings[i];
    if (warnings.size() > shown)
        text += wxString::Format("\n... and %zu more.", warnings.size() - shown);
    return text;
}

}  // namespace publish

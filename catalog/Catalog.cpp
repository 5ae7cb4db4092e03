/*
 * Moves the open catalog between memory and its file and decides whether it has unsaved changes. A
 * file read yields data apart from any open catalog, and ApplyFileSections then takes its sections
 * and records in. For writing, m_file is joined with the item lines, record lists and scan counter
 * kept beside it. Unsaved changes are found by comparing a hash of what would be written now with
 * m_savedContentHash, which Save, MarkUnchanged and MarkUnchangedWhile set.
 */
#include "catalog/Catalog.h"

#include "catalog/ItemLists.h"
#include "catalog/ItemProperties.h"
#include "catalog/ItemRecords.h"
#include "catalog/ItemRecordsMove.h"
#include "catalog/PreparedRecords.h"
#include "catalog/SettingsRecords.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <sys/stat.h>

namespace catalog {

Catalog::KnownCategories Catalog::CategorySet() const
{
    KnownCategories set;
    for (const wxString& category : m_itemCategories)
        set.insert(category.ToStdWstring());
    return set;
}

bool Catalog::AddItemCategory(const wxString& category, const wxString& subcategory,
                                   KnownCategories* known)
{
    // Membership is settled before the lists grow, else every category would count as known. With
    // a set, insert tests and records the name in one step; without one the whole list is
    // searched.
    const bool present = known ? !known->insert(category.ToStdWstring()).second
                               : std::find(m_itemCategories.begin(), m_itemCategories.end(), category) !=
                                     m_itemCategories.end();
    // Appended even when the category is present: both lists hold one entry per item, so names
    // repeat.
    m_itemCategories.push_back(category);
    m_itemSubcategories.push_back(subcategory);
    return present;
}

namespace {
// The catalog's own lists for the file writers, instead of copies of them.
CatalogLists ListsOf(const Catalog& c)
{
    return CatalogLists{c.m_itemRecords, c.m_propertyRecords.Lines(), c.m_settingsRecords.Lines(), c.m_scanCounter,
                        true};
}
}  // namespace

void Catalog::Clear()
{
    ClearItemLists(*this);
    m_keywordIndex.clear();
    // Assigned into the same object, so the reference members such as m_pageList stay bound and
    // show the emptied fields.
    m_file = CatalogData();
    m_defaultLayoutColor = -1;
    m_settingsRecords.clear();
    m_propertyRecords.clear();
    m_propertyNames.clear();
    m_companyName.clear();
    // Told last, so observers meet the catalog already empty.
    Notify([](CatalogObserver& o) { o.CatalogReplaced(); });
}

CatalogData Catalog::Collect() const
{
    CatalogData d = m_file;
    d.items.reserve(m_itemRecords.size());
    for (const wxString& line : m_itemRecords) {
        // Passing over empty lines also keeps Last() below from being called on an empty string.
        if (line.empty())
            continue;
        d.items.push_back(line.Last() == '\n' ? line.Left(line.length() - 1) : line);
    }
    d.propertyRecords = m_propertyRecords.Lines();
    d.settingsRecords = m_settingsRecords.Lines();
    d.hasCompany = true;
    // The first amount alone decides whether the shipping section counts as present.
    d.hasShipping = !d.shippingAmounts[0].empty();
    d.hasPageColors = d.hasSectionColors = true;
    d.scanCounter = m_scanCounter;
    d.hasScanCounter = m_scanCounter >= 0;
    return d;
}

std::string Catalog::FileBytes() const
{
    // As WriteCatalog(Collect()), without copying the item lines and records.
    return WriteCatalog(m_file, ListsOf(*this));
}

namespace {
// The names the property lines give, in line order. A line without the
// marker (the category editor's "987" line) names no property.
StringList NamedProperties(const NarrowList& propertyLines)
{
    StringList names;
    for (const wxString& line : propertyLines) {
        wxString name = PropertyNameOf(line);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

// The open list's lines followed by the file's. Lines indexed ahead are
// taken as they are when the open list is empty (a plain open, into the
// cleared catalog); else they join the open ones and are indexed again.
void TakeRecords(RecordList& open, NarrowList& fileLines, RecordList* indexed)
{
    if (indexed && open.empty()) {
        open = std::move(*indexed);
        return;
    }
    if (indexed)
        fileLines = indexed->TakeLines();
    NarrowList lines = open.TakeLines();
    platform::AppendLines(lines, fileLines);
    open = std::move(lines);
}
}  // namespace

void Catalog::ApplyFileSections(CatalogData&& file, bool merge, PreparedRecords* prepared)
{
    PreparedRecords::Lists indexed;
    if (prepared)
        indexed = prepared->Take();
    // The names are gathered first, because TakeRecords moves the property lines away.
    const StringList names = NamedProperties(prepared ? indexed.properties.Lines() : file.propertyRecords);
    // A merge takes only these of the other catalog: its items bring their
    // records.
    TakeRecords(m_propertyRecords, file.propertyRecords, prepared ? &indexed.properties : nullptr);
    TakeRecords(m_settingsRecords, file.settingsRecords, prepared ? &indexed.settings : nullptr);
    if (!merge) {
        // Noted before file is moved from in the call below.
        const bool fileHasCompany = file.hasCompany;
        // The running counter lives outside m_file, so it is put in before the sections are
        // applied and read back afterwards.
        m_file.scanCounter = m_scanCounter;
        ApplyLoadedSections(m_file, std::move(file));
        m_scanCounter = int(m_file.scanCounter);
        if (fileHasCompany)
            m_companyName = m_companyInfo[0];
    }
    AddPropertyNames(m_propertyNames, names);
}

void Catalog::RekeyItem(const ItemPlace& from, const ItemPlace& to) { RekeyItems({{from, to}}); }

bool Catalog::Save(const wxString& path, wxString& reason)
{
    // Cleared before the attempt, so after a failed write it stays 0 while the modified flag and
    // the saved hash keep their former values.
    m_bCatalogSaved = 0;
    const std::string bytes = FileBytes();
    if (!platform::SaveFileAtomic(path, bytes, &reason))
        return false;
    SetModifiedFlag(0);
    // Taken from the very bytes written. HasUnsavedChanges compares it with FileHash, so
    // HashCatalog and ContentHash must agree on the same content.
    m_savedContentHash = ContentHash(bytes);
    m_bCatalogSaved = 1;
    return true;
}

bool Catalog::SavePublishedCopy(const wxString& path, const PublishOptions& options, wxString& reason) const
{
    // As WritePublishedCatalog(Collect()), without copying the records.
    return platform::SaveFileAtomic(path, WritePublishedCatalog(m_file, ListsOf(*this), options), &reason);
}

std::size_t Catalog::FileHash() const
{
    // As ContentHash(FileBytes()), without holding the file's bytes.
    return HashCatalog(m_file, ListsOf(*this));
}

void Catalog::MarkUnchanged()
{
    m_savedContentHash = FileHash();
    SetModifiedFlag(0);
}

void Catalog::MarkUnchangedWhile(const std::function<void()>& meanwhile)
{
    std::size_t hash = 0;
    std::exception_ptr failure;
    std::thread worker;
    try {
        // An exception leaving a thread function would end the program, so it is carried over to
        // the calling thread.
        worker = std::thread([this, &hash, &failure] {
            try {
                hash = FileHash();
            } catch (...) {
                failure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No thread could be started: the same work runs in turn on this thread.
        meanwhile();
        MarkUnchanged();
        return;
    }
    {
        // The worker reads the catalog: it is waited for however `meanwhile`
        // ends.
        struct Join
        {
            std::thread& worker;
            // The worker writes to locals of this function, and destroying a thread not yet joined
            // ends the program, so the join must also happen when `meanwhile` throws.
            ~Join() { worker.join(); }
        } join{worker};
        meanwhile();
    }
    // Read only after the join, when the worker no longer touches failure or hash. When either
    // side threw, the saved hash and the modified flag stay as they were.
    if (failure)
        std::rethrow_exception(failure);
    m_savedContentHash = hash;
    SetModifiedFlag(0);
}

bool Catalog::HasUnsavedChanges()
{
    // The comparison overrides the flag both ways: a change that was undone by hand clears it
    // again.
    SetModifiedFlag(FileHash() != m_savedContentHash ? 1 : 0);
    return m_bCatalogModified != 0;
}

ReadStatus ReadInputFile(const wxString& nativePath, std::string& bytes, wxString& reason)
{
    bytes.clear();
    reason.clear();
    struct stat st;
    const wxScopedCharBuffer name = nativePath.fn_str();
    // When stat fails, the read below is still tried and supplies the reason. A directory goes on
    // to it as well.
    if (::stat(name.data(), &st) == 0) {
        // A file of exactly kMaxCatalogBytes is still accepted; a larger one is refused with
        // reason left empty.
        if (S_ISREG(st.st_mode) && size_t(st.st_size) > kMaxCatalogBytes)
            return ReadStatus::TooLarge;
        // Pipes and devices are refused before opening, since reading one may block or never end.
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            reason = "Cannot read " + nativePath + ": it is not a file";
            return ReadStatus::Binary;
        }
    }
    // A failed read also returns Ok, so callers must test reason as well as the status.
    if (!platform::ReadFileBytes(nativePath, bytes, &reason))
        return ReadStatus::Ok;  // the reason tells what went wrong
    reason.clear();
    return ReadStatus::Ok;
}

ReadResult ReadCatalogFile(const wxString& nativePath, wxString& reason, const ItemLinesRead& itemsRead,
                           const ItemsReadAhead& ahead)
{
    std::string bytes;
    ReadResult result;
    result.status = ReadInputFile(nativePath, bytes, reason);
    // Both tests are needed, as an unreadable file arrives with status Ok and a reason. The result
    // then holds that status and no catalog data, so the caller must look at reason too.
    if (result.status == ReadStatus::Ok && reason.empty()) {
        result = ReadCatalogOrCopy(std::move(bytes), itemsRead, ahead);
    }
    return result;
}

}  // namespace catalog

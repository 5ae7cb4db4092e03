#include "catalog/Catalog.h"

#include "catalog/ItemLists.h"
#include "catalog/ItemProperties.h"
#include "catalog/ItemRecords.h"
#include "catalog/ItemRecordsMove.h"
#include "catalog/SettingsRecords.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <functional>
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
    const bool present = known ? !known->insert(category.ToStdWstring()).second
                               : std::find(m_itemCategories.begin(), m_itemCategories.end(), category) !=
                                     m_itemCategories.end();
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
    m_file = CatalogData();
    m_defaultLayoutColor = -1;
    m_settingsRecords.clear();
    m_propertyRecords.clear();
    m_propertyNames.clear();
    m_companyName.clear();
    Notify([](CatalogObserver& o) { o.CatalogReplaced(); });
}

CatalogData Catalog::Collect() const
{
    CatalogData d = m_file;
    d.items.reserve(m_itemRecords.size());
    for (const wxString& line : m_itemRecords) {
        if (line.empty())
            continue;
        d.items.push_back(line.Last() == '\n' ? line.Left(line.length() - 1) : line);
    }
    d.propertyRecords = m_propertyRecords.Lines();
    d.settingsRecords = m_settingsRecords.Lines();
    d.hasCompany = true;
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

void Catalog::ApplyFileSections(CatalogData&& file, bool merge)
{
    StringList newPropertyNames;
    for (const wxString& line : file.propertyRecords)
        newPropertyNames.push_back(PropertyNameOf(line));
    if (merge) {
        // The other catalog's items bring their records; nothing else of it
        // comes over.
        NarrowList properties = m_propertyRecords.TakeLines();
        platform::AppendLines(properties, file.propertyRecords);
        m_propertyRecords = std::move(properties);
        NarrowList settings = m_settingsRecords.TakeLines();
        platform::AppendLines(settings, file.settingsRecords);
        m_settingsRecords = std::move(settings);
    } else {
        const bool fileHasCompany = file.hasCompany;
        m_file.propertyRecords = m_propertyRecords.TakeLines();
        m_file.settingsRecords = m_settingsRecords.TakeLines();
        m_file.scanCounter = m_scanCounter;
        ApplyLoadedSections(m_file, std::move(file));
        m_propertyRecords = std::move(m_file.propertyRecords);
        m_settingsRecords = std::move(m_file.settingsRecords);
        m_file.propertyRecords.clear();
        m_file.settingsRecords.clear();
        m_scanCounter = int(m_file.scanCounter);
        if (fileHasCompany)
            m_companyName = m_companyInfo[0];
    }
    // A line without the marker (the category editor's "987" line) names
    // no property.
    StringList named;
    named.reserve(newPropertyNames.size());
    for (const wxString& name : newPropertyNames)
        if (!name.empty())
            named.push_back(name);
    AddPropertyNames(m_propertyNames, named);
}

void Catalog::RekeyItem(const ItemPlace& from, const ItemPlace& to) { RekeyItems({{from, to}}); }

bool Catalog::Save(const wxString& path, wxString& reason)
{
    m_bCatalogSaved = 0;
    const std::string bytes = FileBytes();
    if (!platform::SaveFileAtomic(path, bytes, &reason))
        return false;
    SetModifiedFlag(0);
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

bool Catalog::HasUnsavedChanges()
{
    SetModifiedFlag(FileHash() != m_savedContentHash ? 1 : 0);
    return m_bCatalogModified != 0;
}

ReadStatus ReadInputFile(const wxString& nativePath, std::string& bytes, wxString& reason)
{
    bytes.clear();
    reason.clear();
    struct stat st;
    const wxScopedCharBuffer name = nativePath.fn_str();
    if (::stat(name.data(), &st) == 0) {
        if (S_ISREG(st.st_mode) && size_t(st.st_size) > kMaxCatalogBytes)
            return ReadStatus::TooLarge;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
            reason = "Cannot read " + nativePath + ": it is not a file";
            return ReadStatus::Binary;
        }
    }
    if (!platform::ReadFileBytes(nativePath, bytes, &reason))
        return ReadStatus::Ok;  // the reason tells what went wrong
    reason.clear();
    return ReadStatus::Ok;
}

ReadResult ReadCatalogFile(const wxString& nativePath, wxString& reason)
{
    std::string bytes;
    ReadResult result;
    result.status = ReadInputFile(nativePath, bytes, reason);
    if (result.status == ReadStatus::Ok && reason.empty()) {
        const ReadVariant variant = IsPublishedCopy(bytes) ? ReadVariant::PublishedCopy : ReadVariant::CatalogFile;
        result = ReadCatalog(std::move(bytes), variant);
    }
    return result;
}

}  // namespace catalog

// The item operations of the open catalog: add, remove, mark, move, rename,
// reorder and the record look-ups. Each tells the observers what changed.
#include "catalog/Catalog.h"

#include "catalog/CatalogFile.h"
#include "catalog/ItemFileChecks.h"
#include "catalog/ItemLists.h"
#include "catalog/ItemOrder.h"
#include "catalog/ItemProperties.h"
#include "catalog/ItemRecords.h"
#include "catalog/ItemRecordsMove.h"
#include "catalog/NameLookupsAhead.h"
#include "platform/PathUtil.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace catalog {

// A merge compares every new line with the lines held; a file read looks up
// a label's path for every item. Lines are only appended while it lives.
struct Catalog::BulkIndex
{
    explicit BulkIndex(const StringList& lines) : names(lines) {}

    itemrec::NameLineIndex names;
    std::unordered_set<std::wstring> lines;
    size_t linesRead = 0;
    std::unique_ptr<itemrec::ItemFileChecks> files;
    std::unique_ptr<itemrec::NameLookupsAhead> namesAhead;

    bool HasLine(const StringList& all, const wxString& line)
    {
        if (all.size() < linesRead) {
            lines.clear();
            linesRead = 0;
        }
        for (; linesRead < all.size(); ++linesRead)
            lines.insert(all[linesRead].ToStdWstring());
        return lines.count(line.ToStdWstring()) != 0;
    }
};

namespace {
// Notify's telling of an add: the observers copied first (one may remove
// itself while it is told), onto the stack while they are few, since a file
// read tells thousands of adds in a row.
void TellAdded(const std::vector<CatalogObserver*>& observers, int index, const AddedItem& added)
{
    constexpr std::size_t kFew = 4;
    if (observers.size() > kFew) {
        const std::vector<CatalogObserver*> copy = observers;
        for (CatalogObserver* observer : copy)
            observer->ItemAdded(index, added);
        return;
    }
    std::array<CatalogObserver*, kFew> copy{};
    const std::size_t count = observers.size();
    std::copy(observers.begin(), observers.end(), copy.begin());
    for (std::size_t i = 0; i < count; ++i)
        copy[i]->ItemAdded(index, added);
}

// True when the item line's first two fields (its line end left out) are the
// category and the sub-category, as SplitItemLine would give them.
bool InFolder(const wxString& line, const wxString& category, const wxString& subcategory)
{
    const std::wstring& w = line.ToStdWstring();
    const std::wstring& c = category.ToStdWstring();
    const std::wstring& s = subcategory.ToStdWstring();
    const size_t end = !w.empty() && w.back() == L'\n' ? w.size() - 1 : w.size();
    if (end < c.size() || w.compare(0, c.size(), c) != 0)
        return false;
    if (end == c.size())
        return s.empty();  // a line of one field: its second one reads as ""
    if (w[c.size()] != L'\t')
        return false;
    const size_t start = c.size() + 1;
    return end - start >= s.size() && w.compare(start, s.size(), s) == 0 &&
           (start + s.size() == end || w[start + s.size()] == L'\t');
}
}  // namespace

Catalog::Catalog() = default;
Catalog::~Catalog() = default;

void Catalog::AddObserver(CatalogObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Catalog::RemoveObserver(CatalogObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void Catalog::SetModifiedFlag(int modified)
{
    const bool changed = (m_bCatalogModified != 0) != (modified != 0);
    m_bCatalogModified = modified;
    if (changed)
        Notify([modified](CatalogObserver& o) { o.UnsavedStateChanged(modified != 0); });
}

void Catalog::MarkModified() { SetModifiedFlag(1); }

void Catalog::BeginBulkAdd()
{
    m_bulk = std::make_unique<BulkIndex>(m_itemRecords);
    // The missing and error entries of the items added in bulk go straight
    // onto their lists: the counts, brought up to the lists here, see them
    // grown when next asked and are made again then, once.
    m_missingKeys.Contains(m_missingItems, wxString());
    m_errorKeys.Contains(m_errorItems, wxString());
}

void Catalog::EndBulkAdd() { m_bulk.reset(); }

void Catalog::PrepareItemLines(const StringList& itemLines)
{
    // The workers look at the lines' texts, which the list may take over:
    // room for all of them is made first, so that the list is not moved
    // while they look.
    ReserveItemLines(itemLines.size());
    if (!m_bulk)
        return;
    m_bulk->files = std::make_unique<itemrec::ItemFileChecks>(itemLines);
    // Into an empty catalog the lines go as they were read (when they go
    // unchanged), so their look-ups can be made before they are added.
    if (m_itemRecords.empty())
        m_bulk->namesAhead = std::make_unique<itemrec::NameLookupsAhead>(itemLines, itemrec::kNameAfter);
}

int Catalog::FindNamedLine(const wxString& category, const wxString& subcategory, const wxString& name, int after)
{
    if (m_bulk) {
        if (m_bulk->namesAhead)
            if (const std::optional<int> found =
                    m_bulk->namesAhead->Find(m_itemRecords, category, subcategory, name, after))
                return *found;
        return m_bulk->names.Find(category, subcategory, name, after);
    }
    wxString prefix;
    prefix << category << '\t' << subcategory << '\t';
    return FindLineWithName(prefix, name, after);
}

void Catalog::ItemFullPath(const wxString& category, const wxString& subcategory, const wxString& name,
                           bool anyLine, wxString& path)
{
    if (platform::IsAbsolutePath(name)) {
        path = name;
        return;
    }
    int index = FindNamedLine(category, subcategory, name, itemrec::kNameAfter);
    if (index < 0 && anyLine)
        index = itemrec::FindLine(m_itemRecords, name);
    if (index < 0)
        path.clear();
    else
        itemrec::LinePath(m_itemRecords[size_t(index)], path);
}

wxString Catalog::ItemFullPath(const wxString& category, const wxString& subcategory, const wxString& name,
                               bool anyLine)
{
    wxString path;
    ItemFullPath(category, subcategory, name, anyLine, path);
    return path;
}

AddOutcome Catalog::AddItem(const wxString& category, const wxString& subcategory, const wxString& path,
                            const wxString& labelText, const wxString& keywords, const wxString& description,
                            const AddItemOptions& options)
{
    if (category.empty() || subcategory.empty() || path.empty())
        return AddOutcome::Refused;
    const bool known = AddItemCategory(category, subcategory, options.known);
    return AppendItemLine(category, subcategory, path, labelText, keywords, description, known, options);
}

void Catalog::ReserveItemLines(std::size_t more)
{
    for (StringList* list : {&m_itemRecords, &m_itemCategories, &m_itemSubcategories})
        platform::ReserveLines(*list, more);
}

namespace {
// The record line of these fields is the line read with its line end (the
// line is the fields joined, as its length tells, and none is cleaned).
bool TakesReadLine(const wxString& read, const wxString& category, const wxString& subcategory,
                   const wxString& path, const wxString& label, const wxString& keywords,
                   const wxString& description)
{
    return read.length() == category.length() + subcategory.length() + path.length() + keywords.length() +
                                description.length() + label.length() + 5 &&
           itemrec::IsCleanField(keywords) && itemrec::IsCleanField(description) && itemrec::IsCleanField(label);
}
}  // namespace

AddOutcome Catalog::AppendItemLine(const wxString& category, const wxString& subcategory, const wxString& path,
                                   const wxString& labelText, const wxString& keywords,
                                   const wxString& description, bool knownCategory, const AddItemOptions& options)
{
    if (category.empty() || subcategory.empty() || path.empty())
        return AddOutcome::Refused;
    std::optional<AddedItem> own;
    const bool reuse = !m_addedInUse;
    AddedItem& added = reuse ? m_added : own.emplace();
    struct InUse
    {
        bool& flag;
        const bool set;
        ~InUse()
        {
            if (set)
                flag = false;
        }
    } inUse{m_addedInUse, reuse};
    m_addedInUse = true;
    added.category = category;
    added.subcategory = subcategory;
    added.path = path;
    added.knownCategory = knownCategory;
    itemrec::AssignCleanField(added.label, labelText);
    const wxString& label = added.label;
    if (options.exterior)
        options.exterior(category, subcategory, path);
    wxString line;
    if (options.readLine && !m_bMergeLoad && TakesReadLine(*options.readLine, category, subcategory, path,
                                                           labelText, keywords, description)) {
        line.swap(*options.readLine);
        line += L'\n';
    } else {
        line = itemrec::BuildRecordLine(category, subcategory, path, label, keywords, description);
    }

    // During a merge a line held already is left out; a label's full path
    // is looked up in the same walk.
    bool haveMergedPath = false;
    if (m_bMergeLoad && added.knownCategory) {
        const bool lookUp = !label.empty() && !platform::IsAbsolutePath(label);
        int found = -1;
        if (m_bulk) {
            if (m_bulk->HasLine(m_itemRecords, line))
                return AddOutcome::Duplicate;
            if (lookUp)
                found = FindNamedLine(category, subcategory, label, itemrec::kNameAfter);
        } else {
            const wxString prefix = category + "\t" + subcategory + "\t";
            for (size_t i = 0; i < m_itemRecords.size(); ++i) {
                const wxString& held = m_itemRecords[i];
                if (held == line)
                    return AddOutcome::Duplicate;
                if (lookUp && found < 0 && held.find(prefix) != wxString::npos &&
                    itemrec::ContainsAfter(held, label, itemrec::kNameAfter))
                    found = int(i);
            }
        }
        if (lookUp && found >= 0) {
            itemrec::LinePath(m_itemRecords[size_t(found)], added.fullPath);
            haveMergedPath = true;
        } else if (lookUp && itemrec::ContainsAfter(line, label, itemrec::kNameAfter)) {
            // The new line, appended last, is the first to hold the label.
            itemrec::LinePath(line, added.fullPath);
            haveMergedPath = true;
        }
    }

    platform::AppendSwapped(m_itemRecords, line);
    if (m_lineIndex)
        m_lineIndex->Appended();
    // Texts made here are swapped in, not copied.
    if (label.empty())
        ItemFullPath(category, subcategory, path, options.anyLine, added.nodeText);
    else
        added.nodeText = label;
    if (!added.knownCategory && options.exterior)
        options.exterior(category, subcategory, added.nodeText);
    if (!haveMergedPath)
        ItemFullPath(category, subcategory, added.nodeText, options.anyLine, added.fullPath);
    added.file = m_bulk && m_bulk->files ? m_bulk->files->Check(added.fullPath) : itemrec::CheckItemFile(added.fullPath);
    const auto list = [&](itemrec::ListedKeys& keys, StringList& entries) {
        if (!m_bulk) {
            keys.PushBack(entries, itemrec::MakeTreeKey(category, subcategory, added.fullPath));
            return;
        }
        wxString key = itemrec::MakeTreeKey(category, subcategory, added.fullPath);
        platform::AppendSwapped(entries, key);
    };
    switch (added.file) {
    case itemrec::ItemFileState::Missing:
        list(m_missingKeys, m_missingItems);
        break;
    case itemrec::ItemFileState::FutureDated:
        list(m_errorKeys, m_errorItems);
        break;
    case itemrec::ItemFileState::Present:
        break;
    }
    MarkModified();
    const int index = AppendedLineNumber();
    TellAdded(m_observers, index, added);
    return AddOutcome::Added;
}

void Catalog::ClearItems()
{
    EndLineIndex();
    ClearItemLists(*this);
    Notify([](CatalogObserver& o) { o.CatalogReplaced(); });
}

void Catalog::AppendCopiedItem(const wxString& category, const wxString& subcategory, const wxString& path,
                               const wxString& keywords, const wxString& description, const wxString& label,
                               bool knownCategory)
{
    m_itemRecords.push_back(category + '\t' + subcategory + '\t' + path + '\t' + keywords + '\t' + description +
                            '\t' + label + '\n');
    if (m_lineIndex)
        m_lineIndex->Appended();
    AddedItem added;
    added.category = category;
    added.subcategory = subcategory;
    added.path = path;
    added.label = label;
    added.nodeText = label.empty() ? path : label;
    added.knownCategory = knownCategory;
    const int index = AppendedLineNumber();
    Notify([&](CatalogObserver& o) { o.ItemAdded(index, added); });
}

std::array<wxString, 6> Catalog::ItemRecord(int line) const
{
    if (line < 0 || size_t(line) >= m_itemRecords.size())
        return {};
    wxString text = m_itemRecords[size_t(line)];
    if (text.EndsWith("\n"))
        text.RemoveLast();
    return SplitItemLine(text);
}

int Catalog::SetItemRecord(const wxString& category, const wxString& subcategory, const wxString& path,
                           const wxString& label, const wxString& keywords, const wxString& description)
{
    if (category.empty() || subcategory.empty() || path.empty())
        return -1;
    if (m_lineIndex && m_lineIndex->LinesStay())
        EndLineIndex();
    const int index = itemrec::FindLine(m_itemRecords, itemrec::MakeTreeKey(category, subcategory, path));
    if (index >= 0) {
        // A line rewritten in place is one the line index cannot follow.
        EndLineIndex();
        m_itemRecords[size_t(index)] =
            itemrec::BuildRecordLine(category, subcategory, path, label, keywords, description);
    }
    return index;
}

void Catalog::BeginLineIndex(bool linesStay)
{
    EndLineIndex();
    m_lineIndex = std::make_unique<itemrec::ItemLineIndex>(m_itemRecords, linesStay);
}

void Catalog::EndLineIndex()
{
    if (m_lineIndex && m_lineIndex->Live())
        itemrec::DropGone(m_itemRecords, *m_lineIndex->Live());
    m_lineIndex.reset();
}

int Catalog::ItemLineCount() const
{
    const itemrec::LiveCounts* live = m_lineIndex ? m_lineIndex->Live() : nullptr;
    return live ? live->Count() : int(m_itemRecords.size());
}

int Catalog::ItemLinePosition(int line) const
{
    if (line < 0 || line >= ItemLineCount())
        return -1;
    const itemrec::LiveCounts* live = m_lineIndex ? m_lineIndex->Live() : nullptr;
    return live ? int(live->Nth(line)) : line;
}

int Catalog::AppendedLineNumber() const { return ItemLineCount() - 1; }

const itemrec::ItemLineIndex* Catalog::LineIndex() const
{
    return m_lineIndex && m_lineIndex->InStep() ? m_lineIndex.get() : nullptr;
}

int Catalog::FindLineWithName(const wxString& prefix, const wxString& name, int after) const
{
    if (const itemrec::ItemLineIndex* index = LineIndex())
        return index->First({prefix.ToStdWstring(), name.ToStdWstring()}, [&](const wxString& line) {
            return line.find(prefix) != wxString::npos && itemrec::ContainsAfter(line, name, after);
        });
    return itemrec::FindLineWithName(m_itemRecords, prefix, name, after);
}

wxString Catalog::FindItemField(const wxString& category, const wxString& subcategory, const wxString& name,
                                int field) const
{
    const itemrec::ItemLineIndex* index = LineIndex();
    if (!index)
        return itemrec::FindItemField(m_itemRecords, category, subcategory, name, field);
    const int at = index->First({category.ToStdWstring(), subcategory.ToStdWstring(), name.ToStdWstring()},
                                [&](const wxString& line) { return itemrec::HoldsItemField(line, category, subcategory, name); });
    return at < 0 ? wxString() : itemrec::ItemFieldOf(m_itemRecords[size_t(at)], field);
}

int Catalog::FindRemovedItemLine(const wxString& category, const wxString& subcategory, const wxString& text,
                                 bool anyLine, wxString* labelLine) const
{
    const itemrec::ItemLineIndex* index = LineIndex();
    if (!index)
        return catalog::FindRemovedItemLine(m_itemRecords, category, subcategory, text, anyLine, labelLine);
    const FirstLine first = [index](std::initializer_list<std::wstring_view> texts, const LineTest& test) {
        return index->First(texts, test);
    };
    return catalog::FindRemovedItemLine(m_itemRecords, first, category, subcategory, text, anyLine, labelLine);
}

bool Catalog::RemoveItem(int line)
{
    if (line < 0 || size_t(line) >= m_itemRecords.size())
        return false;
    const itemrec::LiveCounts* live = m_lineIndex ? m_lineIndex->Live() : nullptr;
    if (live && !live->There(size_t(line)))
        return false;
    const wxString removed = m_itemRecords[size_t(line)];
    const auto fields = SplitItemLine(removed);
    // The observers number the lines without the ones that stay, gone.
    const int told = live ? live->Before(size_t(line)) : line;
    if (!live) {
        // wxString has no move: the later lines shift by swapping, not by a
        // copy of each, so removing many items does not copy the list once
        // per item.
        for (size_t i = size_t(line); i + 1 < m_itemRecords.size(); ++i)
            m_itemRecords[i].swap(m_itemRecords[i + 1]);
        m_itemRecords.pop_back();
    }
    if (m_lineIndex)
        m_lineIndex->Removed(size_t(line));
    // Each item put one entry at most into each list.
    const wxString key = itemrec::MakeTreeKey(fields[0], fields[1], fields[2]);
    m_markedKeys.RemoveFirst(m_markedItems, key);
    m_missingKeys.RemoveFirst(m_missingItems, key);
    m_errorKeys.RemoveFirst(m_errorItems, key);
    MarkModified();
    Notify([&](CatalogObserver& o) { o.ItemRemoved(told, removed); });
    return true;
}

int Catalog::FindListedItemLine(const wxString& key, bool anyLine)
{
    const itemrec::KeyParts parts = itemrec::SplitItemKey(key);
    if (parts.path.empty())
        return -1;
    for (size_t i = 0; i < m_itemRecords.size(); ++i) {
        // Lines of other folders are passed over without taking them apart.
        if (!InFolder(m_itemRecords[i], parts.category, parts.subcategory))
            continue;
        const auto f = ItemRecord(int(i));
        if (f[0] != parts.category || f[1] != parts.subcategory)
            continue;
        // The text a tree shows for the item, and the full path it stands for.
        const wxString text = f[5].empty() ? ItemFullPath(f[0], f[1], f[2], anyLine) : f[5];
        const bool hit = platform::IsAbsolutePath(text) ? text == parts.path
                                                        : ItemFullPath(f[0], f[1], text, anyLine) == parts.path;
        if (hit)
            return FindRemovedItemLine(f[0], f[1], text, anyLine);
    }
    return -1;
}

namespace {
// FindListedItemLine and RemoveItem for every entry of a list, in one pass
// over the lines: the lines stay in place, marked as gone, until all entries
// are found, and each look-up answers as over the lines still there. The
// look-ups that walk all lines go through the lines' grams; a name's line is
// kept, and looked for again past it only once that line is gone.
class ListedRemoval
{
public:
    explicit ListedRemoval(const Catalog& catalog)
        : m_catalog(catalog), m_lines(catalog.m_itemRecords), m_grams(m_lines), m_live(m_lines.size())
    {
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const auto f = m_catalog.ItemRecord(int(i));
            if (InFolder(m_lines[i], f[0], f[1]))
                m_folders[FolderKey(f[0], f[1])].lines.push_back(unsigned(i));
        }
    }

    // FindListedItemLine(key) over the lines still there.
    int Find(const wxString& key)
    {
        const itemrec::KeyParts parts = itemrec::SplitItemKey(key);
        if (parts.path.empty())
            return -1;
        auto folder = m_folders.find(FolderKey(parts.category, parts.subcategory));
        if (folder == m_folders.end())
            return -1;
        Folder& lines = folder->second;
        while (lines.first < lines.lines.size() && !m_live.There(lines.lines[lines.first]))
            ++lines.first;
        for (size_t k = lines.first; k < lines.lines.size(); ++k) {
            const unsigned at = lines.lines[k];
            if (!m_live.There(at))
                continue;
            const auto f = m_catalog.ItemRecord(int(at));
            const wxString text = f[5].empty() ? FullPath(f[0], f[1], f[2]) : f[5];
            const bool hit = platform::IsAbsolutePath(text) ? text == parts.path
                                                            : FullPath(f[0], f[1], text) == parts.path;
            if (hit)
                return RemovedLine(f[0], f[1], text);
        }
        return -1;
    }

    // Marks the line gone; returns its index among the lines still there.
    int Remove(int line)
    {
        const size_t at = size_t(line);
        m_live.Drop(at);
        return m_live.Before(at);
    }

    const itemrec::LiveCounts& Live() const { return m_live; }

private:
    struct Folder
    {
        std::vector<unsigned> lines;
        size_t first = 0;  // the lines before it are gone
    };
    struct Named
    {
        int line = -1;  // -1: no line names it
    };

    static std::wstring FolderKey(const wxString& category, const wxString& subcategory)
    {
        return (category + '\t' + subcategory).ToStdWstring();
    }

    // The first line still there, from position `from` on, that holds the
    // texts as `holds` tells; the grams of `texts` choose the lines to ask.
    template<class Holds>
    int First(std::initializer_list<std::wstring_view> texts, size_t from, Holds holds) const
    {
        if (const auto some = m_grams.Candidates(texts)) {
            for (auto it = std::lower_bound(some->begin(), some->end(), unsigned(from)); it != some->end(); ++it)
                if (m_live.There(*it) && holds(m_lines[*it]))
                    return int(*it);
            return -1;
        }
        for (size_t i = from; i < m_lines.size(); ++i)
            if (m_live.There(i) && holds(m_lines[i]))
                return int(i);
        return -1;
    }

    // Catalog::FindNamedLine(category, subcategory, name, 12).
    int NamedLine(const wxString& category, const wxString& subcategory, const wxString& name)
    {
        wxString prefix;
        prefix << category << '\t' << subcategory << '\t';
        const std::wstring key = (prefix + name).ToStdWstring();
        auto known = m_named.find(key);
        if (known != m_named.end() && (known->second.line < 0 || m_live.There(size_t(known->second.line))))
            return known->second.line;
        // Lines only go: the first line naming it now lies past the one gone.
        const size_t from = known == m_named.end() ? 0 : size_t(known->second.line) + 1;
        const int line = First({prefix.ToStdWstring(), name.ToStdWstring()}, from, [&](const wxString& held) {
            return held.find(prefix) != wxString::npos && itemrec::ContainsAfter(held, name, itemrec::kNameAfter);
        });
        m_named[key].line = line;
        return line;
    }

    // Catalog::ItemFullPath without the look-up in any line.
    wxString FullPath(const wxString& category, const wxString& subcategory, const wxString& name)
    {
        if (platform::IsAbsolutePath(name))
            return name;
        const int line = NamedLine(category, subcategory, name);
        return line < 0 ? wxString() : itemrec::LinePath(m_lines[size_t(line)]);
    }

    // FindRemovedItemLine over the lines still there.
    int RemovedLine(const wxString& category, const wxString& subcategory, const wxString& text)
    {
        const FirstLine first = [this](std::initializer_list<std::wstring_view> texts, const LineTest& test) {
            return First(texts, 0, test);
        };
        return catalog::FindRemovedItemLine(m_lines, first, category, subcategory, text, false);
    }

    const Catalog& m_catalog;
    const StringList& m_lines;
    itemrec::LineGrams m_grams;
    itemrec::LiveCounts m_live;
    std::unordered_map<std::wstring, Folder> m_folders;
    std::unordered_map<std::wstring, Named> m_named;
};
}  // namespace

int Catalog::RemoveListedItems(StringList& list, bool anyLine)
{
    // A copy: each removal takes the item's entries out of the lists.
    const StringList entries = list;
    if (anyLine) {
        // A catalog page looks names up in any line: one item at a time.
        int removed = 0;
        for (const wxString& entry : entries)
            if (RemoveItem(FindListedItemLine(entry, anyLine)))
                ++removed;
        list.clear();
        return removed;
    }
    // As RemoveItem(FindListedItemLine(entry)) for each entry in turn; the
    // lines go together and the observers then hear of each in that order.
    EndLineIndex();
    std::vector<std::pair<int, wxString>> told;
    std::optional<itemrec::LiveCounts> live;
    {
        ListedRemoval removal(*this);
        for (const wxString& entry : entries) {
            const int line = removal.Find(entry);
            if (line >= 0)
                told.emplace_back(removal.Remove(line), m_itemRecords[size_t(line)]);
        }
        live = removal.Live();
    }
    if (told.empty()) {
        list.clear();
        return 0;
    }
    itemrec::DropGone(m_itemRecords, *live);
    // Each removed item takes the first entry of its key from each list.
    std::unordered_map<std::wstring, int> keys;
    for (const auto& [line, removed] : told) {
        const auto fields = SplitItemLine(removed);
        ++keys[itemrec::MakeTreeKey(fields[0], fields[1], fields[2]).ToStdWstring()];
    }
    m_markedKeys.RemoveFirstOf(m_markedItems, keys);
    m_missingKeys.RemoveFirstOf(m_missingItems, keys);
    m_errorKeys.RemoveFirstOf(m_errorItems, std::move(keys));
    MarkModified();
    for (const auto& each : told)
        Notify([&](CatalogObserver& o) { o.ItemRemoved(each.first, each.second); });
    list.clear();
    return int(told.size());
}

void Catalog::RemoveCategoryName(const wxString& category)
{
    const bool parallel = m_itemSubcategories.size() == m_itemCategories.size();
    for (size_t i = m_itemCategories.size(); i-- > 0;) {
        if (m_itemCategories[i] != category)
            continue;
        m_itemCategories.erase(m_itemCategories.begin() + std::ptrdiff_t(i));
        if (parallel)
            m_itemSubcategories.erase(m_itemSubcategories.begin() + std::ptrdiff_t(i));
    }
}

bool Catalog::SetItemMarked(const wxString& key, bool mark)
{
    // A key without a path would stop the list commands before the items
    // marked after it.
    if (key.empty())
        return false;
    if (mark && !IsMarked(key)) {
        m_markedKeys.PushBack(m_markedItems, key);
        return true;
    }
    return !mark && m_markedKeys.RemoveFirst(m_markedItems, key);
}

bool Catalog::IsMarked(const wxString& key) const { return m_markedKeys.Contains(m_markedItems, key); }

void Catalog::RekeyItems(const std::vector<std::pair<ItemPlace, ItemPlace>>& moves)
{
    if (moves.empty())
        return;
    std::vector<std::pair<wxString, wxString>> keys;
    keys.reserve(moves.size());
    for (const auto& [from, to] : moves) {
        RenamePageListItem(m_pageList, itemrec::MakeTreeKey(from.category, from.subcategory, from.path),
                           itemrec::MakeTreeKey(to.category, to.subcategory, to.path) + "\t");
        keys.emplace_back(itementry::MakeItemKey(from.category, from.subcategory, from.path),
                          itementry::MakeItemKey(to.category, to.subcategory, to.path));
    }
    itemmove::MoveItemsRecords(m_settingsRecords, keys);
    MarkModified();
}

int Catalog::MoveItemAfter(const wxString& folderKey, const wxString& moving, const wxString& anchor)
{
    EndLineIndex();
    int from = -1, to = -1;
    if (!itemrec::MoveLineAfter(m_itemRecords, folderKey, moving, anchor, from, to))
        return -1;
    // The file keeps the items' order: a move is a change to be saved.
    MarkModified();
    if (from != to)
        Notify([&](CatalogObserver& o) { o.ItemMoved(from, to); });
    return to;
}

namespace {
// Moves entry index of a list kept in step with the item lines to its end.
void MoveToEnd(StringList& list, size_t index, size_t lines)
{
    if (list.size() != lines || index >= list.size())
        return;
    const wxString entry = list[index];
    list.erase(list.begin() + std::ptrdiff_t(index));
    list.push_back(entry);
}
}  // namespace

int Catalog::RenameItemPath(const wxString& category, const wxString& subcategory, const wxString& label,
                            const wxString& oldPath, const wxString& newPath)
{
    size_t index = 0;
    for (; index < m_itemRecords.size(); ++index) {
        const wxString& line = m_itemRecords[index];
        const size_t sub = line.find(subcategory), old = line.find(oldPath);
        if (sub != wxString::npos && sub > 0 && old != wxString::npos && old > 0 && line.Contains(category))
            break;
    }
    if (index == m_itemRecords.size())
        return -1;
    EndLineIndex();
    wxString keywords = itemrec::FindItemField(m_itemRecords, category, subcategory, oldPath, 3);
    const wxString description = itemrec::FindItemField(m_itemRecords, category, subcategory, oldPath, 4);
    if (keywords == oldPath)
        keywords.clear();
    const size_t lines = m_itemRecords.size();
    for (StringList* list : {&m_itemCategories, &m_itemSubcategories, &m_itemKeywords, &m_itemDescriptions})
        MoveToEnd(*list, index, lines);
    m_itemRecords.erase(m_itemRecords.begin() + std::ptrdiff_t(index));
    m_itemRecords.push_back(itemrec::BuildRecordLine(category, subcategory, newPath, label, keywords, description));
    // Its place on the pages and its records follow the new path.
    RekeyItem({category, subcategory, oldPath}, {category, subcategory, newPath});
    const int from = int(index), to = int(lines) - 1;
    Notify([&](CatalogObserver& o) { o.ItemMoved(from, to); });
    Notify([&](CatalogObserver& o) { o.ItemRenamed(to, oldPath); });
    return to;
}

void Catalog::RebuildItems(const StringList& lines, const AddItemOptions& options)
{
    const StringList order = lines;  // lines may be one of the catalog's own lists
    EndLineIndex();
    ClearItemLists(*this);
    Notify([](CatalogObserver& o) { o.CatalogReplaced(); });
    KnownCategories known;
    AddItemOptions each = options;
    each.known = &known;
    for (const wxString& line : order) {
        wxString text = line;
        while (text.EndsWith("\n"))
            text.RemoveLast();
        const auto f = SplitItemLine(text);
        // The label as the first given line of the item's folder and name holds it.
        const int at = itemrec::FindLineWithName(order, f[0] + "\t" + f[1] + "\t", f[2], 4);
        const wxString label = at < 0 ? wxString() : itemrec::LineLabel(order[size_t(at)]);
        AddItem(f[0], f[1], f[2], label, f[3], f[4], each);
    }
    MarkModified();
}

StringList Catalog::TakeFolderItems(const wxString& category, const StringList& folders)
{
    EndLineIndex();
    // Told as each line goes, so the observers' line numbers stay right.
    StringList taken = TakeFolderLines(m_itemRecords, category, folders, [this](size_t index, const wxString& line) {
        Notify([&](CatalogObserver& o) { o.ItemRemoved(int(index), line); });
    });
    if (!taken.empty())
        MarkModified();
    return taken;
}

void Catalog::AddItemLines(const StringList& lines, const AddItemOptions& options)
{
    KnownCategories known = CategorySet();
    AddItemOptions each = options;
    if (!each.known)
        each.known = &known;
    const StringList copy = lines;
    for (const wxString& line : copy) {
        wxString text = line;
        while (text.EndsWith("\n"))
            text.RemoveLast();
        const auto f = SplitItemLine(text);
        // The label: everything after the fifth TAB, trailing TABs removed.
        size_t pos = 0;
        for (int i = 0; i < 5 && pos != wxString::npos; ++i) {
            pos = text.find('\t', pos);
            if (pos != wxString::npos)
                ++pos;
        }
        wxString label = pos == wxString::npos ? wxString() : text.Mid(pos);
        while (!label.empty() && (label.Last() == '\t' || label.Last() == '\n'))
            label.RemoveLast();
        AddItem(f[0], f[1], f[2], label, f[3], f[4], each);
    }
}

void Catalog::ReorderCategories(const StringList& order, const AddItemOptions& options)
{
    RebuildItems(itemorder::CollectByCategory(m_itemRecords, order), options);
}

void Catalog::SortSubcategory(const wxString& category, const wxString& subcategory, const AddItemOptions& options)
{
    RebuildItems(itemorder::SortSubcategoryItems(m_itemRecords, category, subcategory), options);
}

}  // namespace catalog

#pragma once
// Item record lines and the lookups over them, kept apart from the tree so
// they can be used and tested without a window.
//
// A record line holds six TAB-separated fields: category, sub-category, item
// file path, keywords, description, label; inside the view's list it ends
// with a line feed.
#include "platform/StringList.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include <wx/string.h>

struct stat;

namespace itemrec {

inline const wxString kErrorFilePath = "Error File Path";

// A label, keyword or description text as it may stand in a record line:
// TABs and line ends would split the line, so they become blanks.
wxString CleanField(const wxString& text);
// CleanField(text) == text.
bool IsCleanField(const wxString& text);
// out = CleanField(text), into out's own buffer where it has the room.
void AssignCleanField(wxString& out, const wxString& text);

// The record line for an item, ended by a line feed. The arguments come in
// the builders' order (label fourth), the line is in field order (label last).
wxString BuildRecordLine(const wxString& category, const wxString& subcategory,
                         const wxString& path, const wxString& label,
                         const wxString& keywords, const wxString& description);

// Field n (0 = first) of a record: the text after the n-th TAB up to the next
// TAB or the end. A record without TAB is its own field 0; a field beyond the
// last TAB reads as "".
wxString GetRecordField(const wxString& record, int n);

// Tree key: category TAB sub-category TAB full path.
wxString MakeTreeKey(const wxString& category, const wxString& subcategory, const wxString& path);

struct KeyParts
{
    wxString category, subcategory, path;
};
KeyParts SplitItemKey(const wxString& key);

// An item's label or path names it past this place of its record line.
constexpr int kNameAfter = 12;

// True when text occurs in line at a position greater than `after`.
bool ContainsAfter(const wxString& line, const wxString& text, int after);

// Index of the first line that contains text (substring, case counts), -1 when none.
int FindLine(const StringList& lines, const wxString& text);

// Index of the first line that contains prefix anywhere and name at a
// position greater than `after`; -1 when none.
int FindLineWithName(const StringList& lines, const wxString& prefix, const wxString& name, int after);

// FindLineWithName(lines, category TAB subcategory TAB, name, after) over a
// list that only grows at its end, as while a catalog file is read: the lines
// that can hold the prefix are kept by field, so a look-up visits those lines
// only instead of every line. The answer is the same first line.
class NameLineIndex
{
public:
    explicit NameLineIndex(const StringList& lines) : m_lines(&lines) {}
    // Over the texts of lines, which stay where they are.
    explicit NameLineIndex(const std::vector<std::wstring_view>& lines) : m_views(&lines) {}
    int Find(const wxString& category, const wxString& subcategory, const wxString& name, int after)
    {
        return Find(category.ToStdWstring(), subcategory.ToStdWstring(), name.ToStdWstring(), after, SIZE_MAX);
    }
    // The same among the first `count` lines only, as if the list ended
    // there (its later lines are not looked at).
    int Find(std::wstring_view category, std::wstring_view subcategory, std::wstring_view name, int after,
             std::size_t count);

private:
    void CatchUp(std::size_t count);
    std::size_t LineCount() const { return m_lines ? m_lines->size() : m_views->size(); }
    std::wstring_view Line(std::size_t i) const
    {
        return m_lines ? std::wstring_view((*m_lines)[i].ToStdWstring()) : (*m_views)[i];
    }

    const StringList* m_lines = nullptr;
    const std::vector<std::wstring_view>* m_views = nullptr;
    size_t m_indexed = 0;
    // A prefix "c TAB s TAB" (c and s without TAB) stands in a line exactly
    // where a field equal to s follows a field ending with c and is itself
    // followed by a TAB. The second field is where nearly every line holds
    // it: those lines are kept by their first two fields ("group"). Any later
    // field followed by a TAB is only marked in a bit table by its text
    // (three bits each); a sub-category that may stand there is answered by
    // the plain scan.
    // A group's lines are chained through m_nextInGroup, in line order: a
    // list of its own per group would be made again and again as it grows,
    // on the heap every thread of the program shares.
    struct Group
    {
        std::wstring key;  // first field TAB second field
        std::size_t tab = 0;
        int first = -1, last = -1;
        std::wstring_view First() const { return std::wstring_view(key).substr(0, tab); }
        std::wstring_view Second() const { return std::wstring_view(key).substr(tab + 1); }
    };
    std::vector<Group> m_groups;
    // Group numbers by the hash of their key, and by that of their second
    // field in the order they were made.
    std::unordered_map<std::uint64_t, std::vector<unsigned>> m_byKey, m_bySecond;
    // A category and sub-category asked for, with the groups that hold its
    // prefix; a group made later is matched against it once.
    struct Folder
    {
        std::wstring category, subcategory;
        std::vector<unsigned> groups;
        std::size_t seen = 0;  // entries of the sub-category's m_bySecond list matched
        std::size_t made = 0;  // m_groups.size() when it was last brought up to date
    };
    std::unordered_map<std::uint64_t, std::vector<Folder>> m_folders;
    std::vector<unsigned long long> m_laterFields = std::vector<unsigned long long>(1u << 14);
    // The three-character pieces of each line, as bits of 256: a line that
    // lacks a piece of the name cannot hold it, and is passed over unread.
    using GramBits = std::array<std::uint64_t, 4>;
    std::vector<GramBits> m_grams;
    // The next line of the line's group; -1 for none.
    std::vector<int> m_nextInGroup;
};

// The lines of a list that may contain a text, through the four-character
// pieces ("grams") of every line: a line holds each gram of each text it
// contains, so the lines of the text's rarest gram are all the lines that can
// hold it. Callers check each candidate against the line itself. Built once
// over lines that do not change while it is used (lines may be passed over
// as removed, never changed or added).
class LineGrams
{
public:
    static constexpr std::size_t kGram = 4;
    explicit LineGrams(const StringList& lines);
    // Ascending positions of the lines that may contain every one of the
    // texts; none when no text is a gram long (then any line may).
    std::optional<std::span<const unsigned>> Candidates(std::initializer_list<std::wstring_view> texts) const;

    // The pieces shared with ItemLineIndex: a line's grams go into buckets
    // of ascending line numbers; the fewest bucket of the texts' grams.
    static constexpr unsigned kBucketBits = 16;
    static constexpr std::size_t kBuckets = std::size_t(1) << kBucketBits;
    static void Add(std::vector<std::vector<unsigned>>& buckets, unsigned number, std::wstring_view line);
    static const std::vector<unsigned>* Fewest(const std::vector<std::vector<unsigned>>& buckets,
                                               std::initializer_list<std::wstring_view> texts);

    static std::size_t Bucket(std::wstring_view gram);

private:
    // Bucket b's lines are m_lines[m_start[b] .. m_start[b + 1]).
    std::vector<unsigned> m_start, m_lines;
};

// Which entries of a list are still there while entries are only marked
// gone or appended, counted in a Fenwick tree: how many are there before a
// position and where the k-th of them stands, each in logarithmic time. A
// list that loses many entries is then closed up once, not per entry.
class LiveCounts
{
public:
    explicit LiveCounts(std::size_t entries = 0);
    // One more entry at the end, there.
    void Append();
    // Marks the entry at `at` gone; false when it is gone already.
    bool Drop(std::size_t at);
    bool There(std::size_t at) const { return at < m_gone.size() && !m_gone[at]; }
    // Entries there before position `at`.
    int Before(std::size_t at) const;
    // Position of the entry there with k entries there before it; size()
    // when there are not that many.
    std::size_t Nth(int k) const;
    int Count() const { return m_count; }
    std::size_t size() const { return m_gone.size(); }
    const std::vector<char>& Gone() const { return m_gone; }

private:
    std::vector<char> m_gone;
    std::vector<int> m_tree;  // 1-based
    int m_count = 0;
};

// Closes up a list whose entries LiveCounts marks gone, in one pass.
template<class List>
void DropGone(List& list, const LiveCounts& live)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (live.There(i)) {
            if (kept != i) {
                // wxString has no move: its own swap, not std::swap's copies.
                if constexpr (requires { list[kept].swap(list[i]); })
                    list[kept].swap(list[i]);
                else
                    std::swap(list[kept], list[i]);
            }
            ++kept;
        }
    list.resize(kept);
}

// The first-match look-ups over a list of lines that grows at its end and
// loses lines anywhere (the item lines while a command moves many items):
// each line gets a number that grows with every append, so list order is
// number order, and the lines' grams name the lines that may hold a text.
// First answers exactly as a walk from the head: candidates are checked
// against the line itself. The owner tells it of every append and removal.
class ItemLineIndex
{
public:
    // With linesStay, a removed line stays in the list, passed over as
    // gone, until the owner closes the list up (Live tells which went).
    explicit ItemLineIndex(const StringList& lines, bool linesStay = false);
    // The list's last line is new.
    void Appended();
    // Line `line` went; the later lines moved up, or with linesStay, the
    // line at that position stays, gone.
    void Removed(std::size_t line);
    // The index knows as many lines as the list holds.
    bool InStep() const { return m_live.size() == m_lines.size(); }
    bool LinesStay() const { return m_stay.has_value(); }
    // With linesStay, the lines still there; else none.
    const LiveCounts* Live() const { return m_stay ? &*m_stay : nullptr; }

    // Index of the first line that holds every one of texts and passes
    // holds(line); -1 when none.
    template<class Holds>
    int First(std::initializer_list<std::wstring_view> texts, Holds holds) const
    {
        const std::vector<unsigned>* some = Candidates(texts);
        if (!some) {
            for (std::size_t i = 0; i < m_lines.size(); ++i)
                if ((!m_stay || m_stay->There(i)) && holds(m_lines[i]))
                    return static_cast<int>(i);
            return -1;
        }
        for (unsigned number : *some) {
            const int at = Position(number);
            if (at >= 0 && holds(m_lines[static_cast<std::size_t>(at)]))
                return at;
        }
        return -1;
    }

private:
    void Index(unsigned number, std::wstring_view line);
    const std::vector<unsigned>* Candidates(std::initializer_list<std::wstring_view> texts) const;
    // Where the line of that number stands now; -1 when it went.
    int Position(unsigned number) const;

    const StringList& m_lines;
    std::vector<unsigned> m_live;   // the number of each line, ascending
    unsigned m_next = 0;
    std::vector<std::vector<unsigned>> m_buckets;   // line numbers, ascending
    std::optional<LiveCounts> m_stay;
};

// The entries of one of the lists kept beside the item lines (the marked,
// missing or error items) counted by text, so that asking for an entry or
// removing one that is not there costs no walk over the list. Other code may
// write the list: the counts are made again whenever its size or last entry
// differs from what they last saw.
//
// The counts are kept by a 64-bit hash of the text in a table of their own,
// with the list's entries as the only copy of the texts: an entry costs no
// node and no copy of its text. Texts of one hash are told apart by the
// entries themselves, so the answers are exact also when two texts share one.
class ListedKeys
{
public:
    using Hash = std::uint64_t (*)(std::wstring_view text);
    // The hash may be given (a test makes texts share one).
    explicit ListedKeys(Hash hash = nullptr);

    bool Contains(const StringList& list, const wxString& key);
    // The key is taken by value and swapped into the list.
    void PushBack(StringList& list, wxString key);
    // Removes the first entry equal to key; false when there is none.
    bool RemoveFirst(StringList& list, const wxString& key);
    // Removes, for each key, as many of its first entries as its count says,
    // in one pass over the list.
    void RemoveFirstOf(StringList& list, std::unordered_map<std::wstring, int> counts);

private:
    struct Slot
    {
        std::uint64_t hash = 0;
        int count = 0;          // entries of this hash in the list
        bool taken = false;
        bool mixed = false;     // they may not all be one text
        std::size_t witness = 0;  // where one of them stood when last seen
    };
    void Sync(const StringList& list);
    void Saw(const StringList& list);
    std::uint64_t HashOf(const wxString& text) const;
    Slot& SlotOf(std::uint64_t hash);
    Slot* Find(std::uint64_t hash);
    // Counts the entry at `at` (its hash in m_hashes).
    void Count(const StringList& list, std::size_t at);
    // Points the slot at an entry of its hash other than `besides`; false
    // when there is none.
    bool FindWitness(Slot& slot, std::size_t besides = std::size_t(-1)) const;
    // The first position holding key (of that hash); the list's size when none.
    std::size_t PositionOf(const StringList& list, const wxString& key, std::uint64_t hash);

    Hash m_hash;
    std::vector<Slot> m_slots;  // open addressing, a power of two long
    std::size_t m_taken = 0;
    std::vector<std::uint64_t> m_hashes;  // the hash of each entry, in list order
    std::size_t m_size = 0;
    wxString m_back;
    bool m_fresh = false;
};

// The item path a record line gives: from the drive letter before its first
// ":\" up to the next TAB; a line without a drive path whose path field starts
// at the file system root gives that field; otherwise "Error File Path".
wxString LinePath(const wxString& line);
// The same, into path's own buffer where it has the room.
void LinePath(const wxString& line, wxString& path);

// The label of a record line (text after its last TAB, line end stripped),
// "Error File Path" when the line holds no full path.
wxString LineLabel(const wxString& line);

// Keywords (field 3) or description (field 4) of the first line that begins
// with the category and holds the sub-category and the name past position 0.
wxString FindItemField(const StringList& lines, const wxString& category,
                       const wxString& subcategory, const wxString& name, int field);
// The line test and the field FindItemField reads (the line end left out).
bool HoldsItemField(const wxString& line, const wxString& category, const wxString& subcategory,
                    const wxString& name);
wxString ItemFieldOf(const wxString& line, int field);

// True when the path has a separator ("\" or "/") after its first character:
// the test that tells a file item from a folder node's name.
bool HasPathSeparator(std::wstring_view path);
inline bool HasPathSeparator(const wxString& path) { return HasPathSeparator(std::wstring_view(path.ToStdWstring())); }

bool FileExists(const wxString& path);
// Size in bytes (low 32 bits) of the first file that matches the path; -1 when none.
long FindFileSize(const wxString& path);
// The same file's whole size in bytes; -1 when none.
long long FindFileBytes(const wxString& path);
// 0 when the path has no separator after its first character; -1 when the
// file's last-write year (UTC) is later than the current local year; else 1
// (also when the file is not found).
int CheckItemFileDate(const wxString& path);

// FileExists and CheckItemFileDate in one look at the file.
enum class ItemFileState { Present, Missing, FutureDated };
ItemFileState CheckItemFile(const wxString& path);
// CheckItemFile's answer from the status ::stat gave for the path's file;
// null when it found none.
ItemFileState ItemFileStateOf(std::wstring_view path, const struct stat* status);

// Among the lines that contain key, remember the last seen that contains
// `moving` and the last seen that contains `anchor`; at the first line where
// both have been seen, move the `moving` line to follow the `anchor` line.
// Returns false when no such line was reached. `from` and `to` are the old
// and new index of the moved line.
bool MoveLineAfter(StringList& lines, const wxString& key, const wxString& moving,
                   const wxString& anchor, int& from, int& to);

template<class Handle, std::size_t N, class Hash>
class PendingHandles;

// The item handle table: slot i belongs to record line i. While a
// PendingHandles is given, every call goes to it.
template<class Handle, std::size_t N, class Hash = std::hash<Handle>>
struct HandleTable
{
    std::array<Handle, N>& slots;
    int& count;
    int capacity;
    PendingHandles<Handle, N, Hash>* pending = nullptr;

    // Appends; false (and nothing stored) when the table is full.
    bool Add(const Handle& h)
    {
        if (count < 0 || count >= capacity || count >= static_cast<int>(N))
            return false;
        if (pending)
            return pending->Add(h), true;
        slots[static_cast<std::size_t>(count++)] = h;
        return true;
    }
    // Stores h in slot i when the slot is below the capacity.
    void Set(int i, const Handle& h)
    {
        if (i < 0 || i >= capacity || i >= static_cast<int>(N))
            return;
        if (pending && i < count)
            return pending->Set(i, h);
        if (pending)
            return pending->Direct([&] { Plain().Set(i, h); });
        slots[static_cast<std::size_t>(i)] = h;
    }
    // The slot of line i, or an empty handle when the line has none.
    Handle Get(int i) const
    {
        if (i >= 0 && i < count && i < static_cast<int>(N))
            return pending ? pending->Get(i) : slots[static_cast<std::size_t>(i)];
        return Handle();
    }
    // The first slot that holds h; -1 when none.
    int Find(const Handle& h) const
    {
        if (pending)
            return pending->Find(h);
        for (int i = 0; i < count && i < static_cast<int>(N); ++i)
            if (slots[static_cast<std::size_t>(i)] == h)
                return i;
        return -1;
    }
    // Removes slot i: later slots move down one place. A line without a slot
    // (i not below the count) leaves the table as it is.
    void Remove(int i)
    {
        if (i < 0 || i >= count || count > static_cast<int>(N))
            return;
        if (pending)
            return pending->Remove(i);
        for (int j = i; j + 1 < count; ++j)
            slots[static_cast<std::size_t>(j)] = slots[static_cast<std::size_t>(j + 1)];
        --count;
        slots[static_cast<std::size_t>(count)] = Handle();
    }
    // Follows a line moved from index `from` to index `to` (the lines between
    // shift by one). Only lines with slots take part.
    void Move(int from, int to)
    {
        if (from == to || from < 0 || to < 0 || from >= count || to >= count || count > static_cast<int>(N))
            return;
        if (pending)
            return pending->Direct([&] { Plain().Move(from, to); });
        Handle h = slots[static_cast<std::size_t>(from)];
        if (from < to)
            for (int j = from; j < to; ++j)
                slots[static_cast<std::size_t>(j)] = slots[static_cast<std::size_t>(j + 1)];
        else
            for (int j = from; j > to; --j)
                slots[static_cast<std::size_t>(j)] = slots[static_cast<std::size_t>(j - 1)];
        slots[static_cast<std::size_t>(to)] = h;
    }

private:
    HandleTable Plain() const { return {slots, count, capacity}; }
};

// A HandleTable's slots while a command removes and adds many lines (moving
// the marked items): the same answers to the same calls, but a removed slot
// only goes from the count and the slots close up once, when written back
// (or before a call that moves slots about). The table's count stays
// the count of slots there throughout.
template<class Handle, std::size_t N, class Hash = std::hash<Handle>>
class PendingHandles
{
public:
    PendingHandles(std::array<Handle, N>& slots, int& count) : m_slots(slots), m_count(count) { Take(); }
    PendingHandles(const PendingHandles&) = delete;
    PendingHandles& operator=(const PendingHandles&) = delete;

    // The HandleTable checks the count, capacity and index before these.
    void Add(const Handle& h)
    {
        m_where[h].push_back(m_entries.size());
        m_entries.push_back(h);
        m_live.Append();
        ++m_count;
        m_highest = std::max(m_highest, m_count);
    }
    void Set(int i, const Handle& h)
    {
        const std::size_t at = m_live.Nth(i);
        m_entries[at] = h;
        std::vector<std::size_t>& places = m_where[h];
        places.insert(std::lower_bound(places.begin(), places.end(), at), at);
    }
    Handle Get(int i) const { return m_entries[m_live.Nth(i)]; }
    int Find(const Handle& h) const
    {
        const auto found = m_where.find(h);
        if (found == m_where.end())
            return -1;
        // Places of slots that went or were set to another handle are
        // passed over.
        for (std::size_t at : found->second)
            if (m_live.There(at) && m_entries[at] == h)
                return m_live.Before(at);
        return -1;
    }
    void Remove(int i)
    {
        m_live.Drop(m_live.Nth(i));
        --m_count;
    }
    // The slots closed up into the table, the ones past the count emptied
    // as the removals one by one would have left them.
    void WriteBack()
    {
        DropGone(m_entries, m_live);
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_slots[i] = m_entries[i];
        for (int i = m_count; i < m_highest && i < static_cast<int>(N); ++i)
            m_slots[static_cast<std::size_t>(i)] = Handle();
    }
    // A change made to the slots themselves (one that moves slots about):
    // written back before it, taken up again after it.
    template<class Change>
    void Direct(Change change)
    {
        WriteBack();
        change();
        Take();
    }

private:
    void Take()
    {
        m_entries.assign(m_slots.begin(), m_slots.begin() + std::max(0, std::min(m_count, static_cast<int>(N))));
        m_live = LiveCounts(m_entries.size());
        m_where.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_where[m_entries[i]].push_back(i);
        m_highest = m_count;
    }

    std::array<Handle, N>& m_slots;
    int& m_count;
    std::vector<Handle> m_entries;
    LiveCounts m_live;
    std::unordered_map<Handle, std::vector<std::size_t>, Hash> m_where;
    int m_highest = 0;
};

} // namespace itemrec

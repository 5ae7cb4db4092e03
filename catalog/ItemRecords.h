#pragma once
// Item record lines and the lookups over them, kept apart from the tree so
// they can be used and tested without a window.
//
// A record line holds six TAB-separated fields: category, sub-category, item
// file path, keywords, description, label; inside the view's list it ends
// with a line feed.
#include "platform/StringList.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include <wx/string.h>

namespace itemrec {

inline const wxString kErrorFilePath = "Error File Path";

// A label, keyword or description text as it may stand in a record line:
// TABs and line ends would split the line, so they become blanks.
wxString CleanField(const wxString& text);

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
    explicit NameLineIndex(const StringList& lines) : m_lines(lines) {}
    int Find(const wxString& category, const wxString& subcategory, const wxString& name, int after);

private:
    void CatchUp();

    const StringList& m_lines;
    size_t m_indexed = 0;
    // A prefix "c TAB s TAB" (c and s without TAB) stands in a line exactly
    // where a field equal to s follows a field ending with c and is itself
    // followed by a TAB. The second field is where nearly every line holds
    // it: those lines are kept by their first two fields. Any later field
    // followed by a TAB is only marked in a bit set by its text; a
    // sub-category that may stand there is answered by the plain scan.
    struct Group
    {
        std::wstring first, second;
        std::vector<int> lines;
    };
    std::unordered_map<size_t, std::vector<Group>> m_bySecond;
    std::vector<unsigned long long> m_laterFields = std::vector<unsigned long long>(1u << 14);
    // The pairs of characters of each line, as bits of 256: a line that
    // lacks a pair of the name cannot hold it, and is passed over unread.
    using PairBits = std::array<std::uint64_t, 4>;
    std::vector<PairBits> m_pairs;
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

// The first-match look-ups over a list of lines that grows at its end and
// loses lines anywhere (the item lines while a command moves many items):
// each line gets a number that grows with every append, so list order is
// number order, and the lines' grams name the lines that may hold a text.
// First answers exactly as a walk from the head: candidates are checked
// against the line itself. The owner tells it of every append and removal.
class ItemLineIndex
{
public:
    explicit ItemLineIndex(const StringList& lines);
    // The list's last line is new.
    void Appended();
    // Line `line` went; the later lines moved up.
    void Removed(std::size_t line);
    // The index knows as many lines as the list holds.
    bool InStep() const { return m_live.size() == m_lines.size(); }

    // Index of the first line that holds every one of texts and passes
    // holds(line); -1 when none.
    template<class Holds>
    int First(std::initializer_list<std::wstring_view> texts, Holds holds) const
    {
        const std::vector<unsigned>* some = Candidates(texts);
        if (!some) {
            for (std::size_t i = 0; i < m_lines.size(); ++i)
                if (holds(m_lines[i]))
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
};

// The entries of one of the lists kept beside the item lines (the marked,
// missing or error items) counted by text, so that asking for an entry or
// removing one that is not there costs no walk over the list. Other code may
// write the list: the counts are made again whenever its size or last entry
// differs from what they last saw.
class ListedKeys
{
public:
    bool Contains(const StringList& list, const wxString& key);
    void PushBack(StringList& list, const wxString& key);
    // Removes the first entry equal to key; false when there is none.
    bool RemoveFirst(StringList& list, const wxString& key);
    // Removes, for each key, as many of its first entries as its count says,
    // in one pass over the list.
    void RemoveFirstOf(StringList& list, std::unordered_map<std::wstring, int> counts);

private:
    void Sync(const StringList& list);
    void Saw(const StringList& list);

    std::unordered_map<std::wstring, int> m_counts;
    std::size_t m_size = 0;
    wxString m_back;
    bool m_fresh = false;
};

// The item path a record line gives: from the drive letter before its first
// ":\" up to the next TAB; a line without a drive path whose path field starts
// at the file system root gives that field; otherwise "Error File Path".
wxString LinePath(const wxString& line);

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
bool HasPathSeparator(const wxString& path);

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

// Among the lines that contain key, remember the last seen that contains
// `moving` and the last seen that contains `anchor`; at the first line where
// both have been seen, move the `moving` line to follow the `anchor` line.
// Returns false when no such line was reached. `from` and `to` are the old
// and new index of the moved line.
bool MoveLineAfter(StringList& lines, const wxString& key, const wxString& moving,
                   const wxString& anchor, int& from, int& to);

// The item handle table: slot i belongs to record line i.
template<class Handle, std::size_t N>
struct HandleTable
{
    std::array<Handle, N>& slots;
    int& count;
    int capacity;

    // Appends; false (and nothing stored) when the table is full.
    bool Add(const Handle& h)
    {
        if (count < 0 || count >= capacity || count >= static_cast<int>(N))
            return false;
        slots[static_cast<std::size_t>(count++)] = h;
        return true;
    }
    // Stores h in slot i when the slot is below the capacity.
    void Set(int i, const Handle& h)
    {
        if (i >= 0 && i < capacity && i < static_cast<int>(N))
            slots[static_cast<std::size_t>(i)] = h;
    }
    // The slot of line i, or an empty handle when the line has none.
    Handle Get(int i) const
    {
        if (i >= 0 && i < count && i < static_cast<int>(N))
            return slots[static_cast<std::size_t>(i)];
        return Handle();
    }
    // Removes slot i: later slots move down one place. A line without a slot
    // (i not below the count) leaves the table as it is.
    void Remove(int i)
    {
        if (i < 0 || i >= count || count > static_cast<int>(N))
            return;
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
        Handle h = slots[static_cast<std::size_t>(from)];
        if (from < to)
            for (int j = from; j < to; ++j)
                slots[static_cast<std::size_t>(j)] = slots[static_cast<std::size_t>(j + 1)];
        else
            for (int j = from; j > to; --j)
                slots[static_cast<std::size_t>(j)] = slots[static_cast<std::size_t>(j - 1)];
        slots[static_cast<std::size_t>(to)] = h;
    }
};

} // namespace itemrec

#pragma once
// A list of record lines (owner TAB "RE" TAB key TAB value) that keeps an
// index of itself, so that the first-match lookups of the record accessors
// cost about the lines of one owner instead of a walk over the whole list,
// and stay that way while records are set, appended and removed.
//
// Answers are exactly those of the plain walk from the head (a line matches
// when it contains the owner text and the key text, anywhere; the first line
// wins), odd cases included: an owner text inside another owner, inside a key
// or inside a value, and a key text inside another key.
//
// How: each line gets a sequence number that grows with every append, so list
// order is sequence order and removing a line renumbers nothing. The lines
// that contain a query's owner text are
//   - the lines of every distinct owner field (text before the first TAB)
//     that contains it, found through 4-character grams of the owner fields,
//   - plus the lines whose text after the first TAB contains it, found
//     through the 4-character grams of those texts that start at an even
//     place: every occurrence of a text one character longer than a gram
//     holds one of them (an owner text without TAB cannot straddle the
//     first TAB).
// Gram hits are candidates only: each one is checked against the line itself.
// The text from the first TAB on (the rest) repeats from item to item (the
// same key and value): a build indexes a rest's grams once, on the first
// line that has it, and keeps the lines after it that have it too (those a
// small table of the rests seen last finds) as a list beside it. Until a
// line is removed or replaced, what the first line's rest holds, all of
// them hold; after that each of them is checked itself.
// The grams go into hash buckets; the owners of each owner gram bucket, the
// lines of each owner and the lines of each rest gram bucket are lists of
// numbers (StepLists.h): flat arrays made at a rebuild, in a counting pass
// and a filling pass, and small maps of the entries made since. A bucket
// shared by two grams only adds candidates. Entries of removed or changed
// lines stay until a rebuild, which comes when they and the later entries
// outnumber half the flat ones. The line sets of the owner texts asked last
// are kept and updated by each change, so the nineteen lookups of one item,
// or the catalog-wide defaults asked for every item, are found once. Owner
// texts that are empty, hold a TAB or are shorter than a gram and a
// character are answered by a walk over the list (kept the same way).
//
// The lines are held in their narrow form (platform/NarrowList.h), and so
// are the owner fields, the grams (of bytes) and the kept texts: a text
// occurs in a line exactly when its narrow form occurs in the line's, so
// every search runs on bytes and only the lines handed out are widened.
#include "catalog/StepLists.h"
#include "platform/NarrowList.h"
#include "platform/StringList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {
// How the key text must stand in a line.
enum class KeyMatch
{
    Anywhere,   // the key text occurs somewhere in the line
    Field,      // the line's key field (third TAB field) equals the key text
    Fields      // as Field, and the owner field (before the first TAB) equals the owner text
};
constexpr std::size_t npos = static_cast<std::size_t>(-1);
} // namespace records

class RecordList
{
public:
    using const_iterator = NarrowList::const_iterator;

    RecordList() = default;
    // Takes the lines and builds the index in one pass.
    explicit RecordList(NarrowList lines);
    explicit RecordList(const StringList& lines);
    RecordList(std::initializer_list<wxString> lines);
    RecordList& operator=(NarrowList lines);
    RecordList& operator=(const StringList& lines);
    RecordList& operator=(std::initializer_list<wxString> lines);

    // ---- Reading, as a list: each line handed out is a wide copy.
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    wxString operator[](std::size_t i) const { return m_lines[i]; }
    wxString front() const { return m_lines.front(); }
    wxString back() const { return m_lines.back(); }
    const_iterator begin() const { return m_lines.begin(); }
    const_iterator end() const { return m_lines.end(); }
    // Line i's narrow form, good until the list changes.
    std::string_view Narrow(std::size_t i) const { return m_lines.Narrow(i); }
    const NarrowList& Lines() const { return m_lines; }
    bool operator==(const RecordList& other) const { return m_lines == other.m_lines; }
    bool operator==(const StringList& other) const { return m_lines == other; }

    // ---- Changing
    void push_back(const wxString& line);
    // Appends a line given in its narrow form.
    void PushNarrow(std::string_view line);
    void reserve(std::size_t n);
    void clear();
    // Replaces line i in place.
    void Replace(std::size_t i, const wxString& line);
    // Removes line i; the lines after it move up.
    void Erase(std::size_t i);
    // Removes every line that contains the text; returns how many went.
    std::size_t RemoveContaining(const wxString& text);
    // Removes the lines at the positions given (ascending, each once) in one
    // pass over the lines after the first of them.
    void EraseLines(const std::vector<std::size_t>& positions);
    // EraseLines, then the lines (narrow form) appended in order.
    void EraseLinesAndAppend(const std::vector<std::size_t>& positions, const std::vector<std::string>& lines);

    // Positions of the lines whose owner field (the text before the first
    // TAB, which the line must have) is exactly the text, ascending.
    std::vector<std::size_t> LinesOwnedBy(const wxString& owner) const;
    // Hands the lines out and leaves the list empty.
    NarrowList TakeLines();

    // ---- Lookups (texts as stored: see records::OneLine)
    // Index of the first line holding both texts, npos when none.
    std::size_t Find(const wxString& owner, const wxString& key,
                     records::KeyMatch match = records::KeyMatch::Anywhere) const;
    // Index of the first line that contains the text, npos when none.
    std::size_t FindContaining(const wxString& text) const;

private:
    using Seqs = std::vector<std::uint32_t>;
    static constexpr std::uint32_t kNoOwner = UINT32_MAX;
    struct Kept
    {
        std::string text;
        Seqs lines;   // ascending: every line that contains the text
        std::uint64_t used = 0;
    };

    void Rebuild();
    // Rebuilds once the stale and later entries outweigh the flat ones.
    void CleanIndex();
    // Removes the lines of the sequence numbers (ascending, all present).
    void EraseSeqs(const Seqs& doomed);
    void IndexLine(std::uint32_t seq, std::string_view line);
    void IndexRest(std::uint32_t seq, std::string_view line);
    void UnindexLine(std::string_view line);
    // The entries a line's rest made, counted as stale once it changes.
    static std::size_t UnindexedRest(std::string_view line);
    // The owner's id, kNoOwner for an owner not seen.
    std::uint32_t FindOwner(std::string_view owner) const;
    std::uint32_t FindOwner(std::string_view owner, std::size_t hash) const;
    // The owner's id, a new one for an owner not seen before; a new owner's
    // grams are indexed when `grams` says so (else by the caller's rebuild).
    std::uint32_t OwnerId(std::string_view owner, bool grams);
    std::string_view OwnerText(std::uint32_t id) const;
    // The owner's lines that are still its own, ascending.
    Seqs OwnLines(std::uint32_t id) const;
    std::size_t PositionOf(std::uint32_t seq) const;
    // Every line that contains the text (no TAB, long enough for the grams).
    Seqs Containing(std::string_view text) const;
    // Gives out the line and those that shared its rest at the build, each
    // that holds the text after its owner field.
    template<class Out>
    void RestsHolding(std::uint32_t seq, std::string_view text, Out out) const;
    const Seqs& KeptLines(std::string_view text) const;
    void UpdateKept(std::uint32_t seq, std::string_view oldLine, std::string_view newLine);

    NarrowList m_lines;
    // The sequence number of each line, ascending. Until a line is removed
    // after a rebuild each line's number is its position: the numbers are
    // not held then (Plain), and are written out (Number) at the first
    // removal.
    Seqs m_seq;
    std::uint32_t m_nextSeq = 0;
    bool Plain() const { return m_seq.empty() && m_nextSeq == m_lines.size(); }
    std::uint32_t SeqAt(std::size_t i) const { return Plain() ? static_cast<std::uint32_t>(i) : m_seq[i]; }
    void Number();

    std::string_view Line(std::size_t i) const { return m_lines.Narrow(i); }

    // Owners: their texts one after another (owner i's ends at m_ownerEnd[i]),
    // found by text through an open hash table of ids plus one (0: free).
    std::string m_ownerBytes;
    std::vector<std::uint32_t> m_ownerEnd;
    std::vector<std::uint32_t> m_ownerSlots;
    std::uint32_t m_lastOwner = kNoOwner;   // the owner indexed last
    static constexpr unsigned kFewestBits = 10;
    unsigned m_ownerGramBits = kFewestBits;
    StepLists m_ownerGrams;   // owner gram bucket -> owner ids
    StepLists m_ownerLines;   // owner id -> lines
    unsigned m_restBits = kFewestBits;
    StepLists m_restLines;    // rest gram bucket -> lines
    // The first line of each rest that lines of the last build share,
    // ascending, and (by its place here) the others of that rest.
    Seqs m_sharedFirst;
    StepLists m_sharedLines;
    // No line was removed or replaced since the build.
    bool m_restsAsBuilt = true;
    // The rest gram entries the lines would have made had each its own, and
    // the owner entries: the measure of the index that CleanIndex weighs
    // the stale and later entries against.
    std::size_t m_builtEntries = 0;
    std::size_t m_staleEntries = 0;

    mutable std::vector<Kept> m_kept;
    mutable std::uint64_t m_clock = 0;
};

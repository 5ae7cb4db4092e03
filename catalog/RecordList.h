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
//     through 4-character grams of those texts (an owner text without TAB
//     cannot straddle the first TAB).
// Gram hits are candidates only: each one is checked against the line itself.
// The grams after the owner field go into hash buckets: the lines of the last
// rebuild lie in one flat array per bucket, each line number coded as its
// step from the one before in as few bytes as it needs, built in a counting
// pass and a filling pass; lines appended or changed since go into
// a small map beside it. A bucket shared by two grams only adds candidates.
// Entries of removed or changed lines are cleaned lazily, by a rebuild when
// they and the later entries outnumber half the flat ones. The line sets of the owner texts
// asked last are kept and updated by each change, so the nineteen lookups of
// one item, or the catalog-wide defaults asked for every item, are found once.
// Owner texts that are empty, hold a TAB or are shorter than a gram are
// answered by a walk over the list (kept the same way).
//
// The lines are held in their narrow form (platform/NarrowText.h), and so
// are the owner fields, the grams (of bytes) and the kept texts: a text
// occurs in a line exactly when its narrow form occurs in the line's, so
// every search runs on bytes and only the lines handed out are widened.
#include "platform/NarrowList.h"
#include "platform/StringList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // Line i's narrow form.
    const std::string& Narrow(std::size_t i) const { return m_lines.Narrow(i); }
    const NarrowList& Lines() const { return m_lines; }
    bool operator==(const RecordList& other) const { return m_lines == other.m_lines; }
    bool operator==(const StringList& other) const { return m_lines == other; }

    // ---- Changing
    void push_back(const wxString& line);
    // Appends a line given in its narrow form.
    void PushNarrow(std::string line);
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
    static constexpr unsigned kFewestRestBits = 12;
    struct Owner
    {
        std::string text;
        Seqs lines;   // ascending
    };
    struct Kept
    {
        std::string text;
        Seqs lines;   // ascending: every line that contains the text
        std::uint64_t used = 0;
    };

    void Rebuild();
    // Removes the lines of the sequence numbers (ascending, all present).
    void EraseSeqs(const Seqs& doomed);
    void IndexLine(std::uint32_t seq, std::string_view line);
    // The owner's id, a new one for an owner not seen before.
    std::uint32_t OwnerId(std::string_view owner);
    // Indexes the owner field; returns where it ends.
    std::size_t IndexOwner(std::uint32_t seq, std::string_view line);
    void UnindexLine(std::uint32_t seq, std::string_view line);
    void IndexRest(std::uint32_t seq, std::string_view rest);
    void RebuildRestGrams();
    // Rebuilds the rest buckets once the stale and later entries outweigh them.
    void CleanGrams();
    std::uint32_t Bucket(std::uint64_t gram) const;
    std::size_t PositionOf(std::uint32_t seq) const;
    // Every line that contains the text (no TAB, at least one gram long).
    Seqs Containing(std::string_view text) const;
    const Seqs& KeptLines(std::string_view text) const;
    void UpdateKept(std::uint32_t seq, std::string_view oldLine, std::string_view newLine);

    NarrowList m_lines;
    Seqs m_seq;               // sequence number of each line, ascending
    std::uint32_t m_nextSeq = 0;

    const std::string& Line(std::size_t i) const { return m_lines.Narrow(i); }
    std::vector<std::string>& Bytes() { return m_lines.NarrowLines(); }

    std::unordered_map<std::string, std::uint32_t> m_ownerIds;
    std::vector<Owner> m_owners;
    std::uint32_t m_lastOwner = 0;   // the owner indexed last
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_ownerGrams;   // owner ids
    // Rest buckets: bucket b's lines of the last rebuild are coded in
    // m_restSeqs[m_restStart[b] .. m_restStart[b + 1]), ascending, each as
    // its step from the one before in one to five bytes.
    unsigned m_restBits = kFewestRestBits;
    std::vector<std::uint32_t> m_restStart = std::vector<std::uint32_t>((std::size_t(1) << kFewestRestBits) + 1);
    std::vector<std::uint8_t> m_restSeqs;
    std::size_t m_restEntries = 0;   // lines in the buckets at the rebuild
    std::unordered_map<std::uint32_t, Seqs> m_restAdded;   // since the rebuild
    std::size_t m_restAddedEntries = 0;
    std::size_t m_staleEntries = 0;

    mutable std::vector<Kept> m_kept;
    mutable std::uint64_t m_clock = 0;
};

/*
 * Builds, cuts up, searches and reorders TAB-separated item record lines, and asks the file system
 * about the files they name. The plain functions walk a list at each call; the index classes use
 * hashes, gram buckets and bit masks to narrow down which lines need a look at their text. The
 * indexes hold positions in a list that changes outside them, so they must keep step with it:
 * NameLineIndex catches up at each look-up, ItemLineIndex is told through Appended and Removed,
 * and ListedKeys compares the size and last entry first.
 */
#include "catalog/ItemRecords.h"
#include "platform/PathUtil.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <ctime>
#include <string_view>
#include <sys/stat.h>

namespace itemrec {

namespace {
// Every field of every item added is asked: one plain pass over the text.
bool NeedsCleaning(const wxString& text)
{
    for (wchar_t c : text.ToStdWstring())
        if (c == L'\t' || c == L'\r' || c == L'\n')
            return true;
    return false;
}

// Appends the field as CleanField gives it, without a copy of a field that
// needs no cleaning (nearly every one).
void AppendCleanField(wxString& out, const wxString& text)
{
    if (NeedsCleaning(text))
        out += CleanField(text);
    else
        out += text;
}
} // namespace

bool IsCleanField(const wxString& text) { return !NeedsCleaning(text); }

wxString CleanField(const wxString& text)
{
    if (!NeedsCleaning(text))
        return text;
    wxString out = text;
    // The pair goes first so that a CR LF becomes one blank; replaced singly it would leave two.
    out.Replace("\r\n", " ");
    out.Replace("\r", " ");
    out.Replace("\n", " ");
    out.Replace("\t", " ");
    return out;
}

// Text with nothing to clean is assigned straight to out, which saves the copy CleanField would
// return.
void AssignCleanField(wxString& out, const wxString& text)
{
    if (NeedsCleaning(text))
        out = CleanField(text);
    else
        out = text;
}

wxString BuildRecordLine(const wxString& category, const wxString& subcategory,
                         const wxString& path, const wxString& label,
                         const wxString& keywords, const wxString& description)
{
    // Room for the whole line at once (cleaning only shortens a field).
    wxString line;
    // The 6 stands for five TABs and the closing line feed.
    line.reserve(category.length() + subcategory.length() + path.length() + keywords.length() +
                 description.length() + label.length() + 6);
    // These three go in as given, so the caller must pass them without TABs or line ends: a TAB
    // here would shift every field after it. IsCleanField can tell beforehand.
    for (const wxString* field : {&category, &subcategory, &path}) {
        line += *field;
        line += L'\t';
    }
    AppendCleanField(line, keywords);
    line += L'\t';
    AppendCleanField(line, description);
    line += L'\t';
    AppendCleanField(line, label);
    line += L'\n';
    return line;
}

// Fields count from 0. In "a TAB b TAB c", n = 1 moves start to 2 and returns "b"; n = 3 runs out
// of TABs and gives an empty text, just as an empty field does.
wxString GetRecordField(const wxString& record, int n)
{
    if (record.empty() || n < 0)
        return wxString();
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        size_t tab = record.find('\t', start);
        if (tab == wxString::npos)
            return wxString();
        start = tab + 1;
    }
    size_t end = record.find('\t', start);
    // The last field has no TAB after it and keeps the record's line feed, which ItemFieldOf takes
    // off.
    return end == wxString::npos ? record.substr(start) : record.substr(start, end - start);
}

// SplitItemKey takes this key apart again as long as the category and sub-category hold no TAB;
// the path may hold one, since it is everything after the second.
wxString MakeTreeKey(const wxString& category, const wxString& subcategory, const wxString& path)
{
    wxString key;
    key.reserve(category.length() + subcategory.length() + path.length() + 2);
    key += category;
    key += L'\t';
    key += subcategory;
    key += L'\t';
    key += path;
    return key;
}

// Parts the key does not reach stay empty: no TAB means a category alone, one TAB a category and
// sub-category.
KeyParts SplitItemKey(const wxString& key)
{
    KeyParts p;
    size_t t1 = key.find('\t');
    if (t1 == wxString::npos) {
        p.category = key;
        return p;
    }
    p.category = key.substr(0, t1);
    size_t t2 = key.find('\t', t1 + 1);
    if (t2 == wxString::npos) {
        p.subcategory = key.substr(t1 + 1);
        return p;
    }
    p.subcategory = key.substr(t1 + 1, t2 - t1 - 1);
    p.path = key.substr(t2 + 1);
    return p;
}

// after is the last position left out: 0 starts at the second character, a negative value searches
// the whole line. A start equal to the length is let through, so an empty text is still found
// there.
bool ContainsAfter(const wxString& line, const wxString& text, int after)
{
    size_t from = after < 0 ? 0 : static_cast<size_t>(after) + 1;
    if (from > line.length())
        return false;
    return line.find(text, from) != wxString::npos;
}

int FindLine(const StringList& lines, const wxString& text)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != wxString::npos)
            return static_cast<int>(i);
    return -1;
}

// The prefix may stand anywhere in the line, and the name need not follow it: only the position
// after limits where the name is looked for.
int FindLineWithName(const StringList& lines, const wxString& prefix, const wxString& name, int after)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString& line = lines[i];
        if (line.find(prefix) != wxString::npos && ContainsAfter(line, name, after))
            return static_cast<int>(i);
    }
    return -1;
}

namespace {
size_t TextHash(std::wstring_view text) { return std::hash<std::wstring_view>{}(text); }

// A hash that can be carried on over texts given in pieces: the text
// "c TAB s" hashes alike whole or as c, TAB and s.
constexpr std::uint64_t kKeySeed = 0xcbf29ce484222325ull;
// Passing an earlier result as hash carries on from it. Find does so with category, TAB and
// sub-category and needs no joined text for its folder look-up.
std::uint64_t KeyHash(std::wstring_view text, std::uint64_t hash = kKeySeed)
{
    for (wchar_t c : text)
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 0x100000001b3ull;
    return hash;
}

// Each three characters in a row set one of 256 bits. Two were too few: the
// names of many items differ only in their digits, and every pair of
// digits stands in some other item's path or number.
std::array<std::uint64_t, 4> GramBitsOf(std::wstring_view text)
{
    // Shifts of 42 and 21 give each character 21 bits of its own, enough for any Unicode code
    // point, so different triples make different pieces. The top eight bits of the product choose
    // the bit: 130 is bit 2 of word 2. A text under three characters sets none and therefore rules
    // no line out.
    std::array<std::uint64_t, 4> bits{};
    for (size_t i = 2; i < text.size(); ++i) {
        const std::uint64_t piece = (std::uint64_t(std::uint32_t(text[i - 2])) << 42) ^
                                    (std::uint64_t(std::uint32_t(text[i - 1])) << 21) ^ std::uint32_t(text[i]);
        const unsigned bit = unsigned((piece * 0x9E3779B97F4A7C15ull) >> 56);
        bits[bit / 64] |= 1ull << (bit % 64);
    }
    return bits;
}

// A later field's text sets three bits of the table, each taken from its own
// part of the text's hash: a sub-category whose three bits are all set may
// stand there. A false alarm costs a plain scan, never a wrong answer; with
// one bit a text it never met hit a set one once in a few thousand fields,
// and its look-ups then walked every line.
constexpr int kFieldBits = 3;
constexpr unsigned kFieldBitShift = 20;

template<class Each>
void ForEachFieldBit(std::wstring_view text, size_t bits, Each each)
{
    // The hash is shifted by 0, 20 and 40. CatchUp sets bits and Find tests them through this one
    // function, and both must pass the same table size or set bits would be missed.
    const std::uint64_t hash = TextHash(text);
    for (int k = 0; k < kFieldBits; ++k)
        each(static_cast<size_t>(hash >> (kFieldBitShift * unsigned(k))) % bits);
}

// A line that holds the name has all of the name's grams, so one missing bit proves the name
// absent. All bits present proves nothing; the text itself must then be searched.
bool HoldsAllBits(const std::array<std::uint64_t, 4>& line, const std::array<std::uint64_t, 4>& name)
{
    for (size_t i = 0; i < line.size(); ++i)
        if ((line[i] & name[i]) != name[i])
            return false;
    return true;
}

bool EndsWith(std::wstring_view text, std::wstring_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
} // namespace

// Indexes the lines from m_indexed up to count and leaves earlier ones alone, so repeated look-ups
// pay only for new lines. Lines already indexed are not read again unless the list has become
// shorter than the indexed part.
void NameLineIndex::CatchUp(std::size_t count)
{
    const size_t bits = m_laterFields.size() * 64;
    // The list was cut or replaced under the index: start again.
    if (LineCount() < m_indexed) {
        m_groups.clear();
        m_byKey.clear();
        m_bySecond.clear();
        m_folders.clear();
        std::fill(m_laterFields.begin(), m_laterFields.end(), 0ull);
        m_grams.clear();
        m_nextInGroup.clear();
        m_indexed = 0;
    }
    // A list reserved for the lines to come has its bits reserved with it.
    m_grams.reserve(std::max(m_lines ? m_lines->capacity() : 0, LineCount()));
    m_nextInGroup.reserve(m_grams.capacity());
    for (const size_t end = std::min(count, LineCount()); m_indexed < end; ++m_indexed) {
        const std::wstring_view line = Line(m_indexed);
        // Both vectors get an entry for every line, before the checks below can skip it, because
        // they are addressed by line number.
        m_grams.push_back(GramBitsOf(line));
        m_nextInGroup.push_back(-1);
        // A line with fewer than two TABs joins no group: it cannot hold "category TAB
        // sub-category TAB".
        const size_t tab0 = line.find(L'\t');
        if (tab0 == std::wstring_view::npos)
            continue;
        size_t tab1 = line.find(L'\t', tab0 + 1);
        if (tab1 == std::wstring_view::npos)
            continue;  // the second field has no TAB after it
        const std::wstring_view key = line.substr(0, tab1);
        std::vector<unsigned>& same = m_byKey[KeyHash(key)];
        // Different keys can share a hash, so the key's text decides which group is meant.
        auto it = std::find_if(same.begin(), same.end(), [&](unsigned g) { return m_groups[g].key == key; });
        const int number = static_cast<int>(m_indexed);
        if (it != same.end()) {
            Group& group = m_groups[*it];
            m_nextInGroup[static_cast<size_t>(group.last)] = number;
            group.last = number;
        } else {
            const unsigned made = static_cast<unsigned>(m_groups.size());
            m_groups.push_back(Group{std::wstring(key), tab0, number, number});
            same.push_back(made);
            // Filed under the sub-category alone as well, because Find also needs groups whose
            // first field only ends with the category asked for.
            m_bySecond[KeyHash(m_groups.back().Second())].push_back(made);
        }
        // Notes each field from the third on that has a TAB after it, since a prefix could end
        // there too. The last field has none after it and is left out.
        for (size_t start = tab1 + 1, tab; (tab = line.find(L'\t', start)) != std::wstring_view::npos; start = tab + 1) {
            ForEachFieldBit(line.substr(start, tab - start), bits,
                            [this](size_t bit) { m_laterFields[bit / 64] |= 1ull << (bit % 64); });
        }
    }
}

// Gives the first line below count that holds "category TAB sub-category TAB" anywhere and the
// name past position after, the answer FindLineWithName gets by walking. It takes one of three
// ways: a plain walk, one group's chain, or several chains merged.
int NameLineIndex::Find(std::wstring_view cat, std::wstring_view sub, std::wstring_view name, int after,
                        std::size_t count)
{
    CatchUp(count);
    count = std::min(count, LineCount());
    // Stays true only if all the bits of the sub-category are set; a single clear bit proves that
    // no later field seen so far equals it.
    bool laterField = true;
    ForEachFieldBit(sub, m_laterFields.size() * 64,
                    [&](size_t bit) { laterField = laterField && ((m_laterFields[bit / 64] >> (bit % 64)) & 1ull); });
    const size_t from = after < 0 ? 0 : static_cast<size_t>(after) + 1;
    const auto holdsName = [&](size_t i) {
        const std::wstring_view line = Line(i);
        return from <= line.size() && line.find(name, from) != std::wstring_view::npos;
    };
    // Groups know only the first two fields. A TAB inside either text, or a later field that may
    // equal the sub-category, means the prefix could stand where no group shows it, so every line
    // is walked.
    if (cat.find(L'\t') != std::wstring_view::npos || sub.find(L'\t') != std::wstring_view::npos || laterField) {
        std::wstring prefix;
        prefix.append(cat).append(1, L'\t').append(sub).append(1, L'\t');
        for (size_t i = 0; i < count; ++i)
            if (Line(i).find(prefix) != std::wstring_view::npos && holdsName(i))
                return static_cast<int>(i);
        return -1;
    }
    // The groups that fit a category and sub-category are remembered between calls. The texts are
    // compared too, as two pairs may share a hash.
    std::vector<Folder>& folders = m_folders[KeyHash(sub, KeyHash(L"\t", KeyHash(cat)))];
    auto folder = std::find_if(folders.begin(), folders.end(),
                               [&](const Folder& f) { return f.category == cat && f.subcategory == sub; });
    if (folder == folders.end())
        folder = folders.insert(folders.end(), Folder{std::wstring(cat), std::wstring(sub), {}, 0, 0});
    // made is the group count at the last update, so an equal count means nothing new. seen marks
    // how far the sub-category's list has been read, and each group is tested once. Both stay
    // valid because CatchUp clears folders and groups together.
    if (folder->made != m_groups.size()) {
        // Groups made since: those of this sub-category whose first field
        // ends with the category hold the prefix.
        const auto made = m_bySecond.find(KeyHash(sub));
        if (made != m_bySecond.end())
            for (; folder->seen < made->second.size(); ++folder->seen) {
                const Group& g = m_groups[made->second[folder->seen]];
                // The prefix may begin inside the first field: category "Rings" also fits a line
                // starting ":Rings", as a text search would find it.
                if (g.Second() == sub && EndsWith(g.First(), cat))
                    folder->groups.push_back(made->second[folder->seen]);
            }
        folder->made = m_groups.size();
    }
    if (folder->groups.empty())
        return -1;
    const GramBits nameBits = GramBitsOf(name);
    const auto holds = [&](int i) {
        // The cheap bit test goes first and spares most searches through a line that lacks the
        // name.
        return HoldsAllBits(m_grams[static_cast<size_t>(i)], nameBits) && holdsName(static_cast<size_t>(i));
    };
    // One chain is already in list order, so its first hit is the answer. The walk stops at count
    // because an earlier call may have indexed lines beyond it.
    if (folder->groups.size() == 1) {
        for (int i = m_groups[folder->groups.front()].first; i >= 0 && static_cast<size_t>(i) < count;
             i = m_nextInGroup[static_cast<size_t>(i)])
            if (holds(i))
                return i;
        return -1;
    }
    // Each chain ascends but they can interleave: 2, 9 and 5, 6 become 2, 5, 6, 9, so that the
    // first hit is the lowest line.
    std::vector<int> merged;
    for (unsigned g : folder->groups)
        for (int i = m_groups[g].first; i >= 0 && static_cast<size_t>(i) < count;
             i = m_nextInGroup[static_cast<size_t>(i)])
            merged.push_back(i);
    std::sort(merged.begin(), merged.end());
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    for (int i : merged)
        if (holds(i))
            return i;
    return -1;
}


std::size_t LineGrams::Bucket(std::wstring_view gram)
{
    // Every bit of every character counts: shifted together into one word,
    // the first character kept only its lowest bit, and grams such as
    // "1006" and "3006" shared a bucket.
    std::uint64_t h = 0;
    for (wchar_t c : gram)
        h = (h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(c))) * 0x9E3779B97F4A7C15ull;
    // Multiplying carries differences upwards, so the top bits are the best mixed; keeping
    // kBucketBits of them gives a number below two to that power.
    return static_cast<std::size_t>(h >> (64 - kBucketBits));
}

// Lines must come in by rising number: the test against the last entry then keeps a line from
// entering a bucket twice, and each bucket stays sorted. A line shorter than kGram enters none.
void LineGrams::Add(std::vector<std::vector<unsigned>>& buckets, unsigned number, std::wstring_view line)
{
    for (std::size_t p = 0; p + kGram <= line.size(); ++p) {
        std::vector<unsigned>& bucket = buckets[Bucket(line.substr(p, kGram))];
        if (bucket.empty() || bucket.back() != number)
            bucket.push_back(number);
    }
}

// A line that holds all the texts is in the bucket of every one of their grams, so the smallest
// bucket misses none. It may hold others as well, and the caller must check the text. Null means
// no text was kGram long, not that no line fits.
const std::vector<unsigned>* LineGrams::Fewest(const std::vector<std::vector<unsigned>>& buckets,
                                               std::initializer_list<std::wstring_view> texts)
{
    const std::vector<unsigned>* fewest = nullptr;
    for (std::wstring_view text : texts)
        for (std::size_t p = 0; p + kGram <= text.size(); ++p) {
            const std::vector<unsigned>& bucket = buckets[Bucket(text.substr(p, kGram))];
            if (!fewest || bucket.size() < fewest->size())
                fewest = &bucket;
        }
    return fewest;
}

LineGrams::LineGrams(const StringList& lines) : m_start(kBuckets + 1, 0)
{
    // A counting pass and a filling pass into one array; a line goes into a
    // bucket once however many of its grams fall there.
    std::vector<unsigned> last(kBuckets, ~0u);
    auto eachBucket = [&](auto&& take) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::wstring_view line = lines[i].ToStdWstring();
            const unsigned at = static_cast<unsigned>(i);
            for (std::size_t p = 0; p + kGram <= line.size(); ++p) {
                const std::size_t b = Bucket(line.substr(p, kGram));
                if (last[b] != at) {
                    last[b] = at;
                    take(b, at);
                }
            }
        }
    };
    // Counting one place up makes m_start[b] the beginning of bucket b after the running sum:
    // sizes 2, 0, 3 give 0, 2, 2, 5.
    eachBucket([this](std::size_t b, unsigned) { ++m_start[b + 1]; });
    for (std::size_t b = 0; b < kBuckets; ++b)
        m_start[b + 1] += m_start[b];
    m_lines.resize(m_start[kBuckets]);
    // A moving copy of the starts, so that m_start itself keeps the bounds Candidates reads.
    std::vector<unsigned> next(m_start.begin(), m_start.end() - 1);
    // Without this reset a bucket whose one line is still noted from the counting pass would be
    // skipped and its place left unfilled.
    std::fill(last.begin(), last.end(), ~0u);
    eachBucket([&](std::size_t b, unsigned at) { m_lines[next[b]++] = at; });
}

// nullopt means no text was long enough to narrow the search, so all lines remain possible; an
// empty span means no line fits. The span points into m_lines and must not outlive this object.
std::optional<std::span<const unsigned>> LineGrams::Candidates(std::initializer_list<std::wstring_view> texts) const
{
    std::optional<std::size_t> fewest;
    auto size = [this](std::size_t b) { return m_start[b + 1] - m_start[b]; };
    for (std::wstring_view text : texts)
        for (std::size_t p = 0; p + kGram <= text.size(); ++p) {
            const std::size_t b = Bucket(text.substr(p, kGram));
            if (!fewest || size(b) < size(*fewest))
                fewest = b;
        }
    if (!fewest)
        return std::nullopt;
    return std::span<const unsigned>(m_lines.data() + m_start[*fewest], size(*fewest));
}

LiveCounts::LiveCounts(std::size_t entries) : m_gone(entries, 0), m_tree(entries + 1, 0), m_count(int(entries))
{
    // All there: node i counts the entries (i - lowbit(i), i].
    for (std::size_t i = 1; i < m_tree.size(); ++i)
        m_tree[i] = int(i & (~i + 1));
}

void LiveCounts::Append()
{
    m_gone.push_back(0);
    const std::size_t i = m_gone.size();
    // The new node covers the last lowbit(i) entries: the difference counts the older ones still
    // there, and 1 is the new entry. For i = 4 that is 1 + Before(3) - Before(0).
    m_tree.push_back(1 + Before(i - 1) - Before(i - (i & (~i + 1))));
    ++m_count;
}

// An entry that is not there gives false and changes nothing, so no entry is counted off twice.
bool LiveCounts::Drop(std::size_t at)
{
    if (!There(at))
        return false;
    m_gone[at] = 1;
    --m_count;
    // Climbs through every node that covers the entry: of 8 entries, dropping position 2 takes one
    // from nodes 3, 4 and 8.
    for (std::size_t i = at + 1; i < m_tree.size(); i += i & (~i + 1))
        --m_tree[i];
    return true;
}

// Counts the entries still there at positions below at; a position past the end counts them all.
// Before(6) adds node 6, which covers two entries, and node 4, which covers the first four.
int LiveCounts::Before(std::size_t at) const
{
    int sum = 0;
    for (std::size_t i = std::min(at, m_gone.size()); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

// Finds the position of the k-th entry still there, k from 0; a k out of range gives the number of
// entries, gone ones included.
std::size_t LiveCounts::Nth(int k) const
{
    if (k < 0 || k >= m_count)
        return m_gone.size();
    std::size_t at = 0, step = 1;
    while (step * 2 < m_tree.size())
        step *= 2;
    // Goes down by halving steps, skipping a block when it holds no more than k entries. With four
    // entries and position 1 gone, k = 1: node 4 holds 3, too many; node 2 holds 1 and is skipped,
    // leaving k = 0; node 3 holds 1, so the answer is position 2.
    for (; step > 0; step /= 2)
        if (at + step < m_tree.size() && m_tree[at + step] <= k) {
            at += step;
            k -= m_tree[at];
        }
    return at;
}

// Every line gets a number that rises and is not given out again; the buckets store numbers, and
// m_live maps them to positions. With linesStay a removed line keeps its place and m_stay only
// notes it as gone.
ItemLineIndex::ItemLineIndex(const StringList& lines, bool linesStay)
    : m_lines(lines), m_buckets(LineGrams::kBuckets)
{
    if (linesStay)
        m_stay.emplace(lines.size());
    m_live.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_live.push_back(m_next);
        LineGrams::Add(m_buckets, m_next++, lines[i].ToStdWstring());
    }
}

// Call it once for each line, right after it was added, since it reads the last line. The new
// number is the highest yet, which keeps m_live and the buckets sorted.
void ItemLineIndex::Appended()
{
    if (m_lines.empty())
        return;
    m_live.push_back(m_next);
    LineGrams::Add(m_buckets, m_next++, m_lines.back().ToStdWstring());
    if (m_stay)
        m_stay->Append();
}

// line is the position where the line stood. The buckets keep its number, and Position answers -1
// for it from then on.
void ItemLineIndex::Removed(std::size_t line)
{
    // Lines that stay keep their numbers, which are then their positions.
    if (m_stay)
        m_stay->Drop(line);
    else if (line < m_live.size())
        m_live.erase(m_live.begin() + static_cast<std::ptrdiff_t>(line));
}

// These are line numbers, not positions, and may include removed lines: pass each through Position
// before using it.
const std::vector<unsigned>* ItemLineIndex::Candidates(std::initializer_list<std::wstring_view> texts) const
{
    return LineGrams::Fewest(m_buckets, texts);
}

// m_live ascends, so a binary search finds the number. After position 1 of numbers 0, 1, 2 is
// removed, m_live is 0, 2: number 2 is at position 1 and number 1 gives -1.
int ItemLineIndex::Position(unsigned number) const
{
    const auto it = std::lower_bound(m_live.begin(), m_live.end(), number);
    if (it == m_live.end() || *it != number)
        return -1;
    const std::size_t at = std::size_t(it - m_live.begin());
    return !m_stay || m_stay->There(at) ? static_cast<int>(at) : -1;
}

ListedKeys::ListedKeys(Hash hash) : m_hash(hash) {}

std::uint64_t ListedKeys::HashOf(const wxString& text) const
{
    const std::wstring_view view = text.ToStdWstring();
    return m_hash ? m_hash(view) : std::hash<std::wstring_view>{}(view);
}

// Probes onward from the hash's own place until it meets the hash or a free slot. The mask needs a
// table size that is a power of two, and the loop needs a free slot to end. Slots whose count fell
// to 0 stay taken, so probes for other hashes do not stop short.
ListedKeys::Slot* ListedKeys::Find(std::uint64_t hash)
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = std::size_t(hash) & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (!slot.taken)
            return nullptr;
        if (slot.hash == hash)
            return &slot;
    }
}

// Growing moves every slot, so a reference returned earlier does not outlast a call that enlarges
// the table.
ListedKeys::Slot& ListedKeys::SlotOf(std::uint64_t hash)
{
    if (Slot* known = Find(hash))
        return *known;
    // At most half full, so a probe ends soon.
    if ((m_taken + 1) * 2 > m_slots.size()) {
        // After the swap old holds the former slots and m_slots the larger empty table. Each taken
        // slot is placed anew because the mask has changed.
        std::vector<Slot> old(std::max<std::size_t>(16, m_slots.size() * 2));
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot& slot : old)
            if (slot.taken) {
                std::size_t i = std::size_t(slot.hash) & mask;
                while (m_slots[i].taken)
                    i = (i + 1) & mask;
                m_slots[i] = slot;
            }
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = std::size_t(hash) & mask;
    while (m_slots[i].taken)
        i = (i + 1) & mask;
    m_slots[i].taken = true;
    m_slots[i].hash = hash;
    ++m_taken;
    return m_slots[i];
}

// The witness is a remembered position of an entry with this hash. Removals shift positions, so it
// is checked and, if it no longer fits, searched for and stored again. besides leaves out the
// entry Count is adding, which would otherwise be compared with itself.
bool ListedKeys::FindWitness(Slot& slot, std::size_t besides) const
{
    const std::size_t w = slot.witness;
    if (w != besides && w < m_hashes.size() && m_hashes[w] == slot.hash)
        return true;
    for (std::size_t i = 0; i < m_hashes.size(); ++i)
        if (i != besides && m_hashes[i] == slot.hash) {
            slot.witness = i;
            return true;
        }
    return false;
}

// Needs the entry in both list and m_hashes. mixed says that different texts may share the hash;
// it is cleared only when the slot starts again from count 0 or Sync rebuilds, and in the meantime
// costs no more than a scan.
void ListedKeys::Count(const StringList& list, std::size_t at)
{
    Slot& slot = SlotOf(m_hashes[at]);
    if (slot.count == 0) {
        slot.witness = at;
        slot.mixed = false;
    } else if (!slot.mixed && (!FindWitness(slot, at) || list[slot.witness] != list[at])) {
        slot.mixed = true;
    }
    ++slot.count;
}

// Gives the position of the first entry equal to key, or list.size() when there is none.
std::size_t ListedKeys::PositionOf(const StringList& list, const wxString& key, std::uint64_t hash)
{
    Slot* slot = Find(hash);
    if (!slot || slot->count <= 0)
        return list.size();
    if (!slot->mixed) {
        // One text has this hash: the first entry of the hash is its first.
        if (!FindWitness(*slot) || list[slot->witness] != key)
            return list.size();
        // With several equal entries the witness need not be the first, so only a single entry is
        // answered from it.
        if (slot->count == 1)
            return slot->witness;
    }
    for (std::size_t i = 0; i < m_hashes.size(); ++i)
        if (m_hashes[i] == hash && list[i] == key)
            return i;
    return list.size();
}

// Must follow every change made here: the size and last entry noted are what Sync compares next
// time to tell whether the list was changed elsewhere.
void ListedKeys::Saw(const StringList& list)
{
    m_size = list.size();
    // Assigned in place, not through a temporary copy.
    if (list.empty())
        m_back.clear();
    else
        m_back = list.back();
    m_fresh = true;
}

void ListedKeys::Sync(const StringList& list)
{
    if (m_fresh && m_size == list.size() && (list.empty() ? m_back.empty() : m_back == list.back()))
        return;
    // For 10 entries 21 is rounded up to 32: a power of two, as the mask needs, and at most half
    // full once every entry is in.
    m_slots.assign(std::max<std::size_t>(16, std::bit_ceil(list.size() * 2 + 1)), Slot());
    m_taken = 0;
    m_hashes.clear();
    m_hashes.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        m_hashes.push_back(HashOf(list[i]));
        Count(list, i);
    }
    Saw(list);
}

bool ListedKeys::Contains(const StringList& list, const wxString& key)
{
    Sync(list);
    Slot* slot = Find(HashOf(key));
    if (!slot || slot->count <= 0)
        return false;
    // One text has this hash: any entry of the hash tells whether it is key.
    if (!slot->mixed)
        return FindWitness(*slot) && list[slot->witness] == key;
    return PositionOf(list, key, slot->hash) < list.size();
}

// Sync has to run before the list grows, or the new size would force a rebuild. The hash is taken
// while key surely still has its text, and Count comes last because it reads the new entry from
// the list and m_hashes.
void ListedKeys::PushBack(StringList& list, wxString key)
{
    Sync(list);
    const std::uint64_t hash = HashOf(key);
    platform::AppendSwapped(list, key);
    m_hashes.push_back(hash);
    Count(list, list.size() - 1);
    Saw(list);
}

bool ListedKeys::RemoveFirst(StringList& list, const wxString& key)
{
    Sync(list);
    const std::uint64_t hash = HashOf(key);
    const std::size_t at = PositionOf(list, key, hash);
    if (at >= list.size())
        return false;
    // The later entries move up by swapping: wxString has no move.
    for (std::size_t i = at; i + 1 < list.size(); ++i)
        list[i].swap(list[i + 1]);
    list.pop_back();
    // Keeps the hashes in step with the list. Witnesses behind the gap are now one too high, which
    // FindWitness settles at their next use.
    m_hashes.erase(m_hashes.begin() + std::ptrdiff_t(at));
    --SlotOf(hash).count;
    Saw(list);
    return true;
}

// counts tells how many entries of each text go, earliest first, and is a copy because it is
// counted down. With two of "a" to go, a, b, a, a becomes b, a. One pass serves all texts, where
// RemoveFirst would shift the list for each entry.
void ListedKeys::RemoveFirstOf(StringList& list, std::unordered_map<std::wstring, int> counts)
{
    Sync(list);
    StringList staying;
    staying.reserve(list.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto found = counts.find(list[i].ToStdWstring());
        if (found != counts.end() && found->second > 0) {
            --found->second;
            --SlotOf(m_hashes[i]).count;
        } else {
            staying.emplace_back().swap(list[i]);
            // kept never runs ahead of i, so no hash is overwritten before it is read.
            m_hashes[kept++] = m_hashes[i];
        }
    }
    m_hashes.resize(kept);
    list.swap(staying);
    Saw(list);
}

// Looks for a drive path first and otherwise takes the third field if it begins with "/"; a line
// with neither gives kErrorFilePath. In "Rings TAB Gold TAB C:\a.jpg" the ":\" is at 12, so the
// path starts at 11.
void LinePath(const wxString& line, wxString& path)
{
    // Wide literals and one cut: every item added asks this.
    size_t drive = line.find(L":\\");
    if (drive != wxString::npos) {
        // With ":\" at the very start there is no drive letter before it.
        if (drive < 1) {
            path = kErrorFilePath;
            return;
        }
        size_t d = drive - 1;
        size_t end = line.find(L'\t', d);
        if (end == wxString::npos)
            end = line.length();
        // A path that ends the line must not take the line feed along.
        if (end > d && line[end - 1] == L'\n')
            --end;
        path.assign(line, d, end - d);
        return;
    }
    // The third field, as GetRecordField gives it, cut into the path's own buffer.
    size_t start = 0;
    for (int i = 0; i < 2 && start != wxString::npos; ++i) {
        start = line.find(L'\t', start);
        if (start != wxString::npos)
            ++start;
    }
    // The length test comes before line[start], as the second TAB may be the last character.
    if (start == wxString::npos || start >= line.length() || line[start] != L'/') {
        path = kErrorFilePath;
        return;
    }
    const size_t end = line.find(L'\t', start);
    path.assign(line, start, end == wxString::npos ? wxString::npos : end - start);
}

wxString LinePath(const wxString& line)
{
    wxString path;
    LinePath(line, path);
    return path;
}

// A line counts as an item only by the signs LinePath uses, a drive or a third field beginning
// with "/". The line feed goes before the last TAB is looked for, and a line without a TAB is
// returned whole.
wxString LineLabel(const wxString& line)
{
    if (line.find(":\\") == wxString::npos && !GetRecordField(line, 2).StartsWith("/"))
        return kErrorFilePath;
    wxString stripped = line;
    if (stripped.EndsWith("\n"))
        stripped.RemoveLast();
    size_t tab = stripped.rfind('\t');
    return tab == wxString::npos ? stripped : stripped.substr(tab + 1);
}

// The category must open the line, while the sub-category and name may stand anywhere past its
// first character, in either order.
bool HoldsItemField(const wxString& line, const wxString& category, const wxString& subcategory,
                    const wxString& name)
{
    return line.find(category) == 0 && ContainsAfter(line, subcategory, 0) && ContainsAfter(line, name, 0);
}

wxString ItemFieldOf(const wxString& line, int field)
{
    wxString value = GetRecordField(line, field);
    if (value.EndsWith("\n"))
        value.RemoveLast();
    return value;
}

// The first fitting line decides, even if its field is empty; an empty answer can therefore mean
// an empty field or no such line.
wxString FindItemField(const StringList& lines, const wxString& category,
                       const wxString& subcategory, const wxString& name, int field)
{
    for (const wxString& line : lines)
        if (HoldsItemField(line, category, subcategory, name))
            return ItemFieldOf(line, field);
    return wxString();
}

// The first character does not count: "/a" has no separator, "/a/b" and "a/b" have one.
bool HasPathSeparator(std::wstring_view path)
{
    return path.size() > 1 && path.find_first_of(L"\\/", 1) != std::wstring_view::npos;
}

// A directory counts as existing here, whereas FindFileBytes turns it down.
bool FileExists(const wxString& path)
{
    if (path.empty())
        return false;
    struct stat st;
    return ::stat(platform::NativePath(path).fn_str(), &st) == 0;
}

// Keeps only the low 32 bits of the size: a file of 4294967306 bytes gives 10. Use FindFileBytes
// where large files matter.
long FindFileSize(const wxString& path)
{
    const long long bytes = FindFileBytes(path);
    if (bytes < 0)
        return -1;
    return static_cast<long>(static_cast<unsigned long long>(bytes) & 0xFFFFFFFFull);
}

// Gives -1 for an empty path, a directory and a file that cannot be found, so 0 always means an
// empty file.
long long FindFileBytes(const wxString& path)
{
    if (path.empty())
        return -1;
    wxString native = platform::NativePath(path);
    wxString found = native;
    // A path with wildcards stands for the first file that matches it, and that file's size is
    // returned.
    if (native.find_first_of("*?") != wxString::npos) {
        found = wxFindFirstFile(native, wxFILE);
        if (found.empty())
            return -1;
    }
    struct stat st;
    if (::stat(found.fn_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return -1;
    return static_cast<long long>(st.st_size);
}

namespace {
// True when the file was last written in a year (UTC) later than the current
// local year.
bool WrittenAfterThisYear(const struct stat& st)
{
    std::tm fileTime{};
    time_t written = st.st_mtime;
    gmtime_r(&written, &fileTime);
    std::tm now{};
    time_t current = std::time(nullptr);
    localtime_r(&current, &now);
    // Only the years are compared; a date later in the current year does not count.
    return fileTime.tm_year > now.tm_year;
}
} // namespace

// Gives 0 for a name without a separator, -1 for a file dated in a later year and 1 otherwise. A
// file that cannot be found also gives 1, so this does not tell whether it exists.
int CheckItemFileDate(const wxString& path)
{
    if (!HasPathSeparator(path))
        return 0;
    struct stat st;
    if (::stat(platform::NativePath(path).fn_str(), &st) != 0)
        return 1;
    return WrittenAfterThisYear(st) ? -1 : 1;
}

// Works from a status fetched beforehand and asks the file system nothing; null stands for a file
// not found. A name without a separator is never FutureDated, in line with CheckItemFileDate.
ItemFileState ItemFileStateOf(std::wstring_view path, const struct stat* status)
{
    if (!status)
        return ItemFileState::Missing;
    if (HasPathSeparator(path) && WrittenAfterThisYear(*status))
        return ItemFileState::FutureDated;
    return ItemFileState::Present;
}

ItemFileState CheckItemFile(const wxString& path)
{
    struct stat st;
    const bool found = !path.empty() && ::stat(platform::NativePath(path).fn_str(), &st) == 0;
    return ItemFileStateOf(std::wstring_view(path.ToStdWstring()), found ? &st : nullptr);
}

// Walks the lines holding key until both texts have been seen; until then a later hit replaces an
// earlier one. from and to are set only when true is returned, and to is where the line stands
// after the move.
bool MoveLineAfter(StringList& lines, const wxString& key, const wxString& moving,
                   const wxString& anchor, int& from, int& to)
{
    int seenMoving = -1, seenAnchor = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString& line = lines[i];
        if (line.find(key) == wxString::npos)
            continue;
        if (line.find(moving) != wxString::npos)
            seenMoving = static_cast<int>(i);
        if (line.find(anchor) != wxString::npos)
            seenAnchor = static_cast<int>(i);
        if (seenMoving < 0 || seenAnchor < 0)
            continue;
        from = seenMoving;
        // One line holds both texts: it stays put, and the call still succeeds.
        if (seenMoving == seenAnchor) {
            to = from;
            return true;
        }
        wxString copy = lines[static_cast<size_t>(seenMoving)];
        lines.insert(lines.begin() + seenAnchor + 1, copy);
        // Removing the old line from above the anchor pulls the copy up by one: 1 moved after 3 is
        // inserted at 4 and ends at 3. From below, 5 moved after 2 is inserted at 3 and stays
        // there, while the old line has slid to 6.
        if (seenMoving < seenAnchor) {
            lines.erase(lines.begin() + seenMoving);
            to = seenAnchor;
        } else {
            lines.erase(lines.begin() + seenMoving + 1);
            to = seenAnchor + 1;
        }
        return true;
    }
    return false;
}

} // namespace itemrec

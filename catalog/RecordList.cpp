#include "catalog/RecordList.h"

#include "catalog/SettingsRecords.h"
#include "platform/NarrowText.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kGram = 4;
// Owner texts whose line sets are kept between lookups.
constexpr std::size_t kKeptTexts = 16;

std::uint64_t GramHash(const char* p)
{
    // The four bytes themselves: distinct grams never share a value.
    return static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Calls f(hash) for each gram of the text that holds no TAB, in order: each
// run between TABs is walked once, the next gram shifted in a byte at a time.
template<class F>
void ForEachGram(std::string_view text, F f)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (end - p >= static_cast<std::ptrdiff_t>(kGram))
    {
        const void* tab = std::memchr(p, '\t', static_cast<std::size_t>(end - p));
        const char* const runEnd = tab ? static_cast<const char*>(tab) : end;
        if (runEnd - p >= static_cast<std::ptrdiff_t>(kGram))
        {
            std::uint64_t g = GramHash(p);
            f(g);
            for (const char* q = p + kGram; q < runEnd; ++q)
            {
                g = g >> 8 | static_cast<std::uint64_t>(static_cast<unsigned char>(*q)) << 24;
                f(g);
            }
        }
        if (runEnd == end)
            return;
        p = runEnd + 1;
    }
}

std::size_t OwnerEnd(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    return tab == std::string_view::npos ? line.size() : tab;
}

bool Contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

// A query as the lines hold it: line breaks as blanks, in narrow form.
std::string NarrowQuery(const wxString& text)
{
    wxString buffer;
    return platform::ToNarrow(records::OneLine(text, buffer));
}

// Keeps the ascending list ascending.
void InsertSorted(std::vector<std::uint32_t>& v, std::uint32_t x)
{
    auto it = std::lower_bound(v.begin(), v.end(), x);
    if (it == v.end() || *it != x)
        v.insert(it, x);
}

void EraseSorted(std::vector<std::uint32_t>& v, std::uint32_t x)
{
    auto it = std::lower_bound(v.begin(), v.end(), x);
    if (it != v.end() && *it == x)
        v.erase(it);
}

// A rest bucket holds its lines as the steps from one to the next (the
// first from -1), seven bits a byte, the last byte of a step under 0x80:
// most grams recur on nearby lines, so most steps take one byte, not four.
std::uint32_t StepBytes(std::uint32_t step)
{
    std::uint32_t bytes = 1;
    while (step >= 0x80)
    {
        step >>= 7;
        ++bytes;
    }
    return bytes;
}

std::uint32_t PutStep(std::uint8_t* to, std::uint32_t at, std::uint32_t step)
{
    while (step >= 0x80)
    {
        to[at++] = static_cast<std::uint8_t>(0x80 | (step & 0x7F));
        step >>= 7;
    }
    to[at++] = static_cast<std::uint8_t>(step);
    return at;
}

std::uint32_t TakeStep(const std::vector<std::uint8_t>& from, std::uint32_t& at)
{
    std::uint32_t step = 0;
    for (unsigned shift = 0;; shift += 7)
    {
        const std::uint8_t byte = from[at++];
        step |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return step;
    }
}

// The rest bucket of a gram among 2^bits.
std::uint32_t BucketOf(std::uint64_t gram, unsigned bits)
{
    return static_cast<std::uint32_t>((gram * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// A walk over the list answers owner texts the grams cannot.
bool NeedsWalk(std::string_view owner)
{
    return owner.size() < kGram || owner.find('\t') != std::string_view::npos;
}

} // namespace

RecordList::RecordList(NarrowList lines)
    : m_lines(std::move(lines))
{
    Rebuild();
}

RecordList::RecordList(const StringList& lines)
    : RecordList(NarrowList(lines))
{
}

RecordList::RecordList(std::initializer_list<wxString> lines)
    : RecordList(NarrowList(lines))
{
}

RecordList& RecordList::operator=(NarrowList lines)
{
    m_lines = std::move(lines);
    Rebuild();
    return *this;
}

RecordList& RecordList::operator=(const StringList& lines)
{
    return *this = NarrowList(lines);
}

RecordList& RecordList::operator=(std::initializer_list<wxString> lines)
{
    return *this = NarrowList(lines);
}

void RecordList::Rebuild()
{
    m_seq.clear();
    m_ownerIds.clear();
    m_owners.clear();
    m_lastOwner = 0;
    m_ownerGrams.clear();
    m_kept.clear();
    m_seq.reserve(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        m_seq.push_back(static_cast<std::uint32_t>(i));
        IndexOwner(static_cast<std::uint32_t>(i), Line(i));
    }
    m_nextSeq = static_cast<std::uint32_t>(m_lines.size());
    RebuildRestGrams();
}

std::uint32_t RecordList::OwnerId(std::string_view owner)
{
    // Looked up through one reused buffer rather than a new text per line.
    static thread_local std::string key;
    key.assign(owner.data(), owner.size());
    auto found = m_ownerIds.find(key);
    if (found != m_ownerIds.end())
        return found->second;
    const auto id = static_cast<std::uint32_t>(m_owners.size());
    m_ownerIds.emplace(key, id);
    m_owners.push_back(Owner{key, {}});
    ForEachGram(owner, [&](std::uint64_t g) {
        auto& ids = m_ownerGrams[g];
        if (ids.empty() || ids.back() != id)
            ids.push_back(id);
    });
    return id;
}

std::size_t RecordList::IndexOwner(std::uint32_t seq, std::string_view line)
{
    const std::size_t end = OwnerEnd(line);
    const std::string_view owner = line.substr(0, end);
    // Owner fields repeat for every record of an item, mostly on lines in a
    // row: the owner of the line before is tried before the map.
    std::uint32_t id = m_lastOwner;
    if (id >= m_owners.size() || m_owners[id].text != owner)
        id = OwnerId(owner);
    m_lastOwner = id;
    Seqs& lines = m_owners[id].lines;
    if (lines.empty() || lines.back() < seq)
        lines.push_back(seq);
    else
        InsertSorted(lines, seq);
    return end;
}

void RecordList::IndexLine(std::uint32_t seq, std::string_view line)
{
    IndexRest(seq, line.substr(IndexOwner(seq, line)));
}

std::uint32_t RecordList::Bucket(std::uint64_t gram) const { return BucketOf(gram, m_restBits); }

void RecordList::IndexRest(std::uint32_t seq, std::string_view rest)
{
    ForEachGram(rest, [&](std::uint64_t g) {
        Seqs& seqs = m_restAdded[Bucket(g)];
        if (seqs.empty() || seqs.back() != seq)
        {
            seqs.push_back(seq);
            ++m_restAddedEntries;
        }
    });
}

void RecordList::UnindexLine(std::uint32_t seq, std::string_view line)
{
    const std::size_t end = OwnerEnd(line);
    auto found = m_ownerIds.find(std::string(line.substr(0, end)));
    if (found != m_ownerIds.end())
        EraseSorted(m_owners[found->second].lines, seq);
    // The gram lists keep the number; each candidate is checked anyway.
    const std::size_t rest = line.size() - end;
    m_staleEntries += rest >= kGram ? rest - kGram + 1 : 0;
}

void RecordList::CleanGrams()
{
    if (m_staleEntries + m_restAddedEntries > m_restEntries / 2 + 4096)
        RebuildRestGrams();
}

void RecordList::RebuildRestGrams()
{
    // About four buckets a line: most grams of a catalog repeat from line to
    // line, so a bucket seldom holds two grams that both occur often.
    m_restBits = kFewestRestBits;
    while (m_restBits < 30 && (std::size_t(1) << m_restBits) < 4 * m_lines.size())
        ++m_restBits;
    const std::size_t buckets = std::size_t(1) << m_restBits;
    m_restAdded.clear();
    m_restAddedEntries = m_staleEntries = 0;
    std::vector<std::uint32_t>().swap(m_restStart);
    std::vector<std::uint8_t>().swap(m_restSeqs);
    m_restEntries = 0;
    m_restStart.assign(buckets + 1, 0);
    // The line (plus one) that last went into each bucket: a gram that
    // repeats within a line is entered once, and the next line of the
    // bucket is stored as its distance from it.
    std::vector<std::uint32_t> last(buckets, 0);
    // The walks below run once per gram of every line: what they use is held
    // in locals, which the stores into the bucket arrays cannot change.
    std::uint32_t* const lastAt = last.data();
    const unsigned bits = m_restBits;
    auto eachBucket = [&](auto enter) {
        for (std::size_t i = 0; i < m_lines.size(); ++i)
        {
            const std::string_view line = Line(i);
            const std::uint32_t mark = m_seq[i] + 1;
            ForEachGram(line.substr(OwnerEnd(line)), [&](std::uint64_t g) {
                const std::uint32_t b = BucketOf(g, bits);
                const std::uint32_t before = lastAt[b];
                if (before != mark)
                {
                    lastAt[b] = mark;
                    enter(b, mark - before);
                }
            });
        }
    };
    // Counted first, so every bucket's lines go straight to their place.
    std::uint32_t* const sizes = m_restStart.data() + 1;
    std::size_t entries = 0;
    eachBucket([&](std::uint32_t b, std::uint32_t step) {
        sizes[b] += StepBytes(step);
        ++entries;
    });
    m_restEntries = entries;
    for (std::size_t b = 0; b < buckets; ++b)
        m_restStart[b + 1] += m_restStart[b];
    m_restSeqs.resize(m_restStart[buckets]);
    std::fill(last.begin(), last.end(), 0);
    std::vector<std::uint32_t> next(m_restStart.begin(), m_restStart.end() - 1);
    std::uint32_t* const nextAt = next.data();
    std::uint8_t* const seqs = m_restSeqs.data();
    eachBucket([&](std::uint32_t b, std::uint32_t step) { nextAt[b] = PutStep(seqs, nextAt[b], step); });
}

std::size_t RecordList::PositionOf(std::uint32_t seq) const
{
    auto it = std::lower_bound(m_seq.begin(), m_seq.end(), seq);
    if (it == m_seq.end() || *it != seq)
        return records::npos;
    return static_cast<std::size_t>(it - m_seq.begin());
}

RecordList::Seqs RecordList::Containing(std::string_view text) const
{
    Seqs out;
    if (NeedsWalk(text))
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (Contains(Line(i), text))
                out.push_back(m_seq[i]);
        return out;
    }

    // Owner fields that hold the text: through the gram with the fewest owners.
    const std::vector<std::uint32_t>* fewest = nullptr;
    bool absent = false;
    ForEachGram(text, [&](std::uint64_t g) {
        if (absent)
            return;
        auto it = m_ownerGrams.find(g);
        if (it == m_ownerGrams.end())
            absent = true;
        else if (!fewest || it->second.size() < fewest->size())
            fewest = &it->second;
    });
    if (!absent && fewest)
    {
        for (std::uint32_t id : *fewest)
            if (Contains(m_owners[id].text, text))
                out.insert(out.end(), m_owners[id].lines.begin(), m_owners[id].lines.end());
    }

    // Lines whose text after the owner field holds it: through the bucket
    // with the fewest lines.
    std::size_t fewestLines = 0;
    std::uint32_t rarest = 0;
    absent = false;
    bool any = false;
    ForEachGram(text, [&](std::uint64_t g) {
        if (absent)
            return;
        const std::uint32_t b = Bucket(g);
        // The bucket's bytes stand for its lines (a few bytes each).
        std::size_t lines = m_restStart[b + 1] - m_restStart[b];
        auto added = m_restAdded.find(b);
        if (added != m_restAdded.end())
            lines += added->second.size();
        if (lines == 0)
            absent = true;
        else if (!any || lines < fewestLines)
        {
            any = true;
            fewestLines = lines;
            rarest = b;
        }
    });
    if (!absent && any)
    {
        auto check = [&](std::uint32_t seq) {
            const std::size_t at = PositionOf(seq);
            if (at == records::npos)
                return;
            const std::string_view line = Line(at);
            if (Contains(line.substr(OwnerEnd(line)), text))
                out.push_back(seq);
        };
        std::uint32_t mark = 0;
        for (std::uint32_t i = m_restStart[rarest]; i < m_restStart[rarest + 1];)
        {
            mark += TakeStep(m_restSeqs, i);
            check(mark - 1);
        }
        auto added = m_restAdded.find(rarest);
        if (added != m_restAdded.end())
            for (std::uint32_t seq : added->second)
                check(seq);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const RecordList::Seqs& RecordList::KeptLines(std::string_view text) const
{
    ++m_clock;
    for (Kept& k : m_kept)
    {
        if (k.text == text)
        {
            k.used = m_clock;
            return k.lines;
        }
    }
    Kept fresh{std::string(text), Containing(text), m_clock};
    if (m_kept.size() < kKeptTexts)
    {
        m_kept.push_back(std::move(fresh));
        return m_kept.back().lines;
    }
    auto oldest = std::min_element(m_kept.begin(), m_kept.end(),
                                   [](const Kept& a, const Kept& b) { return a.used < b.used; });
    *oldest = std::move(fresh);
    return oldest->lines;
}

void RecordList::UpdateKept(std::uint32_t seq, std::string_view oldLine, std::string_view newLine)
{
    for (Kept& k : m_kept)
    {
        const bool was = Contains(oldLine, k.text);
        const bool is = Contains(newLine, k.text);
        if (was == is)
            continue;
        if (is)
        {
            if (k.lines.empty() || k.lines.back() < seq)
                k.lines.push_back(seq);
            else
                InsertSorted(k.lines, seq);
        }
        else
            EraseSorted(k.lines, seq);
    }
}

void RecordList::push_back(const wxString& line)
{
    PushNarrow(platform::ToNarrow(line));
}

void RecordList::PushNarrow(std::string line)
{
    const std::uint32_t seq = m_nextSeq++;
    m_lines.PushNarrow(std::move(line));
    m_seq.push_back(seq);
    const std::string& added = Bytes().back();
    IndexLine(seq, added);
    // An empty old line holds only the empty text, which is never kept.
    UpdateKept(seq, std::string_view(), added);
    CleanGrams();
}

void RecordList::reserve(std::size_t n)
{
    m_lines.reserve(n);
    m_seq.reserve(n);
}

void RecordList::clear()
{
    m_lines.clear();
    Rebuild();
}

void RecordList::Replace(std::size_t i, const wxString& line)
{
    const std::uint32_t seq = m_seq[i];
    std::string old = platform::ToNarrow(line);
    old.swap(Bytes()[i]);
    UnindexLine(seq, old);
    IndexLine(seq, Line(i));
    UpdateKept(seq, old, Line(i));
    CleanGrams();
}

void RecordList::Erase(std::size_t i)
{
    const std::uint32_t seq = m_seq[i];
    std::vector<std::string>& lines = Bytes();
    const std::string old = std::move(lines[i]);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    m_seq.erase(m_seq.begin() + static_cast<std::ptrdiff_t>(i));
    UnindexLine(seq, old);
    UpdateKept(seq, old, std::string_view());
    CleanGrams();
}

std::size_t RecordList::RemoveContaining(const wxString& text)
{
    const std::string t = NarrowQuery(text);
    if (t.empty())
    {
        const std::size_t n = m_lines.size();
        clear();
        return n;
    }
    const Seqs doomed = KeptLines(t);   // a copy: the kept sets change below
    EraseSeqs(doomed);
    return doomed.size();
}

void RecordList::EraseLines(const std::vector<std::size_t>& positions)
{
    Seqs doomed;
    doomed.reserve(positions.size());
    for (std::size_t at : positions)
        doomed.push_back(m_seq[at]);
    EraseSeqs(doomed);
}

void RecordList::EraseSeqs(const Seqs& doomed)
{
    if (doomed.empty())
        return;
    // One pass from the first removed line, swapping the kept lines forward.
    std::vector<std::string>& lines = Bytes();
    std::size_t write = PositionOf(doomed.front());
    std::size_t next = 0;
    for (std::size_t read = write; read < lines.size(); ++read)
    {
        const std::uint32_t seq = m_seq[read];
        if (next < doomed.size() && doomed[next] == seq)
        {
            ++next;
            UnindexLine(seq, lines[read]);
            UpdateKept(seq, lines[read], std::string_view());
            continue;
        }
        if (write != read)
        {
            lines[write].swap(lines[read]);
            m_seq[write] = seq;
        }
        ++write;
    }
    lines.resize(write);
    m_seq.resize(write);
    CleanGrams();
}

std::vector<std::size_t> RecordList::LinesOwnedBy(const wxString& owner) const
{
    std::vector<std::size_t> out;
    const std::string o = platform::ToNarrow(owner);
    auto found = m_ownerIds.find(o);
    if (found == m_ownerIds.end())
        return out;
    for (std::uint32_t seq : m_owners[found->second].lines)
    {
        const std::size_t at = PositionOf(seq);
        // A line that is its owner text alone has no owner field.
        if (Line(at).size() > o.size())
            out.push_back(at);
    }
    return out;
}

NarrowList RecordList::TakeLines()
{
    NarrowList out = std::move(m_lines);
    m_lines.clear();
    Rebuild();
    return out;
}

std::size_t RecordList::Find(const wxString& owner, const wxString& key, records::KeyMatch match) const
{
    const std::string o = NarrowQuery(owner);
    const std::string k = NarrowQuery(key);
    auto matches = [&](std::string_view line) { return records::LineMatches(line, o, k, match); };
    if (o.empty())
    {
        // Every line holds the empty owner text.
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (matches(Line(i)))
                return i;
        return records::npos;
    }
    for (std::uint32_t seq : KeptLines(o))
    {
        const std::size_t at = PositionOf(seq);
        if (matches(Line(at)))
            return at;
    }
    return records::npos;
}

std::size_t RecordList::FindContaining(const wxString& text) const
{
    if (text.empty())
        return m_lines.empty() ? records::npos : 0;
    const Seqs& lines = KeptLines(platform::ToNarrow(text));
    return lines.empty() ? records::npos : PositionOf(lines.front());
}

#include "catalog/RecordList.h"

#include "catalog/SettingsRecords.h"
#include "platform/NarrowText.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kGram = 4;
// The rest grams are indexed at every second place: a text of kGram +
// kRestStride - 1 bytes or more holds one of them wherever it occurs.
constexpr std::size_t kRestStride = 2;
constexpr std::size_t kShortestIndexed = kGram + kRestStride - 1;
// Owner texts whose line sets are kept between lookups.
constexpr std::size_t kKeptTexts = 16;

std::uint64_t GramAt(const char* p)
{
    // The four bytes themselves: distinct grams never share a value.
    return static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(p[3])) << 24;
}

// Calls f(gram) for each gram of the text that holds no TAB and starts at a
// multiple of the stride, in order.
template<class F>
void ForEachGram(std::string_view text, std::size_t stride, F f)
{
    const char* const first = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = 0; at + kGram <= size; at += stride)
    {
        const std::uint64_t gram = GramAt(first + at);
        // A byte of the gram is a TAB exactly when the gram xor four TABs has
        // a zero byte; no search for the TABs, which cost more than the
        // grams of the short runs between them.
        const auto x = static_cast<std::uint32_t>(gram) ^ 0x09090909u;
        if (((x - 0x01010101u) & ~x & 0x80808080u) == 0)
            f(gram);
    }
}

std::size_t OwnerEnd(std::string_view line)
{
    const std::size_t tab = line.find('\t');
    return tab == std::string_view::npos ? line.size() : tab;
}

// The rest grams a rest of `size` bytes makes.
std::size_t RestGrams(std::size_t size)
{
    return size >= kGram ? (size - kGram) / kRestStride + 1 : 0;
}

bool Contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

// True when the line's owner field (the whole line when it has no TAB) is
// the text.
bool OwnedBy(std::string_view line, std::string_view owner)
{
    return line.substr(0, owner.size()) == owner && (line.size() == owner.size() || line[owner.size()] == '\t');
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

void SortUnique(std::vector<std::uint32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// The bucket of a gram among 2^bits.
std::uint32_t BucketOf(std::uint64_t gram, unsigned bits)
{
    return static_cast<std::uint32_t>((gram * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

// Bits for at least `per` buckets an entry, and never fewer than `fewest`:
// a bucket seldom holds two grams that both occur often.
unsigned BucketBits(std::size_t entries, std::size_t per, unsigned fewest)
{
    unsigned bits = fewest;
    while (bits < 30 && (std::size_t(1) << bits) < per * entries)
        ++bits;
    return bits;
}

// About a bucket a rest: most grams of a catalog repeat from rest to rest.
unsigned RestBits(std::size_t rests, unsigned fewest) { return BucketBits(rests, 1, fewest); }

std::uint64_t Load64(const char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::uint32_t Load32(const char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A quick hash for the owner table and the table of rests seen last, eight
// bytes at a time in two lanes, the last bytes read by loads that overlap
// the ones before. Its quality only spreads the tables' slots: a text is
// always compared whole with the one its slot holds.
std::size_t TextHash(std::string_view text)
{
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const std::size_t size = text.size();
    const char* p = text.data();
    const char* const end = p + size;
    std::uint64_t a = size;
    std::uint64_t b = kMul;
    if (size >= 16)
    {
        // Each step is one to one in the lane, so texts that differ in one
        // place end in lanes that differ.
        for (; end - p > 16; p += 16)
        {
            a = (a ^ Load64(p)) * kMul;
            b = (b ^ Load64(p + 8)) * kMul;
        }
        a ^= Load64(end - 16);
        b ^= Load64(end - 8);
    }
    else if (size >= 8)
    {
        a ^= Load64(p);
        b ^= Load64(end - 8);
    }
    else if (size >= 4)
    {
        a ^= Load32(p);
        b ^= Load32(end - 4);
    }
    else
    {
        for (; p < end; ++p)
            b = b << 8 | static_cast<unsigned char>(*p);
    }
    // The high bits mixed into the low ones, which pick the slots.
    std::uint64_t h = a * kMul ^ (b * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

// The lines' rests (the text from the first TAB on), each numbered in the
// order of the first line that has it. A rest is found again as the one that
// followed the previous line's rest the last time (the records of one item
// come in the same order as those of the item before), else through a small
// table of those seen last, which stays in the caches: the rests that many
// lines share come back every few lines, and one found no more only gets
// two numbers, each indexed (both answer the same).
class DistinctRests
{
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    explicit DistinctRests(std::size_t lines) : m_restOf(lines, kNone), m_slots(kSlots) {}

    // Line i's rest, which starts at `from`, given in the order of the lines:
    // rests too short for a gram are never looked for, and get no number.
    void Add(const NarrowList& lines, std::uint32_t i, std::size_t from)
    {
        const std::string_view rest = lines.Narrow(i).substr(from);
        if (rest.size() < kGram)
            return;
        m_entries += RestGrams(rest.size());
        const std::uint32_t id = Find(lines, rest, i, from);
        m_restOf[i] = id;
        if (m_previous != kNone)
            m_rests[m_previous].next = id;
        m_previous = id;
    }

    std::size_t Count() const { return m_rests.size(); }
    // The rest gram entries the lines would make had each its own rest.
    std::size_t Entries() const { return m_entries; }
    std::uint32_t First(std::uint32_t id) const { return m_rests[id].first; }
    std::string_view Rest(const NarrowList& lines, std::uint32_t id) const
    {
        return lines.Narrow(m_rests[id].first).substr(m_rests[id].from);
    }
    std::uint32_t RestOf(std::size_t line) const { return m_restOf[line]; }

    // Numbers the rests that several lines share, in the order of their
    // first lines, and hands out those first lines; SharedOf then gives a
    // rest's number among them (kNone for a rest of one line).
    std::vector<std::uint32_t> NumberShared()
    {
        std::vector<std::uint32_t> firsts;
        for (Distinct& rest : m_rests)
        {
            if (rest.shared == 0)
                rest.shared = kNone;
            else
            {
                rest.shared = static_cast<std::uint32_t>(firsts.size());
                firsts.push_back(rest.first);
            }
        }
        return firsts;
    }
    std::uint32_t SharedOf(std::uint32_t id) const { return m_rests[id].shared; }

private:
    static constexpr std::size_t kSlots = 4096;
    struct Slot
    {
        std::uint32_t tag = 0;
        std::uint32_t id = 0;   // the rest's number plus one, 0: free
    };
    struct Distinct
    {
        std::uint32_t first;    // the first line that has it
        std::uint32_t from;     // where it starts in that line
        std::uint32_t shared;   // seen again (then its number among those shared)
        std::uint32_t next;     // the rest of the line after its last line, kNone for none
    };

    // The rest's number: one it had before, found by its text, or a new one.
    std::uint32_t Find(const NarrowList& lines, std::string_view rest, std::uint32_t i, std::size_t from)
    {
        if (m_previous != kNone)
        {
            const std::uint32_t guess = m_rests[m_previous].next;
            if (guess != kNone && Rest(lines, guess) == rest)
            {
                m_rests[guess].shared = 1;
                return guess;
            }
        }
        // Each slot holds a rest's hash beside its number, so that another
        // line is read only when the hashes agree.
        const std::size_t hash = TextHash(rest);
        const auto tag = static_cast<std::uint32_t>(hash ^ (hash >> 32));
        Slot& slot = m_slots[tag % kSlots];
        if (slot.id != 0 && slot.tag == tag && Rest(lines, slot.id - 1) == rest)
        {
            m_rests[slot.id - 1].shared = 1;
            return slot.id - 1;
        }
        const auto id = static_cast<std::uint32_t>(m_rests.size());
        slot = Slot{tag, id + 1};
        m_rests.push_back(Distinct{i, static_cast<std::uint32_t>(from), 0, kNone});
        return id;
    }

    std::vector<std::uint32_t> m_restOf;   // line -> rest, kNone for none
    std::vector<Distinct> m_rests;
    std::vector<Slot> m_slots;             // the rests seen last, by hash
    std::uint32_t m_previous = kNone;      // the rest of the last line added that has one
    std::size_t m_entries = 0;
};

// A walk over the list answers owner texts the grams cannot.
bool NeedsWalk(std::string_view owner)
{
    return owner.size() < kShortestIndexed || owner.find('\t') != std::string_view::npos;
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
    const std::size_t n = m_lines.size();
    Seqs().swap(m_seq);
    m_nextSeq = static_cast<std::uint32_t>(n);
    m_kept.clear();
    m_staleEntries = 0;
    m_ownerBytes.clear();
    m_ownerEnd.clear();
    std::vector<std::uint32_t>().swap(m_ownerSlots);
    m_lastOwner = kNoOwner;
    m_restsAsBuilt = true;

    // One pass gives every line its owner and its rest; the lists are made
    // from those.
    DistinctRests rests(n);
    {
        std::vector<std::uint32_t> ownerOf(n);
        for (std::size_t i = 0; i < n; ++i)
        {
            const std::string_view line = Line(i);
            // Owner fields repeat for every record of an item, on lines in a
            // row: a line that starts with the owner of the line before,
            // followed by a TAB or by nothing, has it (an owner field holds
            // no TAB), and its TAB need not be searched for.
            const bool same = m_lastOwner != kNoOwner && OwnedBy(line, OwnerText(m_lastOwner));
            const std::size_t end = same ? OwnerText(m_lastOwner).size() : OwnerEnd(line);
            ownerOf[i] = same ? m_lastOwner : OwnerId(line.substr(0, end), false);
            rests.Add(m_lines, static_cast<std::uint32_t>(i), end);
        }
        m_ownerLines.Build(m_ownerEnd.size(), [&](auto enter) {
            for (std::size_t i = 0; i < n; ++i)
                enter(ownerOf[i], static_cast<std::uint32_t>(i));
        });
    }
    m_ownerGramBits = BucketBits(m_ownerEnd.size(), 4, kFewestBits);
    const unsigned ownerBits = m_ownerGramBits;
    m_ownerGrams.Build(std::size_t(1) << ownerBits, [&](auto enter) {
        for (std::uint32_t id = 0; id < m_ownerEnd.size(); ++id)
            ForEachGram(OwnerText(id), 1, [&](std::uint64_t g) { enter(BucketOf(g, ownerBits), id); });
    });

    // Each distinct rest's grams once, on its first line.
    const unsigned restBits = m_restBits = RestBits(rests.Count(), kFewestBits);
    m_restLines.Build(std::size_t(1) << restBits, [&](auto enter) {
        for (std::uint32_t id = 0; id < rests.Count(); ++id)
        {
            const std::uint32_t first = rests.First(id);
            ForEachGram(rests.Rest(m_lines, id), kRestStride,
                        [&](std::uint64_t g) { enter(BucketOf(g, restBits), first); });
        }
    });
    m_sharedFirst = rests.NumberShared();
    m_sharedLines.Build(m_sharedFirst.size(), [&](auto enter) {
        for (std::size_t i = 0; i < n; ++i)
        {
            const std::uint32_t id = rests.RestOf(i);
            if (id == DistinctRests::kNone || rests.First(id) == i)
                continue;
            const std::uint32_t shared = rests.SharedOf(id);
            if (shared != DistinctRests::kNone)
                enter(shared, static_cast<std::uint32_t>(i));
        }
    });
    // A line's owner entry and the rest gram entries it would make alone.
    m_builtEntries = n + rests.Entries();
}

std::string_view RecordList::OwnerText(std::uint32_t id) const
{
    const std::uint32_t from = id == 0 ? 0 : m_ownerEnd[id - 1];
    return std::string_view(m_ownerBytes).substr(from, m_ownerEnd[id] - from);
}

std::uint32_t RecordList::FindOwner(std::string_view owner) const
{
    return FindOwner(owner, TextHash(owner));
}

std::uint32_t RecordList::FindOwner(std::string_view owner, std::size_t hash) const
{
    if (m_ownerSlots.empty())
        return kNoOwner;
    const std::size_t mask = m_ownerSlots.size() - 1;
    for (std::size_t slot = hash & mask; m_ownerSlots[slot] != 0; slot = (slot + 1) & mask)
    {
        const std::uint32_t id = m_ownerSlots[slot] - 1;
        if (OwnerText(id) == owner)
            return id;
    }
    return kNoOwner;
}

std::uint32_t RecordList::OwnerId(std::string_view owner, bool grams)
{
    // Owner fields repeat for every record of an item, mostly on lines in a
    // row: the owner of the line before is tried before the table.
    if (m_lastOwner != kNoOwner && OwnerText(m_lastOwner) == owner)
        return m_lastOwner;
    const std::size_t hash = TextHash(owner);
    std::uint32_t id = FindOwner(owner, hash);
    if (id == kNoOwner)
    {
        id = static_cast<std::uint32_t>(m_ownerEnd.size());
        m_ownerBytes.append(owner);
        m_ownerEnd.push_back(static_cast<std::uint32_t>(m_ownerBytes.size()));
        // At most half the slots taken keeps the probes short.
        if (2 * m_ownerEnd.size() > m_ownerSlots.size())
        {
            std::vector<std::uint32_t> slots(std::size_t(1) << BucketBits(m_ownerEnd.size(), 4, kFewestBits), 0);
            const std::size_t mask = slots.size() - 1;
            for (std::uint32_t k = 0; k < m_ownerEnd.size(); ++k)
            {
                std::size_t slot = TextHash(OwnerText(k)) & mask;
                while (slots[slot] != 0)
                    slot = (slot + 1) & mask;
                slots[slot] = k + 1;
            }
            m_ownerSlots.swap(slots);
        }
        else
        {
            const std::size_t mask = m_ownerSlots.size() - 1;
            std::size_t slot = hash & mask;
            while (m_ownerSlots[slot] != 0)
                slot = (slot + 1) & mask;
            m_ownerSlots[slot] = id + 1;
        }
        if (grams)
            ForEachGram(owner, 1, [&](std::uint64_t g) { m_ownerGrams.Add(BucketOf(g, m_ownerGramBits), id); });
    }
    m_lastOwner = id;
    return id;
}

RecordList::Seqs RecordList::OwnLines(std::uint32_t id) const
{
    Seqs out;
    const std::string_view owner = OwnerText(id);
    m_ownerLines.ForEach(id, [&](std::uint32_t seq) {
        const std::size_t at = PositionOf(seq);
        if (at != records::npos && OwnedBy(Line(at), owner))
            out.push_back(seq);
    });
    SortUnique(out);
    return out;
}

void RecordList::IndexLine(std::uint32_t seq, std::string_view line)
{
    m_ownerLines.Add(OwnerId(line.substr(0, OwnerEnd(line)), true), seq);
    IndexRest(seq, line);
}

void RecordList::IndexRest(std::uint32_t seq, std::string_view line)
{
    ForEachGram(line.substr(OwnerEnd(line)), kRestStride,
                [&](std::uint64_t g) { m_restLines.Add(BucketOf(g, m_restBits), seq); });
}

std::size_t RecordList::UnindexedRest(std::string_view line)
{
    // About the rest grams the line had indexed.
    return RestGrams(line.size() - OwnerEnd(line));
}

void RecordList::UnindexLine(std::string_view line)
{
    // The lists keep the number; each candidate is checked anyway.
    m_staleEntries += 1 + UnindexedRest(line);
}

void RecordList::CleanIndex()
{
    if (m_staleEntries + m_restLines.Added() + m_ownerLines.Added() > m_builtEntries / 2 + 4096)
        Rebuild();
}

void RecordList::Number()
{
    if (!Plain())
        return;
    m_seq.resize(m_lines.size());
    for (std::size_t i = 0; i < m_seq.size(); ++i)
        m_seq[i] = static_cast<std::uint32_t>(i);
}

std::size_t RecordList::PositionOf(std::uint32_t seq) const
{
    if (Plain())
        return seq < m_lines.size() ? seq : records::npos;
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
                out.push_back(SeqAt(i));
        return out;
    }

    // Owner fields that hold the text: through the owner gram bucket with the
    // fewest owners.
    std::size_t fewest = SIZE_MAX;
    std::uint32_t rarest = 0;
    ForEachGram(text, 1, [&](std::uint64_t g) {
        const std::uint32_t b = BucketOf(g, m_ownerGramBits);
        const std::size_t weight = m_ownerGrams.Weight(b);
        if (weight < fewest)
        {
            fewest = weight;
            rarest = b;
        }
    });
    if (fewest != 0)
    {
        m_ownerGrams.ForEach(rarest, [&](std::uint32_t id) {
            const std::string_view owner = OwnerText(id);
            if (!Contains(owner, text))
                return;
            // Until a line goes or changes its owner, every entry holds.
            m_ownerLines.ForEach(id, [&](std::uint32_t seq) {
                if (m_staleEntries == 0)
                {
                    out.push_back(seq);
                    return;
                }
                const std::size_t at = PositionOf(seq);
                if (at != records::npos && OwnedBy(Line(at), owner))
                    out.push_back(seq);
            });
        });
    }

    // Lines whose text after the owner field holds it. Of any kRestStride
    // grams in a row of the text, an occurrence has exactly one indexed:
    // the lines of those buckets together, fewest first, are the candidates.
    std::vector<std::size_t> weights;
    std::vector<std::uint32_t> buckets;
    ForEachGram(text, 1, [&](std::uint64_t g) {
        buckets.push_back(BucketOf(g, m_restBits));
        weights.push_back(m_restLines.Weight(buckets.back()));
    });
    std::size_t best = 0;
    fewest = SIZE_MAX;
    for (std::size_t j = 0; j + kRestStride <= buckets.size(); ++j)
    {
        std::size_t weight = 0;
        for (std::size_t k = j; k < j + kRestStride; ++k)
            weight += weights[k];
        if (weight < fewest)
        {
            fewest = weight;
            best = j;
        }
    }
    if (fewest != 0)
    {
        auto check = [&](std::uint32_t seq) { RestsHolding(seq, text, [&](std::uint32_t s) { out.push_back(s); }); };
        for (std::size_t k = best; k < best + kRestStride; ++k)
            if (std::find(buckets.begin() + static_cast<std::ptrdiff_t>(best),
                          buckets.begin() + static_cast<std::ptrdiff_t>(k), buckets[k]) ==
                buckets.begin() + static_cast<std::ptrdiff_t>(k))
                m_restLines.ForEach(buckets[k], check);
    }
    SortUnique(out);
    return out;
}

template<class Out>
void RecordList::RestsHolding(std::uint32_t seq, std::string_view text, Out out) const
{
    auto holds = [&](std::uint32_t s) {
        const std::size_t at = PositionOf(s);
        if (at == records::npos)
            return false;
        const std::string_view line = Line(at);
        return Contains(line.substr(OwnerEnd(line)), text);
    };
    const bool first = holds(seq);
    if (first)
        out(seq);
    const auto shared = std::lower_bound(m_sharedFirst.begin(), m_sharedFirst.end(), seq);
    if (shared == m_sharedFirst.end() || *shared != seq)
        return;
    const auto list = static_cast<std::uint32_t>(shared - m_sharedFirst.begin());
    if (m_restsAsBuilt)
    {
        // The others' rests are the first line's, as it still is.
        if (first)
            m_sharedLines.ForEach(list, out);
        return;
    }
    m_sharedLines.ForEach(list, [&](std::uint32_t s) {
        if (holds(s))
            out(s);
    });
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

void RecordList::PushNarrow(std::string_view line)
{
    if (!Plain())
        m_seq.push_back(m_nextSeq);
    const std::uint32_t seq = m_nextSeq++;
    m_lines.PushNarrow(line);
    const std::string_view added = Line(m_lines.size() - 1);
    IndexLine(seq, added);
    // An empty old line holds only the empty text, which is never kept.
    UpdateKept(seq, std::string_view(), added);
    CleanIndex();
}

void RecordList::reserve(std::size_t n)
{
    m_lines.reserve(n);
    if (!Plain())
        m_seq.reserve(n);
}

void RecordList::clear()
{
    m_lines.clear();
    Rebuild();
}

void RecordList::Replace(std::size_t i, const wxString& line)
{
    const std::uint32_t seq = SeqAt(i);
    const std::string old(Line(i));
    m_restsAsBuilt = false;
    m_lines.Replace(i, platform::ToNarrow(line));
    const std::string_view now = Line(i);
    const std::size_t end = OwnerEnd(now);
    // A line that keeps its owner stays among the owner's lines.
    if (OwnerEnd(old) == end && std::string_view(old).substr(0, end) == now.substr(0, end))
    {
        m_staleEntries += UnindexedRest(old);
        IndexRest(seq, now);
    }
    else
    {
        UnindexLine(old);
        IndexLine(seq, now);
    }
    UpdateKept(seq, old, now);
    CleanIndex();
}

void RecordList::Erase(std::size_t i)
{
    Number();
    m_restsAsBuilt = false;
    const std::uint32_t seq = m_seq[i];
    UnindexLine(Line(i));
    UpdateKept(seq, Line(i), std::string_view());
    m_lines.Erase(i);
    m_seq.erase(m_seq.begin() + static_cast<std::ptrdiff_t>(i));
    CleanIndex();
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
        doomed.push_back(SeqAt(at));
    EraseSeqs(doomed);
}

void RecordList::EraseLinesAndAppend(const std::vector<std::size_t>& positions, const std::vector<std::string>& lines)
{
    // A change to a good part of the list is indexed anew once: line by
    // line, its removals and additions would first be entered one by one and
    // then, as they outweigh the rest, rebuilt more than once on the way.
    if (2 * (positions.size() + lines.size()) < m_lines.size()) {
        EraseLines(positions);
        for (const std::string& line : lines)
            PushNarrow(line);
        return;
    }
    if (!positions.empty())
        m_lines.EraseLines(positions);
    m_lines.reserve(m_lines.size() + lines.size());
    for (const std::string& line : lines)
        m_lines.PushNarrow(line);
    Rebuild();
}

void RecordList::EraseSeqs(const Seqs& doomed)
{
    if (doomed.empty())
        return;
    Number();
    m_restsAsBuilt = false;
    // One pass from the first removed line finds them all; the lines and
    // their numbers then go in one pass each.
    std::vector<std::size_t> positions;
    positions.reserve(doomed.size());
    std::size_t next = 0;
    for (std::size_t at = PositionOf(doomed.front()); next < doomed.size() && at < m_seq.size(); ++at)
    {
        const std::uint32_t seq = m_seq[at];
        if (doomed[next] != seq)
            continue;
        ++next;
        positions.push_back(at);
        UnindexLine(Line(at));
        UpdateKept(seq, Line(at), std::string_view());
    }
    m_lines.EraseLines(positions);
    std::size_t write = positions.front();
    next = 0;
    for (std::size_t read = write; read < m_seq.size(); ++read)
    {
        if (next < positions.size() && positions[next] == read)
        {
            ++next;
            continue;
        }
        m_seq[write++] = m_seq[read];
    }
    m_seq.resize(write);
    CleanIndex();
}

std::vector<std::size_t> RecordList::LinesOwnedBy(const wxString& owner) const
{
    std::vector<std::size_t> out;
    const std::string o = platform::ToNarrow(owner);
    const std::uint32_t id = FindOwner(o);
    if (id == kNoOwner)
        return out;
    for (std::uint32_t seq : OwnLines(id))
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
    NarrowList out;
    out.swap(m_lines);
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

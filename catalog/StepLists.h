#pragma once
// Numbered lists of numbers, for the record index (RecordList): the lines an
// owner or a gram is found on, the owners a gram is found in.
//
// The numbers given at the last build lie in one flat array, each list's
// ascending and each number coded as its step from the one before (the
// first from -1), seven bits a byte, the last byte of a step under 0x80:
// most numbers recur on nearby lines, so most steps take one byte, not four.
// Numbers added since go into a small map beside it, in the order given.
// Nothing is ever removed: readers check each number they are handed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class StepLists
{
public:
    // Builds `count` lists from the walk, which is called twice (a counting
    // pass, then a filling pass) and must give the same both times:
    // walk(enter) calls enter(list, number) for every entry, each list's
    // numbers ascending. A number given to a list twice in a row goes in once.
    template<class Walk>
    void Build(std::size_t count, Walk walk);
    void clear() { Build(0, [](auto) {}); }

    // Adds a number to a list (one past the built ones too); a number equal
    // to the one added last to that list goes in once.
    void Add(std::uint32_t list, std::uint32_t number);
    // About how many numbers the list holds: a built number takes a byte or
    // a few.
    std::size_t Weight(std::uint32_t list) const;
    // Calls f(number) for each number of the list: the built ones ascending,
    // then those added.
    template<class F>
    void ForEach(std::uint32_t list, F f) const;

    // Numbers at the build, and added since.
    std::size_t Built() const { return m_built; }
    std::size_t Added() const { return m_addedCount; }

private:
    // What the counting pass of a build finds, for its filling pass.
    class Counted
    {
    public:
        Counted() = default;
        // Room to count `count` lists.
        explicit Counted(std::size_t count) : m_sizes(count + 1, 0), m_last(count, 0) {}

    private:
        friend class StepLists;
        // List l's bytes at l + 1, then (Fill) the lists' starts.
        std::vector<std::uint32_t> m_sizes = std::vector<std::uint32_t>(1);
        // The number (plus one) that last went into each list: a repeat is
        // entered once, and the next number is stored as its distance from it.
        std::vector<std::uint32_t> m_last;
        std::size_t m_entries = 0;
    };

    // The counting pass of Build, into a fresh Counted.
    template<class Walk>
    static void Count(Counted& counted, Walk walk);
    // The rest of Build, from that count; the walk must give what it gave.
    template<class Walk>
    void Build(Counted counted, Walk walk);

    static std::uint32_t StepBytes(std::uint32_t step)
    {
        std::uint32_t bytes = 1;
        for (; step >= 0x80; step >>= 7)
            ++bytes;
        return bytes;
    }
    static std::uint32_t PutStep(std::uint8_t* to, std::uint32_t at, std::uint32_t step)
    {
        for (; step >= 0x80; step >>= 7)
            to[at++] = static_cast<std::uint8_t>(0x80 | (step & 0x7F));
        to[at++] = static_cast<std::uint8_t>(step);
        return at;
    }
    std::uint32_t TakeStep(std::uint32_t& at) const
    {
        std::uint32_t step = 0;
        for (unsigned shift = 0;; shift += 7) {
            const std::uint8_t byte = m_steps[at++];
            step |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                return step;
        }
    }

    // List l's steps are m_steps[m_start[l] .. m_start[l + 1]).
    std::vector<std::uint32_t> m_start = std::vector<std::uint32_t>(1);
    std::vector<std::uint8_t> m_steps;
    std::size_t m_built = 0;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_added;
    std::size_t m_addedCount = 0;
};

namespace steplists_detail {
// Calls enter(list, step) for each entry of the walk that is no repeat,
// keeping each list's last number in `last`.
template<class Walk, class Enter>
void Steps(Walk& walk, std::uint32_t* const last, Enter enter)
{
    // The walks run once per entry: what they use is held in locals, which
    // the stores into the arrays cannot change.
    walk([&](std::uint32_t list, std::uint32_t number) {
        const std::uint32_t mark = number + 1;
        const std::uint32_t before = last[list];
        if (before != mark) {
            last[list] = mark;
            enter(list, mark - before);
        }
    });
}
}  // namespace steplists_detail

template<class Walk>
void StepLists::Build(std::size_t count, Walk walk)
{
    // The lists before go first, so they and the new ones are never held
    // together.
    m_added.clear();
    m_addedCount = 0;
    std::vector<std::uint32_t>().swap(m_start);
    std::vector<std::uint8_t>().swap(m_steps);
    Counted counted(count);
    Count(counted, walk);
    Build(std::move(counted), walk);
}

template<class Walk>
void StepLists::Count(Counted& counted, Walk walk)
{
    // Counted first, so every list's steps go straight to their place.
    std::uint32_t* const sizes = counted.m_sizes.data() + 1;
    std::size_t entries = 0;
    steplists_detail::Steps(walk, counted.m_last.data(), [&](std::uint32_t list, std::uint32_t step) {
        sizes[list] += StepBytes(step);
        ++entries;
    });
    counted.m_entries = entries;
}

template<class Walk>
void StepLists::Build(Counted counted, Walk walk)
{
    m_added.clear();
    m_addedCount = 0;
    std::vector<std::uint8_t>().swap(m_steps);
    m_start.swap(counted.m_sizes);
    std::vector<std::uint32_t>().swap(counted.m_sizes);
    const std::size_t count = counted.m_last.size();
    m_built = counted.m_entries;
    for (std::size_t l = 0; l < count; ++l)
        m_start[l + 1] += m_start[l];
    m_steps.resize(m_start[count]);
    std::fill(counted.m_last.begin(), counted.m_last.end(), 0);
    // Each list's start serves as its writing place; once filled it is
    // where the next list starts, and the starts move up by one.
    std::uint32_t* const at = m_start.data();
    std::uint8_t* const steps = m_steps.data();
    steplists_detail::Steps(walk, counted.m_last.data(),
                            [&](std::uint32_t list, std::uint32_t step) { at[list] = PutStep(steps, at[list], step); });
    for (std::size_t l = count; l > 0; --l)
        m_start[l] = m_start[l - 1];
    m_start[0] = 0;
}

template<class F>
void StepLists::ForEach(std::uint32_t list, F f) const
{
    if (list + std::size_t(1) < m_start.size()) {
        std::uint32_t mark = 0;
        for (std::uint32_t i = m_start[list]; i < m_start[list + 1];) {
            mark += TakeStep(i);
            f(mark - 1);
        }
    }
    if (m_added.empty())
        return;
    auto added = m_added.find(list);
    if (added != m_added.end())
        for (std::uint32_t number : added->second)
            f(number);
}

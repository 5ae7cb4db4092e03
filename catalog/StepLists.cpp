/*
 * Appends late numbers to per-list vectors beside the packed array, and estimates a list's size
 * without decoding a step.
 */
#include "catalog/StepLists.h"

void StepLists::Add(std::uint32_t list, std::uint32_t number)
{
    std::vector<std::uint32_t>& numbers = m_added[list];
    if (numbers.empty() || numbers.back() != number) {
        numbers.push_back(number);
        ++m_addedCount;
    }
}

std::size_t StepLists::Weight(std::uint32_t list) const
{
    std::size_t weight = 0;
    // Widened before adding, so the largest 32-bit list number cannot wrap to 0.
    if (list + std::size_t(1) < m_start.size())
        weight = m_start[list + 1] - m_start[list];
    if (!m_added.empty()) {
        auto added = m_added.find(list);
        if (added != m_added.end())
            weight += added->second.size();
    }
    return weight;
}

#include "catalog/ItemFileChecks.h"

#include <system_error>

namespace itemrec {

namespace {
// The third TAB field of an item line, as SplitItemLine gives it (the line
// end belongs to the last field only).
std::wstring_view PathField(std::wstring_view line)
{
    for (int field = 0; field < 2; ++field) {
        const std::size_t tab = line.find(L'\t');
        if (tab == std::wstring_view::npos)
            return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find(L'\t'));
}

std::uint8_t Coded(ItemFileState state) { return static_cast<std::uint8_t>(static_cast<int>(state) + 1); }
} // namespace

ItemFileChecks::ItemFileChecks(const StringList& itemLines)
{
    m_paths.reserve(itemLines.size());
    m_at.reserve(itemLines.size());
    for (const wxString& line : itemLines) {
        const std::wstring_view path = PathField(line.ToStdWstring());
        if (path.empty())
            continue;
        if (m_at.emplace(path, m_paths.size()).second)
            m_paths.push_back(path);
    }
    m_states = std::make_unique<std::atomic<std::uint8_t>[]>(m_paths.size());
    for (std::size_t i = 0; i < m_paths.size(); ++i)
        m_states[i].store(0, std::memory_order_relaxed);
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to spare: every path is looked at when it is asked for.
    }
}

ItemFileChecks::~ItemFileChecks()
{
    m_stop = true;
    if (m_worker.joinable())
        m_worker.join();
}

void ItemFileChecks::Run()
{
    for (std::size_t i = 0; i < m_paths.size() && !m_stop.load(std::memory_order_relaxed); ++i)
        m_states[i].store(Coded(CheckItemFile(wxString(m_paths[i].data(), m_paths[i].size()))), std::memory_order_release);
}

ItemFileState ItemFileChecks::Check(const wxString& path)
{
    auto found = m_at.find(std::wstring_view(path.ToStdWstring()));
    if (found != m_at.end()) {
        const std::uint8_t coded = m_states[found->second].load(std::memory_order_acquire);
        if (coded != 0)
            return static_cast<ItemFileState>(coded - 1);
    }
    return CheckItemFile(path);
}

} // namespace itemrec

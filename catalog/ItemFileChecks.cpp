#include "catalog/ItemFileChecks.h"

#include "platform/PathUtil.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

// A worker's looks, as CheckItemFile's: the folder of the paths is opened
// once while the paths that follow share it, and each file is looked at
// relative to it, so the system does not walk the whole path again for each
// file. The same rights are asked (the folder's own to look inside it) and
// links are followed alike.
class FolderLooks
{
public:
    FolderLooks() = default;
    FolderLooks(const FolderLooks&) = delete;
    FolderLooks& operator=(const FolderLooks&) = delete;
    ~FolderLooks()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    ItemFileState Check(std::wstring_view path)
    {
        if (path.empty())
            return ItemFileState::Missing;
        // The path as the system names it (NativePath, then fn_str's
        // conversion), made in buffers kept from one look to the next: the
        // adding allocates on the same heap meanwhile.
        m_wide.assign(path);
        std::replace(m_wide.begin(), m_wide.end(), L'\\', L'/');
        const size_t size = wxConvFile.FromWChar(nullptr, 0, m_wide.c_str(), m_wide.size() + 1);
        if (size == wxCONV_FAILED || size <= 1)
            return ItemFileState::Missing;
        m_bytes.resize(size);
        if (wxConvFile.FromWChar(m_bytes.data(), size, m_wide.c_str(), m_wide.size() + 1) == wxCONV_FAILED)
            return ItemFileState::Missing;
        const char* bytes = m_bytes.c_str();
        if (!*bytes)
            return ItemFileState::Missing;
        const char* slash = std::strrchr(bytes, '/');
        struct stat st;
        int looked;
        if (!slash || slash == bytes || slash[1] == '\0') {
            looked = ::stat(bytes, &st);
        } else {
            const std::string_view folder(bytes, std::size_t(slash - bytes));
            if (folder != m_folder) {
                if (m_fd >= 0)
                    ::close(m_fd);
                m_folder.assign(folder);
                m_fd = ::open(m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            }
            looked = m_fd >= 0 ? ::fstatat(m_fd, slash + 1, &st, 0) : ::stat(bytes, &st);
        }
        return ItemFileStateOf(path, looked == 0 ? &st : nullptr);
    }

private:
    std::wstring m_wide;
    std::string m_bytes;
    std::string m_folder;
    int m_fd = -1;
};
} // namespace

ItemFileChecks::ItemFileChecks(const StringList& itemLines)
{
    // One path per line, in line order, a path met twice included: the
    // adding asks for them in that order, and a table of the distinct ones
    // (an allocation per path, on the adding's thread) is made only if it
    // asks out of turn.
    m_paths.reserve(itemLines.size());
    for (const wxString& line : itemLines) {
        const std::wstring_view path = PathField(line.ToStdWstring());
        if (!path.empty())
            m_paths.push_back(path);
    }
    m_states = std::make_unique<std::atomic<std::uint8_t>[]>(m_paths.size());
    for (std::size_t i = 0; i < m_paths.size(); ++i)
        m_states[i].store(0, std::memory_order_relaxed);
    try {
        for (int k = 0; k < kWorkers; ++k)
            m_workers.emplace_back([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to spare: the paths no worker takes are looked at when
        // they are asked for.
    }
}

ItemFileChecks::~ItemFileChecks()
{
    m_stop = true;
    for (std::thread& worker : m_workers)
        worker.join();
}

void ItemFileChecks::Run()
{
    FolderLooks looks;
    std::size_t i = m_taken.load(std::memory_order_relaxed);
    while (!m_stop.load(std::memory_order_relaxed)) {
        // A path the adding has passed was answered there already.
        const std::size_t wanted = std::max(i, m_asked.load(std::memory_order_relaxed));
        if (wanted >= m_paths.size())
            break;
        if (!m_taken.compare_exchange_weak(i, wanted + 1, std::memory_order_relaxed))
            continue;  // i now holds the next one not taken
        if (m_states[wanted].load(std::memory_order_relaxed) == 0)
            m_states[wanted].store(Coded(looks.Check(m_paths[wanted])),
                                   std::memory_order_release);
        i = wanted + 1;
    }
}

ItemFileState ItemFileChecks::Check(const wxString& path)
{
    const std::wstring_view wanted(path.ToStdWstring());
    std::size_t at = m_next;
    if (at >= m_paths.size() || m_paths[at] != wanted) {
        if (m_at.empty()) {
            // The first of equal paths answers for all of them.
            m_at.reserve(m_paths.size());
            for (std::size_t i = 0; i < m_paths.size(); ++i)
                m_at.emplace(m_paths[i], i);
        }
        auto found = m_at.find(wanted);
        if (found == m_at.end())
            return CheckItemFile(path);
        at = found->second;
    }
    if (at >= m_next) {
        m_next = at + 1;
        m_asked.store(m_next, std::memory_order_relaxed);
    }
    const std::uint8_t coded = m_states[at].load(std::memory_order_acquire);
    if (coded != 0)
        return static_cast<ItemFileState>(coded - 1);
    // Kept for a later line of the same path, as the worker's look would be.
    const ItemFileState state = CheckItemFile(path);
    m_states[at].store(Coded(state), std::memory_order_release);
    return state;
}

} // namespace itemrec

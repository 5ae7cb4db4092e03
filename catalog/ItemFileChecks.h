#pragma once
// The files of many item lines looked at ahead, on worker threads, while the
// lines are added one by one (a catalog file read): each look is a system
// call, and the adding would wait for thousands of them in a row.
//
// Check answers exactly as CheckItemFile: a path that is the path field of
// one of the lines is answered from a worker's look once it is done, any
// other path (or one not reached yet) is looked at there and then. The
// workers stop and are waited for when the object goes. The paths are kept as
// views into the lines, whose texts stay where and as they are while the
// object lives (a text taken over and given a line end past them included).
//
// The lines are added in the order they were read, so the path asked for is
// nearly always the one after the last: it is tried first, before the hash.
// The workers never look at a path the adding has passed; where the adding
// caught up with them, they share the rest instead of both looking at each.
// One worker alone looks about as long per path as the adding takes per
// line, so the adding kept catching up and looked at half the files itself:
// two take the paths in turn and stay ahead.
#include "catalog/ItemRecords.h"
#include "platform/StringList.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace itemrec {

class ItemFileChecks
{
public:
    explicit ItemFileChecks(const StringList& itemLines);
    ~ItemFileChecks();
    ItemFileChecks(const ItemFileChecks&) = delete;
    ItemFileChecks& operator=(const ItemFileChecks&) = delete;

    ItemFileState Check(const wxString& path);

private:
    void Run();

    // The lines' path fields in line order, which the workers walk; where
    // each distinct one first stands, made when first asked out of turn.
    std::vector<std::wstring_view> m_paths;
    std::unordered_map<std::wstring_view, std::size_t> m_at;
    // 0 while not looked at, else the state plus one.
    std::unique_ptr<std::atomic<std::uint8_t>[]> m_states;
    std::atomic<bool> m_stop{false};
    // The first path the adding has not asked for yet: its own copy, and the
    // one the workers read.
    std::size_t m_next = 0;
    std::atomic<std::size_t> m_asked{0};
    // The next path no worker has taken.
    std::atomic<std::size_t> m_taken{0};
    static constexpr int kWorkers = 2;
    std::vector<std::thread> m_workers;
};

} // namespace itemrec

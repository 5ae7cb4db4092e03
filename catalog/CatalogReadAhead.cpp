/*
 * Runs two reads of one catalog file side by side and lets them meet under one mutex and one
 * condition variable. The worker goes through the whole file, while the caller, inside ItemLines,
 * tries the item section alone. m_ahead settles whether the worker uses the caller's lines, and
 * m_toldItems ends the caller's wait. ItemLines comes before Finish, which joins the worker and
 * moves the result out.
 */
#include "catalog/CatalogReadAhead.h"

#include "catalog/Catalog.h"

#include <system_error>
#include <utility>

namespace catalog {

CatalogReadAhead::CatalogReadAhead(const wxString& nativePath, bool prepareRecords) : m_path(nativePath)
{
    try {
        // The worker reads the object's own copy of the path: the caller's may change.
        m_worker = std::thread([this, prepareRecords] { Read(m_path, prepareRecords); });
    } catch (const std::system_error&) {
        // With no worker to join, ItemLines skips its own read and returns at once, as Tell has
        // already run here.
        Read(m_path, prepareRecords);
    }
}

CatalogReadAhead::~CatalogReadAhead()
{
    if (m_worker.joinable())
        m_worker.join();
}

// The first call decides: after Tell(true), the closing Tell(false) in Read changes nothing, so
// m_early stays true.
void CatalogReadAhead::Tell(bool early)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_toldItems)
            return;
        m_toldItems = true;
        m_early = early;
    }
    m_told.notify_all();
}

void CatalogReadAhead::Read(const wxString& nativePath, bool prepareRecords)
{
    try {
        const auto itemsRead = [this](StringList& items, bool anyItem) {
            if (!anyItem)
                return;
            m_items.swap(items);
            Tell(true);
        };
        const auto itemsAhead = [this]() -> ItemSectionAhead* {
            std::unique_lock lock(m_mutex);
            // Only Decoding blocks here. If the caller is still at Reading, the state becomes
            // Refused and its next callback returns false.
            m_told.wait(lock, [this] { return m_ahead != Ahead::Decoding; });
            if (m_ahead == Ahead::Ready)
                return &m_aheadItems;
            m_ahead = Ahead::Refused;
            return nullptr;
        };
        m_result = ReadCatalogFile(nativePath, m_reason, itemsRead, itemsAhead);
        // Built here: the read is done, and the open waits for the lists
        // only after it has put the items in.
        if (prepareRecords && m_reason.empty() && m_result.status == ReadStatus::Ok)
            m_records.emplace(m_result.data);
    } catch (...) {
        // An exception leaving a thread's function would end the program, so it is kept for
        // Finish; Tell below still wakes the caller.
        m_failure = std::current_exception();
    }
    Tell(false);
}

void CatalogReadAhead::ReadItemsAhead()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_ahead != Ahead::Reading || m_toldItems)
            return;
    }
    bool read = false;
    try {
        read = ReadItemSectionAhead(m_path, m_aheadItems, [this](bool found) {
            std::lock_guard lock(m_mutex);
            if (m_ahead == Ahead::Refused || m_toldItems)
                return false;
            if (found)
                m_ahead = Ahead::Decoding;
            return true;
        });
    } catch (const std::exception&) {
        read = false;   // the worker reads the items itself
    }
    {
        std::lock_guard lock(m_mutex);
        // Refused must stand, since the worker has gone on without m_aheadItems; leaving Decoding
        // releases a waiting worker.
        if (m_ahead != Ahead::Refused)
            m_ahead = read ? Ahead::Ready : Ahead::Refused;
    }
    m_told.notify_all();
}

StringList* CatalogReadAhead::ItemLines()
{
    // Only beside a worker: a read on this thread has told already.
    if (m_worker.joinable())
        ReadItemsAhead();
    std::unique_lock lock(m_mutex);
    m_told.wait(lock, [this] { return m_toldItems; });
    return m_early ? &m_items : nullptr;
}

ReadResult CatalogReadAhead::Finish(wxString& reason)
{
    if (m_worker.joinable())
        m_worker.join();
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    reason = m_reason;
    return std::move(m_result);
}

}  // namespace catalog

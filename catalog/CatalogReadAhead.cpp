#include "catalog/CatalogReadAhead.h"

#include "catalog/Catalog.h"

#include <system_error>
#include <utility>

namespace catalog {

CatalogReadAhead::CatalogReadAhead(const wxString& nativePath, bool prepareRecords)
{
    try {
        // The worker reads its own copy of the path: the caller's may change.
        m_worker = std::thread([this, path = nativePath, prepareRecords] { Read(path, prepareRecords); });
    } catch (const std::system_error&) {
        Read(nativePath, prepareRecords);
    }
}

CatalogReadAhead::~CatalogReadAhead()
{
    if (m_worker.joinable())
        m_worker.join();
}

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
        m_result = ReadCatalogFile(nativePath, m_reason, [this](StringList& items, bool anyItem) {
            if (!anyItem)
                return;
            m_items.swap(items);
            Tell(true);
        });
        // Built here: the read is done, and the open waits for the lists
        // only after it has put the items in.
        if (prepareRecords && m_reason.empty() && m_result.status == ReadStatus::Ok)
            m_records.emplace(m_result.data);
    } catch (...) {
        m_failure = std::current_exception();
    }
    Tell(false);
}

StringList* CatalogReadAhead::ItemLines()
{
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

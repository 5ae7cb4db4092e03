#include "catalog/PreparedRecords.h"

#include "catalog/CatalogFile.h"

#include <system_error>
#include <utility>

namespace catalog {

PreparedRecords::PreparedRecords(CatalogData& file)
    : m_properties(std::move(file.propertyRecords)),
      m_settings(std::move(file.settingsRecords)),
      m_propertyCount(m_properties),
      m_settingsCount(m_settings)
{
    file.propertyRecords.clear();
    file.settingsRecords.clear();
    try {
        m_worker = std::thread([this] { Count(); });
    } catch (const std::system_error&) {
        Count();
    }
}

PreparedRecords::~PreparedRecords() { Wait(); }

void PreparedRecords::Count()
{
    try {
        m_propertyCount.Run(m_properties);
        m_settingsCount.Run(m_settings);
    } catch (...) {
        m_failure = std::current_exception();
    }
}

void PreparedRecords::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

PreparedRecords::Lists PreparedRecords::Take()
{
    Wait();
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    Lists lists{RecordList(std::move(m_properties), std::exchange(m_propertyCount, {})),
                RecordList(std::move(m_settings), std::exchange(m_settingsCount, {}))};
    m_properties.clear();
    m_settings.clear();
    return lists;
}

}  // namespace catalog

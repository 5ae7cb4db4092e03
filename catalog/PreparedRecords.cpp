#include "catalog/PreparedRecords.h"

#include "catalog/CatalogFile.h"

#include <system_error>
#include <utility>

namespace catalog {

PreparedRecords::PreparedRecords(CatalogData& file)
    : m_properties(std::move(file.propertyRecords)), m_settings(std::move(file.settingsRecords))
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
        m_properties.Run();
        m_settings.Run();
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
    return Lists{RecordList(std::exchange(m_properties, {})), RecordList(std::exchange(m_settings, {}))};
}

}  // namespace catalog

#include "catalog/PreparedRecords.h"

#include "catalog/CatalogFile.h"

#include <system_error>
#include <utility>

namespace catalog {

PreparedRecords::PreparedRecords(CatalogData& file, bool here)
    : m_propertyLines(std::move(file.propertyRecords)), m_settingsLines(std::move(file.settingsRecords))
{
    file.propertyRecords.clear();
    file.settingsRecords.clear();
    if (here) {
        Build();
        return;
    }
    try {
        m_worker = std::thread([this] { Build(); });
    } catch (const std::system_error&) {
        Build();
    }
}

PreparedRecords::~PreparedRecords() { Wait(); }

void PreparedRecords::Build()
{
    try {
        m_lists.properties = std::move(m_propertyLines);
        m_lists.settings = std::move(m_settingsLines);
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
    return std::exchange(m_lists, Lists{});
}

}  // namespace catalog

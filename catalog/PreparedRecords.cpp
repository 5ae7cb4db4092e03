/*
 * Builds both record lists in the constructor and keeps them, or the exception that stopped the
 * build, until Take hands over one or the other.
 */
#include "catalog/PreparedRecords.h"

#include "catalog/CatalogFile.h"

#include <utility>

namespace catalog {

PreparedRecords::PreparedRecords(CatalogData& file)
{
    NarrowList properties(std::move(file.propertyRecords));
    NarrowList settings(std::move(file.settingsRecords));
    file.propertyRecords.clear();
    file.settingsRecords.clear();
    try {
        m_lists.properties = std::move(properties);
        m_lists.settings = std::move(settings);
    } catch (...) {
        m_failure = std::current_exception();
    }
}

PreparedRecords::Lists PreparedRecords::Take()
{
    // Emptied as it is thrown, so the failure is raised once.
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    return std::exchange(m_lists, Lists{});
}

}  // namespace catalog

/*
 * Passes record operations on to free functions over a list that the object points to but does not
 * own, so the list must outlive it. Lookups and the setter leave their line in m_recordLine, where
 * the next call overwrites it.
 */
#include "items/PGeneralCata.h"

PGeneralCata::PGeneralCata(RecordList& records)
    : m_records(&records)
{
}

PGeneralCata::~PGeneralCata() = default;

wxString PGeneralCata::GetRecordValue(const wxString& owner, const wxString& key, records::KeyMatch match)
{
    const std::size_t i = records::FindRecordIndex(*m_records, owner, key, match);
    m_recordLine = i == records::npos ? wxString() : (*m_records)[i];
    return i == records::npos ? wxString() : records::LastField(m_recordLine);
}

wxString PGeneralCata::SetRecordValue(const wxString& owner, const wxString& key,
                                      const wxString& value, records::KeyMatch match)
{
    // The leading :: reaches the free function, which this method's name hides.
    m_recordLine = ::SetRecordValue(*m_records, owner, key, value, match);
    return m_recordLine;
}

wxString PGeneralCata::FindRecordLine(const wxString& owner, const wxString& key,
                                      records::KeyMatch match)
{
    m_recordLine = ::FindRecordLine(*m_records, owner, key, match);
    return m_recordLine;
}

void PGeneralCata::RemoveItemRecords(const wxString& text)
{
    ::RemoveItemRecords(*m_records, text);
    // The remembered line may be one of those just removed.
    m_recordLine.clear();
}

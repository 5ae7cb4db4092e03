#include "catalog/RecordIndex.h"

#include "catalog/SettingsRecords.h"

#include <algorithm>
#include <string_view>

namespace {
std::wstring_view View(const wxString& s)
{
    const std::wstring& w = s.ToStdWstring();
    return std::wstring_view(w.data(), w.size());
}

// Kept candidate lists: enough for a page or a batch of items.
constexpr std::size_t kMaxCachedOwners = 256;
} // namespace

CRecordIndex::CRecordIndex(const StringList& list)
    : m_list(list)
{
    m_ownerEnd.reserve(list.size());
    std::unordered_map<std::wstring_view, std::size_t> slot;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const std::wstring_view line = View(list[i]);
        const std::size_t tab = line.find(L'\t');
        const std::size_t end = tab == std::wstring_view::npos ? line.size() : tab;
        m_ownerEnd.push_back(end);
        const std::wstring_view owner = line.substr(0, end);
        auto [it, added] = slot.emplace(owner, m_owners.size());
        if (added)
            m_owners.emplace_back(owner, Lines());
        m_owners[it->second].second.push_back(static_cast<std::uint32_t>(i));
    }
}

const CRecordIndex::Lines& CRecordIndex::Candidates(const std::wstring& owner) const
{
    auto found = m_candidates.find(owner);
    if (found != m_candidates.end())
        return found->second;
    if (m_candidates.size() >= kMaxCachedOwners)
        m_candidates.clear();

    // An owner text without TAB lies either inside a line's owner field or
    // inside the rest of the line (which starts at the first TAB); it cannot
    // straddle the TAB. So: the lines of every owner field that holds it, and
    // the lines whose rest holds it.
    Lines lines;
    for (const auto& [field, of] : m_owners)
    {
        if (field.find(owner) != std::wstring_view::npos)
            lines.insert(lines.end(), of.begin(), of.end());
    }
    for (std::size_t i = 0; i < m_list.size(); ++i)
    {
        const std::wstring_view rest = View(m_list[i]).substr(m_ownerEnd[i]);
        if (rest.find(owner) != std::wstring_view::npos)
            lines.push_back(static_cast<std::uint32_t>(i));
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return m_candidates.emplace(owner, std::move(lines)).first->second;
}

std::size_t CRecordIndex::FindRecordIndex(const wxString& owner, const wxString& key) const
{
    wxString ownerBuf, keyBuf;
    const wxString& o = records::OneLine(owner, ownerBuf);
    const wxString& k = records::OneLine(key, keyBuf);
    // An empty owner matches every line and one with a TAB may span fields:
    // the plain scan answers those.
    if (o.empty() || o.Contains("\t") || m_ownerEnd.size() != m_list.size())
        return records::FindRecordIndex(m_list, owner, key);

    const std::wstring_view kv = View(k);
    for (std::uint32_t i : Candidates(o.ToStdWstring()))
    {
        if (View(m_list[i]).find(kv) != std::wstring_view::npos)
            return i;
    }
    return records::npos;
}

wxString CRecordIndex::GetRecordValue(const wxString& owner, const wxString& key) const
{
    const std::size_t i = FindRecordIndex(owner, key);
    return i == records::npos ? wxString() : records::LastField(m_list[i]);
}

wxString CRecordIndex::FindRecordLine(const wxString& owner, const wxString& key) const
{
    const std::size_t i = FindRecordIndex(owner, key);
    return i == records::npos ? wxString() : m_list[i];
}

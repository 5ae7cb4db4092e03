#pragma once
// A read-only index over a record list for runs of lookups in which nothing
// changes the list (rendering a page of items, publishing). It answers
// exactly as the plain first-match scan of GetRecordValue / FindRecordLine
// does, but looks at each line only once per owner text instead of once per
// lookup: the lines that can hold an owner text are gathered once and kept,
// so reading all of an item's records costs about one pass.
//
// The index refers to the list; build a new one after the list has changed.
#include "platform/StringList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CRecordIndex
{
public:
    explicit CRecordIndex(const StringList& list);

    // Same results as records::FindRecordIndex / GetRecordValue / FindRecordLine
    // with the key found anywhere in the line.
    std::size_t FindRecordIndex(const wxString& owner, const wxString& key) const;
    wxString GetRecordValue(const wxString& owner, const wxString& key) const;
    wxString FindRecordLine(const wxString& owner, const wxString& key) const;

    const StringList& GetList() const { return m_list; }

private:
    using Lines = std::vector<std::uint32_t>;
    const Lines& Candidates(const std::wstring& owner) const;

    const StringList& m_list;
    // Where each line's first TAB stands (its length when it has none).
    std::vector<std::size_t> m_ownerEnd;
    // Distinct owner fields (text before the first TAB) and their lines.
    // The views point into the list's own texts.
    std::vector<std::pair<std::wstring_view, Lines>> m_owners;
    // Lines that can hold an owner text, by owner text, in list order.
    mutable std::unordered_map<std::wstring, Lines> m_candidates;
};

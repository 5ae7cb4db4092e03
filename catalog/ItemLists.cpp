#include "catalog/ItemLists.h"

#include "catalog/ItemRecords.h"
#include "platform/PathUtil.h"

#include <vector>

namespace catalog {

void ClearItemLists(Catalog& state)
{
    for (StringList* list : {&state.m_itemRecords, &state.m_itemCategories, &state.m_itemSubcategories,
                             &state.m_itemKeywords, &state.m_itemDescriptions, &state.m_markedItems,
                             &state.m_missingItems, &state.m_errorItems})
        list->clear();
}

int FindRemovedItemLine(const StringList& records, const wxString& category, const wxString& subcategory,
                        const wxString& text, bool anyLine, wxString* labelLine)
{
    auto holds = [&subcategory](const wxString& line, const wxString& path) {
        return itemrec::ContainsAfter(line, subcategory, 0) && itemrec::ContainsAfter(line, path, 0);
    };
    if (platform::IsAbsolutePath(text)) {
        for (size_t i = 0; i < records.size(); ++i)
            if (holds(records[i], text))
                return static_cast<int>(i);
        return -1;
    }
    // The label's path is known only at the first line that holds the label,
    // found in the same walk: lines before it are kept as candidates.
    const wxString prefix = category + "\t" + subcategory + "\t";
    std::vector<size_t> candidates;
    wxString fullPath;
    bool known = false;
    for (size_t i = 0; i < records.size(); ++i) {
        const wxString& line = records[i];
        if (!known && line.find(prefix) != wxString::npos && itemrec::ContainsAfter(line, text, 12)) {
            if (labelLine)
                *labelLine = line;
            fullPath = itemrec::LinePath(line);
            known = true;
            for (size_t c : candidates)
                if (holds(records[c], fullPath))
                    return static_cast<int>(c);
            candidates.clear();
        }
        if (!known) {
            if (itemrec::ContainsAfter(line, subcategory, 0))
                candidates.push_back(i);
            continue;
        }
        if (holds(line, fullPath))
            return static_cast<int>(i);
    }
    if (known)
        return -1;
    if (anyLine) {
        const int index = itemrec::FindLine(records, text);
        if (index >= 0) {
            if (labelLine)
                *labelLine = records[static_cast<size_t>(index)];
            fullPath = itemrec::LinePath(records[static_cast<size_t>(index)]);
        }
    }
    for (size_t c : candidates)
        if (holds(records[c], fullPath))
            return static_cast<int>(c);
    return -1;
}

StringList TakeFolderLines(StringList& records, const wxString& category, const StringList& folders,
                           const std::function<void(std::size_t, const wxString&)>& told)
{
    StringList taken;
    for (const wxString& folder : folders) {
        const wxString key = category + "\t" + folder;
        for (size_t i = 0; i < records.size();) {
            if (!records[i].Contains(key)) {
                ++i;
                continue;
            }
            taken.push_back(records[i]);
            records.erase(records.begin() + std::ptrdiff_t(i));
            if (told)
                told(i, taken.back());
        }
    }
    return taken;
}

void RenamePageListItem(StringList& pageList, const wxString& oldKey, const wxString& newKey)
{
    for (wxString& line : pageList) {
        const size_t at = line.find(oldKey);
        if (at == wxString::npos)
            continue;
        wxString rest;
        const size_t tab = line.find('\t', at + oldKey.length());
        if (tab != wxString::npos)
            rest = line.substr(tab + 1);
        line = line.Left(6) + "   " + newKey + rest;
        return;
    }
}

}  // namespace catalog

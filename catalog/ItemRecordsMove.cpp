#include "catalog/ItemRecordsMove.h"

#include "catalog/ItemProperties.h"
#include "catalog/SettingsRecords.h"

#include <algorithm>
#include <vector>

namespace itemmove {

namespace {
// The owner field of a record line is the text before its first TAB.
bool OwnedBy(const wxString& line, const wxString& owner)
{
    return line.length() > owner.length() && line[owner.length()] == '\t' && line.StartsWith(owner);
}
}  // namespace

MovedRecords MoveItemRecords(RecordList& records, const wxString& oldKey, const wxString& newKey)
{
    MovedRecords moved;
    if (oldKey.empty() || newKey.empty() || oldKey == newKey)
        return moved;

    const auto& keys = itementry::ItemPropertyKeys();
    std::array<wxString, itementry::kPropertyCount> properties;
    wxString formats, priceTable;
    // The lines of either owner, in list order: through the owner index,
    // or a walk for a key with a TAB (the index knows owner fields only).
    std::vector<std::size_t> gone;
    if (oldKey.Find('\t') == wxNOT_FOUND && newKey.Find('\t') == wxNOT_FOUND) {
        const std::vector<std::size_t> a = records.LinesOwnedBy(oldKey), b = records.LinesOwnedBy(newKey);
        gone.resize(a.size() + b.size());
        std::merge(a.begin(), a.end(), b.begin(), b.end(), gone.begin());
    } else {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (OwnedBy(records[i], oldKey) || OwnedBy(records[i], newKey))
                gone.push_back(i);
    }
    for (std::size_t i : gone) {
        const wxString& line = records[i];
        if (!OwnedBy(line, oldKey))
            continue;
        // The rest after the owner is kept as it stands: the formats' value
        // holds TABs of its own. The first line of a key answers lookups.
        const wxString key = records::TabField(line, 2);
        const wxString rest = line.Mid(oldKey.length());
        const auto k = std::find(keys.begin(), keys.end(), key);
        if (k != keys.end()) {
            wxString& slot = properties[static_cast<std::size_t>(k - keys.begin())];
            if (slot.empty() && !records::LastField(line).empty())
                slot = rest;
            else
                ++moved.dropped;
        } else if (key == "FX" && formats.empty()) {
            formats = rest;
        } else if (key == "AX" && priceTable.empty() && records::LastField(line).Contains("~")) {
            priceTable = rest;
        } else {
            ++moved.dropped;
        }
    }
    records.EraseLines(gone);
    for (const wxString& rest : properties)
        if (!rest.empty()) {
            records.push_back(newKey + rest);
            ++moved.properties;
        }
    if (!formats.empty()) {
        records.push_back(newKey + formats);
        moved.formats = true;
    }
    if (!priceTable.empty()) {
        records.push_back(newKey + priceTable);
        moved.priceTable = true;
    }
    return moved;
}

}  // namespace itemmove

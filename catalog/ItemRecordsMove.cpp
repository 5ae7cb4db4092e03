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
    std::vector<std::size_t> gone;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const wxString& line = records[i];
        const bool oldLine = OwnedBy(line, oldKey);
        if (!oldLine && !OwnedBy(line, newKey))
            continue;
        gone.push_back(i);
        if (!oldLine)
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
    for (auto i = gone.rbegin(); i != gone.rend(); ++i)
        records.Erase(*i);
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

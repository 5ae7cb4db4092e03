#include "catalog/ItemRecordsMove.h"

#include "catalog/ItemProperties.h"
#include "catalog/SettingsRecords.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace itemmove {

namespace {
// The owner field of a record line is the text before its first TAB.
bool OwnedBy(const wxString& line, const wxString& owner)
{
    return line.length() > owner.length() && line[owner.length()] == '\t' && line.StartsWith(owner);
}
}  // namespace

namespace {
// What moving one key's records does: the lines that go and the lines that
// come at the end, worked out without changing the list.
struct MovePlan
{
    std::vector<std::size_t> gone;
    StringList added;
    MovedRecords moved;
};

bool Movable(const wxString& oldKey, const wxString& newKey)
{
    return !oldKey.empty() && !newKey.empty() && oldKey != newKey;
}

MovePlan PlanMove(const RecordList& records, const wxString& oldKey, const wxString& newKey)
{
    MovePlan plan;
    MovedRecords& moved = plan.moved;
    const auto& keys = itementry::ItemPropertyKeys();
    std::array<wxString, itementry::kPropertyCount> properties;
    wxString formats, priceTable;
    // The lines of either owner, in list order: through the owner index,
    // or a walk for a key with a TAB (the index knows owner fields only).
    std::vector<std::size_t>& gone = plan.gone;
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
    for (const wxString& rest : properties)
        if (!rest.empty()) {
            plan.added.push_back(newKey + rest);
            ++moved.properties;
        }
    if (!formats.empty()) {
        plan.added.push_back(newKey + formats);
        moved.formats = true;
    }
    if (!priceTable.empty()) {
        plan.added.push_back(newKey + priceTable);
        moved.priceTable = true;
    }
    return plan;
}
}  // namespace

MovedRecords MoveItemRecords(RecordList& records, const wxString& oldKey, const wxString& newKey)
{
    if (!Movable(oldKey, newKey))
        return {};
    const MovePlan plan = PlanMove(records, oldKey, newKey);
    records.EraseLines(plan.gone);
    for (const wxString& line : plan.added)
        records.push_back(line);
    return plan.moved;
}

void MoveItemsRecords(RecordList& records, const std::vector<std::pair<wxString, wxString>>& moves)
{
    // Moves whose keys all differ (and hold no TAB, which would let one
    // owner start another) touch lines of their own only: each finds the
    // lines it would find first, so all lines can go in one pass and the
    // new ones come after in the order of the moves.
    std::unordered_set<std::wstring> keys;
    bool apart = true;
    for (const auto& [oldKey, newKey] : moves)
        if (Movable(oldKey, newKey) &&
            (oldKey.Find('\t') != wxNOT_FOUND || newKey.Find('\t') != wxNOT_FOUND ||
             !keys.insert(oldKey.ToStdWstring()).second || !keys.insert(newKey.ToStdWstring()).second))
            apart = false;
    if (!apart) {
        for (const auto& [oldKey, newKey] : moves)
            MoveItemRecords(records, oldKey, newKey);
        return;
    }
    // The plans keep their new lines until the old ones are gone: one list
    // of all of them would copy every line each time it grew (wxString has
    // no move), which costs more than all else at thousands of items.
    std::vector<std::size_t> gone;
    std::vector<MovePlan> plans;
    plans.reserve(moves.size());
    for (const auto& [oldKey, newKey] : moves) {
        if (!Movable(oldKey, newKey))
            continue;
        plans.push_back(PlanMove(records, oldKey, newKey));
        gone.insert(gone.end(), plans.back().gone.begin(), plans.back().gone.end());
    }
    std::sort(gone.begin(), gone.end());
    records.EraseLines(gone);
    for (const MovePlan& plan : plans)
        for (const wxString& line : plan.added)
            records.push_back(line);
}

}  // namespace itemmove

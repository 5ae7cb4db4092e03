#include "catalog/ItemRecordsMove.h"

#include "catalog/ItemProperties.h"

#include "platform/NarrowText.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace itemmove {

namespace {
// The owner field of a record line is the text before its first TAB. The
// narrow form keeps each character's bytes apart, so a wide prefix is a
// narrow one.
bool OwnedBy(std::string_view line, std::string_view owner)
{
    return line.size() > owner.size() && line[owner.size()] == '\t' && line.substr(0, owner.size()) == owner;
}

// The text between the line's n-th and (n+1)-th TAB.
std::string_view TabField(std::string_view line, std::size_t n)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos)
            return {};
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The text after the line's last TAB (the whole line without one).
std::string_view LastField(std::string_view line)
{
    const std::size_t tab = line.rfind('\t');
    return tab == std::string_view::npos ? line : line.substr(tab + 1);
}

const std::array<std::string, itementry::kPropertyCount>& NarrowPropertyKeys()
{
    static const std::array<std::string, itementry::kPropertyCount> keys = [] {
        std::array<std::string, itementry::kPropertyCount> narrow;
        const auto& wide = itementry::ItemPropertyKeys();
        for (std::size_t i = 0; i < narrow.size(); ++i)
            narrow[i] = platform::ToNarrow(wide[i]);
        return narrow;
    }();
    return keys;
}

// What moving one key's records does: the lines that go and the lines that
// come at the end, worked out without changing the list. The lines are
// read and made in the list's own narrow form: thousands of items moved
// at once would otherwise widen, copy and narrow again each of their
// records, and hold the wide copies until the end.
struct MovePlan
{
    std::vector<std::size_t> gone;
    std::vector<std::string> added;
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
    const auto& keys = NarrowPropertyKeys();
    const std::string oldOwner = platform::ToNarrow(oldKey), newOwner = platform::ToNarrow(newKey);
    // The rest of each carried line after its owner, by where it goes.
    std::array<std::string_view, itementry::kPropertyCount> properties;
    std::string_view formats, priceTable;
    // The lines of either owner, in list order: through the owner index,
    // or a walk for a key with a TAB (the index knows owner fields only).
    std::vector<std::size_t>& gone = plan.gone;
    if (oldKey.Find('\t') == wxNOT_FOUND && newKey.Find('\t') == wxNOT_FOUND) {
        const std::vector<std::size_t> a = records.LinesOwnedBy(oldKey), b = records.LinesOwnedBy(newKey);
        gone.resize(a.size() + b.size());
        std::merge(a.begin(), a.end(), b.begin(), b.end(), gone.begin());
    } else {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (OwnedBy(records.Narrow(i), oldOwner) || OwnedBy(records.Narrow(i), newOwner))
                gone.push_back(i);
    }
    for (std::size_t i : gone) {
        const std::string_view line = records.Narrow(i);
        if (!OwnedBy(line, oldOwner))
            continue;
        // The rest after the owner is kept as it stands: the formats' value
        // holds TABs of its own. The first line of a key answers lookups.
        const std::string_view key = TabField(line, 2);
        const std::string_view rest = line.substr(oldOwner.size());
        const auto k = std::find(keys.begin(), keys.end(), key);
        if (k != keys.end()) {
            std::string_view& slot = properties[static_cast<std::size_t>(k - keys.begin())];
            if (slot.empty() && !LastField(line).empty())
                slot = rest;
            else
                ++moved.dropped;
        } else if (key == "FX" && formats.empty()) {
            formats = rest;
        } else if (key == "AX" && priceTable.empty() && LastField(line).find('~') != std::string_view::npos) {
            priceTable = rest;
        } else {
            ++moved.dropped;
        }
    }
    const auto add = [&](std::string_view rest) {
        std::string& line = plan.added.emplace_back();
        line.reserve(newOwner.size() + rest.size());
        line.append(newOwner).append(rest);
    };
    plan.added.reserve(properties.size() + 2);
    for (std::string_view rest : properties)
        if (!rest.empty()) {
            add(rest);
            ++moved.properties;
        }
    if (!formats.empty()) {
        add(formats);
        moved.formats = true;
    }
    if (!priceTable.empty()) {
        add(priceTable);
        moved.priceTable = true;
    }
    return plan;
}
}  // namespace

MovedRecords MoveItemRecords(RecordList& records, const wxString& oldKey, const wxString& newKey)
{
    if (!Movable(oldKey, newKey))
        return {};
    MovePlan plan = PlanMove(records, oldKey, newKey);
    records.EraseLines(plan.gone);
    for (std::string& line : plan.added)
        records.PushNarrow(std::move(line));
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
    // The plans keep their new lines until the old ones are gone.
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
    std::vector<std::string> added;
    for (MovePlan& plan : plans)
        for (std::string& line : plan.added)
            added.push_back(std::move(line));
    records.EraseLinesAndAppend(gone, added);
}

}  // namespace itemmove

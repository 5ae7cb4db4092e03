#pragma once
// Carrying an item's own records along when the item changes its key
// (category + sub-category + path). Every move of an item (the detail
// editor, Move Current Item, Move Marked Items) and every rename of its file
// (one item or a group) uses this one routine, so that none leaves records
// behind or drops some of them.
#include "catalog/RecordList.h"

#include <utility>
#include <vector>

namespace itemmove {

// What a move did with the old key's records.
struct MovedRecords
{
    int properties = 0;     // of the nineteen, those with a value
    bool formats = false;   // the item's own "FX" record
    bool priceTable = false;  // the item's "AX" record, carried when it has rows
    int dropped = 0;        // every other record of the old key (a web link, ...)
};

// Moves the records whose owner is exactly oldKey to newKey: the nineteen
// item properties that hold a value, the item's own field formats and its
// price table when that has rows. Every line of the old owner goes, as does
// any line left under the new owner by an item that stood there before (it
// would otherwise answer first). Records of other items are not touched,
// also when their key contains oldKey. Nothing happens when the keys are
// equal or either is empty.
MovedRecords MoveItemRecords(RecordList& records, const wxString& oldKey, const wxString& newKey);

// MoveItemRecords for each pair (old key, new key) in turn, the lines of all
// of them removed in one pass when no key stands in two pairs.
void MoveItemsRecords(RecordList& records, const std::vector<std::pair<wxString, wxString>>& moves);

}  // namespace itemmove

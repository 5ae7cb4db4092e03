#pragma once
// What the add-to-cart dialog offers for the shown item, read from the
// catalog's records.
#include "catalog/RecordList.h"
#include "platform/StringList.h"
#include "viewer/ItemLookup.h"

namespace viewer {

struct CartOffer
{
    // The label, else "ItemHeading", else the item's file.
    wxString name;
    wxString number;
    // "ItemPrice" as stored; "" when the item has none (nothing is offered).
    wxString price;
};

// file: the item's stored path; key: the owner of its records.
CartOffer CartOfferOf(const RecordList& settings, const StringList& itemLines, const CurrentPair& current,
                      const wxString& file, const wxString& key);

// How much of an item's price list the viewer keeps.
inline constexpr int kPriceListRows = 100;
inline constexpr int kPriceListCells = 200;

}  // namespace viewer

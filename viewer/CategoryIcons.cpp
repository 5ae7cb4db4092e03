/*
 * Finds a category's tree pictures by comparing its name with a fixed table, and falls back to one
 * picture for other names.
 */
#include "viewer/CategoryIcons.h"

namespace viewer {

namespace {

struct Entry
{
    const char* name;
    // The last row is the one whose two pictures differ: 5 normally, 4 when selected.
    CategoryImages images;
};

// The names are the catalogs' own, misspellings included.
const Entry kIcons[] = {
    {"Real Estate Papers, Deeds, Titles, Mortgage", {0, 0}},
    {"Legal Documents, Law Office Records", {1, 1}},
    {"General Tax Records", {2, 2}},
    {"Wills and Trust, Estate documents", {11, 11}},
    {"Rental Contracts for Landlords and Tentants", {0, 0}},
    {"Finacial and Investment Documents", {3, 3}},
    {"Insurance Documents", {9, 9}},
    {"Business Receipts and Sales Records", {10, 10}},
    {"General Documents and Papers", {5, 4}},
};

}  // namespace

CategoryImages CategoryIcon(const wxString& name)
{
    for (const Entry& e : kIcons)
        if (name == e.name)
            return e.images;
    return {8, 8};
}

}  // namespace viewer

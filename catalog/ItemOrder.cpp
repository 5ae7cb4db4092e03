/*
 * Works out new orders for record lines without touching the list it is given: the reordering
 * functions copy lines into a fresh StringList, and flags mark the lines already placed so that
 * none is lost or doubled. SortNames alone works in place. Grouping compares the whole category,
 * while sorting a sub-category picks its lines by a text found anywhere in them.
 */
#include "catalog/ItemOrder.h"

#include <algorithm>

namespace itemorder {

namespace {

// The text after the n-th TAB (n >= 1) to the end of the line.
wxString AfterTab(const wxString& line, int n)
{
    // For "a TAB b TAB c" and n = 2, pos goes from 0 to 2 to 4 and "c" is returned.
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find('\t', pos);
        if (pos == wxString::npos)
            return wxString();
        ++pos;
    }
    return line.Mid(pos);
}

wxString Field(const wxString& line, int n)
{
    wxString rest = AfterTab(line, n);
    return rest.BeforeFirst('\t');
}

}  // namespace

wxString LineCategory(const wxString& line)
{
    wxString category = line.BeforeFirst('\t');
    size_t lead = 0;
    while (lead < category.length() && category[lead] == ':')
        ++lead;
    return category.Mid(lead);
}

StringList CollectByCategory(const StringList& records, const StringList& order)
{
    StringList out;
    out.reserve(records.size());
    std::vector<bool> taken(records.size(), false);
    for (const wxString& name : order) {
        for (size_t i = 0; i < records.size(); ++i) {
            // The flag keeps a line from going out twice when order names a category twice.
            if (!taken[i] && LineCategory(records[i]) == name) {
                out.push_back(records[i]);
                taken[i] = true;
            }
        }
    }
    for (size_t i = 0; i < records.size(); ++i)
        if (!taken[i])
            out.push_back(records[i]);
    return out;
}

void SortNames(StringList& names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
}

StringList SortSubcategoryItems(const StringList& records, const wxString& category,
                                const wxString& subcategory)
{
    const wxString prefix = category + "\t" + subcategory;
    StringList keys;
    for (const wxString& line : records) {
        if (!line.Contains(prefix))
            continue;
        wxString label = AfterTab(line, 5);
        // The label still holds the line feed: "AB" counts three and is the key, an empty label
        // counts one and gives way to the path.
        keys.push_back(label.length() > 2 ? label : Field(line, 2));
    }
    if (keys.empty())
        return records;
    SortNames(keys);

    // Each key takes every line of the sub-category that holds it past the
    // first seven characters; the block goes where the sub-category began.
    std::vector<bool> moved(records.size(), false);
    StringList sorted;
    for (const wxString& key : keys) {
        for (size_t i = 0; i < records.size(); ++i) {
            const wxString& line = records[i];
            // A line goes to the first key in sort order that it holds; later keys pass it over.
            if (!moved[i] && line.Contains(prefix) && line.find(key, 7) != wxString::npos) {
                moved[i] = true;
                sorted.push_back(line);
            }
        }
    }
    StringList remaining;
    size_t blockAt = wxString::npos;
    for (size_t i = 0; i < records.size(); ++i) {
        if (moved[i]) {
            if (blockAt == wxString::npos)
                blockAt = remaining.size();
        } else {
            remaining.push_back(records[i]);
        }
    }
    if (blockAt == wxString::npos)
        blockAt = remaining.size();
    remaining.insert(remaining.begin() + std::ptrdiff_t(blockAt), sorted.begin(), sorted.end());
    return remaining;
}

}

/*
 * Clears, searches and edits the string lists that describe a catalog's items. The search for a
 * removed item runs on a finder given by the caller or on a plain front-to-back walk. An absolute
 * path is searched for directly, while a label is first turned into the path of a line that holds
 * it. Taking folder lines and renaming a page entry change the caller's lists in place.
 */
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
    // The texts a matching line must hold are ignored here, as the test alone decides; no match
    // gives -1.
    const FirstLine walk = [&records](std::initializer_list<std::wstring_view>, const LineTest& test) {
        for (size_t i = 0; i < records.size(); ++i)
            if (test(records[i]))
                return static_cast<int>(i);
        return -1;
    };
    return FindRemovedItemLine(records, walk, category, subcategory, text, anyLine, labelLine);
}

int FindRemovedItemLine(const StringList& records, const FirstLine& first, const wxString& category,
                        const wxString& subcategory, const wxString& text, bool anyLine, wxString* labelLine)
{
    // The first line that holds the sub-category and the item's full path:
    // the text itself, or for a label the path of the first line of the
    // category and sub-category that holds it (past position 12), else,
    // when anyLine is set, of the first line that holds it at all.
    wxString fullPath = text;
    if (!platform::IsAbsolutePath(text)) {
        const wxString prefix = category + "\t" + subcategory + "\t";
        int at = first({prefix.ToStdWstring(), text.ToStdWstring()}, [&](const wxString& line) {
            return line.find(prefix) != wxString::npos && itemrec::ContainsAfter(line, text, itemrec::kNameAfter);
        });
        if (at < 0 && anyLine)
            at = first({text.ToStdWstring()}, [&](const wxString& line) { return line.find(text) != wxString::npos; });
        // The label must not be searched for as a path: with no line found, the path stays empty
        // and labelLine keeps its old value.
        fullPath.clear();
        if (at >= 0) {
            if (labelLine)
                *labelLine = records[static_cast<size_t>(at)];
            fullPath = itemrec::LinePath(records[static_cast<size_t>(at)]);
        }
    }
    return first({subcategory.ToStdWstring(), fullPath.ToStdWstring()}, [&](const wxString& line) {
        return itemrec::ContainsAfter(line, subcategory, 0) && itemrec::ContainsAfter(line, fullPath, 0);
    });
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
            // The next line moves into position i, so i stays put. told gets the position at that
            // moment, with earlier removals counted: adjacent matches at 2 and 3 are both reported
            // as 2.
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
        // The tab that ends the old entry is dropped with it, so newKey supplies any separator
        // before rest. Without a tab, everything after the old key goes.
        const size_t tab = line.find('\t', at + oldKey.length());
        if (tab != wxString::npos)
            rest = line.substr(tab + 1);
        line = line.Left(6) + "   " + newKey + rest;
        // Only the first line holding oldKey is renamed.
        return;
    }
}

}  // namespace catalog

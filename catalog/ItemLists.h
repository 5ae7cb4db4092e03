#pragma once
// Operations on the open catalog's item record lines that need no window:
// the main view calls them and then brings its tree and handle table in
// line with the result.
#include "catalog/Catalog.h"
#include "platform/StringList.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace catalog {

// Empties the item record lines and every list kept beside them (the
// per-item lists and the marked, missing and error lists).
void ClearItemLists(Catalog& state);

// Index of the record line a removed item node stands for, -1 when none.
// text is the node's text: the item's full path, or its label. The line
// holds the sub-category and the item's full path past its first character;
// a label finds the full path through the first line of the category and
// sub-category that holds it (past position 12). When no line does, a label
// is looked up in any line if anyLine is set (a catalog page is shown);
// otherwise every line holding the sub-category qualifies.
// labelLine gets the line the label's path came from, if any.
int FindRemovedItemLine(const StringList& records, const wxString& category, const wxString& subcategory,
                        const wxString& text, bool anyLine, wxString* labelLine = nullptr);
// The same, each first-match look-up made by `first`: the index of the first
// line of records that holds every one of the texts and passes the test
// (-1 when none), by a walk or through an index.
using LineTest = std::function<bool(const wxString&)>;
using FirstLine = std::function<int(std::initializer_list<std::wstring_view>, const LineTest&)>;
int FindRemovedItemLine(const StringList& records, const FirstLine& first, const wxString& category,
                        const wxString& subcategory, const wxString& text, bool anyLine,
                        wxString* labelLine = nullptr);

// Takes out of records every line that holds "category TAB folder", folder
// by folder in the order given, and returns them in the order taken.
// taken is told each line and the index it stood at just after it went.
StringList TakeFolderLines(StringList& records, const wxString& category, const StringList& folders,
                           const std::function<void(std::size_t, const wxString&)>& taken = {});

// The page list line that holds oldKey gets newKey in its place: the line's
// first six characters, three blanks, newKey, then what followed the TAB
// after oldKey. Only the first such line changes.
void RenamePageListItem(StringList& pageList, const wxString& oldKey, const wxString& newKey);

}  // namespace catalog

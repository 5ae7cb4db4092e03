#pragma once
// What a window showing the open catalog is told when the catalog changes,
// so it can mirror the item lines without reaching into them. Each call
// comes after the change, with the catalog already in its new state; the
// line numbers are indexes into Catalog::m_itemRecords. While removed lines
// stay in that list until a command's end (Catalog::BeginLineIndex with
// linesStay), the numbers are those the lines would have without them, and
// an appended line is the list's last one.
#include <wx/string.h>

namespace catalog {

struct AddedItem;

class CatalogObserver
{
public:
    // A record line was appended as line `line`.
    virtual void ItemAdded(int /*line*/, const AddedItem& /*item*/) {}
    // Line `line` went; `removed` is the line as it was (later lines moved
    // up by one).
    virtual void ItemRemoved(int /*line*/, const wxString& /*removed*/) {}
    // Line `from` now stands at `to`; the lines between moved by one.
    virtual void ItemMoved(int /*from*/, int /*to*/) {}
    // The item of line `line` has a new file path; its line is rewritten.
    virtual void ItemRenamed(int /*line*/, const wxString& /*oldPath*/) {}
    // Every item line went at once (a new or opened catalog, a new order);
    // the lines that follow come as ItemAdded.
    virtual void CatalogReplaced() {}
    // The unsaved-changes state was set or cleared by the catalog.
    virtual void UnsavedStateChanged(bool /*unsaved*/) {}

protected:
    ~CatalogObserver() = default;
};

}  // namespace catalog

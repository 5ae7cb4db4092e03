#pragma once
// The open catalog in memory, apart from any window: the item lines and the
// lists kept parallel to them, the sections of the catalog file, the record
// lists, the category wizard's pairs, the scan counter, the company name,
// the catalog's names and its unsaved-changes state. The document owns one
// for the whole run and hands it by reference to the view, the dialogs and
// the page writers; nothing of it lives in a global.
//
// The file's sections live in one CatalogData, so that loading and saving
// move them in one step and a new section is added in one place; the named
// members below are views onto its fields.
#include "catalog/CatalogFile.h"
#include "catalog/CatalogObserver.h"
#include "catalog/ItemRecords.h"
#include "catalog/RecordList.h"
#include "platform/StringList.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace catalog {

class PreparedRecords;

// Where an item stands: its category, sub-category and file.
struct ItemPlace
{
    wxString category, subcategory, path;
};

// What AddItem made of an added item, for the observers.
struct AddedItem
{
    wxString category, subcategory, path, label;
    // What a tree shows for the item: its label, else its full path.
    wxString nodeText;
    // The full path the missing and error lists name the item by.
    wxString fullPath;
    // The category was on the per-item list before this item.
    bool knownCategory = false;
    itemrec::ItemFileState file = itemrec::ItemFileState::Present;
};

// Told the category, sub-category and the path or label of an item being
// added; the exterior picture of a property is kept this way.
using ItemHook = std::function<void(const wxString& category, const wxString& subcategory, const wxString& path)>;

struct AddItemOptions
{
    ItemHook exterior;
    // The categories of m_itemCategories, kept up to date (see CategorySet).
    std::unordered_set<std::wstring>* known = nullptr;
    // A name not found under its own category and sub-category is looked up
    // in any line (the page a catalog page shows names items so).
    bool anyLine = false;
    // The item line read that split into these very fields (category TAB
    // sub-category TAB path TAB keywords TAB description TAB label): when
    // they go in unchanged, its text becomes the record line instead of a
    // copy, and it is left empty.
    wxString* readLine = nullptr;
};

enum class AddOutcome
{
    Refused,    // no category, sub-category or path: nothing changed
    Duplicate,  // a merge met a line the catalog holds already
    Added,      // the line is the last of m_itemRecords
};

class Catalog
{
public:
    Catalog();
    ~Catalog();
    // The named members refer into this object's own file data.
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Observers are told of every change made through the operations below;
    // an observer stays registered until it removes itself.
    void AddObserver(CatalogObserver* observer);
    void RemoveObserver(CatalogObserver* observer);

    // ---- Item lines ("category TAB sub-category TAB path TAB keywords TAB
    // description TAB label" and a line end) and the lists kept beside them
    StringList m_itemRecords;
    StringList m_itemCategories;
    StringList m_itemSubcategories;
    StringList m_itemKeywords;
    StringList m_itemDescriptions;
    StringList m_markedItems;
    StringList m_missingItems;
    StringList m_errorItems;
    StringList m_keywordIndex;

    // The categories of m_itemCategories as a set, for a caller that adds
    // many items in a row (a file read, a rebuild) and would otherwise search
    // the list once per item.
    using KnownCategories = std::unordered_set<std::wstring>;
    KnownCategories CategorySet() const;

    // The first step of adding an item: its category and sub-category go on
    // the per-item lists. Returns true when the category was on the list
    // before (the item joins its folder), false for a new category. known,
    // when given, holds the list's categories and is kept up to date.
    bool AddItemCategory(const wxString& category, const wxString& subcategory,
                         KnownCategories* known = nullptr);

    // ---- Sections of the catalog file. The item lines, the record lists
    // and the scan counter are kept beside them and joined in when the file
    // is written.
    CatalogData m_file;
    StringList& m_pageList = m_file.pageList;
    std::array<wxString, 18>& m_companyInfo = m_file.company;
    wxString& m_aboutUsTitle = m_file.aboutUsTitle;
    wxString& m_aboutUsText = m_file.aboutUsText;
    wxString& m_returnPolicyTitle = m_file.returnPolicyTitle;
    wxString& m_returnPolicyText = m_file.returnPolicyText;
    wxString& m_cartTemplate = m_file.cartTemplate;
    wxString& m_htmlHeader = m_file.htmlHeader;
    wxString& m_htmlFooter = m_file.htmlFooter;
    std::array<long, 6>& m_pageColors = m_file.pageColors;
    std::array<long, 3>& m_sectionColors = m_file.sectionColors;
    long& m_bBorders = m_file.borders;
    std::array<int, 6>& m_shippingPercent = m_file.shippingPercent;
    std::array<wxString, 6>& m_shippingAmounts = m_file.shippingAmounts;
    StringList& m_customFolders = m_file.customFolders;
    // The category wizard's paired category and sub-category lists (one
    // pair per element of both).
    StringList& m_pairCategories = m_file.wizardFirst;
    StringList& m_pairSubCategories = m_file.wizardSecond;
    long m_defaultLayoutColor = -1;

    // ---- Records: the settings records ("CODE:7300"), the property
    // summary records ("CODE:7200") and the names of the properties that
    // have summary records.
    RecordList m_settingsRecords;
    RecordList m_propertyRecords;
    StringList m_propertyNames;

    // The running scan page number ("CODE:95"); -1 while the catalog has none.
    int m_scanCounter = -1;
    // The first company string, as the catalog last set it.
    wxString m_companyName;

    // ---- The catalog's names
    wxString m_catalogPath;
    wxString m_catalogFileName;
    // The path last loaded ("Untitled.mox" after New).
    wxString m_loadedCatalogPath;
    int m_bMergeLoad = 0;
    int m_bCatalogSaved = 0;
    // The catalog changed since it was last saved or loaded.
    int m_bCatalogModified = 0;
    // Hash of the catalog file's bytes as last opened or saved: the catalog
    // has unsaved changes exactly when what it would write now differs.
    std::size_t m_savedContentHash = 0;

    // ---- Whole-catalog operations

    // A fresh catalog: every item line, list, section and record of the
    // catalog before goes, in this one place; the caller names the new one.
    // The scan counter stays: the scan page numbers run on across catalogs.
    void Clear();
    // The open catalog as the file's data (item lines without their line end).
    CatalogData Collect() const;
    // The bytes the catalog file would hold now.
    std::string FileBytes() const;
    // ContentHash of those bytes, made without holding them.
    std::size_t FileHash() const;
    // Takes the sections and records of a file read (its item lines are
    // added one by one, by whoever shows them). A plain open takes every
    // section the file holds into the cleared catalog; a merge takes only
    // the other catalog's records and property names: the open catalog
    // keeps its own sections, company data and scan counter. The file's
    // records may come prepared (indexed while the items went in).
    void ApplyFileSections(CatalogData&& file, bool merge, PreparedRecords* prepared = nullptr);
    // Writes the catalog file atomically: on failure the old file stays
    // whole, reason tells why and the catalog stays changed.
    bool Save(const wxString& path, wxString& reason);
    // Writes the published copy with the values a catalog file does not hold.
    bool SavePublishedCopy(const wxString& path, const PublishOptions& options, wxString& reason) const;
    // ---- Item operations

    // An item moved to another category or sub-category, or its file was
    // renamed: its place on the catalog pages and its own records (the
    // properties, formats, price table, display style, page size) follow it
    // to the new key, so none is left behind under the old one.
    void RekeyItem(const ItemPlace& from, const ItemPlace& to);
    // RekeyItem for each pair in turn, the records of all in one pass.
    void RekeyItems(const std::vector<std::pair<ItemPlace, ItemPlace>>& moves);

    // Adds an item, the one way every caller does: the category looked up
    // and both per-item lists extended, the label cleaned, the record line
    // appended (during a merge a line the catalog holds already is left
    // out), the item's file checked (a missing or future-dated file listed)
    // and the exterior hook told the path, and for a new category also the
    // label. An item without category, sub-category or path is refused.
    AddOutcome AddItem(const wxString& category, const wxString& subcategory, const wxString& path,
                       const wxString& label, const wxString& keywords, const wxString& description,
                       const AddItemOptions& options = {});
    // Makes room for that many more item lines (and their category and
    // sub-category entries) at once, moving the lines held instead of copying
    // them as a growing list would.
    void ReserveItemLines(std::size_t more);
    // AddItem after the per-item category lists: the line of an item of a
    // new category (knownCategory false) or of a category met before.
    AddOutcome AppendItemLine(const wxString& category, const wxString& subcategory, const wxString& path,
                              const wxString& label, const wxString& keywords, const wxString& description,
                              bool knownCategory, const AddItemOptions& options = {});
    // While many items are added in a row (a file read, an import), the
    // name look-ups go through an index instead of a pass over all lines.
    void BeginBulkAdd();
    void EndBulkAdd();
    // Room is made for these item lines, and during a bulk add of them (a
    // file read) their files are looked at, and into an empty catalog their
    // name look-ups made, ahead on worker threads. The lines' texts stay
    // where and as they are until the bulk add ends (AddItemOptions::readLine
    // may hand one to the catalog).
    void PrepareItemLines(const StringList& itemLines);

    // First record line holding "category TAB subcategory TAB" and the name
    // past position `after`; -1 when none.
    int FindNamedLine(const wxString& category, const wxString& subcategory, const wxString& name, int after);
    // The full path of the item a tree shows as `name` (its path or its
    // label) under the category and sub-category; "" when no line names it.
    wxString ItemFullPath(const wxString& category, const wxString& subcategory, const wxString& name,
                          bool anyLine = false);
    // The same, into path's own buffer where it has the room.
    void ItemFullPath(const wxString& category, const wxString& subcategory, const wxString& name, bool anyLine,
                      wxString& path);
    // The six fields of line `line` (category, sub-category, path, keywords,
    // description, label); empty fields for a line that is not there.
    std::array<wxString, 6> ItemRecord(int line) const;
    // Rewrites the record line of the item at category, sub-category and
    // path with the texts given; its index, -1 when no line holds the item.
    int SetItemRecord(const wxString& category, const wxString& subcategory, const wxString& path,
                      const wxString& label, const wxString& keywords, const wxString& description);

    // While a command adds and removes many items one by one (moving the
    // marked ones), the look-ups below and FindNamedLine go through an index
    // of the item lines. Only AddItem and RemoveItem may change the lines
    // meanwhile; any other change of them ends the index.
    // With linesStay (a command that removes many of them), a removed line
    // stays in m_itemRecords, passed over by the look-ups, until the index
    // ends and the lines close up in one pass: meanwhile line numbers that
    // index m_itemRecords (the look-ups' answers, RemoveItem's argument)
    // are positions there, and the observers are told the numbers the lines
    // have without the removed ones, as when each went at once.
    void BeginLineIndex(bool linesStay = false);
    void EndLineIndex();
    // The item lines there: m_itemRecords.size() less the removed ones that stay.
    int ItemLineCount() const;
    // The position in m_itemRecords of the line the observers number `line`;
    // -1 when there is none.
    int ItemLinePosition(int line) const;
    // itemrec::FindLineWithName over the item lines.
    int FindLineWithName(const wxString& prefix, const wxString& name, int after) const;
    // itemrec::FindItemField over the item lines.
    wxString FindItemField(const wxString& category, const wxString& subcategory, const wxString& name,
                           int field) const;
    // catalog::FindRemovedItemLine over the item lines.
    int FindRemovedItemLine(const wxString& category, const wxString& subcategory, const wxString& text,
                            bool anyLine, wxString* labelLine = nullptr) const;

    // Removes line `line` with the item's mark and its missing or error entry
    // (left behind, they would reach a later item of the same path).
    bool RemoveItem(int line);
    // The line of the item a marked, missing or error entry names, found as
    // a tree shows it: the first item of its sub-category with that full
    // path. -1 when none.
    int FindListedItemLine(const wxString& key, bool anyLine = false);
    // Removes every item the list names (m_markedItems, m_missingItems or
    // m_errorItems) and empties the list; an entry whose item is gone is
    // passed over. Returns the number of items removed.
    int RemoveListedItems(StringList& list, bool anyLine = false);
    // Removes the category from the per-item lists, every entry of its name,
    // so a later item of that name makes its category again.
    void RemoveCategoryName(const wxString& category);

    // Marks or unmarks the item of the tree key; false when nothing changed.
    bool SetItemMarked(const wxString& key, bool mark);
    bool IsMarked(const wxString& key) const;

    // Among the lines holding folderKey ("category TAB sub-category"), the
    // line holding `moving` goes right after the one holding `anchor`.
    // Returns the moved line's new index, -1 when no such lines were met.
    int MoveItemAfter(const wxString& folderKey, const wxString& moving, const wxString& anchor);
    // The item's file was renamed: its line goes to the end of the list
    // under the new path, with its keywords and description, and its page
    // place and records follow. Returns the new line, -1 when no line holds
    // the item.
    int RenameItemPath(const wxString& category, const wxString& subcategory, const wxString& label,
                       const wxString& oldPath, const wxString& newPath);

    // Every item line and the lists beside it go; the observers hear that
    // the catalog was replaced.
    void ClearItems();
    // Appends an item line exactly as given, for a reader whose copy already
    // holds finished lines (no cleaning, no file check, no merge test). An
    // empty path still adds the line; observers then have no file to show.
    void AppendCopiedItem(const wxString& category, const wxString& subcategory, const wxString& path,
                          const wxString& keywords, const wxString& description, const wxString& label,
                          bool knownCategory);

    // A new order of the item lines: the lines go and come back in the
    // order given, each added again as AddItem adds it (its label as the
    // first of the given lines of its folder and name holds it).
    void RebuildItems(const StringList& lines, const AddItemOptions& options = {});
    // Takes out the lines of the category's sub-category folders, folder by
    // folder in the order given, and returns them in that order.
    StringList TakeFolderItems(const wxString& category, const StringList& folders);
    // Adds whole record lines at the end, each as AddItem adds an item (the
    // label as the line holds it).
    void AddItemLines(const StringList& lines, const AddItemOptions& options = {});
    // The categories in the order given, each with its lines.
    void ReorderCategories(const StringList& order, const AddItemOptions& options = {});
    // The sub-category's items sorted.
    void SortSubcategory(const wxString& category, const wxString& subcategory,
                         const AddItemOptions& options = {});

    // Sets the modified flag (the observers hear when it was clear).
    void MarkModified();
    // The catalog now matches its file: the modified flag is cleared.
    void MarkUnchanged();
    // As MarkUnchanged, its hash made on a worker while `meanwhile` runs on
    // this thread (the tree's layout after an open); `meanwhile` must leave
    // the catalog as it is.
    void MarkUnchangedWhile(const std::function<void()>& meanwhile);
    // Sets the modified flag by comparing what the catalog would write with
    // what was last opened or saved, and returns it; so changes made anywhere
    // count, and nothing else does.
    bool HasUnsavedChanges();

private:
    template<class Call>
    void Notify(Call call)
    {
        // A copy: an observer may remove itself while it is told.
        const std::vector<CatalogObserver*> observers = m_observers;
        for (CatalogObserver* observer : observers)
            call(*observer);
    }
    void SetModifiedFlag(int modified);
    // The record lines by name while items are added in bulk.
    struct BulkIndex;
    std::unique_ptr<BulkIndex> m_bulk;
    std::unique_ptr<itemrec::ItemLineIndex> m_lineIndex;
    // The line index while it is in step with the lines, else null.
    const itemrec::ItemLineIndex* LineIndex() const;
    // The number the observers know an appended line by.
    int AppendedLineNumber() const;
    // The entries of m_markedItems, m_missingItems and m_errorItems by text.
    mutable itemrec::ListedKeys m_markedKeys, m_missingKeys, m_errorKeys;
    std::vector<CatalogObserver*> m_observers;
    // The item told to the observers, filled anew for each add: its texts go
    // into the buffers of the one before, not into new ones. An add made while
    // the observers are told of one uses its own.
    AddedItem m_added;
    bool m_addedInUse = false;
};

// Adds and removes an observer for a scope.
class ObserverScope
{
public:
    ObserverScope(Catalog& catalog, CatalogObserver& observer) : m_catalog(catalog), m_observer(observer)
    {
        m_catalog.AddObserver(&m_observer);
    }
    ~ObserverScope() { m_catalog.RemoveObserver(&m_observer); }
    ObserverScope(const ObserverScope&) = delete;
    ObserverScope& operator=(const ObserverScope&) = delete;

private:
    Catalog& m_catalog;
    CatalogObserver& m_observer;
};

// Reads a whole file for one of the catalog's readers. A file larger than the
// catalog limit, or something that is no plain file, is refused before
// reading; reason is set when the file cannot be read.
ReadStatus ReadInputFile(const wxString& nativePath, std::string& bytes, wxString& reason);
// Reads a catalog file whole and checks it; nothing of any open catalog
// changes. reason as for ReadInputFile.
ReadResult ReadCatalogFile(const wxString& nativePath, wxString& reason, const ItemLinesRead& itemsRead = {},
                           const ItemsReadAhead& ahead = {});

}  // namespace catalog

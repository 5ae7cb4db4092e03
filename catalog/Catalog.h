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
#include "catalog/RecordList.h"
#include "platform/StringList.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_set>

namespace catalog {

// Where an item stands: its category, sub-category and file.
struct ItemPlace
{
    wxString category, subcategory, path;
};

class Catalog
{
public:
    Catalog() = default;
    // The named members refer into this object's own file data.
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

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
    // Takes the sections and records of a file read (its item lines are
    // added one by one, by whoever shows them). A plain open takes every
    // section the file holds into the cleared catalog; a merge takes only
    // the other catalog's records and property names: the open catalog
    // keeps its own sections, company data and scan counter.
    void ApplyFileSections(CatalogData&& file, bool merge);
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

    // The catalog now matches its file: the modified flag is cleared.
    void MarkUnchanged();
    // Sets the modified flag by comparing what the catalog would write with
    // what was last opened or saved, and returns it; so changes made anywhere
    // count, and nothing else does.
    bool HasUnsavedChanges();
};

// Reads a whole file for one of the catalog's readers. A file larger than the
// catalog limit, or something that is no plain file, is refused before
// reading; reason is set when the file cannot be read.
ReadStatus ReadInputFile(const wxString& nativePath, std::string& bytes, wxString& reason);
// Reads a catalog file whole and checks it; nothing of any open catalog
// changes. reason as for ReadInputFile.
ReadResult ReadCatalogFile(const wxString& nativePath, wxString& reason);

}  // namespace catalog

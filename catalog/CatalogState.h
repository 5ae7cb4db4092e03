#pragma once
// The open catalog in memory, apart from any window: the item lines and the
// lists kept parallel to them, the sections of the catalog file, the
// catalog's names and the user's profile values. The main view owns one and
// keeps only its window state (tree, item handles, selection) beside it;
// dialogs and page writers read and change this object.
//
// The file's sections live in one CatalogData, so that loading and saving
// move them in one step and a new section is added in one place; the named
// members below are views onto its fields.
#include "catalog/CatalogFile.h"
#include "platform/StringList.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_set>

namespace catalog {

class CatalogState
{
public:
    CatalogState() = default;
    // The named members refer into this object's own file data.
    CatalogState(const CatalogState&) = delete;
    CatalogState& operator=(const CatalogState&) = delete;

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

    // ---- Sections of the catalog file. The item lines, the category
    // wizard's pairs, the record lists and the scan counter are kept
    // elsewhere and joined in when the file is written.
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
    long m_defaultLayoutColor = -1;

    // ---- The catalog's names
    wxString m_catalogPath;
    wxString m_catalogFileName;
    wxString m_lastCatalogPath;
    StringList m_recentFiles;
    wxString m_lastFileMenuText;
    int m_bMergeLoad = 0;
    int m_bCatalogSaved = 0;
    // Hash of the catalog file's bytes as last opened or saved: the catalog
    // has unsaved changes exactly when what it would write now differs.
    std::size_t m_savedContentHash = 0;

    // ---- The user's profile values
    wxString m_docPath, m_imagePath, m_catePath, m_catalogFolder, m_scanImagePath, m_cdCachePath;
    int m_bSaveCustomCategories = 0, m_bLoadCustomCategories = 0, m_bRestoreLast = 0;
    int m_bSaveCurrent = 0, m_bSaveClient = 0, m_bRemoveScanImages = 0, m_bShowIntro = 0;
    int m_bFirstInstall = 0, m_bShowPrintFormat = 0;
    int m_bToolDoc = 0, m_bToolDel = 0, m_bToolInsert = 0, m_bMainBar = 0;
    wxString m_projectName, m_projectUrl, m_titleScreen;
    int m_titleTemplateIndex = 0;
    wxString m_videoFile;
    std::array<wxString, 18> m_fieldPrefixes;
    std::array<int, 10> m_paymentMethods{};
    wxString m_vatTax;
    wxString m_htmlPath, m_htmlPrefix;
    int m_htmlCounter = 0;
    wxString m_lastCsvFile, m_csvImagePath, m_lastCsvQuote, m_csvMapKey;
    int m_priceTableX = 0, m_priceTableY = 0;
    int m_bIndexMessageOnCd = 1;
    int m_bViewerFullScreen = 0;

    // ---- State tables: names in entries 0 to 64, the code of name i in
    // code entry i + 1 (entry 0 of the codes stays empty)
    std::array<wxString, 100> m_stateNames;
    std::array<wxString, 100> m_stateCodes;
};

}  // namespace catalog

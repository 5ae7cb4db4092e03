#pragma once
// The user's profile values: folders, start-up and tool bar choices, the
// project's names, field prefixes, payment options, export and import
// settings, and the recent catalogs. They belong to the user, not to the
// open catalog: New and Open leave them as they are. Read and written
// through the one table of catalog/ProfileValues.
#include "platform/StringList.h"

#include <array>

namespace catalog {

class Profile
{
public:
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

    // The catalog last opened or saved, and the recent-file text read at
    // start-up.
    wxString m_lastCatalogPath;
    wxString m_lastFileMenuText;

    // ---- State tables: names in entries 0 to 64, the code of name i in
    // code entry i + 1 (entry 0 of the codes stays empty)
    std::array<wxString, 100> m_stateNames;
    std::array<wxString, 100> m_stateCodes;
};

}  // namespace catalog

#pragma once
// The item information sheet: "General Information", "Catalog Information"
// and "Display Style" under a title band. The caller builds it, fills its pages,
// runs it and reads the pages when it ends with OK.
#include "items/PGeneralCata.h"

#include <wx/propdlg.h>

#include <array>

class CPEditDia;
class DisplayStyle;
class PGeneralCataPage;

class CPGSheet : public wxPropertySheetDialog
{
public:
    // The pages work on the open catalog's settings records.
    CPGSheet(const wxString& caption, wxWindow* parent, int startPage, RecordList& records);

    CPEditDia* m_generalPage = nullptr;
    PGeneralCataPage* m_catalogPage = nullptr;
    DisplayStyle* m_stylePage = nullptr;
    // Fill empty catalog fields of an existing item when its page opens.
    std::array<wxString, PGeneralCata::kFieldCount> m_fieldPrefixes;

    // Fills the pages and opens the start page; run when the sheet is shown.
    void OnInitDialog();
    // What OK does before the sheet closes: each initialised page takes
    // its controls' texts, the general page runs its OK step. Returns true.
    bool AcceptOK();
    // Makes the page active, initialising the catalog and style pages on
    // their first show.
    void ShowPage(int index);

private:
    // Initialises page index when it is shown for the first time.
    void InitialisePage(int index);

    int m_startPage = 0;
    bool m_bInitialised = false;
};

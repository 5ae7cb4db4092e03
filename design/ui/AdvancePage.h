#pragma once
// "Advance Page Design Tool": the window in which the user lays catalog
// items out on formatted pages. The page's entries stand in the top list,
// the items on no page in the bottom one, and every change is built into
// the page the preview pane shows and written back into the view's page
// list at once. The main view keeps one for the run and feeds it again each
// time it opens it; closing the window only hides it.
#include "catalog/Catalog.h"
#include "design/ItemPageWriter.h"
#include "design/PageDesignHost.h"
#include "design/PageEngine.h"

#include <wx/dialog.h>

#include <functional>

class wxBitmapButton;
class wxButton;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
namespace platform {
class DialogHeader;
}

class CAdvancePage : public wxDialog, public PageEngineHost
{
public:
    enum {
        IDD = 354,
        IDC_STATUS = 1141,
        IDC_FIRST = 1152,
        IDC_PREVIOUS = 5,
        IDC_PAGE_NUMBER = 1138,
        IDC_NEXT = 6,
        IDC_LAST = 1151,
        IDC_PAGE_LIST = 1017,
        IDC_REFRESH = 1237,
        IDC_HEADER = 1185,
        IDC_DOWN = 1144,
        IDC_UP = 1145,
        IDC_DISPLAY_STYLE = 1146,
        IDC_EDIT_ITEM = 1154,
        IDC_LAYOUT = 9,
        IDC_PLUS_1 = 1147,
        IDC_MINUS_1 = 1148,
        IDC_PLUS_10 = 1150,
        IDC_MINUS_10 = 1153,
        IDC_VERIFY = 1155,
        IDC_PRINT = 1149,
        IDC_FIND_TEXT = 1140,
        IDC_FIND = 8,
        IDC_ITEM_LIST = 1016,
    };
    // The picture files a page lays out, as their names end.
    static const wxString kPictureTypes[11];

    // Builds the window, hidden; Open shows it the first time.
    CAdvancePage(IPageDesignHost& host, catalog::Catalog& catalog);

    // ---- Feeding the lists (the page engine's)
    void ResetLists();
    void LoadPageListLine(const wxString& line) { m_engine.LoadPageListLine(line); }
    bool AddUnplacedRecord(const wxString& record) { return m_engine.AddUnplacedRecord(record); }
    bool AddCatalogItem(const wxString& name) { return m_engine.AddCatalogItem(name); }

    // First opening: page 1, the lists filled, the page previewed, shown.
    void Open();
    // Opening again after the lists were fed: the view's current page.
    void ShowViewPage();
    void PreviewPage() { m_engine.PreviewPage(); }

    // ---- The tool's operations, as its buttons, lists and boxes run them
    void PlaceSelectedItem();
    void RemovePageEntry();
    void OnMoveUp();
    void OnMoveDown();
    void OnIncreaseBy1() { Resize(0.2, +1); }
    void OnDecreaseBy1() { Resize(0.2, -1); }
    void OnIncreaseBy10() { Resize(0.9, +1); }
    void OnDecreaseBy10() { Resize(0.4, -1); }
    void OnChangeDisplayStyle();
    void OnEditItem();
    void OnPageLayout();
    void OnPageHeader();
    void OnFind();
    void OnPrintPage();
    void OnRefreshPage();
    void OnVerifySizes() { m_engine.CheckPageSizes(); }
    void OnPageNumberChange();
    void OnNextPage() { m_engine.OnNextPage(); }
    void OnPreviousPage() { m_engine.OnPreviousPage(); }
    void OnFirstPage() { m_engine.OnFirstPage(); }
    void OnLastPage() { m_engine.OnLastPage(); }

    void FillItemList();
    void FillPageList();

    // The value a size step adds or takes: v times the factor, the
    // fraction dropped.
    static long SizeStep(long value, double factor);
    // The display style after "Change Display Style": "Style 1".."Style 5"
    // go one up, "Style 6" and "" give "Style 1", any other stays.
    static wxString NextDisplayStyle(const wxString& style);

    // The two dialogs the tool opens (the page style chooser and the page
    // header dialog); a test may answer them itself.
    std::function<bool(wxWindow*, long&, wxString&)> m_choosePageStyle;
    std::function<bool(wxWindow*, const wxString&, long, wxString&, wxString&)> m_editPageHeader;

    PageEngine m_engine;
    wxString m_styleName;
    wxString m_findText;
    int m_findIndex = 0;

    platform::DialogHeader* m_band = nullptr;
    wxStaticText* m_status = nullptr;
    wxTextCtrl* m_pageNumber = nullptr;
    wxListBox* m_pageEntries = nullptr;
    wxListBox* m_itemList = nullptr;
    wxTextCtrl* m_findBox = nullptr;
    wxButton* m_layoutButton = nullptr;

    // ---- PageEngineHost: the view through the host, the messages here
    StringList* ViewPageList() override { return &m_catalog.m_pageList; }
    void SetCurrentPageNumber(long page) override { m_host.SetDesignPageNumber(page); }
    bool PrintPageNumbers() const override { return m_host.DesignPrintsPageNumbers(); }
    void SetCurrentItemKey(const wxString& key) override;
    void SetDisplayKind(const wxString& kind) override;
    wxString TempFolder() const override { return m_host.DesignPreviewFolder(); }
    void ShowPreviewFile(const wxString& path) override;
    void ShowAlert(const wxString& message) override;
    void ShowBand(const wxString& title, const wxString& description, BandColour colour) override;
    void ShowStatus(const wxString& text) override;
    void ShowCurrentPage() override;
    void ShowFileError(const wxString& path, const wxString& reason) override;

private:
    void Resize(double factor, int direction);
    // The selected page-list row when it holds an item that can move; tells
    // why nothing or a blank slot cannot.
    int MovableRow();
    // Moves the row one up (step -1) or down (+1), its line and record too.
    void MoveRow(int row, int step);
    // The record of the selected page-list row; false (after telling why
    // when nothing is selected) for none, an empty row or a blank slot.
    bool SelectedItemRecord(wxString& record);
    void WarnNothingSelected();
    // The list's selected row; wxNOT_FOUND for an empty list, and (after
    // telling the user) when nothing is selected.
    int SelectedRow(wxListBox* list);
    // The page's style, as its style line gives it ("" without one).
    wxString CurrentStyleName();
    void ShowStylePicture();
    pagelist::WorkingLists Lists();

    IPageDesignHost& m_host;
    catalog::Catalog& m_catalog;
    ItemPageWriter m_itemWriter;
};

#pragma once
// "Product Page Organization": the simple way of arranging the catalog's
// items onto numbered pages, four, six or twelve to a page. The dialog works
// on lists of its own and rewrites the view's page list on OK; only the page
// format reaches the view at once.
#include "design/PageList.h"

#include <wx/dialog.h>

class wxChoice;
class wxListBox;
class wxTextCtrl;
namespace platform {
class DialogHeader;
}

class CPageDialog : public wxDialog
{
public:
    enum {
        IDD = 286,
        IDC_ITEMS = 1111,
        IDC_HOLDER = 1017,
        IDC_FORMAT = 1114,
        IDC_PAGE = 1108,
        IDC_HEADER = 1115,
        IDC_PREV = 1103,
        IDC_NEXT = 1107,
        IDC_MOVE_IN = 1109,
        IDC_MOVE_OUT = 1110,
        IDC_UP = 1112,
        IDC_DOWN = 1113,
        IDC_BLANK = 1106,
    };
    static const wxString kToolPagesMessage;

    // pageList is the view's page list (rewritten on OK), pageFormat the
    // view's format index (0 four, 1 six, 2 twelve a page; set at once).
    CPageDialog(wxWindow* parent, StringList& pageList, int& pageFormat);

    bool AddUnplacedRecord(const wxString& record);
    void LoadPageListLine(const wxString& line);
    // Refuses to open (after telling why) on pages made by the page-design
    // tool, whose page-1 header carries text properties.
    int ShowModal() override;

    // The dialog's operations, as its buttons and lists run them.
    void MoveIn();
    void InsertBlank();
    void MoveOut();
    void MoveUp();
    void MoveDown();
    void PreviousPage();
    void NextPage();
    void ChangeFormat(int index);
    void Accept();

    static int AllowedCount(int format);

    StringList m_unplacedRecords;
    StringList m_placedRecords;
    StringList m_workingList;
    int m_allowedCount = 4;
    long m_currentPage = 1;
    wxString m_shownHeader;

    wxListBox* m_itemList = nullptr;
    wxListBox* m_holder = nullptr;
    wxChoice* m_format = nullptr;
    wxTextCtrl* m_pageBox = nullptr;
    wxTextCtrl* m_headerBox = nullptr;
    platform::DialogHeader* m_band = nullptr;

private:
    wxString Prefix() const;
    // Fills the holder with page n; false when its header carries text
    // properties (the walk stops there).
    bool ShowPage(long page);
    void StoreHeader();
    pagelist::WorkingLists Lists();
    // The selected holder row when it holds an item that can move; tells
    // why a blank slot cannot.
    int MovableRow();
    void NormalBand();
    void Warn(const wxString& title, const wxString& description);
    bool HolderFull();

    StringList& m_viewPageList;
    int& m_pageFormat;
};

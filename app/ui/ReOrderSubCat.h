#pragma once
// "Reorder sub-category folders": the folders of one category are put in a
// new order; "Confirm" moves that category's items into it.
#include "items/CatSubInfo.h"
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxListBox;
class CDriveView;

class CReOrderSubCat : public wxDialog
{
public:
    enum {
        IDD = 388, IDC_CATEGORIES = 1170, IDC_FOLDERS = 1171, IDC_UP = 1100, IDC_DOWN = 1101,
        IDC_SORT = 1172, IDC_CONFIRM = 1169
    };

    // view: the catalog view whose items Confirm moves; none moves nothing.
    explicit CReOrderSubCat(wxWindow* parent = nullptr, CDriveView* view = nullptr);

    int ShowModal() override;

    // Shows the folders of the category selected in the category list.
    void SelectCategory(int index);
    void MoveUp();
    void MoveDown();
    void SortFolders();
    // Moves the items of the selected category, folder by folder in the
    // shown order, to the end of the item list. Returns how many moved.
    int Confirm();

    StringList GetFolders() const;

    StringList m_categories;
    StringList m_newOrder;
    CCatSubInfo m_catSubInfo;
    wxString m_selectedCategory;
    wxString m_work;
    wxListBox* m_categoryList = nullptr;
    wxListBox* m_folderList = nullptr;
    CDriveView* m_view = nullptr;
};

#pragma once
// "Insert multiple files into a category.": the files of the scanner image
// folder in a list; the user selects some and presses OK, or chooses another
// folder with Browse Directories.
#include "items/FoundFile.h"

#include <wx/dialog.h>

#include <vector>

class wxListCtrl;
class wxTextCtrl;
class wxListEvent;

class CLoadScanDia : public wxDialog
{
public:
    enum { IDD = 154, IDC_BROWSE = 3, IDC_FILE_LIST = 1007, IDC_FOLDER = 9002 };

    explicit CLoadScanDia(wxWindow* parent);

    static constexpr const char* kBrowseTitle = "Select the folder of the files you want to add.";

    // Stores a found file at the index (0 to 500; a higher index is ignored).
    // Returns 1.
    int AddFoundFile(int index, const FoundFile& file);

    // Shows the folder and one row per found file; run before the dialog shows.
    void OnInitDialog();
    // OK: the selected files' paths, in list order, into m_chosenPaths.
    // Files come from folderB, or from folderA when removeScanImages is set.
    void AcceptOK();
    // Column 0 name, 1 size, 2 date.
    void SortByColumn(int column);
    // The texts of a row, as shown.
    wxString GetRowText(long row, int column) const;

    wxListCtrl* GetList() const { return m_list; }

    wxString m_folder;          // g_scanImagePath: the folder listed
    wxString m_pictureFolder;   // g_scanFolder: the picture folder
    bool m_bRemoveScanImages = false;
    std::vector<wxString> m_chosenPaths;
    // Browse Directories chose another folder.
    bool m_bOtherFolder = false;
    wxString m_otherFolder;

private:
    void OnBrowse();
    // Ends the dialog so that the command lists the folder and keeps it.
    void ListOtherFolder(const wxString& folder);
    std::vector<FoundFile> m_files;
    wxTextCtrl* m_folderText = nullptr;
    wxListCtrl* m_list = nullptr;
};

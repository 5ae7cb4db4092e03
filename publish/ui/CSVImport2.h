#pragma once
// "Map Header Field to MOX", the second step of the CSV Import Wizard: one
// row per header field, in which the user picks (or types) the item field the
// column fills, and the folder of the item files. The wizard reads the result
// code, the chosen fields and the folder after it closes.
#include "platform/StringList.h"

#include <wx/dialog.h>

class wxTextCtrl;
namespace platform {
class PropertyGrid;
}

class CCSVImport2 : public wxDialog
{
public:
    enum
    {
        IDD = 408,
        IDC_BACK = 1199,
        IDC_BROWSEFOLDER = 1201,
        IDC_IMAGEFOLDER = 1202,
        IDC_GRID = 100,
    };
    enum Result { kNone = 0, kBack = 1, kCancel = 2 };
    static const wxString kCategoryRow;
    static const wxString kRequiredFields;
    static const wxString kFolderRequired;

    explicit CCSVImport2(wxWindow* parent = nullptr);

    // Makes the rows from the header text and the saved map, then runs.
    int ShowModal() override;
    void OnInitDialog();

    void OnOK();
    void OnBack();
    void OnCancel();
    void OnBrowseFolder();
    // The folder the user picks; "" when cancelled.
    wxString PickFolder();

    // Set by the wizard before the step opens: step one's header field text
    // and " \nNothing".
    wxString m_headerText;
    // The profile's pictures' folder (read when the step opens, set by OK and
    // Back) and saved map.
    wxString m_csvImagePath;
    wxString m_csvMapKey;

    StringList m_headerFields;
    StringList m_chosenFields;
    wxString m_imageFolder;
    int m_resultCode = kNone;

    platform::PropertyGrid* m_grid = nullptr;
    wxTextCtrl* m_folderBox = nullptr;
};

#pragma once
// "Assign Section Background Colors": the background colours of the item
// list, the search results and the index results (the catalog's three
// section colours), and the background pictures of the last two (settings
// records "SearchBK" and "IndexBK" of "GENREC"). Apply and the picture
// buttons act at once; OK and Cancel only close the dialog.
#include "catalog/SettingsRecords.h"

#include <wx/dialog.h>

#include <array>
#include <functional>

class wxColourPickerCtrl;
namespace platform { class DialogHeader; }

class CSectionColor : public wxDialog
{
public:
    enum { IDD = 436, IDC_LIST_COLOR = 1238, IDC_SEARCH_COLOR = 1239, IDC_INDEX_COLOR = 1240,
           IDC_RESET_TREE = 1241, IDC_SEARCH_PICTURE = 1249, IDC_INDEX_PICTURE = 1250, IDC_APPLY = 1243 };
    // Red 249, green 211, blue 134, kept blue-green-red as the catalog does.
    static constexpr long kDefaultTreeColor = 8836089;

    // sectionColors: item list, search results, index results.
    CSectionColor(wxWindow* parent, std::array<long, 3>& sectionColors, RecordList& settingsRecords);

    // Gives the item list its background colour at once.
    std::function<void(long color)> m_setTreeBkColor;
    // The background picture chooser: starts with the picture given, true
    // on OK with the chosen picture (empty: none). Without one the picture
    // buttons are disabled.
    std::function<bool(wxString& picture)> m_choosePicture;

    int ShowModal() override;

    void OnApply();
    void OnResetTreeColor();
    void OnSearchPicture();
    void OnIndexPicture();

    wxColourPickerCtrl* GetPicker(int section) const { return m_pickers[static_cast<size_t>(section)]; }

    wxString m_searchPicture, m_indexPicture;
    platform::DialogHeader* m_header = nullptr;

private:
    void ChoosePicture(wxString& picture, const wxString& key);

    std::array<long, 3>& m_sectionColors;
    RecordList& m_settingsRecords;
    std::array<wxColourPickerCtrl*, 3> m_pickers{};
};

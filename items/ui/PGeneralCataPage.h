#pragma once
// "Catalog Information", the second page of the item information sheet: the
// item's catalog texts, its background colour, its label buttons and the
// buttons of its field formats and price options. The texts and their
// records are the PGeneralCata part; this class shows them.
#include "items/PGeneralCata.h"

#include <wx/panel.h>

#include <array>
#include <functional>

class wxButton;
class wxColourPickerCtrl;
class wxTextCtrl;

class PGeneralCataPage : public wxPanel, public PGeneralCata
{
public:
    enum {
        IDD = 238,
        IDC_DESCRIPTION = 1018,
        IDC_HEADING = 1055,
        IDC_REF_NUMBER = 1056,
        IDC_PRICE = 1057,
        IDC_SAVE = 1058,
        IDC_SUBHEADING = 1059,
        IDC_COMMENTS = 1060,
        IDC_DESCRIPTION_FORMAT = 1107,
        IDC_COMMENTS_FORMAT = 1109,
        IDC_PRICE_FORMAT = 1110,
        IDC_PRICE_OPTIONS = 1111,
        IDC_HEADING_FORMAT = 1149,
        IDC_SUBHEADING_FORMAT = 1150,
        IDC_REFERENCE_FORMAT = 1151,
        IDC_BULLET_FORMAT = 1152,
        IDC_PREVIEW = 1153,
        IDC_BACKGROUND = 1236,
        IDC_LABEL_TO_HEADING = 1247,
        IDC_LABEL_TO_SUBHEADING = 1248,
        IDC_RESTORE_HEADING = 1249,
        IDC_RESTORE_SUBHEADING = 1250,
    };

    PGeneralCataPage(wxWindow* parent, RecordList& records);

    // The control of field i (property order).
    wxTextCtrl* FieldControl(int i) const { return m_fields[static_cast<size_t>(i)]; }
    wxColourPickerCtrl* GetColourPicker() const { return m_colourPicker; }

    // Loads the item's records (when it has a key), shows the texts and sets
    // up the buttons; the field prefixes fill the empty fields.
    void OnInitDialog(const std::array<wxString, kFieldCount>& prefixes);
    bool IsInitialised() const { return m_bInitialised; }
    void DoDataExchange(bool toWindow);

    void OnSaveChanges();
    void OnBackgroundColor();
    // The display preview's "Apply Changes": m_colour (set by the preview)
    // stored as the item's background.
    void ApplyPreviewBackground();
    void OnPreview();
    // A field-format button (IDC_HEADING_FORMAT ...): the field's format in
    // the "Text Properties" dialog, stored at once on OK.
    void OnFieldFormat(int button);
    void OnLabelToHeading();
    void OnLabelToSubheading();
    void OnRestoreHeading();
    void OnRestoreSubheading();
    // "Price Table": the item's price table, run by the main view's hook
    // (the table's dialog lives above this page).
    void OnPriceTable();
    static std::function<void(PGeneralCataPage&)> s_priceTable;

private:
    void EnableItemButtons();
    // The label into field 1 (heading) or 4 (sub-heading), or the message
    // when the item has none.
    void ApplyLabel(int field);
    void ShowField(int field, const wxString& text);

    std::array<wxTextCtrl*, kFieldCount> m_fields{};
    wxColourPickerCtrl* m_colourPicker = nullptr;
    bool m_bInitialised = false;
    // The picker shows the window's colour until the user picks one (or the
    // preview gives one): only then is it the item's colour.
    bool m_bColourPicked = false;
};

// The page that last stored a background colour or opened its preview.
extern PGeneralCataPage* g_pCatalogInfoPage;

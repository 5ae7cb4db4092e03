#pragma once
// "General Company Information": edits the title and the text of the About Us
// page or of the return policy page. "Preview\nPage" lets the user choose the
// page's background picture, seen behind the page's text; the choice is kept
// at once, whether the texts are saved or not.
#include "catalog/RecordList.h"
#include "pages/CompanyPage.h"

#include <wx/dialog.h>

#include <functional>

class wxTextCtrl;

// Runs the background picture dialog: picture holds the current choice and,
// after OK, the new one; previewBody is shown in front of it. True on OK.
using BackgroundPictureChooser =
    std::function<bool(wxWindow* parent, wxString& picture, const wxString& previewBody)>;

class CInformationDia : public wxDialog
{
public:
    enum {
        IDD = 447,
        IDC_BODY = 1255,
        IDC_TITLE = 1256,
        IDC_PREVIEW = 1136,
    };
    static const wxString kHeaderTitle;  // "Gerneral Catalog Information Page Setup."

    // The background records go to records (the open catalog's settings
    // records).
    CInformationDia(wxWindow* parent, RecordList& records);
    // Shows the texts; on "Save and Exit" they are read back into the members.
    int ShowModal() override;

    wxString m_bodyText;
    wxString m_titleText;
    pages::CompanyPageKind m_pageKind = pages::kAboutUsPage;
    // The background picture dialog; "Preview\nPage" stays disabled without one.
    BackgroundPictureChooser m_chooseBackground;

    wxTextCtrl* m_bodyEdit = nullptr;
    wxTextCtrl* m_titleEdit = nullptr;

private:
    void OnSave(wxCommandEvent&);
    void OnPreviewPage(wxCommandEvent&);

    RecordList* m_records;
};

#pragma once
// "Edit Preference Setting": the user's folders and start-up choices on four
// pages. The sheet works on a copy of the values; a page's "Save Changes"
// keeps that page's values, OK keeps every page's, Cancel drops what was not
// kept. The caller reads m_values afterwards, whatever the sheet returned.
#include <wx/panel.h>
#include <wx/propdlg.h>

#include <functional>

class wxCheckBox;
class wxTextCtrl;

namespace catalog {
class Profile;
}

// The values the sheet edits, by the profile value each stands for.
struct PrefValues
{
    wxString docPath, catePath, catalogPath, imagePath;  // DOCPATH, CATEPATH, CATLOGPATH, IMAGEPATH
    int loadCustom = 0, saveCustom = 0, restoreLast = 1, saveCurrent = 1, saveClient = 0, showIntro = 1;
    wxString scanImagePath;  // SIMAGEPATH
    int removeScanImages = 0;  // CKRMSCANIMAGE
    wxString workPath;  // IMAGEPATH, as the scanner page edits it
    wxString cdCachePath;  // CDCACHEPATH

    static PrefValues From(const catalog::Profile& profile);
    // The scanner page's work folder decides IMAGEPATH.
    void ApplyTo(catalog::Profile& profile) const;
};

class PrefMain;

// What every page has: its "Save Changes" button and the Browse buttons that
// fill a folder field.
class PrefPage : public wxPanel
{
public:
    enum { IDC_SAVE = 1 };
    PrefPage(PrefMain& sheet, wxWindow* parent);
    // Shows the sheet's kept values.
    virtual void Load(const PrefValues& values) = 0;
    // The page's OK: its controls into the values.
    virtual void Save(PrefValues& values) = 0;

protected:
    // A folder row: label, edit, Browse. The edit's value is kept in field,
    // which Browse sets.
    wxTextCtrl* AddFolderRow(wxSizer* column, const wxString& label, int editId, int browseId,
                             bool editable, wxString& field, const wxString& note = wxString());
    // Finishes the page with its "Save Changes" button.
    void Finish(wxSizer* column);
    wxCheckBox* AddCheck(wxSizer* column, int id, const wxString& label);

    PrefMain& m_sheet;
};

class PrefFileLog : public PrefPage
{
public:
    enum { IDD = 939, IDC_DOCPATH = 1059, IDC_DOCBROWSE = 1060, IDC_CATEPATH = 1063, IDC_CATEBROWSE = 9064,
           IDC_CATALOGPATH = 9065, IDC_CATALOGBROWSE = 1066, IDC_IMAGEPATH = 1061, IDC_IMAGEBROWSE = 1062 };
    PrefFileLog(PrefMain& sheet, wxWindow* parent);
    void Load(const PrefValues& values) override;
    void Save(PrefValues& values) override;

    wxString m_docPath, m_catePath, m_catalogPath, m_imagePath;

private:
    wxTextCtrl *m_docEdit, *m_cateEdit, *m_catalogEdit, *m_imageEdit;
};

class PrefSetUp : public PrefPage
{
public:
    enum { IDD = 138, IDC_LOADCUSTOM = 1003, IDC_SAVECUSTOM = 1204, IDC_RESTORELAST = 1005,
           IDC_SAVECURRENT = 1006, IDC_SAVECLIENT = 1007, IDC_SHOWINTRO = 1027 };
    PrefSetUp(PrefMain& sheet, wxWindow* parent);
    void Load(const PrefValues& values) override;
    void Save(PrefValues& values) override;

private:
    wxCheckBox* m_checks[6];
};

class PrefScan : public PrefPage
{
public:
    enum { IDD = 141, IDC_SCANPATH = 9002, IDC_SCANBROWSE = 1104, IDC_REMOVESCAN = 1403,
           IDC_WORKPATH = 9003, IDC_WORKBROWSE = 1105 };
    static const char* const kSameFolderWarning;
    PrefScan(PrefMain& sheet, wxWindow* parent);
    void Load(const PrefValues& values) override;
    void Save(PrefValues& values) override;

    wxString m_scanPath, m_workPath;

private:
    wxTextCtrl *m_scanEdit, *m_workEdit;
    wxCheckBox* m_remove;
};

class PrefCD : public PrefPage
{
public:
    enum { IDD = 142, IDC_CACHEPATH = 9002, IDC_CACHEBROWSE = 1104 };
    PrefCD(PrefMain& sheet, wxWindow* parent);
    void Load(const PrefValues& values) override;
    void Save(PrefValues& values) override;

    wxString m_cachePath;

private:
    wxTextCtrl* m_cacheEdit;
};

class PrefMain : public wxPropertySheetDialog
{
public:
    PrefMain(const wxString& caption, wxWindow* parent, int firstPage, const PrefValues& values);

    PrefFileLog* m_fileLog;
    PrefSetUp* m_setUp;
    PrefScan* m_scan;
    PrefCD* m_cd;

    // The values kept so far.
    PrefValues m_values;
    // Asks for a folder ("" when cancelled): the folder browser by default.
    std::function<wxString()> m_browse;

    // A page's "Save Changes".
    void SavePage(PrefPage& page);
    PrefPage* Page(size_t index) const;
};

/*
 * Shows the preferences as a sheet of four pages that edit one shared PrefValues. The values are
 * copied out of the profile by From, loaded into each page when the sheet is made, saved back by a
 * page's Save Changes or by OK, and put into a profile by ApplyTo. The sheet itself changes just
 * its own m_values, never a profile. The pages share the helpers of PrefPage for folder rows,
 * check boxes and the save button, and reach the folder browser through the sheet.
 */
#include "publish/ui/PrefMain.h"

#include "catalog/Profile.h"
#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Copies the profile into plain values, so editing does not touch it. The profile's image path
// fills two of them, imagePath for the file page and workPath for the scanner page.
PrefValues PrefValues::From(const catalog::Profile& p)
{
    PrefValues v;
    v.docPath = p.m_docPath;
    v.catePath = p.m_catePath;
    v.catalogPath = p.m_catalogFolder;
    v.imagePath = p.m_imagePath;
    v.loadCustom = p.m_bLoadCustomCategories;
    v.saveCustom = p.m_bSaveCustomCategories;
    v.restoreLast = p.m_bRestoreLast;
    v.saveCurrent = p.m_bSaveCurrent;
    v.saveClient = p.m_bSaveClient;
    v.showIntro = p.m_bShowIntro;
    v.scanImagePath = p.m_scanImagePath;
    v.removeScanImages = p.m_bRemoveScanImages;
    v.workPath = p.m_imagePath;
    v.cdCachePath = p.m_cdCachePath;
    return v;
}

// The counterpart of From; a value added to one has to be added to the other.
void PrefValues::ApplyTo(catalog::Profile& p) const
{
    p.m_docPath = docPath;
    p.m_catePath = catePath;
    p.m_catalogFolder = catalogPath;
    p.m_imagePath = imagePath;
    p.m_bLoadCustomCategories = loadCustom;
    p.m_bSaveCustomCategories = saveCustom;
    p.m_bRestoreLast = restoreLast;
    p.m_bSaveCurrent = saveCurrent;
    p.m_bSaveClient = saveClient;
    p.m_bShowIntro = showIntro;
    p.m_scanImagePath = scanImagePath;
    p.m_bRemoveScanImages = removeScanImages;
    p.m_cdCachePath = cdCachePath;
    // Has to come after the assignment of imagePath above, as both go to the same member: the work
    // folder of the scanner page wins. With imagePath "A" and workPath "B" the profile ends with
    // "B".
    p.m_imagePath = workPath;
}

// ------------------------------------------------------------ pages

PrefPage::PrefPage(PrefMain& sheet, wxWindow* parent) : wxPanel(parent), m_sheet(sheet) {}

// Builds a label, an edit and a Browse button, with an optional note beside them. The Browse
// handler keeps a reference to field, so field must live as long as the page; the callers pass
// members of the page. The edit starts empty and is filled by Load.
wxTextCtrl* PrefPage::AddFolderRow(wxSizer* column, const wxString& label, int editId, int browseId,
                                   bool editable, wxString& field, const wxString& note)
{
    auto* text = new wxStaticText(this, wxID_ANY, label);
    column->Add(text, 0, wxTOP | wxLEFT | wxRIGHT, platform::kDialogBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxTextCtrl(this, editId, wxString(), wxDefaultPosition, wxSize(320, -1),
                                editable ? 0 : wxTE_READONLY);
    row->Add(edit, 1, wxALIGN_CENTER_VERTICAL);
    auto* browse = new wxButton(this, browseId, "Browse");
    platform::StyleButton(browse, wxART_FOLDER_OPEN, platform::kItemHover, wxString());
    // A row that is for information only gets a read-only edit and a disabled button, so neither
    // way can change it.
    browse->Enable(editable);
    row->Add(browse, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, platform::kControlGap);
    if (!note.empty())
        row->Add(new wxStaticText(this, wxID_ANY, note), 0, wxLEFT | wxALIGN_CENTER_VERTICAL,
                 platform::kControlGap);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, platform::kDialogBorder);
    // A folder picked becomes the field; a cancelled browser puts the field
    // back into the box.
    Bind(wxEVT_BUTTON, [this, edit, &field](wxCommandEvent&) {
        // An empty text stands for a cancel, or for a sheet without a browser. The field holds the
        // last loaded, saved or picked folder, not what is being typed, so after a cancel the box
        // loses typing that was not saved.
        const wxString picked = m_sheet.m_browse ? m_sheet.m_browse() : wxString();
        if (!picked.empty())
            field = picked;
        edit->ChangeValue(field);
    }, browseId);
    return edit;
}

wxCheckBox* PrefPage::AddCheck(wxSizer* column, int id, const wxString& label)
{
    auto* check = new wxCheckBox(this, id, label);
    column->Add(check, 0, wxTOP | wxLEFT | wxRIGHT, platform::kDialogBorder);
    return check;
}

// Has to be called last by a page's constructor: the stretch space pushes the button below the
// rows added so far, and the sizer is then given to the page. The handler is bound to the page
// itself, so pages can share the id IDC_SAVE and each saves its own values.
void PrefPage::Finish(wxSizer* column)
{
    auto* save = new wxButton(this, IDC_SAVE, "Save Changes");
    platform::StyleButton(save, wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue);
    column->AddStretchSpacer();
    column->Add(save, 0, wxALIGN_RIGHT | wxALL, platform::kDialogBorder);
    // Keeps this page's values; the sheet stays open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_sheet.SavePage(*this); }, IDC_SAVE);
    SetSizer(column);
}

// Just the save directory can be edited here; the other three rows show their folders. The work
// directory is changed on the scanner page.
PrefFileLog::PrefFileLog(PrefMain& sheet, wxWindow* parent) : PrefPage(sheet, parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_docEdit = AddFolderRow(column, "MOX Save Directory:", IDC_DOCPATH, IDC_DOCBROWSE, true, m_docPath, "Default");
    m_cateEdit = AddFolderRow(column, "Category Directory:", IDC_CATEPATH, IDC_CATEBROWSE, false, m_catePath,
                              "Informational Only");
    m_catalogEdit = AddFolderRow(column, "Catelog Directory:", IDC_CATALOGPATH, IDC_CATALOGBROWSE, false,
                                 m_catalogPath);
    m_imageEdit = AddFolderRow(column,
                               "Work directory for image loading when working with bulk scanning:",
                               IDC_IMAGEPATH, IDC_IMAGEBROWSE, false, m_imagePath, "Informational Only");
    Finish(column);
}

// Sets the members as well as the boxes, because a cancelled Browse restores the box from the
// member.
void PrefFileLog::Load(const PrefValues& v)
{
    m_docPath = v.docPath;
    m_catePath = v.catePath;
    m_catalogPath = v.catalogPath;
    m_imagePath = v.imagePath;
    m_docEdit->ChangeValue(m_docPath);
    m_cateEdit->ChangeValue(m_catePath);
    m_catalogEdit->ChangeValue(m_catalogPath);
    m_imageEdit->ChangeValue(m_imagePath);
}

// Each line assigns from right to left: the box goes into the member and then into v, so all three
// agree afterwards. The read-only rows pass back what Load put in.
void PrefFileLog::Save(PrefValues& v)
{
    v.docPath = m_docPath = m_docEdit->GetValue();
    v.catePath = m_catePath = m_cateEdit->GetValue();
    v.catalogPath = m_catalogPath = m_catalogEdit->GetValue();
    v.imagePath = m_imagePath = m_imageEdit->GetValue();
}

PrefSetUp::PrefSetUp(PrefMain& sheet, wxWindow* parent) : PrefPage(sheet, parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The index of each box is its place in the flag lists of Load and Save. All three have to
    // keep the same order, or a box would switch another setting.
    m_checks[0] = AddCheck(column, IDC_LOADCUSTOM, "Restore custom categories during start-up.");
    m_checks[1] = AddCheck(column, IDC_SAVECUSTOM, "Save custom categories during exit");
    m_checks[2] = AddCheck(column, IDC_RESTORELAST, "Restore the last image list during start-up.");
    m_checks[3] = AddCheck(column, IDC_SAVECURRENT, "Save the current image list during exit.");
    m_checks[4] = AddCheck(column, IDC_SAVECLIENT,
                           "Save client's profile for future reference during program exit.");
    m_checks[5] = AddCheck(column, IDC_SHOWINTRO, "Show introduction screen at start-up.");
    Finish(column);
}

void PrefSetUp::Load(const PrefValues& v)
{
    const int flags[] = {v.loadCustom, v.saveCustom, v.restoreLast, v.saveCurrent, v.saveClient, v.showIntro};
    for (size_t i = 0; i < 6; ++i)
        m_checks[i]->SetValue(flags[i] != 0);
}

// Goes through pointers to the members of v in the order of m_checks and stores exactly 1 or 0,
// whatever non-zero value a flag had before.
void PrefSetUp::Save(PrefValues& v)
{
    int* flags[] = {&v.loadCustom, &v.saveCustom, &v.restoreLast, &v.saveCurrent, &v.saveClient, &v.showIntro};
    for (size_t i = 0; i < 6; ++i)
        *flags[i] = m_checks[i]->GetValue() ? 1 : 0;
}

const char* const PrefScan::kSameFolderWarning =
    "Sorry, The scanner image directory can not be the same as the work directory. Scanned images will be "
    "moved to  work directory when you assign the categories.";

PrefScan::PrefScan(PrefMain& sheet, wxWindow* parent) : PrefPage(sheet, parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_scanEdit = AddFolderRow(column,
                              "Enter the location of the  tempory  of directory that will hold the scanner images:",
                              IDC_SCANPATH, IDC_SCANBROWSE, true, m_scanPath);
    m_remove = AddCheck(column, IDC_REMOVESCAN, "Remove scan images from scanner directory during selection.");
    m_workEdit = AddFolderRow(column,
                              "Enter the location of the work directory that will be use to process the images:",
                              IDC_WORKPATH, IDC_WORKBROWSE, true, m_workPath);
    Finish(column);
}

void PrefScan::Load(const PrefValues& v)
{
    m_scanPath = v.scanImagePath;
    m_workPath = v.workPath;
    m_scanEdit->ChangeValue(m_scanPath);
    m_workEdit->ChangeValue(m_workPath);
    m_remove->SetValue(v.removeScanImages != 0);
}

// Stores the values first and compares afterwards. The comparison is of the texts as they stand in
// the boxes, so two empty boxes bring the warning too. It shows on Save Changes and on OK alike,
// and OK still closes the sheet.
void PrefScan::Save(PrefValues& v)
{
    v.scanImagePath = m_scanPath = m_scanEdit->GetValue();
    v.workPath = m_workPath = m_workEdit->GetValue();
    v.removeScanImages = m_remove->GetValue() ? 1 : 0;
    // A warning only: the values stand.
    if (m_scanPath == m_workPath)
        CAlertDialog::Show(kSameFolderWarning);
}

PrefCD::PrefCD(PrefMain& sheet, wxWindow* parent) : PrefPage(sheet, parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_cacheEdit = AddFolderRow(column, "Path for CD cache:", IDC_CACHEPATH, IDC_CACHEBROWSE, true, m_cachePath);
    Finish(column);
}

void PrefCD::Load(const PrefValues& v)
{
    m_cachePath = v.cdCachePath;
    m_cacheEdit->ChangeValue(m_cachePath);
}

void PrefCD::Save(PrefValues& v)
{
    v.cdCachePath = m_cachePath = m_cacheEdit->GetValue();
}

// ------------------------------------------------------------ the sheet

PrefMain::PrefMain(const wxString& caption, wxWindow* parent, int firstPage, const PrefValues& values)
    : m_values(values)
{
    // The book control exists only after Create, so the pages, which need it as their parent, are
    // made afterwards.
    Create(platform::DialogParent(parent), wxID_ANY, caption);
    wxBookCtrlBase* book = GetBookCtrl();
    m_fileLog = new PrefFileLog(*this, book);
    m_setUp = new PrefSetUp(*this, book);
    m_scan = new PrefScan(*this, book);
    m_cd = new PrefCD(*this, book);
    // The order of these calls gives the index that Page uses: 0 files, 1 start-up, 2 scanner, 3
    // CD. The save order on OK relies on it.
    book->AddPage(m_fileLog, "Default File Locations");
    book->AddPage(m_setUp, "StartUp Setting");
    book->AddPage(m_scan, "Business or Batch Scanner Path Setting");
    book->AddPage(m_cd, "CD Burn Setting");
    for (size_t i = 0; i < 4; ++i)
        Page(i)->Load(m_values);
    CreateButtons(wxOK | wxCANCEL);
    LayoutDialog();
    // A number outside 0 to 3 is ignored and the sheet opens on its first page. The sign is tested
    // before the cast, since -1 would become a huge size_t. ChangeSelection sends no page change
    // events.
    if (firstPage >= 0 && static_cast<size_t>(firstPage) < book->GetPageCount())
        book->ChangeSelection(static_cast<size_t>(firstPage));
    // The default browser for all folder rows; it returns an empty text on cancel, which the
    // Browse handlers take as no choice.
    m_browse = [this] {
        wxDirDialog pick(this, "Pick a Directory");
        return pick.ShowModal() == wxID_OK ? pick.GetPath() : wxString();
    };
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Every page's OK, the scanner page last: its work folder decides
        // the shared value.
        for (size_t i : {0, 1, 3, 2})
            Page(i)->Save(m_values);
        platform::EndDialog(this, wxID_OK);
    }, wxID_OK);
}

// Updates m_values from this one page. What it stores stays there even when the sheet is cancelled
// later; the other pages keep their unsaved edits.
void PrefMain::SavePage(PrefPage& page)
{
    page.Save(m_values);
}

// The cast holds because the constructor adds nothing but PrefPage objects to the book; a page of
// another type must not be added. The index has to be below the page count.
PrefPage* PrefMain::Page(size_t index) const
{
    return static_cast<PrefPage*>(GetBookCtrl()->GetPage(index));
}

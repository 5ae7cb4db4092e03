/*
 * Edits the catalog-wide colours, field formats, background picture and display style, and renders
 * a sample item in the chosen style. The handlers write through the references in m_view or into
 * its settings records, while the public members hold copies for the caller. ShowModal runs
 * OnInitDialog first, which settles the style and the sample picture that WritePreview needs. The
 * style buttons change only m_styleName and m_styleNumber until OnOK stores the name.
 */
#include "design/ui/ColorPropDia.h"
#include "catalog/ui/Alert1Dia1.h"

#include "catalog/SettingsRecords.h"
#include "catalog/ui/ButtonTips.h"
#include "design/LookPreview.h"
#include "design/ui/BGPictureDia.h"
#include "items/RecFXFields.h"
#include "items/ui/ColorPicker.h"
#include "pages/HTMLWizard.h"
#include "pages/ui/ImagePictureMeasure.h"
#include "platform/ResourcePath.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/WebViewSetup.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/webview.h>

namespace {

const wxString kColorTip = "Use this button to change the color of catalog display.";

// The field buttons: the field each edits and the view colour it follows
// (a page colour slot, or -1 for the reference-number colour).
struct FieldButton
{
    int id;
    RecFX::Field field;
    int pageColor;
};
// The constructor binds each row's button to OnFieldText, which finds the row again by its id. A
// new field needs a row here as well as a button in the constructor; the price row, for example,
// edits RecFX::kPrice and follows page colour slot 3.
const FieldButton kFieldButtons[] = {
    {CColorPropDia::IDC_HEADING_TEXT, RecFX::kHeader, 5},
    {CColorPropDia::IDC_DESCRIPTION_TEXT, RecFX::kSideText, 1},
    {CColorPropDia::IDC_PRICE_TEXT, RecFX::kPrice, 3},
    {CColorPropDia::IDC_REFERENCE_NUMBER, RecFX::kReference, -1},
};

}  // namespace

// The view values hold references, so the colours, border flag, records and page values behind
// them must outlive the dialog.
CColorPropDia::CColorPropDia(wxWindow* parent, LookViewValues view)
    : wxDialog(platform::DialogParent(parent), IDD, "Change the default catalog color and text properties.",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_view(std::move(view))
{
    m_header = new platform::DialogHeader(this, "Set the default color, text, and display type properties.",
                                          "Change the default properties of your catalog with the settings below.",
                                          platform::kHeaderMint, 20);
    struct Button
    {
        int id;
        const char* label;
        wxArtID picture;
        wxString tip;
    };
    const Button buttons[] = {
        {IDC_BACKGROUND_COLOR, "Background Color", wxART_TIP, kColorTip},
        {IDC_HEADING_TEXT, "Heading Text", wxART_EDIT, kColorTip},
        {IDC_DESCRIPTION_TEXT, "Description Text", wxART_EDIT, kColorTip},
        {IDC_PRICE_TEXT, "Price Text ", wxART_EDIT, kColorTip},
        {IDC_REFERENCE_NUMBER, "Reference Number", wxART_EDIT, "Set the text size and color for the reference number"},
        {IDC_BACKGROUND_PICTURE, "Background Picture", wxART_NORMAL_FILE, kColorTip},
        {IDC_PREV_STYLE, "Prev\nStyle", wxART_GO_BACK, kColorTip},
        {IDC_NEXT_STYLE, "Next\nStyle", wxART_GO_FORWARD, kColorTip},
        {IDC_RESET, "Reset to\nDefault", wxART_UNDO, "Use this button to reset the catalog display to the default colors."},
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const Button& b : buttons) {
        auto* button = new wxButton(this, b.id, b.label);
        platform::StyleButton(button, b.picture, 0, b.tip);
        column->Add(button, 0, wxEXPAND | wxBOTTOM, platform::kControlGap);
    }
    m_borderBox = new wxCheckBox(this, IDC_SHOW_BORDERS, "Show Borders");
    column->Add(m_borderBox, 0, wxTOP, platform::kControlGap);

    platform::PrepareWebEngine();
    m_web = wxWebView::New(this, IDC_PREVIEW, wxWebViewDefaultURLStr, wxDefaultPosition, wxSize(460, 360));
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(column, 0, wxRIGHT, platform::kDialogBorder);
    middle->Add(m_web, 1, wxEXPAND);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(middle, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK, 0, buttontips::kContinue},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 0, buttontips::kCancel}});
    SetSizerAndFit(top);

    // Button events travel up to the dialog, so they are bound here by id. The handler pointer is
    // captured by value because the parameter is gone once this helper returns.
    auto bind = [this](int id, void (CColorPropDia::*handler)()) {
        Bind(wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    bind(IDC_BACKGROUND_COLOR, &CColorPropDia::OnBackgroundColor);
    bind(IDC_BACKGROUND_PICTURE, &CColorPropDia::OnBackgroundPicture);
    bind(IDC_NEXT_STYLE, &CColorPropDia::OnNextStyle);
    bind(IDC_PREV_STYLE, &CColorPropDia::OnPrevStyle);
    bind(IDC_RESET, &CColorPropDia::OnResetToDefault);
    bind(wxID_OK, &CColorPropDia::OnOK);
    // The field buttons share one handler, so the id is passed on to tell them apart.
    for (const FieldButton& f : kFieldButtons)
        Bind(wxEVT_BUTTON, [this, id = f.id](wxCommandEvent&) { OnFieldText(id); }, f.id);
    m_borderBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnShowBorders(); });
}

int CColorPropDia::ShowModal()
{
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CColorPropDia::OnInitDialog()
{
    m_borderBox->SetValue(m_borders == 1);
    m_styleName = GetRecordValue(m_view.records, "GENSTYLE", "Style");
    if (!m_styleName.empty()) {
        m_styleNumber = 0;
        // The first character is dropped and the rest searched for the digits 1 to 6, the lowest
        // one found winning: "Style 3" becomes "tyle 3" and gives 3. A name without such a digit
        // leaves the number at 0, from which Next goes to 1 and Prev to 6, while the preview still
        // uses the stored name.
        const wxString rest = m_styleName.Mid(1);
        for (int k = 1; k <= 6 && !m_styleNumber; ++k)
            if (rest.Contains(wxString::Format("%d", k)))
                m_styleNumber = k;
    } else {
        // With no style stored, the dialog starts on number 4 and name together, so that stepping
        // continues from what the preview shows.
        m_styleName = "Style 4";
        m_styleNumber = 4;
    }
    // Must be set before WritePreview, which passes it to the page writer.
    m_samplePicture = MoxResourcePath("templates/SamplePreview1.jpg");
    WritePreview();
}

void CColorPropDia::WritePreview()
{
    // The writer works on a copy: what it normalises stays out of the view.
    pages::PageViewValues values = m_view.view;
    // The colours and the border flag are taken from the live references, so the sample shows
    // changes made since the dialog opened.
    values.pageColors = m_view.pageColors;
    values.referenceColor = m_view.referenceColor;
    values.showBorders = m_view.borders != 0;
    // Measured, so the sample picture keeps its own proportions.
    pages::ImagePictureMeasure measure;
    // The wizard is given the address of measure, which is therefore declared first and destroyed
    // last.
    HTMLWizard wizard(m_view.records, values, &measure);
    wizard.m_sampleMode = true;
    const wxString page = "<HTML><BODY>" + wizard.FormatItemInStyle(m_styleName, m_samplePicture, wxString(),
                                                                     wxString()) + "<p></BODY></html>";
    wxString reason;
    const wxString path = design::WriteLookPreview(page, &reason);
    // When the page can't be written, the web view and m_previewPage keep the last page that was.
    if (path.empty()) {
        CAlertDialog::ShowFileError(design::LookPreviewPath(), reason);
        return;
    }
    m_previewPage = path;
    m_web->LoadURL(wxFileSystem::FileNameToURL(wxFileName(path)));
}

void CColorPropDia::OnBackgroundColor()
{
    CColorPickerDia dialog(this);
    dialog.m_color = m_view.pageColors[0];
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The caller's copy and the live view value are set together, and only after OK in the picker.
    // Slot 0 is the page background.
    m_pageColors[0] = dialog.m_color;
    m_view.pageColors[0] = dialog.m_color;
}

void CColorPropDia::OnFieldText(int button)
{
    const FieldButton* f = nullptr;
    for (const FieldButton& each : kFieldButtons)
        if (each.id == button)
            f = &each;
    if (!f)
        return;
    // Both references are chosen by the same slot, so the rest of the method need not know which
    // field it edits. Heading text has slot 5 and gets pageColors[5]; the reference number has -1
    // and gets the separate reference colour.
    long& viewColor = f->pageColor < 0 ? m_view.referenceColor : m_view.pageColors[static_cast<size_t>(f->pageColor)];
    long& copy = f->pageColor < 0 ? m_referenceColor : m_pageColors[static_cast<size_t>(f->pageColor)];
    // The access record holds pointers to RecFX member functions, so one piece of code can read
    // and write whichever field the button stands for.
    const RecFXFieldAccess& access = FieldAccess(f->field);
    RecFX formats(m_view.records);
    // The owner selects the catalog's default formats and has to be set before Load and Save.
    formats.SetOwner("GENFXGEN");
    CColorPickerDia dialog(this);
    // Stored formats supply colour, size and style to the picker. Without them only the colour is
    // known, and it comes from the view.
    if (!formats.Load().empty()) {
        dialog.m_color = (formats.*access.color)();
        dialog.m_sizeText = (formats.*access.size)();
        dialog.m_style = (formats.*access.style)();
    } else {
        dialog.m_color = viewColor;
    }
    // The field is changed inside the loaded formats and the whole set saved, so the other fields
    // keep their values. The colour also goes to the caller's copy and to the view, which keeps
    // all three equal.
    if (dialog.ShowModal() == wxID_OK) {
        (formats.*access.set)(dialog.m_size, dialog.m_style, static_cast<std::int32_t>(dialog.m_color));
        formats.Save();
        copy = dialog.m_color;
        viewColor = dialog.m_color;
    }
    WritePreview();
}

void CColorPropDia::OnBackgroundPicture()
{
    // The chooser changes this local string only on OK, and only then is the record written. An
    // empty choice is stored too and means no picture.
    wxString picture = GetRecordValue(m_view.records, "GENREC", "DefaultBG");
    if (ChooseBackgroundPicture(this, picture))
        SetRecordValue(m_view.records, "GENREC", "DefaultBG", picture);
    WritePreview();
}

void CColorPropDia::OnShowBorders()
{
    m_view.borders = m_view.borders == 1 ? 0 : 1;
    // The callback may be unset, and calling an empty std::function throws, so it is tested first
    // here and in the other handlers.
    if (m_view.showSelectedItem)
        m_view.showSelectedItem();
}

void CColorPropDia::OnNextStyle()
{
    // Steps round the styles 1 to 6: 3 becomes 4, 6 wraps to 1, and an unknown 0 also becomes 1.
    m_styleNumber = m_styleNumber >= 6 ? 1 : m_styleNumber + 1;
    m_styleName = wxString::Format("Style %d", m_styleNumber);
    WritePreview();
}

void CColorPropDia::OnPrevStyle()
{
    // The mirror of OnNextStyle: 4 becomes 3, while 1 and an unknown 0 both go to 6.
    m_styleNumber = m_styleNumber <= 1 ? 6 : m_styleNumber - 1;
    m_styleName = wxString::Format("Style %d", m_styleNumber);
    WritePreview();
}

void CColorPropDia::OnResetToDefault()
{
    // -1 is also what the copies start with, and stands for no colour of its own. The copies and
    // the view are reset alike, since the caller may take back either.
    m_pageColors.fill(-1);
    m_referenceColor = -1;
    m_view.pageColors.fill(-1);
    m_view.referenceColor = -1;
    if (m_view.showSelectedItem)
        m_view.showSelectedItem();
    // From 0 OnNextStyle steps to 1, so a reset selects "Style 1" and rewrites the preview with
    // the cleared colours. The style still reaches the records only through OnOK.
    m_styleNumber = 0;
    OnNextStyle();
}

void CColorPropDia::OnOK()
{
    // Stored before the callback runs, so that the item page shown again can already find the new
    // style in the records.
    SetRecordValue(m_view.records, "GENSTYLE", "Style", m_styleName);
    if (m_view.showSelectedItem)
        m_view.showSelectedItem();
    // The copy for the caller is read from the check box only here; the view's own flag was
    // already switched by OnShowBorders.
    m_borders = m_borderBox->GetValue() ? 1 : 0;
    platform::EndDialog(this, wxID_OK);
}

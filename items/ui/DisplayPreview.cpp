/*
 * Shows a page file in an embedded browser and, when m_backgroundEditable is 1, lets the user
 * change a background colour and see the result at once. The caller sets the public fields and
 * then calls ShowModal, which loads the page and sets up the controls before the dialog appears.
 * Apply Changes passes the colour through g_pCatalogInfoPage and loads the page again; the colour
 * can still be read from m_backgroundColor afterwards.
 */
#include "items/ui/DisplayPreview.h"

#include "items/ui/PGeneralCataPage.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/WebViewSetup.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/webview.h>

CDisplayPreview::CDisplayPreview(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Display Preview of the item", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    m_header = new platform::DialogHeader(this, "This is a preview the display format of this item.",
                                          "Your items will be displayed as shown here.  You may select a different "
                                          "background using the buttons below.",
                                          platform::kHeaderSky, 20);
    platform::PrepareWebEngine();
    m_web = wxWebView::New(this, IDC_BROWSER, wxWebViewDefaultURLStr, wxDefaultPosition, wxSize(560, 420));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "Set Background Color:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
             platform::kControlGap);
    m_picker = new wxColourPickerCtrl(this, IDC_BACKGROUND_COLOR, *wxWHITE);
    row->Add(m_picker, 0, wxRIGHT, platform::kDialogBorder);
    auto* picture = new wxButton(this, IDC_BACKGROUND_PICTURE, "Use Background Picture File");
    platform::StyleButton(picture, wxART_NORMAL_FILE, 0, wxString());
    row->Add(picture, 0, wxRIGHT, platform::kControlGap);
    auto* apply = new wxButton(this, IDC_APPLY, "Apply Changes");
    platform::StyleButton(apply, wxART_TICK_MARK, 0, wxString());
    row->Add(apply);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_header, 0, wxEXPAND);
    top->Add(m_web, 1, wxEXPAND | wxALL, platform::kDialogBorder);
    top->Add(row, 0, wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK}});
    SetSizerAndFit(top);
    platform::EscapeCancels(this);

    apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplyChanges(); });
}

int CDisplayPreview::ShowModal()
{
    // The fields are read here and not in the constructor, because callers set them on the
    // finished object.
    OnInitDialog();
    return wxDialog::ShowModal();
}

void CDisplayPreview::ShowPage()
{
    m_shownUrl = wxFileSystem::FileNameToURL(wxFileName(m_url));
    m_web->LoadURL(m_shownUrl);
}

void CDisplayPreview::OnInitDialog()
{
    ShowPage();
    // 0 is black and so a real colour; only negative values mean none, and the picker then keeps
    // its white start.
    if (m_backgroundColor >= 0)
        m_picker->SetColour(wxColour(static_cast<unsigned long>(m_backgroundColor)));
    FindWindow(IDC_BACKGROUND_PICTURE)->Disable();
    if (m_backgroundEditable == 1) {
        // The page's current key is remembered so that Apply Changes can put the same item back
        // before it writes the colour.
        if (g_pCatalogInfoPage)
            m_itemOwner = g_pCatalogInfoPage->m_formatKey;
    } else {
        FindWindow(IDC_APPLY)->Disable();
        m_picker->Disable();
    }
}

void CDisplayPreview::OnApplyChanges()
{
    // GetRGB packs the colour as 0x00BBGGRR, the layout the wxColour constructor takes in
    // OnInitDialog: pure red gives 255, pure blue 16711680.
    m_backgroundColor = static_cast<long>(m_picker->GetColour().GetRGB());
    if (!g_pCatalogInfoPage)
        return;
    // Key and colour are set before the call that applies them, and the page is loaded again only
    // after it, so the browser shows the new state.
    g_pCatalogInfoPage->m_formatKey = m_itemOwner;
    g_pCatalogInfoPage->m_colour = static_cast<int>(m_backgroundColor);
    g_pCatalogInfoPage->ApplyPreviewBackground();
    ShowPage();
}

/*
 * Builds a fixed column of picture, version text, link and OK button; the link has the only
 * handler here, and closing is left to wxDialog.
 */
#include "app/ui/AboutDlg.h"
#include "platform/Launch.h"
#include "platform/ui/DialogKit.h"

#include <wx/bmpbuttn.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const wxString CAboutDlg::kMakerSite = "https://www.tamberline.example/";

CAboutDlg::CAboutDlg()
    : wxDialog(platform::DialogParent(), IDD, "About Moxaria (MOX) E-Catalog Creation Software", wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    wxBitmap banner(wxArtProvider::GetBitmap(wxART_HARDDISK, wxART_OTHER, wxSize(48, 48)));
    auto* picture = new wxBitmapButton(this, IDC_PICTURE, banner, wxDefaultPosition,
                                       wxSize(360, 64));
    // The button serves only as a framed picture, so it is disabled and takes neither clicks nor
    // focus.
    picture->Disable();
    top->Add(picture, 0, wxALL | wxEXPAND, 10);
    top->Add(new wxStaticText(this, wxID_STATIC, "Moxaria (MOX) E-Catalog Creation Software, Version 2.0"),
             0, wxLEFT | wxRIGHT, 12);
    auto* link = new wxHyperlinkCtrl(this, IDC_LINK, kMakerSite, kMakerSite);
    // Handling the event without Skip() keeps the control from also opening the address itself.
    link->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& e) { platform::OpenUrl(e.GetURL()); });
    top->Add(link, 0, wxALL, 12);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    platform::StyleButton(ok, wxART_TICK_MARK, 0, wxString());
    // Enter then closes the box.
    ok->SetDefault();
    top->Add(ok, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    // Comes last because the dialog takes its size from the controls already in the sizer.
    SetSizerAndFit(top);
}

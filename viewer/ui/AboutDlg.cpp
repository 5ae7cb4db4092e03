/*
 * Builds the About box from top to bottom in the constructor and lets its two links open through
 * platform::OpenUrl. The mail link is kept as a member so that its text and target can be read
 * back later.
 */
#include "viewer/ui/AboutDlg.h"

#include "platform/Launch.h"
#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const wxString CAboutDlg::kMakerSite = "https://www.tamberline.example/";

CAboutDlg::CAboutDlg(const wxString& company, const wxString& email)
    : wxDialog(platform::DialogParent(), IDD, "About Yolaria 2.0")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    wxBitmap banner(wxArtProvider::GetBitmap(wxART_CDROM, wxART_OTHER, wxSize(48, 48)));
    auto* picture = new wxBitmapButton(this, IDC_PICTURE, banner, wxDefaultPosition, wxSize(360, 64));
    // The button only displays the banner, so it is disabled and cannot be pressed.
    picture->Disable();
    top->Add(picture, 0, wxALL | wxEXPAND, platform::kDialogBorder);
    top->Add(new wxStaticText(this, wxID_STATIC, "This catalog is presented to you by:"), 0,
             wxLEFT | wxRIGHT, platform::kDialogBorder);
    top->Add(new wxStaticText(this, IDC_COMPANY, company), 0, wxALL, platform::kDialogBorder);
    // Without an address the line stays blank and leads nowhere.
    const wxString mailText = email.empty() ? wxString(" ") : "Click here to e-mail us at:  " + email;
    const wxString target = email.empty() ? wxString() : "mailto:" + email;
    // A single space stands for "no address" in the control, and MailTarget turns it back into an
    // empty string.
    m_mailLink = new wxHyperlinkCtrl(this, IDC_MAIL_LINK, mailText, target.empty() ? wxString(" ") : target);
    // The target is captured by value because the handler outlives the constructor. As the event
    // is not skipped, the control does not go on to launch the browser itself.
    m_mailLink->Bind(wxEVT_HYPERLINK, [target](wxHyperlinkEvent&) {
        if (!target.empty())
            platform::OpenUrl(target);
    });
    top->Add(m_mailLink, 0, wxLEFT | wxRIGHT, platform::kDialogBorder);
    auto* maker = new wxHyperlinkCtrl(this, IDC_MAKER_LINK, kMakerSite, kMakerSite);
    maker->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& e) { platform::OpenUrl(e.GetURL()); });
    top->Add(maker, 0, wxALL, platform::kDialogBorder);
    top->Add(new wxStaticText(this, wxID_STATIC, "Yolaria 2.1.1"), 0, wxLEFT | wxRIGHT, platform::kDialogBorder);
    platform::FinishDialog(this, top, {{wxID_OK, "OK"}});
}

wxString CAboutDlg::MailText() const { return m_mailLink->GetLabel(); }
wxString CAboutDlg::MailTarget() const
{
    const wxString url = m_mailLink->GetURL();
    return url == " " ? wxString() : url;
}

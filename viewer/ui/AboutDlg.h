#pragma once
// The viewer's About box: who presents the catalog and how to reach them.
#include <wx/dialog.h>

class wxHyperlinkCtrl;

class CAboutDlg : public wxDialog
{
public:
    enum { IDD = 500, IDC_MAKER_LINK = 1007, IDC_PICTURE = 1024, IDC_COMPANY = 1026, IDC_MAIL_LINK = 1027 };
    static const wxString kMakerSite;

    // company: the seller's name; email: the seller's address, or empty.
    CAboutDlg(const wxString& company, const wxString& email);

    // The e-mail line and its target ("" when the seller has no address).
    wxString MailText() const;
    wxString MailTarget() const;

private:
    wxHyperlinkCtrl* m_mailLink = nullptr;
};

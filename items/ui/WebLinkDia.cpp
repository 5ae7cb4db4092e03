/*
 * Edits the web address of one item and can open it for a trial before it is accepted. ShowModal
 * loads the controls from the public strings, and both OK and Test URL go through CheckUrl, which
 * reads the edit and reports problems to the user. OK then closes the dialog, while Test URL
 * passes m_fullUrl to m_navigate and leaves it open.
 */
#include "items/ui/WebLinkDia.h"
#include "catalog/ui/ButtonTips.h"
#include "catalog/ui/Alert1Dia1.h"
#include "items/ItemLabels.h"
#include "platform/ui/DialogKit.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

CWebLinkDia::CWebLinkDia(wxWindow* parent) : wxDialog(platform::DialogParent(parent), IDD, "Web Link Assignment")
{
    auto* top = platform::BeginDialog(this, "Web Link Selection.",
                                            "Select a URL that will be linked to the item below.");
    auto* text = new wxStaticText(this, wxID_ANY,
                                  "Assign a web link to the selected item, for example "
                                  "www.example.com/products/item1.html");
    text->Wrap(380);
    top->Add(text, 0, wxALL, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Selected Item:"), 0, wxLEFT | wxRIGHT, 10);
    m_selectedItemEdit = new wxTextCtrl(this, IDC_SELECTED_ITEM, wxString(), wxDefaultPosition, wxSize(380, -1),
                                        wxTE_READONLY);
    top->Add(m_selectedItemEdit, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 10);
    top->Add(new wxStaticText(this, wxID_ANY, "Enter URL here: (web site address)"), 0, wxLEFT | wxRIGHT, 10);
    m_urlEdit = new wxTextCtrl(this, IDC_URL);
    top->Add(m_urlEdit, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    platform::FinishDialog(this, top,
                           {{IDC_TEST_URL, "Test URL", wxART_FIND, platform::kItemHover},
                            {IDC_OK, "OK", wxART_TICK_MARK, platform::kItemHover, buttontips::kContinue, true},
                            {IDC_CANCEL, "Cancel", wxART_CROSS_MARK, platform::kItemHover, buttontips::kCancel}});
    // Cancel has its own id here, not wxID_CANCEL, so Escape has to be pointed at it. The handlers
    // below likewise turn the private ids into the standard wxID_OK and wxID_CANCEL results.
    SetEscapeId(IDC_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, IDC_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTestUrl(); }, IDC_TEST_URL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { platform::EndDialog(this, wxID_CANCEL); }, IDC_CANCEL);
}

int CWebLinkDia::ShowModal()
{
    // Drops the address of an earlier showing so that it cannot be opened for another item.
    m_fullUrl.clear();
    m_selectedItemEdit->ChangeValue(m_selectedItem);
    m_urlEdit->ChangeValue(m_url);
    return wxDialog::ShowModal();
}

bool CWebLinkDia::CheckUrl()
{
    // Written before the check, so after Test URL m_url holds the edited text even if the user
    // then cancels. Callers should take it only on wxID_OK.
    m_url = m_urlEdit->GetValue();
    switch (itemlabel::CheckUrl(m_url, m_fullUrl)) {
    case itemlabel::UrlCheck::Blank:
        CAlertDialog::Show(wxString("Warning: You have entered a blank URL\n") +
                           "This will remove any previous URL reference to this item.");
        // Blank counts as success: OK closes with an empty address, which is how a link is
        // removed.
        return true;
    case itemlabel::UrlCheck::Bad:
        CAlertDialog::Show("Bad URL Format, Please try again.");
        return false;
    case itemlabel::UrlCheck::Good:
        break;
    }
    return true;
}

void CWebLinkDia::OnOK()
{
    // A badly formed address keeps the dialog open for correction.
    if (!CheckUrl())
        return;
    m_selectedItem = m_selectedItemEdit->GetValue();
    m_url = m_urlEdit->GetValue();
    platform::EndDialog(this, wxID_OK);
}

void CWebLinkDia::OnTestUrl()
{
    // CheckUrl must run first, as it refreshes the address. It also passes a blank one, hence the
    // test of m_fullUrl; m_navigate is tested because calling an empty std::function throws.
    if (CheckUrl() && !m_fullUrl.empty() && m_navigate)
        m_navigate(m_fullUrl);
}

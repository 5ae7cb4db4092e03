/*
 * Asks, ahead of printing, whether the user wants to arrange the items or set up the page first.
 * Both of those buttons hand the work to the host and leave the dialog open, so either can be used
 * before OK or Cancel ends it. The reminder flag lives in m_remind, which the caller sets before
 * ShowModal copies it to the check box. A click on the box changes the member and the host
 * together, so Cancel does not take the change back.
 */
#include "design/ui/SQuestDia.h"

#include "catalog/ui/Alert1Dia1.h"
#include "catalog/ui/ButtonTips.h"
#include "design/ui/PrintHost.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

const wxString CSQuestDia::kReminderOffMessage =
    wxString("You have choosen not to be reminded to set your print format.\n\n") +
    "Unless you are an advance user, it is recommended that do not select this option.";

CSQuestDia::CSQuestDia(wxWindow* parent, IPrintHost& host)
    : wxDialog(platform::DialogParent(parent), IDD, "Set Page and Sequence Format."), m_host(host)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new platform::DialogHeader(this, "Do you wish to set the page format or print sequence.",
                                        "Click OK when you are finish with your setting.", platform::kHeaderCream),
             0, wxEXPAND);

    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString());
    wxWindow* box = group->GetStaticBox();
    group->Add(new wxStaticText(box, wxID_ANY,
                                "Arrange your Catalog Items then fix your Page Setup before printing.\n"
                                "(You only need to change the Page Setup once).",
                                wxDefaultPosition, wxSize(240, -1)),
               1, wxALL, platform::kControlGap);
    auto* arrange = new wxButton(box, IDC_ARRANGE, "Arrange\nCatalog Items", wxDefaultPosition, wxSize(120, 52));
    platform::StyleButton(arrange, wxART_LIST_VIEW, 0, wxString());
    group->Add(arrange, 0, wxALL, platform::kControlGap);
    auto* setup = new wxButton(box, IDC_PAGE_SETUP, "Page Setup", wxDefaultPosition, wxSize(120, 52));
    platform::StyleButton(setup, wxART_PRINT, 0, wxString());
    group->Add(setup, 0, wxALL, platform::kControlGap);
    top->Add(group, 0, wxEXPAND | wxALL, platform::kDialogBorder);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    m_remindBox = new wxCheckBox(this, IDC_REMIND, "Remind me the next I print.");
    bottom->Add(m_remindBox, 0, wxALIGN_CENTER_VERTICAL);
    bottom->Add(platform::CreateButtonRow(this, {{wxID_CANCEL, "Cancel", wxArtID(), 0, buttontips::kCancel},
                                                 {wxID_OK, "OK", wxArtID(), 0, buttontips::kContinue}}),
                1);
    top->Add(bottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, platform::kDialogBorder);
    SetSizerAndFit(top);

    // The two buttons are children of the static box, not of the dialog; their command events
    // travel up the parent chain, so binding by id on the dialog still catches them.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnArrangeItems(); }, IDC_ARRANGE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPageSetup(); }, IDC_PAGE_SETUP);
    // The id is captured by value because each handler outlives its turn of the loop and must end
    // the dialog with its own code.
    for (int id : {int(wxID_OK), int(wxID_CANCEL)})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { platform::EndDialog(this, id); }, id);
    m_remindBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnRemindToggle(); });
}

int CSQuestDia::ShowModal()
{
    // Done here and not in the constructor, since the caller can set m_remind only once the object
    // exists.
    m_remindBox->SetValue(m_remind != 0);
    return wxDialog::ShowModal();
}

void CSQuestDia::OnArrangeItems()
{
    m_host.ArrangeCatalogItems();
}

void CSQuestDia::OnPageSetup()
{
    m_host.OnFilePageSetup();
}

void CSQuestDia::OnRemindToggle()
{
    // The member decides the branch, not the box, which wx has already flipped when this runs.
    // With m_remind at 1, a click stores 0 in the member and the host, clears the box and shows
    // the message. SetValue sends no check box event, so the handler does not call itself.
    if (m_remind) {
        m_remind = 0;
        m_host.SetShowPrintFormat(0);
        m_remindBox->SetValue(false);
        CAlertDialog::Show(kReminderOffMessage);
    } else {
        m_remind = 1;
        m_host.SetShowPrintFormat(1);
        m_remindBox->SetValue(true);
    }
}

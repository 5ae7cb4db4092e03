/*
 * Offers the print layouts as buttons, each of which stores a format code in m_format and ends the
 * dialog through Choose. The caller must read m_format and not rely on the modal result, because
 * all choices but "Current Image" end with wxID_CANCEL. The borders box works apart from this: it
 * writes to the catalog on each click, so its change stays even when printing is cancelled.
 */
#include "design/ui/PrintChoice.h"

#include "catalog/Catalog.h"

#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
wxButton* FormatButton(wxWindow* parent, int id, const wxString& label, const wxArtID& picture,
                       const wxString& tip = wxString())
{
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxSize(120, 52));
    platform::StyleButton(button, picture, 0, tip);
    return button;
}
}

CPrintChoice::CPrintChoice(wxWindow* parent, catalog::Catalog& catalog)
    : wxDialog(platform::DialogParent(parent), IDD, "Preview/Print Format Options"), m_catalog(catalog)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new platform::DialogHeader(this, "Printing Format", "Select your catalog page format below.",
                                        platform::kHeaderItem),
             0, wxEXPAND);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* list = new wxStaticBoxSizer(wxVERTICAL, this, "Print list without pictures");
    m_bordersBox = new wxCheckBox(list->GetStaticBox(), IDC_BORDERS, "Display Borders");
    list->Add(m_bordersBox, 0, wxALL, platform::kControlGap);
    list->Add(FormatButton(list->GetStaticBox(), IDC_ITEM_LIST, "Print Item List", wxART_REPORT_VIEW), 0,
              wxALL, platform::kControlGap);
    platform::FitGroupTitle(list);
    left->Add(list, 0, wxEXPAND | wxBOTTOM, platform::kDialogBorder);
    left->Add(FormatButton(this, IDC_FOUR, "Print 4\nPer Page", wxART_PRINT), 0, wxBOTTOM, platform::kDialogBorder);
    left->Add(FormatButton(this, IDC_CANCEL_PRINT, "Cancel\nPrint", wxART_CROSS_MARK, buttontips::kCancel));
    columns->Add(left, 0, wxRIGHT, platform::kDialogBorder);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* current = FormatButton(this, wxID_OK, "Current Image", wxART_NORMAL_FILE, buttontips::kContinue);
    // Enter therefore picks the current image, while Escape picks the table format.
    current->SetDefault();
    right->Add(current, 0, wxBOTTOM, platform::kDialogBorder);
    // The dialog's cancel button: Escape and the close box choose the table.
    right->Add(FormatButton(this, wxID_CANCEL, "Print Table Format", wxART_LIST_VIEW, buttontips::kCancel), 0,
               wxBOTTOM, platform::kDialogBorder);
    right->Add(FormatButton(this, IDC_SIX, "Print 6\nPer Page", wxART_PRINT), 0, wxBOTTOM, platform::kDialogBorder);
    right->Add(FormatButton(this, IDC_TWELVE, "Print 12\nPer Page", wxART_PRINT));
    columns->Add(right);
    top->Add(columns, 0, wxALL, platform::kDialogBorder);
    SetSizerAndFit(top);

    // The buttons are disabled, not left out, when the flag is off, so the layout and the bindings
    // below stay the same.
    for (int id : {int(IDC_FOUR), int(IDC_SIX), int(IDC_TWELVE)})
        FindWindow(id)->Enable(kOfferMultiItemPages);

    // Button id, code left in m_format, and modal result. "Print Table Format" and "Cancel Print"
    // both return wxID_CANCEL and differ only in their codes, 2 and 0.
    const struct { int id; int format; int result; } choices[] = {
        {wxID_OK, kCurrentImage, wxID_OK},         {wxID_CANCEL, kTableFormat, wxID_CANCEL},
        {IDC_FOUR, kFourPerPage, wxID_CANCEL},     {IDC_ITEM_LIST, kItemList, wxID_CANCEL},
        {IDC_TWELVE, kTwelvePerPage, wxID_CANCEL}, {IDC_SIX, kSixPerPage, wxID_CANCEL},
        {IDC_CANCEL_PRINT, kCancelPrint, wxID_CANCEL},
    };
    // Each handler copies its row, as the array ends with the constructor. Button events travel up
    // to the dialog, so the button inside the static box is reached here too.
    for (const auto& c : choices)
        Bind(wxEVT_BUTTON, [this, c](wxCommandEvent&) { Choose(c.format, c.result); }, c.id);
    m_bordersBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnDisplayBorders(); });
}

int CPrintChoice::ShowModal()
{
    // The code is reset on each run, so one left by an earlier run cannot be taken for a new
    // choice. m_borders must be set before this call to show in the box.
    m_format = kCancelPrint;
    m_bordersBox->SetValue(m_borders != 0);
    return wxDialog::ShowModal();
}

void CPrintChoice::OnDisplayBorders()
{
    // The member is the master and the box follows it. Any nonzero preset counts as on: 2 becomes
    // 0 at the first click and 1 at the next. SetValue sends no event, so this handler does not
    // call itself again.
    m_borders = m_borders ? 0 : 1;
    m_bordersBox->SetValue(m_borders != 0);
    m_catalog.m_bBorders = m_borders;
}

void CPrintChoice::Choose(int format, int result)
{
    // Stored before the modal loop ends, so the code is in place when ShowModal returns.
    m_format = format;
    platform::EndDialog(this, result);
}

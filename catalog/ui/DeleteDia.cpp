/*
 * Asks for confirmation with a fixed text and deletes nothing itself: the modal result carries the
 * answer to the caller. The buttons have the standard OK and Cancel ids, which wxDialog handles
 * without bound handlers.
 */
#include "catalog/ui/DeleteDia.h"
#include "catalog/ui/ButtonTips.h"
#include "platform/ui/DialogKit.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

const wxString CDeleteDia::kText =
    "You have selected to delete the current item.\nPlease click on OK to delete or CANCEL to "
    "keep the item.";

CDeleteDia::CDeleteDia()
    : wxDialog(platform::DialogParent(), IDD, "Delete Item?", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_STATIC, kText), 0, wxALL, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    platform::StyleButton(ok, wxART_TICK_MARK, 100, buttontips::kContinue);
    platform::StyleButton(cancel, wxART_CROSS_MARK, 100, buttontips::kCancel);
    // As the default button, OK is what Enter presses from the start, so Enter confirms the
    // deletion while Escape keeps the item.
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 10);
    buttons->Add(cancel);
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
}

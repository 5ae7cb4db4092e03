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
    platform::AddButtonRow(this, top, {{wxID_OK, "OK", wxART_TICK_MARK, 100, buttontips::kContinue},
                                       {wxID_CANCEL, "Cancel", wxART_CROSS_MARK, 100, buttontips::kCancel}});
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
}

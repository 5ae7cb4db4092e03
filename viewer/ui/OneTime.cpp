#include "viewer/ui/OneTime.h"

#include "platform/ui/DialogKit.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

COneTime::COneTime(wxWindow* parent)
    : wxDialog(platform::DialogParent(parent), IDD, "Please Read")
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_STATIC, kText), 0, wxALL, platform::kDialogBorder);
    // GO closes the hint as OK; it lightens by 30 under the mouse.
    platform::FinishDialog(this, top, {{wxID_OK, "GO", wxART_GO_FORWARD, 30, kGoTip}});
}

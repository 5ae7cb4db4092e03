/*
 * Builds a fixed yes/no offer from two wrapped texts and two buttons with the standard OK and
 * Cancel ids. No handlers are bound, since wxDialog itself ends a modal run with the id of such a
 * button. Nothing is downloaded here: the caller acts on the result.
 */
#include "catalog/ui/D3DownDia.h"
#include "platform/ui/DialogKit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const wxString CD3DownDia::kText =
    "This computer is not installed with a 3D viewer plugin for your browser.  You will need "
    "this plugin in order to view the ipx 3D virtual tour.   IF YOU HAVE AN ACTIVE INTERNET "
    "CONNECTION YOU CAN DOWNLOAD THE VIEWER NOW.";
const wxString CD3DownDia::kQuestion =
    "Would you like to download and install the 3D viewer at this time?";

CD3DownDia::CD3DownDia()
    : wxDialog(platform::DialogParent(), IDD, "3D Plugin Download", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_STATIC, kText);
    // Wrapped before the sizer measures it; otherwise the long text would stretch the dialog's
    // width.
    text->Wrap(380);
    top->Add(text, 0, wxALL, 12);
    auto* question = new wxStaticText(this, wxID_STATIC, kQuestion);
    question->Wrap(380);
    top->Add(question, 0, wxLEFT | wxRIGHT, 12);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* yes = new wxButton(this, wxID_OK, "YES");
    yes->SetDefault();
    buttons->Add(yes, 0, wxRIGHT, 10);
    buttons->Add(new wxButton(this, wxID_CANCEL, "NO"));
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);
}

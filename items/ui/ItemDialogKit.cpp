#include "items/ui/ItemDialogKit.h"
#include "platform/ui/DialogKit.h"

#include "items/CatSubInfo.h"

#include <wx/button.h>
#include <wx/listbox.h>

namespace itemdialog {

wxBoxSizer* Begin(wxDialog* dialog, const wxString& title, const wxString& description)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    if (!title.empty())
        top->Add(new platform::DialogHeader(dialog, title, description, wxColour(124, 147, 229), 20), 0,
                 wxEXPAND);
    return top;
}

namespace {
wxArtID DefaultPicture(int id)
{
    switch (id) {
    case wxID_OK: return wxART_TICK_MARK;
    case wxID_CANCEL: return wxART_CROSS_MARK;
    default: return wxString();
    }
}
}  // namespace

void End(wxDialog* dialog, wxBoxSizer* top, std::initializer_list<ButtonSpec> buttons, int orient)
{
    auto* row = new wxBoxSizer(orient);
    for (const ButtonSpec& b : buttons) {
        auto* button = new wxButton(dialog, b.id, wxString::FromUTF8(b.caption));
        platform::StyleButton(button, b.picture.empty() ? DefaultPicture(b.id) : b.picture, 100,
                              wxString::FromUTF8(b.tooltip));
        row->Add(button, 0, orient == wxHORIZONTAL ? wxLEFT : wxTOP | wxEXPAND, 6);
    }
    top->Add(row, 0, wxALL | wxALIGN_RIGHT, 10);
    dialog->SetSizerAndFit(top);
    dialog->SetEscapeId(wxID_CANCEL);
}

void Close(wxDialog* dialog, int result)
{
    platform::EndDialog(dialog, result);
}

void AppendCustomCategories(wxListBox* list)
{
    if (!g_pViewCustomFolders)
        return;
    for (const wxString& line : *g_pViewCustomFolders) {
        wxString name = line.BeforeFirst('\t');
        while (name.StartsWith(":"))
            name.Remove(0, 1);
        if (name.empty())
            continue;
        bool listed = false;
        const wxString lower = name.Lower();
        for (unsigned i = 0; i < list->GetCount() && !listed; ++i)
            listed = list->GetString(i).Lower().StartsWith(lower);
        if (!listed)
            list->Append(name);
    }
}

}  // namespace itemdialog

#pragma once
// An edit control that passes every key on unchanged: it behaves exactly
// like a plain text control.
#include <wx/textctrl.h>

class CPhoneEdit : public wxTextCtrl
{
public:
    CPhoneEdit() = default;
    CPhoneEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0);

private:
    void OnChar(wxKeyEvent& event);
};

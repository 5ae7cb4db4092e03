/*
 * Adds a character handler to a text control and skips each event, so normal processing goes on.
 */
#include "catalog/ui/PhoneEdit.h"

CPhoneEdit::CPhoneEdit(wxWindow* parent, wxWindowID id, const wxString& value,
                       const wxPoint& pos, const wxSize& size, long style)
{
    // Goes through this class's Create, so one-step and two-step construction both bind the
    // handler.
    Create(parent, id, value, pos, size, style);
}

bool CPhoneEdit::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                        const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style))
        return false;
    Bind(wxEVT_CHAR, &CPhoneEdit::OnChar, this);
    return true;
}

void CPhoneEdit::OnChar(wxKeyEvent& event) { event.Skip(); }

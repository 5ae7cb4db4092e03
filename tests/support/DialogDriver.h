#pragma once
// Drives a dialog that really runs modally: the action runs inside its modal
// loop (press a button, send Escape, close it). A dialog still open after
// the action is closed with -1 so that a fault cannot hang the test.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>

namespace dialogdriver {

inline void Press(wxDialog& dlg, int id)
{
    wxWindow* button = dlg.FindWindow(id);
    if (!button)
        return;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
}

inline void Escape(wxDialog& dlg)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dlg);
    dlg.ProcessWindowEvent(key);
}

inline void CloseBox(wxDialog& dlg)
{
    dlg.Close();
}

inline int RunModal(wxDialog& dlg, std::function<void(wxDialog&)> action)
{
    dlg.CallAfter([&dlg, action] {
        action(dlg);
        if (dlg.IsModal())
            dlg.CallAfter([&dlg] {
                if (dlg.IsModal())
                    dlg.EndModal(-1);
            });
    });
    return dlg.ShowModal();
}

}

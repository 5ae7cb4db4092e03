#pragma once
// What the project dialog and the title-screen template dialog need of the
// main view: the view implements it.
#include <wx/string.h>

class ITitleScreenHost
{
public:
    virtual ~ITitleScreenHost() = default;
    // A title screen chosen with the project dialog's buttons: the view keeps
    // it at once, saves the title-screen setting and shows the introduction
    // screen.
    virtual void UseTitleScreen(const wxString& path) = 0;
    // The stored title-screen template index (0-based).
    virtual int GetTitleTemplateIndex() const = 0;
    virtual void SetTitleTemplateIndex(int index) = 0;
    // The folder holding the title-screen templates.
    virtual wxString GetTemplatesFolder() const = 0;
};

#pragma once
// The start hint "Please Read": one line of guidance and a GO button, shown
// after the main window when the catalog asks for it.
#include <wx/dialog.h>

class COneTime : public wxDialog
{
public:
    enum { IDD = 173 };
    static constexpr const char* kText = "Click the 'INDEX' button on the upper left tool bar to begin.";
    static constexpr const char* kGoTip =
        "Click the 'INDEX' button on the upper left hand side to view the first image.  Then click on the "
        "'NEXT' button to view the next image in the sequence. You may also click on the 'PREV' button to view "
        "the previous images from the folders.";

    explicit COneTime(wxWindow* parent = nullptr);
};

#pragma once
// "Printing Preference": what Print prints when the pane shows neither the
// order form nor a document: the current display, or all items four or
// twelve to a page. The choice is the pair of result and code: (OK, 0) the
// current display, (Cancel, 4) four per page, (Cancel, 6) twelve per page,
// (Cancel, 0) nothing.
#include <wx/dialog.h>

class CPrintChoice : public wxDialog
{
public:
    enum { IDD = 183, IDC_PRINT_4 = 1008, IDC_PRINT_12 = 1014 };
    enum { kCurrentDisplay = 0, kFourPerPage = 4, kTwelvePerPage = 6 };

    explicit CPrintChoice(wxWindow* parent = nullptr);
    int ShowModal() override;

    int m_choice = kCurrentDisplay;

private:
    void Choose(int choice, int result);
};

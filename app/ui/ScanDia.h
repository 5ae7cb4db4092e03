#pragma once
// The scanner's settings for one acquisition: which scanner, its document
// source and how many pages.
#include "platform/StringList.h"

#include <wx/dialog.h>
#include <functional>

class wxChoice;
class wxSpinCtrl;

class CScanDia : public wxDialog
{
public:
    explicit CScanDia(wxWindow* parent);

    int ShowModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    StringList m_devices;
    wxString m_device;
    wxString m_source;   // empty: the scanner's own
    int m_pages = 0;     // 0: every page of a feeder, one page otherwise
    std::function<StringList(const wxString&)> m_sourcesOf;

private:
    void FillSources();

    wxChoice* m_deviceChoice = nullptr;
    wxChoice* m_sourceChoice = nullptr;
    wxSpinCtrl* m_pagesSpin = nullptr;
};

#pragma once
// "Publish Catalog": starts one of the three catalog outputs; it stays open
// until Done.
#include <wx/dialog.h>

#include <functional>

class CPublishDia : public wxDialog
{
public:
    enum { IDD = 403, IDC_CD = wxID_OK, IDC_HARDDRIVE = 1186, IDC_HTML = 4 };

    // The outputs, set by the caller; an output not given stays disabled.
    struct Outputs
    {
        std::function<void()> catalogOnCd, catalogOnHardDrive, htmlFromKeywordIndex;
    };
    explicit CPublishDia(Outputs outputs, wxWindow* parent = nullptr);

private:
    Outputs m_outputs;
};

#pragma once
// "Set Field Prefixes": the eighteen texts shown before the catalog
// information fields of every item (heading, sub-heading, reference number,
// currency, description, comment, bullet points 1 to 12). The caller fills
// m_prefixes before ShowModal and takes them back after OK.
#include <wx/dialog.h>

#include <array>

class wxTextCtrl;

class CPreFixDia : public wxDialog
{
public:
    enum { IDD = 280 };
    // The slots of m_prefixes, in this order.
    enum Slot { Heading, SubHeading, RefNum, Currency, Description, Comment, Bullet1 };
    static constexpr int kCount = 18;
    // The edit of each slot.
    static const std::array<int, kCount> kControlIds;

    explicit CPreFixDia(wxWindow* parent = nullptr);
    int ShowModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    std::array<wxString, kCount> m_prefixes;
    std::array<wxTextCtrl*, kCount> m_edits{};
};

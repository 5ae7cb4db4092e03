#pragma once
// "Advance Toolbars Options": four tool bar choices. Each box acts on the
// bars at once when clicked; OK keeps the choices for the next start, Cancel
// only keeps the choices unchanged (the bars stay as they were toggled).
#include <wx/dialog.h>

class wxCheckBox;

class CAddToolDia : public wxDialog
{
public:
    enum { IDD = 210, IDC_MAINBAR = 1004, IDC_MORETOOLS = 1403, IDC_DELETEBAR = 1404,
           IDC_INSERTBAR = 1405 };

    explicit CAddToolDia(wxWindow* parent = nullptr);

    int ShowModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    int m_bMainBar = 0;     // CKMAINBAR
    int m_bToolInsert = 0;  // CKTOOLINSERT: More Tools
    int m_bToolDel = 0;     // CKTOOLDEL: Delete Items
    int m_bToolDoc = 0;     // CKTOOLDOC: Insert Items

    wxCheckBox* GetBox(int id) const;

private:
    void OnBox(wxCommandEvent& event);

    wxCheckBox* m_main = nullptr;
    wxCheckBox* m_more = nullptr;
    wxCheckBox* m_delete = nullptr;
    wxCheckBox* m_insert = nullptr;
};

#pragma once
// The item entry's dialogs answered as a user would: the file dialog and
// the item information sheet.
#include "items/ui/CPGSheet.h"
#include "items/ui/ItemFileDialog.h"
#include "tests/support/GuiTest.h"

#include <functional>
#include <vector>

// Chooses the given files in the item entry's file dialog (Cancel when none).
template<>
class wxExpectModal<CItemFileDialog> : public wxExpectModalBase<CItemFileDialog>
{
public:
    explicit wxExpectModal(std::vector<wxString> paths = {}) : m_paths(std::move(paths)) {}

protected:
    int OnInvoked(CItemFileDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetMessage(), "Insert from 1 to 10 items at a time from the directory below:");
        for (const wxString& p : m_paths)
            dlg->m_paths.Add(p);
        return m_paths.empty() ? wxID_CANCEL : wxID_OK;
    }

private:
    std::vector<wxString> m_paths;
};

// Fills the item information sheet as a user would and ends it with id.
template<>
class wxExpectModal<CPGSheet> : public wxExpectModalBase<CPGSheet>
{
public:
    using Fill = std::function<void(CPGSheet&)>;
    explicit wxExpectModal(Fill fill, int id = wxID_OK) : m_fill(std::move(fill)), m_id(id) {}

protected:
    int OnInvoked(CPGSheet* sheet) const override
    {
        EXPECT_EQ(sheet->GetTitle(), "Edit Item Entry");
        sheet->OnInitDialog();
        if (m_fill)
            m_fill(*sheet);
        if (m_id == wxID_OK)
            sheet->AcceptOK();
        return m_id;
    }

private:
    Fill m_fill;
    int m_id;
};


#pragma once
// GUI tests run inside one wx application started by the test main. Modal
// dialogs are answered with wxTEST_DIALOG; an unexpected or unmet dialog is a
// test failure.
#include <gtest/gtest.h>

#include <wx/wx.h>

class GtestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GtestModalHook
#include <wx/testing.h>

class GtestModalHook : public wxTestingModalHook
{
public:
    using wxTestingModalHook::wxTestingModalHook;
    void ReportFailure(const wxString& msg) override { ADD_FAILURE() << msg.utf8_str().data(); }
};

namespace guitest {
// Runs pending events for about the given time so windows can settle.
void Yield(int milliseconds = 50);
}

#include "catalog/ui/Alert1Dia1.h"

// Expects one CAlertDialog with exactly the given text and dismisses it.
template<>
class wxExpectModal<CAlertDialog> : public wxExpectModalBase<CAlertDialog>
{
public:
    explicit wxExpectModal(const wxString& message) : m_message(message) {}

protected:
    int OnInvoked(CAlertDialog* dlg) const override
    {
        EXPECT_EQ(dlg->m_message, m_message);
        return wxID_OK;
    }

private:
    wxString m_message;
};

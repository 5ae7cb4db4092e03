#pragma once
// GUI tests run inside one wx application started by the test main. Modal
// dialogs are answered with wxTEST_DIALOG; an unexpected or unmet dialog is a
// test failure.
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/wx.h>

#include <functional>
#include <wx/filedlg.h>
#include <wx/stopwatch.h>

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

// Runs events until the condition holds; false when it never did within the
// limit.
inline bool WaitFor(const std::function<bool()>& condition, int limitMs = 30000)
{
    wxStopWatch sw;
    while (!condition()) {
        if (sw.Time() > limitMs)
            return false;
        Yield(10);
    }
    return true;
}

// wx's signal handler, once some application object set it, wakes whichever
// application object is current through that object's own pipe, which exists
// only once it set a handler itself. Call this for each application object
// that becomes current, or the exit of a child process (the HTML engine's
// helpers among them) crashes the test program.
void PrepareForChildSignals(wxAppConsole& app);

// A failed wx assertion fails the running test instead of showing the
// toolkit's own box, which no dialog hook sees and which would wait for a
// click for ever. Each application object the tests make current calls it.
void ReportAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond, const wxChar* msg);

// After another application object was current for a while: lets the
// current one ask the toolkit for idle time again (see gui_main.cpp).
void ResumeIdle();

// Expects a dialog of type Dialog and answers it with a function of it that
// fills fields, presses buttons (see Press) and returns the dialog's result.
template<class Dialog>
class Answer : public wxExpectModalBase<Dialog, Answer<Dialog>>
{
public:
    explicit Answer(std::function<int(Dialog&)> answer) : m_answer(std::move(answer)) {}

protected:
    int OnInvoked(Dialog* dlg) const override { return m_answer(*dlg); }

private:
    std::function<int(Dialog&)> m_answer;
};

// Runs code with the given dialogs expected in this order, as wxTEST_DIALOG
// does, for sequences longer than that macro takes.
template<class... Expectations>
void WithDialogs(const std::function<void()>& code, const Expectations&... expectations)
{
    GtestModalHook hook(__FILE__, __LINE__, "WithDialogs");
    (hook.AddExpectation(expectations), ...);
    code();
    hook.CheckUnmetExpectations();
}

// Presses a button of a dialog that an expectation answers; the result the
// dialog ended with, 0 when it stays open.
inline int Press(wxDialog& dlg, int id)
{
    dlg.SetReturnCode(0);
    wxWindow* button = dlg.FindWindow(id);
    if (!button)
        return 0;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
    return dlg.GetReturnCode();
}

// Selects a list box line by its text and sends the selection event, as a
// click does.
inline void ChooseLine(wxListBox* list, const wxString& text)
{
    ASSERT_TRUE(list->SetStringSelection(text)) << text;
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(list->GetSelection());
    list->ProcessWindowEvent(event);
}

// Expects a dialog whose text (Text: a member or getter of the dialog) is
// exactly the given one, and answers it with id.
template<class Dialog, auto Text, class Expectation = wxExpectModal<Dialog>>
class ExpectModalText : public wxExpectModalBase<Dialog, Expectation>
{
public:
    explicit ExpectModalText(const wxString& text, int id = wxID_OK) : m_text(text), m_id(id) {}

protected:
    int OnInvoked(Dialog* dlg) const override
    {
        EXPECT_EQ(std::invoke(Text, *dlg), m_text);
        return m_id;
    }

private:
    wxString m_text;
    int m_id;
};
}

#include "catalog/ui/Alert1Dia1.h"

// Expects one CAlertDialog with exactly the given text and dismisses it.
template<>
class wxExpectModal<CAlertDialog> : public guitest::ExpectModalText<CAlertDialog, &CAlertDialog::m_message>
{
public:
    explicit wxExpectModal(const wxString& message) : ExpectModalText(message) {}
};

// Expects a framework message box (wxMessageBox) with exactly the given text.
class ExpectMessageBox
    : public guitest::ExpectModalText<wxMessageDialog, &wxMessageDialog::GetMessage, ExpectMessageBox>
{
public:
    using ExpectModalText::ExpectModalText;
};

#include "catalog/ui/Decision.h"
#include "catalog/ui/DeleteDia.h"
#include "catalog/ui/D3DownDia.h"
#include "catalog/ui/ChoiceDio.h"

// Expects the yes/no question with exactly the given text; answers with id
// (wxID_OK for YES, wxID_CANCEL for NO).
template<>
class wxExpectModal<CDecision> : public guitest::ExpectModalText<CDecision, &CDecision::m_question>
{
public:
    wxExpectModal(const wxString& question, int id) : ExpectModalText(question, id) {}
};

// Expects the delete confirmation; wxID_OK deletes.
template<>
class wxExpectModal<CDeleteDia> : public wxExpectDismissableModal<CDeleteDia>
{
public:
    explicit wxExpectModal(int id) : wxExpectDismissableModal<CDeleteDia>(id) {}
};

// Expects the plug-in download offer; wxID_OK downloads.
template<>
class wxExpectModal<CD3DownDia> : public wxExpectDismissableModal<CD3DownDia>
{
public:
    explicit wxExpectModal(int id) : wxExpectDismissableModal<CD3DownDia>(id) {}
};

// Expects the item source step and presses one of its buttons:
// CChoiceDio::IDC_SCAN, IDC_GETFILES, IDC_BACK or IDC_NEXT.
template<>
class wxExpectModal<CChoiceDio> : public wxExpectModalBase<CChoiceDio>
{
public:
    explicit wxExpectModal(int button) : m_button(button) {}

protected:
    int OnInvoked(CChoiceDio* dlg) const override
    {
        if (m_button == CChoiceDio::IDC_NEXT)
            return wxID_CANCEL;
        dlg->SetReturnCode(wxID_NONE);
        wxCommandEvent press(wxEVT_BUTTON, m_button);
        press.SetEventObject(dlg);
        dlg->ProcessWindowEvent(press);
        return dlg->GetReturnCode();
    }

private:
    int m_button;
};

// Answers a file dialog with a path. The GTK chooser takes a new path in
// asynchronously, so events run until the dialog reports it.
class ChooseFile : public wxExpectModal<wxFileDialog>
{
public:
    explicit ChooseFile(const wxString& path, int id = wxID_OK) : wxExpectModal<wxFileDialog>(path, id) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override
    {
        if (m_id != wxID_OK)
            return m_id;
        dlg->SetPath(m_path);
        for (int i = 0; i < 200 && dlg->GetPath() != m_path; ++i)
            guitest::Yield(5);
        EXPECT_EQ(dlg->GetPath(), m_path);
        return m_id;
    }
};

// Use as wxTEST_DIALOG(f(), ExpectNoDialog()): any modal dialog that f()
// shows is a failure (and is dismissed with Cancel so the test goes on).
class ExpectNoDialog : public wxExpectModalBase<wxDialog, ExpectNoDialog>
{
public:
    ExpectNoDialog() { m_isOptional = true; }

protected:
    int OnInvoked(wxDialog* dlg) const override
    {
        ADD_FAILURE() << "unexpected dialog \"" << dlg->GetTitle().utf8_str().data() << "\"";
        return wxID_CANCEL;
    }
};

namespace guitest {
using ::ChooseFile;
}  // namespace guitest

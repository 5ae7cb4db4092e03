/*
 * Runs the question and choice dialogs, closing each one by its buttons, Escape or the close box,
 * and checks the returned code, the members it leaves set and the texts it shows. Members such as
 * the question or caption are filled in after construction and take effect when the dialog opens,
 * so the tests set them, run the dialog and then read its controls. The remaining tests cover a
 * phone edit's key handling, empty client texts and the hover colour of styled buttons.
 */
#include "catalog/ui/ClientsInfo.h"
#include "catalog/ui/PhoneEdit.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

using dialogdriver::RunModal;

namespace {

// A control that is not there gives a text no label matches, so the comparison fails readably
// instead of following a null pointer.
wxString Label(wxDialog& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    return w ? w->GetLabel() : wxString("<missing>");
}

// Keeps a control without a tooltip, which gives "", apart from a control that does not exist.
wxString Tip(wxDialog& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    return w ? w->GetToolTipText() : wxString("<missing>");
}

// A text shown in one of the dialog's static controls (wrapping may have
// turned blanks into line ends).
bool HasStaticText(wxDialog& dlg, const wxString& text, bool wrapped = false)
{
    // Looks at direct children only; a text inside a nested panel would not be found.
    for (wxWindow* child : dlg.GetChildren())
        if (auto* st = wxDynamicCast(child, wxStaticText)) {
            wxString shown = st->GetLabelText();
            // Without this flag the text must match exactly, line ends included, which suits a
            // text that sets its own line breaks.
            if (wrapped)
                shown.Replace("\n", " ");
            if (shown == text)
                return true;
        }
    return false;
}

// One way to close a dialog with two buttons and the code that ShowModal must then return.
struct Answer
{
    const char* what;
    std::function<void(wxDialog&)> action;
    int result;
};

// Shared by the tests of the three yes-or-no dialogs. Escape and the close box must count as a no,
// the same as the Cancel button.
const std::vector<Answer> kYesNoAnswers = {
    {"OK button", [](wxDialog& d) { dialogdriver::Press(d, wxID_OK); }, wxID_OK},
    {"Cancel button", [](wxDialog& d) { dialogdriver::Press(d, wxID_CANCEL); }, wxID_CANCEL},
    {"Escape", dialogdriver::Escape, wxID_CANCEL},
    {"close box", dialogdriver::CloseBox, wxID_CANCEL},
};

}

TEST(Decision, ShowsTheQuestionAndAnswersYesOrNo)
{
    for (const Answer& a : kYesNoAnswers) {
        SCOPED_TRACE(a.what);
        // A new dialog for each answer, so that nothing carries over from the previous run.
        CDecision dlg;
        EXPECT_EQ(dlg.GetTitle(), "New Item List");
        EXPECT_TRUE(dlg.m_question.empty());
        dlg.m_question = "Do you want to create a new Item List?";
        EXPECT_EQ(RunModal(dlg, a.action), a.result);
        // The dialog has closed by now but still exists as a local object, so its controls can be
        // read.
        auto* edit = wxDynamicCast(dlg.FindWindow(CDecision::IDC_QUESTION), wxTextCtrl);
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->IsMultiLine());
        EXPECT_EQ(edit->GetValue(), "Do you want to create a new Item List?");
    }
}

TEST(Decision, ButtonsAreYesAndNo)
{
    CDecision dlg;
    EXPECT_EQ(Label(dlg, wxID_OK), "YES");
    EXPECT_EQ(Label(dlg, wxID_CANCEL), "NO");
    EXPECT_EQ(Tip(dlg, wxID_OK), "Click this button to continue");
    EXPECT_EQ(Tip(dlg, wxID_CANCEL), "Click this button to cancel");
}

TEST(Decision, ExpectationChecksTheQuestion)
{
    int result = 0;
    // The ({ ... }) block, a GNU extension, passes several statements to the macro as one
    // argument. The expectation compares the question and answers with wxID_CANCEL, which
    // ShowModal returns into result.
    wxTEST_DIALOG(({
                      CDecision dlg;
                      dlg.m_question = "Do you wish to save before existing?";
                      result = dlg.ShowModal();
                  }),
                  wxExpectModal<CDecision>("Do you wish to save before existing?", wxID_CANCEL));
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST(DeleteDia, FixedTextAndAnswers)
{
    for (const Answer& a : kYesNoAnswers) {
        SCOPED_TRACE(a.what);
        CDeleteDia dlg;
        EXPECT_EQ(dlg.GetTitle(), "Delete Item?");
        // Compared without the wrapping flag, so the line break after the first sentence has to be
        // exactly there.
        EXPECT_TRUE(HasStaticText(dlg, "You have selected to delete the current item.\nPlease "
                                       "click on OK to delete or CANCEL to keep the item."));
        EXPECT_EQ(Label(dlg, wxID_OK), "OK");
        EXPECT_EQ(Label(dlg, wxID_CANCEL), "Cancel");
        EXPECT_EQ(Tip(dlg, wxID_OK), "Click this button to continue");
        EXPECT_EQ(Tip(dlg, wxID_CANCEL), "Click this button to cancel");
        EXPECT_EQ(RunModal(dlg, a.action), a.result);
    }
    int result = 0;
    // This expectation names only the dialog type and the answer; the text is not compared.
    wxTEST_DIALOG(result = CDeleteDia().ShowModal(), wxExpectModal<CDeleteDia>(wxID_OK));
    EXPECT_EQ(result, wxID_OK);
}

TEST(D3DownDia, TextsAndAnswers)
{
    for (const Answer& a : kYesNoAnswers) {
        SCOPED_TRACE(a.what);
        CD3DownDia dlg;
        EXPECT_EQ(dlg.GetTitle(), "3D Plugin Download");
        EXPECT_EQ(Label(dlg, wxID_OK), "YES");
        EXPECT_EQ(Label(dlg, wxID_CANCEL), "NO");
        EXPECT_TRUE(HasStaticText(
            dlg, "Would you like to download and install the 3D viewer at this time?", true));
        // The text contains runs of two and three blanks. It matches only if wrapping exchanges
        // one blank for one line end, since each line end is turned back into a single blank.
        EXPECT_TRUE(HasStaticText(
            dlg,
            "This computer is not installed with a 3D viewer plugin for your browser.  You will "
            "need this plugin in order to view the ipx 3D virtual tour.   IF YOU HAVE AN ACTIVE "
            "INTERNET CONNECTION YOU CAN DOWNLOAD THE VIEWER NOW.",
            true));
        EXPECT_EQ(RunModal(dlg, a.action), a.result);
    }
    int result = 0;
    wxTEST_DIALOG(result = CD3DownDia().ShowModal(), wxExpectModal<CD3DownDia>(wxID_CANCEL));
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST(ChoiceDio, ButtonsSetTheChoiceOrBack)
{
    struct Case
    {
        const char* what;
        std::function<void(wxDialog&)> action;
        int result, choice, back;
    };
    // Scan, Get files and Back all end with wxID_OK, so a caller has to read m_bBack and m_choice
    // to tell them apart. Next ends with wxID_CANCEL and leaves both at 0, the same as Escape.
    const std::vector<Case> cases = {
        {"Scan", [](wxDialog& d) { dialogdriver::Press(d, CChoiceDio::IDC_SCAN); }, wxID_OK, 1, 0},
        {"Get files", [](wxDialog& d) { dialogdriver::Press(d, CChoiceDio::IDC_GETFILES); },
         wxID_OK, 2, 0},
        {"Back", [](wxDialog& d) { dialogdriver::Press(d, CChoiceDio::IDC_BACK); }, wxID_OK, 0, 1},
        {"Next", [](wxDialog& d) { dialogdriver::Press(d, CChoiceDio::IDC_NEXT); }, wxID_CANCEL, 0,
         0},
        {"Escape", dialogdriver::Escape, wxID_CANCEL, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChoiceDio dlg;
        // Both start at 0, so the values checked after the run come from the button pressed.
        EXPECT_EQ(dlg.m_choice, 0);
        EXPECT_EQ(dlg.m_bBack, 0);
        EXPECT_EQ(RunModal(dlg, c.action), c.result);
        EXPECT_EQ(dlg.m_choice, c.choice);
        EXPECT_EQ(dlg.m_bBack, c.back);
    }
}

TEST(ChoiceDio, BackWinsOverAnEarlierChoiceAndIsClearedOnShow)
{
    CChoiceDio dlg;
    dlg.m_bBack = 1;  // left over: the dialog clears it when it opens
    EXPECT_EQ(RunModal(dlg, [](wxDialog& d) { dialogdriver::Press(d, CChoiceDio::IDC_NEXT); }),
              wxID_CANCEL);
    EXPECT_EQ(dlg.m_bBack, 0);

    int result = 0;
    // Here the expectation is given the button to press, not the result: Back is pressed and
    // ShowModal returns wxID_OK. Opening the dialog clears m_bBack but keeps m_choice, so the 2
    // set before is still there afterwards, and callers must look at m_bBack first.
    wxTEST_DIALOG(({
                      dlg.m_choice = 2;
                      result = dlg.ShowModal();
                  }),
                  wxExpectModal<CChoiceDio>(CChoiceDio::IDC_BACK));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dlg.m_bBack, 1);
    EXPECT_EQ(dlg.m_choice, 2);
}

TEST(ChoiceDio, CaptionFallsBackToTheWizardStep)
{
    CChoiceDio plain;
    // The caption member can be set until the dialog opens, so the title is read only after a run.
    // With the member left empty, the wizard step's title is used.
    RunModal(plain, dialogdriver::Escape);
    EXPECT_EQ(plain.GetTitle(), "MOX Wizard File Capture option - Step 3 of 4");

    CChoiceDio named;
    named.m_caption = "Add Items";
    RunModal(named, dialogdriver::Escape);
    EXPECT_EQ(named.GetTitle(), "Add Items");
}

TEST(ChoiceDio, HeaderButtonsAndTooltips)
{
    CChoiceDio dlg;
    // Ends the test if there is no header, as the lines below go through this pointer.
    ASSERT_TRUE(dlg.m_header);
    EXPECT_EQ(dlg.m_header->GetHeaderTitle(), "Picture Source Selection");
    EXPECT_EQ(dlg.m_header->GetDescription(),
              "You may select a scanner or a file from the computer.");
    EXPECT_EQ(dlg.m_header->GetBackgroundColour(), wxColour(124, 147, 229));
    EXPECT_EQ(Label(dlg, CChoiceDio::IDC_NEXT), "Next");
    EXPECT_EQ(Label(dlg, CChoiceDio::IDC_SCAN), "Scan document files");
    EXPECT_EQ(Label(dlg, CChoiceDio::IDC_GETFILES), "Get new files");
    EXPECT_EQ(Label(dlg, CChoiceDio::IDC_BACK), "Back");
    EXPECT_EQ(Tip(dlg, CChoiceDio::IDC_NEXT), "Click this button to finish.");
    EXPECT_EQ(Tip(dlg, CChoiceDio::IDC_GETFILES),
              "Use this button to add groups of files into the item list.  These files should "
              "already be on your computer.");
    EXPECT_EQ(Tip(dlg, CChoiceDio::IDC_SCAN),
              "Use this button to scan images into the item list.  Please make sure that you "
              "have a TWAIN compatible scanner.");
    // The button exists but has no tooltip; a missing button would give "<missing>" instead.
    EXPECT_EQ(Tip(dlg, CChoiceDio::IDC_BACK), "");
}

TEST(PhoneEdit, PassesEveryKeyOnLikeAPlainEdit)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    auto* edit = new CPhoneEdit(frame, 1001, "555");
    for (int code : {int('1'), int('-'), int('a'), int(' '), int(WXK_BACK)}) {
        wxKeyEvent key(wxEVT_CHAR);
        // The event is built by hand, so both the key code and the character have to be filled in.
        key.m_keyCode = code;
        key.m_uniChar = code;
        key.SetEventObject(edit);
        edit->ProcessWindowEvent(key);
        // A wxWidgets handler passes an event on by skipping it. One that kept a key, such as the
        // letter or Backspace, would stop the edit's normal handling of it.
        EXPECT_TRUE(key.GetSkipped()) << code;
    }
    edit->AppendText("-0100");
    // The start text plus the appended part and nothing more: the events sent above put no text of
    // their own into the edit.
    EXPECT_EQ(edit->GetValue(), "555-0100");
    // Takes the edit with it, since a window owns its children; neither is deleted separately.
    frame->Destroy();
}

TEST(ClientsInfo, TextsStartEmpty)
{
    CClientsInfo info;
    EXPECT_TRUE(info.m_clientName.empty());
    EXPECT_TRUE(info.m_clientAddress.empty());
    EXPECT_TRUE(info.m_clientPhone.empty());
}

TEST(DialogHeader, ButtonHoverLightensTheBackground)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "t");
    auto* button = new wxButton(frame, wxID_OK, "OK");
    button->SetBackgroundColour(wxColour(10, 100, 250));
    // The 30 is the amount added to each colour channel while the pointer is over the button. From
    // (10, 100, 250) that gives 40, 130 and 280, and the last is held at the limit of 255.
    platform::StyleButton(button, wxART_TICK_MARK, 30, "tip");
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    button->ProcessWindowEvent(enter);
    EXPECT_EQ(button->GetBackgroundColour(), wxColour(40, 130, 255));
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    button->ProcessWindowEvent(leave);
    // Only requires that the lightened colour is gone after the pointer leaves, not which colour
    // takes its place.
    EXPECT_NE(button->GetBackgroundColour(), wxColour(40, 130, 255));
    EXPECT_EQ(button->GetToolTipText(), "tip");
    frame->Destroy();
}

/*
 * Drives the progress window through its public calls and reads back the caption, text, bar value,
 * cancel state and saved positions. The fixture makes a main frame the application's top window
 * and points the class-wide position store at two of its own members, one read when a window is
 * placed and one filled when a position is saved. Each test then builds its own window, sets a
 * range or text, moves the position and pumps events where the outcome depends on queued input.
 * Cancelling hides the window while the object lives on; ending the window leaves an object whose
 * calls have no effect.
 */
#include "platform/ui/ProgressWnd.h"
#include "tests/support/GuiTest.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// A main window for the progress window to float over, and a position store
// in memory.
class ProgressWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_main = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), wxSize(600, 400));
        m_main->Show();
        wxTheApp->SetTopWindow(m_main);
        // Both callbacks capture the fixture, so they may stay installed only as long as it lives;
        // TearDown takes them out again.
        CProgressWnd::SetPositionStore({[this](int& x, int& y) {
                                            // False tells the window that no position is stored,
                                            // and x and y are left as they were.
                                            if (!m_kept)
                                                return false;
                                            x = m_kept->first;
                                            y = m_kept->second;
                                            return true;
                                        },
                                        [this](int x, int y) { m_saved.emplace_back(x, y); }});
    }
    void TearDown() override
    {
        // The store belongs to the class and not to one window, so callbacks left here would point
        // into a destroyed fixture when the next test makes a window.
        CProgressWnd::SetPositionStore({});
        wxTheApp->SetTopWindow(nullptr);
        // Destroy only schedules a top-level frame for deletion; the yield after it gives the
        // event loop a chance to carry that out before the next test.
        m_main->Destroy();
        guitest::Yield(10);
    }

    wxFrame* m_main = nullptr;
    // Position offered to the next window; empty stands for a first run with nothing stored.
    std::optional<std::pair<int, int>> m_kept;
    // Every position handed over for saving, in order, so its size also tells how often a save
    // took place.
    std::vector<std::pair<int, int>> m_saved;
};

}

TEST_F(ProgressWndTest, CaptionShowsThePercentageRoundedToTheNearest)
{
    const struct
    {
        // The percentage is the distance from lower over the width of the range: 10..20 at 15 is 5
        // of 10, so 50. Where upper is not above lower the result is 0 instead: 5..1 at 3 would
        // divide to 50%, yet the plain title is expected. 0% is always shown as the title without
        // brackets.
        int lower, upper, pos;
        const char* caption;
    } cases[] = {
        {0, 100, 25, "Export [25%]"},
        {0, 3, 1, "Export [33%]"},   // 33.33 + 0.5 truncated
        {0, 3, 2, "Export [67%]"},   // 66.67 + 0.5 truncated
        {10, 20, 15, "Export [50%]"},
        {0, 200, 1, "Export [1%]"},  // 0.5 + 0.5
        {0, 100, 150, "Export [150%]"}, // not clamped
        {0, 100, -20, "Export [-19%]"}, // -20 + 0.5 truncated toward zero
        {1, 1, 1, "Export"},         // one page: always 0%, the plain title
        {5, 1, 3, "Export"},
        {0, 100, 0, "Export"},
    };
    for (const auto& c : cases) {
        // All cases fail on the same line, so the trace is what tells them apart.
        SCOPED_TRACE(wxString::Format("%d..%d at %d", c.lower, c.upper, c.pos).ToStdString());
        // A new window for each case, because the caption is rewritten only when the percentage
        // changes and an earlier case could otherwise leave its own behind.
        CProgressWnd progress(nullptr, "Export");
        ASSERT_TRUE(progress.GetWindow());
        progress.SetRange(c.lower, c.upper, 1);
        progress.SetPos(c.pos);
        EXPECT_EQ(progress.GetCaption(), c.caption);
    }
}

TEST_F(ProgressWndTest, StepsWalkTheBarAndTheCaptionChangesOnlyWithThePercentage)
{
    CProgressWnd progress(m_main, "Printing");
    progress.SetRange(0, 100, 1);
    // SetStep returns the step it replaces, here the 1 given to SetRange.
    EXPECT_EQ(progress.SetStep(25), 1);
    std::vector<wxString> captions;
    for (int i = 0; i < 4; ++i) {
        progress.StepIt();
        captions.push_back(progress.GetCaption());
    }
    EXPECT_EQ(captions, (std::vector<wxString>{"Printing [25%]", "Printing [50%]", "Printing [75%]",
                                               "Printing [100%]"}));
    EXPECT_EQ(progress.GetBarValue(), 100);

    // The same percentage again leaves the caption alone.
    progress.GetWindow()->SetTitle("untouched");
    // The title set by hand is a marker: a rewrite would bring back "Printing [100%]".
    progress.SetPos(100);
    EXPECT_EQ(progress.GetCaption(), "untouched");
    // SetPos returns the position before the move, and moving backwards is allowed: from 100 to 40
    // the caption follows down.
    EXPECT_EQ(progress.SetPos(40), 100);
    EXPECT_EQ(progress.GetCaption(), "Printing [40%]");
}

TEST_F(ProgressWndTest, TextAreaTakesSeveralLinesAndCutsLongTexts)
{
    CProgressWnd progress(m_main, "Pages");
    progress.SetText("Writing page 3\nof 12");
    EXPECT_EQ(progress.GetText(), "Writing page 3\nof 12");
    // 600 characters exceed the limit, so the length read back is the limit itself.
    progress.SetText(wxString('x', 600));
    EXPECT_EQ(progress.GetText().length(), CProgressWnd::kMaxText);
    // The window is on top of the others and has no close box.
    const long style = progress.GetWindow()->GetWindowStyle();
    EXPECT_TRUE(style & wxSTAY_ON_TOP);
    EXPECT_FALSE(style & wxCLOSE_BOX);
    EXPECT_TRUE(progress.GetWindow()->IsShown());
}

TEST_F(ProgressWndTest, CancelClickedWhileTheJobPumpsStopsTheJob)
{
    CProgressWnd progress(m_main, "Publishing");
    progress.SetRange(0, 10, 1);
    // The cast gives null both when no child has this id and when the child is no button, so the
    // assertion covers both.
    auto* cancel = wxDynamicCast(progress.GetWindow()->FindWindow(CProgressWnd::IDC_CANCEL), wxButton);
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->GetLabel(), " Cancel ");

    // Other windows stay responsive while the job runs, and a click on
    // Cancel is taken in at the next pump.
    int mainWindowEvents = 0;
    // Declared outside the loop because its final value is the result: 5 after the break, 10 if
    // Cancel were never noticed.
    int steps = 0;
    for (; steps < 10; ++steps) {
        progress.StepIt();
        // Queued on the main frame and not run here, so the count rises only if the pump serves
        // other windows too.
        if (steps == 2)
            m_main->CallAfter([&] { ++mainWindowEvents; });
        if (steps == 5) {
            // QueueEvent takes ownership of the event, so it must come from the heap and is not
            // deleted here.
            auto* click = new wxCommandEvent(wxEVT_BUTTON, CProgressWnd::IDC_CANCEL);
            click->SetEventObject(cancel);
            cancel->GetEventHandler()->QueueEvent(click);
        }
        progress.PeekAndPump(true);
        if (progress.Cancelled())
            break;
    }
    // The click is queued in the pass with steps at 5 and taken in by the pump of that same pass;
    // the break comes before the increment.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(mainWindowEvents, 1);
    EXPECT_EQ(progress.Cancelled(), 1);
    EXPECT_FALSE(progress.GetWindow()->IsShown());
    // Cancelling saves the position once, although the object still exists.
    EXPECT_EQ(m_saved.size(), 1u);

    // Once cancelled the pump leaves at once, even with events waiting.
    m_main->CallAfter([&] { ++mainWindowEvents; });
    progress.PeekAndPump(true);
    EXPECT_EQ(mainWindowEvents, 1);
    // An ordinary yield delivers the waiting call, which shows that the pump left it in the queue
    // and did not drop it. It also has to run before the test ends, since the queued lambda refers
    // to a local.
    guitest::Yield(10);
    EXPECT_EQ(mainWindowEvents, 2);

    // A later step shows the window again; it stays cancelled.
    progress.StepIt();
    EXPECT_TRUE(progress.GetWindow()->IsShown());
    EXPECT_EQ(progress.Cancelled(), 1);
}

TEST_F(ProgressWndTest, EscapeCancelsOnlyWhenTheJobAsksForIt)
{
    CProgressWnd progress(m_main, "Export");
    const auto queueEscape = [&] {
        auto* key = new wxKeyEvent(wxEVT_CHAR_HOOK);
        key->m_keyCode = WXK_ESCAPE;
        key->SetEventObject(m_main);
        // The key goes to the main frame, not the progress window, so the pump has to notice an
        // Escape meant for another window.
        m_main->GetEventHandler()->QueueEvent(key);
    };
    queueEscape();
    progress.PeekAndPump(false);
    EXPECT_EQ(progress.Cancelled(), 0);
    // A second key is queued so that the pump with true has one of its own to find; the first was
    // offered to the pump with false.
    queueEscape();
    progress.PeekAndPump(true);
    EXPECT_EQ(progress.Cancelled(), 1);
    EXPECT_FALSE(progress.GetWindow()->IsShown());
}

TEST_F(ProgressWndTest, PositionIsKeptWhenItLiesOnTheScreen)
{
    m_kept = std::make_pair(40, 50);
    {
        CProgressWnd progress(m_main, "Export");
        guitest::Yield(20);
        EXPECT_EQ(progress.GetWindow()->GetPosition(), wxPoint(40, 50));
        // Moved away from the stored 40, 50, so the saved pair can only be the last place of the
        // window and not the one it started from.
        progress.GetWindow()->Move(70, 80);
        guitest::Yield(20);
    }
    // The end of the object keeps where the window was.
    ASSERT_EQ(m_saved.size(), 1u);
    EXPECT_EQ(m_saved[0], std::make_pair(70, 80));

    // Each pair is off the screen on one axis only. The far edge itself counts as outside: on a
    // screen 1000 wide the last column is 999, so x = 1000 is refused.
    const wxSize screen = wxGetDisplaySize();
    for (const auto& off : {std::make_pair(-5, 10), std::make_pair(10, -1), std::make_pair(screen.x, 10),
                            std::make_pair(10, screen.y)}) {
        m_kept = off;
        CProgressWnd progress(m_main, "Export");
        const wxPoint at = progress.GetWindow()->GetPosition();
        // Centred over the main window instead.
        EXPECT_NE(at, wxPoint(off.first, off.second));
        EXPECT_GE(at.x, 0);
        EXPECT_GE(at.y, 0);
    }
}

TEST_F(ProgressWndTest, EndedWindowLeavesTheObjectQuiet)
{
    CProgressWnd progress(m_main, "Export");
    progress.SetRange(0, 4, 1);
    progress.SetPos(2);
    // Returns 1 when there was a window to end; the second call below finds none and returns 0.
    EXPECT_EQ(progress.DestroyWindow(), 1);
    EXPECT_FALSE(progress.GetWindow());
    // StepIt returns the position before the step. That SetPos then also returns 2 shows that this
    // step moved nothing.
    EXPECT_EQ(progress.StepIt(), 2);
    EXPECT_EQ(progress.SetPos(3), 2);
    progress.SetRange(0, 50, 5);
    // The upper bound stays at 4 because SetRange is ignored once the window is gone.
    EXPECT_EQ(progress.m_nUpper, 4);
    progress.PeekAndPump(true);
    // A missing window does not count as a cancelled job, so a loop testing Cancelled would run
    // on.
    EXPECT_EQ(progress.Cancelled(), 0);
    EXPECT_EQ(progress.DestroyWindow(), 0);
    guitest::Yield(10);
}

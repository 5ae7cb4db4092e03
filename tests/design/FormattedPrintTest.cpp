// The run that prints formatted catalog pages, against a page engine and a
// printer that only record what they are asked.
#include "design/FormattedPrint.h"
#include "platform/StringList.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {

using namespace formattedprint;

// One list takes the events of the host and of its progress windows in the order they happen, so a
// test can check what came before what. The windows keep a reference to it, so it has to outlive
// them.
struct Log
{
    StringList events;
    // Raised by FakeHost::PrintShownPage and taken by the next PeekAndPump, which clears it. One
    // request therefore cancels just the first window that pumps messages.
    bool cancelAtNextPump = false;
};

class FakeProgress : public Progress
{
public:
    explicit FakeProgress(Log& log) : m_log(log) {}
    // The closing is logged from the destructor, so the event marks the moment the run lets go of
    // the window.
    ~FakeProgress() override { m_log.events.push_back("progress closed"); }
    void SetRange(int lower, int upper, int) override
    {
        m_log.events.push_back(wxString::Format("range %d-%d", lower, upper));
    }
    void SetText(const wxString& text) override { m_log.events.push_back("text " + text); }
    void StepIt() override {}
    void PeekAndPump() override
    {
        if (m_log.cancelAtNextPump) {
            m_cancelled = true;
            m_log.cancelAtNextPump = false;
        }
    }
    bool IsCancelled() const override { return m_cancelled; }

private:
    Log& m_log;
    bool m_cancelled = false;
};

struct FakeHost : FormattedPrintHost
{
    bool HasPageEngine() override { return hasEngine; }
    long GetLastPageNumber() override { return lastPage; }
    long GetCurrentPage() override { return current; }
    void SetCurrentPage(long page) override { current = page; }
    // The step returns nothing. A refused step leaves the page number where it was, which is how
    // the run can notice it. There is no stop at lastPage either, so a step too many would show in
    // the final page number.
    void OnNextPage() override
    {
        if (refuseStepTo.count(current + 1) == 0)
            ++current;
    }
    bool AskPrintSettings(const wxString& caption, const wxString& to, Settings& settings) override
    {
        log.events.push_back("ask " + caption + " To=" + to);
        // An empty queue stands for a cancelled dialog. It also ends a run that asks more often
        // than the test has answers for.
        if (answers.empty())
            return false;
        settings = answers.front();
        answers.pop_front();
        return true;
    }
    void PreviewShownPage() override { log.events.push_back("preview"); }
    void SetDisplayKind(const wxString& kind) override { displayKind = kind; }
    void Alert(const wxString& text) override { log.events.push_back("alert " + text); }
    void MessageBox(const wxString& text) override { log.events.push_back("box " + text); }
    std::unique_ptr<Progress> OpenProgress(const wxString& caption) override
    {
        log.events.push_back("progress " + caption);
        return std::make_unique<FakeProgress>(log);
    }
    void Pause(int milliseconds) override { log.events.push_back(wxString::Format("pause %d", milliseconds)); }
    PageResult PrintShownPage() override
    {
        // The page is recorded before the result is chosen, so a refused page appears in the list
        // too.
        printed.push_back(current);
        if (cancelAfterPage == current)
            log.cancelAtNextPump = true;
        return refusePrint == current ? PageResult::Refused : PageResult::Done;
    }

    Log log;
    bool hasEngine = true;
    long lastPage = 5;
    long current = 1;
    std::set<long> refuseStepTo;
    long refusePrint = -1;
    long cancelAfterPage = -1;
    std::deque<Settings> answers;
    std::vector<long> printed;
    wxString displayKind = "CATALOGPAGE-before";

    // Counts by the start of the event, so "text Printing page " matches whatever page number
    // follows. Each comparison adds 0 or 1.
    size_t Count(const wxString& start) const
    {
        size_t n = 0;
        for (const wxString& e : log.events)
            n += e.StartsWith(start);
        return n;
    }
    bool Has(const wxString& event) const
    {
        return std::find(log.events.begin(), log.events.end(), event) != log.events.end();
    }
};

// The first field is the kind of run: 1 for the whole catalog, 2 for the page shown, 3 for a
// range. The last is 0 for each page, 1 for odd and 2 for even pages. From and To are text, as
// typed in the dialog.
Settings All(int duplex = 0) { return Settings{1, "1", "", duplex}; }
Settings Range(const wxString& from, const wxString& to, int duplex = 0) { return Settings{3, from, to, duplex}; }

TEST(FormattedPrint, PagesOfEachKindOfRun)
{
    struct Case
    {
        const char* name;
        long lastPage;
        Settings settings;
        std::vector<long> printed;
        const char* notice;
        long reached;  // the page the engine is left on
    };
    // Pages that are passed over still move the engine. Even pages of 2 to 5 print 2 and 4 but
    // leave it on 5, not on 6, the last page. From and To are cut to the catalog: "0" to "99" with
    // three pages prints 1 to 3.
    const Case cases[] = {
        {"one page, odd and even", 1, All(), {1}, kAllPagesNotice, 1},
        {"all pages", 5, All(), {1, 2, 3, 4, 5}, kAllPagesNotice, 5},
        {"even pages", 5, All(2), {2, 4}, kEvenPagesNotice, 5},
        {"odd pages", 5, All(1), {1, 3, 5}, kOddPagesNotice, 5},
        {"range", 5, Range("2", "3"), {2, 3}, kAllPagesNotice, 3},
        {"range read by its leading digits", 5, Range("2x", "4 pages"), {2, 3, 4}, kAllPagesNotice, 4},
        {"From below 1 and To beyond the last page", 3, Range("0", "99"), {1, 2, 3}, kAllPagesNotice, 3},
        {"odd pages end at To", 5, Range("1", "3", 1), {1, 3}, kOddPagesNotice, 3},
        {"even pages end at To", 6, Range("2", "5", 2), {2, 4}, kEvenPagesNotice, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        host.lastPage = c.lastPage;
        host.answers = {c.settings};
        PrintFormattedPages(host);
        EXPECT_EQ(host.printed, c.printed);
        EXPECT_EQ(host.Count("alert "), 1u);
        EXPECT_TRUE(host.Has(wxString("alert ") + c.notice));
        // The notice stands before the first page's print.
        EXPECT_EQ(host.log.events.front(),
                  c.lastPage > 1 ? wxString::Format("ask Print All %ld Pages. To=%ld", c.lastPage, c.lastPage)
                                 : wxString("ask Print the 1 catalog page. To=1"));
        // Two pauses go with each printed page, so five pages give ten and a range of two gives
        // four.
        EXPECT_EQ(host.Count("pause 500"), 2 * c.printed.size());
        EXPECT_EQ(host.Count("text Printing page "), c.printed.size());
        EXPECT_EQ(host.displayKind, "CATALOGPAGE");
        EXPECT_EQ(host.current, c.reached);
        // The odd run has a window of its own beside the first.
        EXPECT_EQ(host.Count("progress Printing Formatted Catalog Pages..."), c.settings.duplex == 1 ? 2u : 1u);
        // "progress Printing" matches the opening events and not "progress closed", so this checks
        // that as many windows were closed as opened.
        EXPECT_EQ(host.Count("progress closed"), host.Count("progress Printing"));
    }
}

TEST(FormattedPrint, StepsOfOnePage)
{
    FakeHost host;
    host.lastPage = 2;
    host.answers = {Range("2", "2")};
    PrintFormattedPages(host);
    // Compares the whole log, which fixes the order: the window opens before the notice, and the
    // notice comes before the text for the page.
    const StringList expected{"ask Print All 2 Pages. To=2",
                              "progress Printing Formatted Catalog Pages...",
                              "pause 500",
                              wxString("alert ") + kAllPagesNotice,
                              "text Printing page 2",
                              "range 1-2",
                              "pause 500",
                              "progress closed"};
    EXPECT_EQ(host.log.events, expected);
}

TEST(FormattedPrint, ToBelowFromAsksAgain)
{
    FakeHost host;
    // The first answer is turned down with a message at index 1, after the first question at index
    // 0. The dialog then comes up again at index 2. From equal to To is accepted and prints that
    // one page.
    host.answers = {Range("4", "2"), Range("4", "4")};
    PrintFormattedPages(host);
    EXPECT_EQ(host.log.events[1], wxString("alert ") + kToBelowFromMessage);
    EXPECT_EQ(host.log.events[2], "ask Print All 5 Pages. To=5");
    EXPECT_EQ(host.printed, (std::vector<long>{4}));
}

TEST(FormattedPrint, CurrentPageOnlyPreviewsThePageShown)
{
    FakeHost host;
    // From and To would cover the whole catalog, but this kind of run ignores them and shows the
    // current page in the preview instead.
    host.answers = {Settings{2, "1", "5", 0}};
    PrintFormattedPages(host);
    EXPECT_TRUE(host.Has("preview"));
    EXPECT_TRUE(host.printed.empty());
    EXPECT_EQ(host.displayKind, "CATALOGPAGE");
}

TEST(FormattedPrint, CancelledDialogOrNoEnginePrintsNothing)
{
    FakeHost cancelled;
    PrintFormattedPages(cancelled);
    // With no answer queued the dialog counts as cancelled, and the run ends before it touches the
    // display kind.
    EXPECT_EQ(cancelled.log.events, StringList{"ask Print All 5 Pages. To=5"});
    EXPECT_EQ(cancelled.displayKind, "CATALOGPAGE-before");

    FakeHost noEngine;
    noEngine.hasEngine = false;
    noEngine.answers = {All()};
    PrintFormattedPages(noEngine);
    // Without an engine the page count is not used: lastPage is 5, yet the caption is the one for
    // a single page and To is empty. The accepted dialog still changes the display kind.
    EXPECT_EQ(noEngine.log.events, StringList{"ask Print the 1 catalog page. To="});
    EXPECT_EQ(noEngine.displayKind, "CATALOGPAGE");
}

TEST(FormattedPrint, ARefusedPageStopsTheRunAndSaysSo)
{
    // The engine will not step to page 3 (an item there has no size).
    FakeHost step;
    step.refuseStepTo = {3};
    step.answers = {All()};
    PrintFormattedPages(step);
    EXPECT_EQ(step.printed, (std::vector<long>{1, 2}));
    // The last event is the closing of the progress window, so the message is the one before it.
    // The flag in StoppedMessage is true when the engine refused the step and false when the
    // printer refused the page.
    EXPECT_EQ(step.log.events.end()[-2], "alert " + StoppedMessage(3, true));
    EXPECT_EQ(step.displayKind, "CATALOGPAGE");

    // The odd run stops the same way instead of printing page 1 again and again.
    FakeHost odd;
    // The odd run reaches page 3 by stepping through page 2, so a refusal there stops it even
    // though page 2 would not be printed. The message names page 2.
    odd.refuseStepTo = {2};
    odd.answers = {All(1)};
    PrintFormattedPages(odd);
    EXPECT_EQ(odd.printed, (std::vector<long>{1}));
    EXPECT_TRUE(odd.Has("alert " + StoppedMessage(2, true)));

    // The printer does not take page 2.
    FakeHost printer;
    printer.refusePrint = 2;
    printer.answers = {All()};
    PrintFormattedPages(printer);
    EXPECT_EQ(printer.printed, (std::vector<long>{1, 2}));
    EXPECT_TRUE(printer.Has("alert " + StoppedMessage(2, false)));
}

TEST(FormattedPrint, CancelStopsBetweenPages)
{
    FakeHost host;
    // The request is raised while page 2 prints and seen at the next pump, so page 2 is finished
    // and page 3 is not begun. Unlike a refused page, a cancelled run leaves the display kind as
    // it was.
    host.cancelAfterPage = 2;
    host.answers = {All()};
    PrintFormattedPages(host);
    EXPECT_EQ(host.printed, (std::vector<long>{1, 2}));
    EXPECT_EQ(host.log.events.end()[-2], "box Printing Canceled");
    EXPECT_EQ(host.log.events.back(), "progress closed");
    EXPECT_EQ(host.displayKind, "CATALOGPAGE-before");
}

}  // namespace

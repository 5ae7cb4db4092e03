// The print dialogs: the format codes of "Preview/Print Format Options", the
// page options of "Print Settings" and the reminder of "Set Page and
// Sequence Format.", each run modally and answered as a user would.
#include "catalog/Catalog.h"
#include "design/ui/PrintChoice.h"
#include "design/ui/PrintHost.h"
#include "design/ui/SQuestDia.h"
#include "design/ui/SetPrintDia.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/GuiTest.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

// Stands in for the view behind the print dialogs. Getters and setters share plain fields, so a
// test can preset what a dialog opens with and read at once what it wrote; the two commands are
// counted, which also reveals a call made twice.
class FakeHost : public IPrintHost
{
public:
    int PrintPageMode() const override { return pageMode; }
    void SetPrintPageMode(int mode) override { pageMode = mode; }
    int PrintPageNumbers() const override { return pageNumbers; }
    void SetPrintPageNumbers(int print) override { pageNumbers = print; }
    void SetShowPrintFormat(int show) override { showPrintFormat = show; }
    void OnFilePageSetup() override { ++pageSetups; }
    void ArrangeCatalogItems() override { ++arrangements; }

    int pageMode = 1;
    int pageNumbers = 1;
    int showPrintFormat = 1;
    int pageSetups = 0;
    int arrangements = 0;
};

// A click on a check box: its tick turns over and its handler runs.
void Click(wxDialog& dlg, int id)
{
    auto* box = dynamic_cast<wxCheckBox*>(dlg.FindWindow(id));
    // A fatal assertion leaves just this function, so the calling test goes on after a missing
    // box. It also needs a function that returns void.
    ASSERT_TRUE(box) << id;
    box->SetValue(!box->GetValue());
    // SetValue changes the tick without sending an event, so the click is sent separately.
    // ProcessWindowEvent runs the handler before it returns, and the test can check the effect on
    // its next line.
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    // Handlers that ask the event whether it is checked read this number, so it has to match the
    // new tick.
    event.SetInt(box->GetValue());
    box->ProcessWindowEvent(event);
}

// The cast is unchecked: the id must belong to a check box of this dialog.
bool Ticked(wxDialog& dlg, int id)
{
    return static_cast<wxCheckBox*>(dlg.FindWindow(id))->GetValue();
}

wxString Text(wxDialog& dlg, int id)
{
    return static_cast<wxTextCtrl*>(dlg.FindWindow(id))->GetValue();
}

}

TEST(PrintChoice, EachWayOutLeavesItsFormatCode)
{
    using dialogdriver::Press;
    struct Case
    {
        const char* what;
        std::function<void(wxDialog&)> action;
        int code;
        int result;
    };
    // Just the first way out ends with wxID_OK; the rest share wxID_CANCEL, so a caller has to
    // tell them apart by the format code. Escape and the close box act as the wxID_CANCEL button,
    // which is the table format with code 2, while giving up on printing is its own button with
    // code 0.
    const Case cases[] = {
        {"Current Image", [](wxDialog& d) { Press(d, wxID_OK); }, 1, wxID_OK},
        {"Print Table Format", [](wxDialog& d) { Press(d, wxID_CANCEL); }, 2, wxID_CANCEL},
        {"Escape", dialogdriver::Escape, 2, wxID_CANCEL},
        {"close box", dialogdriver::CloseBox, 2, wxID_CANCEL},
        {"Print Item List", [](wxDialog& d) { Press(d, CPrintChoice::IDC_ITEM_LIST); }, 5, wxID_CANCEL},
        {"Print 4 Per Page", [](wxDialog& d) { Press(d, CPrintChoice::IDC_FOUR); }, 4, wxID_CANCEL},
        {"Print 6 Per Page", [](wxDialog& d) { Press(d, CPrintChoice::IDC_SIX); }, 7, wxID_CANCEL},
        {"Print 12 Per Page", [](wxDialog& d) { Press(d, CPrintChoice::IDC_TWELVE); }, 6, wxID_CANCEL},
        {"Cancel Print", [](wxDialog& d) { Press(d, CPrintChoice::IDC_CANCEL_PRINT); }, 0, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        catalog::Catalog catalog;
        CPrintChoice dialog(nullptr, catalog);
        // 9 is none of the expected codes, so a way out that forgets to write its code is caught.
        // This matters most for "Cancel Print", whose 0 could pass for an unset value.
        dialog.m_format = 9;
        EXPECT_EQ(dialogdriver::RunModal(dialog, c.action), c.result);
        EXPECT_EQ(dialog.m_format, c.code);
    }
}

TEST(PrintChoice, MultiItemPagesAreOfferedOnlyOnceTheyCanBeWritten)
{
    catalog::Catalog catalog;
    CPrintChoice dialog(nullptr, catalog);
    for (int id : {CPrintChoice::IDC_FOUR, CPrintChoice::IDC_SIX, CPrintChoice::IDC_TWELVE})
        EXPECT_EQ(dialog.FindWindow(id)->IsEnabled(), kOfferMultiItemPages) << id;
    // The casts give the list one element type; the wxWidgets ids and the dialog's own ids come
    // from different enums.
    for (int id : {int(wxID_OK), int(wxID_CANCEL), int(CPrintChoice::IDC_ITEM_LIST), int(CPrintChoice::IDC_CANCEL_PRINT)})
        EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << id;
}

TEST(PrintChoice, DisplayBordersChangesTheCatalogAtOnce)
{
    for (int preset : {0, 1}) {
        catalog::Catalog catalog;
        // The flag is kept in two places, the catalog and the dialog's m_borders. Both start from
        // the preset and both must follow the clicks.
        catalog.m_bBorders = preset;
        CPrintChoice dialog(nullptr, catalog);
        dialog.m_borders = preset;
        dialogdriver::RunModal(dialog, [&](wxDialog& d) {
            EXPECT_EQ(Ticked(d, CPrintChoice::IDC_BORDERS), preset != 0);
            Click(d, CPrintChoice::IDC_BORDERS);
            EXPECT_EQ(catalog.m_bBorders, !preset) << "while the dialog is open";
            Click(d, CPrintChoice::IDC_BORDERS);
            EXPECT_EQ(catalog.m_bBorders, preset);
            // The third click leaves the flag opposite to the preset. The dialog is then left
            // through "Cancel Print", which must not put the old value back.
            Click(d, CPrintChoice::IDC_BORDERS);
            dialogdriver::Press(d, CPrintChoice::IDC_CANCEL_PRINT);
        });
        EXPECT_EQ(catalog.m_bBorders, !preset);
        EXPECT_EQ(dialog.m_borders, !preset);
    }
}

TEST(SetPrintDia, OpensOnTheViewsValuesWithFromAlwaysOne)
{
    FakeHost host;
    // Mode 2 and no page numbers both differ from the fake's defaults, so the ticks seen below
    // must come from the host.
    host.pageMode = 2;
    host.pageNumbers = 0;
    CSetPrintDia dialog(nullptr, host);
    dialog.m_caption = "Print all 7 pages";
    dialog.m_to = "7";
    // Set on purpose to be overruled: the From box must open with 1 whatever is here.
    dialog.m_from = "5";
    dialogdriver::RunModal(dialog, [&](wxDialog& d) {
        EXPECT_EQ(Text(d, CSetPrintDia::IDC_FROM), "1");
        EXPECT_EQ(Text(d, CSetPrintDia::IDC_TO), "7");
        EXPECT_EQ(Text(d, CSetPrintDia::IDC_CAPTION), "Print all 7 pages");
        EXPECT_FALSE(Ticked(d, CSetPrintDia::IDC_ALL_PAGES));
        EXPECT_TRUE(Ticked(d, CSetPrintDia::IDC_CURRENT_PAGE));
        EXPECT_FALSE(Ticked(d, CSetPrintDia::IDC_FROM_PAGE));
        EXPECT_FALSE(Ticked(d, CSetPrintDia::IDC_PAGE_NUMBERS));
        EXPECT_EQ(static_cast<wxChoice*>(d.FindWindow(CSetPrintDia::IDC_DUPLEX))->GetStringSelection(),
                  "Odd and Even Pages");
        EXPECT_FALSE(d.FindWindow(CSetPrintDia::IDC_HELP_TIPS)->IsShown());
        // ChangeValue puts text in without a change event. The 3 is there for the second run of
        // the same dialog object, which must open with 1 again.
        static_cast<wxTextCtrl*>(d.FindWindow(CSetPrintDia::IDC_FROM))->ChangeValue("3");
        dialogdriver::Press(d, wxID_CANCEL);
    });
    // Whatever was typed the time before.
    dialogdriver::RunModal(dialog, [&](wxDialog& d) {
        EXPECT_EQ(Text(d, CSetPrintDia::IDC_FROM), "1");
        dialogdriver::Press(d, wxID_CANCEL);
    });
}

TEST(SetPrintDia, PageOptionsAreOneChoiceWrittenAtOnce)
{
    FakeHost host;
    host.pageMode = 1;
    CSetPrintDia dialog(nullptr, host);
    // In the order of the modes, so mode 3 is boxes[2].
    const int boxes[] = {CSetPrintDia::IDC_ALL_PAGES, CSetPrintDia::IDC_CURRENT_PAGE, CSetPrintDia::IDC_FROM_PAGE};
    dialogdriver::RunModal(dialog, [&](wxDialog& d) {
        // 3, then 2, then 2 again (a click on the ticked box keeps it), then 1.
        for (int mode : {3, 2, 2, 1}) {
            SCOPED_TRACE(mode);
            Click(d, boxes[mode - 1]);
            EXPECT_EQ(host.pageMode, mode);
            // All three boxes are checked after each click, since the dialog must clear the other
            // two itself: they are check boxes, not radio buttons.
            for (int other = 1; other <= 3; ++other)
                EXPECT_EQ(Ticked(d, boxes[other - 1]), other == mode) << other;
        }
        Click(d, CSetPrintDia::IDC_PAGE_NUMBERS);
        EXPECT_EQ(host.pageNumbers, 0);
        EXPECT_FALSE(Ticked(d, CSetPrintDia::IDC_PAGE_NUMBERS));
        Click(d, CSetPrintDia::IDC_PAGE_NUMBERS);
        EXPECT_EQ(host.pageNumbers, 1);
        dialogdriver::Press(d, wxID_CANCEL);
    });
    EXPECT_EQ(host.pageMode, 1) << "Cancel keeps what the boxes wrote";
}

TEST(SetPrintDia, PrintHandsBackTheRangeAndDuplexChoice)
{
    FakeHost host;
    CSetPrintDia dialog(nullptr, host);
    // Replaced by 4 in the dialog, so the result shows that the typed value wins over the preset
    // one.
    dialog.m_to = "9";
    const int result = dialogdriver::RunModal(dialog, [&](wxDialog& d) {
        dialogdriver::Press(d, CSetPrintDia::IDC_PAGE_SETUP);
        EXPECT_EQ(host.pageSetups, 1);
        EXPECT_TRUE(static_cast<wxDialog&>(d).IsModal()) << "the dialog stays open";
        static_cast<wxTextCtrl*>(d.FindWindow(CSetPrintDia::IDC_FROM))->ChangeValue("2");
        static_cast<wxTextCtrl*>(d.FindWindow(CSetPrintDia::IDC_TO))->ChangeValue("4");
        // Row 2 of the list is handed back as the plain number 2 in m_duplex.
        static_cast<wxChoice*>(d.FindWindow(CSetPrintDia::IDC_DUPLEX))->SetSelection(2);
        dialogdriver::Press(d, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.m_from, "2");
    EXPECT_EQ(dialog.m_to, "4");
    EXPECT_EQ(dialog.m_duplex, 2);
}

TEST(SQuestDia, TurningTheReminderOffWarnsAndLastsThroughCancel)
{
    FakeHost host;
    host.showPrintFormat = 1;
    CSQuestDia dialog(nullptr, host);
    dialog.m_remind = 1;
    int result = 0;
    // Two dialogs are expected, one inside the other: the click in the question brings up the
    // message, and the question is cancelled once that is closed.
    guitest::WithDialogs([&] { result = dialog.ShowModal(); },
                         guitest::Answer<CSQuestDia>([](CSQuestDia& d) {
                             EXPECT_TRUE(Ticked(d, CSQuestDia::IDC_REMIND));
                             Click(d, CSQuestDia::IDC_REMIND);
                             return guitest::Press(d, wxID_CANCEL);
                         }),
                         wxExpectModal<CAlertDialog>(CSQuestDia::kReminderOffMessage));
    EXPECT_EQ(result, wxID_CANCEL);
    // The host was told when the box was clicked, so the later cancel does not bring the reminder
    // back.
    EXPECT_EQ(host.showPrintFormat, 0);
    EXPECT_EQ(dialog.m_remind, 0);

    // On again: no message.
    wxTEST_DIALOG(result = dialog.ShowModal(), guitest::Answer<CSQuestDia>([](CSQuestDia& d) {
                      EXPECT_FALSE(Ticked(d, CSQuestDia::IDC_REMIND));
                      Click(d, CSQuestDia::IDC_REMIND);
                      return guitest::Press(d, wxID_OK);
                  }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(host.showPrintFormat, 1);
}

TEST(SQuestDia, ArrangeAndPageSetupKeepTheQuestionOpen)
{
    FakeHost host;
    CSQuestDia dialog(nullptr, host);
    const int result = dialogdriver::RunModal(dialog, [&](wxDialog& d) {
        dialogdriver::Press(d, CSQuestDia::IDC_ARRANGE);
        dialogdriver::Press(d, CSQuestDia::IDC_PAGE_SETUP);
        // Both commands have run by now and the dialog is still modal, so OK is what ends it. The
        // counters below then show one call for each press.
        EXPECT_TRUE(d.IsModal());
        dialogdriver::Press(d, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(host.arrangements, 1);
    EXPECT_EQ(host.pageSetups, 1);
}

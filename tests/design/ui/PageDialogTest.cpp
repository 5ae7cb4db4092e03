// "Product Page Organization": formats, headers, the warnings of the header
// band, and the page list it writes.
#include "design/ui/PageDialog.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

// The fields are separated by tabs, and the list boxes are expected to show just the last one,
// "Item 1" for the first record. Each field carries the number, so a mixed-up record shows in a
// comparison.
wxString Record(int i)
{
    return wxString::Format("Cat\tSub\t/pics/item%d.jpg\tk%d\td%d\tItem %d", i, i, i, i);
}

// Copies the rows in order, so that one comparison checks content, order and count together.
StringList Items(const wxListBox* list)
{
    StringList out;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        out.push_back(list->GetString(i));
    return out;
}

class PageDialogTest : public ::testing::Test
{
protected:
    // Opens the dialog on the view's page list (or the records when that is
    // empty), runs the steps inside it and returns how it ended.
    int Run(const std::function<int(CPageDialog&)>& steps)
    {
        // The dialog works on the fixture's own viewList and format, so a test sets them before
        // Run and reads what was written back after it, or even from inside the steps.
        CPageDialog dialog(nullptr, viewList, format);
        if (viewList.empty())
            for (const wxString& record : records)
                dialog.AddUnplacedRecord(record);
        else
            for (const wxString& line : viewList)
                dialog.LoadPageListLine(line);
        int result = 0;
        // The value the steps return ends the modal loop and becomes the result, so the last step
        // is usually PressOk or a plain wxID_CANCEL.
        wxTEST_DIALOG(result = dialog.ShowModal(), guitest::Answer<CPageDialog>(steps));
        return result;
    }
    static void MoveIn(CPageDialog& d, int count)
    {
        for (int i = 0; i < count; ++i) {
            // Row 0 is right on each pass, because an item moved in leaves this list and the next
            // one takes its place. The list must hold at least count items.
            d.m_itemList->SetSelection(0);
            d.MoveIn();
        }
    }
    static wxString Band(CPageDialog& d) { return d.m_band->GetHeaderTitle(); }
    // Gives 0 when the dialog refuses OK and stays open, otherwise the result to return from the
    // steps.
    static int PressOk(CPageDialog& d) { return guitest::Press(d, wxID_OK); }

    StringList records{Record(1), Record(2), Record(3), Record(4), Record(5)};
    // While this is empty, Run offers the records as unplaced items; as soon as a test fills it,
    // the records are not used.
    StringList viewList;
    // Index of the page format: 0 takes four entries a page and 1 takes six, blanks included.
    int format = 0;
};

TEST_F(PageDialogTest, FirstArrangementNeedsAFullPageAndAHeaderOfThreeCharacters)
{
    // Item record lines end with a line end; page lines do not.
    for (wxString& record : records)
        record += "\n";
    const int result = Run([](CPageDialog& d) {
        EXPECT_EQ(Items(d.m_itemList), (StringList{"Item 1", "Item 2", "Item 3", "Item 4", "Item 5"}));
        EXPECT_TRUE(d.m_holder->IsEmpty());
        EXPECT_EQ(d.m_pageBox->GetValue(), "1");
        MoveIn(d, 3);
        EXPECT_EQ(Items(d.m_holder), (StringList{"Item 1", "Item 2", "Item 3"}));
        // Three entries on a page of four: OK is refused until a blank fills the last place.
        // Completeness is reported before the missing header, which is why the header warning
        // comes second.
        EXPECT_EQ(PressOk(d), 0);
        EXPECT_EQ(Band(d), "This page is not complete.");
        d.InsertBlank();
        EXPECT_EQ(Band(d), "Page Arrangement.");
        EXPECT_EQ(PressOk(d), 0);
        EXPECT_EQ(Band(d), "No header text for the first page was found.");
        // Two characters are one too few and three are enough, so the pair of values marks the
        // exact limit.
        d.m_headerBox->SetValue("ab");
        EXPECT_EQ(PressOk(d), 0);
        EXPECT_EQ(Band(d), "First page header message.");
        EXPECT_EQ(d.m_band->GetBandColour(), wxColour(255, 0, 50));
        d.m_headerBox->SetValue("abc");
        return PressOk(d);
    });
    EXPECT_EQ(result, wxID_OK);
    // A line is a five-digit page number and a colon, then two spaces and H before a header, or
    // three spaces before a record or a blank. Page 00000 collects the items left unplaced, after
    // the real pages.
    EXPECT_EQ(viewList, (StringList{"00001:  Habc", "00001:   " + Record(1), "00001:   " + Record(2),
                                    "00001:   " + Record(3), "00001:   [__]", "00000:   " + Record(4),
                                    "00000:   " + Record(5)}));
}

TEST_F(PageDialogTest, FormatsSetTheViewAtOnceAndWarnWithTheirOwnCaptions)
{
    format = 2;
    Run([this](CPageDialog& d) {
        EXPECT_EQ(d.m_format->GetSelection(), 2);
        MoveIn(d, 5);
        // Five items and a blank make six entries, which is two more than format 0 allows and
        // exactly what format 1 takes.
        d.InsertBlank();
        d.ChangeFormat(0);
        EXPECT_EQ(format, 0);
        // The two warnings differ in the spelling of their captions. "Maxium" comes from switching
        // to a format that is too small, "Maximum" from moving an item onto a page that is already
        // full, so the text tells which path spoke.
        EXPECT_EQ(Band(d), "Maxium Item Per Page Warning");
        EXPECT_EQ(d.m_holder->GetCount(), 6u);  // the entries stay
        // The five records have all been moved in, so the list needs a new row before another move
        // can be tried.
        d.m_itemList->Append("extra");
        d.m_itemList->SetSelection(0);
        d.MoveIn();
        EXPECT_EQ(Band(d), "Maximum Item Per Page Warning");
        // A blank counts as an entry too and is turned away from a full page, just like the item
        // before it.
        d.InsertBlank();
        EXPECT_EQ(d.m_holder->GetCount(), 6u);
        d.ChangeFormat(1);
        EXPECT_EQ(format, 1);
        // Six entries fit again, so the band goes back from the warning to its ordinary text.
        EXPECT_EQ(Band(d), "Page Arrangement.");
        // The first page needs its header before the step to page 2; the new page then starts with
        // an empty header box.
        d.m_headerBox->SetValue("Page one");
        d.NextPage();  // six entries fill a six-a-page format
        EXPECT_EQ(d.m_pageBox->GetValue(), "2");
        EXPECT_TRUE(d.m_holder->IsEmpty());
        EXPECT_EQ(d.m_headerBox->GetValue(), "");
        return wxID_CANCEL;
    });
    EXPECT_TRUE(viewList.empty());  // Cancel leaves the page list
    EXPECT_EQ(format, 1);           // but not the format
}

TEST_F(PageDialogTest, PagesOfTheDesignToolAreRefused)
{
    // These lines carry what the design tool adds: text properties behind a tab in the header, and
    // a style line for the page.
    viewList = {"00001:  HSpring\tHC|3|B|255", "00001:  S2|Style 1", "00001:   " + Record(1)};
    const StringList before = viewList;
    CPageDialog dialog(nullptr, viewList, format);
    // Loads from the copy, which later also serves as the proof that the page list was left alone.
    for (const wxString& line : before)
        dialog.LoadPageListLine(line);
    int result = 0;
    // The message is the one dialog expected here. The page dialog gets no answer of its own, so
    // it has to end by itself with wxID_CANCEL.
    wxTEST_DIALOG(result = dialog.ShowModal(), wxExpectModal<CAlertDialog>(CPageDialog::kToolPagesMessage));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(viewList, before);
}

TEST_F(PageDialogTest, PagesStepWithTheirHeadersAndBlankSlots)
{
    // Page 1 is full with four items, page 2 holds a single blank, and page 3 has an item between
    // two blanks. Pages 2 and 3 are short of four entries and have no header.
    viewList = {"00001:  HFirst page", "00001:   " + Record(1), "00001:   " + Record(2), "00001:   " + Record(3),
                "00001:   " + Record(4), "00002:   [__]", "00003:   [__]", "00003:   " + Record(5),
                "00003:   [__]"};
    records.clear();
    Run([](CPageDialog& d) {
        EXPECT_EQ(d.m_headerBox->GetValue(), "First page");
        // There is no page before the first: the band says so and the page number stays at 1. The
        // header box is emptied as well, though the line in the working list keeps its text.
        d.PreviousPage();
        EXPECT_EQ(Band(d), "First Page");
        EXPECT_EQ(d.m_headerBox->GetValue(), "");
        EXPECT_EQ(d.m_pageBox->GetValue(), "1");
        EXPECT_EQ(d.m_workingList.front(), "00001:  HFirst page");  // the stored header stays
        return wxID_CANCEL;
    });

    // Runs on the same page list again, which the cancelled run before left as it was.
    const int result = Run([](CPageDialog& d) {
        d.NextPage();
        EXPECT_EQ(Items(d.m_holder), (StringList{"[__]"}));
        // One stored blank and three new ones fill page 2, which lets NextPage go on.
        d.InsertBlank();
        d.InsertBlank();
        d.InsertBlank();
        d.m_headerBox->SetValue("Second");
        d.NextPage();
        EXPECT_EQ(Items(d.m_holder), (StringList{"[__]", "Item 5", "[__]"}));
        EXPECT_EQ(d.m_pageBox->GetValue(), "3");
        // Both blanks of page 3 are stored as the same line, "00003:   [__]", so a removal that
        // went by text alone could take both.
        d.m_holder->SetSelection(2);
        d.MoveOut();  // exactly one blank line goes
        // Row 0 is the other blank, which may not be moved itself; the item below it may still
        // pass it, as the next move shows.
        d.m_holder->SetSelection(0);
        d.MoveUp();
        EXPECT_EQ(Band(d), "You can not move a blank item.");
        d.m_holder->SetSelection(1);
        d.MoveUp();
        EXPECT_EQ(Items(d.m_holder), (StringList{"Item 5", "[__]"}));
        // The page is down to an item and one blank, so two more blanks bring it back to four
        // before it is left.
        d.InsertBlank();
        d.InsertBlank();
        d.PreviousPage();
        EXPECT_EQ(d.m_headerBox->GetValue(), "Second");
        // OK is pressed from page 1, so the changes to pages 2 and 3 must have been stored while
        // stepping.
        d.PreviousPage();
        return PressOk(d);
    });
    EXPECT_EQ(result, wxID_OK);
    // Page 3 was never given a header and is accepted without one; its blanks are written out as
    // lines so that the places survive a reload.
    EXPECT_EQ(viewList, (StringList{"00001:  HFirst page", "00001:   " + Record(1), "00001:   " + Record(2),
                                    "00001:   " + Record(3), "00001:   " + Record(4), "00002:  HSecond",
                                    "00002:   [__]", "00002:   [__]", "00002:   [__]", "00002:   [__]",
                                    "00003:   " + Record(5), "00003:   [__]", "00003:   [__]", "00003:   [__]"}));
}

TEST_F(PageDialogTest, ItemsMovedOutReturnAsUnplacedAtTheEnd)
{
    viewList = {"00001:  HHeader one", "00001:   " + Record(1), "00001:   " + Record(2), "00001:   " + Record(3),
                "00001:   " + Record(4), "00000:   " + Record(5)};
    const int result = Run([](CPageDialog& d) {
        d.m_holder->SetSelection(3);
        d.MoveDown();  // the last row stays
        d.m_holder->SetSelection(0);
        d.MoveDown();
        EXPECT_EQ(Items(d.m_holder), (StringList{"Item 2", "Item 1", "Item 3", "Item 4"}));
        // Row 2 is Item 3 after the swap above. It joins the end of the unplaced list, behind Item
        // 5, and not its old place in the numbering.
        d.m_holder->SetSelection(2);
        d.MoveOut();
        EXPECT_EQ(Items(d.m_itemList), (StringList{"Item 5", "Item 3"}));
        // Item 5 takes the freed fourth place at the end of the page. That makes the page complete
        // again, so OK goes through.
        d.m_itemList->SetSelection(0);
        d.MoveIn();
        return PressOk(d);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(viewList, (StringList{"00001:  HHeader one", "00001:   " + Record(2), "00001:   " + Record(1),
                                    "00001:   " + Record(4), "00001:   " + Record(5), "00000:   " + Record(3)}));
}

}  // namespace

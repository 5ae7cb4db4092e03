// The print sequence dialog on its own: moving lines between the two
// sequences with their records, the numbers that follow every move, and the
// order OK hands back.
#include "design/ui/ROPrintDia.h"
#include "tests/support/GuiTest.h"

#include <wx/listbox.h>

namespace {

class ROPrintDiaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Built without a parent window, so the dialog is given up through Destroy in TearDown and
        // not by a delete.
        dlg = new CROPrintDia(nullptr);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(dlg->AddDisplayLine(CROPrintDia::SequenceLine(i, wxString::Format("Item %d", i))));
            // Record i goes in right after line i, so "rec3\n" belongs to Item 3 and the final
            // order can be read from the records alone.
            EXPECT_TRUE(dlg->AddItemRecord(wxString::Format("rec%d\n", i)));
        }
        // Empty text is refused with false, which leaves the five lines and five records paired.
        EXPECT_FALSE(dlg->AddDisplayLine(""));
        EXPECT_FALSE(dlg->AddItemRecord(""));
        dlg->OnInitDialog();
    }
    void TearDown() override { dlg->Destroy(); }

    static StringList Lines(wxListBox* list)
    {
        StringList out;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            out.push_back(list->GetString(i));
        return out;
    }
    // The argument is a row of the current list as it stands now, not an item number. After a move
    // the rows below close up, so MoveRight(0) called three times takes Items 1, 2 and 3.
    void MoveRight(int line)
    {
        dlg->m_currentList->SetSelection(line);
        dlg->MoveIntoNewSequence();
    }
    // Has to come last in a test: m_finalOrder is read once OK has been pressed.
    StringList Ok()
    {
        EXPECT_EQ(guitest::Press(*dlg, wxID_OK), wxID_OK);
        return dlg->m_finalOrder;
    }

    CROPrintDia* dlg = nullptr;
};

}  // namespace

TEST(ROPrintDia, SequenceLinesAndNames)
{
    EXPECT_EQ(CROPrintDia::SequenceLine(7, "Ring"), "00007:  Ring");
    // Five digits is a minimum width, so a longer number is written in full.
    EXPECT_EQ(CROPrintDia::SequenceLine(100000, "Ring"), "100000:  Ring");
    // The name starts after the first colon and its two spaces, and later colons stay in it.
    EXPECT_EQ(CROPrintDia::LineName("00007:  Ring: gold"), "Ring: gold");
}

TEST_F(ROPrintDiaTest, MovesRenumberBothSequences)
{
    MoveRight(2);  // Item 3
    MoveRight(0);  // Item 1
    EXPECT_EQ(Lines(dlg->m_newList), (StringList{"00001:  Item 3", "00002:  Item 1"}));
    // Numbering runs on from the new sequence: two lines were moved, so the first one left is 3.
    EXPECT_EQ(Lines(dlg->m_currentList), (StringList{"00003:  Item 2", "00004:  Item 4", "00005:  Item 5"}));
    EXPECT_EQ(dlg->m_newList->GetSelection(), 1);
    // The selection stays at row 0, which Item 1 left, so repeated moves need no new click.
    EXPECT_EQ(dlg->m_currentList->GetSelection(), 0);
    EXPECT_EQ(Ok(), (StringList{"rec3\n", "rec1\n", "rec2\n", "rec4\n", "rec5\n"}));
}

TEST_F(ROPrintDiaTest, MoveLeftGivesTheLineBackAtTheEnd)
{
    MoveRight(0);
    MoveRight(0);
    dlg->m_newList->SetSelection(0);
    dlg->MoveOutOfNewSequence();  // Item 1 goes back, last
    EXPECT_EQ(Lines(dlg->m_newList), (StringList{"00001:  Item 2"}));
    EXPECT_EQ(Lines(dlg->m_currentList),
              (StringList{"00002:  Item 3", "00003:  Item 4", "00004:  Item 5", "00005:  Item 1"}));
    EXPECT_EQ(dlg->m_currentList->GetSelection(), 3);
    EXPECT_EQ(Ok(), (StringList{"rec2\n", "rec3\n", "rec4\n", "rec5\n", "rec1\n"}));
}

TEST_F(ROPrintDiaTest, UpAndDownWithinTheNewSequence)
{
    for (int i = 0; i < 3; ++i)
        MoveRight(0);  // Items 1, 2, 3
    dlg->m_newList->SetSelection(1);
    dlg->MoveDown();  // Item 2 last
    EXPECT_EQ(Lines(dlg->m_newList), (StringList{"00001:  Item 1", "00002:  Item 3", "00003:  Item 2"}));
    EXPECT_EQ(dlg->m_newList->GetSelection(), 2);
    dlg->MoveDown();  // the last line stays, and loses its selection
    EXPECT_EQ(dlg->m_newList->GetSelection(), wxNOT_FOUND);
    // The failed move cleared the selection, and without a new one MoveUp would have nothing to
    // move.
    dlg->m_newList->SetSelection(1);
    dlg->MoveUp();
    EXPECT_EQ(Lines(dlg->m_newList), (StringList{"00001:  Item 3", "00002:  Item 1", "00003:  Item 2"}));
    EXPECT_EQ(dlg->m_newList->GetSelection(), 0);
    dlg->MoveUp();  // the first line stays
    EXPECT_EQ(dlg->m_newList->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Lines(dlg->m_newList), (StringList{"00001:  Item 3", "00002:  Item 1", "00003:  Item 2"}));
    EXPECT_EQ(Ok(), (StringList{"rec3\n", "rec1\n", "rec2\n", "rec4\n", "rec5\n"}));
}

TEST_F(ROPrintDiaTest, NothingMovesWithoutASelection)
{
    dlg->m_currentList->SetSelection(wxNOT_FOUND);
    dlg->MoveIntoNewSequence();
    dlg->MoveOutOfNewSequence();
    dlg->MoveUp();
    dlg->MoveDown();
    EXPECT_EQ(dlg->m_newList->GetCount(), 0u);
    EXPECT_EQ(Ok(), (StringList{"rec1\n", "rec2\n", "rec3\n", "rec4\n", "rec5\n"}));
}

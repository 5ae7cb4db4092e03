// "Reorder Printing Sequence" through the main frame: the dialog's lines,
// the new order of the items, and the tree and tables that follow it, so
// that selecting, editing and removing an item afterwards hits that item.
#include "app/ui/CommandIds.h"
#include "catalog/ui/DeleteDia.h"
#include "design/ui/ROPrintDia.h"
#include "items/ui/Rlabel.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

const wxString kR1 = "C:\\Pictures\\Rings\\r1.jpg";
const wxString kR2 = "C:\\Pictures\\Rings\\r2.jpg";
const wxString kS1 = "C:\\Pictures\\Rings\\s1.jpg";
const wxString kW1 = "C:\\Pictures\\Watches\\w1.jpg";

class PrintSequenceTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_EQ(view->LoadCatalogFile(mainview::CopyFixture("rings.mox", folder)), 1);
        guitest::Yield(20);
        view->ExpandAll();
    }
    StringList Paths()
    {
        StringList out;
        for (const wxString& line : view->m_catalog.m_itemRecords)
            out.push_back(view->GetRecordField(line, 2));
        return out;
    }
    wxTreeItemId Find(const wxString& text, wxTreeItemId parent = wxTreeItemId())
    {
        if (!parent.IsOk())
            parent = view->GetRootItem();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId n = view->GetFirstChild(parent, cookie); n.IsOk(); n = view->GetNextChild(parent, cookie)) {
            if (view->GetItemText(n) == text)
                return n;
            if (wxTreeItemId below = Find(text, n); below.IsOk())
                return below;
        }
        return wxTreeItemId();
    }
    void Click(const wxString& text)
    {
        const wxTreeItemId node = Find(text);
        ASSERT_TRUE(node.IsOk()) << text;
        view->SelectItem(node);
        guitest::Yield(20);
    }
    // Moves current-sequence line `line` into the new sequence as a double
    // click on it does.
    static void DoubleClick(wxListBox* list, int line)
    {
        list->SetSelection(line);
        wxCommandEvent click(wxEVT_LISTBOX_DCLICK, list->GetId());
        click.SetEventObject(list);
        click.SetInt(line);
        list->ProcessWindowEvent(click);
    }
    // The sample's item files are on another machine.
    mainview::MissingFileNotices notices;

    static StringList Lines(wxListBox* list)
    {
        StringList out;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            out.push_back(list->GetString(i));
        return out;
    }
};

}  // namespace

TEST_F(PrintSequenceTest, NewOrderIsFollowedByTreeAndTables)
{
    wxTEST_DIALOG(Command(ID_REORDER_PRINTING_SEQUENCE), Answer<CROPrintDia>([&](CROPrintDia& d) {
                      // Labels where the items have them, else their paths.
                      EXPECT_EQ(Lines(d.m_currentList),
                                (StringList{"00001:  Gold Ring", "00002:  " + kR2, "00003:  " + kS1, "00004:  Diver"}));
                      EXPECT_EQ(d.m_currentList->GetSelection(), 0);
                      DoubleClick(d.m_currentList, 3);  // Diver first
                      d.m_currentList->SetSelection(1);
                      d.MoveIntoNewSequence();  // then r2
                      EXPECT_EQ(Lines(d.m_newList), (StringList{"00001:  Diver", "00002:  " + kR2}));
                      EXPECT_EQ(Lines(d.m_currentList), (StringList{"00003:  Gold Ring", "00004:  " + kS1}));
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(Paths(), (StringList{kW1, kR2, kR1, kS1}));
    EXPECT_EQ(view->m_itemHandleCount, 4);

    // Every item's handle is the node that shows it.
    view->ExpandAll();
    for (const auto& [path, shown] : std::vector<std::pair<wxString, wxString>>{
             {kW1, "Diver"}, {kR2, kR2}, {kR1, "Gold Ring"}, {kS1, kS1}})
        EXPECT_EQ(view->FindItemHandle(path), Find(shown)) << path;

    // Selecting an item makes it the current one.
    Click(kR2);
    EXPECT_EQ(view->m_currentItem, Find(kR2));
    EXPECT_EQ(view->GetItemKey(view->m_currentItem), "Rings\tGold\t" + kR2);

    // Editing its label changes its own record line.
    wxTEST_DIALOG(Command(ID_ASSIGN_LABEL), Answer<CRlabel>([&](CRlabel& d) {
                      EXPECT_EQ(d.m_oldLabelEdit->GetValue(), kR2);
                      d.m_newLabelEdit->SetValue("Twin Ring");
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(view->m_catalog.m_itemRecords[1], "Rings\tGold\t" + kR2 + "\t\t\tTwin Ring\n");
    EXPECT_TRUE(Find("Twin Ring").IsOk());

    // Removing another item removes that item and nothing else.
    Click("Gold Ring");
    wxTEST_DIALOG(Command(ID_REMOVE_SELECTED_ITEM), wxExpectModal<CDeleteDia>(wxID_OK));
    EXPECT_EQ(Paths(), (StringList{kW1, kR2, kS1}));
    EXPECT_FALSE(Find("Gold Ring").IsOk());
    EXPECT_TRUE(Find("Twin Ring").IsOk());
    EXPECT_EQ(view->FindItemHandle(kS1), Find(kS1));
}

TEST_F(PrintSequenceTest, OrderStaysWithoutAMoveOnCancelAndOnACountThatDiffers)
{
    const StringList before = view->m_catalog.m_itemRecords;
    // OK without a move: the same order.
    wxTEST_DIALOG(Command(ID_REORDER_PRINTING_SEQUENCE),
                  Answer<CROPrintDia>([](CROPrintDia& d) { return Press(d, wxID_OK); }));
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);

    wxTEST_DIALOG(Command(ID_REORDER_PRINTING_SEQUENCE), Answer<CROPrintDia>([](CROPrintDia& d) {
                      d.m_currentList->SetSelection(2);
                      d.MoveIntoNewSequence();
                      return Press(d, wxID_CANCEL);
                  }));
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);

    // A new order that lost a line is not taken.
    wxTEST_DIALOG(Command(ID_REORDER_PRINTING_SEQUENCE), Answer<CROPrintDia>([](CROPrintDia& d) {
                      d.m_currentList->SetSelection(2);
                      d.MoveIntoNewSequence();
                      d.m_currentRecords.pop_back();
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(view->m_catalog.m_itemRecords, before);
}

// "Advance Page Design Tool" on a view of its own: placing only pictures,
// the page limit, removing and moving entries, sizes, display styles, the
// style and header lines, finding, typed page numbers, and what reaches the
// view's page list and the preview page.
#include "catalog/SettingsRecords.h"
#include "design/ui/AdvancePage.h"
#include "items/PGeneralCata.h"
#include "pages/PageViewValues.h"
#include "pages/PictureMeasure.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

// Every picture measures 200 by 150 pixels.
class FixedMeasure : public pages::IPictureMeasure
{
public:
    // The path is ignored, so the made-up /pics/ names can be measured with no file on disk. A
    // tenth of this size is the 20 by 15 at which the size test begins.
    bool GetPictureSize(const wxString&, double& width, double& height) override
    {
        width = 200;
        height = 150;
        return true;
    }
};

// Plays the view for the tool and writes down what it is asked to do. The values and the measure
// are handed out by reference or pointer, so the tool works on the very objects the tests read,
// and the view has to outlive the tool.
class FakeView : public IPageDesignHost
{
public:
    pages::PageViewValues& DesignViewValues() override { return values; }
    long DesignPageNumber() const override { return pageNumber; }
    void SetDesignPageNumber(long page) override { pageNumber = page; }
    pages::IPictureMeasure* DesignPictureMeasure() override { return &measure; }
    wxString DesignPreviewFolder() override { return folder; }
    void ShowDesignedPage(const wxString& path) override { shown.push_back(path); }
    void OnViewPageThumbnail() override { ++thumbnails; }
    void EditDesignedItem(const wxString& path) override { edited.push_back(path); }
    // Keeps the display kind as it is at the moment of printing. The tool has set it back by the
    // time OnPrintPage returns, so reading it afterwards would miss the change.
    void PrintDesignedPage() override { printedAs.push_back(values.displayKind); }
    void PageDesignerClosed() override { closed = true; }

    pages::PageViewValues values;
    long pageNumber = 1;
    FixedMeasure measure;
    // The tool writes htmViewx.html into this folder, and PageFile reads it back from there.
    wxString folder = testenv::Root();
    StringList shown, edited, printedAs;
    int thumbnails = 0;
    bool closed = false;
};

// Builds one tab-separated item record with the label as its last field. Without a label the
// record still ends in a tab, and the lists then show the path instead. Category, subcategory and
// path joined without separators make the key of the item's settings: "Cat", "Sub" and
// "/pics/a.jpg" give "CatSub/pics/a.jpg".
wxString Record(const wxString& name, const wxString& label = wxString())
{
    return "Cat\tSub\t/pics/" + name + "\tkw\tdesc\t" + label;
}

StringList Rows(const wxListBox* list)
{
    StringList out;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        out.push_back(list->GetString(i));
    return out;
}

class AdvancePageTest : public ::testing::Test
{
protected:
    // Closing the tool only hides it, so it has to be destroyed here. Destroying a window can be
    // put off until events are handled, and the yield gives that a chance to happen while the view
    // and catalog it refers to still exist.
    void TearDown() override
    {
        if (tool)
            tool->Destroy();
        guitest::Yield(10);
    }
    // Opens the tool on the records (unplaced) or, when given, a page list.
    void Open(const StringList& records, const StringList& lines = {})
    {
        // The tool gets the fixture's own view and catalog, so each change it makes can be checked
        // there directly.
        tool = new CAdvancePage(view, catalog);
        for (const wxString& r : records)
            tool->AddUnplacedRecord(r);
        for (const wxString& l : lines)
            tool->LoadPageListLine(l);
        // Takes the place of the style dialog and answers as if OK had been pressed. It reads the
        // chosen values when it is called, not when it is set, so Style can give a new answer each
        // time.
        tool->m_choosePageStyle = [this](wxWindow*, long& count, wxString& style) {
            count = chosenCount;
            style = chosenStyle;
            return true;
        };
        // Takes the place of the header dialog. It also keeps the stored header text it is given,
        // which shows what the tool read from the page list before the new values replace it.
        tool->m_editPageHeader = [this](wxWindow*, const wxString& stored, long, wxString& title, wxString& props) {
            storedHeaders.push_back(stored);
            title = headerTitle;
            props = headerProperties;
            return true;
        };
        // Records, page lines and both hooks are in place before the tool opens, so its first
        // display already has them.
        tool->Open();
    }
    void Style(long count, const wxString& style)
    {
        chosenCount = count;
        chosenStyle = style;
        tool->OnPageLayout();
    }
    // Places by row, not by name. A placed item leaves the list and the rows below move up, so the
    // same row number means another item the next time.
    void Place(int row)
    {
        tool->m_itemList->SetSelection(row);
        tool->PlaceSelectedItem();
    }
    wxString Band() const { return tool->m_band->GetHeaderTitle(); }
    wxString PageFile() const { return wxString::FromUTF8(testenv::ReadFile(view.folder + "/htmViewx.html")); }
    // Reads through a fresh PGeneralCata on each call, so the value comes from the records as they
    // are now and not from an earlier reading.
    wxString Value(const wxString& owner, const wxString& key)
    {
        PGeneralCata records(catalog.m_settingsRecords);
        return records.GetRecordValue(owner, key);
    }

    FakeView view;
    catalog::Catalog catalog;
    CAdvancePage* tool = nullptr;
    long chosenCount = 4;
    wxString chosenStyle = "Style 2";
    wxString headerTitle = "Rings", headerProperties = "HC|6|B|255";
    StringList storedHeaders;
};

TEST_F(AdvancePageTest, SizeStepsAndDisplayStylesFollowTheirRules)
{
    // The step is the value times the factor with the fraction dropped: 7 times 0.9 is 6.3, so 7
    // grows by 6 to 13. For 4 and 0.2 the product is 0.8 and the step is 0, so a size that small
    // no longer shrinks and cannot reach zero this way.
    struct Step { long value; double factor; int direction; long expected; };
    for (const Step& s : {Step{100, 0.2, +1, 120}, Step{100, 0.2, -1, 80}, Step{100, 0.9, +1, 190},
                          Step{100, 0.4, -1, 60}, Step{4, 0.2, -1, 4}, Step{7, 0.9, +1, 13}})
        EXPECT_EQ(s.value + s.direction * CAdvancePage::SizeStep(s.value, s.factor), s.expected) << s.value;
    // An empty style begins the round at "Style 1", and "Style 6" leads back to it. Names outside
    // the six, even a single space or "Style 7", come back unchanged.
    const std::pair<const char*, const char*> styles[] = {
        {"", "Style 1"},          {"Style 1", "Style 2"}, {"Style 5", "Style 6"}, {"Style 6", "Style 1"},
        {"Default Style", "Default Style"}, {" ", " "},   {"Style 7", "Style 7"},
    };
    for (const auto& [from, to] : styles)
        EXPECT_EQ(CAdvancePage::NextDisplayStyle(from), to) << from;
}

TEST_F(AdvancePageTest, OnlyListedPictureNamesArePlacedAndAPageTakesItsCount)
{
    // The endings differ in letter case on purpose: ".gif" and ".TIF" can be placed, while ".GIF"
    // and ".tif" cannot.
    const StringList records = {Record("a.psd"), Record("b.GIF"), Record("c.tif"), Record("d.jpg", "Dee"),
                                Record("e.JPG"), Record("f.TIF"), Record("g.gif"), Record("h.tiff"), Record("i.bmp")};
    Open(records);
    EXPECT_EQ(Band(), "Page Layout");
    // Without a style the page takes nothing.
    Place(3);
    // d.jpg is a picture that can be placed, so only the missing style stands in its way: until
    // one is chosen the limit warning comes for the very first item.
    EXPECT_EQ(Band(), "Maximum Items Per Page Warning");
    Style(4, "Style 2");
    EXPECT_EQ(tool->m_status->GetLabel(), "Allowable number of items is: 4");
    // A refused item stays in the list, so rows 0, 1 and 2 remain a.psd, b.GIF and c.tif
    // throughout the loop.
    for (int refused : {0, 1, 2}) {
        Place(refused);
        EXPECT_EQ(Band(), "Selected file is not a picture.") << refused;
    }
    // Row 3 is d.jpg, e.JPG, f.TIF and g.gif in turn, because the list closes up after each
    // placement.
    for (int i = 0; i < 4; ++i)
        Place(3);
    EXPECT_EQ(Rows(tool->m_pageEntries), (StringList{"Dee", "/pics/e.JPG", "/pics/f.TIF", "/pics/g.gif"}));
    // Row 3 now holds h.tiff. The page already has its four items, so the limit warning appears
    // and the item stays in the list.
    Place(3);
    EXPECT_EQ(Band(), "Maximum Items Per Page Warning");
    EXPECT_EQ(Rows(tool->m_itemList), (StringList{"/pics/a.psd", "/pics/b.GIF", "/pics/c.tif", "/pics/h.tiff",
                                                  "/pics/i.bmp"}));
    // The view has the page at once: the style line, the entries in place
    // order, then the items on no page.
    StringList expected = {"00001:  S4|Style 2"};
    // The name is a plain character pointer here, and wrapping the other side in a wxString makes
    // the comparison go by text and not by address.
    for (const char* name : {"d.jpg", "e.JPG", "f.TIF", "g.gif"})
        expected.push_back("00001:   " + Record(name, name == wxString("d.jpg") ? "Dee" : ""));
    for (const char* name : {"a.psd", "b.GIF", "c.tif", "h.tiff", "i.bmp"})
        expected.push_back("00000:   " + Record(name));
    EXPECT_EQ(catalog.m_pageList, expected);
    EXPECT_EQ(view.values.displayKind, "CATALOGPAGE");
    EXPECT_EQ(view.shown.back(), view.folder + "/htmViewx.html");
    EXPECT_GT(view.thumbnails, 0);
    EXPECT_TRUE(PageFile().Contains("/pics/g.gif"));
}

TEST_F(AdvancePageTest, RemovingMovingAndBlankSlotsKeepListsAndViewInStep)
{
    // Page 1 has a blank slot between its two items, and page 2 has an item of its own. The
    // changes below are made on page 1 and must leave page 2's lines as they are.
    const StringList lines = {"00001:  S4|Style 2", "00001:   " + Record("a.jpg", "Ay"), "00001:   [__]",
                              "00001:   " + Record("b.jpg", "Bee"), "00002:  S2|Style 1",
                              "00002:   " + Record("c.jpg", "Cee"), "00000:   " + Record("d.jpg", "Dee")};
    // Only the entries of page 1 are shown, so "Cee" appears in neither list.
    Open({}, lines);
    EXPECT_EQ(Rows(tool->m_pageEntries), (StringList{"Ay", "[__]", "Bee"}));
    EXPECT_EQ(Rows(tool->m_itemList), StringList{"Dee"});

    // Nothing selected, a blank slot, the first row up, the last row down.
    tool->m_pageEntries->SetSelection(wxNOT_FOUND);
    tool->OnMoveUp();
    EXPECT_EQ(Band(), "Item not selected.");
    tool->m_pageEntries->SetSelection(1);
    tool->OnMoveDown();
    EXPECT_EQ(Band(), "You can not move a blank item.");
    EXPECT_EQ(tool->m_band->GetBandColour(), wxColour(0, 255, 100));
    // A copy from before the two moves that have nowhere to go; comparing with it afterwards
    // proves that neither touched a line.
    const StringList before = catalog.m_pageList;
    tool->m_pageEntries->SetSelection(0);
    tool->OnMoveUp();
    tool->m_pageEntries->SetSelection(2);
    tool->OnMoveDown();
    EXPECT_EQ(catalog.m_pageList, before);

    // The last entry up twice: it becomes the page's first layer.
    tool->OnMoveUp();
    // The selection follows the moved entry, so no new selection is needed between the two calls.
    // "Bee" passes the blank slot first and then "Ay": a blank slot cannot be moved itself, but
    // others can move past it.
    tool->OnMoveUp();
    EXPECT_EQ(Rows(tool->m_pageEntries), (StringList{"Bee", "Ay", "[__]"}));
    EXPECT_EQ(tool->m_pageEntries->GetSelection(), 0);
    EXPECT_EQ(catalog.m_pageList[1], "00001:   " + Record("b.jpg", "Bee"));
    EXPECT_EQ(catalog.m_pageList[2], "00001:   " + Record("a.jpg", "Ay"));
    const wxString page = PageFile();
    EXPECT_LT(page.find("/pics/b.jpg"), page.find("/pics/a.jpg"));

    // A blank slot goes with exactly its line; an item goes back to the end
    // of the item list and of the unplaced lines.
    tool->m_pageEntries->SetSelection(2);
    // The blank slot at row 2 simply disappears. Nothing is added to the item list for it, which
    // is why only "Bee" joins "Dee" below.
    tool->RemovePageEntry();
    tool->m_pageEntries->SetSelection(0);
    tool->RemovePageEntry();
    EXPECT_EQ(Rows(tool->m_pageEntries), StringList{"Ay"});
    EXPECT_EQ(Rows(tool->m_itemList), (StringList{"Dee", "Bee"}));
    EXPECT_EQ(Band(), "Page Design.");
    // The removed item's line changes its page number to 00000 and goes behind "Dee", while the
    // lines of page 2 keep their place in between.
    EXPECT_EQ(catalog.m_pageList, (StringList{"00001:  S4|Style 2", "00001:   " + Record("a.jpg", "Ay"),
                                         "00002:  S2|Style 1", "00002:   " + Record("c.jpg", "Cee"),
                                         "00000:   " + Record("d.jpg", "Dee"), "00000:   " + Record("b.jpg", "Bee")}));
}

TEST_F(AdvancePageTest, SizesStartAtATenthOfThePictureAndStepFromThere)
{
    Open({Record("a.jpg", "Ay")});
    // The page needs a style before it accepts an item.
    Style(2, "Style 1");
    Place(0);
    tool->m_pageEntries->SetSelection(0);
    const wxString key = "CatSub/pics/a.jpg";
    struct Press { void (CAdvancePage::*button)(); const char* width; const char* height; };
    // The first press only sets the starting size, a tenth of 200 by 150. After that each press
    // works on the result of the one before, with fractions dropped from the step: 24 plus 21 (90
    // percent) is 45, 45 minus 18 (40 percent) is 27, and 27 minus 5 (20 percent) is 22. The order
    // of the rows therefore matters.
    const Press presses[] = {
        {&CAdvancePage::OnIncreaseBy1, "20", "15"},  {&CAdvancePage::OnIncreaseBy1, "24", "18"},
        {&CAdvancePage::OnIncreaseBy10, "45", "34"}, {&CAdvancePage::OnDecreaseBy10, "27", "21"},
        {&CAdvancePage::OnDecreaseBy1, "22", "17"},
    };
    for (const Press& p : presses) {
        (tool->*p.button)();
        EXPECT_EQ(Value(key, "ZX"), p.width);
        EXPECT_EQ(Value(key, "ZY"), p.height);
    }
    // The view keeps the starting size of 20 by 15, although the record has moved on to 22 by 17.
    EXPECT_DOUBLE_EQ(view.values.pictureWidth, 20.0);
    EXPECT_DOUBLE_EQ(view.values.pictureHeight, 15.0);
    // "ZY" is written before "ZX".
    EXPECT_TRUE(catalog.m_settingsRecords[0].Contains("\tZY\t"));

    // The display style steps through the six styles and back.
    tool->OnChangeDisplayStyle();
    // No style is stored for the item yet, so the first press gives "Style 1" and five more are
    // needed to reach "Style 6".
    EXPECT_EQ(Value(key, "Style"), "Style 1");
    for (int i = 0; i < 5; ++i)
        tool->OnChangeDisplayStyle();
    EXPECT_EQ(Value(key, "Style"), "Style 6");
    tool->OnChangeDisplayStyle();
    EXPECT_EQ(Value(key, "Style"), "Style 1");

    // A blank slot or no selection changes no record.
    const NarrowList records = catalog.m_settingsRecords.Lines();
    tool->m_pageEntries->SetSelection(wxNOT_FOUND);
    tool->OnIncreaseBy1();
    EXPECT_EQ(Band(), "Item not selected.");
    EXPECT_EQ(catalog.m_settingsRecords.Lines(), records);

    tool->m_pageEntries->SetSelection(0);
    tool->OnEditItem();
    // The view is given the item's path, not the label "Ay" that the list shows.
    EXPECT_EQ(view.edited, StringList{"/pics/a.jpg"});
}

TEST_F(AdvancePageTest, StyleAndHeaderLinesAreReplacedOnTheirPage)
{
    // The page starts with a header line, marked "H", that has a title but no tab and no
    // properties. The hook is later given this text without the page number and the mark.
    Open({Record("a.jpg", "Ay")}, {"00001:  HOld title"});
    Style(2, "Style 1");
    // The second choice replaces the first style line and adds no other.
    Style(3, "Style 5");
    Place(0);
    tool->OnPageHeader();
    EXPECT_EQ(storedHeaders, StringList{"Old title"});
    headerTitle = "Rings";
    tool->OnPageHeader();
    EXPECT_EQ(storedHeaders.back(), "Rings\tHC|6|B|255");
    // The style line stands first although the header line was loaded before it; the entries
    // follow both.
    EXPECT_EQ(catalog.m_pageList, (StringList{"00001:  S3|Style 5", "00001:  HRings\tHC|6|B|255",
                                         "00001:   " + Record("a.jpg", "Ay")}));
    EXPECT_TRUE(PageFile().Contains(">Rings</FONT>"));
    // Cancel changes nothing.
    tool->m_editPageHeader = [](wxWindow*, const wxString&, long, wxString&, wxString&) { return false; };
    tool->OnPageHeader();
    EXPECT_EQ(catalog.m_pageList[1], "00001:  HRings\tHC|6|B|255");
}

TEST_F(AdvancePageTest, FindWrapsAndTypedPageNumbersStepOrAreRefused)
{
    Open({Record("a.jpg", "Gold A"), Record("b.jpg", "Gold B"), Record("c.jpg", "Steel")});
    wxTEST_DIALOG(tool->OnFind(), wxExpectModal<CAlertDialog>("Please enter a search text."));
    // ChangeValue sets the text without sending a text event, so nothing happens until OnFind is
    // called.
    tool->m_findBox->ChangeValue("Gold");
    std::vector<int> found;
    for (int i = 0; i < 4; ++i) {
        tool->OnFind();
        found.push_back(tool->m_itemList->GetSelection());
    }
    // Each search goes on from the selected row. After "Gold B" there is no further match, so the
    // selection is cleared, and the fourth search starts again at the top.
    EXPECT_EQ(found, (std::vector<int>{0, 1, wxNOT_FOUND, 0}));

    Style(2, "Style 1");
    Place(2);
    // Page 1's item has no size: the step is refused with its name.
    wxTEST_DIALOG(tool->m_pageNumber->SetValue("2"),
                  wxExpectModal<CAlertDialog>("Steel\nHas not been properly sized for this page.\n"
                                              "Use the Plus or Minus icons to resize the item(s)."));
    tool->m_pageEntries->SetSelection(0);
    // This first press gives the item a size, which is all the step to page 2 was waiting for.
    tool->OnIncreaseBy1();
    // ChangeValue puts the box back to 1 silently. SetValue does send a text event, so the next
    // line is what asks for page 2.
    tool->m_pageNumber->ChangeValue("1");
    tool->m_pageNumber->SetValue("2");
    EXPECT_EQ(tool->m_engine.m_currentPage, 2);
    EXPECT_EQ(view.pageNumber, 2);
    EXPECT_TRUE(tool->m_pageEntries->IsEmpty());
    // The first number is 2 to the power of 32 plus 1 and would turn into page 1 if cut to 32
    // bits. The second does not fit into 64 bits, and 0 lies below the first page. Each is
    // refused, the page stays, and the box shows 2 again.
    for (const char* typed : {"4294967297", "99999999999999999999", "0"}) {
        wxTEST_DIALOG(tool->m_pageNumber->SetValue(typed), wxExpectModal<CAlertDialog>("Please enter an integer."));
        EXPECT_EQ(tool->m_engine.m_currentPage, 2) << typed;
        EXPECT_EQ(tool->m_pageNumber->GetValue(), "2") << typed;
    }
    // The first call goes from page 2 to page 1. The second finds no earlier page, so it only
    // shows the message and stays.
    tool->OnPreviousPage();
    tool->OnPreviousPage();
    EXPECT_EQ(Band(), "First Page");
    EXPECT_EQ(tool->m_band->GetBandColour(), wxColour(200, 0, 50));
    EXPECT_EQ(tool->m_engine.m_currentPage, 1);
}

TEST_F(AdvancePageTest, PrintingShowsThePageAsItStandsAndClosingOnlyHides)
{
    Open({Record("a.jpg")});
    tool->OnPrintPage();
    // The kind is "ORDERFORM" only while the page is printed; the next check finds "CATALOGPAGE"
    // back in the view's values.
    EXPECT_EQ(view.printedAs, StringList{"ORDERFORM"});
    EXPECT_EQ(view.values.displayKind, "CATALOGPAGE");
    EXPECT_TRUE(tool->IsShown());
    tool->Close();
    EXPECT_TRUE(view.closed);
    // The tool can still be asked after Close because the window has not been destroyed.
    EXPECT_FALSE(tool->IsShown());
}

}  // namespace

// The page engine: loading and writing back the page list, the size check,
// stepping, and the page build in each of the eighteen styles.
#include "catalog/SettingsRecords.h"
#include "design/PageEngine.h"
#include "design/PageStyles.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Plays the window's part for the engine. Each override stores what it is handed in a field the
// tests read. The lists keep growing through a test, so back() gives the latest band and size()
// counts the alerts or file errors so far.
struct RecordingHost : PageEngineHost
{
    StringList* ViewPageList() override { return &viewList; }
    void SetCurrentPageNumber(long n) override { currentPage = n; }
    bool PrintPageNumbers() const override { return pageNumbers; }
    void SetCurrentItemKey(const wxString& key) override { itemKey = key; }
    void SetDisplayKind(const wxString& kind) override { displayKind = kind; }
    wxString TempFolder() const override { return folder; }
    void ShowPreviewFile(const wxString& path) override { shown = path; }
    void ShowAlert(const wxString& text) override { alerts.push_back(text); }
    void ShowBand(const wxString& title, const wxString&, BandColour) override { bands.push_back(title); }
    void ShowStatus(const wxString& text) override { status = text; }
    void ShowFileError(const wxString& path, const wxString&) override { fileErrors.push_back(path); }

    StringList viewList, alerts, bands, fileErrors;
    long currentPage = 0;
    bool pageNumbers = true;
    wxString itemKey, displayKind, folder, shown, status;
};

// Shows what the layer was handed instead of a real item layout.
struct MarkingWriter : PageItemWriter
{
    // The description comes before the keywords here, though a record holds them the other way
    // round. Record() gives the two different texts, so a swap would show in the expected strings.
    wxString FormatItemInStyle(const wxString& style, const wxString& path, const wxString& description,
                               const wxString& keywords) override
    {
        return "{" + style + "|" + path + "|" + description + "|" + keywords + "}";
    }
    void ExportItemPage(const wxString& entryText) override { exported.push_back(entryText); }
    StringList exported;
};

// Six tab-separated fields: category, subcategory, path, keywords, description and label, with no
// line end. An item's settings key is its first three fields joined without a separator, so
// Record(1) goes with "CatSub/pics/item1.jpg".
wxString Record(int i)
{
    return wxString::Format("Cat\tSub\t/pics/item%d.jpg\tkey%d\tdesc%d\tItem %d", i, i, i, i);
}

class PageEngineTest : public ::testing::Test
{
protected:
    void Load(const StringList& lines)
    {
        for (const wxString& line : lines)
            engine.LoadPageListLine(line);
    }
    RecordingHost host;
    MarkingWriter writer;
    RecordList settings;
    // Declared last because members are constructed in order of declaration and the engine is
    // handed the three above. Tests change the settings after this point and the engine has to see
    // the change.
    PageEngine engine{host, writer, settings};
};

TEST_F(PageEngineTest, LoadSplitsPageLinesFromUnplacedOnesAndWritesThemBack)
{
    Load({"00001:  HTitle", "00000:   " + Record(1), "00001:  S2|Style 1", "00001:   " + Record(2), "00001:   [__]",
          "00000:   " + Record(3)});
    // The page lines keep their order and prefix. The unplaced ones lose theirs, and
    // m_placedEntries holds the page lines without the prefix and the one character after it:
    // "00001:  HTitle" becomes "Title", and an entry loses its third space.
    EXPECT_EQ(engine.m_pageList,
              (StringList{"00001:  HTitle", "00001:  S2|Style 1", "00001:   " + Record(2), "00001:   [__]"}));
    EXPECT_EQ(engine.m_unplacedRecords, (StringList{Record(1), Record(3)}));
    EXPECT_EQ(engine.m_placedEntries, (StringList{"Title", "2|Style 1", Record(2), "[__]"}));

    engine.m_pageList.push_back("");  // empty lines are not written back
    engine.OnOK();
    // Page lines come first, then the unplaced records with the page 0 prefix put back. Record(1)
    // was loaded second and is written fifth, so the mixed order of the input is not kept.
    EXPECT_EQ(host.viewList, (StringList{"00001:  HTitle", "00001:  S2|Style 1", "00001:   " + Record(2),
                                         "00001:   [__]", "00000:   " + Record(1), "00000:   " + Record(3)}));

    EXPECT_FALSE(engine.AddUnplacedRecord(""));
    EXPECT_FALSE(engine.AddCatalogItem(""));
    EXPECT_TRUE(engine.AddCatalogItem("Item 1"));
    engine.ResetLists();
    EXPECT_TRUE(engine.m_pageList.empty() && engine.m_unplacedRecords.empty() && engine.m_placedEntries.empty());
}

TEST_F(PageEngineTest, AllowedCountComesFromThePagesStyleLine)
{
    // The page number in the prefix picks the line, and the number between S and the bar is the
    // count. Page 1 therefore gives 12 and page 2 gives 4, although a header line stands before
    // its style line.
    Load({"00001:  S12|Style 17", "00002:  HTwo", "00002:  S4|Style 2"});
    engine.m_currentPage = 2;
    EXPECT_EQ(engine.ShowAllowedItemCount(), 4);
    EXPECT_EQ(host.status, "Allowable number of items is: 4");
    engine.m_currentPage = 1;
    EXPECT_EQ(engine.GetAllowedItemCount(), 12);
    engine.m_currentPage = 3;
    EXPECT_EQ(engine.GetAllowedItemCount(), 0);
    EXPECT_EQ(engine.GetPagePrefix(), "00003:  ");
}

TEST_F(PageEngineTest, SizeCheckNamesUnsizedItemsAndSkipsBlankSlots)
{
    // Another item's size must not stand in for a blank slot's.
    SetRecordValue(settings, "CatSub/pics/item1.jpg", "ZX", "100");
    SetRecordValue(settings, "CatSub/pics/item1.jpg", "ZY", "80");
    // Item 2 has a ZX value but no ZY, and one missing value is enough to fail the check.
    SetRecordValue(settings, "CatSub/pics/item2.jpg", "ZX", "100");
    Load({"00001:  HTitle", "00001:  S4|Style 2", "00001:   " + Record(1), "00001:   [__]", "00001:   " + Record(2)});
    EXPECT_FALSE(engine.CheckPageSizes());
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0], "Item 2\nHas not been properly sized for this page.\n"
                              "Use the Plus or Minus icons to resize the item(s).");
    EXPECT_EQ(host.status, "Allowable number of items is: 4");
    EXPECT_EQ(host.currentPage, 1);

    SetRecordValue(settings, "CatSub/pics/item2.jpg", "ZY", "80");
    EXPECT_TRUE(engine.CheckPageSizes());
    EXPECT_EQ(host.bands.back(), "The page format is correct.");
}

TEST_F(PageEngineTest, SteppingForwardNeedsItemsLeftOrANextPage)
{
    // Stepping onto a page previews it, which writes a file into this folder, so the folder has to
    // exist.
    host.folder = testenv::Root();
    Load({"00001:  S2|Style 1", "00002:  S2|Style 1"});
    engine.OnNextPage();  // page 2 has no entries and nothing is unplaced
    EXPECT_EQ(engine.m_currentPage, 1);
    EXPECT_EQ(host.bands.back(), "No more items to move...");

    engine.AddUnplacedRecord(Record(1));
    engine.OnNextPage();
    EXPECT_EQ(engine.m_currentPage, 2);
    EXPECT_EQ(host.bands.back(), "Advance Page Format.");
    EXPECT_EQ(host.shown, testenv::Root() + "/htmViewx.html");
    EXPECT_EQ(host.displayKind, "CATALOGPAGE");
    EXPECT_EQ(host.viewList.back(), "00000:   " + Record(1));  // the preview wrote the lists back

    engine.OnPreviousPage();
    EXPECT_EQ(engine.m_currentPage, 1);
    engine.OnPreviousPage();
    EXPECT_EQ(engine.m_currentPage, 1);
    EXPECT_EQ(host.bands.back(), "First Page");

    engine.OnLastPage();
    EXPECT_EQ(engine.m_currentPage, 2);
    engine.OnFirstPage();
    EXPECT_EQ(engine.m_currentPage, 1);
}

TEST_F(PageEngineTest, PreviewThatCannotBeWrittenWritesNothingBack)
{
    // The parent folder is missing, so the preview file cannot be created. The lists go back to
    // the host only once that file is written; after a failure its list stays as it was.
    host.folder = testenv::Root() + "/missing/folder";
    Load({"00001:  S2|Style 1", "00001:   " + Record(1)});
    EXPECT_FALSE(engine.PreviewPage());
    EXPECT_EQ(host.fileErrors.size(), 1u);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(host.viewList.empty());
}

// ---- The page build

const wxString kNumberOdd3 = "<div id=\"Layer1\" style=\"position:absolute; text-align: right; left:1px; top:900px; "
                             "width:720px; height:20px; z-index:1\"><br>3</div>";
const wxString kDefaultHeader = "<div id=\"Layer0\" style=\"position:absolute; left:1px; top:1px; width:700px; "
                                "height:75px; z-index:0\"><B><FONT FACE=\"Verdana\" SIZE=5 color=\"000000\">"
                                "Title</FONT></B></div>";
// Here i is the item's number, not the slot's: Layer(kStyle5Slot1, 2) is item 2 in the first slot.
// The "Style 1" in the text is the display style of an item with no setting of its own, not the
// style of the page.
wxString Layer(const wxString& start, int i)
{
    return start + wxString::Format("{Style 1|/pics/item%d.jpg|desc%d|key%d}</div>", i, i, i);
}
const wxString kStyle5Slot1 =
    "<div id=\"Layer1\" style=\"position:absolute; left:6px; top:32px; width:643px; height:497px; z-index:1\">";
const wxString kStyle5Slot2 =
    "<div id=\"Layer2\" style=\"position:absolute; left:6px; top:536px; width:305px; height:368px; z-index:2\">";

TEST_F(PageEngineTest, EntriesBeforeTheStyleLineAndBeyondTheCountAreNotLaidOut)
{
    // Style 5 has three slots, but the count in the style line limits the page: with S2, items 2
    // and 3 are laid out and item 4 is left over. Item 1 is passed by because it stands before the
    // style line.
    Load({"00003:   " + Record(1), "00003:  S2|Style 5", "00003:   " + Record(2), "00003:  HTitle",
          "00003:   " + Record(3), "00003:   " + Record(4)});
    engine.m_currentPage = 3;
    // The page number and the header follow the first item's layer, ahead of the second slot.
    EXPECT_EQ(engine.BuildPage(), PageEngine::kPageHead + Layer(kStyle5Slot1, 2) + kNumberOdd3 + kDefaultHeader +
                                      Layer(kStyle5Slot2, 3) + PageEngine::kPageTail);
    EXPECT_EQ(host.itemKey, "CatSub/pics/item3.jpg");
}

TEST_F(PageEngineTest, PagesWithoutLaidOutEntriesAreHeadAndEndOnly)
{
    Load({"00001:  HTitle", "00001:   " + Record(1), "00002:  HTwo", "00002:  S4|Style 2"});
    // Page 1 has an entry but no style line, page 2 a style but no entries, page 7 no lines at
    // all. Neither a header nor a page number appears in these cases.
    for (long page : {1L, 2L, 7L}) {
        engine.m_currentPage = page;
        EXPECT_EQ(engine.BuildPage(), PageEngine::kPageHead + PageEngine::kPageTail) << page;
    }
}

TEST_F(PageEngineTest, EvenPagesNumberOnTheLeftAndNumbersCanBeOff)
{
    Load({"00004:  S1|Style 5", "00004:   " + Record(1)});
    engine.m_currentPage = 4;
    const wxString even = "<div id=\"Layer1\" style=\"position:absolute; text-align: left; left:1px; top:900px; "
                          "width:650px; height:20px; z-index:1\"><br>4</div>";
    EXPECT_EQ(engine.BuildPage(), PageEngine::kPageHead + Layer(kStyle5Slot1, 1) + even + PageEngine::kPageTail);
    host.pageNumbers = false;
    EXPECT_EQ(engine.BuildPage(), PageEngine::kPageHead + Layer(kStyle5Slot1, 1) + PageEngine::kPageTail);
}

TEST_F(PageEngineTest, HeaderPropertiesMakeTheHeaderTags)
{
    // After the tab, 6 is the font size, BI turns on bold and italic, and 255 is a colour with red
    // in its lowest byte, written red first as ff0000. With these properties the face is Arial,
    // without them the Verdana of kDefaultHeader. The header line stands first here, yet its layer
    // still comes after the first item's.
    Load({"00001:  HBig Red\tHC|6|BI|255", "00001:  S1|Style 5", "00001:   " + Record(1)});
    host.pageNumbers = false;
    EXPECT_EQ(engine.BuildPage(),
              PageEngine::kPageHead + Layer(kStyle5Slot1, 1) +
                  "<div id=\"Layer0\" style=\"position:absolute; left:1px; top:1px; width:700px; height:75px; "
                  "z-index:0\"><B><I><FONT FACE=\"Arial\" Size=6 color=\"ff0000\">Big Red</FONT></I></B></div>" +
                  PageEngine::kPageTail);
}

TEST_F(PageEngineTest, LayerContentFollowsTheItemsDisplayStyle)
{
    // Item 1 gets no Style value and item 4 a blank one; both fall back to "Style 1". "Default
    // Style" is passed on to the writer as it stands.
    SetRecordValue(settings, "CatSub/pics/item2.jpg", "Style", "Style 4");
    SetRecordValue(settings, "CatSub/pics/item3.jpg", "Style", "Default Style");
    SetRecordValue(settings, "CatSub/pics/item4.jpg", "Style", " ");
    EXPECT_EQ(engine.FormatLayerItem(Record(1)), "{Style 1|/pics/item1.jpg|desc1|key1}");
    EXPECT_EQ(engine.FormatLayerItem(Record(2)), "{Style 4|/pics/item2.jpg|desc2|key2}");
    EXPECT_EQ(engine.FormatLayerItem(Record(3)), "{Default Style|/pics/item3.jpg|desc3|key3}");
    EXPECT_EQ(engine.FormatLayerItem(Record(4)), "{Style 1|/pics/item4.jpg|desc4|key4}");
    EXPECT_EQ(engine.FormatLayerItem("[__]"), "");
}

TEST_F(PageEngineTest, ExportWritesThePageAndAnItemPageForEachItem)
{
    Load({"00001:  S3|Style 5", "00001:   " + Record(1), "00001:   [__]", "00001:   " + Record(2)});
    const wxString path = testenv::Root() + "/Page1.htm";
    ASSERT_TRUE(engine.BuildPageHtml(path));
    EXPECT_EQ(wxString::FromUTF8(testenv::ReadFile(path)), engine.m_pageHtml);
    EXPECT_EQ(writer.exported, (StringList{Record(1), Record(2)}));  // no item page for the blank slot
    EXPECT_FALSE(engine.BuildPageHtml(testenv::Root() + "/missing/Page1.htm"));
    EXPECT_EQ(host.fileErrors.size(), 1u);
}

// Each style's page from one fixture: page 3 with a header, an entry before
// the style line, a blank slot, and one entry more than the style's slots.
// The expected pages are stored beside the tests.
TEST_F(PageEngineTest, EveryStyleBuildsItsExpectedPage)
{
    for (int style = 1; style <= pagestyles::kStyleCount; ++style) {
        SCOPED_TRACE(style);
        // One engine serves all rounds, so the lines of the style before would otherwise add to
        // this one's.
        engine.ResetLists();
        const int slots = pagestyles::SlotCount(style);
        StringList lines = {"00003:   " + Record(0), wxString::Format("00003:  S%d|Style %d", slots, style),
                            "00003:  HTitle"};
        // Runs one past the slots, with the second entry blank. Style 1 with its 2 slots gets item
        // 1, a blank and item 3, and item 3 is the surplus one.
        for (int i = 1; i <= slots + 1; ++i)
            lines.push_back(i == 2 ? wxString("00003:   [__]") : "00003:   " + Record(i));
        Load(lines);
        engine.m_currentPage = 3;
        const wxString expected = wxString::FromUTF8(testenv::ReadFile(
            wxString::Format("%s/tests/fixtures/pagestyles/style%d.html", MOX_SOURCE_DIR, style)));
        EXPECT_EQ(engine.BuildPage() + "\n", expected);
    }
}

TEST(PageStyles, SlotsPerStyle)
{
    const int slots[] = {2, 4, 4, 4, 3, 2, 3, 4, 5, 4, 5, 4, 6, 6, 5, 8, 12, 4};
    for (int style = 1; style <= 18; ++style)
        EXPECT_EQ(pagestyles::SlotCount(style), slots[style - 1]) << style;
    EXPECT_EQ(pagestyles::SlotCount(0), 0);
    EXPECT_EQ(pagestyles::SlotCount(19), 0);
    EXPECT_EQ(pagestyles::StyleNumber("Style 18"), 18);
    EXPECT_EQ(pagestyles::StyleNumber("Style 19"), 0);
    // The name has to match to the character: a stray space, a leading zero or a small letter
    // gives 0, the same answer as for an unknown style.
    for (const char* other : {"Style 1 ", "Style 01", "Style 0", "Style ", "style 2", " Style 2", "Style 2x"})
        EXPECT_EQ(pagestyles::StyleNumber(other), 0) << other;
    EXPECT_EQ(pagestyles::StyleNumber("Style 9"), 9);
    // Style 2 has 4 slots, so there is no start tag for slot 5.
    EXPECT_EQ(pagestyles::StartTag(2, 5), "");
}

}  // namespace

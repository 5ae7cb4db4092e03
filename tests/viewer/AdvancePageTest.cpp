#include "viewer/AdvancePage.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

const wxString kHead = "<html> <head> <title>ltest</title> <text=\"#000000\" bgcolor=\"#FFFFFF\"> </head> <body "
                       "text=\"#000000\" link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\" bgcolor=\"ffffff\">";

int Count(const wxString& text, const wxString& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

wxString ItemLine(long page, const wxString& file)
{
    return wxString::Format("%05ld:   ", page) + "Rings\tGold\tData\\" + file + "\tkw\tAbout " + file + "\tLabel";
}

class AdvancePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.m_catalogFolder = catalogFolder;
        engine.m_onWriteError = [this](const wxString&, const wxString& reason) { errors.push_back(reason); };
    }
    void Load(const StringList& lines)
    {
        engine.ClearPageList();
        engine.LoadRendererPageList(lines);
    }
    wxString Page(int file) const
    {
        return wxString::FromUTF8(testenv::ReadFile(temp + wxString::Format("/htmView%d.html", file)));
    }

    wxString temp = testenv::NewFolder("temp");
    wxString catalogFolder = testenv::NewFolder("shop") + "/";
    catalog::Catalog catalog;
    pages::PageViewValues view;
    viewer::PageRing ring;
    viewer::AdvancePage engine{catalog, view, nullptr, ring, temp};
    StringList errors;
};

TEST_F(AdvancePageTest, PagesAreWrittenIntoTheRingWithTheirLayersAndNumbers)
{
    Load({"00001:  HFirst\t", ItemLine(1, "before.jpg"), "00001:  S2|Style 1", ItemLine(1, "a.jpg"), "",
          ItemLine(1, "b.jpg"), ItemLine(1, "c.jpg"), "00002:  S4|Style 17", ItemLine(2, "d.jpg"), ItemLine(2, "e.jpg"),
          ItemLine(2, "f.jpg"), ItemLine(2, "g.jpg"), ItemLine(2, "h.jpg"), ItemLine(2, "i.jpg")});
    EXPECT_EQ(engine.PageList().size(), 13u);  // the empty line is not taken
    EXPECT_EQ(engine.GetLastPageNumber(), 2);

    ASSERT_TRUE(engine.OnFirstPage());
    EXPECT_EQ(engine.CurrentPage(), 1);
    EXPECT_EQ(ring.Index(), 1);
    const wxString first = Page(1);
    EXPECT_TRUE(first.StartsWith(kHead));
    EXPECT_TRUE(first.EndsWith("<p></BODY></html>"));
    // Two slots allowed: the items before the style line and after the
    // second are not shown; then the header and the number layers.
    EXPECT_FALSE(first.Contains("before.jpg"));
    EXPECT_TRUE(first.Contains(catalogFolder + "Data/a.jpg"));
    EXPECT_TRUE(first.Contains(catalogFolder + "Data/b.jpg"));
    EXPECT_FALSE(first.Contains("c.jpg"));
    EXPECT_EQ(Count(first, "<div id=\"Layer"), 4);
    EXPECT_TRUE(first.Contains("<B><FONT FACE=\"Arial\" SIZE=5 color=\"000000\">First</FONT></B>"));
    EXPECT_TRUE(first.Contains("<div id=\"Layer1\" style=\"position:absolute; text-align: left; left:1px; top:870px; "
                               "width:650px; height:20px; z-index:1\"><br>1</div>"));
    EXPECT_EQ(view.displayKind, "CATALOGPAGE");
    // The key of the page's last item, its path joined to the catalog.
    EXPECT_EQ(view.currentItemKey, "RingsGold" + catalogFolder + "Data\\b.jpg");

    // Style 17 with the count 4: four of its twelve layers, the number on
    // the right of an even page, no header.
    ASSERT_TRUE(engine.NextPage());
    const wxString second = Page(2);
    EXPECT_EQ(Count(second, "<div id=\"Layer"), 5);
    EXPECT_TRUE(second.Contains(catalogFolder + "Data/g.jpg"));
    EXPECT_FALSE(second.Contains("h.jpg"));
    EXPECT_TRUE(second.Contains("text-align: right; left:1px; top:870px; width:650px"));
    EXPECT_FALSE(second.Contains("left:1px; top:1px; width:700px; height:75px"));

    // Nothing past the last page, nothing before the first.
    EXPECT_FALSE(engine.NextPage());
    EXPECT_EQ(engine.CurrentPage(), 2);
    EXPECT_EQ(ring.Index(), 2);
    ASSERT_TRUE(engine.PreviousPage());
    EXPECT_EQ(ring.Index(), 3);
    EXPECT_FALSE(engine.PreviousPage());
    EXPECT_EQ(engine.CurrentPage(), 1);
    EXPECT_EQ(ring.Index(), 3);
    ASSERT_TRUE(engine.OnLastPage());
    EXPECT_EQ(engine.CurrentPage(), 2);
    EXPECT_EQ(Page(4), second);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AdvancePageTest, HeadersPathsAndEmptyPages)
{
    Load({"00001:  S1|Style 2", "00001:   Rings\tGold\tC:\\pics\\a.jpg\tkw\td\tL", "00001:  HOne\t1|B|255",
          "00001:  HTwo\tprops", "00003:  S1|Style 1", "00003:   Rings\tGold\tData\\..\\..\\x.jpg\tkw\td\tL"});
    engine.SetCurrentPage(1);
    // The last header line of the page, with its properties.
    EXPECT_EQ(engine.GetPageHeaderText(), "Two\tprops");
    engine.SetCurrentPage(2);
    EXPECT_EQ(engine.GetPageHeaderText(), "");

    // A drive path keeps its key but shows no file outside the catalog.
    engine.SetCurrentPage(1);
    ASSERT_TRUE(engine.RenderCatalogPage());
    EXPECT_EQ(view.currentItemKey, "RingsGoldC:\\pics\\a.jpg");
    EXPECT_FALSE(Page(1).Contains("pics"));

    // Page 2 has no item line: first page is page 1, next from 1 stops.
    EXPECT_FALSE(engine.NextPage());
    EXPECT_EQ(engine.CurrentPage(), 1);
    // A page without a style line renders head and end only.
    engine.SetCurrentPage(2);
    ASSERT_TRUE(engine.RenderCatalogPage());
    EXPECT_EQ(Page(2), kHead + "<p></BODY></html>");
    // A path that climbs out of the catalog shows nothing of it.
    ASSERT_TRUE(engine.NextPage());
    EXPECT_FALSE(Page(3).Contains("x.jpg\""));

    // An empty page list: the steps render nothing.
    Load({});
    EXPECT_FALSE(engine.OnFirstPage());
    EXPECT_EQ(engine.CurrentPage(), 0);
    EXPECT_EQ(ring.Index(), 3);
}

TEST_F(AdvancePageTest, APageThatCannotBeWrittenIsReported)
{
    viewer::AdvancePage broken{catalog, view, nullptr, ring, temp + "/missing"};
    std::vector<wxString> reported;
    broken.m_onWriteError = [&](const wxString& path, const wxString&) { reported.push_back(path); };
    broken.LoadRendererPageList({"00001:  S1|Style 1", ItemLine(1, "a.jpg")});
    EXPECT_FALSE(broken.OnFirstPage());
    EXPECT_EQ(reported, (std::vector<wxString>{temp + "/missing/htmView1.html"}));
}

}  // namespace

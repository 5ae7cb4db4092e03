// From a catalog's items to its formatted pages as a user goes: Tools >
// Arrange Catalog Pages, Tools > Advance Page Design with its style chooser
// and sizes, then the pages exported as web pages (opened as a reader sees
// them), printed through File > Print into a PDF, and the long export's
// progress window.
#include "app/ui/CommandIds.h"
#include "app/ui/ThumbNail.h"
#include "catalog/ui/Decision.h"
#include "design/FormattedPrint.h"
#include "design/PageList.h"
#include "design/ui/AdvancePage.h"
#include "design/ui/ColorPropDia.h"
#include "design/ui/PageDialog.h"
#include "design/ui/PageStlye.h"
#include "design/ui/SetPrintDia.h"
#include "items/ui/ColorPicker.h"
#include "pages/HTMLWizard.h"
#include "pages/PageNames.h"
#include "pages/ui/HTImage.h"
#include "platform/ui/DialogKit.h"
#include "platform/ui/PagePrint.h"
#include "platform/ui/ProgressWnd.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/app/ui/ServewareItems.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/ReaderView.h"
#include "tests/support/WebLinks.h"

#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;
using guitest::WithDialogs;

namespace {

using serveware::Piece;
// Six pictures on two pages: four places on page 1 (one of them blank),
// three on page 2.
const Piece kPieces[] = {
    {"Teapots", "teapot.jpg", "Teapot", "Brown Teapot", "$24.00", 200, 160},
    {"Teapots", "kettle.jpg", "Kettle", "Copper Kettle", "$31.50", 180, 200},
    {"Jugs", "jug.jpg", "Jug", "Milk Jug", "$12.00", 120, 160},
    {"Jugs", "pitcher.png", "Pitcher", "Glass Pitcher", "$18.75", 140, 180},
    {"Bowls", "bowl.jpg", "Bowl", "Salad Bowl", "$9.90", 220, 120},
    {"Bowls", "dish.jpeg", "Dish", "Butter Dish", "$7.25", 160, 100},
};
const wxString kFirstHeader = "Teapots and a jug";
const wxString kSecondHeader = "Pitchers and bowls";

class DesignedCatalogTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(g_pPreviewPane);
        const wxString pictures = testenv::NewFolder("pictures");
        int number = 0;
        for (const Piece& p : kPieces) {
            serveware::Add(*view, pictures, p, ++number);
            paths.push_back(pictures + "/" + p.file);
        }
        html = testenv::NewFolder("html");
        view->m_profile.m_docPath = testenv::NewFolder("docs");
        view->m_profile.m_htmlPath = html;
        view->m_profile.m_htmlPrefix = "Page";
        view->m_catalog.m_pageList.clear();
    }
    void TearDown() override
    {
        platform::SetPrintStandIn({});
        FrameTest::TearDown();
    }

    void Click(wxWindow* window, int id)
    {
        wxWindow* button = window->FindWindow(id);
        ASSERT_TRUE(button) << id;
        wxCommandEvent press(wxEVT_BUTTON, id);
        press.SetEventObject(button);
        button->ProcessWindowEvent(press);
    }
    // Tools > Arrange Catalog Pages: four places a page; page 1 takes the
    // teapot, the kettle, a blank and the jug, page 2 the rest and a blank,
    // each page with its header.
    void ArrangePages()
    {
        WithDialogs([&] { Command(ID_ARRANGE_CATALOG_PAGES); }, Answer<CPageDialog>([&](CPageDialog& d) {
                        EXPECT_EQ(d.m_itemList->GetCount(), 6u);
                        for (int step : {CPageDialog::IDC_MOVE_IN, CPageDialog::IDC_MOVE_IN, CPageDialog::IDC_BLANK,
                                         CPageDialog::IDC_MOVE_IN}) {
                            d.m_itemList->SetSelection(0);
                            Press(d, step);
                        }
                        d.m_headerBox->SetValue(kFirstHeader);
                        Press(d, CPageDialog::IDC_NEXT);
                        for (int i = 0; i < 3; ++i) {
                            d.m_itemList->SetSelection(0);
                            Press(d, CPageDialog::IDC_MOVE_IN);
                        }
                        // A page is complete with all its places taken.
                        Press(d, CPageDialog::IDC_BLANK);
                        d.m_headerBox->SetValue(kSecondHeader);
                        return Press(d, wxID_OK);
                    }));
    }
    // Chooses the style in the style chooser, as its button and OK do.
    void ChooseStyle(CAdvancePage* tool, int style)
    {
        WithDialogs([&] { Click(tool, CAdvancePage::IDC_LAYOUT); }, Answer<CPageStlye>([style](CPageStlye& d) {
                        Press(d, CPageStlye::ButtonId(style));
                        return Press(d, wxID_OK);
                    }));
    }
    // Every entry of the shown page gets its first size.
    void SizeEntries(CAdvancePage* tool)
    {
        for (unsigned row = 0; row < tool->m_pageEntries->GetCount(); ++row) {
            tool->m_pageEntries->SetSelection(int(row));
            Click(tool, CAdvancePage::IDC_PLUS_1);
        }
    }
    // Tools > Advance Page Design: style 3 for page 1, style 7 for page 2,
    // every item sized until the tool says the format is correct.
    void DesignPages()
    {
        Command(ID_ADVANCE_PAGE_DESIGN);
        CAdvancePage* tool = view->PageDesigner();
        ASSERT_TRUE(tool);
        EXPECT_EQ(tool->m_pageEntries->GetCount(), 4u);
        // The "Current Page" thumbnail opens beside the tool.
        ASSERT_TRUE(view->m_pThumbNail);
        EXPECT_TRUE(view->m_pThumbNail->IsShown());
        EXPECT_FALSE(view->m_pThumbNail->GetScreenRect().Intersects(tool->GetScreenRect()));
        ChooseStyle(tool, 3);
        SizeEntries(tool);
        Click(tool, CAdvancePage::IDC_REFRESH);
        EXPECT_EQ(tool->m_band->GetHeaderTitle(), "The page format is correct.");
        shownPages.push_back(ShownPage());
        Click(tool, CAdvancePage::IDC_NEXT);
        EXPECT_EQ(tool->m_pageNumber->GetValue(), "2");
        EXPECT_EQ(tool->m_pageEntries->GetCount(), 4u);
        ChooseStyle(tool, 7);
        SizeEntries(tool);
        Click(tool, CAdvancePage::IDC_REFRESH);
        EXPECT_EQ(tool->m_band->GetHeaderTitle(), "The page format is correct.");
        shownPages.push_back(ShownPage());
        // Closing the tool closes its thumbnail.
        tool->Close();
        guitest::Yield(20);
        EXPECT_FALSE(view->m_pThumbNail && view->m_pThumbNail->IsShown());
    }
    wxString ShownPage() const
    {
        return wxString::FromUTF8(testenv::ReadFile(view->GetPreviewFolder() + "/htmViewx.html"));
    }
    wxString Item(size_t i) const { return pagelist::OneLine(view->m_catalog.m_itemRecords[i]); }
    static wxString OwnPage(const Piece& p) { return pages::ItemOwnPageName(wxString("/") + p.file); }

    StringList paths;
    std::vector<wxString> shownPages;
    wxString html;
};

}  // namespace

TEST_F(DesignedCatalogTest, ArrangedPagesDesignedInTheToolComeOutAsWebPagesAReaderSees)
{
    ArrangePages();
    const StringList& list = view->m_catalog.m_pageList;
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "00001:  H" + kFirstHeader);

    DesignPages();
    // The style lines stand before the entries they lay out; the headers
    // typed in Arrange stay where they were.
    EXPECT_EQ(list, (StringList{"00001:  S4|Style 3", "00001:  H" + kFirstHeader, "00001:   " + Item(0),
                                "00001:   " + Item(1), "00001:   [__]", "00001:   " + Item(2),
                                "00002:  S3|Style 7", "00002:  H" + kSecondHeader, "00002:   " + Item(3),
                                "00002:   " + Item(4), "00002:   " + Item(5), "00002:   [__]"}));
    ASSERT_EQ(shownPages.size(), 2u);
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(shownPages[i < 3 ? 0 : 1].Contains(paths[i])) << kPieces[i].file;
    EXPECT_TRUE(shownPages[0].Contains(">" + kFirstHeader + "<"));
    EXPECT_TRUE(shownPages[1].Contains(">" + kSecondHeader + "<"));

    // The catalog file keeps the pages as designed.
    const wxString saved = testenv::Root() + "/designed.mox";
    ASSERT_EQ(view->SaveCatalogFile(saved), 1);
    const StringList designed = list;
    ASSERT_EQ(view->LoadCatalogFile(saved), 1);
    EXPECT_EQ(view->m_catalog.m_pageList, designed);
    view->m_profile.m_htmlPath = html;

    // Tools > Set Default Layout Colors: a white page, the texts left at
    // their default colours.
    WithDialogs([&] { Command(ID_SET_DEFAULT_LAYOUT_COLORS); }, Answer<CColorPropDia>([](CColorPropDia& d) {
                    Press(d, CColorPropDia::IDC_BACKGROUND_COLOR);
                    return Press(d, wxID_OK);
                }),
                Answer<CColorPickerDia>([](CColorPickerDia& d) {
                    d.m_color = 0xFFFFFF;
                    return wxID_OK;
                }));
    ASSERT_EQ(view->m_catalog.m_pageColors[0], 0xFFFFFF);

    WithDialogs([&] { Command(ID_HTML_FROM_FORMATTED_PAGES); },
                wxExpectModal<CAlertDialog>("HTML Page Generation is complete, please check the " + html +
                                            " directory to view or edit your HTML pages.\nSee " + html +
                                            "/Cover.htm for the list of pages."));
    EXPECT_EQ(weblinks::BrokenLinks(html), std::vector<wxString>{});

    std::vector<wxString> names = {"Page1.htm", "Page2.htm"};
    for (const Piece& p : kPieces)
        names.push_back(OwnPage(p));
    const auto seen = readerview::Look(html, names, testenv::NewFolder("reader"));
    ASSERT_EQ(seen.size(), names.size()) << "headless Chromium did not report every page";
    for (const wxString& name : names) {
        SCOPED_TRACE(name);
        const readerview::PageView& page = seen.at(name);
        EXPECT_TRUE(page.opened);
        EXPECT_GT(page.pictures, 0);
        EXPECT_EQ(page.brokenPictures, std::vector<wxString>{});
        EXPECT_EQ(page.unreadable, std::vector<wxString>{});
    }
    // Each formatted page shows its header and every one of its pictures.
    EXPECT_TRUE(seen.at("Page1.htm").text.Contains(kFirstHeader)) << seen.at("Page1.htm").text;
    EXPECT_TRUE(seen.at("Page2.htm").text.Contains(kSecondHeader)) << seen.at("Page2.htm").text;
    EXPECT_EQ(seen.at("Page1.htm").pictures, 3);
    EXPECT_EQ(seen.at("Page2.htm").pictures, 3);
    // Each item page shows its own item's texts.
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.file);
        const wxString& text = seen.at(OwnPage(p)).text;
        EXPECT_TRUE(text.Contains(p.heading)) << text;
        EXPECT_TRUE(text.Contains(p.price)) << text;
        EXPECT_TRUE(text.Contains(wxString("About the ") + p.label)) << text;
    }
}

TEST_F(DesignedCatalogTest, FilePrintAsksOnceWhereToPrintAndEveryPageGoesThere)
{
    ArrangePages();
    DesignPages();
    // The print dialog, answered "Print to File" with this PDF.
    const wxString pdf = testenv::NewFolder("printed") + "/catalog.pdf";
    int asked = 0;
    platform::SetPrintStandIn({[&](platform::PrintCommand command) {
                                   EXPECT_EQ(command, platform::PrintCommand::Print);
                                   ++asked;
                                   return pdf;
                               },
                               {}});
    // A catalog page is on show.
    Command(ID_ADVANCE_PAGE_DESIGN);
    view->PageDesigner()->Close();
    guitest::Yield(20);
    ASSERT_EQ(view->m_displayKind, "CATALOGPAGE");
    WithDialogs([&] { Command(ID_FILE_PRINT); }, Answer<CSetPrintDia>([](CSetPrintDia& d) {
                    EXPECT_EQ(d.GetTitle(), "Print Settings");
                    return Press(d, wxID_OK);
                }),
                wxExpectModal<CAlertDialog>(formattedprint::kAllPagesNotice));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(pdfinfo::PageCount(pdf), 2);
    EXPECT_EQ(weblinks::FilesIn(pdf.BeforeLast('/')), std::set<wxString>{"catalog.pdf"});
    const wxString text = pdfinfo::Text(pdf);
    EXPECT_TRUE(text.Contains(kFirstHeader)) << text;
    EXPECT_TRUE(text.Contains(kSecondHeader)) << text;
    EXPECT_LT(text.Find(kFirstHeader), text.Find(kSecondHeader));
}

TEST_F(DesignedCatalogTest, TheLongExportsProgressWindowFollowsThePagesOverTheFrame)
{
    // 120 pages of one item each.
    StringList& list = view->m_catalog.m_pageList;
    for (long page = 1; page <= 120; ++page) {
        list.push_back(pagelist::MakeStyleLine(page, 1, "Style 1"));
        list.push_back(pagelist::MakeItemLine(page, view->m_catalog.m_itemRecords[size_t(page % 6)]));
    }
    frame->SetSize(300, 200, 900, 700);
    guitest::Yield(50);
    wxString caption;
    int bar = -1;
    wxRect window;
    // At the first step the job pumps the events: look, then Cancel.
    wxTheApp->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows) {
            if (!top->GetLabel().StartsWith("Creating HTML Formatted Pages"))
                continue;
            caption = top->GetLabel();
            window = top->GetScreenRect();
            if (auto* gauge = dynamic_cast<wxGauge*>(top->FindWindow(CProgressWnd::IDC_PROGRESS)))
                bar = gauge->GetValue();
            Click(top, CProgressWnd::IDC_CANCEL);
        }
    });
    WithDialogs([&] { Command(ID_HTML_FROM_FORMATTED_PAGES); },
                ExpectMessageBox("HTML Formatted Generation Canceled"));
    EXPECT_EQ(caption, "Creating HTML Formatted Pages [1%]");
    EXPECT_EQ(bar, 1);
    const wxRect over = frame->GetScreenRect();
    EXPECT_TRUE(over.Contains(window.GetTopLeft()) && over.Contains(window.GetBottomRight()))
        << window.x << "," << window.y << " " << window.width << "x" << window.height << " over " << over.x << ","
        << over.y << " " << over.width << "x" << over.height;
}

// The catalog's look as the user reaches it through the frame: "Set Default
// Layout Colors", "Set Search Table Colors" with its background pictures,
// and the item sheet's field formats, display style preview and catalog
// information preview. Each dialog writes the main view and the records at
// once; its previews never take the pane's pages.
#include "app/ui/CommandIds.h"
#include "app/ui/DriveTree.h"
#include "app/ui/DriveView.h"
#include "catalog/SettingsRecords.h"
#include "catalog/ui/SectionColor.h"
#include "design/BackgroundPictures.h"
#include "design/LookPreview.h"
#include "design/ui/BGPictureDia.h"
#include "design/ui/ColorPropDia.h"
#include "items/ItemEntry.h"
#include "items/RecFX.h"
#include "items/ui/CPGSheet.h"
#include "items/ui/ColorPicker.h"
#include "items/ui/DisplayPreview.h"
#include "items/ui/DisplayStyle.h"
#include "items/ui/PGeneralCataPage.h"
#include "platform/ui/DialogKit.h"
#include "tests/app/ui/FrameFixture.h"
#include "tests/app/ui/MainViewFixture.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/regex.h>
#include <wx/textctrl.h>

using guitest::Answer;
using guitest::Press;

namespace {

// Red goes in the low byte, so Bgr(255, 0, 0) is 255, Bgr(0, 128, 0) is 32768 and Bgr(0, 0, 200)
// is 13107200. That is the order wxColour::GetRGB() returns and the number the format records hold
// in decimal, so one helper serves both checks. Nothing is masked: each part must be 0 to 255 or
// it spills into the next byte.
long Bgr(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Answers "Text Properties": checks the colour and size it opened with,
// then sets size, bold and colour and presses OK (or ends with result).
Answer<CColorPickerDia> TextProperties(long openColor, const wxString& openSize, const wxString& size,
                                       long color, int result = wxID_OK, const wxString& caption = wxString())
{
    // The arguments are captured by copy because the dialog opens only after this function has
    // returned; captured references would dangle by then.
    return Answer<CColorPickerDia>([=](CColorPickerDia& d) {
        // An empty caption skips the title check.
        if (!caption.empty()) {
            EXPECT_EQ(d.GetTitle(), caption);
        }
        EXPECT_EQ(static_cast<long>(d.GetPicker()->GetColour().GetRGB()), openColor);
        EXPECT_EQ(d.GetSizeBox()->GetValue(), openSize);
        // Any result but wxID_OK leaves before the fields are touched, so size and color are
        // ignored then; the price case passes "" and 0 for them.
        if (result != wxID_OK)
            return result;
        d.GetSizeBox()->SetValue(size);
        // Bold is ticked on each OK, which is why the formats expected after this helper have B as
        // their style part, as in "HC|4|B|255".
        d.GetBox(CColorPickerDia::IDC_BOLD)->SetValue(true);
        d.GetPicker()->SetColour(wxColour(static_cast<unsigned long>(color)));
        return Press(d, wxID_OK);
    });
}

// The tests check two places: the records in g_pDocument and the preview page on disk. AddRing has
// to run before a test uses key, because the item's own records are looked up under it.
class LookDialogsTest : public FrameTest
{
protected:
    wxString FolderName() const override { return "look"; }

    // A picture item with a heading, selected so its page is in the pane.
    wxString AddRing(const wxSize& size = wxSize(40, 30))
    {
        // The picture is a real file with the requested dimensions, which the proportions test
        // depends on. The check is EXPECT and not ASSERT because an ASSERT can't be used in a
        // function that returns a value.
        const wxString path = folder + "/ring.jpg";
        EXPECT_TRUE(wxImage(size).SaveFile(path, wxBITMAP_TYPE_JPEG));
        const wxTreeItemId node = view->AddItem("Rings", "Gold", path, "Ring A", "kw", "desc");
        // Built from the same three strings that AddItem got. If they differed, the heading record
        // and the later lookups would belong to another item.
        key = itementry::MakeItemKey("Rings", "Gold", path);
        // A record is one tab-separated line: key, RE, field name, value. It goes in before the
        // item is selected, so the heading is already there when the page is made.
        g_pDocument->m_catalog.m_settingsRecords.push_back(key + "\tRE\tItemHeading\tGolden ring");
        view->SelectItem(node);
        view->m_currentItem = node;
        // Lets pending events run, so the pane is up to date before a test reads it.
        guitest::Yield(20);
        return path;
    }
    wxString PanePage() { return mainview::ShownPreviewPage(view); }
    // Reads the file afresh on each call, so the result is whatever preview was written last. A
    // test that goes on to another step must call it again and not keep the string.
    wxString LookPage() { return wxString::FromUTF8(testenv::ReadFile(design::LookPreviewPath())); }
    // The answer runs while the dialog is open and its return value becomes the dialog's result.
    // Checks inside it therefore see what a button wrote at once; checks after the call see what
    // remains once the dialog has closed.
    void RunDefaultColors(const std::function<int(CColorPropDia&)>& answer)
    {
        wxTEST_DIALOG(Command(ID_SET_DEFAULT_LAYOUT_COLORS), Answer<CColorPropDia>(answer));
    }

    // Stays empty until AddRing has run.
    wxString key;
};

}  // namespace

TEST_F(LookDialogsTest, TheLookCommandsAreInTheToolsMenuAndEnabled)
{
    wxMenuBar* bar = frame->GetMenuBar();
    // Brings the items' enabled state up to date; without it the IsEnabled check below could read
    // a stale state.
    bar->UpdateMenus();
    wxMenu* tools = bar->GetMenu(bar->FindMenu("Tools"));
    // The ids are written as plain numbers, so renumbering a command fails here. The labels keep
    // their ampersands because GetItemLabel returns the text with its mnemonics.
    for (const auto& [id, text] : {std::pair{32900, "Set &Default Layout Colors"},
                                   std::pair{32962, "Set Search &Table Colors"}}) {
        wxMenuItem* item = tools->FindItem(CmdId(id));
        // Must stop the test here, since the lines below dereference item.
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->GetItemLabel(), text);
        EXPECT_TRUE(item->IsEnabled()) << id;
    }
}

TEST_F(LookDialogsTest, TheDefaultStyleStepsAndOkStoresIt)
{
    AddRing();
    // Kept from before the dialog opens, to compare with the pane after the previews were written.
    const wxString pane = PanePage();
    RunDefaultColors([&](CColorPropDia& d) {
        EXPECT_EQ(d.m_header->GetHeaderTitle(), "Set the default color, text, and display type properties.");
        // Without a catalog style the dialog starts on style 4.
        EXPECT_EQ(d.m_styleName, "Style 4");
        EXPECT_EQ(d.m_previewPage, design::LookPreviewPath());
        EXPECT_TRUE(LookPage().StartsWith("<HTML><BODY>")) << LookPage();
        EXPECT_TRUE(LookPage().Contains("SamplePreview1.jpg")) << LookPage();
        Press(d, CColorPropDia::IDC_NEXT_STYLE);
        Press(d, CColorPropDia::IDC_NEXT_STYLE);
        // The steps go round in a ring of six: 4, 5, 6, then on to 1. Going back twice from 1
        // passes 6 and ends on 5, so both ends of the ring are crossed.
        EXPECT_EQ(d.m_styleName, "Style 6");
        Press(d, CColorPropDia::IDC_NEXT_STYLE);
        EXPECT_EQ(d.m_styleName, "Style 1");
        Press(d, CColorPropDia::IDC_PREV_STYLE);
        Press(d, CColorPropDia::IDC_PREV_STYLE);
        EXPECT_EQ(d.m_styleName, "Style 5");
        // The preview went to its own file: the pane's page is the item's.
        EXPECT_EQ(PanePage(), pane);
        return wxID_CANCEL;
    });
    // Cancel does not store the style.
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENSTYLE", "Style"), "");

    // The cancelled run stored nothing, so this dialog starts on style 4 again and one step back
    // gives the 3 that OK stores.
    RunDefaultColors([](CColorPropDia& d) {
        Press(d, CColorPropDia::IDC_PREV_STYLE);
        return Press(d, wxID_OK);
    });
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENSTYLE", "Style"), "Style 3");
    // The stored style is where the dialog starts next time.
    RunDefaultColors([](CColorPropDia& d) {
        EXPECT_EQ(d.m_styleName, "Style 3");
        // The number counts from 1, in step with the name.
        EXPECT_EQ(d.m_styleNumber, 3);
        return wxID_CANCEL;
    });
}

TEST_F(LookDialogsTest, ColourButtonsWriteTheViewAtOnceAndCancelKeepsThem)
{
    AddRing();
    // A reference to the view's own array, so the checks inside the dialog read what a button has
    // just written, not a copy taken earlier.
    auto& colors = view->m_catalog.m_pageColors;
    // Four different colours in slots 0, 1, 3 and 5, so a write to the wrong slot shows. The other
    // two hold -1, the value Reset also puts in.
    colors = {Bgr(1, 2, 3), Bgr(4, 5, 6), -1, Bgr(7, 8, 9), -1, Bgr(10, 11, 12)};
    RunDefaultColors([&](CColorPropDia& d) {
        // Background colour: page colour 1, no format record.
        wxTEST_DIALOG(Press(d, CColorPropDia::IDC_BACKGROUND_COLOR),
                      TextProperties(Bgr(1, 2, 3), "", "", Bgr(200, 210, 220)));
        EXPECT_EQ(colors[0], Bgr(200, 210, 220));
        // The dialog keeps its own array beside the view's, and a button has to change both.
        EXPECT_EQ(d.m_pageColors[0], Bgr(200, 210, 220));
        // With no catalog format line yet, the heading dialog below has no size to show and opens
        // with an empty size box.
        EXPECT_TRUE(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, "GENFXGEN", "FX").empty());
        // Heading: without catalog formats the dialog starts from page colour 6.
        wxTEST_DIALOG(Press(d, CColorPropDia::IDC_HEADING_TEXT),
                      TextProperties(Bgr(10, 11, 12), "", "4", Bgr(255, 0, 0)));
        EXPECT_EQ(colors[5], Bgr(255, 0, 0));
        RecFX formats(g_pDocument->m_catalog.m_settingsRecords);
        // The heading's OK created the catalog's format line, which changes where the following
        // dialogs take their opening values from.
        EXPECT_FALSE(formats.LoadFor("GENFXGEN").empty());
        // The parts are field code, size, style and colour in decimal; 255 is pure red in Bgr
        // order.
        EXPECT_EQ(formats.Header, "HC|4|B|255");
        // Now the catalog formats exist: the price starts from its format,
        // the built-in "PT|3|norm|FF0000" whose colour reads 0 (shown as 1).
        wxTEST_DIALOG(Press(d, CColorPropDia::IDC_PRICE_TEXT),
                      TextProperties(1, "3", "", 0, wxID_CANCEL));
        // The price dialog opened with the format's colour, not with this slot's. Cancel must not
        // copy that colour into the view.
        EXPECT_EQ(colors[3], Bgr(7, 8, 9)) << "Cancel leaves the colour";
        wxTEST_DIALOG(Press(d, CColorPropDia::IDC_REFERENCE_NUMBER),
                      TextProperties(1, "1", "2", Bgr(0, 0, 200)));
        // The reference number's colour has a member of its own in the page view, outside the six
        // page colours.
        EXPECT_EQ(view->m_pageView.referenceColor, Bgr(0, 0, 200));
        return wxID_CANCEL;
    });
    // Cancel undoes none of what the buttons wrote.
    EXPECT_EQ(colors[0], Bgr(200, 210, 220));
    EXPECT_EQ(colors[5], Bgr(255, 0, 0));
    RecFX formats(g_pDocument->m_catalog.m_settingsRecords);
    formats.LoadFor("GENFXGEN");
    // Bgr(0, 0, 200) makes this "RF|2|B|13107200".
    EXPECT_EQ(formats.ReferField, "RF|2|B|" + wxString::Format("%ld", Bgr(0, 0, 200)));

    // With catalog formats the command takes their colours into the view first.
    colors[5] = colors[1] = colors[3] = -1;
    // The view's colours are cleared first, so the values found after the command can only have
    // been put there by it.
    view->m_pageView.referenceColor = -1;
    RunDefaultColors([](CColorPropDia&) { return wxID_CANCEL; });
    // The heading's stored 255 comes back. The two zeros below are format colours that read 0; the
    // view gets that 0 itself, although the colour dialog shows it as 1.
    EXPECT_EQ(colors[5], 255);
    EXPECT_EQ(colors[1], 0);
    EXPECT_EQ(colors[3], 0);
    EXPECT_EQ(view->m_pageView.referenceColor, Bgr(0, 0, 200));
}

TEST_F(LookDialogsTest, ResetGivesDefaultColoursAndStyleOneEvenAfterCancel)
{
    AddRing();
    auto& colors = view->m_catalog.m_pageColors;
    // None of the seeds is -1, so each slot has to be changed by Reset for the comparison below to
    // hold.
    colors = {1, 2, 3, 4, 5, 6};
    view->m_pageView.referenceColor = 7;
    g_pDocument->m_catalog.m_settingsRecords.push_back("GENSTYLE\tRE\tStyle\tStyle 5");
    RunDefaultColors([](CColorPropDia& d) {
        EXPECT_EQ(d.m_styleName, "Style 5");
        Press(d, CColorPropDia::IDC_RESET);
        EXPECT_EQ(d.m_styleName, "Style 1");
        // Checked while the dialog is still open: Reset acts at once and does not wait for OK.
        EXPECT_EQ(d.m_pageColors, (std::array<long, 6>{-1, -1, -1, -1, -1, -1}));
        return wxID_CANCEL;
    });
    EXPECT_EQ(colors, (std::array<long, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(view->m_pageView.referenceColor, -1);
    // Colours and style part ways here. Reset cleared the view's colours for good, but the style
    // record is written on OK, so cancelling keeps Style 5.
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENSTYLE", "Style"), "Style 5");
}

TEST_F(LookDialogsTest, ShowBordersTogglesTheViewsFlagAndOkTakesTheBox)
{
    AddRing();
    view->m_catalog.m_bBorders = 1;
    RunDefaultColors([&](CColorPropDia& d) {
        auto* box = wxDynamicCast(d.FindWindow(CColorPropDia::IDC_SHOW_BORDERS), wxCheckBox);
        EXPECT_TRUE(box->GetValue());
        // From a flag of 1, three clicks must give 0, 1, 0. The odd number leaves the box clear,
        // so the final value differs from the starting one.
        for (long expected : {0, 1, 0}) {
            // SetValue sends no event, so the click is built and sent by hand; without it the
            // dialog would not notice the change.
            box->SetValue(!box->GetValue());
            wxCommandEvent click(wxEVT_CHECKBOX, CColorPropDia::IDC_SHOW_BORDERS);
            click.SetEventObject(box);
            box->ProcessWindowEvent(click);
            EXPECT_EQ(view->m_catalog.m_bBorders, expected);
        }
        return Press(d, wxID_OK);
    });
    EXPECT_EQ(view->m_catalog.m_bBorders, 0);
}

TEST_F(LookDialogsTest, TheDefaultBackgroundPictureIsAGenrecRecord)
{
    AddRing();
    const wxString back26 = wxFileName(design::BackgroundFolder(), "back26.gif").GetFullPath();
    RunDefaultColors([&](CColorPropDia& d) {
        wxTEST_DIALOG(Press(d, CColorPropDia::IDC_BACKGROUND_PICTURE), Answer<CBGPictureDia>([](CBGPictureDia& b) {
                          EXPECT_EQ(b.GetPictureBox()->GetValue(), "");
                          // Rows count from 0, so row 25 is back26.gif. SetSelection sends no
                          // event either, hence the list box event that follows.
                          b.GetList()->SetSelection(25);
                          wxCommandEvent line(wxEVT_LISTBOX, CBGPictureDia::IDC_PREDEFINED);
                          b.GetList()->ProcessWindowEvent(line);
                          return Press(b, wxID_OK);
                      }));
        // Stored by the picture dialog's OK while the colour dialog is still open, so cancelling
        // the outer dialog later does not take it back.
        EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "DefaultBG"), back26);
        // The sample preview is written again after the picture dialog.
        EXPECT_TRUE(LookPage().StartsWith("<HTML><BODY>")) << LookPage();
        wxTEST_DIALOG(Press(d, CColorPropDia::IDC_BACKGROUND_PICTURE), Answer<CBGPictureDia>([&](CBGPictureDia& b) {
                          // The second opening starts from the stored picture, where the first one
                          // had an empty box.
                          EXPECT_EQ(b.GetPictureBox()->GetValue(), back26);
                          return wxID_CANCEL;
                      }));
        return wxID_CANCEL;
    });
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "DefaultBG"), back26);
}

TEST_F(LookDialogsTest, SearchTablePicturesComeFromThePictureDialog)
{
    const wxString bmp = folder + "/wall.bmp";
    // A bitmap is neither of the picture types the message names, so choosing it brings up the
    // alert.
    EXPECT_TRUE(wxImage(8, 8).SaveFile(bmp, wxBITMAP_TYPE_BMP));
    // Path and id are copied into the answer because it runs later. The expected dialogs are
    // listed in the order they appear: the file dialog, then the alert.
    const auto pickFile = [&](const wxString& path, int id) {
        return Answer<CBGPictureDia>([path, id](CBGPictureDia& b) {
            wxTEST_DIALOG(Press(b, CBGPictureDia::IDC_SELECT_FILE), mainview::ChooseFile(path, id),
                          wxExpectModal<CAlertDialog>(
                              "Please use a JPEG, GIF picture files or Flash Media as your title screen."));
            // The alert only warns: the path stays in the box, and OK stores it as SearchBK below.
            EXPECT_EQ(b.GetPictureBox()->GetValue(), path);
            return Press(b, wxID_OK);
        });
    };
    wxTEST_DIALOG(Command(ID_SET_SEARCH_TABLE_COLORS), Answer<CSectionColor>([&](CSectionColor& d) {
                      EXPECT_TRUE(d.FindWindow(CSectionColor::IDC_SEARCH_PICTURE)->IsEnabled());
                      wxTEST_DIALOG(Press(d, CSectionColor::IDC_SEARCH_PICTURE), pickFile(bmp, wxID_OK));
                      return wxID_OK;
                  }));
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "SearchBK"), bmp);

    // Cancel in the file dialog empties the box without a message.
    wxTEST_DIALOG(Command(ID_SET_SEARCH_TABLE_COLORS), Answer<CSectionColor>([&](CSectionColor& d) {
                      wxTEST_DIALOG(Press(d, CSectionColor::IDC_INDEX_PICTURE),
                                    Answer<CBGPictureDia>([](CBGPictureDia& b) {
                                        // Text is typed first so that the empty box below proves
                                        // cancelling the file dialog cleared it.
                                        b.GetPictureBox()->SetValue("/typed.jpg");
                                        wxTEST_DIALOG(Press(b, CBGPictureDia::IDC_SELECT_FILE),
                                                      mainview::ChooseFile("", wxID_CANCEL));
                                        EXPECT_EQ(b.GetPictureBox()->GetValue(), "");
                                        return wxID_CANCEL;
                                    }));
                      return wxID_OK;
                  }));
    // The inner picture dialog was cancelled, so no record appears even though the outer dialog
    // ended with OK.
    EXPECT_TRUE(FindRecordLine(g_pDocument->m_catalog.m_settingsRecords, "GENREC", "IndexBK").empty());
}

TEST_F(LookDialogsTest, FieldFormatButtonsStoreTheItemsOwnFormats)
{
    AddRing();
    struct Case
    {
        int button;
        const char* caption;
        RecFX::Field field;
        const char* code;
    };
    using P = PGeneralCataPage;
    // The order matters: the first entry is the one that meets an item without its own format
    // record, and the expected style depends on that.
    const Case cases[] = {
        {P::IDC_HEADING_FORMAT, "Change Header Properties.", RecFX::kHeader, "HC"},
        {P::IDC_SUBHEADING_FORMAT, "Change Subheader Properties.", RecFX::kSubHeader, "SC"},
        {P::IDC_REFERENCE_FORMAT, "Change Referance Properties.", RecFX::kReference, "RF"},
        {P::IDC_PRICE_FORMAT, "Change Price Properties.", RecFX::kPrice, "PT"},
        {P::IDC_DESCRIPTION_FORMAT, "Change Side Text Properties.", RecFX::kSideText, "ST"},
        {P::IDC_COMMENTS_FORMAT, "Change Comment Properties.", RecFX::kComment, "CM"},
        {P::IDC_BULLET_FORMAT, "Change Bullet Point Properties.", RecFX::kBulletPoint, "BP"},
    };
    // c has to be a reference, because its address is compared with that of the first case below;
    // a copy would never match.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Not the run that saves the catalog first.
        view->m_editCount = 0;
        wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Answer<CPGSheet>([&](CPGSheet& sheet) {
                          // The expected-dialog hook answers ShowModal itself, so the sheet is
                          // initialised by hand before its pages are used.
                          sheet.OnInitDialog();
                          sheet.ShowPage(1);
                          EXPECT_TRUE(sheet.m_catalogPage->FindWindow(c.button)->IsEnabled());
                          // The button sits on the catalog page, so the press is sent to that
                          // page's button and not through the sheet.
                          wxCommandEvent press(wxEVT_BUTTON, c.button);
                          wxTEST_DIALOG(sheet.m_catalogPage->FindWindow(c.button)->ProcessWindowEvent(press),
                                        Answer<CColorPickerDia>([&](CColorPickerDia& d) {
                                            EXPECT_EQ(d.GetTitle(), c.caption);
                                            d.GetSizeBox()->SetValue("12");
                                            d.GetBox(CColorPickerDia::IDC_ITALIC)->SetValue(true);
                                            d.GetPicker()->SetColour(wxColour(0, 128, 0));
                                            return Press(d, wxID_OK);
                                        }));
                          sheet.AcceptOK();
                          return wxID_OK;
                      }));
        // Loaded again from the records after the sheet has closed, so this checks what was stored
        // and not what a dialog still held.
        RecFX formats(g_pDocument->m_catalog.m_settingsRecords);
        ASSERT_FALSE(formats.LoadFor(key).empty());
        // The first format makes the item's record from the built-in ones,
        // so later dialogs open on "norm" and italic gives "normI".
        const wxString style = &c == &cases[0] ? "I" : "normI";
        // The heading, first in the list, gives "HC|12|I|32768"; a later field such as the price
        // gives "PT|12|normI|32768".
        EXPECT_EQ(formats.GetFormat(c.field),
                  wxString(c.code) + "|12|" + style + "|" + wxString::Format("%ld", Bgr(0, 128, 0)));
    }
}

TEST_F(LookDialogsTest, TheDisplayStylePreviewShowsTheItemInItsOwnFile)
{
    AddRing();
    const wxString pane = PanePage();
    ASSERT_FALSE(pane.empty());
    wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Answer<CPGSheet>([&](CPGSheet& sheet) {
                      sheet.OnInitDialog();
                      sheet.ShowPage(2);
                      // The style buttons have consecutive ids, so adding 2 presses the third.
                      wxTEST_DIALOG(Press(sheet, DisplayStyle::IDC_STYLE1 + 2),
                                    Answer<CDisplayPreview>([&](CDisplayPreview& d) {
                                        EXPECT_EQ(d.GetTitle(), "Display Preview of the item");
                                        EXPECT_EQ(d.m_url, design::LookPreviewPath());
                                        // Opened from a style button, the preview is for looking
                                        // only: its colour picker and both buttons are off.
                                        EXPECT_FALSE(d.GetPicker()->IsEnabled());
                                        EXPECT_FALSE(d.FindWindow(CDisplayPreview::IDC_APPLY)->IsEnabled());
                                        EXPECT_FALSE(
                                            d.FindWindow(CDisplayPreview::IDC_BACKGROUND_PICTURE)->IsEnabled());
                                        return wxID_OK;
                                    }));
                      EXPECT_TRUE(LookPage().StartsWith("<HTML><BODY>")) << LookPage();
                      EXPECT_TRUE(LookPage().Contains("Golden ring")) << LookPage();
                      // Reset shows no preview.
                      wxTEST_DIALOG(Press(sheet, DisplayStyle::IDC_RESET), ExpectNoDialog());
                      sheet.AcceptOK();
                      return wxID_OK;
                  }));
    // Reset came after the third style was pressed, so the sheet's OK stores the default and not
    // the style previewed.
    EXPECT_EQ(GetRecordValue(g_pDocument->m_catalog.m_settingsRecords, key, "Style"), "Default Style");
    // Only the presence of the heading is compared with the earlier page, so a pane page written
    // again by the sheet's OK still passes.
    EXPECT_EQ(PanePage().Contains("Golden ring"), pane.Contains("Golden ring"));
    EXPECT_FALSE(PanePage().StartsWith("<HTML><BODY>"));
}

TEST_F(LookDialogsTest, TheDisplayStylePreviewKeepsThePicturesProportions)
{
    // A ratio of 4 to 3, about 1.333.
    AddRing(wxSize(800, 600));
    for (int style = 1; style <= 6; ++style) {
        SCOPED_TRACE(style);
        wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Answer<CPGSheet>([&](CPGSheet& sheet) {
                          sheet.OnInitDialog();
                          sheet.ShowPage(2);
                          wxTEST_DIALOG(Press(sheet, DisplayStyle::IDC_STYLE1 + style - 1),
                                        Answer<CDisplayPreview>([](CDisplayPreview&) { return wxID_OK; }));
                          // Cancelling is enough: the preview page was written when the style
                          // button was pressed, and the item's stored style is left alone for the
                          // next round.
                          return wxID_CANCEL;
                      }));
        // Takes the first height and width pair on the page, height first. A page that writes them
        // in another order or case fails the match.
        wxRegEx size("HEIGHT=([0-9]+) WIDTH=([0-9]+)");
        ASSERT_TRUE(size.Matches(LookPage())) << LookPage();
        long height = 0, width = 0;
        ASSERT_TRUE(size.GetMatch(LookPage(), 1).ToLong(&height));
        ASSERT_TRUE(size.GetMatch(LookPage(), 2).ToLong(&width));
        // Guards the division below.
        ASSERT_GT(height, 0);
        // The tolerance leaves room for rounding to whole pixels: 133 by 100 gives 1.33 and
        // passes, while 131 by 100 gives 1.31 and fails.
        EXPECT_NEAR(double(width) / height, 800.0 / 600, 0.02) << width << "x" << height;
    }
}

TEST_F(LookDialogsTest, TheCatalogInformationPreviewAppliesABackgroundColour)
{
    AddRing();
    // Gives the item a style of its own before the sheet opens, in the same record form that
    // AddRing uses.
    g_pDocument->m_catalog.m_settingsRecords.push_back(key + "\tRE\tStyle\tStyle 2");
    wxTEST_DIALOG(Command(ID_EDIT_ITEM_DETAILS), Answer<CPGSheet>([&](CPGSheet& sheet) {
                      sheet.OnInitDialog();
                      sheet.ShowPage(1);
                      wxCommandEvent press(wxEVT_BUTTON, PGeneralCataPage::IDC_PREVIEW);
                      wxTEST_DIALOG(
                          sheet.m_catalogPage->FindWindow(PGeneralCataPage::IDC_PREVIEW)->ProcessWindowEvent(press),
                          Answer<CDisplayPreview>([&](CDisplayPreview& d) {
                              EXPECT_EQ(d.m_url, design::LookPreviewPath());
                              EXPECT_TRUE(d.GetPicker()->IsEnabled());
                              // Unlike the preview from a style button, this one can change the
                              // colour, so the picker and Apply are on; the background picture
                              // button is off in both.
                              EXPECT_TRUE(d.FindWindow(CDisplayPreview::IDC_APPLY)->IsEnabled());
                              EXPECT_FALSE(d.FindWindow(CDisplayPreview::IDC_BACKGROUND_PICTURE)->IsEnabled());
                              // This page starts with a body tag that carries text and background
                              // colours, which tells it apart from the plain start of the style
                              // previews.
                              EXPECT_TRUE(LookPage().StartsWith("<HTML><body text=\"#000000\" bgcolor=\""))
                                  << LookPage();
                              d.GetPicker()->SetColour(wxColour(250, 240, 230));
                              // Apply takes the picked colour before the preview closes; the sheet
                              // is then accepted, and the item's format record is read back below.
                              Press(d, CDisplayPreview::IDC_APPLY);
                              return wxID_OK;
                          }));
                      sheet.AcceptOK();
                      return wxID_OK;
                  }));
    RecFX formats(g_pDocument->m_catalog.m_settingsRecords);
    ASSERT_FALSE(formats.LoadFor(key).empty());
    // The colour comes back as a number in Bgr order, here 15134970.
    EXPECT_EQ(formats.GetBackgroundColor(), Bgr(250, 240, 230));
}

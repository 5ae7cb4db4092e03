// "Select Background image.": the predefined backgrounds and their files,
// the preview page of its own, and what OK hands back.
#include "design/BackgroundPictures.h"
#include "design/LookPreview.h"
#include "design/ui/BGPictureDia.h"
#include "platform/TempFolder.h"
#include "platform/ui/DialogKit.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestEnv.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <cstdio>

using guitest::Answer;
using guitest::Press;

namespace {
// Reads the dialog's preview page as UTF-8, so a test can compare the whole page as text.
wxString PreviewText()
{
    return wxString::FromUTF8(testenv::ReadFile(design::LookPreviewPath()));
}
}

TEST(BGPictureDia, OffersTheTwentyNinePicturesInTheirOrder)
{
    // The position in the list decides which file is used, so the order counts as much as the
    // words. "Gray Rock" stands at positions 11 and 25, and its text alone cannot tell the two
    // files apart.
    const char* const texts[] = {
        "Off white", "Purple Wall", "Sky Blue Wall", "Pink-Orange Wall", "Cream Wall", "Green Wall", "Dark Mix",
        "Blue Marble", "Brush Autumn", "Metal Scapes", "Gray Aluminum", "Gray Rock", "Dark Green Wall",
        "Yellow Red Marble", "Lavender Wall", "Lavender Swirl", "Weave", "Color Dots", "Painted Wall",
        "Olive Marble", "Pink Fabric", "Purple Bricks", "Water Drops", "Red Wall", "Red Marble", "Gray Rock",
        "Blue Wall", "Yellow Wall", "Brown Weave"};
    CBGPictureDia dialog;
    // The checks run while the dialog is up, since its list and header are to be seen as the user
    // would see them; the returned id then ends it.
    wxTEST_DIALOG(dialog.ShowModal(), Answer<CBGPictureDia>([&](CBGPictureDia& d) {
                      EXPECT_EQ(d.GetTitle(), "Select Background image.");
                      EXPECT_EQ(d.m_header->GetHeaderTitle(), "Background picture selection.");
                      EXPECT_EQ(d.GetList()->GetCount(), 29u);
                      // The second bound keeps the loop inside the list if it is shorter than
                      // expected, so a wrong count shows as a failed check and not as a bad index.
                      for (unsigned i = 0; i < 29 && i < d.GetList()->GetCount(); ++i)
                          EXPECT_EQ(d.GetList()->GetString(i), texts[i]) << i;
                      return wxID_CANCEL;
                  }));
    // Every picture is installed and is a picture.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxInitAllImageHandlers();
    for (size_t i = 0; i < design::kBackgroundCount; ++i) {
        const wxString file = design::PredefinedBackgrounds()[i].file;
        // The number in the name is the position plus one, and it runs on where the names change:
        // positions 0 to 5 are pback1.jpg to pback6.jpg, and position 6 is back7.gif.
        EXPECT_EQ(file, i < 6 ? wxString::Format("pback%zu.jpg", i + 1) : wxString::Format("back%zu.gif", i + 1));
        wxImage picture;
        // Loading decodes the file, so a missing or damaged picture fails here, and the message
        // names it.
        EXPECT_TRUE(picture.LoadFile(wxFileName(design::BackgroundFolder(), file).GetFullPath())) << file;
    }
}

TEST(BGPictureDia, BothGrayRocksLeadToTheirOwnFilesAndOkTakesTheBox)
{
    // A pane page that the dialog must leave alone.
    const wxString panePage = platform::PrivateTempFolder() + "/htmView.html";
    // Marker text in the page that must not change. It is read again after the dialog has closed
    // with OK, when the previews have been written.
    testenv::WriteFile(panePage, "pane page");
    wxString picture = "/old/back.jpg";
    wxTEST_DIALOG(EXPECT_TRUE(ChooseBackgroundPicture(nullptr, picture, "<p>sample text</p>")),
                  Answer<CBGPictureDia>([&](CBGPictureDia& d) {
                      EXPECT_EQ(d.GetPictureBox()->GetValue(), "/old/back.jpg");
                      EXPECT_EQ(d.m_previewPage, design::LookPreviewPath());
                      guitest::ChooseLine(d.GetList(), "Purple Wall");
                      // Selected by position because the text occurs twice. Position 11 belongs to
                      // back12.gif.
                      d.GetList()->SetSelection(11);
                      // SetSelection sends no event of its own, so the list event is made by hand
                      // and passed to the list. The handler has finished when ProcessWindowEvent
                      // returns, and the checks can follow at once.
                      wxCommandEvent line(wxEVT_LISTBOX, CBGPictureDia::IDC_PREDEFINED);
                      d.GetList()->ProcessWindowEvent(line);
                      const wxString back12 = wxFileName(design::BackgroundFolder(), "back12.gif").GetFullPath();
                      EXPECT_EQ(d.GetPictureBox()->GetValue(), back12);
                      // The sample text given to ChooseBackgroundPicture goes into the body
                      // unchanged, and the file path is turned into a URL first. The whole page is
                      // compared, so any change to the markup shows up here.
                      EXPECT_EQ(PreviewText(), "<html><body bgcolor=\"#FFFFFF\" background=\"" +
                                                   design::PictureUrl(back12) + "\"><p>sample text</p></html>");
                      // The other "Gray Rock", at position 25, has to lead to back26.gif and not
                      // to the first one's file.
                      d.GetList()->SetSelection(25);
                      d.GetList()->ProcessWindowEvent(line);
                      EXPECT_EQ(d.GetPictureBox()->GetValue(),
                                wxFileName(design::BackgroundFolder(), "back26.gif").GetFullPath());
                      // The picture itself changes only at OK.
                      EXPECT_EQ(d.m_picture, "/old/back.jpg");
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(picture, wxFileName(design::BackgroundFolder(), "back26.gif").GetFullPath());
    EXPECT_EQ(testenv::ReadFile(panePage), "pane page");

    // A typed path is taken as it stands; Cancel hands nothing back.
    wxTEST_DIALOG(EXPECT_TRUE(ChooseBackgroundPicture(nullptr, picture)),
                  Answer<CBGPictureDia>([](CBGPictureDia& d) {
                      // No such file exists, and OK still accepts it: the text of the box is
                      // handed back without a look at the disk.
                      d.GetPictureBox()->SetValue("/no/such/picture.jpg");
                      return Press(d, wxID_OK);
                  }));
    EXPECT_EQ(picture, "/no/such/picture.jpg");
    wxTEST_DIALOG(EXPECT_FALSE(ChooseBackgroundPicture(nullptr, picture)),
                  Answer<CBGPictureDia>([](CBGPictureDia& d) {
                      // The box is changed before Cancel, so the last check shows that the
                      // caller's string keeps its earlier value even when the box holds another.
                      d.GetPictureBox()->SetValue("/other.jpg");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(picture, "/no/such/picture.jpg");
}

TEST(BGPictureDia, APictureOfTwoCharactersOrLessIsNotPreviewed)
{
    // The lengths 0 to 3 cover both sides of the limit: "ab" is still too short, and "abc" is the
    // first to be previewed.
    for (const wxString picture : {"", "a", "ab", "abc"}) {
        SCOPED_TRACE(picture);
        // Removes the page left by an earlier dialog, so a file found below can only come from
        // this round. If there is none, the call fails without effect and its result is not
        // needed.
        std::remove(design::LookPreviewPath().fn_str());
        CBGPictureDia dialog;
        // Set before ShowModal, because the dialog fills its box and makes the first preview from
        // this member when it opens.
        dialog.m_picture = picture;
        wxTEST_DIALOG(dialog.ShowModal(), Answer<CBGPictureDia>([&](CBGPictureDia& d) {
                          const bool previewed = picture.length() > 2;
                          // A picture that is too short is also left out of the box, which then
                          // starts empty.
                          EXPECT_EQ(d.GetPictureBox()->GetValue(), previewed ? picture : wxString());
                          EXPECT_EQ(d.m_previewPage.empty(), !previewed);
                          EXPECT_EQ(wxFileName::FileExists(design::LookPreviewPath()), previewed);
                          return wxID_CANCEL;
                      }));
    }
}

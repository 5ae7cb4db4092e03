#include "viewer/IntroPage.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace viewer;

TEST(ViewerIntroPage, TitleScreensAndPictures)
{
    const wxString root = "/cat/";
    struct Case
    {
        const char* intro;
        bool titleScreen;
        wxString file;  // the title screen's or the picture's file
    };
    for (const Case& c : {
             Case{"\\Data\\intro.htm", true, root + "Data/intro.htm"},
             Case{"\\Data\\Intro.HTML", false, root + "Data/Intro.HTML"},
             // Movies lie in the catalog's root, by their own name.
             Case{"\\Data\\show.swf", true, root + "show.swf"},
             Case{"\\Data\\tour.mov", true, root + "tour.mov"},
             Case{"\\Data\\clip.qt", true, root + "clip.qt"},
             Case{"\\Data\\Company.jpg", false, root + "Data/Company.jpg"},
             // A type text at the first character does not count.
             Case{".htm", false, root + "Data/.htm"},
             // Names that would leave the catalog find nothing; a picture
             // keeps only its own name.
             Case{"\\Data\\..\\..\\etc\\x.htm", true, ""},
             Case{"\\Data\\..\\..\\x.jpg", false, root + "Data/x.jpg"},
             Case{"\\Data\\..\\..\\x.mov", true, root + "x.mov"},
         }) {
        EXPECT_EQ(IsTitleScreen(c.intro), c.titleScreen) << c.intro;
        EXPECT_EQ(c.titleScreen ? TitleScreenFile(root, c.intro) : IntroPictureFile(root, c.intro), c.file)
            << c.intro;
    }
}

TEST(ViewerIntroPage, CompanyBackgroundsStayInTheCatalog)
{
    const wxString root = "/cat/";
    EXPECT_EQ(CompanyBackgroundFile(root, "Data\\about.jpg"), root + "Data/about.jpg");
    // The seller's own disk: the copy publishing put into the Data folder.
    EXPECT_EQ(CompanyBackgroundFile(root, "/home/seller/pics/about.jpg"), root + "Data/about.jpg");
    EXPECT_EQ(CompanyBackgroundFile(root, "C:\\pics\\about.jpg"), root + "Data/about.jpg");
    EXPECT_EQ(CompanyBackgroundFile(root, "..\\..\\etc\\about.jpg"), "");
    EXPECT_EQ(CompanyBackgroundFile(root, "Data\\..\\..\\about.jpg"), "");
}

TEST(ViewerIntroPage, PicturePageText)
{
    EXPECT_EQ(PicturePageText("/cat/Data/Company.jpg", 120, 80),
              "<html> <head>    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">    "
              "<meta name=\"Author\" content=\"YOL\"> <meta name=\"GENERATOR\" content=\"Mozilla/4.79 [en] (WinXP; "
              "U) [Netscape]\"> <title>ltest</title> </head>    <body text=\"#000000\" bgcolor=\"#FFFFFF\" "
              "link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\">  <img SRC=\"/cat/Data/Company.jpg\" BORDER=0 "
              "height=80 width=120><br><br> <br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;</body></html> ");
    // A quote in the path cannot end the attribute.
    EXPECT_TRUE(PicturePageText("/c\"at/a.jpg", 1, 1).Contains("SRC=\"/c&quot;at/a.jpg\""));
}

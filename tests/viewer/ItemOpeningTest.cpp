/*
 * Checks how the viewer sorts a file by the type text in its name, which plate picture goes with
 * it, and how a stored path becomes a file under the catalog's root. The class and plate tests are
 * tables of bare names, so no file has to exist for them. The path test builds a small folder tree
 * on disk first, because ResolveItemFile gives an empty text for a file that is missing.
 * CatalogFile, checked beside it, builds a path without needing the file.
 */
#include "viewer/ItemOpening.h"

#include "pages/PageNames.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace viewer;

// Each name goes through both classifiers because their rows differ: a .gif is a Picture and an
// .ini is PlainText only as a result link, while .mov and .pps open in the Pane only as an item.
TEST(ViewerItemOpening, ClassesByTypeTexts)
{
    struct Case
    {
        const char* path;
        OpenClass item;
        OpenClass link;
    };
    for (const Case& c : {
             Case{"ring.jpg", OpenClass::Picture, OpenClass::Picture},
             Case{"RING.JPG", OpenClass::Picture, OpenClass::Picture},
             Case{"pin.GIF", OpenClass::Other, OpenClass::Picture},
             Case{"a.png", OpenClass::Other, OpenClass::Other},
             // A type text counts only after the second character.
             Case{".jpg", OpenClass::Other, OpenClass::Other},
             Case{"x.jpg", OpenClass::Other, OpenClass::Other},
             Case{"xy.jpg", OpenClass::Picture, OpenClass::Picture},
             Case{"notes.txt", OpenClass::PlainText, OpenClass::PlainText},
             Case{"setup.ini", OpenClass::Other, OpenClass::PlainText},
             // A picture text wins over the later classes.
             Case{"a.txt.jpg", OpenClass::Picture, OpenClass::Picture},
             Case{"tour.mov", OpenClass::Pane, OpenClass::Other},
             Case{"page.html", OpenClass::Pane, OpenClass::Pane},
             Case{"letter.doc", OpenClass::Pane, OpenClass::Pane},
             Case{"show.pps", OpenClass::Pane, OpenClass::Other},
             Case{"price.pdf", OpenClass::Other, OpenClass::Other},
             Case{"sheet.xls", OpenClass::Other, OpenClass::Other},
             Case{"setup.exe", OpenClass::Other, OpenClass::Other},
         }) {
        EXPECT_EQ(ClassifyItemFile(c.path), c.item) << c.path;
        EXPECT_EQ(ClassifyResultLink(c.path), c.link) << c.path;
    }
}

// One character before the type text is enough here, where the classes need two: a.doc gets the
// word plate, but .doc gets plateother.jpg. A picture has no plate, so its answer is empty.
TEST(ViewerItemOpening, PlatesUseTheViewersRows)
{
    struct Case
    {
        const char* path;
        const char* plate;
    };
    for (const Case& c : {Case{"a.doc", "plateword.jpg"}, Case{"a.txt", "plateword.jpg"},
                          // The viewer's word row has neither.
                          Case{"a.xls", "plateother.jpg"}, Case{"a.pps", "plateother.jpg"},
                          Case{"a.pdf", "platepdf.jpg"}, Case{"a.mov", "platemedia.jpg"},
                          Case{"a.zip", "platezip.jpg"}, Case{"a.exe", "plateexe.jpg"}, Case{"a.jpg", ""},
                          Case{".jpg", ""}, Case{".doc", "plateother.jpg"}, Case{"a.wav", "plateother.jpg"}})
        EXPECT_EQ(PlatePicture(c.path), c.plate) << c.path;
    // The shared pages function counts .xls as a word file, while PlatePicture answers
    // plateother.jpg for the same name, so the two can't stand in for each other.
    EXPECT_EQ(pages::GetFileTypePlate("a.xls"), "plateword.jpg");
}

TEST(ViewerItemOpening, FilesResolveInsideTheCatalogOnly)
{
    const wxString root = testenv::NewFolder("cat") + "/";
    testenv::NewFolder("cat/Data/sub");
    testenv::WriteFile(root + "Data/ring.jpg", "x");
    testenv::WriteFile(root + "Data/sub/Pin.JPG", "x");
    const wxString outside = testenv::NewFolder("elsewhere") + "/secret.txt";
    testenv::WriteFile(outside, "x");
    // top.txt really exists, one level above Data. If the dots in ..\top.txt were followed the
    // file would be found, so the empty answer shows a refusal and not just a missing file.
    testenv::WriteFile(root + "top.txt", "x");

    struct Case
    {
        wxString stored;
        bool allowOutside;
        wxString expected;
    };
    // A backslash path of another disk is taken from its Data folder on and joined to this root.
    // Text after the type is dropped, so ring.jpgextra still finds ring.jpg.
    for (const Case& c : {
             Case{"ring.jpg", false, root + "Data/ring.jpg"},
             Case{"sub\\Pin.JPG", false, root + "Data/sub/Pin.JPG"},
             // A name in other letter case finds the file.
             Case{"SUB\\pin.jpg", false, root + "Data/sub/Pin.JPG"},
             Case{"C:\\old\\cat\\Data\\ring.jpg", false, root + "Data/ring.jpg"},
             // A path of this disk is the reader's own only from the item entry.
             Case{"/media/cd/Data/ring.jpg", false, ""},
             Case{"C:\\old\\cat\\Data\\ring.jpgextra", false, root + "Data/ring.jpg"},
             Case{"missing.jpg", false, ""},
             // Paths that would leave the catalog count as missing.
             Case{"..\\top.txt", false, ""},
             Case{"sub\\..\\..\\top.txt", false, ""},
             Case{"C:\\x\\Data\\..\\top.txt", false, ""},
             Case{outside, false, ""},
             // A file the reader picked with the item entry.
             Case{outside, true, outside},
             Case{"", true, ""},
         }) {
        EXPECT_EQ(ResolveItemFile(root, c.stored, c.allowOutside), c.expected) << c.stored;
    }
    // The test writes neither intro.htm nor Media1, yet both paths come back. The leading
    // backslash may be left out; a path with dots, or a lone backslash, gives an empty text.
    EXPECT_EQ(CatalogFile(root, "\\Data\\intro.htm"), root + "Data/intro.htm");
    EXPECT_EQ(CatalogFile(root, "Data\\Media1"), root + "Data/Media1");
    EXPECT_EQ(CatalogFile(root, "\\..\\x"), "");
    EXPECT_EQ(CatalogFile(root, "\\"), "");
}

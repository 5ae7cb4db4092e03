#include "pages/PageNames.h"
#include "pages/PageText.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

TEST(PageNames, ExtractFileNameTakesTheTextAfterTheLastSeparator)
{
    struct Case { const char* path; const char* name; };
    const Case cases[] = {
        {"C:\\pics\\sub\\Chair.jpg", "Chair.jpg"},
        {"/home/u/pics/Chair.jpg", "Chair.jpg"},
        {"Data\\plate.jpg", "plate.jpg"},
        {"Chair.jpg", "Chair.jpg"},
        {"", ""},
        {"/pics/", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::ExtractFileName(c.path), c.name) << c.path;
}

TEST(PageNames, FileTypePlatesByRowOrderAndPosition)
{
    struct Case { const char* path; const char* plate; };
    const Case cases[] = {
        {"/docs/a.doc", "plateword.jpg"},
        {"/docs/a.Rtf", "plateword.jpg"},
        {"/docs/a.Txt", "plateother.jpg"},      // the test is case-sensitive
        {"/docs/a.PDF", "platepdf.jpg"},
        {"/docs/a.Pdf", "platepdf.jpg"},
        {"/www.company/a.zip", "platemedia.jpg"}, // ".co" after the first character
        {"/www.company/a.jpg", "platemedia.jpg"}, // ... before the picture row is tried
        {"/www.company/a.pdf", "platepdf.jpg"},   // but after the rows above it
        {"/m/a.MP3", "platemedia.jpg"},
        {"/m/a.zip", "platezip.jpg"},
        {"/m/setup.exe", "plateexe.jpg"},
        {"/p/a.jpg", ""},
        {"/p/a.GIF", ""},
        {".jpg", ""},                            // the picture row counts position 0
        {".pdf", "plateother.jpg"},              // the other rows do not
        {".pdf/a.pdf", "platepdf.jpg"},          // a later hit of the same text counts
        {".exe.doc", "plateword.jpg"},
        {"/p/a.png", ""},
        {"/p/a.JPEG", ""},
        {"/p/a.psd", "plateother.jpg"},
        {"", "plateother.jpg"},
        {"/p/a.doc.jpg", "plateword.jpg"},       // the first row that hits decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::GetFileTypePlate(c.path), c.plate) << c.path;
}

TEST(PageNames, ItemOwnPageNameAndItsSafeForm)
{
    struct Case { const char* path; const char* page; };
    const Case cases[] = {
        {"/pics/Chair.jpg", "ChaCChair.htm"},
        {"C:\\pics\\Chair.jpg", "ChaCChair.htm"},
        {"/pics/Tab", "TabT.htm"},               // no "." gives an empty third part
        {"/pics/a.b.c", "a.baa.htm"},             // the part before the first "."
        {"/pics/Ch", "ChC.htm"},
        {"/pics/..jpg", "_.j..htm"},            // never a hidden file
        // Item texts never lead out of the export folder or into odd names.
        {"/pics/a:b*c?.jpg", "a_baa_b_c_.htm"},
        {"/pics/q<x>|\x01.jpg", "q_xqq_x___.htm"},
        {"/pics/\"Z\".jpg", "_Z___Z_.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::ItemOwnPageName(c.path), wxString(c.page)) << c.path;
}

TEST(PageNames, SafeFileNameMapsUnsafeCharactersAndLeadingDots)
{
    struct Case { wxString name; wxString safe; };
    const Case cases[] = {
        {"plain name.htm", "plain name.htm"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {wxString("tab\there\nnl") + wxUniChar(0x7F), "tab_here_nl_"},
        {"..", "_."},
        {".", "_"},
        {"", ""},
        {"...", "_.."},
        {".htaccess", "_htaccess"},
        {".user.ini", "_user.ini"},
        {"..htm", "_.htm"},
        {"a.b.", "a.b."},
        {wxString::FromUTF8("Stuhl-\xC3\xBC.htm"), wxString::FromUTF8("Stuhl-\xC3\xBC.htm")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::SafeFileName(c.name), c.safe) << c.name;
}

TEST(PageText, ColorToHtmlGivesRedGreenBlueInLowerCase)
{
    struct Case { long color; const char* text; };
    const Case cases[] = {
        {-1, ""},
        {0, "#000000"},
        {0x0000FF, "#ff0000"},       // red in the low byte
        {0x00000F, "#0f0000"},
        {0x000ABC, "#bc0a00"},
        {0x0ABCDE, "#debc0a"},
        {0x123456, "#563412"},
        {0xFFFFFF, "#ffffff"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pages::ColorToHtml(c.color), c.text) << c.color;
}

TEST(PageText, PagesAreLatin1WithReferencesForOtherCharacters)
{
    const wxString page = wxString::FromUTF8("<p>caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x98\x80 \xE4\xB8\xAD</p>");
    EXPECT_EQ(pages::EncodeHtmlLatin1(page), "<p>caf\xE9 &#8364; 5 &#128512; &#20013;</p>");
    EXPECT_EQ(pages::EncodeHtmlLatin1(""), "");

    const wxString path = testenv::NewFolder("pages") + "/htmView.html";
    wxString reason;
    ASSERT_TRUE(pages::SavePageFile(path, page, &reason)) << reason;
    EXPECT_EQ(testenv::ReadFile(path), "<p>caf\xE9 &#8364; 5 &#128512; &#20013;</p>");

    EXPECT_FALSE(pages::SavePageFile(testenv::Root() + "/no/such/folder/p.htm", page, &reason));
    EXPECT_FALSE(reason.empty());
}

// A page the file holds already is not written again; any other content or
// a missing file gets the page written. A link is written through, as every
// page write does, and stays a link.
TEST(PageText, ChangedPagesAreWrittenAndTheSamePageIsLeftAlone)
{
    const wxString folder = testenv::NewFolder("changed");
    const wxString path = folder + "/htmView.html";
    const wxString linked = folder + "/linked.html";
    const wxString page = wxString::FromUTF8("<p>caf\xC3\xA9 \xE2\x82\xAC</p>");
    const std::string bytes = "<p>caf\xE9 &#8364;</p>";
    // The file the path leads to, through a link.
    auto inode = [&] {
        struct stat st;
        return ::stat(path.fn_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    auto isLink = [&] {
        struct stat st;
        return ::lstat(path.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
    };
    auto plain = [&](const std::string& held) {
        ::unlink(path.fn_str());
        testenv::WriteFile(path, held);
    };
    auto link = [&](const std::string& held) {
        ::unlink(path.fn_str());
        testenv::WriteFile(linked, held);
        ASSERT_EQ(::symlink(linked.fn_str(), path.fn_str()), 0);
    };
    struct Case
    {
        const char* name;
        std::function<void()> before;  // what the path holds before the write
        bool written;                  // a new file stands where the path leads after it
        bool linkAfter;
    };
    const Case cases[] = {
        {"no file", [&] { ::unlink(path.fn_str()); }, true, false},
        {"the same bytes", [&] { plain(bytes); }, false, false},
        {"other bytes of the same length", [&] { plain(std::string(bytes.size(), 'x')); }, true, false},
        {"a longer file that starts with the page", [&] { plain(bytes + "more"); }, true, false},
        {"an empty file", [&] { plain(""); }, true, false},
        {"a link to the same bytes", [&] { link(bytes); }, false, true},
        {"a link to other bytes", [&] { link(std::string(bytes.size(), 'y')); }, true, true},
    };
    for (const Case& c : cases) {
        c.before();
        const ino_t was = inode();
        g_previewItemFile = "/pics/shown.jpg";
        wxString reason;
        ASSERT_TRUE(pages::SaveChangedPageFile(path, page, &reason)) << c.name << ": " << reason;
        EXPECT_EQ(testenv::ReadFile(path), bytes) << c.name;
        EXPECT_EQ(inode() != was, c.written) << c.name;
        EXPECT_EQ(isLink(), c.linkAfter) << c.name;
        // Every page writer forgets the item page's file, written or not.
        EXPECT_TRUE(g_previewItemFile.empty()) << c.name;
    }

    wxString reason;
    EXPECT_FALSE(pages::SaveChangedPageFile(testenv::Root() + "/no/such/folder/p.htm", page, &reason));
    EXPECT_FALSE(reason.empty());
}

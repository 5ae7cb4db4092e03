#include "pages/CompanyPage.h"

#include "catalog/SettingsRecords.h"

#include <gtest/gtest.h>

using namespace pages;

namespace {
std::string S(const wxString& s) { return std::string(s.utf8_str()); }
}

TEST(CompanyPage, WholePageAgainstItsMarkup)
{
    const struct { const char* background; const char* title; const char* body; const char* page; } cases[] = {
        // An empty page still has the attribute and an empty heading.
        {"", "", "", "<html><body bgcolor=\"#FFFFFF\" background=\"file:///\"><H4></H4><p><p></html>"},
        // Title and body go in as they stand, tags and line ends included.
        {"/pics/wall.jpg", "About <i>Us</i>", "Line one\n<b>Line two</b>",
         "<html><body bgcolor=\"#FFFFFF\" background=\"file:///pics/wall.jpg\"><H4>About <i>Us</i></H4><p><p>"
         "Line one\n<b>Line two</b></html>"},
        // Blanks stay; characters that would end the attribute are references.
        {"/my pics/bg 1.jpg", "T", "B",
         "<html><body bgcolor=\"#FFFFFF\" background=\"file:///my pics/bg 1.jpg\"><H4>T</H4><p><p>B</html>"},
        {"/x/a\"b&c<d>.jpg", "T", "B",
         "<html><body bgcolor=\"#FFFFFF\" background=\"file:///x/a&quot;b&amp;c&lt;d&gt;.jpg\"><H4>T</H4><p><p>"
         "B</html>"},
        // A path that is not absolute follows "file:///" directly.
        {"templates/back7.gif", "T", "", "<html><body bgcolor=\"#FFFFFF\" background=\"file:///templates/back7.gif\">"
                                         "<H4>T</H4><p><p></html>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(CompanyPageText(c.background, c.title, c.body)), c.page) << c.background;
    EXPECT_EQ(S(CompanyPageBody("Returns", "30 days")), "<H4>Returns</H4><p><p>30 days");
}

TEST(CompanyPage, BackgroundsAreKeptPerPage)
{
    RecordList records{"Rings\tRE\tItemDesc\tgold"};
    EXPECT_EQ(S(CompanyBackground(records, kAboutUsPage)), "");

    StoreCompanyBackground(records, kAboutUsPage, "/pics/about.jpg");
    StoreCompanyBackground(records, kReturnPolicyPage, "/pics/returns.gif");
    EXPECT_EQ(StringList(records.begin(), records.end()),
              (StringList{"Rings\tRE\tItemDesc\tgold", "GENCOINFO\tRE\tAbTxtUSBG\t/pics/about.jpg",
                          "GENCOINFO\tRE\tRetTxtBG\t/pics/returns.gif"}));
    EXPECT_EQ(S(CompanyBackground(records, kAboutUsPage)), "/pics/about.jpg");
    EXPECT_EQ(S(CompanyBackground(records, kReturnPolicyPage)), "/pics/returns.gif");

    // A new choice replaces the record in place; no picture removes it.
    StoreCompanyBackground(records, kAboutUsPage, "/pics/other.jpg");
    EXPECT_EQ(S(records[1]), "GENCOINFO\tRE\tAbTxtUSBG\t/pics/other.jpg");
    StoreCompanyBackground(records, kAboutUsPage, "");
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(S(CompanyBackground(records, kAboutUsPage)), "");
    // Removing what is not there leaves no empty record behind.
    StoreCompanyBackground(records, kAboutUsPage, "");
    EXPECT_EQ(records.size(), 2u);
}

/*
 * Splits lines into fields under different dialects and compares the count and the text of each
 * field with what is expected. A dialect holds the separator, quote and escape characters and
 * three switches; Parse takes one with the line, and the fields are then read by index until the
 * next Parse or Free. The tests also cover indexes out of range, null lines, conversion of texts
 * to and from bytes, and dialects changed through their setters.
 */
#include "catalog/StringParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Copies each field, so the result does not depend on what the parser holds later.
std::vector<std::string> Fields(CStringParser& parser)
{
    std::vector<std::string> out;
    for (int i = 0; i < parser.GetCount(); ++i)
        out.emplace_back(parser.GetArg(i));
    return out;
}

using V = std::vector<std::string>;

// The arguments are separator, quote, escape, merge separators, no trailing empty field, keep
// quotes. A 0 for quote or escape means that the dialect has no such character. Each dialect below
// differs from this one in a single argument.
const CParserDialect kComma(',', '"', 0, 0, 1, 0);
const CParserDialect kCommaTrailing(',', '"', 0, 0, 0, 0);
const CParserDialect kCommaMerge(',', '"', 0, 1, 1, 0);
const CParserDialect kCommaEscape(',', '"', '\\', 0, 1, 0);
const CParserDialect kCommaKeep(',', '"', 0, 0, 1, 1);
const CParserDialect kCommaNoQuote(',', 0, 0, 0, 1, 0);
} // namespace

TEST(CStringParser, DialectsSplitLines)
{
    struct Case { const char* what; const CParserDialect* dialect; const char* line; V fields; };
    // Inside a quoted section a doubled quote gives one quote and the section goes on: "a""b,c",d
    // yields a"b,c and d, as the first comma is still quoted. Outside a section the two quotes
    // open and close one, so a""b yields ab. Merging drops empty fields between separators but
    // keeps one at the start: ",,," yields a single empty field.
    const Case cases[] = {
        {"empty line", &kComma, "", {}},
        {"a lone quote is one empty field", &kComma, "\"", {""}},
        {"two quotes are one empty field", &kComma, "\"\"", {""}},
        {"trailing separator, no trailing empty", &kComma, "a,b,", {"a", "b"}},
        {"trailing separator opens an empty field", &kCommaTrailing, "a,b,", {"a", "b", ""}},
        {"leading separator", &kComma, ",a", {"", "a"}},
        {"leading separator, merging", &kCommaMerge, ",a", {"", "a"}},
        {"double separator", &kComma, "a,,b", {"a", "", "b"}},
        {"double separator, merging", &kCommaMerge, "a,,b", {"a", "b"}},
        {"space dialect merges blanks", &g_spaceDialect, "a   b", {"a", "b"}},
        {"space dialect trailing blanks", &g_spaceDialect, "a b   ", {"a", "b"}},
        {"space dialect leading blanks", &g_spaceDialect, "  a", {"", "a"}},
        {"space dialect quoted blank", &g_spaceDialect, "\"a b\" c", {"a b", "c"}},
        {"semicolons", &g_semicolonDialect, "a;b;;c;", {"a", "b", "", "c"}},
        {"tabs", &g_tabDialect, "a\tb c\t\"d\te\"", {"a", "b c", "d\te"}},
        {"quoted separator", &kComma, "\"a,b\",c", {"a,b", "c"}},
        {"quotes inside a field", &kComma, "x\"y,z\"w", {"xy,zw"}},
        {"doubled quote in a section", &kComma, "\"a\"\"b,c\",d", {"a\"b,c", "d"}},
        {"quoted second field", &kComma, "a,\"b,c\"", {"a", "b,c"}},
        {"doubled quote outside a section toggles twice", &kComma, "a\"\"b", {"ab"}},
        {"unclosed quote runs to the end", &kComma, "a,\"b,c", {"a", "b,c"}},
        {"no quote character: quotes are text", &kCommaNoQuote, "\"a,b\"", {"\"a", "b\""}},
        {"escaped quote is literal", &kCommaEscape, "a\\\"b", {"a\"b"}},
        {"two escapes: one escape and a live quote", &kCommaEscape, "a\\\\\"b,c\",d",
         {"a\\b,c", "d"}},
        {"three escapes: one escape and a literal quote", &kCommaEscape, "a\\\\\\\"b",
         {"a\\\"b"}},
        {"escape before other characters stays", &kCommaEscape, "a\\b,\\\\c", {"a\\b", "\\\\c"}},
        {"escape at the end stays", &kCommaEscape, "a\\", {"a\\"}},
        {"keep quotes: opening quote of the line dropped", &kCommaKeep, "\"a,b\",c",
         {"a,b\"", "c"}},
        {"keep quotes: later quotes copied", &kCommaKeep, "a,\"b\"", {"a", "\"b\""}},
        {"separator only", &kComma, ",", {""}},
        {"separator only, trailing empty", &kCommaTrailing, ",", {"", ""}},
        {"separators only, merging", &kCommaMerge, ",,,", {""}},
    };
    for (const Case& c : cases)
    {
        // A new parser for each case, so no fields can be left over from the line before.
        CStringParser parser;
        const int n = parser.Parse(c.line, *c.dialect);
        // Failures here do not end the loop, so the remaining cases still run; the description
        // tells which one failed.
        EXPECT_EQ(n, static_cast<int>(c.fields.size())) << c.what;
        EXPECT_EQ(parser.GetCount(), n) << c.what;
        EXPECT_EQ(Fields(parser), c.fields) << c.what << " [" << c.line << "]";
    }
}

TEST(CStringParser, ArgumentsOutOfRangeAndNullLine)
{
    CStringParser parser;
    // EXPECT_STREQ tells a null pointer from "", so an index out of range must give a real empty
    // string, even before the first Parse.
    EXPECT_STREQ(parser.GetArg(0), "");
    EXPECT_STREQ(parser.GetArg(-1), "");
    EXPECT_EQ(parser.GetCount(), 0);

    ASSERT_EQ(parser.Parse("a,b", kComma), 2);
    EXPECT_STREQ(parser.GetArg(-1), "");
    EXPECT_STREQ(parser.GetArg(parser.GetCount()), "");
    EXPECT_STREQ(parser.GetArg(1), "b");

    // The cast selects the const char* form, since Parse also takes a wxString. A null line counts
    // as an empty one and clears the two fields parsed above.
    EXPECT_EQ(parser.Parse(static_cast<const char*>(nullptr), kComma), 0);
    EXPECT_EQ(parser.GetCount(), 0);
    EXPECT_STREQ(parser.GetArg(0), "");

    ASSERT_EQ(parser.Parse("x", kComma), 1);
    // Puts the parser back to its state before any Parse: no fields, and "" for index 0.
    parser.Free();
    EXPECT_EQ(parser.GetCount(), 0);
    EXPECT_STREQ(parser.GetArg(0), "");
    parser.Free();   // twice is harmless
}

TEST(CStringParser, EachParseReplacesTheLast)
{
    CStringParser parser;
    ASSERT_EQ(parser.Parse("a,b,c,d", kComma), 4);
    ASSERT_EQ(parser.Parse("e", kComma), 1);
    EXPECT_STREQ(parser.GetArg(0), "e");
    // Index 1 held "b" after the first line; the shorter second line must not let it show through.
    EXPECT_STREQ(parser.GetArg(1), "");
}

TEST(CStringParser, TextsGoThroughUtf8)
{
    CStringParser parser;
    // The accented letter takes two bytes in UTF-8, neither of them a semicolon, so it cannot
    // split a field. The quoted semicolon is text, which leaves two fields.
    ASSERT_EQ(parser.Parse(wxString::FromUTF8("caf\xC3\xA9;\"x;y\""), g_semicolonDialect), 2);
    EXPECT_EQ(parser.GetArgText(0), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(parser.GetArgText(1), "x;y");

    // Bytes that are not UTF-8 read as Windows-1252.
    ASSERT_EQ(parser.Parse("caf\xE9 \x80", g_spaceDialect), 2);
    EXPECT_EQ(parser.GetArgText(0), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(parser.GetArgText(1), wxString::FromUTF8("\xE2\x82\xAC"));
}

TEST(CParserDialect, PredefinedDialectsAndAccessors)
{
    // The columns after the pointer are in the order of the constructor's arguments.
    struct Case { const CParserDialect* d; char sep; char quote; char esc; int merge, noTrail, keep; };
    const Case cases[] = {
        {&g_spaceDialect, ' ', '"', 0, 1, 1, 0},
        {&g_semicolonDialect, ';', '"', 0, 0, 1, 0},
        {&g_tabDialect, '\t', '"', 0, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.d->GetSeparator(), c.sep);
        EXPECT_EQ(c.d->GetQuote(), c.quote);
        EXPECT_EQ(c.d->GetEscape(), c.esc);
        EXPECT_EQ(c.d->GetMergeSeparators(), c.merge);
        EXPECT_EQ(c.d->GetNoTrailingEmpty(), c.noTrail);
        EXPECT_EQ(c.d->GetKeepQuotes(), c.keep);
    }

    CParserDialect d = g_spaceDialect;   // what the main view keeps as its copy
    d.SetSeparator(',');
    d.SetQuote('\'');
    d.SetEscape('\\');
    d.SetMergeSeparators(0);
    d.SetNoTrailingEmpty(0);
    d.SetKeepQuotes(1);
    EXPECT_EQ(d.GetSeparator(), ',');
    EXPECT_TRUE(d.IsQuote('\''));
    EXPECT_FALSE(d.IsQuote('"'));
    EXPECT_TRUE(d.IsEscape('\\'));
    // The setters changed only the copy; the shared dialect still separates at blanks.
    EXPECT_EQ(g_spaceDialect.GetSeparator(), ' ');

    // With no quote or escape set, the zero character must not match either, or the end of a C
    // string would be taken for one.
    CParserDialect none(',', 0, 0, 0, 0, 0);
    EXPECT_FALSE(none.IsQuote(0));
    EXPECT_FALSE(none.IsEscape(0));
}

/*
 * Cuts a line into zero-terminated fields held in one allocated block. Parse runs the same
 * splitter twice, first with null outputs to measure, then to fill the pointer table and the
 * characters packed behind it. Both runs must take the same path, as the second writes without
 * checking bounds. GetArg hands out pointers into that block, so they die with it at the next
 * Parse or Free.
 */
#include "catalog/StringParser.h"

#include <wx/log.h>
#include <wx/strconv.h>

#include <cerrno>
#include <cstdlib>

// The last three values are merge, no trailing empty and keep quotes. Only the space dialect
// merges: with the semicolon one, a;;b gives three fields.
const CParserDialect g_spaceDialect(' ', '"', 0, 1, 1, 0);
const CParserDialect g_semicolonDialect(';', '"', 0, 0, 1, 0);
const CParserDialect g_tabDialect('\t', '"', 0, 0, 1, 0);

namespace {

// One run of the splitter. With null outputs it only counts; otherwise it
// writes the field pointers to `args` and the characters to `chars`.
// Either way it yields the number of pointer slots (fields + 1 for the
// closing null) and of characters (including each field's zero byte).
void Split(const char* line, const CParserDialect& d, char** args, char* chars,
           int& pointers, int& characters)
{
    pointers = 0;
    characters = 0;
    const bool fill = args != nullptr;
    auto emit = [&](char c) {
        if (fill)
            chars[characters] = c;
        ++characters;
    };
    auto beginField = [&] {
        if (fill)
            args[pointers] = chars + characters;
        ++pointers;
    };

    const char* p = line;
    bool inQuotes = false;
    bool lastWasSeparator = false;

    // A quote that opens the line is never copied.
    if (*p && d.IsQuote(*p) && p[1] != '\0')
    {
        inQuotes = true;
        ++p;
    }

    while (*p != '\0')
    {
        beginField();
        for (;;)
        {
            bool copy = true;
            int n = 0;
            // Escapes are special only before a quote: with a backslash as escape, three and a
            // quote give one backslash and a literal quote, while before any other character all
            // three are copied.
            while (d.IsEscape(*p))
            {
                ++n;
                ++p;
            }
            if (d.IsQuote(*p))
            {
                if (n % 2 == 0)
                {
                    // Inside quotes, "a""b" gives a"b: the first of the pair is stepped over and
                    // the second copied.
                    if (inQuotes && d.IsQuote(p[1]))
                        ++p;   // a doubled quote: the second is copied as a literal
                    else
                    {
                        copy = d.GetKeepQuotes() != 0;
                        inQuotes = !inQuotes;
                    }
                }
                n /= 2;   // pairs of escapes stand for one each; an odd one makes the quote literal
            }
            for (int i = 0; i < n; ++i)
                emit(d.GetEscape());

            if (*p == '\0')
                break;
            if (!inQuotes && *p == d.GetSeparator())
            {
                ++p;
                if (d.GetMergeSeparators())
                {
                    // Merging starts after a field has ended, so a run opening the line still
                    // leaves one empty first field.
                    while (*p != '\0' && *p == d.GetSeparator())
                        ++p;
                }
                lastWasSeparator = true;
                break;
            }
            if (copy)
                emit(*p);
            ++p;
            lastWasSeparator = false;
        }
        emit('\0');
    }

    // The loop stops at the end of the text, so the empty field after a final separator is added
    // here: a; gives two fields with the flag clear, one with it set.
    if (lastWasSeparator && !d.GetNoTrailingEmpty())
    {
        beginField();
        emit('\0');
    }
    if (fill)
        args[pointers] = nullptr;
    ++pointers;
}

} // namespace

CStringParser::CStringParser() = default;

CStringParser::~CStringParser()
{
    Free();
}

void CStringParser::Free()
{
    if (m_block)
    {
        std::free(m_block);
        m_block = nullptr;
        m_args = nullptr;
        m_count = 0;
    }
}

int CStringParser::Parse(const char* line, const CParserDialect& dialect)
{
    Free();
    if (!line)
        return m_count;

    int pointers = 0, characters = 0;
    Split(line, dialect, nullptr, nullptr, pointers, characters);
    wxLogTrace("parser", "Count of args needed = %d", pointers);
    wxLogTrace("parser", "Count of chars needed = %d", characters);

    // The pointers come first because they need malloc's alignment and characters need none. For
    // a;b split at the semicolon that is 3 slots and 4 characters, 28 bytes with 8-byte pointers.
    const std::size_t bytes = static_cast<std::size_t>(pointers) * sizeof(char*)
                              + static_cast<std::size_t>(characters);
    m_block = std::malloc(bytes);
    if (!m_block)
    {
        errno = ENOMEM;
        return 0;
    }
    m_args = static_cast<char**>(m_block);
    char* chars = reinterpret_cast<char*>(m_args + pointers);

    int pointersOut = 0, charactersOut = 0;
    Split(line, dialect, m_args, chars, pointersOut, charactersOut);
    wxLogTrace("parser", "Count of args returned = %d", pointersOut);
    wxLogTrace("parser", "Count of chars returned = %d", charactersOut);

    m_count = pointersOut - 1;
    return m_count;
}

int CStringParser::Parse(const wxString& line, const CParserDialect& dialect)
{
    // The buffer has to live through both passes; afterwards it may go, since the fields are
    // copies.
    const wxScopedCharBuffer utf8 = line.utf8_str();
    return Parse(utf8.data(), dialect);
}

const char* CStringParser::GetArg(int i) const
{
    if (i < 0 || !m_block || i >= m_count)
        return "";
    return m_args[i];
}

wxString CStringParser::GetArgText(int i) const
{
    const char* arg = GetArg(i);
    wxString text = wxString::FromUTF8(arg);
    // FromUTF8 gives an empty text for invalid bytes, so empty from a non-empty field means it was
    // not UTF-8.
    if (text.empty() && *arg)
        text = wxString(arg, wxCSConv(wxFONTENCODING_CP1252));
    return text;
}

#pragma once
// Splits one line of text into fields by a small dialect: a separator, an
// optional quote character, an optional escape character and three flags.
// The CSV import splits its header line and every data line with it.
#include <wx/string.h>

class CParserDialect
{
public:
    CParserDialect(char separator, char quote, char escape, unsigned char mergeSeparators,
                   unsigned char noTrailingEmpty, unsigned char keepQuotes)
        : m_separator(separator)
        , m_quote(quote)
        , m_escape(escape)
        , m_mergeSeparators(mergeSeparators)
        , m_noTrailingEmpty(noTrailingEmpty)
        , m_keepQuotes(keepQuotes)
    {
    }

    char GetSeparator() const { return m_separator; }
    char GetQuote() const { return m_quote; }
    char GetEscape() const { return m_escape; }
    unsigned char GetMergeSeparators() const { return m_mergeSeparators; }
    unsigned char GetNoTrailingEmpty() const { return m_noTrailingEmpty; }
    unsigned char GetKeepQuotes() const { return m_keepQuotes; }

    void SetSeparator(char c) { m_separator = c; }
    void SetQuote(char c) { m_quote = c; }
    void SetEscape(char c) { m_escape = c; }
    void SetMergeSeparators(unsigned char f) { m_mergeSeparators = f; }
    void SetNoTrailingEmpty(unsigned char f) { m_noTrailingEmpty = f; }
    void SetKeepQuotes(unsigned char f) { m_keepQuotes = f; }

    // 0 means "no quote" / "no escape": nothing is then a quote or an escape.
    bool IsQuote(char c) const { return m_quote != 0 && c == m_quote; }
    bool IsEscape(char c) const { return m_escape != 0 && c == m_escape; }

private:
    char m_separator;
    char m_quote;
    char m_escape;
    unsigned char m_mergeSeparators;   // a run of separators counts as one
    unsigned char m_noTrailingEmpty;   // a separator at the very end opens no empty field
    unsigned char m_keepQuotes;        // quotes that open or close a section are copied
};

static_assert(sizeof(CParserDialect) == 6, "the dialect is a six-byte record");

// Blank-separated, merged; the main view copies it as its CSV dialect.
extern const CParserDialect g_spaceDialect;
extern const CParserDialect g_semicolonDialect;
extern const CParserDialect g_tabDialect;

class CStringParser
{
public:
    CStringParser();
    virtual ~CStringParser();

    CStringParser(const CStringParser&) = delete;
    CStringParser& operator=(const CStringParser&) = delete;

    // Drops the last result.
    void Free();

    // Splits a zero-terminated line (null gives no fields) and returns the
    // number of fields. The fields stay valid until the next Parse, Free or
    // destruction. Out of memory: 0 fields, errno ENOMEM.
    int Parse(const char* line, const CParserDialect& dialect);
    // The same over the UTF-8 form of a text.
    int Parse(const wxString& line, const CParserDialect& dialect);

    int GetCount() const { return m_count; }
    // Field i, zero-terminated; "" when i is out of range or there is no result.
    const char* GetArg(int i) const;
    // Field i as text, read as UTF-8 (else as Windows-1252, like the files it serves).
    wxString GetArgText(int i) const;

private:
    void* m_block = nullptr;
    char** m_args = nullptr;
    int m_count = 0;
};

#include "catalog/SettingsRecords.h"

#include <algorithm>
#include <unordered_set>
#include <cwchar>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace records {
namespace {

// A line break inside a record would split it into two lines of the catalog
// file. CR LF, a lone CR and a lone LF each become one blank.
bool HasLineBreak(const wxString& text)
{
    const std::wstring& s = text.ToStdWstring();
    return s.find_first_of(L"\r\n") != std::wstring::npos;
}

wxString BreaksToBlanks(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    const std::wstring& s = text.ToStdWstring();
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        const wchar_t c = s[i];
        if (c == L'\r')
        {
            if (i + 1 < s.size() && s[i + 1] == L'\n')
                ++i;
            out += ' ';
        }
        else if (c == L'\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

} // namespace

// The text as it would stand in a stored line.
const wxString& OneLine(const wxString& text, wxString& buffer)
{
    if (!HasLineBreak(text))
        return text;
    buffer = BreaksToBlanks(text);
    return buffer;
}

namespace {

std::wstring_view View(const wxString& s)
{
    const std::wstring& w = s.ToStdWstring();
    return std::wstring_view(w.data(), w.size());
}

} // namespace

namespace {

// Wide lines and narrow ones (platform/NarrowText.h) match alike: TAB is one
// unit in both, and a text occurs in a line exactly when its narrow form
// occurs in the line's.
template<class View>
bool KeyFieldEqualsIn(View line, View key)
{
    std::size_t first = line.find('\t');
    if (first == View::npos)
        return false;
    std::size_t second = line.find('\t', first + 1);
    if (second == View::npos)
        return false;
    std::size_t end = line.find('\t', second + 1);
    View field = line.substr(second + 1, end == View::npos ? View::npos : end - second - 1);
    return field == key;
}

template<class View>
bool LineMatchesIn(View line, View owner, View key, KeyMatch match)
{
    // Both tests must hold; the key is usually the rarer text, so it goes first.
    if (match == KeyMatch::Anywhere)
        return line.find(key) != View::npos && line.find(owner) != View::npos;
    if (!KeyFieldEqualsIn(line, key))
        return false;
    if (match == KeyMatch::Fields)
        return line.substr(0, line.find('\t')) == owner;
    return line.find(owner) != View::npos;
}

} // namespace

bool KeyFieldEquals(std::wstring_view line, std::wstring_view key)
{
    return KeyFieldEqualsIn(line, key);
}

bool LineMatches(std::wstring_view line, std::wstring_view owner, std::wstring_view key, KeyMatch match)
{
    return LineMatchesIn(line, owner, key, match);
}

bool LineMatches(std::string_view line, std::string_view owner, std::string_view key, KeyMatch match)
{
    return LineMatchesIn(line, owner, key, match);
}

std::size_t FindRecordIndex(const RecordList& list, const wxString& owner, const wxString& key,
                            KeyMatch match)
{
    return list.Find(owner, key, match);
}

std::size_t ScanRecordIndex(const StringList& list, const wxString& owner, const wxString& key,
                            KeyMatch match)
{
    wxString ownerBuf, keyBuf;
    const std::wstring_view o = View(OneLine(owner, ownerBuf));
    const std::wstring_view k = View(OneLine(key, keyBuf));
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (LineMatches(View(list[i]), o, k, match))
            return i;
    }
    return npos;
}

wxString MakeRecordLine(const wxString& owner, const wxString& key, const wxString& value)
{
    wxString ownerBuf, keyBuf;
    wxString line = OneLine(owner, ownerBuf);
    line << '\t' << kMarker << '\t' << OneLine(key, keyBuf) << '\t';
    if (key == "FX" && value.EndsWith("\n"))
    {
        // The field-format value ends with its own line feed.
        wxString body = value.Left(value.length() - 1);
        wxString bodyBuf;
        line << OneLine(body, bodyBuf) << '\n';
    }
    else
    {
        wxString valueBuf;
        line << OneLine(value, valueBuf);
    }
    return line;
}

wxString LastField(const wxString& line)
{
    const int tab = line.Find('\t', true);
    return tab == wxNOT_FOUND ? line : line.Mid(static_cast<std::size_t>(tab) + 1);
}

wxString TabField(const wxString& line, std::size_t n)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i)
    {
        const std::size_t tab = line.find('\t', start);
        if (tab == wxString::npos)
            return wxString();
        start = tab + 1;
    }
    const std::size_t end = line.find('\t', start);
    return line.substr(start, end == wxString::npos ? wxString::npos : end - start);
}

} // namespace records

wxString GetRecordValue(const RecordList& list, const wxString& owner, const wxString& key,
                        records::KeyMatch match)
{
    const std::size_t i = list.Find(owner, key, match);
    return i == records::npos ? wxString() : records::LastField(list[i]);
}

wxString SetRecordValue(RecordList& list, const wxString& owner, const wxString& key,
                        const wxString& value, records::KeyMatch match)
{
    const std::size_t i = list.Find(owner, key, match);
    if (i != records::npos)
    {
        if (value.empty())
        {
            wxString old = records::LastField(list[i]);
            list.Erase(i);
            return old;
        }
        list.Replace(i, records::MakeRecordLine(owner, key, value));
        return list[i];
    }
    list.push_back(records::MakeRecordLine(owner, key, value));
    return list.back();
}

wxString FindRecordLine(const RecordList& list, const wxString& owner, const wxString& key,
                        records::KeyMatch match)
{
    const std::size_t i = list.Find(owner, key, match);
    return i == records::npos ? wxString() : list[i];
}

std::size_t RemoveItemRecords(RecordList& list, const wxString& text)
{
    return list.RemoveContaining(text);
}

wxString FindRecordPrefix(const RecordList& list, const wxString& text, wxString* line)
{
    const std::size_t i = list.FindContaining(text);
    if (i != records::npos)
    {
        if (line)
            *line = list[i];
        return list[i].Left(list[i].find(text));
    }
    // The walk went through every line: the last one was looked at last.
    if (line && !list.empty())
        *line = list.back();
    return wxString();
}

bool AddPropertyName(StringList& names, const wxString& name)
{
    // Whole names: a property whose name lies inside another's is its own.
    if (std::find(names.begin(), names.end(), name) != names.end())
        return false;
    names.push_back(name);
    return true;
}

wxString PropertyNameOf(const wxString& line)
{
    const std::size_t at = line.find(wxString("\t") + records::kMarker);
    return at == wxString::npos ? wxString() : line.Left(at);
}

void AddPropertyNames(StringList& names, const StringList& added)
{
    // Whole names, as AddPropertyName takes them, through a set of those held.
    std::unordered_set<std::wstring> held;
    held.reserve(names.size() + added.size());
    for (const wxString& name : names)
        held.insert(name.ToStdWstring());
    for (const wxString& name : added)
        if (held.insert(name.ToStdWstring()).second)
            names.push_back(name);
}

wxString GetPropertyRecordValue(const RecordList& list, const wxString& owner, const wxString& key)
{
    return GetRecordValue(list, owner, key, records::KeyMatch::Fields);
}

wxString SetPropertyRecordValue(RecordList& list, const wxString& owner, const wxString& key,
                                const wxString& value)
{
    const std::size_t i = list.Find(owner, key, records::KeyMatch::Fields);
    const wxString line = records::MakeRecordLine(owner, key, value);
    if (i == records::npos)
    {
        list.push_back(line);
        return line;
    }
    // Compare with the value as it would be stored, so a value with line
    // breaks that is already there is left alone.
    wxString valueBuf;
    if (records::LastField(list[i]) != records::OneLine(value, valueBuf))
        list.Replace(i, line);
    return list[i];
}

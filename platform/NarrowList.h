#pragma once
// A list of texts held in their narrow form (NarrowText.h): a catalog's tens
// of thousands of record lines take about a quarter of the memory they would
// as wide texts. Reading a line hands out a wide copy; code that only looks
// at bytes (searches, the file writer) reads the narrow form itself.
#include "platform/NarrowText.h"
#include "platform/StringList.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

class NarrowList
{
public:
    using Bytes = std::vector<std::string>;

    // Walks the lines, handing out each as a wide copy.
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = wxString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = wxString;

        const_iterator() = default;
        explicit const_iterator(Bytes::const_iterator at) : m_at(at) {}
        wxString operator*() const { return platform::FromNarrow(*m_at); }
        wxString operator[](difference_type n) const { return platform::FromNarrow(m_at[n]); }
        const std::string& Narrow() const { return *m_at; }
        const_iterator& operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_at; return was; }
        const_iterator& operator--() { --m_at; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --m_at; return was; }
        const_iterator& operator+=(difference_type n) { m_at += n; return *this; }
        const_iterator& operator-=(difference_type n) { m_at -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_at - b.m_at; }
        bool operator==(const const_iterator& other) const = default;
        auto operator<=>(const const_iterator& other) const = default;

    private:
        Bytes::const_iterator m_at;
    };

    NarrowList() = default;
    NarrowList(std::initializer_list<wxString> lines) { Assign(lines.begin(), lines.end()); }
    explicit NarrowList(const StringList& lines) { Assign(lines.begin(), lines.end()); }
    explicit NarrowList(Bytes lines) : m_lines(std::move(lines)) {}

    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    wxString operator[](std::size_t i) const { return platform::FromNarrow(m_lines[i]); }
    wxString front() const { return platform::FromNarrow(m_lines.front()); }
    wxString back() const { return platform::FromNarrow(m_lines.back()); }
    const_iterator begin() const { return const_iterator(m_lines.begin()); }
    const_iterator end() const { return const_iterator(m_lines.end()); }
    // Line i's narrow form.
    const std::string& Narrow(std::size_t i) const { return m_lines[i]; }
    // Every line's narrow form, for code that works on bytes.
    const Bytes& NarrowLines() const { return m_lines; }
    Bytes& NarrowLines() { return m_lines; }
    // Every line widened, for the few callers that want a list of texts.
    StringList Strings() const { return StringList(begin(), end()); }

    void push_back(const wxString& line) { m_lines.push_back(platform::ToNarrow(line)); }
    void PushNarrow(std::string line) { m_lines.push_back(std::move(line)); }
    void reserve(std::size_t n) { m_lines.reserve(n); }
    void clear() { m_lines.clear(); }

    bool operator==(const NarrowList& other) const = default;
    bool operator==(const StringList& other) const
    {
        if (other.size() != m_lines.size())
            return false;
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (platform::ToNarrow(other[i]) != m_lines[i])
                return false;
        return true;
    }

private:
    template<class It>
    void Assign(It first, It last)
    {
        m_lines.reserve(static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first)
            m_lines.push_back(platform::ToNarrow(*first));
    }

    Bytes m_lines;
};

namespace platform {
// Moves the lines of `from` to the end of `to` and leaves `from` empty, as
// AppendLines of StringList.h does for wide lists.
inline void AppendLines(NarrowList& to, NarrowList& from)
{
    NarrowList::Bytes& lines = to.NarrowLines();
    NarrowList::Bytes& added = from.NarrowLines();
    if (lines.empty()) {
        lines.swap(added);
    } else {
        lines.reserve(lines.size() + added.size());
        for (std::string& line : added)
            lines.push_back(std::move(line));
    }
    added.clear();
}
}  // namespace platform

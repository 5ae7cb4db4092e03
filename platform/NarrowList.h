#pragma once
// A list of texts held in their narrow form (NarrowText.h), all in one byte
// buffer: a catalog's tens of thousands of record lines take about a
// quarter of the memory they would as wide texts, and no heap block each.
// Reading a line hands out a wide copy; code that only looks at bytes
// (searches, the file writer) reads the narrow form itself.
//
// Each line is a span of the buffer. A line that is appended, or replaced
// by a longer one, goes to the buffer's end; the bytes a line leaves behind
// are dead until the buffer is compacted, once they outweigh the live ones,
// so a change costs about its own bytes.
#include "platform/NarrowText.h"
#include "platform/StringList.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class NarrowList
{
public:
    // Walks the lines, handing out each as a wide copy (operator*) or in its
    // narrow form (Narrow, or through NarrowLines).
    template<bool Wide>
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = std::conditional_t<Wide, wxString, std::string_view>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        Iterator() = default;
        Iterator(const NarrowList* list, std::size_t at) : m_list(list), m_at(at) {}
        value_type operator*() const { return Get(m_at); }
        value_type operator[](difference_type n) const { return Get(m_at + static_cast<std::size_t>(n)); }
        std::string_view Narrow() const { return m_list->Narrow(m_at); }
        Iterator& operator++() { ++m_at; return *this; }
        Iterator operator++(int) { Iterator was = *this; ++m_at; return was; }
        Iterator& operator--() { --m_at; return *this; }
        Iterator operator--(int) { Iterator was = *this; --m_at; return was; }
        Iterator& operator+=(difference_type n) { m_at += static_cast<std::size_t>(n); return *this; }
        Iterator& operator-=(difference_type n) { m_at -= static_cast<std::size_t>(n); return *this; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b)
        {
            return static_cast<difference_type>(a.m_at) - static_cast<difference_type>(b.m_at);
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        auto operator<=>(const Iterator& other) const { return m_at <=> other.m_at; }

    private:
        value_type Get(std::size_t i) const
        {
            if constexpr (Wide)
                return (*m_list)[i];
            else
                return m_list->Narrow(i);
        }

        const NarrowList* m_list = nullptr;
        std::size_t m_at = 0;
    };
    using const_iterator = Iterator<true>;

    // Every line's narrow form, for code that works on bytes.
    class Views
    {
    public:
        explicit Views(const NarrowList& list) : m_list(list) {}
        Iterator<false> begin() const { return {&m_list, 0}; }
        Iterator<false> end() const { return {&m_list, m_list.size()}; }

    private:
        const NarrowList& m_list;
    };

    NarrowList() = default;
    NarrowList(std::initializer_list<wxString> lines) { Assign(lines.begin(), lines.end()); }
    explicit NarrowList(const StringList& lines) { Assign(lines.begin(), lines.end()); }

    std::size_t size() const { return m_spans.size(); }
    bool empty() const { return m_spans.empty(); }
    wxString operator[](std::size_t i) const { return platform::FromNarrow(Narrow(i)); }
    wxString front() const { return (*this)[0]; }
    wxString back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Line i's narrow form, good until the list changes.
    std::string_view Narrow(std::size_t i) const
    {
        const Span s = m_spans[i];
        return std::string_view(m_bytes.data() + s.at, s.size);
    }
    Views NarrowLines() const { return Views(*this); }
    // Every line widened, for the few callers that want a list of texts.
    StringList Strings() const { return StringList(begin(), end()); }

    void push_back(const wxString& line)
    {
        const std::size_t at = m_bytes.size();
        platform::AppendNarrow(m_bytes, line.ToStdWstring());
        m_spans.push_back(Placed(at));
    }
    // Appends a line given in its narrow form.
    void PushNarrow(std::string_view line) { m_spans.push_back(Put(line)); }
    void reserve(std::size_t lines) { m_spans.reserve(lines); }
    // Makes the bytes the list's buffer, with no lines: a reader that finds
    // its lines in them (HeldBytes) adds each with PushHeld, and a file read
    // whole is held once, not twice.
    void Hold(std::string bytes)
    {
        m_spans.clear();
        m_bytes = std::move(bytes);
        m_dead = m_bytes.size();
    }
    std::string_view HeldBytes() const { return m_bytes; }
    // Appends the line that lies at [at, at + size) of the held bytes.
    void PushHeld(std::size_t at, std::size_t size)
    {
        if (at + size > kMostBytes)
            throw std::length_error("NarrowList: too many bytes");
        m_spans.push_back(Span{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(size)});
        m_dead -= size;
    }
    // Room for this many more bytes of lines.
    void ReserveBytes(std::size_t bytes) { m_bytes.reserve(m_bytes.size() + bytes); }
    void clear()
    {
        m_bytes.clear();
        m_spans.clear();
        m_dead = 0;
    }

    // Replaces line i with the narrow text (which may be a line of this list).
    void Replace(std::size_t i, std::string_view line)
    {
        Span& s = m_spans[i];
        if (line.size() <= s.size) {
            std::memmove(m_bytes.data() + s.at, line.data(), line.size());
            m_dead += s.size - line.size();
            s.size = static_cast<std::uint32_t>(line.size());
        } else {
            const std::uint32_t was = s.size;
            const Span placed = Put(line);
            m_spans[i] = placed;
            m_dead += was;
        }
        CompactIfDead();
    }
    // Removes line i; the lines after it move up.
    void Erase(std::size_t i)
    {
        m_dead += m_spans[i].size;
        m_spans.erase(m_spans.begin() + static_cast<std::ptrdiff_t>(i));
        CompactIfDead();
    }
    // Removes the lines at the positions given (ascending, each once) in one
    // pass over the lines after the first of them.
    void EraseLines(const std::vector<std::size_t>& positions)
    {
        if (positions.empty())
            return;
        std::size_t write = positions.front();
        std::size_t next = 0;
        for (std::size_t read = write; read < m_spans.size(); ++read) {
            if (next < positions.size() && positions[next] == read) {
                ++next;
                m_dead += m_spans[read].size;
                continue;
            }
            m_spans[write++] = m_spans[read];
        }
        m_spans.resize(write);
        CompactIfDead();
    }
    // Moves the lines [first, last) into a list of their own; here they are
    // left empty. Whichever side holds fewer bytes is copied: a section that
    // is most of a file takes the file's buffer as it is.
    NarrowList TakeLines(std::size_t first, std::size_t last)
    {
        NarrowList out;
        std::size_t taken = 0;
        for (std::size_t i = first; i < last; ++i)
            taken += m_spans[i].size;
        const std::size_t live = m_bytes.size() - m_dead;
        if (taken > live / 2) {
            // The list keeps copies of its other lines; the taken lines stay
            // where they are, in the buffer that goes with them.
            out.m_bytes.swap(m_bytes);
            out.m_spans.assign(m_spans.begin() + static_cast<std::ptrdiff_t>(first),
                               m_spans.begin() + static_cast<std::ptrdiff_t>(last));
            out.m_dead = out.m_bytes.size() - taken;
            m_bytes.reserve(live - taken);
            for (std::size_t i = 0; i < m_spans.size(); ++i) {
                Span& s = m_spans[i];
                if (i >= first && i < last)
                    s = Span{0, 0};
                else
                    s = Span{Append(std::string_view(out.m_bytes.data() + s.at, s.size)), s.size};
            }
            m_dead = 0;
        } else {
            out.m_bytes.reserve(taken);
            out.m_spans.reserve(last - first);
            for (std::size_t i = first; i < last; ++i) {
                out.PushNarrow(Narrow(i));
                m_dead += m_spans[i].size;
                m_spans[i].size = 0;
            }
        }
        return out;
    }
    // Moves every line of `from` to the end of this list and leaves `from`
    // empty.
    void Append(NarrowList& from)
    {
        if (empty()) {
            swap(from);
        } else {
            reserve(size() + from.size());
            ReserveBytes(from.m_bytes.size() - from.m_dead);
            for (std::size_t i = 0; i < from.size(); ++i)
                PushNarrow(from.Narrow(i));
        }
        from.clear();
    }
    void swap(NarrowList& other) noexcept
    {
        m_bytes.swap(other.m_bytes);
        m_spans.swap(other.m_spans);
        std::swap(m_dead, other.m_dead);
    }

    bool operator==(const NarrowList& other) const
    {
        if (other.size() != size())
            return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (other.Narrow(i) != Narrow(i))
                return false;
        return true;
    }
    bool operator==(const StringList& other) const
    {
        if (other.size() != size())
            return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (platform::ToNarrow(other[i]) != Narrow(i))
                return false;
        return true;
    }

private:
    // Offsets and sizes of 32 bits: eight bytes a line. A list is never
    // near 4 GiB (a catalog file is at most 128 MiB).
    struct Span
    {
        std::uint32_t at;
        std::uint32_t size;
    };
    static constexpr std::size_t kMostBytes = UINT32_MAX;

    // The span of the bytes appended to the buffer since `at`.
    Span Placed(std::size_t at)
    {
        if (m_bytes.size() > kMostBytes)
            throw std::length_error("NarrowList: too many bytes");
        return Span{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(m_bytes.size() - at)};
    }
    // Appends the bytes (which may lie in the buffer itself: append copes).
    std::uint32_t Append(std::string_view bytes)
    {
        const std::size_t at = m_bytes.size();
        m_bytes.append(bytes.data(), bytes.size());
        return Placed(at).at;
    }
    Span Put(std::string_view line)
    {
        if (m_bytes.size() + line.size() > kMostBytes && m_dead > 0) {
            // Compacting would move the bytes the view may point at.
            const std::string copy(line);
            Compact();
            return Put(copy);
        }
        const std::size_t at = m_bytes.size();
        m_bytes.append(line.data(), line.size());
        return Placed(at);
    }
    void CompactIfDead()
    {
        if (m_dead > 4096 && m_dead > m_bytes.size() - m_dead)
            Compact();
    }
    void Compact()
    {
        std::string bytes;
        bytes.reserve(m_bytes.size() - m_dead);
        for (Span& s : m_spans) {
            const std::size_t at = bytes.size();
            bytes.append(m_bytes.data() + s.at, s.size);
            s.at = static_cast<std::uint32_t>(at);
        }
        m_bytes.swap(bytes);
        m_dead = 0;
    }
    template<class It>
    void Assign(It first, It last)
    {
        m_spans.reserve(static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first)
            push_back(*first);
    }

    std::string m_bytes;
    std::vector<Span> m_spans;
    std::size_t m_dead = 0;   // bytes of the buffer no line holds
};

namespace platform {
// Moves the lines of `from` to the end of `to` and leaves `from` empty, as
// AppendLines of StringList.h does for wide lists.
inline void AppendLines(NarrowList& to, NarrowList& from) { to.Append(from); }
}  // namespace platform

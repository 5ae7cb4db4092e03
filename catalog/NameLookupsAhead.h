#pragma once
// The name look-ups of a catalog file's items made ahead, on a worker
// thread, while the lines are added one by one into an empty catalog (a
// file read). Each item added looks up its label, or its path when it has
// none, among the lines added so far; the worker asks the same of each line
// read, among the lines read up to it. As long as every line added was the
// line read (with its line end), both lists are alike and so are the
// answers: Find gives the worker's answer then, and only to the question
// the worker asked. Anything else is left to the caller's own index.
//
// The texts of the lines read stay where and as they are while the object
// lives (the list added to may take a text over, and end it with the line
// end, past what was read); it stops and waits for its worker when it goes.
#include "platform/StringList.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace itemrec {

class NameLookupsAhead
{
public:
    // after: the place past which a name must stand in its line.
    NameLookupsAhead(const StringList& linesRead, int after);
    ~NameLookupsAhead();
    NameLookupsAhead(const NameLookupsAhead&) = delete;
    NameLookupsAhead& operator=(const NameLookupsAhead&) = delete;

    // NameLineIndex::Find over the lines added, when the worker has that
    // answer; waits for the worker to reach the last line added.
    std::optional<int> Find(const StringList& added, const wxString& category, const wxString& subcategory,
                            const wxString& name, int after);

private:
    void Run();

    // The question asked of a line (its first two fields and the name, as
    // places in the line) and its answer.
    struct Answer
    {
        std::uint32_t categoryEnd = 0, subcategoryEnd = 0, nameFrom = 0, nameLength = 0;
        int line = -1;
        bool asked = false;
    };
    // The texts of the lines read.
    std::vector<std::wstring_view> m_lines;
    const int m_after;
    std::vector<Answer> m_answers;
    // Lines whose answers are written; all of them once the worker ends.
    std::atomic<std::uint32_t> m_done{0};
    std::atomic<bool> m_stop{false};
    // Lines added that were found equal to the lines read; none answered
    // once one was not.
    std::size_t m_matched = 0;
    bool m_off = false;
    std::thread m_worker;
};

}  // namespace itemrec

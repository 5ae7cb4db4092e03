/*
 * Answers name look-ups on a worker thread before the caller asks them. The constructor takes
 * views of the lines and starts Run, which writes one Answer per line and publishes its progress
 * through m_done. Find, on the caller's thread, first checks that the added lines still equal the
 * lines read, then waits for the last one's answer. m_matched and m_off are left alone by Run, so
 * they need no lock.
 */
#include "catalog/NameLookupsAhead.h"

#include "catalog/ItemRecords.h"

#include <limits>
#include <string_view>
#include <system_error>

namespace itemrec {

namespace {
constexpr std::uint32_t kWakeEvery = 8;
}  // namespace

NameLookupsAhead::NameLookupsAhead(const StringList& linesRead, int after) : m_after(after)
{
    // Run and m_done count lines in 32 bits, so a longer list goes to the caller's index from the
    // start.
    if (linesRead.size() >= std::numeric_limits<std::uint32_t>::max()) {
        m_off = true;
        return;
    }
    m_lines.reserve(linesRead.size());
    for (const wxString& line : linesRead)
        m_lines.emplace_back(line.ToStdWstring());
    // Sized before the thread starts: the worker writes the elements in place while Find reads
    // others, so the vector must not grow later.
    m_answers.resize(m_lines.size());
    try {
        m_worker = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        m_off = true;  // without a thread the caller's index answers
    }
}

NameLookupsAhead::~NameLookupsAhead()
{
    m_stop = true;
    // Not joinable when the constructor gave up without a thread. A running one must be joined
    // before the members it uses go.
    if (m_worker.joinable())
        m_worker.join();
}

void NameLookupsAhead::Run()
{
    const auto count = static_cast<std::uint32_t>(m_lines.size());
    std::uint32_t i = 0;
    try {
        // Built inside the try, since an exception leaving a thread's function ends the program.
        NameLineIndex index(m_lines);
        for (; i < count && !m_stop.load(std::memory_order_relaxed); ++i) {
            // The fields as SplitItemLine gives them: the label between the
            // fifth TAB and the sixth, the path between the second and third.
            const std::wstring_view line = m_lines[i];
            size_t tabs[6];
            size_t found = 0;
            for (size_t from = 0; found < 6; ++found) {
                const size_t tab = line.find(L'\t', from);
                if (tab == std::wstring_view::npos)
                    break;
                tabs[found] = tab;
                from = tab + 1;
            }
            Answer& answer = m_answers[i];
            // With fewer than two TABs asked stays false, and Find leaves the line to the caller.
            if (found >= 2) {
                const size_t pathEnd = found > 2 ? tabs[2] : line.size();
                size_t nameFrom = found >= 5 ? tabs[4] + 1 : line.size();
                size_t nameEnd = found == 6 ? tabs[5] : line.size();
                // In "C\tS\tp.jpg\t\t\tLabel\tx" the TABs stand at 1, 3, 9, 10, 11 and 17, so the
                // name is 12 to 17, "Label". An empty or absent label makes both ends equal, and
                // the path, 4 to 9, is taken instead.
                if (nameFrom == nameEnd) {
                    nameFrom = tabs[1] + 1;
                    nameEnd = pathEnd;
                }
                answer.categoryEnd = static_cast<std::uint32_t>(tabs[0]);
                answer.subcategoryEnd = static_cast<std::uint32_t>(tabs[1]);
                answer.nameFrom = static_cast<std::uint32_t>(nameFrom);
                answer.nameLength = static_cast<std::uint32_t>(nameEnd - nameFrom);
                answer.line = index.Find(line.substr(0, tabs[0]), line.substr(tabs[0] + 1, tabs[1] - tabs[0] - 1),
                                         line.substr(nameFrom, nameEnd - nameFrom), m_after, i + 1);
                answer.asked = true;
            }
            // The release pairs with the acquire in Find: whoever sees i + 1 also sees the answer
            // written before it.
            m_done.store(i + 1, std::memory_order_release);
            // The adding is woken every few answers: once woken it has
            // several to take, and a wake-up for each answer cost both
            // threads a system call whenever the adding had caught up.
            if ((i + 1) % kWakeEvery == 0)
                m_done.notify_one();
        }
    } catch (...) {
        // Out of memory: the lines not answered are left to the caller.
        if (i < count)
            m_answers[i].asked = false;
    }
    // Stored after a stop or a failure too, or Find could wait for ever; unanswered lines are
    // known by asked being false.
    m_done.store(count, std::memory_order_release);
    m_done.notify_one();
}

std::optional<int> NameLookupsAhead::Find(const StringList& added, const wxString& category,
                                          const wxString& subcategory, const wxString& name, int after)
{
    const size_t count = added.size();
    if (m_off || after != m_after || count == 0)
        return std::nullopt;
    if (count > m_lines.size() || count < m_matched) {
        m_off = true;
        return std::nullopt;
    }
    for (; m_matched < count; ++m_matched) {
        const std::wstring& have = added[m_matched].ToStdWstring();
        const std::wstring_view read = m_lines[m_matched];
        // "ab" matches only "ab\n". The size test comes first, so back() is not called on an empty
        // text.
        if (have.size() != read.size() + 1 || have.back() != L'\n' || have.compare(0, read.size(), read) != 0) {
            m_off = true;
            return std::nullopt;
        }
    }
    const auto last = static_cast<std::uint32_t>(count - 1);
    // A wake-up only means that the count changed, so it is compared with last again.
    for (std::uint32_t done; (done = m_done.load(std::memory_order_acquire)) <= last;)
        m_done.wait(done, std::memory_order_acquire);
    const Answer& answer = m_answers[last];
    if (!answer.asked)
        return std::nullopt;
    const std::wstring_view line = m_lines[last];
    // Another question than the worker's is refused for this call alone; m_off stays as it is.
    if (line.substr(0, answer.categoryEnd) != category.ToStdWstring() ||
        line.substr(answer.categoryEnd + 1, answer.subcategoryEnd - answer.categoryEnd - 1) !=
            subcategory.ToStdWstring() ||
        line.substr(answer.nameFrom, answer.nameLength) != name.ToStdWstring())
        return std::nullopt;
    return answer.line;
}

}  // namespace itemrec

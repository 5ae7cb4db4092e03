#include "catalog/ContentHasher.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace catalog {

namespace {

constexpr std::uint64_t kOdd1 = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kOdd2 = 0xC2B2AE3D27D4EB4Full;

// Spreads every bit of the value over all bits of the result.
std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t Word(const unsigned char* bytes)
{
    std::uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

// One step of a lane: for a given word it maps lanes one to one, and for a
// given lane words one to one, so no two inputs of a step meet.
std::uint64_t Step(std::uint64_t lane, std::uint64_t word)
{
    lane += word * kOdd2;
    lane = (lane << 31) | (lane >> 33);
    return lane * kOdd1;
}

constexpr size_t kStepBytes = 32;

void RunLanes(std::array<std::uint64_t, 4>& lanes, const unsigned char* bytes, size_t size)
{
    std::uint64_t a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
    for (const unsigned char* end = bytes + size; bytes != end; bytes += kStepBytes) {
        a = Step(a, Word(bytes));
        b = Step(b, Word(bytes + 8));
        c = Step(c, Word(bytes + 16));
        d = Step(d, Word(bytes + 24));
    }
    lanes = {a, b, c, d};
}

std::uint64_t LanesValue(std::uint64_t h, const std::array<std::uint64_t, 4>& lanes)
{
    for (const std::uint64_t lane : lanes)
        h = Mix(h ^ Mix(lane)) * kOdd1;
    return h;
}

// Blocks handed to the workers at a time: enough bytes to be worth a wake-up.
constexpr size_t kJobBlocks = 16;

}  // namespace

// Whole blocks of held bytes, one after another, and where their values go;
// or a part of a check.
struct BlockJob
{
    const unsigned char* bytes = nullptr;
    size_t blocks = 0;
    std::array<std::uint64_t*, kJobBlocks> values{};
    ContentHasher::Check check = nullptr;
    const void* context = nullptr;
    size_t part = 0;
    ContentHasher* owner = nullptr;

    // False for a check that failed.
    bool Run() const
    {
        if (check)
            return check(context, part);
        for (size_t b = 0; b < blocks; ++b) {
            std::array<std::uint64_t, 4> lanes = ContentHasher::StartLanes();
            RunLanes(lanes, bytes + b * ContentHasher::kBlock, ContentHasher::kBlock);
            *values[b] = LanesValue(0, lanes);
        }
        return true;
    }
};

// A few threads for the whole program, started at the first hash that has
// blocks to spare and kept until the end: a thread started per hash would
// cost more than it saves. They allocate nothing; a waiting hasher runs
// queued blocks itself rather than sit idle.
class BlockWorkers
{
public:
    static BlockWorkers& Get()
    {
        static BlockWorkers workers;
        return workers;
    }

    ~BlockWorkers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_work.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    void Post(const std::vector<BlockJob>& jobs)
    {
        if (jobs.empty())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_threads.empty())
                Start();
            for (const BlockJob& job : jobs) {
                m_queue.push_back(job);
                ++job.owner->m_outstanding;
            }
        }
        if (jobs.size() > 1)
            m_work.notify_all();
        else
            m_work.notify_one();
    }

    // Returns once all work of `owner` is done.
    void Finish(ContentHasher& owner)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (owner.m_outstanding > 0) {
            if (m_next == m_queue.size()) {
                m_done.wait(lock);
                continue;
            }
            RunNext(lock);
        }
    }

private:
    BlockWorkers() = default;

    // Under the lock.
    void Start()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::min(3u, cores > 1 ? cores - 1 : 0u);
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this] { Work(); });
    }

    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_stop || m_next < m_queue.size(); });
            if (m_stop)
                return;
            RunNext(lock);
        }
    }

    // Under the lock, which is let go while the job runs.
    void RunNext(std::unique_lock<std::mutex>& lock)
    {
        const BlockJob job = Next();
        lock.unlock();
        const bool held = job.Run();
        lock.lock();
        Done(job, held);
    }

    // Under the lock. The queue's room is kept for the next hash, so that
    // a worker never frees.
    BlockJob Next()
    {
        const BlockJob job = m_queue[m_next++];
        if (m_next == m_queue.size()) {
            m_queue.clear();
            m_next = 0;
        }
        return job;
    }

    // Under the lock.
    void Done(const BlockJob& job, bool held)
    {
        job.owner->m_checkFailed |= !held;
        if (--job.owner->m_outstanding == 0)
            m_done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::vector<BlockJob> m_queue;
    size_t m_next = 0;
    std::vector<std::thread> m_threads;
    bool m_stop = false;
};

std::array<std::uint64_t, 4> ContentHasher::StartLanes()
{
    return {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
}

ContentHasher::~ContentHasher() { WaitForBlocks(); }

void ContentHasher::WaitForBlocks()
{
    if (m_passedWork)
        BlockWorkers::Get().Finish(*this);
}

void ContentHasher::AddSteps(const unsigned char* bytes, size_t size) { RunLanes(m_lanes, bytes, size); }

void ContentHasher::Add(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (!m_held.empty())
        PassHeld(false);
    AddNow(bytes);
}

void ContentHasher::AddHeld(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (m_held.data() + m_held.size() == bytes.data()) {
        m_held = std::string_view(m_held.data(), m_held.size() + bytes.size());
    } else {
        if (!m_held.empty())
            PassHeld(false);
        m_held = bytes;
    }
    // Many blocks at a time: each hand-over may wake the workers.
    if (m_held.size() >= (4 * kJobBlocks + 1) * kBlock)
        PassHeld(true);
}

void ContentHasher::AddCheck(Check check, const void* context, size_t parts)
{
    std::vector<BlockJob> jobs(parts);
    for (size_t part = 0; part < parts; ++part) {
        jobs[part].check = check;
        jobs[part].context = context;
        jobs[part].part = part;
        jobs[part].owner = this;
    }
    m_passedWork |= parts > 0;
    BlockWorkers::Get().Post(jobs);
}

void ContentHasher::PassHeld(bool keepTail)
{
    std::string_view held = m_held;
    m_held = {};
    if (m_blockFill > 0) {
        const size_t head = std::min(held.size(), kBlock - m_blockFill);
        AddNow(held.substr(0, head));
        held.remove_prefix(head);
    }
    std::vector<BlockJob> jobs;
    jobs.reserve(held.size() / (kJobBlocks * kBlock) + 1);
    while (held.size() >= kBlock) {
        BlockJob& job = jobs.emplace_back();
        job.bytes = reinterpret_cast<const unsigned char*>(held.data());
        job.blocks = std::min(kJobBlocks, held.size() / kBlock);
        job.owner = this;
        for (size_t b = 0; b < job.blocks; ++b) {
            m_blocks.push_back(0);
            job.values[b] = &m_blocks.back();
        }
        m_length += job.blocks * kBlock;
        held.remove_prefix(job.blocks * kBlock);
    }
    m_passedWork |= !jobs.empty();
    BlockWorkers::Get().Post(jobs);
    if (keepTail)
        m_held = held;
    else
        AddNow(held);
}

void ContentHasher::AddNow(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t size = text.size();
    m_length += size;
    while (size > 0) {
        // The bytes up to the end of the current block.
        size_t take = std::min(size, kBlock - m_blockFill);
        m_blockFill += take;
        size -= take;
        if (m_pendingSize > 0) {
            const size_t fill = std::min(take, kStep - m_pendingSize);
            std::memcpy(m_pending.data() + m_pendingSize, bytes, fill);
            m_pendingSize += fill;
            bytes += fill;
            take -= fill;
            if (m_pendingSize == kStep) {
                AddSteps(m_pending.data(), kStep);
                m_pendingSize = 0;
            }
        }
        // Whole steps straight from the bytes; the rest waits for more.
        const size_t whole = take - take % kStep;
        AddSteps(bytes, whole);
        std::memcpy(m_pending.data() + m_pendingSize, bytes + whole, take - whole);
        m_pendingSize += take - whole;
        bytes += take;
        if (m_blockFill == kBlock) {
            // A block ends on a step, so nothing is pending.
            m_blocks.push_back(LanesValue(0, m_lanes));
            m_lanes = StartLanes();
            m_blockFill = 0;
        }
    }
}

std::size_t ContentHasher::Value()
{
    if (!m_held.empty())
        PassHeld(false);
    WaitForBlocks();
    // The blocks chained in order: each step maps the chain one to one for a
    // given block value, and block values one to one for a given chain.
    std::uint64_t chain = kOdd2;
    for (const std::uint64_t block : m_blocks)
        chain = Mix(chain + block) * kOdd1;
    std::uint64_t h = Mix(Mix(m_length + kOdd1) ^ chain);
    h = LanesValue(h, m_lanes);
    // The bytes after the last whole step, zero-filled to a step; their
    // count is in the length.
    std::array<unsigned char, kStep> last{};
    std::memcpy(last.data(), m_pending.data(), m_pendingSize);
    for (size_t at = 0; at < kStep; at += 8)
        h = Step(h, Word(last.data() + at));
    return std::size_t(Mix(h));
}

std::size_t ContentHash(std::string_view bytes)
{
    ContentHasher hasher;
    hasher.Add(bytes);
    return hasher.Value();
}

}  // namespace catalog

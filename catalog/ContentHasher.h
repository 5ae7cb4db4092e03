#pragma once
// Hashes bytes handed in pieces: the same bytes give the same value however
// they are cut, so a writer can hash what it writes as it goes. The value
// lives only in memory (it tells whether a catalog changed since it was
// opened or saved, compared only with another value made here in the same
// run), so it is this program's own.
//
// The bytes fall into blocks of kBlock bytes at fixed places from the first
// byte. Each whole block is hashed on its own: four independent 64-bit lanes
// take 32 bytes a step. The blocks' values are chained in order, and the last,
// partial block and the length are mixed in at the end. Blocks do not depend
// on each other, so whole blocks of bytes that stay where they are until the
// value is taken (AddHeld: a catalog's record lines as a read left them) are
// hashed on a few worker threads while the writer goes on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

namespace catalog {

struct BlockJob;

class ContentHasher
{
public:
    static constexpr size_t kBlock = 16 * 1024;

    ContentHasher() = default;
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;
    // Waits for the blocks still being hashed elsewhere: they read bytes the
    // caller may free next.
    ~ContentHasher();

    void Add(std::string_view bytes);
    // As Add, for bytes that stay where they are, unchanged, until Value()
    // returns or the hasher goes.
    void AddHeld(std::string_view bytes);
    std::size_t Value();

    // Work run on the same threads as the blocks, beside them: parts 0 to
    // parts - 1 of `check`, each reading only what stays unchanged until
    // Value() returns. After Value(), ChecksHeld tells whether every part
    // answered true.
    using Check = bool (*)(const void* context, size_t part);
    void AddCheck(Check check, const void* context, size_t parts);
    bool ChecksHeld() const { return !m_checkFailed; }

private:
    static constexpr size_t kStep = 32;
    // Hands the whole blocks of the held bytes to the workers, keeping the
    // bytes after the last whole block back when `keepTail` (more bytes that
    // follow them in memory may come), else adding them now.
    void PassHeld(bool keepTail);
    // Adds bytes here, on this thread.
    void AddNow(std::string_view bytes);
    // Runs the lanes over whole steps of bytes (size a multiple of kStep).
    void AddSteps(const unsigned char* bytes, size_t size);
    // Waits until the blocks handed to workers are hashed.
    void WaitForBlocks();

    std::array<std::uint64_t, 4> m_lanes = StartLanes();
    std::array<unsigned char, kStep> m_pending{};   // the bytes after the last whole step
    size_t m_pendingSize = 0;
    size_t m_blockFill = 0;      // bytes of the current block taken so far
    std::uint64_t m_length = 0;  // bytes taken, held bytes kept back aside
    // The value of each whole block, in order; workers fill theirs in.
    std::deque<std::uint64_t> m_blocks;
    // Held bytes not taken yet: they go out in whole blocks.
    std::string_view m_held;
    // Whether any work went to the workers.
    bool m_passedWork = false;
    // Work handed to workers and not yet done, and whether a check failed
    // (both under the workers' lock).
    size_t m_outstanding = 0;
    bool m_checkFailed = false;

    static std::array<std::uint64_t, 4> StartLanes();
    friend struct BlockJob;
    friend class BlockWorkers;
};

// The hash of bytes held whole.
std::size_t ContentHash(std::string_view bytes);

}  // namespace catalog

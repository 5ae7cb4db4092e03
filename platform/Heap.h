#pragma once
// How the program's memory is handed out, set first thing in main() of each
// program, before any thread starts.
#include <malloc.h>

namespace platform {
// One heap for every thread: a worker's blocks come from it and go back to
// it. Left to itself the allocator gives a worker thread its own arena,
// which keeps megabytes resident after the thread's blocks are freed, out of
// reach of the rest of the program (the record index is built on a worker
// during every open).
inline void KeepOneHeap() { mallopt(M_ARENA_MAX, 1); }
}  // namespace platform

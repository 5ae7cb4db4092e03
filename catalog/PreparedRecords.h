#pragma once
// The property and settings records of a catalog file just read, their
// indexes (RecordList) built whole by the worker that read the file, while
// the open puts the file's items into the model and the tree; Take hands
// the lists over once the open has waited for that worker.
//
// The lists are built from the lines taken from the file and nothing else;
// what the build allocates comes from the program's one heap
// (platform/Heap.h), so what it frees goes back to the rest of the program.
// A build that fails is told where the open takes the records, as before
// the lists were built ahead.
#include "catalog/RecordList.h"
#include "platform/NarrowList.h"

#include <exception>

namespace catalog {

struct CatalogData;

class PreparedRecords
{
public:
    struct Lists
    {
        RecordList properties;
        RecordList settings;
    };

    // Takes the file's property and settings lines, which it leaves empty,
    // and builds their lists.
    explicit PreparedRecords(CatalogData& file);
    PreparedRecords(const PreparedRecords&) = delete;
    PreparedRecords& operator=(const PreparedRecords&) = delete;

    // Hands the lists over (once: later calls get empty lists). What the
    // build threw is thrown here.
    Lists Take();

private:
    Lists m_lists;
    std::exception_ptr m_failure;
};

}  // namespace catalog

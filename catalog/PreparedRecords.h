#pragma once
// The property and settings records of a catalog file just read, their
// indexes (RecordList) built whole on a worker thread while the open puts
// the file's items into the model and the tree; Take waits for it (it has
// mostly finished by then) and hands the lists over.
//
// The worker reads only the lines it was given and writes only the lists it
// builds; nothing else touches either until Take has waited for it, so no
// list is ever touched by two threads. What the worker allocates comes from
// the program's one heap (platform/Heap.h), so what it frees goes back to
// the rest of the program. The object waits for the worker when it goes, so
// an open that stops early leaves no thread behind. Without a thread to
// spare the lists are built at once, on the caller's thread.
#include "catalog/RecordList.h"
#include "platform/NarrowList.h"

#include <exception>
#include <thread>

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
    // and starts building their lists; here: builds them at once on the
    // caller's thread (a worker with nothing else to do: a thread of its own
    // would only be waited for).
    explicit PreparedRecords(CatalogData& file, bool here = false);
    ~PreparedRecords();
    PreparedRecords(const PreparedRecords&) = delete;
    PreparedRecords& operator=(const PreparedRecords&) = delete;

    // Waits for the worker and hands the lists over (once: later calls get
    // empty lists). What the worker threw is thrown here.
    Lists Take();

private:
    void Build();
    void Wait();

    NarrowList m_propertyLines;
    NarrowList m_settingsLines;
    Lists m_lists;
    std::exception_ptr m_failure;
    std::thread m_worker;
};

}  // namespace catalog

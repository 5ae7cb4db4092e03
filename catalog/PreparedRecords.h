#pragma once
// The property and settings records of a catalog file just read, their
// index (RecordList) begun on a worker thread while the open puts the file's
// items into the model and the tree: the worker counts the grams of the
// lines (RecordList::RestCount), the largest part of the index build, and
// Take builds the lists from that count.
//
// The worker allocates nothing: the arrays it counts into are made before it
// starts, on the caller's thread, so no memory of the catalog stays with a
// thread that has gone (its allocator's arena would keep it from the rest of
// the program). It reads only the lines it was given and writes only its
// counts; nothing else touches either until Take has waited for it. The
// object waits for the worker when it goes, so an open that stops early
// leaves no thread behind. Without a thread to spare the count is made at
// once, on the caller's thread.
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
    // and starts counting them.
    explicit PreparedRecords(CatalogData& file);
    ~PreparedRecords();
    PreparedRecords(const PreparedRecords&) = delete;
    PreparedRecords& operator=(const PreparedRecords&) = delete;

    // Waits for the worker and builds the lists (once: later calls get empty
    // lists). What the worker threw is thrown here.
    Lists Take();

private:
    void Count();
    void Wait();

    RecordList::RestCount m_properties;
    RecordList::RestCount m_settings;
    std::exception_ptr m_failure;
    std::thread m_worker;
};

}  // namespace catalog

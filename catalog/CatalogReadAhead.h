#pragma once
// A catalog file read on a worker thread while its open goes on. The item
// lines come first in the file and are handed over as soon as they are
// read, so the open can put them into the model and the tree while the rest
// of the file (most of its bytes: the record lists) is still being read.
// They are handed over only when the file is sure to be read as a catalog
// (one of them names an item); otherwise the open waits for the whole read,
// and a file that cannot be read still leaves the open catalog untouched.
//
// The worker touches only its own result until Finish has waited for it;
// the item lines it hands over it never touches again. For a plain open the
// property and settings records have their indexes built next
// (PreparedRecords), by the worker itself as soon as the read ends. The
// object waits for the worker when it goes, so an open that stops early
// leaves no thread behind. Without a thread to spare the file is read at
// once, on the caller's thread.
//
// While the worker reads the whole file, the caller, waiting for the item
// lines anyway, reads them itself from the file's first bytes
// (ReadItemSectionAhead); the worker takes them when the file's bytes begin
// as those did, and reads them itself otherwise (or when the caller is not
// done with them when the worker needs them, unless it is only decoding).
#include "catalog/CatalogFile.h"
#include "catalog/PreparedRecords.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace catalog {

class CatalogReadAhead
{
public:
    // Starts reading the file; prepareRecords: a plain open, whose records
    // replace the open ones.
    CatalogReadAhead(const wxString& nativePath, bool prepareRecords);
    ~CatalogReadAhead();
    CatalogReadAhead(const CatalogReadAhead&) = delete;
    CatalogReadAhead& operator=(const CatalogReadAhead&) = delete;

    // Waits until the item lines are read or the read has ended. The lines
    // of a file sure to be read as a catalog, to be taken by the caller;
    // null when the open must wait for Finish (the lines are then in its
    // result).
    StringList* ItemLines();
    // Waits for the whole read and gives its result (as ReadCatalogFile);
    // the item lines handed over before are not in it. What the worker
    // threw is thrown here.
    ReadResult Finish(wxString& reason);
    // The records of a plain open read well, their indexes being built;
    // null otherwise. Valid after Finish.
    PreparedRecords* Records() { return m_records ? &*m_records : nullptr; }

private:
    void Read(const wxString& nativePath, bool prepareRecords);
    void Tell(bool early);
    // The caller's read of the item lines.
    void ReadItemsAhead();
    // Where that read is: open to the worker, decoding the lines it read
    // (the worker waits for it), done, or refused by the worker.
    enum class Ahead
    {
        Reading,
        Decoding,
        Ready,
        Refused,
    };

    wxString m_path;
    Ahead m_ahead = Ahead::Reading;
    ItemSectionAhead m_aheadItems;

    std::mutex m_mutex;
    std::condition_variable m_told;
    bool m_toldItems = false;
    bool m_early = false;
    StringList m_items;
    ReadResult m_result;
    wxString m_reason;
    std::optional<PreparedRecords> m_records;
    std::exception_ptr m_failure;
    std::thread m_worker;
};

}  // namespace catalog

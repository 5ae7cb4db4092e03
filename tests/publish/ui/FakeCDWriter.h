/*
 * Stands in for a disc writer by turning setters and actions into lines of text in calls, such as
 * "SelectDrive 0", while plain queries such as GetDriveCount leave no line. StartWrite sets
 * running, and the write then goes on until an event queued by Finish or CancelWrite is delivered.
 * Events wait in a queue that DeliverEvents empties into the listener, so a test decides when the
 * code under test hears of them. The added files and directories are kept as a plain list that the
 * removing and counting calls work on.
 */
#pragma once
// A CD writer that writes nothing: it notes every call, answers as the test
// sets it up, and sends the events the test fires, through DeliverEvents as
// the real writer does.
#include "platform/CDWriterXP.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class FakeCDWriter : public CCDWriterXP
{
public:
    // The defaults describe a drive that can be selected but reports speed 0 and no burn-proof
    // support.
    struct Drive
    {
        wxString letter, vendor, product;
        int maxSpeed = 0;
        bool burnProof = false;
        bool selectable = true;
    };
    std::vector<Drive> drives{{"/dev/sr0", "VENDOR", "Recorder 52", 16, true, true}};
    bool mediaReady = true;
    // Set to false, this makes StartWrite fail and leaves running false.
    bool startResult = true;
    // The volume name as the writer keeps it (by default as it is given).
    std::function<wxString(const wxString&)> keepVolume = [](const wxString& name) { return name; };

    std::vector<std::string> calls;
    std::vector<std::pair<wxString, wxString>> files;   // (image path, source) now in the image
    bool running = false;

    // Queues an event for the next DeliverEvents.
    void Fire(std::function<void(CDWriterEvents&)> event) { m_queue.push_back(std::move(event)); }
    // Ends the write with the given last event.
    void Finish(std::function<void(CDWriterEvents&)> last)
    {
        // running is cleared before the last event goes out, so a listener that looks at the
        // writer from its handler finds the write over, and the same DeliverEvents call can return
        // false.
        Fire([this, last](CDWriterEvents& e) {
            running = false;
            last(e);
        });
    }
    // Compares the whole text, value included: after SelectDrive(0), "SelectDrive 0" is counted
    // and "SelectDrive" is not.
    size_t Count(const std::string& call) const
    {
        size_t n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }
    // The calls from the first one that starts with prefix.
    std::vector<std::string> CallsFrom(const std::string& prefix) const
    {
        // rfind with position 0 tests the start of the text alone. With the calls "SetJoliet 1",
        // "StartWrite", "EjectDisc", the prefix "Start" gives the last two; with no match the
        // result is empty.
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(prefix, 0) == 0)
                return std::vector<std::string>(calls.begin() + long(i), calls.end());
        return {};
    }

    void SetListener(CDWriterEvents* listener) override { m_listener = listener; }
    bool DeliverEvents() override
    {
        // Each event is taken off the queue before it runs, so its handler may fire another one,
        // which is then delivered in this same call.
        while (!m_queue.empty()) {
            auto event = std::move(m_queue.front());
            m_queue.pop_front();
            // With no listener the event still runs, against a plain CDWriterEvents, so a Finish
            // clears running all the same.
            CDWriterEvents nobody;
            event(m_listener ? *m_listener : nobody);
        }
        return running;
    }

    void SetTestWrite(bool on) override { Note("SetTestWrite", on); m_testWrite = on; }
    bool GetTestWrite() const override { return m_testWrite; }
    void SetCacheImage(bool on) override { Note("SetCacheImage", on); }
    void SetFinalizeDisc(bool on) override { Note("SetFinalizeDisc", on); }
    void SetWriteFlag5(bool on) override { Note("SetWriteFlag5", on); }
    void SetWriteValue7(long value) override { Note("SetWriteValue7", value); }
    void SetJoliet(bool on) override { Note("SetJoliet", on); }
    void SetVolumeName(const wxString& name) override
    {
        // The note has the name as given, while GetVolumeName returns what keepVolume made of it.
        // A test can thus play a writer that alters names.
        calls.push_back("SetVolumeName " + std::string(name.utf8_str()));
        m_volume = keepVolume(name);
    }
    wxString GetVolumeName() const override { return m_volume; }
    bool SetBurnProof(bool on) override
    {
        Note("SetBurnProof", on);
        return true;
    }

    int GetDriveCount() override { return int(drives.size()); }
    // at() throws for an index outside the list; a negative one turns into a huge size_t and
    // throws too.
    wxString GetDriveLetter(int d) override { return drives.at(size_t(d)).letter; }
    wxString GetDriveVendor(int d) override { return drives.at(size_t(d)).vendor; }
    wxString GetDriveProduct(int d) override { return drives.at(size_t(d)).product; }
    bool SelectDrive(int d) override
    {
        Note("SelectDrive", d);
        // The number is kept even when the answer is false, so the speed and burn-proof queries
        // then speak of that drive, or give 0 and false if it does not exist.
        m_selected = d;
        return d >= 0 && d < int(drives.size()) && drives[size_t(d)].selectable;
    }
    bool EjectDisc() override
    {
        calls.push_back("EjectDisc");
        return true;
    }
    bool CloseTray() override
    {
        calls.push_back("CloseTray");
        return true;
    }
    bool IsMediaReady() override
    {
        calls.push_back("IsMediaReady");
        return mediaReady;
    }
    bool SetWriteSpeed(int speed) override
    {
        Note("SetWriteSpeed", speed);
        return true;
    }
    int GetMaxWriteSpeed() override { return Selected() ? Selected()->maxSpeed : 0; }
    bool IsBurnProofSupported() override { return Selected() && Selected()->burnProof; }

    bool StartWrite() override
    {
        calls.push_back("StartWrite");
        running = startResult;
        return startResult;
    }
    void CancelWrite() override
    {
        calls.push_back("CancelWrite");
        // The cancel takes effect with the next DeliverEvents; until then running stays true. With
        // no write under way the call is just noted.
        if (running)
            Finish([](CDWriterEvents& e) { e.WriteCancelled(); });
    }

    bool AddFile(const wxString& imagePath, const wxString& sourcePath) override
    {
        calls.push_back("AddFile " + std::string(imagePath.utf8_str()));
        files.emplace_back(imagePath, sourcePath);
        return true;
    }
    bool AddDirectory(const wxString& imagePath, const wxString& sourcePattern) override
    {
        calls.push_back("AddDirectory " + std::string(imagePath.utf8_str()) + " " +
                        std::string(sourcePattern.utf8_str()));
        // The pattern is kept as one entry and not expanded, so a directory adds 1 to
        // GetFileCount.
        files.emplace_back(imagePath, sourcePattern);
        return true;
    }
    bool RemoveItem(const wxString& imagePath) override
    {
        calls.push_back("RemoveItem " + std::string(imagePath.utf8_str()));
        for (auto it = files.begin(); it != files.end(); ++it)
            if (it->first == imagePath) {
                // erase makes the iterator invalid, so the search ends here, with the first entry
                // of that path removed.
                files.erase(it);
                return true;
            }
        return false;
    }
    void ClearAllItems() override
    {
        calls.push_back("ClearAllItems");
        files.clear();
        // This event skips the queue: the listener gets it during the call, when files is already
        // empty.
        if (m_listener)
            m_listener->ImageReset();
    }
    bool ListDirectory(const wxString& folder) override
    {
        calls.push_back("ListDirectory " + std::string(folder.utf8_str()));
        return true;
    }
    int64_t GetImageSize() override { return 0; }
    long QueryImageSize(int64_t, long) override { return 0; }
    long GetFileCount() override { return long(files.size()); }
    long GetDirectoryCount() override { return 0; }

private:
    template<class T>
    void Note(const char* name, T value)
    {
        // A bool is written as 1 or 0, so the note for SetJoliet(true) reads "SetJoliet 1".
        calls.push_back(std::string(name) + " " + std::to_string(value));
    }
    const Drive* Selected() const
    {
        // The pointer leads into drives and holds until that list is changed. It is null before
        // the first SelectDrive, as m_selected starts at -1.
        return m_selected >= 0 && m_selected < int(drives.size()) ? &drives[size_t(m_selected)] : nullptr;
    }

    CDWriterEvents* m_listener = nullptr;
    std::deque<std::function<void(CDWriterEvents&)>> m_queue;
    bool m_testWrite = false;
    wxString m_volume;
    int m_selected = -1;
};

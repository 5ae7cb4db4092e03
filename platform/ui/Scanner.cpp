/*
 * Scans pages through SANE and saves them as BMP files. A Scanner object opens the SANE session in
 * its constructor and ends it in its destructor, and g_sessions keeps a second object from
 * starting another meanwhile. Devices and Sources list what can be chosen; Acquire then opens the
 * device, sets the source and loops over pages. Each page's frames are read whole into bytes,
 * merged into RGB by PageBuffer and saved under a path the caller supplies. Acquire returns the
 * number of pages written, with m_lastError telling why it stopped early.
 */
#include "platform/ui/Scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <wx/image.h>
#include <wx/log.h>

#include <cstring>

namespace platform {

namespace {
// Holds 0 or 1: sane_init and sane_exit act on the whole process, so one session at a time is
// allowed.
int g_sessions = 0;

wxString StatusText(SANE_Status status)
{
    return wxString::FromUTF8(sane_strstatus(status));
}

// Closes a device handle when it goes out of scope.
struct DeviceHandle
{
    SANE_Handle h = nullptr;
    ~DeviceHandle()
    {
        // Runs on each return path of the method that opened the device, and so before the
        // Scanner's destructor calls sane_exit.
        if (h)
            sane_close(h);
    }
};

// Gives the option's index, or -1 when the device lacks it or the count cannot be read. Option 0
// holds the number of options, itself included, so the search starts at 1.
int FindOption(SANE_Handle h, const char* name)
{
    SANE_Int count = 0;
    if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return -1;
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (d && d->name && std::strcmp(d->name, name) == 0)
            return i;
    }
    return -1;
}

// One page's samples gathered frame by frame, then turned into RGB.
class PageBuffer
{
public:
    // The first frame fixes the page size and starts it white. Later frames of a three-pass page
    // each fill one colour channel, over the area both sizes share.
    bool AddFrame(const SANE_Parameters& p, const std::vector<unsigned char>& bytes)
    {
        // The line count may be unknown before the scan ends, and is then worked out from the
        // data: 100500 bytes at 1000 per line give 100 lines.
        const int lines = p.lines > 0 ? p.lines
                                      : static_cast<int>(bytes.size() / std::max(1, p.bytes_per_line));
        if (p.pixels_per_line <= 0 || lines <= 0)
            return false;
        if (m_rgb.empty()) {
            m_width = p.pixels_per_line;
            m_height = lines;
            m_rgb.assign(static_cast<size_t>(m_width) * m_height * 3, 255);
        }
        const int width = std::min(m_width, p.pixels_per_line);
        const int height = std::min(m_height, lines);
        for (int y = 0; y < height; ++y) {
            const size_t lineStart = static_cast<size_t>(y) * p.bytes_per_line;
            // When the data ends early, the remaining lines keep what they had, which is white in
            // a first frame.
            if (lineStart + p.bytes_per_line > bytes.size())
                break;
            const unsigned char* line = bytes.data() + lineStart;
            for (int x = 0; x < width; ++x) {
                unsigned char* out = &m_rgb[(static_cast<size_t>(y) * m_width + x) * 3];
                switch (p.format) {
                case SANE_FRAME_GRAY: {
                    const unsigned char v = Sample(line, x, p.depth, true);
                    out[0] = out[1] = out[2] = v;
                    break;
                }
                case SANE_FRAME_RGB:
                    // The three colours of a pixel lie side by side: green of pixel 2 is sample 2
                    // * 3 + 1 = 7.
                    for (int c = 0; c < 3; ++c)
                        out[c] = Sample(line, x * 3 + c, p.depth, false);
                    break;
                case SANE_FRAME_RED: out[0] = Sample(line, x, p.depth, false); break;
                case SANE_FRAME_GREEN: out[1] = Sample(line, x, p.depth, false); break;
                case SANE_FRAME_BLUE: out[2] = Sample(line, x, p.depth, false); break;
                default: return false;
                }
            }
        }
        return true;
    }

    bool Save(const wxString& path) const
    {
        if (m_rgb.empty())
            return false;
        wxImage image(m_width, m_height, false);
        // m_rgb has the layout of wxImage's own data, three bytes per pixel without padding, so
        // one copy is enough.
        std::memcpy(image.GetData(), m_rgb.data(), m_rgb.size());
        return image.SaveFile(path, wxBITMAP_TYPE_BMP);
    }

private:
    // Sample number i of a line, scaled to 8 bits. For one-bit gray a set bit
    // is black; in the other one-bit frames it is full intensity.
    static unsigned char Sample(const unsigned char* line, int i, int depth, bool grayLineart)
    {
        if (depth == 1) {
            // The leftmost pixel is the highest bit: sample 10 is in byte 1, shifted right by 5.
            const bool set = (line[i / 8] >> (7 - i % 8)) & 1;
            return (set != grayLineart) ? 255 : 0;
        }
        if (depth == 16) {
            uint16_t v;
            // Samples of 16 bits come in the machine's byte order. The copy avoids a misaligned
            // read, and the high byte is kept: 0xABCD becomes 0xAB.
            std::memcpy(&v, line + i * 2, 2);
            return static_cast<unsigned char>(v >> 8);
        }
        return line[i];
    }

    int m_width = 0, m_height = 0;
    std::vector<unsigned char> m_rgb;
};
}

wxString ScanDevice::Label() const
{
    wxString label = name;
    // Strip removes the blank left over when vendor or model is empty; with both empty the label
    // is the name alone.
    const wxString what = (vendor + " " + model).Strip(wxString::both);
    if (!what.empty())
        label += " (" + what + ")";
    return label;
}

Scanner::Scanner()
{
    // The refused object stays uninitialised: its lists are empty, Acquire returns 0 and its
    // destructor leaves the running session alone.
    if (g_sessions > 0) {
        m_lastError = "The scanner is busy.";
        return;
    }
    SANE_Int version = 0;
    const SANE_Status status = sane_init(&version, nullptr);
    if (status != SANE_STATUS_GOOD) {
        m_lastError = StatusText(status);
        return;
    }
    m_bInitialised = true;
    ++g_sessions;
}

Scanner::~Scanner()
{
    if (m_bInitialised) {
        sane_exit();
        --g_sessions;
    }
}

bool Scanner::IsFeederSource(const wxString& source)
{
    // Matches part of the name in either case: "ADF Duplex" is a feeder, "Flatbed" is not. Acquire
    // uses this to choose its page limit.
    const wxString s = source.Lower();
    return s.Contains("feeder") || s.Contains("adf");
}

std::vector<ScanDevice> Scanner::Devices()
{
    std::vector<ScanDevice> devices;
    if (!m_bInitialised)
        return devices;
    const SANE_Device** list = nullptr;
    // SANE_TRUE asks for devices attached to this machine only. The list belongs to SANE, so its
    // strings are copied.
    const SANE_Status status = sane_get_devices(&list, SANE_TRUE);
    if (status != SANE_STATUS_GOOD || !list) {
        m_lastError = StatusText(status);
        return devices;
    }
    for (int i = 0; list[i]; ++i) {
        ScanDevice d;
        d.name = wxString::FromUTF8(list[i]->name);
        d.vendor = wxString::FromUTF8(list[i]->vendor ? list[i]->vendor : "");
        d.model = wxString::FromUTF8(list[i]->model ? list[i]->model : "");
        devices.push_back(d);
    }
    return devices;
}

StringList Scanner::Sources(const wxString& device)
{
    StringList sources;
    if (!m_bInitialised)
        return sources;
    DeviceHandle dev;
    if (sane_open(device.utf8_str(), &dev.h) != SANE_STATUS_GOOD)
        return sources;
    const int opt = FindOption(dev.h, SANE_NAME_SCAN_SOURCE);
    if (opt < 0)
        return sources;
    const SANE_Option_Descriptor* d = sane_get_option_descriptor(dev.h, opt);
    // Only a list of strings offers names to choose from; it ends with a null pointer. Failures
    // also give an empty list, without setting m_lastError.
    if (d->type == SANE_TYPE_STRING && d->constraint_type == SANE_CONSTRAINT_STRING_LIST)
        for (const SANE_String_Const* s = d->constraint.string_list; *s; ++s)
            sources.push_back(wxString::FromUTF8(*s));
    return sources;
}

int Scanner::Acquire(const wxString& device, const wxString& source, int maxPages,
                     const PagePathFn& pagePath, const PageDoneFn& pageDone)
{
    m_lastError.clear();
    if (!m_bInitialised) {
        if (m_lastError.empty())
            m_lastError = "SANE is not available.";
        return 0;
    }
    DeviceHandle dev;
    SANE_Status status = sane_open(device.utf8_str(), &dev.h);
    if (status != SANE_STATUS_GOOD) {
        m_lastError = StatusText(status);
        return 0;
    }
    if (!source.empty()) {
        const int opt = FindOption(dev.h, SANE_NAME_SCAN_SOURCE);
        // A device without a source option is scanned with its own default.
        if (opt >= 0) {
            const SANE_Option_Descriptor* d = sane_get_option_descriptor(dev.h, opt);
            // SANE may use the option's full declared size, so the buffer is at least that large.
            // The zero fill and the length - 1 below keep the string terminated.
            std::vector<char> value(std::max<size_t>(d->size, source.utf8_str().length() + 1), 0);
            std::strncpy(value.data(), source.utf8_str(), value.size() - 1);
            status = sane_control_option(dev.h, opt, SANE_ACTION_SET_VALUE, value.data(), nullptr);
            if (status != SANE_STATUS_GOOD) {
                m_lastError = StatusText(status);
                return 0;
            }
        }
    }

    // A positive maxPages is taken as it is. Otherwise a feeder gets -1, which means until it is
    // empty, and any other source gets one page.
    const int limit = maxPages > 0 ? maxPages : (IsFeederSource(source) ? -1 : 1);
    int written = 0;
    while (limit < 0 || written < limit) {
        status = sane_start(dev.h);
        // Leaves m_lastError empty even on the first page, so an empty feeder returns 0 without an
        // error.
        if (status == SANE_STATUS_NO_DOCS)
            break; // the feeder is empty: the normal end
        if (status != SANE_STATUS_GOOD) {
            m_lastError = StatusText(status);
            break;
        }
        PageBuffer page;
        bool lastFrame = false;
        bool ok = true;
        while (ok && !lastFrame) {
            SANE_Parameters p;
            // Asked after sane_start, since the values are only estimates before it, and again for
            // each frame because the format changes between passes.
            status = sane_get_parameters(dev.h, &p);
            if (status != SANE_STATUS_GOOD) {
                m_lastError = StatusText(status);
                ok = false;
                break;
            }
            std::vector<unsigned char> bytes;
            if (p.lines > 0 && p.bytes_per_line > 0)
                bytes.reserve(static_cast<size_t>(p.lines) * p.bytes_per_line);
            unsigned char chunk[32768];
            for (;;) {
                SANE_Int len = 0;
                // A read may return fewer bytes than asked for; the frame is complete only at
                // SANE_STATUS_EOF.
                status = sane_read(dev.h, chunk, sizeof chunk, &len);
                if (status == SANE_STATUS_EOF)
                    break;
                if (status != SANE_STATUS_GOOD) {
                    m_lastError = StatusText(status);
                    ok = false;
                    break;
                }
                bytes.insert(bytes.end(), chunk, chunk + len);
            }
            if (ok && !page.AddFrame(p, bytes)) {
                m_lastError = "The scanner delivered a page in a form that cannot be read.";
                ok = false;
            }
            lastFrame = p.last_frame;
            if (ok && !lastFrame) {
                status = sane_start(dev.h); // next frame of a three-pass page
                if (status != SANE_STATUS_GOOD) {
                    m_lastError = StatusText(status);
                    ok = false;
                }
            }
        }
        // Drops the unfinished page; pages saved before it remain and are counted.
        if (!ok)
            break;
        // Asked for only once the page is complete, so a failed scan uses up no name. An empty
        // path ends the job without an error, and this page is not saved.
        const wxString path = pagePath ? pagePath() : wxString();
        if (path.empty())
            break;
        if (!page.Save(path)) {
            m_lastError = "Could not write " + path;
            break;
        }
        ++written;
        if (pageDone)
            pageDone(path);
    }
    // Ends the scan before dev closes the handle. The breaks in the loop lead here; the earlier
    // returns happen before a scan has started.
    sane_cancel(dev.h);
    if (!m_lastError.empty())
        wxLogDebug("Scanner %s: %s", device, m_lastError);
    return written;
}

}

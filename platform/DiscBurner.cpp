/*
 * Finds recorder drives and writes one data track to a drive, or to a file standing in for one. A
 * drive must be grabbed before the speed, media and write calls have an effect. Start then hands
 * the stream to the library's thread, and the owner repeats Poll until running is false and asks
 * WroteWell. The drive and the disc model of the write are held as untyped pointers, which Release
 * gives back together.
 */
#include "platform/DiscBurner.h"

#include <libburn.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

using namespace burn;

namespace platform {

namespace {

// One CD speed unit in the library's kB/s.
constexpr double kCdSpeedUnit = 176.4;

void InitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        burn_initialize();
        burn_msgs_set_severities(const_cast<char*>("NEVER"), const_cast<char*>("NEVER"),
                                 const_cast<char*>("disc writer: "));
        // Signals keep the reactions the program gave them.
        burn_set_signal_handling(nullptr, nullptr, 1);
    });
}

burn_drive_info* Infos(void* p) { return static_cast<burn_drive_info*>(p); }
burn_drive* Drive(void* p) { return static_cast<burn_drive*>(p); }

wxString Trimmed(const char* text)
{
    return wxString::FromUTF8(text).Trim().Trim(false);
}

}

std::vector<DiscBurner::DriveInfo> DiscBurner::ScanDrives()
{
    InitLibrary();
    std::vector<DriveInfo> drives;
    burn_drive_info* infos = nullptr;
    unsigned int count = 0;
    int rc;
    // The scan runs in the background and returns 0 while it is under way, so it is asked again
    // every 10 ms until it ends or fails.
    while ((rc = burn_drive_scan(&infos, &count)) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (rc < 0)
        return drives;
    for (unsigned int i = 0; i < count; ++i) {
        char address[BURN_DRIVE_ADR_LEN] = {};
        if (burn_drive_d_get_adr(infos[i].drive, address) <= 0)
            continue;
        if (!infos[i].write_cdr && !infos[i].write_cdrw && !infos[i].write_dvdr)
            continue;
        drives.push_back({wxString::FromUTF8(address), Trimmed(infos[i].vendor), Trimmed(infos[i].product)});
    }
    burn_drive_info_free(infos);
    return drives;
}

DiscBurner::DiscBurner()
{
    InitLibrary();
}

DiscBurner::~DiscBurner()
{
    // The library's thread uses the drive and the stream during a write, so the write is cancelled
    // and waited for before Release frees them.
    if (m_started && Poll().running) {
        burn_drive_cancel(Drive(m_drive));
        while (Poll().running)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Release();
}

bool DiscBurner::Grab(const wxString& address, bool loadTray)
{
    Release();
    burn_drive_info* infos = nullptr;
    wxCharBuffer adr = address.utf8_str();
    if (burn_drive_scan_and_grab(&infos, adr.data(), loadTray ? 1 : 0) != 1) {
        if (infos)
            burn_drive_info_free(infos);
        return false;
    }
    m_infos = infos;
    m_drive = infos[0].drive;
    return true;
}

void DiscBurner::FreeDisc()
{
    if (m_track)
        burn_track_free(static_cast<burn_track*>(m_track));
    if (m_session)
        burn_session_free(static_cast<burn_session*>(m_session));
    if (m_disc)
        burn_disc_free(static_cast<burn_disc*>(m_disc));
    m_track = m_session = m_disc = nullptr;
}

void DiscBurner::Release(bool eject)
{
    // Expects that no write is running; just the destructor waits for one. The drive is released
    // before the info array it came from is freed.
    FreeDisc();
    if (m_drive)
        burn_drive_release(Drive(m_drive), eject ? 1 : 0);
    if (m_infos)
        burn_drive_info_free(Infos(m_infos));
    m_drive = nullptr;
    m_infos = nullptr;
    m_started = false;
}

int DiscBurner::MaxWriteSpeed()
{
    if (!m_drive)
        return 0;
    const int kbs = burn_drive_get_write_speed(Drive(m_drive));
    // Rounded to the nearest unit: 8467 / 176.4 is 47.999 and gives 48, where cutting off would
    // give 47.
    return kbs > 0 ? int(std::lround(kbs / kCdSpeedUnit)) : 0;
}

void DiscBurner::SetWriteSpeed(int times)
{
    // Rounded up so that the drive is not asked for less than the wanted speed: 4 x 176.4 = 705.6
    // becomes 706. The library takes 0 as the fastest speed.
    if (m_drive)
        burn_drive_set_speed(Drive(m_drive), 0, times > 0 ? int(std::ceil(times * kCdSpeedUnit)) : 0);
}

bool DiscBurner::IsMediaReady()
{
    if (!m_drive)
        return false;
    // A role other than 1 is no real recorder but a file, which needs no blank disc.
    if (burn_drive_get_drive_role(Drive(m_drive)) != 1)
        return true;
    const burn_disc_status status = burn_disc_get_status(Drive(m_drive));
    return status == BURN_DISC_BLANK || status == BURN_DISC_APPENDABLE;
}

bool DiscBurner::IsBurnProofSupported()
{
    if (!m_drive || burn_drive_get_drive_role(Drive(m_drive)) != 1)
        return false;
    burn_write_opts* opts = burn_write_opts_new(Drive(m_drive));
    const bool supported = burn_write_opts_set_underrun_proof(opts, 1) == 1;
    burn_write_opts_free(opts);
    return supported;
}

bool DiscBurner::Start(::burn_source* source, const WriteOptions& options, wxString& error)
{
    if (!m_drive) {
        error = "no drive";
        return false;
    }
    FreeDisc();
    // The library's header declares its types inside namespace burn, so the global burn_source has
    // to be cast.
    auto* src = reinterpret_cast<burn::burn_source*>(source);
    burn_disc* disc = burn_disc_create();
    burn_session* session = burn_session_create();
    burn_disc_add_session(disc, session, BURN_POS_END);
    burn_track* track = burn_track_create();
    burn_track_define_data(track, 0, 0, 1, BURN_MODE1);
    // The track takes its own reference to the stream; the caller keeps its own and gives it back
    // with FreeSource.
    bool ok = burn_track_set_source(track, src) == BURN_SOURCE_OK;
    burn_session_add_track(session, track, BURN_POS_END);

    burn_write_opts* opts = burn_write_opts_new(Drive(m_drive));
    burn_write_opts_set_perform_opc(opts, 0);
    burn_write_opts_set_simulate(opts, options.simulate ? 1 : 0);
    burn_write_opts_set_underrun_proof(opts, options.underrunProof ? 1 : 0);
    // A file has no sessions to keep open.
    const bool isFile = burn_drive_get_drive_role(Drive(m_drive)) != 1;
    burn_write_opts_set_multi(opts, options.keepOpen && !isFile ? 1 : 0);
    char reasons[BURN_REASONS_LEN] = {};
    // Picks a write mode that suits the drive, the medium and the options above, so it must follow
    // them. When none fits, reasons holds the explanation.
    if (ok && burn_write_opts_auto_write_type(opts, disc, reasons, 0) == BURN_WRITE_NONE) {
        error = wxString::FromUTF8(reasons);
        ok = false;
    }
    if (ok) {
        burn_disc_write(opts, disc);
        m_started = true;
        // The library has begun when the drive leaves its start-up state.
        while (burn_drive_get_status(Drive(m_drive), nullptr) == BURN_DRIVE_SPAWNING)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    burn_write_opts_free(opts);
    m_disc = disc;
    m_session = session;
    m_track = track;
    if (!ok)
        FreeDisc();
    return ok;
}

DiscBurner::Progress DiscBurner::Poll()
{
    Progress progress;
    if (!m_drive)
        return progress;
    burn_progress p{};
    progress.running = burn_drive_get_status(Drive(m_drive), &p) != BURN_DRIVE_IDLE;
    progress.bytes = int64_t(p.sector) * 2048;
    // The fill level is what is not free: a capacity of 1000 with 250 available gives 75. The test
    // avoids a division by zero, and the 64-bit product cannot overflow.
    if (p.buffer_capacity > 0)
        progress.bufferPercent =
            int((uint64_t(p.buffer_capacity - p.buffer_available) * 100) / p.buffer_capacity);
    return progress;
}

bool DiscBurner::WroteWell()
{
    // Ask once Poll reports the write over and before Release; without a drive the answer is
    // false.
    return m_drive && burn_drive_wrote_well(Drive(m_drive)) == 1;
}

void DiscBurner::FreeSource(::burn_source* source)
{
    if (source)
        burn_source_free(reinterpret_cast<burn::burn_source*>(source));
}

}

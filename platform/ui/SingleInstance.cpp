#include "platform/ui/SingleInstance.h"
#include "platform/TempFolder.h"

#include <wx/filename.h>
#include <wx/snglinst.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <glib-unix.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

const char kRequest[] = "raise\n";
const char kAnswer[] = "ok\n";
// A later start waits this long for the first process to answer; the first
// answers from its event loop, which a modal dialog keeps running.
constexpr int kAnswerWaitMs = 5000;

// Creates the folder owner-only, or accepts an existing one only when it is
// a real folder of this user that nobody else can enter.
bool PrivateFolder(const wxString& path)
{
    const wxCharBuffer p = path.fn_str();
    if (mkdir(p, 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    if (lstat(p, &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

bool FillAddress(const wxString& path, sockaddr_un& addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const wxCharBuffer p = path.fn_str();
    if (std::strlen(p) >= sizeof addr.sun_path)
        return false;
    std::strcpy(addr.sun_path, p);
    return true;
}

// Reads at most size-1 bytes until a line end, waiting at most timeoutMs.
std::string ReadLine(int fd, size_t size, int timeoutMs)
{
    std::string text;
    char c;
    while (text.size() + 1 < size) {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, timeoutMs) <= 0)
            break;
        if (read(fd, &c, 1) != 1)
            break;
        text += c;
        if (c == '\n')
            break;
    }
    return text;
}

bool WriteAll(int fd, const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = send(fd, text, left, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        text += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}

SingleInstance::SingleInstance(const wxString& name)
{
    wxString base;
    if (!wxGetEnv("XDG_RUNTIME_DIR", &base) || base.empty() || !wxFileName::DirExists(base))
        base = TempFolder();
    const wxString folder = base + "/" + name + "-" + wxString::Format("%u", unsigned(getuid()));
    if (!PrivateFolder(folder))
        return;  // no safe place: behave as the only copy
    m_folder = folder;
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    if (!m_checker->Create(name, m_folder))
        m_checker.reset();
}

SingleInstance::~SingleInstance()
{
    Unpublish();
    // Releasing the lock removes its file; the folder goes with the last copy
    // (removing a folder that still holds another copy's lock fails).
    m_checker.reset();
    if (!m_folder.empty())
        rmdir(m_folder.fn_str());
}

bool SingleInstance::IsAnotherRunning() const { return m_checker && m_checker->IsAnotherRunning(); }

wxString SingleInstance::SocketPath() const { return m_folder.empty() ? wxString() : m_folder + "/window"; }

bool SingleInstance::BringFirstForward()
{
    sockaddr_un addr;
    if (m_folder.empty() || !FillAddress(SocketPath(), addr))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool done = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && WriteAll(fd, kRequest))
        done = ReadLine(fd, 16, kAnswerWaitMs) == kAnswer;
    close(fd);
    return done;
}

struct SingleInstanceWatch
{
    static gboolean OnReadable(gint, GIOCondition, gpointer data)
    {
        static_cast<SingleInstance*>(data)->OnConnection();
        return G_SOURCE_CONTINUE;
    }
};

bool SingleInstance::Publish(std::function<void()> onBringForward)
{
    if (m_folder.empty() || IsPublished())
        return false;
    sockaddr_un addr;
    if (!FillAddress(SocketPath(), addr))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket left by a copy that crashed is ours to replace: we hold the lock.
    unlink(addr.sun_path);
    const mode_t oldMask = umask(077);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    umask(oldMask);
    if (!bound || listen(fd, 4) != 0) {
        close(fd);
        return false;
    }
    m_listenFd = fd;
    m_onBringForward = std::move(onBringForward);
    m_watch = g_unix_fd_add(fd, G_IO_IN, &SingleInstanceWatch::OnReadable, this);
    return true;
}

bool SingleInstance::PublishWindow(wxTopLevelWindow* window)
{
    return Publish([window] { BringForward(window); });
}

void SingleInstance::Unpublish()
{
    if (m_watch) {
        g_source_remove(m_watch);
        m_watch = 0;
    }
    if (m_listenFd >= 0) {
        close(m_listenFd);
        m_listenFd = -1;
        unlink(SocketPath().fn_str());
    }
    m_onBringForward = nullptr;
}

void SingleInstance::OnConnection()
{
    const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // Only this user's own processes may ask (the folder already keeps
    // others out; the peer check says so at the socket too).
    ucred peer{};
    socklen_t len = sizeof peer;
    bool ok = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == getuid();
    ok = ok && ReadLine(fd, 16, 1000) == kRequest;
    if (ok)
        WriteAll(fd, kAnswer);
    close(fd);
    if (ok && m_onBringForward)
        m_onBringForward();
}

void SingleInstance::BringForward(wxTopLevelWindow* window)
{
    if (!window)
        return;
    if (window->IsIconized())
        window->Iconize(false);
    if (!window->IsShown())
        window->Show();
    window->Raise();
}

}

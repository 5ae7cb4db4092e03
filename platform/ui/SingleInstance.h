#pragma once
// One running copy per user. The first process holds a lock named after the
// program's instance name; once its main window is shown it publishes itself
// on a Unix-domain socket in a private folder, so that a later start can ask
// it to come forward before ending. Until it has published (for example
// while it still shows its splash screen) a later start finds nobody to ask.
#include <wx/string.h>

#include <functional>
#include <memory>

class wxSingleInstanceChecker;
class wxTopLevelWindow;

namespace platform {

class SingleInstance
{
public:
    // The lock and the socket live in <XDG_RUNTIME_DIR or the temporary
    // folder>/<name>-<user id>, a folder only this user can enter.
    explicit SingleInstance(const wxString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another process of this user holds the name.
    bool IsAnotherRunning() const;

    // Later start: asks the first process to bring its window forward.
    // False when it has not published a window yet or did not answer.
    bool BringFirstForward();

    // First start: answers later starts from now on. The callback runs on
    // the user-interface thread for each request.
    bool Publish(std::function<void()> onBringForward);
    // The usual callback: restore the window when minimised and raise it.
    bool PublishWindow(wxTopLevelWindow* window);
    // Stops answering and removes the socket.
    void Unpublish();
    bool IsPublished() const { return m_listenFd >= 0; }

    static void BringForward(wxTopLevelWindow* window);

    wxString Folder() const { return m_folder; }
    wxString SocketPath() const;

private:
    void OnConnection();

    wxString m_folder;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    int m_listenFd = -1;
    unsigned m_watch = 0;
    std::function<void()> m_onBringForward;

    friend struct SingleInstanceWatch;
};

}

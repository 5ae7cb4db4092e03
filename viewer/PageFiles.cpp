/*
 * Names, builds and writes the HTML pages the viewer shows from its temporary folder, and picks
 * the address it starts on. A page goes through WriteRingPage, which moves the ring on and hands
 * the new path to WritePageFile. There and in CopyPageFile the target's folder decides the way of
 * writing: ReplaceFile in the process's private folder, WriteFresh elsewhere. The ring keeps only
 * its counter, so stepping back just names an earlier file.
 */
#include "viewer/PageFiles.h"

#include "pages/PageText.h"
#include "platform/TempFolder.h"
#include "platform/TextFile.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace viewer {

namespace {

wxString RingName(int index)
{
    return wxString::Format("/htmView%d.html", index);
}

// A folder of this process alone: the one PrivateTempFolder made.
bool IsPrivateFolder(const wxString& folder)
{
    const wxString own = platform::PrivateTempFolder();
    // When PrivateTempFolder gives the same path as TempFolder, the folder counts as shared and
    // pages go through WriteFresh.
    return own != platform::TempFolder() && wxFileName::DirName(folder).SameAs(wxFileName::DirName(own));
}

bool WriteFresh(const wxString& path, const std::string& bytes, wxString* reason)
{
    auto fail = [&](int err) {
        if (reason)
            *reason = path + ": " + wxString::FromUTF8(std::strerror(err));
        return false;
    };
    // A missing file is the normal first write; another error ends here, before anything is
    // created.
    if (unlink(path.fn_str()) != 0 && errno != ENOENT)
        return fail(errno);
    // O_EXCL makes the open fail if something has appeared at the name since the unlink; mode 0600
    // keeps the page to its owner.
    const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(errno);
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from what is done; an interrupted
    // call is repeated.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Kept before close, which may itself change errno.
            const int err = errno;
            close(fd);
            return fail(err);
        }
        done += size_t(n);
    }
    // close can be the first call to report a failed write, so its result counts too.
    if (close(fd) != 0)
        return fail(errno);
    return true;
}

}  // namespace

wxString PageRing::NextPageFileName()
{
    // From 10 the next index is 0, so the twelfth page written reuses the file of the first,
    // number 1.
    m_pageFileIndex = m_pageFileIndex >= kLast ? 0 : m_pageFileIndex + 1;
    return RingName(m_pageFileIndex);
}

wxString PageRing::CurrentPageFileName() const
{
    return RingName(m_pageFileIndex);
}

wxString PageRing::PreviousPageFileName()
{
    if (m_pageFileIndex > 0)
        --m_pageFileIndex;
    return RingName(m_pageFileIndex);
}

wxString NavigationPageText()
{
    return "<html></html>";
}

wxString FramesetPageText(const wxString& tempFolder)
{
    wxString page;
    page << "<html>"
         << "<frameset rows=\"43,637*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\" cols=\"*\">"
         << "<frame name=\"topFrame\" scrolling=\"NO\" noresize src=\"" << tempFolder << "/" << kNavigationPageName
         << "\">"
         << "<frame name=\"mainFrame\" src=\"" << tempFolder << "/" << kListPageName << "\">"
         << "</frameset>"
         << "<noframes><body bgcolor=\"#FFFFFF\">"
         << "</body></noframes>"
         << "</html>";
    return page;
}

bool WritePageFile(const wxString& path, const wxString& page, wxString* reason)
{
    const std::string bytes = pages::EncodeHtmlLatin1(page);
    // A page is written again at will: no wait for the disk.
    if (IsPrivateFolder(wxFileName(path).GetPath()))
        return platform::ReplaceFile(path, bytes, reason);
    return WriteFresh(path, bytes, reason);
}

bool WriteRingPage(PageRing& ring, const wxString& tempFolder, const wxString& page, wxString& path,
                   wxString* reason)
{
    // Ring names bring their own leading slash. With a fresh ring and "/tmp" this gives
    // "/tmp/htmView1.html".
    path = tempFolder + ring.NextPageFileName();
    return WritePageFile(path, page, reason);
}

bool CopyPageFile(const wxString& from, const wxString& to)
{
    if (from.empty() || to.empty())
        return false;
    std::string bytes;
    if (!platform::ReadFileBytes(from, bytes))
        return false;
    // The source is already wholly in memory, so the target may be the same file even though
    // WriteFresh deletes it first.
    if (IsPrivateFolder(wxFileName(to).GetPath()))
        return platform::ReplaceFile(to, bytes);
    return WriteFresh(to, bytes, nullptr);
}

wxString StartPageAddress(const StartPageState& state)
{
    const wxString& temp = state.tempFolder;
    if (state.currentFolder == "/") {
        if (state.introPageShown)
            return wxString();
        if (state.hasTitleScreen)
            return "file://" + state.titleScreenPath;
        return "file://" + temp + "/" + kPrintPageName;
    }
    wxString page = temp + "/" + (state.introPageShown ? kListPageName : kPrintPageName);
    // The order matters: the frameset replaces the page chosen above, and the title screen below
    // overrides both.
    if (state.framesetMode)
        page = temp + "/" + kFramesetPageName;
    if (state.hasTitleScreen)
        return "file://" + state.titleScreenPath;
    return "file://" + page;
}

}  // namespace viewer

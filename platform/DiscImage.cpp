/*
 * Builds a disc image as a tree of files and folders and turns it into a byte stream. Files are
 * added by image path, but their contents are read when the stream is made, so the sources must
 * stay in place until then. CreateSource fixes the modes and write options and returns the stream.
 * A recorder can read it, or WriteSourceToFile drains it into a file, which FileSource can open as
 * a stream again. Problems with single files wait in the library's queue for TakeProblems.
 */
#include "platform/DiscImage.h"

#include <cstdint>
// The image is read here as a stream as well, so the library gives its
// description of one.
#define LIBISOFS_WITHOUT_LIBBURN
#include <libisofs.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void InitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        iso_init();
        // Names reach the library as UTF-8 whatever the locale says.
        iso_set_local_charset(const_cast<char*>("UTF-8"), 0);
        // Problems met while the image is made (a file that can no longer
        // be read) wait in the library's queue for TakeProblems.
        iso_set_msgs_severities(const_cast<char*>("SORRY"), const_cast<char*>("NEVER"),
                                const_cast<char*>("disc image: "));
    });
}

// The parts of an image path, either separator.
std::vector<wxString> PathParts(const wxString& imagePath)
{
    // Empty parts are dropped, so leading, trailing and doubled separators do not matter:
    // "\docs//a.txt" gives docs and a.txt. A lone separator gives no parts, which stands for the
    // root.
    std::vector<wxString> parts;
    wxString part;
    for (wxUniChar c : imagePath) {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool IsPlainName(const wxString& name)
{
    return !name.empty() && name != "." && name != "..";
}

// The folder of the image that holds the last part, made when asked; nullptr
// when a part is taken by a file or cannot be made.
IsoDir* ParentFolder(IsoImage* image, const std::vector<wxString>& parts, bool make)
{
    // Walks down from the root over all parts but the last: for docs, a, b.txt it enters docs,
    // then a, and returns a. A single part gives the root. The last part is left for the caller to
    // check.
    IsoDir* dir = iso_image_get_root(image);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!IsPlainName(parts[i]))
            return nullptr;
        IsoNode* node = nullptr;
        const wxScopedCharBuffer name = parts[i].utf8_str();
        if (iso_dir_get_node(dir, name.data(), &node) == 1) {
            if (iso_node_get_type(node) != LIBISO_DIR)
                return nullptr;
            dir = reinterpret_cast<IsoDir*>(node);
            continue;
        }
        if (!make)
            return nullptr;
        IsoDir* made = nullptr;
        if (iso_tree_add_new_dir(dir, name.data(), &made) < 0)
            return nullptr;
        iso_node_set_permissions(reinterpret_cast<IsoNode*>(made), 0755);
        dir = made;
    }
    return dir;
}

IsoNode* FindNode(IsoImage* image, const wxString& imagePath)
{
    // No parts means the root itself. Otherwise the last part is looked up in its parent, with
    // make off so that a mere search adds no folders.
    const std::vector<wxString> parts = PathParts(imagePath);
    if (parts.empty())
        return reinterpret_cast<IsoNode*>(iso_image_get_root(image));
    IsoDir* dir = ParentFolder(image, parts, false);
    IsoNode* node = nullptr;
    if (!dir || iso_dir_get_node(dir, parts.back().utf8_str().data(), &node) != 1)
        return nullptr;
    return node;
}

// Calls f for each node directly in the folder.
template<class F>
void ForEachChild(IsoDir* dir, F f)
{
    // The iterator walks the live folder, so f may read nodes or change their modes, as the
    // callers here do, but should not add or remove any.
    IsoDirIter* it = nullptr;
    if (iso_dir_get_children(dir, &it) < 0)
        return;
    IsoNode* node = nullptr;
    while (iso_dir_iter_next(it, &node) == 1)
        f(node);
    iso_dir_iter_free(it);
}

void CountBelow(IsoDir* dir, DiscImage::Totals& totals)
{
    // The folder passed in is not counted, just what lies below it. A root with one folder holding
    // files of 100 and 50 bytes gives folders 1, files 2 and bytes 150: file contents, without the
    // image's own structures.
    ForEachChild(dir, [&](IsoNode* node) {
        if (iso_node_get_type(node) == LIBISO_DIR) {
            ++totals.folders;
            CountBelow(reinterpret_cast<IsoDir*>(node), totals);
        } else if (iso_node_get_type(node) == LIBISO_FILE) {
            ++totals.files;
            totals.bytes += iso_file_get_size(reinterpret_cast<IsoFile*>(node));
        }
    });
}

// Everything the image holds gets a plain mode: folders and files readable
// by all, the starting program executable as well.
void SetModes(IsoDir* dir, const wxString& executable, bool atRoot)
{
    ForEachChild(dir, [&](IsoNode* node) {
        if (iso_node_get_type(node) == LIBISO_DIR) {
            iso_node_set_permissions(node, 0755);
            SetModes(reinterpret_cast<IsoDir*>(node), executable, false);
        } else {
            // A file is the starting program only directly in the root and with exactly this name;
            // the same name in a subfolder gets 0644.
            const bool starts = atRoot && !executable.empty() &&
                                wxString::FromUTF8(iso_node_get_name(node)) == executable;
            iso_node_set_permissions(node, starts ? 0755 : 0644);
        }
    });
}

// A stream over an image file that can be stopped.
struct FileStream
{
    int fd = -1;
    off_t size = 0;
    std::atomic<bool> cancelled{false};
};

FileStream* Stream(burn_source* source)
{
    return static_cast<FileStream*>(source->data);
}

int ReadFileStream(burn_source* source, unsigned char* buffer, int size)
{
    FileStream* stream = Stream(source);
    int n = 0;
    // One read may give less than asked, so the loop goes on until the buffer is full or the file
    // ends: 2000 bytes, then 48, make one sector of 2048. Cancellation is seen before each read
    // and gives -1, like a read error.
    while (n < size) {
        if (stream->cancelled)
            return -1;
        const ssize_t got = ::read(stream->fd, buffer + n, size_t(size - n));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        n += int(got);
    }
    return n;
}

off_t FileStreamSize(burn_source* source)
{
    return Stream(source)->size;
}

int SetFileStreamSize(burn_source*, off_t)
{
    return 1;
}

void FreeFileStream(burn_source* source)
{
    FileStream* stream = Stream(source);
    ::close(stream->fd);
    delete stream;
}

int CancelFileStream(burn_source* source)
{
    Stream(source)->cancelled = true;
    return 1;
}

wxString ErrorText(int code)
{
    const char* text = iso_error_to_msg(code);
    return text ? wxString::FromUTF8(text) : wxString::Format("error %d", code);
}

}

DiscImage::DiscImage()
{
    InitLibrary();
    Clear();
}

DiscImage::~DiscImage()
{
    if (m_image)
        iso_image_unref(m_image);
}

void DiscImage::SetVolumeId(const wxString& name)
{
    iso_image_set_volume_id(m_image, name.utf8_str().data());
}

wxString DiscImage::GetVolumeId() const
{
    const char* id = iso_image_get_volume_id(m_image);
    return id ? wxString::FromUTF8(id) : wxString();
}

bool DiscImage::AddFile(const wxString& imagePath, const wxString& sourcePath)
{
    const std::vector<wxString> parts = PathParts(imagePath);
    if (parts.empty() || !IsPlainName(parts.back()))
        return false;
    // The contents are read later, while the image is being written, so an unreadable source is
    // refused here already. stat follows links, so a link to a regular file passes.
    struct stat st;
    if (::stat(sourcePath.fn_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(sourcePath.fn_str(), R_OK) != 0)
        return false;
    IsoDir* dir = ParentFolder(m_image, parts, true);
    if (!dir)
        return false;
    IsoNode* node = nullptr;
    // The library refuses a name the folder already holds, so adding a second file at the same
    // path fails and the first one stays.
    return iso_tree_add_new_node(m_image, dir, parts.back().utf8_str().data(), sourcePath.fn_str(), &node) >= 0;
}

bool DiscImage::AddDirectory(const wxString& imagePath, const wxString& sourceFolder)
{
    const std::vector<wxString> parts = PathParts(imagePath);
    if (parts.empty() || !IsPlainName(parts.back()))
        return false;
    struct stat st;
    if (::stat(sourceFolder.fn_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    IsoDir* parent = ParentFolder(m_image, parts, true);
    IsoDir* dir = nullptr;
    if (!parent || iso_tree_add_new_dir(parent, parts.back().utf8_str().data(), &dir) < 0)
        return false;
    if (iso_tree_add_dir_rec(m_image, dir, sourceFolder.fn_str()) < 0) {
        // A partly filled folder is taken out again, so a failed call leaves none of its contents
        // in the image.
        iso_node_remove(reinterpret_cast<IsoNode*>(dir));
        return false;
    }
    return true;
}

bool DiscImage::Remove(const wxString& imagePath)
{
    if (PathParts(imagePath).empty())
        return false;
    IsoNode* node = FindNode(m_image, imagePath);
    return node && iso_node_remove(node) == 1;
}

void DiscImage::Clear()
{
    // The name is copied before the old image goes, so emptying the image keeps its volume name.
    // The two settings after iso_image_new belong to the image and have to be made again for each
    // new one.
    const wxString volume = m_image ? GetVolumeId() : wxString();
    if (m_image)
        iso_image_unref(m_image);
    m_image = nullptr;
    iso_image_new(volume.utf8_str().data(), &m_image);
    iso_tree_set_follow_symlinks(m_image, 1);
    iso_tree_set_ignore_special(m_image, 1);
}

DiscImage::Totals DiscImage::Count() const
{
    Totals totals;
    CountBelow(iso_image_get_root(m_image), totals);
    return totals;
}

bool DiscImage::List(const wxString& imageFolder, std::vector<Entry>& entries) const
{
    entries.clear();
    IsoNode* folder = FindNode(m_image, imageFolder);
    if (!folder || iso_node_get_type(folder) != LIBISO_DIR)
        return false;
    ForEachChild(reinterpret_cast<IsoDir*>(folder), [&](IsoNode* node) {
        Entry e;
        e.name = wxString::FromUTF8(iso_node_get_name(node));
        e.isFolder = iso_node_get_type(node) == LIBISO_DIR;
        if (iso_node_get_type(node) == LIBISO_FILE)
            e.size = iso_file_get_size(reinterpret_cast<IsoFile*>(node));
        entries.push_back(e);
    });
    return true;
}

burn_source* DiscImage::CreateSource(const Options& options, wxString& error)
{
    // The modes are set here and not while adding, because the executable's name comes with the
    // options and the whole tree is known by now. This must come before the stream is created.
    SetModes(iso_image_get_root(m_image), options.executable, true);
    IsoWriteOpts* opts = nullptr;
    int rc = iso_write_opts_new(&opts, 0);
    if (rc < 0) {
        error = ErrorText(rc);
        return nullptr;
    }
    // ISO names as most readers take them, Rock Ridge for the real names
    // and modes, Joliet for readers without Rock Ridge. Owners are not the
    // writer's business on a published disc.
    iso_write_opts_set_iso_level(opts, 2);
    iso_write_opts_set_rockridge(opts, 1);
    iso_write_opts_set_joliet(opts, options.joliet ? 1 : 0);
    // The zeros keep the modes that SetModes put on the nodes; the twos replace each owner and
    // group with the defaults set next, both 0.
    iso_write_opts_set_replace_mode(opts, 0, 0, 2, 2);
    iso_write_opts_set_default_uid(opts, 0);
    iso_write_opts_set_default_gid(opts, 0);
    iso_write_opts_set_always_gmt(opts, 1);
    iso_write_opts_set_output_charset(opts, "UTF-8");
    burn_source* source = nullptr;
    rc = iso_image_create_burn_source(m_image, opts, &source);
    iso_write_opts_free(opts);
    if (rc < 0) {
        error = ErrorText(rc);
        return nullptr;
    }
    return source;
}

bool DiscImage::TakeProblems(wxString& text)
{
    bool any = false;
    int code = 0, imageId = 0;
    char message[ISO_MSGS_MESSAGE_LEN] = {};
    char severity[80] = {};
    // The whole queue is drained, so these problems do not turn up again at the next call, but
    // just the first message is handed back. With no problems, text stays as it was.
    while (iso_obtain_msgs(const_cast<char*>("SORRY"), &code, &imageId, message, severity) == 1) {
        if (!any)
            text = wxString::FromUTF8(message);
        any = true;
    }
    return any;
}

burn_source* DiscImage::FileSource(const wxString& path)
{
    const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    auto* stream = new FileStream;
    stream->fd = fd;
    stream->size = st.st_size;
    // The recorder library frees the structure with free().
    auto* source = static_cast<burn_source*>(std::calloc(1, sizeof(burn_source)));
    // This one reference is the caller's; a recorder track adds its own.
    source->refcount = 1;
    source->version = 1;
    // A null read tells readers to use read_xt instead; WriteSourceToFile makes the same choice.
    source->read = nullptr;
    source->read_xt = ReadFileStream;
    source->get_size = FileStreamSize;
    source->set_size = SetFileStreamSize;
    source->free_data = FreeFileStream;
    source->cancel = CancelFileStream;
    source->data = stream;
    return source;
}

int64_t DiscImage::SourceSize(burn_source* source)
{
    return source ? int64_t(source->get_size(source)) : 0;
}

bool DiscImage::WriteSourceToFile(burn_source* source, const wxString& path,
                                  const std::function<void(int64_t)>& progress,
                                  const std::atomic<bool>& cancel, wxString& error)
{
    const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = wxString::Format("cannot write %s", path);
        return false;
    }
    // The stream gives whole sectors; a block is filled sector by sector.
    constexpr int kSector = 2048;
    // A block is 32 x 2048 = 65536 bytes. An image of 100 sectors, 204800 bytes, is written as
    // three full blocks and one of 8192.
    std::vector<unsigned char> block(32 * kSector);
    int64_t done = 0;
    bool ok = true;
    bool ended = false;
    while (!ended) {
        // Cancelling is looked at once per block. It returns false but leaves error untouched,
        // while the failures below set it.
        if (cancel) {
            ok = false;
            break;
        }
        int n = 0;
        while (n < int(block.size())) {
            const int got = source->read ? source->read(source, block.data() + n, kSector)
                                         : source->read_xt(source, block.data() + n, kSector);
            // 0 is the end of the stream, a negative count a failure. At the end n may still be
            // above 0, and that shorter last block is written before the outer loop stops.
            if (got <= 0) {
                ended = true;
                if (got < 0)
                    ok = false;
                break;
            }
            n += got;
        }
        if (!ok) {
            error = "the image could not be made";
            break;
        }
        if (n == 0)
            break;
        for (int off = 0; off < n;) {
            const ssize_t w = ::write(fd, block.data() + off, size_t(n - off));
            if (w <= 0) {
                error = wxString::Format("cannot write %s", path);
                ok = false;
                break;
            }
            off += int(w);
        }
        if (!ok)
            break;
        done += n;
        if (progress)
            progress(done);
    }
    // Closing can report a write error that came up late, so a failed close fails the whole write.
    // An earlier error keeps its text.
    if (::close(fd) != 0 && ok) {
        error = wxString::Format("cannot write %s", path);
        ok = false;
    }
    if (!ok) {
        // Cancelling stops the work behind the stream, and the incomplete file is deleted so that
        // it cannot be taken for an image. Freeing the source is still left to the caller.
        CancelSource(source);
        ::unlink(path.fn_str());
    }
    return ok;
}

void DiscImage::CancelSource(burn_source* source)
{
    if (source && source->cancel)
        source->cancel(source);
}

}

#pragma once
// Reads a disc image the way a user's system would, through xorriso: the
// file names of each of its trees (Rock Ridge, Joliet, plain ISO 9660), the
// modes, the volume name, and the files themselves.
#include <wx/string.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace isoreader {

// Runs a program with the given arguments (no shell) and gives what it wrote
// to its standard output; status gets its exit code (-1: it did not run).
inline std::string Run(const std::vector<std::string>& args, int* status = nullptr)
{
    int pipeFds[2];
    if (status)
        *status = -1;
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        // The reader's own chatter goes nowhere.
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0)
            ::dup2(devNull, 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buf, sizeof buf)) > 0)
        out.append(buf, size_t(n));
    ::close(pipeFds[0]);
    int st = 0;
    if (pid > 0 && ::waitpid(pid, &st, 0) == pid && status)
        *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

inline bool HaveXorriso()
{
    int status = -1;
    Run({"xorriso", "-version"}, &status);
    return status == 0;
}

enum class Tree { RockRidge, Joliet, Iso9660 };

// xorriso reads Rock Ridge first, then Joliet; these turn them off.
inline std::string TreeMode(Tree tree)
{
    switch (tree) {
    case Tree::RockRidge:
        return "any";
    case Tree::Joliet:
        return "norock";
    case Tree::Iso9660:
        break;
    }
    return "ecma119";
}

// xorriso quotes each path: '...', a quote inside as '"'"'.
inline wxString Unquote(std::string line)
{
    if (line.size() >= 2 && line.front() == '\'' && line.back() == '\'')
        line = line.substr(1, line.size() - 2);
    const std::string quote = "'\"'\"'";
    for (size_t at; (at = line.find(quote)) != std::string::npos;)
        line.replace(at, quote.size(), "'");
    return wxString::FromUTF8(line.c_str());
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every path in the image's tree, sorted, as "/Data/a.jpg" (the root "/"
// left out).
inline std::vector<wxString> List(const wxString& image, Tree tree = Tree::RockRidge)
{
    const std::string out = Run({"xorriso", "-read_fs", TreeMode(tree), "-indev", std::string(image.utf8_str()),
                                 "-find", "/"});
    std::vector<wxString> paths;
    for (const std::string& line : Lines(out)) {
        const wxString path = Unquote(line);
        if (!path.empty() && path != "/")
            paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The permission bits of one file of the Rock Ridge tree, "" when not found
// ("-rwxr-xr-x").
inline wxString Mode(const wxString& image, const wxString& path)
{
    const std::string out = Run({"xorriso", "-indev", std::string(image.utf8_str()), "-lsdl",
                                 std::string(path.utf8_str())});
    for (const std::string& line : Lines(out))
        if (line.size() > 10 && (line[0] == '-' || line[0] == 'd'))
            return wxString::FromUTF8(line.substr(0, 10).c_str());
    return {};
}

// The volume name of the primary volume descriptor.
inline wxString VolumeId(const wxString& image)
{
    const std::string out = Run({"xorriso", "-indev", std::string(image.utf8_str()), "-pvd_info"});
    for (const std::string& line : Lines(out))
        if (line.rfind("Volume Id", 0) == 0) {
            const size_t colon = line.find(':');
            return colon == std::string::npos ? wxString()
                                              : wxString::FromUTF8(line.substr(colon + 1).c_str()).Trim(false).Trim();
        }
    return {};
}

// Copies every file of the image into the folder; false on failure.
inline bool Extract(const wxString& image, const wxString& folder)
{
    int status = -1;
    Run({"xorriso", "-osirrox", "on", "-indev", std::string(image.utf8_str()), "-extract", "/",
         std::string(folder.utf8_str())},
        &status);
    return status == 0;
}

}

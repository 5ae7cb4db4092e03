#pragma once
// Reading a copy as the viewer does, for the reader's tests: from a file or
// from bytes, each read after the reset the viewer makes.
#include "viewer/PublishedCatalog.h"

#include <initializer_list>
#include <string>

struct Read
{
    catalog::Catalog catalog;
    catalog::PublishOptions options;
    viewer::CopyState state;
    wxString reason;
    bool ok = false;

    void File(const wxString& path)
    {
        viewer::ResetForRead(catalog, options, state);
        ok = viewer::ReadCopyFile(path, catalog, options, state, reason);
    }
    void Bytes(const std::string& bytes, const wxString& folder = "/cat/")
    {
        viewer::ResetForRead(catalog, options, state);
        viewer::ReadCopy(bytes, folder, catalog, options, state);
    }
};

// The copy's first line, then the given lines, CR LF.
inline std::string Copy(std::initializer_list<const char*> lines)
{
    std::string out("\xE1\x10\x00\x00\r\n", 6);
    for (const char* line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

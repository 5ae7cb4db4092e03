#pragma once
// Reads the links of written web pages: every href and SRC attribute value
// of every ".htm" file in a folder, percent-decoded, so a test can check
// that each one names a file that is there.
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include <set>
#include <string>
#include <vector>

namespace weblinks {

// The names of the files of a folder (no sub-folders).
inline std::set<wxString> FilesIn(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

inline wxString PercentDecoded(const wxString& link)
{
    std::string bytes;
    const std::string text(link.utf8_str());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return wxString::FromUTF8(bytes);
}

struct Link
{
    wxString page, target;
};

// Every link of every ".htm" page of the folder: the quoted or bare value
// of href= and SRC= (any letter case), percent-decoded.
inline std::vector<Link> LinksIn(const wxString& folder)
{
    std::vector<Link> links;
    wxRegEx attribute("(href|src)=(\"([^\"]*)\"|([^ >\"]+))", wxRE_ADVANCED | wxRE_ICASE);
    for (const wxString& name : FilesIn(folder)) {
        if (!name.EndsWith(".htm"))
            continue;
        wxString text;
        wxFile file(folder + "/" + name);
        file.ReadAll(&text, wxConvISO8859_1);
        while (attribute.Matches(text)) {
            size_t start = 0, length = 0;
            attribute.GetMatch(&start, &length, 0);
            wxString value = attribute.GetMatch(text, 3);
            if (value.empty())
                value = attribute.GetMatch(text, 4);
            links.push_back({name, PercentDecoded(value)});
            text = text.Mid(start + length);
        }
    }
    return links;
}

// The links of the folder's pages that name no file of the folder.
inline std::vector<wxString> BrokenLinks(const wxString& folder)
{
    const std::set<wxString> files = FilesIn(folder);
    std::vector<wxString> broken;
    for (const Link& link : LinksIn(folder))
        if (!files.count(link.target))
            broken.push_back(link.page + " -> " + link.target);
    return broken;
}

}  // namespace weblinks

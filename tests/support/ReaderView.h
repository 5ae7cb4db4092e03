#pragma once
// What a reader sees of written web pages: each page is opened in headless
// Chromium (inside a probe page of the test's folder) and reported as its
// visible text, the pictures that did not load, and the texts drawn in the
// colour of what lies behind them.
#include "platform/Launch.h"

#include <wx/arrstr.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <map>
#include <vector>

namespace readerview {

struct PageView
{
    bool opened = false;
    wxString text;                       // the page's visible text, lines joined by blanks
    int pictures = 0;                    // pictures on the page
    std::vector<wxString> brokenPictures;  // the SRC of each picture that did not load
    std::vector<wxString> unreadable;    // texts in the colour of their background
};

// The probe opens the pages one after another in a frame and writes one line
// per finding into the element "report".
inline wxString ProbePage(const std::vector<wxString>& pages)
{
    wxString list;
    for (const wxString& page : pages)
        list << (list.empty() ? "" : ",") << "\"" << page << "\"";
    return "<html><body><pre id=\"report\"></pre><script>\n"
           "const pages = [" + list + "];\n"
           "const out = [];\n"
           "function colourOf(e) {\n"
           "  for (; e; e = e.parentElement) {\n"
           "    const c = getComputedStyle(e).backgroundColor;\n"
           "    if (c && c !== 'rgba(0, 0, 0, 0)' && c !== 'transparent') return c;\n"
           "  }\n"
           "  return 'rgb(255, 255, 255)';\n"
           "}\n"
           "function look(name, d) {\n"
           "  out.push('page\\t' + name);\n"
           "  out.push('text\\t' + d.body.innerText.replace(/\\s+/g, ' '));\n"
           "  out.push('pictures\\t' + d.images.length);\n"
           "  for (const i of d.images) if (!(i.complete && i.naturalWidth > 0)) out.push('broken\\t' + i.getAttribute('src'));\n"
           "  const walk = d.createTreeWalker(d.body, NodeFilter.SHOW_TEXT);\n"
           "  for (let n = walk.nextNode(); n; n = walk.nextNode()) {\n"
           "    const t = n.textContent.trim();\n"
           "    if (!t || !n.parentElement) continue;\n"
           "    const e = n.parentElement;\n"
           "    if (getComputedStyle(e).color === colourOf(e)) out.push('unreadable\\t' + t);\n"
           "  }\n"
           "}\n"
           "let at = 0;\n"
           "function next() {\n"
           "  if (at >= pages.length) { document.getElementById('report').textContent = out.join('\\n'); return; }\n"
           "  const f = document.createElement('iframe');\n"
           "  f.width = 900; f.height = 1000;\n"
           "  f.onload = () => { try { look(pages[at], f.contentDocument); } catch (e) { out.push('page\\t' + pages[at]); out.push('error\\t' + e); }\n"
           "                     f.remove(); ++at; next(); };\n"
           "  f.src = pages[at];\n"
           "  document.body.appendChild(f);\n"
           "}\n"
           "window.onload = next;\n"
           "</script></body></html>";
}

inline wxString Unescaped(wxString text)
{
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
    text.Replace("&quot;", "\"");
    text.Replace("&nbsp;", " ");
    text.Replace("&amp;", "&");
    return text;
}

// Opens the pages (names of files in folder) as a reader does; scratch is a
// folder of the test for the browser's profile and the probe page. An empty
// map when the browser could not run.
inline std::map<wxString, PageView> Look(const wxString& folder, const std::vector<wxString>& pages,
                                         const wxString& scratch)
{
    std::map<wxString, PageView> views;
    const wxString probe = folder + "/reader-probe.html";
    {
        wxFFile file(probe, "w");
        if (!file.IsOpened() || !file.Write(ProbePage(pages), wxConvUTF8))
            return views;
    }
    const wxString profile = scratch + "/chromium-profile";
    wxFileName::Mkdir(profile, 0700, wxPATH_MKDIR_FULL);
    wxArrayString output, errors;
    const wxString command = "chromium --headless --no-sandbox --disable-gpu --no-first-run "
                             "--disable-background-networking --allow-file-access-from-files "
                             "--virtual-time-budget=20000 --user-data-dir=" + profile + " --dump-dom file://" + probe;
    wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    platform::KeepChildSignalsOnMainThread();
    wxRemoveFile(probe);
    wxString dom;
    for (const wxString& line : output)
        dom << line << "\n";
    const int start = dom.Find("<pre id=\"report\">");
    const int end = dom.Find("</pre>");
    if (start == wxNOT_FOUND || end == wxNOT_FOUND || end < start)
        return views;
    const wxString report = Unescaped(dom.Mid(size_t(start) + 17, size_t(end - start - 17)));
    PageView* current = nullptr;
    for (const wxString& line : wxSplit(report, '\n', '\0')) {
        const wxString kind = line.BeforeFirst('\t');
        const wxString value = line.AfterFirst('\t');
        if (kind == "page") {
            current = &views[value];
            current->opened = true;
        } else if (!current) {
            continue;
        } else if (kind == "text") {
            current->text = value;
        } else if (kind == "pictures") {
            current->pictures = wxAtoi(value);
        } else if (kind == "broken") {
            current->brokenPictures.push_back(value);
        } else if (kind == "unreadable") {
            current->unreadable.push_back(value);
        } else if (kind == "error") {
            current->opened = false;
        }
    }
    return views;
}

}  // namespace readerview

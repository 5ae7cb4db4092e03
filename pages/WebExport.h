#pragma once
// The web export's files: one run writes pages and copies item files into
// the HTML folder, from which the user uploads them as they are. Every name
// made from a user's text (a keyword, an item's file name, its category)
// stays inside that folder, is no hidden file and fits the file system's
// name length, two different things never get the same name (the later one
// gets a suffix), an item file is copied once however many pages show it,
// files replace what is there (a link planted in the folder is replaced, not
// followed), an item file that cannot be copied is listed for the user, and
// the first file that cannot be written stops the run.
#include "platform/StringList.h"

#include <wx/string.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class HTMLWizard;

namespace pages {

// A file name as a link target: every byte of its UTF-8 form other than
// letters, digits and "-._~" as %XX, so blanks, "#" and "%" in names cannot
// break or redirect the link.
wxString LinkTarget(const wxString& name);

// The page counter as typed in the HTML preferences: the digits and points
// of the text, read as a decimal number, the fraction dropped. False for a
// text without digits or points and for a number beyond the counter's range.
bool ParseHtmlCounter(const wxString& text, int& value);

// A text as a message quotes it: at most about 200 characters, a longer
// one cut in the middle ("...").
wxString QuotedForMessage(const wxString& text);

// The keywords of the keyword export: each item record's whole keyword field
// (the fourth), non-empty, the first of equal ones, in record order.
StringList CollectKeywords(const StringList& itemRecords);
// For each keyword, the indexes of the item record lines that hold it after
// their first character, in record order; one pass over the lines finds
// them for every keyword at once.
std::vector<std::vector<std::size_t>> KeywordLines(const StringList& itemRecords, const StringList& keywords);

// The name of an item's own page in the keyword export: the first three
// characters of the category and of the sub-category and the item's file
// name up to its first "." (nothing of it without one), then ".htm".
wxString KeywordItemPageName(const wxString& category, const wxString& subcategory,
                             const wxString& itemPath);

class WebExportRun
{
public:
    // folder: the HTML folder (a native path); dataFolder: where the plate
    // pictures lie.
    WebExportRun(const wxString& folder, const wxString& dataFolder);

    const wxString& Folder() const { return m_folder; }
    wxString PathOf(const wxString& name) const { return m_folder + "/" + name; }

    // A name the run writes by itself (an index page): nothing else gets it.
    void Reserve(const wxString& name);
    // The name of the file that stands for key: the same key always gets the
    // same name; the first time, the wanted name made safe, its part before
    // the extension shortened to fit the longest name the folder takes, with
    // "_2", "_3" ... before its extension when another key holds it. fresh
    // tells whether the name was given out just now. "" when no name can be
    // made.
    wxString NameFor(const wxString& key, const wxString& wanted, bool* fresh = nullptr);

    // The name of an item's own page in the formatted export (see
    // ItemOwnPageName), the same for every page that shows the item.
    wxString ItemPageFor(const wxString& itemPath);
    // True the first time it is asked for a name: the caller writes that
    // file now, and never again in this run.
    bool FirstWrite(const wxString& name);

    // The name under which an item file lies in the folder, copied there the
    // first time it is asked for. A source that cannot be read (missing, a
    // folder, a name that is no file's) goes on the list of broken links.
    wxString CopyItemFile(const wxString& sourcePath);
    // The plate picture's name, copied from the data folder the first time.
    wxString CopyPlate(const wxString& plate);
    // Copies a file over the target name (any earlier copy of the run is
    // replaced). False when the target could not be written; a source that
    // cannot be read is listed as a broken link.
    bool CopyFileAs(const wxString& sourcePath, const wxString& name);

    // Writes a page file of the folder (path: full path). False, and the
    // run failed, when it could not be written; after a failure nothing more
    // is written.
    bool WritePage(const wxString& path, const wxString& page);

    bool Failed() const { return !m_failedFile.empty(); }
    const wxString& FailedFile() const { return m_failedFile; }
    const wxString& FailReason() const { return m_failReason; }
    // What the user is told when the run stopped.
    wxString FailureMessage() const;

    // The item files the pages link but the run could not copy, in the
    // order met, each once.
    const StringList& BrokenLinks() const { return m_broken; }
    // What the closing message adds when there are broken links: "" when
    // every link resolves.
    wxString BrokenLinksText() const;

    // The longest file name, in bytes, the folder takes.
    std::size_t MaxNameBytes() const { return m_maxNameBytes; }

    // The pages of the run that the index page links, in order (the keyword
    // export adds bare names, the formatted export full paths).
    StringList generatedPages;
    // Item pages and copies written, for the export's summary and tests.
    std::size_t filesWritten = 0;

private:
    void Fail(const wxString& path, const wxString& reason);
    void Broken(const wxString& sourcePath);
    // The wanted name, shortened to fit with room for the suffix.
    wxString Fitted(const wxString& stem, const wxString& suffix, const wxString& extension) const;

    wxString m_folder;
    wxString m_dataFolder;
    std::unordered_map<std::wstring, wxString> m_byKey;
    std::unordered_set<std::wstring> m_taken;
    // The number after the last one given to a name (stem "/" extension).
    std::unordered_map<std::wstring, int> m_nextNumber;
    std::unordered_set<std::wstring> m_written;
    wxString m_failedFile, m_failReason;
    StringList m_broken;
    std::unordered_set<std::wstring> m_brokenSeen;
    std::size_t m_maxNameBytes = 255;
};

// The page of one keyword in the keyword export, through the writer (whose
// view's export run is run): a row for every item record line that holds
// the keyword after its first character, the item's file copied beside it,
// the line category TAB sub-category TAB path TAB keyword TAB description
// appended to foundItems. Written only when an item matched; the number of
// matches.
int ExportKeywordPage(HTMLWizard& writer, WebExportRun& run, const StringList& itemRecords,
                      const wxString& keyword, StringList& foundItems);
// The same with the lines that hold the keyword found already (KeywordLines).
int ExportKeywordPage(HTMLWizard& writer, WebExportRun& run, const StringList& itemRecords,
                      const wxString& keyword, const std::vector<std::size_t>& lines, StringList& foundItems);

}  // namespace pages

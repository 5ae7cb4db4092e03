#include "viewer/PublishedCatalog.h"

#include "catalog/ItemLists.h"
#include "catalog/SettingsRecords.h"
#include "platform/NarrowText.h"
#include "platform/TextFile.h"

#include <wx/filename.h>

namespace viewer {

const std::array<const char*, 12> kCopyItemEndMarkers = {
    "CODE:12398", "CODE:7200", "CODE:7300", "CODE:9200", "CODE:9201", "CODE:8500",
    "CODE:5555",  "CODE:52",   "CODE:9CCH", "CODE:9P77", "CODE:2700", "CODE:12399",
};

namespace {

const wxString kMarker = "CODE:";
const wxString kDataPrefix = "Data\\";

bool IsItemEnd(const wxString& line)
{
    for (const char* m : kCopyItemEndMarkers)
        if (line == m)
            return true;
    return false;
}

// The text before the next TAB (empty when there is none), removed from the
// line together with the run of TABs after it.
wxString CutField(wxString& line)
{
    const size_t tab = line.find('\t');
    if (tab == wxString::npos)
        return wxString();
    wxString field = line.Left(tab);
    size_t from = tab;
    while (from < line.length() && line[from] == '\t')
        ++from;
    line.erase(0, from);
    return field;
}

// The n-th TAB-separated field after the n-th TAB (n from 1); "" when missing.
wxString FieldAfterTab(const wxString& line, int n)
{
    size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = line.find('\t', at);
        if (at == wxString::npos)
            return wxString();
        ++at;
    }
    const size_t end = line.find('\t', at);
    return line.Mid(at, end == wxString::npos ? wxString::npos : end - at);
}

// The copy's lines, read one at a time; past the end a line reads as "".
// They are held in narrow form: each is widened as it is read, but the
// settings records, most of a copy, go to their list as they are.
class Lines
{
public:
    explicit Lines(std::vector<std::string>& lines) : m_lines(lines) {}

    wxString Next() { return platform::FromNarrow(NextNarrow()); }
    std::string NextNarrow() { return m_next < m_lines.size() ? std::move(m_lines[m_next++]) : std::string(); }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    size_t Left() const { return m_lines.size() - m_next; }

    // Lines up to the end or a line holding "CODE:", each handed to take;
    // returns that line ("" at the end).
    template<class Take>
    wxString List(Take take)
    {
        return ListNarrow([&](std::string line) { take(platform::FromNarrow(line)); });
    }

    // As List, each line handed over in narrow form (which holds the
    // marker where the text does).
    template<class Take>
    wxString ListNarrow(Take take)
    {
        while (!AtEnd()) {
            std::string line = NextNarrow();
            static const std::string marker = kMarker.utf8_string();
            if (line.find(marker) != std::string::npos)
                return platform::FromNarrow(line);
            take(std::move(line));
        }
        return wxString();
    }

    bool Flag() { return catalog::ParseDecimal(Next()) != 0; }

private:
    std::vector<std::string>& m_lines;
    size_t m_next = 0;
};

void ReadItemLine(wxString line, catalog::Catalog& catalog, CopyState& state,
                  catalog::Catalog::KnownCategories& known)
{
    const wxString category = CutField(line);
    const wxString subcategory = CutField(line);
    // A saved item list ends its lines after the path: an item's path is the
    // rest of the line then, so that the list reads back whole.
    wxString path;
    const size_t tab = line.find('\t');
    if (tab != wxString::npos) {
        path = line.Left(tab);
        line.erase(0, tab);
    } else if (!category.empty() && !subcategory.empty()) {
        path.swap(line);
    }
    state.categories.AddCategory(category);
    const bool knownCategory = catalog.AddItemCategory(category, subcategory, &known);
    state.itemPaths.push_back(path);
    // Neither an empty category nor an empty sub-category makes an item.
    if (category.empty() || subcategory.empty())
        return;
    catalog.AppendCopiedItem(category, subcategory, StripDataPrefix(path), FieldAfterTab(line, 1),
                             FieldAfterTab(line, 2), FieldAfterTab(line, 3), knownCategory);
}

// Titled text: the title line, then lines up to a marker line, each ended by
// a line feed. Returns the marker line.
wxString ReadTitledText(Lines& in, wxString& title, wxString& text)
{
    title = in.Next();
    return in.List([&](const wxString& line) {
        text += line;
        text += '\n';
    });
}

}  // namespace

wxString StripDataPrefix(const wxString& path)
{
    return path.StartsWith(kDataPrefix) ? path.Mid(kDataPrefix.length()) : path;
}

wxString ItemKey(const wxString& catalogFolder, const wxString& category, const wxString& subcategory,
                 const wxString& path)
{
    return category + subcategory + catalogFolder + kDataPrefix + path;
}

std::string AnchorRecordLine(std::string line, std::string_view catalogFolder)
{
    // Only the folder goes in: an owner whose category holds a full stop
    // stays whole. The narrow form holds the prefix where the text does.
    static const std::string prefix = kDataPrefix.utf8_string();
    const size_t at = line.find(prefix);
    if (at == std::string::npos || at == 0)
        return line;
    line.insert(at, catalogFolder);
    return line;
}

void ResetForRead(catalog::Catalog& catalog, catalog::PublishOptions& options, CopyState& state)
{
    catalog.ClearItems();
    catalog.m_pageList.clear();
    catalog.m_pairCategories.clear();
    catalog.m_pairSubCategories.clear();
    catalog.m_settingsRecords.clear();
    // Records, names and categories of an earlier catalog would stand in
    // front of the new one's (lookups take the first match), and its cart
    // would stay on.
    catalog.m_propertyRecords.clear();
    catalog.m_propertyNames.clear();
    state.categories.RemoveAll();
    state.cartEnabled = false;
    state.itemPaths.clear();
    state.framesetMode = false;
    catalog.m_aboutUsTitle.clear();
    catalog.m_aboutUsText.clear();
    catalog.m_returnPolicyTitle.clear();
    catalog.m_returnPolicyText.clear();
    options.videoFile.clear();
}

void ReadCopy(std::string_view bytes, const wxString& catalogFolder, catalog::Catalog& catalog,
              catalog::PublishOptions& options, CopyState& state)
{
    state.catalogFolder = catalogFolder;
    state.framesetMode = false;
    // The first line is skipped whatever it holds; each line is decoded on
    // its own, since a copy may mix encodings.
    std::vector<std::string> lines;
    platform::DecodeTextLinesNarrow(bytes.substr(catalog::FirstLineEnd(bytes)), lines);
    Lines in(lines);

    wxString itemStop;
    {
        auto known = catalog.CategorySet();
        while (!in.AtEnd()) {
            wxString line = in.Next();
            if (IsItemEnd(line)) {
                itemStop = line;
                break;
            }
            ReadItemLine(std::move(line), catalog, state, known);
        }
    }
    catalog.m_pairCategories.clear();
    catalog.m_pairSubCategories.clear();

    wxString pending;
    auto at = [&](const char* marker) { return itemStop == marker || pending == marker; };
    auto skip = [](const wxString&) {};

    if (itemStop == "CODE:12398") {
        itemStop = in.List([&](const wxString& line) {
            wxString first, rest;
            catalog::SplitPairLine(line, first, rest);
            catalog.m_pairCategories.push_back(first);
            catalog.m_pairSubCategories.push_back(rest);
        });
    }
    // The creator's own layout: merchant strings and custom folders, not kept.
    if (itemStop == "CODE:12399")
        pending = in.List(skip);
    if (at("CODE:52"))
        pending = in.List(skip);
    if (at("CODE:7200")) {
        pending = in.List([&](const wxString& line) {
            catalog.m_propertyRecords.push_back(line);
            const size_t re = line.find("\tRE");
            if (re != wxString::npos && re > 0)
                AddPropertyName(catalog.m_propertyNames, line.Left(re));
        });
    }
    if (at("CODE:7300")) {
        // The records are most of a copy: room for the lines still unread
        // spares the list its copies as it grows.
        catalog.m_settingsRecords.reserve(in.Left());
        const std::string folder = platform::ToNarrow(catalogFolder);
        pending = in.ListNarrow([&](std::string line) {
            catalog.m_settingsRecords.PushNarrow(AnchorRecordLine(std::move(line), folder));
        });
    }
    if (at("CODE:9P77")) {
        pending = in.List([&](const wxString& line) {
            catalog.m_pageList.push_back(line);
            const size_t style = line.find(":  S");
            if (style != wxString::npos && style > 3)
                state.framesetMode = true;
        });
    }
    if (at("CODE:9200")) {
        for (long& color : catalog.m_pageColors)
            color = catalog::ParseDecimal(in.Next());
        wxString seventh = in.Next();
        if (seventh.find(kMarker) != wxString::npos) {
            catalog.m_bBorders = 1;
            pending = seventh;
        } else {
            catalog.m_bBorders = catalog::ParseDecimal(seventh);
            pending = in.Next();
        }
        catalog.m_file.hasPageColors = true;
    }
    if (at("CODE:9201")) {
        for (long& color : catalog.m_sectionColors)
            color = catalog::ParseDecimal(in.Next());
        catalog.m_file.hasSectionColors = true;
        pending = in.Next();
    }
    if (at("CODE:8500")) {
        options.titleScreen = in.Next();
        pending = in.Next();
    }
    if (at("CODE:5555")) {
        if (in.Next() == "1")
            state.cartEnabled = true;
        pending = in.Next();
    }
    if (at("CODE:12399")) {
        for (wxString& text : catalog.m_companyInfo)
            text = in.Next();
        catalog.m_file.hasCompany = true;
        catalog.m_companyName = catalog.m_companyInfo[0];
        options.projectUrl = in.Next();
        pending = in.Next();
    }
    options.videoFile.clear();
    if (at("CODE:2700")) {
        options.videoFile = in.Next();
        pending = in.Next();
    }
    if (at("CODE:959H")) {
        for (int& percent : catalog.m_shippingPercent)
            percent = in.Flag() ? 1 : 0;
        for (wxString& amount : catalog.m_shippingAmounts)
            amount = in.Next();
        catalog.m_file.hasShipping = true;
        pending = in.Next();
    }
    if (at("CODE:9CCH")) {
        for (int& method : options.paymentMethods)
            method = in.Flag() ? 1 : 0;
        options.indexMessageOnCd = in.Flag() ? 1 : 0;
        options.viewerFullScreen = in.Flag() ? 1 : 0;
        options.vatTax = in.Next();
        pending = in.Next();
    }
    catalog.m_aboutUsTitle.clear();
    catalog.m_aboutUsText.clear();
    if (pending == "CODE:125LTABOUT")
        pending = ReadTitledText(in, catalog.m_aboutUsTitle, catalog.m_aboutUsText);
    catalog.m_returnPolicyTitle.clear();
    catalog.m_returnPolicyText.clear();
    if (pending == "CODE:125LTRETURNS")
        pending = ReadTitledText(in, catalog.m_returnPolicyTitle, catalog.m_returnPolicyText);
}

bool ReadCopyFile(const wxString& nativePath, catalog::Catalog& catalog, catalog::PublishOptions& options,
                  CopyState& state, wxString& reason)
{
    reason.clear();
    wxFileName name(nativePath);
    name.MakeAbsolute();
    wxString folder = name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    state.catalogFolder = folder;
    if (!name.FileExists()) {
        reason = nativePath +
                 "\nCannot find this file.\nPlease verify that the correct path and file name are given.";
        return false;
    }
    std::string bytes;
    const catalog::ReadStatus status = catalog::ReadInputFile(nativePath, bytes, reason);
    if (status != catalog::ReadStatus::Ok) {
        if (reason.empty())
            reason = catalog::DescribeReadStatus(status, nativePath);
        return false;
    }
    if (!reason.empty())
        return false;
    ReadCopy(bytes, folder, catalog, options, state);
    return true;
}

wxString StartFolder(const wxString& currentFolder, const wxString& programFolder)
{
    auto withSlash = [](wxString folder) {
        if (!folder.EndsWith("/"))
            folder += '/';
        return folder;
    };
    const wxString current = withSlash(currentFolder);
    const wxString program = withSlash(programFolder);
    if (!wxFileName::FileExists(current + kCopyFileName) && wxFileName::FileExists(program + kCopyFileName))
        return program;
    return current;
}

}  // namespace viewer

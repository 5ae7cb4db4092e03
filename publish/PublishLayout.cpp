/*
 * Builds the ordered list of files that make up a published catalog, each with its published name
 * and its source path. SourcesFor gathers the paths from the profile and the program, and
 * PublishedEntries joins them with the catalog's own records: fixed files first, then title,
 * video, pictures and backgrounds, and the items last. The folder and disc forms differ in the
 * viewer's name, the Autorun.inf entry and the order of six pictures. SharedItemNames then
 * searches the finished list for items whose names clash. Nothing is copied here.
 */
#include "publish/PublishLayout.h"

#include "catalog/Catalog.h"
#include "catalog/ItemRecords.h"
#include "catalog/Profile.h"
#include "catalog/SettingsRecords.h"
#include "platform/PathUtil.h"
#include "platform/ResourcePath.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <map>
#include <string>
#include <unordered_map>

namespace publish {
namespace {

const char* const kPlates[] = {"platemedia.jpg", "plateother.jpg", "platepdf.jpg",
                               "plateword.jpg", "plateexe.jpg", "platezip.jpg"};
// The page buttons and order-form pictures; the disc form puts the two
// bitmaps after the gifs, as its writer always did.
const char* const kFolderPictures[] = {
    "ZoomIn.gif", "ZoomOut.gif", "ZoomIn.bmp", "ZoomOut.bmp", "Change.gif", "Detail.gif",
    "FirstPage.jpg", "LastPage.jpg", "NextPage.jpg", "PrevPage.jpg", "PageIndex.jpg", "SOFBLUE1.jpg",
    "SOFBLUE2.jpg", "SOFBLUE3.jpg", "SOFGOLDPRODLST.jpg", "addcart1.jpg", "addcart2.jpg", "blank.jpg"};
// Stands in for the first six of kFolderPictures on a disc. It has to hold the same six names, or
// a picture would be lost or listed twice.
const char* const kDiscFirstSix[] = {"ZoomIn.gif", "ZoomOut.gif", "Change.gif",
                                     "Detail.gif", "ZoomIn.bmp", "ZoomOut.bmp"};
// The background pictures: owner and key of their settings records.
const std::pair<const char*, const char*> kBackgrounds[] = {
    {"GENREC", "IndexBK"}, {"GENREC", "SearchBK"}, {"GENREC", "DefaultBG"},
    {"GENCOINFO", "AbTxtUSBG"}, {"GENCOINFO", "RetTxtBG"}};

const wxString kUsingDefault = "Using default";

}  // namespace

Sources SourcesFor(const catalog::Profile& profile, const wxString& copyFolder)
{
    Sources s;
    s.copyFolder = copyFolder;
    s.titleScreen = profile.m_titleScreen;
    s.videoFile = profile.m_videoFile;
    s.viewerProgram = ViewerProgramPath();
    s.material = [](const wxString& relative) { return MoxResourcePath(relative); };
    return s;
}

catalog::PublishOptions PublishOptionsFor(const catalog::Profile& profile)
{
    catalog::PublishOptions options;
    options.titleScreen = profile.m_titleScreen;
    options.projectUrl = profile.m_projectUrl;
    options.videoFile = profile.m_videoFile;
    options.paymentMethods = profile.m_paymentMethods;
    options.indexMessageOnCd = profile.m_bIndexMessageOnCd;
    options.viewerFullScreen = profile.m_bViewerFullScreen;
    options.vatTax = profile.m_vatTax;
    return options;
}

wxString OwnName(const wxString& path)
{
    return platform::FileNamePart(path);
}

// Groups the line numbers by category and sub-category, then reads the groups out. Lines (A, x),
// (B, y), (A, z), (A, x), numbered 0 to 3, come out as 0, 3, 2, 1: all of A before B, and within A
// all of x before z.
StringList ItemPathsInTreeOrder(const catalog::Catalog& catalog)
{
    // Categories and sub-categories keep the order of their first line, as
    // the tree shows them; one pass to group, one to read out.
    struct Sub
    {
        std::vector<size_t> lines;
    };
    struct Category
    {
        // The hash map has no order of its own, so the names are also listed here as they first
        // appear.
        std::vector<std::wstring> subOrder;
        std::unordered_map<std::wstring, Sub> subs;
    };
    std::vector<std::wstring> order;
    std::unordered_map<std::wstring, Category> categories;
    const StringList& lines = catalog.m_itemRecords;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString& line = lines[i];
        const size_t tab1 = line.find('\t');
        // The grouping needs two tabs, after the category and after the sub-category. A line
        // without both gives no path.
        if (tab1 == wxString::npos)
            continue;
        const size_t tab2 = line.find('\t', tab1 + 1);
        if (tab2 == wxString::npos)
            continue;
        const std::wstring category = line.Left(tab1).ToStdWstring();
        const std::wstring sub = line.Mid(tab1 + 1, tab2 - tab1 - 1).ToStdWstring();
        // try_emplace leaves an existing group alone and tells whether the name is new, so each
        // name enters the order list once.
        auto [cat, newCategory] = categories.try_emplace(category);
        if (newCategory)
            order.push_back(category);
        auto [subIt, newSub] = cat->second.subs.try_emplace(sub);
        if (newSub)
            cat->second.subOrder.push_back(sub);
        subIt->second.lines.push_back(i);
    }
    StringList paths;
    paths.reserve(lines.size());
    for (const std::wstring& category : order) {
        const Category& cat = categories[category];
        for (const std::wstring& sub : cat.subOrder)
            for (size_t i : cat.subs.at(sub).lines) {
                const wxString path = itemrec::LinePath(lines[i]);
                // A line for which LinePath gives this text adds no path.
                if (path != "Error File Path")
                    paths.push_back(path);
            }
    }
    return paths;
}

std::vector<Entry> PublishedEntries(const catalog::Catalog& catalog, const Sources& sources, Form form)
{
    std::vector<Entry> out;
    const StringList items = ItemPathsInTreeOrder(catalog);
    // The test is on the records, not on the paths: records that yield no path still give the
    // fixed entries.
    if (catalog.m_itemRecords.empty())
        return out;
    const bool disc = form == Form::Disc;
    auto material = [&](const wxString& relative) {
        // Without a material function the relative name itself serves as the source.
        return sources.material ? sources.material(relative) : relative;
    };
    auto add = [&](const wxString& name, const wxString& source) {
        out.push_back({name, platform::NativePath(source), false});
    };
    auto addData = [&](const wxString& name, const wxString& source) { add("Data/" + name, source); };

    add("cdif.mox", sources.copyFolder + "/cdif.mox");
    add("htmView.html", material("htmView.html"));
    // An empty title takes the stock picture, and "Using default" adds no title entry.
    // "/p/intro.swf" keeps its name here, while "/p/cover.png" is published as MoxIntro.jpg. Both
    // of these paths are added again further down, under "Data" with their own names.
    const wxString& title = sources.titleScreen;
    if (title.empty())
        add("MoxIntro.jpg", material("CustomCompany/MoxIntro.jpg"));
    else if (title.Contains(".swf"))
        add(OwnName(title), title);
    else if (title != kUsingDefault)
        add("MoxIntro.jpg", title);
    add(disc ? "Autorun.exe" : "yol.exe", sources.viewerProgram);
    if (disc)
        add("Autorun.inf", material("CustomCompany/Autorun.inf"));
    add("ICMenu.bmp", material("CustomCompany/ICMenu.bmp"));
    addData("Company.html", material("CustomCompany/Company.html"));
    addData("Company.jpg", material("CustomCompany/Company.jpg"));
    for (const char* plate : kPlates)
        addData(plate, material(wxString("Data/") + plate));
    const wxString& video = sources.videoFile;
    // The video gets the fixed name Media1. A .mov or .qt file is listed a second time under its
    // own name: "/v/tour.mov" gives Data/Media1 and Data/tour.mov.
    if (!video.empty()) {
        addData("Media1", video);
        if (video.Contains(".mov") || video.Contains(".qt"))
            addData(OwnName(video), video);
    }
    for (size_t i = 0; i < std::size(kFolderPictures); ++i) {
        // At i = 2 the folder form gives ZoomIn.bmp and the disc form Change.gif; from i = 6 on
        // both read the same table.
        const wxString name = disc && i < std::size(kDiscFirstSix) ? kDiscFirstSix[i] : kFolderPictures[i];
        addData(name, material("Data/" + name));
    }
    if (!title.empty() && title != kUsingDefault)
        addData(OwnName(title), title);
    for (const auto& [owner, key] : kBackgrounds) {
        const wxString value = GetRecordValue(catalog.m_settingsRecords, owner, key);
        // A background without a value adds no entry.
        if (!value.empty())
            addData(OwnName(value), value);
    }
    for (const wxString& path : items) {
        addData(OwnName(path), path);
        // add leaves the flag false, so it is set on the entry just appended. CopyEntries needs it
        // to report a missing item, and SharedItemNames looks at flagged entries alone.
        out.back().item = true;
    }
    return out;
}

wxString DiscPath(const Entry& entry)
{
    wxString path = "\\" + entry.name;
    path.Replace("/", "\\");
    return path;
}

std::vector<StringList> SharedItemNames(const std::vector<Entry>& entries)
{
    // The map sorts by name, so order keeps the names as they first appear, for the groups to come
    // out in that sequence.
    std::map<wxString, StringList> byName;
    std::vector<wxString> order;
    for (const Entry& e : entries) {
        if (!e.item)
            continue;
        StringList& sources = byName[e.name];
        // Empty just on the first meeting with a name, because a source is added right below.
        // Sources /a/p.jpg, /b/p.jpg and /a/p.jpg give one group of two.
        if (sources.empty())
            order.push_back(e.name);
        // The same file listed twice is one file, not a clash.
        if (std::find(sources.begin(), sources.end(), e.source) == sources.end())
            sources.push_back(e.source);
    }
    std::vector<StringList> shared;
    for (const wxString& name : order)
        if (byName[name].size() > 1)
            shared.push_back(byName[name]);
    return shared;
}

// The fallback path is returned without a test that it exists. If it doesn't, CopyEntries lists
// the viewer among the failed files.
wxString ViewerProgramPath()
{
    const wxString beside = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/yol";
    if (wxFileName::FileExists(beside))
        return beside;
    // Test programs run from a folder of their own below the build folder.
    return wxString(MOX_BUILD_DIR) + "/yol";
}

}  // namespace publish

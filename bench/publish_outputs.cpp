// Publishing at 1,000 and 5,000 items of small files: the folder copy
// beside `cp -r` of the same published tree, and the CD image through the
// image file drive beside `xorriso -as mkisofs -J -R` of that tree. The
// ratios between the sizes show how each grows; the pairs show what the
// program costs over the plain tools.
//
//   build/bench/bench_publish_outputs
#include "catalog/Catalog.h"
#include "catalog/CatalogFile.h"
#include "catalog/Profile.h"
#include "platform/DiscWriter.h"
#include "publish/CatalogCD.h"
#include "publish/PublishFolder.h"
#include "publish/PublishLayout.h"

#include "bench/WxBenchmarkMain.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

namespace {

// Times four ways of publishing the same catalog, two by the program and two by plain tools run as
// child processes. The first benchmark to ask for a size builds its fixture ahead of its timed
// loop, and the later ones reuse it from a static map. Each benchmark writes to its own place
// under the fixture's root and removes the output of the pass before with the clock stopped.
wxString Folder()
{
    static wxString folder;
    if (folder.empty()) {
        folder = wxFileName::CreateTempFileName("moxpublish");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    return folder;
}

void WriteBytes(const wxString& path, size_t size, char fill)
{
    std::ofstream(path.fn_str(), std::ios::binary) << std::string(size, fill);
}

// A catalog of `items` item files of 4 KB in 25 categories, its published
// copy, and the published entries in both forms.
struct Fixture
{
    explicit Fixture(int items)
    {
        root = Folder() + wxString::Format("/fixture%d", items);
        const wxString pictures = root + "/pictures";
        wxFileName::Mkdir(pictures, 0700, wxPATH_MKDIR_FULL);
        for (int i = 0; i < items; ++i) {
            const wxString path = pictures + wxString::Format("/item%05d.jpg", i);
            // The fill letter follows the item number, so neighbouring files differ: item 27 is
            // all 'b'.
            WriteBytes(path, 4096, char('a' + i % 26));
            catalog.m_itemRecords.push_back(wxString::Format("Category %d\tFolder %d\t", i % 25, i % 7) + path +
                                            wxString::Format("\tkeyword\tA description\tLabel %d", i));
        }
        catalog.m_companyName = "Bench Shop";
        const wxString material = root + "/material";
        wxFileName::Mkdir(material, 0700, wxPATH_MKDIR_FULL);
        WriteBytes(material + "/piece", 2048, 'm');
        const wxString copyFolder = root + "/copy";
        wxFileName::Mkdir(copyFolder, 0700, wxPATH_MKDIR_FULL);
        wxString saveReason;
        // The copy is saved once the item records and the company name are in place, and before
        // the entries are listed from the folder that holds it.
        catalog.SavePublishedCopy(copyFolder + "/cdif.mox", catalog::PublishOptions(), saveReason);
        publish::Sources sources;
        sources.copyFolder = copyFolder;
        sources.viewerProgram = material + "/piece";
        // Whatever piece is asked for, the answer is the one 2 KB file, which serves as the viewer
        // program too. The path is captured by value, so the function does not depend on the local
        // variable.
        sources.material = [material](const wxString&) { return material + "/piece"; };
        folderEntries = publish::PublishedEntries(catalog, sources, publish::Form::Folder);
        for (const publish::Entry& e : publish::PublishedEntries(catalog, sources, publish::Form::Disc))
            discEntries.push_back({publish::DiscPath(e), e.source});
        // The same tree the plain tools copy and pack.
        reference = root + "/reference";
        wxString reason;
        publish::PrepareDestination(reference, reason);
        // This comes last because it needs the finished folder entries. It takes the same two
        // calls that BM_PublishFolder times, so cp and xorriso read the tree that the program
        // itself publishes.
        publish::CopyEntries(folderEntries, reference);
    }

    wxString root, reference;
    catalog::Catalog catalog;
    std::vector<publish::Entry> folderEntries;
    std::vector<publish::CDImageEntry> discEntries;
};

Fixture& FixtureFor(int items)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    // The first request for a size inserts an empty pointer, filled through this reference. The
    // fixture stays on the heap until the program ends, so references handed out earlier stay
    // valid when another size is added.
    auto& f = fixtures[items];
    if (!f)
        f = std::make_unique<Fixture>(items);
    return *f;
}

bool Run(const wxString& command)
{
    wxArrayString out, err;
    // Waits for the command and collects its output, which keeps it out of the benchmark's report.
    // A command that cannot start gives -1, so it counts as failed like a nonzero exit code. No
    // shell is involved: the text is split at blanks, so the paths put into it must hold none.
    return wxExecute(command, out, err, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}

void Remove(const wxString& path)
{
    // A path that does not exist is left alone, as on the first pass of a benchmark.
    if (wxDirExists(path))
        wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
    else if (wxFileExists(path))
        wxRemoveFile(path);
}

void BM_PublishFolder(benchmark::State& state)
{
    Fixture& f = FixtureFor(int(state.range(0)));
    const wxString out = f.root + "/published";
    for (auto _ : state) {
        state.PauseTiming();
        Remove(out);
        state.ResumeTiming();
        wxString reason;
        publish::PrepareDestination(out, reason);
        const publish::Report report = publish::CopyEntries(f.folderEntries, out);
        if (!report.Complete())
            state.SkipWithError(("the folder was not complete: " + report.Text().Left(300)).utf8_str().data());
    }
}
BENCHMARK(BM_PublishFolder)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyTreeWithCp(benchmark::State& state)
{
    Fixture& f = FixtureFor(int(state.range(0)));
    const wxString out = f.root + "/cp";
    for (auto _ : state) {
        state.PauseTiming();
        // This is needed for more than a fresh start: with the target folder present, cp -r would
        // put the tree inside it, as cp/reference, instead of making it anew.
        Remove(out);
        state.ResumeTiming();
        if (!Run("cp -r " + f.reference + " " + out))
            state.SkipWithError("cp failed");
    }
}
// The work is done in a child process, whose processor time does not count as this program's; only
// wall time can be set beside BM_PublishFolder.
BENCHMARK(BM_CopyTreeWithCp)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiscImage(benchmark::State& state)
{
    Fixture& f = FixtureFor(int(state.range(0)));
    const wxString image = f.root + "/catalog.iso";
    for (auto _ : state) {
        state.PauseTiming();
        Remove(image);
        platform::DiscWriter::Setup setup;
        setup.scanRecorders = false;
        setup.cacheFolder = f.root;
        setup.imageFolder = f.root;
        // Answers with the path at once in place of a file dialog. The name is captured by
        // reference and outlives the writer, which is made anew in each pass.
        setup.chooseImageFile = [&image](const wxString&) { return image; };
        platform::DiscWriter writer(setup);
        writer.SelectDrive(0);
        state.ResumeTiming();
        publish::AddedEntries added;
        publish::AddCDImageEntries(writer, f.discEntries, added);
        writer.SetJoliet(true);
        writer.SetVolumeName("Bench Shop Catalog");
        if (!writer.StartWrite()) {
            state.SkipWithError("the write did not start");
            // SkipWithError does not leave the loop body by itself; without the break the code
            // below would go on to poll a writer that never started.
            break;
        }
        // The write moves on while events are delivered, until DeliverEvents returns false. The
        // sleep keeps the loop from spinning, and its last millisecond or so is part of the
        // measured time.
        while (writer.DeliverEvents())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The file's presence can stand for success only because the image of the pass before was
        // removed above.
        if (!wxFileExists(image))
            state.SkipWithError("no image was written");
    }
}
BENCHMARK(BM_DiscImage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageWithXorriso(benchmark::State& state)
{
    Fixture& f = FixtureFor(int(state.range(0)));
    const wxString image = f.root + "/xorriso.iso";
    for (auto _ : state) {
        state.PauseTiming();
        Remove(image);
        state.ResumeTiming();
        // The volume name is one word here, as the command is split at blanks.
        if (!Run("xorriso -as mkisofs -quiet -J -R -V BenchShop -o " + image + " " + f.reference))
            state.SkipWithError("xorriso failed (is it installed?)");
    }
}
BENCHMARK(BM_ImageWithXorriso)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

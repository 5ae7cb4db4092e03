// Cost of the settings store as the profile uses it: about seventy reads at
// the first update and about sixty writes at exit, each call on the file.
#include "catalog/Registry.h"
#include "platform/Heap.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"
#include "tests/support/FreshFolders.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <cstdlib>
#include <sys/time.h>

namespace {

// FillProfile stores its values under this key, so each CRegistry below has to be set to the same
// key to reach them.
const wxString kProfile = "Software\\Tamberline\\MOX\\Version 2.0\\Profile";

// Borrowed pointer to the ProcessFolder local to main; it must be set before a benchmark runs, and
// nothing here deletes it.
testenv::ProcessFolder* g_folders = nullptr;

void UseFreshConfigFolder()
{
    // The library may call one benchmark function several times while it settles the iteration
    // count. The counter gives each call its own folder (run1, run2, ...), so it does not start
    // from a file an earlier call changed.
    static int runs = 0;
    testenv::EnterFolder(wxString::Format("%s/run%d", g_folders->Path(), ++runs));
}

void FillProfile(int values)
{
    platform::SettingsStore store;
    for (int i = 0; i < values; ++i)
        store.WriteText(kProfile, wxString::Format("VALUE%d", i), "C:\\Some\\Folder\\Name");
}

// settled: the file was last written a while ago (the usual start-up);
// otherwise it was written a moment ago and is read afresh on every call.
void BM_ProfileRead(benchmark::State& state)
{
    UseFreshConfigFolder();
    FillProfile(70);
    if (state.range(0)) {
        // Moves the access and modification times back 60 seconds, after FillProfile's last write,
        // since a later write would make the file recent again.
        struct timeval old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
        utimes(platform::SettingsStore::DefaultFilePath().fn_str(), old);
    }
    CRegistry reg;
    reg.SetKey(kProfile, true);
    for (auto _ : state) {
        for (int i = 0; i < 70; ++i)
            benchmark::DoNotOptimize(reg.ReadString(wxString::Format("VALUE%d", i), ""));
    }
    state.SetLabel("70 reads");
}
BENCHMARK(BM_ProfileRead)->Arg(0)->Arg(1)->ArgName("settled")->Unit(benchmark::kMillisecond);

void BM_ProfileWriteChanged(benchmark::State& state)
{
    UseFreshConfigFolder();
    FillProfile(70);
    CRegistry reg;
    reg.SetKey(kProfile, true);
    // Makes each pass write a new text: /folder/1, then /folder/2. Even round 1 differs from the
    // stored text, because FillProfile has just refilled the file.
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 60; ++i)
            reg.WriteString(wxString::Format("VALUE%d", i), wxString::Format("/folder/%d", round));
    }
    state.SetLabel("60 changed writes");
}
BENCHMARK(BM_ProfileWriteChanged)->Unit(benchmark::kMillisecond);

void BM_ProfileWriteUnchanged(benchmark::State& state)
{
    UseFreshConfigFolder();
    FillProfile(70);
    CRegistry reg;
    reg.SetKey(kProfile, true);
    for (auto _ : state) {
        // The text must stay identical to the one in FillProfile, or the first pass would measure
        // changed writes.
        for (int i = 0; i < 60; ++i)
            reg.WriteString(wxString::Format("VALUE%d", i), "C:\\Some\\Folder\\Name");
    }
    state.SetLabel("60 unchanged writes");
}
BENCHMARK(BM_ProfileWriteUnchanged)->Unit(benchmark::kMillisecond);

void BM_AtomicSave1MB(benchmark::State& state)
{
    UseFreshConfigFolder();
    wxString path;
    wxGetEnv("XDG_CONFIG_HOME", &path);
    path += "/big.mox";
    // 1 << 20 is 1,048,576 bytes, built once outside the timed loop.
    const std::string bytes(1 << 20, 'x');
    for (auto _ : state)
        platform::SaveFileAtomic(path, bytes);
}
BENCHMARK(BM_AtomicSave1MB)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    platform::KeepOneHeap();
    testenv::ProcessFolder folders("moxbench");
    // Has to come before RunSpecifiedBenchmarks, as UseFreshConfigFolder reads the pointer.
    g_folders = &folders;
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The virtual grid: a full paint into a memory context of a 10-column grid
// with 20 rows and with 10,000,000 rows, and the header synchronization with
// 10 and 200 columns. Run under a display (xvfb-run -a build/bench/bench_grid_paint).
//
// The figures to compare (time per iteration, from one run):
//   BM_PaintGrid/10000000  ~  BM_PaintGrid/20        (a paint costs the visible cells)
//   BM_SynchronizeHeader/200 grows about linearly from BM_SynchronizeHeader/10
#include "bench/WxGuiBenchmarkMain.h"
#include "orders/ui/VirtualGridCtrl.h"

#include <benchmark/benchmark.h>

#include <wx/dcmemory.h>

namespace {

// Answers every cell with a short text and striped colours, as the price
// table does.
class BenchOwner : public VirtualGridOwner
{
public:
    long OnGridNotify(NMVGRIDCELL& r) override
    {
        if (r.hdr.code == VGN_GETCELLINFO && (r.mask & VGCI_TEXT))
            r.text.Printf("%d.%02d", r.row, r.col);
        if (r.hdr.code == VGN_GETCELLINFO && (r.mask & VGCI_COLORS))
            r.dc->SetTextBackground(r.row % 2 ? wxColour(244, 220, 176) : wxColour(255, 255, 242));
        return 0;
    }
};

BenchOwner g_owner;

} // namespace

void BenchMakeFiles() {}
void BenchRemoveFiles() {}

static void BM_PaintGrid(benchmark::State& state)
{
    // Fewer than 20 rows fit, so both tables fill the window.
    auto* grid = new CVirtualGridCtrl(g_benchFrame, wxID_ANY, wxPoint(0, 0), wxSize(380, 300));
    grid->SetOwner(&g_owner);
    for (int i = 0; i < 10; ++i)
        grid->AddColumn("", 60, 1);
    grid->SetRowCount(static_cast<int>(state.range(0)));
    // Somewhere in the middle of the table.
    grid->SetCellFocused(CCellPos(3, grid->GetRowCount() / 2), true, true);
    const wxSize size = grid->GetClientSize();
    wxBitmap bitmap(size.x, size.y);
    for (auto _ : state) {
        wxMemoryDC dc(bitmap);
        grid->Paint(dc);
    }
    grid->Destroy();
}
BENCHMARK(BM_PaintGrid)->Arg(20)->Arg(10000000)->Unit(benchmark::kMillisecond);

static void BM_SynchronizeHeader(benchmark::State& state)
{
    auto* grid = new CVirtualGridCtrl(g_benchFrame, wxID_ANY, wxPoint(0, 0), wxSize(380, 560));
    grid->SetOwner(&g_owner);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        grid->AddColumn("", 60, 1);
    CGridHeaderSection* title = grid->GetHeader().GetSections().GetSection(0);
    for (int i = 0; i < n; ++i)
        title->AddSubSection();
    grid->SetRowCount(20);
    for (auto _ : state)
        grid->GetHeader().SynchronizeSections();
    grid->Destroy();
}
BENCHMARK(BM_SynchronizeHeader)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

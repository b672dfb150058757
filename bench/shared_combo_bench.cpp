// A page of 250 combos over one shared list of 65,500 entries: what the study
// window builds for a long "List - Order" study. The entries must be held
// once, so the page costs little beside the list itself. Counters: heap bytes
// in use (glibc) and resident memory, for the list and for the page.
#include "bench_support.h"
#include "ui/controls.h"
#include "ui/entry_lists.h"
#include "ui/events.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWindow = 27;
constexpr int kArea = 312;
constexpr int kList = 1;
constexpr int kEntries = 65500;
constexpr int kCombos = 250;

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

double Resident()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BuildPage()
{
    ui::MakeScrollArea(kWindow, kArea, 5, 98, 490, 497, 490, 1, 45);
    ui::OpenContainer(kArea);
    for (int i = 1; i <= kCombos; ++i) {
        const int combo = ui::MakeSharedCombo(kWindow, 397 + 2 * i, 0, (i - 1) * 25, 50, 20, kList);
        ui::SetState(combo, (i * 263) % kEntries);
    }
    ui::CloseContainer();
    ui::SetAttribute(kArea, ui::Attribute::InnerHeight, kCombos * 25);
}

void FreePage()
{
    ui::FreeControl(kArea);  // deletes the widgets at once
    malloc_trim(0);
}

// Arg 0: building only; arg 1: building and the first paint of the page.
void BM_SharedComboPage(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const bool paint = state.range(0) != 0;
    ui::OpenWindow(kWindow, 0, 0, 500, 600, "Study - bench", ui::WindowTitleBar);
    ui::PaintPendingWindows();
    malloc_trim(0);

    const double heapBefore = HeapInUse();
    const double residentBefore = Resident();
    std::vector<std::string> entries;
    entries.reserve(kEntries);
    for (int k = 1; k <= kEntries; ++k)
        entries.push_back(std::to_string(k) + ".");
    ui::MakeEntryList(kList, entries);
    entries = {};
    malloc_trim(0);
    const double listHeap = HeapInUse() - heapBefore;
    const double listResident = Resident() - residentBefore;

    // One page kept for the memory counters.
    double pageHeap = HeapInUse();
    double pageResident = Resident();
    BuildPage();
    if (paint) ui::PaintPendingWindows();
    pageHeap = HeapInUse() - pageHeap;
    pageResident = Resident() - pageResident;
    FreePage();

    for (auto _ : state) {
        BuildPage();
        if (paint) ui::PaintPendingWindows();
        state.PauseTiming();
        FreePage();
        state.ResumeTiming();
    }

    state.counters["list_heap_KiB"] = listHeap / 1024;
    state.counters["page_heap_KiB"] = pageHeap / 1024;
    state.counters["list_resident_KiB"] = listResident / 1024;
    state.counters["page_resident_KiB"] = pageResident / 1024;
    // The target: list and page together under twice the list alone.
    state.counters["heap_total_per_list"] = listHeap > 0 ? (listHeap + pageHeap) / listHeap : 0;
    state.counters["combos"] = kCombos;

    ui::FreeEntryList(kList);
    ui::CloseWindow(kWindow);
    ui::PaintPendingWindows();
}
BENCHMARK(BM_SharedComboPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

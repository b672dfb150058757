// A page of 250 combos over one shared list of 65,500 entries: what the study
// window builds for a long "List - Order" study. The entries must be held
// once, so the page costs little beside the list itself. Counters: heap bytes
// in use (glibc) and resident memory, for the list and for the page. And the
// time it takes to free such combos, as their number grows.
#include "bench_support.h"
#include "ui/controls.h"
#include "ui/entry_lists.h"
#include "ui/events.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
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

// Freeing combos over a shared list that `count` other combos use as well:
// a hundred are made in a container of their own (so that the toolkit's own
// list of siblings stays as long) and freed one by one. Each must cost the
// same however many combos share the list (x_1000: the time per combo beside
// that with 1,000 others, in one run).
void BM_FreeSharedCombos(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    constexpr int freed = 100;
    constexpr int kOthers = 500;
    constexpr int kFreed = 501;
    bench::StartWindowLayerOnce();
    const int count = static_cast<int>(state.range(0));
    ui::OpenWindow(kWindow, 0, 0, 500, 600, "Study - bench", ui::WindowTitleBar);
    std::vector<std::string> entries;
    for (int k = 1; k <= count; ++k)
        entries.push_back(std::to_string(k) + ".");
    ui::MakeEntryList(kList, entries);
    ui::MakeContainer(kWindow, kOthers, 0, 0, 250, 600);
    ui::OpenContainer(kOthers);
    for (int i = 1; i <= count; ++i)
        ui::MakeSharedCombo(kWindow, 10000 + i, 0, (i - 1) * 25, 50, 20, kList);
    ui::CloseContainer();
    ui::MakeContainer(kWindow, kFreed, 250, 0, 250, 600);
    ui::PaintPendingWindows();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ui::OpenContainer(kFreed);
        for (int i = 1; i <= freed; ++i)
            ui::MakeSharedCombo(kWindow, 397 + 2 * i, 0, (i - 1) * 25, 50, 20, kList);
        ui::CloseContainer();
        ui::PaintPendingWindows();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= freed; ++i)
            ui::FreeControl(397 + 2 * i);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perCombo = seconds / static_cast<double>(state.iterations()) / freed;
    state.counters["us_per_combo"] = perCombo * 1e6;
    state.counters["x_1000"] = ratios.Record(count, perCombo, 1000);
    ui::FreeEntryList(kList);
    ui::CloseWindow(kWindow);
    ui::PaintPendingWindows();
}
BENCHMARK(BM_FreeSharedCombos)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// Filling the study list from a library of 1,000 studies: the cost of every
// refresh, search and library command; and reading the rows alone. Warm cache: the files are read once
// before the timing starts. The counter "of_10ms" is the time of one refresh
// divided by 10 ms, the most a refresh of 1,000 studies may take.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "bench_support.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

void BM_RefreshStudyList1000(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const std::string root = bench::MakeProgramFolder(1000, 6000);
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string savedFolder = ui::CurrentDirectory();
    const std::string savedProgramFolder = ui::ProgramFolder();
    ui::SetCurrentDirectory(root);
    ui::SetProgramFolder(root);
    app::BuildMainWindow(app::MainWindowPreferences{});
    app::RefreshStudyList();  // warms the cache

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        app::RefreshStudyList();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["rows"] = ui::CountItems(app::StudyList);
    state.counters["of_10ms"] = spent.count() / static_cast<double>(state.iterations()) / 10.0;

    ui::CloseWindow(app::MainWindow);
    ui::SetCurrentDirectory(savedFolder);
    ui::SetProgramFolder(savedProgramFolder);
    ui::DeleteDirectory(root, true);
}
BENCHMARK(BM_RefreshStudyList1000)->Unit(benchmark::kMillisecond);

// Reading the rows alone, as start-up does on a thread of its own while the
// main window is built: listing "Data" and reading each study's head, with
// no list to fill.
void BM_ReadStudyListRows1000(benchmark::State& state)
{
    const std::string root = bench::MakeProgramFolder(1000, 6000);
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = root + "Data/";
    app::ReadStudyListRows(folder);  // warms the cache
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto read = app::ReadStudyListRows(folder);
        rows = read ? read->size() : 0;
        benchmark::DoNotOptimize(read);
    }
    state.counters["rows"] = static_cast<double>(rows);
    ui::DeleteDirectory(root, true);
}
BENCHMARK(BM_ReadStudyListRows1000)->Unit(benchmark::kMillisecond);

}  // namespace

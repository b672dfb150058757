// Filling the study list from a library of studies: the cost of every
// refresh, search and library command; and reading the rows alone. Warm
// cache: the files are read once before the timing starts.
//
// The time reported is CPU time of the whole process, summed over every
// thread (bench::ProcessStopwatch): a long list is read in parts on threads
// of their own, whose work the benchmark's own thread would not count. The
// counters give medians over the iterations, steadier than the mean on a busy
// machine: "cpu_ms" the CPU time of one refresh, "wall_ms" its wall time,
// and "of_10ms" the CPU time divided by 10 ms, the most a refresh of 1,000
// studies may spend.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "bench_support.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Medians of the CPU and wall times of each iteration, in milliseconds.
class SpentPerIteration {
public:
    // Times one iteration: its CPU time becomes the iteration's time.
    template <typename Work>
    void Time(benchmark::State& state, Work&& work)
    {
        const bench::ProcessStopwatch watch;
        work();
        const bench::Spent spent = watch.Elapsed();
        state.SetIterationTime(spent.cpuSeconds);
        cpuMs_.push_back(spent.cpuSeconds * 1e3);
        wallMs_.push_back(spent.wallSeconds * 1e3);
    }

    void Report(benchmark::State& state) const
    {
        state.counters["cpu_ms"] = bench::Median(cpuMs_);
        state.counters["wall_ms"] = bench::Median(wallMs_);
    }

private:
    std::vector<double> cpuMs_;
    std::vector<double> wallMs_;
};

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

    SpentPerIteration spent;
    for (auto _ : state)
        spent.Time(state, [] { app::RefreshStudyList(); });
    spent.Report(state);
    state.counters["rows"] = ui::CountItems(app::StudyList);
    state.counters["of_10ms"] = state.counters["cpu_ms"] / 10.0;

    ui::CloseWindow(app::MainWindow);
    ui::SetCurrentDirectory(savedFolder);
    ui::SetProgramFolder(savedProgramFolder);
    ui::DeleteDirectory(root, true);
}
BENCHMARK(BM_RefreshStudyList1000)->UseManualTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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
    SpentPerIteration spent;
    for (auto _ : state) {
        spent.Time(state, [&] {
            const auto read = app::ReadStudyListRows(folder);
            rows = read ? read->size() : 0;
            benchmark::DoNotOptimize(read);
        });
    }
    spent.Report(state);
    state.counters["rows"] = static_cast<double>(rows);
    ui::DeleteDirectory(root, true);
}
BENCHMARK(BM_ReadStudyListRows1000)->UseManualTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same read of N studies in a given number of parts, each part but the
// first on a thread of its own: where more parts shorten the wall time, and
// what their threads cost in CPU. The program's own choice of parts for N
// studies (app::StudyListReadParts) is the counter "chosen". Read the wall
// times on a quiet machine, or with the benchmark given a high priority
// (nice -n -20): on a busy one the threads wait for a core.
void BM_ReadStudyListRowsInParts(benchmark::State& state)
{
    const int studies = static_cast<int>(state.range(0));
    const auto parts = static_cast<std::size_t>(state.range(1));
    const std::string root = bench::MakeProgramFolder(studies, 400);
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = root + "Data/";
    app::ReadStudyListRows(folder, parts);  // warms the cache
    SpentPerIteration spent;
    for (auto _ : state) {
        spent.Time(state, [&] {
            const auto read = app::ReadStudyListRows(folder, parts);
            benchmark::DoNotOptimize(read);
        });
    }
    spent.Report(state);
    state.counters["chosen"] = static_cast<double>(app::StudyListReadParts(static_cast<std::size_t>(studies)));
    ui::DeleteDirectory(root, true);
}
BENCHMARK(BM_ReadStudyListRowsInParts)
        ->ArgsProduct({{1000, 1500, 2000, 5000, 10000}, {1, 2, 3, 4}})
        ->UseManualTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);

}  // namespace

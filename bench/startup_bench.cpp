// Start-up to a main window shown with its study list filled, on the offscreen
// platform, over program folders of 0, 1,000 and 10,000 small studies. Each
// iteration starts the toolkit, runs the program's own start-up steps and lets
// the toolkit paint; ending the toolkit again is not timed. Loading the
// program and the X connection are not in it: scripts/bench-startup.sh
// measures the whole process under an X server.
//
// The time reported is CPU time of the whole process, summed over every
// thread (bench::ProcessStopwatch): start-up reads the study files on threads
// of its own while it builds the window, and the benchmark's own thread would
// leave that work out. The counter "x_none" is the median CPU time divided by
// the median CPU time of starts with no studies made between them; with 1,000
// studies it should stay within 1.3. "cpu_ms" and "wall_ms" are the medians
// of the starts with studies, and "wall_x_none" the ratio of wall times;
// "paint_ms" and "none_paint_ms" the CPU time of the first paint of the
// window with studies and with none.
#include "app/main_window.h"
#include "app/startup.h"
#include "bench_support.h"
#include "studyfile/study_table.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSmallStudyBody = 400;

void EndProgram()
{
    ui::ShutdownApplication();
    StudyTable.Clear();
}

// What a start costs: in all, and of it the first paint of the window.
struct StartUpSpent {
    bench::Spent total;
    double paintCpuSeconds = 0;
};

// The time from starting the toolkit to the main window painted with its
// list filled from the program folder at root, or nothing when the toolkit
// does not start; the rows listed and whether the window was shown are left
// in rows and shown.
std::optional<StartUpSpent> StartUp(const std::string& root, int& rows, bool& shown)
{
    static int argc = 1;
    static char name[] = "quizmora";
    static char* argv[] = {name, nullptr};
    const bench::ProcessStopwatch watch;
    if (!ui::StartApplication(argc, argv)) return std::nullopt;
    app::OpenMainWindow(root, "");
    const bench::ProcessStopwatch painting;
    ui::PaintPendingWindows();
    const StartUpSpent spent{watch.Elapsed(), painting.Elapsed().cpuSeconds};
    rows = ui::CountItems(app::StudyList);
    shown = ui::WindowVisible(app::MainWindow);
    EndProgram();
    return spent;
}

void BM_StartUpToFilledMainWindow(benchmark::State& state)
{
    const int studies = static_cast<int>(state.range(0));
    const std::string root = bench::MakeProgramFolder(studies, kSmallStudyBody);
    const std::string empty = bench::MakeProgramFolder(0, kSmallStudyBody);
    if (root.empty() || empty.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string savedFolder = ui::CurrentDirectory();
    // The other cases keep one toolkit for the whole program; this one makes its own.
    EndProgram();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // Each timed start is followed by an untimed start over an empty folder,
    // so that the ratio to "no studies" compares starts made under the same
    // load of the machine, whatever else runs meanwhile.
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> paint;
    std::vector<double> cpuWithNone;
    std::vector<double> wallWithNone;
    std::vector<double> paintWithNone;
    int rows = -1;
    bool shown = false;
    for (auto _ : state) {
        const std::optional<StartUpSpent> spent = StartUp(root, rows, shown);
        int noRows = 0;
        bool noneShown = false;
        const std::optional<StartUpSpent> none = spent ? StartUp(empty, noRows, noneShown) : std::nullopt;
        if (!none) {
            state.SkipWithError("the toolkit did not start");
            break;
        }
        state.SetIterationTime(spent->total.cpuSeconds);
        cpu.push_back(spent->total.cpuSeconds);
        wall.push_back(spent->total.wallSeconds);
        paint.push_back(spent->paintCpuSeconds);
        cpuWithNone.push_back(none->total.cpuSeconds);
        wallWithNone.push_back(none->total.wallSeconds);
        paintWithNone.push_back(none->paintCpuSeconds);
    }
    if (rows != studies || !shown) state.SkipWithError("the main window was not shown with every study listed");
    state.counters["rows"] = rows;
    const auto ratio = [](const std::vector<double>& with, const std::vector<double>& without) {
        const double none = bench::Median(without);
        return none > 0 ? bench::Median(with) / none : 0.0;
    };
    state.counters["x_none"] = ratio(cpu, cpuWithNone);
    state.counters["wall_x_none"] = ratio(wall, wallWithNone);
    state.counters["cpu_ms"] = bench::Median(cpu) * 1e3;
    state.counters["wall_ms"] = bench::Median(wall) * 1e3;
    // The first paint shows the rows in view: its share of the difference.
    state.counters["paint_ms"] = bench::Median(paint) * 1e3;
    state.counters["none_paint_ms"] = bench::Median(paintWithNone) * 1e3;

    ui::SetCurrentDirectory(savedFolder);
    ui::DeleteDirectory(root, true);
    ui::DeleteDirectory(empty, true);
    bench::StartWindowLayerOnce();
}
BENCHMARK(BM_StartUpToFilledMainWindow)
        ->Arg(0)
        ->Arg(1000)
        ->Arg(10000)
        ->UseManualTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);

}  // namespace

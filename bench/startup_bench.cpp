// Start-up to a main window shown with its study list filled, on the offscreen
// platform, over program folders of 0, 1,000 and 10,000 small studies. Each
// iteration starts the toolkit, runs the program's own start-up steps and lets
// the toolkit paint; ending the toolkit again is not timed. Loading the
// program and the X connection are not in it: scripts/bench-startup.sh
// measures the whole process under an X server.
//
// The counter "x_none" is the time divided by the time with no studies in the
// same run; with 1,000 studies it should stay within 1.5.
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

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSmallStudyBody = 400;

void EndProgram()
{
    ui::ShutdownApplication();
    StudyTable.Clear();
}

void BM_StartUpToFilledMainWindow(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    const int studies = static_cast<int>(state.range(0));
    const std::string root = bench::MakeProgramFolder(studies, kSmallStudyBody);
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string savedFolder = ui::CurrentDirectory();
    // The other cases keep one toolkit for the whole program; this one makes its own.
    EndProgram();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "quizmora";
    static char* argv[] = {name, nullptr};

    double total = 0;
    int rows = -1;
    bool shown = false;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!ui::StartApplication(argc, argv)) {
            state.SkipWithError("the toolkit did not start");
            break;
        }
        app::OpenMainWindow(root, "");
        ui::PaintPendingWindows();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        total += spent.count();

        state.PauseTiming();
        rows = ui::CountItems(app::StudyList);
        shown = ui::WindowVisible(app::MainWindow);
        EndProgram();
        state.ResumeTiming();
    }
    if (rows != studies || !shown) state.SkipWithError("the main window was not shown with every study listed");
    state.counters["rows"] = rows;
    state.counters["x_none"] = ratios.Record(studies, total / static_cast<double>(state.iterations()), 0);

    ui::SetCurrentDirectory(savedFolder);
    ui::DeleteDirectory(root, true);
    bench::StartWindowLayerOnce();
}
BENCHMARK(BM_StartUpToFilledMainWindow)->Arg(0)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

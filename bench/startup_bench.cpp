// Start-up to a main window shown with its study list filled, on the offscreen
// platform, over program folders of 0, 1,000 and 10,000 small studies. Each
// iteration starts the toolkit, runs the program's own start-up steps and lets
// the toolkit paint; ending the toolkit again is not timed. Loading the
// program and the X connection are not in it: scripts/bench-startup.sh
// measures the whole process under an X server.
//
// The counter "x_none" is the median time divided by the median time of
// starts with no studies made between them; with 1,000 studies it should stay
// within 1.5.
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
#include <vector>

namespace {

constexpr int kSmallStudyBody = 400;

void EndProgram()
{
    ui::ShutdownApplication();
    StudyTable.Clear();
}

// Seconds from starting the toolkit to the main window painted with its
// list filled from the program folder at root; the rows listed and whether
// the window was shown are left in rows and shown.
double StartUpSeconds(const std::string& root, int& rows, bool& shown)
{
    static int argc = 1;
    static char name[] = "quizmora";
    static char* argv[] = {name, nullptr};
    const auto start = std::chrono::steady_clock::now();
    if (!ui::StartApplication(argc, argv)) return -1;
    app::OpenMainWindow(root, "");
    ui::PaintPendingWindows();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    rows = ui::CountItems(app::StudyList);
    shown = ui::WindowVisible(app::MainWindow);
    EndProgram();
    return spent.count();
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
    std::vector<double> withStudies;
    std::vector<double> withNone;
    int rows = -1;
    bool shown = false;
    for (auto _ : state) {
        const double seconds = StartUpSeconds(root, rows, shown);
        if (seconds < 0) {
            state.SkipWithError("the toolkit did not start");
            break;
        }
        state.SetIterationTime(seconds);
        withStudies.push_back(seconds);
        int noRows = 0;
        bool noneShown = false;
        withNone.push_back(StartUpSeconds(empty, noRows, noneShown));
    }
    if (rows != studies || !shown) state.SkipWithError("the main window was not shown with every study listed");
    state.counters["rows"] = rows;
    const double none = bench::Median(withNone);
    state.counters["x_none"] = none > 0 ? bench::Median(withStudies) / none : 0.0;

    ui::SetCurrentDirectory(savedFolder);
    ui::DeleteDirectory(root, true);
    ui::DeleteDirectory(empty, true);
    bench::StartWindowLayerOnce();
}
BENCHMARK(BM_StartUpToFilledMainWindow)->Arg(0)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

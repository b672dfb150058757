// Laying out a window of 500 controls from its layout (target: under 5 ms).
#include "app/window_layout.h"
#include "bench_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Each iteration builds and then closes a window under this one number, so the close must come
// before the next build.
constexpr int BenchWindow = 90;

// Rows of a label, a field, a check box, a combo and a button, as a long
// settings page has them.
std::vector<app::ControlLayout> FiveHundredControls()
{
    std::vector<app::ControlLayout> controls;
    for (int row = 0; row < 100; ++row) {
        // Rows are 22 apart, so the last row starts at y 2,178, far below the 600-high window.
        const int y = row * 22;
        // Each row gets five numbers of its own, so no two controls share a number: row 3 uses
        // 1015 to 1019 and row 99 uses 1495 to 1499.
        const int base = 1000 + row * 5;
        controls.push_back({.kind = app::ControlKind::Label,
                            .number = base,
                            .rect = {5, y, 80, 15},
                            .text = app::Lit("Row " + std::to_string(row))});
        controls.push_back({.kind = app::ControlKind::TextField, .number = base + 1, .rect = {90, y, 100, 20}});
        controls.push_back({.kind = app::ControlKind::CheckBox,
                            .number = base + 2,
                            .rect = {195, y, 60, 15},
                            .text = app::Lit("On"),
                            .state = row % 2});
        controls.push_back({.kind = app::ControlKind::Combo,
                            .number = base + 3,
                            .rect = {260, y, 80, 20},
                            .items = {app::Lit("A"), app::Lit("B")}});
        controls.push_back({.kind = app::ControlKind::Button,
                            .number = base + 4,
                            .rect = {345, y, 50, 20},
                            .text = app::Lit("Go")});
    }
    return controls;
}

void BM_BuildWindowOf500ControlsFromLayouts(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    app::WindowLayout layout;
    layout.window = BenchWindow;
    layout.width = 400;
    layout.height = 600;
    layout.caption = app::Lit("Bench");
    // The window is built hidden, so what is timed is only the building, with no showing.
    layout.flags = ui::WindowTitleBar | ui::WindowHidden;
    layout.controls = FiveHundredControls();
    for (auto _ : state) {
        benchmark::DoNotOptimize(app::BuildWindow(layout));
        // Closing, and waiting for the toolkit's events, happen outside the timing, so only
        // BuildWindow is measured.
        state.PauseTiming();
        ui::CloseWindow(BenchWindow);
        // Lets the toolkit finish freeing the widgets outside the timing.
        while (ui::WaitEvent(0) != ui::NoEvent) {}
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWindowOf500ControlsFromLayouts)->Unit(benchmark::kMillisecond);

}  // namespace

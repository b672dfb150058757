// The study window (27): its fixed controls, fonts and keys, built once per
// run from what the run offers, and where its fixed controls go for a window
// size. The question pane inside it is the question display's.
#pragma once

#include "app/window_layout.h"
#include "studying/run_state.h"

#include <vector>

namespace studying {

// The window's layout for `run`: the card layout or the normal one, each
// control only where the run offers it (Save, Hint, Cancel), the keys and the
// minimum size.
app::WindowLayout StudyWindowLayout(const RunState& run);

// Loads the window's fonts, opens it for the run being taken (gRun), and
// places its controls for its size.
void BuildStudyWindow();

// The widths the fixed controls' places depend on (labels sized to their texts).
struct BarWidths {
    int gotoLabel = 0;
    int gotoCount = 0;
    int taskCaption = 0;
    int points = 0;
};

// Where the fixed controls that exist go for the inner size width x height
// (ui::Keep where a value stays); the question pane of the normal layout too.
std::vector<app::Placement> StudyBarPlaces(bool cards, bool points, const BarWidths& widths, int width, int height);

// Places the fixed controls of the open study window for its size.
void PlaceStudyBars();

// Makes a label of the window as wide as its text.
void FitToText(int control);

// Frees the study window's fonts that exist.
void FreeStudyFonts();

}  // namespace studying

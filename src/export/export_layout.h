// The export window's tabs as data: every control with its place, text and
// starting state.
#pragma once

#include "app/window_layout.h"

#include <array>
#include <vector>

namespace exporting {

// The tab captions, by which the window picks its height.
inline constexpr const char* FileTabCaption = "Quizmora file";

// A "Change" button and the font label it acts on.
struct FontButton {
    int button;
    int label;
};
extern const std::array<FontButton, 9> FontButtons;

// A "Change" button and the colour sample it acts on.
struct ColourButton {
    int button;
    int sample;
};
extern const std::array<ColourButton, 2> ColourButtons;

// A check box and the row of the font frame it enables.
struct RowBox {
    int box;
    std::array<int, 4> row;  // -1 where the row has fewer controls
};
extern const std::array<RowBox, 3> RowBoxes;

std::vector<app::ControlLayout> FileTabControls();
// The Document tab of a study with or without a description, "Test" or not.
std::vector<app::ControlLayout> DocumentTabControls(bool hasDescription, bool isTest);
std::vector<app::ControlLayout> PicturesTabControls();

}  // namespace exporting

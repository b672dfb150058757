// Where the main window's movable controls go for a given size. Pure.
#pragma once

#include "app/window_layout.h"

namespace app {

using ControlPlace = Rect;

struct MainWindowLayout {
    ControlPlace studyList;
    ControlPlace studyTotalLabel;
    ControlPlace newStudyButton;
    ControlPlace deleteStudyButton;
    friend bool operator==(const MainWindowLayout&, const MainWindowLayout&) = default;
};

// The places for the inner width and the inner height below the menu bar.
// The list fills the window but for the toolbar above and one line below; the
// total's right edge meets the list's; the two small buttons stand under the
// list. The toolbar and the search field never move.
MainWindowLayout ComputeMainWindowLayout(int width, int areaHeight);

}  // namespace app

// Where the main window's movable controls go for a given size. Pure.
#pragma once

namespace app {

struct ControlPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ControlPlace&, const ControlPlace&) = default;
};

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

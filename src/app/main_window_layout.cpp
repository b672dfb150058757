#include "app/main_window_layout.h"

namespace app {

namespace {

// n - 20.5 rounded to the nearest whole number, a half going to the even neighbour.
int MinusTwentyAndAHalf(int n)
{
    const int below = n - 21;
    return below % 2 == 0 ? below : below + 1;
}

}  // namespace

MainWindowLayout ComputeMainWindowLayout(int width, int areaHeight)
{
    MainWindowLayout layout;
    layout.studyList = {5, 74, width - 10, areaHeight - 99};
    layout.studyTotalLabel = {50, MinusTwentyAndAHalf(areaHeight), width - 55, 15};
    layout.newStudyButton = {5, areaHeight - 23, 20, 20};
    layout.deleteStudyButton = {25, areaHeight - 23, 20, 20};
    return layout;
}

}  // namespace app

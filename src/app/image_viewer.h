// The picture viewer: one picture at its own size in ImageWindow, with Close
// under it. The study window opens it beside itself for the question on
// display; the editors and the export window show a picture in it over
// themselves.
#pragma once

#include "app/window_layout.h"

#include <climits>

namespace app {

// --- ImageWindow (25).
inline constexpr int ImageCloseButton = 292;

// The viewer's layout for a picture of width x height pixels. The window fits
// the picture, unless that would be larger than maxWidth x maxHeight (the
// largest window the screen holds): then it is as large as allowed, and the
// picture lies at `picture` in a scroll area at `area`, whose scroll bars are
// scrollBar pixels wide.
struct ViewerGeometry {
    int width = 0;  // inner size of the window
    int height = 0;
    Rect area{};     // the scroll area, empty when the picture fits
    Rect picture{};  // in the window, or in the scroll area
    Rect separator{};
    Rect closeButton{};
};
ViewerGeometry ViewerGeometryFor(int pictureWidth, int pictureHeight, int maxWidth = INT_MAX, int maxHeight = INT_MAX,
                                 int scrollBar = 0);

// Opens ImageWindow showing numbered image `image` with Close
// (ImageCloseButton, also Escape) under it, centred on the screen and owned by
// `owner` (-1 for none); a picture larger than the screen scrolls. The caller
// serves its Close.
void BuildImageViewer(int image, int owner);

// Closes the viewer when it is open.
void CloseImageViewer();

}  // namespace app

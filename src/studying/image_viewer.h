// The picture viewer beside the study window: the picture of the question on
// display at its own size, served by the study window's loop.
#pragma once

#include "app/window_layout.h"

#include <climits>

namespace studying {

// The viewer's layout for a picture of width x height pixels. The window fits
// the picture, unless that would be larger than maxWidth x maxHeight (the
// largest window the screen holds): then it is as large as allowed, and the
// picture lies at `picture` in a scroll area at `area`, whose scroll bars are
// scrollBar pixels wide.
struct ViewerGeometry {
    int width = 0;  // inner size of the window
    int height = 0;
    app::Rect area{};     // the scroll area, empty when the picture fits
    app::Rect picture{};  // in the window, or in the scroll area
    app::Rect separator{};
    app::Rect closeButton{};
};
ViewerGeometry ViewerGeometryFor(int pictureWidth, int pictureHeight, int maxWidth = INT_MAX, int maxHeight = INT_MAX,
                                 int scrollBar = 0);

// Opens ImageWindow showing numbered image `image` with Close
// (ImageCloseButton, also Escape) under it, centred on the screen and owned by
// `owner` (-1 for none); a picture larger than the screen scrolls.
void BuildImageViewer(int image, int owner);

// Opens the viewer with the picture of the question on display (ShowImageButton,
// Ctrl+F); does nothing when it has none. A viewer already open is replaced.
void OpenImageViewer();

// Closes the viewer when it is open (its Close button, every drawing, the end of a run).
void CloseImageViewer();

}  // namespace studying

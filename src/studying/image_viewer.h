// The picture viewer beside the study window: the picture of the question on
// display at its own size, served by the study window's loop.
#pragma once

#include "app/layout_spec.h"

namespace studying {

// The viewer's layout for a picture of width x height pixels.
struct ViewerGeometry {
    int width = 0;  // inner size of the window
    int height = 0;
    app::Rect picture{};
    app::Rect separator{};
    app::Rect closeButton{};
};
ViewerGeometry ViewerGeometryFor(int pictureWidth, int pictureHeight);

// ImageWindow showing numbered image `image` at its own size, with Close
// (ImageCloseButton, also Escape) under it, centred on the screen.
app::WindowSpec ViewerSpec(int image);

// Opens the viewer with the picture of the question on display (ShowImageButton,
// Ctrl+F); does nothing when it has none. A viewer already open is replaced.
void OpenImageViewer();

// Closes the viewer when it is open (its Close button, every drawing, the end of a run).
void CloseImageViewer();

}  // namespace studying

// Placing windows on the screen: centring a window that is about to show,
// keeping a window that grew on the screen, and the frames the window system
// draws around our windows (window_placement.cpp). Only src/ui/ includes this.
#pragma once

namespace ui::detail {

class WindowWidget;

// Keeps the frame of a shown titled window in mind, the widest of each side
// seen: the window may be hidden when the next one is placed (the main window
// while a study runs).
void NoteFrame(const WindowWidget* w);
// Moves a shown window back onto the available area as far as it reaches
// past its right or bottom edge (a window that grew).
void KeepOnScreen(WindowWidget* w);
// Places a window that is about to show, or that was just shown and is
// resized before the user saw it, for its size.
void PlaceWindow(WindowWidget* w);

}  // namespace ui::detail
